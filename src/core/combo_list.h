// Safe reading and selecting of combo-box entries, over a small list interface so the rules
// run without widgets (the Qt adapter lives in ui/common). Comparisons are exact and
// case-sensitive.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class ComboList {
public:
    virtual ~ComboList() = default;
    virtual int Count() const = 0;
    virtual std::string Item(int index) const = 0;  // 0 <= index < Count()
    virtual std::string Text() const = 0;
    virtual void SetText(std::string_view text) = 0;
    virtual int SelectedIndex() const = 0;  // -1 for none
    virtual void SetSelectedIndex(int index) = 0;
    virtual void AddItem(std::string_view text) = 0;
};

// A plain list with the behaviour of a drop-down list: setting the text selects the entry
// equal to it (or nothing).
class VectorComboList : public ComboList {
public:
    VectorComboList() = default;
    explicit VectorComboList(std::vector<std::string> items) : items_(std::move(items)) {}

    int Count() const override { return static_cast<int>(items_.size()); }
    std::string Item(int index) const override { return items_.at(static_cast<std::size_t>(index)); }
    std::string Text() const override;
    void SetText(std::string_view text) override;
    int SelectedIndex() const override { return selected_; }
    void SetSelectedIndex(int index) override;
    void AddItem(std::string_view text) override { items_.emplace_back(text); }

    const std::vector<std::string>& items() const { return items_; }

private:
    std::vector<std::string> items_;
    int selected_ = -1;
};

// "" for an empty list; the first entry equal to text; else the entry at position 0.
std::string FindComboText(const ComboList& combo, std::string_view text);
// Selects FindComboText(combo, text); selects nothing when the list is empty.
void SelectComboText(ComboList& combo, std::string_view text);
// "" for an empty list; the entry at i; the entry at 0 for an i outside the list.
std::string ComboListSafe(const ComboList& combo, int i);
// def for an empty list or text ""; the position of the first entry equal to text; else 0.
std::int16_t ComboIndexOf(const ComboList& combo, std::string_view text, std::int16_t def);
void AddComboTextIfMissing(ComboList& combo, std::string_view text);
// With an entry selected, out becomes the selected number plus n; otherwise (and for a
// text that is no 16-bit number) out stays as it is.
void ComboTextPlus(const ComboList& combo, std::int16_t& out, int n);

}  // namespace kt
