#include "terrabook/ui/dialogs/set_up_coord_sys.h"

#include "platform/numbers.h"
#include "terrabook/settings/datum_tables.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

#include <algorithm>

namespace terrabook {

/// A choice from a table of ellipsoids, with the numbers of the one chosen.
class EllipsoidGroup : public QGroupBox {
public:
    /// A name that the table lacks gives way to its first entry.
    EllipsoidGroup(const QString& side, const QString& objectName, std::span<const DatumPar> table,
                   const DatumPar& stored)
        : QGroupBox(side + "椭球参数"), table_(table)
    {
        constexpr int visibleEntries = 12;
        entry_->setObjectName(objectName + "Ellipsoid");
        axis_->setObjectName(objectName + "Axis");
        flattening_->setObjectName(objectName + "Flattening");
        entry_->setMaxVisibleItems(visibleEntries);
        for (const DatumPar& datum : table) {
            entry_->addItem(datum.name);
        }
        entry_->setCurrentIndex(std::max(entry_->findText(stored.name), 0));
        connect(entry_, &QComboBox::currentIndexChanged, this, &EllipsoidGroup::ApplyEntry);
        ShowNumbers(stored);
        ApplyEntry();

        auto* form = new QFormLayout(this);
        form->addRow(side + "椭球名称:", entry_);
        form->addRow("长半轴(a):", axis_);
        form->addRow("扁率(1/f):", flattening_);
    }

    [[nodiscard]] bool Read(QString& name, double& a, double& inverseFlattening) const
    {
        name = entry_->currentText();
        return ReadAbove(*axis_, 0, "长半轴必须大于0！", a) &&
               ReadAbove(*flattening_, 1, "扁率(1/f)必须大于1！", inverseFlattening);
    }

private:
    static bool ReadAbove(QLineEdit& edit, double limit, const QString& complaint, double& value)
    {
        const std::optional<double> number = ReadNumber(edit);
        if (number && *number <= limit) {
            Refuse(edit, complaint);
            return false;
        }
        value = number.value_or(value);
        return number.has_value();
    }

    void ShowNumbers(const DatumPar& datum)
    {
        axis_->setText(platform::NumberText(datum.a));
        flattening_->setText(platform::NumberText(datum.inverseFlattening));
    }

    void ApplyEntry()
    {
        const DatumPar& datum = table_[entry_->currentIndex()];
        axis_->setEnabled(datum.IsUserDefined());
        flattening_->setEnabled(datum.IsUserDefined());
        if (!datum.IsUserDefined()) {
            ShowNumbers(datum);
        }
    }

    std::span<const DatumPar> table_;
    QComboBox* entry_ = new QComboBox;
    QLineEdit* axis_ = new QLineEdit;
    QLineEdit* flattening_ = new QLineEdit;
};

CSetUpCoordSys::CSetUpCoordSys(const ConfigSettings& settings)
    : name_(NewEdit("systemName", settings.strCoordSys)),
      source_(new EllipsoidGroup("源", "source", SourceDatums(),
                                 {settings.strSouceName, settings.dSouceA, settings.dSouceF})),
      target_(
          new EllipsoidGroup("目标", "target", TargetDatums(), {settings.strName, settings.da, settings.df})),
      meridian_(NewEdit("meridian", platform::NumberText(settings.dMeridian)))
{
    auto* ellipsoids = new QHBoxLayout;
    ellipsoids->setSpacing(fontMetrics().height());
    ellipsoids->addWidget(source_);
    ellipsoids->addWidget(target_);

    auto* form = new QFormLayout(this);
    form->setVerticalSpacing(fontMetrics().height());
    form->addRow("坐标系统名称:", name_);
    form->addRow(ellipsoids);
    form->addRow("中央子午线:", meridian_);
}

bool CSetUpCoordSys::StoreInto(ConfigSettings& settings) const
{
    settings.strCoordSys = name_->text();
    if (!source_->Read(settings.strSouceName, settings.dSouceA, settings.dSouceF) ||
        !target_->Read(settings.strName, settings.da, settings.df)) {
        return false;
    }
    const std::optional<double> meridian = ReadNumber(*meridian_);
    settings.dMeridian = meridian.value_or(settings.dMeridian);
    return meridian.has_value();
}

} // namespace terrabook
