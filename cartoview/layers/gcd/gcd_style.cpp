#include "cartoview/layers/gcd/gcd_style.h"

#include "cartoview/layers/layer_database.h"
#include "cartoview/layers/map_painter.h"
#include "platform/cp936.h"
#include "platform/numbers.h"

#include <array>
#include <cmath>

namespace cartoview {
namespace {

/// Null for an unknown type.
const char* StyleQuery(GcdType type)
{
    switch (type) {
    case GcdType::Point:
        return "select Icon_FontName, Icon_Index, Icon_Color, Icon_Size "
               "from Entity_Style_Point where Entity_Name = ?;";
    case GcdType::Line:
        return "select Line_Style, Line_Color, Line_Width from Entity_Style_Line where Entity_Name = ?;";
    case GcdType::Plane:
        return "select Outline_Style, Outline_Color, Outline_Width, Fillin_Style, Fillin_Color "
               "from Entity_Style_Plane where Entity_Name = ?;";
    }
    return nullptr;
}

Qt::PenStyle ToPenStyle(int stored)
{
    constexpr std::array styles{Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen};
    return stored >= 0 && stored < std::ssize(styles) ? styles[stored] : Qt::SolidLine;
}

int DecimalField(const CSqlQuery& row, int column)
{
    return platform::LeadingInteger(QByteArrayView(row.getStringField(column)));
}

} // namespace

GcdStyle GcdStyle::Default(GcdType type)
{
    switch (type) {
    case GcdType::Point:
        return {.color = MakeColorRef(165, 15, 200), .size = 3};
    case GcdType::Line:
        return {.color = MakeColorRef(15, 200, 75)};
    case GcdType::Plane:
        return {.color = MakeColorRef(255, 0, 255), .fillColor = MakeColorRef(0, 255, 255)};
    }
    return {};
}

QFont GcdStyle::IconFont() const
{
    constexpr double pointsPerUnit = 0.4;
    constexpr double pixelsPerPoint = 96.0 / 72;
    QFont font = MapFont(static_cast<int>(std::lround(size * pointsPerUnit * pixelsPerPoint)));
    font.setFamily(iconFontName);
    return font;
}

void GcdStyle::Read(const CSqlDatabase& styles, GcdType type, const QString& entityName)
{
    const char* sql = StyleQuery(type);
    if (sql == nullptr) {
        return;
    }
    CSqlStatement statement = styles.compileStatement(sql);
    statement.bind(1, platform::EncodeCp936(entityName));
    const CSqlQuery row = statement.execQuery();
    if (row.eof()) {
        return;
    }

    if (type == GcdType::Point) {
        iconFontName = TextField(row, 0);
        iconIndex = row.getIntField(1);
        color = static_cast<ColorRef>(DecimalField(row, 2));
        size = row.getIntField(3);
        return;
    }
    penStyle = ToPenStyle(row.getIntField(0));
    color = static_cast<ColorRef>(DecimalField(row, 1));
    size = row.getIntField(2);
    if (type == GcdType::Plane) {
        filled = DecimalField(row, 3) == 0;
        fillColor = static_cast<ColorRef>(row.getIntField(4));
    }
}

} // namespace cartoview
