// Loading a GCD file of five-vertex lines that has no indexes, against a bare SQLite loop over their
// vertices. The second file is ten times the first, and should take little more than ten times as long.

#include "bench/harness.h"
#include "cartoview/layers/gcd/gcd_layer.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <fmt/format.h>

namespace {

using namespace cartoview;

constexpr int vertexCount = 5;

void WriteLines(CSqlDatabase& file, int lineCount)
{
    file.execDML(fmt::format(R"(
        create table AttributeTable(Entity_Name, Entity_Type, Label1, Label2);
        create table Road(Entity_ID text, Name text);
        create table GPSTable(GPS_ID text, LocalPlaneCoordinate_x, LocalPlaneCoordinate_y);
        create table RelationTable(GPS_ID text, Entity_ID text);
        insert into AttributeTable values('Road', 1, 'Name', '');
        with recursive Number(n) as (select 0 union all select n + 1 from Number limit {0} * {1})
            insert into GPSTable select n, 3400000.5 + n / 1000, 500000.5 + n % 1000 from Number;
        insert into RelationTable select GPS_ID, 'R' || (GPS_ID / {1}) from GPSTable;
        insert into Road select distinct Entity_ID, 'road' from RelationTable;)",
                             lineCount, vertexCount));
}

void LoadLayer(const QString& path, int lineCount)
{
    CMap_GCD layer({});
    layer.SetMapItem({.path = path});
    bench::Require(layer.Load({.onPercent = [](int) {}}), "the file loads");
    const auto* last =
        dynamic_cast<CLineData*>(layer.GetEntityData("Road", "R" + QString::number(lineCount - 1)));
    bench::Require(last != nullptr && last->GetPointNum() == vertexCount, "the last line is whole");
}

void ReadVertices(const CSqlDatabase& file, int lineCount)
{
    int read = 0;
    for (CSqlQuery row = file.execQuery("select * from RelationTable natural join GPSTable;"); !row.eof();
         row.nextRow()) {
        ++read;
    }
    bench::Require(read == lineCount * vertexCount, "SQLite reads every vertex");
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QTemporaryDir folder;
    for (const int lineCount : {10'000, 100'000}) {
        const QString path = folder.filePath(QString::number(lineCount) + ".gcd");
        CSqlDatabase file;
        file.open(path.toUtf8());
        WriteLines(file, lineCount);

        const bench::Comparison times =
            bench::Compare([&] { LoadLayer(path, lineCount); }, [&] { ReadVertices(file, lineCount); });
        bench::Report(fmt::format("gcd-load-{}", lineCount), times);
    }
}
