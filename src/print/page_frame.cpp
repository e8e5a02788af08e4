/*
 * Gives the print job a page model: a current point (CurrentX, CurrentY in printer pixels from the
 * top-left), one font and a page counter. Drawing goes through Ensure. It starts the document at
 * the first text, and starts the next printer page only when text follows a NewPage, so a trailing
 * NewPage emits no blank sheet. KeepLines breaks a page when a row would enter the footer band,
 * printing the footer and then onContinue or the title again. EndDoc ends the document, and Abort
 * cancels it and deletes an unfinished PDF file.
 */
#include "print/page_frame.h"

#include <QDateTime>
#include <QFile>
#include <QFontMetricsF>
#include <QLocale>
#include <QPrinter>
#include <QStringList>

#include <cmath>

#include "core/app.h"
#include "core/lang_texts.h"
#include "core/record_text.h"
#include "print/printer_seam.h"
#include "ui/common/byte_font.h"

namespace kt::print {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The initial metrics only fill the member. SetFontSize below rebuilds them for the printer.
PageFrame::PageFrame(const App& app, QPrinter& printer, PrinterSeam& seam)
    : app_(app), printer_(printer), seam_(seam), metrics_(font_) {
    // Arial metrics (Liberation Sans on Linux), as on the printers the layout was made for;
    // Chinese falls back to the system's CJK face.
    font_.setFamily("Arial");
    font_ = ui::WithByteGlyphs(font_);
    SetFontSize(10);
}

PageFrame::~PageFrame() {
    // Ends a painter still active, such as when a PrintError unwinds the job.
    if (painter_.isActive()) painter_.end();
}

double PageFrame::ScaleWidth() const { return printer_.width(); }
double PageFrame::ScaleHeight() const { return printer_.height(); }

void PageFrame::SetFontSize(double points) {
    font_.setPointSizeF(points);
    // Measured against the printer device, so widths and line heights are in the same pixels as
    // ScaleWidth.
    metrics_ = QFontMetricsF(font_, &printer_);
}

void PageFrame::SetFontBold(bool bold) {
    font_.setBold(bold);
    metrics_ = QFontMetricsF(font_, &printer_);
}

double PageFrame::TextWidth(const std::string& text) const {
    return metrics_.horizontalAdvance(Q(text));
}

double PageFrame::LineHeight() const { return metrics_.lineSpacing(); }

void PageFrame::Ensure() {
    if (!started_) {
        // On failure started_ stays false, so Abort does nothing.
        if (!seam_.Begin(painter_, printer_)) throw PrintError("the printer did not start the document");
        started_ = true;
        pagePending_ = false;
        pagesStarted_ = 1;
    } else if (pagePending_) {
        if (!seam_.NewPage(printer_)) throw PrintError("the printer did not start a new page");
        pagePending_ = false;
        ++pagesStarted_;
    }
}

void PageFrame::DrawLine(const QString& text) {
    // An empty line moves down without starting a document or page.
    if (!text.isEmpty()) {
        Ensure();
        painter_.setFont(font_);
        // The current point is the top of the text; Qt draws from the baseline.
        const double ascent = metrics_.ascent();
        painter_.drawText(QPointF(CurrentX, CurrentY + ascent), text);
        // Only drawn text clears topOfPage_, so KeepLines never breaks a page holding only blank
        // lines.
        topOfPage_ = false;
    }
    CurrentX = 0;
    CurrentY += LineHeight();
}

void PageFrame::Print(const std::string& text) {
    // "A\r\nB\r\n" gives "A", "B", "": the last moves down a line without drawing. Each line
    // resets CurrentX, so only the first keeps the caller's indent.
    const QStringList lines = Q(text).split("\r\n");
    for (const QString& line : lines) DrawLine(line);
}

// Only marks the page; the printer's page starts at the next Ensure.
void PageFrame::NewPage() {
    ++page_;
    pagePending_ = true;
    topOfPage_ = true;
    CurrentX = 0;
    CurrentY = 0;
}

bool PageFrame::EndDoc() {
    // Nothing was drawn, so there is no document to end.
    if (!started_) return false;
    if (!painter_.end()) throw PrintError("the printer did not end the document");
    return true;
}

void PageFrame::Abort() {
    if (!started_) return;
    printer_.abort();
    if (painter_.isActive()) painter_.end();
    if (printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty())
        QFile::remove(printer_.outputFileName());
    started_ = false;
}

// ---- The frame ----

void PageFrame::PrintTitle() {
    const Texts& t = app_.texts;
    SetFontSize(25);
    SetFontBold(true);
    // 2% down, centred by measured width: page 4800, text 1200 gives x 1800.
    CurrentY = ScaleHeight() * 2 / 100;
    const std::string& title = LangPick(t, t.gPrtTitle);
    CurrentX = (ScaleWidth() - TextWidth(title)) / 2;
    Print(title + "\r\n");

    SetFontSize(10);
    CurrentX = ScaleWidth() * 3 / 4;
    const QLocale locale = QLocale::system();
    const QDateTime now = QDateTime::currentDateTime();
    Print((locale.toString(now.date(), QLocale::ShortFormat) + "    " + locale.toString(now.time(), QLocale::ShortFormat))
              .toStdString() +
          "\r\n");

    // Keeps the row's top, because printing the label moves CurrentY down a line and the value
    // must start on the same line.
    gPrtCurY = std::lround(CurrentY);
    CurrentX = ScaleWidth() * 8 / 100;
    Print(LangPick(t, t.gPrtModelType));
    CurrentY = static_cast<double>(gPrtCurY);
    CurrentX = ScaleWidth() / 4;
    // The model as the radio named it: bytes, shown one character a byte like every record text.
    Print(RecordTextForDisplay(app_.settings.gModelName));

    gPrtCurY = std::lround(CurrentY);
    CurrentX = ScaleWidth() * 8 / 100;
    Print(LangPick(t, t.gPrtFileName));
    CurrentY = static_cast<double>(gPrtCurY);
    CurrentX = ScaleWidth() / 4;
    Print(app_.model.gDataFileName + "\r\n");

    SetFontBold(false);
}

// The bottom 3% is the footer band: height 6600 gives 6402.
double PageFrame::FooterTop() const { return ScaleHeight() - ScaleHeight() * 3 / 100; }

void PageFrame::PrintPage() {
    const std::string footer = "- " + std::to_string(page_) + " -";
    CurrentX = (ScaleWidth() - TextWidth(footer)) / 2;
    CurrentY = FooterTop();
    Print(footer);
}

void PageFrame::PageEnd() {
    PrintPage();
    // The footer is drawn first, so it carries the page number before NewPage increments it.
    NewPage();
}

void PageFrame::Heading(const std::string& text, int emptyLines) {
    CurrentX = ScaleWidth() * 5 / 100;
    std::string line = text;
    for (int i = 0; i < emptyLines; ++i) line += "\r\n";
    Print(line);
}

bool PageFrame::Fits(int lines) const { return CurrentY + lines * LineHeight() <= FooterTop(); }

void PageFrame::KeepLines(int lines) {
    // continuing_ stops onContinue, whose output may call KeepLines again, from breaking
    // recursively. A page still at its top is never broken, so an oversized block prints instead
    // of looping.
    if (continuing_ || topOfPage_ || Fits(lines)) return;
    PageEnd();
    continuing_ = true;
    if (onContinue) {
        onContinue();
    } else {
        PrintTitle();
    }
    continuing_ = false;
}

void PageFrame::Row(std::initializer_list<Cell> cells) { Row(std::vector<Cell>(cells)); }

void PageFrame::Row(const std::vector<Cell>& cells) {
    KeepLines(1);
    gPrtCurY = std::lround(CurrentY);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Later cells return to the row's top. Cells at 5% and 40% on width 4800 print at x 240
        // and 1920 on one line.
        if (i > 0) CurrentY = static_cast<double>(gPrtCurY);
        CurrentX = ScaleWidth() * cells[i].percent / 100;
        Print(cells[i].text);
    }
}

void PageFrame::CaptionLine(double percent, const std::string& text) {
    KeepLines(1);
    CurrentX = ScaleWidth() * percent / 100;
    Print(text);
}

// Moves down without KeepLines or Ensure, so it neither breaks a page nor draws.
void PageFrame::EmptyLines(int count) {
    for (int i = 0; i < count; ++i) {
        CurrentX = 0;
        CurrentY += LineHeight();
    }
}

}  // namespace kt::print
