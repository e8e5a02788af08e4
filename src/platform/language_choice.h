#pragma once

namespace kt::platform {

// 2 (Chinese) when LC_ALL, else LC_MESSAGES, else LANG starts with "zh_CN"; 1 (English)
// otherwise. The first of the three that is set and not empty decides.
int ChooseLanguageIndex();

}  // namespace kt::platform
