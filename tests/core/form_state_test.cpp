#include "core/form_state.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "core/combo_list.h"

namespace kt::form {
namespace {

TEST(FormState, FillingAListRunsNoRuleAndSelectsNothing) {
    FormState form;
    ListControl& list = form.AddList("Combo1_0");
    int clicks = 0;
    list.onClick = [&] { ++clicks; };
    list.SetItems({"a", "b"});
    list.AddItem("c");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.Text(), "");
    list.SetListIndex(1);
    list.Clear();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list.ListIndex(), -1);
}

TEST(FormState, SelectingFromCodeRunsTheRuleEveryTime) {
    FormState form;
    ListControl& list = form.AddList("Combo1");
    list.SetItems({"x", "y", "z"});
    std::vector<int> seen;
    list.onClick = [&] { seen.push_back(list.ListIndex()); };
    list.SetListIndex(2);
    list.SetListIndex(2);
    list.SetText("x");
    list.SetText("missing");  // selects nothing, still a click
    list.SetListIndex(7);     // outside the list: nothing
    EXPECT_EQ(seen, (std::vector<int>{2, 2, 0, -1, -1}));
}

TEST(FormState, ComboRoutinesWorkOnAList) {
    FormState form;
    ListControl& list = form.AddList("Combo2");
    list.SetItems({"62.5", "67.0"});
    int clicks = 0;
    list.onClick = [&] { ++clicks; };
    SelectComboText(list, "67.0");
    EXPECT_EQ(list.ListIndex(), 1);
    SelectComboText(list, "nope");  // the first entry, as the shared routine says
    EXPECT_EQ(list.ListIndex(), 0);
    EXPECT_EQ(clicks, 2);
}

TEST(FormState, CheckRunsItsRuleAlsoForTheSameValue) {
    FormState form;
    CheckControl& check = form.AddCheck("Check1");
    int clicks = 0;
    check.onClick = [&] { ++clicks; };
    check.SetValue(1);
    check.SetValue(1);
    EXPECT_EQ(check.Value(), 1);
    EXPECT_EQ(clicks, 2);
}

TEST(FormState, OptionButtonsOfAGroupSelectEachOtherOff) {
    FormState form;
    OptionControl& a = form.AddOption("Option1_0", "g1");
    OptionControl& b = form.AddOption("Option1_1", "g1");
    OptionControl& other = form.AddOption("Option2_0", "g2");
    int clicksB = 0;
    b.onClick = [&] { ++clicksB; };
    a.SetValue(true);
    other.SetValue(true);
    b.SetValue(true);
    b.SetValue(true);
    EXPECT_FALSE(a.Value());
    EXPECT_TRUE(b.Value());
    EXPECT_TRUE(other.Value());
    EXPECT_EQ(clicksB, 2);
}

TEST(FormState, TextRunsItsRuleOnlyWhenItChanges) {
    FormState form;
    TextControl& text = form.AddText("Text1_0");
    int changes = 0;
    text.onChange = [&] { ++changes; };
    text.SetText("12");
    text.SetText("12");
    text.SetText("");
    EXPECT_EQ(changes, 2);
}

TEST(FormState, RulesMaySetOtherControls) {
    FormState form;
    ListControl& mode = form.AddList("Combo1_0");
    TextControl& box = form.AddText("Text1_0");
    mode.SetItems({"off", "on"});
    mode.onClick = [&] { box.SetEnabled(mode.ListIndex() == 1); };
    mode.SetListIndex(0);
    EXPECT_FALSE(box.Enabled());
    mode.SetText("on");
    EXPECT_TRUE(box.Enabled());
}

TEST(FormState, LookupChecksNameAndKind) {
    FormState form;
    form.AddList("Combo1_0");
    EXPECT_THROW(form.AddText("Combo1_0"), std::logic_error);
    EXPECT_THROW(form.Text("Combo1_0"), std::logic_error);
    EXPECT_THROW(form.List("Combo9"), std::logic_error);
    EXPECT_EQ(form.Find("Combo9"), nullptr);
    EXPECT_EQ(FormState::Indexed("Combo1", 3), "Combo1_3");
}

}  // namespace
}  // namespace kt::form

#include "core/record_text.h"

namespace kt {
namespace {

// Every byte is one character on screen, its own, and reads back as itself: a byte with no
// letter of its own is a private character, never an escape that an edit could cut in half
// or that typed text could imitate.
TEST(RecordText, ShowsEveryByteAsOneCharacterOfItsOwn) {
    struct Case {
        std::string bytes;
        std::string shown;
    };
    const Case cases[] = {
        {"ABC 12", "ABC 12"},
        {std::string("A\0B", 3), "A\xEE\x80\x80" "B"},        // U+E000
        {"\x01" "elcome", "\xEE\x80\x81" "elcome"},             // U+E001
        {"\xFF\xFF", "\xC3\xBF\xC3\xBF"},                      // erased bytes: two "ÿ", not lost
        {"\xE9", "\xC3\xA9"},
        {"\x85\x7F", "\xEE\x82\x85\xEE\x81\xBF"},            // U+E085, U+E07F
        {"\xA0\xA1", "\xEE\x82\xA0\xC2\xA1"},                // no-break space U+E0A0, then the letter
        {"-\xAD", "-\xEE\x82\xAD"},                              // soft hyphen U+E0AD, unlike "-"
        {"a\\x41", "a\\x41"},                                    // typed or loaded, it stays as it is
        {"<b>", "<b>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RecordTextForDisplay(c.bytes), c.shown);
        EXPECT_EQ(RecordTextFromDisplay(c.shown), c.bytes);
    }
    std::set<std::string> seen;
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::string shown = RecordTextForDisplay(byte);
        const char32_t one = ShownCharOfByte(static_cast<unsigned char>(b));
        EXPECT_EQ(shown.size(), one < 0x80 ? 1u : one < 0x800 ? 2u : 3u) << b;
        EXPECT_TRUE(seen.insert(shown).second) << b;
        EXPECT_EQ(RecordTextFromDisplay(shown), byte) << b;
    }
    EXPECT_EQ(RecordTextFromDisplay("\xE4\xB8\xAD"), std::nullopt);  // needs more than a byte
    EXPECT_EQ(RecordTextFromDisplay("\xEE\x81\x81"), std::nullopt);  // U+E041: "A" has a letter
    EXPECT_EQ(RecordTextFromDisplay("\xC3"), std::nullopt);          // cut UTF-8
    EXPECT_EQ(RecordTextFromDisplay("\xC1\x81"), std::nullopt);      // overlong
}

}  // namespace
}  // namespace kt
