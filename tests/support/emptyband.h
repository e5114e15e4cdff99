// Finds a dialog that keeps an empty band: it is taller than its layout needs, and the room left over goes to its
// stretches, as when a section is hidden and the dialog keeps the height it had with it.
#pragma once

#include <QLayout>
#include <QString>
#include <QWidget>

namespace kavrin::test {

// Why the window shows an empty band taller than tallest pixels, or an empty string when its layout takes up its
// height. A window without a layout shows none.
inline QString emptyBand(QWidget *window, int tallest)
{
    QLayout *layout = window->layout();
    if (!layout)
        return QString();
    const int needed = layout->totalMinimumSize().height();
    const int band = window->height() - needed;
    if (band <= tallest)
        return QString();
    return QStringLiteral("%1: %2 px high, its contents need %3: an empty band of %4 px")
        .arg(window->objectName())
        .arg(window->height())
        .arg(needed)
        .arg(band);
}

} // namespace kavrin::test
