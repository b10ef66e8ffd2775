#include "terrabook/settings/config_file.h"

#include "platform/environment.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/prompts.h"
#include "terrabook/settings/ini_file.h"

#include <QFileInfo>

namespace terrabook {
namespace {

/// The layout of the file, for a `KeyReader` or a `KeyWriter`.
template <typename Visitor, typename Settings>
void VisitKeys(Visitor visitor, Settings& settings)
{
    visitor.Section("CoorSet");
    visitor.Key("strCoordSys", settings.strCoordSys);
    visitor.Key("strSouceName", settings.strSouceName);
    visitor.Key("dSouceA", settings.dSouceA);
    visitor.Key("dSouceF", settings.dSouceF);
    visitor.Key("strName", settings.strName);
    visitor.Key("da", settings.da);
    visitor.Key("df", settings.df);
    visitor.Key("dMeridian", settings.dMeridian);

    visitor.Section("ViewSet");
    visitor.Key("bShowPoint", settings.bShowPoint);
    visitor.Key("bShowLine", settings.bShowLine);
    visitor.Key("bShowSurface", settings.bShowSurface);
    visitor.Key("bShowTrack", settings.bShowTrack);
    visitor.Key("bShowTrackPt", settings.bShowTrackPt);
    visitor.Key("bShowScale", settings.bShowScale);
    visitor.Key("bShowMap", settings.bShowMap);
    visitor.Key("colorPt0", settings.colorPt0);
    visitor.Key("colorPt1", settings.colorPt1);
    visitor.Key("colorLine0", settings.colorLine0);
    visitor.Key("colorLine1", settings.colorLine1);
    visitor.Key("colorSurface0", settings.colorSurface0);
    visitor.Key("colorSurface1", settings.colorSurface1);
    visitor.Key("colorTrack0", settings.colorTrack0);
    visitor.Key("colorTrack1", settings.colorTrack1);

    visitor.Section("UintSet");
    visitor.Key("nLength", settings.nLength);
    visitor.Key("nLatOrLon", settings.nLatOrLon);
    visitor.Key("nHgt", settings.nHgt);
    visitor.Key("nArea", settings.nArea);
}

/// Leaves a value as it is when its key is missing.
class KeyReader {
public:
    explicit KeyReader(const CIniFile& file) : file_(file) {}

    void Section(const QString& name) { section_ = name; }
    void Key(const QString& key, QString& value) const { value = file_.GetString(section_, key, value); }
    void Key(const QString& key, double& value) const { value = file_.GetDouble(section_, key, value); }

    void Key(const QString& key, QColor& value) const
    {
        value = CConfigFile::ParseColor(file_.GetString(section_, key, CConfigFile::FormatColor(value)));
    }

    template <typename FlagOrUnit>
    void Key(const QString& key, FlagOrUnit& value) const
    {
        value = static_cast<FlagOrUnit>(file_.GetInt(section_, key, static_cast<int>(value)));
    }

private:
    const CIniFile& file_;
    QString section_;
};

class KeyWriter {
public:
    explicit KeyWriter(CIniFile& file) : file_(file) {}

    void Section(const QString& name)
    {
        file_.WriteText({});
        file_.WriteText(u'[' + name + u']');
    }

    void Key(const QString& key, const QString& value) { file_.WriteString(key, value); }
    void Key(const QString& key, double value) { file_.WriteDouble(key, value); }
    void Key(const QString& key, const QColor& value) { Key(key, CConfigFile::FormatColor(value)); }

    template <typename FlagOrUnit>
    void Key(const QString& key, FlagOrUnit value)
    {
        file_.WriteInt(key, static_cast<int>(value));
    }

private:
    CIniFile& file_;
};

ConfigSettings MissingKeyDefaults()
{
    ConfigSettings settings;
    settings.colorTrack0 = QColor(64, 0, 128);
    return settings;
}

} // namespace

QString GetConfigFilePath()
{
    return platform::CurrentFolders().program + "Config.ini";
}

ConfigSettings CConfigFile::ReadOrCreate() const
{
    ConfigSettings settings;
    if (!Read(settings) && !QFileInfo::exists(path_)) {
        Write(settings);
    }
    return settings;
}

bool CConfigFile::Read(ConfigSettings& settings) const
{
    CIniFile file;
    if (!file.Load(path_)) {
        return false;
    }
    settings = MissingKeyDefaults();
    VisitKeys(KeyReader(file), settings);
    return true;
}

bool CConfigFile::Write(const ConfigSettings& settings) const
{
    CIniFile file;
    VisitKeys(KeyWriter(file), settings);
    if (!file.Save(path_)) {
        platform::ShowMessage("创建配置文件(Config.ini)失败!", "提示");
        return false;
    }
    return true;
}

QString CConfigFile::FormatColor(const QColor& color)
{
    return platform::Format("{:03}{:03}{:03}", color.red(), color.green(), color.blue());
}

QColor CConfigFile::ParseColor(const QString& text)
{
    const auto channel = [](const QString& digits) { return platform::LeadingInteger(digits) & 0xFF; };
    return {channel(text.left(3)), channel(text.mid(3, 3)), channel(text.right(3))};
}

} // namespace terrabook
