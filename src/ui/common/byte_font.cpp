#include "ui/common/byte_font.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/record_text.h"

namespace kt::ui {

namespace {

constexpr char kFamily[] = "KT_38W_CP Bytes";

// Glyph geometry in font units (1000 to the em): two 3x5-pixel hex digits in a box about as
// tall as a capital letter.
constexpr int kUnitsPerEm = 1000;
constexpr int kPixel = 80;
constexpr int kBoxLeft = 50;
constexpr int kBoxRight = 810;
constexpr int kBoxBottom = 0;
constexpr int kBoxTop = 700;
constexpr int kStroke = 50;
constexpr int kDigitsLeft = 150;  // then digit, one pixel's gap, digit: 7 pixels
constexpr int kDigitsTop = 550;   // 5 pixels down to 150
constexpr int kAdvance = 860;

// 3x5 pixel hex digits, top row first, the left pixel the highest bit.
constexpr std::array<std::array<std::uint8_t, 5>, 16> kDigits{{
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7},  // 0 1 2 3
    {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1},  // 4 5 6 7
    {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}, {2, 5, 7, 5, 5}, {6, 5, 6, 5, 6},  // 8 9 A B
    {3, 4, 4, 4, 3}, {6, 5, 5, 5, 6}, {7, 4, 7, 4, 7}, {7, 4, 7, 4, 4},  // C D E F
}};

struct Point {
    int x;
    int y;
};
using Contour = std::array<Point, 4>;

// TrueType fills by the non-zero rule: a clockwise rectangle is ink, a counter-clockwise
// one inside it a hole.
Contour Clockwise(int x0, int y0, int x1, int y1) { return {{{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}}; }
Contour CounterClockwise(int x0, int y0, int x1, int y1) { return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}}; }

std::vector<Contour> ByteGlyph(unsigned char byte) {
    std::vector<Contour> contours{Clockwise(kBoxLeft, kBoxBottom, kBoxRight, kBoxTop),
                                  CounterClockwise(kBoxLeft + kStroke, kBoxBottom + kStroke, kBoxRight - kStroke,
                                                   kBoxTop - kStroke)};
    const int digits[2] = {byte >> 4, byte & 15};
    for (int d = 0; d < 2; ++d) {
        const int left = kDigitsLeft + d * 4 * kPixel;
        for (int row = 0; row < 5; ++row) {
            const std::uint8_t bits = kDigits[static_cast<std::size_t>(digits[d])][static_cast<std::size_t>(row)];
            const int top = kDigitsTop - row * kPixel;
            // One rectangle for each run of pixels in the row.
            for (int col = 0; col < 3;) {
                if ((bits & (4 >> col)) == 0) {
                    ++col;
                    continue;
                }
                int end = col;
                while (end < 3 && (bits & (4 >> end)) != 0) ++end;
                contours.push_back(Clockwise(left + col * kPixel, top - kPixel, left + end * kPixel, top));
                col = end;
            }
        }
    }
    return contours;
}

class Writer {
public:
    void U8(unsigned v) { bytes.push_back(static_cast<char>(v & 0xFF)); }
    void U16(unsigned v) {
        U8(v >> 8);
        U8(v);
    }
    void I16(int v) { U16(static_cast<unsigned>(v) & 0xFFFF); }
    void U32(std::uint32_t v) {
        U16(v >> 16);
        U16(v & 0xFFFF);
    }
    void Tag(const char* tag) {
        for (int i = 0; i < 4; ++i) U8(static_cast<unsigned char>(tag[i]));
    }
    void Pad4() {
        while (bytes.size() % 4 != 0) U8(0);
    }
    QByteArray bytes;
};

std::uint32_t CheckSum(const QByteArray& data) {
    std::uint32_t sum = 0;
    for (qsizetype i = 0; i < data.size(); i += 4) {
        std::uint32_t word = 0;
        for (qsizetype k = 0; k < 4; ++k)
            word = (word << 8) | (i + k < data.size() ? static_cast<unsigned char>(data[i + k]) : 0u);
        sum += word;
    }
    return sum;
}

// The bytes that have no letter of their own, in glyph order (glyph 0 is the empty .notdef).
std::vector<unsigned char> GlyphBytes() {
    std::vector<unsigned char> bytes;
    for (int b = 0; b < 256; ++b)
        if (!HasOwnLetter(static_cast<unsigned char>(b))) bytes.push_back(static_cast<unsigned char>(b));
    return bytes;
}

QByteArray Glyf(const std::vector<unsigned char>& bytes, std::vector<std::uint32_t>& offsets, int& maxPoints,
                int& maxContours) {
    Writer w;
    offsets.push_back(0);
    offsets.push_back(0);  // .notdef: no outline
    for (const unsigned char byte : bytes) {
        const std::vector<Contour> contours = ByteGlyph(byte);
        maxContours = std::max(maxContours, static_cast<int>(contours.size()));
        maxPoints = std::max(maxPoints, static_cast<int>(contours.size() * 4));
        w.I16(static_cast<int>(contours.size()));
        w.I16(kBoxLeft);
        w.I16(kBoxBottom);
        w.I16(kBoxRight);
        w.I16(kBoxTop);
        for (std::size_t c = 0; c < contours.size(); ++c) w.U16(static_cast<unsigned>(c * 4 + 3));
        w.U16(0);  // no instructions
        for (std::size_t p = 0; p < contours.size() * 4; ++p) w.U8(0x01);  // on the curve, 16-bit deltas
        Point last{0, 0};
        for (const Contour& c : contours)
            for (const Point& p : c) {
                w.I16(p.x - last.x);
                last.x = p.x;
            }
        for (const Contour& c : contours)
            for (const Point& p : c) {
                w.I16(p.y - last.y);
                last.y = p.y;
            }
        w.Pad4();
        offsets.push_back(static_cast<std::uint32_t>(w.bytes.size()));
    }
    return w.bytes;
}

QByteArray Cmap(const std::vector<unsigned char>& bytes) {
    // Runs of consecutive characters with consecutive glyphs, then the closing 0xFFFF.
    struct Segment {
        unsigned start, end, firstGlyph;
    };
    std::vector<Segment> segments;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned code = static_cast<unsigned>(ShownCharOfByte(bytes[i]));
        if (!segments.empty() && segments.back().end + 1 == code) segments.back().end = code;
        else segments.push_back({code, code, static_cast<unsigned>(i + 1)});
    }
    segments.push_back({0xFFFF, 0xFFFF, 0});
    const auto count = static_cast<unsigned>(segments.size());
    unsigned power = 1;
    unsigned selector = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++selector;
    }
    Writer w;
    w.U16(0);  // version
    w.U16(2);  // Unicode BMP, as both the Unicode and the Windows platform ask for it
    w.U16(0);
    w.U16(3);
    w.U32(20);
    w.U16(3);
    w.U16(1);
    w.U32(20);
    w.U16(4);  // format 4
    w.U16(16 + 8 * count);
    w.U16(0);
    w.U16(2 * count);
    w.U16(2 * power);
    w.U16(selector);
    w.U16(2 * count - 2 * power);
    for (const Segment& s : segments) w.U16(s.end);
    w.U16(0);
    for (const Segment& s : segments) w.U16(s.start);
    for (const Segment& s : segments) w.U16(s.start == 0xFFFF ? 1 : (s.firstGlyph - s.start) & 0xFFFF);
    for (std::size_t i = 0; i < segments.size(); ++i) w.U16(0);
    return w.bytes;
}

QByteArray Name() {
    const std::pair<unsigned, QString> names[] = {
        {1, kFamily}, {2, "Regular"}, {3, QString(kFamily) + " Regular"}, {4, kFamily}, {6, "KT38WCPBytes"}};
    Writer strings;
    Writer w;
    const auto count = static_cast<unsigned>(std::size(names));
    w.U16(0);
    w.U16(count);
    w.U16(6 + 12 * count);
    for (const auto& [id, text] : names) {
        const auto offset = static_cast<unsigned>(strings.bytes.size());
        for (const QChar c : text) strings.U16(c.unicode());
        w.U16(3);  // Windows, Unicode BMP, US English
        w.U16(1);
        w.U16(0x409);
        w.U16(id);
        w.U16(static_cast<unsigned>(text.size() * 2));
        w.U16(offset);
    }
    return w.bytes + strings.bytes;
}

}  // namespace

QByteArray ByteGlyphFontData() {
    const std::vector<unsigned char> bytes = GlyphBytes();
    const auto glyphs = static_cast<unsigned>(bytes.size() + 1);
    std::vector<std::uint32_t> offsets;
    int maxPoints = 0;
    int maxContours = 0;
    const QByteArray glyf = Glyf(bytes, offsets, maxPoints, maxContours);

    Writer head;
    head.U32(0x00010000);
    head.U32(0x00010000);  // revision 1.0
    head.U32(0);           // checksum adjustment, set last
    head.U32(0x5F0F3CF5);
    head.U16(0x0009);  // baseline at y = 0, whole-pixel sizes
    head.U16(kUnitsPerEm);
    for (int i = 0; i < 4; ++i) head.U32(0);  // created, modified
    head.I16(kBoxLeft);
    head.I16(kBoxBottom);
    head.I16(kBoxRight);
    head.I16(kBoxTop);
    head.U16(0);
    head.U16(6);
    head.I16(2);
    head.I16(1);  // 32-bit glyph offsets
    head.I16(0);

    Writer hhea;
    hhea.U32(0x00010000);
    hhea.I16(905);  // Arial's, so a line holding such a byte is not taller
    hhea.I16(-212);
    hhea.I16(33);
    hhea.U16(kAdvance);
    hhea.I16(0);
    hhea.I16(kAdvance - kBoxRight);
    hhea.I16(kBoxRight);
    hhea.I16(1);
    hhea.I16(0);
    hhea.I16(0);
    for (int i = 0; i < 5; ++i) hhea.I16(0);
    hhea.U16(glyphs);

    Writer maxp;
    maxp.U32(0x00010000);
    maxp.U16(glyphs);
    maxp.U16(static_cast<unsigned>(maxPoints));
    maxp.U16(static_cast<unsigned>(maxContours));
    maxp.U16(0);
    maxp.U16(0);
    maxp.U16(2);
    for (int i = 0; i < 8; ++i) maxp.U16(0);

    Writer os2;
    os2.U16(4);
    os2.I16(kAdvance);
    os2.U16(400);
    os2.U16(5);
    os2.U16(0);
    for (const int v : {650, 600, 0, 75, 650, 600, 0, 350, 50, 300}) os2.I16(v);
    os2.I16(0);
    for (int i = 0; i < 10; ++i) os2.U8(0);
    os2.U32(0);
    os2.U32(1u << 28);  // Private Use Area
    os2.U32(0);
    os2.U32(0);
    os2.Tag("NONE");
    os2.U16(0x0040);  // regular
    os2.U16(static_cast<unsigned>(ShownCharOfByte(bytes.front())));
    os2.U16(static_cast<unsigned>(ShownCharOfByte(bytes.back())));
    os2.I16(800);
    os2.I16(-200);
    os2.I16(0);
    os2.U16(905);
    os2.U16(212);
    os2.U32(0);
    os2.U32(0);
    os2.I16(500);
    os2.I16(kBoxTop);
    os2.U16(0);
    os2.U16(32);
    os2.U16(0);

    Writer hmtx;
    hmtx.U16(kAdvance);
    hmtx.I16(0);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        hmtx.U16(kAdvance);
        hmtx.I16(kBoxLeft);
    }

    Writer loca;
    for (const std::uint32_t offset : offsets) loca.U32(offset);

    Writer post;
    post.U32(0x00030000);  // no glyph names
    post.U32(0);
    post.I16(-100);
    post.I16(50);
    for (int i = 0; i < 5; ++i) post.U32(0);

    // Tables in the order of their tags.
    const std::pair<const char*, QByteArray> tables[] = {
        {"OS/2", os2.bytes},  {"cmap", Cmap(bytes)}, {"glyf", glyf},        {"head", head.bytes},
        {"hhea", hhea.bytes}, {"hmtx", hmtx.bytes},  {"loca", loca.bytes},  {"maxp", maxp.bytes},
        {"name", Name()},     {"post", post.bytes},
    };
    const auto count = static_cast<unsigned>(std::size(tables));
    Writer font;
    font.U32(0x00010000);
    font.U16(count);
    font.U16(128);  // 8 tables searched at a time: 16 * 8
    font.U16(3);
    font.U16(16 * count - 128);
    std::uint32_t offset = 12 + 16 * count;
    qsizetype headAt = 0;
    for (const auto& [tag, data] : tables) {
        font.Tag(tag);
        font.U32(CheckSum(data));
        font.U32(offset);
        font.U32(static_cast<std::uint32_t>(data.size()));
        if (std::string(tag) == "head") headAt = offset;
        offset += static_cast<std::uint32_t>((data.size() + 3) / 4 * 4);
    }
    for (const auto& entry : tables) {
        font.bytes += entry.second;
        font.Pad4();
    }
    const std::uint32_t adjustment = 0xB1B0AFBAu - CheckSum(font.bytes);
    for (int i = 0; i < 4; ++i)
        font.bytes[headAt + 8 + i] = static_cast<char>((adjustment >> (24 - 8 * i)) & 0xFF);
    return font.bytes;
}

QString EnsureByteGlyphFont() {
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFontFromData(ByteGlyphFontData());
        if (id < 0) return QString();
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) return QString();
        return families.front();
    }();
    return family;
}

}  // namespace kt::ui
