// In-place editing of the channel grid (grid 0) and of the frequency list (grid 2): the
// editors laid over a cell, what they store, and the grid's editing and clipboard keys.
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QMetaObject>
#include <algorithm>
#include <string>

#include "core/app.h"
#include "core/channel_ops.h"
#include "core/conversions.h"
#include "core/fixed_text.h"
#include "core/hyper_slots.h"
#include "core/record_text.h"
#include "platform/numbers.h"
#include "ui/common/byte_font.h"
#include "ui/common/cell_editor_filters.h"
#include "ui/common/dialog_input.h"
#include "ui/common/dialog_routines.h"
#include "ui/common/grid_control.h"
#include "ui/common/text_menu_hook.h"
#include "ui/main/frm_main.h"

namespace kt::ui {

namespace {

// The last frequency-list entry; SaveOldGridData refuses to leave it empty and keeps its old value
// instead.
constexpr std::size_t kVfoEntry = kFreqListSize - 1;

// The grid column and sub-field a list editor stores into.
struct ListTarget {
    int column;
    int sub;
};

// An index outside the list picks the first entry, or nothing (-1) when the list is empty; index 5
// on a three-entry list selects entry 0.
void SelectEntry(QComboBox* list, int index) {
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : (list->count() > 0 ? 0 : -1));
}

}  // namespace

// Builds the three grid-0 text editors and attaches the key filters of every cell editor; Enter in
// a tone list goes to ToneListEnter so a chosen type can open its value list.
void frmMain::CreateCellEditors() {
    // Each text editor is a hidden, frameless child of the central area, so its geometry is in the
    // same coordinates as currentCellRectInParent.
    auto makeText = [this](const char* name, int maxLength, TextRule rule) {
        auto* t = new QLineEdit(central_);
        t->setObjectName(name);
        t->setFrame(false);
        t->setAlignment(Qt::AlignCenter);
        t->setFont(WithByteGlyphs(QFont("Arial", 9)));
        t->hide();
        HookTextMenu(t);
        auto* filter = new TextEditorFilter(t, rule, true);
        SetBoxMaxLength(t, maxLength, QString());
        connect(filter, &TextEditorFilter::enterPressed, this, [this, t] { EditorEnter(t); });
        return t;
    };
    TextFreRx = makeText("TextFreRx", 9, TextRule::Frequency);
    TextFreTx = makeText("TextFreTx", 9, TextRule::Frequency);
    TextName = makeText("TextName", 7, TextRule::Name);

    // Text2 keeps the maximum length it already has; only the filter and its Enter handling are
    // added here.
    auto* text2 = new TextEditorFilter(Text2, TextRule::Frequency, false);
    SetBoxMaxLength(Text2, Text2->maxLength(), QString());
    connect(text2, &TextEditorFilter::enterPressed, this, [this] { Text2Enter(); });

    for (QComboBox* list : {ComboStep, ComboWN, ComboPower, ComboOptSig}) {
        auto* filter = new ListEditorFilter(list, false);
        connect(filter, &ListEditorFilter::listClick, this, [this, list](int i) { EditorListClick(list, i); });
        connect(filter, &ListEditorFilter::enterPressed, this, [this, list] { EditorEnter(list); });
    }
    for (QComboBox* list : {ComboDe_CTC_Type, ComboDe_CTCSS, ComboDe_CDCSS, ComboEn_CTC_Type,
                            ComboEn_CTCSS, ComboEn_CDCSS}) {
        auto* filter = new ListEditorFilter(list, true);
        connect(filter, &ListEditorFilter::listClick, this, [this, list](int i) { EditorListClick(list, i); });
        connect(filter, &ListEditorFilter::enterPressed, this, [this, list] { ToneListEnter(list); });
    }

    GridControl* g0 = grid(0);
    connect(g0, &GridControl::gridDblClick, this, [this] { MSFlexGrid1_DblClick(0); });
    // Enter (13) on grid 0 opens the cell editor like a double-click; setting ascii to 0 consumes
    // the key.
    connect(g0, &GridControl::gridKeyPress, this, [this](int& ascii) {
        if (ascii != 13) return;
        MSFlexGrid1_DblClick(0);
        ascii = 0;
    });
    connect(g0, &GridControl::gridKeyDown, this,
            [this](int& key, Qt::KeyboardModifiers mods) { Grid0KeyDown(key, mods); });
    // Clicks while the grid is being refilled commit nothing; cellEntered is guarded inside
    // Grid0EnterCell instead.
    connect(g0, &GridControl::gridClick, this, [this] {
        if (!mRefreshing) Grid0EnterCell();
    });
    connect(g0, &GridControl::cellEntered, this, [this](int, int) { Grid0EnterCell(); });
    connect(grid(2), &GridControl::cellEntered, this, [this](int row, int col) { Grid2EnterCell(row, col); });
}

// Returns the first grid-0 editor not hidden, in this list's order, or null when every one is
// hidden; SaveOldData uses it to find what to commit.
QWidget* frmMain::OpenGrid0Editor() const {
    for (QWidget* w : std::initializer_list<QWidget*>{
             TextFreRx, TextFreTx, TextName, ComboStep, ComboWN, ComboPower, ComboDe_CTC_Type,
             ComboDe_CTCSS, ComboDe_CDCSS, ComboEn_CTC_Type, ComboEn_CTCSS, ComboEn_CDCSS, ComboOptSig})
        if (!w->isHidden()) return w;
    return nullptr;
}

// ---- Opening ----------------------------------------------------------------------------

void frmMain::MSFlexGrid1_DblClick(int Index) {
    // Only grid 0 has editors here; the header row and the row-label column open nothing.
    if (Index != 0) return;
    GridControl* g = grid(0);
    const int row = g->row();
    const int col = g->col();
    if (row == 0 || col == 0) return;

    // The previous editor is committed before gEditCol changes, because SaveOldData decides what
    // to store from gEditCol.
    SaveOldData();
    Model& m = app_.model;
    m.gEditChannelNo = static_cast<std::int16_t>(row);
    app_.settings.gEditCol = col;

    // With 13 columns this is column 11, the ">>" column, which opens the channel dialog instead
    // of an editor.
    if (col == g->cols() - 2) {
        if (openChannelDialog) openChannelDialog(row);
        return;
    }
    // The offset column and the filler column are never edited.
    if (col < kColRx || col > kColOptSig || col == kColOffset) return;
    // On a row without an Rx frequency every column but Rx is refused; CheckRowHasFre opens the Rx
    // editor instead.
    if (col != kColRx && !CheckRowHasFre(row)) return;

    // Kept so a commit after the view changed to another table stores nothing.
    mEditorTarget = m.gEditTarget;
    mEditorRow = row;
    QWidget* editor = nullptr;
    switch (col) {
        case kColRx: editor = TextFreRx; break;
        case kColTx: editor = TextFreTx; break;
        case kColName: editor = TextName; break;
        case kColStep: editor = ComboStep; break;
        case kColBandwidth: editor = ComboWN; break;
        case kColPower: editor = ComboPower; break;
        case kColDecode: editor = ComboDe_CTC_Type; break;
        case kColEncode: editor = ComboEn_CTC_Type; break;
        case kColOptSig: editor = ComboOptSig; break;
        default: return;
    }
    // Text editors fill the cell's height; lists keep their own preferred height.
    auto* text = qobject_cast<QLineEdit*>(editor);
    PlaceEditor(editor, text != nullptr);
    if (text) {
        SetBoxTextByCode(text, g->text());
        // Remembered so SaveOldData can tell an untouched name from a typed one.
        mEditorOpenText = text->text();
        if (!text->text().isEmpty()) text->selectAll();
    } else {
        PresetListEditor(static_cast<QComboBox*>(editor));
    }
    editor->show();
    editor->raise();
    editor->setFocus();
}

void frmMain::PlaceEditor(QWidget* editor, bool cellHeight) {
    const QRect cell = grid(0)->currentCellRectInParent();
    editor->setGeometry(cell.x(), cell.y(), cell.width(),
                        cellHeight ? cell.height() : editor->sizeHint().height());
}

// Double-clicking Name on an empty row 5 moves the current column to Rx and reopens through
// MSFlexGrid1_DblClick; that call passes the Rx test, so it does not recurse again.
bool frmMain::CheckRowHasFre(int row) {
    GridControl* g = grid(0);
    if (!g->textMatrix(row, kColRx).isEmpty()) return true;
    g->setCol(kColRx);
    MSFlexGrid1_DblClick(0);
    mIgnoreToneClick = false;
    return false;
}

// Presets store nothing: the user's choices arrive through the filters' listClick only.
void frmMain::PresetListEditor(QComboBox* list) {
    // The text of the current cell decides which entry is preselected.
    const QString cell = grid(0)->text();
    if (list == ComboStep || list == ComboPower) {
        QComboBoxList l(list);
        SelectComboText(l, FindComboText(l, cell.toStdString()));
    } else if (list == ComboWN) {
        // "20K" gives entry 1, "12.5K" entry 2, anything else entry 0.
        SelectEntry(list, cell == "20K" ? 1 : cell == "12.5K" ? 2 : 0);
    } else if (list == ComboOptSig) {
        // The cell text's prefix picks the entry: "DTMF" 1, "2tone" 2, "5tone" 3, otherwise 0.
        int i = 0;
        if (cell.startsWith("DTMF")) i = 1;
        else if (cell.startsWith("2tone")) i = 2;
        else if (cell.startsWith("5tone")) i = 3;
        SelectEntry(list, i);
    } else {
        PresetToneList(list);
    }
}

// Normal channels (target 0) are read field by field by name; target 1 uses the limit table at no
// - 1; targets 2 and 3 read a hyper slot, set gEditTarget - 2; a number out of range gives 0.
void frmMain::PresetToneList(QComboBox* list) {
    const Model& m = app_.model;
    const int no = m.gEditChannelNo;
    ChannelInfo rec{};
    bool found = false;
    switch (m.gEditTarget) {
        case 0: break;
        case 1:
            if (no >= 1 && no <= static_cast<int>(kLimitChannelCount)) {
                rec = m.gLimitChannels()[static_cast<std::size_t>(no - 1)];
                found = true;
            }
            break;
        case 2:
        case 3:
            if (no >= 1 && no <= kHyperSlotCount) {
                rec = GetHyperChannel(app_, no, m.gEditTarget - 2);
                found = true;
            }
            break;
        default: break;
    }
    int value = 0;
    const auto field = [&](const char* name, int fromRecord) {
        return m.gEditTarget == 0 ? GetChannelToneField(app_, no, name) : (found ? fromRecord : 0);
    };
    if (list == ComboDe_CTC_Type) value = field("De_CTC_Type", rec.De_CTC_Type);
    else if (list == ComboEn_CTC_Type) value = field("En_CTC_Type", rec.En_CTC_Type);
    else if (list == ComboDe_CTCSS) value = field("De_CTCSS", rec.De_CTCSS);
    else if (list == ComboEn_CTCSS) value = field("En_CTCSS", rec.En_CTCSS);
    else if (list == ComboDe_CDCSS) value = field("De_CDCSS", rec.DeDcsInvert * 512 + rec.De_CDCSS);
    else if (list == ComboEn_CDCSS) value = field("En_CDCSS", rec.EnDcsInvert * 512 + rec.En_CDCSS);
    // While set, the listClick raised by this preselection is ignored, so opening a list stores
    // nothing.
    mIgnoreToneClick = true;
    QComboBoxList l(list);
    SelectComboText(l, ComboListSafe(l, value));
    mIgnoreToneClick = false;
}

// ---- Committing -------------------------------------------------------------------------

void frmMain::SaveOldData() {
    // The editor is hidden first, so even a commit that stores nothing closes it.
    QWidget* editor = OpenGrid0Editor();
    if (!editor) return;
    editor->hide();
    Model& m = app_.model;
    // An editor whose table is no longer the one shown stores nothing anywhere.
    if (mEditorTarget != m.gEditTarget) return;
    // The row the editor was opened on, not the grid's current row, which may have moved since.
    const int no = mEditorRow;
    const int col = app_.settings.gEditCol;

    // Only the text editors store here; list editors stored on each click and are just hidden.
    if (editor == TextFreRx && col == kColRx) {
        const std::string text = TextFreRx->text().toStdString();
        // An empty Rx deletes a used channel and leaves an unused row empty.
        if (text.empty()) {
            if (IsChannelUsed(app_, no)) DeleteChannel(app_, no, m.gEditTarget);
        } else if (!platform::IsNumeric(text)) {
            // A mistyped frequency is reported; only an empty text removes the channel.
            ShowDigitTextError(app_);
        } else if (IsChannelUsed(app_, no)) {
            std::string value = text;
            SetChannelField(app_, no, value, kColRx, 0);
        } else {
            // A number typed into an unused row creates the channel there.
            AddChannelByFrequency(app_, no, text);
        }
        ReShowGrid(0, no, 0);
        // Adding or removing a channel can change what other records refer to, so the references
        // are checked again.
        RecheckChannelRefs(app_);
    } else if (editor == TextFreTx && col == kColTx) {
        std::string value = TextFreTx->text().toStdString();
        // The Tx text is passed on as typed, empty included.
        SetChannelField(app_, no, value, col, 0);
        ReShowGrid(0, no, 0);
    } else if (editor == TextName && col == kColName) {
        // A name the user did not touch keeps its bytes: the shown text may hold bytes the
        // box cannot take back. A typed name becomes record bytes by the same single-byte
        // rule it is shown with.
        if (TextName->text() == mEditorOpenText) return;
        auto bytes = RecordTextFromDisplay(TextName->text().toStdString());
        // A name that cannot become record bytes stores nothing; the editor stays closed.
        if (!bytes) return;
        SetChannelField(app_, no, *bytes, col, 0);
        ReShowGrid(0, no, 0);
    }
}

// Stores the chosen index at once, as a decimal string, into the field ListTarget names.
void frmMain::EditorListClick(QComboBox* list, int index) {
    const bool tone = list == ComboDe_CTC_Type || list == ComboDe_CTCSS || list == ComboDe_CDCSS ||
                      list == ComboEn_CTC_Type || list == ComboEn_CTCSS || list == ComboEn_CDCSS;
    // Selections made by PresetToneList are not the user's and must not be stored.
    if (tone && mIgnoreToneClick) return;
    if (list->isHidden() || index < 0) return;
    Model& m = app_.model;
    // The editor belongs to a table no longer shown; storing would hit another table's record.
    if (mEditorTarget != m.gEditTarget) return;

    ListTarget t{};
    if (list == ComboStep) t = {kColStep, 0};
    else if (list == ComboWN) t = {kColBandwidth, 0};
    else if (list == ComboPower) t = {kColPower, 0};
    else if (list == ComboOptSig) t = {kColOptSig, 0};
    else if (list == ComboDe_CTC_Type) t = {kColDecode, 0};
    else if (list == ComboDe_CTCSS) t = {kColDecode, 1};
    else if (list == ComboDe_CDCSS) t = {kColDecode, 2};
    else if (list == ComboEn_CTC_Type) t = {kColEncode, 0};
    else if (list == ComboEn_CTCSS) t = {kColEncode, 1};
    else t = {kColEncode, 2};

    const int no = mEditorRow;
    std::string value = std::to_string(index);
    SetChannelField(app_, no, value, t.column, t.sub);
    // When a type is picked with the list closed, the value list of that type (1 CTCSS, 2 CDCSS)
    // replaces it; type 0 opens none.
    if (t.sub == 0 && (list == ComboDe_CTC_Type || list == ComboEn_CTC_Type) &&
        !ListEditorFilter::IsDroppedDown(list)) {
        if (list == ComboDe_CTC_Type)
            ShowDecodeToneEditor(1);
        else
            ShowEncodeToneEditor(1);
    }
    ReShowGrid(0, no, 0);
}

// Puts the value list at the type list's place and hides the type list, so one decode editor shows
// at a time; only n = 1 does anything.
void frmMain::ShowDecodeToneEditor(int n) {
    if (n != 1) return;
    QComboBox* values = ComboDe_CTC_Type->currentIndex() == 1   ? ComboDe_CTCSS
                        : ComboDe_CTC_Type->currentIndex() == 2 ? ComboDe_CDCSS
                                                                : nullptr;
    if (!values) return;
    const QRect r = ComboDe_CTC_Type->geometry();
    ComboDe_CTC_Type->hide();
    values->setGeometry(r.x(), r.y(), r.width(), values->sizeHint().height());
    PresetToneList(values);
    values->show();
    values->raise();
    values->setFocus();
}

// The encode twin of ShowDecodeToneEditor.
void frmMain::ShowEncodeToneEditor(int n) {
    if (n != 1) return;
    QComboBox* values = ComboEn_CTC_Type->currentIndex() == 1   ? ComboEn_CTCSS
                        : ComboEn_CTC_Type->currentIndex() == 2 ? ComboEn_CDCSS
                                                                : nullptr;
    if (!values) return;
    const QRect r = ComboEn_CTC_Type->geometry();
    ComboEn_CTC_Type->hide();
    values->setGeometry(r.x(), r.y(), r.width(), values->sizeHint().height());
    PresetToneList(values);
    values->show();
    values->raise();
    values->setFocus();
}

void frmMain::EditorEnter(QWidget* /*editor*/) {
    // Queued before the commit; it runs after SaveOldData has hidden the editor.
    QueueTab();
    SaveOldData();
}

// For a list SaveOldData only hides it; the value list then opens for the type already stored.
void frmMain::ToneListEnter(QComboBox* list) {
    SaveOldData();
    grid(0)->setFocus();
    if (list == ComboDe_CTC_Type)
        ShowDecodeToneEditor(1);
    else if (list == ComboEn_CTC_Type)
        ShowEncodeToneEditor(1);
}

// Enter in an editor moves on like a Tab from it: every editor is followed by the channel
// grid in the window's tab order, so the focus goes back to the grid once the editor closed.
void frmMain::QueueTab() {
    // Queued so the focus moves after the current key event is finished.
    QMetaObject::invokeMethod(
        this, [this] { grid(0)->setFocus(Qt::TabFocusReason); }, Qt::QueuedConnection);
}

void frmMain::CommitOpenEditor() {
    SaveOldData();
    // Text2 is committed if shown, or if a frequency-list cell is still remembered.
    if (!Text2->isHidden() || (gFreqListEditRow >= 1 && gFreqListEditCol >= 1)) {
        SaveOldGridData(2);
        Text2->hide();
    }
    // What the grid-2 editor held is stored; it must not be stored again into other data.
    gFreqListEditRow = 0;
    gFreqListEditCol = 0;
}

// ---- Grid-0 events ----------------------------------------------------------------------

void frmMain::Grid0EnterCell() {
    // Layout and refresh move the current cell themselves; that must not commit an editor.
    if (mRefreshing || mLayingOut || !mLoaded) return;
    GridControl* g = grid(0);
    // Clicking again into the Rx cell of the row being edited keeps the open Rx editor.
    if (g->col() == kColRx && g->row() == app_.model.gEditChannelNo && !TextFreRx->isHidden()) return;
    SaveOldData();
}

void frmMain::Grid0KeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    // The keypad flag is dropped; any other modifier besides Ctrl, such as Shift, disables the
    // keys.
    const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
    if (mods != Qt::ControlModifier) return;
    Model& m = app_.model;
    const int row = grid(0)->row();
    // The clipboard holds Normal channels; in the other views a row number names another
    // table's record, so the keys leave every table alone there.
    if (m.gEditTarget == 0 && row >= 1) {
        if (key == Qt::Key_C) {
            // The flag marks that the clipboard holds a channel; Ctrl+V pastes only once it is
            // set.
            m.gCopyFlags[0] = 1;
            CopyChannel(app_, 0, row);
        } else if (key == Qt::Key_X) {
            m.gCopyFlags[0] = 1;
            CutChannel(app_, 0, row);
            ReShowGrid(0, row, 1);
        } else if (key == Qt::Key_V) {
            if (m.gCopyFlags[0] != 0) {
                PasteChannel(app_, 0, row);
                ReShowGrid(0, row, 1);
            }
        }
    }
    // Runs on every Ctrl key, in every view.
    RecheckChannelRefs(app_);
}

// ---- The frequency list (grid 2) ----------------------------------------------------------

void frmMain::Grid2EnterCell(int row, int col) {
    // The layout moves the current cell; that is no user's choice of a cell.
    if (mRefreshing || mLayingOut || !mLoaded) return;
    // Header row and label column are not editable.
    if (row <= 0 || col <= 0) return;
    app_.settings.gFreqListRow = row;
    app_.settings.gFreqListCol = col;
    // Moving to another cell commits the old one first; entering the same cell again does not.
    if (row != gFreqListEditRow || col != gFreqListEditCol) SaveOldGridData(2);
    gFreqListEditRow = row;
    gFreqListEditCol = col;
    GridControl* g = grid(2);
    // Text2 covers the new cell and shows its text.
    Text2->setGeometry(g->currentCellRectInParent());
    SetBoxTextByCode(Text2, g->text());
    Text2->show();
    Text2->raise();
    Text2->setFocus();
}

// The text is normalised by FormatListFreText, converted to the stored form and trimmed; a
// non-empty value other than "FFFFFFFF" marks the entry used.
void frmMain::SaveOldGridData(int Index) {
    if (Index != 2) return;
    const int r = gFreqListEditRow;
    if (r < 1 || gFreqListEditCol < 1 || r > static_cast<int>(kFreqListSize)) return;
    FreqListEntry& entry = app_.model.gFreqList()[static_cast<std::size_t>(r - 1)];
    // Set before any check below, so it holds even when nothing else is stored.
    entry.Number = static_cast<std::int16_t>(r);

    const std::string text = Text2->text().toStdString();
    std::string s = text.empty() ? std::string() : FreTextToStored8(FormatListFreText(app_, text));
    s = TrimFixStr(s);
    if (!s.empty() && s != "FFFFFFFF") {
        entry.Flag = 1;
    } else if (static_cast<std::size_t>(r - 1) == kVfoEntry) {
        if (app_.prompts) app_.prompts->Show("TV VFO can't be null!", platform::PromptButtons::Ok);
        return;
    } else {
        entry.Flag = 0;
    }
    entry.Freq = s;
    // The cell shows the stored value converted back, not the typed text.
    grid(2)->setTextMatrix(r, gFreqListEditCol, QString::fromStdString(Stored8ToFreText(app_, s)));
}

// Enter moves to the next row, wrapping to row 1 past the last; with 130 rows, row 129 goes to row
// 1. The column stays.
void frmMain::Text2Enter() {
    GridControl* g = grid(2);
    int next = app_.settings.gFreqListRow + 1;
    if (next >= g->rows()) next = 1;
    g->setRow(next);
}

}  // namespace kt::ui
