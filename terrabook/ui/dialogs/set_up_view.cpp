#include "terrabook/ui/dialogs/set_up_view.h"

#include "terrabook/ui/controls/button_color.h"
#include "terrabook/ui/controls/xp_button.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace terrabook {

CSetUpView::CSetUpView(const ConfigSettings& settings)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewColorGroup());

    auto* trackPoints = NewCheckBox("showTrackPoints", "显示航迹点", &ConfigSettings::bShowTrackPt);
    trackPoints->setEnabled(false);
    connect(findChild<QCheckBox*>("showTracks"), &QCheckBox::toggled, trackPoints, &QWidget::setEnabled);

    auto* reset = new CXpButton("resetColors", "颜色重置");
    reset->setAutoDefault(false);
    connect(reset, &QPushButton::clicked, this, [this] { ShowColors({}); });

    auto* row = new QHBoxLayout;
    row->addWidget(trackPoints);
    row->addWidget(NewCheckBox("showMap", "显示背景地图", &ConfigSettings::bShowMap));
    row->addWidget(NewCheckBox("showScale", "显示指北针与比例尺", &ConfigSettings::bShowScale));
    row->addStretch();
    row->addWidget(reset);
    layout->addLayout(row);
    layout->addStretch();

    for (const auto& [box, flag] : checkBoxes_) {
        box->setChecked(settings.*flag);
    }
    ShowColors(settings);
}

QWidget* CSetUpView::NewColorGroup()
{
    auto* group = new QGroupBox("文字及其图形颜色");
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(3, 1);
    auto addRow = [grid, row = 0](QCheckBox* shown, CButtonColor* text, CButtonColor* figure) mutable {
        grid->addWidget(shown, row, 0);
        grid->addWidget(new QLabel("文字颜色:"), row, 1);
        grid->addWidget(text, row, 2);
        grid->addWidget(new QLabel("图形颜色:"), row, 3, Qt::AlignRight);
        grid->addWidget(figure, row, 4);
        ++row;
    };
    using S = ConfigSettings;
    addRow(NewCheckBox("showPoints", "显示点", &S::bShowPoint), NewSwatch("pointText", &S::colorPt0),
           NewSwatch("pointFigure", &S::colorPt1));
    addRow(NewCheckBox("showLines", "显示线", &S::bShowLine), NewSwatch("lineText", &S::colorLine0),
           NewSwatch("lineFigure", &S::colorLine1));
    addRow(NewCheckBox("showSurfaces", "显示面", &S::bShowSurface),
           NewSwatch("surfaceText", &S::colorSurface0), NewSwatch("surfaceFigure", &S::colorSurface1));
    addRow(NewCheckBox("showTracks", "显示航迹", &S::bShowTrack), NewSwatch("trackText", &S::colorTrack0),
           NewSwatch("trackFigure", &S::colorTrack1));
    return group;
}

QCheckBox* CSetUpView::NewCheckBox(const char* name, const QString& text, Flag flag)
{
    auto* box = new QCheckBox(text);
    box->setObjectName(name);
    checkBoxes_.emplace_back(box, flag);
    return box;
}

CButtonColor* CSetUpView::NewSwatch(const char* name, Color color)
{
    return swatches_.emplace_back(new CButtonColor(name), color).first;
}

void CSetUpView::ShowColors(const ConfigSettings& settings)
{
    for (const auto& [swatch, color] : swatches_) {
        swatch->SetColor(settings.*color);
    }
}

bool CSetUpView::StoreInto(ConfigSettings& settings) const
{
    for (const auto& [box, flag] : checkBoxes_) {
        settings.*flag = box->isChecked();
    }
    for (const auto& [swatch, color] : swatches_) {
        settings.*color = swatch->Color();
    }
    return true;
}

} // namespace terrabook
