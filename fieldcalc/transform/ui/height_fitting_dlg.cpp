#include "fieldcalc/transform/ui/height_fitting_dlg.h"

#include "fieldcalc/engine/ui/buttons.h"
#include "fieldcalc/engine/ui/editable_list_ctrl.h"
#include "fieldcalc/transform/ui/height_fit_param_dlg.h"
#include "fieldcalc/transform/ui/point_prompts.h"
#include "platform/format.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>
#include <array>

namespace fieldcalc {
namespace {

constexpr int numberColumn = 0;
constexpr int firstTextColumn = 1;
constexpr int xColumn = 2;
constexpr int yColumn = 3;
constexpr int heightColumn = 4;
constexpr int levelledHeightColumn = 5;
constexpr int fittedHeightColumn = 6;

constexpr std::array textColumns{&HeightTableRow::name,
                                 &HeightTableRow::x,
                                 &HeightTableRow::y,
                                 &HeightTableRow::height,
                                 &HeightTableRow::levelledHeight,
                                 &HeightTableRow::fittedHeight,
                                 &HeightTableRow::code};

QTableWidgetItem* NewCell(const QString& text)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setTextAlignment(Qt::AlignCenter);
    return cell;
}

void ShowNoFileName()
{
    platform::ShowInformation("文件名不可为空!", "信息提示");
}

} // namespace

CHeightFittingDlg::CHeightFittingDlg(QWidget* parent)
    : FormDialog("高程拟合", parent), grid_(new QTableWidget), path_(new QLineEdit)
{
    constexpr int visibleRows = 12;
    const QStringList headings{"序号", "点名", "坐标X", "坐标Y", "高程H", "水准高", "高程H0", "代码"};
    const int columnWidth = fontMetrics().horizontalAdvance(" 38500000.0000 ");
    grid_->setObjectName("grid");
    grid_->setColumnCount(static_cast<int>(headings.size()));
    grid_->setHorizontalHeaderLabels(headings);
    grid_->setWordWrap(false);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid_->horizontalHeader()->setSectionResizeMode(numberColumn, QHeaderView::ResizeToContents);
    grid_->setMinimumSize(grid_->columnCount() * columnWidth,
                          visibleRows * grid_->verticalHeader()->defaultSectionSize());
    ShowTable({});
    connect(grid_, &QTableWidget::cellChanged, this, &CHeightFittingDlg::OnCellChanged);
    AddRow({}, grid_);

    path_->setObjectName("path");
    path_->setReadOnly(true);
    AddLine("请输入文件名：", {path_, NewButton(">>>", "open", [this] { OnOpenPointFile(); })});

    AddButton("拟合参数计算", "computeFit", [this] { OnComputeFit(); });
    AddButton("拟合高程转换", "convertHeights", [this] { OnConvertHeights(); });
    AddButton("拟合参数输入", "fitParamInput", [this] { OnFitParamInput(); });

    // The grid lets Enter through, which would close the dialog on the levelled heights just typed.
    OkButton()->setDefault(false);
}

void CHeightFittingDlg::OnOpenPointFile()
{
    const std::optional<QString> path =
        platform::ChooseFileToOpen({.title = "打开数据文件", .filter = "数据文件(*.DAT)"});
    if (!path) {
        ShowNoFileName();
    } else if (const std::optional<HeightTable> table = ReadHeightTable(*path)) {
        path_->setText(*path);
        ShowTable(*table);
    } else {
        ShowReadFailure(*path);
    }
}

void CHeightFittingDlg::OnComputeFit()
{
    if (!CheckCells(Use::Fit)) {
        return;
    }
    const std::optional<HeightFit> fit = FitHeightTable(Table());
    if (!fit) {
        return;
    }
    if (WriteCoefficientFile(*fit)) {
        OnFitParamInput();
    } else {
        ShowWriteFailure(CoefficientFilePath());
    }
}

void CHeightFittingDlg::OnConvertHeights()
{
    if (path_->text().isEmpty()) {
        ShowNoFileName();
        return;
    }
    const std::optional<HeightFit> fit = ReadCoefficientFile();
    if (!fit) {
        ShowReadFailure(CoefficientFilePath());
        return;
    }
    if (!CheckCells(Use::Conversion)) {
        return;
    }
    const HeightTable table = ConvertHeights(Table(), *fit);
    if (!std::ranges::all_of(table, CheckPointName, &HeightTableRow::name)) {
        return;
    }
    const QString target = ConvertedHeightsPath(path_->text());
    if (!WriteConvertedHeights(target, table)) {
        ShowWriteFailure(target);
        return;
    }
    for (int row = 0; row < std::ssize(table); ++row) {
        grid_->item(row, fittedHeightColumn)->setText(table[row].fittedHeight);
    }
    platform::ShowInformation("数据转换完毕！", "提示信息");
}

/// The conversion takes its surface from the coefficient file alone, whatever is typed here.
void CHeightFittingDlg::OnFitParamInput()
{
    JobParameter blank;
    CHeightFitParamDlg(blank, this).exec();
}

void CHeightFittingDlg::OnCellChanged()
{
    const HeightTableRow last = RowAt(grid_->rowCount() - 1);
    if (!last.name.isEmpty() && !last.x.isEmpty() && !last.y.isEmpty()) {
        AppendRow({});
    }
}

/// The fit takes the rows with a levelled height, and the conversion every row.
bool CHeightFittingDlg::CheckCells(Use use) const
{
    constexpr NumberRule mayBeEmpty{.mayBeEmpty = true};
    for (int row = 0; row < grid_->rowCount() - 1; ++row) {
        if (!CheckNumberCell(*grid_, row, levelledHeightColumn, mayBeEmpty)) {
            return false;
        }
        if (use == Use::Fit &&
            platform::ParseNumber(grid_->item(row, levelledHeightColumn)->text()).value_or(0) == 0) {
            continue;
        }
        for (const int column : {xColumn, yColumn, heightColumn}) {
            if (!CheckNumberCell(*grid_, row, column, {})) {
                return false;
            }
        }
    }
    return true;
}

HeightTable CHeightFittingDlg::Table() const
{
    HeightTable table;
    for (int row = 0; row < grid_->rowCount() - 1; ++row) {
        table.push_back(RowAt(row));
    }
    return table;
}

HeightTableRow CHeightFittingDlg::RowAt(int row) const
{
    HeightTableRow texts;
    int column = firstTextColumn;
    for (const auto text : textColumns) {
        texts.*text = grid_->item(row, column++)->text();
    }
    return texts;
}

void CHeightFittingDlg::ShowTable(const HeightTable& table)
{
    grid_->setRowCount(0);
    for (const HeightTableRow& row : table) {
        AppendRow(row);
    }
    AppendRow({});
}

void CHeightFittingDlg::AppendRow(const HeightTableRow& texts)
{
    const QSignalBlocker blocker(grid_);
    const int row = grid_->rowCount();
    grid_->insertRow(row);

    QTableWidgetItem* number = NewCell(platform::Format("{:02}", row + 1));
    number->setFlags(Qt::ItemIsEnabled);
    number->setBackground(palette().button());
    grid_->setItem(row, numberColumn, number);

    int column = firstTextColumn;
    for (const auto text : textColumns) {
        grid_->setItem(row, column++, NewCell(texts.*text));
    }
}

} // namespace fieldcalc
