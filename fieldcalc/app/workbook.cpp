#include "fieldcalc/app/workbook.h"

#include "platform/numbers.h"

#include <QDataStream>
#include <QFile>

#include <array>
#include <fcntl.h>
#include <freexl.h>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace fieldcalc {
namespace {

QString CellText(const void* book, unsigned row, unsigned short column)
{
    FreeXL_CellValue cell{};
    if (freexl_get_cell_value(book, row, column, &cell) != FREEXL_OK) {
        return {};
    }
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return platform::NumberText(cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return QString::fromUtf8(cell.value.text_value);
    default:
        return {};
    }
}

std::optional<Sheet> ReadSheet(const void* book, unsigned short index, int columnCount)
{
    constexpr unsigned maxRows = 65536; // the format's limit
    unsigned rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(book, index) != FREEXL_OK ||
        freexl_worksheet_dimensions(book, &rows, &columns) != FREEXL_OK || rows > maxRows) {
        return std::nullopt;
    }
    Sheet sheet(rows);
    for (unsigned row = 0; row < rows; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            sheet[row].append(CellText(book, row, static_cast<unsigned short>(column)));
        }
    }
    return sheet;
}

std::optional<Workbook> ReadSheets(const QString& path, int columnCount)
{
    const void* book = nullptr;
    const int status = freexl_open(QFile::encodeName(path).constData(), &book);
    const std::unique_ptr<const void, decltype(&freexl_close)> closer(book, freexl_close); // also on failure

    unsigned sheetCount = 0;
    if (status != FREEXL_OK || freexl_get_info(book, FREEXL_BIFF_SHEET_COUNT, &sheetCount) != FREEXL_OK) {
        return std::nullopt;
    }
    Workbook workbook;
    for (unsigned index = 0; index < sheetCount; ++index) {
        const char* name = nullptr;
        auto sheet = ReadSheet(book, index, columnCount);
        if (!sheet || freexl_get_worksheet_name(book, index, &name) != FREEXL_OK) {
            return std::nullopt;
        }
        workbook.insert(QString::fromUtf8(name), *sheet);
    }
    return workbook;
}

/// The child's whole life. It sends nothing unless it has read everything.
[[noreturn]] void SendSheets(const QString& path, int columnCount, int descriptor)
{
    constexpr unsigned maxSeconds = 60;
    alarm(maxSeconds);
    const auto workbook = ReadSheets(path, columnCount);
    QFile pipe;
    if (workbook && pipe.open(descriptor, QIODevice::WriteOnly)) {
        QDataStream stream(&pipe);
        stream << *workbook;
        pipe.flush();
    }
    _exit(0);
}

std::optional<Workbook> ReceiveSheets(int descriptor)
{
    QFile pipe;
    if (!pipe.open(descriptor, QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QDataStream stream(pipe.readAll());
    Workbook workbook;
    stream >> workbook;
    return stream.status() == QDataStream::Ok ? std::optional(workbook) : std::nullopt;
}

} // namespace

/// FreeXL trusts the lengths in a file and overruns its buffers on a damaged one, so it runs in a child
/// process, whose crash takes no unsaved job along.
std::optional<Workbook> ReadWorkbook(const QString& path, int columnCount)
{
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    const auto [readEnd, writeEnd] = ends;
    const pid_t child = fork();
    if (child == 0) {
        SendSheets(path, columnCount, writeEnd);
    }
    close(writeEnd);
    auto workbook = ReceiveSheets(readEnd);
    close(readEnd);
    if (child > 0) {
        waitpid(child, nullptr, 0);
    }
    return workbook;
}

} // namespace fieldcalc
