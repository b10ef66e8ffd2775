#pragma once

#include <QStringList>

#include <optional>

namespace terrabook {

/// A code page 936 file of "[section]" and "key=value" lines. Names are case-sensitive.
class CIniFile {
public:
    /// Replaces the content by the file's; false, and no change, when the file cannot be read.
    [[nodiscard]] bool Load(const QString& path);
    [[nodiscard]] bool Save(const QString& path) const;

    /// Everything after the '=' of the key's first line in any section of that name, blanks included.
    [[nodiscard]] std::optional<QString> FindValue(const QString& section, const QString& key) const;

    /// The fallback stands for a missing key; a value that is no number reads as 0.
    [[nodiscard]] QString GetString(const QString& section, const QString& key,
                                    const QString& fallback) const;
    [[nodiscard]] int GetInt(const QString& section, const QString& key, int fallback) const;
    [[nodiscard]] double GetDouble(const QString& section, const QString& key, double fallback) const;

    /// Each appends one line.
    void WriteText(QString line);
    void WriteString(const QString& key, const QString& value);
    void WriteInt(const QString& key, int value);
    void WriteDouble(const QString& key, double value);

private:
    QStringList lines_;
};

} // namespace terrabook
