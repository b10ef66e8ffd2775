#pragma once

#include "fieldcalc/app/network_time.h"
#include "fieldcalc/app/ui/command_table.h"
#include "fieldcalc/app/ui/hot_keys.h"
#include "fieldcalc/engine/ui/bilingual.h"
#include "fieldcalc/engine/workspace.h"

#include <QDialog>

#include <vector>

class QGroupBox;
class QMenuBar;

namespace fieldcalc {

class CFileTransformPage;
class CSingleTransformPage;
class CTabSheet;
class ParameterSwitches;
class SidePanel;
class StatusBar;
class TransformPage;

/// FieldCalc's window. It owns the workspace, shows its choices and runs the commands.
class CFieldCalcDlg : public QDialog {
public:
    /// Without time servers the clock cannot be set from the network.
    explicit CFieldCalcDlg(const TimeService& timeService = {});

    [[nodiscard]] Workspace& GetWorkspace() { return workspace_; }
    [[nodiscard]] const CommandTable& Commands() const { return commands_; }

    void Run(Command command);

    /// Every way of closing the window ends here, and the user may still decide to stay.
    void reject() override;

private:
    void BuildLayout();
    void ConnectSides();
    void AddPages();
    void AddPage(Bilingual title, TransformPage* page);
    void AddOwnCommands();

    void ShowWorkspace();
    void ShowTitle(platform::Language language);
    void ApplyLanguage();
    void LabelSource(const QStringList& labels);
    void LabelTarget(const QStringList& labels);
    void LabelFromJob();

    void OnNewJob(const CommandContext& context);
    void OnOpenJob(const CommandContext& context);
    /// False, with nothing saved, when a page refuses what it holds.
    [[nodiscard]] bool SaveJob();
    void OnZoneChange(const CommandContext& context);
    void OnLanguage(platform::Language language);
    void OnPlaneOnlyToggle();
    void OnSourceEllipsoidEdit(int row);
    void OnHotKey(Command command);
    void OnDocumentOutput();

    Workspace workspace_;
    CommandTable commands_;
    platform::Language language_;
    bool planeOnly_ = false;

    QMenuBar* menuBar_;
    SidePanel* source_;
    SidePanel* target_;
    QGroupBox* transformGroup_;
    ParameterSwitches* switches_;
    CTabSheet* tabs_;
    CSingleTransformPage* singlePage_ = nullptr;
    CFileTransformPage* filePage_ = nullptr;
    std::vector<TransformPage*> pages_;
    CLogRichEdit* log_;
    StatusBar* statusBar_;
    HotKeys hotKeys_;
};

} // namespace fieldcalc
