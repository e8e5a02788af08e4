/*
 * ScriptedPrompts answers first from the queue filled by Answer and then with a per-button default
 * (Cancel for YesNoCancel, Ok for Ok), recording every message and title it was shown.
 */
#include <gtest/gtest.h>

#include "platform/prompts.h"

using namespace kt::platform;

TEST(ScriptedPrompts, AnswersFromScriptThenDefaultsAndRecordsEveryMessage) {
    ScriptedPrompts prompts;
    prompts.Answer(PromptAnswer::Retry);
    EXPECT_EQ(prompts.Show("first", PromptButtons::RetryCancel, PromptIcon::Warning, kProgramTitle),
              PromptAnswer::Retry);
    EXPECT_EQ(prompts.Show("second", PromptButtons::YesNoCancel, PromptIcon::Question, kProgramTitle),
              PromptAnswer::Cancel);
    EXPECT_EQ(prompts.Show("third", PromptButtons::Ok, PromptIcon::None, kProgramTitle), PromptAnswer::Ok);
    ASSERT_EQ(prompts.shown().size(), 3u);
    EXPECT_EQ(prompts.texts(), (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(prompts.shown()[0].title, "KT_38W_CP");
}
