#include "ui/common/byte_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/record_text.h"
#include "ui/common/rect_font.h"

namespace kt::ui {

namespace {

constexpr char kFamily[] = "KT_38W_CP Bytes";

// Drawn for the normal size, 9 pt at 96 dpi: 12 pixels to the em, a pixel 100 units. A box
// is 11 x 11 pixels, from a pixel below the baseline up, as wide as its advance (a "W" is
// 11.3): a one-pixel frame, a pixel of room, two digits of 3 x 7 pixels one pixel apart.
constexpr int kUnitsPerEm = 1200;
constexpr int kPixel = 100;
constexpr int kColumns = 11;
constexpr int kRows = 11;
constexpr int kDigitRows = kRows - 4;
constexpr int kTop = (kRows - 1) * kPixel;  // above the baseline
// Where the columns begin and end across. Hinted at the normal size, every edge rounds to its
// whole pixel (0, 100, ..., 1100). Unhinted - Qt neither hints nor keeps glyphs on whole
// pixels at 150 % and 200 % display scale - the digits' upright strokes are 1.25 pixels wide
// and the room beside them narrower, so a stroke covers a whole device pixel wherever it
// falls (1.875 device pixels at 150 %).
constexpr std::array<int, kColumns + 1> kColumnEdges{0, 100, 167, 292, 392, 517, 583, 708, 808, 933, 1000, 1100};

// The hex digits as a seven-segment display shows them, b and d in small letters: no two look
// alike, not 8 and B nor 0 and D. Bits a (top), b (upper right), c (lower right), d (bottom),
// e (lower left), f (upper left), g (middle).
constexpr std::array<std::uint8_t, 16> kSegments{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07,
                                                 0x7F, 0x6F, 0x77, 0x7C, 0x39, 0x5E, 0x79, 0x71};

// A digit's 3 x 7 pixels, top row first, '#' inked.
std::array<std::string, kDigitRows> DigitRows(int digit) {
    const unsigned s = kSegments[static_cast<std::size_t>(digit)];
    std::array<std::string, kDigitRows> rows;
    constexpr int mid = kDigitRows / 2;
    rows.fill("...");
    const auto across = [&](int row) { rows[static_cast<std::size_t>(row)] = "###"; };
    const auto down = [&](int column, int fromRow) {
        for (int row = fromRow; row <= fromRow + mid; ++row)
            rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = '#';
    };
    if (s & 0x01) across(0);
    if (s & 0x02) down(2, 0);
    if (s & 0x04) down(2, mid);
    if (s & 0x08) across(kDigitRows - 1);
    if (s & 0x10) down(0, mid);
    if (s & 0x20) down(0, 0);
    if (s & 0x40) across(mid);
    return rows;
}

// The box of a byte, kColumns x kRows pixels, top row first: high digit left.
std::array<std::string, kRows> Picture(unsigned char byte) {
    const std::array<std::string, kDigitRows> high = DigitRows(byte >> 4);
    const std::array<std::string, kDigitRows> low = DigitRows(byte & 15);
    std::array<std::string, kRows> rows;
    rows[0] = rows[kRows - 1] = std::string(kColumns, '#');
    rows[1] = rows[kRows - 2] = "#" + std::string(kColumns - 2, '.') + "#";
    for (std::size_t r = 0; r < kDigitRows; ++r) rows[r + 2] = "#." + high[r] + "." + low[r] + ".#";
    return rows;
}

// The inked pixels as rectangles: the runs of each row, runs repeated in the rows below
// joined into one.
std::vector<InkRect> Rectangles(const std::array<std::string, kRows>& rows) {
    std::vector<InkRect> rects;
    std::vector<std::size_t> open;  // rectangles that reach the row above
    for (int r = 0; r < kRows; ++r) {
        const std::string& row = rows[static_cast<std::size_t>(r)];
        const int top = kTop - r * kPixel;
        std::vector<std::size_t> next;
        for (int c = 0; c < kColumns;) {
            if (row[static_cast<std::size_t>(c)] != '#') {
                ++c;
                continue;
            }
            int end = c;
            while (end < kColumns && row[static_cast<std::size_t>(end)] == '#') ++end;
            const int left = kColumnEdges[static_cast<std::size_t>(c)];
            const int right = kColumnEdges[static_cast<std::size_t>(end)];
            std::size_t joined = rects.size();
            for (const std::size_t i : open)
                if (rects[i].left == left && rects[i].right == right && rects[i].bottom == top) joined = i;
            if (joined == rects.size()) rects.push_back({left, top - kPixel, right, top});
            else rects[joined].bottom = top - kPixel;
            next.push_back(joined);
            c = end;
        }
        open = next;
    }
    return rects;
}

// Qt places the glyphs of a lightly hinted font at quarter pixels, which turns a one-pixel
// stroke into two grey ones. Full hinting for this family alone keeps its glyphs on whole
// pixels (the rule comes after the system's and the user's, so it decides).
void HintFully(const QString& family) {
    const QByteArray rule = "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">"
                            "<fontconfig><match target=\"font\"><test name=\"family\"><string>" +
                            family.toHtmlEscaped().toUtf8() +
                            "</string></test>"
                            "<edit name=\"hinting\" mode=\"assign\"><bool>true</bool></edit>"
                            "<edit name=\"hintstyle\" mode=\"assign\"><const>hintfull</const></edit>"
                            "</match></fontconfig>";
    FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(rule.constData()), FcFalse);
}

}  // namespace

QByteArray ByteGlyphFontData() {
    RectFont font;
    font.family = kFamily;
    font.unitsPerEm = kUnitsPerEm;
    font.advance = kColumnEdges.back();
    // Within Arial's and WenQuanYi's lines, also rounded up to whole pixels: a line holding
    // such a byte is no taller.
    font.ascent = kTop;
    font.descent = kPixel;
    font.roundToPixels = true;
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        if (!HasOwnLetter(byte)) font.glyphs.push_back({ShownCharOfByte(byte), Rectangles(Picture(byte))});
    }
    return TrueTypeData(font);
}

QString EnsureByteGlyphFont() {
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFontFromData(ByteGlyphFontData());
        if (id < 0) return QString();
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) return QString();
        HintFully(families.front());
        return families.front();
    }();
    return family;
}

QFont WithByteGlyphs(QFont font) {
    const QString bytes = EnsureByteGlyphFont();
    if (bytes.isEmpty()) return font;
    QStringList families = font.families();
    families.removeAll(bytes);
    QString family = families.value(0, font.family());
    QFont alone(font);
    if (!family.isEmpty()) alone.setFamily(family);
    const QString face = QFontInfo(alone).family();
    if (family.isEmpty()) family = face;
    // Qt takes a family it cannot find by its name as absent and goes on to the next in
    // the list: without the face, the byte font would set the line height.
    QStringList list{family};
    if (face != family) list << face;
    list << bytes;
    font.setFamilies(list);
    return font;
}

}  // namespace kt::ui
