#pragma once

#include "terrabook/project/entity_search.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLineEdit;
class QListWidget;

namespace terrabook {

class CTerrabookDoc;

/// The page of the left side bar. It finds an entity by its name, deletes or edits the one found last,
/// and filters the kinds that the map shows.
class CBarSearch : public QWidget {
public:
    CBarSearch(CTerrabookDoc& document, ConfigSettings& settings, std::function<void()> onFilterChanged);

    /// For whenever the entities change: what was found may be gone.
    void ForgetHit();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    [[nodiscard]] SearchFilter Filter() const;
    void Search();
    void Delete();
    void Edit();

    /// Lists the reason when there is nothing to `verb`.
    [[nodiscard]] bool MayChange(const QString& verb);
    void ShowLines(const QStringList& lines);

    CTerrabookDoc& document_;
    ConfigSettings& settings_;
    QComboBox* filter_;
    QLineEdit* name_;
    QListWidget* results_;
    std::optional<SearchHit> hit_;
};

} // namespace terrabook
