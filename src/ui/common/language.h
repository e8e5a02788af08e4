// The current language in the windows: the texts of widgets that carry text identifiers,
// the program's font, and Qt's own texts.
#pragma once

#include <QFont>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class QObject;
class QTabWidget;
class QTranslator;
class QWidget;

namespace kt {
struct App;
}

namespace kt::ui {

// Identifier properties read by ApplyLanguageToForm. They stay on the widgets, so every
// application (after a language change too) finds them again.
inline constexpr const char* kTextIdProperty = "ktTag";         // caption / window title
inline constexpr const char* kToolTipIdProperty = "ktToolTip";  // tool tip
inline constexpr const char* kTabTextIdsProperty = "ktTabTags";      // QList<int>, per tab
inline constexpr const char* kTabToolTipIdsProperty = "ktTabToolTips";  // QList<int>, per tab

// A caption without its mnemonic marker: "&New" gives "New", "新建(&N)" gives "新建",
// "A && B" gives "A & B".
QString StripMnemonic(const QString& caption);
// A tool tip that shows `text` as it is: Qt renders a tip that looks like markup as rich
// text, so such a text is handed over already escaped. Tool tips from the language files
// also lose their mnemonic marker first.
QString PlainToolTip(const QString& text);

// The program's font, the same in every window and dialog: the language's font (texts 20
// and 21) over Arial 9, the font the dialogs are laid out for.
QFont ProgramFont(const App& app);

// Marks a widget, action or menu with its caption and tool tip identifiers (0: none).
void SetTextIds(QObject* object, int captionId, int toolTipId = 0);
// Marks each tab of a tab widget with its caption and tool tip identifiers (0: none).
void SetTabTextIds(QTabWidget* tabs, const QList<int>& captionIds, const QList<int>& toolTipIds = {});

// Window title from the window's caption identifier; font from texts 20 (name) and 21
// (size); then every widget, menu item, tab and toolbar button below the window takes its
// texts. A menu item whose text is a number takes that number as its identifier. Anything
// without a usable identifier is left alone.
void ApplyLanguageToForm(const App& app, QWidget* form);

// The captions of the form's buttons named "CommandClose" and "CommandHelp" from the
// built-in tables, in the current language.
void SetCloseButtonText(const App& app, QWidget* form);
void SetHelpButtonText(const App& app, QWidget* form);
void SetCloseHelpTexts(const App& app, QWidget* form);

// Qt's own texts (standard buttons, file, print and page-setup dialogs) in the program's
// language, from Qt's translations in the Qt translations folder. They stay installed on the
// application while this object lives.
class QtTranslations {
public:
    QtTranslations();
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    // Replaces the translations installed before with those of `langIndex` (1 English: Qt's
    // own texts need none, 2 Chinese); false when a translation is missing (Qt's texts then
    // stay English).
    bool Follow(int langIndex);

private:
    std::vector<std::unique_ptr<QTranslator>> installed_;
};

}  // namespace kt::ui
