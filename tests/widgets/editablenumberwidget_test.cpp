// Number editor: signal order, clamping, typed text and the wheel; fold header button images.
#include "widgets/editablenumberwidget.h"
#include "widgets/foldpushbutton.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

namespace {

// Records the editor's signals as "out", "changed:v" and "finished:v" in emission order.
struct SignalLog
{
    // The entries are kept in one list and not in a spy for each signal, because the tests compare
    // the order between different signals.
    explicit SignalLog(EditableNumberWidget &editor)
    {
        QObject::connect(&editor, &EditableNumberWidget::signalOutRange, [this] { events << "out"; });
        QObject::connect(&editor, &EditableNumberWidget::signalValueChanged,
                         [this](int v) { events << QStringLiteral("changed:%1").arg(v); });
        QObject::connect(&editor, &EditableNumberWidget::signalValueFinished,
                         [this](int v) { events << QStringLiteral("finished:%1").arg(v); });
    }
    QStringList events;
};

// Gives the inner field, where keys, focus and wheel arrive, and not the composite around it.
QLineEdit *editOf(EditableNumberWidget &editor)
{
    return editor.findChild<QLineEdit *>(QStringLiteral("m_pEdit"));
}

// Starts a wheel turn at target and lets it climb through the parents until one accepts it. A
// negative delta scrolls a page down.
void sendSpontaneousWheel(QWidget *target, int delta)
{
    const QPoint pos = target->rect().center();
    QWheelEvent wheel(QPointF(pos), QPointF(target->mapToGlobal(pos)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Delivered the way the window system does: only such events travel up to the parents.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // Called directly because sendEvent would mark the event as not spontaneous again.
    qApp->notify(target, &wheel);
}

} // namespace

// The child names are a contract: the other tests look the children up by them.
TEST(EditableNumberWidget, buildsNamedChildrenShowingZero)
{
    EditableNumberWidget editor;
    ASSERT_NE(editOf(editor), nullptr);
    EXPECT_NE(editor.findChild<QPushButton *>(QStringLiteral("pBtnAdd")), nullptr);
    EXPECT_NE(editor.findChild<QPushButton *>(QStringLiteral("pBtnSubtract")), nullptr);
    EXPECT_EQ(editOf(editor)->text(), QStringLiteral("0"));
    EXPECT_EQ(editor.size(), QSize(120, 26));
    EXPECT_EQ(editor.value(), 0);
}

TEST(EditableNumberWidget, buttonsStopAtTheBoundsAndEmitInTheirOwnOrder)
{
    EditableNumberWidget editor;
    // 100 is the upper bound of a new editor, so the next step up has nowhere to go.
    editor.setValue(100);
    SignalLog log(editor);
    QTest::mouseClick(editor.findChild<QPushButton *>(QStringLiteral("pBtnAdd")), Qt::LeftButton);
    // The add button reports "finished" before "changed", and the subtract button below does it
    // the other way round. Both signals come even though the value stays at the bound.
    EXPECT_EQ(log.events, QStringList({ "finished:100", "changed:100" }));
    EXPECT_EQ(editOf(editor)->text(), QStringLiteral("100"));

    editor.setValue(1);
    // Drops the entries of the add button, so that only the presses that follow are compared.
    log.events.clear();
    auto *subtract = editor.findChild<QPushButton *>(QStringLiteral("pBtnSubtract"));
    QTest::mouseClick(subtract, Qt::LeftButton);
    QTest::mouseClick(subtract, Qt::LeftButton);
    // The first press goes from 1 to 0. The second one stays at 0 and still sends the same pair.
    EXPECT_EQ(log.events, QStringList({ "changed:0", "finished:0", "changed:0", "finished:0" }));
    EXPECT_EQ(editor.value(), 0);
}

// Unlike the decimal editor, this one reports nothing for single keys. The value comes once, when
// Return ends the edit.
TEST(EditableNumberWidget, finishedEditClampsOrRestoresAndReportsInOrder)
{
    struct Case
    {
        const char *typed;
        // The value to return to when the typed text is no usable number.
        int previous;
        QStringList events;
        const char *shown;
    };
    // A number outside 0 to 100 is clamped and announced by "out" first. Text that gives no int
    // brings back the previous 40 and still reports it as changed and finished. The ten digits of
    // 9999999999 fit the field's length limit but exceed 2147483647, so they count as unreadable
    // and not as too large.
    const Case cases[] = {
        { "250", 40, { "out", "changed:100", "finished:100" }, "100" },
        { "-5", 40, { "out", "changed:0", "finished:0" }, "0" },
        { "73", 40, { "changed:73", "finished:73" }, "73" },
        { "", 40, { "changed:40", "finished:40" }, "40" },
        { "-", 40, { "changed:40", "finished:40" }, "40" },
        { "9999999999", 40, { "changed:40", "finished:40" }, "40" }, // beyond int
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        EditableNumberWidget editor;
        editor.setValue(c.previous);
        SignalLog log(editor);
        QLineEdit *edit = editOf(editor);
        // For the empty case no key follows except Return, so the edit ends on an empty field.
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(log.events, c.events);
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown));
    }
}

// Return and the loss of focus can both end an edit in a line edit. The editor has to turn them
// into one report for each edit, and into none if nothing was typed.
TEST(EditableNumberWidget, anEditEndsOnceByEnterOrByTheFocusLeaving)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *editor = new EditableNumberWidget(&window);
    // Only there to take the focus away from the editor.
    auto *other = new QLineEdit(&window);
    layout->addWidget(editor);
    layout->addWidget(other);
    window.show();
    // Keyboard focus exists only in an active window. Without this the focus changes below would
    // not reach the fields.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    editor->setValue(7);
    editOf(*editor)->setFocus();
    ASSERT_TRUE(editOf(*editor)->hasFocus());

    SignalLog log(*editor);
    // The line edit can signal a finished edit on losing focus even if its text was not touched,
    // so the editor has to tell the two apart.
    other->setFocus();
    EXPECT_EQ(log.events, QStringList()) << "an untouched edit left is no new value";

    // Typed and left: one value.
    editOf(*editor)->setFocus();
    // Removes the 7, so the field holds just the new 9.
    QTest::keyClick(editOf(*editor), Qt::Key_Backspace);
    QTest::keyClicks(editOf(*editor), "9");
    other->setFocus();
    EXPECT_EQ(log.events, QStringList({ "changed:9", "finished:9" }));

    // Typed, confirmed with Enter and then left: still one value.
    log.events.clear();
    editOf(*editor)->setFocus();
    // The 4 is added behind the 9 that is left, which makes 94 and stays within the range.
    QTest::keyClicks(editOf(*editor), "4");
    QTest::keyClick(editOf(*editor), Qt::Key_Return);
    // Return has already reported the 94, so leaving the field must add nothing.
    other->setFocus();
    EXPECT_EQ(log.events, QStringList({ "changed:94", "finished:94" }));
}

TEST(EditableNumberWidget, setValueClampsQuietlyExceptForOutRange)
{
    EditableNumberWidget editor;
    SignalLog log(editor);
    // A value set by code sends neither "changed" nor "finished". The caller learns only that it
    // was clamped.
    editor.setValue(-5);
    EXPECT_EQ(log.events, QStringList({ "out" }));
    EXPECT_EQ(editor.value(), 0);
    EXPECT_EQ(editOf(editor)->text(), QStringLiteral("0"));

    // The maximum is tested first, so an inverted range yields the maximum.
    editor.setMinimum(50);
    editor.setMaximum(20);
    // 30 is above the maximum 20 and becomes 20. Testing the minimum first would have given 50.
    editor.setValue(30);
    EXPECT_EQ(editor.value(), 20);
}

TEST(EditableNumberWidget, boundsKeepTheValueAndSizeTheEdit)
{
    EditableNumberWidget editor;
    editor.setValue(50);
    // The limit of an editor whose bounds have not been set yet.
    EXPECT_EQ(editOf(editor)->maxLength(), 10);
    // A new bound does not touch the value: 50 stays, although it is now above the maximum, until
    // a value is set again.
    editor.setMaximum(20);
    EXPECT_EQ(editor.value(), 50);
    EXPECT_EQ(editOf(editor)->text(), QStringLiteral("50"));

    // The limit follows the longer of the two bounds as text: "-100" needs 4 characters. With 0 to
    // 100 the longest is "100", so it shrinks to 3.
    editor.setMinimum(-100);
    editor.setMaximum(50);
    EXPECT_EQ(editOf(editor)->maxLength(), 4);
    editor.setMinimum(0);
    editor.setMaximum(100);
    EXPECT_EQ(editOf(editor)->maxLength(), 3);
}

TEST(EditableNumberWidget, wheelScrollsTheEnclosingPageAndKeepsTheValue)
{
    QScrollArea page;
    page.resize(200, 100);
    auto *content = new QWidget;
    // Ten times the height of the page, so there is room to scroll.
    content->setFixedSize(180, 1000);
    auto *editor = new EditableNumberWidget(content);
    editor->move(10, 10);
    editor->setValue(5);
    page.setWidget(content);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    // Connected after the start value is set, so only the wheel could add a count.
    QSignalSpy changed(editor, &EditableNumberWidget::signalValueChanged);
    // Starts at the inner line edit, because that is what lies under the pointer. The turn has to
    // pass through the edit and the editor to reach the scroll area, whereas the filtered combo
    // box keeps it from the page.
    sendSpontaneousWheel(editOf(*editor), -120);
    EXPECT_GT(page.verticalScrollBar()->value(), 0);
    EXPECT_EQ(editor->value(), 5);
    EXPECT_EQ(changed.count(), 0);
}

TEST(FoldPushButton, arrowFollowsTheFoldedFlag)
{
    FoldPushButton button;
    EXPECT_FALSE(button.isFolded());
    // The arrow label is found by the picture named in its style sheet. This works in both states,
    // since both picture names begin with "fold_image".
    QLabel *arrow = nullptr;
    for (QLabel *label : button.findChildren<QLabel *>()) {
        if (label->styleSheet().contains(QStringLiteral("fold_image")))
            arrow = label;
    }
    // The pointer is used in the checks that follow, so the test has to end here if no label
    // matched.
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->styleSheet().contains(QStringLiteral("fold_image_up.png")));

    // The same label has to change its picture: up while open, down while folded, and up again
    // afterwards.
    button.setFolded(true);
    EXPECT_TRUE(button.isFolded());
    EXPECT_TRUE(arrow->styleSheet().contains(QStringLiteral("fold_image_down.png")));
    button.setFolded(false);
    EXPECT_FALSE(button.isFolded());
    EXPECT_TRUE(arrow->styleSheet().contains(QStringLiteral("fold_image_up.png")));

    button.setTitle(QStringLiteral("参数"));
    // Any label may carry the title, so the check does not depend on how the button is built
    // inside.
    bool titled = false;
    for (QLabel *label : button.findChildren<QLabel *>())
        titled = titled || label->text() == QStringLiteral("参数");
    EXPECT_TRUE(titled);
}

TEST(EditorKitResources, everyNamedPictureLoads)
{
    // Built before the paths are opened, so that what its construction registers is in place.
    FoldPushButton registersResources;
    // The leading ":/" points into the resources compiled into the program. A pixmap is null when
    // its path is missing and also when no image plugin can read the format, so the SVG entry
    // checks for SVG support too.
    const char *paths[] = {
        ":/image/resources/image/SettingPages/solid_triangle_up.png",
        ":/image/resources/image/SettingPages/solid_triangle_down.png",
        ":/image/resources/image/SettingPages/fold_image_up.png",
        ":/image/resources/image/SettingPages/fold_image_down.png",
        ":/image/resources/image/sliderHandle.svg",
        ":/image/resources/image/double_slider_havdle_focus.png",
    };
    for (const char *path : paths)
        EXPECT_FALSE(QPixmap(QString::fromLatin1(path)).isNull()) << path;
}
