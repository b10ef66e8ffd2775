#include "fieldcalc/app/ui/side_panel.h"

#include "fieldcalc/app/ui/highlighted_group.h"
#include "fieldcalc/engine/ellipsoid_entry.h"
#include "fieldcalc/engine/ui/number_edit.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>

#include <array>
#include <utility>

namespace fieldcalc {
namespace {

/// In the order of `CoordinateType`.
constexpr std::array<Bilingual, 3> typeNames = {{
    {"空间坐标XYZ", "Space XYZ"},
    {"大地坐标BLH", "Geog BLH"},
    {"投影坐标xy", "Project xyh"},
}};

} // namespace

SidePanel::SidePanel(Description description, const QStringList& ellipsoidNames)
    : description_(std::move(description)), typeGroup_(new HighlightedGroup(description_.name + "TypeGroup")),
      types_(new QButtonGroup(this)),
      ellipsoidGroup_(new HighlightedGroup(description_.name + "EllipsoidGroup")), ellipsoids_(new QComboBox),
      axisLabel_(new QLabel), axis_(new NumberEdit(description_.name + "Axis")), flatteningLabel_(new QLabel),
      flattening_(new NumberEdit(description_.name + "Flattening"))
{
    BuildTypeGroup();
    BuildEllipsoidGroup(ellipsoidNames);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(typeGroup_);
    column->addWidget(ellipsoidGroup_);
}

void SidePanel::ShowChoices(CoordinateType type, int ellipsoidRow, const EllipsoidEntry& ellipsoid)
{
    types_->button(static_cast<int>(type))->setChecked(true);
    ellipsoids_->setCurrentIndex(ellipsoidRow);
    axis_->SetValue(ellipsoid.semiMajorAxis);
    flattening_->SetValue(ellipsoid.inverseFlattening);
}

void SidePanel::ApplyLanguage(platform::Language language)
{
    typeGroup_->setTitle(description_.typeTitle.In(language));
    for (QAbstractButton* button : types_->buttons()) {
        button->setText(typeNames.at(types_->id(button)).In(language));
    }
    ellipsoidGroup_->setTitle(description_.ellipsoidTitle.In(language));
    axisLabel_->setText(Bilingual{"长半轴A", "a"}.In(language));
    flatteningLabel_->setText(Bilingual{"扁率F", "1/f"}.In(language));
}

void SidePanel::SetPlaneOnly(bool planeOnly)
{
    for (const CoordinateType type : {CoordinateType::Cartesian, CoordinateType::Geodetic}) {
        types_->button(static_cast<int>(type))->setEnabled(!planeOnly);
    }
}

void SidePanel::BuildTypeGroup()
{
    auto* line = new QHBoxLayout(typeGroup_);
    for (int id = 0; id < std::ssize(typeNames); ++id) {
        auto* radio = new QRadioButton;
        radio->setObjectName(description_.name + "Type" + QString::number(id));
        types_->addButton(radio, id);
        line->addWidget(radio);
    }
    connect(types_, &QButtonGroup::idClicked, this,
            [this](int id) { emit TypeChosen(static_cast<CoordinateType>(id)); });
}

void SidePanel::BuildEllipsoidGroup(const QStringList& ellipsoidNames)
{
    ellipsoids_->setObjectName(description_.name + "Ellipsoid");
    ellipsoids_->addItems(ellipsoidNames);
    connect(ellipsoids_, &QComboBox::activated, this, &SidePanel::EllipsoidChosen);
    connect(ellipsoids_, &QComboBox::editTextChanged, this,
            [this] { emit EllipsoidEdited(ellipsoids_->currentIndex()); });
    axis_->setReadOnly(true);
    flattening_->setReadOnly(true);

    auto* form = new QFormLayout(ellipsoidGroup_);
    form->addRow(ellipsoids_);
    form->addRow(axisLabel_, axis_);
    form->addRow(flatteningLabel_, flattening_);
}

} // namespace fieldcalc
