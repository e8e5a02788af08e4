// What the program does before its first window, and the files it writes when it closes.
#pragma once

#include "platform/serial_ports.h"

namespace kt {

struct App;

// Sets the run flags that the start-up clears.
void ResetRunFlags(App& app);

// The fixed feature flags: scan off, alert on, help off.
void InitFunEnable(App& app);

// The start-up up to the main window: language, model identity, settings file and port
// check, band tables, the default data model, text tables, feature flags, factory mode,
// batch flags and radio feature flags. app.paths must be set.
void StartUp(App& app, const platform::SerialPortSources& ports);

// The shut-down's file work once the window has gone: the radio feature flags are written.
// Nothing is asked. False when Setting.ini cannot be written.
bool ShutDownFiles(App& app);

}  // namespace kt
