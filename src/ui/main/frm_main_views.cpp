// The grids' contents: the four views of the channel grid (Normal, Limit, Hyper1, Hyper2),
// the frequency list and the spare grid, the editor and hyper-panel lists, and the redraws.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/bands.h"
#include "core/channel_tables.h"
#include "core/combo_list.h"
#include "core/conversions.h"
#include "core/fixed_text.h"
#include "core/hyper_slots.h"
#include "core/lang_texts.h"
#include "core/shared_routines.h"
#include "platform/numbers.h"
#include "ui/common/dialog_input.h"
#include "ui/common/dialog_routines.h"
#include "ui/common/grid_control.h"
#include "ui/common/twips.h"
#include "ui/main/frm_main.h"

namespace kt::ui {

namespace {

const QColor kHeaderTextColour(0, 0, 155);
const QColor kLabelTextColour(0, 0, 255);
const QColor kEvenRowColour(250, 250, 240);

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString Lang(const App& app, int id) { return Q(LangText(app, id)); }

// Replaces entries in place and appends the missing ones, so repeated calls leave the same
// list without moving the selection more than needed.
void SetEntries(QComboBox* combo, const QStringList& entries) {
    // Entries beyond the new list are not removed: a list of four given three keeps its fourth.
    for (int i = 0; i < entries.size(); ++i) {
        if (i < combo->count())
            combo->setItemText(i, entries[i]);
        else
            combo->addItem(entries[i]);
    }
}

void CopyEntries(QComboBox* from, QComboBox* to) {
    // Clearing the target resets its selection.
    to->clear();
    for (int i = 0; i < from->count(); ++i) to->addItem(from->itemText(i));
}

// The entry at i, or entry 0 when i is outside the list, selected in the list.
void ShowListSafe(QComboBox* combo, int i) {
    QComboBoxList list(combo);
    SelectComboText(list, ComboListSafe(list, i));
}

}  // namespace

// Read from the current language on every LoadShowList, so a language change reaches the power and
// none texts.
void frmMain::RowTextsFromLanguage() {
    rowTexts_.none = Lang(app_, 1206);
    rowTexts_.low = Lang(app_, 1204);
    rowTexts_.mid = Lang(app_, 1221);
    rowTexts_.high = Lang(app_, 1205);
}

void frmMain::ShowListByData() {
    const DigitErrorBatch oneMessage(app_);  // damaged data: one message, not one a value
    // The flag stays set through both the layout and the refill.
    mRefreshing = true;
    InitShowListContent();
    ReShowListByData();
    mRefreshing = false;
}

void frmMain::SetGridColours(GridControl* g) {
    // Colours are set by cell; the current cell ends where walking the cells would leave it.
    g->setRedraw(false);
    // Header row text in one colour, then the label column, then every second data row from row 2
    // banded, leaving column 0 unbanded.
    const int last = g->cols() - 1;
    for (int c = 0; c <= last; ++c) g->setCellForeColorAt(0, c, kHeaderTextColour);
    for (int r = 1; r < g->rows(); ++r) g->setCellForeColorAt(r, 0, kLabelTextColour);
    int lastEven = 0;
    for (int r = 2; r < g->rows(); r += 2) {
        for (int c = 1; c <= last; ++c) g->setCellBackColorAt(r, c, kEvenRowColour);
        lastEven = r;
    }
    // With 7 rows the current cell ends at (6, last); with 2 rows no even row is banded and it
    // ends at (1, last).
    g->setCurrentCell(lastEven > 0 ? lastEven : g->rows() - 1, last);
    g->setRedraw(true);
}

void frmMain::InitShowListContent() {
    const DigitErrorBatch oneMessage(app_);  // damaged data: one message, not one a value
    // The flag stays set while rows, widths and labels are rebuilt.
    mLayingOut = true;

    // Grids 1 and 2 are emptied, while grid 0 is only resized.
    grid(1)->clear();
    grid(2)->clear();

    switch (app_.model.gEditTarget) {
        case 0:
        case 1:
            // Normal and Limit show the name column; the hyper views set its width to 0 and lay
            // the hyper panel over the grid.
            grid(0)->setRows(app_.model.gEditTarget == 0 ? kNormalRows : kLimitRows);
            grid(0)->setColWidth(kColName, kGrid0NameTwips);
            Frame1->hide();
            break;
        case 2:
        case 3:
            grid(0)->setRows(kHyperRows);
            grid(0)->setColWidth(kColName, 0);
            Frame1->show();
            Frame1->raise();
            break;
        default: break;
    }

    for (GridControl* g : MSFlexGrid1) SetGridColours(g);

    LoadShowList();

    GridControl* g0 = grid(0);
    g0->setRedraw(false);
    // Every row gets the ">>" mark in the edit column.
    for (int r = 1; r < g0->rows(); ++r) g0->setTextMatrix(r, kColEdit, ">>");
    switch (app_.model.gEditTarget) {
        case 0:
            for (int r = 1; r < g0->rows(); ++r) g0->setTextMatrix(r, kColNo, QString::number(r));
            break;
        case 1:
            for (int r = 1; r < g0->rows(); ++r)
                g0->setTextMatrix(r, kColNo, QString("%1%2").arg(r % 2 == 1 ? "L" : "U").arg((r + 1) / 2));
            break;
        case 2:
        case 3:
            for (int r = 1; r < g0->rows(); ++r) g0->setTextMatrix(r, kColNo, Q(HyperSlotLabel(app_, r)));
            break;
        default: break;
    }
    g0->setRedraw(true);

    GridControl* g2 = grid(2);
    // Rows 1 to rows-2 are numbered and the last row is labelled VFO.
    for (int r = 1; r < g2->rows() - 1; ++r) g2->setTextMatrix(r, 0, QString::number(r));
    g2->setTextMatrix(g2->rows() - 1, 0, "VFO");

    mLayingOut = false;
}

void frmMain::LoadShowList() {
    RowTextsFromLanguage();
    GridControl* g0 = grid(0);
    const QString tone = Lang(app_, 1107);
    // The frequency headers take two lines, as the tone headers do: "RX Freq" over "(MHz)";
    // on one line they do not fit their column.
    const auto twoLines = [](QString text) {
        // Splits only when "(" is not the first character; a text without "(" stays on one line.
        const qsizetype at = text.indexOf(QLatin1Char('('));
        return at > 0 ? text.left(at).trimmed() + "\r\n" + text.mid(at) : text;
    };
    // The order of the headers is the column order of grid 0, from column 0 to 11.
    const QStringList headers = {Lang(app_, 3006), twoLines(Lang(app_, 1101)), twoLines(Lang(app_, 1140)),
                                 Lang(app_, 1103), Lang(app_, 1104), Lang(app_, 1106),
                                 Lang(app_, 1108), Lang(app_, 1109),
                                 tone + "\r\n" + Lang(app_, 1112), tone + "\r\n" + Lang(app_, 1113),
                                 Lang(app_, 1110), Lang(app_, 1117)};
    for (int c = 0; c < headers.size(); ++c) g0->setTextMatrix(0, c, headers[c]);

    Combo1->clear();
    // Combo1 holds the step texts; the step column and ComboStep both index into it.
    for (std::string_view s : kStepTexts) Combo1->addItem(QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())));

    Text1->hide();
    Text2->hide();
    Combo1->hide();

    grid(2)->setTextMatrix(0, 0, "ID");
    grid(2)->setTextMatrix(0, 1, Lang(app_, 1101));

    CopyEntries(Combo1, ComboStep);
    SetEntries(ComboWN, {"25KHz", "20KHz", "12.5KHz"});
    // Indices 0 to 3 are low, mid 1, mid 2 and high, the same order ShowCHInfoByList uses for
    // Power.
    SetEntries(ComboPower, {rowTexts_.low, rowTexts_.mid + "1", rowTexts_.mid + "2", rowTexts_.high});
    SetEntries(ComboDe_CTC_Type, {rowTexts_.none});
    SetEntries(ComboEn_CTC_Type, {rowTexts_.none});

    // The custom-tone entry is added once per run, in the language of that moment.
    if (ComboDe_CTCSS->count() > 0 &&
        platform::IsNumeric(ComboDe_CTCSS->itemText(ComboDe_CTCSS->count() - 1).toStdString())) {
        // A numeric last entry means the custom entry is not there yet; once appended, the last
        // entry is text and later calls skip this block. It is inserted at the position
        // ComboDe_CTCSS gives, in all three lists.
        const QString custom = Lang(app_, 4031);
        const int at = ComboDe_CTCSS->count();
        ComboCTCSS->insertItem(at, custom);
        ComboEn_CTCSS->insertItem(at, custom);
        ComboDe_CTCSS->insertItem(at, custom);
    }

    // Rebuilt only when the count is wrong. The first kDcsCodeCount entries end in N and the rest
    // in I, so an entry's index is polarity × kDcsCodeCount + code.
    if (ComboDe_CDCSS->count() != 2 * kDcsCodeCount) {
        QStringList dcs;
        dcs.reserve(2 * kDcsCodeCount);
        for (int p = 0; p < 2; ++p)
            for (int d = 0; d < kDcsCodeCount; ++d)
                dcs << "D" + Q(OctPadded(static_cast<std::int16_t>(d), 3)) + (p == 0 ? "N" : "I");
        for (QComboBox* c : {ComboDe_CDCSS, ComboEn_CDCSS}) {
            c->clear();
            c->addItems(dcs);
        }
    }

    ComboOptSig->clear();
    // The order matches OptSignal values 0 to 3.
    ComboOptSig->addItems({rowTexts_.none, "DTMF", "2Tone", "5Tone"});

    LoadHyperPanelLists();
}

// Row captions use text ids 7001 + i and check boxes 7020 + i; LoadShowList and
// ShowHyperPanelValues both call this.
void frmMain::LoadHyperPanelLists() {
    // Captions and lists of the hyper panel.
    for (std::size_t i = 0; i < Label1.size(); ++i) Label1[i]->setText(Lang(app_, 7001 + static_cast<int>(i)));
    Label3->setText(Lang(app_, 7070));
    Label3->adjustSize();
    SetEntries(Combo2[13], {Lang(app_, 7071), Lang(app_, 7072), Lang(app_, 7073)});
    for (std::size_t i = 0; i < Check1.size(); ++i) {
        Check1[i]->setText(Lang(app_, 7020 + static_cast<int>(i)));
        Check1[i]->adjustSize();
    }
    SetEntries(Combo2[0], {Lang(app_, 7050), Lang(app_, 7051), Lang(app_, 7052)});
    CopyEntries(Combo2[0], Combo2[1]);

    std::vector<int> all;
    std::vector<int> vhfUhf;
    // A channel count outside 0 to kMaxChannels is clamped before indexing gChannels.
    const int count = std::clamp<int>(app_.model.gChannelCount(), 0, static_cast<int>(kMaxChannels));
    for (int i = 0; i < count; ++i) {
        const ChannelInfo& ch = app_.model.gChannels[static_cast<std::size_t>(i)];
        all.push_back(ch.ChannelNo);
        const auto f = platform::ParseDouble(StoredToFreText(app_, ch.RxFreq.Trimmed()));
        // A channel whose receive frequency does not parse is left out of the VHF/UHF list.
        if (f && IsInVHFOrUHF(*f)) vhfUhf.push_back(ch.ChannelNo);
    }
    std::sort(all.begin(), all.end());
    std::sort(vhfUhf.begin(), vhfUhf.end());
    // Both channel lists are refilled from scratch and lose their selection; ShowHyperPanelValues
    // selects again afterwards.
    Combo2[2]->clear();
    for (int n : all) Combo2[2]->addItem(QString::number(n));
    Combo2[3]->clear();
    for (int n : vhfUhf) Combo2[3]->addItem(QString::number(n));

    SetEntries(Combo2[4], {Lang(app_, 7050), Lang(app_, 7051)});
    CopyEntries(Combo2[4], Combo2[5]);
    SetEntries(Combo2[6], {Q(HyperBandLowText(app_, 1)), Q(HyperBandLowText(app_, 2)),
                           Q(HyperBandLowText(app_, 3)), Q(HyperBandLowText(app_, 4))});
    // Two entries, for hyper bands 5 and 6, which Combo2_Click stores as index + 4.
    SetEntries(Combo2[7], {Q(HyperBandLowText(app_, 5)), Q(HyperBandLowText(app_, 6))});
    SetEntries(Combo2[8], {Lang(app_, 1750), Lang(app_, 1751), Lang(app_, 1752)});
    SetEntries(Combo2[9], {Lang(app_, 7053), Lang(app_, 7054), Lang(app_, 7055)});
    SetEntries(Combo2[10], {Lang(app_, 7056), Lang(app_, 7057)});

    // Each row label ends 50 twips left of its row's first list.
    for (std::size_t i = 0; i < Label1.size(); ++i) {
        QLabel* l = Label1[i];
        // Labels 0 to 3 pair with Combo2[0], [2], [4] and [6]; after that label i pairs with
        // Combo2[i + 4], so label 4 pairs with Combo2[8].
        const QComboBox* c = i <= 3 ? Combo2[2 * i] : Combo2[i + 4];
        l->adjustSize();
        // Given the list's height, so that its text lines up with the list.
        l->resize(l->width(), c->height());
        l->move(c->x() - l->width() - TwipsToPixelsX(50), c->y());
    }
}

// The record comes from mRowChannel, which the caller sets before calling; rIDIndex is the grid
// row it is drawn into.
void frmMain::ShowCHInfoByList(int rIDIndex) {
    // A copy: values repaired for the display never reach the record.
    ChannelInfo ch = mRowChannel;
    GridControl* g = grid(0);
    const int r = rIDIndex;

    const QString rx = Q(StoredToFreText(app_, ch.RxFreq.Trimmed()));
    g->setTextMatrix(r, kColRx, rx);

    // The transmit cell stays blank when the receive text is not a number.
    QString tx;
    if (const auto rxValue = platform::ParseDouble(rx.toStdString())) {
        // Outside bands 0 and 3 transmit equals receive. Inside, direction 1 subtracts the offset
        // and 2 adds it: 145.5 with 0.6 and direction 1 gives 144.90000.
        if (!IsInRxBand0or3(app_, *rxValue)) {
            tx = rx;
        } else {
            const double offset = platform::ParseDouble(StoredToOffsetText(app_, ch.Offset.Trimmed())).value_or(0.0);
            if (ch.OffsetDir == 1)
                tx = Q(platform::FormatNumber(*rxValue - offset, "#.00000"));
            else if (ch.OffsetDir == 2)
                tx = Q(platform::FormatNumber(*rxValue + offset, "#.00000"));
            else
                tx = rx;
        }
    }
    g->setTextMatrix(r, kColTx, tx);

    g->setTextMatrix(r, kColName, VisibleRecordText(ch.Name.Trimmed()));
    // A step outside Combo1's list shows blank.
    g->setTextMatrix(r, kColStep, ch.Step >= 0 && ch.Step < Combo1->count() ? Combo1->itemText(ch.Step) : QString());

    // Above 2 is shown as 20K; any value other than 0 or 1 after that shows as 12.5K.
    if (ch.Bandwidth > 2) ch.Bandwidth = 1;
    g->setTextMatrix(r, kColBandwidth, ch.Bandwidth == 0 ? "25K" : ch.Bandwidth == 1 ? "20K" : "12.5K");

    // Power outside 0 to 3 shows as low; 1 and 2 show the mid text followed by 1 or 2.
    if (ch.Power > 3 || ch.Power < 0) ch.Power = 0;
    static const QString kPowerDigits[] = {"", "1", "2", ""};
    const QString power = ch.Power == 0 ? rowTexts_.low : ch.Power == 3 ? rowTexts_.high : rowTexts_.mid + kPowerDigits[ch.Power];
    g->setTextMatrix(r, kColPower, power);

    // Type 1 shows a CTCSS entry, with indices outside 0 to 51 shown as entry 0. Type 2 shows a
    // DCS code, with indices outside 0 to 511 shown as entry 0, and a polarity of 1 or more turns
    // its last character into I.
    auto toneText = [this](std::int16_t type, std::int16_t ctcss, std::int16_t dcs, std::int16_t polarity) {
        if (type == 1) {
            if (ctcss > 51 || ctcss < 0) ctcss = 0;
            return ctcss < ComboCTCSS->count() ? ComboCTCSS->itemText(ctcss) : QString();
        }
        if (type == 2) {
            if (dcs > 511 || dcs < 0) dcs = 0;
            QString t = "D" + ComboDCS->itemText(dcs);
            if (polarity >= 1 && !t.isEmpty()) t[t.size() - 1] = QLatin1Char('I');
            return t;
        }
        return rowTexts_.none;
    };
    g->setTextMatrix(r, kColDecode, toneText(ch.De_CTC_Type, ch.De_CTCSS, ch.De_CDCSS, ch.DeDcsInvert));
    g->setTextMatrix(r, kColEncode, toneText(ch.En_CTC_Type, ch.En_CTCSS, ch.En_CDCSS, ch.EnDcsInvert));

    QString sig;
    switch (ch.OptSignal) {
        // The DTMF code is shown one-based: code 0 reads "DTMF M1".
        case 1: sig = QString("DTMF M%1").arg(ch.DtmfCode + 1); break;
        case 2: sig = QString("2tone %1").arg(ch.TwoToneCode); break;
        case 3: sig = QString("5tone %1").arg(ch.FiveToneCode); break;
        default: sig = rowTexts_.none; break;
    }
    g->setTextMatrix(r, kColOptSig, sig);
}

void frmMain::ClearGridRow(int row) {
    GridControl* g = grid(0);
    // The number and edit columns are kept, so the row keeps its label and ">>" mark.
    for (int c = kColRx; c <= kColOptSig; ++c) g->setTextMatrix(row, c, QString());
}

void frmMain::ShowMainCaption() {
    setWindowTitle("KT_38W_CP[" + Q(app_.settings.gModelText) + "][" + Lang(app_, 2012) + ":" +
                   Q(app_.model.gDataFileName) + "]");
}

void frmMain::ReShowListByData() {
    const DigitErrorBatch oneMessage(app_);  // damaged data: one message, not one a value
    ShowMainCaption();

    Model& m = app_.model;
    GridControl* g0 = grid(0);
    // One repaint for the whole view.
    const bool redraw = g0->redraw();
    g0->setRedraw(false);
    switch (m.gEditTarget) {
        case 0: {
            // Indexed by channel number, with slot 0 unused; records numbered outside 1 to
            // kMaxChannels are skipped.
            std::vector<bool> used(kMaxChannels + 1, false);
            const int count = std::clamp<int>(m.gChannelCount(), 0, static_cast<int>(kMaxChannels));
            for (int i = 0; i < count; ++i) {
                mRowChannel = m.gChannels[static_cast<std::size_t>(i)];
                const int no = mRowChannel.ChannelNo;
                if (no < 1 || no > static_cast<int>(kMaxChannels)) continue;
                ShowCHInfoByList(no);
                used[static_cast<std::size_t>(no)] = true;
            }
            // Rows not filled in this pass that still show a receive frequency are cleared, for
            // example the row of a deleted channel.
            for (int r = 1; r < g0->rows() && r <= static_cast<int>(kMaxChannels); ++r) {
                if (!used[static_cast<std::size_t>(r)] &&
                    !TrimFixStr(g0->textMatrix(r, kColRx).toStdString()).empty())
                    ClearGridRow(r);
            }
            break;
        }
        case 1:
            // Grid row n shows limit record n - 1, and unused records blank their row.
            for (int n = 1; n <= static_cast<int>(kLimitChannelCount); ++n) {
                const ChannelInfo& rec = m.gLimitChannels()[static_cast<std::size_t>(n - 1)];
                if (rec.Used == 1) {
                    mRowChannel = rec;
                    ShowCHInfoByList(n);
                } else {
                    ClearGridRow(n);
                }
            }
            break;
        case 2:
        case 3: {
            const int h = m.gEditTarget - 2;
            for (int r = 1; r < g0->rows(); ++r) g0->setTextMatrix(r, kColNo, Q(HyperSlotLabel(app_, r)));
            // Slot s is drawn in grid row s.
            for (int s = 1; s <= kHyperSlotCount; ++s) {
                const ChannelInfo rec = GetHyperChannel(app_, s, h);
                if (rec.Used == 1) {
                    mRowChannel = rec;
                    ShowCHInfoByList(s);
                } else {
                    ClearGridRow(s);
                }
            }
            // The panel is filled after the grid, from the same hyper record h.
            ShowHyperPanelValues(h);
            break;
        }
        default: break;
    }
    g0->setRedraw(redraw);

    GridControl* g2 = grid(2);
    // Entry e goes to grid 2 row e + 1; only entries with Flag 1 show a frequency.
    for (std::size_t e = 0; e < kFreqListSize; ++e) {
        const FreqListEntry& entry = m.gFreqList()[e];
        g2->setTextMatrix(static_cast<int>(e) + 1, 1,
                          entry.Flag == 1 ? Q(Stored8ToFreText(app_, entry.Freq.Trimmed())) : QString());
    }
}

// The lists are rebuilt first, so the channel lists hold the channels of the data shown.
// Setting the values stores nothing: the panel's change handlers answer only the user's
// choices (activated, clicked), so showing a record never changes it.
void frmMain::ShowHyperPanelValues(int h) {
    LoadHyperPanelLists();
    // A copy of the words; nothing here writes back to the record.
    const HyperSettings words = app_.model.gHyperInfo()[static_cast<std::size_t>(h)].Settings;
    const auto& m = app_.model;
    ShowListSafe(Combo2[0], words.W1);
    ShowListSafe(Combo2[1], words.W2);
    {
        QComboBoxList l2(Combo2[2]);
        // Channels are stored as number - 1, so W3 = 4 selects the entry "5".
        SelectComboText(l2, std::to_string(words.W3 + 1));
        QComboBoxList l3(Combo2[3]);
        SelectComboText(l3, std::to_string(words.W4 + 1));
    }
    ShowListSafe(Combo2[4], words.W5);
    ShowListSafe(Combo2[5], words.W6);
    ShowListSafe(Combo2[6], words.W7);
    // W8 is stored with +4, so 5 selects entry 1; ShowListSafe falls back to entry 0 for
    // out-of-range values.
    ShowListSafe(Combo2[7], words.W8 - 4);
    ShowListSafe(Combo2[8], words.W0);
    ShowListSafe(Combo2[9], words.W9);
    ShowListSafe(Combo2[10], words.W14);
    ShowListSafe(Combo2[11], words.W20);
    ShowListSafe(Combo2[13], m.gSpeakerMode()[static_cast<std::size_t>(h)]);
    // Same order as the words array in Check1_Click, so box i shows and stores the same word.
    const std::int16_t checks[] = {words.W15, words.W13, words.W12, words.W11, words.W18,
                                   words.W17, words.W16, words.W10, words.W19};
    for (std::size_t i = 0; i < Check1.size(); ++i) Check1[i]->setChecked(checks[i] != 0);
}

// Redraws a single row of grid 0; other grids are ignored, and the column is not used.
void frmMain::ReShowGrid(int rIndex, int rRow, int /*rCol*/) {
    const DigitErrorBatch oneMessage(app_);  // damaged data: one message, not one a value
    if (rIndex != 0) return;
    Model& m = app_.model;
    bool found = false;
    switch (m.gEditTarget) {
        case 0: {
            const int count = std::clamp<int>(m.gChannelCount(), 0, static_cast<int>(kMaxChannels));
            for (int i = 0; i < count; ++i) {
                // The first record whose ChannelNo equals the row is the one shown.
                if (m.gChannels[static_cast<std::size_t>(i)].ChannelNo == rRow) {
                    mRowChannel = m.gChannels[static_cast<std::size_t>(i)];
                    found = true;
                    break;
                }
            }
            break;
        }
        case 1:
            if (rRow >= 1 && rRow <= static_cast<int>(kLimitChannelCount) &&
                m.gLimitChannels()[static_cast<std::size_t>(rRow - 1)].Used == 1) {
                mRowChannel = m.gLimitChannels()[static_cast<std::size_t>(rRow - 1)];
                found = true;
            }
            break;
        case 2:
        case 3:
            if (IsHyperChannelUsed(app_, rRow, m.gEditTarget - 2)) {
                mRowChannel = GetHyperChannel(app_, rRow, m.gEditTarget - 2);
                found = true;
            }
            break;
        // An unknown target leaves the row as it is.
        default: return;
    }
    if (found)
        ShowCHInfoByList(rRow);
    else
        ClearGridRow(rRow);
}

// Redraws the row of the channel being edited.
void frmMain::ReShowGrid() { ReShowGrid(0, app_.model.gEditChannelNo, 0); }

void frmMain::SelectGridView(int view) {
    Text1->hide();
    Text2->hide();
    Combo1->hide();
    // The editors are hidden even when the view is invalid.
    if (view < 0 || view > 2) return;
    const int target = app_.model.gEditTarget;
    // The hyper panel is shown only over the channel grid, and only in the two hyper views.
    Frame1->setVisible(view == 0 && (target == 2 || target == 3));
    for (int i = 0; i < 3; ++i) grid(i)->setVisible(i == view);
    if (Frame1->isVisible()) Frame1->raise();
}

}  // namespace kt::ui
