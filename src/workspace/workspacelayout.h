// The widget tree of a workspace: the menu bar over the image area and the page column beside it.
#pragma once

class QSplitter;
class QStackedWidget;
class QWidget;

// Every widget is made inside its final parent: a subtree moved under another parent has its whole style worked out
// again. So the tree is built in steps, with the workspace making the menu bar and the home page in between.
class WorkspaceLayout
{
public:
    // The outer frame and its splitter, the parent of the menu bar.
    explicit WorkspaceLayout(QWidget *workspace);
    QWidget *menuBarParent() const;
    // The image area with the image page (may be null) and the page column with its stack, the home page's parent.
    void addColumns(QWidget *imagePage);
    QStackedWidget *pageStack() const { return m_pageStack; }
    // The stack keeps its indexes (0 home page, 1 wizard) even when a page is not made; the wizard takes its place
    // when it is made (placeWizard).
    void finish(QWidget *homePage, QWidget *menuBar);
    void placeWizard(QWidget *wizard);

private:
    // The page column never gets less than its pages need.
    void fitPageColumn();

    QSplitter *m_outerSplitter = nullptr;
    QSplitter *m_horizontalSplitter = nullptr;
    QWidget *m_pageColumn = nullptr;
    QStackedWidget *m_pageStack = nullptr;
};
