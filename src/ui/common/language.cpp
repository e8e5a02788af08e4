#include "ui/common/language.h"

#include <QRegularExpression>
#include <QTextDocument>

#include <optional>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QSet>
#include <QTabWidget>
#include <QTranslator>
#include <QVariant>
#include <QWidget>

#include "core/app.h"
#include "core/lang_texts.h"
#include "ui/common/byte_font.h"

namespace kt::ui {
namespace {

// An identifier above 0 read from a property holding a number or a numeric text.
std::optional<int> IdFromVariant(const QVariant& value) {
    if (!value.isValid()) return std::nullopt;
    bool ok = false;
    int id = value.toString().trimmed().toInt(&ok);
    if (!ok || id <= 0) return std::nullopt;
    return id;
}

std::optional<int> IdOf(const QObject* object, const char* property) {
    return IdFromVariant(object->property(property));
}

QString Text(const App& app, int id) { return QString::fromStdString(LangText(app, id)); }

// A tool tip shows a caption without its mnemonic marker ("&New", "新建(&N)") and never as
// rich text, whatever the language file holds.
QString TipText(const App& app, int id) { return PlainToolTip(StripMnemonic(Text(app, id))); }

QList<int> IdList(const QObject* object, const char* property) {
    QList<int> ids;
    const QVariant value = object->property(property);
    if (!value.isValid()) return ids;
    for (const QVariant& item : value.toList()) ids.append(IdFromVariant(item).value_or(0));
    return ids;
}

// Menu items and toolbar buttons. A menu item designed with its identifier as caption keeps
// that identifier in its property, so the next application still finds it.
void ApplyToAction(const App& app, QAction* action) {
    if (action->isSeparator()) return;
    std::optional<int> captionId = IdOf(action, kTextIdProperty);
    if (!captionId) {
        captionId = IdFromVariant(action->text());
        if (captionId) action->setProperty(kTextIdProperty, *captionId);
    }
    if (captionId) action->setText(Text(app, *captionId));
    if (auto tipId = IdOf(action, kToolTipIdProperty)) action->setToolTip(TipText(app, *tipId));
}

void ApplyToTabs(const App& app, QTabWidget* tabs) {
    const QList<int> captions = IdList(tabs, kTabTextIdsProperty);
    const QList<int> tips = IdList(tabs, kTabToolTipIdsProperty);
    for (int i = 0; i < tabs->count(); ++i) {
        if (i < captions.size() && captions[i] > 0) tabs->setTabText(i, Text(app, captions[i]));
        if (i < tips.size() && tips[i] > 0) tabs->setTabToolTip(i, TipText(app, tips[i]));
    }
}

void ApplyToWidget(const App& app, QWidget* widget) {
    if (auto captionId = IdOf(widget, kTextIdProperty)) {
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setTextFormat(Qt::PlainText);
            label->setText(Text(app, *captionId));
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            button->setText(Text(app, *captionId));
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            box->setTitle(Text(app, *captionId));
        }
    }
    if (auto tipId = IdOf(widget, kToolTipIdProperty)) widget->setToolTip(TipText(app, *tipId));
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) ApplyToTabs(app, tabs);
}

// `font` in the language's family and size; a missing or bad text leaves its part as it is.
// Every window's texts may hold a byte drawn by the byte font.
QFont WithLanguageFont(const App& app, QFont font) {
    const QString family = Text(app, 20);
    if (!family.isEmpty()) font.setFamily(family);
    bool ok = false;
    const int size = Text(app, 21).trimmed().toInt(&ok);
    if (ok && size > 0) font.setPointSize(size);
    return WithByteGlyphs(font);
}

void ApplyFont(const App& app, QWidget* form) { form->setFont(WithLanguageFont(app, form->font())); }

}  // namespace

QString StripMnemonic(const QString& caption) {
    static const QRegularExpression cjkMarker(QStringLiteral("\\(&[^&)]\\)"));
    QString text = caption;
    text.remove(cjkMarker);
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;  // "&&" keeps one "&"
        else if (text[i] == u'&') continue;
        out.append(text[i]);
    }
    return out.trimmed();
}

QString PlainToolTip(const QString& text) {
    if (!Qt::mightBeRichText(text)) return text;
    // Escaped, with its line breaks and blanks kept.
    return Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}

QFont ProgramFont(const App& app) { return WithLanguageFont(app, QFont(QStringLiteral("Arial"), 9)); }

void SetTextIds(QObject* object, int captionId, int toolTipId) {
    if (auto* menu = qobject_cast<QMenu*>(object)) object = menu->menuAction();
    object->setProperty(kTextIdProperty, captionId > 0 ? QVariant(captionId) : QVariant());
    object->setProperty(kToolTipIdProperty, toolTipId > 0 ? QVariant(toolTipId) : QVariant());
}

void SetTabTextIds(QTabWidget* tabs, const QList<int>& captionIds, const QList<int>& toolTipIds) {
    QVariantList captions;
    for (int id : captionIds) captions.append(id);
    QVariantList tips;
    for (int id : toolTipIds) tips.append(id);
    tabs->setProperty(kTabTextIdsProperty, captions);
    tabs->setProperty(kTabToolTipIdsProperty, tips);
}

void ApplyLanguageToForm(const App& app, QWidget* form) {
    if (form == nullptr) return;
    if (auto titleId = IdOf(form, kTextIdProperty)) form->setWindowTitle(Text(app, *titleId));
    ApplyFont(app, form);

    QSet<QAction*> actions;
    for (QAction* action : form->actions()) actions.insert(action);
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        // Popup menus are windows of their own and do not inherit the form's font.
        widget->setFont(form->font());
        ApplyToWidget(app, widget);
        for (QAction* action : widget->actions()) actions.insert(action);
        if (auto* menu = qobject_cast<QMenu*>(widget)) actions.insert(menu->menuAction());
    }
    for (QAction* action : form->findChildren<QAction*>()) actions.insert(action);
    for (QAction* action : actions) ApplyToAction(app, action);
}

void SetCloseButtonText(const App& app, QWidget* form) {
    if (form == nullptr) return;
    if (auto* button = form->findChild<QAbstractButton*>("CommandClose"))
        button->setText(QString::fromStdString(LangPick(app.texts, app.texts.gCloseText)));
}

void SetHelpButtonText(const App& app, QWidget* form) {
    if (form == nullptr) return;
    if (auto* button = form->findChild<QAbstractButton*>("CommandHelp"))
        button->setText(QString::fromStdString(LangPick(app.texts, app.texts.gHelpText)));
}

void SetCloseHelpTexts(const App& app, QWidget* form) {
    SetCloseButtonText(app, form);
    SetHelpButtonText(app, form);
}

QtTranslations::QtTranslations() = default;

// A translator removes itself from the application when it goes.
QtTranslations::~QtTranslations() = default;

bool QtTranslations::Follow(int langIndex) {
    installed_.clear();
    if (langIndex != 2) return true;
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool all = true;
    // Buttons and dialogs, then the serial port's error texts.
    for (const char* catalogue : {"qtbase", "qtserialport"}) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(chinese, QString::fromLatin1(catalogue), QStringLiteral("_"), folder) &&
            QCoreApplication::installTranslator(translator.get())) {
            installed_.push_back(std::move(translator));
        } else {
            all = false;
        }
    }
    return all;
}

}  // namespace kt::ui
