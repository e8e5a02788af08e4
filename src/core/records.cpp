/*
 * Gives numbered access to the named words W0 to W20 of HyperSettings through one table of member
 * pointers, so callers can reach word k by index instead of by name. Both Word overloads read from
 * the same table.
 */
#include "core/records.h"

#include <cassert>

namespace kt {

namespace {

using WordPtr = std::int16_t HyperSettings::*;
// The order of this table defines the numbering: kWords[k] must be &Wk, so that Word(5) reaches
// W5.
constexpr std::array<WordPtr, HyperSettings::kWordCount> kWords = {
    &HyperSettings::W0,  &HyperSettings::W1,  &HyperSettings::W2,  &HyperSettings::W3,
    &HyperSettings::W4,  &HyperSettings::W5,  &HyperSettings::W6,  &HyperSettings::W7,
    &HyperSettings::W8,  &HyperSettings::W9,  &HyperSettings::W10, &HyperSettings::W11,
    &HyperSettings::W12, &HyperSettings::W13, &HyperSettings::W14, &HyperSettings::W15,
    &HyperSettings::W16, &HyperSettings::W17, &HyperSettings::W18, &HyperSettings::W19,
    &HyperSettings::W20};

}  // namespace

std::int16_t& HyperSettings::Word(int k) {
    assert(k >= 0 && k < kWordCount);
    // The assert disappears when NDEBUG is defined, but at() still throws std::out_of_range for a
    // bad k.
    return this->*kWords.at(static_cast<std::size_t>(k));
}

std::int16_t HyperSettings::Word(int k) const {
    assert(k >= 0 && k < kWordCount);
    return this->*kWords.at(static_cast<std::size_t>(k));
}

}  // namespace kt
