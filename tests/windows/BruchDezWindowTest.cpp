/*
 * Drives the "Bruch / Dezimalzahl / Prozent" window. Each of the five rows gives a fraction, a
 * decimal or a percentage, and the pupil fills in the other forms. Share holds the row's value in
 * lowest terms. answerRow types the answers in the order the boxes open and returns the boxes it
 * typed into, for comparison with the afterFraction, afterDecimal and afterPercentage paths.
 * openWithScriptedPage fixes a difficulty-2 page of known rows, used to follow focus, reduce
 * hints, wrong rows, zero denominators, malformed entries and accessible names. Other tests check
 * each row's layout, the estimating variant and that every generated number and hint fits its
 * control.
 */
#include "ScriptedRandom.h"

#include "RowEntry.h"
#include "ShareDraws.h"
#include "WindowDriver.h"
#include "exercises/shares/BruchDez.h"

#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>
#include <numeric>

namespace {

using exercises::BruchDezExercise;
using exercises::ShareBox;
using testing_support::boxesOf;
using Type = BruchDezExercise::RowType;

// The hint the estimating variant shows beside each row; its width is also measured against the
// hint label.
const QString estimateHint = QStringLiteral("Schätze (+-5%)!");

// The boxes the pupil fills, in order, when a row gives the fraction, the decimal or the percentage.
const std::vector<ShareBox> afterFraction { ShareBox::Decimal, ShareBox::Percentage };
// A row that gives the decimal asks the numerator, then the denominator, then the percentage.
const std::vector<ShareBox> afterDecimal { ShareBox::Numerator, ShareBox::Denominator, ShareBox::Percentage };
const std::vector<ShareBox> afterPercentage { ShareBox::Numerator, ShareBox::Denominator, ShareBox::Decimal };

// A share in lowest terms, as the pupil works it out from the row's given form.
struct Share {
    int numerator;
    int denominator;

    QString decimal() const
    {
        // Plain double division, so 7/25 is formatted as "0,28".
        return QString::fromStdString(drill::toLocaleText(double(numerator) / denominator));
    }
    QString percentage() const
    {
        return QString::fromStdString(drill::toLocaleText(double(100 * numerator) / denominator));
    }
};

// The share that `thousandths` / 1000 stands for, in lowest terms.
Share shareOfThousandths(int thousandths)
{
    // For example, 750 thousandths have a gcd of 250 with 1000 and give 3/4. 375 thousandths have
    // a gcd of 125 and give 3/8.
    const int divisor = std::gcd(thousandths, 1000);
    return { thousandths / divisor, 1000 / divisor };
}

class BruchDezWindowTest : public testing_support::WindowDriver {
protected:
    BruchDezWindowTest()
        : WindowDriver(QStringLiteral("BruchDez"))
    {
    }

    // Label2_r holds the row's hint, used both for reduce hints and for the estimating hint.
    QLabel* hintLabel(int row) const { return child<QLabel>(QStringLiteral("Label2_%1").arg(row)); }
    bool hintShown(int row) const { return !hintLabel(row)->isHidden(); }
    double value(ShareBox group, int row) const
    {
        return drill::parseLocaleNumber(text(group, row).toStdString());
    }

    // Works the share out from whichever form the row shows. A given fraction is taken as shown. A
    // decimal is scaled by 1000 and a percentage by 10 into thousandths, so "0,75" gives 3/4 and
    // "37,5" gives 3/8.
    Share shownShare(int row) const
    {
        if (!text(ShareBox::Numerator, row).isEmpty())
            return { number(ShareBox::Numerator, row), number(ShareBox::Denominator, row) };
        if (!text(ShareBox::Decimal, row).isEmpty())
            return shareOfThousandths(static_cast<int>(std::nearbyint(value(ShareBox::Decimal, row) * 1000)));
        return shareOfThousandths(static_cast<int>(std::nearbyint(value(ShareBox::Percentage, row) * 10)));
    }

    // Types a decimal with the point key, which the boxes turn into a comma.
    int enterWithPoint(const QString& decimal)
    {
        // "0,28" is typed as "0.28", so the answer only counts if the box turns the point into a
        // comma.
        return enter(QString(decimal).replace(QLatin1Char(','), QLatin1Char('.')));
    }

    // Types the row's answer box by box, in the order the boxes open, and returns the boxes it
    // typed into.
    std::vector<int> answerRow(int row)
    {
        const Share share = shownShare(row);
        // A fraction row asks the decimal and then the percentage. Every other row asks the
        // numerator and denominator first, then the remaining form.
        if (!text(ShareBox::Numerator, row).isEmpty())
            return { enterWithPoint(share.decimal()), enterWithPoint(share.percentage()) };
        const int numeratorBox = enter(QString::number(share.numerator));
        const int denominatorBox = enter(QString::number(share.denominator));
        if (!text(ShareBox::Decimal, row).isEmpty())
            return { numeratorBox, denominatorBox, enterWithPoint(share.percentage()) };
        return { numeratorBox, denominatorBox, enterWithPoint(share.decimal()) };
    }

    // Difficulty 2: row 0 gives 7/25, row 1 the decimal 0,75, row 2 the percentage 37,5,
    // row 3 gives 7/40 and row 4 the decimal 0,25.
    void openWithScriptedPage()
    {
        services.makeRandom = [] {
            auto random = std::make_unique<testing_support::ScriptedRandom>();
            testing_support::addRow(*random, 2, 14, 50, Type::FractionGiven);
            testing_support::addRow(*random, 2, 6, 8, Type::DecimalGiven);
            testing_support::addRow(*random, 2, 3, 8, Type::PercentageGiven);
            testing_support::addRow(*random, 2, 7, 40, Type::FractionGiven);
            testing_support::addRow(*random, 2, 10, 40, Type::DecimalGiven);
            return random;
        };
        // Option2 matches the difficulty the scripted rows were drawn for.
        open();
        choose("Option2");
        startStop();
    }

    QRect placeOf(const QWidget* widget) const
    {
        // Maps the widget's top-left corner into window coordinates, so widgets in different
        // frames compare on one grid.
        return { widget->mapTo(window.get(), QPoint()), widget->size() };
    }
};

TEST_F(BruchDezWindowTest, ShowsItsTitleTheOptionsAndAllTwentyBoxesDisabled)
{
    open();
    EXPECT_EQ(window->objectName(), "BruchDez");
    EXPECT_EQ(window->windowTitle(), "Bruch / Dezimalzahl / Prozent");
    EXPECT_EQ(label("Titel"), "   Wandle um!");
    EXPECT_EQ(child<QRadioButton>("Option4")->text(), "Schätzen");
    EXPECT_TRUE(child<QRadioButton>("Option1")->isChecked());
    EXPECT_EQ(boxCount(), 20);
    EXPECT_TRUE(enabledBoxes().empty()) << "all boxes are disabled until Start";
    for (int index = 0; index < boxCount(); ++index)
        EXPECT_TRUE(child("frmZeiten")->isAncestorOf(box(index))) << index;
    for (int row = 0; row < drill::rowsPerPage; ++row)
        EXPECT_FALSE(hintShown(row)) << row;
}

// Row r holds `Label1_r` and, counting down, `Label1_(9-r)`, `Label1_(19-r)` and `Label1_(14-r)`.
TEST_F(BruchDezWindowTest, EachRowReadsFractionDecimalPercentageInItsOwnLine)
{
    open();
    for (int row = 0; row < drill::rowsPerPage; ++row) {
        const auto staticLabel
            = [&](int index) { return child<QLabel>(QStringLiteral("Label1_%1").arg(index)); };
        const std::vector<std::pair<QWidget*, QString>> leftToRight {
            { box(ShareBox::Numerator, row), {} },
            { staticLabel(row), "  =" },
            { box(ShareBox::Decimal, row), {} },
            { staticLabel(9 - row), "  =" },
            { box(ShareBox::Percentage, row), {} },
            { staticLabel(19 - row), " %" },
            { staticLabel(14 - row), "  %" },
            { hintLabel(row), {} },
            { child(QStringLiteral("imgJN_%1").arg(row)), {} },
        };
        // The decimal box sets the row's middle line. Every later part must be centred on it
        // within 3 pixels and start right of the part before it.
        const int rowMiddle = placeOf(box(ShareBox::Decimal, row)).center().y();
        for (std::size_t part = 0; part < leftToRight.size(); ++part) {
            const auto& [widget, caption] = leftToRight[part];
            if (!caption.isEmpty()) {
                EXPECT_EQ(qobject_cast<QLabel*>(widget)->text(), caption)
                    << widget->objectName().toStdString();
            }
            if (part == 0)
                continue; // the numerator stands half a line higher
            EXPECT_NEAR(placeOf(widget).center().y(), rowMiddle, 3) << widget->objectName().toStdString();
            EXPECT_LT(placeOf(leftToRight[part - 1].first).right(), placeOf(widget).left())
                << widget->objectName().toStdString();
        }
        const QRect numerator = placeOf(box(ShareBox::Numerator, row));
        const QRect denominator = placeOf(box(ShareBox::Denominator, row));
        EXPECT_EQ(numerator.left(), denominator.left());
        EXPECT_LT(numerator.bottom(), denominator.top()) << "the numerator stands over the denominator";
        // The numerator and denominator together are centred on the row's middle line.
        EXPECT_NEAR((numerator.top() + denominator.bottom()) / 2, rowMiddle, 3);
    }
}

TEST_F(BruchDezWindowTest, AWholePageTypedAtTheKeyboardFillsTheAskedBoxes)
{
    open();
    choose("Option3");
    startStop();
    for (int page = 1; page <= 2; ++page) {
        for (int row = 0; row < drill::rowsPerPage; ++row) {
            const bool fractionShown = !text(ShareBox::Numerator, row).isEmpty();
            const bool decimalShown = !text(ShareBox::Decimal, row).isEmpty();
            // Picks the expected path from the form the row shows; boxesOf turns that ShareBox
            // list into the row's box indexes.
            const auto& path = fractionShown ? afterFraction : decimalShown ? afterDecimal : afterPercentage;
            EXPECT_EQ(answerRow(row), boxesOf(path, row)) << "page " << page << " row " << row;
        }
    }
}

TEST_F(BruchDezWindowTest, FocusFollowsEachRowTypesEntryOrder)
{
    openWithScriptedPage();
    EXPECT_EQ(text(ShareBox::Numerator, 0), "7");
    EXPECT_EQ(text(ShareBox::Denominator, 0), "25");
    EXPECT_EQ(text(ShareBox::Decimal, 1), "0,75");
    EXPECT_EQ(text(ShareBox::Percentage, 2), "37,5");

    // Box indexes run decimal 0–4, numerator 5–9, denominator 10–14 and percentage 15–19. Row 0
    // gives 7/25, so its decimal box 0 opens first.
    EXPECT_EQ(openBox(), 0);
    EXPECT_EQ(answerRow(0), boxesOf(afterFraction, 0));
    EXPECT_EQ(openBox(), 6);
    EXPECT_EQ(answerRow(1), boxesOf(afterDecimal, 1));
    EXPECT_EQ(openBox(), 7);
    EXPECT_EQ(answerRow(2), boxesOf(afterPercentage, 2));
    EXPECT_EQ(openBox(), 3);
    EXPECT_EQ(text(ShareBox::Decimal, 0), "0,28") << "answered rows keep their numbers";
    EXPECT_EQ(text(ShareBox::Percentage, 2), "37,5");
}

TEST_F(BruchDezWindowTest, AReduceHintEmptiesTheTryCountsNothingAndGoesAtTheNextTrysSecondBox)
{
    openWithScriptedPage();
    // Row 0 is answered so row 1 is open. The clock moves 10 s on, so that a time penalty would
    // show in pageStart.
    answerRow(0);
    services.clock.advance(10);
    const double pageStart = state().pageStart;
    // 6/8 equals row 1's 0,75 but is not in lowest terms. The hint reads "Kürzen(6/8)", nothing is
    // counted, the three asked boxes empty and the numerator box 6 opens again.
    enter("6");
    enter("8");
    enter("70");

    EXPECT_TRUE(hintShown(1));
    EXPECT_EQ(hintLabel(1)->text(), "Kürzen(6/8)");
    EXPECT_EQ(mark(1), ShownMark::Empty);
    EXPECT_EQ(state().errorCount, 0);
    EXPECT_EQ(state().pageStart, pageStart) << "no time penalty";
    for (const ShareBox asked : { ShareBox::Numerator, ShareBox::Denominator, ShareBox::Percentage })
        EXPECT_EQ(text(asked, 1), "");
    EXPECT_EQ(text(ShareBox::Decimal, 1), "0,75");
    EXPECT_EQ(openBox(), 6);

    // The hint stays through the first box of the next try and goes once the second box is
    // entered.
    enter("3");
    EXPECT_TRUE(hintShown(1)) << "the first box of the next try";
    enter("4");
    EXPECT_FALSE(hintShown(1)) << "the second box of the next try";
    enter("75");
    EXPECT_EQ(mark(1), ShownMark::Right);
}

TEST_F(BruchDezWindowTest, AWrongFractionRowEmptiesBothAnswersAndReopensOnlyTheDecimal)
{
    openWithScriptedPage();
    // 0,28 is right for 7/25 but 27 % is not, so the row is wrong as a whole. Both answers are
    // emptied and only the decimal box reopens.
    enter("0,28");
    enter("27");

    EXPECT_EQ(mark(0), ShownMark::Wrong);
    EXPECT_EQ(state().errorCount, 1);
    EXPECT_EQ(text(ShareBox::Decimal, 0), "");
    EXPECT_EQ(text(ShareBox::Percentage, 0), "");
    EXPECT_EQ(text(ShareBox::Numerator, 0), "7");
    EXPECT_EQ(openBox(), 0) << "the percentage box is disabled again";
    EXPECT_FALSE(hintShown(0));
}

TEST_F(BruchDezWindowTest, ADenominatorOfZeroIsWrongWithoutAHintAndShowsNoNonsense)
{
    openWithScriptedPage();
    answerRow(0);
    const std::vector<std::pair<QString, QString>> fractions { { "0", "0" }, { "6", "0" }, { "3", "0" } };
    // Each zero denominator is wrong, gives no reduce hint and reopens row 1's numerator box 6, so
    // three errors in all.
    for (const auto& [numerator, denominator] : fractions) {
        enter(numerator);
        enter(denominator);
        enter("75");
        EXPECT_EQ(mark(1), ShownMark::Wrong) << numerator.toStdString() << "/0";
        EXPECT_FALSE(hintShown(1));
        EXPECT_EQ(openBox(), 6);
        for (int index = 0; index < boxCount(); ++index) {
            EXPECT_FALSE(box(index)->text().contains("nan", Qt::CaseInsensitive)) << index;
            EXPECT_FALSE(box(index)->text().contains("inf", Qt::CaseInsensitive)) << index;
        }
    }
    EXPECT_EQ(state().errorCount, 3);
}

TEST_F(BruchDezWindowTest, EstimatingShowsItsHintBesideEveryRowUntilTheRowIsRight)
{
    open();
    choose("Option4");
    startStop();
    for (int row = 0; row < drill::rowsPerPage; ++row) {
        EXPECT_TRUE(hintShown(row)) << row;
        EXPECT_EQ(hintLabel(row)->text(), estimateHint);
        EXPECT_FALSE(text(ShareBox::Numerator, row).isEmpty()) << "every row gives the fraction";
        EXPECT_EQ(text(ShareBox::Decimal, row), "") << "the decimal is not asked";
    }
    // In estimating every row gives the fraction and only the percentage is asked, so row 0's
    // percentage box 15 opens first.
    EXPECT_EQ(openBox(), 15);
    const Share share = shownShare(0);
    const double percentage = 100.0 * share.numerator / share.denominator;
    // Moving 6.5 points towards 50 keeps the estimate between 0 and 100 and puts it outside the ±5
    // band the hint names.
    const double wrongEstimate = percentage < 50 ? percentage + 6.5 : percentage - 6.5;

    EXPECT_EQ(enterWithPoint(QString::fromStdString(drill::toLocaleText(wrongEstimate))), 15);
    EXPECT_EQ(mark(0), ShownMark::Wrong);
    EXPECT_TRUE(hintShown(0)) << "kept after a wrong estimate";
    EXPECT_EQ(text(ShareBox::Percentage, 0), "");
    EXPECT_EQ(openBox(), 15);

    // The rounded percentage plus 4 lies within 4.5 of the exact value, inside the band. It counts
    // right, hides row 0's hint and opens row 1's percentage box.
    EXPECT_EQ(enter(QString::number(std::nearbyint(percentage) + 4)), 15);
    EXPECT_EQ(mark(0), ShownMark::Right);
    EXPECT_FALSE(hintShown(0));
    EXPECT_TRUE(hintShown(1));
    EXPECT_EQ(openBox(), 16);
    // The remaining rows are answered with their rounded percentage, which finishes the page.
    for (int row = 1; row < drill::rowsPerPage; ++row)
        enter(
            QString::number(std::nearbyint(100.0 * shownShare(row).numerator / shownShare(row).denominator)));
    ASSERT_EQ(label("NrSeite"), "2");
    for (int row = 0; row < drill::rowsPerPage; ++row)
        EXPECT_TRUE(hintShown(row)) << "a new page brings the hints back, row " << row;
}

TEST_F(BruchDezWindowTest, AnEnterOnAnEmptyOrMalformedBoxKeepsTheRowsStep)
{
    openWithScriptedPage();
    answerRow(0);
    // With "3" in row 1's numerator, neither Enter on the empty denominator nor Enter on a lone
    // "," moves on or marks the row.
    enter("3");
    QTest::keyClick(box(ShareBox::Denominator, 1), Qt::Key_Return);
    EXPECT_EQ(openBox(), 11);
    QTest::keyClicks(box(ShareBox::Denominator, 1), ",");
    QTest::keyClick(box(ShareBox::Denominator, 1), Qt::Key_Return);
    EXPECT_EQ(openBox(), 11);
    EXPECT_EQ(mark(1), ShownMark::Empty);
}

TEST_F(BruchDezWindowTest, ScreenReadersHearTheRowWithTheBoxesRole)
{
    openWithScriptedPage();
    // Each name reads the row with "?" for every asked box, followed by the box's role.
    EXPECT_EQ(box(ShareBox::Numerator, 1)->accessibleName(), "Aufgabe 2: ?/? = 0,75 = ? %, Zähler");
    EXPECT_EQ(box(ShareBox::Percentage, 2)->accessibleName(), "Aufgabe 3: ?/? = ? = 37,5 %, Prozent");
    EXPECT_EQ(box(ShareBox::Decimal, 0)->accessibleName(), "Aufgabe 1: 7/25 = ? = ? %, Dezimalzahl");
}

// The width a line edit leaves for its text.
int textRoom(const QLineEdit& box)
{
    // Builds the frame style option a line edit is painted with, so the style can report the
    // contents rectangle.
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    constexpr int innerMargin = 2; // QLineEdit keeps this much on each side of its text
    return contents.width() - 2 * innerMargin - box.textMargins().left() - box.textMargins().right();
}

// Every number a page gives, and every right answer at difficulties 1 to 3, fits its box whole;
// so do the hints, a reduce hint for the doubled fraction included.
TEST_F(BruchDezWindowTest, EveryNumberAndHintFitsItsControl)
{
    open();
    const BruchDezExercise exercise;
    drill::MersenneRandom random(3);
    // A text fits when its advance is no wider than the room textRoom reports.
    const auto fitsBox = [this](int index, const QString& text) {
        return box(index)->fontMetrics().horizontalAdvance(text) <= textRoom(*box(index));
    };
    const auto fitsHint = [this](const QString& text) {
        return hintLabel(0)->fontMetrics().horizontalAdvance(text) <= hintLabel(0)->contentsRect().width();
    };
    EXPECT_TRUE(fitsHint(estimateHint));
    // Typed estimates with two decimals are checked against row 0's percentage box.
    for (const QString estimate : { "99,99", "27,34" })
        EXPECT_TRUE(fitsBox(exercises::boxOf(ShareBox::Percentage, 0), estimate));

    // Runs every difficulty up to the estimating one. The fixed seed 3 makes the pages the same on
    // every run.
    for (int difficulty = 1; difficulty <= BruchDezExercise::estimating; ++difficulty) {
        for (int page = 0; page < 400; ++page) {
            const drill::Page drawn = exercise.generatePage({ difficulty, 0 }, random);
            const auto number
                = [&drawn](int index) { return drawn.expected[static_cast<std::size_t>(index)]; };
            for (int index = 0; index < boxCount(); ++index) {
                // At the estimating difficulty the box texts are what is shown; below it the
                // expected numbers are formatted.
                const QString shown = QString::fromStdString(difficulty == BruchDezExercise::estimating
                        ? drawn.boxTexts[static_cast<std::size_t>(index)]
                        : drill::toLocaleText(number(index)));
                ASSERT_TRUE(fitsBox(index, shown)) << shown.toStdString() << " in " << index;
            }
            for (int row = 0; row < drill::rowsPerPage; ++row) {
                // The reduce hint for the fraction with both parts doubled, so 7/25 gives
                // "Kürzen(14/50)".
                const QString reduceHint = QStringLiteral("Kürzen(%1/%2)")
                                               .arg(2 * number(exercises::boxOf(ShareBox::Numerator, row)))
                                               .arg(2 * number(exercises::boxOf(ShareBox::Denominator, row)));
                ASSERT_TRUE(fitsHint(reduceHint)) << reduceHint.toStdString();
            }
        }
    }
}

} // namespace
