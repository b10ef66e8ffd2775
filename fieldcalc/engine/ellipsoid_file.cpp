#include "fieldcalc/engine/ellipsoid_file.h"

#include "platform/environment.h"
#include "platform/files.h"
#include "platform/lines.h"

#include <QFileInfo>

namespace fieldcalc {

QString EllipsoidFilePath()
{
    const QString path = platform::CurrentFolders().program + "ellipsoid.elp";
    return platform::FindIgnoringCase(path).value_or(path);
}

std::vector<EllipsoidEntry> LoadEllipsoidTable()
{
    const QString path = EllipsoidFilePath();
    // The first start then takes the table as every later one reads it, which cuts a long name at a comma.
    if (QFileInfo(path).size() == 0 && !WriteEllipsoidFile(path, StandardEllipsoids())) {
        return StandardEllipsoids();
    }
    std::vector<EllipsoidEntry> rows;
    for (const QString& line : platform::ReadLines(path).value_or(QStringList())) {
        if (!line.trimmed().isEmpty()) {
            const platform::Fields fields(line);
            rows.push_back({
                .name = fields.Text(0),
                .longName = fields.Text(3),
                .semiMajorAxis = fields.Number(1),
                .inverseFlattening = fields.Number(2),
            });
        }
    }
    return rows.empty() ? StandardEllipsoids() : rows;
}

} // namespace fieldcalc
