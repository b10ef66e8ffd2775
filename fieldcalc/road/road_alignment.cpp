#include "fieldcalc/road/road_alignment.h"

#include "fieldcalc/road/alignment_stakes.h"
#include "fieldcalc/road/road_file_check.h"
#include "fieldcalc/road/road_files.h"
#include "fieldcalc/road/stake_files.h"
#include "platform/files.h"
#include "platform/lines.h"
#include "platform/output_file.h"

namespace fieldcalc {

RoadResult CRoadAlignment::ReadFile(const QString& path)
{
    constexpr qsizetype maxLines = 5000;
    elements_.clear();
    line_ = {};
    const std::optional<QStringList> lines = platform::ReadLines(path);
    if (!lines) {
        return {RoadFault::Unreadable, path};
    }
    if (RoadResult checked = CheckRoadLines(RoadFileKind::Element, *lines, path); !checked) {
        return checked;
    }

    double startChainage = 0;
    for (const QString& line : lines->mid(0, maxLines)) {
        const std::optional<ElementFileLine> read = ReadElementFileLine(line);
        if (!read) {
            continue; // the check has refused the file
        }
        if (read->key == RoadLineKey::StartChainage) {
            startChainage = read->first;
        } else if (CRoadElement element; read->key == RoadLineKey::Element &&
                                         element.SetParameters(read->kind, read->first, read->second)) {
            elements_.push_back(element);
        }
    }
    if (elements_.empty()) {
        return {RoadFault::Computation};
    }
    elements_.front().startChainage = startChainage;
    return {};
}

RoadResult CRoadAlignment::ChainElements()
{
    line_ = {};
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        if (!Chain(i)) {
            line_ = {};
            return {RoadFault::Computation};
        }
        if (const CRoadElement& element = elements_[i]; element.shape) {
            line_.Add({*element.shape, element.startChainage});
        }
    }
    return {};
}

bool CRoadAlignment::Chain(std::size_t index)
{
    CRoadElement& element = elements_[index];
    if (element.kind == ElementKind::Point) {
        return element.ComputeEnd();
    }
    if (index == 0) {
        return false;
    }
    const CRoadElement& before = elements_[index - 1];
    element.start.point = before.end.point;
    element.startChainage = before.endChainage;
    if (element.kind != ElementKind::Straight) {
        element.start.azimuth = before.end.azimuth;
    }
    if (element.kind == ElementKind::Spiral) {
        if (index + 1 == elements_.size()) {
            return false;
        }
        const CRoadElement& after = elements_[index + 1];
        element.startRadius = before.endRadius;
        element.endRadius = after.kind == ElementKind::Arc ? after.startRadius : 0;
    }
    return element.ComputeEnd();
}

std::optional<Pose> CRoadAlignment::ChainageToPoint(Station station) const
{
    std::optional<Pose> pose = line_.PointAt(station);
    if (pose) {
        pose->azimuth = WrapAzimuth(pose->azimuth);
    }
    return pose;
}

std::optional<Station> CRoadAlignment::PointToChainage(geodesy::NorthEast point) const
{
    return line_.Locate(point);
}

RoadResult CRoadAlignment::BuildStakes(const StakeLayout& layout)
{
    stakes_.clear();
    if (name_.isEmpty() || line_.Stretches().empty()) {
        return {RoadFault::Computation};
    }
    double roadLength = 0;
    for (const CRoadElement& element : elements_) {
        roadLength += element.length;
    }
    if (!IsUsableInterval(layout.interval, roadLength)) {
        return {RoadFault::Interval};
    }
    std::optional<std::vector<StakeData>> stakes = AlignmentStakes(elements_, layout);
    if (!stakes) {
        return {RoadFault::Computation};
    }
    stakes_ = std::move(*stakes);
    RoadFileSet files;
    const RoadResult added = files.Add(
        platform::WithExtension(name_, u"dat"),
        [this](platform::OutputFile& file) { WriteAlignmentStakes(file, stakes_); }, name_);
    return added ? files.Write() : added;
}

} // namespace fieldcalc
