// A TrueType font whose glyphs are rectangles, written in memory: the program's byte glyphs
// (byte_font.h) are one.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace kt::ui {

// Ink in font units, y up from the baseline.
struct InkRect {
    int left;
    int bottom;
    int right;
    int top;
};

struct RectGlyph {
    char32_t character;  // in the Basic Multilingual Plane
    std::vector<InkRect> ink;
};

struct RectFont {
    QString family;
    int unitsPerEm = 1000;
    int advance = 0;  // of every glyph
    // The room the glyphs need above and below the baseline (descent positive).
    int ascent = 0;
    int descent = 0;
    // When a size is hinted, every corner moves to the nearest whole pixel, across and up.
    bool roundToPixels = false;
    std::vector<RectGlyph> glyphs;
};

QByteArray TrueTypeData(const RectFont& font);

}  // namespace kt::ui
