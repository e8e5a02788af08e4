// Language choice and the built-in two-language text tables.
#pragma once

namespace kt {

struct Texts {
    int gLangIndex = 1;  // 1 English, 2 Chinese
};

}  // namespace kt
