// The OCR judgement panel: the date pattern checks and the positions they compute, the line count taken from the view's
// character boxes, the line finder on turned regions, loading and reading the record, and what the controls show.
#include "support/toolpage/recordingimagepage.h"
#include "toolpages/ocrjudgmentsetting.h"
#include "toolpages/ocrtextlines.h"

#include "model/xenum.h"
#include "widgets/editablenumberwidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using kavrin::test::RecordingImagePage;

namespace {

const QString BadDate = QString::fromUtf8("匹配内容不正确，或者长度超限，请重新输入！");
const QString UnknownChar = QString::fromUtf8("输入的特殊字符不能识别，请检查内容！");

XStruct::RoiData rotatedRoi(double cx, double cy, double width, double height, double degrees, bool ocrBox)
{
    XStruct::RoiData roi;
    roi.algType = QStringLiteral("CharIdentify");
    roi.shape = int(XEnum::RoiShape::RotatedRect);
    roi.shapeParams = { cx - width / 2, cy - height / 2, width, height, degrees, 0, 0, 0, 0, 0 };
    roi.isOcrResult = ocrBox;
    return roi;
}

// A region of 400 x 160 centred at (320, 240), turned by +30 degrees, and points in its own frame.
constexpr double RegionDegrees = 30.0;
const double Radians = RegionDegrees * M_PI / 180.0;
QPointF inRegion(double x, double y)
{
    return { 320 + x * std::cos(Radians) - y * std::sin(Radians), 240 + x * std::sin(Radians) + y * std::cos(Radians) };
}

// The region, then upright 24 x 36 character boxes along its two text lines: eight on the upper line, six on the lower.
// Upright boxes along a turned line step 20 px down from one to the next, so only the region's frame puts them on one
// line. The first entry is a character box, which must not be taken for the region.
XStruct::RoiDataList turnedRegionWithTwoLines()
{
    XStruct::RoiDataList rois;
    auto addLine = [&rois](double y, int count) {
        for (int i = 0; i < count; ++i) {
            const QPointF c = inRegion(-150 + 40 * i, y);
            rois << rotatedRoi(c.x(), c.y(), 24, 36, 0, true);
        }
    };
    addLine(-30, 1);
    rois << rotatedRoi(320, 240, 400, 160, RegionDegrees, false);
    addLine(30, 6);
    for (int i = 1; i < 8; ++i) {
        const QPointF c = inRegion(-150 + 40 * i, -30);
        rois << rotatedRoi(c.x(), c.y(), 24, 36, 0, true);
    }
    return rois;
}

class OcrJudgmentSettingTest : public ::testing::Test
{
protected:
    std::unique_ptr<OcrJudgmentSetting> panel(int line)
    {
        auto made = std::make_unique<OcrJudgmentSetting>(line, &imagePage);
        made->show();
        return made;
    }
    template<typename T> static T *child(OcrJudgmentSetting &panel, const char *name)
    {
        T *found = panel.findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Types a date pattern into an emptied line edit and finishes the edit with Return.
    static void typeDatePattern(OcrJudgmentSetting &panel, const QString &pattern)
    {
        auto *edit = child<QLineEdit>(panel, "lineEdit_dateMatch");
        edit->clear();
        QTest::keyClicks(edit, pattern);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    static XStruct::OcrJudgmentParam dateRecord()
    {
        XStruct::OcrJudgmentParam record;
        record.IdentifyType = 1;
        record.DateMatch = QStringLiteral("(YYYYMM)");
        record.DateLocation = QStringLiteral("0-3-4-5");
        return record;
    }

    RecordingImagePage imagePage;
};

} // namespace

TEST_F(OcrJudgmentSettingTest, datePatternsPassOnlyWhenEveryCheckDoesAndOnlyThenCarryTheirPositions)
{
    struct Case
    {
        const char *pattern;
        const char *location; // nullptr: the check fails
    };
    const Case cases[] = {
        { "(YYYYMMDD)(HHmm)AD", "0-3-4-5-6-7-8-9-10-11" },
        { "(DDMMYYYY)", "4-7-2-3-0-1" },
        { "(YYYY)(MMDD)", "0-3-4-5-6-7" },
        { "(DDMM)(YYYY)", "2-3-0-1-4-7" },
        { "AB(MMDDYYYYHHmm)", "6-9-2-3-4-5-10-11-12-13" },
        { "YYYYMMDD", nullptr }, // no bracket
        { "(YYYYMMDD", nullptr }, // odd count
        { ")YYYYMMDD(", nullptr }, // wrong order
        { "((YYYY)MMDD)", nullptr }, // nested
        { "(YYYYDD)", nullptr }, // not a date format
        { "()", nullptr }, // empty pair: no date at all
        { "(yyyymmdd)", nullptr }, // codes are case-sensitive
        { "(YYYY#MM)", nullptr },
    };
    auto judged = panel(1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pattern);
        judged->setJudgmentParam(dateRecord());
        typeDatePattern(*judged, QString::fromLatin1(c.pattern));
        const XStruct::OcrJudgmentParam read = judged->getJudgmentParam();
        EXPECT_EQ(read.DateMatch, QString::fromLatin1(c.pattern)); // never blocked
        auto *error = child<QLabel>(*judged, "label_dateMatchTip_error");
        if (c.location) {
            EXPECT_EQ(read.DateLocation, QString::fromLatin1(c.location));
            EXPECT_TRUE(error->isHidden());
        } else {
            EXPECT_EQ(read.DateLocation, QString()); // neither the loaded positions nor a partial result
            EXPECT_FALSE(error->isHidden());
            EXPECT_EQ(error->text(), BadDate);
        }
    }

    // Typing after a passed check drops its positions before the edit is finished, and empties the master date.
    XStruct::OcrJudgmentParam withMaster = dateRecord();
    withMaster.MasterDate = QStringLiteral("2024年05月");
    judged->setJudgmentParam(withMaster);
    EXPECT_EQ(judged->getJudgmentParam().MasterDate, withMaster.MasterDate);
    QTest::keyClicks(child<QLineEdit>(*judged, "lineEdit_dateMatch"), QStringLiteral("X"));
    EXPECT_EQ(judged->getJudgmentParam().DateLocation, QString());
    EXPECT_EQ(judged->getJudgmentParam().MasterDate, QString());
}

TEST_F(OcrJudgmentSettingTest, datePatternNeedsOneCharacterPerBoxOfItsLineInTheToolRegion)
{
    struct Case
    {
        int line;
        const char *pattern;
        bool passes;
    };
    imagePage.view.rois = turnedRegionWithTwoLines();
    const Case alongTurnedRegion[] = {
        { 1, "(YYYYMMDD)", true }, { 1, "(YYYYMM)", false }, // the upper line holds eight characters
        { 2, "(YYYYMM)", true },   { 2, "(YYYYMMDD)", false }, { 3, "(YYYYMM)", false }, // two lines only
    };
    for (const Case &c : alongTurnedRegion) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << " " << c.pattern);
        auto judged = panel(c.line);
        typeDatePattern(*judged, QString::fromLatin1(c.pattern));
        EXPECT_EQ(!judged->getJudgmentParam().DateLocation.isEmpty(), c.passes);
        EXPECT_EQ(child<QLabel>(*judged, "label_dateMatchTip_error")->isHidden(), c.passes);
    }

    // A region without character boxes is one empty line: the empty pair passes that check and fails as a date.
    imagePage.view.rois = { rotatedRoi(320, 240, 400, 160, 0, false) };
    auto judged = panel(1);
    typeDatePattern(*judged, QStringLiteral("(YYYYMMDD)"));
    EXPECT_EQ(judged->getJudgmentParam().DateLocation, QString());
    typeDatePattern(*judged, QStringLiteral("()"));
    EXPECT_FALSE(child<QLabel>(*judged, "label_dateMatchTip_error")->isHidden());
    EXPECT_EQ(panel(2)->getJudgmentParam().DateLocation, QString());
}

TEST(OcrTextLines, groupsTheBoxesOfATurnedRegionIntoItsLinesInReadingOrder)
{
    const CharBox region { 320, 240, 400, 160, Radians };
    // Boxes turned with the region, handed over out of order: the lower line first, each line backwards.
    std::vector<CharBox> boxes;
    for (double y : { 30.0, -30.0 })
        for (int i = (y < 0 ? 7 : 5); i >= 0; --i) {
            const QPointF c = inRegion(-150 + 40 * i, y);
            boxes.push_back({ float(c.x()), float(c.y()), 24, 36, Radians });
        }
    const std::vector<std::vector<CharBox>> lines = getTextLines(region, boxes);
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].size(), 8u);
    ASSERT_EQ(lines[1].size(), 6u);
    for (size_t l = 0; l < 2; ++l)
        for (size_t i = 0; i < lines[l].size(); ++i) {
            const QPointF expected = inRegion(-150 + 40 * double(i), l == 0 ? -30 : 30);
            EXPECT_NEAR(lines[l][i].centreX, expected.x(), 1e-3) << l << " " << i;
            EXPECT_NEAR(lines[l][i].centreY, expected.y(), 1e-3) << l << " " << i;
            EXPECT_NEAR(lines[l][i].angle, Radians, 1e-9);
            EXPECT_DOUBLE_EQ(lines[l][i].height, 36);
        }
}

TEST(OcrTextLines, boxesShareALineOnlyWhenTheyOverlapByMoreThanHalfTheirJointSpan)
{
    // Two 30 px high boxes in an upright region, the second lowered by offset: overlap 30 - offset, span 30 + offset.
    struct Case
    {
        double offset;
        size_t lines;
    };
    const Case cases[] = { { 0, 1 }, { 9, 1 }, { 10, 2 }, { 40, 2 } };
    const CharBox region { 200, 100, 400, 200, 0 };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.offset);
        const std::vector<CharBox> boxes { { 50, 50, 20, 30, 0 }, { 90, float(50 + c.offset), 20, 30, 0 } };
        EXPECT_EQ(getTextLines(region, boxes).size(), c.lines);
    }
    // No box at all is still one line, with nothing on it.
    const auto none = getTextLines(region, {});
    ASSERT_EQ(none.size(), 1u);
    EXPECT_TRUE(none.front().empty());
}

TEST_F(OcrJudgmentSettingTest, recordRoundTripsAndLoadingEmitsNothingAndHidesTheErrors)
{
    auto judged = panel(2);
    QSignalSpy changed(judged.get(), &OcrJudgmentSetting::signalValueChanged);
    XStruct::OcrJudgmentParam record;
    record.ContentLengthCheckEnable = true;
    record.ContentLengthMin = 10; // stored above the maximum: loaded as it is
    record.ContentLengthMax = 5;
    record.ContentRex = QStringLiteral("A#"); // shown with an error while loading, which loading then hides
    record.IdentifyType = 1;
    record.DateMatch = QStringLiteral("(YYYYMMDD)AB");
    record.MasterDate = QStringLiteral("<img src=\"x.png\">2024年");
    record.UseSystemDate = true;
    record.DateDiffer = 17;
    record.DateLocation = QStringLiteral("0-3-4-5-6-7");
    judged->setJudgmentParam(record);

    const XStruct::OcrJudgmentParam read = judged->getJudgmentParam();
    EXPECT_EQ(read.ContentLengthCheckEnable, true);
    EXPECT_EQ(read.ContentLengthMin, 10);
    EXPECT_EQ(read.ContentLengthMax, 10); // the larger end
    EXPECT_EQ(read.ContentRex, record.ContentRex);
    EXPECT_EQ(read.IdentifyType, 1);
    EXPECT_EQ(read.DateMatch, record.DateMatch);
    EXPECT_EQ(read.MasterDate, record.MasterDate);
    EXPECT_EQ(read.UseSystemDate, true);
    EXPECT_EQ(read.DateDiffer, 17);
    EXPECT_EQ(read.DateLocation, record.DateLocation);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(child<QLabel>(*judged, "label_charMatchTip_error")->isHidden());
    EXPECT_TRUE(child<QLabel>(*judged, "label_dateMatchTip_error")->isHidden());
    EXPECT_EQ(child<QLabel>(*judged, "label_getMasterDate")->textFormat(), Qt::PlainText);
    EXPECT_EQ(child<QStackedWidget>(*judged, "stackedWidget_charDate")->currentIndex(), 1);
    EXPECT_EQ(child<QLabel>(*judged, "label_judgmentIndex")->text(), QString::fromUtf8("第2行 判决设置"));

    // Out-of-range values are clamped by the editors; an unknown mode leaves the page shown.
    record.ContentLengthMin = 0;
    record.ContentLengthMax = 30;
    record.DateDiffer = 90;
    record.IdentifyType = 7;
    judged->setJudgmentParam(record);
    EXPECT_EQ(judged->getJudgmentParam().ContentLengthMin, 1);
    EXPECT_EQ(judged->getJudgmentParam().ContentLengthMax, 20);
    EXPECT_EQ(judged->getJudgmentParam().DateDiffer, 59);
    EXPECT_EQ(judged->getJudgmentParam().IdentifyType, 1);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(OcrJudgmentSettingTest, modeAndLengthOnlySwitchesShowTheirControlsWithoutAValueChange)
{
    auto judged = panel(1);
    judged->setJudgmentParam(XStruct::OcrJudgmentParam());
    QSignalSpy changed(judged.get(), &OcrJudgmentSetting::signalValueChanged);
    auto *stack = child<QStackedWidget>(*judged, "stackedWidget_charDate");
    EXPECT_EQ(stack->currentWidget()->objectName(), QStringLiteral("page_char"));
    auto *minimum = child<EditableNumberWidget>(*judged, "widget_lengthRange1");
    auto *maximum = child<EditableNumberWidget>(*judged, "widget_lengthRange2");
    auto *pattern = child<QLineEdit>(*judged, "lineEdit_charMatch");
    EXPECT_FALSE(minimum->isEnabled());
    EXPECT_TRUE(pattern->isEnabled());

    child<QRadioButton>(*judged, "rd_content_length_check_enable")->click();
    EXPECT_TRUE(minimum->isEnabled());
    EXPECT_TRUE(maximum->isEnabled());
    EXPECT_FALSE(pattern->isEnabled());
    EXPECT_TRUE(judged->getJudgmentParam().ContentLengthCheckEnable);

    child<QRadioButton>(*judged, "radioButton_date")->click();
    EXPECT_EQ(stack->currentWidget()->objectName(), QStringLiteral("page_date"));
    EXPECT_EQ(judged->getJudgmentParam().IdentifyType, 1);
    child<QRadioButton>(*judged, "radioButton_char")->click();
    EXPECT_EQ(stack->currentWidget()->objectName(), QStringLiteral("page_char"));
    EXPECT_EQ(judged->getJudgmentParam().IdentifyType, 0);
    EXPECT_EQ(changed.count(), 0);

    // A character outside the pattern language shows the message and stays; the next clean text hides it.
    child<QRadioButton>(*judged, "rd_content_length_check_enable")->click();
    QTest::keyClicks(pattern, QStringLiteral("A#"));
    auto *error = child<QLabel>(*judged, "label_charMatchTip_error");
    EXPECT_FALSE(error->isHidden());
    EXPECT_EQ(error->text(), UnknownChar);
    EXPECT_EQ(judged->getJudgmentParam().ContentRex, QStringLiteral("A#"));
    pattern->setText(QStringLiteral("A?$%9"));
    EXPECT_TRUE(error->isHidden());
    EXPECT_EQ(changed.count(), 0);

    // The date page's typing check knows the brackets too.
    QTest::keyClicks(child<QLineEdit>(*judged, "lineEdit_dateMatch"), QStringLiteral("(YYYY)-"));
    EXPECT_EQ(child<QLabel>(*judged, "label_dateMatchTip_error")->text(), UnknownChar);
}

TEST_F(OcrJudgmentSettingTest, anEditedLengthEndNeverCrossesTheOtherAndReportsTheChange)
{
    struct Case
    {
        int min, max;
        bool editMinimum;
        int typed;
        int expectedMin, expectedMax;
    };
    const Case cases[] = {
        { 2, 10, true, 12, 10, 10 }, // raising the minimum over the maximum
        { 8, 12, false, 5, 8, 8 }, // lowering the maximum under the minimum
        { 3, 9, true, 5, 5, 9 },
        { 3, 9, false, 20, 3, 20 },
    };
    auto judged = panel(1);
    QSignalSpy changed(judged.get(), &OcrJudgmentSetting::signalValueChanged);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << "-" << c.max << " typed " << c.typed);
        XStruct::OcrJudgmentParam record;
        record.ContentLengthCheckEnable = true;
        record.ContentLengthMin = c.min;
        record.ContentLengthMax = c.max;
        judged->setJudgmentParam(record);
        changed.clear();
        auto *edited
            = child<EditableNumberWidget>(*judged, c.editMinimum ? "widget_lengthRange1" : "widget_lengthRange2");
        auto *edit = edited->findChild<QLineEdit *>();
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, QString::number(c.typed));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(judged->getJudgmentParam().ContentLengthMin, c.expectedMin);
        EXPECT_EQ(judged->getJudgmentParam().ContentLengthMax, c.expectedMax);
        EXPECT_GE(changed.count(), 1);
    }

    // The two date settings report their changes too.
    changed.clear();
    child<QRadioButton>(*judged, "radioButton_systemDate")->click();
    EXPECT_EQ(changed.count(), 1);
}
