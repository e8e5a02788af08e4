/*
 * Builds the FrmSpecial dialog's widgets in twips, named after the controls FrmSpecialState
 * registers. It then loads the state, binds a FormMirror to the dialog, and routes focus loss and
 * OK through the mirror. Frame2 and Frame4 share one rectangle, and the state shows at most one of
 * them, depending on the chosen call type. OK accepts the dialog only when the state's CommandOK
 * succeeds.
 */
#include "ui/fivetone/call_code_builder.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/common/dialog_input.h"
#include "ui/common/form_mirror.h"
#include "ui/fivetone/release_focus.h"
#include "ui/common/language.h"
#include "ui/common/twips.h"

namespace kt::ui {
namespace {

template <typename W>
W* Make(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* widget = new W(parent);
    widget->setObjectName(name);
    widget->setGeometry(TwipsToPixelsX(x), TwipsToPixelsY(y), TwipsToPixelsX(w), TwipsToPixelsY(h));
    return widget;
}

}  // namespace

FrmSpecial::FrmSpecial(App& app, Frm5ToneState& five, QWidget* parent) : QDialog(parent), state_(app, five) {
    setObjectName("FrmSpecial");
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(ProgramFont(app));
    // 7095 by 3255 twips is 473 by 217 pixels at 96 DPI.
    resize(TwipsToPixelsX(7095), TwipsToPixelsY(3255));

    auto* frame1 = Make<QGroupBox>(this, "Frame1", 0, 120, 6975, 1815);
    Make<QComboBox>(frame1, "Combo1_0", 3480, 240, 1095, 345);
    // Labels start as a placeholder square and are moved to the left of their control by
    // PlaceLabelLeftOf at the end of the constructor.
    Make<QLabel>(frame1, "Label1_0", 0, 0, 100, 100);
    Make<QComboBox>(frame1, "Combo1_1", 3480, 720, 3375, 345);
    Make<QLabel>(frame1, "Label1_1", 0, 0, 100, 100);
    auto* ok = Make<QPushButton>(frame1, "CommandOK", 3480, 1320, 975, 375);
    auto* cancel = Make<QPushButton>(frame1, "CommandCancel", 4560, 1320, 975, 375);

    auto* frame2 = Make<QGroupBox>(this, "Frame2", 0, 2040, 6975, 1095);
    auto* called0 = Make<QLineEdit>(frame2, "Text1_0", 1800, 360, 735, 270);
    Make<QLabel>(frame2, "Label2_0", 0, 0, 100, 100);
    auto* data = Make<QLineEdit>(frame2, "Text2", 4200, 360, 1815, 270);
    Make<QLabel>(frame2, "Label3", 0, 0, 100, 100);
    auto* frame4 = Make<QGroupBox>(this, "Frame4", 0, 2040, 6975, 1095);
    auto* called1 = Make<QLineEdit>(frame4, "Text1_1", 1800, 360, 735, 270);
    Make<QLabel>(frame4, "Label2_1", 0, 0, 100, 100);
    Make<QComboBox>(frame4, "Combo3", 5160, 360, 1575, 345);
    Make<QLabel>(frame4, "Label5", 0, 0, 100, 100);

    // Called ids accept digits and A or a, while the data box accepts digits and ASCII letters.
    const CharRule calledId = [](char32_t c) { return (c >= '0' && c <= '9') || c == 'A' || c == 'a'; };
    int i = 0;
    for (QLineEdit* box : {called0, called1}) {
        box->setAlignment(Qt::AlignCenter);
        InstallBoxInput(box, {calledId, true, true, true, true});
        // i is captured by value, so the first box checks Text1_0 and the second Text1_1. A null
        // mirror_, as left by the destructor, skips the check.
        InstallFocusLost(box, [this, i] {
            if (mirror_ != nullptr) mirror_->UserAction([this, i] { state_.Text1LostFocus(i); });
        });
        ++i;
    }
    data->setAlignment(Qt::AlignCenter);
    InstallBoxInput(data, {[](char32_t c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); },
                           true, true, true, true});
    connect(ok, &QPushButton::clicked, this, [this] { OnOk(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });

    // Load runs before the mirror is created and bound, so the mirror starts over the loaded
    // captions, items and texts.
    state_.Load();
    mirror_ = new FormMirror(state_, this);
    mirror_->BindAll();
    const std::pair<const char*, const char*> labels[] = {{"Label1_0", "Combo1_0"}, {"Label1_1", "Combo1_1"},
                                                          {"Label2_0", "Text1_0"},  {"Label3", "Text2"},
                                                          {"Label2_1", "Text1_1"},  {"Label5", "Combo3"}};
    for (const auto& [label, control] : labels)
        PlaceLabelLeftOf(findChild<QWidget*>(label), findChild<QWidget*>(control), 100);
    InstallEnterAsTabOnDialog(this);
}

FrmSpecial::~FrmSpecial() {
    delete mirror_;  // before the state it watches; no focus rule runs from here on
    mirror_ = nullptr;
    ReleaseFocus(this);
}

void FrmSpecial::OnOk() {
    bool done = false;
    // CommandOK returns false when a check fails, such as a short called id or a PTT-ID code that
    // is too long, and the dialog then stays open.
    mirror_->UserAction([&] { done = state_.CommandOK(); });
    if (done) accept();
}

}  // namespace kt::ui
