// The print job: the printer dialog, a landscape document and the ticked sections in their
// fixed order, each on pages of its own.
#pragma once

#include <QPageLayout>

#include <array>
#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace kt {
struct App;
}

namespace kt::print {

class PageFrame;
class PrinterSeam;

// One flag per box of the print selection dialog: 0 channels, 1 VHF channels, 2 radio
// channels (both never printed), 3 function options, 4 DTMF, 5 two-tone, 6 five-tone,
// 7 communication book, 8 embedded information, 9 emergency alarm.
using PrintItems = std::array<int, 10>;

using SectionRoutine = std::function<void(App&, PageFrame&)>;

// The section routines in print order, with the element of PrintItems that ticks each.
struct PrintSection {
    int item;
    SectionRoutine routine;
};
using PrintSections = std::array<PrintSection, 8>;

// Channels, options, DTMF, two-tone, five-tone, book, embedded information, alarm.
PrintSections StandardSections();

enum class PrintOutcome { Printed, Cancelled, Failed };

struct PrintResult {
    PrintOutcome outcome = PrintOutcome::Failed;
    int pages = 0;             // pages written (0 when nothing was printed)
    int dialogsLeftLoaded = 0;  // dialogs still loaded for printing when the job returned
};

// PrintSelectedData. `dialogFlags` are the printer dialog control's flags as the selection
// dialog left them, `pageSetup` the paper and orientation chosen in its Set (none: the
// default printer's paper, landscape). A failure stops the job, discards what it printed and
// shows a short message; a cancelled printer dialog prints nothing and shows nothing.
PrintResult PrintSelectedData(App& app, const PrintItems& gPrintItem, PrinterSeam& seam, int dialogFlags,
                              QWidget* owner, const PrintSections& sections,
                              const std::optional<QPageLayout>& pageSetup = std::nullopt);

// The printer a job or the set-up starts from: landscape, with the set-up chosen so far.
void StartPrinter(QPrinter& printer, const std::optional<QPageLayout>& pageSetup);

}  // namespace kt::print
