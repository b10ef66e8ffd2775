#include "terrabook/ui/main_frame.h"

#include "platform/desktop/wait_cursor.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "terrabook/settings/config_file.h"
#include "terrabook/settings/recent_files.h"
#include "terrabook/ui/bars/bar_property.h"
#include "terrabook/ui/bars/bar_search.h"
#include "terrabook/ui/controls/dock_page_bar.h"
#include "terrabook/ui/controls/icons.h"
#include "terrabook/ui/controls/xp_status_bar.h"
#include "terrabook/ui/dialogs/about_dlg.h"
#include "terrabook/ui/dialogs/file_export.h"
#include "terrabook/ui/dialogs/file_transform.h"
#include "terrabook/ui/dialogs/set_up.h"
#include "terrabook/ui/map/map_layers.h"

#include <QFileInfo>

namespace terrabook {
namespace {

constexpr QSize smallestSize(960, 600);
constexpr int searchBarWidth = 230;
constexpr int propertyBarWidth = 250;
constexpr char onlyProjects[] = "本软件仅支持(*.tgs)文件！";

} // namespace

CMainFrame::CMainFrame()
    : settings_(CConfigFile().ReadOrCreate()), status_(new CXpStatusBar(this)),
      document_(*status_, settings_, [this](CTerrabookDoc::Change change) { OnDocumentChanged(change); }),
      view_(document_.Data(), settings_), output_(view_, *status_),
      commands_(*this, [this](const QString& path) { OpenIfProject(path, "本程序只支持*.tgs文件！"); }),
      search_(new CBarSearch(document_, settings_, [this] { view_.Refresh(); })),
      properties_(new CBarProperty)
{
    setWindowTitle("Terrabook");
    setWindowIcon(IconOf(Glyph::Program));
    setMinimumSize(smallestSize);
    setContextMenuPolicy(Qt::NoContextMenu);
    setCentralWidget(&view_);
    setStatusBar(status_);
    AddSideBars();
    ConnectView();
    ConnectCommands();
    MarkBackgroundMap();
    view_.AddLayers(BackgroundLayers());
}

void CMainFrame::AddSideBars()
{
    auto* left = new CDockPageBar("侧边栏左", this);
    left->AddPage(search_, "数据查找", IconOf(Glyph::Search));
    addDockWidget(Qt::LeftDockWidgetArea, left);
    commands_.Toggle(Command::SearchBar, *left);

    auto* right = new CDockPageBar("侧边栏右", this);
    right->AddPage(properties_, "属性", IconOf(Glyph::Properties));
    addDockWidget(Qt::RightDockWidgetArea, right);
    commands_.Toggle(Command::PropertyBar, *right);

    resizeDocks({left, right}, {searchBarWidth, propertyBarWidth}, Qt::Horizontal);
}

void CMainFrame::ConnectView()
{
    view_.onSelection = [this](const std::optional<EntityHit>& hit) {
        properties_->ShowProperties(hit ? PropertiesOf(*hit, document_.Data().Entities(), settings_)
                                        : document_.Summary());
    };
    view_.onFileDropped = [this](const QString& path) { OpenIfProject(path, onlyProjects); };
    view_.onToolChanged = [this](cartoview::MouseTool tool) {
        commands_[Command::Pan].setChecked(tool == cartoview::MouseTool::Pan);
    };
}

void CMainFrame::ConnectCommands()
{
    using enum Command;
    commands_.Handle(Open, [this] { OnFileOpen(); });
    commands_.Handle(Import, [this] { OnImport(); });
    commands_.Handle(Export, [this] { OnExport(); });
    commands_.Handle(SaveMapImage, [this] { output_.SaveMapImage(); });
    commands_.Handle(Print, [this] { output_.Print(); });
    commands_.Handle(PrintPreview, [this] { output_.Preview(); });
    commands_.Handle(PrintSetup, [this] { output_.SetUpPage(); });
    commands_.Handle(Exit, [this] { close(); });
    commands_.Toggle(StatusBar, *status_);

    commands_.Handle(ZoomIn, [this] { view_.OnZoomIn(); });
    commands_.Handle(ZoomOut, [this] { view_.OnZoomOut(); });
    commands_.Handle(ZoomToData, [this] { view_.ZoomToData(); });
    commands_.Handle(Pan, [this] { view_.OnPan(); });
    commands_.Handle(BoxSelect, [this] { view_.OnBoxSelect(); });
    commands_.Handle(AddLayer, [this] { AddLayerFile(); });
    commands_.Handle(BackgroundMap, [this] { MarkBackgroundMap(); });

    commands_.Handle(DataTransfer, [] { platform::CurrentDesktop().StartProgram("UsbFerry", {}); });
    commands_.Handle(CoordTransform, [] { platform::CurrentDesktop().StartProgram("FieldCalc", {}); });
    commands_.Handle(FileTransform, [this] { CFileTransform(this).exec(); });
    commands_.Handle(Settings, [this] { OnSettings(AfterNewSystem::Reproject); });
    commands_.Handle(SettingsReload, [this] { OnSettings(AfterNewSystem::Reopen); });
    commands_.Handle(About, [this] { CAboutDlg(this).exec(); });
}

void CMainFrame::OpenFromCommandLine(const QString& path)
{
    if (QFileInfo(path).isFile()) {
        AddRecentFile(path);
    }
    OpenIfProject(path, onlyProjects);
}

void CMainFrame::OpenIfProject(const QString& path, const QString& refusal)
{
    if (platform::HasExtension(path, u"tgs")) {
        document_.OpenProject(path);
    } else {
        platform::ShowMessage(refusal);
    }
}

void CMainFrame::OnFileOpen()
{
    if (const auto path =
            platform::ChooseFileToOpen({.title = "打开工程文件", .filter = "工程文件(*.tgs)"})) {
        document_.OpenAnew(*path);
    }
}

void CMainFrame::OnImport()
{
    if (const auto path = platform::ChooseFileToOpen(
            {.title = "请选择要导入的文件", .filter = "工程文件(*.tgs);;航迹文件(*.trk)"})) {
        document_.Import(*path);
    }
}

void CMainFrame::OnExport()
{
    CFileExport dialog(!document_.Data().PlaneCoordinates().empty(), this);
    if (dialog.exec() == QDialog::Accepted) {
        document_.ExportData(dialog.Path(), dialog.Type(), dialog.Options());
    }
}

void CMainFrame::AddLayerFile()
{
    const QString filter = "Shape File(*.shp);;DAT File(*.dat);;GCD File(*.gcd);;GCP File(*.gcp);;"
                           "DXF File(*.dxf);;MiTab File(*.tab);;GM File(*.gm)";
    if (const auto path = platform::ChooseFileToOpen({.filter = filter, .defaultExtension = "shp"})) {
        view_.AddLayers({NewLayer("123", *path)});
    }
    view_.ZoomToLayers();
}

void CMainFrame::OnSettings(AfterNewSystem afterNewSystem)
{
    CSetUp dialog(settings_, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    if (dialog.CoordinateSystemChanged()) {
        const platform::WaitCursor waitCursor;
        view_.OnCoordinateSystemChanged();
        document_.SetCoordinateSystem(settings_, afterNewSystem == AfterNewSystem::Reopen);
    }
    MarkBackgroundMap();
    view_.Refresh();
}

void CMainFrame::OnDocumentChanged(CTerrabookDoc::Change change)
{
    search_->ForgetHit();
    view_.OnEntitiesChanged();
    if (change == CTerrabookDoc::Change::Project) {
        properties_->ShowProperties(document_.Summary());
    }
}

/// The item only tells whether the map is shown: choosing it changes nothing.
void CMainFrame::MarkBackgroundMap()
{
    commands_[Command::BackgroundMap].setChecked(settings_.bShowMap);
}

} // namespace terrabook
