/*
 * Gives a PictureArea an accessible tree: first its non-blank printed lines, then the area's own
 * widget children. A factory installed once maps each PictureArea to a PictureAreaAccessible. That
 * interface registers one PrintedLineAccessible per index the first time the index is asked for,
 * and keeps the ids so it can delete them when it dies. A line item holds only the area and an
 * index into the readable lines, recomputed on each query. After the area reprints, the same item
 * shows whatever line now has that index, or becomes invalid when there are fewer lines.
 */
#include "ui/PictureAreaAccessible.h"

#include "ui/PictureArea.h"

#include <QPointer>

namespace ui {

namespace {

// The lines a screen reader reads: those with text, in order.
std::vector<const PictureArea::PrintedLine*> readableLines(const PictureArea& area)
{
    std::vector<const PictureArea::PrintedLine*> lines;
    for (const PictureArea::PrintedLine& line : area.printedLines())
        if (!line.text.trimmed().isEmpty())
            lines.push_back(&line);
    return lines;
}

// One printed line. It reads the area anew each time it is asked, so it stays right while the
// area prints other lines.
class PrintedLineAccessible final : public QAccessibleInterface {
public:
    PrintedLineAccessible(PictureArea* area, int index)
        : area_(area)
        , index_(index)
    {
    }

    bool isValid() const override { return line() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return area_ ? area_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        // Going through the factory again makes the parent the area's PictureAreaAccessible; a
        // deleted area gives null.
        return QAccessible::queryAccessibleInterface(area_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    void setText(QAccessible::Text, const QString&) override { }

    QString text(QAccessible::Text kind) const override
    {
        const PictureArea::PrintedLine* shown = line();
        return shown && kind == QAccessible::Name ? shown->text : QString();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !area_ || !area_->isVisible();
        return state;
    }

    QRect rect() const override
    {
        const PictureArea::PrintedLine* shown = line();
        if (!shown)
            return {};
        const QRect local = area_->lineRect(*shown);
        // lineRect is in area coordinates, while screen readers expect screen coordinates, so the
        // top left is mapped and the size kept.
        return QRect(area_->mapToGlobal(local.topLeft()), local.size());
    }

private:
    const PictureArea::PrintedLine* line() const
    {
        if (!area_)
            return nullptr;
        const std::vector<const PictureArea::PrintedLine*> lines = readableLines(*area_);
        return index_ < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(index_)] : nullptr;
    }

    QPointer<PictureArea> area_;
    int index_;
};

QAccessibleInterface* pictureAreaFactory(const QString&, QObject* object)
{
    if (auto* area = qobject_cast<PictureArea*>(object))
        return new PictureAreaAccessible(area);
    return nullptr;
}

} // namespace

PictureAreaAccessible::PictureAreaAccessible(PictureArea* area)
    : QAccessibleWidget(area, QAccessible::Client)
{
}

PictureAreaAccessible::~PictureAreaAccessible()
{
    // Registered items live in the accessibility registry, so each is deleted here by its id, or
    // it would outlive this interface.
    for (const QAccessible::Id item : lineItems_)
        QAccessible::deleteAccessibleInterface(item);
}

void PictureAreaAccessible::install()
{
    // The static initialiser runs only on the first call, so every area may call install without
    // adding the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(pictureAreaFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

PictureArea* PictureAreaAccessible::area() const { return static_cast<PictureArea*>(widget()); }

int PictureAreaAccessible::lineCount() const { return static_cast<int>(readableLines(*area()).size()); }

int PictureAreaAccessible::childCount() const { return lineCount() + QAccessibleWidget::childCount(); }

QAccessibleInterface* PictureAreaAccessible::child(int index) const
{
    const int lines = lineCount();
    // Indexes at or past the line count go to the widget's own children, shifted down: with 3
    // lines, index 4 is widget child 1.
    if (index >= lines)
        return QAccessibleWidget::child(index - lines);
    if (index < 0)
        return nullptr;
    // Items are made in index order, so lineItems_[i] always wraps index i; items made while there
    // were more lines stay registered but become invalid.
    while (static_cast<int>(lineItems_.size()) <= index)
        lineItems_.push_back(QAccessible::registerAccessibleInterface(
            new PrintedLineAccessible(area(), static_cast<int>(lineItems_.size()))));
    return QAccessible::accessibleInterface(lineItems_[static_cast<std::size_t>(index)]);
}

int PictureAreaAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const int lines = lineCount();
    // Only items below both the current line count and the number made can match, so a stale item
    // is not reported as a child.
    for (int index = 0; index < lines && index < static_cast<int>(lineItems_.size()); ++index)
        if (QAccessible::accessibleInterface(lineItems_[static_cast<std::size_t>(index)]) == child)
            return index;
    const int control = QAccessibleWidget::indexOfChild(child);
    // A widget child at position c is reported after the lines, at lines + c, mirroring child.
    return control < 0 ? -1 : lines + control;
}

} // namespace ui
