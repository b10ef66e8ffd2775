#include "cartoview/analyse_result.h"

namespace cartoview {

void CResultData::AddPoint(const Coordinate& point, bool newPolygon)
{
    if (newPolygon) {
        polygonStarts_.append(GetPointCount());
    }
    points_.append(point);
}

void CAnalyseResult::Clear()
{
    *this = {};
}

void CAnalyseResult::AddField(FieldType type, const QString& name)
{
    fieldTypes_.append(type);
    fieldNames_.append(name);
}

void CAnalyseResult::AddResultData(std::unique_ptr<CResultData> hit)
{
    if (hit) {
        hits_.push_back(std::move(hit));
    }
}

CResultData* CAnalyseResult::GetResultData(int index) const
{
    return index >= 0 && index < GetResultCount() ? hits_[index].get() : nullptr;
}

} // namespace cartoview
