// Times a full refill of the channel grid: 759 rows of 25 columns of text, written with the
// grid's redraw switched off and on again around it, plus the colour pass that walks the
// current cell over the header row, the label column and every even row.
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "common/runtime_dir.h"
#include "ui/common/grid_control.h"

namespace {

constexpr int kRows = 759;
constexpr int kCols = 25;
constexpr int kRuns = 20;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    kt::test::EnsureRuntimeDir();
    QApplication app(argc, argv);
    kt::ui::GridControl grid;
    grid.resize(1100, 700);
    grid.setCols(kCols);
    grid.setRows(kRows);
    grid.show();
    QApplication::processEvents();

    std::vector<double> fill;
    std::vector<double> colour;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        grid.setRedraw(false);
        for (int r = 1; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c)
                grid.setTextMatrix(r, c, QString::number((r + run) * 100 + c));
        grid.setRedraw(true);
        QApplication::processEvents();  // the one repaint
        fill.push_back(timer.nsecsElapsed() / 1e6);

        timer.restart();
        grid.setRedraw(false);
        for (int c = 0; c < kCols; ++c) {
            grid.setRow(0);
            grid.setCol(c);
            grid.setCellForeColor(QColor(0, 0, 155));
        }
        for (int r = 1; r < kRows; ++r) {
            grid.setRow(r);
            grid.setCol(0);
            grid.setCellForeColor(QColor(0, 0, 255));
            if (r % 2 == 0)
                for (int c = 1; c < kCols; ++c) {
                    grid.setCol(c);
                    grid.setCellBackColor(QColor(250, 250, 240));
                }
        }
        grid.setRedraw(true);
        QApplication::processEvents();
        colour.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("grid %dx%d, %d runs\n", kRows, kCols, kRuns);
    std::printf("text refill, redraw off/on: median %.2f ms, worst %.2f ms\n", Median(fill),
                *std::max_element(fill.begin(), fill.end()));
    std::printf("colour pass by current cell: median %.2f ms, worst %.2f ms\n", Median(colour),
                *std::max_element(colour.begin(), colour.end()));
    return 0;
}
