// The output step's compensation transform against the emulated sensor, and its answers to the hand-eye calibration
// panel and to the wizard's borrowed buttons.
#include "runfixture.h"

#include "calibration/formimportcoordinatefile.h"
#include "outputmodel/formatviewdata.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <functional>
#include <optional>

namespace om = dravel::om;
using namespace kavrin::test;

namespace {

// The tests only compare this path with the one in the request and never open the file.
const QString handEyeFile = QStringLiteral("/usr/scanner/calib/handeye.json");

// Source i gets 10 + i and position i gets 1 + i, so three of each arrive as 10, 11, 12 and 1, 2,
// 3 for X, Y and Angle. Both lists are emptied first, because the cases call this repeatedly on
// the same display.
void setTransformInputs(om::FormatViewData &data, int sources, int positions)
{
    om::CompensationTransformData &inputs = data.compensationTransformData;
    inputs.compensationSourceDataItemList.clear();
    for (int i = 0; i < sources; ++i) {
        om::CompensationSourceDataItem source;
        source.sourceUuid = "source-" + std::to_string(i);
        source.value = 10.0 + i;
        inputs.compensationSourceDataItemList.push_back(source);
    }
    inputs.templatePos.clear();
    for (int i = 0; i < positions; ++i)
        inputs.templatePos.push_back(1.0 + i);
}

// Works for visual and end poses alike, since both have these three fields. The teaching flag is
// not set here, so each caller must do it.
template<typename Pose> Pose pose(double x, double y, double rz)
{
    Pose p;
    p.x = x;
    p.y = y;
    p.rz = rz;
    return p;
}

// Whole objects are compared with this, so an additional key in a request would fail the check
// too.
QJsonObject poseJson(double x, double y, double rz)
{
    return QJsonObject { { "X", x }, { "Y", y }, { "RZ", rz } };
}

// A label that is not found gives an empty text instead of a null access.
QString labelText(const om::FormatWidget *page, const char *name)
{
    const QLabel *label = page->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QString();
}

void pressTransform(om::FormatWidget *page)
{
    Q_EMIT page->signalTransformOnce();
}

} // namespace

// The stored poses, 11 to 13 and 21 to 23, differ from the ones the tests teach, so a request
// shows where each pose came from.
class TransformTest : public RunPageTest
{
protected:
    // A run page whose project names a hand-eye file and stores a visual and an end pose.
    void makeTransformPage()
    {
        makeRunPage();
        project().Calibration.HandEyeTransFormFilePath = handEyeFile;
        // A copy is edited, so the poses reach the page only through the stored text and the
        // refresh, in the way a loaded project would bring them.
        om::FormatViewData stored = display();
        auto visual = pose<om::VisualTeachingData>(11, 12, 13);
        visual.visualTeachingEnable = true;
        auto end = pose<om::EndTeachingData>(21, 22, 23);
        end.endTeachingEnable = true;
        stored.compensationViewData.visualTeachingData = visual;
        stored.compensationViewData.endTeachingData = end;
        project().ViewData = QString::fromStdString(om::formatViewDataToText(stored));
        // The refresh reads the new ViewData. Without it the page would still work with the
        // configuration from makeRunPage.
        page->refreshView(0);
        log.clear();
    }
};

// Each pose is chosen on its own: teaching the visual pose does not change where the end pose is
// taken from, and the reverse.
TEST_F(TransformTest, eachPoseComesFromTheTransformInputsWhenTaughtElseFromTheStoredConfiguration)
{
    struct Case
    {
        const char *name;
        bool visualTaught;
        bool endTaught;
        QJsonObject visual;
        QJsonObject end;
        QString resultX; // the sensor moves the visual pose by the found offset (9, 9, 9)
    };
    // The expected X is the visual pose plus 9: the stored 11 gives 20.00 and the taught 31 gives
    // 40.00. The end pose does not show in it, which is why the third case has 20.00 again.
    const Case cases[] = {
        { "nothing taught since loading", false, false, poseJson(11, 12, 13), poseJson(21, 22, 23), "X: 20.00" },
        { "visual pose taught", true, false, poseJson(31, 32, 33), poseJson(21, 22, 23), "X: 40.00" },
        { "end pose taught", false, true, poseJson(11, 12, 13), poseJson(41, 42, 43), "X: 20.00" },
    };
    makeTransformPage();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sensor->clearReceived();
        log.clear();
        om::FormatViewData &data = display();
        setTransformInputs(data, 3, 3);
        // The new numbers are written in all cases, even when nothing counts as taught. Only the
        // flag may decide whether they are used.
        auto visual = pose<om::VisualTeachingData>(31, 32, 33);
        visual.visualTeachingEnable = c.visualTaught;
        auto end = pose<om::EndTeachingData>(41, 42, 43);
        end.endTeachingEnable = c.endTaught;
        data.compensationTransformData.visualTeachingData = visual;
        data.compensationTransformData.endTeachingData = end;

        pressTransform(formatPage());

        EXPECT_EQ(orders(), QStringList { "CompensationTransform" }) << "a transform sends no test project";
        const QJsonObject request = lastRequest(QStringLiteral("CompensationTransform"));
        EXPECT_EQ(request.value("VisualTeachingData").toObject(), c.visual);
        EXPECT_EQ(request.value("EndTeachingData").toObject(), c.end);
        // The list positions decide the keys: the first value becomes X, the second Y and the
        // third Angle.
        EXPECT_EQ(request.value("CompensationSourceList").toObject(),
                  (QJsonObject { { "X", 10.0 }, { "Y", 11.0 }, { "Angle", 12.0 } }));
        EXPECT_EQ(request.value("TemplatePos").toObject(),
                  (QJsonObject { { "X", 1.0 }, { "Y", 2.0 }, { "Angle", 3.0 } }));
        EXPECT_EQ(request.value("CalibPath").toString(), handEyeFile);
        EXPECT_EQ(request.value("ProjectUuid").toString(), config->getCurrentProjectUuid());
        EXPECT_EQ(labelText(formatPage(), "label_tranform_teach_x"), c.resultX);
        EXPECT_EQ(log, (QStringList { "wizard.collectPageSettings()", "spin(等待中)", "spin off" }))
            << "the light stays";
    }
}

// The sensor's own code is shown in the failure box, as with 7. An answer without a usable result,
// or with a code that is not a number, is reported as -1. A missing code counts as zero when a
// result is there.
TEST_F(TransformTest, onlyAZeroCodeWithAResultShowsTheResult)
{
    struct Case
    {
        const char *name;
        std::optional<QJsonObject> scripted; // the whole answer; none: the sensor computes it
        int sensorCode;
        QString box; // empty: the result is shown
    };
    const QJsonObject result { { "X", 1.5 }, { "Y", -2.25 }, { "RZ", 90.0 } };
    const Case cases[] = {
        { "sensor's result", std::nullopt, 0, "" },
        { "sensor's failure", std::nullopt, 7, "转换失败, 错误码为7" },
        { "zero code, no result", QJsonObject { { "CompensationTransform", "Done" }, { "ResultCode", 0 } }, 0,
          "转换失败, 错误码为-1" },
        { "nothing but the key", QJsonObject { { "CompensationTransform", "Done" } }, 0, "转换失败, 错误码为-1" },
        { "no code, a result", QJsonObject { { "CompensationTransform", "Done" }, { "TransformResult", result } }, 0,
          "" },
        { "result not an object",
          QJsonObject { { "CompensationTransform", "Done" }, { "ResultCode", 0 }, { "TransformResult", 5 } }, 0,
          "转换失败, 错误码为-1" },
        { "code not a number",
          QJsonObject { { "CompensationTransform", "Done" }, { "ResultCode", "x" }, { "TransformResult", result } }, 0,
          "转换失败, 错误码为-1" },
    };
    makeTransformPage();
    setTransformInputs(display(), 3, 3);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // An empty result sets the label back to "X: 0.00". Otherwise the number from the case
        // before would remain and a failure would look like a shown result.
        formatPage()->showTransformResult(QJsonObject());
        log.clear();
        responder->setTransformResultCode(c.sensorCode);
        if (c.scripted) {
            // Copied out of the case so that the responder below holds its own answer.
            const QJsonObject answer = *c.scripted;
            sensor->setOrderResponder(QStringLiteral("CompensationTransform"), [answer](int, const QJsonObject &) {
                return QList<kavrin::emulator::Reply> { { answer, {} } };
            });
        } else {
            // Setting an empty responder takes back the scripted answer, after which the sensor
            // computes the result and uses the code set above.
            sensor->setOrderResponder(QStringLiteral("CompensationTransform"), {});
        }

        pressTransform(formatPage());

        const bool shown = c.box.isEmpty();
        EXPECT_EQ(log.contains("box(" + c.box + ")"), !shown) << qPrintable(log.join(", "));
        EXPECT_EQ(labelText(formatPage(), "label_tranform_teach_x") != "X: 0.00", shown);
    }
}

TEST_F(TransformTest, shortInputListsSendNothing)
{
    struct Case
    {
        int sources;
        int positions;
        QString box;
    };
    // The sources are checked before the positions: with neither present, the box asks for the
    // sources. Two positions are too few even with all three sources.
    const Case cases[]
        = { { 2, 3, "box(请配置坐标源!)" }, { 0, 0, "box(请配置坐标源!)" }, { 3, 2, "box(请运行更新！)" } };
    makeTransformPage();
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.sources << " sources, " << c.positions << " positions");
        log.clear();
        sensor->clearReceived();
        setTransformInputs(display(), c.sources, c.positions);

        pressTransform(formatPage());
        // The page's own entry is tried as well, past the button. It also sends nothing, and it
        // adds no second box, as the log below shows.
        page->sendCompensationTransform(display());
        QTest::qWait(50); // nothing is sent within this time

        EXPECT_TRUE(orders().isEmpty());
        EXPECT_EQ(log, (QStringList { "wizard.collectPageSettings()", c.box })) << "no spinner";
    }
}

// The config is taken over only with state 0 and a workspace. Any other state tested, negative or
// positive, leaves the old file in place and shows an error toast.
TEST_F(TransformTest, aCalibrationMessageTakesTheFileOnlyOnSuccessAndIsShownAsItsToast)
{
    struct Case
    {
        const char *name;
        int state;
        bool linked;
        bool taken;
        QList<ToastLevel> levels;
    };
    const Case cases[] = {
        { "imported", 0, true, true, { ToastLevels::Success } },
        { "failed", -1, true, false, { ToastLevels::Error } },
        { "failed with 1", 1, true, false, { ToastLevels::Error } },
        { "no workspace", 0, false, false, {} },
    };
    XStruct::CalibrationConfig sent;
    sent.HandEyeTransFormEnable = true;
    sent.HandEyeTransFormFilePath = QStringLiteral("/usr/scanner/calib/new.json");
    sent.HandEyeTransFormFileMD5 = QStringLiteral("0123456789abcdef");
    sent.HandEyeTransFormFileRaw = QStringLiteral("e30=");
    sent.HandEyeTransformMode = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        if (c.linked)
            makeLinkedPage(false);
        else
            makeBarePage();
        // This has to be a copy, because the signal below may change the page's own config and the
        // comparison needs the earlier values.
        const XStruct::CalibrationConfig before = page->calibrationConfig();

        Q_EMIT page->coordinateFilePanel()->signalMsg(QStringLiteral("消息"), c.state, sent);

        const XStruct::CalibrationConfig &now = page->calibrationConfig();
        const XStruct::CalibrationConfig &expected = c.taken ? sent : before;
        EXPECT_EQ(now.HandEyeTransFormEnable, expected.HandEyeTransFormEnable);
        EXPECT_EQ(now.HandEyeTransFormFilePath, expected.HandEyeTransFormFilePath);
        EXPECT_EQ(now.HandEyeTransFormFileMD5, expected.HandEyeTransFormFileMD5);
        EXPECT_EQ(now.HandEyeTransFormFileRaw, expected.HandEyeTransFormFileRaw);
        EXPECT_EQ(now.HandEyeTransformMode, expected.HandEyeTransformMode);
        // A null host counts as no toasts at all.
        EXPECT_EQ(host ? host->levels : QList<ToastLevel>(), c.levels);
        EXPECT_EQ(log, c.levels.isEmpty() ? QStringList() : QStringList { "toast(消息)" });
        // The base class version is called on purpose. The override in RunPageTest would also
        // remove the installed page factory, which the next case still needs for its page.
        OutputPageTest::TearDown();
        page = nullptr;
        wizard = nullptr;
        workspace = nullptr;
    }
}

// A pose counts when it is taught in the transform inputs or enabled in the stored configuration.
// The first case has a pose of each kind and still shows two errors, because one source is
// missing.
TEST_F(TransformTest, compensationIconsNeedThreeSourcesAndATaughtPose)
{
    struct Case
    {
        const char *name;
        int filled; // of the three stored sources
        bool visualTaught; // in the transform inputs
        bool endStored; // in the stored configuration
        bool visualOk;
        bool endOk;
    };
    const Case cases[] = {
        { "two of three sources", 2, true, true, false, false },
        { "visual taught", 3, true, false, true, false },
        { "end stored", 3, false, true, false, true },
        { "no pose", 3, false, false, false, false },
    };
    const QImage success = QPixmap(":/image/resources/image/msgbox/icon_success_default.png").toImage();
    const QImage error = QPixmap(":/image/resources/image/msgbox/icon_error_default.png").toImage();
    // If the icons could not be loaded, the images would be null and equal, and the comparisons
    // below would prove nothing.
    ASSERT_FALSE(success.isNull());
    ASSERT_NE(success, error);
    makeBarePage();
    page->refreshView(0);
    const auto icon = [this](const char *name) {
        const QLabel *label = page->coordinateFilePanel()->findChild<QLabel *>(QLatin1String(name));
        return label ? label->pixmap(Qt::ReturnByValue).toImage() : QImage();
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        om::FormatViewData &data = display();
        // The list has three entries in all cases, so what counts is that each source has a uuid.
        // With filled at 2 the third is blank.
        data.compensationViewData.compensationSourceDataItemList.resize(3);
        for (int i = 0; i < 3; ++i)
            data.compensationViewData.compensationSourceDataItemList[i].sourceUuid
                = i < c.filled ? "source-" + std::to_string(i) : std::string();
        // All four flags are written each time, because the page is shared and a flag from the
        // case before would change the icons.
        data.compensationTransformData.visualTeachingData.visualTeachingEnable = c.visualTaught;
        data.compensationViewData.visualTeachingData.visualTeachingEnable = false;
        data.compensationTransformData.endTeachingData.endTeachingEnable = false;
        data.compensationViewData.endTeachingData.endTeachingEnable = c.endStored;

        Q_EMIT page->coordinateFilePanel()->signalShowCompensationIcon();

        EXPECT_EQ(icon("labelVisualCompState"), c.visualOk ? success : error);
        EXPECT_EQ(icon("labelEndCompState"), c.endOk ? success : error);
    }
}

TEST_F(TransformTest, theWizardButtonsConfirmTheSubPageTheyWereLentTo)
{
    struct Case
    {
        int pageIndex;
        bool confirmed;
        QStringList seen;
        bool panelShown;
    };
    // Pages 0 to 3 and 6 give the buttons back, whether confirmed or cancelled. Cancelling page 6
    // also drops the compensation and brings the panel back. Page 7 keeps or drops the teaching
    // data, and 4, 5 and 8 cause none of the logged signals.
    const Case cases[] = {
        { 0, true, { "reinstalled" }, false },
        { 1, false, { "reinstalled" }, false },
        { 2, true, { "reinstalled" }, false },
        { 3, false, { "reinstalled" }, false },
        { 4, true, {}, false },
        { 5, true, {}, false },
        { 6, false, { "compensation dropped", "reinstalled" }, true },
        { 7, true, { "teaching kept" }, false },
        { 7, false, { "teaching dropped" }, false },
        { 8, true, {}, false }, // the first state tab borrows no buttons
    };
    makeBarePage();
    page->refreshView(0);
    om::FormatWidget *format = formatPage();
    // Only a request with isReuse off is logged, since that is the one that puts the buttons back.
    // A request to lend them out is passed over.
    QObject::connect(format, &om::FormatWidget::signalBtnReuseRequest, page, [this](BtnReuseBody body) {
        if (!body.isReuse)
            log << "reinstalled";
    });
    QObject::connect(format, &om::FormatWidget::signalClearCompensationDataDisplay, page,
                     [this] { log << "compensation dropped"; });
    QObject::connect(format, &om::FormatWidget::signalSaveTeachingDataDisplay, page,
                     [this] { log << "teaching kept"; });
    QObject::connect(format, &om::FormatWidget::signalClearTeachingDataDisplay, page,
                     [this] { log << "teaching dropped"; });
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.pageIndex << (c.confirmed ? " confirmed" : " cancelled"));
        log.clear();
        // Hidden before each call, so a visible panel can only come from the case being checked.
        page->coordinateFilePanel()->hide();

        page->onWizardButtonClicked(BtnReuseBody { QString(), QString(), true, c.pageIndex }, c.confirmed);

        QStringList seen = log;
        // A signal may come more than once for one click. Repeats are dropped, while the order in
        // which the entries first came is still compared.
        seen.removeDuplicates();
        EXPECT_EQ(seen, c.seen);
        // isHidden() reports whether the panel itself was hidden, so the check also works when the
        // window around it is not on screen.
        EXPECT_EQ(!page->coordinateFilePanel()->isHidden(), c.panelShown);
    }
}
