// Registers the device pictures (state dots, device tiles), which live in a static library.
#pragma once

void initDeviceRecordResources();
