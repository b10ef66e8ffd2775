#include "fieldcalc/app/raw_data_tools.h"

#include "fieldcalc/app/field_lines.h"

namespace fieldcalc {
namespace {

constexpr qsizetype recordFieldCount = 33;
constexpr qsizetype depthField = 20;

QByteArray DepthOf(const QByteArray& record)
{
    return record.split(',').value(depthField);
}

QByteArray WithDepth(const QByteArray& record, const QByteArray& depth)
{
    QByteArrayList fields = SplitFields(record, recordFieldCount);
    fields[depthField] = depth;
    return fields.join(',');
}

QByteArrayList WithNextDepths(const QByteArrayList& records)
{
    QByteArrayList result;
    for (qsizetype next = 1; next < records.size(); ++next) {
        result.append(WithDepth(records[next - 1], DepthOf(records[next])));
    }
    return result;
}

QByteArrayList WithDepthsAfterStar(const QByteArrayList& records)
{
    QByteArrayList result;
    for (const QByteArray& record : records) {
        const QByteArray depth = DepthOf(record);
        result.append(WithDepth(record, depth.mid(depth.indexOf('*') + 1)));
    }
    return result;
}

ConversionResult RewriteRecords(const QString& source, const QString& target,
                                QByteArrayList (*rewrite)(const QByteArrayList&))
{
    const auto lines = ReadFilledLines(source);
    if (!lines) {
        return {ConversionFault::Unreadable, source};
    }
    if (lines->isEmpty()) {
        return {ConversionFault::Malformed, source};
    }
    return WriteConvertedLines(target, rewrite(lines->mid(1)));
}

} // namespace

ConversionResult CorrectWaterDepths(const QString& source, const QString& target)
{
    return RewriteRecords(source, target, WithNextDepths);
}

ConversionResult MergeRawData(const QString& source, const QString& target)
{
    return RewriteRecords(source, target, WithDepthsAfterStar);
}

} // namespace fieldcalc
