#pragma once

#include "terrabook/ui/frame_commands.h"
#include "terrabook/ui/map/map_output.h"
#include "terrabook/ui/map/terrabook_view.h"
#include "terrabook/ui/terrabook_doc.h"

#include <QMainWindow>

namespace terrabook {

class CBarProperty;
class CBarSearch;
class CXpStatusBar;

/// Terrabook's window. It owns the settings and the document, and ties the commands, the map and the side
/// bars to them; none of those knows the frame.
class CMainFrame : public QMainWindow {
public:
    CMainFrame();

    /// Opens the file, and enters it in the list of recent files.
    void OpenFromCommandLine(const QString& path);

private:
    enum class AfterNewSystem { Reproject, Reopen };

    void AddSideBars();
    void ConnectView();
    void ConnectCommands();

    void OpenIfProject(const QString& path, const QString& refusal);
    void OnFileOpen();
    void OnImport();
    void OnExport();
    void AddLayerFile();
    void OnSettings(AfterNewSystem afterNewSystem);
    void OnDocumentChanged(CTerrabookDoc::Change change);
    void MarkBackgroundMap();

    ConfigSettings settings_;
    CXpStatusBar* status_;
    CTerrabookDoc document_;
    CTerrabookView view_;
    MapOutput output_;
    FrameCommands commands_;
    CBarSearch* search_;
    CBarProperty* properties_;
};

} // namespace terrabook
