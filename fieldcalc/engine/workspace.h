#pragma once

#include "fieldcalc/engine/ellipsoid_entry.h"
#include "fieldcalc/engine/field_software_job.h"
#include "fieldcalc/engine/job_parameter.h"
#include "fieldcalc/engine/point_file_format.h"

#include <QStringList>

#include <vector>

namespace fieldcalc {

/// FieldCalc's state without a window. The main dialog owns it and passes it to pages and dialogs.
/// It shows no messages; what can fail says so in its result.
class Workspace {
public:
    /// Loads the ellipsoid table. No job is open, and the record holds the values of a new one.
    Workspace();

    [[nodiscard]] JobParameter& Job() { return job_; }
    [[nodiscard]] const JobParameter& Job() const { return job_; }
    [[nodiscard]] bool HasJob() const { return !jobPath_.isEmpty(); }

    /// These are empty while no job is open. The folder ends in "/".
    [[nodiscard]] const QString& JobPath() const { return jobPath_; }
    [[nodiscard]] QString JobFolder() const;
    [[nodiscard]] QString JobFileName() const;

    /// A job has a folder of its own: the one created as "/survey/Road7" is "/survey/Road7/Road7.PRJ".
    [[nodiscard]] static QString NewJobPath(const QString& folder);

    /// Starts a job, replacing the file at `NewJobPath`, and loads the formats. The choices below stay.
    /// False when the file cannot be written; the job is open all the same.
    [[nodiscard]] bool NewJob(const QString& folder);

    /// Takes the record and the choices from a job file, and loads the formats. False, with nothing
    /// changed, when it cannot be read.
    [[nodiscard]] bool OpenJob(const QString& path);

    /// There is no modified flag: whoever changes the record writes it, together with the choices
    /// below, so that the file gives the answers that the window computed when it was written. False
    /// also without a job.
    [[nodiscard]] bool WriteJob();

    // The user's choices. They reach the record with every write.

    [[nodiscard]] CoordinateType SourceType() const { return sourceType_; }
    [[nodiscard]] CoordinateType TargetType() const { return targetType_; }

    /// A source that is not plane, or a Cartesian target, switches the job's zone change off.
    void SetSourceType(CoordinateType type);
    void SetTargetType(CoordinateType type);

    /// Always rows of the table: any other number that is set counts as 0.
    [[nodiscard]] int SourceEllipsoid() const { return sourceEllipsoid_; }
    [[nodiscard]] int TargetEllipsoid() const { return targetEllipsoid_; }
    void SetSourceEllipsoid(int row);
    void SetTargetEllipsoid(int row);

    /// Entries of the format list, unless that is empty. Setting one sets the job's as well.
    [[nodiscard]] int SourceFormat() const { return sourceFormat_; }
    [[nodiscard]] int TargetFormat() const { return targetFormat_; }
    void SetSourceFormat(int index);
    void SetTargetFormat(int index);

    // The parameter sets in use. These read the job's own flags, so a check box cannot disagree with it.

    [[nodiscard]] bool UseShifts() const { return job_.nUseCorr == 1; }
    [[nodiscard]] bool UseFour() const { return job_.nDifang != 0; }
    [[nodiscard]] bool UseFit() const { return job_.nUseNihe == 1; }
    [[nodiscard]] bool UseSeven() const { return job_.nSevenPar != 0; }
    [[nodiscard]] bool UsePlane() const { return job_.nPlanCheck != 0; }
    [[nodiscard]] bool UseHeight() const { return job_.nHeightCheck != 0; }

    /// Never empty.
    [[nodiscard]] const std::vector<EllipsoidEntry>& EllipsoidTable() const { return ellipsoids_; }
    [[nodiscard]] QStringList EllipsoidLongNames() const;

    /// The last row stands for the ellipsoid that the user typed, the job's `szdDa` and `szdDf`.
    [[nodiscard]] bool IsUserEllipsoid(int row) const;

    /// The ellipsoid that choosing a row means. A number outside the table counts as 0.
    [[nodiscard]] EllipsoidEntry EllipsoidAt(int row) const;

    /// Empty until the formats are loaded.
    [[nodiscard]] const std::vector<PointFileFormat>& FormatList() const { return formats_; }
    void LoadFormats();

    /// These change "format.set" and the list, or neither. A deletion renumbers the chosen formats,
    /// also in the record, which is then due to be written.
    [[nodiscard]] bool AddFormat(const PointFileFormat& format);
    [[nodiscard]] bool ReplaceFormat(int index, const PointFileFormat& format);
    [[nodiscard]] bool DeleteFormat(int index);

    [[nodiscard]] FieldSoftwareJob& FieldJob() { return fieldJob_; }
    [[nodiscard]] const FieldSoftwareJob& FieldJob() const { return fieldJob_; }

private:
    void StoreChoices();
    void RestoreChoices();
    [[nodiscard]] bool IsEditableFormat(int index) const;
    [[nodiscard]] bool SaveFormats(const std::vector<PointFileFormat>& formats);

    JobParameter job_;
    QString jobPath_;
    std::vector<EllipsoidEntry> ellipsoids_;
    std::vector<PointFileFormat> formats_;
    FieldSoftwareJob fieldJob_;

    CoordinateType sourceType_ = CoordinateType::Geodetic;
    CoordinateType targetType_ = CoordinateType::Plane;
    int sourceEllipsoid_ = 0;
    int targetEllipsoid_ = 0;
    int sourceFormat_ = 0;
    int targetFormat_ = 0;
};

} // namespace fieldcalc
