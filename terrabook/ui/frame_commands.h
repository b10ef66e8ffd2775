#pragma once

#include <QAction>

#include <functional>
#include <map>

class QMainWindow;

namespace terrabook {

enum class Command {
    Open,
    Import,
    Export,
    SaveMapImage,
    Print,
    PrintPreview,
    PrintSetup,
    Exit,
    ToolBar,
    StatusBar,
    SearchBar,
    PropertyBar,
    ZoomIn,
    ZoomOut,
    ZoomToData,
    Pan,
    BoxSelect,
    AddLayer,
    BackgroundMap,
    DataTransfer,
    CoordTransform,
    FileTransform,
    Settings,
    SettingsReload,
    Help,
    About,
};

/// The frame's menus and tool bar: how each command looks and where it stands, but not what it does.
class FrameCommands {
public:
    /// `openRecent` gets the entry chosen from the recent files.
    FrameCommands(QMainWindow& frame, std::function<void(const QString& path)> openRecent);

    [[nodiscard]] QAction& operator[](Command command) const { return *actions_.at(command); }

    /// What the handler throws ends it and is shown.
    void Handle(Command command, std::function<void()> handler) const;

    /// Has the command show and hide a bar, and be checked while the bar is shown.
    void Toggle(Command command, QWidget& bar) const;

private:
    using Group = std::initializer_list<Command>;

    void AddGroups(QWidget& menuOrToolBar, std::initializer_list<Group> groups) const;
    void BuildMenus(std::function<void(const QString&)> openRecent) const;
    void SetupToolBar() const;

    QMainWindow& frame_;
    std::map<Command, QAction*> actions_;
};

} // namespace terrabook
