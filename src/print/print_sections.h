// The printed sections. Each prints whole pages in the page frame and ends with a page end.
// Settings sections load their dialog without a window, as opening it would, and print what
// its controls show.
#pragma once

#include <string>

namespace kt {
struct App;
struct Texts;
}

namespace kt::print {

class PageFrame;

void Prt_UHFChannel(App& app, PageFrame& frame);
void Prt_Option(App& app, PageFrame& frame);
void Prt_DTMF(App& app, PageFrame& frame);
void Prt_2Tone(App& app, PageFrame& frame);
void Prt_5Tone(App& app, PageFrame& frame);
void Prt_CommBook(App& app, PageFrame& frame);
void Prt_EMG(App& app, PageFrame& frame);
void Prt_Alert(App& app, PageFrame& frame);

// The on/off text of a flag: "OFF"/"ON" (or the Chinese words) for 0 and 1, the number for
// any other value a damaged record or a radio image may hold.
std::string PrtFlagText(const Texts& texts, int flag);

// A dialog loaded without a window for as long as the section prints it: constructed and
// loaded here, unloaded when the section leaves, also when a printer failure stops it.
template <class State>
class HiddenDialog {
public:
    template <class... Args>
    HiddenDialog(PageFrame& frame, Args&&... args);
    ~HiddenDialog();
    HiddenDialog(const HiddenDialog&) = delete;
    HiddenDialog& operator=(const HiddenDialog&) = delete;

    State& operator*() { return state_; }
    State* operator->() { return &state_; }

private:
    int& count_;
    State state_;
};

}  // namespace kt::print

#include "print/page_frame.h"

namespace kt::print {

template <class State>
template <class... Args>
HiddenDialog<State>::HiddenDialog(PageFrame& frame, Args&&... args)
    : count_(frame.hiddenDialogs), state_(std::forward<Args>(args)...) {
    ++count_;
    try {
        state_.Load();
    } catch (...) {
        --count_;
        throw;
    }
}

template <class State>
HiddenDialog<State>::~HiddenDialog() {
    --count_;
}

}  // namespace kt::print
