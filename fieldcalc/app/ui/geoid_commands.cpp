#include "fieldcalc/app/ui/geoid_commands.h"

#include "fieldcalc/app/grid_conversions.h"
#include "fieldcalc/app/ui/file_conversion.h"
#include "fieldcalc/engine/ui/egm96_dlg.h"
#include "fieldcalc/engine/ui/geoid_dlgs.h"

namespace fieldcalc {
namespace {

CommandTable::Handler GridConversion(const platform::FileRequest& chooser, const Converter& convert,
                                     const QString& extension)
{
    const FileConversion conversion{
        .chooser = chooser,
        .targetOf = Beside(extension),
        .convert = convert,
        .success = {"转换完成!\r\n转换文件名: %1", "提示:", platform::Icon::Information},
    };
    return [conversion](const CommandContext& /*context*/) { ChooseAndConvert(conversion); };
}

} // namespace

void AddGeoidCommands(CommandTable& table)
{
    table.Add(Command::Egm96, ShowDialog<CEgm96Dlg>);
    table.Add(Command::GeoidModel, ShowDialog<CGeoidModelDlg>);
    table.Add(Command::GeoidSplit, ShowDialog<CGeoidSplitDlg>);

    const platform::FileRequest txt{"打开徕卡水准文件", "徕卡水准文件(*.txt)"};
    const platform::FileRequest geo{"打开徕卡水准文件", "徕卡水准文件(*.geo)"};
    const platform::FileRequest out{"打开水准文件", "徕卡水准文件(*.out)"};
    const platform::FileRequest gri{"打开水准文件", "水准文件(*.gri)"};
    const platform::FileRequest ggf{"原始数据合并", "原始测量数据文件(*.ggf)"};
    const platform::FileRequest csv{"原始数据合并", "原始测量数据文件(*.csv)"};
    table.Add(Command::LeicaTextToTgf, GridConversion(txt, LeicaTextToTgf, "tgf"));
    table.Add(Command::LeicaTextToGgf, GridConversion(txt, LeicaTextToGgf, "ggf"));
    table.Add(Command::GeoToText, GridConversion(geo, GeoToText, "GGG"));
    table.Add(Command::OutToTgf, GridConversion(out, OutToTgf, "tgf"));
    table.Add(Command::GriToGgf, GridConversion(gri, GriToGgf, "ggf"));
    table.Add(Command::GriToTgf, GridConversion(gri, GriToTgf, "tgf"));
    table.Add(Command::GgfToTgf, GridConversion(ggf, GgfToTgf, "tgf"));
    table.Add(Command::CsvToGgf, GridConversion(csv, CsvToGgf, "GGF"));
}

} // namespace fieldcalc
