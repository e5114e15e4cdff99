// The look of the project management page's buttons and list, by the dynamic properties its form sets.
#pragma once

extern const char *const ProjectPageStyleSheet;
