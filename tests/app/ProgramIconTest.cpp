/*
 * Checks that the program icon is rendered as a square of the requested size with transparent
 * corners and an opaque body in the colour range isZorpelWarm accepts. It also checks that the
 * drawn area keeps the same proportions of the square at every size. A 1000-pixel render, made
 * once, is the reference for those proportions, and each listed size must match it to within one
 * and a half pixels. The window icon must offer exactly five sizes, each equal to a fresh render
 * at that width.
 */
#include "app/StartPicture.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <gtest/gtest.h>

namespace {

// The part of the icon that is not transparent, as fractions of its width and height.
QRectF drawnShare(const QImage& icon)
{
    // A default QRect is empty, and uniting the 1×1 rect of each non-transparent pixel grows it
    // into their bounding box; with no drawn pixel it stays empty and every share comes out zero.
    QRect drawn;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            if (icon.pixelColor(x, y).alpha() > 0)
                drawn |= QRect(x, y, 1, 1);
    // For example, a 16-pixel icon drawn from column 2 through 13 gives left 2/16 = 0.125 and
    // width 12/16 = 0.75.
    return { drawn.x() / double(icon.width()), drawn.y() / double(icon.height()),
        drawn.width() / double(icon.width()), drawn.height() / double(icon.height()) };
}

// Drawn far larger than any icon size, so its share is the drawing's own.
const QRectF& referenceShare()
{
    // Static, so the large render runs once and is shared by every parameterised case.
    static const QRectF share = drawnShare(app::renderProgramIcon(1000));
    return share;
}

bool isZorpelWarm(const QColor& colour)
{
    // Needs a fully opaque pixel with red above 200, green above 100 and blue below 150.
    return colour.alpha() == 255 && colour.red() > 200 && colour.green() > 100 && colour.blue() < 150;
}

class ProgramIconSize : public testing::TestWithParam<int> { };

TEST_P(ProgramIconSize, DrawsZorpelOnATransparentGround)
{
    const int size = GetParam();
    const QImage icon = app::renderProgramIcon(size);
    ASSERT_EQ(icon.size(), QSize(size, size));
    for (const QPoint corner :
        { QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1) })
        EXPECT_EQ(icon.pixelColor(corner).alpha(), 0) << corner.x() << "," << corner.y();
    // Samples the middle column at 62% of the height; for size 16 that is (8, 9), since 16 × 0.62
    // = 9.92 truncates to 9.
    const QColor body = icon.pixelColor(size / 2, static_cast<int>(size * 0.62));
    EXPECT_TRUE(isZorpelWarm(body)) << body.name(QColor::HexArgb).toStdString();
}

// A drawing fixed to one size would cover a different share of the smaller and larger squares.
TEST_P(ProgramIconSize, CoversTheSameShareAtEverySize)
{
    const int size = GetParam();
    const QRectF share = drawnShare(app::renderProgramIcon(size));
    // One and a half pixels, expressed as a fraction of the size: 0.09375 at 16 pixels, about
    // 0.003 at 512.
    const double onePixelAndAHalf = 1.5 / size;
    EXPECT_NEAR(share.left(), referenceShare().left(), onePixelAndAHalf);
    EXPECT_NEAR(share.top(), referenceShare().top(), onePixelAndAHalf);
    EXPECT_NEAR(share.right(), referenceShare().right(), onePixelAndAHalf);
    EXPECT_NEAR(share.bottom(), referenceShare().bottom(), onePixelAndAHalf);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ProgramIconSize, testing::Values(16, 22, 24, 32, 48, 64, 128, 256, 512));

TEST(WindowIcon, OffersEverySizeDrawnAfresh)
{
    const QIcon icon = app::drawWindowIcon();
    const QList<QSize> expected { { 16, 16 }, { 24, 24 }, { 32, 32 }, { 48, 48 }, { 64, 64 } };
    EXPECT_EQ(icon.availableSizes(), expected);
    for (const QSize& size : expected) {
        // Converts the offered pixmap to a premultiplied ARGB32 image before requiring it to equal
        // a fresh render at the same width.
        const QImage offered
            = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(offered, app::renderProgramIcon(size.width())) << size.width();
    }
}

} // namespace
