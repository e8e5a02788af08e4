#include "platform/language_choice.h"

#include <cstdlib>
#include <string_view>

namespace kt::platform {

int ChooseLanguageIndex() {
    // The same order the C library uses to pick the messages locale.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return std::string_view(value).starts_with("zh_CN") ? 2 : 1;
    }
    return 1;
}

}  // namespace kt::platform
