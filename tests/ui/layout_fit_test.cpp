// Every text the program shows fits where it is shown, in both languages: in the main window
// the grid headers, the cells of a full channel table with the widest values and the tree's
// nodes; in every dialog the labels, buttons, check boxes, option buttons, frame captions,
// tabs, and every entry a user can pick in each list.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QAbstractScrollArea>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTreeWidget>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>

#include "every_dialog.h"
#include "shipped_language_fixture.h"
#include "core/app.h"
#include "core/default_data.h"
#include "core/lang_texts.h"
#include "ui/common/grid_control.h"
#include "ui/common/language.h"
#include "ui/common/twips.h"
#include "ui/main/frm_main.h"

namespace kt::ui {
namespace {

// A full table whose rows between them hold the widest text of every column.
void FillWidest(App& app) {
    // The last: seven bytes with no letter of their own, each shown as a box.
    const char* names[] = {"WWWWWWW", "MMMMMMM", "0000000", "\x80\x88\x8B\x8D\xA0\xAD\x9F"};
    for (int i = 0; i < static_cast<int>(kMaxChannels); ++i) {
        ChannelInfo ch{};
        ch.ChannelNo = static_cast<std::int16_t>(i + 1);
        ch.Used = 1;
        ch.RxFreq = i % 2 ? "043999375" : "017399375";
        ch.Offset = "000760000";
        ch.OffsetDir = static_cast<std::int16_t>(1 + i % 2);
        ch.Name = names[i % std::size(names)];
        ch.Step = static_cast<std::int16_t>(i % 10);
        ch.Bandwidth = static_cast<std::int16_t>(i % 3);
        ch.Power = static_cast<std::int16_t>(i % 4);
        ch.De_CTC_Type = static_cast<std::int16_t>(i % 3);
        ch.De_CTCSS = static_cast<std::int16_t>(i % 2 ? 51 : 50);
        ch.De_CDCSS = 511;
        ch.DeDcsInvert = 1;
        ch.En_CTC_Type = static_cast<std::int16_t>((i + 1) % 3);
        ch.En_CTCSS = static_cast<std::int16_t>(i % 2 ? 51 : 49);
        ch.En_CDCSS = 438;
        ch.OptSignal = static_cast<std::int16_t>(i % 4);
        ch.DtmfCode = 15;
        ch.TwoToneCode = 23;
        ch.FiveToneCode = 99;
        app.model.gChannels[static_cast<std::size_t>(i)] = ch;
    }
    app.model.gChannelCount() = static_cast<std::int16_t>(kMaxChannels);
}

class LayoutFitTest : public test::ShippedLanguageFixture, public ::testing::WithParamInterface<int> {};

TEST_P(LayoutFitTest, EveryTextFitsItsCellAndNode) {
    SetLanguage(app.texts, GetParam());
    NewData(app);
    FillWidest(app);
    frmMain window(app);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.font().family(), ProgramFont(app).family());

    const char* views[] = {"mnuEditCH_Normal", "mnuEditCH_Limit", "mnuEditCH_Hyper1", "mnuEditCH_Hyper2"};
    for (int view = 0; view < 4; ++view) {
        window.menuItem(views[view])->trigger();
        QApplication::processEvents();
        GridControl* g = window.grid(0);
        const QFontMetrics fm(g->font());
        for (int c = 0; c < g->cols(); ++c) {
            // Fixed rows and columns are drawn as headers, outside the view's own cells.
            const bool fixedCol = c < g->fixedCols();
            if (!fixedCol && g->isColumnHidden(c)) continue;
            const int width = fixedCol ? TwipsToPixelsX(g->colWidth(c)) : g->columnWidth(c);
            if (width == 0) continue;
            // The widest line of the column; the grid draws a cell's text 3 pixels in from
            // each side.
            QString widest;
            int widestPx = 0;
            for (int r = 0; r < g->rows(); ++r) {
                const bool fixedRow = r < g->fixedRows();
                if (!fixedRow && g->isRowHidden(r)) continue;
                const QStringList lines = g->textMatrix(r, c).split('\n');
                for (const QString& line : lines) {
                    const int px = fm.horizontalAdvance(line);
                    if (px > widestPx) {
                        widestPx = px;
                        widest = line;
                    }
                }
                if (lines.size() > 1) {
                    const int height = fixedRow ? TwipsToPixelsY(g->rowHeight(r)) : static_cast<QTableView*>(g)->rowHeight(r);
                    EXPECT_LE(lines.size() * fm.lineSpacing(), height - 2)
                        << "language " << GetParam() << ", view " << view << ", row " << r << ", column " << c;
                }
            }
            EXPECT_LE(widestPx, width - 6) << "language " << GetParam() << ", view " << view << ", column " << c
                                           << ": \"" << widest.toStdString() << "\" (" << widestPx << " px) in " << width << " px";
        }
    }

    QTreeWidget* tree = window.tree();
    const QFontMetrics fm(tree->font());
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem* item = *it;
        if (item->isHidden()) continue;
        const QRect rect = tree->visualItemRect(item);
        if (!rect.isValid()) continue;  // inside a collapsed node
        const int icon = item->icon(0).isNull() ? 0 : tree->iconSize().width() + 4;
        EXPECT_LE(rect.left() + icon + fm.horizontalAdvance(item->text(0)) + 6, tree->viewport()->width())
            << "language " << GetParam() << ": \"" << item->text(0).toStdString() << "\" at " << rect.left()
            << " + " << icon << " + " << fm.horizontalAdvance(item->text(0)) << " in " << tree->viewport()->width();
    }
}

// A caption as the control draws it: the mnemonic marker gone, "&&" drawn as "&".
QString Drawn(const QString& caption) {
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        else if (caption[i] == u'&') continue;
        out.append(caption[i]);
    }
    return out;
}

// Shown while its window is: a control not hidden itself, nor any of its parents but the
// pages of a tab or stack, which the dialog switches to.
bool Shown(const QWidget* w, const QWidget* window) {
    for (const QWidget* x = w; x != nullptr && x != window; x = x->parentWidget()) {
        if (x->isHidden() && !qobject_cast<const QStackedWidget*>(x->parentWidget())) return false;
    }
    return true;
}

// What of the widget's rectangle the window shows: its parents clip it.
QRect VisibleArea(const QWidget* w, const QWidget* window) {
    QRect area(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p != nullptr && p != window; p = p->parentWidget())
        area &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return area & window->rect();
}

// Where a text of `size` stands in `box` with `alignment`.
QRect Placed(const QWidget* w, Qt::Alignment alignment, QSize size, QRect box) {
    return QStyle::alignedRect(w->layoutDirection(), alignment, size, box);
}

// Reports a text whose rectangle (in the widget) does not lie within the control's room for
// it and within what the window shows of the control, as `control "text": what is wrong`.
void CheckFit(QWidget* window, const QWidget* w, const QString& text, QRect needed, QRect room, QStringList& clipped) {
    const auto report = [&](const QString& what) { clipped.append(w->objectName() + " \"" + text + "\": " + what); };
    const QRect inWindow = needed.translated(w->mapTo(window, QPoint(0, 0)));
    if (needed.width() > room.width() || needed.height() > room.height()) {
        report(QString("needs %1x%2, has %3x%4").arg(needed.width()).arg(needed.height()).arg(room.width()).arg(room.height()));
    } else if (!VisibleArea(w, window).contains(inWindow)) {
        report(QString("at %1,%2 %3x%4 outside what the window shows").arg(inWindow.x()).arg(inWindow.y())
                   .arg(inWindow.width()).arg(inWindow.height()));
    }
}

// Every text of a window that does not fit its control (lists aside: ListEntries below).
QStringList ClippedTexts(QWidget* window) {
    QStringList clipped;
    const auto report = [&](const QWidget* w, const QString& text, const QString& what) {
        clipped.append(w->objectName() + " \"" + text + "\": " + what);
    };
    const auto check = [&](const QWidget* w, const QString& text, QRect needed, QRect room) {
        CheckFit(window, w, text, needed, room, clipped);
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!Shown(w, window)) continue;
        // A control placed wholly outside the window is never seen, by design.
        if (VisibleArea(w, window).isEmpty()) continue;
        const QFontMetrics fm(w->font());
        QStyle* style = w->style();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty() || !label->pixmap().isNull()) continue;
            const QRect room = label->contentsRect();
            const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
            const QRect bounds = fm.boundingRect(room, int(label->alignment()) | flags, label->text());
            QSize needed(bounds.width(), label->wordWrap() ? bounds.height() : fm.height());
            if (!label->wordWrap()) needed.setHeight(fm.height() * int(label->text().count('\n') + 1));
            const QRect text = Placed(label, label->alignment(), needed, room);
            check(label, label->text(), text, room);
            // Nor does it run under a control beside it.
            const QRect inParent = text.translated(label->pos());
            for (QWidget* other : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other == label || other->isHidden() || qobject_cast<QLabel*>(other)) continue;
                if (!qobject_cast<QComboBox*>(other) && !qobject_cast<QLineEdit*>(other) &&
                    !qobject_cast<QAbstractButton*>(other) && !qobject_cast<QAbstractScrollArea*>(other))
                    continue;
                if (other->geometry().intersects(inParent))
                    report(label, label->text(), "runs under " + other->objectName());
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (button->text().isEmpty()) continue;
            QStyleOptionButton opt;
            opt.initFrom(button);
            opt.text = button->text();
            QStyle::SubElement element = QStyle::SE_PushButtonContents;
            Qt::Alignment alignment = Qt::AlignCenter;
            if (qobject_cast<QCheckBox*>(button)) {
                element = QStyle::SE_CheckBoxContents;
                alignment = Qt::AlignLeft | Qt::AlignVCenter;
            } else if (qobject_cast<QRadioButton*>(button)) {
                element = QStyle::SE_RadioButtonContents;
                alignment = Qt::AlignLeft | Qt::AlignVCenter;
            } else if (!qobject_cast<QPushButton*>(button)) {
                continue;  // tool buttons of grids and tab bars
            }
            const QRect room = style->subElementRect(element, &opt, button);
            const QString text = Drawn(button->text());
            const QSize needed(fm.horizontalAdvance(text), fm.height());
            check(button, text, Placed(button, alignment, needed, room), room);
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            if (box->title().isEmpty()) continue;
            QStyleOptionGroupBox opt;
            opt.initFrom(box);
            opt.text = box->title();
            opt.textAlignment = box->alignment();
            opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            opt.lineWidth = 1;
            const QRect label = style->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
            const QString text = Drawn(box->title());
            const QSize needed(fm.horizontalAdvance(text), fm.height());
            check(box, text, Placed(box, Qt::AlignLeft | Qt::AlignVCenter, needed, label),
                  label.intersected(box->rect()));
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                const QRect tab = tabs->tabRect(i);
                const int needed = fm.horizontalAdvance(Drawn(tabs->tabText(i)));
                if (!tabs->rect().contains(tab) || tab.width() < needed)
                    report(tabs, tabs->tabText(i), QString("tab of %1 px cut").arg(tab.width()));
            }
        }
    }
    return clipped;
}

// The entries a user can pick in the lists of a dialog: those a list holds when the dialog
// opens, and those the dialog's rules put in or show after a choice elsewhere. It ticks every
// check box and picks every entry of each short list (the choices that fill or show other
// lists are made there), noting after each step the widest entry of every list then shown.
class ListEntries {
public:
    explicit ListEntries(QDialog* dialog) : dialog_(dialog) {}

    static constexpr int kShortList = 64;

    // Note the lists as they are now.
    void Note() {
        for (QComboBox* combo : dialog_->findChildren<QComboBox*>()) {
            if (!Shown(combo, dialog_) || VisibleArea(combo, dialog_).isEmpty()) continue;
            const QFontMetrics fm(combo->font());
            auto& [kept, widest] = widest_[combo];
            kept = combo;
            for (int i = 0; i < combo->count(); ++i)
                if (fm.horizontalAdvance(combo->itemText(i)) > fm.horizontalAdvance(widest)) widest = combo->itemText(i);
        }
    }

    // Tick the check boxes now shown, one by one.
    void TickAll() {
        QList<QPointer<QCheckBox>> boxes;
        for (QCheckBox* box : dialog_->findChildren<QCheckBox*>()) boxes.append(box);
        for (const QPointer<QCheckBox>& box : boxes) {
            if (box.isNull() || !Shown(box, dialog_) || !box->isEnabled() || box->isChecked()) continue;
            box->click();
            QApplication::processEvents();
            Note();
        }
    }

    // Pick every entry of each short list now shown, then its first choice again.
    void PickAll() {
        QList<QPointer<QComboBox>> combos;
        for (QComboBox* combo : dialog_->findChildren<QComboBox*>()) combos.append(combo);
        for (const QPointer<QComboBox>& combo : combos) {
            if (combo.isNull() || !Shown(combo, dialog_) || !combo->isEnabled() || combo->count() > kShortList) continue;
            const int first = combo->currentIndex();
            for (int i = 0; i <= combo->count() && !combo.isNull(); ++i) {
                const int pick = i < combo->count() ? i : first;  // last: back to where it was
                combo->setCurrentIndex(pick);
                emit combo->activated(pick);
                QApplication::processEvents();
                Note();
            }
        }
    }

    // Every list noted whose widest entry does not fit it.
    QStringList Clipped() const {
        QStringList clipped;
        for (const auto& [key, noted] : widest_) {
            const auto& [combo, widest] = noted;
            if (combo.isNull() || widest.isEmpty()) continue;
            QStyleOptionComboBox opt;
            opt.initFrom(combo);
            opt.editable = combo->isEditable();
            opt.frame = combo->hasFrame();
            opt.subControls = QStyle::SC_All;
            // The closed list draws its entry 1 pixel in from each side of its field.
            const QRect room = combo->style()
                                   ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo)
                                   .adjusted(1, 0, -1, 0);
            const QFontMetrics fm(combo->font());
            const QSize needed(fm.horizontalAdvance(widest), fm.height());
            CheckFit(dialog_, combo, widest, Placed(combo, Qt::AlignLeft | Qt::AlignVCenter, needed, room), room,
                     clipped);
        }
        return clipped;
    }

private:
    QDialog* dialog_;
    std::map<const QComboBox*, std::pair<QPointer<QComboBox>, QString>> widest_;
};

TEST_P(LayoutFitTest, EveryTextOfEveryDialogFitsItsControl) {
    SetLanguage(app.texts, GetParam());
    for (const test::DialogCase& c : test::EveryDialog()) {
        SCOPED_TRACE(c.name);
        test::PrepareEveryDialogData(app);  // whatever the choices in the dialog before did to it
        test::OpenedDialog opened = c.open(app);
        QDialog* dialog = opened.dialog;
        // The program's font, as the main window's (the hidden scan dialog at its own size).
        EXPECT_EQ(dialog->font().family(), ProgramFont(app).family());
        if (c.name != "FrmScan") {
            EXPECT_EQ(dialog->font().pointSizeF(), ProgramFont(app).pointSizeF());
        }
        dialog->show();
        QApplication::processEvents();
        const auto show = [&](int view) {
            if (c.views > 1) c.showView(dialog, view);
            QApplication::processEvents();
        };
        // Each text once, as the dialog opens and with every box ticked.
        QSet<QString> reported;
        const auto checkViews = [&] {
            for (int view = 0; view < c.views; ++view) {
                show(view);
                for (const QString& text : ClippedTexts(dialog)) {
                    if (reported.contains(text)) continue;
                    reported.insert(text);
                    ADD_FAILURE() << "language " << GetParam() << ", " << c.name << " view " << view << ": "
                                  << text.toStdString();
                }
            }
        };
        checkViews();
        ListEntries lists(dialog);
        for (int view = 0; view < c.views; ++view) {
            show(view);
            lists.Note();
            lists.TickAll();
        }
        checkViews();
        for (int view = 0; view < c.views; ++view) {
            show(view);
            lists.PickAll();
        }
        for (const QString& text : lists.Clipped())
            ADD_FAILURE() << "language " << GetParam() << ", " << c.name << ": " << text.toStdString();
        dialog->hide();
    }
}

// In the channel dialog every label stands in the row of its control and ends 100 twips left
// of it, whatever the length of its caption.
TEST_P(LayoutFitTest, EveryChannelDialogLabelEndsLeftOfItsControl) {
    SetLanguage(app.texts, GetParam());
    test::PrepareEveryDialogData(app);
    FrmCHEdit dialog(app);
    dialog.show();
    QApplication::processEvents();
    std::map<QString, QString> controls = {
        {"Label1_0", "Text1_0"}, {"Label1_1", "Combo2"}, {"Label1_2", "Text1_2"}, {"Label1_3", "Text1_10"}};
    for (int i = 0; i <= 16; ++i) controls[QString("Label2_%1").arg(i)] = QString("Combo1_%1").arg(i);
    int checked = 0;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->isHidden() || label->objectName() == "Label4") continue;  // the own-tone caption stands above its box
        SCOPED_TRACE(label->objectName().toStdString());
        ASSERT_EQ(controls.count(label->objectName()), 1u);
        const QWidget* control = dialog.control(controls[label->objectName()].toStdString());
        ASSERT_NE(control, nullptr);
        const QRect text = label->geometry();
        EXPECT_GE(text.width(), QFontMetrics(label->font()).horizontalAdvance(label->text()));
        EXPECT_EQ(text.right() + 1, control->x() - TwipsToPixelsX(100));
        EXPECT_LE(std::abs(text.center().y() - control->geometry().center().y()), 1);
        ++checked;
    }
    EXPECT_EQ(checked, 15);  // rows: receive, transmit, name and the twelve lists
}

// The walk reaches every dialog the menus, toolbar and tree open.
TEST(EveryDialogTest, CoversEveryDialogOfTheLauncher) {
    std::set<int> covered;
    for (const test::DialogCase& c : test::EveryDialog())
        if (c.id) covered.insert(static_cast<int>(*c.id));
    for (int i = 0; i <= static_cast<int>(DialogId::FrmPassWord); ++i) EXPECT_EQ(covered.count(i), 1u) << i;
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, LayoutFitTest, ::testing::Values(1, 2));

}  // namespace
}  // namespace kt::ui
