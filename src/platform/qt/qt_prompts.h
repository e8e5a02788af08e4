// Message boxes on screen: the Prompts seam shown as modal QMessageBoxes.
#pragma once

#include "platform/prompts.h"

class QWidget;

namespace kt::platform {

// Texts are shown as plain text (never as rich text), so that names and file names typed by
// the user appear exactly as they are. Escape and the window's close button answer Cancel
// where the buttons have one, No for Yes/No and Ok for a lone Ok.
class QtPrompts : public Prompts {
public:
    // parent: the window the boxes are centred on and modal to; none makes them
    // application-modal.
    explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}

    void SetParent(QWidget* parent) { parent_ = parent; }

    PromptAnswer Show(std::string_view text, PromptButtons buttons = PromptButtons::Ok,
                      PromptIcon icon = PromptIcon::None,
                      std::string_view title = kProgramTitle) override;

private:
    QWidget* parent_;
};

}  // namespace kt::platform
