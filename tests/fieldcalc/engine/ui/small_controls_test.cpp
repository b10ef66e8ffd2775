#include "fieldcalc/engine/ui/edit_ex.h"
#include "fieldcalc/engine/ui/hover_button.h"
#include "fieldcalc/engine/ui/log_rich_edit.h"
#include "fieldcalc/engine/ui/static_ex.h"
#include "fieldcalc/engine/ui/tab_sheet.h"
#include "fieldcalc/engine/ui/tip_dlg.h"
#include "tests/support/sandbox.h"
#include "tests/support/widgets.h"

#include <QScrollBar>
#include <QTabBar>
#include <QTest>

namespace fieldcalc {
namespace {

using testing::ElementsAre;
using Controls = support::Sandbox;

QIcon PlainIcon(const QColor& colour)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(colour);
    return pixmap;
}

QColor CentreColour(QWidget& widget)
{
    return widget.grab().toImage().pixelColor(widget.rect().center());
}

TEST_F(Controls, TheTabSheetSignalsOnlyTheUsersChoices)
{
    std::vector<int> chosen;
    CTabSheet sheet;
    QObject::connect(&sheet, &CTabSheet::PageChosen, [&](int index) { chosen.push_back(index); });
    auto* first = new QWidget;
    sheet.AddPage("数据录入", first);
    sheet.AddPage("图形输出", new QWidget);
    support::Show(sheet);

    EXPECT_EQ(sheet.SetCurSel(1), 0);
    EXPECT_EQ(sheet.SetCurSel(2), -1);
    EXPECT_FALSE(first->isVisible());
    QTest::keyClick(sheet.tabBar(), Qt::Key_Left);
    EXPECT_TRUE(first->isVisible());
    delete first;
    EXPECT_THAT(chosen, ElementsAre(0));
}

TEST_F(Controls, TheEditPaintsItsColourAndDropsRefusedCharacters)
{
    CEditEx edit;
    EXPECT_EQ(edit.SetBackColor(Qt::yellow), QColor(Qt::white));
    edit.resize(200, 30);
    EXPECT_EQ(CentreColour(edit), QColor(Qt::yellow));

    edit.SetCharacterValidator([](QChar character) { return character.isDigit(); });
    QTest::keyClicks(&edit, "1a23");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "12");
}

TEST_F(Controls, TheHoverButtonChangesItsIconUnderTheMouse)
{
    CHoverButton button;
    button.SetIcons(PlainIcon(Qt::red), PlainIcon(Qt::blue), {32, 32});
    button.adjustSize();
    EXPECT_EQ(CentreColour(button), QColor(Qt::blue));
    button.setAttribute(Qt::WA_UnderMouse);
    EXPECT_EQ(CentreColour(button), QColor(Qt::red));

    button.setAttribute(Qt::WA_UnderMouse, false);
    button.SetIcons(PlainIcon(Qt::red), {}, {32, 32});
    EXPECT_EQ(CentreColour(button), QColor(Qt::red));
}

TEST_F(Controls, TheLogShowsItsLatestLineAsPlainText)
{
    CLogRichEdit log;
    support::Show(log);
    for (int line = 0; line < 100; ++line) {
        log.verticalScrollBar()->setValue(0);
        log.AppendLine(">><b>信息</b>");
    }
    EXPECT_EQ(log.toPlainText().count(">><b>信息</b>"), 100);
    EXPECT_GT(log.verticalScrollBar()->value(), 0);
    EXPECT_EQ(log.verticalScrollBar()->value(), log.verticalScrollBar()->maximum());
}

TEST_F(Controls, TheLinkLabelOpensItsTargetOrSaysThatItCannot)
{
    QWidget details;
    CStaticEx label("主页");
    label.SetLink("https://example.com");
    label.SetToggledWindow(&details);

    desktop.succeeds = false;
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_TRUE(details.isVisible());
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("Unable to open https://example.com."));

    desktop.succeeds = true;
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_FALSE(details.isVisible());
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(0, 128, 192));
}

TEST_F(Controls, TipsComeRoundAgainWithoutTheComments)
{
    CTipDlg dialog(Write("tips.txt", "; comment\nOne\n\n indented\n\ttabbed\nTwo\n"));
    support::Screenshot(dialog, "tip");
    for (const char* tip : {"One", "Two", "One"}) {
        EXPECT_EQ(support::TextIn(dialog, "tip"), tip);
        support::Click(dialog, "nextTip");
    }
    const CTipDlg empty(Path("missing.txt"));
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("Trouble reading the tips file"));
}

} // namespace
} // namespace fieldcalc
