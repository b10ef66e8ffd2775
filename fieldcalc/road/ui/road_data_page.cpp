#include "fieldcalc/road/ui/road_data_page.h"

#include "fieldcalc/engine/ui/buttons.h"
#include "fieldcalc/engine/ui/number_edit.h"
#include "fieldcalc/engine/ui/row_selection.h"
#include "fieldcalc/engine/ui/skipped_lines_text.h"
#include "fieldcalc/road/ui/road_prompts.h"
#include "platform/format.h"
#include "platform/output_file.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>

#include <algorithm>
#include <array>
#include <utility>

namespace fieldcalc {
namespace {

const QString caption = "信息提示";

template <typename Control>
Control* Named(Control* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

QLineEdit* NewPathBox(const QString& name)
{
    auto* box = Named(new QLineEdit, name);
    box->setReadOnly(true);
    return box;
}

QTableWidget* NewList()
{
    constexpr QColor background(240, 247, 233);
    auto* list = Named(new QTableWidget, "list");
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setTabKeyNavigation(false);
    list->setWordWrap(false);
    list->verticalHeader()->hide();
    list->verticalHeader()->setDefaultSectionSize(list->verticalHeader()->minimumSectionSize());
    list->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list->horizontalHeader()->setHighlightSections(false);
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, Qt::black);
    list->setPalette(palette);
    return list;
}

QBoxLayout& AddLine(QBoxLayout& page, const QWidgetList& controls = {})
{
    auto* line = new QHBoxLayout;
    page.addLayout(line);
    for (QWidget* control : controls) {
        line->addWidget(control);
    }
    return *line;
}

} // namespace

RoadDataPage::RoadDataPage(Traits traits, const JobParameter& job, QWidget* parent)
    : QWidget(parent), traits_(std::move(traits)), job_(job), roadFileBox_(NewPathBox("roadFile")),
      roadName_(Named(new QLineEdit, "roadName")), list_(NewList()),
      wholeChainage_(Named(new QRadioButton("整桩号"), "wholeChainage")),
      wholeInterval_(Named(new QRadioButton("整桩距"), "wholeInterval")),
      interval_(new NumberEdit("interval"))
{
    wholeChainage_->setChecked(true);
    interval_->SetValue(traits_.interval);
    for (const Column& column : traits_.columns) {
        const int index = list_->columnCount();
        list_->insertColumn(index);
        list_->setHorizontalHeaderItem(index, new QTableWidgetItem(column.title));
        list_->setColumnWidth(index, column.width);
    }
}

void RoadDataPage::LayOut(const QWidgetList& headerControls, const QWidgetList& stakeControls)
{
    auto* page = new QVBoxLayout(this);
    AddLine(*page, {new QLabel("线路文件名:"), roadFileBox_, NewButton("打开", "open", [this] { OnOpen(); }),
                    NewButton("新建", "new", [this] { OnNew(); })});
    AddLine(*page, QWidgetList{new QLabel("线路名:"), roadName_} + headerControls);
    page->addWidget(list_, 1);
    AddLine(*page,
            QWidgetList{wholeChainage_, wholeInterval_, new QLabel("间隔："), interval_} + stakeControls)
        .addStretch(1);
    AddEditButtons(AddLine(*page));
    AddBatchLine(AddLine(*page), BatchKind::Coordinates);
    AddBatchLine(AddLine(*page), BatchKind::Chainages);
}

QCheckBox* RoadDataPage::NewCheckBox(const QString& text, const QString& name)
{
    return Named(new QCheckBox(text), name);
}

void RoadDataPage::AddEditButtons(QBoxLayout& line)
{
    const auto withRoadFile = [this](void (RoadDataPage::*operation)()) {
        return [this, operation] {
            if (ReadControls() && !roadFile_.isEmpty()) {
                (this->*operation)();
            }
        };
    };
    line.addWidget(NewButton("插入", "insert", [this] { OnInsert(); }));
    line.addWidget(NewButton("修改", "modify", [this] { OnModify(); }));
    line.addWidget(NewButton("删除", "delete", [this] { OnDelete(); }));
    line.addStretch();
    line.addWidget(NewButton("保存", "save", withRoadFile(&RoadDataPage::OnSave)));
    line.addWidget(NewButton("计算", "compute", withRoadFile(&RoadDataPage::OnCompute)));
    line.addWidget(NewButton("COGO", "cogo", withRoadFile(&RoadDataPage::OnCogo)));
}

void RoadDataPage::AddBatchLine(QBoxLayout& line, BatchKind kind)
{
    const bool toCoordinates = kind == BatchKind::Coordinates;
    const QString name = toCoordinates ? "batchCoordinates" : "batchChainage";
    QLineEdit* pathBox = NewPathBox(name + "File");
    line.addWidget(new QLabel(toCoordinates ? "里程转坐标:" : "坐标转里程:"));
    line.addWidget(pathBox);
    line.addWidget(NewButton(toCoordinates ? traits_.batchCoordinatesText : "批量计算", name,
                             [this, kind, pathBox] { OnBatch(kind, *pathBox); }));
}

void RoadDataPage::ShowHeader(const RoadSheet& sheet)
{
    roadName_->setText(sheet.name);
}

bool RoadDataPage::ReadControls()
{
    return CheckNumbers(*this) && CheckNoSeparators({roadName_});
}

StakeLayout RoadDataPage::Spacing(double offset) const
{
    return {.mode = wholeInterval_->isChecked() ? StakeMode::WholeInterval : StakeMode::WholeChainage,
            .interval = interval_->Value(),
            .offset = offset};
}

CRoadCalc& RoadDataPage::ResetRoad()
{
    road_ = {};
    return road_;
}

bool RoadDataPage::Save(const QString& title, double startChainage, const QStringList& lines)
{
    const QString name = roadName_->text().trimmed(); // a cell pasted from a spreadsheet ends in a line break
    if (!Report(WriteRoadSheet(roadFile_, title, {startChainage, name, lines}))) {
        return false;
    }
    SetLines(lines);
    return true;
}

void RoadDataPage::ShowCells(const std::vector<QStringList>& rows)
{
    list_->setRowCount(static_cast<int>(rows.size()));
    for (int column = 0; column < list_->columnCount(); ++column) {
        for (int row = 0; row < list_->rowCount(); ++row) {
            list_->setItem(row, column, new QTableWidgetItem(rows[row].value(column)));
        }
        const int width = list_->columnWidth(column);
        list_->resizeColumnToContents(column);
        list_->setColumnWidth(column, std::max(width, list_->columnWidth(column)));
    }
}

void RoadDataPage::SetCurrentRow(int row)
{
    if (list_->rowCount() > 0) {
        list_->setCurrentCell(std::clamp(row, 0, list_->rowCount() - 1), 0,
                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

void RoadDataPage::SetRoadFile(const QString& path)
{
    roadFile_ = path;
    roadFileBox_->setText(path);
}

void RoadDataPage::SetLines(const QStringList& lines)
{
    lines_ = lines;
    list_->clearSelection();
    FillList();
}

int RoadDataPage::PlaceOfNewLine() const
{
    const std::vector<int> selected = SelectedRows(*list_);
    if (selected.empty()) {
        return static_cast<int>(lines_.size());
    }
    const bool goesFirst =
        selected.front() == 0 && platform::AskOkCancel("第一行时请选择行前或行后操作，OK行前，CANCEL行后?",
                                                       "信息提示:", platform::Icon::Information);
    return goesFirst ? 0 : selected.front() + 1;
}

void RoadDataPage::OnInsert()
{
    if (!ReadControls()) {
        return;
    }
    if (roadFile_.isEmpty()) {
        platform::ShowInformation("文件名为空，请新建或打开线路文件!", caption);
        return;
    }
    if (const std::optional<QString> line = EnterLine(std::nullopt)) {
        const int place = PlaceOfNewLine();
        lines_.insert(place, *line);
        SetLines(lines_);
        list_->scrollToItem(list_->item(place, 0));
    }
}

void RoadDataPage::OnModify()
{
    for (const int row : RequireSelection(*list_)) {
        if (const std::optional<QString> line = EnterLine(row)) {
            lines_[row] = *line;
            SetLines(lines_);
        }
    }
}

void RoadDataPage::OnDelete()
{
    DeleteSelectedRows(*list_, [this](int row) {
        lines_.removeAt(row);
        SetLines(lines_);
    });
}

void RoadDataPage::OnOpen()
{
    const std::optional<QString> chosen = platform::ChooseFileToOpen(traits_.openRequest);
    const std::optional<QString> path = chosen ? FileToEdit(*chosen) : std::nullopt;
    if (!path) {
        return;
    }
    RoadSheet sheet;
    if (!Report(ReadRoadSheet(*path, traits_.kind, sheet))) {
        return;
    }
    SetRoadFile(*path);
    ShowHeader(sheet);
    SetLines(sheet.lines);
}

/// The lines stay, so that the next save copies them into the new file.
void RoadDataPage::OnNew()
{
    const std::optional<QString> path = platform::ChooseFileToSave(traits_.newRequest);
    if (!path) {
        return;
    }
    if (!platform::WriteFile(*path, {})) {
        Report({RoadFault::Unwritable, *path});
        return;
    }
    SetRoadFile(*path);
    ShowHeader({});
}

void RoadDataPage::OnBatch(BatchKind kind, QLineEdit& pathBox)
{
    const std::optional<QString> input =
        platform::ChooseFileToOpen({.title = "打开测量坐标文件", .filter = "坐标起算文件(*.txt)"});
    if (!input) {
        return;
    }
    pathBox.setText(*input);
    if (!ReadControls() || QFileInfo(roadFile_).suffix().isEmpty()) {
        return;
    }
    if (road_.RoadFileName() != roadFile_) {
        road_ = {}; // or the drawing would mix in the alignment of the road that was open before
    }
    RoadFileSet files;
    if (!RunAndReport([&] { return road_.Compute(roadFile_, files); })) {
        return;
    }
    BatchResult result;
    const auto convertAndWrite = [&] {
        result = ConvertBatch(road_, kind, *input, files);
        return result ? files.Write() : result;
    };
    if (RunAndReport(convertAndWrite)) {
        QString text = kind == BatchKind::Coordinates ? "坐标数据计算完毕!" : "里程偏距计算完毕!";
        if (const int skipped = result.offRoad + result.badNumber; skipped > 0) {
            const std::array<SkipReason, 2> reasons = {SkipReason{"数字格式错误", result.badNumber},
                                                       SkipReason{"不在线路范围内", result.offRoad}};
            text += platform::Format("\n已转换{}行,{}", result.converted,
                                     SkippedLinesText(skipped, result.firstSkippedLines, reasons));
        }
        platform::ShowMessage(text);
    }
}

} // namespace fieldcalc
