// The bytes on screen: every byte a visible character of its own in both languages' fonts,
// and the boxes of the bytes with no letter of their own readable as they are drawn: at the
// normal size, and at 150 % and 200 % display scale.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "core/record_text.h"
#include "shipped_language_fixture.h"
#include "ui/common/dialog_input.h"
#include "ui/common/language.h"

namespace kt::ui {
namespace {

QString Shown(const std::string& bytes) { return QString::fromStdString(RecordTextForDisplay(bytes)); }
QString ShownByte(int b) { return Shown(std::string(1, static_cast<char>(b))); }

// A name box of a dialog in the program's font of a language, as wide as it needs.
struct NameBox {
    explicit NameBox(const QFont& font) {
        box.setFont(font);
        box.resize(200, QFontMetrics(font).height() + 8);
    }
    QImage Drawn(const QString& text) {
        box.setText(text);
        box.setCursorPosition(0);
        return box.grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    }
    QLineEdit box;
};

long Ink(const QImage& image) {
    long ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ink += 255 - image.constScanLine(y)[x];
    return ink;
}

QByteArray Pixels(const QImage& image) {
    return QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
}

class ByteFontTest : public test::ShippedLanguageFixture {};

// A no-break space looks like a blank and a soft hyphen like "-" alone and like nothing
// between letters; every byte but the blank draws ink of its own, unlike any other byte,
// between two letters and alone in a box of one character.
TEST_F(ByteFontTest, EveryByteIsAVisibleCharacterUnlikeAnyOtherInBothLanguages) {
    constexpr long kSomeInk = 255;  // a whole pixel's worth; a "." has 1.6
    for (int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        SetLanguage(app.texts, lang);
        NameBox name(ProgramFont(app));
        const long between = Ink(name.Drawn("AB"));
        const long empty = Ink(name.Drawn(""));
        std::map<QByteArray, int> lines;  // drawn pixels -> byte
        std::map<QByteArray, int> singles;
        for (int b = 0; b < 256; ++b) {
            const QImage line = name.Drawn("A" + ShownByte(b) + "B");
            const QImage single = name.Drawn(ShownByte(b));
            if (b != ' ') {
                EXPECT_GE(Ink(line) - between, kSomeInk) << "between letters, byte " << b;
                EXPECT_GE(Ink(single) - empty, kSomeInk) << "alone, byte " << b;
            }
            const auto [seenLine, newLine] = lines.emplace(Pixels(line), b);
            EXPECT_TRUE(newLine) << "between letters, byte " << b << " looks like " << seenLine->second;
            const auto [seenSingle, newSingle] = singles.emplace(Pixels(single), b);
            EXPECT_TRUE(newSingle) << "alone, byte " << b << " looks like " << seenSingle->second;
        }
    }
    // A text keeps one character a byte on screen.
    EXPECT_EQ(VisibleRecordText(std::string("\x01" "elcome\x85\xA0\xAD", 10)).size(), 10);
}

// ---- reading the boxes back -------------------------------------------------------------

// The hex digits as a seven-segment display shows them: bits a (top), b (upper right),
// c (lower right), d (bottom), e (lower left), f (upper left), g (middle).
constexpr std::array<unsigned, 16> kSevenSegments{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07,
                                                  0x7F, 0x6F, 0x77, 0x7C, 0x39, 0x5E, 0x79, 0x71};

// A box is 11 x 11 pixels of the normal size from a pixel below the baseline: a frame, a
// pixel of room, then two digits of 3 x 7 pixels one pixel apart.
constexpr int kBoxPixels = 11;
constexpr int kDigitTop = 2;
constexpr std::array<int, 2> kDigitLeft{2, 6};

// A digit's 3 x 7 pixels, top row first: '#' ink, '.' paper.
std::string DigitPicture(int digit) {
    const unsigned s = kSevenSegments[static_cast<std::size_t>(digit)];
    std::string cells(21, '.');
    const auto ink = [&](int row, int col) { cells[static_cast<std::size_t>(row * 3 + col)] = '#'; };
    for (int col = 0; col < 3; ++col) {
        if (s & 0x01) ink(0, col);
        if (s & 0x40) ink(3, col);
        if (s & 0x08) ink(6, col);
    }
    for (int row = 0; row <= 3; ++row) {
        if (s & 0x20) ink(row, 0);
        if (s & 0x02) ink(row, 2);
        if (s & 0x10) ink(row + 3, 0);
        if (s & 0x04) ink(row + 3, 2);
    }
    return cells;
}

// What a box shows, cell by cell of the normal size's pixels: '#' where a device pixel there is
// as dark as `ink`, '.' where one is nearly white, '?' where neither.
class BoxReader {
public:
    BoxReader(const QImage& image, double dpr, int inkLimit) : image_(image), dpr_(dpr), inkLimit_(inkLimit) {}

    // Finds the box's frame, the last ink of the line: its right and top edges to a quarter
    // pixel, from how much of their first pixel they cover.
    bool Find() {
        const int inset = static_cast<int>(std::ceil(3 * dpr_));  // within the name box's frame
        const auto darkest = [&](int x0, int x1, int y0, int y1) {
            int d = 255;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) d = std::min(d, Gray(x, y));
            return d;
        };
        std::optional<double> right;
        for (int x = image_.width() - inset; x >= 0 && !right; --x)
            if (const int d = darkest(x, x + 1, inset, image_.height() - inset); d < 240) right = x + 1 - d / 255.0;
        if (!right) return false;
        left_ = std::round((*right - kBoxPixels * dpr_) * 4) / 4;
        const int x0 = static_cast<int>(left_) + 1;
        const int x1 = static_cast<int>(*right) - 1;
        for (int y = inset; y < image_.height() - inset; ++y)
            if (const int d = darkest(x0, x1, y, y + 1); d < 240) {
                top_ = std::round((y + d / 255.0) * 4) / 4;
                return true;
            }
        return false;
    }

    char Cell(int col, int row) const {
        const double cx = left_ + (col + 0.5) * dpr_;
        const double cy = top_ + (row + 0.5) * dpr_;
        const double reach = 0.55 * dpr_;
        int darkest = 255, lightest = 0;
        for (int y = static_cast<int>(std::floor(cy - reach)); y <= static_cast<int>(cy + reach); ++y)
            for (int x = static_cast<int>(std::floor(cx - reach)); x <= static_cast<int>(cx + reach); ++x) {
                if (std::abs(x + 0.5 - cx) > reach || std::abs(y + 0.5 - cy) > reach) continue;
                darkest = std::min(darkest, Gray(x, y));
                lightest = std::max(lightest, Gray(x, y));
            }
        if (darkest <= inkLimit_) return '#';
        if (lightest >= 200) return '.';
        return '?';
    }

    std::string Digit(int which) const {
        std::string cells;
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 3; ++col) cells += Cell(kDigitLeft[static_cast<std::size_t>(which)] + col, kDigitTop + row);
        return cells;
    }

private:
    int Gray(int x, int y) const {
        if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return 255;
        return image_.constScanLine(y)[x];
    }

    const QImage& image_;
    double dpr_;
    int inkLimit_;
    double left_ = 0;
    double top_ = 0;
};

std::string Rows(const std::string& cells) {
    std::string out;
    for (std::size_t i = 0; i < cells.size(); i += 3) out += "\n  " + cells.substr(i, 3);
    return out;
}

class ByteDigitsTest : public ByteFontTest {};

// Each box shows its own byte's two digits, high digit first, each in ink as dark as the
// text beside it, in paper where it has none, and no digit like another: read back cell by
// cell in a name box of each language, after texts that leave the box at different fractions
// of a pixel. Runs at the display scale of the process (QT_SCALE_FACTOR).
TEST_F(ByteDigitsTest, ReadableAtThisDisplayScale) {
    const char* prefixes[] = {"H", "Hi", "Hf", "Hr", "H1", "Hii", "Hl,", "HW."};
    for (int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        SetLanguage(app.texts, lang);
        const QFont font = ProgramFont(app);
        NameBox name(font);
        std::map<std::string, int> lows;  // decoded low digit -> digit
        int wrong = 0;
        for (const char* prefix : prefixes) {
            for (int b = 0; b < 256; ++b) {
                if (HasOwnLetter(static_cast<unsigned char>(b))) continue;
                const QImage image = name.Drawn(QString(prefix) + " " + ShownByte(b));
                const double dpr = image.devicePixelRatio();
                // The darkest pixel of the text before the box, plus a little.
                const int before = static_cast<int>(QFontMetricsF(font).horizontalAdvance(prefix) * dpr);
                int textInk = 255;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = static_cast<int>(3 * dpr); x < before; ++x)
                        textInk = std::min(textInk, static_cast<int>(image.constScanLine(y)[x]));
                BoxReader reader(image, dpr, textInk + 24);
                ASSERT_TRUE(reader.Find());
                for (int which = 0; which < 2; ++which) {
                    const int digit = which == 0 ? b >> 4 : b & 15;
                    const std::string read = reader.Digit(which);
                    if (read != DigitPicture(digit) && ++wrong <= 3)
                        ADD_FAILURE() << "byte " << b << " after \"" << prefix << " \", " << (which == 0 ? "high" : "low")
                                      << " digit " << digit << ", read:" << Rows(read) << "\nexpected:" << Rows(DigitPicture(digit));
                    if (which == 1 && b < 16) lows.emplace(read, digit);
                }
            }
        }
        EXPECT_EQ(wrong, 0) << "digits read wrong";
        EXPECT_EQ(lows.size(), 16u) << "two digits read alike";
    }
}

TEST_F(ByteDigitsTest, ReadableAt150And200PercentDisplayScale) {
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) GTEST_SKIP() << "runs at the other scales itself";
    for (const char* scale : {"1.5", "2"}) {
        SCOPED_TRACE(scale);
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_SCALE_FACTOR", scale);
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ByteDigitsTest.ReadableAtThisDisplayScale"});
        ASSERT_TRUE(run.waitForFinished(100000));
        const QString output = QString::fromUtf8(run.readAll());
        EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    }
}

// The byte glyphs change nothing else: a text in the program's font keeps the language's face
// and its measures, and a line holding a box is no taller than one without.
TEST_F(ByteFontTest, TextsKeepTheLanguagesFaceAndLineHeight) {
    for (int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        SetLanguage(app.texts, lang);
        const QFont font = ProgramFont(app);
        const QFont plain(font.family(), font.pointSize());
        EXPECT_EQ(QFontInfo(font).family().toStdString(), QFontInfo(plain).family().toStdString());
        const QString sample = QString::fromUtf8("Wg 9 \u4FE1\u9053");
        EXPECT_EQ(QFontMetricsF(font).height(), QFontMetricsF(plain).height());
        EXPECT_EQ(QFontMetricsF(font).horizontalAdvance(sample), QFontMetricsF(plain).horizontalAdvance(sample));
        const auto line = [&](const QString& text) {
            QTextLayout layout(text, font);
            layout.beginLayout();
            const QTextLine l = layout.createLine();
            layout.endLayout();
            return std::array<double, 3>{l.ascent(), l.descent(), l.leading()};
        };
        const std::array<double, 3> without = line("Ag");
        for (int b : {0x00, 0x01, 0x8F, 0xA0, 0xAD}) EXPECT_EQ(line("Ag" + ShownByte(b)), without) << b;
    }
}

}  // namespace
}  // namespace kt::ui
