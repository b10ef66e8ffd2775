#include "fieldcalc/road/html_report.h"

#include "platform/cp936.h"
#include "platform/escape.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/output_file.h"

namespace fieldcalc {

bool CHtmlReport::Write() const
{
    return platform::WriteFile(fileName_, Document());
}

QByteArray CHtmlReport::Document() const
{
    using platform::EscapeMarkup;
    using platform::FixedText;

    QString page =
        platform::Format("<html>\r\n"
                         "<body background=\"background.jpg\">\r\n"
                         "<table  width=\"95%\"  border=\"1\" cellspacing=\"0\" bordercolor=\"#000000\" "
                         "style=\"border-collapse:collapse\">\r\n"
                         "<caption><font color=\"#0F0000\" size=\"5\" face=\"黑体\">{}</font></caption>\r\n"
                         "<tr>\r\n"
                         "\t\t<th width = \"%15\"> 点名 </th>\r\n"
                         "\t\t<th width = \"%25\"> 代码 </th>\r\n"
                         "\t\t<th width = \"%25\"> 北坐标 </th>\r\n"
                         "\t\t<th width = \"%25\"> 东坐标 </th>\r\n"
                         "\t\t<th width = \"%15\">高程</th>\r\n"
                         "\t\t</tr>\r\n",
                         EscapeMarkup(title));
    for (const StakeData& row : rows) {
        page += u"<tr>\r\n";
        for (const QString& cell : {row.name, row.code, FixedText(row.point.north, 3),
                                    FixedText(row.point.east, 3), FixedText(row.height, 3)}) {
            page += platform::Format("\t\t<td><div align=\"center\">{}</div></td>\r\n", EscapeMarkup(cell));
        }
        page += u"\t\t</tr>\r\n";
    }
    page += u"</table>\r\n</body>\r\n</html>\r\n";
    return platform::EncodeCp936(page);
}

} // namespace fieldcalc
