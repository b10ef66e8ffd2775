#include "terrabook/settings/ini_file.h"

#include "platform/lines.h"
#include "platform/numbers.h"
#include "platform/output_file.h"

namespace terrabook {

bool CIniFile::Load(const QString& path)
{
    const std::optional<QStringList> lines = platform::ReadLines(path);
    if (lines) {
        lines_ = *lines;
    }
    return lines.has_value();
}

bool CIniFile::Save(const QString& path) const
{
    return platform::WriteLines(path, lines_);
}

std::optional<QString> CIniFile::FindValue(const QString& section, const QString& key) const
{
    bool inSection = false;
    for (const QString& line : lines_) {
        if (const QString trimmed = line.trimmed(); trimmed.startsWith(u'[')) {
            inSection = trimmed.sliced(1).section(u']', 0, 0) == section;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (inSection && equals >= 0 && line.first(equals).trimmed() == key) {
            return line.sliced(equals + 1);
        }
    }
    return std::nullopt;
}

QString CIniFile::GetString(const QString& section, const QString& key, const QString& fallback) const
{
    return FindValue(section, key).value_or(fallback).section(u'\r', 0, 0);
}

int CIniFile::GetInt(const QString& section, const QString& key, int fallback) const
{
    const std::optional<QString> value = FindValue(section, key);
    return value ? platform::LeadingInteger(*value) : fallback;
}

double CIniFile::GetDouble(const QString& section, const QString& key, double fallback) const
{
    const std::optional<QString> value = FindValue(section, key);
    return value ? platform::LeadingNumber(*value) : fallback;
}

void CIniFile::WriteText(QString line)
{
    lines_.append(line.replace(u'\r', u' ').replace(u'\n', u' '));
}

void CIniFile::WriteString(const QString& key, const QString& value)
{
    WriteText(key + u'=' + value);
}

void CIniFile::WriteInt(const QString& key, int value)
{
    WriteString(key, QString::number(value));
}

void CIniFile::WriteDouble(const QString& key, double value)
{
    constexpr int decimals = 10;
    WriteString(key, platform::FixedText(value, decimals));
}

} // namespace terrabook
