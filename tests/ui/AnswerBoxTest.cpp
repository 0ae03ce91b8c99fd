#include "ui/AnswerBox.h"

#include <QApplication>
#include <QClipboard>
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

    QApplication::clipboard()->setText(QStringLiteral("7,5 x"));
    QTest::keyClick(&box, Qt::Key_End);
    pressWithControl(box, Qt::Key_V, '\x16');
    EXPECT_EQ(box.text(), "347,5 x") << "a paste is not filtered";
    for (const char32_t code : seen)
        EXPECT_TRUE(code >= U'0' && code <= U'9')
            << "no shortcut reached the filter: " << static_cast<int>(code);
}

} // namespace
