/*
 * Checks the Größen conversion window: its controls, its two layouts and how typed answers are
 * judged. Single conversions use one box per row, with the given number in Zahl1_ and the units in
 * E1_ and E2_. Zeiten and gem. Größen (Volumen), among others, switch to the frmZeiten frame,
 * where each row has a result box and two count boxes. The helpers work the right answer out from
 * what a row shows, so tests pass for any drawn task, and openScripted reopens the window with
 * fixed draws when a test needs known numbers. GroessenWidthTest checks that every text a page can
 * show fits its label or box.
 */
#include "ScriptedRandom.h"

#include "QuantityDraws.h"
#include "QuantityTexts.h"
#include "TypedNumbers.h"
#include "WindowDriver.h"
#include "exercises/quantities/GroessenBoxes.h"
#include "exercises/quantities/QuantityUnits.h"

#include <QComboBox>
#include <QFrame>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>
#include <set>

namespace exercises {
namespace {

using drill::parseLocaleNumber;
using testing_support::drawFor;
using testing_support::factorOfUnit;
using testing_support::numberDrawFor;
using testing_support::typedDecimals;
using testing_support::unitText;

// Whether a label or box shows the text whole, in its own font.
bool showsWhole(QWidget* control, const QString& text)
{
    // A label must fit the text inside its contents rectangle, less its margin on both sides.
    const int advance = control->fontMetrics().horizontalAdvance(text);
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->contentsRect().width() - 2 * label->margin() >= advance;
    auto* box = qobject_cast<QLineEdit*>(control);
    // The option gets the box's rectangle and default frame width, so the style reports the
    // contents rectangle it uses for the box; the box's own text margins are then taken off.
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    constexpr int innerMargin = 2; // QLineEdit keeps this much on each side of its text
    const QRect textArea = box->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, box)
                               .marginsRemoved(box->textMargins());
    return textArea.width() - 2 * innerMargin >= advance;
}

class GroessenWindowTest : public testing_support::WindowDriver {
protected:
    GroessenWindowTest()
        : WindowDriver(QStringLiteral("Größen"))
    {
    }

    void SetUp() override { open(); }

    // Opens the window again, its draws scripted: every row of the first page from `rowDraws`.
    void openScripted(const std::vector<double>& rowDraws)
    {
        // rowDraws is copied into the lambda because it runs later, when open() builds the random
        // source; the same draws are queued once for each row, one draw per entry, so every row of
        // the first page shows the same task.
        services.makeRandom = [rowDraws] {
            auto random = std::make_unique<testing_support::ScriptedRandom>();
            for (int row = 0; row < drill::rowsPerPage; ++row)
                for (const double draw : rowDraws)
                    random->add({ draw });
            return random;
        };
        open();
    }

    QWidget* frame() const { return child(QStringLiteral("frmZeiten")); }
    QWidget* singleRow(int row) const { return child(QStringLiteral("Zahl1_%1").arg(row)); }
    // Parses with the comma as decimal separator, the same way typed answers are read.
    double labelNumber(const QString& name) const { return parseLocaleNumber(label(name).toStdString()); }

    // The answer of a single-conversion row, worked out from what it shows.
    QString singleAnswer(int row) const
    {
        // For example, 30 km to m gives 30 times the km factor over the m factor, 30000, which is
        // then typed in decimals.
        const double given = labelNumber(QStringLiteral("Zahl1_%1").arg(row));
        return typedDecimals(given * factorOfUnit(label(QStringLiteral("E1_%1").arg(row)))
            / factorOfUnit(label(QStringLiteral("E2_%1").arg(row))));
    }

    // Answers a row of "Zeiten" from what it shows; returns the boxes typed into.
    std::vector<int> answerTimeRow(int row)
    {
        // Days split into 24 hours; every other pair of units here splits into 60.
        const int step = label(QStringLiteral("E1_%1").arg(largerCountBox(row))) == "d" ? 24 : 60;
        const QString given = box(resultBox(row))->text();
        // An empty result box means the counts are given and the total is asked: 3 h 25 Min gives
        // 3 * 60 + 25 = 205.
        if (given.isEmpty()) {
            const int total = box(largerCountBox(row))->text().trimmed().toInt() * step
                + box(smallerCountBox(row))->text().trimmed().toInt();
            return { enter(QString::number(total)) };
        }
        // Otherwise the total is split: 205 Min with h gives 205 / 60 = 3 and 205 % 60 = 25; the
        // shown total starts with a space, so it is trimmed first.
        const int total = given.trimmed().toInt();
        return { enter(QString::number(total / step)), enter(QString::number(total % step)) };
    }
};

TEST_F(GroessenWindowTest, NamesItsControlsAndPresetsTheList)
{
    EXPECT_EQ(window->objectName(), "Größen");
    EXPECT_EQ(window->windowTitle(), " Größen umwandeln");
    EXPECT_EQ(label("Titel"), "Umrechnen von Größen");
    EXPECT_EQ(label("Text4"), "Auswählen");
    auto* list = child<QComboBox>(QStringLiteral("cmbAuswahl"));
    const QStringList entries { "Längen", "Flächen", "Volumen", "Masse (kg)", "Länge, Fläche, Volumen",
        "Zeiten", "gem. Größen (Längen)", "gem. Größen (Flächen)", "gem. Größen (Volumen)" };
    ASSERT_EQ(list->count(), entries.size());
    for (int index = 0; index < list->count(); ++index)
        EXPECT_EQ(list->itemText(index), entries[index]);
    // The list starts on Längen, which is variant 0.
    EXPECT_EQ(list->currentText(), "Längen");
    EXPECT_EQ(state().variant, 0);
    for (int row = 0; row < drill::rowsPerPage; ++row)
        EXPECT_EQ(label(QStringLiteral("Label4_%1").arg(row)), " = ");
    // Indices 5 to 9 are the equals labels of the frame; they show " = " too.
    for (int index = 5; index <= 9; ++index)
        EXPECT_EQ(label(QStringLiteral("Label4_%1").arg(index)), " = ");
    EXPECT_TRUE(enabledBoxes().empty());
    // The frame exists from the start but stays hidden until a frame variant starts a round.
    EXPECT_FALSE(frame()->isVisible()) << "the frame is hidden when the window loads";
    EXPECT_TRUE(singleRow(0)->isVisible());
}

TEST_F(GroessenWindowTest, FrameRowsLineUpWithTheMarks)
{
    chooseVariant(GroessenExercise::Times);
    startStop();
    // Vertical centre in window coordinates, so widgets inside and outside the frame compare
    // directly.
    const auto middle = [this](const QString& name) {
        return child(name)->mapTo(window.get(), child(name)->rect().center()).y();
    };
    for (int row = 0; row < drill::rowsPerPage; ++row) {
        const int markMiddle = middle(QStringLiteral("imgJN_%1").arg(row));
        // Within 3 pixels of the mark's centre, the result box and the smaller count's unit label
        // count as being in the mark's row.
        EXPECT_NEAR(middle(QStringLiteral("Zahl3_%1").arg(resultBox(row))), markMiddle, 3) << row;
        EXPECT_NEAR(middle(QStringLiteral("E1_%1").arg(smallerCountBox(row))), markMiddle, 3) << row;
    }
    // The frame's equals labels do not follow row order: index 9 belongs to row 0 and index 5 to
    // row 1.
    EXPECT_NEAR(middle("Label4_9"), middle("imgJN_0"), 3) << "Label4_9 stands in row 0";
    EXPECT_NEAR(middle("Label4_5"), middle("imgJN_1"), 3);
}

TEST_F(GroessenWindowTest, APageOfSingleConversionsTypedAtTheKeyboardFillsTheAskedBoxes)
{
    choose("Option3");
    chooseVariant(GroessenExercise::AnyQuantity);
    startStop();
    for (int page = 1; page <= 2; ++page) {
        for (int row = 0; row < drill::rowsPerPage; ++row) {
            const QString answer = singleAnswer(row);
            EXPECT_EQ(enter(answer), row) << "the focus goes down the rows";
            // The last answer of a page brings up the next page, so mark and text are checked on
            // every row but the last.
            if (row < drill::rowsPerPage - 1) {
                EXPECT_EQ(mark(row), ShownMark::Right) << answer.toStdString();
                // A right answer is shown rewritten from its parsed value in locale form, not as
                // typed.
                EXPECT_EQ(box(row)->text().toStdString(),
                    drill::toLocaleText(parseLocaleNumber(answer.toStdString())));
            }
        }
    }
    EXPECT_FALSE(frame()->isVisible());
}

TEST_F(GroessenWindowTest, APageOfTimesTypedAtTheKeyboardFillsTheAskedBoxes)
{
    choose("Option2");
    chooseVariant(GroessenExercise::Times);
    startStop();
    std::set<std::size_t> stepsSeen;
    for (int page = 1; page <= 2; ++page) {
        for (int row = 0; row < drill::rowsPerPage; ++row) {
            const bool resultGiven = !box(resultBox(row))->text().isEmpty();
            const std::vector<int> typedInto = answerTimeRow(row);
            const std::vector<int> entryBoxes = resultGiven
                ? std::vector<int> { largerCountBox(row), smallerCountBox(row) }
                : std::vector<int> { resultBox(row) };
            EXPECT_EQ(typedInto, entryBoxes) << "page " << page << " row " << row;
            // The number of typed boxes tells the kind of row: 1 for a total, 2 for a split.
            stepsSeen.insert(typedInto.size());
            if (row < drill::rowsPerPage - 1) {
                EXPECT_EQ(mark(row), ShownMark::Right);
            }
        }
    }
    EXPECT_EQ(stepsSeen.size(), 2u) << "both kinds of rows came up";
    EXPECT_EQ(state().errorCount, 0);
    EXPECT_TRUE(frame()->isVisible());
    EXPECT_FALSE(singleRow(0)->isVisible());
}

TEST_F(GroessenWindowTest, AWrongSplitEmptiesBothCountsAndOpensTheFirstOnly)
{
    // ResultGiven makes every row of the first page show a total, here 205 Min to split into h and
    // Min.
    openScripted({ drawFor(2, 3, 1), drawFor(3, 5, 1), drawFor(25, 55, 1), drawFor(ResultGiven, 2, 1) });
    chooseVariant(GroessenExercise::Times);
    startStop();
    EXPECT_EQ(box(resultBox(0))->text(), " 205");
    EXPECT_EQ(label("E1_5"), "h");
    EXPECT_EQ(label("E1_10"), "Min");
    EXPECT_EQ(label("E2_5"), "Min");

    // The larger count is taken and closed without judging the row; focus moves to the smaller
    // count.
    EXPECT_EQ(enter("2"), largerCountBox(0));
    EXPECT_EQ(openBox(), smallerCountBox(0));
    EXPECT_EQ(box(largerCountBox(0))->text(), "2") << "the first count stays, closed";
    EXPECT_EQ(mark(0), ShownMark::Empty);
    // 2 h 85 Min also makes 205 Min, yet the row is wrong: the counts are judged as typed, not by
    // their total.
    enter("85");

    EXPECT_EQ(mark(0), ShownMark::Wrong);
    EXPECT_EQ(box(largerCountBox(0))->text(), "");
    EXPECT_EQ(box(smallerCountBox(0))->text(), "");
    // After a wrong split only the larger count is open again, so both counts are typed afresh.
    EXPECT_EQ(enabledBoxes(), std::vector<int> { largerCountBox(0) });
    EXPECT_EQ(openBox(), largerCountBox(0));

    enter("3");
    enter("25");
    EXPECT_EQ(mark(0), ShownMark::Right);
    // Row 1 holds the same scripted task, so focus lands on its larger count.
    EXPECT_EQ(openBox(), largerCountBox(1));
}

TEST_F(GroessenWindowTest, AnAnswerCountsAsItsTextReads)
{
    openScripted({ drawFor(0, 5, 0), drawFor(1, 5, 0), numberDrawFor(30) });
    startStop();
    EXPECT_EQ(label("Zahl1_0"), "30");
    EXPECT_EQ(label("E1_0"), "km");
    EXPECT_EQ(label("E2_0"), "m");
    // With the comma as decimal separator, "30,000" is thirty, far from the 30000 m that 30 km
    // make.
    QTest::keyClicks(box(0), "30,000");
    QTest::keyClick(box(0), Qt::Key_Return);
    EXPECT_EQ(mark(0), ShownMark::Wrong) << "30,000 reads as 30";
    EXPECT_EQ(box(0)->text(), "");

    enter("30000,0");
    EXPECT_EQ(mark(0), ShownMark::Right);
    // The right answer "30000,0" is shown without its trailing decimal.
    EXPECT_EQ(box(0)->text(), "30000");
}

TEST_F(GroessenWindowTest, ATinyAnswerShowsInExponentFormAfterEnter)
{
    openScripted({ drawFor(3, 6, 0), drawFor(4, 6, 0), numberDrawFor(50) });
    chooseVariant(GroessenExercise::Volumes);
    startStop();
    EXPECT_EQ(label("E1_0"), "mm3");
    EXPECT_EQ(label("E2_0"), "liter");
    // 50 mm3 is 0,00005 liter; after Enter the box rewrites the value in exponent form.
    enter("0,00005");
    EXPECT_EQ(box(0)->text(), "5E-05");
    EXPECT_EQ(mark(0), ShownMark::Right);
}

TEST_F(GroessenWindowTest, TheRowsOfARoundStayUntilARoundOfAnotherKindStarts)
{
    const QSize size = window->size();
    chooseVariant(GroessenExercise::Times);
    // Choosing a variant alone leaves the layout as it is; Start switches it.
    EXPECT_FALSE(frame()->isVisible()) << "choosing alone changes nothing";
    startStop();
    EXPECT_TRUE(frame()->isVisible());
    EXPECT_FALSE(singleRow(0)->isVisible());
    answerTimeRow(0);
    startStop();
    EXPECT_TRUE(frame()->isVisible()) << "the last page stays after the round";
    EXPECT_EQ(mark(0), ShownMark::Right);

    chooseVariant(GroessenExercise::Lengths);
    EXPECT_TRUE(frame()->isVisible());
    startStop();
    EXPECT_FALSE(frame()->isVisible());
    EXPECT_TRUE(singleRow(0)->isVisible());
    EXPECT_EQ(openBox(), 0);
    startStop();

    chooseVariant(GroessenExercise::MixedVolumes);
    EXPECT_TRUE(singleRow(0)->isVisible());
    startStop();
    EXPECT_TRUE(frame()->isVisible());
    EXPECT_EQ(openBox(), resultBox(0));
    // The size is compared with the one taken before any round, after both layouts have been
    // shown.
    EXPECT_EQ(window->size(), size) << "the window keeps one size";
}

TEST_F(GroessenWindowTest, ScreenReadersHearTheRowsOfTheRunningVariant)
{
    openScripted({ drawFor(2, 3, 1), drawFor(3, 5, 1), drawFor(25, 55, 1), drawFor(CountsGiven, 2, 1) });
    chooseVariant(GroessenExercise::Times);
    startStop();
    // The accessible name spells the task with "?" in place of the asked value and ends with which
    // box it is.
    EXPECT_EQ(box(resultBox(0))->accessibleName(), "Aufgabe 1: 3 h 25 Min = ? Min, Ergebnis");
    EXPECT_EQ(box(largerCountBox(0))->accessibleName(),
        "Aufgabe 1: 3 h 25 Min = ? Min, Anzahl der größeren Einheit");
}

// ---- Room for the widest numbers --------------------------------------------------------------

class GroessenWidthTest : public GroessenWindowTest {
protected:
    // Every text of the page fits the control that shows it, the expected answers included.
    void expectPageFits(const drill::Page& page)
    {
        // Each label column of the page is checked row by row against the text it will show.
        for (const auto& [column, texts] : page.labels)
            for (int row = 0; row < drill::rowsPerPage; ++row) {
                QLabel* label = window->taskRows().pageLabelAt(column, row);
                const QString text = QString::fromStdString(texts[static_cast<std::size_t>(row)]);
                EXPECT_TRUE(showsWhole(label, text))
                    << label->objectName().toStdString() << " " << text.toStdString();
            }
        // A frame page uses the boxes from rowsPerPage up to quantityBoxCount; a single page uses
        // the first rowsPerPage boxes.
        const bool frameRows = isFramePage(page);
        const int end = frameRows ? quantityBoxCount : drill::rowsPerPage;
        for (int index = frameRows ? drill::rowsPerPage : 0; index < end; ++index) {
            // Both the expected answer in locale form and the page's initial box text must fit, as
            // either can stand in the box.
            const QString expected
                = QString::fromStdString(drill::toLocaleText(page.expected[static_cast<std::size_t>(index)]));
            const QString given = QString::fromStdString(page.boxTexts[static_cast<std::size_t>(index)]);
            EXPECT_TRUE(showsWhole(box(index), expected)) << index << " " << expected.toStdString();
            EXPECT_TRUE(showsWhole(box(index), given)) << index << " " << given.toStdString();
        }
    }
};

TEST_F(GroessenWidthTest, TheExtremeRowsFit)
{
    using testing_support::quantityPage;
    // 10000 m3 = 10000000000000 mm3.
    expectPageFits(quantityPage(GroessenExercise::Volumes, 3,
        { drawFor(0, 6, 0), drawFor(3, 6, 0), numberDrawFor(100), drawFor(3, 5, 0) }));
    // 0,099 dz in g.
    expectPageFits(quantityPage(GroessenExercise::Masses, 3,
        { drawFor(3, 4, 0), drawFor(2, 4, 0), numberDrawFor(99), drawFor(4, 5, 0) }));
    // 22 km² 22 cm² in cm², in dm² and in km².
    const std::vector<double> largestArea { drawFor(0, 3, 0), drawFor(5, 5, 1), drawFor(22, 22, 1),
        drawFor(22, 22, 1) };
    expectPageFits(quantityPage(GroessenExercise::MixedAreas, 1, largestArea));
    expectPageFits(quantityPage(GroessenExercise::MixedAreas, 2, largestArea));
    std::vector<double> inDecimetres = largestArea;
    inDecimetres.push_back(drawFor(0, 4, 0));
    expectPageFits(quantityPage(GroessenExercise::MixedAreas, 3, inDecimetres));
    // 149 m3 149 mm3 in cm3; 200 m 9 mm in dm.
    expectPageFits(quantityPage(GroessenExercise::MixedVolumes, 3,
        { drawFor(0, 2, 0), drawFor(3, 3, 1), drawFor(149, 150, 0), drawFor(149, 150, 0),
            drawFor(0, 2, 0) }));
    expectPageFits(quantityPage(GroessenExercise::MixedLengths, 3,
        { drawFor(1, 3, 0), drawFor(4, 3, 2), drawFor(200, 200, 1), drawFor(9, 9, 1), drawFor(0, 2, 0) }));
}

TEST_F(GroessenWidthTest, EveryUnitFitsEveryUnitLabel)
{
    // Each unit name of each quantity is measured against a sample of unit labels, E1_0 from the
    // single rows and E1_5 from the frame among them.
    for (const Quantity quantity :
        { Quantity::Length, Quantity::Area, Quantity::Volume, Quantity::Mass, Quantity::Time })
        for (int unit = 0; unit < unitCount(quantity); ++unit) {
            const QString name = unitText(quantity, unit);
            for (const char* labelName : { "E1_0", "E2_4", "E1_5", "E1_14", "E2_9" })
                EXPECT_TRUE(showsWhole(child(labelName), name)) << labelName << " " << name.toStdString();
        }
}

TEST_F(GroessenWidthTest, SeededPagesOfEveryVariantFit)
{
    // Seeded pages are checked for every variant up to MixedVolumes at each difficulty from 1 to
    // 3.
    for (int variant = 0; variant <= GroessenExercise::MixedVolumes; ++variant)
        for (int difficulty = 1; difficulty <= 3; ++difficulty)
            testing_support::forSeededPages(
                variant, difficulty, [this](const drill::Page& page) { expectPageFits(page); }, 60);
}

} // namespace
} // namespace exercises
