#include "usbferry/ui/log_control.h"

#include "tests/support/sandbox.h"
#include "tests/support/widgets.h"
#include "tests/usbferry/menus.h"

#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

namespace usbferry {
namespace {

using testing::ElementsAre;

class LogControl : public support::Sandbox {
protected:
    LogControl()
    {
        log.resize(900, 200);
        support::Show(log);
    }

    void AppendLines(int count, qsizetype width = 8)
    {
        for (int i = 0; i < count; ++i) {
            log.AppendText(QString::number(lines_++).leftJustified(width, u'.') + u'\n');
        }
    }

    QString FirstVisibleLine() const { return log.cursorForPosition({0, 8}).block().text(); }

    CQelRicheditCtrlEx log;

private:
    int lines_ = 0;
};

TEST_F(LogControl, MoreThanAThousandLinesEmptyIt)
{
    log.AppendText(QString("line\n").repeated(999));
    log.AppendText("last\n");
    EXPECT_EQ(log.document()->blockCount(), 1001);
    log.AppendText("new");
    EXPECT_EQ(log.toPlainText(), "new");
}

TEST_F(LogControl, TheOldestLinesGoWhileSelectionAndViewStay)
{
    AppendLines(328, 99);
    UseContextMenu(log.viewport(), "滚动条");
    log.setTextCursor(log.document()->find("300."));
    log.verticalScrollBar()->setValue(log.verticalScrollBar()->maximum() / 2);
    const QString firstVisible = FirstVisibleLine();

    AppendLines(10, 99);
    EXPECT_TRUE(log.toPlainText().startsWith("10."));
    EXPECT_EQ(log.textCursor().selectedText(), "300.");
    EXPECT_EQ(FirstVisibleLine(), firstVisible);
}

TEST_F(LogControl, FollowsTheEndAndDoesNotStretchASelection)
{
    AppendLines(50);
    log.selectAll();
    log.verticalScrollBar()->setValue(0);
    AppendLines(1);
    EXPECT_GT(log.verticalScrollBar()->value(), 0);
    EXPECT_EQ(log.verticalScrollBar()->value(), log.verticalScrollBar()->maximum());
    EXPECT_EQ(log.textCursor().selectedText().size(), 50 * 9);
}

TEST_F(LogControl, AColourHoldsOnlyForItsOwnText)
{
    log.AppendText("red", Qt::red);
    log.AppendText("plain");
    EXPECT_EQ(log.document()->find("red").charFormat().foreground().color(), Qt::red);
    EXPECT_FALSE(log.document()->find("plain").charFormat().hasProperty(QTextFormat::ForegroundBrush));
}

TEST_F(LogControl, LinksOpenOnlyAsWebAddresses)
{
    const QStringList lines{"USB(www.run.sh) 到",     "ftp.host/x",     "https://a.example/?q=1，好",
                            "mailto:me@a.example",    "file:///bin/sh", "WWW.UPPER.CN",
                            "<a href='/bin/sh'>x</a>"};
    log.AppendText(lines.join(u'\n'));
    EXPECT_EQ(log.toPlainText(), lines.join(u'\n'));

    for (int line = 0; line < lines.size(); ++line) {
        QTextCursor inside(log.document()->findBlockByNumber(line));
        inside.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 7);
        QTest::mouseClick(log.viewport(), Qt::LeftButton, {}, log.cursorRect(inside).center());
    }
    EXPECT_THAT(desktop.openedLinks, ElementsAre("http://www.run.sh", "ftp://ftp.host/x",
                                                 "https://a.example/?q=1", "mailto:me@a.example"));
}

TEST_F(LogControl, TheMenuOffersWhatMakesSense)
{
    EXPECT_THAT(UseContextMenu(log.viewport()), ElementsAre("滚动条"));
    log.AppendText("text");
    EXPECT_THAT(UseContextMenu(log.viewport(), "全选(&A)"), ElementsAre("清空", "全选(&A)", "滚动条"));
    UseContextMenu(log.viewport(), "复制(&C)");
    EXPECT_EQ(QApplication::clipboard()->text(), "text");
    UseContextMenu(log.viewport(), "清空");
    EXPECT_EQ(log.toPlainText(), "");
}

} // namespace
} // namespace usbferry
