// Registers the pattern pages' pictures, which live in a static library.
#pragma once

void initFigurePagesResources();
