#pragma once

#include "fieldcalc/engine/job_parameter.h"
#include "fieldcalc/engine/ui/bilingual.h"

#include <QWidget>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;

namespace fieldcalc {

class NumberEdit;
struct EllipsoidEntry;

/// The coordinate type and the ellipsoid of the source or of the target of a transform.
class SidePanel : public QWidget {
    Q_OBJECT

public:
    struct Description {
        QString name; ///< starts the object names of the controls
        Bilingual typeTitle;
        Bilingual ellipsoidTitle;
    };

    SidePanel(Description description, const QStringList& ellipsoidNames);

    void ShowChoices(CoordinateType type, int ellipsoidRow, const EllipsoidEntry& ellipsoid);
    void ApplyLanguage(platform::Language language);

    /// Disables the other coordinate types.
    void SetPlaneOnly(bool planeOnly);

signals:
    /// By the user; not by `ShowChoices`.
    void TypeChosen(fieldcalc::CoordinateType type);
    void EllipsoidChosen(int row);

    /// Comes only from a list that has been made editable.
    void EllipsoidEdited(int row);

private:
    void BuildTypeGroup();
    void BuildEllipsoidGroup(const QStringList& ellipsoidNames);

    Description description_;
    QGroupBox* typeGroup_;
    QButtonGroup* types_;
    QGroupBox* ellipsoidGroup_;
    QComboBox* ellipsoids_;
    QLabel* axisLabel_;
    NumberEdit* axis_;
    QLabel* flatteningLabel_;
    NumberEdit* flattening_;
};

} // namespace fieldcalc
