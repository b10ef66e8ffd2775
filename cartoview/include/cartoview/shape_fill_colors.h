#pragma once

#include "cartoview/export.h"
#include "cartoview/progress.h"
#include "cartoview/sql.h"

#include <QHash>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class OGRFeature;

namespace cartoview {

class FeatureFile;

/// A `ColorRef`, or `noFillColor`.
using FillColor = std::int32_t;
inline constexpr FillColor noFillColor = -1;

struct FiledColor {
    QString value{};
    FillColor color = noFillColor;

    bool operator==(const FiledColor&) const = default;
};

/// Colours a shapefile's polygons by the values of one attribute. The colours of every value of every
/// field are kept in the .shc database beside the shapefile, which is made once and made anew only where
/// SQLite finds it damaged, no database, or without its tables.
class CARTOVIEW_EXPORT CShapeConfigFillColor {
public:
    static constexpr int noField = -1;

    /// Every operation that fails for a database error has told `onError` what to show of it.
    explicit CShapeConfigFillColor(std::function<void(const QString&)> onError);

    [[nodiscard]] bool IsValid() const { return database_.isopen(); }

    /// The names of the fields.
    [[nodiscard]] std::optional<QStringList> GetFiledArray() const;

    /// The field that colours the polygons. An unknown index chooses `noField`.
    [[nodiscard]] int GetConfigFiledIndex() const { return field_; }
    bool SetConfigFiledIndex(int index);

    /// That field's values, sorted as text.
    [[nodiscard]] int GetFiledColorCount() const { return static_cast<int>(colors_.size()); }
    [[nodiscard]] FiledColor GetFiledColor(int index) const { return colors_.value(index); }
    bool SetFiledColor(int index, FillColor color);

    /// Stores the colours of a comma-separated file whose columns are some fields, then red, green and
    /// blue, under a header that names them. They show once their field is chosen or the layer is made
    /// anew. Returns the name of the last field that got colours; empty for a failure, which stores none.
    std::optional<QString> ModeifyColorConfig(const QString& importPath, const LoadProgress& progress);

private:
    friend class ShapeSource;

    /// Opens the colours of a file of polygons, making them first if need be.
    void LoadShapeConfig(const QString& shapePath, const FeatureFile& file, const LoadProgress& progress);
    void Close();
    [[nodiscard]] FillColor GetFillColor(const FeatureFile& file, const OGRFeature& feature) const;

    void ReReadShapeConfig();
    void Destroy();
    bool Attempt(const std::function<void()>& work) const;

    std::function<void(const QString&)> onError_;
    CSqlDatabase database_;
    QString shapePath_; ///< empty while closed
    int field_ = noField;
    QList<FiledColor> colors_;
    QHash<QString, int> indexOfValue_;
};

} // namespace cartoview
