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

/// Gives every value of every field a random colour. The file appears only when it is complete and on
/// the disk. A read-only folder is no error: it just gets no file. Otherwise a failure returns what to
/// tell the user, and leaves no file.
[[nodiscard]] std::optional<QString> Create(const QString& path, const QString& caption,
                                            const FeatureFile& file, const LoadProgress& progress,
                                            const Making& making = {});

/// Whether the file is missing, empty, cut short or has pages that are not there, so that only making it anew
/// mends it. One that is busy or cannot be read for the moment is kept.
[[nodiscard]] bool NeedsMaking(const QString& path);

/// Whether SQLite finds the file itself at fault, rather than the moment.
[[nodiscard]] bool IsDamage(const CSqlException& error);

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
