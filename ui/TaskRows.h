#pragma once

#include "drill/RoundEngine.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class QGridLayout;
class QLabel;
class QWidget;

namespace ui {

class AnswerBox;

// Words a screen reader says for a sign the screen shows, e.g. "mal" for "*".
using SpokenSigns = std::map<QString, QString>;

// One piece of a task row as a screen reader reads it: a control's text or a fixed text.
struct ReadingPart {
    ReadingPart(QWidget* control, SpokenSigns spoken = {})
        : widget(control)
        , spokenSigns(std::move(spoken))
    {
    }
    ReadingPart(QString fixed)
        : text(std::move(fixed))
    {
    }
    QWidget* widget = nullptr;
    QString text;
    SpokenSigns spokenSigns; // the control's text as the screen shows it, and its words
};

// How a layout spaces the frame `frmZeiten` that holds its rows.
struct TaskFrameSpacing {
    int horizontal = 8;
    int vertical = 2;
};

// The five task rows of an exercise window: the answer boxes `Zahl3_i`, the marks `imgJN_i`,
// the labels that show a page's texts, the hint labels, and the grid a layout arranges them in.
// A layout receives the rows and fills them; the window then shows each view of the round
// through them.
class TaskRows {
public:
    TaskRows(QWidget* window, drill::PageShape shape);

    // What a layout works with.
    QGridLayout* grid() const { return grid_; }
    AnswerBox* box(int index) const { return boxes_.at(static_cast<std::size_t>(index)); }
    QLabel* mark(int row) const { return marks_.at(static_cast<std::size_t>(row)); }
    // The frame `frmZeiten` around the rows, filling the grid; returns the frame's grid. Width
    // to spare goes to `spareColumn`, right of the rows, so that each row stays together.
    QGridLayout* addTaskFrame(int spareColumn, TaskFrameSpacing spacing = {});
    // A label whose text the layout gives, e.g. the "  =" between two fractions.
    QLabel* fixedLabel(const QString& name, const QString& text, double pointSize) const;
    // The label that shows the texts of `column` in `row` of every page.
    template <drill::LabelColumnId Column>
    QLabel* pageLabel(Column column, int row, const QString& name, double pointSize)
    {
        return placePageLabel(static_cast<int>(column), row, name, pointSize);
    }
    // The label beside `row` that shows the row's hint; hidden while there is none. It keeps
    // room for the widest hint, so that nothing moves when a hint comes or goes.
    QLabel* hintLabel(const QString& name, int row, double pointSize, const QStringList& widestHints);
    // How a screen reader reads `row`: its parts left to right (see readRow).
    void describeRow(int row, std::vector<ReadingPart> parts);
    void setBoxRole(int box, const QString& role);
    // For a layout whose rows depend on the page, e.g. two kinds of rows over one area.
    void whenPageShows(std::function<void(const drill::Page&)> react);

    // What the window works with.
    QWidget* area() const { return area_; }
    const std::vector<AnswerBox*>& boxes() const { return boxes_; }
    // The label of the column in the row; throws std::logic_error when the layout placed none.
    QLabel* pageLabelAt(int column, int row) const;
    // Throws std::logic_error when a label column of the pages has no label in some row.
    void checkEveryPageLabelPlaced() const;
    // Shows the view; the box that opens is enabled, the others keep their state until
    // closeBoxesOtherThan, so that the focus can move before its box closes.
    void show(const drill::WindowView& view);
    void closeBoxesOtherThan(int openBox);

private:
    QLabel* placePageLabel(int column, int row, const QString& name, double pointSize);
    void showPageLabels(const drill::Page& page);
    void showBoxes(const drill::WindowView& view);
    void showMarks(const drill::WindowView& view);
    void showHints(const drill::WindowView& view);
    void nameBoxesForScreenReaders(int openBox);
    QString readRow(int row, const QWidget* openBox) const;

    QWidget* window_;
    QWidget* area_;
    QGridLayout* grid_;
    int labelColumns_;
    std::vector<AnswerBox*> boxes_;
    std::vector<QString> boxRoles_;
    std::array<QLabel*, drill::rowsPerPage> marks_ {};
    std::map<std::pair<int, int>, QLabel*> pageLabels_; // by column and row
    std::array<QLabel*, drill::rowsPerPage> hintLabels_ {};
    std::array<std::vector<ReadingPart>, drill::rowsPerPage> rowReadings_;
    std::vector<std::function<void(const drill::Page&)>> pageReactions_;
};

} // namespace ui
