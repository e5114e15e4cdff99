// Registers the dialog kit's pictures, which live in a static library.
#pragma once

void initKitDialogsResources();
