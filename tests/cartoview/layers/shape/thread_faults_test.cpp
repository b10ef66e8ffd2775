#include "cartoview/layers/shape/color_database.h"
#include "cartoview/layers/shape/feature_file.h"
#include "cartoview/layers/shape/shape_source.h"
#include "platform/binary.h"
#include "tests/cartoview/layers/shape/shape_fixture.h"
#include "tests/support/refused_threads.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <system_error>
#include <thread>

namespace cartoview {
namespace {

using testing::ElementsAreArray;

constexpr int columns = 400;
constexpr int rows = 200;
constexpr int featureCount =
    columns * rows; ///< so many that the rows load in four runs, where there are the threads

/// Boxes of 1 m, 2 m apart, whose envelopes and sizes are exact in single precision: the layer then draws
/// them in the order of their rows. Their names repeat from row to row and come anew in every run.
ShapeContents Boxes()
{
    ShapeContents contents{{}, {{"名称"}}};
    for (int fid = 0; fid < featureCount; ++fid) {
        const int column = fid % columns;
        const int row = fid / columns;
        const QString name = fid % 3 == 0 ? QString("地%1").arg(fid / 997) : QString("甲%1").arg(fid % 11);
        contents.rows.push_back({BoxWkt(2 * column, 2 * row, 2 * column + 1, 2 * row + 1), {name}});
    }
    return contents;
}

class ThreadFaults : public ShapeFixture {
protected:
    ThreadFaults() : item(WriteShapes("boxes.shp", Boxes()))
    {
        QByteArray table = support::BytesOf(Path("boxes.dbf"));
        const auto firstRow = platform::BinaryReader(table).Get<std::uint16_t>(8);
        const auto rowSize = platform::BinaryReader(table).Get<std::uint16_t>(10);
        for (const int fid : deleted) {
            table[firstRow + fid * rowSize] = '*';
        }
        Write("boxes.dbf", table);
        ViewFrom({80, -1}, 0.5); // across the starts of the second and third runs
    }

    /// What a load gave: the picture, and the cache that the layer writes when it goes.
    struct Loaded {
        QImage picture;
        QByteArray cache;
        std::vector<int> percents;
    };

    Loaded Load(const QString& screenshot)
    {
        QFile::remove(Path("boxes.shpinf"));
        EXPECT_TRUE(Show(item));
        Loaded loaded{Picture(), {}, percents};
        Screenshot(screenshot);
        RemoveLayer();
        loaded.cache = support::BytesOf(Path("boxes.shpinf"));
        return loaded;
    }

    /// The FIDs in the cache's order.
    static std::vector<int> FidsOf(const QByteArray& cache)
    {
        constexpr qsizetype recordSize = 28;
        std::vector<int> fids;
        for (qsizetype record = 0; record < cache.size(); record += recordSize) {
            fids.push_back(platform::BinaryReader(cache).Get<std::int32_t>(record));
        }
        return fids;
    }

    /// Every row but the deleted, in order, and a record without a FID for each deleted one.
    static std::vector<int> EveryRowInOrder()
    {
        std::vector<int> fids;
        for (int fid = 0; fid < featureCount; ++fid) {
            if (std::ranges::find(deleted, fid) == deleted.end()) {
                fids.push_back(fid);
            }
        }
        fids.resize(featureCount, -1);
        return fids;
    }

    /// 0 to 100, as a load tells them when it tells each.
    static std::vector<int> EveryPercent()
    {
        std::vector<int> percents(101);
        std::iota(percents.begin(), percents.end(), 0);
        return percents;
    }

    /// Whether the box of that row is drawn; the view moves to it.
    bool DrawnAt(int fid)
    {
        const Coordinate centre{2.0 * (fid / columns) + 0.5, 2.0 * (fid % columns) + 0.5};
        ViewAround(centre, 0.01);
        return ColorAt(centre) != white;
    }

    static constexpr std::array deleted{3, 20'000, 40'000, 79'999};
    MapConfigItem item;
};

TEST_F(ThreadFaults, WhereNoThreadCanStartALargeFileLoadsEveryRowInOrderAsWithThreads)
{
    const Loaded threaded = Load("shape-load-on-threads");
    ASSERT_EQ(FidsOf(threaded.cache), EveryRowInOrder());
    ASSERT_FALSE(threaded.picture.isNull());

    Loaded refused;
    {
        const support::RefusedThreads noThreads;
        ASSERT_THROW(std::thread([] {}).join(), std::system_error) << "threads are refused";
        EXPECT_NO_THROW(refused = Load("shape-load-without-threads"));
    }
    EXPECT_THAT(prompts.TakeTexts(), testing::IsEmpty()) << "deleted rows are no damage";
    EXPECT_EQ(refused.cache, threaded.cache);
    EXPECT_EQ(refused.picture, threaded.picture);
    EXPECT_THAT(refused.percents, ElementsAreArray(EveryPercent())) << "this thread tells each run";
}

TEST_F(ThreadFaults, OneReaderLoadsEveryRowInOrderAsFourDo)
{
    const Loaded four = Load("shape-load-four-readers");
    SetMostShapeReaders(1);
    const Loaded one = Load("shape-load-one-reader");
    SetMostShapeReaders(4);
    EXPECT_EQ(FidsOf(one.cache), EveryRowInOrder());
    EXPECT_EQ(one.cache, four.cache);
    EXPECT_EQ(one.picture, four.picture);
    EXPECT_THAT(one.percents, ElementsAreArray(EveryPercent()));
}

TEST_F(ThreadFaults, AStopEndsEveryRunWithOrWithoutThreads)
{
    ASSERT_TRUE(Show(item));
    for (const bool threadsRefused : {false, true}) {
        SCOPED_TRACE(threadsRefused ? "threads refused" : "on threads");
        CMap_Shape& layer = Layer();
        layer.Clear();
        QFile::remove(Path("boxes.shpinf"));
        std::vector<int> told;
        std::optional<int> stoppedAt;
        const auto stop = [&](int percent) {
            told.push_back(percent);
            if (percent >= 10 && !stoppedAt) {
                stoppedAt = percent;
                layer.StopLoading();
            }
        };
        std::optional<support::RefusedThreads> noThreads;
        if (threadsRefused) {
            noThreads.emplace();
        }
        EXPECT_FALSE(layer.LoadShapeData({.onPercent = stop}));
        noThreads.reset();
        ASSERT_TRUE(stoppedAt);
        // Every run reads at most one feature more, and a thread counts in steps of less than a hundredth.
        EXPECT_LE(told.back(), *stoppedAt + 1) << testing::PrintToString(told);
        EXPECT_TRUE(DrawnAt(0));
        // No later run has read its share before all of them together have read a quarter.
        if (*stoppedAt < 25) {
            EXPECT_FALSE(DrawnAt(featureCount / 4 - 1)) << "the first run stopped";
            EXPECT_FALSE(DrawnAt(featureCount / 2 - 1)) << "the second run stopped";
            EXPECT_FALSE(DrawnAt(featureCount - 2)) << "the last run stopped";
        }
    }
    RemoveLayer();
    EXPECT_FALSE(QFile::exists(Path("boxes.shpinf")));
}

TEST_F(ThreadFaults, WhereNoThreadCanStartTheColourFileIsMadeAsOnOneThread)
{
    const std::unique_ptr<FeatureFile> file = FeatureFile::Open(item.path);
    ASSERT_TRUE(file && file->CanStartAnywhere());
    std::vector<int> told;
    const auto create = [&](const QString& name, int runs) {
        const color_database::Making making{.runs = runs,
                                            .palette = CDefine_Map([next = 0U]() mutable { return next++; })};
        told.clear();
        const LoadProgress progress{.onPercent = [&](int percent) { told.push_back(percent); }};
        EXPECT_EQ(color_database::Create(Path(name), "colours", *file, progress, making), std::nullopt);
        return support::BytesOf(Path(name));
    };
    const QByteArray alone = create("alone.shc", 1);
    const std::vector<int> toldAlone = told;
    ASSERT_EQ(toldAlone.back(), 100);
    const support::RefusedThreads noThreads;
    EXPECT_EQ(create("refused.shc", 0), alone) << "in as many runs as would pay";
    EXPECT_EQ(told, toldAlone);
}

} // namespace
} // namespace cartoview
