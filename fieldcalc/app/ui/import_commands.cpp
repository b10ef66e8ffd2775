#include "fieldcalc/app/ui/import_commands.h"

#include "fieldcalc/app/curve_table.h"
#include "fieldcalc/app/dc_import.h"
#include "fieldcalc/app/kml_export.h"
#include "fieldcalc/app/raw_data_tools.h"
#include "fieldcalc/app/ui/column_layout_dlg.h"
#include "fieldcalc/app/ui/file_conversion.h"
#include "fieldcalc/app/ui/rtk_upgrade_dlg.h"
#include "fieldcalc/engine/workspace.h"
#include "platform/environment.h"
#include "platform/files.h"

namespace fieldcalc {
namespace {

using platform::Icon;

void OnExportKml(const CommandContext& /*context*/)
{
    ChooseAndConvert({.chooser = {"打开数据文件", "Quilix文件(*.RTK);;Quilix文件(*.BLH);;Orvane文件(*.ORG)"},
                      .targetOf = Beside("kml"),
                      .convert = ExportPointsToKml,
                      .success = {"数据转换成功!\n请查看:%1", "提示", Icon::Information}});
}

void OnExcelRoadTable(const CommandContext& /*context*/)
{
    ChooseAndConvert({.chooser = {"打开excel表格文件", "直曲表excel线路文件(*.xls)"},
                      .targetOf = Beside("ip"),
                      .convert = ImportCurveTable,
                      .success = {"文件转换完毕，请检查文件 %1", "提示", Icon::Information}});
}

void OnImportDc(const CommandContext& context)
{
    const auto path = platform::ChooseFileToOpen(
        {.title = "导入DC文件", .filter = "DC文件(*.dc)", .proposal = platform::CurrentFolders().program});
    if (!path) {
        return;
    }
    switch (ImportDcFile(*path, context.workspace.Job())) {
    case DcImport::Done:
        platform::ShowMessage("Read DC File Successful!");
        break;
    case DcImport::Missing:
        platform::ShowMessage("The .DC File is not exist!");
        break;
    case DcImport::Failed:
        platform::ShowMessage("Open .DC File Failed!");
        break;
    }
}

/// The result of "lake.org" is "lake<mark>.org".
void RewriteRawFiles(const Converter& convert, QChar mark)
{
    const auto markedName = [mark](const QString& source) {
        QString target = platform::WithExtension(source, u"org");
        return target.insert(target.lastIndexOf(u'.'), mark);
    };
    const FileConversion conversion{.chooser = {"原始数据合并", "原始测量数据文件(*.org)"},
                                    .targetOf = markedName,
                                    .convert = convert,
                                    .success = {"数据转换成功!", {}, Icon::Information}};
    ConvertAll(conversion, platform::ChooseFilesToOpen(conversion.chooser));
}

void OnWaterDepth(const CommandContext& /*context*/)
{
    RewriteRawFiles(CorrectWaterDepths, u'X');
}

void OnMergeRawData(const CommandContext& /*context*/)
{
    RewriteRawFiles(MergeRawData, u'n');
}

void OnFileConvert(const CommandContext& context)
{
    CColumnLayoutDlg(context.workspace.JobPath(), context.window).exec();
}

} // namespace

void AddImportCommands(CommandTable& table)
{
    table.Add(Command::ExportKml, OnExportKml);
    table.Add(Command::ExcelRoadTable, OnExcelRoadTable);
    table.Add(Command::ImportDc, OnImportDc);
    table.Add(Command::WaterDepth, OnWaterDepth);
    table.Add(Command::MergeRawData, OnMergeRawData);
    table.Add(Command::RtkFormatConvert, ShowDialog<CRtkUpgradeDlg>);
    table.Add(Command::FileConvert, OnFileConvert);
}

} // namespace fieldcalc
