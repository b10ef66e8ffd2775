#include "fieldcalc/transform/ui/file_transform_page.h"

#include "fieldcalc/engine/ui/bilingual.h"
#include "fieldcalc/engine/ui/buttons.h"
#include "fieldcalc/engine/ui/job_prompts.h"
#include "fieldcalc/engine/workspace.h"
#include "fieldcalc/transform/file_transform.h"
#include "fieldcalc/transform/ui/format_editor_dlg.h"
#include "fieldcalc/transform/ui/format_select_dlg.h"
#include "fieldcalc/transform/ui/page_edits.h"
#include "fieldcalc/transform/ui/point_prompts.h"
#include "fieldcalc/transform/ui/refusal_message.h"
#include "platform/desktop/wait_cursor.h"
#include "platform/environment.h"
#include "platform/format.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>
#include <array>

namespace fieldcalc {
namespace {

using Outcome = FileTransformResult::Outcome;

/// In the order of `CoordinateType`. No plane target is refused.
constexpr std::array sourceFormatComplaints = {"源文件空间数据格式不正确，请检查！",
                                               "源文件大地坐标数据格式不正确，请检查！",
                                               "源文件投影坐标数据格式不正确，请检查！"};
constexpr std::array targetFormatComplaints = {"目标空间数据格式不正确，请检查！",
                                               "目标文件大地坐标数据格式不正确，请检查！"};

QString FilterFor(const PointFileFormat& format)
{
    return format.Title() + ";;所有文件(*.*)";
}

void ViewFile(const QString& path)
{
    if (!path.isEmpty()) {
        platform::CurrentDesktop().EditTextFile(QFileInfo(path).absoluteFilePath());
    }
}

QString SummaryOf(const FileTransformResult& result)
{
    const bool written = result.outcome == Outcome::Written;
    if (result.skipped.count == 0) {
        return written ? "文件转换成功,请查看!" : "文件转换失败!";
    }
    const QString skipped = SkippedPointsText(result.skipped);
    return written ? "文件转换完成," + skipped : "文件转换失败!\n" + skipped;
}

void ShowOutcome(const FileTransformResult& result, const Workspace& workspace)
{
    if (result.refusal) {
        platform::CurrentPrompts().Show(RefusalMessage(*result.refusal));
    }
    switch (result.outcome) {
    case Outcome::NoFormats:
        break;
    case Outcome::BadSourceFormat:
        platform::ShowInformation(sourceFormatComplaints.at(static_cast<int>(workspace.SourceType())),
                                  "信息提示");
        break;
    case Outcome::BadTargetFormat:
        platform::ShowInformation(targetFormatComplaints.at(static_cast<int>(workspace.TargetType())),
                                  "信息提示");
        break;
    case Outcome::Written:
    case Outcome::Failed:
        platform::ShowInformation(SummaryOf(result), "数据提示:");
        break;
    }
}

} // namespace

CFileTransformPage::CFileTransformPage(Workspace& workspace)
    : workspace_(workspace),
      source_(NewFileControls("source", "源格式", &CFileTransformPage::OnOpenSource,
                              &CFileTransformPage::OnViewSource, &CFileTransformPage::OnSourceFormat)),
      target_(NewFileControls("target", "目标格式", &CFileTransformPage::OnNewResult,
                              &CFileTransformPage::OnViewTarget, &CFileTransformPage::OnTargetFormat)),
      progress_(new QProgressBar),
      convert_(NewPageButton({}, "transformFile", &CFileTransformPage::OnConvert))
{
    // The window lays nothing out while a file is being transformed, so the bar's place must be ready.
    QSizePolicy policy = progress_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    progress_->setSizePolicy(policy);
    progress_->setObjectName("progress");
    progress_->hide();

    auto* column = new QVBoxLayout(this);
    column->addWidget(NewFileGroup("转换前坐标文件", source_));
    column->addWidget(NewFileGroup("转换后坐标文件", target_));

    auto* actions = new QHBoxLayout;
    column->addLayout(actions);
    actions->addWidget(NewPageButton("新建格式", "newFormat", &CFileTransformPage::OnNewFormat));
    actions->addWidget(progress_, 1);
    actions->addWidget(convert_);
}

QPushButton* CFileTransformPage::NewPageButton(const QString& text, const QString& name, Handler handler)
{
    return NewButton(text, name, [this, handler] { (this->*handler)(); });
}

CFileTransformPage::FileControls CFileTransformPage::NewFileControls(const QString& name,
                                                                     const QString& formatButtonText,
                                                                     Handler choose, Handler view,
                                                                     Handler chooseFormat)
{
    constexpr int fontHeight = 14;
    const FileControls controls{
        .pathLabel = new QLabel,
        .path = NewPageEdit(name + "Path", inputColour, fontHeight),
        .choose = NewPageButton({}, name + "Browse", choose),
        .view = NewPageButton(">>", name + "View", view),
        .formatLabel = new QLabel,
        .formatText = new QLineEdit,
        .chooseFormat = NewPageButton(formatButtonText, name + "Format", chooseFormat),
    };
    controls.formatText->setObjectName(name + "FormatText");
    controls.formatText->setReadOnly(true);
    return controls;
}

QGroupBox* CFileTransformPage::NewFileGroup(const QString& title, const FileControls& controls)
{
    auto* group = new QGroupBox(title);
    auto* grid = new QGridLayout(group);
    grid->addWidget(controls.pathLabel, 0, 0);
    grid->addWidget(controls.path, 0, 1);
    grid->addWidget(controls.choose, 0, 2);
    grid->addWidget(controls.view, 0, 3);
    grid->addWidget(controls.formatLabel, 1, 0);
    grid->addWidget(controls.formatText, 1, 1);
    grid->addWidget(controls.chooseFormat, 1, 2);
    return group;
}

void CFileTransformPage::ShowJob()
{
    source_.path->setText(workspace_.Job().settings.sourceFilename);
    target_.path->setText(workspace_.Job().settings.targetFilename);
    ShowFormats();
}

void CFileTransformPage::StoreInto(JobSettings& settings) const
{
    settings.sourceFilename = source_.path->text();
    settings.targetFilename = target_.path->text();
}

bool CFileTransformPage::HasTargetFile() const
{
    return !target_.path->text().isEmpty();
}

void CFileTransformPage::ApplyLanguage(platform::Language language)
{
    source_.pathLabel->setText(Bilingual{"请输入源文件名:", "Source File:"}.In(language));
    target_.pathLabel->setText(Bilingual{"请输入目标文件名:", "Target File:"}.In(language));
    source_.choose->setText(Bilingual{"打开", "Open"}.In(language));
    target_.choose->setText(Bilingual{"新建", "New"}.In(language));
    for (QLabel* label : {source_.formatLabel, target_.formatLabel}) {
        label->setText(Bilingual{"格式:", "Format"}.In(language));
    }
    convert_->setText(Bilingual{"-->", "Transform"}.In(language));

    const int labelWidth =
        std::max(source_.pathLabel->sizeHint().width(), target_.pathLabel->sizeHint().width());
    source_.formatLabel->setMinimumWidth(labelWidth);
    target_.formatLabel->setMinimumWidth(labelWidth);
}

/// Null until the formats are loaded.
const PointFileFormat* CFileTransformPage::FormatAt(int index) const
{
    return workspace_.FormatList().empty() ? nullptr : &workspace_.FormatList()[index];
}

void CFileTransformPage::ShowFormats()
{
    const auto show = [](QLineEdit& edit, const PointFileFormat* format) {
        edit.setText(format != nullptr ? format->itemList : QString());
        edit.setToolTip(edit.text());
        edit.setCursorPosition(0);
    };
    show(*source_.formatText, FormatAt(workspace_.SourceFormat()));
    show(*target_.formatText, FormatAt(workspace_.TargetFormat()));
}

/// Even a cancelled dialog may have edited a chosen format, or renumbered it by deleting another.
void CFileTransformPage::SelectFormat(int current, void (Workspace::*store)(int))
{
    const JobSettings before = workspace_.Job().settings;
    CFormatSelectDlg dialog(workspace_, current, this);
    const bool confirmed = dialog.Run();
    if (confirmed) {
        (workspace_.*store)(dialog.ChosenIndex());
    }
    if (confirmed || workspace_.Job().settings != before) {
        WriteJobOrReport(workspace_, JobWording::Job);
    }
    ShowFormats();
}

void CFileTransformPage::OnOpenSource()
{
    if (const PointFileFormat* format = FormatAt(workspace_.SourceFormat())) {
        const platform::FileRequest request{.title = "打开原始数据文件", .filter = FilterFor(*format)};
        source_.path->setText(platform::ChooseFileToOpen(request).value_or(source_.path->text()));
    }
}

void CFileTransformPage::OnNewResult()
{
    if (const PointFileFormat* format = FormatAt(workspace_.TargetFormat())) {
        const platform::FileRequest request{
            .title = "新建成果文件", .filter = FilterFor(*format), .defaultExtension = "txt"};
        target_.path->setText(platform::ChooseFileToSave(request).value_or(target_.path->text()));
    }
}

void CFileTransformPage::OnViewSource()
{
    ViewFile(source_.path->text());
}

void CFileTransformPage::OnViewTarget()
{
    ViewFile(target_.path->text());
}

void CFileTransformPage::OnSourceFormat()
{
    SelectFormat(workspace_.SourceFormat(), &Workspace::SetSourceFormat);
}

void CFileTransformPage::OnTargetFormat()
{
    SelectFormat(workspace_.TargetFormat(), &Workspace::SetTargetFormat);
}

void CFileTransformPage::OnNewFormat()
{
    CFormatEditorDlg(workspace_, std::nullopt, this).exec();
}

void CFileTransformPage::OnConvert()
{
    FileTransformResult result;
    {
        const platform::WaitCursor waiting;
        progress_->setValue(0);
        progress_->show();
        result = TransformFile(workspace_, source_.path->text(), target_.path->text(),
                               [this](int percent) { progress_->setValue(percent); });
        progress_->hide();
    }
    ShowOutcome(result, workspace_);
}

} // namespace fieldcalc
