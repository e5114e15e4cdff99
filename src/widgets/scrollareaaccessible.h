// The accessible interface of the program's scroll areas, whose children are checked against what the area shows.
#pragma once

#include <QAccessibleWidget>
#include <QWidgetList>

class QAbstractScrollArea;

// A scroll area's children for an accessibility client (a screen reader, any AT-SPI tool) are its viewport, the
// containers of its shown scroll bars and a shown corner widget, as Qt gives them. The client asks for the count and
// then for each child in calls of their own, and a relayout between them (a page change shows or hides a scroll bar)
// may leave fewer children than it counted: this interface answers such an index with no child, where Qt's own reads
// past its list.
class ScrollAreaAccessible : public QAccessibleWidget
{
public:
    explicit ScrollAreaAccessible(QAbstractScrollArea *area);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    // From now on every scroll area made is answered by this interface: QScrollArea, QAbstractScrollArea and every
    // class built on them that Qt gives no interface of its own (the graphics and header views, the program's own
    // areas); item views and text edits keep Qt's. GUI thread, once the QApplication exists (its own factory must come
    // first, so that ours is asked before it); an area asked for before keeps the interface it has. Installing twice
    // does nothing more.
    static void install();

    // The factory install() adds: Qt asks it with each class name of an object, the most derived first.
    static QAccessibleInterface *factory(const QString &className, QObject *object);

private:
    QWidgetList shownChildren() const;
};
