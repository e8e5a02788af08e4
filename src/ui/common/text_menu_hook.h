// Keeps the right mouse button (and the middle-button paste) away from chosen text boxes:
// no context menu, no right or middle press reaches them. Left clicks, typing and button
// releases other than the middle one pass as usual.
#pragma once

class QWidget;

namespace kt::ui {

// Idempotent; a scroll-area text box is guarded on its viewport as well.
void HookTextMenu(QWidget* textBox);
void UnhookTextMenu(QWidget* textBox);
bool IsTextMenuHooked(const QWidget* textBox);

}  // namespace kt::ui
