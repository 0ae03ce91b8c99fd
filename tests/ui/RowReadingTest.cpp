#include "ui/RowReading.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Kind = ui::ShownPiece::Kind;

TEST(RowReading, ReadsThePiecesLeftToRightWithTheirBlanksFolded)
{
    const std::vector<ui::ShownPiece> pieces { { QStringLiteral("-1,4") }, { QStringLiteral("  +  ") },
        { QStringLiteral("0,7") }, { QStringLiteral(" = ") }, { QStringLiteral("12"), Kind::OpenBox } };
    EXPECT_EQ(ui::readRow(pieces), QStringLiteral("-1,4 + 0,7 = ?"));
}

TEST(RowReading, AnOpenOrEmptyBoxIsAskedAndAConfirmedOneReadsItsNumber)
{
    const std::vector<ui::ShownPiece> pieces { { QStringLiteral("3"), Kind::Box }, { QStringLiteral("/") },
        { QStringLiteral("4"), Kind::Box }, { QStringLiteral("  =") }, { QStringLiteral("6"), Kind::OpenBox },
        { QStringLiteral("/") }, { QString(), Kind::Box } };
    EXPECT_EQ(ui::readRow(pieces), QStringLiteral("3/4 = ?/?"));
}

TEST(RowReading, LeavesOutHiddenAndEmptyPieces)
{
    const std::vector<ui::ShownPiece> pieces { { QStringLiteral("7"), Kind::Box, true }, { QString() },
        { QStringLiteral("5"), Kind::Box }, { QStringLiteral("Kürzen(6/8)"), Kind::Text, true } };
    EXPECT_EQ(ui::readRow(pieces), QStringLiteral("5"));
}

TEST(RowReading, NamesABoxByItsRowCountedFromOneAndItsRole)
{
    EXPECT_EQ(ui::answerBoxName(0, QStringLiteral("3/4 = ?/8"), QStringLiteral("Zähler")),
        QStringLiteral("Aufgabe 1: 3/4 = ?/8, Zähler"));
    EXPECT_EQ(
        ui::answerBoxName(4, QStringLiteral("2 + 3 = ?"), QString()), QStringLiteral("Aufgabe 5: 2 + 3 = ?"));
}

} // namespace
