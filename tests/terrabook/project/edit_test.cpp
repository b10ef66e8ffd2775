#include "platform/binary.h"
#include "tests/terrabook/project/project_fixture.h"

#include <QDir>

namespace terrabook {
namespace {

using namespace support;

std::vector<qsizetype> Differences(const QByteArray& first, const QByteArray& second)
{
    EXPECT_EQ(first.size(), second.size());
    std::vector<qsizetype> positions;
    for (qsizetype position = 0; position < std::min(first.size(), second.size()); ++position) {
        if (first[position] != second[position]) {
            positions.push_back(position);
        }
    }
    return positions;
}

class EditTest : public ProjectFixture {
protected:
    const std::vector<Fix> outline{{22, 113}, {22.1, 113}, {22.1, 113.1}};
    const std::vector<Feature> namesakes{{.name = "A", .position = {21, 113}, .deleted = true},
                                         PointFeature("A", {22, 113}),
                                         PointFeature("A", {23, 113}),
                                         LineFeature("A", outline)};
};

TEST_F(EditTest, DeletingChangesOneByteOfThatVeryEntity)
{
    const QString path = Open(namesakes);
    const QByteArray before = BytesOf(path);
    const qsizetype firstIndex = before.indexOf("IDX") + 12;

    ASSERT_EQ(project.DeleteEntityFromFile(data.lines.at(0).source), EditResult::Done);
    EXPECT_THAT(Differences(before, BytesOf(path)), testing::ElementsAre(firstIndex + 3 * 72 + 2));
    EXPECT_TRUE(data.lines.empty());

    ASSERT_EQ(project.DeleteEntityFromFile(data.points.at(1).source), EditResult::Done);
    ASSERT_EQ(data.points.size(), 1);
    EXPECT_EQ(data.points[0].latitude, 22);
}

TEST_F(EditTest, UpdatingWritesOnlyTheFieldsWhereverABlockEndSplitsThem)
{
    // Each round takes 92 + 92 + 100 bytes, so 121 rounds put a block's end at every offset of each kind.
    std::vector<Feature> features;
    for (int round = 0; round < 121; ++round) {
        features.insert(features.end(),
                        {PointFeature("旧的名称", {22, 113}), LineFeature("旧的名称", outline),
                         SurfaceFeature("旧的名称", outline)});
    }
    const QString path = Open(features);

    int edits = 0;
    for (std::size_t number = 0; number < features.size(); ++number) {
        const std::size_t round = number / 3;
        const std::size_t roomInBlock = 484 - (round * 284 + number % 3 * 92) % 484;
        if (roomInBlock < 60 || roomInBlock > 84) {
            continue;
        }
        const auto target = [&]() -> const Entity& {
            const Entity* kinds[] = {&data.points.at(round), &data.lines.at(round), &data.surfaces.at(round)};
            return *kinds[number % 3];
        };
        const QByteArray before = BytesOf(path);
        ASSERT_EQ(project.UpdateEntityInFile(target().source, {"新", -2.5F, 0.1F, -0.3F}), EditResult::Done);
        EXPECT_THAT(std::tuple(target().name, target().horizontalDistance, target().verticalDistance),
                    testing::FieldsAre("新", 0.1F, -0.3F));

        Feature& feature = features[number];
        feature.name = "新";
        feature.direction = feature.kind == FeatureKind::Point ? -2.5F : 2;
        feature.horizontalDistance = 0.1F;
        feature.verticalDistance = -0.3F;
        const QByteArray rebuilt = ProjectFileBytes(features);
        const QByteArray after = BytesOf(path);
        const std::vector<qsizetype> changed = Differences(before, after);
        EXPECT_EQ(changed.size(), feature.kind == FeatureKind::Point ? 8 + 2 + 4 + 4 : 8 + 1 + 4 + 4);
        for (const qsizetype position : changed) {
            EXPECT_EQ(after[position], rebuilt[position]) << position;
        }
        ++edits;
    }
    EXPECT_EQ(edits, 3 * 7);
}

TEST_F(EditTest, ALineKeepsTheSignOfItsDirection)
{
    Open(namesakes);
    for (const auto& [typed, kept] : {std::pair{5.0F, 1}, {0.7F, 0}, {-1.0F, -1}}) {
        ASSERT_EQ(project.UpdateEntityInFile(data.lines.at(0).source, {"A", typed}), EditResult::Done);
        EXPECT_EQ(data.lines.at(0).direction, kept);
    }
}

TEST_F(EditTest, TheIndexRecordsOwnPointerIsNotTrusted)
{
    platform::BinaryWriter file(ProjectFileBytes({PointFeature("A", {22, 113})}));
    file.PutBytes(file.Bytes().indexOf("IDX") + 12 + 3, QByteArray(5, '\0'));
    ASSERT_TRUE(project.OpenProject(Write("p.tgs", file.Bytes())));

    ASSERT_EQ(project.UpdateEntityInFile(data.points.at(0).source, {"A", 90}), EditResult::Done);
    EXPECT_EQ(data.points.at(0).direction, 90);
}

TEST_F(EditTest, ANameMustFitUnlessItStays)
{
    const QString tooLong(30, u'长');
    const QString path = Open({PointFeature(tooLong, {22, 113})});
    const auto rename = [&](const QString& name) {
        return project.UpdateEntityInFile(data.points.at(0).source, {name, 1});
    };
    EXPECT_EQ(rename(tooLong), EditResult::Done);
    EXPECT_EQ(data.points.at(0).name, tooLong);
    EXPECT_EQ(rename(tooLong.chopped(1) + u'x'), EditResult::Done);

    const QByteArray before = BytesOf(path);
    for (const QString& name : {tooLong, QString("한"), QString(u'a') + QChar() + u'b'}) {
        EXPECT_EQ(rename(name), EditResult::BadName);
    }
    EXPECT_EQ(BytesOf(path), before);
}

TEST_F(EditTest, ARenameThatWouldNotShowIsRefused)
{
    platform::BinaryWriter file(
        ProjectFileBytes({PointFeature("A", {22, 113}), PointFeature("B", {23, 113})}));
    const qsizetype secondIndex = file.Bytes().indexOf("IDX") + 12 + 72;
    const qsizetype secondRecord = file.Bytes().indexOf("DAT") + 12 + 92;
    file.Put<std::uint16_t>(secondIndex, 1);
    file.Put<std::uint16_t>(secondRecord, 1);
    const QString path = Write("repeated id.tgs", file.Bytes());
    ASSERT_TRUE(project.OpenProject(path));

    EXPECT_EQ(project.UpdateEntityInFile(data.points.at(1).source, {"C", 90}), EditResult::BorrowedName);
    EXPECT_EQ(BytesOf(path), file.Bytes());

    ASSERT_EQ(project.UpdateEntityInFile(data.points.at(1).source, {"A", 90}), EditResult::Done);
    EXPECT_EQ(data.points.at(1).direction, 90);
    EXPECT_EQ(project.UpdateEntityInFile(data.points.at(0).source, {"C"}), EditResult::Done);
}

TEST_F(EditTest, OnlyTheOpenProjectIsEditedAndItsReloadDropsImports)
{
    const QString path = Open(namesakes);
    const QString other = Write("other.tgs", BytesOf(path));
    ASSERT_TRUE(project.ImportProject(other));
    ASSERT_TRUE(project.LoadTrackFile(Write("t.trk", TrackFileBytes({"A", outline}))));

    EXPECT_EQ(project.DeleteEntityFromFile(data.lines.at(1).source), EditResult::NotInProject);
    EXPECT_EQ(project.UpdateEntityInFile(data.lines.at(1).source, {"B"}), EditResult::NotInProject);
    EXPECT_EQ(BytesOf(path), BytesOf(other));

    EXPECT_EQ(project.UpdateEntityInFile(data.lines.at(0).source, {"B"}), EditResult::Done);
    EXPECT_EQ(NamesOf(data.lines), QStringList{"B"});
    EXPECT_TRUE(data.tracks.empty());
}

TEST_F(EditTest, AFailedEditLeavesTheFileAndTheDataAsTheyWere)
{
    const QString path = Open(namesakes);
    const RecordSource source = data.points.at(0).source;
    {
        const FullDisk fullDisk(1000);
        EXPECT_EQ(project.DeleteEntityFromFile(source), EditResult::Unwritable);
    }
    EXPECT_EQ(BytesOf(path), ProjectFileBytes(namesakes));
    EXPECT_EQ(QDir(Path()).entryList(QDir::Files | QDir::Hidden), QStringList{"工地.tgs"});

    const QByteArray nextDay = ProjectFileBytes({PointFeature("A", {31, 113}), PointFeature("A", {32, 113})});
    Write("工地.tgs", nextDay);
    EXPECT_EQ(project.DeleteEntityFromFile(source), EditResult::FileChanged);
    EXPECT_EQ(BytesOf(path), nextDay);

    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(project.DeleteEntityFromFile(source), EditResult::Unreadable);
    EXPECT_EQ(data.points.size(), 2);
}

} // namespace
} // namespace terrabook
