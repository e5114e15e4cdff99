// Registers the tool editing pictures, which live in a static library.
#pragma once

void initToolEditResources();
