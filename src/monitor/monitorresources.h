// Registers the run monitor's pictures and style sheet, which live in a static library.
#pragma once

void initMonitorResources();
