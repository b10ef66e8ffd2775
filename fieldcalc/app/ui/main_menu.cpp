#include "fieldcalc/app/ui/main_menu.h"

#include "fieldcalc/engine/ui/bilingual.h"

#include <QMenu>
#include <QMenuBar>

#include <optional>
#include <vector>

namespace fieldcalc {
namespace {

/// A command, or else a menu of further items. It is missing from a language in which it has no text.
struct MenuItem {
    Bilingual text;
    std::optional<Command> command{};
    std::vector<MenuItem> items{};
};

MenuItem Menu(Bilingual title, std::vector<MenuItem> items)
{
    return {.text = title, .items = std::move(items)};
}

MenuItem JobMenu()
{
    return Menu({"作业设置", "&Job"}, {
                                          {{"新建作业", "&New Job"}, Command::NewJob},
                                          {{"打开作业", "&Open Job"}, Command::OpenJob},
                                          {{"保存作业", "&Save Job"}, Command::SaveJob},
                                          {{"导入DC参数"}, Command::ImportDc},
                                          {{"退出", "&Exit"}, Command::Exit},
                                      });
}

MenuItem ParameterMenu()
{
    return Menu({"参数设置", "&Parameter"},
                {
                    {{"源椭球系", "Source Ellipsoid"}, Command::SourceEllipsoid},
                    {{"目标椭球系", "Target Ellipsoid"}, Command::TargetEllipsoid},
                    {{"投影设置", "Project Setting"}, Command::Projection},
                    {{"四参数设置", "Four Parameters"}, Command::FourParameters},
                    {{"校正参数", "Adjustment Parameters"}, Command::CorrectionParameters},
                    {{"拟合参数", "Interpolation Parameters"}, Command::FitParameters},
                    {{"七参数设置", "Seven Parameters"}, Command::SevenParameters},
                    {{"换带设置", "Change Lon."}, Command::ZoneChange},
                    {{"English", "English"}, Command::LanguageEnglish},
                    {{"中文版", "Chinese"}, Command::LanguageChinese},
                    {{"平面校正参数"}, Command::PlaneCorrection},
                    {{"高程校正参数"}, Command::HeightCorrection},
                    {{"高程模式选择"}, Command::HeightMode},
                    {{"自定义椭球"}, Command::EditEllipsoidFile},
                });
}

MenuItem ToolMenu()
{
    return Menu({"实用工具", "&Tool"},
                {
                    {{"四参数计算", "Calculate Four Parameters"}, Command::FourParameterCalc},
                    {{"七参数计算", "Calculate Seven Parameters"}, Command::SevenParameterCalc},
                    {{"拟合参数计算", "Calculate Interpolation Parameters"}, Command::HeightFitXY},
                    {{"拟合参数计算(BL)"}, Command::HeightFitBL},
                    Menu({"道路设计", "Road Design"},
                         {
                             {{"元素模式", "Element Method"}, Command::RoadElementMode},
                             {{"交点模式", "Intersetion Method"}, Command::RoadIntersectionMode},
                         }),
                    {{"大地水准模型"}, Command::GeoidModel},
                    {{"空间距离计算"}, Command::SpatialDistance},
                    Menu({"其它功能"},
                         {
                             {{"省电模式"}, Command::PowerSave},
                             {{"网络对时"}, Command::NetworkTime},
                         }),
                    {{"导出ＫＭＬ"}, Command::ExportKml},
                    {{"校正参数计算"}, Command::CorrectionCalc},
                    {{"Excel读取"}, Command::ExcelRoadTable},
                    {{"五参数计算(手持机)"}, Command::FiveParamCalc},
                    {{"水准格式转换(TGF)"}, Command::LeicaTextToTgf},
                    {{"水准格式转换(GGF)"}, Command::LeicaTextToGgf},
                    {{"水准格式转换(OUT)"}, Command::OutToTgf},
                    {{"GEO格式转换(GEO)"}, Command::GeoToText},
                    {{"GRI格式转换(GGF)"}, Command::GriToGgf},
                    {{"GRI格式转换(TGF)"}, Command::GriToTgf},
                    {{"控制点坐标库"}, Command::SiteCalibration},
                    {{"数据后处理"}, Command::PostProcess},
                    {{"GGF格式转换(TGF)"}, Command::GgfToTgf},
                    {{"水深改正"}, Command::WaterDepth},
                    {{"水准分割"}, Command::GeoidSplit},
                    {{"CSV格式转换(TGF)"}, Command::CsvToGgf},
                });
}

MenuItem HelpMenu()
{
    return Menu({"帮助", "&Help"}, {
                                       {{"关于程序", "&About FieldCalc"}, Command::AppAbout},
                                       {{"使用帮助", "&Help"}, Command::Help},
                                   });
}

void AddItems(QWidget& parent, const std::vector<MenuItem>& items, platform::Language language,
              const std::function<void(Command)>& run)
{
    for (const MenuItem& item : items) {
        const QString text = item.text.In(language);
        if (text.isEmpty()) {
            continue;
        }
        if (!item.command) {
            auto* menu = new QMenu(text, &parent);
            AddItems(*menu, item.items, language, run);
            parent.addAction(menu->menuAction());
        } else {
            parent.addAction(text, &parent, [run, command = *item.command] { run(command); });
        }
    }
}

} // namespace

void FillMainMenu(QMenuBar& bar, platform::Language language, const std::function<void(Command)>& run)
{
    bar.clear();
    for (QMenu* menu : bar.findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
        menu->deleteLater(); // one of its items is running
    }
    AddItems(bar, {JobMenu(), ParameterMenu(), ToolMenu(), HelpMenu()}, language, run);
}

} // namespace fieldcalc
