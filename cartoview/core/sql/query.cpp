#include "cartoview/core/sql/errors.h"

#include <cmath>
#include <sqlite3.h>
#include <utility>

namespace cartoview {

CSqlQuery::CSqlQuery(sqlite3_stmt* statement, bool ownsStatement)
    : statement_(statement), ownsStatement_(ownsStatement), eof_(false)
{
    nextRow();
}

CSqlQuery::CSqlQuery(CSqlQuery&& other) noexcept
{
    *this = std::move(other);
}

CSqlQuery& CSqlQuery::operator=(CSqlQuery&& other) noexcept
{
    if (this != &other) {
        finalize();
        statement_ = std::exchange(other.statement_, nullptr);
        ownsStatement_ = other.ownsStatement_;
        eof_ = other.eof_;
    }
    return *this;
}

CSqlQuery::~CSqlQuery()
{
    finalize();
}

void CSqlQuery::finalize() noexcept
{
    sqlite3_stmt* statement = std::exchange(statement_, nullptr);
    if (ownsStatement_) {
        sqlite3_finalize(statement);
    }
}

bool CSqlQuery::eof() const
{
    sql::Checked(statement_);
    return eof_;
}

void CSqlQuery::nextRow()
{
    // One more step at the end would make SQLite run the statement again.
    if (eof()) {
        return;
    }
    const int result = sqlite3_step(statement_);
    eof_ = result != SQLITE_ROW;
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        const CSqlException error = sql::ErrorOf(statement_, result);
        sqlite3_reset(statement_);
        finalize();
        throw CSqlException(error);
    }
}

int CSqlQuery::numFields() const
{
    return sqlite3_column_count(sql::Checked(statement_));
}

int CSqlQuery::Column(SqlField field) const
{
    return sql::ResolveField(field, numFields(),
                             [this](int index) { return sqlite3_column_name(statement_, index); });
}

int CSqlQuery::fieldIndex(const char* name) const
{
    return Column(name);
}

const char* CSqlQuery::fieldName(int index) const
{
    return sqlite3_column_name(statement_, Column(index));
}

const char* CSqlQuery::fieldDeclType(int index) const
{
    return sqlite3_column_decltype(statement_, Column(index));
}

SqlType CSqlQuery::fieldDataType(SqlField field) const
{
    return static_cast<SqlType>(sqlite3_column_type(statement_, Column(field)));
}

const char* CSqlQuery::fieldValue(SqlField field) const
{
    return reinterpret_cast<const char*>(sqlite3_column_text(statement_, Column(field)));
}

int CSqlQuery::getIntField(SqlField field, int nullValue) const
{
    return fieldIsNull(field) ? nullValue : sqlite3_column_int(statement_, Column(field));
}

double CSqlQuery::getFloatField(SqlField field, double nullValue) const
{
    const int column = Column(field);
    // SQLite reads NULL as +0 itself, and each call on a column takes the connection's mutex.
    if (nullValue == 0 && !std::signbit(nullValue)) {
        return sqlite3_column_double(statement_, column);
    }
    return sqlite3_column_type(statement_, column) == SQLITE_NULL ? nullValue
                                                                  : sqlite3_column_double(statement_, column);
}

const char* CSqlQuery::getStringField(SqlField field, const char* nullValue) const
{
    const char* text = fieldValue(field);
    return text == nullptr ? nullValue : text;
}

QByteArrayView CSqlQuery::getBlobField(SqlField field) const
{
    const int column = Column(field);
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    return {bytes, sqlite3_column_bytes(statement_, column)};
}

} // namespace cartoview
