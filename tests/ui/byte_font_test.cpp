// The font the program builds for bytes with no letter of their own: every such byte is a
// glyph of its own in both languages' fonts, so a user sees which byte a text holds.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <map>

#include "core/record_text.h"
#include "ui/common/byte_font.h"
#include "ui/common/dialog_input.h"

namespace kt::ui {
namespace {

QImage Drawn(const QFont& font, QChar c) {
    QImage image(64, 64, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, 64, 64), Qt::AlignCenter, QString(c));
    return image;
}

int Ink(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

TEST(ByteFont, EveryByteWithoutALetterIsAGlyphOfItsOwnInBothLanguagesFonts) {
    ASSERT_FALSE(EnsureByteGlyphFont().isEmpty());
    const QRawFont raw = QRawFont(ByteGlyphFontData(), 40);
    ASSERT_TRUE(raw.isValid());
    for (const char* family : {"Arial", "WenQuanYi Micro Hei"}) {
        SCOPED_TRACE(family);
        QFont font(family);
        font.setPixelSize(40);
        const QFontMetrics metrics(font);
        std::map<QByteArray, int> seen;  // drawn pixels -> byte
        int glyphs = 0;
        for (int b = 0; b < 256; ++b) {
            const auto byte = static_cast<unsigned char>(b);
            if (HasOwnLetter(byte)) continue;
            ++glyphs;
            const QChar c(static_cast<char16_t>(ShownCharOfByte(byte)));
            EXPECT_TRUE(raw.supportsCharacter(c)) << b;
            EXPECT_TRUE(metrics.inFont(c)) << b;
            // Not wider than a "W", so it fits where a letter does.
            EXPECT_LE(metrics.horizontalAdvance(c), metrics.horizontalAdvance(QChar('W')) + 1) << b;
            const QImage image = Drawn(font, c);
            EXPECT_GT(Ink(image), 100) << b;
            const QByteArray pixels(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
            const auto [it, fresh] = seen.emplace(pixels, b);
            EXPECT_TRUE(fresh) << b << " looks like " << it->second;
        }
        EXPECT_EQ(glyphs, 65);
    }
    // A text keeps one character a byte on screen.
    EXPECT_EQ(VisibleRecordText(std::string("\x01" "elcome\x85", 8)).size(), 8);
}

}  // namespace
}  // namespace kt::ui
