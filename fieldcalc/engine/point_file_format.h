#pragma once

#include <QStringList>

#include <vector>

namespace fieldcalc {

/// What one field of a point file's line holds.
enum class FormatItem {
    Name,
    Latitude,
    Longitude,
    EllipsoidalHeight,
    North,
    East,
    LevelledHeight,
    CartesianX,
    CartesianY,
    CartesianZ,
    Other,
};

/// As the user and "format.set" name the items, in the order of `FormatItem`.
[[nodiscard]] const QStringList& FormatItemNames();

/// The layout of a point file's lines.
struct PointFileFormat {
    QString name;
    QString extension;   ///< without the dot
    int separator = ','; ///< a character code; a file edited by hand may give any
    QString description;
    QString itemList; ///< the item names, each followed by the separator

    /// One for each field of a line. An unknown name is `Other`, or `Name` in the first place.
    [[nodiscard]] std::vector<FormatItem> ItemCodes() const;

    /// "成果数据(*.dat)", for lists and file filters.
    [[nodiscard]] QString Title() const;

    /// False when a text holds a character that would break its line in "format.set".
    [[nodiscard]] bool IsStorable() const;

    bool operator==(const PointFileFormat&) const = default;
};

/// The first formats of the list can be neither edited nor deleted.
inline constexpr int fixedFormatCount = 2;

/// "format.set" in the program folder.
[[nodiscard]] QString FormatFilePath();

/// The formats in "format.set". A missing file is first created with the fixed formats; one that
/// cannot be read gives none.
[[nodiscard]] std::vector<PointFileFormat> ReadFormatFile();

/// These fail for a format that is not storable, and leave the file as it was when they fail.
[[nodiscard]] bool WriteFormatFile(const std::vector<PointFileFormat>& formats);
[[nodiscard]] bool AppendToFormatFile(const PointFileFormat& format);

} // namespace fieldcalc
