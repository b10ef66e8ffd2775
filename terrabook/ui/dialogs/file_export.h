#pragma once

#include "terrabook/export/exports.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace terrabook {

/// Asks what to export, and where.
class CFileExport : public QDialog {
public:
    /// Without data it can only be cancelled.
    CFileExport(bool hasData, QWidget* parent);

    [[nodiscard]] ExportType Type() const;
    [[nodiscard]] QString Path() const;
    [[nodiscard]] ExcelOptions Options() const;

    void accept() override;

private:
    void BuildCoordinateChoice();
    void OnTypeChanged();
    void OnBrowse();
    void OnUseLatLon(bool checked);
    void OnPlaneCoordinates(bool checked);

    bool hasData_;
    QComboBox* type_;
    QLineEdit* path_;
    QWidget* coordinateChoice_;
    QCheckBox* latLon_;
    QCheckBox* plane_;
    QComboBox* angleFormat_;
};

} // namespace terrabook
