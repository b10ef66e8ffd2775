#include "cartoview/layers/raster/tile_folders.h"

#include "platform/numbers.h"

#include <QDir>

namespace cartoview {
namespace {

/// The paths of a folder's entries that are named by a number of the range between a prefix and a suffix.
std::map<int, QString> NumberedEntries(const QDir& folder, const QString& prefix, const QString& suffix,
                                       IndexRange numbers)
{
    std::map<int, QString> entries;
    for (const QString& name : folder.entryList(QDir::AllEntries, QDir::NoSort)) {
        const int number = platform::LeadingInteger(QStringView(name).mid(prefix.size()));
        if (numbers.Contains(number) &&
            name.compare(prefix + QString::number(number) + suffix, Qt::CaseInsensitive) == 0) {
            entries.emplace(number, folder.filePath(name));
        }
    }
    return entries;
}

} // namespace

std::map<TileId, QString> ListTileFiles(const QString& folder, const TileRange& range)
{
    std::map<TileId, QString> tiles;
    const QString levelFolder = QDir(folder).filePath(QString::number(range.level));
    for (const auto& [row, rowFolder] : NumberedEntries(levelFolder, "Sub", {}, range.rows)) {
        const QString prefix = QString::number(row) + u'x';
        for (const auto& [column, path] : NumberedEntries(rowFolder, prefix, ".jpg", range.columns)) {
            tiles.emplace(TileId{range.level, row, column}, path);
        }
    }
    return tiles;
}

} // namespace cartoview
