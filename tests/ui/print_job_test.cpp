// The print selection dialog, the print job and the page frame, printed to PDF and read back.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <memory>

#include "pdf_reader.h"
#include "print/frm_print_list.h"
#include "print/page_frame.h"
#include "print/print_sections.h"
#include "shipped_language_fixture.h"
#include "ui/common/dialog_input.h"
#include "ui/common/dialog_launcher.h"
#include "ui/common/twips.h"
#include "ui/main/frm_main.h"
#include "ui/main/main_dialogs.h"

namespace kt::print {
namespace {

namespace fs = std::filesystem;
using test::PdfPage;
using test::PdfWord;

// A section made of the frame alone: title block, heading, `rows` numbered rows, page end.
SectionRoutine Stub(std::string heading, int rows) {
    // `heading` and `rows` are captured by value because the routine runs after `Stub` returns.
    // `start` is run once here and handed to `ContinueWith`. The long-section test shows title and
    // heading printed again on every continued page.
    return [heading, rows](App&, PageFrame& frame) {
        const auto start = [&] {
            frame.PrintTitle();
            frame.Heading(heading);
        };
        start();
        const ContinueWith continuation(frame, start);
        // The cell at 50 holds the value column, which the title-block test finds at half the
        // printable width.
        for (int i = 0; i < rows; ++i) frame.Row({{10, "row" + std::to_string(i)}, {50, "value" + std::to_string(i)}});
        frame.PageEnd();
    };
}

PrintSections StubSections() {
    PrintSections sections = StandardSections();
    // Keeps the standard items and their order and swaps each routine for a one-row stub named
    // "Stub" plus the item, so the PDF shows which sections printed.
    for (PrintSection& s : sections) s.routine = Stub("Stub" + std::to_string(s.item), 1);
    return sections;
}

class PrintJobTest : public test::ShippedLanguageFixture {
protected:
    void SetUp() override {
        ShippedLanguageFixture::SetUp();
        InitPrintText(app.texts);
        // The seam is made before `Reload`, because the state keeps a reference to it.
        seam = std::make_unique<test::PdfPrinterSeam>(dir / "out.pdf");
        Reload();
    }
    void Reload() {
        // A fresh state drops ticks, results and Set choices; stub sections are put in before
        // `Load`.
        state = std::make_unique<FrmPrintListState>(app, *seam);
        state->sections = StubSections();
        state->Load();
    }
    void Tick(std::initializer_list<int> boxes) {
        // Ticks boxes through the state, not through widgets.
        for (int i : boxes) state->Check(FrmPrintListState::BoxName(i)).SetValue(1);
    }
    fs::path Pdf() const { return seam->path; }

    std::unique_ptr<test::PdfPrinterSeam> seam;
    std::unique_ptr<FrmPrintListState> state;
};

TEST_F(PrintJobTest, NothingTickedWarnsInTheCurrentLanguageWithoutPrinterDialog) {
    for (int lang : {1, 2}) {
        SetLanguage(app.texts, lang);
        prompts.Clear();
        Reload();
        EXPECT_FALSE(state->Command1Click());
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_EQ(prompts.shown()[0].text, lang == 1 ? "Please select printing items." : "请选择打印项目。");
        EXPECT_EQ(prompts.shown()[0].icon, platform::PromptIcon::Warning);
        EXPECT_EQ(prompts.shown()[0].title, "KT_38W_CP");
    }
    // No flags means the printer dialog never opened, so nothing was written.
    EXPECT_TRUE(seam->flagsSeen.empty());
    EXPECT_FALSE(fs::exists(Pdf()));
}

TEST_F(PrintJobTest, SectionsPrintInFixedOrderOnLandscapePagesNumberedCentredWithoutBlankLastPage) {
    // Boxes ticked in any order; the hidden VHF and radio boxes never print.
    Tick({9, 7, 0, 3, 1, 2});
    ASSERT_TRUE(state->Command1Click());
    EXPECT_TRUE(state->gPrintOK);
    // Items 1 and 2 are ticked, but only four pages come out (0, 3, 7, 9): hidden items are
    // recorded and never print.
    EXPECT_EQ(state->gPrintItem, (PrintItems{1, 1, 1, 1, 0, 0, 0, 1, 0, 1}));
    EXPECT_TRUE(prompts.shown().empty());

    const QString info = test::PdfInfo(Pdf());
    // 842 x 595 points is A4 lying on its side.
    EXPECT_TRUE(info.contains(QRegularExpression(R"(Page size:\s+842 x 595 pts \(A4\))"))) << info.toStdString();
    const std::vector<PdfPage> pages = test::ReadPdf(Pdf());
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(test::PdfPages(Pdf()), 4);
    const char* order[] = {"Stub0", "Stub3", "Stub7", "Stub9"};
    const double margin = 6.35 / 25.4 * 72;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p);
        const PdfPage& page = pages[p];
        EXPECT_GT(page.width, page.height);
        EXPECT_NE(page.Find(order[p]), nullptr);
        // Footer "- n -", centred, its text top at 97% of the printable height.
        EXPECT_EQ(page.FooterText(), QString("- %1 -").arg(p + 1));
        const auto footer = page.Footer();
        EXPECT_NEAR((footer.front().xMin + footer.back().xMax) / 2, page.width / 2, 1.0);
        // On this page the printable height is 595 - 36 = 559, so the footer top is expected near
        // 18 + 559 * 0.97 ≈ 560.2.
        const double printable = page.height - 2 * margin;
        EXPECT_NEAR(footer.front().yMin, margin + printable * 0.97, 2.0);
    }
    // Every page must render some dark pixels.
    for (int ink : test::PdfInk(Pdf())) EXPECT_GT(ink, 0);
}

TEST_F(PrintJobTest, TitleBlockPlacesTitleDateAndRowsAtTheirFractions) {
    app.model.gDataFileName = "/tmp/some folder/radio.dat";
    Tick({0});
    ASSERT_TRUE(state->Command1Click());
    const std::vector<PdfPage> pages = test::ReadPdf(Pdf());
    ASSERT_EQ(pages.size(), 1u);
    const PdfPage& page = pages[0];
    const double margin = 6.35 / 25.4 * 72;
    // Printable width 842 - 36 = 806 and height 559. The title top is expected at 18 + 559 * 0.02
    // ≈ 29.2, and "Model" at 18 + 806 * 0.08 ≈ 82.5.
    const double w = page.width - 2 * margin;
    const double h = page.height - 2 * margin;
    const PdfWord* title = page.Find("KT_38W_CP");
    ASSERT_NE(title, nullptr);
    const auto titleLine = page.LineOf(*title);
    EXPECT_NEAR((titleLine.front().xMin + titleLine.back().xMax) / 2, page.width / 2, 1.5);
    EXPECT_NEAR(title->yMin, margin + h * 0.02, 2.0);
    const PdfWord* model = page.Find("Model");
    const PdfWord* file = page.Find("File");
    ASSERT_TRUE(model && file);
    EXPECT_NEAR(model->xMin, margin + w * 0.08, 0.5);
    // The value column sits at 18 + 806 * 0.25 ≈ 219.5.
    EXPECT_NEAR(page.LineOf(*model).back().xMin, margin + w * 0.25, 0.5);
    EXPECT_EQ(page.LineOf(*model).back().text, "KT-38W");
    // `pdftotext` splits the path at its space, so the last word is only the part after it.
    EXPECT_EQ(page.LineOf(*file).back().text, "folder/radio.dat");
    // Model and file rows are consecutive 10-point lines; the heading follows one empty
    // line below, at 5%; the first row two empty lines below the heading.
    const double line = file->yMin - model->yMin;
    EXPECT_GT(line, 10.0);
    EXPECT_LT(line, 14.0);
    const PdfWord* heading = page.Find("Stub0");
    ASSERT_NE(heading, nullptr);
    EXPECT_NEAR(heading->xMin, margin + w * 0.05, 0.5);
    EXPECT_NEAR(heading->yMin - file->yMin, 2 * line, 0.5);
    const PdfWord* row = page.Find("row0");
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(row->yMin - heading->yMin, 3 * line, 0.5);
    EXPECT_NEAR(page.Find("value0")->xMin, margin + w * 0.5, 0.5);
}

// The model name comes from the radio's reply as bytes; it prints one character a byte, as
// every record text does (a byte with no letter of its own as its own character).
TEST_F(PrintJobTest, TitleBlockPrintsTheRadiosModelNameOneCharacterAByte) {
    const double kMargin = 6.35 / 25.4 * 72;
    app.settings.gModelName = std::string("KT\x01" "38W\xD6", 7);
    Tick({0});
    ASSERT_TRUE(state->Command1Click());
    const std::vector<PdfPage> pages = test::ReadPdf(Pdf());
    ASSERT_EQ(pages.size(), 1u);
    const PdfWord* model = pages[0].Find("Model");
    ASSERT_NE(model, nullptr);
    // The value starts at a quarter of the width; a glyph of another font starts a new word.
    const double valueAt = kMargin + (pages[0].width - 2 * kMargin) * 0.25;
    QString value;
    for (const PdfWord& word : pages[0].LineOf(*model))
        if (word.xMin >= valueAt - 0.5) value += word.text;
    EXPECT_EQ(value, ui::VisibleRecordText(app.settings.gModelName));
}

TEST_F(PrintJobTest, RowsThatWouldReachTheFooterContinueOnANewPageWithTitleAndHeading) {
    state->sections[0].routine = Stub("Long", 120);
    // Each paper size gets a fresh state; `Reload` drops the routine set before the loop, so it is
    // set again inside.
    for (const QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter}) {
        SCOPED_TRACE(size);
        seam->pageSize = QPageSize(size);
        Reload();
        state->sections[0].routine = Stub("Long", 120);
        Tick({0, 9});
        ASSERT_TRUE(state->Command1Click());
        const std::vector<PdfPage> pages = test::ReadPdf(Pdf());
        ASSERT_GE(pages.size(), 3u);
        // Lines per page from the measured line height: the rows that fit between the
        // first row and the footer.
        const PdfPage& first = pages[0];
        const double line = first.Find("row1")->yMin - first.Find("row0")->yMin;
        const double footerTop = first.Footer().front().yMin;
        // For a gap of 480 points between row0 and the footer and a line of 12, fit = 40. The 1e-6
        // keeps an exact multiple from rounding down.
        const int fit = static_cast<int>(std::floor((footerTop - first.Find("row0")->yMin) / line + 1e-6));
        int next = 0;
        for (std::size_t p = 0; p + 1 < pages.size(); ++p) {
            SCOPED_TRACE(p);
            const PdfPage& page = pages[p];
            EXPECT_EQ(page.FooterText(), QString("- %1 -").arg(p + 1));
            EXPECT_NE(page.Find("Long"), nullptr);
            EXPECT_NE(page.Find("KT_38W_CP"), nullptr);
            const double top = page.Footer().front().yMin;
            int rows = 0;
            // Row numbers must continue across pages without gaps. Every word above the footer
            // line must end above the footer top, so no row overlaps it.
            for (const PdfWord& w : page.words) {
                if (w.text.startsWith("row")) {
                    EXPECT_EQ(w.text, QString("row%1").arg(next + rows));
                    ++rows;
                }
                if (w.yMin < top - 0.5) {
                    EXPECT_LT(w.yMax, top) << w.text.toStdString();
                }
            }
            next += rows;
            // The last page holds Stub9 and the one before it may be partly filled, so a full
            // count is checked only on the others.
            if (p + 2 < pages.size()) {
                EXPECT_EQ(rows, fit);
            }
        }
        EXPECT_EQ(next, 120);
        EXPECT_NE(pages.back().Find("Stub9"), nullptr);
    }
}

TEST_F(PrintJobTest, CancelledPrinterDialogWritesNothingAndKeepsTheDialog) {
    Tick({0, 5});
    seam->cancel = true;
    EXPECT_FALSE(state->Command1Click());
    EXPECT_FALSE(state->gPrintOK);
    EXPECT_EQ(state->lastResult.outcome, PrintOutcome::Cancelled);
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_FALSE(fs::exists(Pdf()));
    // The ticks survive the cancel, so a second OK prints both sections, two pages.
    EXPECT_EQ(state->Check("Check1_0").Value(), 1);
    EXPECT_EQ(state->Check("Check1_5").Value(), 1);
    // OK again starts over.
    seam->cancel = false;
    EXPECT_TRUE(state->Command1Click());
    EXPECT_TRUE(state->gPrintOK);
    EXPECT_EQ(test::PdfPages(Pdf()), 2);
}

TEST_F(PrintJobTest, FailedJobShowsMessageLeavesNoFileAndUnloadsItsDialogs) {
    // An output that cannot be written.
    seam->path = dir / "missing" / "out.pdf";
    Tick({0});
    EXPECT_FALSE(state->Command1Click());
    EXPECT_EQ(state->lastResult.outcome, PrintOutcome::Failed);
    ASSERT_EQ(prompts.texts(), std::vector<std::string>{"Printing failed."});
    EXPECT_FALSE(fs::exists(seam->path));
    // The job neither writes the file nor creates the missing directory.
    EXPECT_FALSE(fs::exists(dir / "missing"));

    // A printer failure in the middle, while the DTMF dialog is loaded: the partial output
    // goes and the dialog is unloaded.
    prompts.Clear();
    seam->path = dir / "out.pdf";
    // The first page break fails, after the first section's page has begun.
    seam->failAtNewPage = 1;
    state->sections = StandardSections();
    state->sections[0].routine = Stub("First", 1);
    state->CommandClrAllClick();
    Tick({0, 4});
    // The failure message follows the language active when the job runs.
    SetLanguage(app.texts, 2);
    EXPECT_FALSE(state->Command1Click());
    EXPECT_FALSE(state->gPrintOK);
    EXPECT_EQ(prompts.texts(), std::vector<std::string>{"打印失败。"});
    EXPECT_FALSE(fs::exists(Pdf()));
    EXPECT_EQ(state->lastResult.dialogsLeftLoaded, 0);
}

TEST_F(PrintJobTest, HiddenBoxesAloneRunAnEmptyJobThatWritesNoPage) {
    // Select all, then untick every visible box, leaving only the hidden boxes 1 and 2.
    state->CommandSelAllClick();
    for (int i : {0, 3, 4, 5, 6, 7, 8, 9}) state->Check(FrmPrintListState::BoxName(i)).SetValue(0);
    EXPECT_TRUE(state->Command1Click());
    // The printer dialog still opens once, but no page is written.
    EXPECT_EQ(seam->flagsSeen.size(), 1u);
    EXPECT_EQ(state->lastResult.pages, 0);
    EXPECT_FALSE(fs::exists(Pdf()));
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(PrintJobTest, SetLeavesThePrintSetupFlagForTheJobsPrinterDialog) {
    state->CommandSetClick();
    Tick({9});
    EXPECT_TRUE(state->Command1Click());
    // Set opens the dialog with the setup flag, and the job's own dialog gets the same flag. A
    // fresh state opens it with 0.
    EXPECT_EQ(seam->flagsSeen, (std::vector<int>{kPrintSetupFlag, kPrintSetupFlag}));
    Reload();
    Tick({9});
    EXPECT_TRUE(state->Command1Click());
    EXPECT_EQ(seam->flagsSeen.back(), 0);
}

// The paper and orientation accepted in Set are what the job prints on; a cancelled Set
// leaves the job's own landscape page.
TEST_F(PrintJobTest, PaperAndOrientationAcceptedInSetReachTheJob) {
    struct Case {
        QPageSize::PageSizeId paper;
        std::optional<QPageLayout::Orientation> orientation;
        bool cancel;
        QSizeF points;  // the printed page
    };
    const Case cases[] = {
        {QPageSize::Letter, QPageLayout::Portrait, false, {612, 792}},
        {QPageSize::A5, std::nullopt, false, {595, 420}},  // the paper alone: still landscape
        {QPageSize::Letter, QPageLayout::Portrait, true, {842, 595}},
    };
    for (const Case& c : cases) {
        // The widths differ per case, so they name the case in failures.
        SCOPED_TRACE(c.points.width());
        Reload();
        seam->pageSize = QPageSize(c.paper);
        seam->orientation = c.orientation;
        seam->cancel = c.cancel;
        state->CommandSetClick();
        // The job's printer dialog is closed as it opened (A4 where Set gave nothing).
        seam->pageSize = c.cancel ? std::optional(QPageSize(QPageSize::A4)) : std::nullopt;
        seam->orientation.reset();
        seam->cancel = false;
        Tick({9});
        ASSERT_TRUE(state->Command1Click());
        const auto size = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(test::PdfInfo(Pdf()));
        ASSERT_TRUE(size.hasMatch());
        EXPECT_NEAR(size.captured(1).toDouble(), c.points.width(), 1.0);
        EXPECT_NEAR(size.captured(2).toDouble(), c.points.height(), 1.0);
    }
}

TEST_F(PrintJobTest, FlagTextsCoverEveryValue) {
    const struct {
        int lang, flag;
        const char* text;
    } cases[] = {{1, 0, "OFF"}, {1, 1, "ON"}, {2, 0, "关"}, {2, 1, "开"}, {1, 2, "2"}, {2, 3, "3"}, {1, -1, "-1"}};
    for (const auto& c : cases) {
        SetLanguage(app.texts, c.lang);
        EXPECT_EQ(PrtFlagText(app.texts, c.flag), c.text) << c.flag;
    }
}

// ---- The window ----

TEST_F(PrintJobTest, WindowShowsCaptionsPlacesBoxesAndRunsTheButtons) {
    for (int lang : {1, 2}) {
        SetLanguage(app.texts, lang);
        FrmPrintList dialog(app, *seam);
        dialog.state().sections = StubSections();
        // The caption is the same text in both languages.
        EXPECT_EQ(dialog.windowTitle(), "打印列表");
        EXPECT_EQ(dialog.size(), QSize(ui::TwipsToPixelsX(6795), ui::TwipsToPixelsY(3705)));
        const auto button = [&](const char* name) { return dialog.findChild<QPushButton*>(name); };
        const auto box = [&](int i) { return dialog.findChild<QCheckBox*>(QString("Check1_%1").arg(i)); };
        EXPECT_EQ(button("CommandSelAll")->text(), lang == 1 ? "Select &All" : "选择所有(&A)");
        EXPECT_EQ(button("Command1")->text(), lang == 1 ? "&OK" : "确定(&O)");
        EXPECT_EQ(button("Command2")->text(), lang == 1 ? "&Cancel" : "取消(&C)");
        EXPECT_EQ(box(0)->text(), lang == 1 ? "Channel Infomation" : "信道信息");
        EXPECT_EQ(box(5)->text(), "2Tone");
        EXPECT_EQ(box(9)->text(), QString::fromStdString(LangText(app, 2600)));
        EXPECT_EQ(box(3)->pos(), QPoint(ui::TwipsToPixelsX(480), ui::TwipsToPixelsY(840)));
        dialog.show();
        EXPECT_FALSE(box(1)->isVisible());
        EXPECT_FALSE(box(2)->isVisible());
        for (int i = 0; i < 10; ++i) EXPECT_FALSE(box(i)->isChecked());

        QTest::mouseClick(button("CommandSelAll"), Qt::LeftButton);
        for (int i = 0; i < 10; ++i) EXPECT_TRUE(box(i)->isChecked()) << i;
        QTest::mouseClick(button("CommandClrAll"), Qt::LeftButton);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(dialog.state().Check(FrmPrintListState::BoxName(i)).Value(), 0);

        // Clicks six pixels in, at mid height, on the box's own indicator.
        QTest::mouseClick(box(7), Qt::LeftButton, {}, QPoint(6, box(7)->height() / 2));
        ASSERT_EQ(dialog.state().Check("Check1_7").Value(), 1) << lang;
        seam->cancel = true;
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        // A cancelled printer dialog leaves the list dialog open; the accepted one closes it and
        // prints box 7 alone on one page.
        EXPECT_TRUE(dialog.isVisible());
        seam->cancel = false;
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(test::PdfPages(Pdf()), 1);
    }
}

TEST_F(PrintJobTest, TheMainWindowRegistersTheDialogBehindItsHiddenPrintItem) {
    ui::frmMain w(app);
    w.setDialogLauncher(nullptr);
    ui::RegisterMainDialogs(w.dialogLauncher(), app, w);
    // The print dialog is registered even though its menu item stays hidden.
    EXPECT_TRUE(w.dialogLauncher().IsRegistered(ui::DialogId::FrmPrintList));
    auto* item = w.findChild<QAction*>("mnuFilePrint");
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isVisible());
}

}  // namespace
}  // namespace kt::print
