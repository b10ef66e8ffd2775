#pragma once

#include "cartoview/color.h"
#include "cartoview/export.h"

#include <QString>

#include <memory>

namespace cartoview {

class CDxfTextGroupWriter;

/// Writes a drawing of points, polylines and texts on named layers as DXF (AC1015).
///
/// A host calls the members in the order below. Here x is east and y is north, as in DXF.
class CARTOVIEW_EXPORT CDxfWriter {
public:
    /// When the file cannot be created, tells the user why; the other calls then do nothing.
    CDxfWriter(const QString& path, double minX, double minY, double maxX, double maxY);
    ~CDxfWriter();
    Q_DISABLE_COPY_MOVE(CDxfWriter)

    /// Layer "0" is always there, and not counted.
    void WriterTableLayers(int count);
    void AddTableLayer(const QString& name, int colorNumber);
    void EndTableLayers();

    void WriterSectionEntities();
    void WriterPoint(const QString& layer, double x, double y, double z);

    /// Exactly `vertexCount` vertices follow. Polylines and texts are flat: their z is not written.
    void WritePolyline(const QString& layer, int vertexCount, bool closed);
    void WriteLineVertex(double x, double y, double z);
    void EndPolyline();

    /// The position is the text's top left corner. The text shows as given, but for line ends, which
    /// become blanks, and characters beyond U+FFFF, which become U+FFFD and are counted.
    void WriteMText(const QString& layer, double x, double y, double z, double height, double width,
                    const QString& text);
    void EndSectionEntities();

    /// Completes the file and says whether all of it was written; if not, an earlier file stays as it
    /// was. The destructor calls it if the host has not.
    [[nodiscard]] bool Finish();

    /// The texts that lost a character, of which the host tells the user.
    [[nodiscard]] int TextsWithLostCharacters() const { return textsWithLostCharacters_; }

    /// The DXF colour number that comes closest.
    [[nodiscard]] static int GetCADColor(ColorRef color);

private:
    void WriterSectionHeader(double minX, double minY, double maxX, double maxY);
    void WriterSectionTable(double minX, double minY, double maxX, double maxY);

    std::unique_ptr<CDxfTextGroupWriter> writer_;
    bool written_ = false;
    int textsWithLostCharacters_ = 0;
};

} // namespace cartoview
