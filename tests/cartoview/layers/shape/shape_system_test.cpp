#include "cartoview/shape_convert.h"
#include "geodesy/angles.h"
#include "tests/cartoview/layers/shape/shape_fixture.h"

#include <memory>
#include <ogr_spatialref.h>

namespace cartoview {
namespace {

using geodesy::Radians;
using testing::DoubleNear;
using testing::FieldsAre;

constexpr double millimetre = 0.001;

/// By PROJ. Neither system names a datum, so there is no shift.
Coordinate Converted(const Coordinate& point, const QString& from, const QString& to)
{
    std::array<OGRSpatialReference, 2> systems;
    systems[0].SetFromUserInput(qPrintable(from));
    systems[1].SetFromUserInput(qPrintable(to));
    for (OGRSpatialReference& system : systems) {
        system.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    }
    const std::unique_ptr<OGRCoordinateTransformation> transform(
        OGRCreateCoordinateTransformation(&systems[0], &systems[1]));
    Coordinate result = point;
    EXPECT_TRUE(transform && transform->Transform(1, &result.y, &result.x));
    return result;
}

const QString degrees = "+proj=longlat +ellps=krass";
const QString mapSystem = ShapeContents().system;

const QString gradsFromParis = R"(GEOGCS["Grads",DATUM["Local",SPHEROID["Krassovsky",6378245,298.3]],)"
                               R"(PRIMEM["Paris",2.33722917],UNIT["Grad",0.015707963267948967]])";

/// The catalogue lists its northing first, and a .prj calls its projection "Gauss_Kruger".
const QString cgcs2000Zone39 = "EPSG:4527";

const std::vector<QString> knownSystems{
    degrees,
    gradsFromParis,
    "+proj=tmerc +lon_0=117 +x_0=39500000 +ellps=krass",
    "+proj=tmerc +lon_0=114 +x_0=500000 +ellps=krass +units=ft",
    "+proj=tmerc +lon_0=117 +x_0=500000 +y_0=1000 +k=0.9996 +ellps=WGS84 +units=us-ft",
    "+proj=lcc +lat_0=35 +lat_1=35 +lon_0=110 +k_0=0.999 +x_0=600000 +y_0=200000 +ellps=krass",
    "+proj=lcc +lat_0=10 +lat_1=25 +lat_2=47 +lon_0=105 +ellps=krass",
    "+proj=tmerc +lon_0=117 +x_0=500000 +R=6371000",
    cgcs2000Zone39,
    R"(PROJCS["Local",)" + gradsFromParis +
        R"(,PROJECTION["Transverse_Mercator"],PARAMETER["central_meridian",126],PARAMETER["scale_factor",1],)"
        R"(PARAMETER["false_easting",500000],UNIT["Meter",1]])",
};

class ShapeSystems : public ShapeFixture {
protected:
    bool ShowPoint(const Coordinate& point, const QString& system, const QString& name = "a.shp")
    {
        RemoveLayer();
        QFile::remove(Path("a.prj"));
        return Show(WriteShapes(
            name, {.rows = {{PointWkt(point.y, point.x)}}, .fields = {{"name"}}, .system = system}));
    }

    void ExpectExtentAt(const Coordinate& point)
    {
        const auto north = DoubleNear(point.x, millimetre);
        const auto east = DoubleNear(point.y, millimetre);
        EXPECT_THAT(MapRange().value(), FieldsAre(north, north, east, east));
    }
};

TEST_F(ShapeSystems, LayersLandWherePROJPutsThem)
{
    const Coordinate place{45, 115.5};
    const Coordinate survey = Converted(place, degrees, mapSystem);
    for (const QString& system : knownSystems) {
        SCOPED_TRACE(qPrintable(system));
        const Coordinate shape = Converted(place, degrees, system);
        ASSERT_TRUE(ShowPoint(shape, system));
        ExpectExtentAt(survey);

        const CMap_ShapeConvert& convert = Layer().GetShapeConvert();
        const Coordinate again = convert.ShapeToSurvey(convert.SurveyToShape(survey));
        EXPECT_THAT(again, FieldsAre(DoubleNear(survey.x, millimetre), DoubleNear(survey.y, millimetre), 0));

        ViewAround(survey, 10);
        EXPECT_EQ(ColorAt(survey), blue);
    }
}

TEST_F(ShapeSystems, ASavedProjectionFileDescribesTheSameSystem)
{
    const Coordinate place{45, 115.5};
    for (const QString& system : knownSystems) {
        SCOPED_TRACE(qPrintable(system));
        const Coordinate shape = Converted(place, degrees, system);
        ShowPoint(shape, system);
        QFile::remove(Path("a.prj"));
        ASSERT_TRUE(Layer().SavePROJParameter());
        EXPECT_THAT(Converted(shape, support::TextOf(Path("a.prj")), degrees),
                    FieldsAre(DoubleNear(place.x, 1e-8), DoubleNear(place.y, 1e-8), 0));
    }
}

TEST_F(ShapeSystems, EveryProjectionTypeCanBeSavedButOnlySomeAreReadBack)
{
    const std::array<std::optional<int>, 8> readBack{2, 2, 2, std::nullopt, std::nullopt, std::nullopt, 6, 7};
    for (int type = 0; type < std::ssize(readBack); ++type) {
        SCOPED_TRACE(type);
        ShowPoint({3'000'000, 500'000}, mapSystem);
        Layer().GetShapeConvert().SetShapeProjection({.type = static_cast<ProjectionType>(type),
                                                      .centralMeridian = Radians(117),
                                                      .falseEasting = 39'500'000,
                                                      .scale = 1,
                                                      .originLatitude = type == 5 ? 0 : Radians(30),
                                                      .standardParallel1 = Radians(25),
                                                      .standardParallel2 = Radians(47)});
        ASSERT_TRUE(Layer().SavePROJParameter());
        ASSERT_EQ(Layer().Open({}), readBack[type].has_value()) << support::BytesOf(Path("a.prj")).data();
        if (readBack[type]) {
            const ProjectParameter& projection = Layer().GetShapeConvert().GetShapeSystem().projection;
            EXPECT_EQ(static_cast<int>(projection.type), readBack[type]);
            EXPECT_NEAR(projection.centralMeridian, Radians(117), 1e-12);
            EXPECT_NEAR(projection.originLatitude, Radians(30), 1e-12);
            EXPECT_EQ(projection.falseEasting, 39'500'000);
        }
    }
}

TEST_F(ShapeSystems, AFailedSaveLeavesTheProjectionFile)
{
    ShowPoint({3'000'000, 500'000}, mapSystem);
    ASSERT_TRUE(QFile::rename(Path("a.prj"), Path("a.PRJ")));
    const QByteArray before = support::BytesOf(Path("a.PRJ"));
    {
        const support::FullDisk full;
        EXPECT_FALSE(Layer().SavePROJParameter());
    }
    Layer().GetShapeConvert().SetShapeDestinationEllipsoid({"none", 0, 0});
    EXPECT_FALSE(Layer().SavePROJParameter());
    EXPECT_EQ(support::BytesOf(Path("a.PRJ")), before);

    Layer().ReadPROJParameter();
    EXPECT_TRUE(Layer().SavePROJParameter());
    EXPECT_FALSE(QFile::exists(Path("a.prj")));
}

TEST_F(ShapeSystems, SurveyCoordinatesAreNotSavedAsDegrees)
{
    ShowPoint({3'000'000, 500'000}, "");
    EXPECT_FALSE(Layer().SavePROJParameter());
    EXPECT_FALSE(QFile::exists(Path("a.prj")));

    Layer().GetShapeConvert().SetShapeProjection(map.GetSurveyProjection());
    ASSERT_TRUE(Layer().SavePROJParameter());
    EXPECT_TRUE(support::BytesOf(Path("a.prj")).startsWith("PROJCS"));
}

TEST_F(ShapeSystems, InTheMapsOwnSystemCoordinatesPassUnchanged)
{
    ShowPoint({3'000'000.123, 1'400'000.456}, mapSystem);
    EXPECT_THAT(MapRange().value(), FieldsAre(3'000'000.123, 3'000'000.123, 1'400'000.456, 1'400'000.456));
}

TEST_F(ShapeSystems, WithoutAProjectionTheExtentTellsDegreesFromSurveyCoordinates)
{
    ShowPoint({30, 114.5}, "");
    ExpectExtentAt(Converted({30, 114.5}, degrees, mapSystem));

    map.SetSurveyProjection({.centralMeridian = Radians(117), .scale = 1});
    ExpectExtentAt(Converted({30, 114.5}, degrees, "+proj=tmerc +lon_0=117 +ellps=krass"));

    ShowPoint({3'000'000, 500'000}, "");
    ExpectExtentAt({3'000'000, 500'000});

    ShowPoint({2000, 5000}, "", "b.tab");
    ExpectExtentAt({2000, 5000});
}

TEST_F(ShapeSystems, AMapOfAllChinaShowsInOneZone)
{
    // Of 73.5° to 135° E, the zone of 114° places what lies within 6.7° of its meridian; the rest has no
    // place and is not drawn.
    ASSERT_TRUE(Show(WriteShapes("a.shp", {.rows = {{BoxWkt(73.5, 18, 135, 53.5)}}, .system = "EPSG:4326"})));
    const RangeData range = MapRange().value();
    const Coordinate southWest = Converted({18, 114 - 6.7}, degrees, mapSystem);
    const Coordinate northEast = Converted({53.5, 114 + 6.7}, degrees, mapSystem);
    EXPECT_THAT(range, FieldsAre(DoubleNear(southWest.x, 0.01), DoubleNear(northEast.x, 0.01),
                                 DoubleNear(southWest.y, 0.01), DoubleNear(northEast.y, 0.01)));
    map.SetMapRect(range.xMin, range.yMin, range.xMax, range.yMax);
    EXPECT_EQ(ColorAt(QPoint(200, 150)), green);

    // Zoomed out to all China, the view's corners lie beyond: the part within still shows, in a band.
    const double middle = (range.yMin + range.yMax) / 2;
    const double across = (range.yMax - range.yMin) * 2;
    map.SetMapRect(range.xMin - across / 4, middle - across, range.xMax + across / 4, middle + across);
    Screenshot("china_zoomed_out");
    EXPECT_EQ(ColorAt(QPoint(200, 150)), green);
    const QRect band = BoundsOf(green);
    EXPECT_GT(band.left(), 100);
    EXPECT_LT(band.right(), 300);
    EXPECT_EQ(ColorAt(QPoint(band.left() - 3, 150)), white);
    EXPECT_EQ(ColorAt(QPoint(band.right() + 3, 150)), white);

    // What is not drawn is not picked: beyond the band, a click or a box finds nothing.
    EXPECT_THAT(Picked({band.left() - 10, 150}, {band.left() - 10, 150}), testing::IsEmpty());
    EXPECT_THAT(Picked({band.right() + 10, 140}, {band.right() + 40, 160}), testing::IsEmpty());
    EXPECT_THAT(Picked({band.left() + 10, 150}, {band.left() + 10, 150}), testing::SizeIs(1));
    EXPECT_THAT(Picked({band.left() - 40, 140}, {band.left() + 5, 160}), testing::SizeIs(1));
}

TEST_F(ShapeSystems, AProjectionThatCannotBeComputedIsRefused)
{
    for (const char* system : {"+proj=aea +lat_1=25 +lat_2=47 +lon_0=105 +ellps=krass", "EPSG:3857"}) {
        EXPECT_FALSE(ShowPoint({3'000'000, 500'000}, system)) << system;
    }
}

TEST(ShapeConvert, NeedsAViewWithAnArea)
{
    CMap_ShapeConvert convert;
    convert.SetShapeSystem({.isSurveyGrid = true});
    EXPECT_FALSE(convert.ResetConvert());

    CMapConvert view;
    view.SetStartCor({100, 200});
    view.SetScale(2);
    convert.SetConvert(&view);
    view.SetClientRect({10, 20, 110, 20});
    EXPECT_FALSE(convert.ResetConvert());

    view.SetClientRect({10, 20, 110, 70});
    ASSERT_TRUE(convert.ResetConvert());
    EXPECT_THAT(convert.GetShapeRange(), FieldsAre(100, 200, 200, 400));
    EXPECT_EQ(convert.ShapeToClient({120, 240}), QPoint(30, 60));
    EXPECT_THAT(convert.ClientToShape({30, 60}), FieldsAre(120, 240, 0));
}

} // namespace
} // namespace cartoview
