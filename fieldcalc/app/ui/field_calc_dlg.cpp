#include "fieldcalc/app/ui/field_calc_dlg.h"

#include "fieldcalc/app/build_date.h"
#include "fieldcalc/app/ui/commands.h"
#include "fieldcalc/app/ui/coordinate_labels.h"
#include "fieldcalc/app/ui/document_output_dlg.h"
#include "fieldcalc/app/ui/highlighted_group.h"
#include "fieldcalc/app/ui/job_commands.h"
#include "fieldcalc/app/ui/language_setting.h"
#include "fieldcalc/app/ui/main_menu.h"
#include "fieldcalc/app/ui/parameter_commands.h"
#include "fieldcalc/app/ui/parameter_switches.h"
#include "fieldcalc/app/ui/program_icon.h"
#include "fieldcalc/app/ui/side_panel.h"
#include "fieldcalc/app/ui/status_bar.h"
#include "fieldcalc/app/ui/tray_icon.h"
#include "fieldcalc/engine/ui/job_prompts.h"
#include "fieldcalc/engine/ui/log_rich_edit.h"
#include "fieldcalc/engine/ui/tab_sheet.h"
#include "fieldcalc/transform/ui/file_transform_page.h"
#include "fieldcalc/transform/ui/projection_dlgs.h"
#include "fieldcalc/transform/ui/single_transform_page.h"
#include "platform/desktop/guarded_application.h"
#include "platform/prompts.h"

#include <QApplication>
#include <QBoxLayout>
#include <QMenuBar>

#include <algorithm>

namespace fieldcalc {

using platform::Language;

CFieldCalcDlg::CFieldCalcDlg(const TimeService& timeService)
    : QDialog(nullptr, Qt::Window), commands_(StandardCommands(timeService)), language_(StoredLanguage()),
      menuBar_(new QMenuBar),
      source_(new SidePanel({"source", {"转换前坐标类型", "Coord Type before"}, {"源椭球系", "Source Ellip"}},
                            workspace_.EllipsoidLongNames())),
      target_(
          new SidePanel({"target", {"转换后坐标类型", "Coord Type after"}, {"目标椭球系", "Target Ellip"}},
                        workspace_.EllipsoidLongNames())),
      transformGroup_(new HighlightedGroup("transformGroup")), switches_(new ParameterSwitches(workspace_)),
      tabs_(new CTabSheet), log_(new CLogRichEdit), statusBar_(new StatusBar),
      hotKeys_(*this, [this](Command command) { OnHotKey(command); })
{
    setWindowIcon(ProgramIcon());
    AddPages(); // before the layout, which settles the tab order
    BuildLayout();
    ConnectSides();
    AddOwnCommands();
    new TrayIcon(*this, [this](Command command) { Run(command); });

    ApplyLanguage();
    ShowWorkspace();
}

void CFieldCalcDlg::Run(Command command)
{
    commands_.Run(command, {.workspace = workspace_, .window = this, .log = *log_});
    ShowWorkspace();
}

void CFieldCalcDlg::reject()
{
    constexpr Bilingual exitQuestion = {"请确认是否要退出程序?", "Are you sure to exit?"};
    if (!platform::AskYesNo(exitQuestion.In(language_), {}, platform::Icon::Information)) {
        return;
    }
    if (workspace_.HasJob()) {
        WriteJobOrReport(workspace_, JobWording::Job);
        // A refused field stays open for mending.
        if (platform::AskYesNo("请确认是否保存程序数据?", "系统提示", platform::Icon::Information) &&
            !SaveJob()) {
            return;
        }
    }
    QDialog::reject();
}

void CFieldCalcDlg::BuildLayout()
{
    constexpr int logLines = 5;
    tabs_->setObjectName("pages");
    log_->setObjectName("log");
    log_->setMinimumHeight(logLines * log_->fontMetrics().lineSpacing());
    log_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);

    auto* transformColumn = new QVBoxLayout(transformGroup_);
    transformColumn->addWidget(switches_);
    transformColumn->addWidget(tabs_);

    auto* sides = new QHBoxLayout;
    sides->addWidget(source_, 1);
    sides->addWidget(target_, 1);

    auto* column = new QVBoxLayout(this);
    column->setMenuBar(menuBar_);
    column->addLayout(sides);
    column->addWidget(transformGroup_);
    column->addWidget(log_, 1);
    column->addWidget(statusBar_);
}

void CFieldCalcDlg::ConnectSides()
{
    connect(source_, &SidePanel::TypeChosen, this, platform::Guarded([this](CoordinateType type) {
                workspace_.SetSourceType(type);
                LabelSource(CoordinateLabels(type, language_));
            }));
    connect(target_, &SidePanel::TypeChosen, this, platform::Guarded([this](CoordinateType type) {
                workspace_.SetTargetType(type);
                LabelTarget(CoordinateLabels(type, language_));
            }));
    connect(source_, &SidePanel::EllipsoidChosen, this, platform::Guarded([this](int row) {
                workspace_.SetSourceEllipsoid(row);
                ShowWorkspace();
            }));
    connect(source_, &SidePanel::EllipsoidEdited, this,
            platform::Guarded(std::bind_front(&CFieldCalcDlg::OnSourceEllipsoidEdit, this)));
    connect(target_, &SidePanel::EllipsoidChosen, this, platform::Guarded([this](int row) {
                workspace_.SetTargetEllipsoid(row);
                ShowWorkspace();
            }));
}

void CFieldCalcDlg::AddPages()
{
    singlePage_ = new CSingleTransformPage(workspace_);
    filePage_ = new CFileTransformPage(workspace_);
    AddPage({"单点转换", "Single Transform"}, singlePage_);
    AddPage({"文件转换", "File Transform"}, filePage_);
}

/// A tab keeps the title of the language in which the program started.
void CFieldCalcDlg::AddPage(Bilingual title, TransformPage* page)
{
    tabs_->AddPage(title.In(language_), page);
    pages_.push_back(page);
}

void CFieldCalcDlg::AddOwnCommands()
{
    using Context = const CommandContext&;
    commands_.Add(Command::NewJob, [this](Context context) { OnNewJob(context); });
    commands_.Add(Command::OpenJob, [this](Context context) { OnOpenJob(context); });
    commands_.Add(Command::SaveJob, [this](Context) { (void)SaveJob(); });
    commands_.Add(Command::Exit, [this](Context) { reject(); });
    commands_.AddForJob(Command::ZoneChange, [this](Context context) { OnZoneChange(context); });
    commands_.Add(Command::LanguageEnglish, [this](Context) { OnLanguage(Language::English); });
    commands_.Add(Command::LanguageChinese, [this](Context) { OnLanguage(Language::Chinese); });
    commands_.Add(Command::PlaneOnlyToggle, [this](Context) { OnPlaneOnlyToggle(); });
    commands_.Add(Command::CopyTargetToSource, [this](Context) { singlePage_->CopyTargetToSource(); });
    commands_.Add(Command::DocumentOutput, [this](Context) { OnDocumentOutput(); });
}

void CFieldCalcDlg::ShowWorkspace()
{
    const int sourceRow = workspace_.SourceEllipsoid();
    const int targetRow = workspace_.TargetEllipsoid();
    source_->ShowChoices(workspace_.SourceType(), sourceRow, workspace_.EllipsoidAt(sourceRow));
    target_->ShowChoices(workspace_.TargetType(), targetRow, workspace_.EllipsoidAt(targetRow));
    switches_->ShowJob();
}

void CFieldCalcDlg::ShowTitle(Language language)
{
    setWindowTitle(Bilingual{"FieldCalc5.0.", "FieldCalc 5.0."}.In(language) + FormatBuildDate());
}

void CFieldCalcDlg::ApplyLanguage()
{
    platform::SetStandardTextLanguage(language_);
    ShowTitle(language_);
    FillMainMenu(*menuBar_, language_, [this](Command command) { Run(command); });
    source_->ApplyLanguage(language_);
    target_->ApplyLanguage(language_);
    transformGroup_->setTitle(Bilingual{"坐标转换", "Transform"}.In(language_));
    switches_->ApplyLanguage(language_);
    statusBar_->ApplyLanguage(language_);

    log_->clear();
    log_->AppendLine(Bilingual{">>信息提示:程序打开完毕!", ">>Tip:Start Program!"}.In(language_));
    log_->AppendLine(Bilingual{">>信息提示:新建或打开作业文件!", ">>Tip:New or Open Job!"}.In(language_));

    for (TransformPage* page : pages_) {
        page->ApplyLanguage(language_);
    }
    LabelSource(CoordinateLabels(workspace_.SourceType(), language_));
    LabelTarget(CoordinateLabels(workspace_.TargetType(), language_));
}

void CFieldCalcDlg::LabelSource(const QStringList& labels)
{
    for (TransformPage* page : pages_) {
        page->LabelSource(labels);
    }
}

void CFieldCalcDlg::LabelTarget(const QStringList& labels)
{
    for (TransformPage* page : pages_) {
        page->LabelTarget(labels);
    }
}

void CFieldCalcDlg::LabelFromJob()
{
    LabelSource(JobCoordinateLabels(workspace_.SourceType()));
    LabelTarget(JobCoordinateLabels(workspace_.TargetType()));
}

void CFieldCalcDlg::OnNewJob(const CommandContext& context)
{
    if (ChooseNewJob(context)) {
        ShowTitle(Language::Chinese);
    }
}

void CFieldCalcDlg::OnOpenJob(const CommandContext& context)
{
    if (!ChooseJobToOpen(context)) {
        return;
    }
    ShowTitle(Language::Chinese);
    tabs_->SetCurSel(workspace_.Job().settings.convertType);
    for (TransformPage* page : pages_) {
        page->ShowJob();
    }
    LabelFromJob();
}

bool CFieldCalcDlg::SaveJob()
{
    if (!workspace_.HasJob()) {
        return true;
    }
    if (!std::ranges::all_of(pages_, &TransformPage::CheckEntries)) {
        return false;
    }
    JobSettings& settings = workspace_.Job().settings;
    settings.convertType = tabs_->GetCurSel();
    for (const TransformPage* page : pages_) {
        page->StoreInto(settings);
    }
    WriteJobOrReport(workspace_, JobWording::Job);
    return true;
}

void CFieldCalcDlg::OnZoneChange(const CommandContext& context)
{
    if (EditJob<CZoneChangeDlg, JobWording::Job>(context) && workspace_.Job().settings.zoneChange != 0) {
        workspace_.SetSourceType(CoordinateType::Plane);
        workspace_.SetTargetType(CoordinateType::Plane);
        LabelFromJob();
    }
}

void CFieldCalcDlg::OnLanguage(Language language)
{
    language_ = language;
    ApplyLanguage();
    StoreLanguage(language);
}

/// Shows the table's own values, also for the last row.
void CFieldCalcDlg::OnSourceEllipsoidEdit(int row)
{
    workspace_.SetSourceEllipsoid(row);
    row = workspace_.SourceEllipsoid();
    source_->ShowChoices(workspace_.SourceType(), row, workspace_.EllipsoidTable()[row]);
}

void CFieldCalcDlg::OnPlaneOnlyToggle()
{
    planeOnly_ = !planeOnly_;
    source_->SetPlaneOnly(planeOnly_);
    target_->SetPlaneOnly(planeOnly_);
    if (planeOnly_) {
        workspace_.SetSourceType(CoordinateType::Plane);
        workspace_.SetTargetType(CoordinateType::Plane);
        LabelSource(CoordinateLabels(CoordinateType::Plane, language_));
        LabelTarget(CoordinateLabels(CoordinateType::Plane, language_));
    }
}

void CFieldCalcDlg::OnHotKey(Command command)
{
    if (workspace_.HasJob()) {
        Run(command);
    }
}

void CFieldCalcDlg::OnDocumentOutput()
{
    // A system-wide key also arrives while a dialog is up, perhaps this very one.
    if (QApplication::activeModalWidget() != nullptr) {
        return;
    }
    if (CDocumentOutputDlg(workspace_.Job().settings, filePage_->HasTargetFile(), this).Run()) {
        WriteJobOrReport(workspace_, JobWording::Ini);
    }
}

} // namespace fieldcalc
