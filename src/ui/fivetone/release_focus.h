// A closing dialog takes the focus from its controls while it is still whole, so focus-lost
// rules see it closing (and return) rather than run inside the widgets' destructors.
#pragma once

#include <QApplication>
#include <QWidget>

namespace kt::ui {

inline void ReleaseFocus(QWidget* window) {
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && window->isAncestorOf(focus)) focus->clearFocus();
}

}  // namespace kt::ui
