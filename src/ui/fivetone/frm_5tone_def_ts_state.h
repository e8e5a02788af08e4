// The user-defined standard dialog without a window: 16 digit frequencies of the working
// copy's user-defined five-tone standard, shown as "#.0" and stored in tenths of a hertz.
#pragma once

#include <string>

#include "core/form_state.h"

namespace kt {
struct App;
}

namespace kt::ui {

class Frm5ToneDefTSState : public form::FormState {
public:
    explicit Frm5ToneDefTSState(App& app);

    static constexpr int kBoxes = 16;
    static constexpr double kLowHz = 288.5;
    static constexpr double kHighHz = 3106.0;

    void Load();
    // Range repair of box i when it loses the focus.
    void Text1LostFocus(int i);
    // Stores every box that holds a number; focusedBox (-1 for none) is repaired first.
    void CommandOK(int focusedBox);

    // What the repair makes of a box's text.
    static std::string RepairedText(const std::string& text);

private:
    App& app_;
};

}  // namespace kt::ui
