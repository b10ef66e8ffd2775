#include "cartoview/dxf_codec.h"
#include "cartoview/layers/dxf/complain.h"
#include "cartoview/layers/dxf/object_reader.h"
#include "platform/progress.h"

#include <tuple>

namespace cartoview {
namespace {

/// Picks $EXTMIN and $EXTMAX out of the groups of a header.
class ExtentScan {
public:
    void Take(int code, QByteArrayView value)
    {
        if (code == 10) {
            last_.x = CDxfCodec::toReal(value);
        } else if (code == 20) {
            last_.y = CDxfCodec::toReal(value);
        } else if (dxf::BeginsObject(code)) {
            EndVariable();
            if (!IsComplete()) {
                BeginVariable(value);
            }
        }
    }

    void EndVariable()
    {
        if (type_ == DxfObjectType::ExtentMinimum && !minimum_) {
            minimum_ = last_;
        } else if (type_ == DxfObjectType::ExtentMaximum && !maximum_) {
            maximum_ = last_;
        }
    }

    [[nodiscard]] bool IsComplete() const { return minimum_ && maximum_; }
    [[nodiscard]] DxfObjectType Type() const { return type_; }

    [[nodiscard]] DxfExtent Extent() const
    {
        const DxfVector least = minimum_.value_or(DxfVector{});
        const DxfVector most = maximum_.value_or(DxfVector{});
        return {least.y, least.x, most.y, most.x};
    }

private:
    void BeginVariable(QByteArrayView name)
    {
        if (name == "$EXTMIN") {
            type_ = DxfObjectType::ExtentMinimum;
        } else if (name == "$EXTMAX") {
            type_ = DxfObjectType::ExtentMaximum;
        } else if (!name.startsWith('$')) {
            type_ = DxfObjectType::Unknown;
        }
    }

    DxfObjectType type_ = DxfObjectType::Unknown;
    DxfVector last_;
    std::optional<DxfVector> minimum_;
    std::optional<DxfVector> maximum_;
};

} // namespace

CDxfCodec::CDxfCodec() : objects_(std::make_unique<dxf::ObjectReader>()) {}

CDxfCodec::~CDxfCodec() = default;

std::optional<DxfExtent> CDxfCodec::GetFileExt(const QString& path)
{
    objects_->Restart();
    if (!reader_.Open(path)) {
        return std::nullopt;
    }
    length_ = reader_.GetFileLength();

    ExtentScan scan;
    while (const auto group = NextGroup()) {
        const bool endsSection = group->value == "ENDSEC";
        if (endsSection) {
            scan.EndVariable();
        } else if (group->code) {
            scan.Take(*group->code, group->value);
        } else {
            std::ignore = reader_.GetWholeLine();
        }
        if (endsSection || scan.IsComplete()) {
            objects_->Restart(scan.Type());
            return scan.Extent();
        }
    }
    return std::nullopt;
}

bool CDxfCodec::in(const QString& path, CDxfRecordSink& sink, const LoadProgress& progress)
{
    objects_->Restart();
    loadPosition_ = 0;
    qint64 errorCount = reader_.Open(path) ? 0 : 1;

    progress.Begin(path);
    platform::PercentCounter percent(progress.onPercent, length_);
    while (reader_.IsOpen()) {
        if (!ReadGroup(sink)) {
            ++errorCount;
        }
        if (reader_.GetFilePosition() > loadPosition_) {
            loadPosition_ = reader_.GetFilePosition();
            percent.Reach(loadPosition_);
        }
    }

    if (errorCount > 0) {
        dxf::Complain("DXF Filter: There have been {} errors. The drawing might be incomplete / incorrect.",
                      errorCount);
    }
    return errorCount == 0;
}

bool CDxfCodec::readDxfGroups(const QString& path, CDxfRecordSink& sink, int* errorCount)
{
    const bool isRead = (reader_.IsOpen() || reader_.Open(path)) && ReadGroup(sink);
    if (!isRead && errorCount != nullptr) {
        ++*errorCount;
    }
    return reader_.IsOpen();
}

bool CDxfCodec::ReadGroup(CDxfRecordSink& sink)
{
    const auto group = NextGroup();
    if (!group) {
        return true;
    }
    if (!group->code) {
        // Dropping one line brings codes and values back in step after a lost or surplus line.
        std::ignore = reader_.GetWholeLine();
        return false;
    }
    processDXFGroup(sink, *group->code, group->value);
    return true;
}

std::optional<CDxfCodec::Group> CDxfCodec::NextGroup()
{
    const auto codeLine = reader_.GetWholeLine();
    if (!codeLine) {
        return std::nullopt;
    }
    const std::optional<int> code = stringToInt(*codeLine);
    const auto value = reader_.GetWholeLine();
    return value ? std::optional(Group{code, *value}) : std::nullopt;
}

bool CDxfCodec::processDXFGroup(CDxfRecordSink& sink, int code, QByteArrayView value)
{
    return objects_->Take(sink, code, value);
}

DxfObjectType CDxfCodec::GetcurrentEntityType() const
{
    return objects_->Type();
}

} // namespace cartoview
