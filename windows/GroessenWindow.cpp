#include "windows/GroessenWindow.h"

#include "exercises/quantities/Groessen.h"
#include "exercises/quantities/GroessenBoxes.h"
#include "exercises/quantities/QuantityUnits.h"
#include "ui/AnswerBox.h"
#include "ui/Labels.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QStackedLayout>

#include <algorithm>

namespace exercises {

namespace {

constexpr double numberPointSize = 18;
constexpr double unitPointSize = 13.5;
constexpr int rowSpacing = 10;

// The widest texts each control can show, taken from the generators' extreme rows.
// Given numbers: 100 times 100; a mass of 9,9 divided by 100.
const QStringList widestGivenNumbers { QStringLiteral("10000"), QStringLiteral("0,099") };
// Single answers: 10000 m3 in mm3.
const QStringList widestConversionAnswers { QStringLiteral("10000000000000") };
// Counts: 200 m given with its leading blank; two digits typed.
const QStringList widestCounts { QStringLiteral(" 200"), QStringLiteral("55") };
// Results: 22 km² 22 cm² in cm², in dm² and in km².
const QStringList widestResults { QStringLiteral("220000000022"), QStringLiteral("2200000000,22"),
    QStringLiteral("22,0000000022") };

// Every unit label has room for every unit, so the rows of all variants share their columns.
const QStringList& allUnitNames()
{
    static const QStringList names = [] {
        QStringList all;
        for (const Quantity quantity :
            { Quantity::Length, Quantity::Area, Quantity::Volume, Quantity::Mass, Quantity::Time })
            for (int unit = 0; unit < unitCount(quantity); ++unit) {
                const std::string_view name = unitName(quantity, unit);
                all << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
            }
        return all;
    }();
    return names;
}

void styleBox(ui::AnswerBox* box, const QStringList& widestTexts)
{
    box->setFont(ui::arialFont(numberPointSize));
    ui::reserveWidthFor(box, widestTexts);
    box->setFixedWidth(box->minimumWidth());
}

QLabel* styleUnit(QLabel* unit)
{
    ui::paintWhite(unit);
    ui::reserveWidthFor(unit, allUnitNames());
    return unit;
}

void placeRow(QGridLayout* grid, int row, std::initializer_list<QWidget*> widgets)
{
    int column = 0;
    for (QWidget* widget : widgets)
        grid->addWidget(widget, row, column++, Qt::AlignVCenter);
}

QGridLayout* gridOf(QWidget* rows) { return static_cast<QGridLayout*>(rows->layout()); }

// The frame rows' " = " labels: `Label4_9` stands in row 0, `Label4_5` .. `Label4_8` below it.
int frameEqualsIndex(int row) { return row == 0 ? 9 : 4 + row; }

ui::FrameDescription groessenDescription()
{
    return {
        .windowName = QStringLiteral("Größen"),
        .caption = QStringLiteral(" Größen umwandeln"),
        .titleName = QStringLiteral("Titel"),
        .titleText = QStringLiteral("Umrechnen von Größen"),
        .option4Caption = {},
        .variants = { QStringLiteral("Längen"), QStringLiteral("Flächen"), QStringLiteral("Volumen"),
            QStringLiteral("Masse (kg)"), QStringLiteral("Länge, Fläche, Volumen"), QStringLiteral("Zeiten"),
            QStringLiteral("gem. Größen (Längen)"), QStringLiteral("gem. Größen (Flächen)"),
            QStringLiteral("gem. Größen (Volumen)") },
        .variantsCaption = QStringLiteral("Auswählen"),
        .variantsVisible = true,
        .initialVariant = GroessenExercise::Lengths,
    };
}

} // namespace

GroessenWindow::GroessenWindow(const ui::WindowServices& services, QWidget* parent)
    : ExerciseFrame(std::make_unique<GroessenExercise>(), services, groessenDescription(), parent)
{
    auto* area = new QWidget(this);
    rowsArea_ = new QStackedLayout(area);
    singleRows_ = buildSingleRows();
    frameRows_ = buildFrameRows();
    rowsArea_->addWidget(singleRows_);
    rowsArea_->addWidget(frameRows_);
    rowGrid()->addWidget(area, 0, 0, Qt::AlignTop);
    QWidget* marks = buildMarks();
    rowGrid()->addWidget(marks, 0, 1, Qt::AlignTop);
    alignRows({ gridOf(singleRows_), gridOf(frameRows_), gridOf(marks) });
    showRows(RowLayout::SingleConversions);
    finishLayout();
}

QWidget* GroessenWindow::buildSingleRows()
{
    auto* rows = new QWidget(this);
    auto* grid = new QGridLayout(rows);
    for (int row = 0; row < drill::rowsPerPage; ++row)
        layOutSingleRow(grid, row);
    return rows;
}

QFrame* GroessenWindow::buildFrameRows()
{
    auto* rows = new QFrame(this);
    rows->setObjectName(QStringLiteral("frmZeiten"));
    auto* grid = new QGridLayout(rows);
    for (int row = 0; row < drill::rowsPerPage; ++row)
        layOutFrameRow(grid, row);
    return rows;
}

// The marks serve both kinds of rows, in a column of their own beside them.
QWidget* GroessenWindow::buildMarks()
{
    auto* marks = new QWidget(this);
    auto* grid = new QGridLayout(marks);
    for (int row = 0; row < drill::rowsPerPage; ++row)
        grid->addWidget(mark(row), row, 0, Qt::AlignCenter);
    return marks;
}

void GroessenWindow::layOutSingleRow(QGridLayout* grid, int row)
{
    QLabel* given = rowLabel(QStringLiteral("Zahl1"), row, {}, numberPointSize);
    ui::paintWhite(given);
    given->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::reserveWidthFor(given, widestGivenNumbers);
    QLabel* fromUnit = styleUnit(rowLabel(QStringLiteral("E1"), row, {}, unitPointSize));
    QLabel* equals = rowLabel(QStringLiteral("Label4"), row, QStringLiteral(" = "), unitPointSize);
    ui::AnswerBox* answer = answerBox(row);
    styleBox(answer, widestConversionAnswers);
    QLabel* toUnit = styleUnit(rowLabel(QStringLiteral("E2"), row, {}, unitPointSize));

    placeRow(grid, row, { given, fromUnit, equals, answer, toUnit });
    singleReadings_[static_cast<std::size_t>(row)] = { given, fromUnit, equals, answer, toUnit };
}

void GroessenWindow::layOutFrameRow(QGridLayout* grid, int row)
{
    ui::AnswerBox* larger = answerBox(largerCountBox(row));
    ui::AnswerBox* smaller = answerBox(smallerCountBox(row));
    ui::AnswerBox* result = answerBox(resultBox(row));
    styleBox(larger, widestCounts);
    styleBox(smaller, widestCounts);
    styleBox(result, widestResults);
    // Unit labels carry the number of the box they follow; the result's unit that of the row's first box.
    QLabel* largerUnit = styleUnit(rowLabel(QStringLiteral("E1"), largerCountBox(row), {}, unitPointSize));
    QLabel* smallerUnit = styleUnit(rowLabel(QStringLiteral("E1"), smallerCountBox(row), {}, unitPointSize));
    QLabel* equals
        = rowLabel(QStringLiteral("Label4"), frameEqualsIndex(row), QStringLiteral(" = "), unitPointSize);
    QLabel* resultUnit = styleUnit(rowLabel(QStringLiteral("E2"), largerCountBox(row), {}, unitPointSize));

    placeRow(grid, row, { larger, largerUnit, smaller, smallerUnit, equals, result, resultUnit });
    frameReadings_[static_cast<std::size_t>(row)]
        = { larger, largerUnit, smaller, smallerUnit, equals, result, resultUnit };
    setBoxRole(largerCountBox(row), QStringLiteral("Anzahl der größeren Einheit"));
    setBoxRole(smallerCountBox(row), QStringLiteral("Anzahl der kleineren Einheit"));
    setBoxRole(resultBox(row), QStringLiteral("Ergebnis"));
}

// Both kinds of rows and the marks beside them stand at the same heights, whichever is shown.
void GroessenWindow::alignRows(const std::vector<QGridLayout*>& grids)
{
    int rowHeight = 0;
    for (const QGridLayout* grid : grids)
        for (int index = 0; index < grid->count(); ++index)
            rowHeight = std::max(rowHeight, grid->itemAt(index)->sizeHint().height());
    for (QGridLayout* grid : grids) {
        // Width to spare goes right of the rows, so each row stays together.
        grid->setColumnStretch(grid->columnCount(), 1);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setVerticalSpacing(rowSpacing);
        for (int row = 0; row < drill::rowsPerPage; ++row)
            grid->setRowMinimumHeight(row, rowHeight);
    }
}

void GroessenWindow::showRows(RowLayout layout)
{
    shown_ = layout;
    const bool frame = layout == RowLayout::Frame;
    rowsArea_->setCurrentWidget(frame ? static_cast<QWidget*>(frameRows_) : singleRows_);
    for (int row = 0; row < drill::rowsPerPage; ++row)
        describeRow(row,
            frame ? frameReadings_[static_cast<std::size_t>(row)]
                  : singleReadings_[static_cast<std::size_t>(row)]);
}

// The page tells which rows it fills: a new round of another kind switches them, while the
// end of a round leaves its last page in view.
void GroessenWindow::showOwnControls(const drill::WindowView& view)
{
    const RowLayout wanted = isFramePage(view.page) ? RowLayout::Frame : RowLayout::SingleConversions;
    if (wanted != shown_)
        showRows(wanted);
}

} // namespace exercises
