#include "terrabook/ui/dialogs/file_export.h"

#include "platform/desktop/guarded_application.h"
#include "platform/prompts.h"
#include "terrabook/ui/controls/form_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QToolButton>

namespace terrabook {
namespace {

/// In the order of `ExportType`. Each is also the file chooser's filter.
QStringList TypeLabels()
{
    return {"Google Earth文件(*.kml)", "TovarTorv格式(*.dat)", "GPX文件-航迹(*.gpx)",
            "GIS Excel文件(*.xlsx)",   "文本文件(*.txt)",      "Dxf 文件(*.dxf)"};
}

QString ExtensionIn(const QString& label)
{
    return label.section("(*.", 1).chopped(1);
}

} // namespace

CFileExport::CFileExport(bool hasData, QWidget* parent)
    : QDialog(parent), hasData_(hasData), type_(new QComboBox), path_(NewEdit("path")),
      coordinateChoice_(new QWidget), latLon_(new QCheckBox("使用经纬度")), plane_(new QCheckBox("平面坐标")),
      angleFormat_(new QComboBox)
{
    setWindowTitle("导出数据");
    UseWhiteBackground(*this);

    type_->setObjectName("type");
    type_->addItems(TypeLabels());
    connect(type_, &QComboBox::currentIndexChanged, this, &CFileExport::OnTypeChanged);

    path_->setReadOnly(true);
    path_->setFocusPolicy(Qt::ClickFocus);
    path_->setMinimumWidth(45 * fontMetrics().horizontalAdvance(u'0'));
    auto* browse = new QToolButton;
    browse->setObjectName("browse");
    browse->setText("...");
    connect(browse, &QToolButton::clicked, this, platform::Guarded([this] { OnBrowse(); }));
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(path_);
    pathRow->addWidget(browse);

    BuildCoordinateChoice();
    auto* form = new QFormLayout(this);
    form->setSizeConstraint(QLayout::SetFixedSize);
    form->addRow("导出类型：", type_);
    form->addRow("保存路径：", pathRow);
    form->addRow(QString(), coordinateChoice_);
    form->addRow(NewOkCancelRow(*this, "导出"));
    OnTypeChanged();
}

void CFileExport::BuildCoordinateChoice()
{
    latLon_->setObjectName("latLon");
    plane_->setObjectName("plane");
    angleFormat_->setObjectName("angleFormat");
    angleFormat_->addItems({"度分秒", "度"});
    connect(latLon_, &QCheckBox::clicked, this, &CFileExport::OnUseLatLon);
    connect(plane_, &QCheckBox::clicked, this, &CFileExport::OnPlaneCoordinates);
    plane_->click();

    auto* row = new QHBoxLayout(coordinateChoice_);
    row->setContentsMargins({});
    row->addWidget(plane_);
    row->addWidget(latLon_);
    row->addWidget(angleFormat_);
    row->addStretch();
}

ExportType CFileExport::Type() const
{
    return static_cast<ExportType>(type_->currentIndex());
}

QString CFileExport::Path() const
{
    return path_->text();
}

ExcelOptions CFileExport::Options() const
{
    const CoordinateForm angles = angleFormat_->currentIndex() == 0 ? CoordinateForm::DegreesMinutesSeconds
                                                                    : CoordinateForm::DecimalDegrees;
    return {.latLonHeaders = latLon_->isChecked(),
            .form = plane_->isChecked() ? CoordinateForm::Plane : angles};
}

void CFileExport::OnTypeChanged()
{
    path_->clear();
    coordinateChoice_->setVisible(Type() == ExportType::Excel);
}

void CFileExport::OnBrowse()
{
    const QString label = type_->currentText();
    if (const auto path = platform::ChooseFileToSave(
            {.title = "请输入文件名", .filter = label, .defaultExtension = ExtensionIn(label)})) {
        path_->setText(*path);
    }
}

void CFileExport::OnUseLatLon(bool checked)
{
    plane_->setChecked(!checked);
    angleFormat_->setEnabled(true);
}

void CFileExport::OnPlaneCoordinates(bool checked)
{
    latLon_->setChecked(!checked);
    angleFormat_->setEnabled(!checked);
}

void CFileExport::accept()
{
    if (Path().isEmpty()) {
        platform::ShowMessage("请选择文件保存路径！");
    } else if (!hasData_) {
        platform::ShowMessage("没有对应的转换数据！");
    } else {
        QDialog::accept();
    }
}

} // namespace terrabook
