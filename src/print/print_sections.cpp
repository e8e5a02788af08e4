/*
 * Turns a flag into printable text: on/off words for 0 and 1, digits otherwise.
 */
#include "print/print_sections.h"

#include "core/lang_texts.h"

namespace kt::print {

std::string PrtFlagText(const Texts& texts, int flag) {
    if (flag == 0 || flag == 1) return PrtOnOffText(texts, flag);
    return std::to_string(flag);
}

}  // namespace kt::print
