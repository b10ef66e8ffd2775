#include "cartoview/core/sql/errors.h"
#include "platform/numbers.h"

#include <sqlite3.h>

namespace cartoview {

void CSqlTable::Releaser::operator()(char** cells) const
{
    sqlite3_free_table(cells);
}

void CSqlTable::CheckResults() const
{
    if (!cells_) {
        sql::ThrowLayerError("Null Results pointer");
    }
}

int CSqlTable::numFields() const
{
    CheckResults();
    return columns_;
}

int CSqlTable::numRows() const
{
    CheckResults();
    return rows_;
}

int CSqlTable::Column(SqlField field) const
{
    return sql::ResolveField(field, numFields(), [this](int index) { return cells_[index]; });
}

const char* CSqlTable::fieldName(int index) const
{
    const int column = Column(index);
    return cells_[column];
}

void CSqlTable::setRow(int row)
{
    if (const int rows = numRows(); row < 0 || row >= rows) {
        sql::ThrowLayerError("Invalid row index requested");
    }
    row_ = row;
}

const char* CSqlTable::fieldValue(SqlField field) const
{
    const int column = Column(field);
    if (row_ >= rows_) {
        sql::ThrowLayerError("Invalid row index requested");
    }
    return cells_[(row_ + 1) * columns_ + column];
}

int CSqlTable::getIntField(SqlField field, int nullValue) const
{
    const char* text = fieldValue(field);
    return text == nullptr ? nullValue : platform::LeadingInteger(QByteArrayView(text));
}

double CSqlTable::getFloatField(SqlField field, double nullValue) const
{
    const char* text = fieldValue(field);
    return text == nullptr ? nullValue : platform::LeadingNumber(QByteArrayView(text));
}

const char* CSqlTable::getStringField(SqlField field, const char* nullValue) const
{
    const char* text = fieldValue(field);
    return text == nullptr ? nullValue : text;
}

} // namespace cartoview
