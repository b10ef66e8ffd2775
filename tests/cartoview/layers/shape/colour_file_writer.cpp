// Another process at work on a colour file, for the tests that kill it or run it beside the layer's open:
//
//   colour_file_writer hold <file.shc> <milliseconds>   a write that reaches the file, committed after that
//                                                       long; for -1 held until it is killed, or for two
//                                                       minutes at most
//   colour_file_writer open <file.shp>                  the layer's open, as a host makes it
//   colour_file_writer import <file.shp> <colours.csv>  the layer's open, then its colour import
//
// It prints "writing" once it is inside its write, and every message the layer has for the user as
// "message: <text>".
#include "cartoview/core/layer_source.h"
#include "cartoview/map_convert.h"
#include "cartoview/shape_fill_colors.h"
#include "cartoview/shape_layer.h"
#include "cartoview/sql.h"
#include "geodesy/angles.h"

#include <QByteArray>
#include <QString>
#include <QThread>

#include <cstdio>
#include <memory>

namespace {

void Say(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

/// Changes the chosen field and every colour, and adds rows enough that pages spill into the file before
/// the commit, which makes it longer than its header says.
int Hold(const QString& path, int milliseconds)
{
    cartoview::CSqlDatabase database;
    database.open(path.toUtf8());
    database.execDML("pragma cache_size = 4;"
                     "begin exclusive transaction;"
                     "update [ColorConfig] set [ColorFiledIndex] = 0;"
                     "update [0] set [Color] = 7;"
                     "update [1] set [Color] = 7;");
    cartoview::CSqlStatement add = database.compileStatement("insert into [0] values(?, 7);");
    constexpr int addedRows = 20'000;
    for (int row = 0; row < addedRows; ++row) {
        add.bind(1, QByteArray("added") + QByteArray::number(row));
        add.execDML();
    }
    Say("writing");
    if (milliseconds < 0) {
        // Then gone without its commit, should the test have died before it killed this.
        constexpr unsigned long longestHold = 120;
        QThread::sleep(longestHold);
        return 1;
    }
    QThread::msleep(milliseconds);
    database.execDML("commit transaction;");
    Say("committed");
    return 0;
}

std::unique_ptr<cartoview::LayerSource> Open(const QString& path, const cartoview::CMapConvert& view)
{
    const cartoview::LayerContext context{
        &view, [](const platform::Message& message) { Say("message: " + message.text.toUtf8()); }};
    std::unique_ptr<cartoview::LayerSource> source =
        cartoview::CreateLayerSource(cartoview::LayerKind::Shape, context);
    source->SetMapItem({.path = path, .kind = cartoview::LayerKind::Shape, .visible = true});
    source->SetSurveySystem({{.a = 6378245, .inverseFlattening = 298.3},
                             {.centralMeridian = geodesy::Radians(114), .falseEasting = 500000, .scale = 1}});
    if (!source->Load({})) {
        Say("message: the layer did not load");
    }
    return source;
}

} // namespace

int main(int argc, char** argv)
{
    const QByteArray mode = argc > 1 ? argv[1] : "";
    if (mode == "hold" && argc == 4) {
        return Hold(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    }
    const cartoview::CMapConvert view;
    if (mode == "open" && argc == 3) {
        Open(QString::fromLocal8Bit(argv[2]), view);
        return 0;
    }
    if (mode == "import" && argc == 4) {
        const std::unique_ptr<cartoview::LayerSource> source = Open(QString::fromLocal8Bit(argv[2]), view);
        auto& layer = dynamic_cast<cartoview::CMap_Shape&>(*source);
        Say("writing");
        if (!layer.GetShapeConfigFillColor().ModeifyColorConfig(QString::fromLocal8Bit(argv[3]), {})) {
            Say("message: the import failed");
        }
        return 0;
    }
    std::fputs("usage: colour_file_writer hold FILE.shc MS | open FILE.shp | import FILE.shp FILE.csv\n",
               stderr);
    return 2;
}
