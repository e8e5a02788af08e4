// The embedded-information dialog without its window: captions in both languages and the
// radio's information, read-only. The printout loads it hidden and reads the controls.
#pragma once

#include "core/form_state.h"

namespace kt {
struct App;
}

namespace kt::ui {

class FrmEMGState : public form::FormState {
public:
    static constexpr int kBoxCount = 12;    // Text1(0) to Text1(11)
    static constexpr int kLabelCount = 14;  // Label1(0) to Label1(13)

    explicit FrmEMGState(const App& app);

    // The band list, the captions, then ShowByData. Changes no data.
    void Load();
    // Fills the boxes from gEmbeddedInfo; texts from the radio are shown with their
    // non-printable bytes made visible.
    void ShowByData();

private:
    void ChangShowByLanguage();

    const App& app_;
};

}  // namespace kt::ui
