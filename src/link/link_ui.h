// What the radio link shows the user, apart from message boxes (those go through
// App::prompts). The windowed program implements it with its progress window and dialogs;
// tests fake it.
#pragma once

#include <optional>
#include <string>

namespace kt::link {

class LinkUi {
public:
    virtual ~LinkUi() = default;

    // The progress window of a read or write.
    virtual bool IsProgressVisible() const = 0;
    virtual void SetProgressValue(int percent) = 0;
    virtual void CloseProgress() = 0;
    // Used while the port search runs: its caption and its Cancel button.
    virtual std::string ProgressCaption() const = 0;
    virtual void SetProgressCaption(const std::string& caption) = 0;
    virtual void SetProgressCancelVisible(bool visible) = 0;

    // The password dialog, modal: the text entered with OK, or nullopt for Cancel.
    virtual std::optional<std::string> AskPassWord(const std::string& current) = 0;

    // The embedded-information dialog, modal, after a successful embedded-information read.
    virtual void ShowEmbeddedInfo() = 0;
};

}  // namespace kt::link
