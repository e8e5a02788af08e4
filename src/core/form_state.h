// A dialog's controls without a window: values, list entries, selection (also "none"),
// enabled, visible and captions, with the rule each control runs when it is set.
//
// The dialogs were designed around controls that run their click or change rule whenever
// the program sets them, as a user's action would: selecting a list entry by index or text,
// setting a check box, selecting an option button; a text box runs its change rule when its
// text changes. Clearing or filling a list runs nothing. Qt does none of this reliably, so a
// dialog keeps its state and rules here (tested without a window, loaded without a window
// by the printout) and its Qt form only mirrors it (ui/common/form_mirror.h).
//
// Texts are UTF-8.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/combo_list.h"

namespace kt::form {

class FormState;

enum class Kind { Label, Button, Frame, List, Check, Option, Text };

class Control {
public:
    Control(FormState& form, std::string name, Kind kind) : form_(form), name_(std::move(name)), kind_(kind) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // The control's name, also the objectName of its widget ("Combo1_3" for Combo1(3)).
    const std::string& Name() const { return name_; }
    Kind GetKind() const { return kind_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool Visible() const { return visible_; }
    void SetVisible(bool on);
    // Caption of a label, button, frame, check box or option button; a text box's caption
    // is unused.
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

    // Counts every change, so a mirror updates only what changed.
    std::uint64_t Revision() const { return revision_; }

protected:
    void Touch();
    FormState& form_;

private:
    std::string name_;
    Kind kind_;
    bool enabled_ = true;
    bool visible_ = true;
    std::string caption_;
    std::uint64_t revision_ = 1;
};

// A drop-down list (style "list": its text is always one of its entries, or empty).
class ListControl : public Control, public ComboList {
public:
    ListControl(FormState& form, std::string name) : Control(form, std::move(name), Kind::List) {}

    // The click rule, run on every selection made by code or by the user.
    std::function<void()> onClick;

    // Filling runs no rule; Clear also selects nothing.
    void Clear();
    void AddItem(std::string_view text) override;
    void SetItems(std::vector<std::string> items);
    const std::vector<std::string>& Items() const { return items_; }
    std::uint64_t ItemsRevision() const { return itemsRevision_; }

    int Count() const override { return static_cast<int>(items_.size()); }
    std::string Item(int index) const override;  // "" outside the list
    int ListIndex() const { return index_; }
    int SelectedIndex() const override { return index_; }
    // The selected entry; "" when nothing is selected.
    std::string Text() const override;

    // Selects entry i (nothing for -1 or an index outside the list) and runs the click rule,
    // also when i was selected already.
    void SetListIndex(int i);
    void SetSelectedIndex(int index) override { SetListIndex(index); }
    // Selects the first entry equal to text (nothing when none is) and runs the click rule.
    void SetText(std::string_view text) override;

private:
    std::vector<std::string> items_;
    int index_ = -1;
    std::uint64_t itemsRevision_ = 1;
};

// A check box: 0 unticked, 1 ticked (2 greyed is kept as given).
class CheckControl : public Control {
public:
    CheckControl(FormState& form, std::string name) : Control(form, std::move(name), Kind::Check) {}

    std::function<void()> onClick;

    int Value() const { return value_; }
    // Sets the value and runs the click rule, also for an unchanged value.
    void SetValue(int v);

private:
    int value_ = 0;
};

// An option button; the buttons of one group select each other off.
class OptionControl : public Control {
public:
    OptionControl(FormState& form, std::string name, std::string group)
        : Control(form, std::move(name), Kind::Option), group_(std::move(group)) {}

    std::function<void()> onClick;

    const std::string& Group() const { return group_; }
    bool Value() const { return value_; }
    // true: selects this button, clears the others of its group and runs the click rule
    // (also when it was selected already). false: clears it and runs nothing.
    void SetValue(bool on);

private:
    friend class FormState;
    std::string group_;
    bool value_ = false;
};

// A text box.
class TextControl : public Control {
public:
    TextControl(FormState& form, std::string name) : Control(form, std::move(name), Kind::Text) {}

    // The change rule, run when the text changes (by code or by the user).
    std::function<void()> onChange;

    const std::string& Text() const { return text_; }
    // Sets the text by code. Every such set counts, also of the text shown already: the box
    // then shows a value of its own (an editor moved to another entry, column or chosen code),
    // and a window starts the box's undo afresh.
    void SetText(std::string text);
    // The user's own edit. Neither it nor what its change rule sets in this box counts as a
    // set by code. A window keeps the box's undo when the text stays as the user left it; a
    // change rule that changes the text makes the window show the new text, and that starts
    // the box's undo afresh.
    void SetTextByUser(std::string text);
    std::uint64_t CodeSets() const { return codeSets_; }
    // Longest text in characters (code points); 0 for no limit. The widget enforces it on
    // typing; SetText keeps whatever code gives it (a loaded value longer than the box
    // takes shows whole).
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n);
    bool Locked() const { return locked_; }
    void SetLocked(bool on);

private:
    std::string text_;
    int maxLength_ = 0;
    bool locked_ = false;
    bool byUser_ = false;
    std::uint64_t codeSets_ = 0;
};

// Labels, buttons and frames: caption, enabled and visible only.
class PlainControl : public Control {
public:
    PlainControl(FormState& form, std::string name, Kind kind) : Control(form, std::move(name), kind) {}
};

class FormState {
public:
    FormState() = default;
    FormState(const FormState&) = delete;
    FormState& operator=(const FormState&) = delete;
    virtual ~FormState() = default;

    // Creating a control with a name already taken is a programming fault (throws
    // std::logic_error).
    ListControl& AddList(std::string name);
    CheckControl& AddCheck(std::string name);
    OptionControl& AddOption(std::string name, std::string group);
    TextControl& AddText(std::string name);
    PlainControl& AddLabel(std::string name);
    PlainControl& AddButton(std::string name);
    PlainControl& AddFrame(std::string name);

    // Lookup by name; a missing name or a control of another kind throws std::logic_error.
    ListControl& List(std::string_view name);
    const ListControl& List(std::string_view name) const;
    CheckControl& Check(std::string_view name);
    const CheckControl& Check(std::string_view name) const;
    OptionControl& Option(std::string_view name);
    const OptionControl& Option(std::string_view name) const;
    TextControl& Text(std::string_view name);
    const TextControl& Text(std::string_view name) const;
    Control& Get(std::string_view name);
    const Control& Get(std::string_view name) const;
    Control* Find(std::string_view name);
    bool Has(std::string_view name) const { return index_.count(std::string(name)) != 0; }
    // Every control in the order it was created.
    std::vector<Control*> Controls() const;

    // The window caption.
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

    // Called after every change of any control (the mirror refreshes from it).
    std::function<void()> onChanged;
    std::uint64_t Revision() const { return revision_; }

    // Name helper: "Combo1" and 3 give "Combo1_3".
    static std::string Indexed(std::string_view base, int index);

private:
    friend class Control;
    friend class OptionControl;
    void Changed();
    template <typename T, typename... Args>
    T& Add(std::string name, Args&&... args);
    template <typename T>
    T& Typed(std::string_view name, Kind kind) const;

    std::deque<std::unique_ptr<Control>> controls_;
    std::map<std::string, Control*, std::less<>> index_;
    std::string caption_;
    std::uint64_t revision_ = 1;
};

}  // namespace kt::form
