#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace fieldcalc {

/// The first five fields of a line in a field point file, exactly as they stand there.
struct LibraryPoint {
    QString name{};
    QString first{};  ///< B or x
    QString second{}; ///< L or y
    QString height{};
    QString code{};

    [[nodiscard]] QStringList Texts() const { return {name, first, second, height, code}; }
};

/// A point for each line with any text. Empty when the file cannot be read.
[[nodiscard]] std::optional<std::vector<LibraryPoint>> ReadLibraryPoints(const QString& path);

[[nodiscard]] bool WriteLibraryPoints(const QString& path, const std::vector<LibraryPoint>& points);

} // namespace fieldcalc
