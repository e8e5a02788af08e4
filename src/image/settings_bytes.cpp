/*
 * Reports a failed encode by clearing the image's encode-OK flag and showing the message with a
 * single OK button.
 */
#include "image/settings_bytes.h"

#include "core/app.h"

namespace kt::settings_bytes {

void ReportEncodeFailure(App& app, std::string_view message) {
    app.image.gEncodeOK = false;
    if (app.prompts) app.prompts->Show(message, platform::PromptButtons::Ok);
}

}  // namespace kt::settings_bytes
