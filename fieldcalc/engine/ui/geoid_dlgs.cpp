#include "fieldcalc/engine/ui/geoid_dlgs.h"

#include "fieldcalc/engine/geoid/grid_split.h"
#include "platform/desktop/wait_cursor.h"
#include "platform/files.h"

#include <QPushButton>

#include <cmath>

namespace fieldcalc {
namespace {

/// Runs work on grid files under the wait cursor. False, after telling the user, when it fails.
bool RunOrReport(const std::function<GridFault()>& work, const QString& source, const QString& target)
{
    const auto runWaiting = [&work] {
        const platform::WaitCursor waiting;
        return work();
    };
    switch (runWaiting()) {
    case GridFault::None:
        return true;
    case GridFault::NoGrid:
        platform::ShowError("无法读取格网文件，或文件已损坏!\n" + source);
        break;
    case GridFault::Unwritable:
        platform::ShowError("无法写入文件!\n" + target);
        break;
    case GridFault::WindowOutside:
        platform::ShowError("分割范围超出了水准文件的范围!");
        break;
    }
    return false;
}

std::optional<GridHeader> ReadHeader(const QString& path)
{
    const std::optional<GridFormat> format = GridFormatOf(path);
    if (format == GridFormat::Ggf) {
        return CGeodeticEngine::ReadGgfHeader(path);
    }
    if (format == GridFormat::Bin) {
        return CGeodeticEngine::ReadBinHeader(path);
    }
    return format ? CGeodeticEngine::ReadTgfHeader(path) : std::nullopt;
}

QString SixDecimalsAtMost(double value)
{
    return platform::NumberText(platform::LeadingNumber(platform::FixedText(value, 6)));
}

/// Our own grids all give 0 for the outside, which would pass for a height.
bool IsWorthShowing(const GridValue& result)
{
    const bool hasValue = result.status == GridValue::Status::Done ||
                          (result.status == GridValue::Status::Outside && result.value != 0);
    return hasValue && std::isfinite(result.value);
}

} // namespace

CGeoidModelDlg::CGeoidModelDlg(QWidget* parent) : FormDialog("大地水准模型", parent)
{
    QLineEdit* path = AddPath("格网文件:", "grid", path_, platform::FileMode::Open,
                              {.title = "打开格网文件", .filter = "geoid99 (*.ggf *.bin *.tgf)"}, "浏览");

    BeginGroup("纬度范围(度)");
    latMin_ = AddOutput("最小:", "latMin");
    latMax_ = AddOutput("最大:", "latMax");
    rows_ = AddOutput("行数:", "rows");
    BeginGroup("经度范围(度)", Place::Beside);
    lonMin_ = AddOutput("最小:", "lonMin");
    lonMax_ = AddOutput("最大:", "lonMax");
    cols_ = AddOutput("列数:", "cols");

    BeginGroup();
    AddNumber("纬度(dd.mmss):", "latitude", latitude_, DmsUnit());
    AddNumber("经度(dd.mmss):", "longitude", longitude_, DmsUnit());
    AddRadios("method", {"双线性插值", "双二次插值", "双样条插值"}, method_);
    result_ = AddOutput("正常高:", "result");
    result_->setText("0");
    OkButton()->setText("计算");

    connect(path, &QLineEdit::textChanged, this, &CGeoidModelDlg::ShowExtent);
    ShowExtent({});
}

void CGeoidModelDlg::ShowExtent(const QString& path)
{
    const GridExtent extent = ReadHeader(path).value_or(GridHeader{}).extent;
    latMin_->setText(SixDecimalsAtMost(extent.latMin));
    latMax_->setText(SixDecimalsAtMost(extent.latMax));
    rows_->setText(QString::number(extent.rows));
    lonMin_->setText(SixDecimalsAtMost(extent.lonMin));
    lonMax_->setText(platform::NumberText(extent.lonMax));
    cols_->setText(QString::number(extent.cols));
}

void CGeoidModelDlg::OnCalculate()
{
    result_->clear();
    if (!ReadControls()) {
        return;
    }
    ShowExtent(path_);
    const auto open = [this] { return engine_.OpenGridFile(path_); };
    if (!RunOrReport(open, path_, platform::WithExtension(path_, u"tgf"))) {
        return;
    }
    const GridValue result = engine_.Interpolate({DmsToRadians(latitude_), DmsToRadians(longitude_)},
                                                 static_cast<GridMethod>(method_));
    if (IsWorthShowing(result)) {
        result_->setText(platform::NumberText(result.value));
    }
}

CGeoidSplitDlg::CGeoidSplitDlg(QWidget* parent) : FormDialog("水准数据的分割", parent)
{
    const QString filter = "天宝水准文件(*.ggf)";
    AddPath("完整水准:", "source", source_, platform::FileMode::Open, {.filter = filter});
    AddNumber("中心纬度(dd.mmss):", "latitude", latitude_, DmsUnit());
    AddNumber("中心经度(dd.mmss):", "longitude", longitude_, DmsUnit());
    AddNumber("作业长度(东西，米):", "length", length_);
    AddNumber("作业宽度(南北，米):", "width", width_);
    AddPath("分割后水准:", "target", target_, platform::FileMode::Save,
            {.filter = filter, .defaultExtension = "GGF", .proposal = "*.GGF"});
    OkButton()->setText("分割");
}

void CGeoidSplitDlg::OnSplit()
{
    if (!ReadControls()) {
        return;
    }
    const SplitWindow window{DmsToDegrees(latitude_), DmsToDegrees(longitude_), length_, width_};
    if (RunOrReport([&] { return SplitGrid(source_, window, target_); }, source_, target_)) {
        platform::ShowInformation("分割完成!\r\n分割文件名: " + target_, "提示:");
    }
}

} // namespace fieldcalc
