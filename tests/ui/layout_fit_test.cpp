// Every text the main window shows fits where it is shown, in both languages: grid headers,
// the cells of a full channel table with the widest values, and the tree's nodes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTableView>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStringList>
#include <QTreeWidget>
#include <memory>

#include "shipped_language_fixture.h"
#include "core/app.h"
#include "core/default_data.h"
#include "core/lang_texts.h"
#include "ui/common/grid_control.h"
#include "ui/common/twips.h"
#include "ui/main/frm_main.h"

namespace kt::ui {
namespace {

// A full table whose rows between them hold the widest text of every column.
void FillWidest(App& app) {
    const char* names[] = {"WWWWWWW", "MMMMMMM", "0000000"};
    for (int i = 0; i < static_cast<int>(kMaxChannels); ++i) {
        ChannelInfo ch{};
        ch.ChannelNo = static_cast<std::int16_t>(i + 1);
        ch.Used = 1;
        ch.RxFreq = i % 2 ? "043999375" : "017399375";
        ch.Offset = "000760000";
        ch.OffsetDir = static_cast<std::int16_t>(1 + i % 2);
        ch.Name = names[i % 3];
        ch.Step = static_cast<std::int16_t>(i % 10);
        ch.Bandwidth = static_cast<std::int16_t>(i % 3);
        ch.Power = static_cast<std::int16_t>(i % 4);
        ch.De_CTC_Type = static_cast<std::int16_t>(i % 3);
        ch.De_CTCSS = static_cast<std::int16_t>(i % 2 ? 51 : 50);
        ch.De_CDCSS = 511;
        ch.DeDcsInvert = 1;
        ch.En_CTC_Type = static_cast<std::int16_t>((i + 1) % 3);
        ch.En_CTCSS = static_cast<std::int16_t>(i % 2 ? 51 : 49);
        ch.En_CDCSS = 438;
        ch.OptSignal = static_cast<std::int16_t>(i % 4);
        ch.DtmfCode = 15;
        ch.TwoToneCode = 23;
        ch.FiveToneCode = 99;
        app.model.gChannels[static_cast<std::size_t>(i)] = ch;
    }
    app.model.gChannelCount() = static_cast<std::int16_t>(kMaxChannels);
}

class LayoutFitTest : public test::ShippedLanguageFixture, public ::testing::WithParamInterface<int> {};

TEST_P(LayoutFitTest, EveryTextFitsItsCellAndNode) {
    SetLanguage(app.texts, GetParam());
    NewData(app);
    FillWidest(app);
    frmMain window(app);
    window.show();
    QApplication::processEvents();

    const char* views[] = {"mnuEditCH_Normal", "mnuEditCH_Limit", "mnuEditCH_Hyper1", "mnuEditCH_Hyper2"};
    for (int view = 0; view < 4; ++view) {
        window.menuItem(views[view])->trigger();
        QApplication::processEvents();
        GridControl* g = window.grid(0);
        const QFontMetrics fm(g->font());
        for (int c = 0; c < g->cols(); ++c) {
            // Fixed rows and columns are drawn as headers, outside the view's own cells.
            const bool fixedCol = c < g->fixedCols();
            if (!fixedCol && g->isColumnHidden(c)) continue;
            const int width = fixedCol ? TwipsToPixelsX(g->colWidth(c)) : g->columnWidth(c);
            if (width == 0) continue;
            // The widest line of the column; the grid draws a cell's text 3 pixels in from
            // each side.
            QString widest;
            int widestPx = 0;
            for (int r = 0; r < g->rows(); ++r) {
                const bool fixedRow = r < g->fixedRows();
                if (!fixedRow && g->isRowHidden(r)) continue;
                const QStringList lines = g->textMatrix(r, c).split('\n');
                for (const QString& line : lines) {
                    const int px = fm.horizontalAdvance(line);
                    if (px > widestPx) {
                        widestPx = px;
                        widest = line;
                    }
                }
                if (lines.size() > 1) {
                    const int height = fixedRow ? TwipsToPixelsY(g->rowHeight(r)) : static_cast<QTableView*>(g)->rowHeight(r);
                    EXPECT_LE(lines.size() * fm.lineSpacing(), height - 2)
                        << "language " << GetParam() << ", view " << view << ", row " << r << ", column " << c;
                }
            }
            EXPECT_LE(widestPx, width - 6) << "language " << GetParam() << ", view " << view << ", column " << c
                                           << ": \"" << widest.toStdString() << "\" (" << widestPx << " px) in " << width << " px";
        }
    }

    QTreeWidget* tree = window.tree();
    const QFontMetrics fm(tree->font());
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem* item = *it;
        if (item->isHidden()) continue;
        const QRect rect = tree->visualItemRect(item);
        if (!rect.isValid()) continue;  // inside a collapsed node
        const int icon = item->icon(0).isNull() ? 0 : tree->iconSize().width() + 4;
        EXPECT_LE(rect.left() + icon + fm.horizontalAdvance(item->text(0)) + 6, tree->viewport()->width())
            << "language " << GetParam() << ": \"" << item->text(0).toStdString() << "\" at " << rect.left()
            << " + " << icon << " + " << fm.horizontalAdvance(item->text(0)) << " in " << tree->viewport()->width();
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, LayoutFitTest, ::testing::Values(1, 2));

}  // namespace
}  // namespace kt::ui
