// Facts about the primary screen that decide the list's layout.
#pragma once

namespace discovery {

// Width of the primary screen now; 0 without a screen. GUI thread.
int primaryScreenWidth();

} // namespace discovery
