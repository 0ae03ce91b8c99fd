/*
 * Creates an exercise window's answer boxes and one mark label per row. A layout then places them
 * and registers page labels, hint labels, row readings and box roles. show writes the page labels,
 * box texts, marks and hints, and runs the layout's page reactions. Last, it renames every answer
 * box from its row's reading, so the names follow the texts just shown. Box texts are written with
 * their signals blocked, so showing a view raises no edit of the pupil's.
 */
#include "ui/TaskRows.h"

#include "ui/AnswerBox.h"
#include "ui/Labels.h"
#include "ui/Marks.h"
#include "ui/RowReading.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

#include <stdexcept>
#include <string>

namespace ui {

namespace {
constexpr int rowSpacing = 10;
constexpr int columnSpacing = 6;

QPixmap markPicture(drill::Mark mark)
{
    switch (mark) {
    case drill::Mark::Right:
        return rightMarkPicture();
    case drill::Mark::Wrong:
        return wrongMarkPicture();
    case drill::Mark::Empty:
        break;
    }
    return {};
}

QString markName(drill::Mark mark)
{
    switch (mark) {
    case drill::Mark::Right:
        return QStringLiteral("richtig");
    case drill::Mark::Wrong:
        return QStringLiteral("falsch");
    case drill::Mark::Empty:
        break;
    }
    return {};
}

ShownPiece shownPiece(const ReadingPart& part, const QWidget* openBox)
{
    if (!part.widget)
        return { part.text };
    const bool hidden = part.widget->isHidden();
    if (const auto* box = qobject_cast<const QLineEdit*>(part.widget))
        return { box->text(), box == openBox ? ShownPiece::Kind::OpenBox : ShownPiece::Kind::Box, hidden };
    if (const auto* label = qobject_cast<const QLabel*>(part.widget)) {
        // The label's text is looked up with its blanks folded, so " * " still finds its word; an
        // unknown text is read as shown.
        const auto spoken = part.spokenSigns.find(label->text().simplified());
        return { spoken == part.spokenSigns.end() ? label->text() : spoken->second, ShownPiece::Kind::Text,
            hidden };
    }
    return { {}, ShownPiece::Kind::Text, hidden };
}
} // namespace

TaskRows::TaskRows(QWidget* window, drill::PageShape shape)
    : window_(window)
    , area_(new QWidget(window))
    , grid_(new QGridLayout(area_))
    , labelColumns_(shape.labelColumns)
{
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(columnSpacing);
    grid_->setVerticalSpacing(rowSpacing);
    for (int index = 0; index < shape.boxCount; ++index) {
        // Boxes start disabled; only show enables one, the box the view opens.
        auto* answer = new AnswerBox(window);
        answer->setObjectName(indexedName(QStringLiteral("Zahl3"), index));
        answer->setEnabled(false);
        boxes_.push_back(answer);
    }
    // Each box has one role, empty by default, so answerBoxName adds nothing for boxes the layout
    // leaves without a role.
    boxRoles_.assign(boxes_.size(), {});
    for (int row = 0; row < drill::rowsPerPage; ++row) {
        QLabel*& mark = marks_[static_cast<std::size_t>(row)];
        mark = new QLabel(window);
        mark->setObjectName(indexedName(QStringLiteral("imgJN"), row));
        // Fixing the size to the mark picture keeps the column's width while a row shows no mark.
        mark->setFixedSize(rightMarkPicture().deviceIndependentSize().toSize());
    }
}

QGridLayout* TaskRows::addTaskFrame(int spareColumn, TaskFrameSpacing spacing)
{
    auto* rows = new QFrame(window_);
    rows->setObjectName(QStringLiteral("frmZeiten"));
    rows->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(rows);
    grid->setHorizontalSpacing(spacing.horizontal);
    grid->setVerticalSpacing(spacing.vertical);
    // The spare column takes all the extra width, so the task columns keep their size.
    grid->setColumnStretch(spareColumn, 1);
    grid_->addWidget(rows, 0, 0);
    return grid;
}

QLabel* TaskRows::fixedLabel(const QString& name, const QString& text, double pointSize) const
{
    return makeLabel(window_, name, text, sansFont(pointSize));
}

QLabel* TaskRows::placePageLabel(int column, int row, const QString& name, double pointSize)
{
    QLabel* label = fixedLabel(name, {}, pointSize);
    pageLabels_[{ column, row }] = label;
    return label;
}

QLabel* TaskRows::hintLabel(const QString& name, int row, double pointSize, const QStringList& widestHints)
{
    QLabel* label = fixedLabel(name, {}, pointSize);
    reserveWidthFor(label, widestHints);
    keepRoomWhenHidden(label);
    label->hide();
    hintLabels_.at(static_cast<std::size_t>(row)) = label;
    return label;
}

void TaskRows::describeRow(int row, std::vector<ReadingPart> parts)
{
    rowReadings_.at(static_cast<std::size_t>(row)) = std::move(parts);
}

void TaskRows::setBoxRole(int box, const QString& role)
{
    boxRoles_.at(static_cast<std::size_t>(box)) = role;
}

void TaskRows::whenPageShows(std::function<void(const drill::Page&)> react)
{
    pageReactions_.push_back(std::move(react));
}

QLabel* TaskRows::pageLabelAt(int column, int row) const
{
    const auto found = pageLabels_.find({ column, row });
    if (found == pageLabels_.end())
        throw std::logic_error("label column " + std::to_string(column) + " has no label in row "
            + std::to_string(row) + " of " + window_->window()->objectName().toStdString());
    return found->second;
}

void TaskRows::checkEveryPageLabelPlaced() const
{
    // Every column below labelColumns_ needs a label in each row; pageLabelAt's throw reports the
    // first gap.
    for (int column = 0; column < labelColumns_; ++column)
        for (int row = 0; row < drill::rowsPerPage; ++row)
            pageLabelAt(column, row);
}

void TaskRows::show(const drill::WindowView& view)
{
    showPageLabels(view.page);
    showBoxes(view);
    showMarks(view);
    showHints(view);
    for (const auto& react : pageReactions_)
        react(view.page);
    // Naming comes last because readRow reads the labels, box texts and hidden states set by the
    // steps above.
    nameBoxesForScreenReaders(view.openBox);
}

void TaskRows::closeBoxesOtherThan(int openBox)
{
    // Only disables: the open box stays as show left it, so the focus can move into it before the
    // others close.
    for (std::size_t index = 0; index < boxes_.size(); ++index)
        if (static_cast<int>(index) != openBox)
            boxes_[index]->setEnabled(false);
}

void TaskRows::showPageLabels(const drill::Page& page)
{
    for (const auto& [column, texts] : page.labels)
        for (int row = 0; row < drill::rowsPerPage; ++row)
            setTextIfChanged(pageLabelAt(column, row), texts[static_cast<std::size_t>(row)]);
}

// The engine owns what the boxes hold; writing it here is no edit of the pupil's, so it is not
// sent back.
void TaskRows::showBoxes(const drill::WindowView& view)
{
    for (std::size_t index = 0; index < boxes_.size(); ++index) {
        AnswerBox* box = boxes_[index];
        // The engine's text is written with signals blocked, so it is not taken as the pupil's
        // typing.
        const QSignalBlocker quiet(box);
        setTextIfChanged(box, view.boxTexts[index]);
        // This only ever enables: boxes opened earlier stay enabled until closeBoxesOtherThan.
        if (static_cast<int>(index) == view.openBox)
            box->setEnabled(true);
    }
}

void TaskRows::showMarks(const drill::WindowView& view)
{
    for (std::size_t row = 0; row < marks_.size(); ++row) {
        QLabel* mark = marks_[row];
        const QPixmap picture = markPicture(view.marks[row]);
        // Marks are drawn once, so an unchanged mark keeps its cache key and is not set again; an
        // empty mark is a null pixmap.
        if (mark->pixmap().cacheKey() != picture.cacheKey())
            mark->setPixmap(picture);
        const QString spoken = markName(view.marks[row]);
        if (mark->accessibleName() != spoken)
            mark->setAccessibleName(spoken);
    }
}

void TaskRows::showHints(const drill::WindowView& view)
{
    for (std::size_t row = 0; row < hintLabels_.size(); ++row) {
        QLabel* label = hintLabels_[row];
        // Rows with no hint label keep a null entry and are skipped.
        if (!label)
            continue;
        setTextIfChanged(label, view.hints[row]);
        label->setVisible(!view.hints[row].empty());
    }
}

QString TaskRows::readRow(int row, const QWidget* openBox) const
{
    std::vector<ShownPiece> pieces;
    for (const ReadingPart& part : rowReadings_.at(static_cast<std::size_t>(row)))
        pieces.push_back(shownPiece(part, openBox));
    return ui::readRow(pieces);
}

void TaskRows::nameBoxesForScreenReaders(int openBox)
{
    const QWidget* open = openBox >= 0 ? box(openBox) : nullptr;
    std::array<QString, drill::rowsPerPage> readings;
    for (int row = 0; row < drill::rowsPerPage; ++row)
        readings[static_cast<std::size_t>(row)] = readRow(row, open);
    for (std::size_t index = 0; index < boxes_.size(); ++index) {
        // Box indexes run through the rows in turn: with five rows, box 7 belongs to row 2 and
        // shares that row's reading.
        const int row = static_cast<int>(index) % drill::rowsPerPage;
        const QString name = answerBoxName(row, readings[static_cast<std::size_t>(row)], boxRoles_[index]);
        if (boxes_[index]->accessibleName() != name)
            boxes_[index]->setAccessibleName(name);
    }
}

} // namespace ui
