#include "fieldcalc/engine/geoid/grid_file.h"

#include "platform/files.h"
#include "platform/output_file.h"

#include <QtEndian>

namespace fieldcalc {
namespace {

constexpr qint64 nodeSize = sizeof(float);

} // namespace

std::optional<GridFormat> GridFormatOf(const QString& path)
{
    if (platform::HasExtension(path, u"tgf")) {
        return GridFormat::Tgf;
    }
    if (platform::HasExtension(path, u"ggf")) {
        return GridFormat::Ggf;
    }
    if (platform::HasExtension(path, u"bin")) {
        return GridFormat::Bin;
    }
    return std::nullopt;
}

QByteArray EncodeNodes(std::span<const float> nodes)
{
    QByteArray bytes(std::ssize(nodes) * nodeSize, Qt::Uninitialized);
    qToLittleEndian<float>(nodes.data(), std::ssize(nodes), bytes.data());
    return bytes;
}

GridFile::GridFile(const QString& path, GridFormat format) : file_(path)
{
    if (path.isEmpty() || !file_.open(QIODevice::ReadOnly)) {
        return;
    }
    ReadHeader(format);
    if (!header_.extent.IsValid() || (file_.size() - bodyStart_) / nodeSize < header_.extent.NodeCount()) {
        file_.close();
    }
}

std::optional<std::vector<float>> GridFile::ReadNodes(int row, int firstCol, int count)
{
    if (!file_.seek(OffsetOf(row, firstCol))) {
        return std::nullopt;
    }
    const QByteArray bytes = file_.read(count * nodeSize);
    if (bytes.size() != count * nodeSize) {
        return std::nullopt;
    }
    std::vector<float> nodes(count);
    qFromLittleEndian<float>(bytes.constData(), count, nodes.data());
    return nodes;
}

GridFault GridFile::WriteAsTgf(const GridHeader& header, const QString& path)
{
    const GridExtent& extent = header_.extent;
    platform::OutputFile target(path);
    target.Write(EncodeTgfHeader(header));
    for (int row = 0; row < extent.rows && !target.Failed(); ++row) {
        const auto nodes = ReadNodes(row, 0, extent.cols);
        if (!nodes) {
            return GridFault::NoGrid;
        }
        target.Write(EncodeNodes(*nodes));
    }
    if (file_.seek(bodyStart_ + extent.NodeCount() * nodeSize)) {
        target.Write(file_.readAll());
    }
    return target.Commit() ? GridFault::None : GridFault::Unwritable;
}

void GridFile::ReadHeader(GridFormat format)
{
    const QByteArray start = file_.read(tgfHeaderSize);
    switch (format) {
    case GridFormat::Tgf:
        header_ = DecodeTgfHeader(start);
        bodyStart_ = tgfHeaderSize;
        break;
    case GridFormat::Ggf:
        header_ = DecodeGgfHeader(start);
        bodyStart_ = ggfHeaderSize;
        break;
    case GridFormat::Bin:
        // Only the file's size tells the two layouts apart.
        header_ = DecodeBinHeader(start);
        const qint64 publishedBody = file_.size() - publishedBinHeaderSize;
        southernRowFirst_ =
            publishedBody % nodeSize == 0 && publishedBody / nodeSize == header_.extent.NodeCount();
        bodyStart_ = southernRowFirst_ ? publishedBinHeaderSize : binHeaderSize;
        break;
    }
}

qint64 GridFile::OffsetOf(int row, int col) const
{
    const qint64 storedRow = southernRowFirst_ ? header_.extent.rows - 1 - row : row;
    return bodyStart_ + (storedRow * header_.extent.cols + col) * nodeSize;
}

} // namespace fieldcalc
