// The program's whole state, owned by one object that main() creates and passes on.
// Tests build their own.
#pragma once

#include "core/bands.h"
#include "core/data_view.h"
#include "core/image_state.h"
#include "core/link_state.h"
#include "core/model.h"
#include "core/settings_state.h"
#include "core/texts.h"
#include "platform/paths.h"
#include "platform/prompts.h"

namespace kt {

class InitDataLoader;

struct App {
    platform::Paths paths;
    Settings settings;
    Model model;
    ImageState image;
    LinkState link;
    Texts texts;
    BandState bands;  // band type and band tables

    platform::Prompts* prompts = nullptr;  // message boxes
    DataView* view = nullptr;              // main window redraws, null before it exists
    InitDataLoader* initDataLoader = nullptr;  // default data files; null: built-in defaults

    // "Not IsNumeric" messages held back while a redraw runs (DigitErrorBatch, conversions.h);
    // the conversions that report them only read the data, hence mutable.
    struct DigitErrors {
        int depth = 0;
        int held = 0;
    };
    mutable DigitErrors digitErrors;
};

}  // namespace kt
