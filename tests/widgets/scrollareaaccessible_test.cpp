// The scroll areas' accessible interface: a child the area stopped showing after a client counted it is no child, the
// children are the ones Qt's own interface gives, and the classes Qt gives an interface of their own keep it.
#include "widgets/scrollareaaccessible.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <functional>
#include <memory>

namespace {

// The program's areas are classes of its own.
class OwnArea : public QScrollArea
{
    Q_OBJECT
public:
    using QScrollArea::QScrollArea;
};

// Q_OBJECT matters here: Qt looks for an accessible interface by class name, beginning with the
// object's own class and going up through its bases. Without the macro the view would report
// itself as QGraphicsView and the lookup for a derived class would go untested.
class OwnView : public QGraphicsView
{
    Q_OBJECT
public:
    using QGraphicsView::QGraphicsView;
};

// Installs the factory before each test, so an interface queried in a test body goes through it,
// unless the test takes the factory out itself.
class ScrollAreaAccessibleTest : public ::testing::Test
{
protected:
    void SetUp() override { ScrollAreaAccessible::install(); }

    // The area in a shown window of its own, sized so that the area's content needs both scroll bars.
    static std::unique_ptr<QWidget> shownIn(QAbstractScrollArea *area)
    {
        // The layout makes the area a child of the window, so the returned pointer owns both. The
        // area dies with the window, and a caller must neither delete it nor use it afterwards.
        auto window = std::make_unique<QWidget>();
        (new QVBoxLayout(window.get()))->addWidget(area);
        window->resize(200, 200);
        window->show();
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this
        // function returns one.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QCoreApplication::processEvents();
        return window;
    }

    // Lets the layouts the change asked for run, as the event loop runs them between two calls of a client.
    static void relayout()
    {
        // A null receiver delivers the pending layout requests of every object, so those of the
        // area's inner widgets are handled as well as its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
};

// A scroll area with more to show than it has room for, both scroll bars on and a corner button.
QScrollArea *fullScrollArea(QScrollArea *area)
{
    // 2000 by 2000 is far beyond the 200 by 200 window of shownIn. The area takes ownership of the
    // label through setWidget, and of the corner button below.
    auto *content = new QLabel(QStringLiteral("content"));
    content->setMinimumSize(2000, 2000);
    area->setWidget(content);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setCornerWidget(new QPushButton(QStringLiteral("+")));
    return area;
}

QGraphicsView *fullView(QGraphicsView *view)
{
    // The view does not take ownership of a scene set on it, so the scene gets the view as its
    // parent and is deleted along with it.
    view->setScene(new QGraphicsScene(0, 0, 3000, 3000, view));
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setCornerWidget(new QPushButton(QStringLiteral("+")));
    return view;
}

// One change made to a shown area. It takes the common base class, so the same list serves the
// scroll areas and the graphics view.
struct ShownChange
{
    const char *name;
    std::function<void(QAbstractScrollArea &)> apply;
};

// What a page change does to an area between a client's count of its children and its request for the last of them.
const ShownChange shownChanges[] = {
    { "vertical scroll bar turned off",
      [](QAbstractScrollArea &area) { area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff); } },
    { "both scroll bars turned off",
      [](QAbstractScrollArea &area) {
          area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
          area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      } },
    { "corner widget hidden", [](QAbstractScrollArea &area) { area.cornerWidget()->hide(); } },
    { "area hidden", [](QAbstractScrollArea &area) { area.hide(); } },
};

// A client may ask for the count, and the area may change before it asks for the last child. An
// index that was valid a moment ago must then give null and not a widget that is no longer shown.
// Three kinds of area times four changes give twelve rounds.
TEST_F(ScrollAreaAccessibleTest, aChildCountedBeforeTheAreaStoppedShowingItIsNoChild)
{
    // Functions and not ready-made areas, because a change alters its area for good and the window
    // deletes it at the end of each round.
    const std::function<QAbstractScrollArea *()> kinds[] = {
        [] { return fullScrollArea(new QScrollArea); },
        [] { return fullScrollArea(new OwnArea); },
        [] { return fullView(new OwnView); },
    };
    for (const auto &make : kinds) {
        for (const ShownChange &change : shownChanges) {
            QAbstractScrollArea *area = make();
            const std::unique_ptr<QWidget> window = shownIn(area);
            const char *kind = area->metaObject()->className();
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(area);
            ASSERT_NE(accessible, nullptr) << kind;
            // With four children the last valid index is 3. Every change takes away at least one,
            // so afterwards both 3 and 4 have to give null.
            const int counted = accessible->childCount();
            ASSERT_EQ(counted, 4) << kind << ": the viewport, two scroll bars and the corner";
            // The interfaces are kept over the change. The changes hide widgets but delete none,
            // so the objects behind these pointers still exist when they are looked up again
            // below.
            QList<QAccessibleInterface *> before;
            for (int i = 0; i < counted; ++i)
                before.append(accessible->child(i));

            change.apply(*area);
            relayout();

            EXPECT_LT(accessible->childCount(), counted) << kind << ", " << change.name;
            EXPECT_EQ(accessible->child(counted - 1), nullptr) << kind << ", " << change.name;
            EXPECT_EQ(accessible->child(counted), nullptr) << kind << ", " << change.name;
            for (QAccessibleInterface *child : qAsConst(before)) {
                // A former child may be gone (-1) or may have moved to another index, but the
                // index reported for it has to lead back to the same interface. A stale index
                // would send a client to the wrong child.
                const int at = accessible->indexOfChild(child);
                EXPECT_TRUE(at == -1 || accessible->child(at) == child)
                    << kind << ", " << change.name << ": a child at " << at;
            }
        }
    }
}

// What the area shows of itself, one letter a child: v the viewport, h and b the containers of the horizontal and
// vertical scroll bars, c the corner widget.
QString shownParts(QAccessibleInterface *accessible)
{
    const auto *area = qobject_cast<QAbstractScrollArea *>(accessible->object());
    QString parts;
    // Letters are added in child order, so the comparison covers the order as well as the set:
    // "vhb" and "vbh" differ. The marks '-' for a child without an object, '?' for an unknown one
    // and '!' for an index that does not lead back occur in no expected string, so each of them
    // makes the test fail.
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface *child = accessible->child(i);
        const QObject *object = child ? child->object() : nullptr;
        if (!object)
            parts += QLatin1Char('-');
        else if (object == area->viewport())
            parts += QLatin1Char('v');
        else if (object == area->horizontalScrollBar()->parentWidget())
            parts += QLatin1Char('h');
        else if (object == area->verticalScrollBar()->parentWidget())
            parts += QLatin1Char('b');
        else if (object == area->cornerWidget())
            parts += QLatin1Char('c');
        else
            parts += QLatin1Char('?');
        if (child && accessible->indexOfChild(child) != i)
            parts += QLatin1Char('!');
    }
    return parts;
}

TEST_F(ScrollAreaAccessibleTest, showsTheChildrenQtsOwnInterfaceShows)
{
    // One arrangement of a scroll area with the parts expected to be children, written as
    // shownParts writes them.
    struct Layout
    {
        const char *name;
        std::function<void(QScrollArea &)> arrange;
        const char *parts;
    };
    const auto content = [](QScrollArea &area, QSize size) {
        auto *label = new QLabel(QStringLiteral("content"));
        label->setMinimumSize(size);
        area.setWidget(label);
    };
    const Layout layouts[] = {
        { "content that fits", [&](QScrollArea &area) { content(area, QSize(10, 10)); }, "v" },
        { "content too large", [&](QScrollArea &area) { content(area, QSize(2000, 2000)); }, "vhb" },
        { "too wide only", [&](QScrollArea &area) { content(area, QSize(2000, 10)); }, "vh" },
        { "horizontal bar off",
          [&](QScrollArea &area) {
              content(area, QSize(2000, 2000));
              area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
          },
          "vb" },
        { "vertical bar hidden by hand",
          [&](QScrollArea &area) {
              content(area, QSize(2000, 2000));
              // Hides the bar itself and leaves its policy alone, so the area cannot go by the
              // policy when it decides whether the bar counts as a child.
              area.verticalScrollBar()->hide();
          },
          "vh" },
        { "corner widget",
          [&](QScrollArea &area) {
              content(area, QSize(2000, 2000));
              area.setCornerWidget(new QPushButton(QStringLiteral("+")));
          },
          "vhbc" },
        { "hidden corner widget",
          [&](QScrollArea &area) {
              content(area, QSize(2000, 2000));
              area.setCornerWidget(new QPushButton(QStringLiteral("+")));
              area.cornerWidget()->hide();
          },
          "vhb" },
        { "a widget beside the scroll bar",
          [&](QScrollArea &area) {
              content(area, QSize(2000, 2000));
              // The button sits beside the horizontal bar in that bar's container. The container
              // is the child, so the extra widget adds no letter of its own.
              area.addScrollBarWidget(new QPushButton(QStringLiteral("x")), Qt::AlignLeft);
          },
          "vhb" },
    };
    for (const Layout &layout : layouts) {
        // Qt's own interface for a twin of the area, asked for while the factory is out of the way.
        QAccessible::removeFactory(&ScrollAreaAccessible::factory);
        auto *twin = new QScrollArea;
        // Qt keeps the interface it made for an object and returns it on later queries. Asked for
        // now, the twin's stays Qt's own even after the factory is back, which has to happen
        // before the interface of the second area is queried.
        QAccessibleInterface *qts = QAccessible::queryAccessibleInterface(twin);
        QAccessible::installFactory(&ScrollAreaAccessible::factory);
        // Arranged only after the interface exists, so the interface has to follow the area's
        // present state.
        layout.arrange(*twin);
        const std::unique_ptr<QWidget> qtsWindow = shownIn(twin);

        auto *area = new QScrollArea;
        layout.arrange(*area);
        const std::unique_ptr<QWidget> window = shownIn(area);
        QAccessibleInterface *ours = QAccessible::queryAccessibleInterface(area);
        // Makes sure that two different implementations are compared. If both came from the same
        // one, the checks below would agree whatever it did.
        ASSERT_NE(dynamic_cast<ScrollAreaAccessible *>(ours), nullptr) << layout.name;
        ASSERT_EQ(dynamic_cast<ScrollAreaAccessible *>(qts), nullptr) << layout.name;
        // The expected letters are held against Qt's interface too, so a wrong expectation shows
        // up as such and is not mistaken for a difference in ours.
        EXPECT_EQ(shownParts(qts).toStdString(), layout.parts) << layout.name << ": Qt's own";
        EXPECT_EQ(shownParts(ours).toStdString(), layout.parts) << layout.name;
        EXPECT_EQ(ours->role(), qts->role()) << layout.name;
    }
}

// Our interface must serve plain scroll areas and classes derived from them, yet stay away from
// views with a richer interface. A table taken over by it would lose its Table role, and a text
// edit its EditableText role.
TEST_F(ScrollAreaAccessibleTest, theAreasAreOursAndTheViewsQtGivesAnInterfaceOfTheirOwnKeepIt)
{
    struct Kind
    {
        std::function<QWidget *()> make;
        bool ours;
        QAccessible::Role qtsRole;
    };
    const Kind kinds[] = {
        { [] { return new QScrollArea; }, true, QAccessible::Client },
        { [] { return new OwnArea; }, true, QAccessible::Client },
        { [] { return new QAbstractScrollArea; }, true, QAccessible::Client },
        { [] { return new OwnView; }, true, QAccessible::Client },
        { [] { return new QHeaderView(Qt::Horizontal); }, true, QAccessible::Client },
        { [] { return new QTableWidget(2, 2); }, false, QAccessible::Table },
        { [] { return new QListWidget; }, false, QAccessible::List },
        { [] { return new QTreeWidget; }, false, QAccessible::Tree },
        { [] { return new QTextEdit; }, false, QAccessible::EditableText },
        { [] { return new QPlainTextEdit; }, false, QAccessible::EditableText },
        { [] { return new QTextBrowser; }, false, QAccessible::StaticText },
    };
    for (const Kind &kind : kinds) {
        // The widgets have no parent and are never shown. The pointer deletes each at the end of
        // its round, and its interface goes with it, so nothing may be kept from one round to the
        // next.
        std::unique_ptr<QWidget> widget(kind.make());
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget.get());
        ASSERT_NE(accessible, nullptr) << widget->metaObject()->className();
        EXPECT_EQ(dynamic_cast<ScrollAreaAccessible *>(accessible) != nullptr, kind.ours)
            << widget->metaObject()->className();
        EXPECT_EQ(accessible->role(), kind.qtsRole) << widget->metaObject()->className();
    }
}

} // namespace

#include "scrollareaaccessible_test.moc"
