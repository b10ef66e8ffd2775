#include "platform/binary.h"
#include "tests/support/damaged_copies.h"
#include "tests/support/proj_judge.h"
#include "tests/terrabook/project/project_fixture.h"

#include <cmath>

namespace terrabook {
namespace {

using namespace support;
using testing::ElementsAre;

constexpr double vertexStep = 0x1p-23;

std::vector<Feature> NumberedPoints(int count)
{
    std::vector<Feature> points;
    for (int number = 1; number <= count; ++number) {
        points.push_back(PointFeature(QString::number(number), {22 + number * 1e-3, 113.5}));
    }
    return points;
}

std::vector<Fix> Circle(double latitude, double longitude, int count)
{
    std::vector<Fix> vertices;
    for (int step = 0; step < count; ++step) {
        const double angle = 2 * std::numbers::pi * step / count;
        vertices.push_back({latitude + 0.001 * std::cos(angle), longitude + 0.001 * std::sin(angle)});
    }
    return vertices;
}

geodesy::NorthEast Judged(const ProjJudge& judge, const Position& position)
{
    return judge.Forward(AtDegrees(position.latitude, position.longitude));
}

class ReaderTest : public ProjectFixture {
protected:
    bool OpenBytes(const QByteArray& bytes) { return project.OpenProject(Write("changed.tgs", bytes)); }

    void ExpectProjectedBy(const ProjJudge& judge)
    {
        ForEachPosition(data, [&](const Position& position) {
            EXPECT_LT(Distance(Judged(judge, position), {position.plane.x, position.plane.y}), 1e-5);
            EXPECT_EQ(position.plane.h, position.height);
        });
    }

    void ExpectOnlyFixes()
    {
        ForEachPosition(data, [](const Position& position) {
            EXPECT_TRUE(position.latitude > 0 && position.latitude <= 90 &&
                        std::abs(position.longitude) <= 360);
            EXPECT_TRUE(std::isfinite(position.plane.x + position.plane.y + position.plane.h));
        });
    }

    const ProjJudge factorySystem{"+proj=tmerc +lon_0=114 +x_0=500000 +ellps=WGS84"};
};

TEST_F(ReaderTest, ReadsEveryField)
{
    const Fix fix{22.25, 113.5, 31.5F, surveyDay + 7, 2.5F, 0.25F, 11};
    const Fix vertex{22.5, -0.125, -3.5F, surveyDay + 9, 3.5F, 0.75F, 40000};
    const QByteArray bytes =
        ProjectFileBytes({{FeatureKind::Point, "井盖", fix, {}, 12, 270.5F, 1.25F, -2.5F},
                          {FeatureKind::Surface, "池塘", fix, {vertex}, 34, 2, 3.5F, 4.5F},
                          {FeatureKind::Line, "路", fix, {}, 0, 1},
                          {FeatureKind::Line, "沟", fix, {}, 0, 9}},
                         surveyDay - 1);
    ASSERT_TRUE(OpenBytes(bytes));
    EXPECT_EQ(project.CreationTime(), surveyDay - 1);
    EXPECT_EQ(status.texts, QStringList{"正在读取工程文件..."});
    EXPECT_THAT(status.percents, ElementsAre(30, 40, 50, 60, 70, 80, 90));

    const auto fields = [](const Entity& e) {
        return std::tuple(e.name, e.latitude, e.longitude, e.height, e.time, e.duration, e.pdop, e.accuracy,
                          e.satellites, e.horizontalDistance, e.verticalDistance);
    };
    EXPECT_THAT(fields(data.points.at(0)),
                testing::FieldsAre("井盖", 22.25, 113.5, 31.5, surveyDay + 7, 12, 2.5, 0.25, 11, 1.25, -2.5));
    EXPECT_THAT(fields(data.surfaces.at(0)),
                testing::FieldsAre("池塘", 22.25, 113.5, 31.5, surveyDay + 7, 34, 0, 0, 0, 3.5, 4.5));
    EXPECT_THAT(std::tuple(data.points[0].direction, data.surfaces[0].direction, data.lines.at(0).direction,
                           data.lines.at(1).direction),
                testing::FieldsAre(270.5, -1, 1, 0));

    const PointDetail& v = data.surfaces[0].vertices.at(0);
    EXPECT_THAT(
        std::tuple(v.ownerId, v.latitude, v.longitude, v.height, v.time, v.pdop, v.accuracy, v.satellites),
        testing::FieldsAre(2, 22.5, -0.125, -3.5, surveyDay + 9, 3.5, 0.75, 40000));
}

TEST_F(ReaderTest, RecordsSplitAtEveryOffsetComeBackWhole)
{
    std::vector<Feature> features;
    for (int round = 0; round < 125; ++round) {
        const double latitude = 1 + round * 0.47;
        features.push_back(PointFeature("A", {latitude, 115.4}));
        features.push_back(SurfaceFeature("A", Circle(latitude, 112.6, 3 + round % 20)));
        features.push_back(LineFeature("A", Circle(latitude, 117.4, 2)));
    }
    Open(features);

    ASSERT_EQ(data.points.size(), 125);
    ASSERT_EQ(data.lines.size(), 125);
    ASSERT_EQ(data.surfaces.size(), 125);
    for (std::size_t round = 0; round < 125; ++round) {
        EXPECT_EQ(data.points[round].latitude, features[3 * round].position.latitude);
        EXPECT_EQ(data.points[round].satellites, 8);
        const std::vector<Fix>& written = features[3 * round + 1].vertices;
        ASSERT_EQ(data.surfaces[round].vertices.size(), written.size());
        for (std::size_t index = 0; index < written.size(); ++index) {
            EXPECT_NEAR(data.surfaces[round].vertices[index].longitude, written[index].longitude, vertexStep);
        }
    }
    ExpectProjectedBy(factorySystem);
}

TEST_F(ReaderTest, MeasuresAgreeWithProjAlsoWhereEastingsAreNegative)
{
    Open({SurfaceFeature("三角", {{30.5, 115.4}, {30.502, 115.4}, {30.5, 115.402}}),
          LineFeature("西", {{26.5, 108}, {26.506, 108.007}})});

    const CSurfaceInfo& triangle = data.surfaces.at(0);
    const auto side = [&](const Figure& figure, int from, int to) {
        return Distance(Judged(factorySystem, figure.vertices.at(from)),
                        Judged(factorySystem, figure.vertices.at(to)));
    };
    const double a = side(triangle, 0, 1);
    const double b = side(triangle, 1, 2);
    const double c = side(triangle, 2, 0);
    const double s = (a + b + c) / 2;
    EXPECT_NEAR(triangle.GetPerimeter(), 2 * s, 1e-7);
    EXPECT_NEAR(triangle.GetArea(), std::sqrt(s * (s - a) * (s - b) * (s - c)), 1e-5);

    EXPECT_LT(data.lines.at(0).vertices[0].plane.y, 0);
    EXPECT_NEAR(data.lines[0].GetLength(), side(data.lines[0], 0, 1), 1e-4);
}

TEST_F(ReaderTest, ANewCoordinateSystemMovesEverythingLoaded)
{
    Open({PointFeature("P", {30, 116}), LineFeature("L", Circle(30, 116, 2)),
          SurfaceFeature("S", Circle(30, 116, 3))});
    ASSERT_TRUE(project.LoadTrackFile(Write("t.trk", TrackFileBytes({"T", Circle(30, 116, 4)}))));
    EXPECT_EQ(project.PlaneCoordinates().size(), 1 + 3 + 4 + 4);

    project.SetCoordinateSystem({.da = 6378245, .df = 298.3, .dMeridian = 117.5});
    ExpectProjectedBy(ProjJudge("+proj=tmerc +lon_0=117.5 +x_0=500000 +ellps=krass"));
}

TEST_F(ReaderTest, LeavesOutWhatIsDeletedOrHasNoFix)
{
    const Fix good{22, 113};
    const std::vector<Fix> bad{{0, 113}, {-22, 113}, {90.5, 113}, {22, 113, INFINITY}};
    std::vector<Feature> features{{.name = "deleted", .position = good, .deleted = true},
                                  {.kind = FeatureKind{3}, .name = "unknown", .position = good},
                                  PointFeature("far", {22, -361}),
                                  PointFeature("nan", {NAN, 113}),
                                  LineFeature("line", {good, bad[0], bad[1], bad[2], bad[3], good})};
    for (const Fix& fix : bad) {
        features.push_back(PointFeature("bad", fix));
    }
    features.push_back(PointFeature("good", good));
    Open(features);

    EXPECT_EQ(NamesOf(data.points), QStringList{"good"});
    EXPECT_EQ(NamesOf(data.lines), QStringList{"line"});
    EXPECT_EQ(data.lines.at(0).vertices.size(), 2);
}

TEST_F(ReaderTest, IndexAndEntityRecordsPairByTheirOrder)
{
    const QByteArray sound = ProjectFileBytes(NumberedPoints(3));
    const qsizetype index = sound.indexOf("IDX") + 12;
    const qsizetype records = sound.indexOf("DAT") + 12;
    const auto namesAfter = [&](std::initializer_list<std::pair<qsizetype, QByteArray>> changes) {
        platform::BinaryWriter file(sound);
        for (const auto& [offset, bytes] : changes) {
            file.PutBytes(offset, bytes);
        }
        EXPECT_TRUE(OpenBytes(file.Bytes()));
        return NamesOf(data.points).join(u' ');
    };
    EXPECT_EQ(namesAfter({{index + 72, "\x09"}}), "1 3") << "ids that differ";
    EXPECT_EQ(namesAfter({{index + 72, "\x01"}, {records + 92, "\x01"}}), "1 1 3") << "a repeated id";
    EXPECT_EQ(namesAfter({{index + 72, QByteArray(72, '\0') + sound.mid(index + 72, 144)}}), "1 2 3")
        << "a gap";
    EXPECT_EQ(namesAfter({{index + 4, "\xFF\xFF\xFF\xFF"}}), "1 2 3") << "a wrong block and offset";
    EXPECT_EQ(namesAfter({{index + 8, QByteArray(60, 'n')}}), QString(60, u'n') + " 2 3") << "no NUL";
    EXPECT_EQ(namesAfter({{600, "TXT"}, {1024, sound.mid(records - 12, 512)}}), "1 2 3")
        << "tags in the template";
}

TEST_F(ReaderTest, RefusesOnlyWhatIsNoProject)
{
    const QByteArray sound = ProjectFileBytes(NumberedPoints(8));
    const auto changedAt = [&](qsizetype offset) { return QByteArray(sound).replace(offset, 1, "?"); };
    platform::BinaryWriter otherMagic(changedAt(20));
    otherMagic.Put<std::uint16_t>(510, BitwiseFcs16(otherMagic.Bytes().first(510)));

    for (const QByteArray& bytes :
         {QByteArray(), sound.first(511), changedAt(100), otherMagic.Bytes(), changedAt(512 + 14 + 25)}) {
        ASSERT_TRUE(OpenBytes(sound));
        EXPECT_FALSE(OpenBytes(bytes));
        EXPECT_TRUE(data.points.empty());
        EXPECT_EQ(project.Path(), "");
    }
    EXPECT_FALSE(project.OpenProject(Path("missing.tgs")));
    EXPECT_FALSE(project.OpenProject({}));

    EXPECT_TRUE(OpenBytes(QByteArray(sound).remove(512, 1024))) << "no library";
    EXPECT_EQ(data.points.size(), 8);
    EXPECT_TRUE(OpenBytes(sound.first(7 * 512 - 1))) << "cut in the second data block";
    EXPECT_EQ(data.points.size(), 5);
}

TEST_F(ReaderTest, ImportsAddOrChangeNothing)
{
    const QString path = Open(NumberedPoints(2));
    ASSERT_TRUE(project.ImportProject(Write("more.tgs", ProjectFileBytes(NumberedPoints(1), 5))));
    EXPECT_EQ(status.texts, QStringList{"正在导入工程文件..."});

    const QString trackBytes = Write("track.tgs", TrackFileBytes({"T", Circle(30, 114, 20)}));
    EXPECT_FALSE(project.ImportProject(trackBytes));
    EXPECT_FALSE(project.LoadTrackFile(path));
    EXPECT_FALSE(project.LoadTrackFile(Write("empty.trk", TrackFileBytes({"T"}))));
    EXPECT_FALSE(project.LoadTrackFile(Write("short.trk", BytesOf(trackBytes).first(99))));

    EXPECT_EQ(NamesOf(data.points), (QStringList{"1", "2", "1"}));
    EXPECT_TRUE(data.tracks.empty());
    EXPECT_EQ(project.Path(), path);
    EXPECT_EQ(project.CreationTime(), 5);
}

TEST_F(ReaderTest, ATrackKeepsThePointsThatAreThereAndHaveAFix)
{
    platform::BinaryWriter file(TrackFileBytes(
        {"巡线",
         {{22.5, 113.25, 7, 100}, {0, 0}, {22.5, NAN}, {22.75, 113, 8, 130}, {23, 113, 9, 160}},
         12.5,
         3}));
    file.Put<std::int32_t>(96, std::numeric_limits<std::int32_t>::max());
    ASSERT_TRUE(project.LoadTrackFile(Write("cut.trk", file.Bytes().chopped(1))));

    const CTrackInfo& track = data.tracks.at(0);
    EXPECT_THAT(std::tuple(track.name, track.startTime, track.endTime, track.length, track.area),
                testing::FieldsAre("巡线", 100, 160, 12.5, 3));
    ASSERT_EQ(track.points.size(), 2);
    const TrackPoint& last = track.points[1];
    EXPECT_THAT(std::tuple(last.latitude, last.longitude, last.height, last.time),
                testing::FieldsAre(22.75, 113, 8, 130));
    ExpectProjectedBy(factorySystem);
}

TEST_F(ReaderTest, DamagedFilesYieldOnlySoundPositions)
{
    std::vector<Feature> features = NumberedPoints(7);
    features.push_back(SurfaceFeature("S", Circle(30, 114, 20)));
    const QString path = Open(features);
    ForEachDamagedFile(path, [&] {
        static_cast<void>(project.OpenProject(path));
        ExpectOnlyFixes();
    });

    const QString track = Write("t.trk", TrackFileBytes({"T", Circle(30, 114, 5)}));
    ForEachDamagedFile(track, [&] { static_cast<void>(project.LoadTrackFile(track)); });
    ExpectOnlyFixes();
}

} // namespace
} // namespace terrabook
