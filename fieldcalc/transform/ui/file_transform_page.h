#pragma once

#include "fieldcalc/transform/ui/transform_page.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace fieldcalc {

class Workspace;
struct PointFileFormat;

/// Transforms a point file. The chosen formats are the workspace's; the two paths are the page's.
class CFileTransformPage : public TransformPage {
public:
    explicit CFileTransformPage(Workspace& workspace);

    void ShowJob() override;
    void StoreInto(JobSettings& settings) const override;
    void ApplyLanguage(platform::Language language) override;

    [[nodiscard]] bool HasTargetFile() const;

private:
    /// The controls of the source or of the result file.
    struct FileControls {
        QLabel* pathLabel;
        QLineEdit* path;
        QPushButton* choose;
        QPushButton* view;
        QLabel* formatLabel;
        QLineEdit* formatText;
        QPushButton* chooseFormat;
    };

    using Handler = void (CFileTransformPage::*)();

    [[nodiscard]] QPushButton* NewPageButton(const QString& text, const QString& name, Handler handler);
    [[nodiscard]] FileControls NewFileControls(const QString& name, const QString& formatButtonText,
                                               Handler choose, Handler view, Handler chooseFormat);
    [[nodiscard]] static QGroupBox* NewFileGroup(const QString& title, const FileControls& controls);

    [[nodiscard]] const PointFileFormat* FormatAt(int index) const;
    void ShowFormats();
    void SelectFormat(int current, void (Workspace::*store)(int));

    void OnOpenSource();
    void OnNewResult();
    void OnViewSource();
    void OnViewTarget();
    void OnSourceFormat();
    void OnTargetFormat();
    void OnNewFormat();
    void OnConvert();

    Workspace& workspace_;
    FileControls source_;
    FileControls target_;
    QProgressBar* progress_;
    QPushButton* convert_;
};

} // namespace fieldcalc
