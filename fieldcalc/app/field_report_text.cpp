#include "fieldcalc/app/field_report_text.h"

#include "fieldcalc/app/field_report.h"
#include "fieldcalc/engine/parameter_sets.h"
#include "geodesy/angles.h"
#include "platform/cp936.h"
#include "platform/numbers.h"

#include <cmath>

namespace fieldcalc {
namespace {

using geodesy::CartesianPoint;
using geodesy::PlanePoint;

/// As in printf, a negative width aligns its cell to the left.
QString Row(std::initializer_list<int> widths, const QStringList& cells)
{
    QString row;
    for (qsizetype column = 0; const int width : widths) {
        const QString& cell = cells[column++];
        row += width < 0 ? platform::AlignLeft(cell, -width) : platform::AlignRight(cell, width);
    }
    return row;
}

QString Number(double value)
{
    return platform::FixedText(value, 4);
}

QString Angle(double radians)
{
    constexpr int decimals = 6;
    return platform::FixedText(RadiansToDms(radians, decimals), decimals);
}

QString Heading(const QString& text)
{
    return reportHeadingMark + text;
}

QString Setting(const QString& label, const QString& value)
{
    return Row({-20, -30}, {label, value});
}

QString Value(const QString& label, const QString& value)
{
    return Row({10, 20}, {label, value});
}

QString Metres(const QString& label, double value)
{
    return Value(label, Number(value)) + 'm';
}

/// The rest of the line after the keyword, if the line has it.
std::optional<QString> After(const QString& keyword, const QString& line)
{
    const qsizetype start = line.indexOf(keyword);
    return start < 0 ? std::nullopt : std::optional(line.sliced(start + keyword.size()));
}

QStringList RemarkLines(const QString& remark, const JobParameter& job)
{
    QStringList lines;
    if (const auto version = After("Version", remark)) {
        lines << Setting("Rovix版本：", *version) << Heading("坐标系统");
    }
    if (const auto created = After("DataTime", remark)) {
        lines << Setting("创建时间：", *created) << Setting("转换模型：", "Bursa-Wolf");
    }
    if (remark.contains("Datums")) {
        lines << Row({-20, -34, -34}, {"系统A", "A", "F"});
        lines << Row({-20, -34, -34}, {"WGS84", "6378137", "298.257223563"});
        lines << Row({-20, -30, -30}, {"系统B", "A", "F"});
        lines << Row({-20, -30, -30}, {"BJ54", Number(job.szdDa), Number(job.szdDf)});
    }
    if (remark.contains("Projection")) {
        lines << "投影参数：";
        lines << Setting("中央子午线经度:", Number(job.szdCenter));
        lines << Setting("X加常数:", Number(job.szlTx));
        lines << Setting("Y加常数:", Number(job.szlTy));
        lines << Setting("投影比例尺:", Number(job.szdTk));
        lines << Setting("投影高:", Number(job.szdHigh));
    }
    return lines;
}

QStringList TaskLines(const FieldReport& report)
{
    QStringList lines{reportTitleMark + QString("GPS野外手簿报表"), Heading("任务"),
                      Setting("作业名：", report.jobName), Setting("时间：", "结果以地方显示(GPS+8.00hr)")};
    for (const QString& remark : report.remarks) {
        lines << RemarkLines(remark, report.job);
    }
    return lines;
}

QStringList SevenParameterLines(const geodesy::SevenParameters& seven)
{
    constexpr double secondsPerRadian = geodesy::Degrees(1) * 3600;
    constexpr double ppm = 1e6;
    const auto row = [](const QStringList& cells) { return Row({-20, -20, -20, -10}, cells); };
    return {Heading("七参数转换"),
            row({"无", "参数", "值", "单位"}),
            row({"1", "DX平移", Number(seven.dx), "m"}),
            row({"2", "DY平移", Number(seven.dy), "m"}),
            row({"3", "DZ平移", Number(seven.dz), "m"}),
            row({"4", "绕X轴旋转", Number(seven.wx * secondsPerRadian), "\""}),
            row({"5", "绕Y轴旋转", Number(seven.wy * secondsPerRadian), "\""}),
            row({"6", "绕Z轴旋转", Number(seven.wz * secondsPerRadian), "\""}),
            row({"7", "比例因子", Number(seven.scale * ppm), "ppm"})};
}

QStringList ResidualLines(const FieldReport& report)
{
    const auto row = [](const QStringList& cells) { return Row({-15, -15, 20, 20, 20}, cells); };
    const geodesy::SevenParameters seven = SevenParametersOf(report.job);

    QStringList lines{Heading("残差 m"), "空间直角坐标： m", row({"系统A", "系统B", "DX", "DY", "DZ"})};
    for (const ReportCommonPoint& point : report.commonPoints) {
        const CartesianPoint shifted = seven.Apply(point.wgs84);
        lines << row({point.name, point.name, Number(point.local.x - shifted.x),
                      Number(point.local.y - shifted.y), Number(point.local.z - shifted.z)});
    }
    lines << "格网坐标： m" << row({"系统A", "系统B", "DE", "DN", "DH"});
    for (const ReportCommonPoint& point : report.commonPoints) {
        lines << row({point.name, point.name, Number(point.transformed.east - point.known.east),
                      Number(point.transformed.north - point.known.north),
                      Number(point.transformed.height - point.known.height)});
    }
    return lines;
}

QStringList CartesianTable(const FieldReport& report, const QString& system,
                           CartesianPoint ReportCommonPoint::*side)
{
    QStringList lines{Row({15, 24, 24, 24}, {system, "X", "Y", "Z"})};
    for (const ReportCommonPoint& point : report.commonPoints) {
        const auto [x, y, z] = point.*side;
        lines << Row({15, 20, 20, 20}, {point.name, Number(x), Number(y), Number(z)});
    }
    return lines;
}

QStringList CommonPointLines(const FieldReport& report)
{
    QStringList lines{Heading("相同点列表 ")};
    lines << "WGS84的空间直角坐标 " << CartesianTable(report, "系统A", &ReportCommonPoint::wgs84);
    lines << "地方格网坐标 " << CartesianTable(report, "系统B", &ReportCommonPoint::local);
    return lines;
}

QStringList BaseStationLines(const FieldReport& report)
{
    const CartesianPoint base = report.baseStation;
    const geodesy::GeodeticPoint geodetic = geodesy::ToGeodetic(geodesy::Ellipsoid::Wgs84(), base);
    return {Heading("参考站 "),
            "WGS84坐标",
            Metres("X", base.x) + Value("经度:", Angle(geodetic.longitude)),
            Metres("Y", base.y) + Value("纬度:", Angle(geodetic.latitude)),
            Metres("Z", base.z) + Value("高程:", Number(geodetic.height)),
            "格网坐标",
            Metres("东坐标:", report.job.szdBaseY),
            Metres("北坐标:", report.job.szdBaseX),
            Metres("高程:", report.job.szdBaseH)};
}

QStringList BaselineLines(const FieldReport& report)
{
    const JobParameter& job = report.job;
    QStringList lines{Heading("基线结果")};
    for (const auto& [name, point] : report.points) {
        const PlanePoint baseline{point.north - job.szdBaseX, point.east - job.szdBaseY,
                                  point.height - job.szdBaseH};
        lines << Value("点名:", name);
        lines << Metres("东坐标:", point.east) + Metres("dE", baseline.east);
        lines << Metres("北坐标:", point.north) + Metres("dN", baseline.north);
        lines << Metres("高程:", point.height) + Metres("dH", baseline.height);
        lines << Value("距离:", Number(std::hypot(baseline.north, baseline.east, baseline.height)));
        lines << QString();
    }
    return lines;
}

} // namespace

QStringList FieldReportLines(const FieldReport& report)
{
    return TaskLines(report) + SevenParameterLines(SevenParametersOf(report.job)) + ResidualLines(report) +
           CommonPointLines(report) + BaseStationLines(report) + BaselineLines(report);
}

} // namespace fieldcalc
