/*
 * Checks ui::TimeBar, whose child widget "Zeitbalken" shows the share of time left as its height
 * and the colour level as its window colour. display sets both values, and percentLeft reports the
 * share in whole percent. fitHeight shortens the whole bar while the drawn child keeps the same
 * share of the new height.
 */
#include "ui/TimeBar.h"

#include <QPalette>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One table row: the two arguments given to display, then the child height, colour and percentage
// that must result.
struct BarCase {
    double timeLeft;
    int colourLevel;
    int height; // pixels, 15 twips to a pixel
    QColor colour;
    int percentLeft;
};

class TimeBarShows : public ::testing::TestWithParam<BarCase> { };

TEST_P(TimeBarShows, TheTimeLeftAsItsHeightAndTheLevelAsItsColour)
{
    const BarCase& expected = GetParam();
    const auto bar = std::make_unique<ui::TimeBar>();
    bar->display(expected.timeLeft, expected.colourLevel);
    const QWidget* drawn = bar->findChild<QWidget*>(QStringLiteral("Zeitbalken"));
    ASSERT_NE(drawn, nullptr);
    // The outer bar stays 220 pixels high whatever the time left; only the drawn child changes.
    EXPECT_EQ(bar->height(), 220) << "3300 twips";
    EXPECT_EQ(drawn->height(), expected.height);
    EXPECT_EQ(drawn->palette().color(QPalette::Window), expected.colour);
    EXPECT_EQ(bar->percentLeft(), expected.percentLeft);
}

// Heights and percentages round to the nearest whole number. For example, 1 - 46/90 ≈ 0.4889 gives
// 107.6 pixels, shown as 108, and 48.9 %, shown as 49. A share of 0.004 gives 0.88 pixels, shown
// as 1, but 0.4 %, shown as 0. The blue part of the colour grows by 40 per level, from 0 at level
// 1 to 240 at level 7. A negative time left shows no bar and 0 %.
INSTANTIATE_TEST_SUITE_P(LevelsAndTimes, TimeBarShows,
    ::testing::Values(BarCase { 1, 1, 220, QColor(255, 0, 0), 100 },
        BarCase { 1 - 46.0 / 90, 2, 108, QColor(255, 0, 40), 49 },
        BarCase { 0.5, 3, 110, QColor(255, 0, 80), 50 }, BarCase { 0.25, 4, 55, QColor(255, 0, 120), 25 },
        BarCase { 0.1, 5, 22, QColor(255, 0, 160), 10 }, BarCase { 0.004, 6, 1, QColor(255, 0, 200), 0 },
        BarCase { 1, 7, 220, QColor(255, 0, 240), 100 }, BarCase { -0.01, 1, 0, QColor(255, 0, 0), 0 }));

// A bar shortened for a small screen keeps its proportions, and what a screen reader hears of it.
TEST(TimeBarFitted, ShowsTheSameShareOfItsShorterHeight)
{
    const auto bar = std::make_unique<ui::TimeBar>();
    bar->display(0.5, 2);
    // After fitHeight(88), half the time left is drawn as 44 pixels without another display call.
    bar->fitHeight(88);
    const QWidget* drawn = bar->findChild<QWidget*>(QStringLiteral("Zeitbalken"));
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(bar->height(), 88);
    EXPECT_EQ(drawn->height(), 44) << "half the time left, redrawn at once";
    EXPECT_EQ(bar->percentLeft(), 50);
    // Later display calls use the fitted height too: a quarter of 88 is 22.
    bar->display(0.25, 2);
    EXPECT_EQ(drawn->height(), 22);
    EXPECT_EQ(bar->percentLeft(), 25);
    // Asking for more than 220 pixels is clamped back to 220.
    bar->fitHeight(500);
    EXPECT_EQ(bar->height(), 220) << "never taller than 3300 twips";
}

} // namespace
