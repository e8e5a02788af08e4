/*
 * Tests how LangText reads one key of section OTHER from the current language file, and how the
 * message, button and print tables answer by language. The fixture points the program directory at
 * an empty temporary folder, so each test sees only the language files it writes. SetLanguage
 * picks the file by number, 1 for english.ini and 2 for chinese.ini, and LangText reads that file
 * again on every call. The Init routines fill built-in tables whose element 1 is English and
 * element 2 Chinese. LangPick then picks one element, either by the current language or by an
 * explicit index.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/test_support.h"
#include "core/app.h"
#include "core/lang_texts.h"

namespace kt {
namespace {

// Each test gets its own temporary folder as the program directory, so no file from another test
// or from the installed program can answer.
class LangTextTest : public ::testing::Test {
protected:
    void SetUp() override { app.paths.programDir = dir.path(); }
    // The language folder is created before each write, and writing the same name again replaces
    // the file, which later tests use to change a value between calls.
    void WriteLang(const std::string& name, const std::string& content) {
        std::filesystem::create_directories(dir / "language");
        test::WriteFileText(dir.path() / "language" / name, content);
    }
    test::TempDir dir;
    App app;
};

TEST_F(LangTextTest, ReadsSectionOtherWithTheLookupRules) {
    // 300 characters are more than the read keeps. The expected 254 fits a 255-character buffer
    // that keeps one place for its terminator.
    const std::string longValue(300, 'x');
    // Key 1001 appears first in OPTION with another value, so a result of "Open" shows the lookup
    // is bound to OTHER. Blanks before 2001's value go and the inner blank stays.
    WriteLang("english.ini", "[OPTION]\n1001=option text\n[OTHER]\n1001=Open\n1002=   abc\n1003=" +
                                 longValue + "\n1004=\n2001= Two words \n");
    struct Case {
        int id;
        std::string expected;
    } cases[] = {
        {1001, "Open"},                    // section OTHER, not the first key of that name
        {1002, "abc"},                     // leading blanks removed
        {1003, std::string(254, 'x')},     // a 255-character read buffer
        {1004, ""},                        // empty value
        {2001, "Two words"},               // inner blank kept
        {9999, ""},                        // missing key
    };
    for (const auto& c : cases) EXPECT_EQ(LangText(app, c.id), c.expected) << c.id;
}

// Without a file, LangText gives empty text in both languages rather than failing.
TEST_F(LangTextTest, MissingFileGivesEmptyText) {
    EXPECT_EQ(LangText(app, 20), "");
    SetLanguage(app.texts, 2);
    EXPECT_EQ(LangText(app, 20), "");
}

// Rewriting english.ini between calls and seeing the new value shows nothing is cached. Switching
// to 2 and back to 1 swaps both the file name and its backslash path.
TEST_F(LangTextTest, ReadsTheFileOnEveryCallAndFollowsTheLanguage) {
    WriteLang("english.ini", "[OTHER]\n1001=Open\n");
    WriteLang("chinese.ini", "[OTHER]\n1001=打开\n");
    EXPECT_EQ(LangText(app, 1001), "Open");
    WriteLang("english.ini", "[OTHER]\n1001=Open file\n");
    EXPECT_EQ(LangText(app, 1001), "Open file");
    SetLanguage(app.texts, 2);
    EXPECT_EQ(app.texts.gLangFileName, "chinese.ini");
    EXPECT_EQ(app.texts.gLangFile, "\\language\\chinese.ini");
    EXPECT_EQ(LangText(app, 1001), "打开");
    SetLanguage(app.texts, 1);
    EXPECT_EQ(LangText(app, 1001), "Open file");
}

// 100 characters of 3 bytes make 300 bytes. The 254-byte limit falls inside the 85th character, so
// the read keeps 252 bytes, 84 whole characters, and drops the partial one.
TEST_F(LangTextTest, LongChineseValueIsCutOnACharacterBoundary) {
    std::string value;
    for (int i = 0; i < 100; ++i) value += "频";  // 3 bytes each
    WriteLang("chinese.ini", "[OTHER]\n7=" + value + "\n");
    SetLanguage(app.texts, 2);
    EXPECT_EQ(LangText(app, 7), value.substr(0, 252));
}

std::vector<const LangTable*> AllTables(const Texts& t) {
    return {&t.gMsgReadWriteTitle[1], &t.gMsgReadWriteTitle[2], &t.gMsgProgress,
            &t.gMsgConfirmRead, &t.gMsgConfirmWrite, &t.gMsgModelWrong, &t.gMsgRadioKilled,
            &t.gMsgRadioStunned, &t.gMsgVersionWrong, &t.gMsgBandWrong, &t.gMsgAllDataCleared,
            &t.gMsgFileError, &t.gMsgFileOverwrite, &t.gMsgFileModified, &t.gMsgDataFile,
            &t.gMsgFreDataCleared, &t.gMsgWarning, &t.gCloseText, &t.gHelpText,
            &t.gPrtTitle, &t.gPrtModelType, &t.gPrtFileName, &t.gPrtChannelInfo,
            &t.gPrtVHFChannelInfo, &t.gPrtRadioChannelInfo, &t.gPrtOption, &t.gPrtDTMF,
            &t.gPrt2Tone, &t.gPrt5Tone, &t.gPrtCommBook, &t.gPrtEmbeddedMsg, &t.gPrtSelectAll,
            &t.gPrtClearAll, &t.gPrtSet, &t.gPrtOK, &t.gPrtCancel, &t.gPrtSelectItemsMsg};
}

bool IsAscii(const std::string& s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) > 0x7F) return false;
    return true;
}

// The files hold the opposite language's words, yet element 1 stays ASCII English and element 0
// stays empty. So the Init routines take their tables from built-in text, not from the files.
TEST_F(LangTextTest, BuiltInTablesAreEnglishThenChineseWhateverTheFilesHold) {
    WriteLang("english.ini", "[OTHER]\n1=中文\n");
    WriteLang("chinese.ini", "[OTHER]\n1=English\n");
    SetLanguage(app.texts, 2);
    InitMessageTexts(app.texts);
    InitButtonTexts(app.texts);
    InitPrintText(app.texts);
    const Texts& t = app.texts;
    for (const LangTable* table : AllTables(t)) {
        EXPECT_EQ((*table)[0], "");
        EXPECT_FALSE((*table)[1].empty());
        EXPECT_TRUE(IsAscii((*table)[1])) << (*table)[1];
        EXPECT_FALSE((*table)[2].empty()) << (*table)[1];
    }
    // Wordings the user sees exactly as the program always showed them.
    EXPECT_EQ(t.gMsgBandWrong[1], "Frequencys is wrong!");
    // These strings are compared exactly, spelling and "\r\n" breaks included, so any change to
    // the wording shows up here.
    EXPECT_EQ(t.gMsgConfirmRead[1], "Read data from radio.\r\nDo you wish continue?");
    EXPECT_EQ(t.gMsgConfirmWrite[2], "向对讲机写入数据。\r\n是否继续？");
    EXPECT_EQ(t.gMsgReadWriteTitle[1][1], "Read data from radio");
    EXPECT_EQ(t.gMsgReadWriteTitle[2][2], "向对讲机写入数据");
    EXPECT_EQ(t.gPrtChannelInfo[1], "Channel Infomation");
    EXPECT_EQ(t.gPrtVHFChannelInfo[1], "VHF Channel Infomation");
    EXPECT_EQ(t.gPrtRadioChannelInfo[1], "Radio Channel Infomation");
    EXPECT_EQ(t.gPrtTitle[2], "KT_38W_CP 对讲机编程信息");

    // The current language picks the element.
    EXPECT_EQ(LangPick(t, t.gCloseText), "关闭(&C)");
    // An index past the two languages gives empty text rather than failing.
    EXPECT_EQ(LangPick(t.gHelpText, 1), "&Help");
    EXPECT_EQ(LangPick(t.gHelpText, 3), "");
}

TEST_F(LangTextTest, PrintButtonsAndBoxesInChinese) {
    // Filling the tables before choosing the language still gives Chinese, because the language is
    // applied when LangPick reads, not when the tables are filled.
    InitPrintText(app.texts);
    SetLanguage(app.texts, 2);
    const Texts& t = app.texts;
    EXPECT_EQ(LangPick(t, t.gPrtSelectAll), "选择所有(&A)");
    EXPECT_EQ(LangPick(t, t.gPrtClearAll), "清除所有(&C)");
    EXPECT_EQ(LangPick(t, t.gPrtSet), "设置(&S)");
    EXPECT_EQ(LangPick(t, t.gPrtOK), "确定(&O)");
    EXPECT_EQ(LangPick(t, t.gPrtCancel), "取消(&C)");
    EXPECT_EQ(LangPick(t, t.gPrt2Tone), "2Tone");
    EXPECT_EQ(LangPick(t, t.gPrt5Tone), "5Tone");
}

TEST_F(LangTextTest, OnOffWordsOnlyForFlagsZeroAndOne) {
    InitPrintText(app.texts);
    struct Case {
        int lang, flag;
        std::string expected;
    } cases[] = {{1, 0, "OFF"}, {1, 1, "ON"}, {2, 0, "关"}, {2, 1, "开"},
                 {1, 2, ""},    {2, -1, ""},  {1, 255, ""}};
    for (const auto& c : cases) {
        SetLanguage(app.texts, c.lang);
        EXPECT_EQ(PrtOnOffText(app.texts, c.flag), c.expected) << c.lang << " " << c.flag;
    }
    EXPECT_EQ(app.texts.gPrtOnOff[0][1], "");
    EXPECT_EQ(app.texts.gPrtOnOff[1][0], "");
}

}  // namespace
}  // namespace kt
