// The widget tree of a workspace: the menu bar over the image area and the page column beside it.
#include "workspace/workspacelayout.h"

#include "workspace/pagecolumn.h"

#include <QEvent>
#include <QFrame>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

QVBoxLayout *bareVerticalLayout(QWidget *owner)
{
    auto *layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QSplitter *bareSplitter(Qt::Orientation orientation, QWidget *parent)
{
    auto *splitter = new QSplitter(orientation, parent);
    splitter->setContentsMargins(0, 0, 0, 0);
    return splitter;
}

// Calls back whenever the watched widget is resized or its layout is asked to work again: the room its contents
// need, or the room it has, may have changed.
class LayoutRequestWatch : public QObject
{
public:
    LayoutRequestWatch(QWidget *watched, std::function<void()> changed)
        : QObject(watched)
        , m_changed(std::move(changed))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize)
            m_changed();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_changed;
};

} // namespace

WorkspaceLayout::WorkspaceLayout(QWidget *workspace)
{
    auto *outerFrame = new QFrame(workspace);
    bareVerticalLayout(workspace)->addWidget(outerFrame);
    m_outerSplitter = bareSplitter(Qt::Vertical, outerFrame);
    bareVerticalLayout(outerFrame)->addWidget(m_outerSplitter);
}

QWidget *WorkspaceLayout::menuBarParent() const
{
    return m_outerSplitter;
}

void WorkspaceLayout::addColumns(QWidget *imagePage)
{
    m_horizontalSplitter = bareSplitter(Qt::Horizontal, m_outerSplitter);
    auto *leftFrame = new QFrame(m_horizontalSplitter);
    auto *rightFrame = new QFrame(m_horizontalSplitter);
    rightFrame->setObjectName(QStringLiteral("frame_pageColumn"));
    m_horizontalSplitter->addWidget(leftFrame);
    m_horizontalSplitter->addWidget(rightFrame);
    m_horizontalSplitter->setSizes({ pagecolumn::ImageShare * 10000, 10000 });
    m_horizontalSplitter->handle(1)->setEnabled(false);

    QSplitter *imageSplitter = bareSplitter(Qt::Vertical, leftFrame);
    bareVerticalLayout(leftFrame)->addWidget(imageSplitter);
    if (imagePage)
        imageSplitter->addWidget(imagePage);

    m_pageColumn = rightFrame;
    m_pageStack = new QStackedWidget(rightFrame);
    bareVerticalLayout(rightFrame)->addWidget(m_pageStack);
    // A page shown later may need more room than the column had (the output step in a long language), and the
    // room a page asks for depends on the workspace's width.
    new LayoutRequestWatch(rightFrame, [this] { fitPageColumn(); });
    new LayoutRequestWatch(m_horizontalSplitter, [this] { fitPageColumn(); });
}

void WorkspaceLayout::finish(QWidget *homePage, QWidget *menuBar)
{
    m_pageStack->addWidget(homePage ? homePage : new QWidget(m_pageStack));
    m_pageStack->addWidget(new QWidget(m_pageStack));
    m_pageStack->setCurrentIndex(0);
    fitPageColumn();

    m_outerSplitter->addWidget(menuBar);
    m_outerSplitter->addWidget(m_horizontalSplitter);
    m_outerSplitter->handle(1)->setEnabled(false);
}

void WorkspaceLayout::placeWizard(QWidget *wizard)
{
    QWidget *placeholder = m_pageStack->widget(1);
    const int current = m_pageStack->currentIndex();
    m_pageStack->insertWidget(1, wizard);
    m_pageStack->removeWidget(placeholder);
    delete placeholder;
    m_pageStack->setCurrentIndex(current);
    fitPageColumn();
}

void WorkspaceLayout::fitPageColumn()
{
    // The column's own frame lies around the stack.
    const int frame = std::max(0, m_pageColumn->width() - m_pageStack->width());
    const int needed = m_pageStack->minimumSizeHint().width() + frame;
    int wanted = 0;
    // Only the pages that asked: searching every page of the stack on each of its layout passes would cost the live
    // picture a search of thousands of widgets per result.
    for (const QWidget *page : pagecolumn::pagesAskingForWidth()) {
        if (!m_pageStack->isAncestorOf(page))
            continue;
        const int pageWanted = page->property(pagecolumn::WantedWidthProperty).toInt();
        // A page lies inside the stack's pages, their margins and frames around it.
        if (page->isVisible() && pageWanted > 0)
            wanted = std::max(wanted, pageWanted + std::max(0, m_pageStack->width() - page->width()));
    }
    const int width = wanted > 0 && m_horizontalSplitter
        ? pagecolumn::widthFor(m_horizontalSplitter->width(), wanted + frame)
        : pagecolumn::Widest;
    m_pageColumn->setMaximumWidth(std::max(width, needed));
    m_pageColumn->setMinimumWidth(std::max(wanted > 0 ? width : pagecolumn::Narrowest, needed));
}
