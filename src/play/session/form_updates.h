#pragma once

// Brings the main window up to date: the pending repaints are delivered before the caller goes on (a
// message box or a long step follows).
void fnUpdateMainForm();
