#pragma once

#include "terrabook/settings/config_settings.h"

namespace terrabook {

/// "Config.ini" in the program folder.
[[nodiscard]] QString GetConfigFilePath();

/// Moves the settings between their record and "Config.ini".
class CConfigFile {
public:
    explicit CConfigFile(QString path = GetConfigFilePath()) : path_(std::move(path)) {}

    /// The settings to start with. A missing file is created with the factory settings; one that
    /// cannot be read gives those too, but is left alone.
    [[nodiscard]] ConfigSettings ReadOrCreate() const;

    /// Sets every field, a missing key to its default; false, and no change, without a readable file.
    bool Read(ConfigSettings& settings) const;

    /// Tells the user when it fails, and then leaves the earlier file as it was.
    bool Write(const ConfigSettings& settings) const;

    static void SetDefaults(ConfigSettings& settings) { settings = {}; }

    /// Nine digits: three each for red, green and blue.
    [[nodiscard]] static QString FormatColor(const QColor& color);
    [[nodiscard]] static QColor ParseColor(const QString& text);

private:
    QString path_;
};

} // namespace terrabook
