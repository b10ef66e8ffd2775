#include "terrabook/ui/dialogs/file_transform.h"

#include "platform/desktop/guarded_application.h"
#include "platform/format.h"
#include "platform/prompts.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace terrabook {
namespace {

QLineEdit* NewPathField(const char* name, QWidget* parent)
{
    constexpr int widthInCharacters = 50;
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::ClickFocus);
    field->setMinimumWidth(widthInCharacters * field->fontMetrics().horizontalAdvance(u'x'));
    return field;
}

} // namespace

CFileTransform::CFileTransform(QWidget* parent)
    : QDialog(parent), sourcePath_(NewPathField("sourcePath", this)),
      projectPath_(NewPathField("projectPath", this))
{
    setWindowTitle("文件转换");
    const auto newButton = [this](const char* name, const QString& text, void (CFileTransform::*handler)()) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this, platform::Guarded(std::bind_front(handler, this)));
        return button;
    };

    auto* layout = new QGridLayout(this);
    layout->addWidget(newButton("readSource", "源文件", &CFileTransform::ReadTextPointFile), 0, 0);
    layout->addWidget(sourcePath_, 0, 1);
    layout->addWidget(newButton("writeProject", "生成文件", &CFileTransform::WriteProjectFile), 1, 0);
    layout->addWidget(projectPath_, 1, 1);
    layout->addWidget(newButton("cancel", "取消", &CFileTransform::reject), 2, 1, Qt::AlignRight);
    layout->setColumnStretch(1, 1);
}

void CFileTransform::ReadTextPointFile()
{
    const auto path = platform::ChooseFileToOpen({.filter = "*.txt", .defaultExtension = "txt"});
    if (!path) {
        return;
    }
    sourcePath_->setText(*path);
    if (const TextPointConverter::Failure failure = converter_.ReadTextPointFile(*path)) {
        platform::ShowMessage(*failure);
        return;
    }
    QString message = "文件读取完成！";
    if (const auto count = converter_.CountPointsWithoutFix(); count > 0) {
        message += platform::Format("\n有{}个点的坐标无效或不在北半球，打开工程时不会显示。", count);
    }
    platform::ShowMessage(message);
}

void CFileTransform::WriteProjectFile()
{
    const QString path = TextPointConverter::OutputPath();
    if (converter_.HasPoints() && converter_.WouldReplaceOtherWork(path) &&
        !platform::AskYesNo(platform::Format("文件{}已存在，是否替换？", path), {},
                            platform::Icon::Question)) {
        return;
    }
    const TextPointConverter::Failure failure = converter_.WriteProjectFile(path);
    if (!failure) {
        projectPath_->setText(path);
    }
    platform::ShowMessage(failure.value_or("文件写入完成！"));
}

} // namespace terrabook
