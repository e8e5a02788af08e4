// Language choice and the built-in two-language text tables.
#pragma once

#include <array>
#include <string>

namespace kt {

// A built-in two-language text: element 1 English, element 2 Chinese, element 0 empty.
using LangTable = std::array<std::string, 3>;

struct Texts {
    int gLangIndex = 1;                               // 1 English, 2 Chinese
    std::string gLangFileName = "english.ini";        // or "chinese.ini"
    std::string gLangFile = "\\language\\english.ini";  // below the program folder

    // Messages (InitMessageTexts). gMsgReadWriteTitle is indexed by operation (1 read,
    // 2 write), then by language.
    std::array<LangTable, 3> gMsgReadWriteTitle{};
    LangTable gMsgProgress{};
    LangTable gMsgConfirmRead{};
    LangTable gMsgConfirmWrite{};
    LangTable gMsgModelWrong{};
    LangTable gMsgRadioKilled{};
    LangTable gMsgRadioStunned{};
    LangTable gMsgVersionWrong{};
    LangTable gMsgBandWrong{};
    LangTable gMsgAllDataCleared{};
    LangTable gMsgFileError{};
    LangTable gMsgFileOverwrite{};
    LangTable gMsgFileModified{};
    LangTable gMsgDataFile{};
    LangTable gMsgFreDataCleared{};
    LangTable gMsgWarning{};

    // Button captions (InitButtonTexts).
    LangTable gCloseText{};
    LangTable gHelpText{};

    // Printing (InitPrintText). gPrtOnOff is indexed by flag + 1, then by language.
    LangTable gPrtTitle{};
    LangTable gPrtModelType{};
    LangTable gPrtFileName{};
    LangTable gPrtChannelInfo{};
    LangTable gPrtVHFChannelInfo{};
    LangTable gPrtRadioChannelInfo{};
    LangTable gPrtOption{};
    LangTable gPrtDTMF{};
    LangTable gPrt2Tone{};
    LangTable gPrt5Tone{};
    LangTable gPrtCommBook{};
    LangTable gPrtEmbeddedMsg{};
    LangTable gPrtSelectAll{};
    LangTable gPrtClearAll{};
    LangTable gPrtSet{};
    LangTable gPrtOK{};
    LangTable gPrtCancel{};
    LangTable gPrtSelectItemsMsg{};
    std::array<LangTable, 3> gPrtOnOff{};
};

}  // namespace kt
