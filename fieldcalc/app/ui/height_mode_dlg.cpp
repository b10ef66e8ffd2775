#include "fieldcalc/app/ui/height_mode_dlg.h"

#include <algorithm>

namespace fieldcalc {
namespace {

constexpr int firstHeightMode = 1;

} // namespace

CHeightModeDlg::CHeightModeDlg(JobParameter& job, QWidget* parent)
    : FormDialog("高程模式选择", parent),
      modeIndex_(std::max(job.nHeightMode, firstHeightMode) - firstHeightMode)
{
    AddRadios("mode", {"斜面", "水准模型", "斜面+水准模型"}, modeIndex_);
    AddPath("水准文件:", "geoidFile", job.szGeoidFile, platform::FileMode::Open,
            {.filter = "天宝水准文件(*.ggf)"});
    connect(this, &QDialog::accepted, this, [this, &job] { job.nHeightMode = modeIndex_ + firstHeightMode; });
}

} // namespace fieldcalc
