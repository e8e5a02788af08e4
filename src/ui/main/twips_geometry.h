// Widget rectangles given in twips, for the small windows laid out by hand.
#pragma once

#include <QRect>

#include "ui/common/twips.h"

namespace kt::ui {

inline QRect TwipsGeometry(int left, int top, int width, int height) {
    return {TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width), TwipsToPixelsY(height)};
}

}  // namespace kt::ui
