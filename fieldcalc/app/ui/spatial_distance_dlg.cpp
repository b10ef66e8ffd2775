#include "fieldcalc/app/ui/spatial_distance_dlg.h"

#include "fieldcalc/engine/ui/buttons.h"
#include "platform/desktop/wait_cursor.h"
#include "platform/environment.h"
#include "platform/files.h"

#include <QComboBox>

#include <algorithm>

namespace fieldcalc {
namespace {

constexpr char caption[] = "信息提示";

void AskForFileName()
{
    platform::ShowInformation("文件名不可为空!", caption);
}

void ReportBadPair(const SurveyedPoint& from, const SurveyedPoint& to)
{
    platform::ShowError(QString("坐标无法转换,请检查坐标和椭球!\n%1 %2").arg(from.name, to.name).trimmed(),
                        caption);
}

QLineEdit* NewReadOnlyEdit(const QString& name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setReadOnly(true);
    return edit;
}

} // namespace

void CSpatialDistanceDlg::Side::Load()
{
    const auto chosen = platform::ChooseFileToOpen({.title = "打开数据文件", .filter = "数据文件(*.rtk)"});
    if (!chosen) {
        AskForFileName();
        return;
    }
    const ConversionResult read = ReadPointSet(*chosen, set);
    path->setText(*chosen);
    names->clear();
    for (const SurveyedPoint& point : set) {
        names->addItem(point.name);
    }
    ShowPoint(0);
    if (!read) {
        platform::ShowError(read.Message());
    }
}

void CSpatialDistanceDlg::Side::ShowPoint(int index)
{
    if (index >= 0 && index < std::ssize(set)) {
        const DmsPoint& position = set[index].position;
        longitude->SetValue(position.longitude);
        latitude->SetValue(position.latitude);
        height->SetValue(position.height);
    }
}

SurveyedPoint CSpatialDistanceDlg::Side::ShownPoint() const
{
    return {names->currentText(), {latitude->Value(), longitude->Value(), height->Value()}};
}

CSpatialDistanceDlg::CSpatialDistanceDlg(const JobParameter& job, QWidget* parent)
    : FormDialog("批量空间距离计算", parent), ellipsoid_(job.szdDa, job.szdDf)
{
    source_.path = AddFileRow("源文件", "sourcePath", [this] { source_.Load(); });
    target_.path = AddFileRow("目标文件", "targetPath", [this] { target_.Load(); });
    resultPath_ = AddFileRow("成果文件", "resultPath", [this] { OnResultBrowse(); });

    BeginGroup("源数据");
    AddPointRows(source_, "source", "源集合");
    BeginGroup("目标数据", Place::Beside);
    AddPointRows(target_, "target", "目标集合");

    BeginGroup();
    distance_ = NewReadOnlyEdit("distance");
    AddRow("计算结果 :", distance_);

    AddButton("批量计算", "batch", [this] { OnBatch(); });
    OkButton()->setText("单个计算");
    CancelButton()->setText("退出");
}

void CSpatialDistanceDlg::accept()
{
    if (!CheckNumbers(*this)) {
        return;
    }
    const SurveyedPoint from = source_.ShownPoint();
    const SurveyedPoint to = target_.ShownPoint();
    const std::optional<double> distance = ComputeSpatialDistance(ellipsoid_, from.position, to.position);
    if (!distance) {
        distance_->clear();
        ReportBadPair(from, to);
        return;
    }
    distance_->setText(platform::FixedText(*distance, 3));
    const PairDistance pair{from, to, *distance};
    Record({&pair, 1});
}

void CSpatialDistanceDlg::AddPointRows(Side& side, const QString& name, const QString& setLabel)
{
    side.names = new QComboBox;
    side.names->setObjectName(name + "Set");
    side.names->setEditable(true);
    side.names->setInsertPolicy(QComboBox::NoInsert);
    side.names->setCompleter(nullptr);
    connect(side.names, &QComboBox::activated, this, [&side](int index) { side.ShowPoint(index); });
    AddRow(setLabel, side.names);

    const auto addNumber = [this, &name](const QString& label, const QString& suffix, NumberUnit unit = {}) {
        auto* edit = new NumberEdit(name + suffix, std::move(unit));
        edit->SetValue(0);
        AddRow(label, edit);
        return edit;
    };
    side.longitude = addNumber("经度", "Longitude", DmsUnit());
    side.latitude = addNumber("纬度", "Latitude", DmsUnit());
    side.height = addNumber("高程", "Height");
}

QLineEdit* CSpatialDistanceDlg::AddFileRow(const QString& label, const QString& name,
                                           std::function<void()> browse)
{
    QLineEdit* edit = NewReadOnlyEdit(name);
    AddLine(label, {edit, NewButton("浏览", name + "Browse", std::move(browse))});
    return edit;
}

void CSpatialDistanceDlg::OnResultBrowse()
{
    if (const auto chosen = platform::ChooseFileToSave(
            {.title = "保存成果文件", .filter = "成果文件(*.txt)", .defaultExtension = "txt"})) {
        resultPath_->setText(*chosen);
    } else {
        AskForFileName();
    }
}

void CSpatialDistanceDlg::OnBatch()
{
    if (source_.set.size() != target_.set.size()) {
        platform::ShowInformation("源数数据与目标数据个数不统一，请检查!", caption);
    }
    const std::vector<PairDistance> pairs = ComputePairDistances(ellipsoid_, source_.set, target_.set);
    if (pairs.size() < std::min(source_.set.size(), target_.set.size())) {
        ReportBadPair(source_.set[pairs.size()], target_.set[pairs.size()]);
    } else {
        Record(pairs);
    }
}

void CSpatialDistanceDlg::Record(std::span<const PairDistance> pairs)
{
    const QString path = resultPath_->text();
    if (path.isEmpty()) {
        AskForFileName();
        return;
    }
    ConversionResult result{ConversionFault::OwnSource, path};
    if (!platform::IsSameFile(path, source_.path->text()) &&
        !platform::IsSameFile(path, target_.path->text())) {
        const platform::WaitCursor waiting;
        result = AppendDistances(path, pairs);
    }
    if (result) {
        platform::ShowMessage("计算完毕!");
    } else {
        platform::ShowError(result.Message());
    }
}

} // namespace fieldcalc
