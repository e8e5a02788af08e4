/*
 * Builds and runs a print job. StandardSections pairs each section routine with the PrintItems
 * flag that selects it, and StartPrinter sets landscape before applying any saved page layout.
 * PrintSelectedData shows the printer dialog through the seam, then runs the ticked sections in
 * array order on one PageFrame. It ends the document, or aborts it if anything throws. The frame's
 * count of loaded dialogs is copied into the result in every case except a cancelled dialog.
 */
#include "print/print_job.h"

#include <QPrinter>

#include "core/app.h"
#include "core/lang_texts.h"
#include "print/page_frame.h"
#include "print/print_sections.h"
#include "print/printer_seam.h"

namespace kt::print {
namespace {

// The failure message, chosen for the current language by LangPick.
const LangTable kPrintFailed = {"", "Printing failed.", "打印失败。"};

}  // namespace

PrintSections StandardSections() {
    // Items 1 and 2 have no entry here, so their flags never print anything.
    return {{{0, Prt_UHFChannel},
             {3, Prt_Option},
             {4, Prt_DTMF},
             {5, Prt_2Tone},
             {6, Prt_5Tone},
             {7, Prt_CommBook},
             {8, Prt_EMG},
             {9, Prt_Alert}}};
}

void StartPrinter(QPrinter& printer, const std::optional<QPageLayout>& pageSetup) {
    // Orientation is set first, so a saved layout, which carries its own orientation, wins over
    // it.
    printer.setPageOrientation(QPageLayout::Landscape);
    if (pageSetup) printer.setPageLayout(*pageSetup);
}

PrintResult PrintSelectedData(App& app, const PrintItems& gPrintItem, PrinterSeam& seam, int dialogFlags,
                              QWidget* owner, const PrintSections& sections,
                              const std::optional<QPageLayout>& pageSetup) {
    PrintResult result;
    // A fresh printer object is the platform's default printer.
    QPrinter printer(QPrinter::HighResolution);
    StartPrinter(printer, pageSetup);
    if (!seam.ShowPrinter(printer, dialogFlags, owner)) {
        result.outcome = PrintOutcome::Cancelled;
        return result;
    }

    PageFrame frame(app, printer, seam);
    try {
        frame.SetFontSize(10);
        for (const PrintSection& section : sections) {
            // A flag index outside the array, a zero flag or an empty routine skips the section.
            // For example, item 7 with gPrintItem[7] == 1 runs Prt_CommBook.
            const auto item = static_cast<std::size_t>(section.item);
            if (item < gPrintItem.size() && gPrintItem[item] != 0 && section.routine) section.routine(app, frame);
        }
        // PagesStarted is read after EndDoc so that it counts every page of the job.
        frame.EndDoc();
        result.pages = frame.PagesStarted();
        result.outcome = PrintOutcome::Printed;
    } catch (...) {
        // Whatever stopped a section stops the job.
        frame.Abort();
        result.outcome = PrintOutcome::Failed;
    }
    result.dialogsLeftLoaded = frame.hiddenDialogs;
    if (result.outcome == PrintOutcome::Failed && app.prompts != nullptr)
        app.prompts->Show(LangPick(app.texts, kPrintFailed), platform::PromptButtons::Ok,
                          platform::PromptIcon::Warning);
    return result;
}

}  // namespace kt::print
