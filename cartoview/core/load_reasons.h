#pragma once

#include <QString>

/// Why a layer file cannot be shown, in words for the user. A host puts the file's name before them.
namespace cartoview::reasons {

inline constexpr char missingFile[] = "文件不存在";
inline constexpr char unreadableFile[] = "无法打开文件";
inline constexpr char unknownFormat[] = "无法识别的文件格式";
inline constexpr char outsideZone[] = "点位超出投影带范围";
inline constexpr char binaryDxf[] = "不支持二进制DXF文件";
inline constexpr char notDxf[] = "不是DXF文件";
inline constexpr char brokenDxf[] = "DXF文件格式错误";
inline constexpr char outOfMemory[] = "内存不足";

[[nodiscard]] inline QString UnsupportedProjection(const QString& name)
{
    return QStringLiteral("不支持的投影: ") + name;
}

[[nodiscard]] inline QString MissingTable(const QString& table)
{
    return QStringLiteral("缺少数据表 ") + table;
}

[[nodiscard]] inline QString MissingColumn(const QString& table, const QString& column)
{
    return QStringLiteral("数据表 %1 缺少数据列 %2").arg(table, column);
}

} // namespace cartoview::reasons
