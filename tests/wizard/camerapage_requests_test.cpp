// The camera page's requests over the emulated sensor: the rate of the Set requests, gamma, one-key adjustment,
// white balance with the capture restart, the search region and the light switch.
#include "camerafixture.h"

#include "imageview/roigraphicsview.h"
#include "model/roidata.h"
#include "support/toolpage/recordingimagepage.h"
#include "widgets/editablenumberwidget.h"

#include <QDoubleSpinBox>

#include <functional>

namespace kavrin::test {
namespace {

// The tests here follow one path: change a control, end its send timer by hand with fire(), then
// wait until the emulated sensor has recorded the request. The recorded requests add up until
// clearReceived() is called, so a test that counts from zero has to clear them after its own
// preparations.
class CameraRequestsTest : public CameraPageTest
{
public:
    void beforeConnect() override
    {
        // The largest values the tests use, 600 for the focus and 7000 for the exposure, stay
        // below these limits, so a range taken from them cuts none off.
        setDeviceInfo("MaxLens", 1023);
        setDeviceInfo("MaxExposure", 50000);
    }

    // Types a value into an editor the way the user finishes an edit.
    void typeInto(const char *editor, int value)
    {
        // setText() does not emit editingFinished, which Qt sends only for Enter or a lost focus.
        // The signal is therefore invoked by hand, and the direct connection runs it before this
        // method returns.
        auto *edit = child<EditableNumberWidget>(editor)->findChild<QLineEdit *>();
        edit->setText(QString::number(value));
        QMetaObject::invokeMethod(edit, "editingFinished", Qt::DirectConnection);
    }
    bool waitForSets(int count)
    {
        // More requests than asked for also satisfy the wait, so a test that allows exactly one
        // must check the size afterwards. The result is false after three seconds.
        return QTest::qWaitFor([&] { return cameraSets().size() >= count; }, 3000);
    }
};

// One row describes a control, its send timer and the request it must lead to. The test calls
// change with 0 and then with 1, and only the second value may reach the sensor.
struct RateCase
{
    const char *name;
    const char *timer;
    // Selects which bound on the remaining time applies after the second change.
    bool throttled;
    // Has to be the only key of the request, because the test compares the whole object.
    const char *key;
    // Makes the n-th change (n = 0, 1) of the control.
    std::function<void(CameraRequestsTest &, int n)> change;
    // The value the request carries after both changes.
    QJsonValue sent;
};

TEST_F(CameraRequestsTest, eachControlSendsItsKeyAtItsRate)
{
    const auto slider = [](const char *name, int first, int second) {
        // Captures by copy, since the returned function is called long after the parameters of the
        // outer one are gone.
        return [=](CameraRequestsTest &t, int n) { t.child<QSlider>(name)->setValue(n == 0 ? first : second); };
    };
    const RateCase cases[] = {
        { "exposure", "exposureTimer", true, "Exposure", slider("horizontalSliderExposure", 3000, 4000), 4000 },
        { "frame rate", "frameRateTimer", true, "FrameRate", slider("horizontalSlider_fps", 20, 30), 30 },
        { "gamma", "gammaTimer", true, "Gamma", slider("horizontalSlider_gamma", 150, 180), 180 },
        { "focus", "focusTimer", false, "Focus", slider("horizontalSliderFocus", 300, 400), 400 },
        { "gain", "gainTimer", false, "Gain",
          [](CameraRequestsTest &t, int n) { t.typeInto("widget_gain", n == 0 ? 20 : 30); }, 30 },
        { "photo delay", "delayTimer", false, "Delay",
          [](CameraRequestsTest &t, int n) { t.typeInto("widget_photo_delay", n == 0 ? 500 : 700); }, 700 },
        { "light trigger", "lightTriggerTimer", false, "GpioOutEnable",
          [](CameraRequestsTest &t, int) { t.child<QRadioButton>("radioButton_lightSourceEnable")->click(); }, false },
        { "light trigger line", "triggerSourceTimer", false, "TriggerSource",
          [](CameraRequestsTest &t, int n) {
              // The list index is itself the value sent: index 2 gives TriggerSource 2.
              t.child<QComboBox>("comboBox_trig_channel_2")->setCurrentIndex(n == 0 ? 1 : 2);
          },
          2 },
    };
    for (const RateCase &row : cases) {
        SCOPED_TRACE(row.name);
        // Without this the requests of the previous row would count towards the exact size checked
        // below.
        sensor->clearReceived();
        QTimer *sendTimer = timer(row.timer);
        row.change(*this, 0);
        ASSERT_TRUE(sendTimer->isActive());
        QTest::qWait(250); // the time between the two changes that the timers tell apart
        // After the pause a timer left running has at most FarSendDelayMs - 250 left, while one
        // started again has nearly the full delay. The light trigger row clicks the same radio
        // button twice, so its second restart has to come from the click and not from a changed
        // state.
        row.change(*this, 1);
        // A throttled timer runs on from the first change; a debounced one starts again with the last.
        if (row.throttled)
            EXPECT_LE(sendTimer->remainingTime(), FarSendDelayMs - 250);
        else
            EXPECT_GT(sendTimer->remainingTime(), FarSendDelayMs - 250);
        // Ends the interval now instead of waiting for the rest of the delay.
        fire(sendTimer);
        ASSERT_TRUE(waitForSets(1));
        QTest::qWait(30); // no second request within this time
        ASSERT_EQ(cameraSets().size(), 1);
        EXPECT_EQ(cameraSets().first(), (QJsonObject { { row.key, row.sent } }));
        // A timer still running here would send the same value a second time later.
        EXPECT_FALSE(sendTimer->isActive());
    }
}

// The value has to be read when the timer ends, not when it starts: the first interval covers 1010
// to 1050, and its request should carry 1050.
TEST_F(CameraRequestsTest, aThrottledSliderSendsOncePerIntervalWithTheValueAtFiring)
{
    auto *slider = child<QSlider>("horizontalSliderExposure");
    QTimer *sendTimer = timer("exposureTimer");
    // A drag of fifty changes; the send interval ends after every fifth (virtual time).
    for (int step = 1; step <= 50; ++step) {
        slider->setValue(1000 + step * 10);
        if (step % 5 != 0)
            continue;
        // The first change of the interval started the timer; the later ones left it running.
        ASSERT_TRUE(sendTimer->isActive());
        // The requests are not cleared during the drag, so each interval waits for one more than
        // it found.
        const int before = int(cameraSets().size());
        fire(sendTimer);
        ASSERT_TRUE(waitForSets(before + 1));
    }
    const int lastValue = slider->value();
    // The send timers have ended and the drag's end has reached the sensor.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Fetched anew on each poll. The emptiness test comes before last(), which must not be
            // called on an empty list.
            const QList<QJsonObject> sent = cameraSets();
            return !anyTimerActive() && !sent.isEmpty() && sent.last().value("Exposure").toInt() == lastValue;
        },
        3000));
    const QList<QJsonObject> sets = cameraSets();
    // About one request per interval, never one per change, and the drag's end reaches the sensor.
    EXPECT_GE(sets.size(), 3);
    // The timer is fired at steps 5, 10 and so on up to 50, which makes ten requests. The eleventh
    // leaves room for one trailing send.
    EXPECT_LE(sets.size(), 11);
    EXPECT_EQ(sets.last().value("Exposure").toInt(), lastValue);
    // The slider only rises, so an equal or smaller value would mean a repeated or reordered
    // request.
    for (int i = 1; i < sets.size(); ++i)
        EXPECT_GT(sets[i].value("Exposure").toInt(), sets[i - 1].value("Exposure").toInt());
}

// Setting a slider from code emits the same change signal as a drag, so refreshPage() has to fill
// the controls without starting their timers.
TEST_F(CameraRequestsTest, nothingIsSentWhileTheFormIsFilled)
{
    project().Camera.Exposure = 7000;
    project().Camera.Gain = 9;
    project().Camera.Gamma = 220;
    project().Camera.Focus = 600;
    project().Camera.FrameRate = 12;
    project().Camera.TriggerSource = 2;
    project().Camera.GpioOutEnable = true;
    page->refreshPage();
    // A request begins with a running timer, so checking the timers right after the refresh needs
    // no waiting.
    EXPECT_FALSE(anyTimerActive());
    EXPECT_EQ(child<QSlider>("horizontalSliderExposure")->value(), 7000);
    EXPECT_EQ(child<QSlider>("horizontalSliderFocus")->value(), 600);
    EXPECT_EQ(page->getCameraConfig().TriggerSource, 2);
}

// The slider holds a hundred times the gamma, so 1.23 becomes 123. With three channels the limits
// are 0.5 and 4.0: 0.3 is raised to 0.5 and the slider shows 50. With one channel the lower limit
// is 0.1, so 0.05 becomes 0.1 and 10.
TEST_F(CameraRequestsTest, gammaSpinBoxIsClampedPerCameraKind)
{
    struct Case
    {
        int channels;
        double typed;
        double shown;
        int slider;
    };
    const Case cases[] = {
        { 3, 0.3, 0.5, 50 }, { 3, 5.0, 4.0, 400 }, { 3, 1.23, 1.23, 123 }, { 1, 0.05, 0.1, 10 }, { 1, 2.5, 2.5, 250 },
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(QStringLiteral("%1 channels, %2").arg(row.channels).arg(row.typed).toStdString());
        // The whole record is read, changed in one field and written back, which keeps the other
        // device values.
        DeviceInfo info = config().deviceInfo();
        info.channels = row.channels;
        config().setDeviceInfo(info);
        // The camera kind is read when the page is built.
        CameraSettingPage kindPage(workspace->config(), workspace->hub(), nullptr);
        auto *spin = kindPage.findChild<QDoubleSpinBox *>("spinBox_gamma");
        spin->setValue(row.typed);
        QMetaObject::invokeMethod(spin, "editingFinished", Qt::DirectConnection);
        EXPECT_DOUBLE_EQ(spin->value(), row.shown);
        EXPECT_EQ(kindPage.findChild<QSlider *>("horizontalSlider_gamma")->value(), row.slider);
    }
}

TEST_F(CameraRequestsTest, oneKeyAdjustmentRunsToTheCaptureRestart)
{
    // Moves the gamma away from 100 and lets that request finish, so that the reset expected below
    // is a real change and the first order after the clearing.
    child<QSlider>("horizontalSlider_gamma")->setValue(150);
    fire(timer("gammaTimer"));
    ASSERT_TRUE(waitForSets(1));
    sensor->clearReceived();
    child<QPushButton>("pushButton_auto")->click();
    EXPECT_TRUE(page->isAutoAdjusting());
    ASSERT_TRUE(waitForOrder("AutoParam"));
    const QJsonObject request = received("AutoParam").first();
    EXPECT_EQ(request.value("AE_Enable"), QJsonValue(true));
    EXPECT_EQ(request.value("AF_Enable"), QJsonValue(true));
    // No region has been drawn in this test, so the request names none.
    EXPECT_FALSE(request.contains("ROI"));
    // The gamma reset goes out at once, before the adjustment.
    ASSERT_GE(cameraSets().size(), 1);
    EXPECT_EQ(cameraSets().first(), (QJsonObject { { "Gamma", 100 } }));
    EXPECT_EQ(receivedOrders().indexOf("Set"), 0);

    ASSERT_TRUE(waitForOrder("ContinuousImageCapture"));
    EXPECT_EQ(received("ContinuousImageCapture").first().value("ContinuousImageCapture"),
              QJsonValue("ContinuousImageCapture"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->isAutoAdjusting(); }, 3000));
    // The first entry comes from the click itself and the second from the sensor's running state.
    // The third closes the adjustment, and the last two enclose the capture restart.
    EXPECT_EQ(
        log,
        (QStringList { "spin(调节中,1)", "spin(调节中,1)", "spin(调节中,0)", "spin(请等待,1)", "spin(请等待,0)" }));
    EXPECT_TRUE(boxes.isEmpty());
    // The values the sensor reached are in the working project and on the page.
    EXPECT_EQ(project().Camera.Exposure, 2400);
    EXPECT_EQ(child<QSlider>("horizontalSliderExposure")->value(), 2400);
}

TEST_F(CameraRequestsTest, whiteBalanceThatTimesOutOnTheSensorWarnsBeforeTheRestart)
{
    // Makes the emulated sensor end in state 3, which the page reports as a timeout before it
    // carries on to the capture restart.
    cameraSensor->setFinalState(3);
    child<QPushButton>("pushButton_adjust_whitebalance")->click();
    ASSERT_TRUE(waitForOrder("WhiteBalance"));
    EXPECT_EQ(received("WhiteBalance").first().value("AE_Enable"), QJsonValue(true));
    // Unlike the one-key adjustment, white balance leaves AF_Enable off.
    EXPECT_EQ(received("WhiteBalance").first().value("AF_Enable"), QJsonValue(false));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->isAutoAdjusting(); }, 3000));
    EXPECT_EQ(boxes, QStringList { "调节超时" });
    // No spinner of its own: only the states' and the restart's.
    EXPECT_EQ(log, (QStringList { "spin(调节中,1)", "spin(调节中,0)", "spin(请等待,1)", "spin(请等待,0)" }));
    EXPECT_EQ(received("ContinuousImageCapture").size(), 1);
}

TEST_F(CameraRequestsTest, aCaptureRestartWithoutReplyWarnsAndLeavesThePageUsable)
{
    responder->setSilent("ContinuousImageCapture");
    // The states are handed to the page directly: 0 marks the adjustment as running, and 2 ends it
    // and starts the capture restart.
    page->onAutoParamState(0);
    EXPECT_TRUE(page->isAutoAdjusting());
    page->onAutoParamState(2);
    // The restart waits for its reply inside the call above, so the warning and the cleared flag
    // can be checked without another wait.
    EXPECT_FALSE(page->isAutoAdjusting());
    EXPECT_EQ(boxes, QStringList { "采集图片超时" });
    EXPECT_EQ(log.last(), "spin(请等待,0)");
    // Still sending.
    child<QSlider>("horizontalSliderExposure")->setValue(3210);
    fire(timer("exposureTimer"));
    ASSERT_TRUE(waitForSets(1));
    EXPECT_EQ(cameraSets().last(), (QJsonObject { { "Exposure", 3210 } }));
}

TEST_F(CameraRequestsTest, adjustmentMeasuresTheLastRegionAndKnowsFixedLenses)
{
    auto *imagePage = dynamic_cast<FormImage *>(workspace->imagePage());
    ASSERT_NE(imagePage, nullptr);
    XStruct::RoiData search;
    search.isSearchArea = true;
    search.shape = int(XEnum::RoiShape::Rect);
    search.shapeParams = { 100, 110, 120, 130 };
    XStruct::RoiData tool;
    tool.shape = int(XEnum::RoiShape::RotatedRect);
    tool.shapeParams = { 50, 60, 70, 80, 30 };
    // The search region comes first and the tool last, so a page that took the first region or
    // preferred the search area would fail below.
    imagePage->view()->setRoiInformationList({ search, tool });
    // The expected numbers are read back from the view, so the request is compared with what the
    // view really holds.
    QVector<XStruct::RoiData> inView;
    imagePage->view()->getRoiDataList(inView);
    ASSERT_EQ(inView.size(), 2);
    const auto &last = inView.last().shapeParams;
    DeviceInfo info = config().deviceInfo();
    // A lens type of -1 must switch AF_Enable off in the request.
    info.lens_type = -1;
    config().setDeviceInfo(info);

    page->runAutoParam();
    ASSERT_TRUE(waitForOrder("AutoParam"));
    const QJsonObject request = received("AutoParam").first();
    EXPECT_EQ(request.value("AF_Enable"), QJsonValue(false));
    EXPECT_EQ(request.value("ROI").toObject(),
              (QJsonObject { { "RoiLeftTopX", last[0] },
                             { "RoiLeftTopY", last[1] },
                             { "RoiWidth", last[2] },
                             { "RoiHeight", last[3] },
                             { "AngleDegree", last[4] } }));
    // Lets the adjustment end before the page is torn down.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->isAutoAdjusting(); }, 3000));
}

// Each side of the region is a quarter of the picture's side, rounded down. For 2591x1943 that
// gives 647x485, and the corner is (2591 - 647) / 2 = 972 and (1943 - 485) / 2 = 729.
TEST_F(CameraRequestsTest, searchRegionIsAQuarterOfThePictureInItsMiddle)
{
    struct Case
    {
        QSize picture;
        QRect region;
    };
    const Case cases[] = {
        { QSize(320, 240), QRect(120, 90, 80, 60) },
        { QSize(1280, 800), QRect(480, 300, 320, 200) },
        { QSize(2591, 1943), QRect(972, 729, 647, 485) },
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(row.picture.width()).arg(row.picture.height()).toStdString());
        // Declared before the page that keeps a pointer to it, so it is destroyed after that page.
        RecordingImagePage image;
        image.setPictureSize(row.picture);
        CameraSettingPage regionPage(workspace->config(), workspace->hub(), &image);
        regionPage.drawSearchRoi();
        const QVector<XStruct::RoiData> rois = image.rois();
        ASSERT_EQ(rois.size(), 1);
        EXPECT_EQ(rois[0].algType, "SearchRoi");
        EXPECT_EQ(rois[0].shape, int(XEnum::RoiShape::Rect));
        EXPECT_EQ(QRect(int(rois[0].shapeParams[0]), int(rois[0].shapeParams[1]), int(rois[0].shapeParams[2]),
                        int(rois[0].shapeParams[3])),
                  row.region);
    }
}

TEST_F(CameraRequestsTest, lightValueIsTheIntegerOneOrZero)
{
    for (int on : { 0, 1, 5 })
        EXPECT_EQ(page->setLightValue(on), 0);
    ASSERT_TRUE(waitForOrder("SetLightValue", 3));
    QList<QJsonValue> sent;
    for (const QJsonObject &request : received("SetLightValue"))
        sent.append(request.value("LightValue"));
    // Any value other than zero is sent as 1, so the 5 arrives as 1, and the requests keep the
    // order of the calls.
    EXPECT_EQ(sent, (QList<QJsonValue> { 0, 1, 1 }));
    // A JSON boolean would fail here; the value has to be a number.
    EXPECT_TRUE(sent[2].isDouble());
}

} // namespace
} // namespace kavrin::test
