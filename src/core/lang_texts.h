// Texts by identifier from the current language file, and the built-in two-language tables.
#pragma once

#include <filesystem>
#include <string>

#include "core/texts.h"

namespace kt {

struct App;

// Makes langIndex (1 English, 2 Chinese; anything else counts as English) the current
// language, with its file name and path.
void SetLanguage(Texts& texts, int langIndex);

// The current language file: the program folder followed by gLangFile.
std::filesystem::path LangFilePath(const App& app);

// The value of key id (decimal) in section "OTHER" of the current language file, at most
// 254 characters, leading blanks removed; "" when the key or the file is missing. Reads the
// file on every call, so a language change takes effect at once.
std::string LangText(const App& app, int id);

// The value of key id (decimal) in section "OPTION" of the current language file: the value
// alone, at most 255 characters, "" when the key or the file is missing. Read on every call.
std::string OptionText(const App& app, int id);
// The value of `key` in section "MSG" ("9001", "900C"), read the same way.
std::string MsgText(const App& app, const std::string& key);

// The element of the current language, "" for an index outside the table.
const std::string& LangPick(const LangTable& table, int langIndex);
inline const std::string& LangPick(const Texts& texts, const LangTable& table) {
    return LangPick(table, texts.gLangIndex);
}

// Fill the message tables and the Close and Help captions; both languages at once, so a
// language change needs no refill.
void InitMessageTexts(Texts& texts);
void InitButtonTexts(Texts& texts);

// Fills the printing texts (titles, labels, captions, on/off words).
void InitPrintText(Texts& texts);

// The printed on/off word of a flag (0 off, 1 on) in the current language; "" for any
// other flag value, which a damaged record may hold.
const std::string& PrtOnOffText(const Texts& texts, int flag);

}  // namespace kt
