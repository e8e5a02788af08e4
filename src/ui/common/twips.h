#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <string>

// Sizes in the layouts are given in twips: 1440 a logical inch, so 15 a pixel at 96 DPI.
// Every conversion goes through here, at the primary screen's logical DPI.
namespace kt::ui {

// Logical DPI of the primary screen (96 when there is no screen, e.g. before the application).
double LogicalDpiX();
double LogicalDpiY();

// Rounded to the nearest pixel or twip; negative values convert symmetrically.
int TwipsToPixels(int twips, double dpi);
int PixelsToTwips(int pixels, double dpi);

int TwipsToPixelsX(int twips);
int TwipsToPixelsY(int twips);
int PixelsToTwipsX(int pixels);
int PixelsToTwipsY(int pixels);

// A widget rectangle given in twips.
inline QRect TwipsRect(int left, int top, int width, int height) {
    return {TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width), TwipsToPixelsY(height)};
}

// A new child widget named after its control, at a position and size in twips.
template <typename W>
W* Place(QWidget* parent, const std::string& name, int left, int top, int width, int height) {
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromStdString(name));
    widget->setGeometry(TwipsRect(left, top, width, height));
    return widget;
}

}  // namespace kt::ui
