// Message boxes as the program's logic asks for them; the windowed form lives in platform/qt,
// tests use ScriptedPrompts.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace kt::platform {

enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class PromptIcon { None, Information, Question, Warning, Critical };
enum class PromptAnswer { Ok, Cancel, Yes, No, Retry };

inline constexpr std::string_view kProgramTitle = "KT_38W_CP";

class Prompts {
public:
    virtual ~Prompts() = default;
    // Texts are UTF-8.
    virtual PromptAnswer Show(std::string_view text, PromptButtons buttons = PromptButtons::Ok,
                              PromptIcon icon = PromptIcon::None,
                              std::string_view title = kProgramTitle) = 0;
};

// Records every message and answers from a script (then with the buttons' default:
// Ok, Cancel for the two-button forms with Cancel, Yes for Yes/No).
class ScriptedPrompts : public Prompts {
public:
    struct Shown {
        std::string text;
        PromptButtons buttons;
        PromptIcon icon;
        std::string title;
    };

    PromptAnswer Show(std::string_view text, PromptButtons buttons, PromptIcon icon,
                      std::string_view title) override;

    void Answer(PromptAnswer answer) { answers_.push_back(answer); }
    const std::vector<Shown>& shown() const { return shown_; }
    std::vector<std::string> texts() const;
    void Clear() { shown_.clear(); answers_.clear(); }

private:
    std::deque<PromptAnswer> answers_;
    std::vector<Shown> shown_;
};

}  // namespace kt::platform
