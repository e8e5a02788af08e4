/*
 * Implements the windowless dialog controls. Each setter changes a control's state and calls
 * Touch, which raises both the control's revision and the form's and calls the form's onChanged.
 * Lists, check boxes and option buttons then run their click rule, and text boxes run their change
 * rule on a real change. FormState owns the controls in creation order, finds them by name, and
 * checks a control's kind before casting it. Option buttons find the other buttons of their group
 * by scanning every control of the form.
 */
#include "core/form_state.h"

#include <stdexcept>
#include <utility>

namespace kt::form {

// Every visible change passes through here, so onChanged always runs before the control's own
// click or change rule.
void Control::Touch() {
    ++revision_;
    form_.Changed();
}

void Control::SetEnabled(bool on) {
    // An equal value returns early, with no revision bump and no onChanged call; the other plain
    // setters follow the same rule.
    if (enabled_ == on) return;
    enabled_ = on;
    Touch();
}

void Control::SetVisible(bool on) {
    if (visible_ == on) return;
    visible_ = on;
    Touch();
}

void Control::SetCaption(std::string caption) {
    if (caption_ == caption) return;
    caption_ = std::move(caption);
    Touch();
}

void ListControl::Clear() {
    items_.clear();
    // The old index could point past the new list, so the selection resets to none. itemsRevision_
    // lets a mirror rebuild its entries only when they actually changed.
    index_ = -1;
    ++itemsRevision_;
    Touch();
}

void ListControl::AddItem(std::string_view text) {
    // Keeps the current selection, which stays valid because entries are only appended.
    items_.emplace_back(text);
    ++itemsRevision_;
    Touch();
}

void ListControl::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    index_ = -1;
    ++itemsRevision_;
    Touch();
}

// Negative and too-large indices, including -1 for none, give an empty string.
std::string ListControl::Item(int index) const {
    if (index < 0 || index >= Count()) return {};
    return items_[static_cast<std::size_t>(index)];
}

std::string ListControl::Text() const { return Item(index_); }

// An out-of-range i, such as 5 in a 3-entry list, selects none instead of failing. Touch and
// onClick run even when the index is unchanged.
void ListControl::SetListIndex(int i) {
    index_ = (i >= 0 && i < Count()) ? i : -1;
    Touch();
    if (onClick) onClick();
}

// Searches linearly for an exact match, and the first of several equal entries wins. No match
// selects none, which still runs the click rule.
void ListControl::SetText(std::string_view text) {
    int found = -1;
    for (int i = 0; i < Count(); ++i) {
        if (items_[static_cast<std::size_t>(i)] == text) {
            found = i;
            break;
        }
    }
    SetListIndex(found);
}

// Stores any int as given. Only a real change raises the revision, but onClick runs either way.
void CheckControl::SetValue(int v) {
    if (value_ != v) {
        value_ = v;
        Touch();
    }
    if (onClick) onClick();
}

void OptionControl::SetValue(bool on) {
    if (!on) {
        if (value_) {
            value_ = false;
            Touch();
        }
        return;
    }
    // Clears the other buttons quietly: each one gets its own Touch, but their onClick is not run.
    // The Kind check ensures the static_cast only ever sees a control created as OptionControl.
    for (Control* c : form_.Controls()) {
        if (c == this || c->GetKind() != Kind::Option) continue;
        auto* other = static_cast<OptionControl*>(c);
        if (other->group_ == group_ && other->value_) {
            other->value_ = false;
            other->Touch();
        }
    }
    if (!value_) {
        value_ = true;
        Touch();
    }
    if (onClick) onClick();
}

void TextControl::SetText(std::string text) {
    // Counts a code set before comparing, so setting the text already shown still counts. An
    // unchanged text set by code still calls Touch, so a mirror notices the new CodeSets.
    if (!byUser_) ++codeSets_;
    if (text_ == text) {
        if (!byUser_) Touch();
        return;
    }
    text_ = std::move(text);
    Touch();
    if (onChange) onChange();
}

void TextControl::SetTextByUser(std::string text) {
    // Saves and restores the flag instead of resetting it to false, so a nested call from a change
    // rule leaves an outer user edit still marked as one.
    const bool outer = std::exchange(byUser_, true);
    SetText(std::move(text));
    byUser_ = outer;
}

void TextControl::SetMaxLength(int n) {
    if (maxLength_ == n) return;
    maxLength_ = n;
    Touch();
}

void TextControl::SetLocked(bool on) {
    if (locked_ == on) return;
    locked_ = on;
    Touch();
}

template <typename T, typename... Args>
T& FormState::Add(std::string name, Args&&... args) {
    // Checked before anything is created, so a duplicate name leaves the form unchanged.
    if (index_.count(name) != 0) throw std::logic_error("duplicate control " + name);
    auto control = std::make_unique<T>(*this, name, std::forward<Args>(args)...);
    T& ref = *control;
    // index_ keeps only a raw pointer; controls_ owns the control, and moving unique_ptrs inside
    // the deque never moves the control itself.
    index_.emplace(std::move(name), control.get());
    controls_.push_back(std::move(control));
    Changed();
    return ref;
}

ListControl& FormState::AddList(std::string name) { return Add<ListControl>(std::move(name)); }
CheckControl& FormState::AddCheck(std::string name) { return Add<CheckControl>(std::move(name)); }
OptionControl& FormState::AddOption(std::string name, std::string group) {
    return Add<OptionControl>(std::move(name), std::move(group));
}
TextControl& FormState::AddText(std::string name) { return Add<TextControl>(std::move(name)); }
PlainControl& FormState::AddLabel(std::string name) { return Add<PlainControl>(std::move(name), Kind::Label); }
PlainControl& FormState::AddButton(std::string name) { return Add<PlainControl>(std::move(name), Kind::Button); }
PlainControl& FormState::AddFrame(std::string name) { return Add<PlainControl>(std::move(name), Kind::Frame); }

Control* FormState::Find(std::string_view name) {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : it->second;
}

const Control& FormState::Get(std::string_view name) const {
    auto it = index_.find(name);
    if (it == index_.end()) throw std::logic_error("no control " + std::string(name));
    return *it->second;
}

Control& FormState::Get(std::string_view name) {
    // Reuses the const lookup and its check. Add creates the controls non-const, so writing
    // through the result is defined.
    return const_cast<Control&>(static_cast<const FormState&>(*this).Get(name));
}

template <typename T>
T& FormState::Typed(std::string_view name, Kind kind) const {
    const Control& c = Get(name);
    // A kind mismatch throws before the cast, so the static_cast only ever sees a control that Add
    // created with the matching type.
    if (c.GetKind() != kind) throw std::logic_error("control " + std::string(name) + " is of another kind");
    return const_cast<T&>(static_cast<const T&>(c));
}

ListControl& FormState::List(std::string_view name) { return Typed<ListControl>(name, Kind::List); }
const ListControl& FormState::List(std::string_view name) const { return Typed<ListControl>(name, Kind::List); }
CheckControl& FormState::Check(std::string_view name) { return Typed<CheckControl>(name, Kind::Check); }
const CheckControl& FormState::Check(std::string_view name) const { return Typed<CheckControl>(name, Kind::Check); }
OptionControl& FormState::Option(std::string_view name) { return Typed<OptionControl>(name, Kind::Option); }
const OptionControl& FormState::Option(std::string_view name) const {
    return Typed<OptionControl>(name, Kind::Option);
}
TextControl& FormState::Text(std::string_view name) { return Typed<TextControl>(name, Kind::Text); }
const TextControl& FormState::Text(std::string_view name) const { return Typed<TextControl>(name, Kind::Text); }

// Builds a fresh vector on each call, and OptionControl::SetValue calls it on every selection.
std::vector<Control*> FormState::Controls() const {
    std::vector<Control*> out;
    out.reserve(controls_.size());
    for (const auto& c : controls_) out.push_back(c.get());
    return out;
}

void FormState::SetCaption(std::string caption) {
    if (caption_ == caption) return;
    caption_ = std::move(caption);
    Changed();
}

void FormState::Changed() {
    ++revision_;
    if (onChanged) onChanged();
}

// Joins base and index with an underscore; for example, -1 gives "Combo1_-1".
std::string FormState::Indexed(std::string_view base, int index) {
    return std::string(base) + "_" + std::to_string(index);
}

}  // namespace kt::form
