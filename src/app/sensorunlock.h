// The password prompt that opens a locked sensor's settings from the device list.
#pragma once

struct AuthorityInfo;
class QWidget;

// Asks for the sensor's password; true only when the typed text matches. The typed text is
// compared in constant time and never kept. GUI thread.
bool promptSensorUnlock(const AuthorityInfo &lock, QWidget *parent);
