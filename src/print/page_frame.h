// The page frame every printed section is drawn in: a small printer surface with a current
// point, font size and bold, the title block, the footer and the page end.
//
// Positions are in the printer's own units and every section places its texts at fractions
// of the printable width and height, so the unit never matters. The current point is the
// top-left of the next text. The document starts with the first text and a page break takes
// effect with the next text, so ending the job right after a page end adds no blank page and
// a job that prints nothing writes nothing.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

class QPrinter;

namespace kt {
struct App;
}

namespace kt::print {

class PrinterSeam;

// The printer failed (could not start the document or a page).
class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One text of a row at a percentage of the printable width.
struct Cell {
    double percent;
    std::string text;
};

class PageFrame {
public:
    PageFrame(const App& app, QPrinter& printer, PrinterSeam& seam);
    ~PageFrame();
    PageFrame(const PageFrame&) = delete;
    PageFrame& operator=(const PageFrame&) = delete;

    // ---- The printer operations ----
    double ScaleWidth() const;
    double ScaleHeight() const;
    double CurrentX = 0;
    double CurrentY = 0;
    void SetFontSize(double points);
    void SetFontBold(bool bold);
    double FontSize() const { return font_.pointSizeF(); }
    // Width of a text and height of one line in the current font.
    double TextWidth(const std::string& text) const;
    double LineHeight() const;
    // Draws the text (UTF-8) at the current point, then ends the line; each CR LF inside the
    // text ends a line as well.
    void Print(const std::string& text);
    // Number of the current page: 1 on the first page of the job, counted on across sections.
    int Page() const { return page_; }
    void NewPage();
    // Ends the document; true when a document was started (something was printed).
    bool EndDoc();
    // Drops a started document: the output ends unfinished.
    void Abort();
    bool Started() const { return started_; }
    // Pages the printer has started so far.
    int PagesStarted() const { return pagesStarted_; }

    // Dialogs the sections have loaded without a window and not yet unloaded.
    int hiddenDialogs = 0;

    // ---- The frame ----
    // Saved vertical position of the row being printed.
    long gPrtCurY = 0;

    // The title block at the top of the current page; leaves 10-point regular type.
    void PrintTitle();
    // The centred page number at the foot of the current page.
    void PrintPage();
    // PrintPage, then NewPage.
    void PageEnd();
    // Section heading at 5%: the text, then `emptyLines` empty lines.
    void Heading(const std::string& text, int emptyLines = 2);
    // Texts sharing one line, each at its own percentage of the width; the line ends after
    // the last. Breaks the page first when the line would reach the footer.
    void Row(std::initializer_list<Cell> cells);
    void Row(const std::vector<Cell>& cells);
    // A text alone on its line.
    void CaptionLine(double percent, const std::string& text);
    // An empty line (or several), as a print of CR LF pairs.
    void EmptyLines(int count);

    // Top of the footer text.
    double FooterTop() const;
    // Whether `lines` more lines of the current font fit above the footer.
    bool Fits(int lines) const;
    // Breaks the page when `lines` lines do not fit: footer, new page, then the continuation
    // (title block and heading of the section). No break at the top of a page.
    void KeepLines(int lines);
    // What a section prints at the top of a page it continues on; while unset, a page break
    // before a line prints the title block only.
    std::function<void()> onContinue;

private:
    void Ensure();
    void DrawLine(const QString& text);

    const App& app_;
    QPrinter& printer_;
    PrinterSeam& seam_;
    QPainter painter_;
    QFont font_;
    QFontMetricsF metrics_;
    int page_ = 1;
    int pagesStarted_ = 0;
    bool started_ = false;
    bool pagePending_ = false;
    bool topOfPage_ = true;
    bool continuing_ = false;
};

// Sets what the frame prints at the top of a page a section continues on, for as long as
// the object lives.
class ContinueWith {
public:
    ContinueWith(PageFrame& frame, std::function<void()> top) : frame_(frame) { frame_.onContinue = std::move(top); }
    ~ContinueWith() { frame_.onContinue = nullptr; }
    ContinueWith(const ContinueWith&) = delete;
    ContinueWith& operator=(const ContinueWith&) = delete;

private:
    PageFrame& frame_;
};

}  // namespace kt::print
