// Redraws the data code asks of the main window; null before the window exists.
#pragma once

namespace kt {

class DataView {
public:
    virtual ~DataView() = default;
    virtual void ReShowGrid() = 0;        // the current row, after one record changed
    virtual void ReShowListByData() = 0;  // caption, every row, hyper panel, frequency list
    virtual void ReShowByBand() = 0;      // after a band-type change
};

}  // namespace kt
