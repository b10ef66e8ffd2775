#include "fieldcalc/transform/calibration_report.h"

#include "geodesy/angles.h"
#include "platform/environment.h"
#include "platform/escape.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/output_file.h"

#include <cmath>

namespace fieldcalc {
namespace {

using platform::EscapeMarkup;
using platform::FixedText;
using platform::Format;
using platform::LeadingNumber;

/// The page is put together from lists of lines.
using Lines = QStringList;

constexpr char rule[] = R"(<HR WIDTH="100%">)";
constexpr char borderedTable[] =
    R"(<TABLE BORDER WIDTH="100%" border="1" cellpadding="1%" cellspacing="1%">)";

struct Section {
    const char* anchor;
    const char* title;
};

constexpr Section projectionSection{"Projection", "投影定义"};
constexpr Section horizontalSection{"Horizontal", "水平平差参数"};
constexpr Section verticalSection{"Vertical", "垂直平差参数"};
constexpr Section sevenSection{"SevenPar", "七参数"};
constexpr Section geoidSection{"Geoid", "大地水准面模型定义"};
constexpr Section fitSection{"NiHePar", "高程拟合参数"};
constexpr Section shiftSection{"CorrectPar", "校正参数"};
constexpr Section pictureSection{"ControlPicture", "控制点分布图"};
constexpr Section residualSection{"Differences", "GPS 和已知坐标间的残差差异"};

QString Anchor(Section section)
{
    return Format(R"(<a name="{}"></a>)", section.anchor);
}

Lines Title(Section section)
{
    return {Anchor(section), Format("<FONT SIZE = +2><b>{}</b></font><br><br>", section.title)};
}

QString Caption(const char* text)
{
    return Format("<CAPTION><FONT SIZE = +1><b>{}</b></font><br><br></CAPTION>", text);
}

QString Row(const QString& label, const QString& value)
{
    return Format("<TR><TD><B>{}</B></TD><TD ALIGN=RIGHT>{}</TD></TR>", label, value);
}

/// For texts that come from a file.
QString TextRow(const QString& label, const QString& text, const char* unit = "")
{
    return Format("<TR><TD><B>{}</B></TD> <TD ALIGN=RIGHT>{}{}</TD></TR>", label, EscapeMarkup(text), unit);
}

QString Metres(double value, int decimals = 4)
{
    return FixedText(value, decimals) + u'm';
}

Lines Heading()
{
    const QString time = platform::CurrentClock().Now().toUTC().toString("HH:mm:ss yyyy-M-d");
    return {"<HTML>",
            "<HEAD>",
            R"(<meta charset="gbk">)",
            "<TITLE>GPS 参数报告</TITLE>",
            "</HEAD>",
            R"(<a NAME="Top"></a>)",
            R"(<FONT FACE="Arial" SIZE=2>)",
            "<CENTER>",
            "<FONT SIZE= +3><b>GPS 校正报告</b></Font>",
            "</CENTER>",
            "<P>",
            "<center><I><b><FONT SIZE= +1><P>项目: </P></b></I></FONT></center>",
            "<P>",
            "<table border=0 width=100% cellspacing=0>",
            "<TR>",
            "<TD width=25%><B>用户名称</B></TD>",
            "<TD width=25%></TD>",
            "<TD width=25%><B>日期和时间</B></TD>",
            Format("<TD width=25%>{}</TD>", time),
            "</TR>",
            rule,
            "</Table>"};
}

Lines Contents()
{
    Lines lines{"<P>", rule, "<p>", "<FONT SIZE= +1><B><P>内容</b></font>", "<br>"};
    for (const Section section : {projectionSection, horizontalSection, verticalSection, sevenSection,
                                  geoidSection, fitSection, pictureSection, residualSection}) {
        lines << Format(R"(<br><A HREF="#{}"><B>{}</B></A>)", section.anchor, section.title);
    }
    return lines << "<P>" << rule;
}

Lines Table(Section section, const Lines& rows)
{
    return Title(section) << R"(<TABLE WIDTH="60%" cellpadding="1%" cellspacing="1%">)" << rows << "</TABLE>"
                          << "<P>";
}

Lines Unused(Section section, const QString& remark)
{
    return Title(section) << remark << "<P>";
}

Lines Projection(const CalibrationParameter& parameter)
{
    const ProjectionConstants& projection = parameter.projection;
    return Table(projectionSection,
                 {Row("椭球长半轴", Metres(parameter.semiMajorAxis, 3)),
                  Row("椭球扁率", Metres(parameter.inverseFlattening, 10)),
                  Row("中央子午线", FixedText(DegreesToDms(projection.centralMeridian, 8), 8)),
                  Row("基准纬度", FixedText(DegreesToDms(projection.originLatitude, 4), 4)),
                  Row("常数x", Metres(projection.xConstant)), Row("常数y", Metres(projection.yConstant)),
                  Row("比例尺", Metres(projection.scale, 12)),
                  Row("投影高", Metres(projection.projectionHeight))});
}

Lines HorizontalAdjustment(const CalibrationModels& models)
{
    if (models.horizontal != HorizontalModel::FourParameters) {
        return Unused(horizontalSection, "不使用水平平差参数");
    }
    return Table(horizontalSection, {Row("x平移量", Metres(models.four.northShift)),
                                     Row("y平移量", Metres(models.four.eastShift)),
                                     Row("旋转角度", FixedText(RadiansToDms(models.four.rotation), 12)),
                                     Row("比例因子", FixedText(models.four.scale, 12)),
                                     Row("旋转中心的坐标x", Metres(0)), Row("旋转中心的坐标y", Metres(0))});
}

Lines VerticalAdjustment(const std::optional<HeightCorrection>& plane)
{
    if (!plane) {
        return Unused(verticalSection, "不使用垂直平差参数");
    }
    return Table(verticalSection, {Row("平差类型", "斜面"), Row("高程常数", Metres(plane->constant)),
                                   Row("北斜率", FixedText(plane->northSlope, 4)),
                                   Row("东斜率", FixedText(plane->eastSlope, 4)),
                                   Row("原点坐标x", Metres(plane->origin.north)),
                                   Row("原点坐标y", Metres(plane->origin.east))});
}

Lines DatumShift(const std::optional<geodesy::SevenParameters>& seven)
{
    if (!seven) {
        return Unused(sevenSection, "不使用七参数");
    }
    const auto seconds = [](double radians) { return FixedText(geodesy::Degrees(radians) * 3600, 10); };
    return Table(sevenSection, {Row("X平移量", Metres(seven->dx, 6)), Row("Y平移量", Metres(seven->dy, 6)),
                                Row("Z平移量", Metres(seven->dz, 6)), Row("X轴旋转", seconds(seven->wx)),
                                Row("Y轴旋转", seconds(seven->wy)), Row("Z轴旋转", seconds(seven->wz)),
                                Row("比例因子", FixedText(seven->scale * 1e6, 10))});
}

Lines Surface(const CalibrationModels& models)
{
    if (models.vertical != VerticalModel::Surface) {
        return Unused(fitSection, "不使用高程拟合参数");
    }
    Lines rows;
    for (const double coefficient : models.anomaly.coefficients) {
        rows << Row(Format("A{}", rows.size()), FixedText(coefficient, 10));
    }
    rows << Row("X0", FixedText(models.anomaly.origin.north, 4))
         << Row("Y0", FixedText(models.anomaly.origin.east, 4));
    return Table(fitSection, rows);
}

Lines Shifts(geodesy::PlanePoint shift)
{
    return Table(shiftSection, {TextRow("△x", Metres(shift.north)), Row("△y", Metres(shift.east)),
                                Row("△h", Metres(shift.height))});
}

/// The picture shows only when the user has put one of that name beside the report.
Lines Picture()
{
    return {Anchor(pictureSection),
            Format(R"(<P><b><font size="+2">{}</font></b>)", pictureSection.title),
            "<P>",
            R"(<font size = +1><IMG SRC="ControlCorPic.bmp" ALIGN =middle> </font>)",
            "<TR></TR>",
            "</font>",
            "<p>"};
}

class ResidualStatistic {
public:
    void Add(double residual, const QString& name)
    {
        if (count_ == 0 || std::abs(residual) > std::abs(largest_)) {
            largest_ = residual;
            largestName_ = name;
        }
        squares_ += residual * residual;
        ++count_;
    }

    [[nodiscard]] QString TableRow(const char* label, const char* unit) const
    {
        const QString rootMeanSquare = count_ == 0 ? QString() : FixedText(std::sqrt(squares_ / count_), 3);
        return Format("<TR><TH ALIGN=LEFT>{}<TD ALIGN=CENTER>{:.3f}{}<TD ALIGN=CENTER>{}m</TD> "
                      "<TD ALIGN=CENTER>{}</A> </TR>",
                      label, largest_, unit, rootMeanSquare, EscapeMarkup(largestName_));
    }

private:
    double largest_ = 0;
    QString largestName_;
    double squares_ = 0;
    int count_ = 0;
};

double SpatialResidual(const ControlPoint& point)
{
    return std::hypot(LeadingNumber(point.horizontalResidual), LeadingNumber(point.verticalResidual));
}

Lines Summary(const SiteCalibration& calibration)
{
    ResidualStatistic horizontal;
    ResidualStatistic vertical;
    ResidualStatistic spatial;
    for (std::size_t index = 0; index < calibration.points.size(); ++index) {
        const ControlPoint& point = calibration.points[index];
        if (!calibration.computed[index]) {
            continue;
        }
        if (point.UsesHorizontal()) {
            horizontal.Add(LeadingNumber(point.horizontalResidual), point.name);
        }
        if (point.UsesVertical()) {
            vertical.Add(LeadingNumber(point.verticalResidual), point.name);
        }
        if (point.UsesHorizontal() || point.UsesVertical()) {
            spatial.Add(SpatialResidual(point), point.name);
        }
    }
    return Title(residualSection) + Lines{borderedTable,
                                          Caption("总结"),
                                          "<TR><TH> <TH>最大错误 <TH>均方根误差</TH> <TH>点 </TR>",
                                          horizontal.TableRow("水平", "m "),
                                          vertical.TableRow("垂直", "m"),
                                          spatial.TableRow("三维 ", "m "),
                                          "</TABLE>",
                                          "<P>"};
}

Lines Cell(const Lines& rows)
{
    return Lines{"<TD VALIGN=TOP>", R"(<TABLE WIDTH="100%" border="1" cellpadding="1%" cellspacing="1%">)"}
           << rows << "</TABLE></TD>";
}

Lines GridRows(const QString& north, const QString& east, const QString& height)
{
    return {TextRow("北坐标", north, "m"), TextRow("东坐标", east, "m"), TextRow("高程", height, "m")};
}

Lines MeasuredCell(const ControlPoint& point)
{
    return Cell({TextRow("点", {}), TextRow("纬度", point.latitude, "N"),
                 TextRow("经度", point.longitude, "E"), TextRow("高度", point.ellipsoidalHeight, "m")});
}

Lines ComputedCell(const ControlPoint& point, const std::optional<geodesy::PlanePoint>& computed)
{
    const Lines position = computed ? GridRows(FixedText(computed->north, 3), FixedText(computed->east, 3),
                                               FixedText(computed->height, 3))
                                    : GridRows({}, {}, {});
    const bool spatial = computed && point.UsesHorizontal() && point.UsesVertical();
    return Cell(position +
                Lines{TextRow("水平误差", point.UsesHorizontal() ? point.horizontalResidual : QString(), "m"),
                      TextRow("垂直误差", point.UsesVertical() ? point.verticalResidual : QString(), "m"),
                      TextRow("3D错误", spatial ? FixedText(SpatialResidual(point), 3) : QString(), "m")});
}

QString UseText(const ControlPoint& point)
{
    if (point.UsesHorizontal()) {
        return point.UsesVertical() ? "平面垂直" : "平面";
    }
    if (point.UsesVertical()) {
        return "垂直";
    }
    return point.useHorizontal == u"N" && point.useVertical == u"N" ? "(忽略)" : "";
}

Lines KnownCell(const ControlPoint& point)
{
    return Cell(Lines{TextRow("点", point.name)} << GridRows(point.north, point.east, point.height)
                                                 << TextRow("类型", UseText(point)) << TextRow("点质量", {}));
}

Lines PointTable(const SiteCalibration& calibration)
{
    Lines lines{"<P>", borderedTable, Caption("点残差"),
                "<TR ALIGN=CENTER><TH>GPS 点</TH> <TH>计算的点</TH> <TH>控制点</TH></TR>"};
    for (std::size_t index = 0; index < calibration.points.size(); ++index) {
        const ControlPoint& point = calibration.points[index];
        lines << "<TR>" << MeasuredCell(point) << ComputedCell(point, calibration.computed[index])
              << KnownCell(point) << "</TR>";
    }
    return lines << "</TABLE>";
}

} // namespace

bool WriteCalibrationReport(const QString& path, const SiteCalibration& calibration)
{
    const CalibrationParameter& parameter = calibration.parameter;
    Lines page = Heading();
    page += Contents();
    page += Projection(parameter);
    page += HorizontalAdjustment(parameter.models);
    page += VerticalAdjustment(parameter.verticalAdjustment);
    page += DatumShift(parameter.sevenParameters);
    page += Unused(geoidSection, "没有使用大地水准模型");
    page += Surface(parameter.models);
    page += Shifts(parameter.models.shift);
    page += Picture();
    page += Summary(calibration);
    page += PointTable(calibration);
    page += Lines{"</Font>", "</body>", "</html>"};
    return platform::WriteLines(path, page);
}

} // namespace fieldcalc
