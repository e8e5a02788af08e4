// The event-records dialog without its window: the ring of 16 records listed newest first,
// delete, and OK storing the remaining lines packed.
#pragma once

#include <cstdint>

#include "core/form_state.h"

namespace kt {
struct App;
}

namespace kt::ui {

class FrmNoteState : public form::FormState {
public:
    explicit FrmNoteState(App& app);

    void Load();
    // Removes the selected line of List1; nothing without a selection.
    void CommandDel();
    // Stores the lines: the oldest as record 0, the newest as gNoteLast.
    void CommandOK();

    // The ring position of a newest-record index as stored (any 16-bit value): 0 to 15.
    static int RingIndex(std::int16_t last);

private:
    void ShowByData();

    App& app_;
};

}  // namespace kt::ui
