/*
 * Implements the drop-down rules on top of ComboList. VectorComboList keeps a vector and a
 * selected position, and the free helpers find entries by exact text, falling back to the first
 * entry instead of reporting no match.
 */
#include "core/combo_list.h"

#include <limits>

#include "platform/numbers.h"

namespace kt {

std::string VectorComboList::Text() const {
    if (selected_ < 0 || selected_ >= Count()) return {};
    return items_[static_cast<std::size_t>(selected_)];
}

void VectorComboList::SetText(std::string_view text) {
    // The selection is cleared first, so text that matches nothing leaves nothing selected; with
    // duplicate entries the first match wins.
    selected_ = -1;
    for (int i = 0; i < Count(); ++i) {
        if (items_[static_cast<std::size_t>(i)] == text) {
            selected_ = i;
            return;
        }
    }
}

void VectorComboList::SetSelectedIndex(int index) { selected_ = index >= 0 && index < Count() ? index : -1; }

namespace {

int FirstEqual(const ComboList& combo, std::string_view text) {
    for (int i = 0; i < combo.Count(); ++i) {
        if (combo.Item(i) == text) return i;
    }
    return -1;
}

}  // namespace

std::string FindComboText(const ComboList& combo, std::string_view text) {
    if (combo.Count() == 0) return {};
    const int i = FirstEqual(combo, text);
    return combo.Item(i >= 0 ? i : 0);
}

void SelectComboText(ComboList& combo, std::string_view text) {
    const std::string found = FindComboText(combo, text);
    // An empty result clears the selection; it comes from an empty list or from an entry that is
    // itself empty.
    if (!found.empty()) combo.SetText(found);
    else combo.SetSelectedIndex(-1);
}

std::string ComboListSafe(const ComboList& combo, int i) {
    if (combo.Count() == 0) return {};
    return combo.Item(i >= 0 && i < combo.Count() ? i : 0);
}

std::int16_t ComboIndexOf(const ComboList& combo, std::string_view text, std::int16_t def) {
    if (combo.Count() == 0 || text.empty()) return def;
    const int i = FirstEqual(combo, text);
    // A text that is not in the list gives 0, not def.
    return static_cast<std::int16_t>(i >= 0 ? i : 0);
}

void AddComboTextIfMissing(ComboList& combo, std::string_view text) {
    if (FirstEqual(combo, text) < 0) combo.AddItem(text);
}

void ComboTextPlus(const ComboList& combo, std::int16_t& out, int n) {
    if (combo.SelectedIndex() < 0) return;
    const auto value = platform::ParseDouble(combo.Text());
    // The ±1e6 bound keeps the rounded value far inside the 64-bit sum; the sum is then checked
    // against the 16-bit range, so "32767" plus 1 leaves out unchanged.
    if (!value || *value < -1e6 || *value > 1e6) return;
    const std::int64_t sum = platform::RoundHalfEven(*value) + n;
    if (sum < std::numeric_limits<std::int16_t>::min() || sum > std::numeric_limits<std::int16_t>::max()) return;
    out = static_cast<std::int16_t>(sum);
}

}  // namespace kt
