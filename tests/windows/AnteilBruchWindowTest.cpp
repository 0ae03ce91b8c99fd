/*
 * Drives the "Anteil als Bruch" window, where each row reads "fraction von whole ergibt part" and
 * asks one of the part, the whole or the fraction. WindowDriver supplies open, startStop, enter,
 * box and the state and mark queries. answerOf works the asked value out from the boxes the row
 * shows; for an asked fraction it types an unreduced one in tenths. openWithFractionPages scripts
 * the random draws so every row asks the fraction. The tests use this to follow the
 * numerator-then-denominator entry, wrong fractions, zero denominators and the "Kürze!" hint of
 * the reducing variant.
 */
#include "ScriptedRandom.h"

#include "FractionDraws.h"
#include "WindowDriver.h"
#include "exercises/shares/AnteilBruch.h"
#include "exercises/shares/Shares.h"

#include <QComboBox>

#include <cmath>

namespace {

using exercises::ShareColumn;
using testing_support::drawFor;

class AnteilBruchWindowTest : public testing_support::WindowDriver {
protected:
    // WindowDriver opens the window registered under this object name.
    AnteilBruchWindowTest()
        : WindowDriver(QStringLiteral("AnteilBruch"))
    {
    }

    // exercises::boxOf maps a column and row to a box index. As the title test shows, box(row) is
    // the numerator and box(row + 5) the denominator.
    QString shown(ShareColumn column, int row) const { return box(exercises::boxOf(column, row))->text(); }
    double shownNumber(ShareColumn column, int row) const
    {
        return drill::parseLocaleNumber(shown(column, row).toStdString());
    }
    static QString numberText(double value)
    {
        // Rounds to three decimals before formatting, so tiny floating-point leftovers of the
        // division never reach the typed text.
        return QString::fromStdString(drill::toLocaleText(std::nearbyint(value * 1000) / 1000));
    }
    QLabel* hint(int row) const { return child<QLabel>(QStringLiteral("lbl_%1").arg(row)); }

    // What the pupil types for the row, box by box, worked out from what it shows.
    QStringList answerOf(int row) const
    {
        // The shown fraction as a number, for example 2 over 3 gives 0.666….
        const double share = shownNumber(ShareColumn::Share, row) / shownNumber(ShareColumn::BelowShare, row);
        // An empty Part box is the asked one, and the part is the whole times the share.
        if (shown(ShareColumn::Part, row).isEmpty())
            return { numberText(shownNumber(ShareColumn::Whole, row) * share) };
        // An empty Whole box is asked, and the whole is the part divided by the share.
        if (shown(ShareColumn::Whole, row).isEmpty())
            return { numberText(shownNumber(ShareColumn::Part, row) / share) };
        // An unreduced fraction of the right value: the part over the whole, both in tenths.
        return { numberText(shownNumber(ShareColumn::Part, row) * 10),
            numberText(shownNumber(ShareColumn::Whole, row) * 10) };
    }
    std::vector<int> answerRow(int row)
    {
        // enter returns the index of the box it typed into, so the list records the path focus
        // took across the row.
        std::vector<int> typedInto;
        for (const QString& typed : answerOf(row))
            typedInto.push_back(enter(typed));
        return typedInto;
    }

    void chooseVariant(int variant)
    {
        auto* variants = child<QComboBox>("cmbAuswahl");
        variants->setFocus();
        // Steps with the arrow keys, as a keyboard user would, until the current index equals the
        // wanted variant.
        while (variants->currentIndex() < variant)
            QTest::keyClick(variants, Qt::Key_Down);
        while (variants->currentIndex() > variant)
            QTest::keyClick(variants, Qt::Key_Up);
    }

    // Difficulty 1: every row is 2/3 von 18 ergibt 12 and asks the fraction, page after page.
    void openWithFractionPages()
    {
        // Set before open(), so the window draws from this script instead of a real random source.
        services.makeRandom = [] {
            auto random = std::make_unique<testing_support::ScriptedRandom>();
            // Three pages' worth of rows, each scripted with the same four draws.
            for (int row = 0; row < 3 * drill::rowsPerPage; ++row)
                random->add({ drawFor(3, 8, 3), drawFor(2, 2, 1), drawFor(6, 8, 2), drawFor(3, 3, 1) });
            return random;
        };
        open();
    }

    // Nothing a computation could leave on screen: no "nan", no "inf".
    void expectOnlyNumbersShown() const
    {
        // Looks in every label and every box for the text a NaN or infinity would print, such as
        // after dividing by a zero denominator.
        for (const QLabel* label : window->findChildren<QLabel*>())
            EXPECT_FALSE(label->text().contains("nan", Qt::CaseInsensitive)
                || label->text().contains("inf", Qt::CaseInsensitive))
                << label->objectName().toStdString();
        for (int index = 0; index < boxCount(); ++index)
            EXPECT_FALSE(box(index)->text().contains("nan", Qt::CaseInsensitive)
                || box(index)->text().contains("inf", Qt::CaseInsensitive));
    }
};

TEST_F(AnteilBruchWindowTest, ShowsItsTitleHeadingsLabelsAndVariants)
{
    open();
    EXPECT_EQ(window->objectName(), "AnteilBruch");
    EXPECT_EQ(window->windowTitle(), "Anteil als Bruch");
    EXPECT_EQ(label("Titel"), "Anteil als Bruch");
    // The headings L1_0 to L4_0 are read from left to right.
    const QStringList headings { ".../...", "von", "Grundwert", "Teil" };
    for (int column = 0; column < headings.size(); ++column)
        EXPECT_EQ(label(QStringLiteral("L%1_0").arg(column + 1)), headings[column]);
    for (int row = 0; row < drill::rowsPerPage; ++row) {
        // Label1 to Label5 read "ergibt" and Label6 to Label10 read "von", one of each per row.
        EXPECT_EQ(label(QStringLiteral("Label%1").arg(row + 1)), "ergibt");
        EXPECT_EQ(label(QStringLiteral("Label%1").arg(row + 6)), "von");
        EXPECT_TRUE(hint(row)->isHidden());
        EXPECT_EQ(hint(row)->font().pointSizeF(), 13.5);
        // The numerator and denominator boxes use a smaller font than the whole and part boxes at
        // row + 10 and row + 15.
        EXPECT_EQ(box(row)->font().pointSizeF(), 9.75) << "numerator";
        EXPECT_EQ(box(row + 5)->font().pointSizeF(), 9.75) << "denominator";
        EXPECT_EQ(box(row + 10)->font().pointSizeF(), 18);
        EXPECT_EQ(box(row + 15)->font().pointSizeF(), 18);
        EXPECT_LT(box(row)->y(), box(row + 5)->y()) << "the numerator stands over the denominator";
        EXPECT_EQ(box(row)->x(), box(row + 5)->x());
    }
    auto* variants = child<QComboBox>("cmbAuswahl");
    const QStringList entries { "Berechne den Teil", "Berechne das Ganze", "Berechne den Bruchteil",
        "Gemischt ", "Gemischt (mit Kürzen)" };
    ASSERT_EQ(variants->count(), entries.size());
    for (int index = 0; index < entries.size(); ++index)
        EXPECT_EQ(variants->itemText(index), entries[index]);
    // The list opens on index 3, "Gemischt ", and the engine's state agrees.
    EXPECT_EQ(variants->currentIndex(), 3);
    EXPECT_EQ(state().variant, 3);
}

TEST_F(AnteilBruchWindowTest, AWholePageTypedAtTheKeyboardFillsTheAskedBoxes)
{
    open();
    choose("Option3");
    startStop();
    EXPECT_EQ(state().pageBudget, 135) << "\"Gemischt \" has 15 s less";
    for (int page = 1; page <= 2; ++page) {
        for (int row = 0; row < drill::rowsPerPage; ++row) {
            // An empty Share box means the fraction is asked and typed into the numerator and then
            // the denominator. Otherwise the one asked box is the view's openBox.
            const bool fractionAsked = shown(ShareColumn::Share, row).isEmpty();
            // Read before answering, because answering moves openBox on.
            const int asked = window->engine().view().openBox;
            const std::vector<int> typedInto = answerRow(row);
            const std::vector<int> path
                = fractionAsked ? std::vector<int> { row, row + 5 } : std::vector<int> { asked };
            EXPECT_EQ(typedInto, path) << "page " << page << " row " << row;
        }
    }
}

TEST_F(AnteilBruchWindowTest, TheNumeratorsEnterOpensOnlyTheDenominatorBelowIt)
{
    openWithFractionPages();
    startStop();
    EXPECT_EQ(openBox(), 0);
    // "2" in the numerator only opens box 5 below it; no mark is set and nothing is counted yet.
    EXPECT_EQ(enter("2"), 0);

    EXPECT_EQ(openBox(), 5);
    EXPECT_EQ(box(0)->text(), "2") << "the numerator stays on show";
    EXPECT_EQ(mark(0), ShownMark::Empty);
    EXPECT_EQ(state().errorCount + state().correctCount, 0);
    // "3" completes 2/3, which marks the row right and opens row 1's numerator.
    EXPECT_EQ(enter("3"), 5);
    EXPECT_EQ(mark(0), ShownMark::Right);
    EXPECT_EQ(openBox(), 1);
}

TEST_F(AnteilBruchWindowTest, AfterAWrongFractionOnlyTheNumeratorIsOpen)
{
    openWithFractionPages();
    startStop();
    // 5/6 does not equal the row's 2/3, so the whole fraction is wrong.
    enter("5");
    enter("6");

    EXPECT_EQ(mark(0), ShownMark::Wrong);
    EXPECT_EQ(state().errorCount, 1);
    EXPECT_EQ(box(0)->text(), "");
    EXPECT_EQ(box(5)->text(), "");
    EXPECT_EQ(enabledBoxes(), std::vector<int> { 0 }) << "the denominator box is disabled again";
    EXPECT_EQ(openBox(), 0);
    EXPECT_TRUE(hint(0)->isHidden());
}

TEST_F(AnteilBruchWindowTest, ADenominatorOfZeroIsWrongWithoutAHint)
{
    openWithFractionPages();
    // Variant 4, "Gemischt (mit Kürzen)", gives reduce hints, yet a zero denominator must still be
    // plainly wrong.
    chooseVariant(4);
    startStop();
    // "4/0" and "0/0" are each one error, so two errors in all.
    for (const auto& [numerator, denominator] : { std::pair { "4", "0" }, std::pair { "0", "0" } }) {
        enter(numerator);
        enter(denominator);
        EXPECT_EQ(mark(0), ShownMark::Wrong);
        EXPECT_TRUE(hint(0)->isHidden()) << numerator << "/" << denominator;
        EXPECT_EQ(enabledBoxes(), std::vector<int> { 0 });
        expectOnlyNumbersShown();
    }
    EXPECT_EQ(state().errorCount, 2);
}

TEST_F(AnteilBruchWindowTest, WithKuerzenAnUnreducedFractionEarnsAHintThatStaysBesideTheSolvedRow)
{
    openWithFractionPages();
    chooseVariant(4);
    startStop();
    EXPECT_EQ(state().pageBudget, 90) << "the reducing variant keeps the full time";
    const double pageStart = state().pageStart;
    // 4/6 has the right value but is not in lowest terms. With this variant it earns
    // "Kürze!(4/6)", no mark, no count and no lost time, and the row starts over at the numerator.
    enter("4");
    enter("6");

    EXPECT_FALSE(hint(0)->isHidden());
    EXPECT_EQ(hint(0)->text(), "Kürze!(4/6)");
    EXPECT_EQ(mark(0), ShownMark::Empty);
    EXPECT_EQ(state().errorCount + state().correctCount, 0);
    EXPECT_EQ(state().pageStart, pageStart) << "no time penalty";
    EXPECT_EQ(box(0)->text(), "");
    EXPECT_EQ(box(5)->text(), "");
    EXPECT_EQ(enabledBoxes(), std::vector<int> { 0 }) << "back to the numerator, the denominator disabled";
    EXPECT_EQ(openBox(), 0);

    // The reduced 2/3 then counts right, and the earlier hint stays beside the row.
    enter("2");
    enter("3");
    EXPECT_EQ(mark(0), ShownMark::Right);
    EXPECT_EQ(hint(0)->text(), "Kürze!(4/6)") << "the hint stays beside the solved row";
    EXPECT_FALSE(hint(0)->isHidden());

    // Row 1 gets its own hint for 20/30.
    enter("20");
    enter("30");
    EXPECT_EQ(hint(1)->text(), "Kürze!(20/30)");
    // Row 1 is retried with 2/3 and rows 2 to 4 follow. Five solved rows turn to page 2.
    for (int row = 1; row < drill::rowsPerPage; ++row) {
        enter("2");
        enter("3");
    }
    EXPECT_EQ(label("NrSeite"), "2");
    for (int row = 0; row < drill::rowsPerPage; ++row)
        EXPECT_TRUE(hint(row)->isHidden()) << "a new page clears the hints, row " << row;
}

TEST_F(AnteilBruchWindowTest, ANewRoundStartsWithoutTheLastRoundsHints)
{
    openWithFractionPages();
    chooseVariant(4);
    startStop();
    enter("4");
    enter("6");
    // Stopping mid-round leaves the page and its hint on screen. Only the next Start clears them.
    startStop();
    EXPECT_FALSE(hint(0)->isHidden()) << "the finished round's page stays on show";

    startStop();
    EXPECT_TRUE(hint(0)->isHidden());
    EXPECT_EQ(hint(0)->text(), "");
}

TEST_F(AnteilBruchWindowTest, EveryNumberAPageCanBringFitsItsBoxAndTheLongHintItsLabel)
{
    open();
    const exercises::AnteilBruchExercise exercise;
    // A fixed seed makes the 400 pages drawn per difficulty the same on every run.
    drill::MersenneRandom random(5);
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        for (int pageNumber = 0; pageNumber < 400; ++pageNumber) {
            const drill::Page page = exercise.generatePage({ difficulty, 3 }, random);
            for (int index = 0; index < boxCount(); ++index) {
                const QString text = QString::fromStdString(drill::toLocaleText(page.expected[index]));
                ASSERT_TRUE(fitsInto(box(index), text)) << text.toStdString() << " in box " << index;
            }
        }
    }
    // "333", "1000" and "Kürze!(333/1000)" are checked on their own against a numerator box, a
    // denominator box and each hint label.
    EXPECT_TRUE(fitsInto(box(0), "333"));
    EXPECT_TRUE(fitsInto(box(5), "1000"));
    for (int row = 0; row < drill::rowsPerPage; ++row) {
        QLabel* label = hint(row);
        EXPECT_LE(label->fontMetrics().horizontalAdvance("Kürze!(333/1000)"), label->contentsRect().width());
    }
}

} // namespace
