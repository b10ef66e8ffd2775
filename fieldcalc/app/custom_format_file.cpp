#include "fieldcalc/app/custom_format_file.h"

#include "platform/files.h"
#include "platform/lines.h"
#include "platform/output_file.h"

#include <QHash>

namespace fieldcalc {
namespace {

/// A character that stands for nothing repeats the piece before it.
QString SpellOut(const QString& layoutWord)
{
    static const QHash<QChar, QString> pieces{
        {u'A', "点名"}, {u'B', "X坐标"}, {u'C', "Y坐标"}, {u'D', "高程"},   {u'E', "编码"},
        {u'F', "状态"}, {u'G', "HRMS"},  {u'H', "VRMS"},  {u'I', "卫星数"}, {u'J', "PDOP"},
        {u'K', "时间"}, {u'L', "其它"},  {u'X', ","},     {u'Y', " "},      {u'Z', "\r\n"}};
    QString text;
    QString piece;
    for (const QChar letter : layoutWord) {
        piece = pieces.value(letter, piece);
        text += piece;
    }
    return text;
}

} // namespace

QString CustomFormatPath(const QString& jobPath)
{
    return jobPath.isEmpty() ? "fot" : platform::WithExtension(jobPath, u"fot");
}

std::optional<QStringList> LoadCustomLayouts(const QString& path)
{
    constexpr qsizetype layoutField = 3;

    const auto found = platform::FindIgnoringCase(path);
    if (!found) {
        const bool created = platform::WriteLines(path, {"Torv格式,dat,Tovar成图软件软件格式,AXEXCXBXD"});
        return created ? std::optional(QStringList()) : std::nullopt;
    }
    auto lines = platform::ReadLines(*found);
    if (lines) {
        lines->removeAll(QString());
        for (QString& line : *lines) {
            line = SpellOut(platform::Fields(line).Text(layoutField));
        }
    }
    return lines;
}

} // namespace fieldcalc
