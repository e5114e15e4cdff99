// The IO area of the format page: the three output lines shown from the view, and each edit written back and
// announced while the page is on screen.
#include "formatpagefixture.h"

#include "widgets/editablenumberwidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace formatpage;

namespace {

// Holds one spy for changed IO values and one for a changed line index, so a test can tell which
// kind of edit was announced. The accessors look widgets up by object name on each call, and io()
// refers to the live data that the page writes to.
class FormatIo : public FormatPageTest
{
protected:
    void SetUp() override
    {
        FormatPageTest::SetUp();
        install();
        // The spies are attached after install(), so whatever the first filling of the page emits
        // is not counted.
        m_values = std::make_unique<QSignalSpy>(m_page.get(), &om::FormatWidget::signalIOValueChanged);
        m_indexes = std::make_unique<QSignalSpy>(m_page.get(), &om::FormatWidget::signalIOIndexChanged);
    }

    void showPage()
    {
        m_page->show();
        // A failed ASSERT leaves only this helper, not the calling test.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_page.get()));
    }

    // Switches IO output on, as the user does before editing a line, and forgets that announcement.
    void enableIo()
    {
        child<QRadioButton>("radioButton_io_enable")->click();
        m_values->clear();
    }

    // Tests also use this reference to prepare stored settings; the page shows those only after
    // installCycle().
    om::IOItem &io() { return m_view.data().ioItem; }
    QComboBox *line() const { return child<QComboBox>("comboBox_io_index"); }
    QComboBox *condition() const { return child<QComboBox>("comboBox_io_condition"); }
    QComboBox *level() const { return child<QComboBox>("comboBox_io_actual_level"); }
    QLineEdit *trigger() const { return child<QLineEdit>("lineEdit_trigger_string"); }
    EditableNumberWidget *delay() const { return child<EditableNumberWidget>("widget_delay_time"); }
    EditableNumberWidget *duration() const { return child<EditableNumberWidget>("widget_lasts_interval"); }

    std::unique_ptr<QSignalSpy> m_values;
    std::unique_ptr<QSignalSpy> m_indexes;
};

} // namespace

TEST_F(FormatIo, freshConfigurationShowsLineOut2SwitchedOff)
{
    showPage();
    EXPECT_FALSE(child<QRadioButton>("radioButton_io_enable")->isChecked());
    EXPECT_FALSE(child<QWidget>("widget_io")->isVisible());
    EXPECT_EQ(items(line()), (QStringList { "LINE_OUT0", "LINE_OUT1", "LINE_OUT2" }));
    EXPECT_EQ(line()->currentText(), QStringLiteral("LINE_OUT2"));
    // No tools are installed here, so the list holds the fixed conditions followed by the states
    // S0 and S1.
    EXPECT_EQ(items(condition()), (QStringList { "OFF", "通讯触发", "方案运行", "S0", "S1" }));
    EXPECT_EQ(condition()->currentText(), QStringLiteral("OFF"));
    EXPECT_EQ(level()->currentText(), QStringLiteral("高电平"));
    EXPECT_EQ(delay()->value(), 0);
    EXPECT_EQ(duration()->value(), 0);
    EXPECT_FALSE(child<QRadioButton>("radioButton_delay_enable")->isChecked());
    EXPECT_FALSE(child<QRadioButton>("radioButton_last_enable")->isChecked());
    EXPECT_FALSE(delay()->isEnabled());
    EXPECT_FALSE(duration()->isEnabled());
    // Neither filling the widgets nor showing the page may count as an edit.
    EXPECT_EQ(m_values->count() + m_indexes->count(), 0);
}

TEST_F(FormatIo, switchingTheLineShowsItsSettingsWithoutAValueSignal)
{
    om::IOLineData &second = io().data[1];
    second.delay = 120;
    second.duration = 3400;
    second.outputTriggerString = "GO";
    om::setCheckedByName(second.validVolt, "低电平", false);
    om::setCheckedByName(second.outputCond, "通讯触发", false);
    second.delayDurationEnable = true;
    io().curIndex = 0;
    om::setCheckedByName(io().outputIndex, "LINE_OUT0", false);
    installCycle();
    showPage();
    child<QRadioButton>("radioButton_io_enable")->click();
    EXPECT_FALSE(trigger()->isVisible());
    line()->setCurrentText(QStringLiteral("LINE_OUT1"));
    EXPECT_EQ(io().curIndex, 1);
    EXPECT_EQ(delay()->value(), 120);
    EXPECT_EQ(duration()->value(), 3400);
    EXPECT_EQ(trigger()->text(), QStringLiteral("GO"));
    EXPECT_TRUE(trigger()->isVisible());
    EXPECT_EQ(level()->currentText(), QStringLiteral("低电平"));
    EXPECT_EQ(condition()->currentText(), QStringLiteral("通讯触发"));
    EXPECT_TRUE(child<QRadioButton>("radioButton_delay_enable")->isChecked());
    EXPECT_TRUE(delay()->isEnabled());
    // The one flag delayDurationEnable frees the delay editor but leaves the duration editor
    // disabled.
    EXPECT_FALSE(duration()->isEnabled());
    EXPECT_EQ(m_values->count(), 1); // the enable switch only
    EXPECT_EQ(m_indexes->count(), 1);
}

TEST_F(FormatIo, editsWriteTheCurrentLineAndAreAnnouncedOnlyOnScreen)
{
    showPage();
    enableIo();
    condition()->setCurrentText(QStringLiteral("通讯触发"));
    EXPECT_TRUE(trigger()->isVisible());
    EXPECT_TRUE(child<QLabel>("lb_io_trigger_string")->isVisible());
    EXPECT_EQ(om::firstCheckedName(io().data[2].outputCond), "通讯触发");
    level()->setCurrentText(QStringLiteral("低电平"));
    EXPECT_EQ(om::firstCheckedName(io().data[2].validVolt), "低电平");
    // One announcement each for condition and level; enableIo() has already dropped the one for
    // the switch.
    ASSERT_EQ(m_values->count(), 2);
    // The signal carries the whole IOItem with all lines, so the edited line is looked up at index
    // 2.
    EXPECT_EQ(om::firstCheckedName(m_values->last().at(0).value<om::IOItem>().data[2].validVolt), "低电平");
    condition()->setCurrentText(QStringLiteral("方案运行"));
    EXPECT_FALSE(trigger()->isVisible());

    // Delay and duration clamp what is typed to 10000 and 100000 ms.
    for (EditableNumberWidget *editor : { delay(), duration() }) {
        auto *text = editor->findChild<QLineEdit *>();
        text->setText(QStringLiteral("999999"));
        // setText() does not emit editingFinished, so the end of typing is signalled by hand to
        // trigger clamping and storing.
        Q_EMIT text->editingFinished();
    }
    EXPECT_EQ(io().data[2].delay, 10000);
    EXPECT_EQ(io().data[2].duration, 100000);
    // Another line is checked too, because an edit may touch only the current one.
    EXPECT_EQ(io().data[1].delay, 0);

    // The delay switch emits nothing; the next announcement carries its flag.
    auto *delayEnable = child<QRadioButton>("radioButton_delay_enable");
    const int before = m_values->count();
    delayEnable->click();
    EXPECT_TRUE(delay()->isEnabled());
    EXPECT_TRUE(io().data[2].delayDurationEnable);
    delayEnable->click();
    EXPECT_FALSE(delay()->isEnabled());
    EXPECT_FALSE(io().data[2].delayDurationEnable);
    EXPECT_EQ(m_values->count(), before);

    // Hidden (another wizard step on screen) the page still stores, but only the enable switch speaks.
    m_page->hide();
    // The condition is changed before the line, while LINE_OUT2 is still current, so OFF must land
    // in data[2] and not in data[0].
    condition()->setCurrentText(QStringLiteral("OFF"));
    line()->setCurrentText(QStringLiteral("LINE_OUT0"));
    EXPECT_EQ(om::firstCheckedName(io().data[2].outputCond), "OFF");
    EXPECT_EQ(io().curIndex, 0);
    EXPECT_EQ(m_values->count(), before);
    // The count is zero for the whole test: the line was changed only once, while the page was
    // hidden.
    EXPECT_EQ(m_indexes->count(), 0);
    child<QRadioButton>("radioButton_io_enable")->click();
    ASSERT_EQ(m_values->count(), before + 1);
    // enableIo() had switched the output on, so this click switches it off.
    EXPECT_FALSE(m_values->last().at(0).value<om::IOItem>().used);
    // isHidden() reports the widget's own state. isVisible() would be false here for any child,
    // because the page itself is hidden.
    EXPECT_TRUE(child<QWidget>("widget_io")->isHidden());
}

TEST_F(FormatIo, triggerTextIsStoredWhenEditingEndsEvenWhenEmptied)
{
    showPage();
    enableIo();
    condition()->setCurrentText(QStringLiteral("通讯触发"));
    trigger()->setFocus();
    QTest::keyClicks(trigger(), QStringLiteral("AB:1"));
    // Return makes the line edit emit editingFinished, the point at which the text is stored.
    QTest::keyClick(trigger(), Qt::Key_Return);
    EXPECT_EQ(io().data[2].outputTriggerString, "AB:1");
    const int before = m_values->count();

    trigger()->selectAll();
    QTest::keyClick(trigger(), Qt::Key_Backspace);
    QTest::keyClick(trigger(), Qt::Key_Return);
    EXPECT_EQ(io().data[2].outputTriggerString, "");
    // Exactly one more announcement shows that neither the Backspace nor the intermediate text was
    // announced, and that an empty text counts as a real edit.
    ASSERT_EQ(m_values->count(), before + 1);
    EXPECT_EQ(m_values->last().at(0).value<om::IOItem>().data[2].outputTriggerString, "");
}

TEST_F(FormatIo, aStoredLineIndexOutsideTheLinesShowsTheFirstLine)
{
    io().curIndex = 7;
    io().data[0].delay = 55;
    installCycle();
    EXPECT_EQ(delay()->value(), 55);
    // The fallback affects the display only; the stored index is not corrected to 0.
    EXPECT_EQ(io().curIndex, 7);
    // Edits are refused until a line is chosen.
    condition()->setCurrentText(QStringLiteral("方案运行"));
    EXPECT_EQ(om::firstCheckedName(io().data[0].outputCond), "OFF");
}
