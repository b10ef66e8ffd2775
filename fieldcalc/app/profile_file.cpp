#include "fieldcalc/app/profile_file.h"

#include "platform/cp936.h"
#include "platform/lines.h"
#include "platform/output_file.h"

namespace fieldcalc {

bool CProfileFile::Load(const QString& path)
{
    CProfileFile loaded;
    platform::LineReader reader(path);
    while (const auto line = reader.Next()) {
        loaded.Append(line->toByteArray());
    }
    if (reader.Failed()) {
        return false;
    }
    *this = std::move(loaded);
    return true;
}

bool CProfileFile::Save(const QString& path) const
{
    platform::OutputFile file(path);
    for (const Line& line : lines_) {
        file.Write(line.bytes);
        file.Write("\r\n");
    }
    return file.Commit();
}

std::optional<QString> CProfileFile::FindValue(const QString& section, const QString& key) const
{
    const std::optional<std::size_t> index = FindKey(section, key);
    if (!index) {
        return std::nullopt;
    }
    return lines_[*index].value;
}

void CProfileFile::SetValue(const QString& section, const QString& key, const QString& value)
{
    const Line line{platform::EncodeCp936(key + u'=' + value), section, key, value};
    if (const std::optional<std::size_t> index = FindKey(section, key)) {
        if (lines_[*index].value != value) {
            lines_[*index] = line;
        }
    } else if (const std::optional<std::size_t> end = FindSectionEnd(section)) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*end), line);
    } else {
        // The field software sets a section off with two empty lines.
        Append({});
        Append({});
        Append(platform::EncodeCp936(u'[' + section + u']'));
        lines_.push_back(line);
    }
}

void CProfileFile::Append(const QByteArray& bytes)
{
    const QString text = platform::DecodeCp936(bytes);
    const platform::Fields sides(text, u'=');
    Line line{.bytes = bytes, .section = lines_.empty() ? QString() : lines_.back().section};
    if (sides.Text(0).contains(u'[')) {
        line.section = sides.Text(0).section(u'[', -1).section(u']', 0, 0);
    } else if (sides.Count() > 1) {
        line.key = sides.Text(0).trimmed();
        line.value = sides.Text(1).section(u'\r', 0, 0);
    }
    lines_.push_back(std::move(line));
}

std::optional<std::size_t> CProfileFile::FindKey(const QString& section, const QString& key) const
{
    for (std::size_t index = 0; index < lines_.size(); ++index) {
        if (lines_[index].section == section && lines_[index].key == key) {
            return index;
        }
    }
    return std::nullopt;
}

/// The place after the section's last line that is not blank.
std::optional<std::size_t> CProfileFile::FindSectionEnd(const QString& section) const
{
    for (std::size_t end = lines_.size(); end > 0; --end) {
        const Line& line = lines_[end - 1];
        if (line.section == section && !line.bytes.trimmed().isEmpty()) {
            return end;
        }
    }
    return std::nullopt;
}

} // namespace fieldcalc
