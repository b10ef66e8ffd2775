#pragma once

#include "fieldcalc/road/intersection_file.h"
#include "fieldcalc/road/road_alignment.h"
#include "fieldcalc/road/road_files.h"
#include "fieldcalc/road/road_records.h"
#include "fieldcalc/road/road_result.h"
#include "fieldcalc/road/stake_data.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace fieldcalc {

struct JobParameter;

struct StakeRequest {
    StakeLayout layout{};
    bool newAlgorithm = false; ///< reads the road file afresh, and heeds nothing below

    QString stakeFile{};   ///< an offset is added to its name; empty for the road file's name with "dat"
    bool writeKml = false; ///< the key points also as KML and HTML, beside the stake file
    bool includeIntersections = false;
};

/// A road and its two computations. The older one works on `Records`, the newer one on `Alignment`; they
/// share their geometry, but each reads an element file and sets its stakes in its own way.
class CRoadCalc {
public:
    /// The element file.
    [[nodiscard]] const QString& RoadFileName() const { return roadFileName_; }
    void SetRoadFileName(const QString& path) { roadFileName_ = path; }

    /// Writes the intersection file (*.ip) of a user road file (*.dy) beside it.
    static RoadResult ConvertUserRoadFile(const QString& path);

    /// Writes the element file (*.rod) of an intersection file beside it, when its curves fit.
    RoadResult ConvertIntersectionFile(const QString& path);

    /// Refuses a file that is no element file, keeping no line of it.
    RoadResult ReadElementFile();

    /// Computes the lines that were read and then copies those that it knows to a file ending in ".ROD1".
    RoadResult ProcessElements();

    /// All of the older computation, for an element file or an intersection file. A failure leaves no road
    /// and writes no file.
    RoadResult Compute(const QString& path);

    /// The same, adding the files to `files` in place of writing them, so that a command can write them
    /// with those of its later steps once all have succeeded.
    RoadResult ProcessElements(RoadFileSet& files);
    RoadResult Compute(const QString& path, RoadFileSet& files);

    /// The newer computation.
    RoadResult LoadAlignment(const QString& path);

    /// Builds the stake table and writes its files. A road that cannot be computed, or whose key points
    /// the job cannot put on the globe for the KML file, gets none.
    RoadResult BuildStakeTable(const StakeRequest& request, const JobParameter& job);

    /// The same, adding the older computation's files to `files`. The newer one writes its stake file.
    /// The stake file is read from this road's stake table when `files` is written: write them before
    /// the road computes again, is moved or goes away.
    RoadResult BuildStakeTable(const StakeRequest& request, const JobParameter& job, RoadFileSet& files);

    [[nodiscard]] std::optional<Pose> ChainageToPoint(Station station) const;
    [[nodiscard]] std::optional<Station> PointToChainage(geodesy::NorthEast point) const;
    [[nodiscard]] std::optional<Pose> AlignmentChainageToPoint(Station station) const;
    [[nodiscard]] std::optional<Station> AlignmentPointToChainage(geodesy::NorthEast point) const;

    /// Confines `PointToChainage` to a part of the road.
    void SetChainageLimit(std::optional<ChainageRange> limit) { chainageLimit_ = limit; }

    /// Takes over the file name, the records and the limit, but neither stakes nor alignment.
    void CopyFrom(const CRoadCalc& source);

    [[nodiscard]] const RoadRecords& Records() const { return records_; }
    [[nodiscard]] const std::vector<StakeData>& Stakes() const { return stakes_; }
    [[nodiscard]] const CRoadAlignment& Alignment() const { return alignment_; }

private:
    /// Reads and converts an intersection file, writing nothing.
    RoadResult ConvertIntersections(const QString& path, QStringList& elementLines);
    RoadResult BuildRecordStakes(const StakeRequest& request, const JobParameter& job, RoadFileSet& files);

    QString roadFileName_;
    QStringList elementLines_;
    std::vector<IntersectionPoint> intersections_;
    RoadRecords records_;
    std::vector<StakeData> stakes_;
    std::optional<ChainageRange> chainageLimit_;
    CRoadAlignment alignment_;
};

} // namespace fieldcalc
