// The scroll-bar style sheet that scroll areas and lists take on small screens.
#pragma once

#include <QString>

// Wider bars with a white handle, for touch use on screens of at most 1024 × 768.
QString smallScreenScrollBarStyle();
