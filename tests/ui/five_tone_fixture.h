// An App with the shipped language files and new data, for the five-tone dialog tests.
#pragma once

#include <string>
#include <vector>

#include "core/default_data.h"
#include "core/disk_form.h"
#include "core/lang_texts.h"
#include "shipped_language_fixture.h"
#include "ui/fivetone/frm_5tone_state.h"

namespace kt::test {

// SetUp runs the base's setup first and then NewData on the same app. Every test therefore starts
// from new data under the shipped language texts.
class FiveToneFixture : public ShippedLanguageFixture {
protected:
    void SetUp() override {
        ShippedLanguageFixture::SetUp();
        NewData(app);
    }

    FiveToneBlock& Tone5() { return app.model.gRadioData.Settings.Tone5; }
    FiveToneBlock& Edit() { return app.model.gSignalEdit.Tone5; }
    // Renders the settings with ToDisk, so a test can compare bytes rather than fields.
    std::vector<std::uint8_t> SettingsBytes() const { return ToDisk(app.model.gRadioData.Settings); }

    // Len is narrowed to 8 bits, so a code over 255 characters would wrap. Empty defaults to 0.
    static void SetCode(Tone5Code& c, const std::string& code, int empty = 0) {
        c.Empty = static_cast<std::int16_t>(empty);
        c.Code = code;
        c.Len = static_cast<std::uint8_t>(code.size());
    }

    std::string Opt(int id) const { return OptionText(app, id); }
    std::vector<std::string> Messages() const { return prompts.texts(); }
};

// The lines of a CR LF text, without their line ends.
inline std::vector<std::string> CrLfLines(const std::string& text) {
    // The loop stops at the end of the text, so a final CR LF adds no empty line: "a\r\nb\r\n"
    // gives {"a","b"}, "a\r\n\r\nb" gives {"a","","b"}, and empty text gives none.
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto end = text.find("\r\n", at);
        if (end == std::string::npos) {
            lines.push_back(text.substr(at));
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

}  // namespace kt::test
