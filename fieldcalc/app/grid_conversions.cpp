#include "fieldcalc/app/grid_conversions.h"

#include "fieldcalc/app/text_grids.h"
#include "fieldcalc/engine/geoid/csv_grid_converter.h"
#include "fieldcalc/engine/geoid/grid_file.h"
#include "platform/binary.h"
#include "platform/cp936.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/output_file.h"

#include <QFileInfo>

#include <functional>

namespace fieldcalc {
namespace {

constexpr int fewestRows = 2;

using GridParser = std::optional<TextGrid> (*)(std::span<const double> numbers);
using HeaderEncoder = QByteArray (*)(const GridExtent& extent);

QByteArray UserGgfHeader(const GridExtent& extent)
{
    return EncodeGgfHeader(extent, u"User define Geoid");
}

QByteArray UserTgfHeader(const GridExtent& extent)
{
    return EncodeTgfHeader({extent, platform::EncodeCp936(u"自定义水准模型"), "User define Geoid"});
}

QByteArray LaiWuTgfHeader(const GridExtent& extent)
{
    return EncodeTgfHeader({extent, platform::EncodeCp936(u"莱芜水准模型"), "LaiWu Geoid"});
}

ConversionResult ConvertText(const QString& source, GridParser parse, HeaderEncoder header,
                             const QString& target)
{
    const std::optional<std::vector<double>> numbers = ReadNumbers(source);
    if (!numbers) {
        return {ConversionFault::Unreadable, source};
    }
    const std::optional<TextGrid> grid = parse(*numbers);
    if (!grid || grid->extent.rows < fewestRows) {
        return {ConversionFault::Malformed, source};
    }
    const QByteArray bytes = header(grid->extent) + EncodeNodes(grid->nodes);
    return ConversionResult::OfWriting(platform::WriteFile(target, bytes), target);
}

/// Turns a grid east until its eastern bound is no longer negative, twice at most.
GridHeader WithEasternLimit(GridHeader header)
{
    GridExtent& extent = header.extent;
    for (int turn = 0; turn < 2 && extent.lonMax < 0; ++turn) {
        if (extent.lonMin <= extent.lonMax) {
            extent.lonMin += 360;
        }
        extent.lonMax += 360;
    }
    return header;
}

QByteArray TextRow(std::span<const float> nodes, char terminator)
{
    QByteArray line;
    for (const float node : nodes) {
        platform::AppendFixed(line, node, 4);
        line += terminator;
    }
    return line + "\r\n";
}

bool ListNodes(GridFile& grid, const QString& path)
{
    const GridExtent& extent = grid.Header().extent;
    platform::OutputFile file(path);
    for (int row = 0; row < extent.rows && !file.Failed(); ++row) {
        const auto nodes = grid.ReadNodes(row, 0, extent.cols);
        if (!nodes) {
            return false;
        }
        file.Write(TextRow(*nodes, ','));
    }
    return file.Commit();
}

/// A listing is only for looking at, so a conversion stands without it.
void TryListing(const QString& name, const QString& source, const std::function<bool(const QString&)>& write)
{
    const QString path = platform::CurrentFolders().program + name;
    if (!platform::IsSameFile(path, source)) {
        write(path);
    }
}

} // namespace

ConversionResult LeicaTextToTgf(const QString& source, const QString& target)
{
    return ConvertText(source, ParseLeicaGrid, UserTgfHeader, target);
}

ConversionResult LeicaTextToGgf(const QString& source, const QString& target)
{
    return ConvertText(source, ParseLeicaGrid, UserGgfHeader, target);
}

ConversionResult OutToTgf(const QString& source, const QString& target)
{
    return ConvertText(source, ParseOutGrid, LaiWuTgfHeader, target);
}

ConversionResult GriToTgf(const QString& source, const QString& target)
{
    return ConvertText(source, ParseGriGrid, UserTgfHeader, target);
}

ConversionResult GriToGgf(const QString& source, const QString& target)
{
    return ConvertText(source, ParseGriGrid, UserGgfHeader, target);
}

ConversionResult GgfToTgf(const QString& source, const QString& target)
{
    GridFile grid(source, GridFormat::Ggf);
    if (!grid.IsOpen() || grid.Header().extent.rows < fewestRows) {
        return {QFileInfo(source).isReadable() ? ConversionFault::Malformed : ConversionFault::Unreadable,
                source};
    }
    const GridFault fault = grid.WriteAsTgf(WithEasternLimit(grid.Header()), target);
    if (fault == GridFault::NoGrid) {
        return {ConversionFault::Unreadable, source};
    }
    if (fault != GridFault::None) {
        return {ConversionFault::Unwritable, target};
    }
    TryListing("abcd.csv", source, [&grid](const QString& path) { return ListNodes(grid, path); });
    return {};
}

ConversionResult CsvToGgf(const QString& source, const QString& target)
{
    CCsvGridConverter converter;
    if (!converter.ReadCsv(source)) {
        return {ConversionFault::Unreadable, source};
    }
    const std::optional<GridExtent> extent = converter.GetExtent();
    if (!extent || extent->rows < fewestRows || !converter.BuildGrid()) {
        return {ConversionFault::Malformed, source};
    }
    const QString bareNodes = platform::WithExtension(target, u"GGG");
    if (platform::IsSameFile(source, bareNodes)) {
        return {ConversionFault::OwnSource, bareNodes};
    }

    platform::OutputFile file(target);
    file.Write(UserGgfHeader(*extent));
    converter.AppendBinary(file);
    if (!file.Failed() && !converter.WriteBinary(bareNodes)) {
        return {ConversionFault::Unwritable, bareNodes};
    }
    if (!file.Commit()) {
        return {ConversionFault::Unwritable, target};
    }
    TryListing("aa.txt", source, [&converter](const QString& path) { return converter.WriteText(path); });
    return {};
}

ConversionResult GeoToText(const QString& source, const QString& target)
{
    constexpr qsizetype bodyStart = 2772;
    constexpr int rows = 7;
    constexpr int cols = 421;

    const std::optional<QByteArray> bytes = platform::ReadFile(source);
    if (!bytes) {
        return {ConversionFault::Unreadable, source};
    }
    platform::BinaryReader reader(*bytes);
    QByteArray text;
    qsizetype offset = bodyStart;
    std::vector<float> nodes(cols);
    for (int row = 0; row < rows; ++row) {
        for (float& node : nodes) {
            node = reader.Get<float>(offset);
            offset += sizeof(float);
        }
        text += TextRow(nodes, ' ');
    }
    if (!reader.Ok()) {
        return {ConversionFault::Malformed, source};
    }
    return ConversionResult::OfWriting(platform::WriteFile(target, text), target);
}

} // namespace fieldcalc
