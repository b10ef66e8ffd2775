#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace fieldcalc {

/// A file of the field software, made of [section] and key=value lines in code page 936.
/// Names are compared whole and exactly. Lines that are not changed are saved byte for byte.
class CProfileFile {
public:
    /// False, with nothing changed, when the file cannot be read.
    [[nodiscard]] bool Load(const QString& path);
    [[nodiscard]] bool Save(const QString& path) const;

    /// From the first section of that name that has the key. A value ends at a second "=", and keeps
    /// its blanks.
    [[nodiscard]] std::optional<QString> FindValue(const QString& section, const QString& key) const;

    /// A new key goes to the end of its section, and a new section to the end of the file.
    void SetValue(const QString& section, const QString& key, const QString& value);

private:
    struct Line {
        QByteArray bytes; ///< without the line end
        QString section{};
        QString key{};
        QString value{};
    };

    void Append(const QByteArray& bytes);
    [[nodiscard]] std::optional<std::size_t> FindKey(const QString& section, const QString& key) const;
    [[nodiscard]] std::optional<std::size_t> FindSectionEnd(const QString& section) const;

    std::vector<Line> lines_;
};

} // namespace fieldcalc
