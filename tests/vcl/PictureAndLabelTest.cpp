/*
 * Checks how TImage treats the pixmap of the QLabel it is given, with and without the
 * "Transparent" property, and how TLabel fits its widget to the caption. In both image tests the
 * label is fully prepared first, because the effect is expected as soon as the wrapper has been
 * constructed.
 */
#include "platform/vcl/TImage.h"
#include "platform/vcl/TLabel.h"
#include "tests/support/files/TempFolder.h"
#include "tests/support/modal/ScriptedModal.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// A 24-bit bitmap: silver ground at the bottom-left and in one inner pixel, red text.
QPixmap TextPicture(const TempFolder& temp) {
    // Four wide and three high, so the bottom-left pixel is (0, 2). RGB888 has no alpha, so
    // transparency found later must have been added by TImage.
    QImage image(4, 3, QImage::Format_RGB888);
    image.fill(QColor(0xff, 0, 0));
    image.setPixelColor(0, 2, QColor(0xc0, 0xc0, 0xc0));
    image.setPixelColor(2, 1, QColor(0xc0, 0xc0, 0xc0));
    std::string path = temp.Host("picture.bmp");
    image.save(QString::fromStdString(path), "BMP");
    return QPixmap(QString::fromStdString(path));
}

TEST(Image, ATransparentPictureLeavesTheBottomLeftColourUnpainted) {
    TestApplication();
    TempFolder temp;
    QLabel label;
    label.setObjectName("Image2");
    label.setPixmap(TextPicture(temp));
    label.setProperty("Transparent", true);
    TImage image(&label);
    EXPECT_TRUE(image.Transparent());
    // Converted to ARGB32 so that each pixel has an alpha value to read.
    QImage shown = label.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(shown.pixel(0, 2)), 0);
    // This silver pixel is surrounded by red and does not touch the corner, so the colour is
    // removed wherever it occurs, not just in the area around the corner.
    EXPECT_EQ(qAlpha(shown.pixel(2, 1)), 0);
    EXPECT_EQ(qAlpha(shown.pixel(1, 1)), 255);
    EXPECT_EQ(label.alignment(), Qt::AlignLeft | Qt::AlignTop);
}

TEST(Image, AnOpaquePictureIsShownAsItIs) {
    TestApplication();
    TempFolder temp;
    QLabel label;
    label.setObjectName("Image1");
    label.setPixmap(TextPicture(temp));
    label.setProperty("Transparent", false);
    TImage image(&label);
    EXPECT_FALSE(image.Transparent());
    EXPECT_FALSE(label.pixmap().hasAlpha());
}

TEST(Label, SizesItselfToItsPlainTextCaption) {
    TestApplication();
    QLabel widget;
    widget.setObjectName("Label2");
    // Narrower than the caption, so a width above 6 proves that the label has grown.
    widget.resize(6, 20);
    TLabel label(&widget);
    label.SetCaption("1024.00");
    EXPECT_EQ(label.Caption(), "1024.00");
    EXPECT_EQ(label.Width(), widget.sizeHint().width());
    EXPECT_GT(label.Width(), 6);
    int wide = label.Width();
    // As plain text the tags are ordinary characters to be shown, not bold formatting.
    label.SetCaption("<b>MB</b>");
    EXPECT_EQ(widget.textFormat(), Qt::PlainText);
    EXPECT_GT(label.Width(), 0);
    label.SetCaption("");
    EXPECT_LT(label.Width(), wide);
}

} // namespace
