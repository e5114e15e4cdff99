// Facts about the primary screen that decide the list's layout.
#pragma once

namespace discovery {

// Width of the primary screen now; 0 without a screen. GUI thread.
int primaryScreenWidth();
// Makes primaryScreenWidth report this width (0: the real screen again). Tests only.
void setPrimaryScreenWidthForTesting(int width);

} // namespace discovery
