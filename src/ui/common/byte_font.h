// The characters that stand for bytes with no letter of their own (see core/record_text.h)
// are drawn by a small font the program builds itself: each shows its byte's two hex digits
// in a box. No font on the system has glyphs there, so without it every such byte would be
// the same empty box.
#pragma once

#include <QByteArray>
#include <QString>

namespace kt::ui {

// The font as TrueType data.
QByteArray ByteGlyphFontData();

// Makes the font known to Qt, once per process. Its glyphs lie where no other font has any,
// so Qt's font fallback finds them from every family the program draws with: a box, a grid,
// a message and a printout. The family's name; empty when Qt refused the font (such bytes
// then show as Qt's empty box).
QString EnsureByteGlyphFont();

}  // namespace kt::ui
