/*
 * Installs one named event filter on a text box. It swallows context-menu events, right and middle
 * presses and double-clicks, and middle releases, and passes everything else on. The filter is a
 * child of the box, so it is destroyed with it. Hooking, unhooking and the hooked check all find
 * it by object name among the box's direct children.
 */
#include "ui/common/text_menu_hook.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

namespace kt::ui {

namespace {

constexpr const char* kFilterName = "ktNoMenuFilter";

class NoMenuFilter : public QObject {
public:
    explicit NoMenuFilter(QObject* parent) : QObject(parent) { setObjectName(kFilterName); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::ContextMenu:
            // Returning true stops the event here, so the widget never sees it.
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto button = static_cast<QMouseEvent*>(event)->button();
            return button == Qt::RightButton || button == Qt::MiddleButton;
        }
        case QEvent::MouseButtonRelease:
            // The selection paste happens on the middle release.
            return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

// The filter is found by its name (it carries no meta-object of its own).
QObject* FilterOf(const QWidget* textBox) {
    return textBox->findChild<QObject*>(kFilterName, Qt::FindDirectChildrenOnly);
}

QWidget* ViewportOf(QWidget* textBox) {
    auto* area = qobject_cast<QAbstractScrollArea*>(textBox);
    return area ? area->viewport() : nullptr;
}

}  // namespace

void HookTextMenu(QWidget* textBox) {
    // A filter already present makes a second call do nothing.
    if (textBox == nullptr || FilterOf(textBox)) return;
    auto* filter = new NoMenuFilter(textBox);
    textBox->installEventFilter(filter);
    // A scroll area receives its mouse events on the viewport, so the same filter watches the
    // viewport too.
    if (QWidget* viewport = ViewportOf(textBox)) viewport->installEventFilter(filter);
}

void UnhookTextMenu(QWidget* textBox) {
    if (textBox == nullptr) return;
    QObject* filter = FilterOf(textBox);
    if (!filter) return;
    textBox->removeEventFilter(filter);
    if (QWidget* viewport = ViewportOf(textBox)) viewport->removeEventFilter(filter);
    delete filter;
}

bool IsTextMenuHooked(const QWidget* textBox) { return textBox != nullptr && FilterOf(textBox) != nullptr; }

}  // namespace kt::ui
