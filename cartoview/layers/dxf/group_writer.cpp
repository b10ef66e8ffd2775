#include "cartoview/dxf_group_writer.h"

#include "platform/cp936.h"
#include "platform/output_file.h"
#include "platform/prompts.h"

#include <algorithm>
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
    std::string text = fmt::format("{:.16f}", value);
    while (text.ends_with('0') && !text.ends_with(".0")) {
        text.pop_back();
    }
    dxfString(code, text.c_str());
}

void CDxfTextGroupWriter::dxfInt(int code, int value)
{
    dxfString(code, fmt::to_string(value).c_str());
}

void CDxfTextGroupWriter::dxfHex(int code, int value)
{
    dxfString(code, fmt::format("{:X}", static_cast<unsigned>(value)).c_str());
}

void CDxfTextGroupWriter::dxfString(int code, const char* text)
{
    if (!file_ || text == nullptr) {
        return;
    }
    QByteArray line(text);
    strReplace(line, '\r', ' ');
    strReplace(line, '\n', ' ');
    text_.append(fmt::format("{:3}\r\n{}\r\n", code, line.constData()));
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
