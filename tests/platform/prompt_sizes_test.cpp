#include "platform/desktop/native_prompts.h"
#include "tests/support/sandbox.h"
#include "tests/support/widgets.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QTreeView>

namespace platform {
namespace {

using namespace support;
using PromptSizes = Sandbox;

/// A window manager's title bar needs the caption in a bold face, its icon and three buttons.
TEST_F(PromptSizes, AMessageBoxIsWideEnoughForItsCaption)
{
    NativePrompts native;
    for (const char* caption : {"", "提示", "数据转换提示", "FieldCalc工具软件坐标成果数据转换提示"}) {
        WithDialog(
            [&] {
                native.Show({"完毕", caption, Icon::Information});
            },
            [&](QDialog& dialog) {
                QFont bold = dialog.font();
                bold.setBold(true);
                const int titleBar = QFontMetrics(bold).horizontalAdvance(dialog.windowTitle()) + 120;
                EXPECT_GE(dialog.width(), titleBar) << caption;
                Screenshot(dialog, "caption-" + QString::number(QString(caption).size()));
                dialog.accept();
            });
    }
}

TEST_F(PromptSizes, AChooserShowsWholeNamesTypesAndDates)
{
    const QString longName = "道路设计文件元素模式二号线第三标段.DAT";
    Write(longName, "x");
    NativePrompts native;
    WithDialog(
        [&] { (void)native.ChooseFile(FileMode::Open, {.proposal = Path()}); },
        [&](QDialog& dialog) {
            auto& chooser = dynamic_cast<QFileDialog&>(dialog);
            chooser.setViewMode(QFileDialog::Detail);
            auto& details = Child<QTreeView>(dialog, "treeView");
            EXPECT_TRUE(WaitUntil([&] { return details.model()->rowCount(details.rootIndex()) == 1; }));
            const QModelIndex row = details.model()->index(0, 0, details.rootIndex());
            for (int column = 0; column < details.model()->columnCount(); ++column) {
                const QModelIndex cell = row.siblingAtColumn(column);
                EXPECT_GE(details.columnWidth(column), details.sizeHintForIndex(cell).width()) << column;
            }
            Screenshot(dialog, "chooser-columns");
            dialog.reject();
        });
}

} // namespace
} // namespace platform
