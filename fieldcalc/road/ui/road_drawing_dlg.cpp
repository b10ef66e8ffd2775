#include "fieldcalc/road/ui/road_drawing_dlg.h"

#include "fieldcalc/engine/ui/hover_button.h"
#include "fieldcalc/engine/ui/number_edit.h"
#include "fieldcalc/road/stake_table.h"
#include "fieldcalc/road/ui/road_canvas.h"
#include "fieldcalc/road/ui/view_icons.h"
#include "platform/format.h"
#include "platform/numbers.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>

#include <utility>

namespace fieldcalc {
namespace {

/// The scale text gives the metres that the bar's black part stands for.
class ScaleBar : public QWidget {
public:
    static constexpr int blackPixels = 28;

    ScaleBar() { setFixedSize(size_); }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.fillRect(0, 0, blackPixels, height(), Qt::black);
    }

private:
    static constexpr QSize size_{60, 6};
};

} // namespace

CRoadDrawingDlg::CRoadDrawingDlg(QWidget* parent)
    : QWidget(parent), canvas_(new RoadCanvas), pointText_(new QLineEdit),
      showStation_(new QCheckBox("线路偏距计算")), limited_(new QCheckBox("里程限制")),
      limitStart_(new NumberEdit("limitStart")), limitEnd_(new NumberEdit("limitEnd")),
      scaleText_(new QLabel), readout_(new QLabel)
{
    canvas_->setObjectName("canvas");
    pointText_->setObjectName("pointText");
    pointText_->setReadOnly(true);
    showStation_->setObjectName("showStation");
    limited_->setObjectName("limited");
    scaleText_->setObjectName("scale");
    scaleText_->setToolTip("比例尺");
    readout_->setObjectName("readout");
    readout_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    readout_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* page = new QVBoxLayout(this);
    auto* view = new QHBoxLayout;
    auto* buttons = new QVBoxLayout;
    page->addLayout(view, 1);
    view->addWidget(canvas_, 1);
    view->addLayout(buttons);
    AddViewButtons(*buttons);
    page->addWidget(pointText_);
    auto* options = new QHBoxLayout;
    page->addLayout(options);
    AddLimitControls(*options);
    auto* status = new QHBoxLayout;
    page->addLayout(status);
    status->addWidget(new ScaleBar);
    status->addWidget(scaleText_);
    status->addWidget(readout_, 1);

    connect(canvas_, &RoadCanvas::ViewChanged, this, &CRoadDrawingDlg::ShowScale);
    connect(canvas_, &RoadCanvas::CursorMoved, this, &CRoadDrawingDlg::ShowReadout);
    connect(canvas_, &RoadCanvas::Picked, this, &CRoadDrawingDlg::SetPointText);
    connect(limited_, &QCheckBox::toggled, this, &CRoadDrawingDlg::OnChainageLimit);
    OnChainageLimit();
    ShowScale();
}

void CRoadDrawingDlg::ShowRoad(CRoadCalc road, bool newAlgorithm)
{
    road_ = std::move(road);
    newAlgorithm_ = newAlgorithm;
    if (newAlgorithm) {
        canvas_->SetRoad(road_.Alignment().Line(), road_.Alignment().Stakes());
    } else {
        canvas_->SetRoad(road_.Records().line, KeyPointTable(road_.Records()));
    }
}

void CRoadDrawingDlg::AddViewButtons(QBoxLayout& column)
{
    const auto add = [&](ViewIcon icon, const QString& name, const QString& tip,
                         void (RoadCanvas::*action)()) {
        auto* button = new CHoverButton;
        button->setObjectName(name);
        button->setToolTip(tip);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->SetIcons(DrawViewIcon(icon), {}, viewIconSize);
        connect(button, &CHoverButton::clicked, canvas_, action);
        column.addWidget(button);
    };
    add(ViewIcon::ZoomIn, "zoomIn", "放大", &RoadCanvas::ZoomIn);
    add(ViewIcon::ZoomOut, "zoomOut", "缩小", &RoadCanvas::ZoomOut);
    add(ViewIcon::WindowZoom, "windowZoom", "窗口放大", &RoadCanvas::ArmWindowZoom);
    add(ViewIcon::FullView, "fullView", "全图", &RoadCanvas::ShowFullView);
    column.addStretch();
}

void CRoadDrawingDlg::AddLimitControls(QBoxLayout& line)
{
    line.addWidget(showStation_);
    line.addWidget(limited_);
    line.addWidget(new QLabel("起始里程:"));
    line.addWidget(limitStart_);
    line.addWidget(new QLabel("终点里程:"));
    line.addWidget(limitEnd_);
    line.addStretch(1);
    // The readout follows the mouse, so a limit is refused as soon as it has been typed.
    for (NumberEdit* limit : {limitStart_, limitEnd_}) {
        connect(limit, &QLineEdit::editingFinished, this, [limit] {
            if (!limit->isReadOnly()) {
                (void)CheckEntry(*limit, limit->Rule());
            }
        });
    }
}

void CRoadDrawingDlg::OnChainageLimit()
{
    limitStart_->setReadOnly(!limited_->isChecked());
    limitEnd_->setReadOnly(!limited_->isChecked());
}

void CRoadDrawingDlg::ShowScale()
{
    const double metres = ScaleBar::blackPixels * canvas_->Viewport().Scale();
    scaleText_->setText("1:" + platform::FixedText(metres, metres > 1 ? 0 : 3));
}

void CRoadDrawingDlg::ShowReadout(geodesy::NorthEast point)
{
    constexpr Station offTheRoad{99999, 99999};
    QString text = platform::Format("东:{:.4f},北:{:.4f}", point.east, point.north);
    // A limit that is no number limits nothing, so no station is shown until it is mended.
    const bool limitTyped =
        !limited_->isChecked() || (limitStart_->HoldsNumber() && limitEnd_->HoldsNumber());
    if (showStation_->isChecked() && limitTyped) {
        const ChainageRange limit{limitStart_->Value(), limitEnd_->Value()};
        road_.SetChainageLimit(limited_->isChecked() ? std::optional(limit) : std::nullopt);
        const Station station =
            (newAlgorithm_ ? road_.AlignmentPointToChainage(point) : road_.PointToChainage(point))
                .value_or(offTheRoad);
        text += platform::Format(",里程:{:.4f}偏距:{:.4f}", station.chainage, station.offset);
    }
    readout_->setText(text);
}

void CRoadDrawingDlg::SetPointText(const StakeData* mark)
{
    if (mark == nullptr) {
        pointText_->clear();
        return;
    }
    pointText_->setText(platform::Format("{}:北:{:.4f},东:{:.4f},高:{:.4f},里程:{}", mark->name,
                                         mark->point.north, mark->point.east, mark->height, mark->code));
}

} // namespace fieldcalc
