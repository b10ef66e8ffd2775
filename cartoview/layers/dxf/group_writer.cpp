#include "cartoview/dxf_group_writer.h"

#include "platform/cp936.h"
#include "platform/output_file.h"
#include "platform/prompts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <fmt/format.h>
#include <string>

namespace cartoview {
namespace {

struct GroupDispatcher {
    CDxfGroupWriter& writer;
    int code;

    void operator()(int value) const { writer.dxfInt(code, value); }
    void operator()(double value) const { writer.dxfReal(code, value); }
    void operator()(DxfHandle handle) const { writer.dxfHex(code, static_cast<int>(handle)); }
    void operator()(const char* text) const { writer.dxfString(code, text); }
    void operator()(const QString& text) const { writer.dxfCString(code, text); }
};

} // namespace

void CDxfGroupWriter::Write(std::initializer_list<DxfGroup> groups)
{
    for (const DxfGroup& group : groups) {
        std::visit(GroupDispatcher{*this, group.code}, group.value);
    }
}

CDxfTextGroupWriter::CDxfTextGroupWriter(const QString& path, DxfCodes::version version)
    : CDxfGroupWriter(version), file_(std::make_unique<platform::OutputFile>(path))
{
    if (file_->Failed()) {
        platform::ShowMessage("错误:" + file_->ErrorText(), {}, platform::Icon::Warning);
        file_.reset();
    }
}

CDxfTextGroupWriter::~CDxfTextGroupWriter()
{
    close();
}

bool CDxfTextGroupWriter::close()
{
    if (!file_) {
        return false;
    }
    if (handleSeedPosition_) {
        constexpr int smallestSeed = 0xFFFF;
        text_.insert(*handleSeedPosition_, fmt::format("{:X}", std::max(NextHandle(), smallestSeed)).c_str());
    }
    file_->Write(text_);
    const bool written = file_->Commit();
    file_.reset();
    text_.clear();
    return written;
}

void CDxfTextGroupWriter::dxfReal(int code, double value)
{
    // Sixteen decimals, exactly rounded, without the zeros that end them but for one after the point.
    std::array<char, 400> text; // the largest double has 309 digits before the point
    const char* end =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 16).ptr;
    while (end - text.data() > 2 && end[-1] == '0' && end[-2] != '.') {
        --end;
    }
    AppendGroup(code, {text.data(), end});
}

void CDxfTextGroupWriter::dxfInt(int code, int value)
{
    std::array<char, 16> text;
    AppendGroup(code, {text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr});
}

void CDxfTextGroupWriter::dxfHex(int code, int value)
{
    std::array<char, 16> text;
    char* end = std::to_chars(text.data(), text.data() + text.size(), static_cast<unsigned>(value), 16).ptr;
    std::transform(text.data(), end, text.data(), [](char digit) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(digit)));
    });
    AppendGroup(code, {text.data(), end});
}

void CDxfTextGroupWriter::dxfString(int code, const char* text)
{
    if (text != nullptr) {
        AppendGroup(code, text);
    }
}

void CDxfTextGroupWriter::AppendGroup(int code, std::string_view value)
{
    if (!file_) {
        return;
    }
    std::array<char, 16> codeText;
    const auto written = fmt::format_to_n(codeText.data(), codeText.size(), "{:3}\r\n", code);
    text_.append(codeText.data(), static_cast<qsizetype>(written.size));
    const qsizetype start = text_.size();
    text_.append(value.data(), static_cast<qsizetype>(value.size()));
    // Line ends become blanks: the value must stay on its one line.
    std::replace_if(
        text_.begin() + start, text_.end(), [](char byte) { return byte == '\r' || byte == '\n'; }, ' ');
    text_.append("\r\n", 2);
}

void CDxfTextGroupWriter::dxfCString(int code, const QString& text)
{
    dxfString(code, platform::EncodeCp936(text).constData());
}

void CDxfTextGroupWriter::dxfHandleSeed()
{
    dxfString(5, "");
    handleSeedPosition_ = text_.size() - qstrlen("\r\n");
}

} // namespace cartoview
