#pragma once

#include "fieldcalc/road/road_files.h"

#include <QStringList>

#include <optional>
#include <span>
#include <vector>

/// The lines of an element file as an engineer enters and reads them.
namespace fieldcalc {

struct RoadRecords;

/// Texts, so that what was typed is shown and stored as it was typed.
struct ElementRow {
    std::optional<ElementKind> kind{}; ///< empty for a line that is no element
    QString north{};                   ///< of a point; once computed, of any element's end
    QString east{};
    QString azimuth{}; ///< dd.mmss
    QString radius{};
    QString length{};
    QString deflection{};
    QString chainage{};
    QString degrees{};   ///< of a straight's azimuth, as the line holds it
    QString parameter{}; ///< of a spiral, as the line holds it

    [[nodiscard]] bool operator==(const ElementRow&) const = default;
};

/// In the order of `ElementKind`.
inline const QStringList elementKindNames{"点", "直线", "圆曲", "缓曲"};

[[nodiscard]] ElementRow ElementRowOf(const QString& line);

/// The line of an element that has just been entered, in place of `before` when it is modified; empty for
/// a row without a kind. What was typed is kept to its last digit, and what was left as it stood keeps
/// the value that it had.
[[nodiscard]] QString EnteredElementLine(const ElementRow& row, const ElementRow& before = {});

/// The lines in the form in which they are saved, each value as its line holds it: a file that is opened
/// and saved again comes out as it was. Rows without a kind get none.
[[nodiscard]] QStringList SavedElementLines(std::span<const ElementRow> rows);

struct OrderWarning {
    QString text;
    int row = 0; ///< to be looked at; it may lie before the first or after the last
};

/// Where the rows depart from a point, a straight, and then spirals between a straight and an arc.
[[nodiscard]] std::vector<OrderWarning> CheckElementOrder(std::span<const ElementRow> rows);

/// Notes in each row where its element ends. A row without a record stays as it is.
void NoteElementEnds(std::span<ElementRow> rows, const RoadRecords& road);

/// Lists the points, straights and arcs, the last two in single precision, in "aroad.txt" in the program
/// folder. Nothing reads that file, so a failure is of no consequence.
void WriteElementDump(std::span<const ElementRow> rows);

} // namespace fieldcalc
