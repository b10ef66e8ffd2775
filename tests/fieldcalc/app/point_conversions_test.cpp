#include "fieldcalc/app/column_layout.h"
#include "fieldcalc/app/curve_table.h"
#include "fieldcalc/app/custom_format_file.h"
#include "fieldcalc/app/kml_export.h"
#include "fieldcalc/app/raw_data_tools.h"
#include "fieldcalc/app/rtk_upgrade.h"
#include "tests/support/damaged_copies.h"
#include "tests/support/sandbox.h"

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

namespace fieldcalc {
namespace {

using support::BytesOf;
using support::TextOf;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Optional;

using Placemark = std::tuple<std::string, double, double, double>;

/// Name, latitude, longitude and height, as OGR reads them.
std::vector<Placemark> PlacemarksOf(const QString& path)
{
    GDALAllRegister();
    const char* drivers[] = {"KML", nullptr};
    const GDALDatasetUniquePtr file(GDALDataset::Open(qUtf8Printable(path), GDAL_OF_VECTOR, drivers));
    std::vector<Placemark> placemarks;
    if (file && file->GetLayerCount() > 0) {
        for (const auto& feature : *file->GetLayer(0)) {
            const OGRPoint* point = feature->GetGeometryRef()->toPoint();
            placemarks.emplace_back(feature->GetFieldAsString("Name"), point->getY(), point->getX(),
                                    point->getZ());
        }
    }
    return placemarks;
}

auto IsPlacemark(const std::string& name, double latitude, double longitude, double height)
{
    constexpr double tolerance = 3e-10;
    return FieldsAre(name, DoubleNear(latitude, tolerance), DoubleNear(longitude, tolerance), height);
}

/// A raw record of that many fields, all "f" but the name and the depth.
QByteArray RawRecord(const QByteArray& name, const QByteArray& depth, qsizetype fieldCount = 33)
{
    QByteArrayList fields(40, "f");
    fields[0] = name;
    fields[20] = depth;
    return fields.first(fieldCount).join(',') + "\r\n";
}

ConversionResult ToFirstLayout(const QString& source, const QString& target)
{
    return ConvertColumns(source, target, ColumnLayouts().front());
}

using PointConversions = support::Sandbox;

TEST_F(PointConversions, KmlHoldsThePointsOfEachKindOfFile)
{
    const QString points = "Rem,30.1,114.1,1\r\n"
                           "桥墩<1>&,30.3036,114.241845,45.678,KZD\r\n"
                           "\r\n"
                           "REM note\r\n"
                           "REM,-33.30,-70.15";
    const QString kml = Path("out.kml");
    for (const char* name : {"a.rtk", "a.BLH"}) {
        ASSERT_TRUE(ExportPointsToKml(WriteText(name, points), kml));
        EXPECT_THAT(PlacemarksOf(kml), ElementsAre(IsPlacemark("桥墩<1>&", 30.51, 114.405125, 45.678),
                                                   IsPlacemark("REM", -33.5, -70.25, 0)));
    }

    ASSERT_TRUE(ExportPointsToKml(
        WriteText("a.org", "点名,编码,时间,纬度,经度,高\nRem1,a,b,30.30,114.15,12.5\n"), kml));
    EXPECT_THAT(PlacemarksOf(kml), ElementsAre(IsPlacemark("Rem1", 30.5, 114.25, 12.5)));

    ASSERT_TRUE(ExportPointsToKml(WriteText("a.txt", points), kml));
    EXPECT_TRUE(BytesOf(kml).endsWith("<open>1</open>\r\n</Folder>\r\n</kml>\r\n"));
}

TEST_F(PointConversions, EachRecordGetsTheDepthOfTheNext)
{
    const QString source =
        Write("a.org", "header\r\n" + RawRecord("桩1", "1.1", 35) + "\r\n" + RawRecord("2", "2.2") +
                           RawRecord("3", "", 20) + RawRecord("4", "4.4"));

    ASSERT_TRUE(CorrectWaterDepths(source, Path("out")));

    EXPECT_EQ(BytesOf(Path("out")), RawRecord("桩1", "2.2") + RawRecord("2", "") +
                                        RawRecord("3", "4.4", 21).chopped(2) + QByteArray(12, ',') + "\r\n");
    ASSERT_TRUE(CorrectWaterDepths(Write("one.org", "header\n" + RawRecord("1", "1.1")), Path("out")));
    EXPECT_EQ(BytesOf(Path("out")), "");
    EXPECT_EQ(CorrectWaterDepths(Write("empty.org", ""), Path("out")).fault, ConversionFault::Malformed);
}

TEST_F(PointConversions, MergingKeepsWhatFollowsTheFirstStarOfADepth)
{
    const QString source = Write("a.org", "header\r\n" + RawRecord("1*", "A*12.3") + RawRecord("2", "4.5") +
                                              RawRecord("3", "A*B*6"));

    ASSERT_TRUE(MergeRawData(source, Path("out")));

    EXPECT_EQ(BytesOf(Path("out")), RawRecord("1*", "12.3") + RawRecord("2", "4.5") + RawRecord("3", "B*6"));
}

TEST_F(PointConversions, OldRtkAnglesBecomeDegreesMinutesAndSeconds)
{
    const QString source = WriteText("old.rtk", "P1,30.5,114.25,12.3,a,b,c,dropped\n"
                                                "\n"
                                                "桩2,-30.123456789,114.999999999\r\n"
                                                " Rem,x\r\n"
                                                "Rem 基站,30.5");

    ASSERT_TRUE(UpgradeRtkFile(source, Path("new.rtk")));

    EXPECT_EQ(TextOf(Path("new.rtk")), "P1,30.30000000,114.15000000,12.3,a,b,c\r\n"
                                       "桩2,-30.07244444,115.00000000,,,,\r\n"
                                       " Rem,0.00000000,0.00000000,,,,\r\n"
                                       "Rem 基站,30.5\r\n");
}

TEST_F(PointConversions, EachColumnLayoutWritesWhatItsCaptionSays)
{
    const QString source = WriteText("a.dat", "K1,3000.1,500.2,12.3,控制点,dropped\r\n\r\n");
    QStringList results;
    for (const ColumnLayout& layout : ColumnLayouts()) {
        ASSERT_TRUE(ConvertColumns(source, Path("out"), layout));
        results.append(layout.Caption() + ": " + TextOf(Path("out")));
    }
    EXPECT_THAT(results, ElementsAre("点名,编码,Y坐标,X坐标,H坐标: K1,控制点,500.2,3000.1,12.3\r\n",
                                     "点名 编码 Y坐标 X坐标 H坐标: K1 控制点 500.2 3000.1 12.3\r\n",
                                     "点名,编码,X坐标,Y坐标,H坐标: K1,控制点,3000.1,500.2,12.3\r\n",
                                     "点名 编码 X坐标 Y坐标 H坐标: K1 控制点 3000.1 500.2 12.3\r\n",
                                     "点名,X坐标,Y坐标,H坐标,编码: K1,3000.1,500.2,12.3,控制点\r\n",
                                     "点名 X坐标 Y坐标 H坐标 编码: K1 3000.1 500.2 12.3 控制点\r\n"));
}

TEST_F(PointConversions, AFailureLeavesTheEarlierTarget)
{
    const QString points = Write("a.rtk", RawRecord("1", "1") + RawRecord("2", "2") + RawRecord("3", "3"));
    const QString workbook = CopyFromSource("tests/fieldcalc/app/data/curve_table.xls");
    const QString target = Write("target", "earlier");
    for (const auto convert : {ExportPointsToKml, CorrectWaterDepths, MergeRawData, UpgradeRtkFile,
                               ToFirstLayout, ImportCurveTable}) {
        EXPECT_EQ(convert(Path("missing.rtk"), target).fault, ConversionFault::Unreadable);
        const QString source = convert == ImportCurveTable ? workbook : points;
        const auto onFullDisk = [&] {
            const support::FullDisk full;
            return convert(source, target);
        };
        EXPECT_EQ(onFullDisk().fault, ConversionFault::Unwritable);
        EXPECT_EQ(BytesOf(target), "earlier");
    }
}

TEST_F(PointConversions, DamagedPointsGiveOnlyFiniteNumbers)
{
    const QString source =
        WriteText("a.rtk", "Rem 基站\r\n桩1,30.3036,114.2418,45.6,a,b,c\r\n" + RawRecord("2", "A*3"));
    const auto convertAll = [&] {
        for (const auto convert : {CorrectWaterDepths, MergeRawData, UpgradeRtkFile, ToFirstLayout}) {
            EXPECT_TRUE(convert(source, Path("out")) || BytesOf(source).trimmed().isEmpty());
        }
        EXPECT_TRUE(LoadCustomLayouts(source));
        ASSERT_TRUE(ExportPointsToKml(source, Path("out")));
        EXPECT_FALSE(BytesOf(Path("out")).contains("itude>inf") ||
                     BytesOf(Path("out")).contains("itude>nan"));
    };
    support::ForEachDamagedFile(source, convertAll, 60);
}

TEST_F(PointConversions, CustomFormatsAreCreatedOnceAndThenListed)
{
    EXPECT_EQ(CustomFormatPath({}), "fot");
    const QString path = CustomFormatPath(Path("A.PRJ"));
    EXPECT_THAT(LoadCustomLayouts(path), Optional(IsEmpty()));
    EXPECT_EQ(TextOf(Path("A.fot")), "Torv格式,dat,Tovar成图软件软件格式,AXEXCXBXD\r\n");

    WriteText("A.fot", TextOf(path) + "\r\nother,txt,,?FY?GHIJKLZ");
    EXPECT_THAT(LoadCustomLayouts(path),
                Optional(ElementsAre("点名,编码,Y坐标,X坐标,高程", "状态  HRMSVRMS卫星数PDOP时间其它\r\n")));
    EXPECT_FALSE(LoadCustomLayouts(Path("no folder/A.fot")));
}

} // namespace
} // namespace fieldcalc
