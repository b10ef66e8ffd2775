#pragma once

#include <memory>

class QPrinter;

namespace terrabook {

class CTerrabookView;
class StatusSink;

/// Brings the view's picture onto paper or into a file, each after its dialog.
class MapOutput {
public:
    MapOutput(CTerrabookView& view, StatusSink& status);
    ~MapOutput();

    /// As JPEG when the name says so, else as BMP.
    void SaveMapImage();

    /// On one page, in the size that it has on a screen of 96 dots per inch.
    void Print();
    void Preview();
    void SetUpPage();

private:
    [[nodiscard]] QPrinter& Printer();
    void PrintPage(QPrinter& printer);

    CTerrabookView& view_;
    StatusSink& status_;
    std::unique_ptr<QPrinter> printer_; ///< made on first use: looking for printers takes time
};

} // namespace terrabook
