#pragma once

#include <QTableWidget>

#include <optional>
#include <vector>

namespace fieldcalc {

/// A read-only table of centred texts with whole-row selection. Its object name is "list".
class ReportList : public QTableWidget {
public:
    struct Column {
        QString heading;
        int width; ///< in pixels; it grows when a text needs more
    };

    ReportList(const std::vector<Column>& columns, SelectionMode mode);

    /// One row for each record's `Texts()`. While their number stays the same, so does the selection.
    template <typename Record>
    void ShowRecords(const std::vector<Record>& records)
    {
        SetRowCount(static_cast<int>(records.size()));
        int row = 0;
        for (const Record& record : records) {
            SetRow(row++, record.Texts());
        }
        WidenColumns();
    }

    [[nodiscard]] std::optional<int> FirstSelectedRow() const;

    /// The same, but without a selection the user is shown the complaint.
    [[nodiscard]] std::optional<int> RequireSelectedRow(const QString& complaint) const;

    /// Wide enough for every column. Qt opens a window on at most two thirds of the screen, so a dialog
    /// resizes itself to its own hint.
    [[nodiscard]] QSize sizeHint() const override;

private:
    void SetRowCount(int count);
    void SetRow(int row, const QStringList& texts);
    void WidenColumns();
};

} // namespace fieldcalc
