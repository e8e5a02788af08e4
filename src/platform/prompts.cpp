/*
 * Lets tests drive the program's message boxes: every prompt is recorded, and queued answers are
 * handed out first in, first out. Once the queue runs dry, each button set gets a fixed answer
 * (Cancel for any set holding Cancel), so an unscripted prompt never blocks.
 */
#include "platform/prompts.h"

namespace kt::platform {

PromptAnswer ScriptedPrompts::Show(std::string_view text, PromptButtons buttons, PromptIcon icon,
                                   std::string_view title) {
    shown_.push_back({std::string(text), buttons, icon, std::string(title)});
    if (!answers_.empty()) {
        auto answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    switch (buttons) {
    case PromptButtons::Ok: return PromptAnswer::Ok;
    case PromptButtons::OkCancel: return PromptAnswer::Cancel;
    case PromptButtons::YesNo: return PromptAnswer::Yes;
    case PromptButtons::YesNoCancel: return PromptAnswer::Cancel;
    case PromptButtons::RetryCancel: return PromptAnswer::Cancel;
    }
    // Reached only for a value outside the listed enumerators.
    return PromptAnswer::Cancel;
}

std::vector<std::string> ScriptedPrompts::texts() const {
    std::vector<std::string> out;
    for (const auto& s : shown_) out.push_back(s.text);
    return out;
}

}  // namespace kt::platform
