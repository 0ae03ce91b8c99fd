#include "ui/AnswerBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

// A box whose hook lets digits pass, turns "." into "," and discards the rest, noting each code.
class AnswerBoxTest : public ::testing::Test {
protected:
    AnswerBoxTest()
    {
        box.setKeyHook([this](char32_t code) {
            seen.push_back(code);
            if (code >= U'0' && code <= U'9')
                return drill::KeyAction::Pass;
            return code == U'.' ? drill::KeyAction::TypeComma : drill::KeyAction::Discard;
        });
    }

    ui::AnswerBox box;
    std::vector<char32_t> seen;
};

TEST_F(AnswerBoxTest, TypedCharactersPassTheHookBeforeTheBoxTakesThem)
{
    QTest::keyClicks(&box, "1x.5");
    EXPECT_EQ(box.text(), "1,5");
    EXPECT_EQ(seen, (std::vector<char32_t> { U'1', U'x', U'.', U'5' }));
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(seen.back(), drill::keyBackspace);
    EXPECT_EQ(seen[seen.size() - 2], drill::keyEnter);
}

TEST_F(AnswerBoxTest, TextOfSeveralCharactersInOneKeyIsDiscardedThroughTheHook)
{
    QKeyEvent twoCharacters(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("12"));
    QApplication::sendEvent(&box, &twoCharacters);
    EXPECT_EQ(box.text(), "");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0], U'1');
}

TEST_F(AnswerBoxTest, ComposedCharactersPassTheHookOneByOne)
{
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("é7."));
    QApplication::sendEvent(&box, &composed);
    EXPECT_EQ(box.text(), "7,");
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(AnswerBoxTest, KeysWithoutACharacterEditAsUsual)
{
    QTest::keyClicks(&box, "12");
    QTest::keyClick(&box, Qt::Key_Left);
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.text(), "1");
    EXPECT_EQ(seen.size(), 2u);
}

// As the X11 keyboard delivers it: the letter's key with Control, carrying a control character.
void pressWithControl(ui::AnswerBox& box, Qt::Key key, char controlCharacter)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, QString(QChar(controlCharacter)));
    QApplication::sendEvent(&box, &press);
}

TEST_F(AnswerBoxTest, TheEditingShortcutsWorkAsInEveryTextBox)
{
    QTest::keyClicks(&box, "12");
    pressWithControl(box, Qt::Key_A, '\x01');
    QTest::keyClicks(&box, "34");
    EXPECT_EQ(box.text(), "34") << "Ctrl+A selected the text, typing replaced it";

    pressWithControl(box, Qt::Key_A, '\x01');
    pressWithControl(box, Qt::Key_X, '\x18');
    EXPECT_EQ(box.text(), "");
    pressWithControl(box, Qt::Key_Z, '\x1a');
    EXPECT_EQ(box.text(), "34") << "undone";

    QApplication::clipboard()->setText(QStringLiteral("56"));
    QTest::keyClick(&box, Qt::Key_End);
    pressWithControl(box, Qt::Key_V, '\x16');
    EXPECT_EQ(box.text(), "3456");
    for (const char32_t code : seen)
        EXPECT_TRUE(code >= U'0' && code <= U'9')
            << "no shortcut reached the filter: " << static_cast<int>(code);
}

struct Paste {
    QString clipboard;
    QString taken; // what the box holds after the paste into an empty box
    QString description; // what the box says about the paste
};

// A box with the decimal answers' filter: digits, "," and "-" pass, "." becomes ",".
class PastedText : public testing::TestWithParam<Paste> {
protected:
    PastedText()
    {
        box.setKeyHook([](char32_t code) { return drill::KeyFilter {}.classify(code).action; });
    }
    ui::AnswerBox box;
};

TEST_P(PastedText, PassesTheFilterOfTypedKeysAndSaysWhenItWasChanged)
{
    QApplication::clipboard()->setText(GetParam().clipboard);
    pressWithControl(box, Qt::Key_V, '\x16');
    EXPECT_EQ(box.text(), GetParam().taken);
    EXPECT_EQ(box.accessibleDescription(), GetParam().description);
}

INSTANTIATE_TEST_SUITE_P(AnswerBox, PastedText,
    testing::Values(Paste { "abc 7,5 xyz", "7,5", "Einfügen geändert: 7,5 eingefügt" },
        Paste { "7 5", "75", "Einfügen geändert: 75 eingefügt" },
        Paste { "abc", "", "Einfügen geändert: nichts eingefügt" },
        Paste { "3.25", "3,25", "Einfügen geändert: 3,25 eingefügt" },
        // What typing lets through, pasting does too; Enter then judges it as typed text.
        Paste { "7,5,3", "7,5,3", "" }, Paste { "7-5", "7-5", "" },
        // A line end would confirm the answer; it is dropped like a letter.
        Paste { "42\n", "42", "Einfügen geändert: 42 eingefügt" },
        // Too long to show whole in the box: it takes it all and scrolls, as with typing.
        Paste { "123456789012345678901234567890", "123456789012345678901234567890", "" }));

TEST(PastedTextMenu, ThePasteOfTheContextMenuAndTheMiddleButtonPassTheFilterToo)
{
    ui::AnswerBox box;
    box.setKeyHook([](char32_t code) { return drill::KeyFilter {}.classify(code).action; });
    QApplication::clipboard()->setText(QStringLiteral("x1"));
    QContextMenuEvent opened(QContextMenuEvent::Keyboard, QPoint(1, 1), box.mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(&box, &opened);
    auto* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    // The entries in Qt's order: undo, redo, a line, cut, copy, paste.
    const QList<QAction*> entries = menu->actions();
    ASSERT_GT(entries.size(), 5);
    entries[5]->trigger();
    menu->close();
    EXPECT_EQ(box.text(), "1");
    if (QApplication::clipboard()->supportsSelection()) {
        QApplication::clipboard()->setText(QStringLiteral("y2"), QClipboard::Selection);
        QTest::mouseClick(&box, Qt::MiddleButton);
        EXPECT_EQ(box.text(), "12");
    }
}

} // namespace
