#include "ui/Marks.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

// Run once at the normal scale and once with QT_SCALE_FACTOR=2 (see the test list).
TEST(Marks, AreDrawnForTheScreensPixelRatioAtOneLogicalSize)
{
    const qreal ratio = qGuiApp->devicePixelRatio();
    for (const QPixmap& mark : { ui::rightMarkPicture(), ui::wrongMarkPicture() }) {
        EXPECT_EQ(mark.devicePixelRatio(), ratio);
        EXPECT_EQ(mark.deviceIndependentSize(), QSizeF(32, 32));
        EXPECT_EQ(mark.size(), QSize(32, 32) * ratio) << "one picture pixel per screen pixel";
    }
}

} // namespace
