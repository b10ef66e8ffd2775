#include "fieldcalc/road/html_report.h"

#include "platform/escape.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/output_file.h"

namespace fieldcalc {

bool CHtmlReport::Write() const
{
    using platform::EscapeMarkup;
    using platform::FixedText;

    platform::OutputFile file(fileName_);
    file.WriteText(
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
                         EscapeMarkup(title)));
    for (const StakeData& row : rows) {
        file.WriteLine(u"<tr>");
        for (const QString& cell : {row.name, row.code, FixedText(row.point.north, 3),
                                    FixedText(row.point.east, 3), FixedText(row.height, 3)}) {
            file.WriteLine(
                platform::Format("\t\t<td><div align=\"center\">{}</div></td>", EscapeMarkup(cell)));
        }
        file.WriteLine(u"\t\t</tr>");
    }
    file.WriteText(u"</table>\r\n</body>\r\n</html>\r\n");
    return file.Commit();
}

} // namespace fieldcalc
