// The pages that asked their column for more width than its share.
#include "workspace/pagecolumn.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace pagecolumn {

namespace {

QList<QPointer<QWidget>> &askingPages()
{
    static QList<QPointer<QWidget>> pages;
    return pages;
}

} // namespace

// An absent property reads as 0, so a page that never asked and passes 0 is not listed. One that
// withdraws with 0 stays listed, harmlessly, as widthFor then yields the plain share.
void askForWidth(QWidget *page, int width)
{
    if (page->property(WantedWidthProperty).toInt() == width)
        return;
    page->setProperty(WantedWidthProperty, width);
    QList<QPointer<QWidget>> &pages = askingPages();
    // Drops the entries of deleted pages, which have turned null.
    pages.removeAll(QPointer<QWidget>());
    if (!pages.contains(page))
        pages.append(page);
    page->updateGeometry();
}

QList<QWidget *> pagesAskingForWidth()
{
    QList<QWidget *> pages;
    for (const QPointer<QWidget> &page : qAsConst(askingPages())) {
        if (page)
            pages.append(page);
    }
    return pages;
}

} // namespace pagecolumn
