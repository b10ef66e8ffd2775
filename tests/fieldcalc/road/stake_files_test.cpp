#include "fieldcalc/road/road_calc.h"
#include "platform/format.h"
#include "platform/output_file.h"
#include "tests/fieldcalc/road/road_fixture.h"

#include <QCryptographicHash>
#include <QFile>

#include <cmath>
#include <random>

namespace fieldcalc {
namespace {

using StakeFiles = RoadFixture;

/// Forty kilometres of straights, spirals and arcs of seven radii, turning left and right in turn.
QStringList WindingRoad()
{
    QStringList lines{"CLINE FILE V1.0(Element)", "START CHAINAGE,1234.5", "RN,A", "PT,38500000,3400000,"};
    for (int curve = 0; curve < 40; ++curve) {
        const double radius = 300 + 170 * (curve / 2 % 7);
        const QString spiral = platform::Format("CL,150,{:.10f},", std::sqrt(150 * radius));
        lines << "R.,400,<CAL>," << spiral
              << platform::Format("CC,300,{},", curve % 2 == 0 ? radius : -radius) << spiral;
    }
    return lines;
}

/// The stake files as the stake table wrote them when it scanned every stretch for each stake and
/// formatted its lines one by one, and wrote dd.mmss exactly: these digests were printed by this test
/// on that stake table (commit 12187dd) with the exact dd.mmss writing added. Since then a dd.mmss is
/// rounded from the double's exact value: in the offset file, two azimuths of 3.4836788873611111° lie
/// 1741243994.49999991 millionths of a second from 3°, and now end in 994 where they ended in 995.
TEST_F(StakeFiles, AreWrittenByteForByteAsBefore)
{
    ASSERT_TRUE(platform::WriteLines(Path("winding.rod"), WindingRoad()));
    CopyFromSource("examples/ramp.rod");
    CopyFromSource("examples/highway.ip");
    const struct {
        const char* road;
        StakeLayout layout;
        bool newAlgorithm;
        const char* stakeFile;
        const char* digest;
    } cases[] = {
        {"winding.rod", {.interval = 1}, false, "winding.dat", "67fb9348c1d030d374b30b9bd0c6b361"},
        {"winding.rod",
         {.mode = StakeMode::WholeInterval, .interval = 0.7, .offset = -2.5},
         false,
         "winding_-2.500.dat",
         "dc13220d5c224e8931c7b64130129c80"},
        {"ramp.rod", {.interval = 0.5}, true, "ramp.dat", "2792e47509db92355677129c4e29d6a2"},
        {"ramp.rod",
         {.interval = 1, .offset = 3},
         false,
         "ramp_3.000.dat",
         "67a62ae1014220490b7d3445731a8b3a"},
        {"ramp.rod",
         {.mode = StakeMode::RoundedStart, .interval = 20},
         true,
         "ramp.dat",
         "fadffe41aa35d7524a18653a2af7e485"},
        {"highway.ip",
         {.mode = StakeMode::WholeInterval, .interval = 2.5},
         false,
         "highway.dat",
         "02f739186fc0ced6e4ce1c90bbeb13e9"},
    };
    for (const auto& [name, layout, newAlgorithm, stakeFile, digest] : cases) {
        SCOPED_TRACE(stakeFile);
        ASSERT_TRUE(road.Compute(Path(name)));
        const RoadResult built = road.BuildStakeTable({.layout = layout, .newAlgorithm = newAlgorithm}, job);
        ASSERT_TRUE(built) << built.Message().toStdString();
        const QByteArray bytes = support::BytesOf(Path(stakeFile));
        EXPECT_EQ(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(32), digest);
        QFile::remove(Path(stakeFile));
    }
}

/// Many stretches, so that the search passes over whole runs of them.
TEST_F(StakeFiles, PointsBesideALongRoadAreLocatedWhereTheyWereSet)
{
    ASSERT_TRUE(platform::WriteLines(Path("winding.rod"), WindingRoad()));
    ASSERT_TRUE(road.Compute(Path("winding.rod")));
    std::mt19937 random(7);
    std::uniform_real_distribution<double> chainages(road.Records().startChainage,
                                                     road.Records().endChainage);
    std::uniform_real_distribution<double> offsets(-40, 40);
    for (int i = 0; i < 5000; ++i) {
        const Station station{chainages(random), offsets(random)};
        const std::optional<Station> found =
            road.PointToChainage(road.ChainageToPoint(station).value().point);
        ASSERT_TRUE(found) << station.chainage;
        EXPECT_NEAR(found->chainage, station.chainage, 1e-6);
        EXPECT_NEAR(found->offset, station.offset, 1e-6);
    }
}

} // namespace
} // namespace fieldcalc
