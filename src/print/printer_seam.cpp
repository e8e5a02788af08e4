/*
 * Supplies the default printer steps and the Qt dialog version of the seam. Begin and NewPage pass
 * Qt's success results straight through, and ShowPrinter picks the page-setup or the print dialog.
 */
#include "print/printer_seam.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace kt::print {

bool PrinterSeam::Begin(QPainter& painter, QPrinter& printer) { return painter.begin(&printer); }

bool PrinterSeam::NewPage(QPrinter& printer) { return printer.newPage(); }

bool QtPrinterSeam::ShowPrinter(QPrinter& printer, int flags, QWidget* owner) {
    // The dialogs take the program's font from their owner, not the application's.
    if ((flags & kPrintSetupFlag) != 0) {
        QPageSetupDialog dialog(&printer, owner);
        if (owner) dialog.setFont(owner->window()->font());
        return dialog.exec() == QDialog::Accepted;
    }
    QPrintDialog dialog(&printer, owner);
    if (owner) dialog.setFont(owner->window()->font());
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace kt::print
