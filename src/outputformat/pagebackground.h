// The output pages paint one dark background; their scroll areas let it show through.
#pragma once

class QWidget;

namespace dravel::om {

// Frameless scroll areas under the page whose viewport and contents paint nothing of their own.
void showPageBackgroundThrough(QWidget *page);

} // namespace dravel::om
