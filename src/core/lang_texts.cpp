/*
 * Keeps the chosen language in Texts, reads texts by key from that language's INI file, and fills
 * built-in tables that hold both languages at once. Each LangTable keeps element 0 empty, 1
 * English and 2 Chinese, so LangPick with gLangIndex selects the shown string and falls back to
 * the empty element for an index out of range. SetLanguage should run before the readers, because
 * LangFilePath is built from gLangFile. The INI readers open the file on every call and cache
 * nothing.
 */
#include "core/lang_texts.h"

#include "core/app.h"
#include "platform/ini_file.h"
#include "platform/paths.h"

namespace kt {
namespace {

constexpr const char* kCrLf = "\r\n";

// Clearing element 0 is what makes LangPick's fallback an empty string.
void Fill(LangTable& table, std::string english, std::string chinese) {
    table[0].clear();
    table[1] = std::move(english);
    table[2] = std::move(chinese);
}

}  // namespace

void SetLanguage(Texts& texts, int langIndex) {
    // Every value but 2, including 0 and negatives, selects English (1).
    texts.gLangIndex = langIndex == 2 ? 2 : 1;
    texts.gLangFileName = texts.gLangIndex == 2 ? "chinese.ini" : "english.ini";
    // Gives a relative path led by a backslash, such as "\\language\\chinese.ini", which
    // LangFilePath joins to the program folder.
    texts.gLangFile = "\\language\\" + texts.gLangFileName;
}

std::filesystem::path LangFilePath(const App& app) {
    // gLangFile, not gLangFileName: the language dialog changes only the former, and the
    // file chosen at start stays readable under the latter.
    return platform::JoinProgramPath(app.paths.programDir, app.texts.gLangFile);
}

std::string LangText(const App& app, int id) {
    // A 255-character read buffer: at most 254 characters of the value.
    std::string value =
        platform::GetProfileString(LangFilePath(app), "OTHER", std::to_string(id), "", 255);
    // Only leading spaces go: tabs and trailing blanks stay, and a value of blanks alone becomes
    // "".
    auto first = value.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : value.substr(first);
}

std::string OptionText(const App& app, int id) {
    // Unlike LangText, leading blanks are kept here.
    return platform::GetProfileString(LangFilePath(app), "OPTION", std::to_string(id), "", 256);
}

std::string MsgText(const App& app, const std::string& key) {
    return platform::GetProfileString(LangFilePath(app), "MSG", key, "", 256);
}

const std::string& LangPick(const LangTable& table, int langIndex) {
    // Index 0 passes this check and also gives the empty element.
    if (langIndex < 0 || langIndex > 2) return table[0];
    return table[static_cast<std::size_t>(langIndex)];
}

void InitMessageTexts(Texts& t) {
    Fill(t.gMsgReadWriteTitle[1], "Read data from radio", "从对讲机读取数据");
    Fill(t.gMsgReadWriteTitle[2], "Write data to radio", "向对讲机写入数据");
    Fill(t.gMsgProgress, "Completion percentage:", "完成进度:");
    Fill(t.gMsgConfirmRead, std::string("Read data from radio.") + kCrLf + "Do you wish continue?",
         std::string("从对讲机读取数据。") + kCrLf + "是否继续？");
    Fill(t.gMsgConfirmWrite, std::string("Write data to radio.") + kCrLf + "Do you wish continue?",
         std::string("向对讲机写入数据。") + kCrLf + "是否继续？");
    Fill(t.gMsgModelWrong, "Model type is wrong. Overwrite?", "机型类型错误。");
    Fill(t.gMsgRadioKilled, "Radio is killed,can't be written!", "对讲机被遥毙，不能写入！");
    Fill(t.gMsgRadioStunned, "Radio is fainted,can't be written!", "对讲机被遥晕，不能写入！");
    Fill(t.gMsgVersionWrong, "Version is wrong. Overwrite?", "版本错误。");
    Fill(t.gMsgBandWrong, "Frequencys is wrong!", "频段类型错误！");
    Fill(t.gMsgAllDataCleared, "All data will be cleared.", "所有数据将被清空。");
    Fill(t.gMsgFileError, "file error.", "文件错误。");
    Fill(t.gMsgFileOverwrite, "file will be Overwrite,Continue?", "文件将被覆盖，是否继续？");
    Fill(t.gMsgFileModified, "File has been modify,save it now?", "当前文件已被修改，是否现在保存？");
    Fill(t.gMsgDataFile, "Data File", "数据文件");
    Fill(t.gMsgFreDataCleared, "Frequency data will be cleared.", "频率数据将被清除。");
    Fill(t.gMsgWarning, "Warning", "警告");
}

void InitButtonTexts(Texts& t) {
    Fill(t.gCloseText, "&Close", "关闭(&C)");
    Fill(t.gHelpText, "&Help", "帮助(&H)");
}

void InitPrintText(Texts& t) {
    Fill(t.gPrtTitle, "KT_38W_CP Radio Programming Information", "KT_38W_CP 对讲机编程信息");
    Fill(t.gPrtModelType, "Model Type", "机型类型");
    Fill(t.gPrtFileName, "File Name", "文件名");
    Fill(t.gPrtChannelInfo, "Channel Infomation", "信道信息");
    Fill(t.gPrtVHFChannelInfo, "VHF Channel Infomation", "VHF信道信息");
    Fill(t.gPrtRadioChannelInfo, "Radio Channel Infomation", "Radio信道信息");
    Fill(t.gPrtOption, "Option", "功能设定");
    Fill(t.gPrtDTMF, "DTMF", "DTMF");
    Fill(t.gPrt2Tone, "2Tone", "2Tone");
    Fill(t.gPrt5Tone, "5Tone", "5Tone");
    Fill(t.gPrtCommBook, "Communication Book", "通信簿");
    Fill(t.gPrtEmbeddedMsg, "Embedded Message", "嵌入信息");
    Fill(t.gPrtSelectAll, "Select &All", "选择所有(&A)");
    Fill(t.gPrtClearAll, "&Clear All", "清除所有(&C)");
    Fill(t.gPrtSet, "&Set", "设置(&S)");
    Fill(t.gPrtOK, "&OK", "确定(&O)");
    Fill(t.gPrtCancel, "&Cancel", "取消(&C)");
    Fill(t.gPrtSelectItemsMsg, "Please select printing items.", "请选择打印项目。");
    // Only the four on/off words are set; every other element stays empty.
    for (auto& row : t.gPrtOnOff) row = LangTable{};
    t.gPrtOnOff[1][1] = "OFF";
    t.gPrtOnOff[2][1] = "ON";
    t.gPrtOnOff[1][2] = "关";
    t.gPrtOnOff[2][2] = "开";
}

const std::string& PrtOnOffText(const Texts& texts, int flag) {
    // Any flag other than 0 or 1 gets gPrtOnOff[0][0], which InitPrintText leaves empty.
    if (flag < 0 || flag > 1) return texts.gPrtOnOff[0][0];
    // The flag is shifted by one to skip the empty row, so flag 1 with gLangIndex 2 gives
    // gPrtOnOff[2][2], "开".
    return LangPick(texts.gPrtOnOff[static_cast<std::size_t>(flag) + 1], texts.gLangIndex);
}

}  // namespace kt
