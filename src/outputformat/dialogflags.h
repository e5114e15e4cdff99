// The window flags the output pages take when they are shown as a dialog of their own.
#pragma once

class QWidget;

namespace dravel::om {

// Dialog, title, customised frame and close button when asDialog; nothing otherwise.
void applyDialogFlags(QWidget *widget, bool asDialog);

} // namespace dravel::om
