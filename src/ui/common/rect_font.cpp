/*
 * Builds a complete TrueType font file in memory from a RectFont whose glyphs are unions of
 * axis-aligned rectangles. TrueTypeData sorts a copy of the glyphs by character and has Glyf write
 * each outline, box and optional rounding program. It then fills the head, hhea, maxp, OS/2, hmtx,
 * loca and post tables from the totals Glyf gathered, while Cmap and Name work from the glyphs and
 * family alone. Glyph 0 is an outline-less .notdef, so the i-th sorted character is glyph i + 1 in
 * every table. Every table is written through Writer as big-endian integers, and head's checksum
 * adjustment is patched in last, once the whole file is laid out.
 */
#include "ui/common/rect_font.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <utility>

namespace kt::ui {

namespace {

// Appends big-endian integers to bytes, keeping only the low bits of each value, so I16(-5) gives
// FF FB and U8(0x1234) gives 34.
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
    // Copies exactly four characters, so every tag passed in must be four long, as "OS/2" is.
    void Tag(const char* tag) {
        for (int i = 0; i < 4; ++i) U8(static_cast<unsigned char>(tag[i]));
    }
    // Zero-fills to the next multiple of 4 bytes, so each glyph entry and each table in the file
    // starts on such a boundary.
    void Pad4() {
        while (bytes.size() % 4 != 0) U8(0);
    }
    QByteArray bytes;
};

// Sums the data as big-endian 32-bit words, wrapping at 2^32. A last partial word is read as if
// padded with zeros, so 01 02 03 counts as 0x01020300, the same sum as the padded copy written to
// the file.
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

// Font units with y up. The box starts empty (min above max), so the first Add sets all four
// edges, and adding an empty box changes nothing.
struct Box {
    int xMin = INT_MAX, yMin = INT_MAX, xMax = INT_MIN, yMax = INT_MIN;
    bool Empty() const { return xMin > xMax; }
    void Add(const InkRect& r) {
        xMin = std::min(xMin, r.left);
        yMin = std::min(yMin, r.bottom);
        xMax = std::max(xMax, r.right);
        yMax = std::max(yMax, r.top);
    }
    void Add(const Box& b) {
        if (b.Empty()) return;
        xMin = std::min(xMin, b.xMin);
        yMin = std::min(yMin, b.yMin);
        xMax = std::max(xMax, b.xMax);
        yMax = std::max(yMax, b.yMax);
    }
};

// Touches every point with rounding, first across, then up (MDAP[round] on each).
QByteArray RoundingProgram(unsigned points) {
    Writer w;
    for (const unsigned axis : {1u, 0u}) {  // SVTCA[x], SVTCA[y]
        w.U8(axis);
        // An NPUSH instruction carries a one-byte count, so points are pushed in batches of at
        // most 255, each batch followed at once by as many MDAPs that pop it again.
        for (unsigned first = 0; first < points; first += 255) {
            const unsigned count = std::min(255u, points - first);
            // Words are needed once a pushed index passes 255. With 300 points the first batch
            // pushes 0..254 as bytes, and the second pushes 255..299 as words, since first + count
            // = 300 > 256.
            const bool words = first + count > 256;
            w.U8(words ? 0x41 : 0x40);  // NPUSHW / NPUSHB
            w.U8(count);
            for (unsigned p = first; p < first + count; ++p) words ? w.U16(p) : w.U8(p);
            for (unsigned p = 0; p < count; ++p) w.U8(0x2F);
        }
    }
    return w.bytes;
}

// offsets and boxes are indexed by glyph id, .notdef included, and offsets has one entry more than
// there are glyphs. The maxima feed maxp.
struct GlyfResult {
    QByteArray glyf;
    std::vector<std::uint32_t> offsets;
    std::vector<Box> boxes;
    unsigned maxPoints = 0;
    unsigned maxContours = 0;
    unsigned maxInstructions = 0;
};

// Each rectangle becomes a four-point contour with every point on the curve. A glyph without ink
// writes no bytes, so its loca start equals its end and it is an empty glyph.
GlyfResult Glyf(const std::vector<RectGlyph>& glyphs, bool roundToPixels) {
    GlyfResult out;
    Writer w;
    // .notdef gets start and end 0, so it is empty; each later glyph pushes only its end, which is
    // the next glyph's start.
    out.offsets.push_back(0);
    out.offsets.push_back(0);  // .notdef: no outline
    out.boxes.emplace_back();
    for (const RectGlyph& g : glyphs) {
        Box box;
        for (const InkRect& r : g.ink) box.Add(r);
        out.boxes.push_back(box);
        if (!g.ink.empty()) {
            const auto contours = static_cast<unsigned>(g.ink.size());
            const unsigned points = contours * 4;
            out.maxContours = std::max(out.maxContours, contours);
            out.maxPoints = std::max(out.maxPoints, points);
            w.I16(static_cast<int>(contours));
            w.I16(box.xMin);
            w.I16(box.yMin);
            w.I16(box.xMax);
            w.I16(box.yMax);
            // Contour c ends at point 4c + 3, so three rectangles end at points 3, 7 and 11.
            for (unsigned c = 0; c < contours; ++c) w.U16(c * 4 + 3);
            const QByteArray program = roundToPixels ? RoundingProgram(points) : QByteArray();
            out.maxInstructions = std::max(out.maxInstructions, static_cast<unsigned>(program.size()));
            w.U16(static_cast<unsigned>(program.size()));
            w.bytes += program;
            for (unsigned p = 0; p < points; ++p) w.U8(0x01);  // on the curve, 16-bit deltas
            // Clockwise, as TrueType fills: ink is on the right of the path.
            std::vector<std::pair<int, int>> path;
            for (const InkRect& r : g.ink)
                path.insert(path.end(), {{r.left, r.bottom}, {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}});
            // Deltas run across contour boundaries: the first x is taken from 0 and each later one
            // from the point before, even in another rectangle. All x deltas come first, then all
            // y deltas.
            int last = 0;
            for (const auto& p : path) {
                w.I16(p.first - last);
                last = p.first;
            }
            last = 0;
            for (const auto& p : path) {
                w.I16(p.second - last);
                last = p.second;
            }
            w.Pad4();
        }
        out.offsets.push_back(static_cast<std::uint32_t>(w.bytes.size()));
    }
    out.glyf = w.bytes;
    return out;
}

// The largest power of two not above `count`, and its exponent: the binary-search fields of
// the table directory and of a format-4 character map.
std::pair<unsigned, unsigned> SearchRange(unsigned count) {
    unsigned power = 1;
    unsigned selector = 0;
    // For example, count 11 gives power 8 and selector 3, and count 1 gives 1 and 0.
    while (power * 2 <= count) {
        power *= 2;
        ++selector;
    }
    return {power, selector};
}

// The glyphs must already be sorted, because a segment only grows when the next character is one
// past its end. idRangeOffset is 0 in every segment, so a character maps to character + idDelta
// modulo 65536.
QByteArray Cmap(const std::vector<RectGlyph>& glyphs) {
    // Runs of consecutive characters with consecutive glyphs, then the closing 0xFFFF.
    struct Segment {
        unsigned start, end, firstGlyph;
    };
    std::vector<Segment> segments;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const auto code = static_cast<unsigned>(glyphs[i].character);
        // For example, A, B, D give segment A..B starting at glyph 1 and D..D at glyph 3. Glyph
        // ids need no extra check, since each sorted glyph's id is its index + 1.
        if (!segments.empty() && segments.back().end + 1 == code) segments.back().end = code;
        else segments.push_back({code, code, static_cast<unsigned>(i + 1)});
    }
    segments.push_back({0xFFFF, 0xFFFF, 0});
    const auto count = static_cast<unsigned>(segments.size());
    const auto [power, selector] = SearchRange(count);
    Writer w;
    w.U16(0);  // version
    w.U16(2);  // Unicode BMP, as both the Unicode and the Windows platform ask for it
    w.U16(0);
    w.U16(3);
    // Both encoding records point at offset 20, just past the 4-byte header and the two 8-byte
    // records, so they share one subtable.
    w.U32(20);
    w.U16(3);
    w.U16(1);
    w.U32(20);
    w.U16(4);  // format 4
    // Length is the 14 header bytes, four arrays of 2 bytes per segment, and the 2-byte pad
    // written after the end codes.
    w.U16(16 + 8 * count);
    w.U16(0);
    w.U16(2 * count);
    // These search fields count bytes, 2 per segment: 3 segments give 6, 4, 1 and 2.
    w.U16(2 * power);
    w.U16(selector);
    w.U16(2 * count - 2 * power);
    for (const Segment& s : segments) w.U16(s.end);
    w.U16(0);
    for (const Segment& s : segments) w.U16(s.start);
    // For A..B at glyph 1, 1 - 0x41 wraps to 0xFFC0, and 0x41 + 0xFFC0 wraps back to 1. The
    // closing segment's delta of 1 maps 0xFFFF to glyph 0.
    for (const Segment& s : segments) w.U16(s.start == 0xFFFF ? 1 : (s.firstGlyph - s.start) & 0xFFFF);
    for (std::size_t i = 0; i < segments.size(); ++i) w.U16(0);
    return w.bytes;
}

// Writes name ids 1, 2, 3, 4 and 6 for the Windows platform. Their UTF-16 big-endian strings
// follow the 6-byte header and the 12-byte records, starting at offset 66.
QByteArray Name(const QString& family) {
    QString postScript;
    // The PostScript name keeps only ASCII letters and digits, so "My Font 2" gives "MyFont2".
    for (const QChar c : family)
        if (c.isLetterOrNumber() && c.unicode() < 0x80) postScript += c;
    const std::pair<unsigned, QString> names[] = {
        {1, family}, {2, "Regular"}, {3, family + " Regular"}, {4, family}, {6, postScript}};
    Writer strings;
    Writer w;
    const auto count = static_cast<unsigned>(std::size(names));
    w.U16(0);
    w.U16(count);
    w.U16(6 + 12 * count);
    for (const auto& [id, text] : names) {
        const auto offset = static_cast<unsigned>(strings.bytes.size());
        // Each UTF-16 code unit is written as it is, which is why a record's length is text.size()
        // * 2 bytes.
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

// Uses integer division: 650 thousandths at 2048 units per em is 1331200 / 1000 = 1331.
int Scaled(const RectFont& font, int thousandths) { return thousandths * font.unitsPerEm / 1000; }

}  // namespace

// Sorting a copy gives the character order that cmap segments and the OS/2 first and last
// character rely on. glyphCount adds .notdef.
QByteArray TrueTypeData(const RectFont& font) {
    std::vector<RectGlyph> glyphs = font.glyphs;
    std::sort(glyphs.begin(), glyphs.end(),
              [](const RectGlyph& a, const RectGlyph& b) { return a.character < b.character; });
    const auto glyphCount = static_cast<unsigned>(glyphs.size() + 1);
    const GlyfResult glyf = Glyf(glyphs, font.roundToPixels);
    Box all;
    for (const Box& b : glyf.boxes) all.Add(b);
    // With no ink anywhere the font-wide box would stay at INT_MAX/INT_MIN, so a zero box at the
    // origin is used instead.
    if (all.Empty()) all.Add(InkRect{0, 0, 0, 0});
    bool privateUse = false;
    for (const RectGlyph& g : glyphs) privateUse = privateUse || (g.character >= 0xE000 && g.character <= 0xF8FF);

    Writer head;
    head.U32(0x00010000);
    head.U32(0x00010000);  // revision 1.0
    head.U32(0);           // checksum adjustment, set last
    head.U32(0x5F0F3CF5);
    head.U16(font.roundToPixels ? 0x000D : 0x0009);  // baseline at y = 0, whole-pixel sizes
    head.U16(static_cast<unsigned>(font.unitsPerEm));
    for (int i = 0; i < 4; ++i) head.U32(0);  // created, modified
    head.I16(all.xMin);
    head.I16(all.yMin);
    head.I16(all.xMax);
    head.I16(all.yMax);
    head.U16(0);
    head.U16(6);
    head.I16(2);
    head.I16(1);  // 32-bit glyph offsets
    head.I16(0);

    // minRight is the smallest right side bearing (advance minus the ink's right edge) over inked
    // glyphs. Advance 600 with xMax 550 gives 50, and with no ink it stays the advance.
    int minRight = font.advance;
    for (const Box& b : glyf.boxes)
        if (!b.Empty()) minRight = std::min(minRight, font.advance - b.xMax);
    Writer hhea;
    hhea.U32(0x00010000);
    hhea.I16(font.ascent);
    // RectFont keeps descent positive, so it is negated here to lie below the baseline.
    hhea.I16(-font.descent);
    hhea.I16(0);
    hhea.U16(static_cast<unsigned>(font.advance));
    hhea.I16(all.xMin);
    hhea.I16(minRight);
    hhea.I16(all.xMax);
    hhea.I16(1);
    hhea.I16(0);
    hhea.I16(0);
    for (int i = 0; i < 5; ++i) hhea.I16(0);
    // Every glyph gets a full metric record in hmtx, so the number of those records equals
    // glyphCount.
    hhea.U16(glyphCount);

    const QByteArray prep = font.roundToPixels
                                // INSTCTRL(3, 4): the corners may move across too, where a
                                // hinting engine would otherwise leave them.
                                ? QByteArray::fromHex("B104038E")
                                : QByteArray();
    Writer maxp;
    maxp.U32(0x00010000);
    maxp.U16(glyphCount);
    maxp.U16(glyf.maxPoints);
    maxp.U16(glyf.maxContours);
    maxp.U16(0);
    maxp.U16(0);
    maxp.U16(2);  // zones
    maxp.U16(0);  // twilight points
    maxp.U16(0);  // storage
    maxp.U16(0);  // function definitions
    maxp.U16(0);  // instruction definitions
    // The stack never holds more than one push batch of RoundingProgram, at most 255 entries,
    // which fits 256; without rounding no instructions run.
    maxp.U16(font.roundToPixels ? 256 : 0);  // stack elements
    // The longest single glyph program, as Glyf measured it.
    maxp.U16(glyf.maxInstructions);
    maxp.U16(0);
    maxp.U16(0);

    Writer os2;
    os2.U16(4);
    os2.I16(font.advance);
    os2.U16(400);
    os2.U16(5);
    os2.U16(0);
    // The values are thousandths of an em, scaled to unitsPerEm so the same proportions hold for
    // any em size.
    for (const int v : {650, 600, 0, 75, 650, 600, 0, 350, 50, 300}) os2.I16(Scaled(font, v));
    os2.I16(0);
    for (int i = 0; i < 10; ++i) os2.U8(0);
    os2.U32(0);
    os2.U32(privateUse ? 1u << 28 : 0u);  // bit 60: Private Use Area
    os2.U32(0);
    os2.U32(0);
    os2.Tag("NONE");
    os2.U16(0x0040);  // regular
    // glyphs is sorted, so front and back are the lowest and highest characters; both are clamped
    // to 16 bits.
    os2.U16(glyphs.empty() ? 0 : std::min(0xFFFFu, static_cast<unsigned>(glyphs.front().character)));
    os2.U16(glyphs.empty() ? 0 : std::min(0xFFFFu, static_cast<unsigned>(glyphs.back().character)));
    os2.I16(font.ascent);
    os2.I16(-font.descent);
    os2.I16(0);
    os2.U16(static_cast<unsigned>(font.ascent));
    os2.U16(static_cast<unsigned>(font.descent));
    os2.U32(0);
    os2.U32(0);
    os2.I16(all.yMax);
    os2.I16(all.yMax);
    os2.U16(0);
    os2.U16(32);
    os2.U16(0);

    Writer hmtx;
    // One advance and left side bearing per glyph, in glyph id order starting with .notdef. An
    // empty glyph's bearing is 0.
    for (const Box& b : glyf.boxes) {
        hmtx.U16(static_cast<unsigned>(font.advance));
        hmtx.I16(b.Empty() ? 0 : b.xMin);
    }

    Writer loca;
    // There are glyphCount + 1 offsets, each 32 bits wide, matching the long offset format set in
    // head.
    for (const std::uint32_t offset : glyf.offsets) loca.U32(offset);

    Writer post;
    post.U32(0x00030000);  // no glyph names
    post.U32(0);
    post.I16(-Scaled(font, 100));
    post.I16(Scaled(font, 50));
    for (int i = 0; i < 5; ++i) post.U32(0);

    // Tables in the order of their tags.
    std::vector<std::pair<const char*, QByteArray>> tables = {
        {"OS/2", os2.bytes},  {"cmap", Cmap(glyphs)}, {"glyf", glyf.glyf},   {"head", head.bytes},
        {"hhea", hhea.bytes}, {"hmtx", hmtx.bytes},   {"loca", loca.bytes},  {"maxp", maxp.bytes},
        {"name", Name(font.family)}, {"post", post.bytes},
    };
    // prep sorts after post, so appending it keeps the directory in tag order.
    if (!prep.isEmpty()) tables.emplace_back("prep", prep);
    const auto count = static_cast<unsigned>(tables.size());
    const auto [power, selector] = SearchRange(count);
    Writer out;
    out.U32(0x00010000);
    out.U16(count);
    // With 11 tables, power 8 gives searchRange 128, entrySelector 3 and rangeShift 176 - 128 =
    // 48.
    out.U16(16 * power);
    out.U16(selector);
    out.U16(16 * count - 16 * power);
    // Data starts after the 12-byte header and a 16-byte entry per table, so 11 tables put the
    // first data at 188.
    std::uint32_t offset = 12 + 16 * count;
    qsizetype headAt = 0;
    for (const auto& [tag, data] : tables) {
        out.Tag(tag);
        out.U32(CheckSum(data));
        out.U32(offset);
        out.U32(static_cast<std::uint32_t>(data.size()));
        if (std::string(tag) == "head") headAt = offset;
        // Each offset moves on by the table's size rounded up to 4, the same padding Pad4 adds
        // below; head's 54 bytes take 56.
        offset += static_cast<std::uint32_t>((data.size() + 3) / 4 * 4);
    }
    for (const auto& entry : tables) {
        out.bytes += entry.second;
        out.Pad4();
    }
    // head's directory checksum was taken with the adjustment still 0. The adjustment is the fixed
    // constant minus the sum of the whole file, written big-endian at byte 8 of head.
    const std::uint32_t adjustment = 0xB1B0AFBAu - CheckSum(out.bytes);
    for (int i = 0; i < 4; ++i)
        out.bytes[headAt + 8 + i] = static_cast<char>((adjustment >> (24 - 8 * i)) & 0xFF);
    return out.bytes;
}

}  // namespace kt::ui
