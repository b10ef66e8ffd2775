#include "cartoview/layers/layer_database.h"

#include "platform/cp936.h"

#include <QFileInfo>

namespace cartoview {

bool OpenExisting(CSqlDatabase& database, const QString& path)
{
    database.close();
    const QFileInfo file(path);
    if (file.isFile()) {
        database.open(file.absoluteFilePath().toUtf8());
    }
    return database.isopen();
}

QByteArray QuotedName(const QString& name)
{
    return '"' + platform::EncodeCp936(name).replace('"', R"("")") + '"';
}

QString TextField(const CSqlQuery& row, int column)
{
    return platform::DecodeCp936(row.getStringField(column));
}

platform::Message MessageFor(const CSqlException& error)
{
    return {platform::DecodeCp936(error.errorMessage()), "Error", platform::Icon::Error};
}

} // namespace cartoview
