// Printing tests: a printer seam that prints to a PDF file, and the PDF read back with
// poppler-utils (pages and size, words with their boxes, ink per page).
#pragma once

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "print/printer_seam.h"

namespace kt::test {

// Test double for the printer seam that sends every job to a PDF file at `path` instead of a real
// printer. Tests set its public fields to script what the user picks in the printer dialog, to
// cancel that dialog, or to make one page break fail. Afterwards they read `flagsSeen` and
// `newPages` to see how the job used the seam.
class PdfPrinterSeam : public print::PrinterSeam {
public:
    explicit PdfPrinterSeam(std::filesystem::path file) : path(std::move(file)) {}

    // The flags are recorded before the cancel check, so a cancelled dialog still shows up in
    // `flagsSeen`. The current layout is read first, so an unset `pageSize` or `orientation` keeps
    // what the printer already had.
    bool ShowPrinter(QPrinter& printer, int flags, QWidget*) override {
        flagsSeen.push_back(flags);
        if (cancel) return false;
        QPageLayout layout = printer.pageLayout();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(path.string()));
        if (pageSize) layout.setPageSize(*pageSize);
        if (orientation) layout.setOrientation(*orientation);
        // Units are set before the margins, so 6.35 is read as millimetres: 6.35 / 25.4 * 72 = 18
        // points on each side. The tests use the same 18 points as the printable area's offset.
        layout.setUnits(QPageLayout::Millimeter);
        layout.setMargins(QMarginsF(6.35, 6.35, 6.35, 6.35));
        printer.setPageLayout(layout);
        return true;
    }
    // Every call is counted, including the one made to fail, so `failAtNewPage` = 1 fails the
    // first break without calling `printer.newPage`. With 0 it never matches, because `newPages`
    // is already at least 1 after the increment.
    bool NewPage(QPrinter& printer) override {
        ++newPages;
        if (failAtNewPage == newPages) return false;
        return printer.newPage();
    }

    std::filesystem::path path;
    bool cancel = false;
    int failAtNewPage = 0;  // the n-th page break fails (0: none)
    // Number of `NewPage` calls so far, including the failing one.
    int newPages = 0;
    // What the user picks in the printer dialogs; none: the dialog keeps what it opened with.
    std::optional<QPageSize> pageSize{QPageSize::A4};
    // Empty: the layout keeps the orientation the printer opened with.
    std::optional<QPageLayout::Orientation> orientation;
    // One entry per `ShowPrinter` call, cancelled ones included.
    std::vector<int> flagsSeen;
};

struct PdfWord {
    // Box in PDF points as `pdftotext -bbox` gives it. A larger y lies lower on the page, which
    // `Footer` relies on.
    double xMin, yMin, xMax, yMax;
    QString text;
    double xMid() const { return (xMin + xMax) / 2; }
};

// Width and height in points come from the page tag; words are kept in the order `pdftotext` wrote
// them.
struct PdfPage {
    double width = 0, height = 0;
    std::vector<PdfWord> words;
    // Words whose top lies within `tolerance` of the first word equal to `text`, left to right.
    std::vector<PdfWord> LineOf(const PdfWord& w, double tolerance = 1.0) const {
        // The match is strict, so with tolerance 1.0 a word at yMin 100.8 joins a line at 100.0
        // but one at 101.0 does not. `w` itself is included when it is one of `words`. Sorting by
        // xMin makes `front()` and `back()` the line's left and right ends.
        std::vector<PdfWord> line;
        for (const PdfWord& o : words)
            if (std::abs(o.yMin - w.yMin) < tolerance) line.push_back(o);
        std::sort(line.begin(), line.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
        return line;
    }
    // First match in stored order; the pointer points into `words` and is null when no word has
    // exactly this text.
    const PdfWord* Find(const QString& text) const {
        for (const PdfWord& w : words)
            if (w.text == text) return &w;
        return nullptr;
    }
    // The words of the footer: the lowest line of the page.
    std::vector<PdfWord> Footer() const {
        // The largest yMin is the lowest word; on ties the first one stays. A page with no words
        // gives an empty footer.
        const PdfWord* low = nullptr;
        for (const PdfWord& w : words)
            if (low == nullptr || w.yMin > low->yMin) low = &w;
        return low ? LineOf(*low) : std::vector<PdfWord>{};
    }
    QString FooterText() const {
        // Words are joined with single spaces, e.g. "-", "2", "-" reads "- 2 -".
        QStringList parts;
        for (const PdfWord& w : Footer()) parts << w.text;
        return parts.join(' ');
    }
    QString Text() const {
        QStringList parts;
        for (const PdfWord& w : words) parts << w.text;
        return parts.join(' ');
    }
};

// Only standard output is read, and the exit code is not checked. A tool that fails or runs past
// 60000 ms shows up only as missing or partial output.
inline QString Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString PdfInfo(const std::filesystem::path& file) {
    return Run("pdfinfo", {QString::fromStdString(file.string())});
}

inline int PdfPages(const std::filesystem::path& file) {
    // Gives -1 when no "Pages:" line is found, e.g. for a file that does not exist.
    const auto m = QRegularExpression(R"(Pages:\s+(\d+))").match(PdfInfo(file));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

inline std::vector<PdfPage> ReadPdf(const std::filesystem::path& file) {
    // The trailing "-" makes `pdftotext` write its bbox HTML to standard output.
    const QString html = Run("pdftotext", {"-bbox", QString::fromStdString(file.string()), "-"});
    std::vector<PdfPage> pages;
    // One alternation matches page tags and word tags in document order. A non-empty first group
    // marks a page; otherwise groups 3 to 7 hold a word, which goes to the latest page. Words
    // before any page are dropped.
    static const QRegularExpression tag(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    auto it = tag.globalMatch(html);
    while (it.hasNext()) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            pages.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
        } else if (!pages.empty()) {
            QString text = m.captured(7);
            // Undoes the entity escapes `pdftotext` writes inside word text.
            text.replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"");
            pages.back().words.push_back({m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5).toDouble(),
                                          m.captured(6).toDouble(), text});
        }
    }
    return pages;
}

// Dark pixels of each page, rendered small in grey.
inline std::vector<int> PdfInk(const std::filesystem::path& file) {
    std::vector<int> ink;
    const std::filesystem::path dir = file.parent_path();
    // `pdftoppm` writes one grey image per page at 30 dpi, named with the prefix "ink" next to the
    // PDF. The directory must hold no other file starting with "ink", because every such file is
    // counted.
    const QString root = QString::fromStdString((dir / "ink").string());
    Run("pdftoppm", {"-gray", "-r", "30", QString::fromStdString(file.string()), root});
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().rfind("ink", 0) == 0) files.push_back(e.path());
    // Name order is taken as page order.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        QFile pgm(QString::fromStdString(f.string()));
        pgm.open(QIODevice::ReadOnly);
        const QByteArray bytes = pgm.readAll();
        // P5 header: magic, width, height, maximum, each ended by white space.
        int fields = 0, i = 0;
        // Each field runs up to one white-space byte, and the outer `++i` steps over that byte.
        // For "P5\n3 2\n255\n", `i` ends on the first pixel byte.
        while (fields < 4 && i < bytes.size()) {
            while (i < bytes.size() && !QChar(bytes[i]).isSpace()) ++i;
            ++fields;
            ++i;
        }
        int dark = 0;
        for (; i < bytes.size(); ++i)
            if (static_cast<unsigned char>(bytes[i]) < 128) ++dark;
        ink.push_back(dark);
        // Each image is removed after reading, so a later call does not count it again.
        std::filesystem::remove(f);
    }
    return ink;
}

}  // namespace kt::test
