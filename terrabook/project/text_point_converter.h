#pragma once

#include "terrabook/project/entities.h"

#include <optional>
#include <vector>

namespace terrabook {

/// A local time such as "2013-10-30 08:15:00", whose parts any of '-', '/', ' ' and ':' may separate,
/// in seconds since 1970; -1 for an empty text.
[[nodiscard]] std::int32_t ParseTimeText(const QString& text);

/// Collects the points of text files and makes a project file of them. The lines are
/// "latitude,longitude,height,satellites,PDOP,accuracy,time,duration,unused,name".
class TextPointConverter {
public:
    /// What to tell the user when a step failed, and so changed nothing.
    using Failure = std::optional<QString>;

    /// The day's project on the desktop: "C131030.tgs".
    [[nodiscard]] static QString OutputPath();

    /// Adds to the points held.
    [[nodiscard]] Failure ReadTextPointFile(const QString& path);

    /// Writes all points held, with the feature template of the program folder.
    [[nodiscard]] Failure WriteProjectFile(const QString& path);

    /// Writing would replace a file that is not, or no longer, the one that this converter wrote.
    [[nodiscard]] bool WouldReplaceOtherWork(const QString& path) const;

    [[nodiscard]] bool HasPoints() const { return !points_.empty(); }

    /// Such points are written like the others, but left out when the project is opened.
    [[nodiscard]] std::ptrdiff_t CountPointsWithoutFix() const;

private:
    std::vector<CPointInfo> points_;
    QByteArray written_;
};

} // namespace terrabook
