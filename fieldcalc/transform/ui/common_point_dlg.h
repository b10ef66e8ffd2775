#pragma once

#include "fieldcalc/engine/ui/form_dialog.h"
#include "fieldcalc/transform/common_points.h"
#include "platform/desktop/hot_key.h"

#include <list>

namespace fieldcalc {

class CEditableListCtrl;

/// What the calculations from common points share: the list, its file, and the edits from which a point
/// is added or modified. The list is the only copy of the points.
class CommonPointDlg : public FormDialog {
protected:
    struct Appearance {
        QString title;
        QString pathLabel;
        QString newFileKind; ///< what the chooser of a new file calls it
        int rowHeight = 0;
    };

    CommonPointDlg(const Appearance& appearance, const CommonPointFormat& format, QWidget* parent);

    /// Each adds the edit for the next of the format's columns. A point is added or modified only when
    /// every entry holds a number. A click on a row shows its values, or with `AddVerbatimEntry` its
    /// texts as they stand; such an entry starts empty.
    NumberEdit* AddNumberEntry(const QString& label, const QString& name, NumberUnit unit = {});
    NumberEdit* AddVerbatimEntry(const QString& label, const QString& name, NumberUnit unit = {});

    void AddHotKey(Qt::Key keyWithAlt, std::function<void()> action);

    /// Alt+Up checks every row and Alt+Down none.
    void AddCheckAllHotKeys();

    [[nodiscard]] CEditableListCtrl& List() const { return *list_; }
    [[nodiscard]] CommonPoints Points() const;
    void ShowPoints(const CommonPoints& points);

    /// Writes the list to its file, which must have been named. False after telling the user, also when
    /// a cell holds no number.
    [[nodiscard]] bool SaveBeforeComputing() const;

    /// Whether every cell holds a number by its rule; if not, the first that does not is refused.
    [[nodiscard]] virtual bool CheckCells() const;

    /// ">>", which is disabled at first and whenever another file is chosen.
    void EnableTransformPoint();

    /// Whether every entry holds a number by its rule; if not, the first that does not is refused.
    [[nodiscard]] virtual bool CheckEntries() const;

private:
    /// The entries serve only to add and modify points, so closing does not check them.
    void accept() override;

    virtual void OnCompute() = 0;
    virtual void OnTransformPoint() = 0;

    void AddFileRow(const QString& label);
    void AddList(int rowHeight);

    void OnAdd();
    void OnModify();
    void OnDelete();
    void OnClickList();
    void OnNew();
    void OnOpen();
    void OnSave();

    [[nodiscard]] std::optional<CommonPoint> EnteredPoint() const;
    [[nodiscard]] CommonPoint PointAt(int row) const;
    [[nodiscard]] platform::FileRequest FileRequest(const QString& title, const QString& kind) const;
    [[nodiscard]] bool WriteOrReport(const QString& path, const CommonPoints& points) const;
    void ChangeFile(const QString& path);

    const CommonPointFormat& format_;
    QString newFileKind_;
    QLineEdit* path_;
    CEditableListCtrl* list_;
    QLineEdit* name_;
    struct Entry {
        NumberEdit* edit;
        bool verbatim;
    };
    std::vector<Entry> entries_;
    QPushButton* transformPoint_ = nullptr;
    std::list<platform::HotKey> hotKeys_;
};

} // namespace fieldcalc
