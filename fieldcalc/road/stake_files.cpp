#include "fieldcalc/road/stake_files.h"

#include "fieldcalc/engine/dms.h"
#include "fieldcalc/road/road_files.h"
#include "geodesy/angles.h"
#include "platform/cp936.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/output_file.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

namespace fieldcalc {
namespace {

/// The lines of a stake file, in code page 936; the names and codes of stakes are mostly ASCII.
class LineWriter {
public:
    void Text(const QString& text)
    {
        const bool isAscii =
            std::ranges::all_of(text, [](QChar character) { return character.unicode() < 0x80; });
        if (!isAscii) {
            const QByteArray encoded = platform::EncodeCp936(text);
            lines_.append(encoded.constData(), static_cast<std::size_t>(encoded.size()));
            return;
        }
        for (const QChar character : text) {
            lines_ += static_cast<char>(character.unicode());
        }
    }

    void Fixed(double value, int decimals)
    {
        std::array<char, 512> text; // the largest double has 309 digits
        const auto written =
            std::to_chars(text.begin(), text.end(), value, std::chars_format::fixed, decimals);
        lines_.append(text.data(), written.ptr);
    }

    void Pad(std::size_t width)
    {
        const std::size_t length = lines_.size() - lineStart_;
        if (length < width) {
            lines_.append(width - length, ' ');
        }
    }

    void Char(char character) { lines_ += character; }

    /// Ends the line with CR LF. The lines go to the file a piece at a time, so that a long table needs
    /// no buffer of the file's size.
    void EndLine(platform::OutputFile& file)
    {
        constexpr std::size_t pieceSize = 1 << 20;
        lines_ += "\r\n";
        lineStart_ = lines_.size();
        if (lines_.size() >= pieceSize) {
            Flush(file);
        }
    }

    void Flush(platform::OutputFile& file)
    {
        file.Write(QByteArrayView(lines_.data(), static_cast<qsizetype>(lines_.size())));
        lines_.clear();
        lineStart_ = 0;
    }

private:
    std::string lines_;
    std::size_t lineStart_ = 0;
};

/// The height is written by `appendHeight`, so that the older form's "0.0" and the newer one's four
/// decimals can share the rest.
template <typename AppendHeight>
void AppendStake(LineWriter& line, const StakeData& stake, double azimuth, AppendHeight appendHeight)
{
    constexpr std::size_t nameWidth = 8;
    line.Text(stake.name);
    line.Pad(nameWidth);
    line.Char(',');
    line.Fixed(stake.point.north, 4);
    line.Char(',');
    line.Fixed(stake.point.east, 4);
    line.Char(',');
    appendHeight(line, stake);
    line.Char(',');
    line.Text(stake.code);
    line.Char(',');
    line.Fixed(RadiansToDms(azimuth), 10);
}

} // namespace

void WriteStakeTable(platform::OutputFile& file, std::span<const StakeData> stakes)
{
    LineWriter line;
    for (const StakeData& stake : stakes) {
        AppendStake(line, stake, stake.azimuth, [](LineWriter& writer, const StakeData&) {
            writer.Char('0');
            writer.Char('.');
            writer.Char('0');
        });
        line.EndLine(file);
    }
    line.Flush(file);
}

void WriteAlignmentStakes(platform::OutputFile& file, std::span<const StakeData> stakes)
{
    constexpr double nearlyNorth = 1e-5; // due north is written as 360 degrees
    LineWriter line;
    for (const StakeData& stake : stakes) {
        const double azimuth = stake.azimuth < nearlyNorth ? stake.azimuth + 2 * geodesy::pi : stake.azimuth;
        AppendStake(line, stake, azimuth,
                    [](LineWriter& writer, const StakeData& height) { writer.Fixed(height.height, 4); });
        line.EndLine(file);
    }
    line.Flush(file);
}

RoadResult AppendAddedStake(const QString& roadPath, Station station, geodesy::NorthEast point)
{
    constexpr double noOffset = 1e-9;
    const QString path = PathStem(roadPath) + "-pk.dat";
    const std::optional<QByteArray> earlier =
        QFileInfo::exists(path) ? platform::ReadFile(path) : QByteArray();
    if (!earlier) {
        return {RoadFault::Unreadable, path};
    }

    platform::OutputFile file(path);
    file.Write(*earlier);
    if (!earlier->isEmpty() && !earlier->endsWith('\n')) {
        file.Write("\r\n");
    }
    file.WriteLine(platform::Format("{:.3f}{}O{:.2f},{:.4f},{:.4f},0.0,{:.4f}", station.chainage,
                                    station.offset > noOffset ? '+' : '-', station.offset, point.north,
                                    point.east, station.chainage));
    return file.Commit() ? RoadResult{} : RoadResult{RoadFault::Unwritable, path};
}

} // namespace fieldcalc
