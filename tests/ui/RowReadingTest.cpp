/*
 * Checks how ui::readRow turns a row of shown pieces into one spoken line, and how
 * ui::answerBoxName names an answer box. Together the cases pin down the rules. Pieces are read
 * left to right with runs of blanks folded. "+" and a leading "-" are said as words. An open or
 * empty box is said as "?" and a confirmed box by its number. Hidden and empty pieces are dropped.
 * The parameterised suite reuses one body and ends every row with an open box, so each expected
 * reading ends in "?".
 */
#include "ui/RowReading.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Kind = ui::ShownPiece::Kind;

TEST(RowReading, ReadsThePiecesLeftToRightWithTheirBlanksFolded)
{
    // "  +  " and " = " carry extra blanks that fold to single spaces. The OpenBox holding "12" is
    // not read out; only "?" is heard for it.
    const std::vector<ui::ShownPiece> pieces { { QStringLiteral("-1,4") }, { QStringLiteral("  +  ") },
        { QStringLiteral("0,7") }, { QStringLiteral(" = ") }, { QStringLiteral("12"), Kind::OpenBox } };
    EXPECT_EQ(ui::readRow(pieces), QStringLiteral("minus 1,4 plus 0,7 = ?"));
}

struct SpokenTask {
    std::vector<QString> shown; // the row's pieces as the screen shows them
    // The line readRow must produce for the shown pieces followed by one empty open box.
    QString heard;
};

class RowReadingSigns : public testing::TestWithParam<SpokenTask> { };

TEST_P(RowReadingSigns, SaysSignsAndNegativeNumbersInWords)
{
    std::vector<ui::ShownPiece> pieces;
    for (const QString& text : GetParam().shown)
        pieces.push_back({ text });
    // Every row ends in an open box with no text, which is why each expected reading ends in " ?".
    pieces.push_back({ QString(), Kind::OpenBox });
    EXPECT_EQ(ui::readRow(pieces), GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(TaskTexts, RowReadingSigns,
    testing::Values(SpokenTask { { "5", "-", "-12", "=" }, "5 minus minus 12 = ?" },
        SpokenTask { { "-1,4", "+", "0,7", " = " }, "minus 1,4 plus 0,7 = ?" },
        SpokenTask { { "3,5", "-", "1,25", "=" }, "3,5 minus 1,25 = ?" },
        SpokenTask { { "-0,5", "+", "-7", "=" }, "minus 0,5 plus minus 7 = ?" },
        SpokenTask { { "0", "-", "0,25", "=" }, "0 minus 0,25 = ?" },
        // Signs within a text are read as words too; a dash inside a word is not a sign.
        SpokenTask { { "5 - -12 =" }, "5 minus minus 12 = ?" },
        SpokenTask { { "Kilo-Gramm" }, "Kilo-Gramm ?" }));

TEST(RowReading, AnOpenOrEmptyBoxIsAskedAndAConfirmedOneReadsItsNumber)
{
    // The two confirmed boxes are read as "3" and "4". The OpenBox holding "6" and the empty Box
    // are both heard as "?". The fraction bar joins its neighbours without blanks, giving "?/?".
    const std::vector<ui::ShownPiece> pieces { { QStringLiteral("3"), Kind::Box }, { QStringLiteral("/") },
        { QStringLiteral("4"), Kind::Box }, { QStringLiteral("  =") }, { QStringLiteral("6"), Kind::OpenBox },
        { QStringLiteral("/") }, { QString(), Kind::Box } };
    EXPECT_EQ(ui::readRow(pieces), QStringLiteral("3/4 = ?/?"));
}

TEST(RowReading, LeavesOutHiddenAndEmptyPieces)
{
    // The third initializer sets the hidden flag on the first and last pieces, and the second
    // piece is an empty string. Only the confirmed box "5" is left to read.
    const std::vector<ui::ShownPiece> pieces { { QStringLiteral("7"), Kind::Box, true }, { QString() },
        { QStringLiteral("5"), Kind::Box }, { QStringLiteral("Kürzen(6/8)"), Kind::Text, true } };
    EXPECT_EQ(ui::readRow(pieces), QStringLiteral("5"));
}

TEST(RowReading, NamesABoxByItsRowCountedFromOneAndItsRole)
{
    // Row index 0 becomes "Aufgabe 1" and the role follows after a comma. With an empty role, as
    // in the index 4 call, nothing follows the task.
    EXPECT_EQ(ui::answerBoxName(0, QStringLiteral("3/4 = ?/8"), QStringLiteral("Zähler")),
        QStringLiteral("Aufgabe 1: 3/4 = ?/8, Zähler"));
    EXPECT_EQ(
        ui::answerBoxName(4, QStringLiteral("2 + 3 = ?"), QString()), QStringLiteral("Aufgabe 5: 2 + 3 = ?"));
}

} // namespace
