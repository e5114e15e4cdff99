// Registers the output format page's pictures, which live in a static library.
#pragma once

namespace dravel::om {

// Also registers the workspace pictures the page's rows use; safe to call more than once.
void initOutputFormatResources();

} // namespace dravel::om
