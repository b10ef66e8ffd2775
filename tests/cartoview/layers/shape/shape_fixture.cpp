#include "tests/cartoview/layers/shape/shape_fixture.h"

#include "cartoview/layers/ogr_geometry.h"
#include "platform/cp936.h"
#include "platform/files.h"
#include "platform/format.h"
#include "tests/support/widgets.h"

#include <QDir>

#include <ogrsf_frmts.h>
#include <stdexcept>

namespace cartoview {
namespace {

void Require(bool succeeded)
{
    if (!succeeded) {
        throw std::runtime_error(std::string("shape fixture: ") + CPLGetLastErrorMsg());
    }
}

QByteArray Encoded(const QString& text, const ShapeContents& contents)
{
    return contents.encoding.isEmpty() ? platform::EncodeCp936(text) : text.toUtf8();
}

void AddRow(OGRLayer& layer, const ShapeContents::Row& row, const ShapeContents& contents)
{
    OGRFeature feature(layer.GetLayerDefn());
    if (!row.wkt.isEmpty()) {
        OGRGeometry* geometry = nullptr;
        Require(OGRGeometryFactory::createFromWkt(qPrintable(row.wkt), nullptr, &geometry) == OGRERR_NONE);
        feature.SetGeometryDirectly(geometry);
    }
    for (int field = 0; field < row.values.size(); ++field) {
        if (contents.fields[field].type == OFTReal) {
            feature.SetField(field, row.values[field].toDouble());
        } else {
            feature.SetField(field, Encoded(row.values[field], contents).constData());
        }
    }
    Require(layer.CreateFeature(&feature) == OGRERR_NONE);
}

void WriteWithOgr(const QString& path, const ShapeContents& contents)
{
    const QuietGdal quiet;
    RegisterOGRShape();
    RegisterOGRTAB();
    const bool isTab = platform::HasExtension(path, u"tab");
    GDALDriver& driver = *GetGDALDriverManager()->GetDriverByName(isTab ? "MapInfo File" : "ESRI Shapefile");
    const GDALDatasetUniquePtr dataset(
        driver.Create(path.toUtf8().constData(), 0, 0, 0, GDT_Unknown, nullptr));
    Require(dataset != nullptr);

    OGRSpatialReference system;
    Require(contents.system.isEmpty() || system.SetFromUserInput(qPrintable(contents.system)) == OGRERR_NONE);
    CPLStringList options;
    options.SetNameValue("ENCODING", qPrintable(contents.encoding));
    if (isTab) {
        // Its coordinates are integers from -1e9 to 1e9 across these bounds.
        options.SetNameValue("BOUNDS", "-10000,-10000,10000,10000");
    }
    OGRLayer* layer = dataset->CreateLayer("layer", contents.system.isEmpty() ? nullptr : &system, wkbUnknown,
                                           options.List());
    Require(layer != nullptr);
    for (const ShapeContents::Field& field : contents.fields) {
        OGRFieldDefn definition(Encoded(field.name, contents).constData(), field.type);
        definition.SetWidth(field.width);
        Require(layer->CreateField(&definition) == OGRERR_NONE);
    }
    for (const ShapeContents::Row& row : contents.rows) {
        AddRow(*layer, row, contents);
    }
}

} // namespace

MapConfigItem ShapeFixture::WriteShapes(const QString& name, const ShapeContents& contents)
{
    const QString path = Path(name);
    QDir().mkpath(platform::FolderOf(path));
    QFile::remove(path);
    WriteWithOgr(path, contents);
    if (platform::HasExtension(name, u"shp") && contents.encoding.isEmpty()) {
        constexpr qsizetype languageMark = 29;
        const QString table = platform::WithExtension(name, u"dbf");
        QByteArray bytes = support::BytesOf(Path(table));
        bytes[languageMark] = 0x57;
        Write(table, bytes);
        QFile::remove(platform::WithExtension(path, u"cpg"));
    }
    return Item(LayerKind::Shape, path);
}

void ShapeFixture::RemoveLayer()
{
    CMapConfig nothing;
    map.SetMapConfig(nothing);
}

bool ShapeFixture::Reload(const MapConfigItem& item)
{
    RemoveLayer();
    return Show(item);
}

CMap_Shape& ShapeFixture::Layer()
{
    Require(support::WaitUntil([this] { return !map.IsThreadDraw(); }) && map.GetShapeLayer(0) != nullptr);
    return *map.GetShapeLayer(0);
}

std::vector<int> ShapeFixture::Picked(QPoint press, QPoint release)
{
    Pick(press, release);
    return Layer().GetSelectFIDArray();
}

QStringList RowsOf(const CSqlDatabase& database, QByteArrayView sql)
{
    QStringList rows;
    for (CSqlQuery query = database.execQuery(sql); !query.eof(); query.nextRow()) {
        QStringList columns;
        for (int column = 0; column < query.numFields(); ++column) {
            columns.append(platform::DecodeCp936(query.getStringField(column)));
        }
        rows.append(columns.join(u'|'));
    }
    return rows;
}

QString BoxWkt(double west, double south, double east, double north)
{
    return platform::Format("POLYGON(({0} {1},{0} {3},{2} {3},{2} {1},{0} {1}))", west, south, east, north);
}

QString PointWkt(double east, double north)
{
    return platform::Format("POINT({} {})", east, north);
}

} // namespace cartoview
