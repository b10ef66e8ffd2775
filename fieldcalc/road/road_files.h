#pragma once

#include "fieldcalc/road/road_result.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class OutputFile;
}

/// What the readers and writers of road files share. See docs/formats/road-files.md.
namespace fieldcalc {

inline const QString elementFileHeader = "CLINE FILE V1.0(Element)";
inline const QString intersectionFileHeader = "CLINE FILE V1.0(Intersection)";
inline const QString startChainageKey = "START CHAINAGE";
inline const QString roadNameKey = "RN";

/// The kind of file, the start chainage and the road name.
inline constexpr qsizetype roadHeaderLineCount = 3;

enum class ElementKind { Point, Straight, Arc, Spiral };

/// The intersection file's readers pass over lines shorter than this.
inline constexpr qsizetype shortestIntersectionLine = 3;

/// The lines of a user road file (*.dy), which may end in CR, in LF or in both.
[[nodiscard]] QStringList UserRoadLines(const QString& text);

/// The fields of a user road file's line, which any run of blanks, tabs, commas and semicolons
/// separates: ";100" is the one field "100". A line without any is empty.
[[nodiscard]] QStringList UserRoadFields(const QString& line);

/// The kind that the first field of an element file's line names: "PT", "R.", "CC" or "CL".
[[nodiscard]] std::optional<ElementKind> ElementKindOf(QStringView key);

enum class RoadLineKey { Other, StartChainage, RoadName, Element };

/// A line of an element file as its check and each of its readers take it. The fields lie between
/// commas; the first is the key, blanks around it aside.
struct ElementFileLine {
    RoadLineKey key = RoadLineKey::Other;
    ElementKind kind = ElementKind::Point; ///< of an element
    double first = 0;                      ///< the start chainage, or an element's first number
    double second = 0;                     ///< an element's second; a straight's "<CAL>" is 0
};

/// Empty for a line that cannot be read: a key that a blank, a tab or a semicolon follows in place of the
/// comma ("START CHAINAGE\t100"), or a field that the key reads as a number holding other text. A line
/// with another key is `RoadLineKey::Other`, which every reader passes over.
[[nodiscard]] std::optional<ElementFileLine> ReadElementFileLine(const QString& line);

/// The start chainage of an element file's lines: that of the last line that gives one, else 0.
[[nodiscard]] double StartChainageOf(const QStringList& lines);

/// With that many decimals, or with as many as it takes to hold the value exactly.
[[nodiscard]] QString ExactText(double value, int decimals);

/// A number as it was read or typed: with that many decimals where they hold its value, else the text.
[[nodiscard]] QString ExactText(const QString& text, int decimals);

/// The path up to the first dot of its file name.
[[nodiscard]] QString PathStem(const QString& path);

/// The files of one command, held until all of its computation has succeeded and then written together.
class RoadFileSet {
public:
    /// Refuses a file that would replace the one that it is made from. Lines are written with CR LF.
    RoadResult Add(const QString& path, std::string bytes, const QString& sourcePath = {});
    RoadResult Add(const QString& path, const QStringList& lines, const QString& sourcePath = {});

    /// For a file too long to hold twice: `write` gives its bytes at `Write`, a piece at a time, from
    /// data that must last until then.
    using Writer = std::function<void(platform::OutputFile&)>;
    RoadResult Add(const QString& path, Writer write, const QString& sourcePath = {});

    /// Writes each file whole, in the order of adding. The first that cannot be written is named, and it
    /// and those after it keep what they held.
    [[nodiscard]] RoadResult Write() const;

private:
    struct File {
        QString path;
        Writer write;
    };
    std::vector<File> files_;
};

/// Writes one file as a `RoadFileSet` does.
RoadResult WriteDerivedFile(const QString& path, std::string bytes, const QString& sourcePath);
RoadResult WriteDerivedFile(const QString& path, const QStringList& lines, const QString& sourcePath);

} // namespace fieldcalc
