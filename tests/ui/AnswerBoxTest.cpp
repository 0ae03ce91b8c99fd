#include "ui/AnswerBox.h"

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

} // namespace
