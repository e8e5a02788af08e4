// The characters that stand for bytes with no letter of their own (see core/record_text.h)
// are drawn by a small font the program builds itself: each shows its byte's two hex digits
// in a box. No font on the system is meant to draw them, and Qt takes any that has glyphs
// there before one of its application fonts, so every font the program draws a record text
// with names this one right after its own family.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>

namespace kt::ui {

// The font as TrueType data.
QByteArray ByteGlyphFontData();

// Makes the font known to Qt, once per process. The family's name; empty when Qt refused
// the font (such bytes then show as Qt's empty box).
QString EnsureByteGlyphFont();

// `font` with the byte glyphs ahead of every other font Qt would look in for a character the
// font itself lacks. Its family stays the first; where that family is another's alias ("Arial"
// for Liberation Sans) the face it stands for comes next, so the line height stays that
// face's.
QFont WithByteGlyphs(QFont font);

}  // namespace kt::ui
