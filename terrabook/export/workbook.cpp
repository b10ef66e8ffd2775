#include "terrabook/export/workbook.h"

#include "platform/files.h"
#include "platform/format.h"
#include "platform/output_file.h"

#include <clocale>
#include <cpl_vsi.h>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <xlsxwriter.h>

namespace terrabook {
namespace {

/// libxlsxwriter prints reals, the page margins for one, by the locale of its thread.
class NeutralLocale {
public:
    NeutralLocale() = default;
    ~NeutralLocale() { freelocale(uselocale(previous_)); }
    Q_DISABLE_COPY_MOVE(NeutralLocale)

private:
    locale_t previous_ = uselocale(newlocale(LC_ALL_MASK, "C", nullptr));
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
    failed_ = book_ == nullptr;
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
    for (lxw_col_t column = 0; column < row.size() && !failed_; ++column) {
        const auto* text = std::get_if<QString>(&row[column]);
        const lxw_error error =
            text != nullptr
                ? worksheet_write_string(sheet_, rowCount_, column, text->toUtf8().constData(), nullptr)
                : worksheet_write_number(sheet_, rowCount_, column, std::get<int>(row[column]), nullptr);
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
