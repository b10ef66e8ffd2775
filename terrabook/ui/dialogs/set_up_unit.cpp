#include "terrabook/ui/dialogs/set_up_unit.h"

#include <QComboBox>
#include <QFormLayout>

namespace terrabook {
namespace {

/// A stored number that names no unit is shown as the unit for which it stands.
template <typename Unit>
QComboBox* NewUnitList(const char* name, const QStringList& items, Unit stored, Unit otherwise = {})
{
    auto* list = new QComboBox;
    list->setObjectName(name);
    list->addItems(items);
    const int index = static_cast<int>(stored);
    list->setCurrentIndex(index >= 0 && index < items.size() ? index : static_cast<int>(otherwise));
    return list;
}

} // namespace

CSetUpUnit::CSetUpUnit(const ConfigSettings& settings)
    : length_(NewUnitList("lengthUnit", {"公制", "英制"}, settings.nLength)),
      angle_(NewUnitList("angleFormat", {"dd°mm′ss.ss″", "dd:mm:ss.ss", "Decimal Degree"}, settings.nLatOrLon,
                         AngleFormat::DecimalDegrees)),
      height_(NewUnitList("heightUnit", {"米", "英尺"}, settings.nHgt)),
      area_(NewUnitList("areaUnit", {"平方米", "公顷", "亩"}, settings.nArea))
{
    auto* form = new QFormLayout(this);
    form->setVerticalSpacing(fontMetrics().height());
    form->addRow("距离/长度:", length_);
    form->addRow("经纬度格式:", angle_);
    form->addRow("高度:", height_);
    form->addRow("面积:", area_);
}

bool CSetUpUnit::StoreInto(ConfigSettings& settings) const
{
    settings.nLength = static_cast<LengthUnit>(length_->currentIndex());
    settings.nLatOrLon = static_cast<AngleFormat>(angle_->currentIndex());
    settings.nHgt = static_cast<LengthUnit>(height_->currentIndex());
    settings.nArea = static_cast<AreaUnit>(area_->currentIndex());
    return true;
}

} // namespace terrabook
