#include "terrabook/export/workbook.h"

#include "platform/files.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/output_file.h"

#include <clocale>
#include <cmath>
#include <cpl_vsi.h>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <xlsxwriter.h>

namespace terrabook {
namespace {

/// libxlsxwriter prints reals, the page margins and the numbers of the cells, by the locale of its thread.
class NeutralLocale {
public:
    NeutralLocale() = default;
    ~NeutralLocale() { uselocale(previous_); }
    Q_DISABLE_COPY_MOVE(NeutralLocale)

private:
    static locale_t Neutral()
    {
        static const locale_t neutral = newlocale(LC_ALL_MASK, "C", nullptr);
        return neutral;
    }

    locale_t previous_ = uselocale(Neutral());
};

bool ArchiveMemberEndsWith(const QString& archive, const QString& member, std::string_view end)
{
    const std::string path = fmt::format("/vsizip/{{{}}}/{}", archive, member);
    const std::unique_ptr<VSILFILE, decltype(&VSIFCloseL)> file(VSIFOpenL(path.c_str(), "rb"), VSIFCloseL);
    if (!file || VSIFSeekL(file.get(), 0, SEEK_END) != 0 || VSIFTellL(file.get()) < end.size()) {
        return false;
    }
    std::string found(end.size(), '\0');
    return VSIFSeekL(file.get(), VSIFTellL(file.get()) - end.size(), SEEK_SET) == 0 &&
           VSIFReadL(found.data(), found.size(), 1, file.get()) == 1 && found == end;
}

/// Writes one cell of a row.
struct CellWriter {
    lxw_worksheet* sheet;
    lxw_row_t row;
    lxw_col_t column;
    lxw_format* threeDecimals;

    lxw_error operator()(const QString& text) const
    {
        return worksheet_write_string(sheet, row, column, text.toUtf8().constData(), nullptr);
    }

    lxw_error operator()(int number) const
    {
        return worksheet_write_number(sheet, row, column, number, nullptr);
    }

    lxw_error operator()(Workbook::ThreeDecimals number) const
    {
        if (!std::isfinite(number.value)) {
            return (*this)(platform::FixedText(number.value, 3));
        }
        return worksheet_write_number(sheet, row, column, number.value, threeDecimals);
    }
};

} // namespace

Workbook::Workbook()
{
    if (folder_.isValid()) {
        QByteArray folder = QFile::encodeName(folder_.path());
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        options.tmpdir = folder.data();
        book_ = workbook_new_opt(QFile::encodeName(DraftPath()).constData(), &options);
    }
    if (book_ != nullptr) {
        threeDecimals_ = workbook_add_format(book_);
        format_set_num_format(threeDecimals_, "0.000");
    }
    failed_ = book_ == nullptr || threeDecimals_ == nullptr;
}

Workbook::~Workbook()
{
    static_cast<void>(Close());
}

void Workbook::AddSheet(const QString& name)
{
    if (!failed_) {
        sheet_ = workbook_add_worksheet(book_, name.toUtf8().constData());
        failed_ = sheet_ == nullptr;
    }
    ++sheetCount_;
    rowCount_ = 0;
}

void Workbook::AddRow(const Row& row)
{
    const NeutralLocale locale;
    for (lxw_col_t column = 0; column < row.size() && !failed_; ++column) {
        const lxw_error error = std::visit(
            CellWriter{sheet_, static_cast<lxw_row_t>(rowCount_), column, threeDecimals_}, row[column]);
        failed_ = error != LXW_NO_ERROR;
    }
    ++rowCount_;
}

bool Workbook::SaveAs(const QString& path)
{
    if (!Close() || failed_ || !SheetsAreWhole()) {
        return false;
    }
    const std::optional<QByteArray> bytes = platform::ReadFile(DraftPath());
    return bytes && platform::WriteFile(path, *bytes);
}

QString Workbook::DraftPath() const
{
    return folder_.filePath("draft.xlsx");
}

bool Workbook::Close()
{
    const NeutralLocale locale;
    return book_ != nullptr && workbook_close(std::exchange(book_, nullptr)) == LXW_NO_ERROR;
}

/// libxlsxwriter overlooks failed writes to its temporary files, and then packs a cut sheet.
bool Workbook::SheetsAreWhole() const
{
    for (int number = 1; number <= sheetCount_; ++number) {
        const QString member = platform::Format("xl/worksheets/sheet{}.xml", number);
        if (!ArchiveMemberEndsWith(DraftPath(), member, "</worksheet>")) {
            return false;
        }
    }
    return true;
}

} // namespace terrabook
