/*
 * Converts between twips (1440 to the inch) and pixels at the primary screen's logical DPI. 96 DPI
 * is used when there is no application or screen, or when a DPI is not positive.
 */
#include "ui/common/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace kt::ui {
namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kFallbackDpi = 96.0;

QScreen* PrimaryScreen() {
    return QGuiApplication::instance() ? QGuiApplication::primaryScreen() : nullptr;
}

double Usable(double dpi) { return dpi > 0.0 ? dpi : kFallbackDpi; }

}  // namespace

double LogicalDpiX() {
    QScreen* screen = PrimaryScreen();
    return screen ? Usable(screen->logicalDotsPerInchX()) : kFallbackDpi;
}

double LogicalDpiY() {
    QScreen* screen = PrimaryScreen();
    return screen ? Usable(screen->logicalDotsPerInchY()) : kFallbackDpi;
}

int TwipsToPixels(int twips, double dpi) {
    // lround rounds halves away from zero. 7095 twips at 96 DPI give exactly 473 pixels, and 8
    // twips give 0.53, so 1.
    return static_cast<int>(std::lround(twips * Usable(dpi) / kTwipsPerInch));
}

int PixelsToTwips(int pixels, double dpi) {
    return static_cast<int>(std::lround(pixels * kTwipsPerInch / Usable(dpi)));
}

int TwipsToPixelsX(int twips) { return TwipsToPixels(twips, LogicalDpiX()); }
int TwipsToPixelsY(int twips) { return TwipsToPixels(twips, LogicalDpiY()); }
int PixelsToTwipsX(int pixels) { return PixelsToTwips(pixels, LogicalDpiX()); }
int PixelsToTwipsY(int pixels) { return PixelsToTwips(pixels, LogicalDpiY()); }

}  // namespace kt::ui
