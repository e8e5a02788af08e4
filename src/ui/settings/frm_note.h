// The event-records dialog: FrmNoteState with a list box.
#pragma once

#include <QDialog>

#include "ui/settings/frm_note_state.h"

class QListWidget;

namespace kt {
struct App;
}

namespace kt::ui {

class FrmNote : public QDialog {
    Q_OBJECT

public:
    FrmNote(App& app, QWidget* owner = nullptr);

    FrmNoteState& state() { return state_; }
    QListWidget* List1() const { return list_; }

private:
    // Shows the state's lines and selection.
    void Refresh();

    FrmNoteState state_;
    QListWidget* list_ = nullptr;
};

}  // namespace kt::ui
