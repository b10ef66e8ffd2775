#pragma once

#include <QString>
#include <QTemporaryDir>

#include <variant>
#include <vector>

struct lxw_format;
struct lxw_workbook;
struct lxw_worksheet;

namespace terrabook {

/// An .xlsx workbook that is filled sheet by sheet and row by row, in memory that does not grow.
/// Failures are remembered, so a writer writes on and asks once, at `SaveAs`.
class Workbook {
public:
    /// A number that the cell holds whole and shows with three decimals; one that is not finite is
    /// written as text.
    struct ThreeDecimals {
        double value = 0;
    };

    /// A text is never taken for a number or a formula; an empty one leaves the cell empty.
    using Cell = std::variant<QString, int, ThreeDecimals>;
    using Row = std::vector<Cell>;

    Workbook();
    ~Workbook();
    Q_DISABLE_COPY_MOVE(Workbook)

    void AddSheet(const QString& name);

    /// To the sheet added last.
    void AddRow(const Row& row);

    /// Ends the workbook. Unless it succeeds, an earlier file at the path stays as it was.
    [[nodiscard]] bool SaveAs(const QString& path);

private:
    [[nodiscard]] QString DraftPath() const;
    [[nodiscard]] bool Close();
    [[nodiscard]] bool SheetsAreWhole() const;

    QTemporaryDir folder_;
    lxw_workbook* book_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    lxw_format* threeDecimals_ = nullptr;
    int sheetCount_ = 0;
    int rowCount_ = 0;
    bool failed_ = false;
};

} // namespace terrabook
