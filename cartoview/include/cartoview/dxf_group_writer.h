#pragma once

#include "cartoview/export.h"

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>

namespace platform {
class OutputFile;
}

namespace cartoview {

namespace DxfCodes {
enum class version : int { AC1009, AC1012, AC1014, AC1015 };
}

/// The number by which the objects of a file refer to each other.
enum class DxfHandle : int {};

struct DxfGroup {
    int code = 0;
    std::variant<int, double, DxfHandle, const char*, QString> value;
};

/// Where the groups of a DXF file go.
class CARTOVIEW_EXPORT CDxfGroupWriter {
public:
    explicit CDxfGroupWriter(DxfCodes::version version) : version_(version) {}
    virtual ~CDxfGroupWriter() = default;
    Q_DISABLE_COPY_MOVE(CDxfGroupWriter)

    virtual void dxfReal(int code, double value) = 0;
    virtual void dxfInt(int code, int value) = 0;
    virtual void dxfHex(int code, int value) = 0;

    /// A null text writes nothing. Line ends become blanks.
    virtual void dxfString(int code, const char* text) = 0;
    virtual void dxfCString(int code, const QString& text) = 0;

    /// Group 5 with a number above every handle of the finished file.
    virtual void dxfHandleSeed() = 0;

    /// Each group in the form of its value's type.
    void Write(std::initializer_list<DxfGroup> groups);

    [[nodiscard]] DxfHandle TakeHandle() { return DxfHandle{nextHandle_++}; }
    [[nodiscard]] DxfCodes::version Version() const { return version_; }

protected:
    [[nodiscard]] int NextHandle() const { return nextHandle_; }

private:
    int nextHandle_ = 0x30; // those below belong to the fixed tables and objects
    DxfCodes::version version_;
};

/// Writes the text form, in code page 936 with CR LF. The file appears, whole, at `close`.
class CARTOVIEW_EXPORT CDxfTextGroupWriter final : public CDxfGroupWriter {
public:
    /// Tells the user when the file cannot be created.
    CDxfTextGroupWriter(const QString& path, DxfCodes::version version);
    ~CDxfTextGroupWriter() override;

    /// Whether this call wrote the whole file.
    bool close();
    [[nodiscard]] bool openFailed() const { return file_ == nullptr; }

    void dxfReal(int code, double value) override;
    void dxfInt(int code, int value) override;
    void dxfHex(int code, int value) override;
    void dxfString(int code, const char* text) override;
    void dxfCString(int code, const QString& text) override;
    void dxfHandleSeed() override;

    static void strReplace(QByteArray& text, char before, char after) { text.replace(before, after); }

private:
    /// The code right-aligned in three characters, the value, each on its line.
    void AppendGroup(int code, std::string_view value);

    std::unique_ptr<platform::OutputFile> file_;
    QByteArray text_;
    std::optional<qsizetype> handleSeedPosition_;
};

} // namespace cartoview
