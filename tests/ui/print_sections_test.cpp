// The printed sections, each from a known data set, printed to PDF and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "core/default_data.h"
#include "core/disk_form.h"
#include "pdf_reader.h"
#include "print/page_frame.h"
#include "print/print_job.h"
#include "print/print_sections.h"
#include "shipped_language_fixture.h"
#include "ui/settings/frm_alert_state.h"
#include "ui/settings/frm_emg_state.h"
#include "ui/settings/frm_option_state.h"
#include "ui/signalling/frm_dtmf_state.h"

namespace kt::print {
namespace {

namespace fs = std::filesystem;
using test::PdfPage;
using test::PdfWord;

// Page margin in points: 6.35 mm divided by 25.4 mm per inch, times 72 points per inch, gives 18
// points. Every column position the tests check is measured from this margin on both sides of the
// page.
constexpr double kMargin = 6.35 / 25.4 * 72;

// Fixture that loads the shipped language texts, fills the application with its default data and
// routes printing into a PDF file. Tests change `app`, call Print, and inspect the words read back
// from that file.
class PrintSectionsTest : public test::ShippedLanguageFixture {
protected:
    void SetUp() override {
        // The base fixture runs first so that `app.texts` and `dir` exist before the print texts
        // and data are built on top of them.
        ShippedLanguageFixture::SetUp();
        InitPrintText(app.texts);
        // Each test starts from the default data, so a section's output changes only through the
        // fields that test sets.
        InitAllData(app);
        // Every print in a test writes the same out.pdf in the fixture's directory; Print removes
        // it before each run.
        seam = std::make_unique<test::PdfPrinterSeam>(dir / "out.pdf");
    }

    // Prints the ticked items (elements of PrintItems) and reads the PDF back.
    std::vector<PdfPage> Print(std::initializer_list<int> items) {
        // Indexes the PrintItems array by item number, so an item outside its range is out of
        // bounds. Items not listed stay 0 and are not printed.
        PrintItems flags{};
        for (int i : items) flags[static_cast<std::size_t>(i)] = 1;
        // Deleting the old file first means a print that fails to write cannot pass by reading the
        // previous test's pages.
        fs::remove(seam->path);
        // The result is kept in `result` so the checks below and any test can see the page count
        // and outcome.
        result = PrintSelectedData(app, flags, *seam, 0, nullptr, StandardSections());
        EXPECT_EQ(result.outcome, PrintOutcome::Printed);
        // Any dialog state loaded to render a section must be released again after printing.
        EXPECT_EQ(result.dialogsLeftLoaded, 0);
        std::vector<PdfPage> pages = test::ReadPdf(seam->path);
        // The reported page count must match the pages actually in the PDF.
        EXPECT_EQ(static_cast<int>(pages.size()), result.pages);
        // Footers are numbered from 1, so the page at index p must read "- p+1 -".
        for (std::size_t p = 0; p < pages.size(); ++p) ExpectAboveFooter(pages[p], static_cast<int>(p + 1));
        return pages;
    }

    // Every word of the page above its footer, which reads "- n -".
    static void ExpectAboveFooter(const PdfPage& page, int number) {
        // Tags any failure below with the page number, since this check runs once per page.
        SCOPED_TRACE(number);
        EXPECT_EQ(page.FooterText(), QString("- %1 -").arg(number));
        const auto footer = page.Footer();
        // The footer's first word sets the line's top; without a footer nothing can be compared,
        // so the test stops here.
        ASSERT_FALSE(footer.empty());
        const double top = footer.front().yMin;
        for (const PdfWord& w : page.words) {
            // Words whose top lies within 1 point of the footer's top count as the footer itself
            // and are skipped.
            if (std::abs(w.yMin - top) < 1.0) continue;
            // Any other word must end above the footer's top, so body text never runs into or
            // below it.
            EXPECT_LT(w.yMax, top) << w.text.toStdString();
        }
    }

    // Converts a percentage of the printable width into an x position in points. For a page 600
    // points wide, 50 percent gives 18 + 564 × 0.5 = 300.
    static double At(const PdfPage& page, double percent) {
        return kMargin + (page.width - 2 * kMargin) * percent / 100;
    }
    // The texts of the line of the first word equal to `text` on any page, with the page.
    static std::vector<PdfWord> LineWith(const std::vector<PdfPage>& pages, const QString& text) {
        // Pages are searched in order and only the first match counts, so a text printed on
        // several pages yields its earliest line. No match gives an empty line.
        for (const PdfPage& page : pages)
            if (const PdfWord* w = page.Find(text)) return page.LineOf(*w);
        return {};
    }
    // Reduces words to their texts in line order so that whole lines compare as string lists.
    static QStringList Texts(const std::vector<PdfWord>& line) {
        QStringList out;
        for (const PdfWord& w : line) out << w.text;
        return out;
    }

    // Owns the printer seam, which holds the output path and the page size that tests may change
    // before printing.
    std::unique_ptr<test::PdfPrinterSeam> seam;
    PrintResult result;
};

// ---- Communication book ----

TEST_F(PrintSectionsTest, BookPairsEntriesAndContinuesAboveTheFooter) {
    // Entries 0 and 50 share one printed row, as do 49 and 99, so these four entries mark the
    // first and last rows.
    auto& book = app.model.gBook();
    // The call ID holds a NUL followed by a blank; the expected row shows only "123", so printing
    // stops at the NUL.
    book[0].CallId = std::string("123\0 ", 5);
    book[0].Name = "ALPHA";
    book[50].CallId = "45678";
    book[50].Name = "BRAVO";
    book[49].Name = "CHARLIE";
    book[99].Name = "DELTA";
    // The same data runs on two paper sizes, so paging and column positions cannot depend on one
    // size.
    for (const QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter}) {
        SCOPED_TRACE(size);
        seam->pageSize = QPageSize(size);
        // Item 7 selects the communication book alone.
        const std::vector<PdfPage> pages = Print({7});
        ASSERT_GE(pages.size(), 2u);  // 50 rows at 10 points do not fit on one landscape page
        const auto first = LineWith(pages, "ALPHA");
        // The row pairs entry 0 with entry 50: index, call ID and name for each.
        EXPECT_EQ(Texts(first), QStringList({"0", "123", "ALPHA", "50", "45678", "BRAVO"}));
        const double percents[] = {10, 18, 28, 38, 46, 56};
        // Each word must start at its column's percentage within half a point. The bound of 6
        // keeps the loop inside `percents` if the line has extra words.
        for (std::size_t i = 0; i < first.size() && i < 6; ++i) EXPECT_NEAR(first[i].xMin, At(pages[0], percents[i]), 0.5);
        const auto last = LineWith(pages, "CHARLIE");
        // Entries 49 and 99 have no call ID set here, and the expected row holds no call-ID word
        // for them.
        EXPECT_EQ(Texts(last), QStringList({"49", "CHARLIE", "99", "DELTA"}));
        // The final row must land on the last page, so no entries are printed after it.
        EXPECT_NE(pages.back().Find("DELTA"), nullptr);
        // Each page: the heading and the three groups of heads.
        for (const PdfPage& page : pages) {
            const PdfWord* heading = page.Find("Communication");
            ASSERT_NE(heading, nullptr);
            EXPECT_EQ(Texts(page.LineOf(*heading)), QStringList({"Communication", "Book"}));
            const PdfWord* head = page.Find("No.");
            ASSERT_NE(head, nullptr);
            // Three groups of heads per page appear, although a data row holds only two entries.
            EXPECT_EQ(Texts(page.LineOf(*head)),
                      QStringList({"No.", "Call", "ID", "Name", "No.", "Call", "ID", "Name", "No.", "Call", "ID", "Name"}));
        }
        // Every index 0 to 99 once.
        std::multiset<int> indexes;
        // Collects the numbers in the two index columns, at 10 and 38 percent, on all pages. Heads
        // such as "No." fail toInt and are ignored.
        for (const PdfPage& page : pages)
            for (const PdfWord& w : page.words)
                if (std::abs(w.xMin - At(page, 10)) < 0.5 || std::abs(w.xMin - At(page, 38)) < 0.5) {
                    bool ok = false;
                    const int n = w.text.toInt(&ok);
                    if (ok) indexes.insert(n);
                }
        // Exactly 100 numbers, each of 0 to 99 once, shows that no row is lost or printed twice
        // across a page break.
        EXPECT_EQ(indexes.size(), 100u);
        for (int i = 0; i < 100; ++i) EXPECT_EQ(indexes.count(i), 1u) << i;
    }
}

TEST_F(PrintSectionsTest, BookInChineseKeepsTheEnglishHeads) {
    // Switches the texts to language 2, which the test name calls Chinese, before printing.
    SetLanguage(app.texts, 2);
    const std::vector<PdfPage> pages = Print({7});
    ASSERT_FALSE(pages.empty());
    EXPECT_NE(pages[0].Find("通信簿"), nullptr);
    // Text 3007 comes from the active language table, so this follows whatever that table holds.
    EXPECT_NE(pages[0].Find(QString::fromStdString(LangText(app, 3007))), nullptr);
    // Column heads such as "Call" stay in English even after the language switch.
    EXPECT_NE(pages[0].Find("Call"), nullptr);
    EXPECT_NE(pages[0].Find("机型类型"), nullptr);
}

// ---- DTMF ----

TEST_F(PrintSectionsTest, DtmfPrintsTheDialogAndRepairsTheWorkingDataAsOpeningIt) {
    auto& dtmf = app.model.gRadioData.Settings.Dtmf;
    // SendTime 9 lies outside the dialog's list, so opening the dialog repairs it to 0.
    dtmf.SendTime = 9;  // outside the list: the dialog repairs it to 0
    dtmf.Codes[0].Code = "12E";
    dtmf.Codes[0].Len = 3;
    dtmf.SideTone = 1;

    // A separate App receives the same data and loads the DTMF dialog state. Its repaired data is
    // what printing must reproduce in `app`.
    App opened;
    opened.paths = app.paths;
    opened.model = app.model;
    opened.texts = app.texts;
    // Loading the dialog state is the step that repairs the values in `opened`.
    ui::FrmDTMFState(opened).Load();

    // Item 4 selects the DTMF section.
    const std::vector<PdfPage> pages = Print({4});
    ASSERT_EQ(pages.size(), 1u);
    // After printing, the working data matches the opened copy byte for byte on disk, so printing
    // repairs exactly as opening the dialog does.
    EXPECT_EQ(ToDisk(app.model.gRadioData), ToDisk(opened.model.gRadioData));
    EXPECT_EQ(dtmf.SendTime, 0);

    const PdfPage& page = pages[0];
    const auto m1 = page.LineOf(*page.Find("M1"));
    // Code "12E" of length 3 prints as "12*", so the digit E shows as an asterisk.
    EXPECT_EQ(Texts(m1), QStringList({"M1", "12*"}));
    EXPECT_NEAR(m1[1].xMin, At(page, 35), 0.5);
    EXPECT_NEAR(m1[0].xMin, At(page, 10), 0.5);
    // SideTone 1 prints "ON", at 50 percent of the width.
    const auto side = LineWith(pages, "ON");
    ASSERT_FALSE(side.empty());
    EXPECT_NEAR(side.back().xMin, At(page, 50), 0.5);
    // All sixteen memory codes print, up to M16.
    EXPECT_NE(page.Find("M16"), nullptr);
    EXPECT_NE(page.Find("DTMF"), nullptr);
}

// ---- Channels ----

ChannelInfo Channel(int number) {
    // Value-initialised so that fields not set here start at zero. Used = 1 marks the channel as
    // in use, and each channel gets the same frequency, offset and name.
    ChannelInfo ch{};
    ch.ChannelNo = static_cast<std::int16_t>(number);
    ch.Used = 1;
    ch.RxFreq = "014500000";
    ch.Offset = "000060000";
    ch.Name = "CH";
    return ch;
}

TEST_F(PrintSectionsTest, ChannelsPrintCaptionsTonesAndFlagsInNumberOrder) {
    auto& table = app.model.gChannels;
    // Table order differs from number order, so sorting by channel number is what the caption
    // check proves.
    const int numbers[] = {758, 1, 757, 755, 756};
    for (std::size_t i = 0; i < 5; ++i) table[i] = Channel(numbers[i]);
    // Index 1 of the table holds channel 1; its tones and flags are checked by their printed texts
    // below.
    table[1].De_CTC_Type = 2;  // channel 1
    table[1].De_CDCSS = 19;
    table[1].DeDcsInvert = 1;
    table[1].En_CTC_Type = 2;
    // A digital encode code with no invert flag; the expected printed text is "D000N".
    table[1].En_CDCSS = 600;
    table[1].ScanSkip = 2;
    table[1].OptSignal = 1;
    table[1].DtmfCode = 15;
    // Index 3 holds channel 755, whose scan skip value 3 is not on the skip list.
    table[3].ScanSkip = 3;     // channel 755
    table[3].De_CTC_Type = 1;  // and a custom tone
    table[3].De_CTCSS = 51;
    table[3].En_CTC_Type = 1;
    table[3].En_CTCSS = 60;
    app.model.gChannelCount() = 5;
    // Items 0 and 7 select the channels and the book, so the book must follow the channel pages.
    const std::vector<PdfPage> pages = Print({0, 7});

    // Captions in number order: the radio's numbering with PA, PB and VFO.
    std::vector<QString> names;
    // A caption is a "Channel" word at 5 percent. The heading "Channel Information" starts at the
    // same place, so its line is excluded.
    for (const PdfPage& page : pages)
        for (const PdfWord& w : page.words)
            if (w.text == "Channel" && std::abs(w.xMin - At(page, 5)) < 0.5 && page.LineOf(w).back().text != "Information")
                names.push_back(page.LineOf(w).back().text);
    // Channel numbers 1, 755, 756, 757 and 758 caption as 0, 754, PA, PB and VFO.
    EXPECT_EQ(names, (std::vector<QString>{"0", "754", "PA", "PB", "VFO"}));

    // Channel 1's decode code 19 with the invert flag set prints as "D023I"; its encode code
    // prints as "D000N".
    EXPECT_FALSE(LineWith(pages, "D023I").empty());
    EXPECT_FALSE(LineWith(pages, "D000N").empty());
    // DtmfCode 15 prints as M16, on a line that also names DTMF.
    const auto dtmf = LineWith(pages, "M16");
    EXPECT_TRUE(Texts(dtmf).contains("DTMF"));
    const auto custom = LineWith(pages, "Custom");
    // Channel 755's custom decode tone prints "Custom", and its line also shows 62.5.
    EXPECT_TRUE(Texts(custom).contains("62.5"));
    // Scan skip 2 is the list's "P Scan", 3 its number; the book still follows.
    EXPECT_EQ(Texts(LineWith(pages, "Scan")).mid(2), QStringList({"P", "Scan"}));
    // A skip value outside the list prints as the bare number 3 at the end of its row.
    bool three = false;
    for (const PdfPage& page : pages)
        for (const PdfWord& w : page.words)
            if (w.text == "Skip" && page.LineOf(w).back().text == "3") three = true;
    EXPECT_TRUE(three);
    // Because the book was selected too, its heading must appear on the last page.
    EXPECT_NE(pages.back().Find("Communication"), nullptr);
}

TEST_F(PrintSectionsTest, NoChannelPrintsOnePageAndAllChannelsPrintEveryChannel) {
    // With no channels in use, the channel section still prints one page carrying its heading.
    app.model.gChannelCount() = 0;
    std::vector<PdfPage> pages = Print({0});
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(pages[0].Find("Information"), nullptr);

    auto& table = app.model.gChannels;
    // Table index i holds channel 758 - i, so the table runs in reverse number order.
    for (int i = 0; i < 758; ++i) table[static_cast<std::size_t>(i)] = Channel(758 - i);
    app.model.gChannelCount() = 758;
    pages = Print({0});
    std::vector<QString> names;
    for (const PdfPage& page : pages)
        for (const PdfWord& w : page.words)
            if (w.text == "Channel" && std::abs(w.xMin - At(page, 5)) < 0.5 && page.LineOf(w).back().text != "Information")
                names.push_back(page.LineOf(w).back().text);
    // Each of the 758 channels gets exactly one caption.
    ASSERT_EQ(names.size(), 758u);
    // Channels 1 to 755 caption as 0 to 754 in ascending order, followed by PA, PB and VFO.
    for (int i = 0; i < 755; ++i) EXPECT_EQ(names[static_cast<std::size_t>(i)], QString::number(i));
    EXPECT_EQ(names[755], "PA");
    EXPECT_EQ(names[757], "VFO");
    // Equal pages of whole blocks, at most five.
    const std::size_t perPage = (758 + pages.size() - 1) / pages.size();
    EXPECT_LE(perPage, 5u);
}

// ---- Function options, embedded information, emergency alarm ----

// The words of a text as pdftotext splits them.
QStringList Words(const std::string& text) { return QString::fromStdString(text).split(' ', Qt::SkipEmptyParts); }

// The line whose label (its first words) is `label` at `percent` of the width.
std::vector<PdfWord> RowOf(const PdfPage& page, const std::string& label, double percent) {
    const QStringList words = Words(label);
    // Same conversion as At, so labels are matched at the position the section prints them.
    const double x = kMargin + (page.width - 2 * kMargin) * percent / 100;
    for (const PdfWord& w : page.words) {
        // A line shorter than the label collects fewer words and so cannot match.
        if (w.text != words.front() || std::abs(w.xMin - x) > 0.5) continue;
        const auto line = page.LineOf(w);
        QStringList head;
        for (std::size_t i = 0; i < line.size() && head.size() < words.size(); ++i) head << line[i].text;
        if (head == words) return line;
    }
    return {};
}

TEST_F(PrintSectionsTest, SettingsPagesPrintTheirDialogsAndLeaveTheDataAsItWas) {
    // DisplayMode 1 adds a sub-display part to the mode's row, and MicLock 1 prints ON.
    auto& option = app.model.gOptionInfo();
    option.DisplayMode = 1;
    option.MicLock = 1;
    app.model.gAlertInfo().IdType = 0;
    // The alarm dialog repairs LoneWorkerDetect 5 in its own copy, so the working data must still
    // hold 5 afterwards.
    app.model.gAlertInfo().LoneWorkerDetect = 5;  // the dialog repairs its own copy only
    // Band 7 lies outside the band list.
    app.model.gEmbeddedInfo.Band = 7;
    // The disk image taken before printing must survive unchanged, repaired values included.
    const auto before = ToDisk(app.model.gRadioData);

    // Items 3, 8 and 9 print options, embedded information and alarm, one page each in that order.
    const std::vector<PdfPage> pages = Print({3, 8, 9});
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(ToDisk(app.model.gRadioData), before);

    // Loads the option dialog state only to read its labels and list texts in the current
    // language.
    ui::FrmOptionState o(app);
    o.Load();
    // Display mode 1: its entry directly followed by the sub-display entry.
    const auto mode = RowOf(pages[0], o.Get("Label1_0").Caption(), 10);
    ASSERT_FALSE(mode.empty());
    // The value's first word, just after the label's words, starts at 50 percent.
    EXPECT_NEAR(mode[Words(o.Get("Label1_0").Caption()).size()].xMin, At(pages[0], 50), 0.5);
    QStringList shown = Texts(mode).mid(Words(o.Get("Label1_0").Caption()).size());
    // Rejoined with blanks, the value words must equal the display-mode text and the sub-display
    // text run together.
    EXPECT_EQ(shown.join(' '), QString::fromStdString(o.List("Combo1_0").Text() + o.List("Combo1_18").Text()));
    const auto power = RowOf(pages[0], o.Get("Label2").Caption(), 10);
    ASSERT_FALSE(power.empty());
    // The power-on text left by the default data prints at 35 percent.
    EXPECT_EQ(power.back().text, "Welcome");
    EXPECT_NEAR(power.back().xMin, At(pages[0], 35), 0.5);
    const auto mic = RowOf(pages[0], o.Get("Check1_2").Caption(), 10);
    ASSERT_FALSE(mic.empty());
    EXPECT_EQ(mic.back().text, "ON");
    // Check boxes print ON or OFF at 55 percent.
    EXPECT_NEAR(mic.back().xMin, At(pages[0], 55), 0.5);

    // Embedded information: a band outside the list shows the first band.
    EXPECT_EQ(Texts(pages[1].LineOf(*pages[1].Find("Frequency"))), QStringList({"Frequency", "Band", "1"}));
    EXPECT_NE(pages[1].Find("Embedded"), nullptr);
    const PdfWord* maintained = nullptr;
    for (const PdfWord& w : pages[1].words)
        if (w.text == "Maintained" && pages[1].LineOf(w)[1].text == "Description") maintained = &w;
    EXPECT_NE(maintained, nullptr);

    // Alarm: the lone-worker block printed in full, indented.
    ui::FrmAlertState a(app);
    a.Load();
    EXPECT_FALSE(RowOf(pages[2], a.Get("Frame1").Caption(), 10).empty());
    // The lone-worker rows are indented to 15 percent, and their values sit at 50.
    const auto lone = RowOf(pages[2], a.Get("Check1").Caption(), 15);
    ASSERT_FALSE(lone.empty());
    // The dialog's repaired value is printed: OFF, not the stored 5.
    EXPECT_EQ(lone.back().text, "OFF");
    EXPECT_NEAR(lone.back().xMin, At(pages[2], 50), 0.5);
    // ID type 0: the ID-group row has its label alone.
    const auto group = RowOf(pages[2], a.Get("Label1_2").Caption(), 10);
    // With ID type 0, the ID-group row holds only its label's words.
    EXPECT_EQ(Texts(group), Words(a.Get("Label1_2").Caption()));
}

TEST_F(PrintSectionsTest, SettingsPagesInChinese) {
    // Prints the same three pages after switching to language 2.
    SetLanguage(app.texts, 2);
    const std::vector<PdfPage> pages = Print({3, 8, 9});
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_NE(pages[0].Find("关"), nullptr);
    EXPECT_NE(pages[1].Find("嵌入信息"), nullptr);
    EXPECT_NE(pages[1].Find("维修原因"), nullptr);
    EXPECT_NE(pages[2].Find("关"), nullptr);
}

// ---- Two-tone and five-tone ----

TEST_F(PrintSectionsTest, TwoToneEntriesInUsePrintTwoToALineAndTheDataStays) {
    auto& two = app.model.gRadioData.Settings.TwoTone;
    // Marks every code empty first, so only entries 0, 5 and 7 are in use.
    for (auto& code : two.Codes) code.Empty = 1;
    for (int n : {0, 5, 7}) {
        auto& code = two.Codes[static_cast<std::size_t>(n)];
        code.Empty = 0;
        // Tone1 10000 prints as "1000.0", one tenth of the stored value. Tone2 0 prints nothing.
        code.Tone1 = 10000;
        code.Count1 = 600;
        code.Tone2 = 0;
        code.Count2 = 0;
        code.Name = "N" + std::to_string(n);
    }
    // Disk image before printing; item 5 selects the two-tone section.
    const auto before = ToDisk(app.model.gRadioData);
    const std::vector<PdfPage> pages = Print({5});
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(ToDisk(app.model.gRadioData), before);
    const PdfPage& page = pages[0];
    // The first line holds entry 0 on its left and entry 5 on its right, so codes pair by order of
    // use rather than by slot.
    const auto first = page.LineOf(*page.Find("N0"));
    ASSERT_GE(first.size(), 6u);
    EXPECT_EQ(first[0].text, "0");
    EXPECT_NEAR(first[0].xMin, At(page, 10), 0.5);
    EXPECT_EQ(first[1].text, "1000.0");
    EXPECT_NEAR(first[1].xMin, At(page, 13), 0.5);
    // With no tone 2 word, the right half starts at word 3: the number 5 at 55 percent and its
    // name at 72.
    EXPECT_EQ(first[3].text, "5");
    EXPECT_NEAR(first[3].xMin, At(page, 55), 0.5);
    EXPECT_EQ(first.back().text, "N5");
    EXPECT_NEAR(first.back().xMin, At(page, 72), 0.5);
    const auto second = page.LineOf(*page.Find("N7"));
    // Entry 7 starts a second line alone, below the first.
    EXPECT_EQ(Texts(second), QStringList({"7", "1000.0", "N7"}));
    EXPECT_GT(second[0].yMin, first[0].yMin);
}

TEST_F(PrintSectionsTest, FiveToneSkipsEmptyEntriesPrintsFullResponsesAndLeavesTheData) {
    auto& five = app.model.gRadioData.Settings.Tone5;
    // Sets code number n (slot n - 1) with the given length, digits and name "E" + n.
    const auto code = [&](int n, int len, const char* text) {
        auto& c = five.Codes[static_cast<std::size_t>(n - 1)];
        c.Len = static_cast<std::uint8_t>(len);
        c.Code = text;
        c.Name = "E" + std::to_string(n);
        c.ToneLength = 120;
    };
    // Length 0 marks a code unused, so only the codes set below can print.
    for (auto& c : five.Codes) c.Len = 0;
    code(1, 3, "123");
    code(5, 0, "555");   // length 0: skipped
    code(7, 41, "777");  // beyond the slot: skipped
    // Code 100 uses the last slot and carries an E digit.
    code(100, 5, "12E45");
    // With Function 1, the dialog's response list has only two entries, yet info code 3 is given
    // response 2.
    five.InfoCodes[0].Function = 1;  // the dialog's response list then has two entries
    five.InfoCodes[2].Response = 2;
    five.InfoCodes[2].Len = 3;
    five.InfoCodes[2].Code = "12345";
    // Item 6 selects the five-tone section, which must leave the data unchanged.
    const auto before = ToDisk(app.model.gRadioData);
    const std::vector<PdfPage> pages = Print({6});
    EXPECT_EQ(ToDisk(app.model.gRadioData), before);
    ASSERT_FALSE(pages.empty());
    // Joins all page texts, so a skipped entry cannot appear on any page.
    QString all;
    for (const PdfPage& page : pages) all += page.Text() + " ";
    EXPECT_FALSE(all.contains("E5"));
    EXPECT_FALSE(all.contains("E7"));
    const auto first = LineWith(pages, "E1");
    ASSERT_FALSE(first.empty());
    // Entries print as number - 1, so code 1 shows 0, with its three digits after it.
    EXPECT_EQ(first[0].text, "0");
    EXPECT_EQ(first[1].text, "123");
    // A tone length of 120 is expected to show "70" on the line.
    EXPECT_TRUE(Texts(first).contains("70"));
    const auto last = LineWith(pages, "E100");
    ASSERT_FALSE(last.empty());
    // Code 100 prints as 99, and its E digit prints as E, unlike the DTMF codes.
    EXPECT_EQ(last[0].text, "99");
    EXPECT_EQ(last[1].text, "12E45");
    // Information code 3 prints response 2 and its first three digits.
    bool found = false;
    // Info code 3 is the line whose number "3" sits at 10 percent.
    for (const PdfPage& page : pages)
        for (const PdfWord& w : page.words)
            if (w.text == "3" && std::abs(w.xMin - At(page, 10)) < 0.5) {
                const QString line = Texts(page.LineOf(w)).join(' ');
                // The response text is option 60057 plus the response number, here 60059, followed
                // by the code cut to its length of 3.
                EXPECT_TRUE(line.contains(QString::fromStdString(OptionText(app, 60059)))) << line.toStdString();
                EXPECT_TRUE(line.endsWith("123")) << line.toStdString();
                found = true;
            }
    EXPECT_TRUE(found);
}

TEST_F(PrintSectionsTest, EveryPrintableFiveToneEntryPrintsOnceAcrossPages) {
    auto& five = app.model.gRadioData.Settings.Tone5;
    // Fills all 100 codes with length 2 and unique names X0 to X99.
    for (int n = 1; n <= 100; ++n) {
        auto& c = five.Codes[static_cast<std::size_t>(n - 1)];
        c.Len = 2;
        c.Code = "12";
        c.Name = "X" + std::to_string(n - 1);
    }
    // Five-tone and alarm together take at least three pages, so the five-tone entries span two
    // pages or more.
    const std::vector<PdfPage> pages = Print({6, 9});
    ASSERT_GE(pages.size(), 3u);
    std::set<QString> names;
    // Skips the last page, which holds the alarm section, and rejects any name seen twice.
    for (std::size_t p = 0; p + 1 < pages.size(); ++p)
        for (const PdfWord& w : pages[p].words)
            if (w.text.startsWith("X")) {
                EXPECT_TRUE(names.insert(w.text).second) << w.text.toStdString();
            }
    EXPECT_EQ(names.size(), 100u);
    // The second page still carries "5Tone", so the section continues there with its name.
    EXPECT_NE(pages[1].Find("5Tone"), nullptr);
}

// ---- Which field each printed value shows ----
//
// One table per section, from records whose values all differ: each row's label and the
// value each of its fields prints, read back at the columns the section prints them at.

// A printed line, its words left to right.
struct PrintedLine {
    // Page width in points, needed to turn column percentages into positions.
    double width = 0;
    std::vector<PdfWord> words;

    // The texts from each percentage of the printable width up to the next, words joined by
    // one blank; words left of the first percentage belong to none.
    QStringList Columns(const std::vector<double>& at) const {
        // One column per percentage, in the given order; the percentages must ascend for a word to
        // land in the right column.
        QStringList columns(static_cast<qsizetype>(at.size()));
        for (const PdfWord& w : words) {
            int column = -1;
            for (std::size_t j = 0; j < at.size(); ++j)
                if (w.xMin > kMargin + (width - 2 * kMargin) * at[j] / 100 - 0.5) column = static_cast<int>(j);
            // Words left of the first column, such as a caption at 5 percent, are dropped.
            if (column < 0) continue;
            QString& text = columns[column];
            // Words of one column are joined with single blanks; anything right of the last column
            // ends up in it.
            text += (text.isEmpty() ? "" : " ") + w.text;
        }
        return columns;
    }
};

// The lines of all pages, top to bottom.
std::vector<PrintedLine> LinesOf(const std::vector<PdfPage>& pages) {
    std::vector<PrintedLine> lines;
    for (const PdfPage& page : pages) {
        // Works on a copy so that sorting does not reorder the page.
        std::vector<PdfWord> words = page.words;
        std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) { return a.yMin < b.yMin; });
        for (std::size_t i = 0; i < words.size();) {
            std::vector<PdfWord> line;
            const double y = words[i].yMin;
            // A line is every word whose top lies less than 1 point below the first word's top, so
            // words with slightly different baselines still group together.
            for (; i < words.size() && words[i].yMin - y < 1.0; ++i) line.push_back(words[i]);
            // Within the line, words are ordered left to right for the column split.
            std::sort(line.begin(), line.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
            // Lines of all pages go into one list, each paired with its own page's width.
            lines.push_back({page.width, std::move(line)});
        }
    }
    return lines;
}

// A row as it must print: its texts at their percentages, the first being its label.
struct Printed {
    // Column percentages, one per expected text.
    std::vector<double> at;
    QStringList texts;
};

// Converts the standard-library strings from the data and text tables into QString for comparison.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// Each row, found among `lines` by its label, prints exactly its texts.
void ExpectRows(const std::vector<PrintedLine>& lines, const std::vector<Printed>& rows) {
    // For each expected row, the first line whose first column equals the row's label is taken;
    // later lines with the same label are never checked.
    for (const Printed& row : rows) {
        QStringList printed;
        for (const PrintedLine& line : lines) {
            const QStringList columns = line.Columns(row.at);
            if (columns.front() == row.texts.front()) {
                printed = columns;
                break;
            }
        }
        // Joining with " | " makes a failure show the whole row. A missing row compares an empty
        // string against the expected texts, and any extra word lengthens its column.
        EXPECT_EQ(printed.join(" | ").toStdString(), row.texts.join(" | ").toStdString());
    }
}

TEST_F(PrintSectionsTest, BookRowsPrintTheirOwnEntries) {
    auto& book = app.model.gBook();
    // Call IDs differ by 37 per entry; entry 60's NUL-terminated ID is expected to print as "123".
    const auto callId = [](int i) { return i == 60 ? std::string("123") : std::to_string(10000 + 37 * i); };
    const auto name = [](int i) { return "N" + std::to_string(i); };
    for (int i = 0; i < 100; ++i) {
        book[static_cast<std::size_t>(i)].CallId = i == 60 ? std::string("123\0 ", 5) : callId(i);
        book[static_cast<std::size_t>(i)].Name = name(i);
    }
    // Each column prints one field of entry i + offset; offset 50 gives the right half of the row.
    enum Field { Index, CallId, Name };
    const struct {
        double at;
        Field field;
        int entry;  // entry of row i: i + this
    } columns[] = {{10, Index, 0}, {18, CallId, 0}, {28, Name, 0}, {38, Index, 50}, {46, CallId, 50}, {56, Name, 50}};
    std::vector<Printed> rows;
    // Row i holds entry i on its left and entry i + 50 on its right.
    for (int i = 0; i < 50; ++i) {
        Printed row;
        for (const auto& c : columns) {
            const int entry = i + c.entry;
            row.at.push_back(c.at);
            row.texts << Q(c.field == Index ? std::to_string(entry) : c.field == CallId ? callId(entry) : name(entry));
        }
        rows.push_back(row);
    }
    ExpectRows(LinesOf(Print({7})), rows);
}

TEST_F(PrintSectionsTest, ChannelBlocksPrintTheirOwnFields) {
    const auto text = [this](int id) { return LangText(app, id); };
    auto& table = app.model.gChannels;
    // Three channels whose every printed field differs, the four on/off flags included.
    ChannelInfo a = Channel(12), b = Channel(345), c = Channel(700);
    // The frequency string's digits are placed as MHz: "014512345" prints as "145.12345 MHz".
    a.RxFreq = "014512345", b.RxFreq = "043812500", c.RxFreq = "015000000";
    a.Offset = "000600000", b.Offset = "001250000", c.Offset = "000000000";
    a.OffsetDir = 2, b.OffsetDir = 1, c.OffsetDir = 0;
    // A name of seven blanks prints no word, so its expected text is empty.
    a.Name = "ALPHA", b.Name = "BRAVO", c.Name = std::string(7, ' ');
    a.Step = 3, b.Step = 7, c.Step = 0;
    a.Bandwidth = 2, b.Bandwidth = 0, c.Bandwidth = 1;
    a.Power = 1, b.Power = 3, c.Power = 0;
    a.De_CTC_Type = 1, a.De_CTCSS = 5, a.En_CTC_Type = 2, a.En_CDCSS = 19, a.EnDcsInvert = 1;
    b.De_CTC_Type = 2, b.De_CDCSS = 100, b.En_CTC_Type = 1, b.En_CTCSS = 51, b.DeDcsInvert = 0;
    c.De_CTC_Type = 0, c.En_CTC_Type = 1, c.En_CTCSS = 13;
    a.OptSignal = 2, a.TwoToneCode = 7, a.DtmfCode = 2, a.FiveToneCode = 9;
    b.OptSignal = 3, b.TwoToneCode = 6, b.DtmfCode = 4, b.FiveToneCode = 11;
    c.OptSignal = 1, c.TwoToneCode = 3, c.DtmfCode = 4, c.FiveToneCode = 8;
    a.SquelchMode = 3, b.SquelchMode = 1, c.SquelchMode = 4;
    a.PttId = 2, b.PttId = 1, c.PttId = 3;
    a.BusyLock = 1, b.BusyLock = 2, c.BusyLock = 0;
    a.Scrambler = 4, b.Scrambler = 11, c.Scrambler = 10;
    a.TxInhibit = 1, b.TxInhibit = 1, c.TxInhibit = 0;
    a.Compander = 0, b.Compander = 1, c.Compander = 1;
    a.Reverse = 1, b.Reverse = 0, c.Reverse = 1;
    a.Talkaround = 0, b.Talkaround = 0, c.Talkaround = 1;
    a.ScanSkip = 1, b.ScanSkip = 2, c.ScanSkip = 0;
    // Stored out of number order: table indexes 0, 1, 2 hold channels 345, 700, 12.
    table[0] = b, table[1] = c, table[2] = a;
    app.model.gChannelCount() = 3;

    using Values = std::array<std::string, 3>;  // channels 12, 345, 700
    const struct {
        std::string label1;
        Values value1;
        std::string label2;  // empty: the row has one pair
        Values value2;
    } rows[] = {
        {text(1101), {"145.12345 MHz", "438.12500 MHz", "150.00000 MHz"},
         text(1102), {"+ 6.00000 MHz", "- 12.50000 MHz", text(1210) + " 0.00000 MHz"}},
        {text(1103), {"ALPHA", "BRAVO", ""}, text(1104), {"10K", "25K", "2.5K"}},
        {text(1106), {"12.5KHz", "25KHz", "20KHz"}, text(1109), {text(1221) + "1", text(1205), text(1204)}},
        {text(1107) + " " + text(1112), {"77.0", "D144N", text(1206)},
         text(1107) + " " + text(1113), {"D023I", text(4031), "100.0"}},
        {text(1110), {"2tone 7", "5tone 11", "DTMF M5"}, text(4020), {text(4078), text(4076), text(4079)}},
        {text(4021), {text(4081), text(4080), text(4082)}, "", {}},
        {text(4024), {"Repeater", "Busy", text(1755)}, text(4023), {"4", text(1115) + "2", text(1115) + "1"}},
        {text(1105), {"ON", "ON", "OFF"}, text(4026), {"OFF", "ON", "ON"}},
        {text(1207), {"ON", "OFF", "ON"}, text(1114), {"OFF", "OFF", "ON"}},
        {text(1111), {"ON", "P Scan", "OFF"}, "", {}},
    };

    // Item 0 prints only the channels.
    const std::vector<PrintedLine> lines = LinesOf(Print({0}));
    // Captions are channel number minus one, so channels 12, 345 and 700 show 11, 344 and 699.
    const std::string captions[] = {"11", "344", "699"};
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(captions[k]);
        // The block: the lines below its caption line, up to the next caption.
        const QString caption = Q(text(1751) + " " + captions[k]);
        std::vector<PrintedLine> block;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].Columns({5}).front() != caption) continue;
            // The ten lines after a caption form that channel's block.
            for (std::size_t j = i + 1; j < lines.size() && j <= i + 10; ++j) block.push_back(lines[j]);
        }
        // Exactly ten lines are required; a caption found twice would collect twenty.
        ASSERT_EQ(block.size(), 10u);
        std::vector<Printed> expected;
        for (const auto& row : rows) {
            // Rows with one pair are read at 10 and 30 percent, rows with two pairs at 10, 30, 55
            // and 75.
            if (row.label2.empty())
                expected.push_back({{10, 30}, {Q(row.label1), Q(row.value1[k])}});
            else
                expected.push_back({{10, 30, 55, 75}, {Q(row.label1), Q(row.value1[k]), Q(row.label2), Q(row.value2[k])}});
        }
        ExpectRows(block, expected);
    }
}

TEST_F(PrintSectionsTest, OptionRowsPrintTheirOwnFields) {
    const auto text = [this](int id) { return Q(LangText(app, id)); };
    OptionInfo& o = app.model.gOptionInfo();
    // Only the first seven characters print, so "Ab3Cd5EXYZ" shows as "Ab3Cd5E".
    o.PowerOnText = "Ab3Cd5EXYZ";  // the characters beyond the seventh are not printed
    // Each field gets a distinct value so each printed text can come from only one field.
    o.DisplayMode = 1, o.DisplaySub = 1;
    o.SquelchLeft = 7, o.SquelchRight = 13, o.DisplayManner = 1, o.ScanMode = 1, o.PttLock = 2;
    o.AutoPowerOff = 5, o.LongPressTime = 20, o.SubChannelMute = 2, o.Arts = 1, o.RightBandKey = 0;
    o.TailMode = 2, o.KeyPA = 3, o.KeyPB = 4, o.KeyPC = 16, o.KeyPD = 13, o.RfSquelchLeft = 2, o.RfSquelchRight = 4;
    o.ClearMemLock = 1, o.MicLock = 0, o.SetupLock = 1;
    // Text fields print at 35 percent, list values at 50 and lock check boxes at 55. AutoPowerOff
    // 5 prints as 2.5 and LongPressTime 20 as 2.0.
    const std::vector<Printed> rows = {
        {{10, 35}, {text(1742), "Ab3Cd5E"}},                    // PowerOnText
        {{10, 50}, {text(1702), text(1751) + text(1774)}},       // DisplayMode, DisplaySub
        {{10, 50}, {text(1703), "7"}},                           // SquelchLeft
        {{10, 50}, {text(1704), "13"}},                          // SquelchRight
        {{10, 50}, {text(1705), text(1754)}},                    // DisplayManner
        {{10, 50}, {text(1707), text(1759)}},                    // ScanMode
        {{10, 50}, {text(1710), text(1761)}},                    // PttLock
        {{10, 50}, {text(1711), "2.5" + text(1783)}},            // AutoPowerOff
        {{10, 50}, {text(1712), "2.0" + text(1781)}},            // LongPressTime
        {{10, 50}, {text(1713), "RX"}},                          // SubChannelMute
        {{10, 50}, {text(1714), text(1764)}},                    // Arts
        {{10, 50}, {text(1716), text(1767)}},                    // RightBandKey
        {{10, 50}, {text(1718), text(1772)}},                    // TailMode
        {{10, 50}, {text(1719), text(1786)}},                    // KeyPA
        {{10, 50}, {text(1720), text(1787)}},                    // KeyPB
        {{10, 50}, {text(1721), text(1850)}},                    // KeyPC
        {{10, 50}, {text(1722), text(1796)}},                    // KeyPD
        {{10, 50}, {text(1723), "S-5"}},                         // RfSquelchLeft
        {{10, 50}, {text(1724), "FULL"}},                        // RfSquelchRight
        {{10, 55}, {text(1731), "ON"}},                          // ClearMemLock
        {{10, 55}, {text(1732), "OFF"}},                         // MicLock
        {{10, 55}, {text(1733), "ON"}},                          // SetupLock
    };
    // Item 3 selects the option section.
    ExpectRows(LinesOf(Print({3})), rows);
}

TEST_F(PrintSectionsTest, DtmfRowsPrintTheirOwnFields) {
    const auto text = [this](int id) { return Q(LangText(app, id)); };
    const auto option = [this](int id) { return Q(OptionText(app, id)); };
    DTMFBlock& d = app.model.gRadioData.Settings.Dtmf;
    // Separator 12 prints as C and GroupCode 13 as D.
    d.Ani = 1, d.SendTime = 3, d.OwnId = "428", d.Separator = 12, d.GroupCode = 13, d.DecodeResponse = 2;
    // FirstDigitDelay 37 and PostSendDelay 23 print ten times larger, as 370 and 230. ResetTime 55
    // prints as 5.5, and PauseTime 47 as it stands.
    d.FirstDigitDelay = 37, d.PreSendDelay = 4, d.ResetTime = 55, d.PostSendDelay = 23, d.PauseTime = 47;
    d.SideTone = 1;
    for (int i = 0; i < 16; ++i) {
        // Each memory code carries E and F digits, which print as * and #: "100EF" shows "100*#".
        d.Codes[static_cast<std::size_t>(i)].Code = std::to_string(100 + i) + "EF";
        d.Codes[static_cast<std::size_t>(i)].Len = 5;
    }
    // Only the first Len digits print, so length 4 turns "98765432" into "9876".
    d.Codes[2].Code = "98765432";  // shown as far as its length
    d.Codes[2].Len = 4;
    d.PttIdBegin.Code = "A1B2", d.PttIdBegin.Len = 4;
    d.PttIdEnd.Code = "C3D4E", d.PttIdEnd.Len = 5;
    d.KillCode.Code = "1234", d.KillCode.Len = 4;
    d.StunCode.Code = "5678", d.StunCode.Len = 4;
    std::vector<Printed> rows = {
        {{10, 50}, {text(1620), text(1756)}},   // Ani
        {{10, 50}, {text(1621), "100" + text(1780)}},  // SendTime
        {{10, 50}, {text(3002), "428"}},        // OwnId
        {{10, 50}, {text(1604), "C"}},          // Separator
        {{10, 50}, {text(1605), "D"}},          // GroupCode
        {{10, 50}, {text(1606), text(1653)}},   // DecodeResponse
        {{10, 50}, {text(1607), "370"}},        // FirstDigitDelay
        {{10, 50}, {text(1608), "1000"}},       // PreSendDelay
        {{10, 50}, {text(1609), "5.5"}},        // ResetTime
        {{10, 50}, {text(1610), "230"}},        // PostSendDelay
        {{10, 50}, {text(1611), "47"}},         // PauseTime
        {{10, 50}, {text(1612), "ON"}},         // SideTone
        {{10, 35}, {option(60302), "A1B2"}},    // PttIdBegin
        {{10, 35}, {option(60303), "C3D4*"}},   // PttIdEnd
        {{10, 35}, {option(60069), "1234"}},    // KillCode
        {{10, 35}, {option(60093), "5678"}},    // StunCode
    };
    // The sixteen memory codes follow the settings, labelled M1 to M16 at 10 percent with their
    // codes at 35.
    for (int i = 0; i < 16; ++i)
        rows.push_back({{10, 35}, {QString("M%1").arg(i + 1), i == 2 ? "9876" : QString("%1*#").arg(100 + i)}});
    ExpectRows(LinesOf(Print({4})), rows);
}

TEST_F(PrintSectionsTest, TwoToneRowsPrintTheirOwnFields) {
    const auto option = [this](int id) { return Q(OptionText(app, id)); };
    TwoToneBlock& t = app.model.gRadioData.Settings.TwoTone;
    t.PairIndex = 7, t.PairOption = 2;
    // Tones print as one tenth of the stored value: 10005 shows "1000.5", 20000 shows "2000.0".
    t.ToneA = 10005, t.ToneB = 12345, t.ToneC = 8765, t.ToneD = 20000;
    // Durations and ResetTime print divided by ten (12 as 1.2, 123 as 12.3); Delay 7 prints as
    // 700.
    t.Duration1 = 12, t.Duration2 = 37, t.Duration3 = 85, t.Delay = 7, t.ResetTime = 123, t.SideTone = 1;
    // Every code is marked empty so only codes 2, 3 and 9 print.
    for (auto& code : t.Codes) code.Empty = 1;
    const auto use = [&t](int n, int tone1, int tone2, const char* name) {
        TwoToneCode& code = t.Codes[static_cast<std::size_t>(n)];
        code.Empty = 0;
        code.Tone1 = static_cast<std::uint16_t>(tone1);
        // The count is 96000000 / (16 × tone): for tone 6500 that is 96000000 / 104000, which
        // truncates to 923.
        code.Count1 = static_cast<std::uint16_t>(96000000 / (16 * tone1));
        code.Tone2 = static_cast<std::uint16_t>(tone2);
        // A tone 2 of 0 gets count 0 and prints an empty column.
        code.Count2 = static_cast<std::uint16_t>(tone2 == 0 ? 0 : 96000000 / (16 * tone2));
        code.Name = name;
    };
    use(2, 6500, 7250, "TWO");
    use(3, 8000, 0, "THREE");
    use(9, 11505, 13000, "NINE");
    // Settings rows hold two label-value pairs, at 10/35 and 55/75 percent.
    const std::vector<double> pair = {10, 35, 55, 75};
    const std::vector<Printed> rows = {
        {pair, {option(60049), "C-B", option(60050), option(60059)}},        // PairIndex, PairOption
        {pair, {"A" + option(60056), "1000.5", "B" + option(60056), "1234.5"}},  // ToneA, ToneB
        {pair, {"C" + option(60056), "876.5", "D" + option(60056), "2000.0"}},   // ToneC, ToneD
        {pair, {option(60045), "1.2", option(60046), "3.7"}},                // Duration1, Duration2
        {pair, {option(60047), "8.5", option(60048), "700"}},                // Duration3, Delay
        {pair, {option(60307), "12.3", option(60312), "ON"}},                // ResetTime, SideTone
        // Codes: number, tone 1, tone 2, name; two to a line.
        {{10, 13, 20, 27, 55, 58, 65, 72}, {"2", "650.0", "725.0", "TWO", "3", "800.0", "", "THREE"}},
        {{10, 13, 20, 27}, {"9", "1150.5", "1300.0", "NINE"}},
    };
    // Item 5 selects the two-tone section.
    ExpectRows(LinesOf(Print({5})), rows);
}

TEST_F(PrintSectionsTest, EmbeddedInformationRowsPrintTheirOwnFields) {
    EmbeddedInfo& e = app.model.gEmbeddedInfo;
    // Band 1 prints as "Band 2", one more than the stored value.
    e.AreaCode = "A123", e.Batch = "B4567", e.CustomerCode = "C89", e.Band = 1, e.SerialNo = "SN0042";
    e.MadeDate = "2021-03-04", e.RepairDate = "2022-05-06", e.Version = "V1.7", e.RepairReason = "Worn";
    e.DealerCode = "D777", e.StockDate = "2023-07-08", e.SellDate = "2024-09-10", e.Seller = "Sam";
    const std::vector<double> at = {10, 35};
    // Labels are fixed English texts; each value prints at 35 percent.
    const std::vector<Printed> rows = {
        {at, {"Area Code", "A123"}},
        {at, {"Manufacture Code", "B4567"}},
        {at, {"User Code", "C89"}},
        {at, {"Radio Type", Q(app.settings.gModelText)}},
        {at, {"Frequency", "Band 2"}},
        {at, {"Serial Number", "SN0042"}},
        {at, {"Producted Date", "2021-03-04"}},
        {at, {"Maintained Date", "2022-05-06"}},
        {at, {"Version", "V1.7"}},
        {at, {"Maintained Description", "Worn"}},
        {at, {"Dealer Code", "D777"}},
        {at, {"Stock Date", "2023-07-08"}},
        {at, {"Sell Date", "2024-09-10"}},
        {at, {"Seller", "Sam"}},
    };
    ExpectRows(LinesOf(Print({8})), rows);
}

TEST_F(PrintSectionsTest, AlarmRowsPrintTheirOwnFields) {
    const auto text = [this](int id) { return Q(LangText(app, id)); };
    auto& table = app.model.gChannels;
    // Three channels numbered 90, 5 and 45, so the emergency channel can name one of them.
    for (int i = 0; i < 3; ++i) table[static_cast<std::size_t>(i)] = Channel(std::array{90, 5, 45}[static_cast<std::size_t>(i)]);
    app.model.gChannelCount() = 3;
    // Memory code 7 (index 6) gets a code, so the ID group M7 refers to a filled code.
    app.model.gRadioData.Settings.Dtmf.Codes[6].Code = "123";
    app.model.gRadioData.Settings.Dtmf.Codes[6].Len = 3;
    AlertInfo& a = app.model.gAlertInfo();
    a.AlarmType = 2, a.IdType = 1, a.IdGroup = 6, a.AlarmTime = 17, a.TxTime = 23, a.RxTime = 31;
    // EmergencyChannel 44 prints as 45, one more than stored.
    a.ChannelChoice = 1, a.EmergencyChannel = 44, a.Cycle = 9, a.LoneWorkerDetect = 1, a.PreAlertTime = 63;
    a.ValidTime = 77;
    // Main rows put values at 45 percent; the lone-worker rows are indented to 15 with values at
    // 50.
    const std::vector<double> main = {10, 45}, lone = {15, 50};
    const std::vector<Printed> rows = {
        {main, {text(2602), text(2632)}},  // AlarmType
        {main, {text(2603), "DTMF"}},      // IdType
        {main, {text(2604), "M7"}},        // IdGroup
        {main, {text(2605), "17"}},        // AlarmTime
        {main, {text(2606), "23"}},        // TxTime
        {main, {text(2607), "31"}},        // RxTime
        {main, {text(2608), text(2635)}},  // ChannelChoice
        {main, {text(2610), "45"}},        // EmergencyChannel
        {main, {text(2611), "9"}},         // Cycle
        {{10}, {text(2612)}},
        {lone, {text(2613), "ON"}},        // LoneWorkerDetect
        {lone, {text(2614), "63"}},        // PreAlertTime
        {lone, {text(2615), "77"}},        // ValidTime
    };
    ExpectRows(LinesOf(Print({9})), rows);
}

TEST_F(PrintSectionsTest, FiveToneRowsPrintTheirOwnFields) {
    const auto option = [this](int id) { return Q(OptionText(app, id)); };
    FiveToneBlock& f = app.model.gRadioData.Settings.Tone5;
    // Own ID "12345" of length 5; Standard 3 prints as PZVEI.
    f.OwnId = "12345", f.OwnIdLen = 5, f.Standard = 3, f.OwnIdResponse = 1, f.ToneLength = 45;
    // Delay1, Delay2, FirstDigitDelay and PauseTime print ten times larger; ResetTime 33 prints as
    // 3.3 and Interval 41 as it stands.
    f.Delay1 = 17, f.ResetTime = 33, f.Delay2 = 29, f.Interval = 41, f.FirstDigitDelay = 52, f.PauseTime = 64;
    f.SideTone = 1;
    const std::string digits = "0123456789ABCDEF0123456789ABCDEF";
    for (int i = 1; i <= 16; ++i) {
        Tone5InfoCode& info = f.InfoCodes[static_cast<std::size_t>(i - 1)];
        // Values vary with i: for i = 1, Function 3, Response 1, digits "123456789ABC" and length
        // 4, so the line shows "1234".
        info.Function = static_cast<std::uint8_t>((i + 2) % 8);
        info.Response = static_cast<std::uint8_t>(i % 3);
        info.Code = digits.substr(static_cast<std::size_t>(i % 16), 12);
        info.Len = static_cast<std::uint8_t>(3 + i % 9);
        info.Name = "I" + std::to_string(i);
    }
    // Length 0 leaves info code 13's code column empty, as substr with length 0 gives.
    f.InfoCodes[12].Len = 0;  // code 13: no code printed
    f.PttIdBegin.Code = "13579", f.PttIdBegin.Len = 5, f.PttIdBegin.Standard = 11, f.PttIdBegin.ToneLength = 55;
    // Length 6 beyond the four digits set prints "2468EE".
    f.PttIdEnd.Code = "2468", f.PttIdEnd.Len = 6, f.PttIdEnd.Standard = 13, f.PttIdEnd.ToneLength = 95;
    // Every code is cleared first, so only the three entries below print.
    for (auto& code : f.Codes) code.Len = 0;
    const auto entry = [&f](int n, const char* code, int standard, int length, const char* name) {
        Tone5Code& c = f.Codes[static_cast<std::size_t>(n - 1)];
        c.Empty = 0;
        c.Code = code;
        c.Len = static_cast<std::uint8_t>(std::string(code).size());
        c.Standard = static_cast<std::uint8_t>(standard);
        c.ToneLength = static_cast<std::uint8_t>(length);
        c.Name = name;
    };
    // Entries print as number minus one: 21, 35 and 100 show 20, 34 and 99.
    entry(21, "13579", 6, 33, "CL20");
    entry(35, "2E4", 15, 120, "CL34");
    entry(100, "ABCDEF0123", 9, 87, "CL99");

    // Column sets: setting pairs, info codes, PTT ID rows and the code list, each at its own
    // percentages.
    const std::vector<double> pair = {10, 35, 55, 75}, info = {10, 25, 40, 60, 80}, ptt = {10, 35, 65, 80};
    const std::vector<double> list = {10, 15, 55, 70, 92};
    std::vector<Printed> rows = {
        {pair, {option(60072), "12345", Q(LangText(app, 3004)), "PZVEI"}},  // OwnId, Standard
        {pair, {option(60070), option(60058), option(60071), "45"}},        // OwnIdResponse, ToneLength
        {pair, {option(60081), "170", option(60307), "3.3"}},               // Delay1, ResetTime
        {pair, {option(60308), "290", option(60309), "41"}},                // Delay2, Interval
        {pair, {option(60310), "520", option(60311), "640"}},               // FirstDigitDelay, PauseTime
        {{10, 35}, {option(60312), "ON"}},                                  // SideTone
        {info, {option(60095), option(60096), option(60070), option(60097), option(60306)}},
        {{35, 65, 80}, {option(60079), option(60061), option(60080)}},
        {ptt, {option(60302), "13579", "NATEL", "55"}},    // PttIdBegin
        {ptt, {option(60303), "2468EE", "CCITT", "95"}},   // PttIdEnd
        {list, {option(60053), option(60079), option(60061), option(60080), option(60305)}},
        {list, {"20", "13579", "CCIR1", "33", "CL20"}},    // Codes: number, code, standard, tone length, name
        {list, {"34", "2E4", Q(LangText(app, 3102)), "70", "CL34"}},
        {list, {"99", "ABCDEF0123", "EEA", "87", "CL99"}},
    };
    // Function value f prints option functions[f]; Function is (i + 2) % 8, so every index stays
    // within the eight entries.
    const int functions[] = {60098, 60075, 60074, 60069, 60093, 60082, 60099, 60100};
    for (int i = 1; i <= 16; ++i) {
        const Tone5InfoCode& c = f.InfoCodes[static_cast<std::size_t>(i - 1)];
        rows.push_back({info,
                        {QString::number(i), option(functions[c.Function]), option(60057 + c.Response),
                         Q(digits.substr(static_cast<std::size_t>(i % 16), c.Len)), Q("I" + std::to_string(i))}});
    }
    // Item 6 selects the five-tone section.
    ExpectRows(LinesOf(Print({6})), rows);
}

}  // namespace
}  // namespace kt::print
