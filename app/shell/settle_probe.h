#pragma once
// For tests that drive the real program from outside (the real-window monkey): with
// TAVORIN_SETTLE_PROBE naming a local socket, the program answers "state" requests on it
// once it has settled, with what the views show, what their mirrors hold and where the
// controls are on the screen. Without that variable nothing of this runs.
class MainWindow;
class MainWindowState;

void InstallSettleProbeIfAsked(MainWindow& window, MainWindowState& state);
