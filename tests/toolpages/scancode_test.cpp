// The code reading page on the real tool edit host: its form, the record round trip, the handlers and the runs.
#include "support/toolpage/pagehostfixture.h"

#include "model/scancodedata_json.h"
#include "toolpages/scancode.h"
#include "widgets/editablenumberwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>

namespace kavrin::test {

namespace {

// Kept as an int because the record's Type and the host's page lookup both take one.
const int ScanType = int(XEnum::ToolType::ScanCode);

// Every value off its default and inside its editor's range.
XStruct::ScanCodeData everythingChanged()
{
    // The record serves both as what is loaded and as what is expected back. A field left at its
    // default would pass even if the page dropped it, so a new setting has to be added here too.
    XStruct::ScanCodeData s;
    s.ScanCodeDefaultSetting = 1;
    s.ScanCodeTypeCollapse = true;
    s.CODE128 = s.CODE39 = s.CODE93 = s.Interleaved2Of5 = s.EAN13 = s.EAN8 = s.PharmaCode = s.DM = true;
    // Switching QR off is possible because other code types are on; the page insists on at least
    // one.
    s.QR = false;
    s.OneCodeMaxCount = 250;
    s.TwoCodeMaxCount = 7;
    s.AlgorithmConfigurationCollapse = true;
    s.OneCodePolarity = 2;
    s.Code39Check = 1;
    s.TwoCodePolarity = 1;
    s.MirrorMode = 2;
    s.QRDistortion = 1;
    // Several values sit on the last entry of their combo box to catch a list that is too short:
    // 40 of 41 entries here, 30 of 31 for DMVersion, 9 of 10 for SortOrder.
    s.QRVersion = 40;
    s.DMCodeType = 2;
    s.DMVersion = 30;
    s.QRMode = 2;
    s.JudgmentCondition = 1;
    s.CodeExistsOKNG = 1;
    // The low end must not exceed the high end, or the page's range guard would step in and the
    // record would not come back unchanged.
    s.CodeCountRangeMin = 2;
    s.CodeCountRangeMax = 7;
    s.Timeout = 1234;
    s.FilterConditionCollapse = true;
    s.RepeatTimeFilter = true;
    s.RepeatTimeFilterCollapse = false;
    s.FilterTime = 45;
    s.RepeatQuantityFilter = true;
    s.RepeatQuantityFilterCollapse = false;
    s.FilterQuantity = 3;
    s.RepeatCodeFilter = s.NGEnableFilter = s.CodeCountFilter = true;
    s.CodeCountFilterCollapse = false;
    s.CodeCountMin = 3;
    s.CodeCountMax = 150;
    s.CodeLengthLimit = true;
    s.CodeLengthLimitCollapse = false;
    s.CodeLength = QStringLiteral("8;12");
    s.DesignationStart = true;
    s.DesignationStartCollapse = false;
    s.DesignationStartStr = QStringLiteral("AB");
    s.DesignationEnd = true;
    s.DesignationEndCollapse = false;
    s.DesignationEndStr = QStringLiteral("YZ");
    s.MustContain = true;
    s.MustContainCollapse = false;
    s.MustContainStr = QStringLiteral("K");
    s.CannotContain = true;
    s.CannotContainCollapse = false;
    s.CannotContainStr = QStringLiteral("Q");
    s.CharFormat = true;
    s.CharFormatCollapse = false;
    s.CharFormatIndex = 2;
    s.SortOrder = 9;
    s.OneCodeLevelEnable = true;
    // This combo box has a single entry, so 0 is the one index it can give back.
    s.OneCodeLevelStandard = 0;
    s.TwoCodeLevelEnable = true;
    s.TwoCodeLevelStandard = 1;
    return s;
}

} // namespace

class ScanCodeTest : public PageHostTest
{
protected:
    // Opens a code reading tool with the record's settings, one ROI in the view unless withRoi is false.
    ToolWidget *openScan(const XStruct::ScanCodeData &scan, bool withRoi = true,
                         const QString &uuid = QStringLiteral("tool-22"))
    {
        // The existing tool is the base for everything but the fields set below, so "tool-22" has
        // to be in the working project even when another id is asked for.
        XStruct::ToolData tool = *workingTool("tool-22");
        // An id the project does not hold makes this a new tool, which the once test relies on.
        tool.Uuid = uuid;
        tool.Type = ScanType;
        tool.scanCodeData = scan;
        tool.RoiDataList.clear();
        if (withRoi)
            tool.RoiDataList = { toolRoi(QStringLiteral("ScanCode")) };
        host->updateWindows(ScanType, tool);
        // The view gets its ROIs separately and after the load. They are what the page goes by:
        // the cycle test further down is held back by emptying the view's list alone.
        imagePage.setRois(tool.RoiDataList);
        return host->toolPage(ScanType);
    }

    // The filter matches part of a call's text and keeps the order. Tests clear the calls first so
    // that only the tips of the step in question are compared.
    QStringList tips() const { return workspace->calls.filter(QStringLiteral("tip(")); }
};

TEST_F(ScanCodeTest, formHoldsTheBindingComboItemsAndKeepsThemOnRetranslation)
{
    ToolWidget *page = host->toolPage(ScanType);
    ASSERT_NE(page, nullptr);
    // The index is the entry whose text is sampled, not the one selected. For the QR version the
    // entry number is the version itself, so entry 40 reads "40".
    const struct
    {
        const char *name;
        int count;
        int index;
        const char *text;
    } combos[] = {
        { "comboBox_oneCodePolarity", 3, 2, "黑底白码" },
        { "comboBox_code39Check", 2, 0, "关" },
        { "comboBox_twoCodePolarity", 3, 0, "兼容模式" },
        { "comboBox_mirrorMode", 3, 1, "非镜像" },
        { "comboBox_qrDistortion", 2, 0, "开启" },
        { "comboBox_qrVersion", 41, 40, "40" },
        { "comboBox_dmCodeType", 3, 2, "长方形" },
        { "comboBox_dmVersion", 31, 24, "144,144" },
        { "comboBox_qrMode", 3, 1, "模式一" },
        { "comboBox_judgmentCondition", 2, 1, "码个数" },
        { "comboBox_sortOrder", 10, 9, "条码位置XY降序" },
        { "comboBox_oneCodeLevelStandard", 1, 0, "ISO1541x" },
        { "comboBox_twoCodeLevelStandard", 2, 1, "ISO29158" },
    };
    // The first pass sees the combo boxes as built, the second after a language change. Entries
    // added again instead of replaced would show as a doubled count.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto &c : combos) {
            SCOPED_TRACE(c.name);
            auto *combo = child<QComboBox>(page, c.name);
            ASSERT_NE(combo, nullptr);
            EXPECT_EQ(combo->count(), c.count);
            EXPECT_EQ(combo->itemText(c.index), QString::fromUtf8(c.text));
        }
        // Entry 24 is the largest square size and 25 the first rectangular one, so this pair pins
        // down where the list passes from squares to rectangles.
        EXPECT_EQ(child<QComboBox>(page, "comboBox_dmVersion")->itemText(25), "8,18");
        // Refilling a combo box loses its selection, so the page has to restore it; 7 is neither
        // the first nor the last entry and could not come about by chance.
        child<QComboBox>(page, "comboBox_qrVersion")->setCurrentIndex(7);
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers at once, so the result can be checked on the next line without
        // running the event loop.
        QApplication::sendEvent(page, &change);
        EXPECT_EQ(child<QComboBox>(page, "comboBox_qrVersion")->currentIndex(), 7);
    }
    // The form's texts read "off"; after a language change a switch that is on says so again, one that is off not.
    auto *repeatTime = child<QRadioButton>(page, "radioButton_repeatTimeFilter");
    repeatTime->click();
    ASSERT_EQ(repeatTime->text(), QString::fromUtf8("开启"));
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(page, &change);
    EXPECT_EQ(repeatTime->text(), QString::fromUtf8("开启"));
    EXPECT_EQ(child<QRadioButton>(page, "radioButton_repeatQuantityFilter")->text(), QString::fromUtf8("关闭"));
    auto *count = child<QLineEdit>(page, "lineEdit_oneCodeMaxCount");
    // Four characters let "9999" in, which is more than the permitted count; the upper limit is
    // applied only when editing finishes.
    EXPECT_EQ(count->maxLength(), 4);
    EXPECT_EQ(count->alignment(), Qt::AlignCenter);
    // The two blanks at the end are part of the text and are compared as well.
    EXPECT_EQ(child<QLabel>(page, "label_ngEnableFilter")->text(), QString::fromUtf8("过滤忽略NG  "));
    EXPECT_EQ(child<QLabel>(page, "label_dmVersion")->text(), QString::fromUtf8("DM码版本"));
    EXPECT_EQ(child<QLabel>(page, "label_qrVersion")->text(), QString::fromUtf8("QR码版本"));
    // The typed search finds the widget only if the form creates it as this class, so a plain
    // QWidget under the same name would fail here.
    EXPECT_NE(child<EditableNumberWidget>(page, "widget_countRange1"), nullptr);
    EXPECT_TRUE(child<QRadioButton>(page, "radioButton_allNumber")->isChecked());
    // Radio buttons exclude their siblings by default, and a checked one could then not be clicked
    // off. These serve as independent switches, so that must be disabled.
    EXPECT_FALSE(child<QRadioButton>(page, "radioButton_repeatTimeFilter")->autoExclusive());
    // The filter and grading sections stay hidden.
    EXPECT_TRUE(child<QWidget>(page, "widget_filterCondition")->isHidden());
    // isHidden asks whether the widget itself was hidden, so the answer does not depend on the
    // page being on screen.
    EXPECT_TRUE(child<QWidget>(page, "widget_codeLevel")->isHidden());
}

TEST_F(ScanCodeTest, confirmWritesEveryKeyBackAsLoaded)
{
    // A copy, not a pointer, since the confirms below change the working tool.
    const XStruct::ToolData before = *workingTool("tool-22");
    XStruct::ScanCodeData odd = everythingChanged();
    XStruct::ScanCodeData pageKept = XStruct::ScanCodeData();
    pageKept.ScanCodeDefaultSetting = 5; // no such page: the buttons stay, standard after a default record
    // The order matters: the unknown page comes last and depends on the state that the round
    // before it leaves behind.
    const struct
    {
        const char *name;
        XStruct::ScanCodeData loaded;
        XStruct::ScanCodeData expected;
    } cases[] = {
        { "default", XStruct::ScanCodeData(), XStruct::ScanCodeData() },
        { "everything changed", odd, odd },
        { "unknown setting page", pageKept, XStruct::ScanCodeData() },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ToolWidget *page = openScan(c.loaded);
        page->confirm();
        const XStruct::ToolData *stored = workingTool("tool-22");
        // Comparing the JSON form covers every key written there at once.
        EXPECT_EQ(XStruct::scanCodeDataToJson(stored->scanCodeData), XStruct::scanCodeDataToJson(c.expected));
        EXPECT_EQ(stored->RoiDataList.size(), 1);
        // Type, Level and Time must be those of the stored tool from before, whatever Type the
        // opened copy was given.
        EXPECT_EQ(stored->Type, before.Type);
        EXPECT_EQ(stored->Level, before.Level);
        EXPECT_EQ(stored->Time, before.Time);
        // The changed record leaves the buttons on setting page 1. Loading the default puts them
        // back; without it the unknown value 5 would keep page 1, and confirm would write that
        // instead of the expected default.
        if (QString::fromLatin1(c.name) == "everything changed")
            openScan(XStruct::ScanCodeData()); // the buttons the unknown page keeps
    }

    // A filter text that is not a number goes out as 0; without a ROI confirm changes nothing.
    ToolWidget *page = openScan(XStruct::ScanCodeData());
    // Text set from code is not held back by a validator, so this reaches the conversion in
    // confirm.
    child<QLineEdit>(page, "lineEdit_filterTime")->setText(QStringLiteral("abc"));
    page->confirm();
    EXPECT_EQ(workingTool("tool-22")->scanCodeData.FilterTime, 0);
    // This record carries a filter time of 45. The 0 from the step before still being stored
    // proves that confirm wrote nothing.
    page = openScan(odd, false);
    page->confirm();
    EXPECT_EQ(workingTool("tool-22")->scanCodeData.FilterTime, 0);
}

TEST_F(ScanCodeTest, handlersRefuseTheLastTypeClampCountsAndGuardTheRange)
{
    ToolWidget *page = openScan(XStruct::ScanCodeData());
    // QR is the only type on in a default record, so switching it off would leave none. The page
    // checks it again and warns; once DM is on as well, the same click goes through.
    auto *qr = child<QCheckBox>(page, "checkBox_QR");
    ASSERT_TRUE(qr->isChecked());
    qr->click();
    EXPECT_TRUE(qr->isChecked());
    EXPECT_TRUE(workspace->calls.contains(QString::fromUtf8("warning(读码类型必须至少选择一种！,2000)")));
    child<QCheckBox>(page, "checkBox_DM")->click();
    qr->click();
    EXPECT_FALSE(qr->isChecked());

    auto *count = child<QLineEdit>(page, "lineEdit_oneCodeMaxCount");
    // The count is held between 1 and 300: an empty text becomes 1, 9999 comes down to 300, and
    // 250 stays.
    const struct
    {
        const char *typed;
        const char *kept;
    } counts[] = { { "", "1" }, { "9999", "300" }, { "250", "250" } };
    for (const auto &c : counts) {
        count->setText(QString::fromLatin1(c.typed));
        // setText does not emit this signal, and the limits are applied in its handler.
        Q_EMIT count->editingFinished();
        EXPECT_EQ(count->text(), QString::fromLatin1(c.kept));
    }
    int pos = 0;
    QString zero = QStringLiteral("0");
    // Invalid, and not merely Intermediate, means that a 0 cannot even be typed as the first
    // digit. The validator takes both arguments by reference, hence the named variables.
    EXPECT_EQ(count->validator()->validate(zero, pos), QValidator::Invalid);

    // The judgement range: the high end below the low end is put back; the tip follows the accepted range.
    auto *low = child<EditableNumberWidget>(page, "widget_countRange1");
    auto *high = child<EditableNumberWidget>(page, "widget_countRange2");
    low->setValue(2);
    // The handler is driven by the signal, emitted here by hand as after a user's edit.
    Q_EMIT low->signalValueChanged(2);
    workspace->calls.clear();
    high->setValue(1);
    Q_EMIT high->signalValueChanged(1);
    // With the low end at 2, a high end of 1 is refused and goes back to 5, the value from the
    // load. The refused edit still files a tip, with the range that stays in force: 2-5.
    EXPECT_EQ(high->value(), 5);
    low->setValue(5);
    Q_EMIT low->signalValueChanged(5);
    // Equal ends are allowed: 5 to 5 asks for exactly five codes.
    EXPECT_EQ(low->value(), 5);
    EXPECT_EQ(tips(), (QStringList { QStringLiteral("tip(tool-22,2-5)"), QStringLiteral("tip(tool-22,5-5)") }));

    // Presence judged: a code found passes, whatever button is checked.
    child<QComboBox>(page, "comboBox_judgmentCondition")->setCurrentIndex(1);
    child<QPushButton>(page, "pushButton_codeExistNG")->click();
    // Cleared after the switch to counting, so only the tip caused by switching back to presence
    // remains.
    workspace->calls.clear();
    child<QComboBox>(page, "comboBox_judgmentCondition")->setCurrentIndex(0);
    EXPECT_EQ(tips(), QStringList { QStringLiteral("tip(tool-22,found)") });
}

TEST_F(ScanCodeTest, loadingFilesTheLoadedConditionsTipOnce)
{
    // Starting from a default record makes the next load change the condition and both ends of the
    // range. A tip filed for each change would show up as extra entries with half-loaded ranges.
    openScan(XStruct::ScanCodeData());
    XStruct::ScanCodeData counted;
    counted.JudgmentCondition = 1;
    counted.CodeCountRangeMin = 2;
    counted.CodeCountRangeMax = 8;
    workspace->calls.clear();
    ToolWidget *page = openScan(counted);
    EXPECT_EQ(tips(), QStringList { QStringLiteral("tip(tool-22,2-8)") });
    EXPECT_EQ(child<QStackedWidget>(page, "stackedWidget_codeExistsOrCount")->currentIndex(), 1);
}

TEST_F(ScanCodeTest, gradingSwitchesSteerTheCodeTable)
{
    ToolWidget *page = host->toolPage(ScanType);
    // The spy is attached to one page object before the first load, so the host has to use that
    // same page for all three. The cast holds only while the factory creates a ScanCode for this
    // type.
    QSignalSpy shown(static_cast<ScanCode *>(page), &ScanCode::signalIsShowCodeData);
    XStruct::ScanCodeData oneOn;
    oneOn.OneCodeLevelEnable = true;
    openScan(oneOn);
    XStruct::ScanCodeData twoOn;
    twoOn.TwoCodeLevelEnable = true;
    openScan(twoOn);
    openScan(XStruct::ScanCodeData());
    QList<bool> values;
    for (const QList<QVariant> &args : qAsConst(shown))
        values << args.at(0).toBool();
    // Each load emits twice, the second switch still as before at the first: one on (true, true), then two on
    // (false, true), then both off (true, false).
    EXPECT_EQ(values, (QList<bool> { true, true, false, true, true, false }));
    child<QRadioButton>(page, "radioButton_twoCodeLevel")->click();
    EXPECT_TRUE(shown.last().at(0).toBool());
    EXPECT_EQ(child<QRadioButton>(page, "radioButton_twoCodeLevel")->text(), QString::fromUtf8("开启"));
    // The value also has to arrive at the image page, which shows the table.
    EXPECT_TRUE(imagePage.calls.contains("showCodeData(1)"));
}

TEST_F(ScanCodeTest, onceTestAppendsANewToolAndSendsItsSettings)
{
    ToolWidget *page = openScan(everythingChanged(), true, QStringLiteral("tool-new"));
    // The run below has to create the tool, which proves something only if it is absent
    // beforehand.
    ASSERT_EQ(workingTool("tool-new"), nullptr);
    // Orders from opening the page are dropped so that the count covers this run alone.
    side->sensor.clearReceived();
    page->onceTestHandler();
    const QList<QJsonObject> sent = waitFor("AlgorScanCodeOnce");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().value("ToolUuid").toString(), "tool-new");
    // The test run stores the page's settings in the working project by itself; confirm is not
    // called here.
    const XStruct::ToolData *stored = workingTool("tool-new");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Type, ScanType);
    EXPECT_EQ(stored->Level, 1);
    EXPECT_EQ(XStruct::scanCodeDataToJson(stored->scanCodeData), XStruct::scanCodeDataToJson(everythingChanged()));

    // The cycle test needs a ROI.
    imagePage.setRois({});
    page->cycleTestHandler();
    imagePage.setRois({ toolRoi(QStringLiteral("ScanCode")) });
    page->cycleTestHandler();
    // Two calls and one order: the call without a ROI sent nothing.
    EXPECT_EQ(waitFor("AlgorScanCodeCycle").size(), 1);

    XStruct::RoiData roi;
    ASSERT_TRUE(page->getDefaultToolRoi(roi, 0));
    EXPECT_EQ(roi.algType, "ScanCode");
    // The default ROI is centred across a picture 320 wide: (320 - 80) / 2 = 120 from the left for
    // a width of 80.
    EXPECT_EQ(roi.shapeParams[0], (320 - 80) / 2);
    EXPECT_EQ(roi.shapeParams[2], 80);
    EXPECT_EQ(roi.shapeParams[3], 60);
}

} // namespace kavrin::test
