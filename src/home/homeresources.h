// Registers the home page's pictures, which live in a static library.
#pragma once

void initHomeResources();
