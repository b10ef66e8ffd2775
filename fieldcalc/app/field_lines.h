#pragma once

#include "fieldcalc/app/conversion_result.h"
#include "fieldcalc/engine/point_file_format.h"

#include <QByteArrayList>

#include <functional>
#include <optional>

/// The lines of the field software's point files. They stay bytes, so that what a conversion only carries
/// over arrives unchanged in any encoding; a comma is never half of a Chinese character.
namespace fieldcalc {

/// The lines that are not empty; nothing when the file cannot be read.
[[nodiscard]] std::optional<QByteArrayList> ReadFilledLines(const QString& path);

/// Each with CR LF.
ConversionResult WriteConvertedLines(const QString& target, const QByteArrayList& lines);

/// Writes one line for each line of the source that is not empty.
ConversionResult ConvertEachLine(const QString& source, const QString& target,
                                 const std::function<QByteArray(const QByteArray&)>& convert);

/// Exactly `count` comma-separated fields: missing ones are empty, further ones are dropped.
[[nodiscard]] QByteArrayList SplitFields(const QByteArray& line, qsizetype count);

/// Begins with "Rem", in that case and whatever follows.
[[nodiscard]] bool IsRemarkLine(QByteArrayView line);

/// A point-file format of the field software's lines: the items, each followed by a comma. It has no name,
/// extension or description, being none of the user's list.
[[nodiscard]] PointFileFormat CommaSeparatedFormat(const QString& itemList);

/// The layout of a receiver's geodetic point files (*.RTK, *.BLH) as a point-file format: name, latitude
/// and longitude in dd.mmss, ellipsoidal height. The fields after these are of the file's own kind.
[[nodiscard]] const PointFileFormat& GeodeticPointFormat();

} // namespace fieldcalc
