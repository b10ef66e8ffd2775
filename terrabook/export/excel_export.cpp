#include "platform/environment.h"
#include "platform/format.h"
#include "terrabook/export/data_bounds.h"
#include "terrabook/export/exports.h"
#include "terrabook/export/workbook.h"
#include "terrabook/project/calc_tool.h"

#include <algorithm>
#include <array>

namespace terrabook {
namespace {

using platform::Format;
using ThreeDecimals = Workbook::ThreeDecimals;

/// Writes one sheet for each kind of entity, all with the same ten columns.
class SheetWriter {
public:
    SheetWriter(Workbook& book, const ExcelOptions& options, StatusSink& status, const CEntityData& data)
        : book_(book), options_(options), status_(status)
    {
        ForEachPosition(data, [this](const Position&) { ++positionCount_; });
    }

    /// `kind` is the word for the entities.
    template <typename Info>
    void WriteSheet(const QString& kind, const std::vector<Info>& entities, const QString& statusText)
    {
        book_.AddSheet(Format("  {}  ", kind));
        const bool angles = options_.latLonHeaders;
        book_.AddRow({"索引", Format("名称({})", kind), angles ? "纬度(ddd.mm.ssss)" : "北坐标",
                      angles ? "经度(ddd.mm.ssss)" : "东坐标", "高程", "卫星数", "PDOP", "精度估计",
                      "测量时间", "持续时间"});
        if (!entities.empty()) {
            status_.SetStatusText(statusText);
        }
        int number = 0;
        for (const Info& entity : entities) {
            WriteEntity(++number, entity);
        }
    }

private:
    using Cells = std::array<Workbook::Cell, 3>;

    template <typename Observation>
    static Cells QualityOf(const Observation& observation)
    {
        return {observation.satellites, ThreeDecimals{observation.pdop}, ThreeDecimals{observation.accuracy}};
    }

    [[nodiscard]] Cells CoordinatesOf(const Position& position) const
    {
        if (options_.form == CoordinateForm::Plane) {
            const CoorXyh& plane = position.plane;
            return {ThreeDecimals{plane.x}, ThreeDecimals{plane.y}, ThreeDecimals{plane.h}};
        }
        const auto angle = [this](double degrees) {
            return options_.form == CoordinateForm::DecimalDegrees
                       ? CCalcTool::FormatDegrees(degrees)
                       : CCalcTool::FormatAngle(degrees, AngleFormat::Symbols);
        };
        return {angle(position.latitude), angle(position.longitude), ThreeDecimals{position.height}};
    }

    void WriteEntity(int number, const CPointInfo& point)
    {
        WriteRow(number, point.name, point, QualityOf(point), CCalcTool::FormatDuration(point.duration));
    }

    void WriteEntity(int number, const Figure& figure)
    {
        WriteRow(number, figure.name, figure, {}, CCalcTool::FormatDuration(figure.duration));
        int vertexNumber = 0;
        for (const PointDetail& vertex : figure.vertices) {
            const QString name = Format("{}({}/{})", figure.name, ++vertexNumber, figure.vertices.size());
            WriteRow(number, name, vertex, QualityOf(vertex), {});
        }
    }

    template <typename Observation>
    void WriteRow(int number, const QString& name, const Observation& observation, const Cells& quality,
                  const QString& duration)
    {
        ReportRow();
        const Cells place = CoordinatesOf(observation);
        book_.AddRow({number, name, place[0], place[1], place[2], quality[0], quality[1], quality[2],
                      CCalcTool::FormatTime(observation.time), duration});
    }

    /// Rounds up, but leaves 100 to the end of the export.
    void ReportRow()
    {
        const auto percent =
            static_cast<int>(std::min<qint64>((rowCount_++ * 100 + positionCount_ - 1) / positionCount_, 99));
        if (percent != reported_) {
            reported_ = percent;
            status_.SetProgress(percent);
        }
    }

    Workbook& book_;
    ExcelOptions options_;
    StatusSink& status_;
    qint64 positionCount_ = 0;
    qint64 rowCount_ = 0;
    int reported_ = -1;
};

} // namespace

bool ExportExcel(const CEntityData& data, const QString& path, const ExcelOptions& options,
                 StatusSink& status)
{
    if (options.form == CoordinateForm::Plane && !GetDataBounds(data).allProjected) {
        return false;
    }
    Workbook book;
    SheetWriter writer(book, options, status, data);
    writer.WriteSheet("点", data.points, "正在写入点数据...");
    status.SetStatusText("点数据写入完毕！");
    writer.WriteSheet("线", data.lines, "正在写入线的数据...");
    status.SetStatusText("线数据写入完毕！");
    writer.WriteSheet("面", data.surfaces, "正在写入面的数据...");
    if (!book.SaveAs(path)) {
        return false;
    }
    status.BeginStep("所有数据写入完毕！", 100);
    platform::CurrentDesktop().OpenFile(path);
    return true;
}

} // namespace terrabook
