// Decimal editor: three decimals, steps, typed and finished text, clamping and its signals.
#include "widgets/editabledoublewidget.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// Records the editor's signals as "out", "changed:v" and "finished:v" in emission order.
struct SignalLog
{
    // The connections hold the address of this log, so it must stay in place for as long as the
    // editor can emit. Signals sent before it is built are not in it, which lets a test set its
    // start value unrecorded.
    explicit SignalLog(EditableDoubleWidget &editor)
    {
        QObject::connect(&editor, &EditableDoubleWidget::signalOutRange, [this] { events << "out"; });
        // arg() writes a double in its short form, so 100.0 is logged as "changed:100" and not
        // with the three decimals the field shows.
        QObject::connect(&editor, &EditableDoubleWidget::signalValueChanged,
                         [this](double v) { events << QStringLiteral("changed:%1").arg(v); });
        QObject::connect(&editor, &EditableDoubleWidget::signalValueFinished,
                         [this](double v) { events << QStringLiteral("finished:%1").arg(v); });
    }
    QStringList events;
};

// Finds the inner field by its object name. The result is null if no child has that name.
QLineEdit *editOf(EditableDoubleWidget &editor)
{
    return editor.findChild<QLineEdit *>(QStringLiteral("m_pEdit"));
}

// button is the object name of the child to press, pBtnAdd or pBtnSubtract.
void click(EditableDoubleWidget &editor, const char *button)
{
    QTest::mouseClick(editor.findChild<QPushButton *>(QString::fromLatin1(button)), Qt::LeftButton);
}

// Types text into the emptied field and finishes with Return.
void typeAndFinish(EditableDoubleWidget &editor, const QString &text)
{
    QLineEdit *edit = editOf(editor);
    edit->selectAll();
    // Emptying the field with a key counts as typing, so each typed case begins with a "changed:0"
    // for the empty text.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// One run of the editor: the range and start value, what is done to it, and the text, value and
// signals that must follow.
struct Case
{
    const char *name;
    double minimum;
    double maximum;
    double start;
    // Runs after the log is connected, so its signals are the only ones compared.
    std::function<void(EditableDoubleWidget &)> act;
    QString shown;
    double value;
    QStringList events; // after the start value was set
};

} // namespace

TEST(EditableDoubleWidget, buildsTheIntegerEditorsLookShowingThreeDecimals)
{
    EditableDoubleWidget editor;
    ASSERT_NE(editOf(editor), nullptr);
    EXPECT_NE(editor.findChild<QPushButton *>(QStringLiteral("pBtnAdd")), nullptr);
    EXPECT_NE(editor.findChild<QPushButton *>(QStringLiteral("pBtnSubtract")), nullptr);
    EXPECT_EQ(editor.size(), QSize(120, 26));
    EXPECT_EQ(editOf(editor)->text(), QStringLiteral("0.000"));
    EXPECT_EQ(editOf(editor)->maxLength(), 10);
    // Without a validator the field accepts letters too, which is why the typed "x" below reaches
    // the editor at all.
    EXPECT_EQ(editOf(editor)->validator(), nullptr);
}

TEST(EditableDoubleWidget, stepsTypingAndFinishingFollowTheRange)
{
    // While typing, each key reports the number read so far without clamping: 150 gives 0, 1, 15
    // and 150. Only finishing clamps, with "out" and then "finished:100". Text that is not yet a
    // number counts as 0, so "-2.25" starts with 0 for the empty field and 0 for the lone minus,
    // and "-2." still reads as -2.
    const Case cases[] = {
        { "step up to the maximum",
          0,
          100,
          99.5,
          [](EditableDoubleWidget &e) { click(e, "pBtnAdd"); },
          "100.000",
          100,
          { "finished:100" } },
        { "step up at the maximum stays",
          0,
          100,
          100,
          [](EditableDoubleWidget &e) { click(e, "pBtnAdd"); },
          "100.000",
          100,
          { "finished:100" } },
        { "step down stops at the minimum",
          2,
          100,
          2.5,
          [](EditableDoubleWidget &e) {
              // The first press brings 2.5 to the bound 2 and the second one stays there. Both
              // report a finished value, and neither reports "out".
              click(e, "pBtnSubtract");
              click(e, "pBtnSubtract");
          },
          "2.000",
          2,
          { "finished:2", "finished:2" } },
        { "typed 150 is clamped on finishing",
          0,
          100,
          5,
          [](EditableDoubleWidget &e) { typeAndFinish(e, "150"); },
          "100.000",
          100,
          { "changed:0", "changed:1", "changed:15", "changed:150", "out", "finished:100" } },
        { "typed text that is no number counts as 0",
          5,
          100,
          7,
          [](EditableDoubleWidget &e) { typeAndFinish(e, "x"); },
          "5.000",
          5,
          { "changed:0", "changed:0", "out", "finished:5" } },
        { "typed decimals within the range",
          -10,
          10,
          0,
          [](EditableDoubleWidget &e) { typeAndFinish(e, "-2.25"); },
          "-2.250",
          -2.25,
          { "changed:0", "changed:0", "changed:-2", "changed:-2", "changed:-2.2", "changed:-2.25", "finished:-2.25" } },
        { "set below the minimum only reports the clamp",
          0,
          100,
          3,
          [](EditableDoubleWidget &e) { e.setValue(-1); },
          "0.000",
          0,
          { "out" } },
        { "a new minimum leaves the value until the next set",
          0,
          100,
          5,
          [](EditableDoubleWidget &e) { e.setMinimum(10); },
          "5.000",
          5,
          {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditableDoubleWidget editor;
        // The range comes before the value, because setValue clamps to the bounds in force at that
        // moment.
        editor.setMinimum(c.minimum);
        editor.setMaximum(c.maximum);
        editor.setValue(c.start);
        // Connected after the start value, so setting it leaves no entry.
        SignalLog log(editor);
        c.act(editor);
        EXPECT_EQ(editOf(editor)->text(), c.shown);
        EXPECT_DOUBLE_EQ(editor.value(), c.value);
        EXPECT_EQ(log.events, c.events);
    }
}

TEST(EditableDoubleWidget, textLengthFitsEveryValueOfTheRange)
{
    EditableDoubleWidget editor;
    // Both ends need 12 characters with three decimals, "-1234567.500" and "98765432.000", while a
    // new editor allows 10.
    editor.setMinimum(-1234567.5);
    editor.setMaximum(98765432.0);
    const QString longest = QString::number(98765432.0, 'f', 3);
    EXPECT_GE(editOf(editor)->maxLength(), longest.size());
    EXPECT_GE(editOf(editor)->maxLength(), QString::number(-1234567.5, 'f', 3).size());
    // A limit that is too short would cut the text, so the longest value is also shown and
    // compared in full.
    editor.setValue(98765432.0);
    EXPECT_EQ(editOf(editor)->text(), longest);
}
