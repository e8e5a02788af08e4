// The printer as the print job sees it: the platform's printer dialogs, the start of the
// document and the page breaks. The program uses QtPrinterSeam; tests print to a PDF file and
// answer the printer dialog themselves.
#pragma once

class QPainter;
class QPrinter;
class QWidget;

namespace kt::print {

// Flag of the printer dialog that asks for its print-setup form instead of the print form.
inline constexpr int kPrintSetupFlag = 64;

class PrinterSeam {
public:
    virtual ~PrinterSeam() = default;

    // The printer dialog for `printer`, with the dialog control's flags (kPrintSetupFlag: the
    // print-setup form). The user's choices go into `printer`. false when the user cancelled.
    virtual bool ShowPrinter(QPrinter& printer, int flags, QWidget* owner) = 0;
    // Starts the document on the printer; false when the printer cannot start one.
    virtual bool Begin(QPainter& painter, QPrinter& printer);
    // Ends the current page and starts the next; false when the printer failed.
    virtual bool NewPage(QPrinter& printer);
};

// QPrintDialog, or QPageSetupDialog for the print-setup form.
class QtPrinterSeam : public PrinterSeam {
public:
    bool ShowPrinter(QPrinter& printer, int flags, QWidget* owner) override;
};

}  // namespace kt::print
