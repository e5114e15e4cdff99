// Registers the device list's pictures, which live in a static library.
#pragma once

void initDiscoveryResources();
