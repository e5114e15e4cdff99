// Registers the template step's pictures, which live in a static library.
#pragma once

void initTemplateStepResources();
