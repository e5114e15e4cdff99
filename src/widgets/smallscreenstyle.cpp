// The scroll-bar style sheet that scroll areas and lists take on small screens.
#include "widgets/smallscreenstyle.h"

// Hands back one constant sheet and applies it to nothing itself, so a widget changes only once a
// caller sets it. The bar and its page areas share one dark colour, which leaves the handle to
// stand out, blue under the pointer or while pressed.
QString smallScreenScrollBarStyle()
{
    return QStringLiteral(
        "QScrollBar:vertical{width:20px;background-color:#060D15;}"
        "QScrollBar:horizontal{height:20px;background-color:#060D15;}"
        "QScrollBar::handle:vertical{width:20px;min-height:30px;background:#FFFFFF;border-radius:3px;}"
        "QScrollBar::handle:horizontal{width:20px;background:#FFFFFF;border-radius:3px;}"
        "QScrollBar::handle:vertical:hover,QScrollBar::handle:vertical:pressed,QScrollBar::handle:horizontal:hover,"
        "QScrollBar::handle:horizontal:pressed{background:#2C89FF;}"
        "QScrollBar::add-page:horizontal,QScrollBar::sub-page:horizontal,QScrollBar::add-page:vertical,"
        "QScrollBar::sub-page:vertical{background-color:#060D15;}");
}
