// The length limit of the boxes, wherever a dialog uses it: a full box refuses what is
// typed or pasted into it, and a paste takes only as much as fits, the held text kept whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>
#include <string>

#include "settings_dialog_fixture.h"
#include "ui/common/dialog_input.h"
#include "ui/common/form_mirror.h"
#include "ui/main/radio_commands.h"
#include "ui/settings/frm_option.h"

namespace kt::ui {
namespace {

// A box under test: its window, the box, its limit and how the program fills it.
struct LimitedBox {
    std::shared_ptr<QDialog> window;
    QLineEdit* box = nullptr;
    int limit = 0;
    std::function<void(const QString&)> hold;
};

class BoxLengthTest : public test::SettingsDialogFixture {
protected:
    // The rule by itself, as the radio password dialog uses it.
    LimitedBox Bare() {
        auto window = std::make_shared<QDialog>();
        auto* box = new QLineEdit(window.get());
        BoxInput digits{DigitChar};
        digits.maxLength = 4;
        InstallBoxInput(box, digits);
        return {window, box, 4, [box](const QString& t) { SetBoxTextByCode(box, t); }};
    }
    // A box of a dialog state: the limit comes from its control through the mirror.
    LimitedBox Option(const char* name, int limit) {
        app.model.gOptionInfo().PassWordOn = 1;
        auto dialog = std::make_shared<FrmOption>(app);
        FrmOption* d = dialog.get();
        auto* box = d->findChild<QLineEdit*>(name);
        return {dialog, box, limit, [d, name](const QString& t) {
                    d->mirror().UserAction([&] { d->state().Text(name).SetText(t.toStdString()); });
                }};
    }
    LimitedBox PassWord() {
        auto dialog = std::make_shared<FrmPassWord>(app, "", nullptr);
        QLineEdit* box = dialog->Text1;
        return {dialog, box, 4, [box](const QString& t) { box->setText(t); }};
    }
};

TEST_F(BoxLengthTest, AFullBoxTakesNothingMoreAndAPasteOnlyWhatFits) {
    enum class Way { Typed, Pasted };
    enum class At { Start, Middle, End };
    struct Case {
        Way way;
        At at;
        bool full;
    };
    std::vector<Case> cases;
    for (Way way : {Way::Typed, Way::Pasted})
        for (At at : {At::Start, At::Middle, At::End})
            for (bool full : {true, false}) cases.push_back({way, at, full});

    const std::vector<std::pair<const char*, std::function<LimitedBox()>>> boxes = {
        {"rule", [this] { return Bare(); }},
        {"options password", [this] { return Option("Text2", 7); }},
        {"options scrambler", [this] { return Option("Text4_0", 4); }},
        {"radio password", [this] { return PassWord(); }},
    };
    for (const auto& [what, make] : boxes) {
        LimitedBox b = make();
        b.window->show();
        QApplication::setActiveWindow(b.window.get());
        b.box->setFocus();
        for (const Case& c : cases) {
            // A full box holds "1234..." up to its limit; the other holds "12". Two keys
            // typed in a row land side by side. A paste brings a character the box refuses,
            // so what fits is counted after the rule.
            const QString held = c.full ? QString("1234567").left(b.limit) : QString("12");
            const int pos = c.at == At::Start ? 0 : c.at == At::Middle ? 1 : static_cast<int>(held.size());
            const QString added = c.way == Way::Typed ? QString("89") : QString::fromUtf8("8\u00e990");
            const QString fits = QString(added).remove(QChar(0xE9)).left(b.limit - held.size());
            const QString expected = held.left(pos) + fits + held.mid(pos);

            b.hold(held);
            ASSERT_EQ(b.box->text().toStdString(), held.toStdString()) << what;
            b.box->setCursorPosition(pos);
            if (c.way == Way::Typed) QTest::keyClicks(b.box, added);
            else b.box->insert(added);  // what a paste or a drop ends in
            EXPECT_EQ(b.box->text().toStdString(), expected.toStdString()) << what << (c.way == Way::Typed ? " typed" : " pasted") << " at "
                                               << pos << (c.full ? " full" : "");
        }
        b.window->close();
    }
}

}  // namespace
}  // namespace kt::ui
