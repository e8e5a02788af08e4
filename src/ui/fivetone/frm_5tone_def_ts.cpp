/*
 * Lays out the user-defined standard's 16 frequency boxes in two columns of eight, each with a
 * digit label, and ties them to Frm5ToneDefTSState through a FormMirror. Each box's focus loss
 * runs the state's range repair. OK tells the state which box still holds the focus, so that box
 * is repaired before everything is stored. The state is loaded before the mirror binds, so the
 * boxes open showing the working copy's frequencies.
 */
#include "ui/fivetone/frm_5tone_def_ts.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/common/dialog_input.h"
#include "ui/common/form_mirror.h"
#include "ui/fivetone/release_focus.h"
#include "ui/common/language.h"
#include "ui/common/twips.h"

namespace kt::ui {

Frm5ToneDefTS::Frm5ToneDefTS(App& app, QWidget* parent) : QDialog(parent), state_(app) {
    setObjectName("Frm5ToneDefTS");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(ProgramFont(app));
    setFixedSize(TwipsToPixelsX(4200), TwipsToPixelsY(4575));
    for (int i = 0; i < Frm5ToneDefTSState::kBoxes; ++i) {
        // Boxes 0 to 7 go in the left column and 8 to 15 in the right, at y = 360 + 360 (i % 8).
        // So box 9 sits at (2640, 720), beside box 1.
        const int x = i < 8 ? 720 : 2640;
        const int y = 360 + 360 * (i % 8);
        auto* box = new QLineEdit(this);
        box->setObjectName(QString("Text1_%1").arg(i));
        box->setGeometry(TwipsRect(x, y, 1095, 285));
        box->setAlignment(Qt::AlignCenter);
        InstallBoxInput(box, {DecimalChar, false, true, true, true});
        InstallFocusLost(box, [this, i] {
            if (mirror_ != nullptr) mirror_->UserAction([this, i] { state_.Text1LostFocus(i); });
        });
        auto* label = new QLabel(this);
        label->setObjectName(QString("Label1_%1").arg(i));
        // Each digit label ends 40 twips before its box: it starts 240 twips to the left and is
        // 200 twips wide.
        label->setGeometry(TwipsToPixelsX(x - 240), TwipsToPixelsY(y), TwipsToPixelsX(200), TwipsToPixelsY(285));
        label->setStyleSheet("color: rgb(0, 0, 192);");
    }
    auto* ok = new QPushButton(this);
    ok->setObjectName("CommandOK");
    ok->setGeometry(TwipsRect(600, 3720, 1335, 375));
    auto* cancel = new QPushButton(this);
    cancel->setObjectName("CommandCancel");
    cancel->setGeometry(TwipsRect(2160, 3720, 1335, 375));
    connect(ok, &QPushButton::clicked, this, [this] { OnOk(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });

    state_.Load();
    mirror_ = new FormMirror(state_, this);
    mirror_->BindAll();
    InstallEnterAsTabOnDialog(this);
}

Frm5ToneDefTS::~Frm5ToneDefTS() {
    delete mirror_;  // before the state it watches; no focus rule runs from here on
    mirror_ = nullptr;
    ReleaseFocus(this);
}

void Frm5ToneDefTS::OnOk() {
    // focused stays -1 when no box has the focus. That box's own focus-lost repair has not run
    // yet, so CommandOK runs it first.
    int focused = -1;
    for (int i = 0; i < Frm5ToneDefTSState::kBoxes; ++i) {
        if (mirror_->WidgetOf(Frm5ToneDefTSState::Indexed("Text1", i)) == QApplication::focusWidget()) focused = i;
    }
    mirror_->UserAction([&] { state_.CommandOK(focused); });
    // The dialog always closes: CommandOK refuses nothing and simply skips boxes it cannot store.
    accept();
}

}  // namespace kt::ui
