// The batch dialog without its window: the item page with the item flags and their file,
// the values page with its lists, option groups, enabling rules and typing rules, the
// normalisation of the value boxes, and Apply, which writes the chosen items into a range
// of Normal channels and has the main window redrawn. The Qt dialog (frm_ch_batch.h)
// mirrors it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/batch_apply.h"
#include "core/form_state.h"

namespace kt {
struct App;
}

namespace kt::ui {

class FrmCHBatchState : public form::FormState {
public:
    explicit FrmCHBatchState(App& app);

    // Form.Load: values page, lists, captions, then the values of a fresh opening.
    void Load();
    void InitShowList();
    void ChangShowByLanguage();
    // Shows or hides the value controls of every item from the flags; writes no file.
    void ShowBatchFun();
    void SetShowData();

    // Buttons.
    void CommandFunClick();
    void CommandApplyClick();
    void CommandSelAllClick();
    void CommandSelNoneClick();

    // Leaving a box (also Enter in a value box, and Apply for the boxes it reads).
    void Text1LostFocus(int index);
    void Text2LostFocus(int index);
    void Text3LostFocus();

    // 0 the values page (Frame1) is shown, -1 the item page (Frame2).
    std::int16_t FunPageShown = 0;

    // The random tones' generator. Apply seeds it from seedSource once when a tone item is
    // chosen; the clock by default, a fixed number in tests.
    std::function<std::uint64_t()> seedSource;

    // The value controls each item shows while it is chosen.
    static const std::vector<std::string>& ItemControls(int item);
    // Name of item i's check box, "Check2_i".
    static std::string ItemBox(int item) { return Indexed("Check2", item); }

private:
    void CreateControls();
    void ItemRule(int item);
    void ShowItem(int item, bool shown);
    void SetItemBoxes(bool ticked);
    void SetEnabled(std::initializer_list<const char*> names, bool on);
    void Option1Click();
    void Option3Click();
    void Option6Click();
    void Check3Click(int index);
    void Combo1Click(int index);
    void Text1Change(int index);
    void StepBoxChange(int index);
    BatchInput ReadInput(int first, int last) const;

    App& app_;
    BatchRandom random_;
};

}  // namespace kt::ui
