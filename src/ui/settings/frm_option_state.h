// The function-options dialog without its window: every control, the load, the click rules,
// OK and Cancel. The printout loads it hidden and reads what the controls show.
#pragma once

#include <optional>
#include <string>

#include "core/form_state.h"

namespace kt {
struct App;
}

namespace kt::ui {

class FrmOptionState : public form::FormState {
public:
    static constexpr int kComboCount = 29;     // Combo1(0) to Combo1(28)
    static constexpr int kCheckCount = 9;      // Check1(0) to Check1(8)
    static constexpr int kPowerOnBoxes = 32;   // Text1(0) to Text1(31)
    static constexpr int kKeyFunctionCount = 19;
    // Hz typed into a scrambler box, times 2 / 0.7324, must fit the radio's 16 bits.
    static constexpr int kScramblerStoredMax = 65535;

    explicit FrmOptionState(App& app);

    // Captions, lists, the working copy gOptionEdit and the controls; stores nothing.
    void Load();
    // Shows Label3 and Text2 (and the control that unmasks the password) for 1, hides them
    // otherwise.
    void EnablePassWord(int rValue);

    // OK: stores the working copy, the beep tone and the external speaker. A scrambler box
    // whose value does not fit is refused with a message naming it, nothing is stored, and
    // the name of the box is returned so the dialog can stay open with the focus there. The
    // power-on and password texts are stored as shown: a loaded character the radio cannot
    // store goes back as it came, for Write to name.
    std::optional<std::string> CommandOK();

    // Tells the user that the field of caption `captionId` cannot hold a character that was
    // typed or dropped into it.
    void RadioTextRefused(int captionId);
    static constexpr int kPowerOnCaption = 1742;

    bool LoadDone = false;

    // The control that shows the password's digits unmasked (the box masks them otherwise).
    static constexpr const char* kShowPassWord = "CheckShowPassWord";

    // Hz shown for a stored scrambler value, and the stored value of a shown text
    // (nullopt: not a number); an empty box is 0.
    static std::int64_t ScramblerToHz(std::int32_t stored);
    static std::optional<std::int64_t> HzTextToScrambler(const std::string& text);

private:
    void ChangShowByLanguage();
    void InitShowList();
    void ShowByData();
    void Combo1Click(int k);
    void Check1Click(int k);

    App& app_;
};

}  // namespace kt::ui
