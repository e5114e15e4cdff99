// Registers the editor kit's pictures, which live in a static library.
#pragma once

void initKitEditorsResources();
