// Registers the pictures of the image and result page, which live in a static library.
#pragma once

void initResultsResources();
