// The hyper panel's change handlers: each of the user's choices is written straight into
// the word of the hyper record shown, without a working copy.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>

#include "core/app.h"
#include "platform/numbers.h"
#include "ui/main/frm_main.h"

namespace kt::ui {

void frmMain::ConnectHyperPanel() {
    // activated and clicked come from the user only, so filling the panel stores nothing.
    for (std::size_t i = 0; i < Combo2.size(); ++i) {
        if (Combo2[i] == nullptr) continue;
        connect(Combo2[i], &QComboBox::activated, this, [this, i] { Combo2_Click(static_cast<int>(i)); });
    }
    for (std::size_t i = 0; i < Check1.size(); ++i)
        connect(Check1[i], &QCheckBox::clicked, this, [this, i] { Check1_Click(static_cast<int>(i)); });
}

void frmMain::Combo2_Click(int index) {
    Model& m = app_.model;
    if (m.gEditTarget != 2 && m.gEditTarget != 3) return;
    if (index < 0 || index >= static_cast<int>(Combo2.size()) || Combo2[static_cast<std::size_t>(index)] == nullptr)
        return;
    const auto h = static_cast<std::size_t>(m.gEditTarget - 2);
    HyperSettings& w = m.gHyperInfo()[h].Settings;
    const QComboBox* c = Combo2[static_cast<std::size_t>(index)];
    const auto sel = static_cast<std::int16_t>(c->currentIndex());
    switch (index) {
        case 0: w.W1 = sel; break;
        case 1: w.W2 = sel; break;
        case 2:
        case 3: {
            // Channel numbers: stored as number - 1, and only while one is chosen.
            if (sel < 0) break;
            const auto no = platform::ParseInt(c->currentText().toStdString());
            if (!no) break;
            (index == 2 ? w.W3 : w.W4) = static_cast<std::int16_t>(*no - 1);
            break;
        }
        case 4: w.W5 = sel; break;
        case 5: w.W6 = sel; break;
        case 6: w.W7 = sel; break;
        case 7: w.W8 = static_cast<std::int16_t>(sel + 4); break;  // hyper bands 5 and 6 count 4 and 5
        case 8: w.W0 = sel; break;
        case 9: w.W9 = sel; break;
        case 10: w.W14 = sel; break;
        case 11: w.W20 = sel; break;
        case 13: m.gSpeakerMode()[h] = sel; break;
        default: break;
    }
}

void frmMain::Check1_Click(int index) {
    Model& m = app_.model;
    if (m.gEditTarget != 2 && m.gEditTarget != 3) return;
    if (index < 0 || index >= static_cast<int>(Check1.size())) return;
    HyperSettings& w = m.gHyperInfo()[static_cast<std::size_t>(m.gEditTarget - 2)].Settings;
    std::int16_t* const words[] = {&w.W15, &w.W13, &w.W12, &w.W11, &w.W18, &w.W17, &w.W16, &w.W10, &w.W19};
    *words[index] = Check1[static_cast<std::size_t>(index)]->isChecked() ? 1 : 0;
}

}  // namespace kt::ui
