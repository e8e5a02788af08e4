// The printed sections, each from a known data set, printed to PDF and read back.
#include <gtest/gtest.h>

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

constexpr double kMargin = 6.35 / 25.4 * 72;

class PrintSectionsTest : public test::ShippedLanguageFixture {
protected:
    void SetUp() override {
        ShippedLanguageFixture::SetUp();
        InitPrintText(app.texts);
        InitAllData(app);
        seam = std::make_unique<test::PdfPrinterSeam>(dir / "out.pdf");
    }

    // Prints the ticked items (elements of PrintItems) and reads the PDF back.
    std::vector<PdfPage> Print(std::initializer_list<int> items) {
        PrintItems flags{};
        for (int i : items) flags[static_cast<std::size_t>(i)] = 1;
        fs::remove(seam->path);
        result = PrintSelectedData(app, flags, *seam, 0, nullptr, StandardSections());
        EXPECT_EQ(result.outcome, PrintOutcome::Printed);
        EXPECT_EQ(result.dialogsLeftLoaded, 0);
        std::vector<PdfPage> pages = test::ReadPdf(seam->path);
        EXPECT_EQ(static_cast<int>(pages.size()), result.pages);
        for (std::size_t p = 0; p < pages.size(); ++p) ExpectAboveFooter(pages[p], static_cast<int>(p + 1));
        return pages;
    }

    // Every word of the page above its footer, which reads "- n -".
    static void ExpectAboveFooter(const PdfPage& page, int number) {
        SCOPED_TRACE(number);
        EXPECT_EQ(page.FooterText(), QString("- %1 -").arg(number));
        const auto footer = page.Footer();
        ASSERT_FALSE(footer.empty());
        const double top = footer.front().yMin;
        for (const PdfWord& w : page.words) {
            if (std::abs(w.yMin - top) < 1.0) continue;
            EXPECT_LT(w.yMax, top) << w.text.toStdString();
        }
    }

    static double At(const PdfPage& page, double percent) {
        return kMargin + (page.width - 2 * kMargin) * percent / 100;
    }
    // The texts of the line of the first word equal to `text` on any page, with the page.
    static std::vector<PdfWord> LineWith(const std::vector<PdfPage>& pages, const QString& text) {
        for (const PdfPage& page : pages)
            if (const PdfWord* w = page.Find(text)) return page.LineOf(*w);
        return {};
    }
    static QStringList Texts(const std::vector<PdfWord>& line) {
        QStringList out;
        for (const PdfWord& w : line) out << w.text;
        return out;
    }

    std::unique_ptr<test::PdfPrinterSeam> seam;
    PrintResult result;
};

// ---- Communication book ----

TEST_F(PrintSectionsTest, BookPairsEntriesAndContinuesAboveTheFooter) {
    auto& book = app.model.gBook();
    book[0].CallId = std::string("123\0 ", 5);
    book[0].Name = "ALPHA";
    book[50].CallId = "45678";
    book[50].Name = "BRAVO";
    book[49].Name = "CHARLIE";
    book[99].Name = "DELTA";
    for (const QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter}) {
        SCOPED_TRACE(size);
        seam->pageSize = QPageSize(size);
        const std::vector<PdfPage> pages = Print({7});
        ASSERT_GE(pages.size(), 2u);  // 50 rows at 10 points do not fit on one landscape page
        const auto first = LineWith(pages, "ALPHA");
        EXPECT_EQ(Texts(first), QStringList({"0", "123", "ALPHA", "50", "45678", "BRAVO"}));
        const double percents[] = {10, 18, 28, 38, 46, 56};
        for (std::size_t i = 0; i < first.size() && i < 6; ++i) EXPECT_NEAR(first[i].xMin, At(pages[0], percents[i]), 0.5);
        const auto last = LineWith(pages, "CHARLIE");
        EXPECT_EQ(Texts(last), QStringList({"49", "CHARLIE", "99", "DELTA"}));
        EXPECT_NE(pages.back().Find("DELTA"), nullptr);
        // Each page: the heading and the three groups of heads.
        for (const PdfPage& page : pages) {
            const PdfWord* heading = page.Find("Communication");
            ASSERT_NE(heading, nullptr);
            EXPECT_EQ(Texts(page.LineOf(*heading)), QStringList({"Communication", "Book"}));
            const PdfWord* head = page.Find("No.");
            ASSERT_NE(head, nullptr);
            EXPECT_EQ(Texts(page.LineOf(*head)),
                      QStringList({"No.", "Call", "ID", "Name", "No.", "Call", "ID", "Name", "No.", "Call", "ID", "Name"}));
        }
        // Every index 0 to 99 once.
        std::multiset<int> indexes;
        for (const PdfPage& page : pages)
            for (const PdfWord& w : page.words)
                if (std::abs(w.xMin - At(page, 10)) < 0.5 || std::abs(w.xMin - At(page, 38)) < 0.5) {
                    bool ok = false;
                    const int n = w.text.toInt(&ok);
                    if (ok) indexes.insert(n);
                }
        EXPECT_EQ(indexes.size(), 100u);
        for (int i = 0; i < 100; ++i) EXPECT_EQ(indexes.count(i), 1u) << i;
    }
}

TEST_F(PrintSectionsTest, BookInChineseKeepsTheEnglishHeads) {
    SetLanguage(app.texts, 2);
    const std::vector<PdfPage> pages = Print({7});
    ASSERT_FALSE(pages.empty());
    EXPECT_NE(pages[0].Find("通信簿"), nullptr);
    EXPECT_NE(pages[0].Find(QString::fromStdString(LangText(app, 3007))), nullptr);
    EXPECT_NE(pages[0].Find("Call"), nullptr);
    EXPECT_NE(pages[0].Find("机型类型"), nullptr);
}

// ---- DTMF ----

TEST_F(PrintSectionsTest, DtmfPrintsTheDialogAndRepairsTheWorkingDataAsOpeningIt) {
    auto& dtmf = app.model.gRadioData.Settings.Dtmf;
    dtmf.SendTime = 9;  // outside the list: the dialog repairs it to 0
    dtmf.Codes[0].Code = "12E";
    dtmf.Codes[0].Len = 3;
    dtmf.SideTone = 1;

    App opened;
    opened.paths = app.paths;
    opened.model = app.model;
    opened.texts = app.texts;
    ui::FrmDTMFState(opened).Load();

    const std::vector<PdfPage> pages = Print({4});
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(ToDisk(app.model.gRadioData), ToDisk(opened.model.gRadioData));
    EXPECT_EQ(dtmf.SendTime, 0);

    const PdfPage& page = pages[0];
    const auto m1 = page.LineOf(*page.Find("M1"));
    EXPECT_EQ(Texts(m1), QStringList({"M1", "12*"}));
    EXPECT_NEAR(m1[1].xMin, At(page, 35), 0.5);
    EXPECT_NEAR(m1[0].xMin, At(page, 10), 0.5);
    const auto side = LineWith(pages, "ON");
    ASSERT_FALSE(side.empty());
    EXPECT_NEAR(side.back().xMin, At(page, 50), 0.5);
    EXPECT_NE(page.Find("M16"), nullptr);
    EXPECT_NE(page.Find("DTMF"), nullptr);
}

// ---- Channels ----

ChannelInfo Channel(int number) {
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
    const int numbers[] = {758, 1, 757, 755, 756};
    for (std::size_t i = 0; i < 5; ++i) table[i] = Channel(numbers[i]);
    table[1].De_CTC_Type = 2;  // channel 1
    table[1].De_CDCSS = 19;
    table[1].DeDcsInvert = 1;
    table[1].En_CTC_Type = 2;
    table[1].En_CDCSS = 600;
    table[1].ScanSkip = 2;
    table[1].OptSignal = 1;
    table[1].DtmfCode = 15;
    table[3].ScanSkip = 3;     // channel 755
    table[3].De_CTC_Type = 1;  // and a custom tone
    table[3].De_CTCSS = 51;
    table[3].En_CTC_Type = 1;
    table[3].En_CTCSS = 60;
    app.model.gChannelCount() = 5;
    const std::vector<PdfPage> pages = Print({0, 7});

    // Captions in number order: the radio's numbering with PA, PB and VFO.
    std::vector<QString> names;
    for (const PdfPage& page : pages)
        for (const PdfWord& w : page.words)
            if (w.text == "Channel" && std::abs(w.xMin - At(page, 5)) < 0.5 && page.LineOf(w).back().text != "Information")
                names.push_back(page.LineOf(w).back().text);
    EXPECT_EQ(names, (std::vector<QString>{"0", "754", "PA", "PB", "VFO"}));

    EXPECT_FALSE(LineWith(pages, "D023I").empty());
    EXPECT_FALSE(LineWith(pages, "D000N").empty());
    const auto dtmf = LineWith(pages, "M16");
    EXPECT_TRUE(Texts(dtmf).contains("DTMF"));
    const auto custom = LineWith(pages, "Custom");
    EXPECT_TRUE(Texts(custom).contains("62.5"));
    // Scan skip 2 is the list's "P Scan", 3 its number; the book still follows.
    EXPECT_EQ(Texts(LineWith(pages, "Scan")).mid(2), QStringList({"P", "Scan"}));
    bool three = false;
    for (const PdfPage& page : pages)
        for (const PdfWord& w : page.words)
            if (w.text == "Skip" && page.LineOf(w).back().text == "3") three = true;
    EXPECT_TRUE(three);
    EXPECT_NE(pages.back().Find("Communication"), nullptr);
}

TEST_F(PrintSectionsTest, NoChannelPrintsOnePageAndAllChannelsPrintEveryChannel) {
    app.model.gChannelCount() = 0;
    std::vector<PdfPage> pages = Print({0});
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(pages[0].Find("Information"), nullptr);

    auto& table = app.model.gChannels;
    for (int i = 0; i < 758; ++i) table[static_cast<std::size_t>(i)] = Channel(758 - i);
    app.model.gChannelCount() = 758;
    pages = Print({0});
    std::vector<QString> names;
    for (const PdfPage& page : pages)
        for (const PdfWord& w : page.words)
            if (w.text == "Channel" && std::abs(w.xMin - At(page, 5)) < 0.5 && page.LineOf(w).back().text != "Information")
                names.push_back(page.LineOf(w).back().text);
    ASSERT_EQ(names.size(), 758u);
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
    const double x = kMargin + (page.width - 2 * kMargin) * percent / 100;
    for (const PdfWord& w : page.words) {
        if (w.text != words.front() || std::abs(w.xMin - x) > 0.5) continue;
        const auto line = page.LineOf(w);
        QStringList head;
        for (std::size_t i = 0; i < line.size() && head.size() < words.size(); ++i) head << line[i].text;
        if (head == words) return line;
    }
    return {};
}

TEST_F(PrintSectionsTest, SettingsPagesPrintTheirDialogsAndLeaveTheDataAsItWas) {
    auto& option = app.model.gOptionInfo();
    option.DisplayMode = 1;
    option.MicLock = 1;
    app.model.gAlertInfo().IdType = 0;
    app.model.gAlertInfo().LoneWorkerDetect = 5;  // the dialog repairs its own copy only
    app.model.gEmbeddedInfo.Band = 7;
    const auto before = ToDisk(app.model.gRadioData);

    const std::vector<PdfPage> pages = Print({3, 8, 9});
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(ToDisk(app.model.gRadioData), before);

    ui::FrmOptionState o(app);
    o.Load();
    // Display mode 1: its entry directly followed by the sub-display entry.
    const auto mode = RowOf(pages[0], o.Get("Label1_0").Caption(), 10);
    ASSERT_FALSE(mode.empty());
    EXPECT_NEAR(mode[Words(o.Get("Label1_0").Caption()).size()].xMin, At(pages[0], 50), 0.5);
    QStringList shown = Texts(mode).mid(Words(o.Get("Label1_0").Caption()).size());
    EXPECT_EQ(shown.join(' '), QString::fromStdString(o.List("Combo1_0").Text() + o.List("Combo1_18").Text()));
    const auto power = RowOf(pages[0], o.Get("Label2").Caption(), 10);
    ASSERT_FALSE(power.empty());
    EXPECT_EQ(power.back().text, "Welcome");
    EXPECT_NEAR(power.back().xMin, At(pages[0], 35), 0.5);
    const auto mic = RowOf(pages[0], o.Get("Check1_2").Caption(), 10);
    ASSERT_FALSE(mic.empty());
    EXPECT_EQ(mic.back().text, "ON");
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
    const auto lone = RowOf(pages[2], a.Get("Check1").Caption(), 15);
    ASSERT_FALSE(lone.empty());
    EXPECT_EQ(lone.back().text, "OFF");
    EXPECT_NEAR(lone.back().xMin, At(pages[2], 50), 0.5);
    // ID type 0: the ID-group row has its label alone.
    const auto group = RowOf(pages[2], a.Get("Label1_2").Caption(), 10);
    EXPECT_EQ(Texts(group), Words(a.Get("Label1_2").Caption()));
}

TEST_F(PrintSectionsTest, SettingsPagesInChinese) {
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
    for (auto& code : two.Codes) code.Empty = 1;
    for (int n : {0, 5, 7}) {
        auto& code = two.Codes[static_cast<std::size_t>(n)];
        code.Empty = 0;
        code.Tone1 = 10000;
        code.Count1 = 600;
        code.Tone2 = 0;
        code.Count2 = 0;
        code.Name = "N" + std::to_string(n);
    }
    const auto before = ToDisk(app.model.gRadioData);
    const std::vector<PdfPage> pages = Print({5});
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(ToDisk(app.model.gRadioData), before);
    const PdfPage& page = pages[0];
    const auto first = page.LineOf(*page.Find("N0"));
    ASSERT_GE(first.size(), 6u);
    EXPECT_EQ(first[0].text, "0");
    EXPECT_NEAR(first[0].xMin, At(page, 10), 0.5);
    EXPECT_EQ(first[1].text, "1000.0");
    EXPECT_NEAR(first[1].xMin, At(page, 13), 0.5);
    EXPECT_EQ(first[3].text, "5");
    EXPECT_NEAR(first[3].xMin, At(page, 55), 0.5);
    EXPECT_EQ(first.back().text, "N5");
    EXPECT_NEAR(first.back().xMin, At(page, 72), 0.5);
    const auto second = page.LineOf(*page.Find("N7"));
    EXPECT_EQ(Texts(second), QStringList({"7", "1000.0", "N7"}));
    EXPECT_GT(second[0].yMin, first[0].yMin);
}

TEST_F(PrintSectionsTest, FiveToneSkipsEmptyEntriesPrintsFullResponsesAndLeavesTheData) {
    auto& five = app.model.gRadioData.Settings.Tone5;
    const auto code = [&](int n, int len, const char* text) {
        auto& c = five.Codes[static_cast<std::size_t>(n - 1)];
        c.Len = static_cast<std::uint8_t>(len);
        c.Code = text;
        c.Name = "E" + std::to_string(n);
        c.ToneLength = 120;
    };
    for (auto& c : five.Codes) c.Len = 0;
    code(1, 3, "123");
    code(5, 0, "555");   // length 0: skipped
    code(7, 41, "777");  // beyond the slot: skipped
    code(100, 5, "12E45");
    five.InfoCodes[0].Function = 1;  // the dialog's response list then has two entries
    five.InfoCodes[2].Response = 2;
    five.InfoCodes[2].Len = 3;
    five.InfoCodes[2].Code = "12345";
    const auto before = ToDisk(app.model.gRadioData);
    const std::vector<PdfPage> pages = Print({6});
    EXPECT_EQ(ToDisk(app.model.gRadioData), before);
    ASSERT_FALSE(pages.empty());
    QString all;
    for (const PdfPage& page : pages) all += page.Text() + " ";
    EXPECT_FALSE(all.contains("E5"));
    EXPECT_FALSE(all.contains("E7"));
    const auto first = LineWith(pages, "E1");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first[0].text, "0");
    EXPECT_EQ(first[1].text, "123");
    EXPECT_TRUE(Texts(first).contains("70"));
    const auto last = LineWith(pages, "E100");
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last[0].text, "99");
    EXPECT_EQ(last[1].text, "12E45");
    // Information code 3 prints response 2 and its first three digits.
    bool found = false;
    for (const PdfPage& page : pages)
        for (const PdfWord& w : page.words)
            if (w.text == "3" && std::abs(w.xMin - At(page, 10)) < 0.5) {
                const QString line = Texts(page.LineOf(w)).join(' ');
                EXPECT_TRUE(line.contains(QString::fromStdString(OptionText(app, 60059)))) << line.toStdString();
                EXPECT_TRUE(line.endsWith("123")) << line.toStdString();
                found = true;
            }
    EXPECT_TRUE(found);
}

TEST_F(PrintSectionsTest, EveryPrintableFiveToneEntryPrintsOnceAcrossPages) {
    auto& five = app.model.gRadioData.Settings.Tone5;
    for (int n = 1; n <= 100; ++n) {
        auto& c = five.Codes[static_cast<std::size_t>(n - 1)];
        c.Len = 2;
        c.Code = "12";
        c.Name = "X" + std::to_string(n - 1);
    }
    const std::vector<PdfPage> pages = Print({6, 9});
    ASSERT_GE(pages.size(), 3u);
    std::set<QString> names;
    for (std::size_t p = 0; p + 1 < pages.size(); ++p)
        for (const PdfWord& w : pages[p].words)
            if (w.text.startsWith("X")) {
                EXPECT_TRUE(names.insert(w.text).second) << w.text.toStdString();
            }
    EXPECT_EQ(names.size(), 100u);
    EXPECT_NE(pages[1].Find("5Tone"), nullptr);
}

}  // namespace
}  // namespace kt::print
