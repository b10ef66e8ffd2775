#pragma once

#include "cartoview/export.h"

#include <QByteArray>

#include <cstdint>
#include <exception>
#include <memory>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

/// A thin layer over SQLite. All text is UTF-8, and every failure throws `CSqlException`.
/// A connection and what it made may be used by any thread, but by one at a time.
namespace cartoview {

class CARTOVIEW_EXPORT CSqlException : public std::exception {
public:
    /// The code of this layer's own errors; every other code is SQLite's.
    static constexpr int layerError = 1000;

    CSqlException(int code, QByteArrayView detail);

    [[nodiscard]] int errorCode() const { return code_; }

    /// "SQLITE_BUSY[5]: database is locked"
    [[nodiscard]] const char* errorMessage() const { return message_.constData(); }
    [[nodiscard]] const char* what() const noexcept override { return errorMessage(); }

    [[nodiscard]] static const char* errorCodeAsString(int code);

private:
    int code_;
    QByteArray message_;
};

/// A column of a result: its index from 0, or its exact name.
using SqlField = std::variant<int, const char*>;

/// SQLite's storage classes.
enum class SqlType : int { Integer = 1, Float = 2, Text = 3, Blob = 4, Null = 5 };

/// A forward-only cursor. The texts and bytes that it returns are valid until it moves on.
class CARTOVIEW_EXPORT CSqlQuery {
public:
    CSqlQuery() = default;
    CSqlQuery(CSqlQuery&& other) noexcept;
    CSqlQuery& operator=(CSqlQuery&& other) noexcept;
    ~CSqlQuery();

    [[nodiscard]] bool eof() const;

    /// After a failure the query holds no statement.
    void nextRow();

    [[nodiscard]] int numFields() const;
    [[nodiscard]] int fieldIndex(const char* name) const;
    [[nodiscard]] const char* fieldName(int index) const;
    [[nodiscard]] const char* fieldDeclType(int index) const;
    [[nodiscard]] SqlType fieldDataType(SqlField field) const;
    [[nodiscard]] bool fieldIsNull(SqlField field) const { return fieldDataType(field) == SqlType::Null; }

    /// Null for NULL.
    [[nodiscard]] const char* fieldValue(SqlField field) const;
    [[nodiscard]] int getIntField(SqlField field, int nullValue = 0) const;
    [[nodiscard]] double getFloatField(SqlField field, double nullValue = 0) const;
    [[nodiscard]] const char* getStringField(SqlField field, const char* nullValue = "") const;
    [[nodiscard]] QByteArrayView getBlobField(SqlField field) const;

    /// A statement that is only borrowed stays with its `CSqlStatement`.
    void finalize() noexcept;

private:
    friend class CSqlDatabase;
    friend class CSqlStatement;

    /// Steps to the first row.
    CSqlQuery(sqlite3_stmt* statement, bool ownsStatement);

    [[nodiscard]] int Column(SqlField field) const;

    sqlite3_stmt* statement_ = nullptr;
    bool ownsStatement_ = false;
    bool eof_ = true;
};

/// A compiled statement. Its parameters count from 1, and their values are copied when bound.
class CARTOVIEW_EXPORT CSqlStatement {
public:
    CSqlStatement() = default;

    void bind(int index, QByteArrayView text);
    /// Without a copy: `text` must stay as it is for every run of the statement until it is bound anew.
    void bindBorrowed(int index, QByteArrayView text);
    void bind(int index, int value);
    void bind(int index, double value);
    void bind(int index, const void* bytes, int length);
    void bindNull(int index);

    /// Returns the number of rows changed, and is then ready to run again.
    int execDML();

    /// The query must not outlive this statement.
    [[nodiscard]] CSqlQuery execQuery();

    void reset();
    void finalize();

private:
    friend class CSqlDatabase;

    struct CARTOVIEW_EXPORT Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };

    explicit CSqlStatement(sqlite3_stmt* statement) : statement_(statement), connected_(true) {}

    [[nodiscard]] sqlite3_stmt* Executable() const;

    std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
    bool connected_ = false;
};

/// A whole result, held in memory as texts.
class CARTOVIEW_EXPORT CSqlTable {
public:
    CSqlTable() = default;

    [[nodiscard]] int numFields() const;
    [[nodiscard]] int numRows() const;
    [[nodiscard]] const char* fieldName(int index) const;

    void setRow(int row);

    /// Null for NULL.
    [[nodiscard]] const char* fieldValue(SqlField field) const;
    [[nodiscard]] bool fieldIsNull(SqlField field) const { return fieldValue(field) == nullptr; }
    [[nodiscard]] int getIntField(SqlField field, int nullValue = 0) const;
    [[nodiscard]] double getFloatField(SqlField field, double nullValue = 0) const;
    [[nodiscard]] const char* getStringField(SqlField field, const char* nullValue = "") const;

    void finalize() { cells_.reset(); }

private:
    friend class CSqlDatabase;

    struct CARTOVIEW_EXPORT Releaser {
        void operator()(char** cells) const;
    };

    void CheckResults() const;
    [[nodiscard]] int Column(SqlField field) const;

    std::unique_ptr<char*[], Releaser> cells_; ///< the column names, then row after row
    int columns_ = 0;
    int rows_ = 0;
    int row_ = 0;
};

class CARTOVIEW_EXPORT CSqlDatabase {
public:
    CSqlDatabase() = default;
    ~CSqlDatabase() { close(); }
    Q_DISABLE_COPY_MOVE(CSqlDatabase)

    /// Creates a missing file. After a failure `isopen` is true until `close`.
    void open(QByteArrayView path);
    void close() noexcept;
    [[nodiscard]] bool isopen() const { return connection_ != nullptr; }

    /// Only the text's first statement is compiled.
    [[nodiscard]] CSqlStatement compileStatement(QByteArrayView sql) const;

    /// Runs every statement of the text; returns the number of rows that the last one changed.
    int execDML(QByteArrayView sql);

    [[nodiscard]] CSqlQuery execQuery(QByteArrayView sql) const;

    /// The first column of the first row; 0 for NULL.
    [[nodiscard]] int execScalar(QByteArrayView sql) const;

    [[nodiscard]] CSqlTable getTable(QByteArrayView sql) const;
    [[nodiscard]] bool tableExists(QByteArrayView name) const;
    [[nodiscard]] std::int64_t lastRowId() const;

    /// How long a statement waits for another connection's lock: a minute, unless it is set.
    void setBusyTimeout(int milliseconds);

    /// Makes this database a copy of `source`, even where its file is damaged or no database at all: SQLite
    /// empties it, then copies every page, each in a transaction of its own under SQLite's locks.
    void replaceWith(const CSqlDatabase& source);

    /// The bytes of a file that holds the database.
    [[nodiscard]] QByteArray serialize() const;

    /// Stops the running statement; from any thread.
    void interrupt();

    [[nodiscard]] static const char* SQLiteVersion();

private:
    [[nodiscard]] sqlite3* Connection() const;
    [[nodiscard]] sqlite3_stmt* Compile(QByteArrayView sql) const;

    sqlite3* connection_ = nullptr;
    int busyTimeoutMs_ = 60'000;
};

/// Holds a text made by SQLite's printf, whose %q, %Q and %w quote their arguments.
class CARTOVIEW_EXPORT CSqlBuffer {
public:
    const char* format(const char* pattern, ...);
    void clear() { text_.clear(); }

    operator const char*() const { return text_.constData(); }
    operator QByteArrayView() const { return text_; }

private:
    QByteArray text_;
};

/// Bytes to and from a text that has no zero byte and no single quote, and so can stand in SQL.
class CARTOVIEW_EXPORT CSqlBinary {
public:
    void setBinary(QByteArrayView bytes);
    void setEncoded(const char* text);

    /// Room for that many bytes, which the caller fills.
    [[nodiscard]] char* allocBuffer(int length);

    /// Each converts the one buffer in place, so what the other returned is no longer valid.
    [[nodiscard]] const char* getEncoded();
    [[nodiscard]] QByteArrayView getBinary();
    [[nodiscard]] int getBinaryLength() { return static_cast<int>(getBinary().size()); }

    void clear() { *this = {}; }

private:
    QByteArray buffer_;
    bool encoded_ = false;
};

} // namespace cartoview
