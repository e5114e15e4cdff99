// Registers the image view's pictures, which live in a static library.
#pragma once

void initImageViewResources();
