// Sets a C locale whose decimal separator is a comma for the lifetime of the object: an
// installed one, or one compiled into a temporary folder when the machine has the locale
// sources but no compiled locale. name() is empty when neither works (skip the test then).
#pragma once

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "common/test_support.h"

namespace kt::test {

class CommaLocale {
public:
    CommaLocale() {
        for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE.utf8", "fr_FR.utf8"}) {
            if (std::setlocale(LC_ALL, name)) {
                name_ = name;
                return;
            }
        }
        if (!std::filesystem::exists("/usr/share/i18n/locales/de_DE")) return;
        dir_.emplace();
        const auto target = dir_->path() / "de_DE.UTF-8";
        const std::string command = "localedef -c -i de_DE -f UTF-8 '" + target.string() + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0 && !std::filesystem::exists(target / "LC_NUMERIC")) return;
        env_.emplace("LOCPATH", dir_->path().string());
        if (std::setlocale(LC_ALL, "de_DE.UTF-8")) name_ = "de_DE.UTF-8";
    }
    ~CommaLocale() { std::setlocale(LC_ALL, "C"); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    const std::string& name() const { return name_; }

private:
    std::optional<TempDir> dir_;
    std::optional<ScopedEnv> env_;
    std::string name_;
};

}  // namespace kt::test
