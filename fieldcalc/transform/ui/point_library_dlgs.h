#pragma once

#include "fieldcalc/engine/ui/form_dialog.h"
#include "fieldcalc/transform/point_library_file.h"

#include <optional>
#include <vector>

namespace fieldcalc {

class ReportList;

/// A list of points, imported or typed, from which the user picks one.
class PointLibraryDlg : public FormDialog {
public:
    /// Gives the library a file of its own: it is loaded now if it exists, and takes the changes at OK.
    void SetLibraryFile(const QString& path);

    /// Runs the dialog. Empty unless it ends with OK on a selected row.
    [[nodiscard]] std::optional<LibraryPoint> Pick();

    void accept() override;

protected:
    struct Texts {
        QString title;
        QString pointTitle;
        QString importFilter;
        QString first;
        QString second;
        QString height;
        bool dms = false; ///< the first two are angles in dd.mmss
    };

    PointLibraryDlg(Texts texts, QWidget* parent);

private:
    void OnImport();
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnClear();

    bool LoadFile(const QString& path);
    [[nodiscard]] bool EditPoint(const QString& title, LibraryPoint& point);
    void ShowChange();

    Texts texts_;
    ReportList* list_;
    std::vector<LibraryPoint> points_;
    QString libraryPath_;
    bool modified_ = false;
};

class CLatLongLibraryDlg : public PointLibraryDlg {
public:
    explicit CLatLongLibraryDlg(QWidget* parent = nullptr);
};

class CCoordLibraryDlg : public PointLibraryDlg {
public:
    explicit CCoordLibraryDlg(QWidget* parent = nullptr);
};

} // namespace fieldcalc
