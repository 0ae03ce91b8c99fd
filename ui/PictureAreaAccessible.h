#pragma once

#include <QAccessibleWidget>

#include <vector>

namespace ui {

class PictureArea;

// What a screen reader finds on a picture area: each printed line that holds text, as a static
// text in the order the lines stand, and then the area's own controls. A screen reader so reads
// the score log's header and records line by line, and the farewell over the start picture.
class PictureAreaAccessible final : public QAccessibleWidget {
public:
    explicit PictureAreaAccessible(PictureArea* area);
    ~PictureAreaAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // Makes picture areas answer screen readers this way; called once by every area.
    static void install();

private:
    PictureArea* area() const;
    int lineCount() const;

    mutable std::vector<QAccessible::Id> lineItems_; // made as they are first asked for
};

} // namespace ui
