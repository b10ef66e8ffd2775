#pragma once

#include "fieldcalc/app/conversion_result.h"
#include "fieldcalc/app/rtk_survey.h"
#include "fieldcalc/engine/job_parameter.h"
#include "geodesy/transforms.h"

namespace fieldcalc {

/// A point known on WGS 84 and in the local grid.
struct ReportCommonPoint {
    QString name;
    DmsPoint measured{};
    geodesy::PlanePoint known{};
    geodesy::CartesianPoint wgs84{};
    geodesy::CartesianPoint local{};
    geodesy::PlanePoint transformed{}; ///< `measured`, taken into the grid by the solution
};

struct ReportGridPoint {
    QString name;
    geodesy::PlanePoint position{};
};

/// All that the report of a field job says. See docs/formats/fieldcalc-field-report.md.
struct FieldReport {
    QString jobName;
    QStringList remarks;
    JobParameter job; ///< with the solved seven parameters
    std::vector<ReportCommonPoint> commonPoints;
    geodesy::CartesianPoint baseStation{}; ///< on WGS 84
    std::vector<ReportGridPoint> points;
};

/// Solves the seven parameters from the "seven.par" beside the RTK file, takes that file's points into
/// the grid of the job in `iniPath` and writes the report.
ConversionResult WriteFieldReport(const QString& rtkPath, const QString& iniPath, const QString& target);

} // namespace fieldcalc
