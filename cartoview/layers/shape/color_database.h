#pragma once

#include "cartoview/layers/shape/feature_file.h"
#include "cartoview/palette.h"
#include "cartoview/progress.h"
#include "cartoview/shape_fill_colors.h"
#include "cartoview/sql.h"

#include <QHash>
#include <QList>

#include <optional>

/// The tables of a .shc file: docs/formats/shape-side-files.md. Everything here throws `CSqlException`.
namespace cartoview::color_database {

struct Field {
    int index = 0;
    QString name;
};

/// A feature's value as the file can hold it, which is in code page 936.
[[nodiscard]] QString StoredValue(const FeatureFile& file, const OGRFeature& feature, int field);

/// What a test may choose of the making of a file: in how many runs at once the features are read, 0 for
/// as many as pay, and the palette that the colours come from.
struct Making {
    int runs = 0;
    CDefine_Map palette{};
};

/// Gives every value of every field a random colour. Where no file is, the new one appears once it is whole
/// and on the disk, and one that another process made meanwhile is kept; otherwise what lies there is made
/// anew in place, under SQLite's locks and journal. A read-only folder is no error: it just gets no file.
/// Otherwise a failure returns what to tell the user.
[[nodiscard]] std::optional<QString> Create(const QString& path, const QString& caption,
                                            const FeatureFile& file, const LoadProgress& progress,
                                            const Making& making = {});

/// What SQLite finds of a colour file.
enum class Condition {
    Missing,
    Whole,
    Incomplete, ///< a database without the tables or the chosen field's rows, such as an empty file
    Damaged,    ///< corrupt, or no database
    Unreadable, ///< for the moment, or by this process: kept as it is
};

struct Verdict {
    Condition condition;
    QString reason{}; ///< in words for the user, where it is damaged or unreadable
};

/// Reads the whole file through SQLite, as a reader of it would: a hot journal is rolled back first, and a
/// writer is waited for.
[[nodiscard]] Verdict Judge(const QString& path);

[[nodiscard]] QList<Field> ReadFields(const CSqlDatabase& database);

/// `noField` unless one of the fields is chosen.
[[nodiscard]] int ReadChosenField(const CSqlDatabase& database);
void WriteChosenField(CSqlDatabase& database, int field);

[[nodiscard]] QList<FiledColor> ReadColors(const CSqlDatabase& database, int field);

/// Colours by value, for each of some fields.
using NewColors = QList<std::pair<int, QHash<QString, FillColor>>>;

/// All or none of them. Values that a field does not have are ignored.
void WriteColors(CSqlDatabase& database, const NewColors& fields);

} // namespace cartoview::color_database
