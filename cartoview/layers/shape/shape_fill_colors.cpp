#include "cartoview/shape_fill_colors.h"

#include "cartoview/color.h"
#include "cartoview/layers/layer_database.h"
#include "cartoview/layers/shape/color_database.h"
#include "cartoview/line_reader.h"
#include "platform/cp936.h"
#include "platform/files.h"
#include "platform/lines.h"
#include "platform/progress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace cartoview {
namespace {

constexpr qsizetype colorColumns = 3;

/// The column names of an import file; none when it cannot be read.
QStringList ReadHeader(CLineReader& reader, const QString& path)
{
    const std::optional<QByteArrayView> header = reader.Open(path) ? reader.GetWholeLine() : std::nullopt;
    return header ? platform::DecodeCp936(*header).remove(u' ').split(u',') : QStringList();
}

/// One column's colours by value, down to the first line of text that is too short.
QHash<QString, FillColor> ReadColumn(const QString& path, qsizetype column, platform::PercentCounter& percent)
{
    CLineReader reader;
    const qsizetype red = ReadHeader(reader, path).size() - colorColumns;
    QHash<QString, FillColor> colors;
    while (const std::optional<QByteArrayView> line = reader.GetWholeLine()) {
        percent.Reach(column * 100 + reader.GetPercent());
        if (line->isEmpty()) {
            continue; // lines of blanks come trimmed to nothing, and hold no colour
        }
        const platform::Fields fields(platform::DecodeCp936(*line));
        if (fields.Count() < red + colorColumns) {
            break;
        }
        const ColorRef color =
            MakeColorRef(fields.Integer(red), fields.Integer(red + 1), fields.Integer(red + 2));
        colors.insert(fields.Text(column), static_cast<FillColor>(color));
    }
    return colors;
}

/// Returns the name of the last field that got colours.
QString Import(CSqlDatabase& database, const QString& path, const QStringList& columns,
               const LoadProgress& progress)
{
    const QList<color_database::Field> fields = color_database::ReadFields(database);
    platform::PercentCounter percent(progress.onPercent, columns.size() * 100);
    color_database::NewColors imported;
    QString lastField;
    for (qsizetype column = 0; column < columns.size(); ++column) {
        const auto field = std::ranges::find_if(fields, [&](const color_database::Field& each) {
            return each.name.compare(columns[column], Qt::CaseInsensitive) == 0;
        });
        if (field == fields.end()) {
            break;
        }
        if (progress.onCaption) {
            progress.onCaption("Configure field[" + columns[column] + "]...");
        }
        if (const auto colors = ReadColumn(path, column, percent); !colors.isEmpty()) {
            imported.append({field->index, colors});
            lastField = field->name;
        }
    }
    percent.Reach(columns.size() * 100);
    color_database::WriteColors(database, imported);
    return lastField;
}

} // namespace

CShapeConfigFillColor::CShapeConfigFillColor(std::function<void(const QString&)> onError)
    : onError_(std::move(onError))
{
}

bool CShapeConfigFillColor::Attempt(const std::function<void()>& work) const
{
    try {
        work();
        return true;
    } catch (const CSqlException& error) {
        onError_(MessageFor(error).text);
        return false;
    }
}

void CShapeConfigFillColor::LoadShapeConfig(const QString& shapePath, const FeatureFile& file,
                                            const LoadProgress& progress)
{
    if (shapePath == shapePath_) {
        return;
    }
    Close();
    if (!platform::HasExtension(shapePath, u"shp")) {
        return;
    }
    const QString path =
        platform::FindCompanion(shapePath, u"shc").value_or(platform::WithExtension(shapePath, u"shc"));
    const auto open = [&] {
        if (OpenExisting(database_, path)) {
            shapePath_ = shapePath;
            ReReadShapeConfig();
        }
    };
    if (file.FindGeometryType() == GeometryType::Polygon) {
        const color_database::Verdict verdict = color_database::Judge(path);
        if (verdict.condition == color_database::Condition::Unreadable) {
            onError_(verdict.reason);
            return;
        }
        if (verdict.condition != color_database::Condition::Whole) {
            const std::optional<QString> failure = color_database::Create(
                path, "Initialize configuration files...:" + shapePath, file, progress);
            if (failure) {
                onError_(*failure);
            } else if (verdict.condition == color_database::Condition::Damaged) {
                onError_("已重新建立损坏的颜色配置文件 " + QDir::toNativeSeparators(path) + ": " +
                         verdict.reason);
            }
        }
    }
    if (!Attempt(open)) {
        Close();
    }
}

void CShapeConfigFillColor::Close()
{
    Destroy();
    database_.close();
    shapePath_.clear();
}

void CShapeConfigFillColor::Destroy()
{
    field_ = noField;
    colors_.clear();
    indexOfValue_.clear();
}

void CShapeConfigFillColor::ReReadShapeConfig()
{
    Destroy();
    const int field = color_database::ReadChosenField(database_);
    if (field < 0) {
        return;
    }
    colors_ = color_database::ReadColors(database_, field);
    field_ = field;
    // Backwards, so that the first of two equal values counts.
    for (int index = GetFiledColorCount() - 1; index >= 0; --index) {
        indexOfValue_.insert(colors_[index].value, index);
    }
}

FillColor CShapeConfigFillColor::GetFillColor(const FeatureFile& file, const OGRFeature& feature) const
{
    // The .dbf may have lost fields since the colours were made.
    if (field_ == noField || field_ >= file.FieldCount()) {
        return noFillColor;
    }
    return GetFiledColor(indexOfValue_.value(color_database::StoredValue(file, feature, field_), -1)).color;
}

std::optional<QStringList> CShapeConfigFillColor::GetFiledArray() const
{
    QStringList names;
    const auto read = [&] {
        for (const color_database::Field& field : color_database::ReadFields(database_)) {
            names.append(field.name);
        }
    };
    return IsValid() && Attempt(read) ? std::optional(names) : std::nullopt;
}

bool CShapeConfigFillColor::SetConfigFiledIndex(int index)
{
    const auto choose = [&] {
        color_database::WriteChosenField(database_, index);
        ReReadShapeConfig();
    };
    return IsValid() && (index == field_ || Attempt(choose));
}

bool CShapeConfigFillColor::SetFiledColor(int index, FillColor color)
{
    if (index < 0 || index >= GetFiledColorCount()) {
        return false;
    }
    FiledColor& entry = colors_[index];
    return entry.color == color || Attempt([&] {
               color_database::WriteColors(database_, {{field_, {{entry.value, color}}}});
               entry.color = color;
           });
}

std::optional<QString> CShapeConfigFillColor::ModeifyColorConfig(const QString& importPath,
                                                                 const LoadProgress& progress)
{
    CLineReader reader;
    const QStringList header = ReadHeader(reader, importPath);
    if (!IsValid() || header.size() <= colorColumns) {
        return std::nullopt;
    }
    std::optional<QString> lastField;
    Attempt([&] {
        lastField = Import(database_, importPath, header.first(header.size() - colorColumns), progress);
    });
    return lastField;
}

} // namespace cartoview
