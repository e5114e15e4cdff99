// The look of the project pages and dialogs: buttons and lists, by the object names and properties of their forms.
#pragma once

extern const char *const ProjectPageStyleSheet;
// The look of the buttons and text fields of the project dialogs.
extern const char *const ProjectDialogStyleSheet;
