#include "terrabook/ui/frame_commands.h"

#include "platform/desktop/guarded_application.h"
#include "platform/format.h"
#include "terrabook/settings/recent_files.h"
#include "terrabook/ui/controls/icons.h"

#include <QActionGroup>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace terrabook {
namespace {

using enum Command;

struct Look {
    Command command;
    const char* name;
    const char* text;
    const char* prompt;
    Glyph glyph = Glyph::None;
    const char* shortcut = "";
};

constexpr Look looks[] = {
    {Open, "open", "打开工程(&O)...", "打开一个工程文件", Glyph::Open, "Ctrl+O"},
    {Import, "import", "数据导入(&I)...", "把另一个工程或一条航迹加入当前数据", Glyph::Import, "Ctrl+I"},
    {Export, "export", "数据导出(&E)...", "把当前数据导出为其他格式", Glyph::Export},
    {SaveMapImage, "saveMapImage", "保存地图图像(&M)...", "把当前地图保存为图像文件", Glyph::Picture,
     "Ctrl+M"},
    {Print, "print", "打印(&P)...", "打印当前地图", Glyph::Print, "Ctrl+P"},
    {PrintPreview, "printPreview", "打印预览(&V)", "显示打印的效果", Glyph::Preview},
    {PrintSetup, "printSetup", "打印设置(&R)...", "选择纸张、方向和页边距"},
    {Exit, "exit", "退出(&X)", "退出 Terrabook"},
    {ToolBar, "viewToolBar", "工具栏(&T)", "显示或隐藏工具栏"},
    {StatusBar, "viewStatusBar", "状态栏(&S)", "显示或隐藏状态栏"},
    {SearchBar, "viewSearchBar", "查找视图", "显示或隐藏数据查找栏"},
    {PropertyBar, "viewPropertyBar", "属性信息", "显示或隐藏属性栏"},
    {ZoomIn, "zoomIn", "放大(&I)", "单击或拉框放大地图", Glyph::ZoomIn},
    {ZoomOut, "zoomOut", "缩小(&O)", "单击或拉框缩小地图", Glyph::ZoomOut},
    {ZoomToData, "zoomToData", "全局显示(&A)", "显示全部数据", Glyph::ZoomAll},
    {Pan, "pan", "平移(&M)", "拖动地图", Glyph::Pan},
    {BoxSelect, "boxSelect", "框选", "拉框选择图层中的要素", Glyph::BoxSelect},
    {AddLayer, "addLayer", "添加图层", "添加一个背景地图图层，选中设置中的“显示背景地图”后可见",
     Glyph::Layers},
    {BackgroundMap, "backgroundMap", "背景地图", "背景地图是否显示，在参数设置中选择"},
    {DataTransfer, "dataTransfer", "数据传输", "启动 UsbFerry，从手簿复制文件", Glyph::Transfer},
    {CoordTransform, "coordTransform", "坐标转换", "启动 FieldCalc"},
    {FileTransform, "fileTransform", "文件转换", "把文本点文件转换为工程文件"},
    {Settings, "settings", "参数设置", "设置坐标系统、显示和计量单位", Glyph::Settings},
    {SettingsReload, "settingsReload", "参数设置", "设置参数，坐标系统改变后重新打开工程", Glyph::Settings},
    {Help, "help", "帮助文档", ""},
    {About, "about", "关于 Terrabook(&A)...", "显示程序的版本", Glyph::About},
};

/// "打开工程(&O)..." becomes "打开工程".
QString ToolTipFor(const QString& menuText)
{
    return menuText.section(u'(', 0, 0);
}

void ListRecentFiles(QMenu& menu, const std::function<void(const QString&)>& open)
{
    menu.clear();
    int number = 0;
    for (const QString& path : RecentFiles()) {
        const QString text = platform::Format("&{} {}", ++number, QString(path).replace(u'&', "&&"));
        menu.addAction(text, &menu, platform::Guarded([open, path] { open(path); }));
    }
    if (menu.isEmpty()) {
        menu.addAction("(无)")->setEnabled(false);
    }
}

/// Keeps an action checked while a bar is not hidden.
class VisibilityMark : public QObject {
public:
    VisibilityMark(QAction& action, QWidget& bar) : QObject(&action), action_(action)
    {
        bar.installEventFilter(this);
    }

    bool eventFilter(QObject* /*bar*/, QEvent* event) override
    {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
            action_.setChecked(event->type() == QEvent::ShowToParent);
        }
        return false;
    }

private:
    QAction& action_;
};

} // namespace

FrameCommands::FrameCommands(QMainWindow& frame, std::function<void(const QString&)> openRecent)
    : frame_(frame)
{
    for (const Look& look : looks) {
        auto* action = new QAction(IconOf(look.glyph), look.text, &frame);
        action->setObjectName(look.name);
        action->setToolTip(ToolTipFor(look.text));
        action->setStatusTip(look.prompt);
        action->setShortcut(QKeySequence(look.shortcut));
        actions_[look.command] = action;
    }
    actions_.at(Pan)->setCheckable(true);
    actions_.at(BackgroundMap)->setCheckable(true);
    BuildMenus(std::move(openRecent));
    SetupToolBar();
}

void FrameCommands::Handle(Command command, std::function<void()> handler) const
{
    QObject::connect(actions_.at(command), &QAction::triggered, &frame_,
                     platform::Guarded(std::move(handler)));
}

void FrameCommands::Toggle(Command command, QWidget& bar) const
{
    QAction* action = actions_.at(command);
    action->setCheckable(true);
    action->setChecked(true);
    new VisibilityMark(*action, bar);
    QObject::connect(action, &QAction::triggered, &bar, &QWidget::setVisible);
}

void FrameCommands::AddGroups(QWidget& menuOrToolBar, std::initializer_list<Group> groups) const
{
    for (const Group& group : groups) {
        if (!menuOrToolBar.actions().isEmpty()) {
            auto* separator = new QAction(&menuOrToolBar);
            separator->setSeparator(true);
            menuOrToolBar.addAction(separator);
        }
        for (const Command command : group) {
            menuOrToolBar.addAction(actions_.at(command));
        }
    }
}

void FrameCommands::BuildMenus(std::function<void(const QString&)> openRecent) const
{
    QMenuBar& bar = *frame_.menuBar();
    QMenu* file = bar.addMenu("文件(&F)");
    AddGroups(*file, {{Open, Import, Export, SaveMapImage}, {Print, PrintPreview, PrintSetup}});
    file->addSeparator();
    QMenu* recent = file->addMenu("最近的文件");
    recent->setObjectName("recentFiles");
    QObject::connect(recent, &QMenu::aboutToShow, recent,
                     [recent, open = std::move(openRecent)] { ListRecentFiles(*recent, open); });
    AddGroups(*file, {{Exit}});

    AddGroups(*bar.addMenu("查看(&V)"), {{ToolBar, StatusBar}, {SearchBar, PropertyBar}});
    AddGroups(*bar.addMenu("地图(&M)"), {{ZoomIn, ZoomOut, ZoomToData, Pan}});
    AddGroups(*bar.addMenu("工具(&T)"), {{DataTransfer, CoordTransform, FileTransform}, {Settings}});
    AddGroups(*bar.addMenu("帮助(&H)"), {{Help, About}});
}

void FrameCommands::SetupToolBar() const
{
    constexpr int iconSize = 32;
    QToolBar& bar = *frame_.addToolBar("自定义工具栏");
    bar.setObjectName("toolBar");
    bar.setIconSize({iconSize, iconSize});
    AddGroups(bar, {{Open, Import, Export},
                    {Print, PrintPreview},
                    {ZoomIn, ZoomOut, BoxSelect, ZoomToData, Pan},
                    {DataTransfer, AddLayer, SettingsReload, SaveMapImage},
                    {About}});
    Toggle(ToolBar, bar);

    auto* layerButton = static_cast<QToolButton*>(bar.widgetForAction(actions_.at(AddLayer)));
    auto* layerMenu = new QMenu("Map", layerButton);
    auto* radioMark = new QActionGroup(layerMenu);
    layerMenu->addAction(radioMark->addAction(actions_.at(BackgroundMap)));
    layerButton->setMenu(layerMenu);
    layerButton->setPopupMode(QToolButton::MenuButtonPopup);
}

} // namespace terrabook
