/*
 * Tests the about box, the language dialog together with the main window, the model dialog, the
 * initial-settings dialog and the splash window. Each test builds its Qt widgets on the fixture's
 * app and drives them directly or through QTest key and mouse events. Warnings are answered in
 * advance through the fixture's recorded prompts. Settings and data files are written under the
 * fixture's directory. The language test snapshots every text the main window shows, then checks
 * each one against the language files read from disk. The model tests first save a band-1 default
 * data file, so that a confirmed band change has data to load.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <fstream>
#include <map>
#include <memory>
#include <set>

#include "common/qt_wait.h"
#include "core/default_data.h"
#include "core/disk_form.h"
#include "image/change_detection.h"
#include "image/data_files.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "read_only_view_expect.h"
#include "shipped_language_fixture.h"
#include "ui/common/grid_control.h"
#include "ui/common/twips.h"
#include "ui/main/frm_about.h"
#include "ui/main/frm_init.h"
#include "ui/main/frm_language.h"
#include "ui/main/frm_main.h"
#include "ui/main/frm_model.h"
#include "ui/main/frm_splash.h"

namespace kt::ui {
namespace {

namespace fs = std::filesystem;

// Turns a std::string into a QString so that expected texts can be compared with widget texts.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Adds nothing of its own: the tests use the fixture's app, directory, language helpers and
// recorded prompts as they are.
class SmallDialogsTest : public test::ShippedLanguageFixture {};

// ---- About box ----

TEST_F(SmallDialogsTest, AboutShowsTitleVersionAndTexts) {
    // The box reads its texts from the language that is current when it is built. That is why the
    // second box, built after the switch, shows the language-2 texts.
    frmAbout about(app);
    EXPECT_EQ(about.windowTitle(), Q(LangText(app, 5052)));
    EXPECT_EQ(about.lblTitle->text(), "KT_38W_CP");
    EXPECT_EQ(about.lblVersion->text(), Q(LangText(app, 2200) + " 1.0.1"));
    EXPECT_EQ(about.lblDisclaimer->text(), Q(LangText(app, 2100)));
    EXPECT_EQ(about.lblDescription->text(), Q(LangText(app, 2101)));
    EXPECT_EQ(about.cmdOK->text(), Q(LangText(app, 101)));
    EXPECT_TRUE(about.cmdOK->isDefault());
    // findChild gives nullptr when no child has that name, so the system-info button is never
    // created at all.
    EXPECT_EQ(about.findChild<QPushButton*>("cmdSysInfo"), nullptr);  // never offered

    SetLanguage(app.texts, 2);
    frmAbout chinese(app);
    EXPECT_EQ(chinese.lblVersion->text(), Q(TextIn(2, 2200) + " 1.0.1"));
    EXPECT_EQ(chinese.windowTitle(), Q(TextIn(2, 5052)));

    // Both ways of closing are checked, the OK button and the Escape key, and each must hide the
    // box.
    for (bool esc : {false, true}) {
        frmAbout box(app);
        box.show();
        if (esc)
            QTest::keyClick(&box, Qt::Key_Escape);
        else
            box.cmdOK->click();
        EXPECT_FALSE(box.isVisible()) << esc;
    }
}

// ---- Language dialog with the main window ----

// Every text the main window shows, keyed by the widget's place in the window.
std::map<QString, QString> WindowTexts(frmMain& w) {
    // The keys carry a running index in findChildren order, so two widgets of the same class and
    // name do not overwrite each other. Comparing two snapshots of one window therefore relies on
    // that order staying the same.
    std::map<QString, QString> texts;
    texts["title"] = w.windowTitle();
    int n = 0;
    for (QWidget* c : w.findChildren<QWidget*>()) {
        // For example, the fourth child, a QLabel named Label1_0, gets the key
        // "3#QLabel:Label1_0". Its tooltip goes under that key plus "/tip", and combo entry i goes
        // under "/i".
        const QString key = QString("%1#%2:%3").arg(n++).arg(c->metaObject()->className(), c->objectName());
        if (!c->toolTip().isEmpty()) texts[key + "/tip"] = c->toolTip();
        if (auto* l = qobject_cast<QLabel*>(c)) texts[key] = l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(c)) texts[key] = b->text();
        if (auto* g = qobject_cast<QGroupBox*>(c)) texts[key] = g->title();
        if (auto* cb = qobject_cast<QComboBox*>(c))
            for (int i = 0; i < cb->count(); ++i) texts[key + "/" + QString::number(i)] = cb->itemText(i);
    }
    n = 0;
    // Actions are counted from zero again with their own key prefix, so their keys never clash
    // with widget keys.
    for (QAction* a : w.findChildren<QAction*>()) {
        const QString key = QString("action%1:%2").arg(n++).arg(a->objectName());
        texts[key] = a->text();
        // Only tips that carry a text identifier: Qt makes the others from the caption.
        if (a->property("ktToolTip").isValid()) texts[key + "/tip"] = a->toolTip();
    }
    // The iterator walks every tree item depth-first, and each item's first-column text is keyed
    // by its position in that walk.
    QTreeWidgetItemIterator it(w.tree());
    for (n = 0; *it; ++it, ++n) texts[QString("tree%1").arg(n)] = (*it)->text(0);
    // Only the header row of grid 0 is taken: the row-0 text of each column.
    for (int c = 0; c < w.grid(0)->cols(); ++c) texts[QString("head%1").arg(c)] = w.grid(0)->textMatrix(0, c);
    return texts;
}

// Identifier of every value of section OTHER of a language file.
std::map<int, std::string> OtherSection(const fs::path& file) {
    // A plain line scan: section headers switch the flag, lines outside OTHER are skipped, and so
    // are lines with no "=" or with "=" first. Keys that stoi cannot read are dropped by the empty
    // catch. A repeated identifier keeps its last value. For example, "12=abc" gives values[12] =
    // "abc".
    std::map<int, std::string> values;
    std::ifstream in(file);
    std::string line;
    bool other = false;
    while (std::getline(in, line)) {
        // Removing the carriage return lets files with CRLF line ends give texts that compare
        // equal to the window's texts.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '[') {
            // Every header resets the flag, and only the exact header "[OTHER]" turns it on.
            other = line == "[OTHER]";
            continue;
        }
        const auto eq = line.find('=');
        if (!other || eq == std::string::npos || eq == 0) continue;
        try {
            values[std::stoi(line.substr(0, eq))] = line.substr(eq + 1);
        } catch (...) {
        }
    }
    return values;
}

// Picks the entry and confirms it with OK. The dialog must report Accepted, or the switch counts
// as failed.
void ChooseLanguage(App& app, frmMain& w, int entry) {
    FrmLanguage dialog(app, &w);
    dialog.Combo1->setCurrentIndex(entry);
    dialog.CommandOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(SmallDialogsTest, LanguageDialogSwitchesEveryTextAndBack) {
    app.model.gEditTarget = 2;  // the hyper panel is shown too
    frmMain w(app);
    // Taken before any dialog opens. Both the Cancel case and the final switch back are compared
    // against this snapshot.
    const auto english = WindowTexts(w);

    {
        FrmLanguage dialog(app, &w);
        EXPECT_EQ(dialog.windowTitle(), Q(LangText(app, 1503)));
        EXPECT_EQ(dialog.Label1->text(), Q(LangText(app, 1503)));
        ASSERT_EQ(dialog.Combo1->count(), 2);
        EXPECT_EQ(dialog.Combo1->itemText(0), Q(LangText(app, 1501)));
        EXPECT_EQ(dialog.Combo1->itemText(1), Q(LangText(app, 1502)));
        EXPECT_EQ(dialog.Combo1->currentIndex(), 0);
        EXPECT_EQ(dialog.CommandOK->text(), Q(LangText(app, 101)));
        EXPECT_EQ(dialog.CommandCancel->text(), Q(LangText(app, 102)));
        dialog.Combo1->setCurrentIndex(1);
        dialog.CommandCancel->click();  // Cancel changes nothing
    }
    // After Cancel the language index is still 1 and every text is the same.
    EXPECT_EQ(app.texts.gLangIndex, 1);
    EXPECT_EQ(WindowTexts(w), english);

    ChooseLanguage(app, w, 1);
    EXPECT_EQ(app.texts.gLangIndex, 2);
    EXPECT_EQ(app.texts.gLangFile, "\\language\\chinese.ini");
    EXPECT_EQ(app.texts.gLangFileName, "english.ini");  // the start's choice stays
    const auto chinese = WindowTexts(w);
    // Equal sizes mean the same widgets, actions, tree items and columns exist after the switch,
    // so the at() look-ups below find every key.
    ASSERT_EQ(chinese.size(), english.size());

    // Every text that is an English language text has become a Chinese text of the same
    // identifier. Not translated: the fixed column heads "Left" and "Right", the fixed
    // entries "VFO" and "CH", and the custom-tone entry, which keeps the language in which
    // it was first added.
    const auto en = OtherSection(dir / "language" / "english.ini");
    const auto zh = OtherSection(dir / "language" / "chinese.ini");
    // Maps each English text to every Chinese text that shares an identifier with it. One English
    // text can sit under several identifiers, so any of their Chinese texts is accepted.
    std::map<std::string, std::set<std::string>> translations;
    for (const auto& [id, text] : en)
        if (zh.count(id)) translations[text].insert(zh.at(id));
    // Matches on parts of the key: the object name after the colon, or a combo entry position.
    const auto fixed = [](const QString& key) {
        return key.contains(":Label2_") || key.contains(":Combo2_11/") ||
               (key.contains("CTCSS/51") && key.contains("QComboBox"));
    };
    int switched = 0;
    for (const auto& [key, text] : english) {
        const auto t = translations.find(text.toStdString());
        // Empty texts are skipped, as are texts that are no English language text and the fixed
        // texts.
        if (text.isEmpty() || t == translations.end() || fixed(key)) continue;
        EXPECT_TRUE(t->second.count(chinese.at(key).toStdString())) << key.toStdString() << ": "
                                                                     << text.toStdString() << " -> "
                                                                     << chinese.at(key).toStdString();
        if (chinese.at(key) != text) ++switched;
    }
    // Requiring more than 40 changed texts makes sure the switch really happened and the test did
    // not pass by skipping everything.
    EXPECT_GT(switched, 40);
    EXPECT_EQ(w.Label1[0]->text(), Q(TextIn(2, 7001)));
    // The Chinese column head is expected on two lines, built by putting a line break before its
    // "(".
    EXPECT_EQ(w.grid(0)->textMatrix(0, 1), Q(TextIn(2, 1101)).replace("(", "\r\n("));  // two lines

    // The dialog opened in Chinese shows the Chinese entry, and OK without a change still
    // reloads the window's texts.
    {
        FrmLanguage dialog(app, &w);
        EXPECT_EQ(dialog.Combo1->currentIndex(), 1);
        EXPECT_EQ(dialog.windowTitle(), Q(TextIn(2, 1503)));
        // The label is overwritten first, so only a reload on OK can bring back the Chinese text
        // checked below.
        w.Label1[0]->setText("stale");
        dialog.CommandOK->click();
    }
    EXPECT_EQ(w.Label1[0]->text(), Q(TextIn(2, 7001)));

    // Switching back must give a snapshot equal to the English one, including the texts the loop
    // above skipped.
    ChooseLanguage(app, w, 0);
    EXPECT_EQ(app.texts.gLangIndex, 1);
    EXPECT_EQ(WindowTexts(w), english);
}

// ---- Model dialog ----

class ModelDialogTest : public SmallDialogsTest {
protected:
    // Writes the band-1 default data file with a single channel named BAND2 from a separate App.
    // It then starts app on new data and gives it an unsaved channel named MINE, which a confirmed
    // band change must drop.
    void SetUp() override {
        SmallDialogsTest::SetUp();
        // The loader is a member, so the pointer app holds stays valid for the whole test.
        app.initDataLoader = &loader;
        // The default data file of band type 1 holds one channel of its own.
        App source;
        source.paths = app.paths;
        SetBandTypeTexts(source, 1);
        source.model.gChannels[0].ChannelNo = 1;
        source.model.gChannels[0].Used = 1;
        source.model.gChannels[0].RxFreq = "014400000";
        source.model.gChannels[0].Name = "BAND2";
        source.model.gChannelCount() = 1;
        source.model.gRadioData.BandType = 1;
        fs::create_directories(dir / "Init");
        // SaveDataFile writes to the file named here, which is the Init file for band type 1.
        source.model.gDataFileName = (dir / "Init" / "KT-38W_1.dat").string();
        EXPECT_TRUE(SaveDataFile(source));
        NewData(app);
        // Unsaved changes the band change drops.
        app.model.gChannels[0].Name = "MINE";
        app.model.gChannelCount() = 1;
    }

    DataFileInitLoader loader;
};

TEST_F(ModelDialogTest, ShowsModelAndBandText) {
    FrmModel dialog(app);
    EXPECT_EQ(dialog.windowTitle(), Q(LangText(app, 2300)));
    EXPECT_EQ(dialog.Label1[0]->text(), Q(LangText(app, 2301)));
    EXPECT_EQ(dialog.Label1[1]->text(), Q(LangText(app, 2302)));
    // QRect::right() is x + width − 1, hence the + 1. Each combo must start 50 twips, in pixels,
    // after its label's right edge.
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(dialog.Label1[i]->geometry().right() + 1 + TwipsToPixelsX(50), dialog.Combo1[i]->x()) << i;
    ASSERT_EQ(dialog.Combo1[0]->count(), 1);
    EXPECT_EQ(dialog.Combo1[0]->currentText(), "KT-38W");
    test::ExpectReadOnlyView(dialog.Combo1[0]);
    ASSERT_EQ(dialog.Combo1[1]->count(), 2);
    EXPECT_EQ(dialog.Combo1[1]->itemText(0), "Band 1");
    EXPECT_EQ(dialog.Combo1[1]->itemText(1), "Band 2");
    EXPECT_EQ(dialog.Combo1[1]->currentIndex(), 0);
    // Read-only, not disabled: the ranges show in the normal text colour, and Tab passes
    // them by.
    test::ExpectReadOnlyView(dialog.Text1);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    dialog.Combo1[1]->setFocus();
    // Tab from the band list goes straight to OK, passing by the read-only ranges box.
    QTest::keyClick(dialog.Combo1[1], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.CommandOK);
    EXPECT_EQ(dialog.Text1->toPlainText(), "Rx(136 - 174 MHz) Tx(136 - 174 MHz)\nRx(220 - 260 MHz)\n"
                                           "Rx(350 - 399 MHz)\nRx(400 - 470 MHz) Tx(400 - 470 MHz)");
    // Choosing "Band 2" shows its ranges at once and changes nothing else.
    dialog.Combo1[1]->setCurrentIndex(1);
    EXPECT_EQ(dialog.Text1->toPlainText(), "Rx(144 - 146 MHz) Tx(144 - 146 MHz)\nRx(220 - 260 MHz)\n"
                                           "Rx(350 - 399 MHz)\nRx(430 - 440 MHz) Tx(430 - 440 MHz)");
    // Choosing a band only previews its ranges: the band type stays 0 and no prompt has appeared.
    EXPECT_EQ(app.bands.gBandType, 0);
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(ModelDialogTest, OkAndCancelWithTheBandChange) {
    // The snapshots are taken in disk form, so the checks below are byte for byte.
    const auto before = ToDisk(app.model.gRadioData);
    const auto channelBefore = ToDisk(app.model.gChannels[0]);
    struct Case {
        const char* what;
        bool dialogOk;
        int band;
        // When set, it is queued as the answer to the warning, and exactly one prompt must then be
        // shown; when empty, none may be.
        std::optional<platform::PromptAnswer> warning;  // none: no warning expected
    };
    const Case keeps[] = {
        {"Cancel after choosing Band 2", false, 1, std::nullopt},
        {"OK with the band unchanged", true, 0, std::nullopt},
        {"OK, warning cancelled", true, 1, platform::PromptAnswer::Cancel},
    };
    for (const Case& c : keeps) {
        SCOPED_TRACE(c.what);
        prompts.Clear();
        if (c.warning) prompts.Answer(*c.warning);
        FrmModel dialog(app);
        dialog.Combo1[1]->setCurrentIndex(c.band);
        (c.dialogOk ? dialog.CommandOK : dialog.CommandCancel)->click();
        EXPECT_NE(dialog.result(), -1);
        EXPECT_EQ(prompts.shown().size(), c.warning ? 1u : 0u);
        EXPECT_EQ(app.bands.gBandType, 0);
        // A band-table value that a confirmed change to band 2 turns into "430", as the next test
        // shows.
        EXPECT_EQ(app.bands.gHyperLow[6], "400");
        EXPECT_EQ(ToDisk(app.model.gRadioData), before);
        EXPECT_EQ(ToDisk(app.model.gChannels[0]), channelBefore);
    }
}

// With the warning answered OK, the band type and band tables switch. The working data is replaced
// by the band file's one channel, and MINE is gone.
TEST_F(ModelDialogTest, ConfirmedBandChangeGivesTheBandsDefaultData) {
    frmMain w(app);
    prompts.Clear();
    prompts.Answer(platform::PromptAnswer::Ok);
    FrmModel dialog(app, &w);
    dialog.Combo1[1]->setCurrentIndex(1);
    dialog.CommandOK->click();

    ASSERT_EQ(prompts.shown().size(), 1u);
    const auto& shown = prompts.shown()[0];
    EXPECT_EQ(shown.text, "Frequency data will be cleared.");
    EXPECT_EQ(shown.title, "Warning");
    EXPECT_EQ(shown.icon, platform::PromptIcon::Warning);
    EXPECT_EQ(shown.buttons, platform::PromptButtons::OkCancel);
    EXPECT_FALSE(dialog.isVisible());

    EXPECT_EQ(app.bands.gBandType, 1);
    EXPECT_EQ(app.bands.gHyperLow[6], "430");
    ASSERT_EQ(app.model.gChannelCount(), 1);
    EXPECT_EQ(app.model.gChannels[0].Name.Trimmed(), "BAND2");
    // Data just loaded from the default file counts as unmodified.
    EXPECT_FALSE(IsDataModified(app));
    // The window shows the new data.
    EXPECT_EQ(w.grid(0)->textMatrix(1, 1), "144.00000");
    EXPECT_EQ(w.grid(0)->textMatrix(1, 3), "BAND2");
}

// ---- Initial-settings dialog ----

TEST_F(SmallDialogsTest, InitialSettingsStoresTheFactoryFrequenciesFlag) {
    // The settings file is written beforehand, so that the values the dialog stores can be read
    // back from it.
    const fs::path settings = platform::SettingsFilePath(app.paths);
    test::WriteFileText(settings, "[language]\nIsFirstRun=0\nFactoryFres=1\n");
    app.settings.gFactoryFres = 1;

    {
        FrmInit cancelled(app);
        cancelled.Check1->setChecked(false);
        // Cancel after unchecking must leave both the in-memory flag and the file value at 1.
        cancelled.CommandCancel->click();
    }
    EXPECT_EQ(app.settings.gFactoryFres, 1);
    EXPECT_EQ(platform::GetProfileString(settings, "language", "FactoryFres", "", 16), "1");

    FrmInit dialog(app);
    EXPECT_EQ(dialog.windowTitle(), Q(LangText(app, 1411)));
    EXPECT_EQ(dialog.Check1->text(), Q(LangText(app, 1412)));
    EXPECT_EQ(dialog.CommandOK->text(), Q(LangText(app, 101)));
    EXPECT_TRUE(dialog.Check1->isChecked());
    // The box starts checked because the flag is 1, so this click turns it off.
    dialog.Check1->click();
    dialog.CommandOK->click();
    EXPECT_EQ(app.settings.gFactoryFres, 0);
    EXPECT_EQ(platform::GetProfileString(settings, "language", "FactoryFres", "", 16), "0");
    // Storing the flag leaves the other key in the same section as it was.
    EXPECT_EQ(platform::GetProfileString(settings, "language", "IsFirstRun", "", 16), "0");

    // The next default data file keeps only the channels numbered up to 4.
    App source;
    source.paths = app.paths;
    // Six used channels numbered 1 to 6. With the flag now 0, loading this file must leave four
    // channels.
    for (int i = 0; i < 6; ++i) {
        ChannelInfo& ch = source.model.gChannels[static_cast<std::size_t>(i)];
        ch.ChannelNo = static_cast<std::int16_t>(i + 1);
        ch.Used = 1;
        ch.RxFreq = "014500000";
    }
    source.model.gChannelCount() = 6;
    source.model.gDataFileName = (dir / "default.dat").string();
    ASSERT_TRUE(SaveDataFile(source));
    LoadInitFile(app, dir / "default.dat");
    EXPECT_EQ(app.model.gChannelCount(), 4);
}

// ---- Splash window ----

TEST_F(SmallDialogsTest, SplashShowsTheMainWindowOnceAtClickOrTimer) {
    // Runs once closing by a click on the logo and once letting the timer close it. Either way the
    // callback must run exactly once.
    for (bool click : {true, false}) {
        SCOPED_TRACE(click ? "click" : "timer");
        int shown = 0;
        frmSplash splash(app, [&] { ++shown; });
        splash.show();
        EXPECT_TRUE(splash.Timer1.isActive());
        EXPECT_EQ(splash.Timer1.interval(), 2000);
        // The size is given in twips and converted to pixels on each axis.
        EXPECT_EQ(splash.size(), QSize(TwipsToPixelsX(9810), TwipsToPixelsY(6870)));
        if (click) {
            QTest::mouseClick(splash.picLogo, Qt::LeftButton);
            EXPECT_EQ(shown, 1);
            EXPECT_FALSE(splash.isVisible());
            EXPECT_FALSE(splash.Timer1.isActive());
            QTest::mouseClick(splash.picLogo, Qt::LeftButton);
            // The restarted 1 ms timer forces a late tick. The wait lasts until that tick has run
            // and the timer has stopped, and shown must still be 1.
            splash.Timer1.start(1);  // a late tick does not show it again
            ASSERT_TRUE(test::EventsUntil([&] { return !splash.Timer1.isActive(); }));
        } else {
            EXPECT_EQ(shown, 0);
            // Nothing is shown before the event loop runs; the wait lasts until the 2000 ms timer
            // fires the callback.
            ASSERT_TRUE(test::EventsUntil([&] { return shown > 0; }));
            EXPECT_FALSE(splash.isVisible());
        }
        EXPECT_EQ(shown, 1);
    }
}

TEST_F(SmallDialogsTest, SplashPictureFollowsTheLanguage) {
    // Missing files: a drawn picture per language.
    const QImage drawnEnglish = frmSplash::StartPicture(app).toImage();
    EXPECT_FALSE(drawnEnglish.isNull());
    SetLanguage(app.texts, 2);
    const QImage drawnChinese = frmSplash::StartPicture(app).toImage();
    // The drawn pictures must differ between the two languages.
    EXPECT_NE(drawnEnglish, drawnChinese);

    // A start picture beside the program is taken as it is.
    QImage file(40, 30, QImage::Format_RGB32);
    file.fill(Qt::red);
    // The picture is written in PNG format under a .jpg name. The size check shows it is loaded
    // all the same while language 2 is current.
    ASSERT_TRUE(file.save(QString::fromStdString((dir / "StartC.jpg").string()), "PNG"));
    EXPECT_EQ(frmSplash::StartPicture(app).size(), QSize(40, 30));
    // Back in language 1 the picture is drawn again, identical to the first one, so this file is
    // used only for language 2.
    SetLanguage(app.texts, 1);
    EXPECT_EQ(frmSplash::StartPicture(app).toImage(), drawnEnglish);
}

}  // namespace
}  // namespace kt::ui
