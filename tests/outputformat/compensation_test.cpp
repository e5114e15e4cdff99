// The compensation and teaching pages of the output format page, and the read-outs of the sensor's output strings.
#include "formatpagefixture.h"

#include "widgets/modalexec.h"

#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTranslator>

using namespace formatpage;

namespace {

// Two stores matter throughout these tests: compensationTransformData, read through inputs(),
// takes the data of a run or a teaching edit, while compensationViewData is the confirmed record
// that emitSaveCompensationDataDisplay writes. The tests drive the page through its widgets by
// object name, then compare both stores, the labels, the signals and the recorded messages.
class CompensationTest : public FormatPageTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because installTools writes into the view that the
        // base class provides.
        FormatPageTest::SetUp();
        installTools();
    }

    // The compensation record lists the project's tools as the controller's build gives them.
    void installTools()
    {
        install({ tool("P1", "PositionCorrection", "{p1}"), tool("Q1", "ShapeFindCircle", "{q1}"),
                  tool("B1", "ShapeFindBlob", "{b1}") });
        // A source is looked up in this list of the record, which is why the test of a missing
        // tool further down erases from here and not from deviceData.
        m_view.data().compensationViewData.devices = m_view.data().deviceData.devices;
    }

    QLabel *label(const char *name) const { return child<QLabel>(name); }
    QPushButton *button(const char *name) const { return child<QPushButton>(name); }

    // The source menu of an axis: the page's menu whose tools offer that axis' first entry.
    void choose(int axis, const QString &toolName, const QString &attribute)
    {
        // The index is the axis: 0 is X, 1 is Y, 2 is the angle. P1 serves as the probe because it
        // has exactly one entry in each source menu, and that entry's text tells the axis.
        static const std::array<QString, 3> firstEntries { QStringLiteral("中心点X"), QStringLiteral("中心点Y"),
                                                           QStringLiteral("角度") };
        // Only menus parented directly to the page are candidates; the tools' submenus are reached
        // through their actions instead.
        for (QMenu *menu : m_page->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly)) {
            for (QAction *toolAction : menu->actions()) {
                // The format menu offers all ten results of P1; a source menu only the one of its axis.
                if (toolAction->text() != QStringLiteral("P1") || !toolAction->menu()
                    || toolAction->menu()->actions().size() != 1
                    || toolAction->menu()->actions().first()->text() != firstEntries[static_cast<size_t>(axis)])
                    continue;
                // The menu is now known through P1, so the scan starts again over the same menu
                // for the wanted tool. For axis 1 with Q1, P1's single entry 中心点Y identifies the
                // menu, and then 圆心Y below Q1 is triggered.
                for (QAction *tools : menu->actions()) {
                    if (tools->text() != toolName || !tools->menu())
                        continue;
                    for (QAction *entry : tools->menu()->actions()) {
                        if (entry->text() == attribute) {
                            entry->trigger();
                            return;
                        }
                    }
                }
            }
        }
        // This failure is not fatal: the test goes on with the source unchanged, so later
        // mismatches may only be its consequence.
        ADD_FAILURE() << "no source " << toolName.toStdString() << " " << attribute.toStdString();
    }

    // The axes deliberately draw on two tools: X and angle come from P1, Y from Q1. A mix-up of
    // axes shows in the stored uuid, and removing Q1 touches Y alone.
    void chooseAll()
    {
        choose(0, QStringLiteral("P1"), QStringLiteral("中心点X"));
        choose(1, QStringLiteral("Q1"), QStringLiteral("圆心Y"));
        choose(2, QStringLiteral("P1"), QStringLiteral("角度"));
    }

    // Emptying the list on each call makes a check see only the messages raised since the previous
    // one.
    QStringList takeMessages()
    {
        const QStringList messages = m_messages;
        m_messages.clear();
        return messages;
    }

    // This is a reference to the live data, so values that must survive a later action have to be
    // copied first.
    const om::CompensationTransformData &inputs() const { return m_view.data().compensationTransformData; }
};

TEST_F(CompensationTest, OpeningSetsTheModeTextsAndWhatCanBeEdited)
{
    // The spy has to exist before the page is opened, since the request is emitted during
    // openCompensation.
    QSignalSpy reuse(m_page.get(), &om::FormatWidget::signalBtnReuseRequest);
    m_page->openCompensation(1, false);
    EXPECT_EQ(child<QTabWidget>("tabWidgetOutStatus")->currentIndex(), om::FormatWidget::CompensationTab);
    // Fatal on purpose: at(0) below must not be reached with an empty spy.
    ASSERT_EQ(reuse.count(), 1);
    EXPECT_EQ(reuse.at(0).at(0).value<BtnReuseBody>().reuseType, om::FormatWidget::CompensationTab);
    EXPECT_EQ(label("label_comp_title")->text(), QStringLiteral("末端执行示教"));
    EXPECT_EQ(label("label_9")->text(), QStringLiteral("配置视觉定位坐标源"));
    // In this mode the sources and their run are locked, while the transform and teaching buttons
    // stay usable.
    for (const char *name : { "btn_tool_x", "btn_tool_y", "btn_tool_angle", "btn_run_once" })
        EXPECT_FALSE(button(name)->isEnabled()) << name;
    for (const char *name : { "btn_tranform_run_once", "btn_tranform", "btn_edit_teach" })
        EXPECT_TRUE(button(name)->isEnabled()) << name;
    EXPECT_EQ(label("label_tool_x")->text(), QStringLiteral("无"));

    // The same page is opened again in the other mode, so the title and the button locked above
    // have to be set afresh and not left from the first opening.
    m_page->openCompensation(0, true);
    EXPECT_EQ(label("label_comp_title")->text(), QStringLiteral("视觉基准补偿设置"));
    EXPECT_TRUE(button("btn_run_once")->isEnabled());
}

// The transform check asks for one thing at a time: sources first, then a run, then a taught pose,
// and last a photo position that is not all zeros. The test supplies them in that order and
// expects the next message after each step.
TEST_F(CompensationTest, RunsAndTransformCheckInOrderAndHandTheirInputsOver)
{
    m_page->openCompensation(0, true);
    QSignalSpy run(m_page.get(), &om::FormatWidget::signalCompensationRunOnce);
    QSignalSpy photo(m_page.get(), &om::FormatWidget::signalCompensationTransformRunOnce);
    QSignalSpy transform(m_page.get(), &om::FormatWidget::signalTransformOnce);

    // Without sources all three buttons stop at the same message, so none of them gets as far as
    // its own later checks.
    for (const char *name : { "btn_run_once", "btn_tranform_run_once", "btn_tranform" }) {
        button(name)->click();
        EXPECT_EQ(takeMessages(), QStringList { QStringLiteral("请配置坐标源!") }) << name;
    }
    EXPECT_TRUE(m_page->isCoordinateSourceMissing());

    chooseAll();
    EXPECT_EQ(label("label_tool_y")->text(), QStringLiteral("Q1-圆心Y"));
    // Choosing a source marks the measured values as outdated; the click on btn_run_once below
    // clears the mark.
    EXPECT_TRUE(m_page->isRunUpdatePending());
    button("btn_tranform")->click();
    EXPECT_EQ(takeMessages(), QStringList { QStringLiteral("请运行更新！") });

    button("btn_run_once")->click();
    EXPECT_TRUE(takeMessages().isEmpty());
    EXPECT_EQ(run.count(), 1);
    EXPECT_FALSE(m_page->isRunUpdatePending());
    // The size is checked fatally because the next lines index the list; its order is X, Y, angle,
    // so index 1 holds Q1.
    ASSERT_EQ(inputs().compensationSourceDataItemList.size(), 3U);
    EXPECT_EQ(inputs().compensationSourceDataItemList[1].toolUuid, "{q1}");
    EXPECT_EQ(inputs().compensationSourceDataItemList[1].attrName, "圆心Y");
    EXPECT_EQ(inputs().compensationSourceDataItemList[2].toolItemType, 6); // AngleDegree

    button("btn_tranform")->click();
    EXPECT_EQ(takeMessages(), QStringList { QStringLiteral("请配置机械手示教位!") });

    // A taught pose, then a photo position of zeros still asks for a run.
    button("btn_edit_teach")->click();
    // Saving without typing is enough: the pose counts as taught once it is confirmed, whatever
    // its numbers are.
    m_page->emitSaveTeachingDataDisplay();
    button("btn_tranform")->click();
    EXPECT_EQ(takeMessages(), QStringList { QStringLiteral("请运行更新！") });

    button("btn_tranform_run_once")->click();
    EXPECT_EQ(photo.count(), 1);
    // The comma form fills the photo position. Its first field S2 is dropped and the other three
    // become templatePos, so S2,1,-2,3 gives 1, -2 and 3.
    m_page->showCoordinateOutputString(QStringLiteral("S2,1,-2,3"));
    button("btn_tranform")->click();
    EXPECT_TRUE(takeMessages().isEmpty());
    EXPECT_EQ(transform.count(), 1);
    EXPECT_EQ(inputs().templatePos, (std::vector<double> { 1.0, -2.0, 3.0 }));
}

// In Japanese the photo position's angle reads 「角度：3.0」, with the full-width colon: the transform check hands the
// angle over as it does in Chinese.
TEST_F(CompensationTest, TheTransformCheckReadsTheAngleOfAJapaneseReadOut)
{
    // Only this one format string is translated. For all others a null QString is returned, which
    // makes Qt fall back to the source text, so the messages and the other labels keep their
    // Chinese wording.
    class JapaneseAngle : public QTranslator
    {
    public:
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            return QLatin1String(context) == QLatin1String("dravel::om::FormatWidget")
                    && QString::fromUtf8(source) == QStringLiteral("角度: %1")
                ? QStringLiteral("角度：%1")
                : QString();
        }
    } japanese;
    // Installed before the page is opened and the read-out arrives, so the angle label is built
    // with the translated format.
    QCoreApplication::installTranslator(&japanese);
    m_page->openCompensation(0, true);
    QSignalSpy transform(m_page.get(), &om::FormatWidget::signalTransformOnce);
    chooseAll();
    button("btn_run_once")->click();
    button("btn_edit_teach")->click();
    m_page->emitSaveTeachingDataDisplay();
    button("btn_tranform_run_once")->click();
    m_page->showCoordinateOutputString(QStringLiteral("S2,1,-2,3"));
    // Confirms that the translation really took effect; otherwise the check of templatePos below
    // would pass without testing the full-width colon.
    EXPECT_EQ(label("label_tranform_angle")->text(), QStringLiteral("角度：3.0"));
    button("btn_tranform")->click();
    EXPECT_TRUE(takeMessages().isEmpty());
    EXPECT_EQ(transform.count(), 1);
    EXPECT_EQ(inputs().templatePos, (std::vector<double> { 1.0, -2.0, 3.0 }));
    // The translator is a local object and must not stay registered for other tests. The checks
    // above use EXPECT, so a failed one does not skip this line.
    QCoreApplication::removeTranslator(&japanese);
}

TEST_F(CompensationTest, ChoosingTheShownSourceAgainChangesNothing)
{
    m_page->openCompensation(0, true);
    chooseAll();
    button("btn_run_once")->click();
    // Gives the X source the measured value 12.5, which a needless reset would wipe out.
    m_page->showCoordinateOutputString(QStringLiteral("S1_12.5_30.25_-1.5"));
    // Copied into a string of its own, because inputs() refers to live data that the next choice
    // may change.
    const std::string sourceUuid = inputs().compensationSourceDataItemList[0].sourceUuid;

    choose(0, QStringLiteral("P1"), QStringLiteral("中心点X"));
    EXPECT_FALSE(m_page->isRunUpdatePending());
    // The uuid and value are compared in the record, so the page has to be confirmed first.
    m_page->emitSaveCompensationDataDisplay();
    const auto &saved = m_view.data().compensationViewData.compensationSourceDataItemList;
    EXPECT_EQ(saved[0].sourceUuid, sourceUuid);
    EXPECT_EQ(saved[0].value, 12.5) << "the measured value stays";

    // A different source does make the run outdated. Choosing it a second time is then a choice of
    // the shown source, which must leave the mark as it is, not clear it.
    choose(0, QStringLiteral("Q1"), QStringLiteral("圆心X"));
    EXPECT_TRUE(m_page->isRunUpdatePending());
    choose(0, QStringLiteral("Q1"), QStringLiteral("圆心X"));
    EXPECT_TRUE(m_page->isRunUpdatePending()) << "only a run clears it";
}

TEST_F(CompensationTest, TeachingEditsAreNormalisedAndConfirmedOrPutBack)
{
    m_page->openCompensation(0, true);
    // Created after openCompensation, so the one request counted below is that of the teaching
    // page alone.
    QSignalSpy reuse(m_page.get(), &om::FormatWidget::signalBtnReuseRequest);
    button("btn_edit_teach")->click();
    EXPECT_EQ(child<QTabWidget>("tabWidgetOutStatus")->currentIndex(), om::FormatWidget::TeachingTab);
    ASSERT_EQ(reuse.count(), 1);
    EXPECT_EQ(reuse.at(0).at(0).value<BtnReuseBody>().reuseType, om::FormatWidget::TeachingTab);
    EXPECT_FALSE(child<QLineEdit>("lineEdit_teaching_z")->isEnabled());

    struct Case
    {
        const char *edit;
        QString typed;
        QString shown;
    };
    // Empty or unreadable text becomes 0.00, numbers are limited to the range from -10000 to
    // 10000, and the rest is shown with two decimals. The order matters too: the last entry for
    // each field is what gets saved, hence x = 1.5 and rz = -7.5 further down.
    const std::vector<Case> cases {
        { "lineEdit_teaching_x", QString(), QStringLiteral("0.00") },
        { "lineEdit_teaching_x", QStringLiteral("-"), QStringLiteral("0.00") },
        { "lineEdit_teaching_x", QStringLiteral("12345"), QStringLiteral("10000.00") },
        { "lineEdit_teaching_x", QStringLiteral("-20000"), QStringLiteral("-10000.00") },
        { "lineEdit_teaching_x", QStringLiteral("1.5"), QStringLiteral("1.50") },
        { "lineEdit_teaching_y", QStringLiteral("abc"), QStringLiteral("0.00") },
        { "lineEdit_teaching_rz", QStringLiteral("-7.5"), QStringLiteral("-7.50") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.edit);
        auto *edit = child<QLineEdit>(c.edit);
        edit->setText(c.typed);
        // setText does not emit editingFinished, so the signal is sent by hand to start the
        // normalising.
        Q_EMIT edit->editingFinished();
        EXPECT_EQ(edit->text(), c.shown) << c.typed.toStdString();
    }

    m_page->emitSaveTeachingDataDisplay();
    // Saving the teaching page reaches only the run inputs; the record still has the pose switched
    // off until the whole page is confirmed.
    const om::VisualTeachingData &backup = inputs().visualTeachingData;
    EXPECT_TRUE(backup.visualTeachingEnable);
    EXPECT_EQ(backup.x, 1.5);
    EXPECT_EQ(backup.rz, -7.5);
    EXPECT_FALSE(m_view.data().compensationViewData.visualTeachingData.visualTeachingEnable)
        << "the record changes only when the compensation is confirmed";

    // An edit cancelled puts the confirmed pose back; the labels show it in green.
    button("btn_edit_teach")->click();
    // The 99 is typed and normalised but never saved, so after the cancel the label has to show
    // the 1.50 saved before.
    auto *x = child<QLineEdit>("lineEdit_teaching_x");
    x->setText(QStringLiteral("99"));
    Q_EMIT x->editingFinished();
    m_page->emitClearTeachingDataDisplay();
    // The labels are read only after this call, which displays the stored pose again.
    m_page->emitInstallCompensation();
    EXPECT_EQ(label("label_teach_x")->text(), QStringLiteral("X: 1.50"));
    EXPECT_EQ(label("label_teach_x")->styleSheet(), QStringLiteral("color: #3FB950"));

    // Confirming the page stores sources and pose in the record.
    chooseAll();
    m_page->emitSaveCompensationDataDisplay();
    const om::CompensationViewData &record = m_view.data().compensationViewData;
    EXPECT_TRUE(record.visualTeachingData.visualTeachingEnable);
    EXPECT_EQ(record.visualTeachingData.x, 1.5);
    EXPECT_EQ(record.compensationSourceDataItemList[0].toolName, "P1");
}

TEST_F(CompensationTest, DeletingACompensationSwitchesOffTheIconsOfWhatItEmptied)
{
    // visualIcons and endIcons list the arguments of every emission in order. An empty list means
    // that the signal must not come at all, and { false } that it comes exactly once, to switch
    // the icon off.
    struct Case
    {
        const char *label;
        int calibMode;
        bool visual;
        bool sourcesEmptied;
        QList<bool> visualIcons;
        QList<bool> endIcons;
    };
    // Deleting the end compensation with calibMode 0 keeps the sources, and so leaves the visual
    // icon alone; the other three cases empty them.
    const std::vector<Case> cases {
        { "visual, hand camera", 0, true, true, { false }, { false } },
        { "visual, fixed camera", 1, true, true, { false }, { false } },
        { "end, hand camera", 0, false, false, {}, { false } },
        { "end, fixed camera", 1, false, true, { false }, { false } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share one page and one record, so each starts by restoring the tools and
        // confirming sources and pose again after the previous deletion.
        installTools();
        m_page->openCompensation(0, true);
        chooseAll();
        button("btn_edit_teach")->click();
        m_page->emitSaveTeachingDataDisplay();
        m_page->emitSaveCompensationDataDisplay();
        // Sent after everything is confirmed and just before the deletion, so that the case's mode
        // is in force when the deletion decides what to empty.
        Q_EMIT m_page->signalSetCalibMode(c.calibMode);

        // Created only here, so that icon signals from the preparation above are not counted.
        QSignalSpy visualIcon(m_page.get(), &om::FormatWidget::signalShowVisualIcon);
        QSignalSpy endIcon(m_page.get(), &om::FormatWidget::signalShowEndIcon);
        if (c.visual)
            Q_EMIT m_page->signalDeleteVisualCompensation();
        else
            Q_EMIT m_page->signalDeleteEndCompensation();
        QList<bool> visualShown;
        QList<bool> endShown;
        for (const auto &args : visualIcon)
            visualShown << args.at(0).toBool();
        for (const auto &args : endIcon)
            endShown << args.at(0).toBool();
        EXPECT_EQ(visualShown, c.visualIcons);
        EXPECT_EQ(endShown, c.endIcons);
        const om::CompensationViewData &record = m_view.data().compensationViewData;
        EXPECT_EQ(record.compensationSourceDataItemList[0].toolName.empty(), c.sourcesEmptied);
        // The taught pose goes only with the visual compensation; deleting the end compensation
        // leaves it enabled in the record.
        EXPECT_EQ(record.visualTeachingData.visualTeachingEnable, !c.visual);
    }
}

TEST_F(CompensationTest, TransformResultShowsThePoseOrZeros)
{
    m_page->openCompensation(0, true);
    // Y is left out on purpose: a missing key reads as 0.00, and 10.456 is rounded to 10.46.
    m_page->showTransformResult(QJsonObject { { "TransformResult", QJsonObject { { "X", 10.456 }, { "RZ", -3.0 } } } });
    EXPECT_EQ(label("label_tranform_teach_x")->text(), QStringLiteral("X: 10.46"));
    EXPECT_EQ(label("label_tranform_teach_y")->text(), QStringLiteral("Y: 0.00"));
    EXPECT_EQ(label("label_tranform_teach_rz")->text(), QStringLiteral("RZ: -3.00"));
    // An answer without TransformResult must overwrite the pose shown before, so X goes from 10.46
    // to 0.00.
    m_page->showTransformResult(QJsonObject { { "ResultCode", 0 } });
    EXPECT_EQ(label("label_tranform_teach_x")->text(), QStringLiteral("X: 0.00"));
}

TEST_F(CompensationTest, ASourceWhoseToolIsGoneShowsNoneInRed)
{
    m_page->openCompensation(0, true);
    chooseAll();
    m_page->emitSaveCompensationDataDisplay();
    // The tools stand in the order of installTools, P1, Q1, B1, so the second one is the source of
    // Y.
    auto &tools = m_view.data().compensationViewData.devices.front().tools;
    tools.erase(tools.begin() + 1); // Q1
    // The sources are looked up again here. Y finds no tool and falls back to none and zero, while
    // X still finds P1.
    m_page->emitInstallCompensation();
    EXPECT_EQ(label("label_tool_y")->text(), QStringLiteral("无"));
    EXPECT_EQ(label("label_tool_y")->styleSheet(), QStringLiteral("color:#FF5A5F"));
    EXPECT_EQ(label("label_template_y")->text(), QStringLiteral("Y: 0.000"));
    EXPECT_EQ(label("label_tool_x")->text(), QStringLiteral("P1-中心点X"));
}

// Adds nothing of its own; it inherits the tools and helpers and groups the read-out tests under a
// separate suite name.
class ReadoutTest : public CompensationTest
{
};

TEST_F(ReadoutTest, CoordinateStringsFillTheirLabelsAndSources)
{
    // An S1 string with a zero coordinate turns that label red and asks for another run, while S0
    // with zeros is accepted in green. A number that cannot be read, such as 1.2.3, counts as zero
    // and is treated the same way.
    struct Case
    {
        QString text;
        QStringList labels; // template X, Y, angle; empty: unchanged
        QStringList colours;
        bool pending;
        std::vector<double> values;
    };
    const QString green = QStringLiteral("color: #3FB950");
    const QString red = QStringLiteral("color: #FF5A5F;");
    const std::vector<Case> cases {
        { QStringLiteral("S1_12.5_30.25_-1.5"),
          { QStringLiteral("X: 12.500"), QStringLiteral("Y: 30.250"), QStringLiteral("角度: -1.5") },
          { green, green, green },
          false,
          { 12.5, 30.25, -1.5 } },
        { QStringLiteral("S1_0_30_2"),
          { QStringLiteral("X: 0.000"), QStringLiteral("Y: 30.000"), QStringLiteral("角度: 2.0") },
          { red, green, green },
          true,
          { 0.0, 30.0, 2.0 } },
        { QStringLiteral("S0_0_0_0"),
          { QStringLiteral("X: 0.000"), QStringLiteral("Y: 0.000"), QStringLiteral("角度: 0.0") },
          { green, green, green },
          false,
          { 0.0, 0.0, 0.0 } },
        { QStringLiteral("S1_-5_3_1"),
          { QStringLiteral("X: -5.000"), QStringLiteral("Y: 3.000"), QStringLiteral("角度: 1.0") },
          { green, green, green },
          false,
          { -5.0, 3.0, 1.0 } },
        { QStringLiteral("S1_1.2.3_4_5"),
          { QStringLiteral("X: 0.000"), QStringLiteral("Y: 4.000"), QStringLiteral("角度: 5.0") },
          { red, green, green },
          true,
          { 0.0, 4.0, 5.0 } },
        { QStringLiteral("S0,OK"), {}, {}, false, {} },
        { QStringLiteral("AB"), {}, {}, false, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        installTools();
        m_page->openCompensation(0, true);
        chooseAll();
        // The run clears the pending mark that chooseAll set, so a mark found afterwards was set
        // by the string.
        button("btn_run_once")->click();
        auto *x = label("label_template_x");
        // A marker text: strings that carry no coordinates, such as S0,OK and AB, must leave it
        // standing.
        x->setText(QStringLiteral("unchanged"));
        m_page->showCoordinateOutputString(c.text);
        EXPECT_EQ(m_page->isRunUpdatePending(), c.pending);
        if (c.labels.isEmpty()) {
            EXPECT_EQ(x->text(), QStringLiteral("unchanged"));
            continue;
        }
        const std::array<QLabel *, 3> labels { x, label("label_template_y"), label("label_template_angle") };
        for (size_t i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(labels[i]->text(), c.labels[static_cast<int>(i)]);
            EXPECT_EQ(labels[i]->styleSheet(), c.colours[static_cast<int>(i)]);
        }
        // The values are compared in the record, and only confirming the page copies them there.
        m_page->emitSaveCompensationDataDisplay();
        const auto &sources = m_view.data().compensationViewData.compensationSourceDataItemList;
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(sources[i].value, c.values[i]);
    }
}

TEST_F(ReadoutTest, CommaStringsFillOnlyTheVerificationLabels)
{
    m_page->openCompensation(0, true);
    // A marker style that the page does not use itself; if it survives, the comma string did not
    // touch the source labels.
    label("label_template_x")->setStyleSheet(QStringLiteral("color: red;"));
    m_page->showCoordinateOutputString(QStringLiteral("S2,1,2,3"));
    EXPECT_EQ(label("label_tranform_x")->text(), QStringLiteral("X: 1.000"));
    EXPECT_EQ(label("label_tranform_y")->text(), QStringLiteral("Y: 2.000"));
    EXPECT_EQ(label("label_tranform_angle")->text(), QStringLiteral("角度: 3.0"));
    EXPECT_EQ(label("label_template_x")->styleSheet(), QStringLiteral("color: red;"));
    EXPECT_FALSE(m_page->isRunUpdatePending());
}

TEST_F(ReadoutTest, RunResultsAndPreviewShowSensorTextLiterally)
{
    auto *result = label("label_measure_result");
    struct Case
    {
        QString text;
        QString shown;
        QString style;
    };
    // The two-character status and its separator are cut off: S1_2_3_4 shows NG:2_3_4, and AB
    // leaves nothing after NG:. The order matters, since the last case expects the text of the one
    // before it.
    const std::vector<Case> cases {
        { QStringLiteral("S0,OK"), QStringLiteral("运行结果: OK"), QStringLiteral("color: #3FB950;") },
        { QStringLiteral("S0_<i>x</i>"), QStringLiteral("运行结果: <i>x</i>"), QStringLiteral("color: #3FB950;") },
        { QStringLiteral("AB"), QStringLiteral("NG:"), QStringLiteral("color: #FF5A5F;") },
        { QStringLiteral("S1_2_3_4"), QStringLiteral("NG:2_3_4"), QStringLiteral("color: #FF5A5F;") },
        { QString(), QStringLiteral("NG:2_3_4"), QStringLiteral("color: #FF5A5F;") }, // empty changes nothing
    };
    for (const Case &c : cases) {
        m_page->showRunResultString(c.text);
        EXPECT_EQ(result->text(), c.shown) << c.text.toStdString();
        EXPECT_EQ(result->styleSheet(), c.style) << c.text.toStdString();
    }
    // With plain text, markup in a sensor string appears as typed; automatic detection could
    // render <i>x</i> as italics.
    EXPECT_EQ(result->textFormat(), Qt::PlainText);

    // The preview shows strings only while the page is on screen.
    auto *preview = child<QTextBrowser>("label_result_preview");
    // The page has not been shown yet, so this string is dropped; the same string is sent again
    // after show().
    m_page->showOutputString(QStringLiteral("S0_<i>x</i>"));
    EXPECT_TRUE(preview->toPlainText().isEmpty());
    m_page->show();
    m_page->showOutputString(QStringLiteral("S0_<i>x</i>"));
    EXPECT_EQ(preview->toPlainText(), QStringLiteral("S0_<i>x</i>"));
    // Asks for visibility relative to the page, so it tests the preview's own hidden state and not
    // the window's.
    EXPECT_TRUE(preview->isVisibleTo(m_page.get()));
}

} // namespace
