// The next tool opens on a clean picture in the program, over the emulated sensor: after a tool's test showed it
// failing (its overlay, the communication result line and the NG label), the next tool, added or opened from the
// list, shows the picture without any of them, as the user sees it; and a tool added after the project ran shows no
// verdict of the run.
#include "tooljourneyfixture.h"

#include "imageview/renderscheduler.h"
#include "imageview/roigraphicsview.h"
#include "results/formimage.h"
#include "support/emulator/sensorconfiguration.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolsettingpage.h"

#include <QImage>
#include <QLabel>

namespace kavrin::test {
namespace {

// How the user leaves the failing tool and opens the next one.
struct Sequence
{
    const char *name;
    bool stoppedBeforeConfirm; // else "确定" ends the running test
    bool nextAddedByTile; // else the next tool is opened from its row
};

void PrintTo(const Sequence &sequence, std::ostream *out)
{
    *out << sequence.name;
}

// The picture of the tool step and the result read-outs over it.
class ToolPictureTest : public ToolJourneyTest
{
protected:
    void SetUp() override
    {
        ToolJourneyTest::SetUp();
        // The pixels of the pictures are counted: results that stay the same from one to the next.
        if (responder)
            responder->setResultsConstant(true);
    }

    void prepareConfiguration(QJsonObject &configuration) override
    {
        configuration = emulator::allFamiliesConfiguration(identity, responder->imageSize());
    }

    RoiGraphicsView *view() const { return imagePage()->view(); }

    // The rendered picture once every render asked for so far is on show.
    QImage settledPicture() const
    {
        const quint64 asked = view()->renderScheduler().lastScheduledJob();
        if (!QTest::qWaitFor([&] { return view()->renderScheduler().lastShownJob() >= asked; }, 5000))
            return QImage();
        return view()->renderedPixmap().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Pixels of the area where the rendered picture is not the grey camera picture: an overlay's colour, or only
    // the red of a failure.
    static int colouredPixels(const QImage &rendered, const QRect &area, bool redOnly = false)
    {
        int count = 0;
        const QRect inside = area.intersected(rendered.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QRgb pixel = rendered.pixel(x, y);
                const int spread = redOnly ? qRed(pixel) - qMax(qGreen(pixel), qBlue(pixel))
                                           : qMax(qAbs(qRed(pixel) - qGreen(pixel)), qAbs(qRed(pixel) - qBlue(pixel)));
                count += spread > 60 ? 1 : 0;
            }
        }
        return count;
    }

    bool labelShown(const char *name) const
    {
        auto *widget = imagePage()->findChild<QWidget *>(QLatin1String(name));
        return widget && widget->isVisible();
    }

    // The badge over the picture says NG.
    bool ngBadgeShown() const
    {
        return labelShown("ImageView_OK_NG")
            && imagePage()->findChild<QLabel *>("ImageView_OK_NG")->property("status").toString() == "ng";
    }
};

class NextToolPictureTest : public ToolPictureTest, public ::testing::WithParamInterface<Sequence>
{
};

TEST_P(NextToolPictureTest, theNextToolOpensWithoutThePreviousToolsFailureOnThePicture)
{
    const Sequence sequence = GetParam();
    const QString circle = QString::fromLatin1(emulator::DefaultProject::CircleToolUuid);
    const QString presence = QString::fromLatin1(emulator::DefaultProject::FirstToolUuid);
    // Where the circle tool draws (its search area, circles and score), and the line under the picture where the
    // communication result is written.
    const QSize size = responder->imageSize();
    const QRect circleArea = emulator::toolBox(4, 6, size).adjusted(-12, -12, 12, 12);
    const QRect bottomLine(0, size.height() - 30, size.width(), 30);
    responder->setTestsFindTheirTarget(false);
    responder->setResultOutputString(QStringLiteral("圆查找1=NG"));
    openTemplateStep();
    if (HasFatalFailure())
        return;
    ToolSettingPage *tools = toTheToolList();
    ASSERT_NE(tools, nullptr) << boxes.join('|').toStdString();
    ToolEditPage *host = tools->toolEditor();

    // The circle tool's test run: it fails on the picture, the line under it says so and the NG label shows.
    ASSERT_TRUE(openListedTool(tools, circle)) << boxes.join('|').toStdString();
    hostButton(host, "pushButton_test")->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QImage shown = view()->renderedPixmap().toImage().convertToFormat(QImage::Format_RGB32);
            return showsTheTool(circle) && colouredPixels(shown, circleArea, true) > 20
                && colouredPixels(shown, bottomLine) > 20 && ngBadgeShown();
        },
        5000))
        << boxes.join('|').toStdString();
    if (sequence.stoppedBeforeConfirm)
        hostButton(host, "pushButton_test")->click();
    hostButton(host, "pushButton_confirm")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 0; }, 5000)) << boxes.join('|').toStdString();

    // The next tool opens on the picture without the circle tool's failure. A new tool's default region (the
    // middle of the picture) reaches into the circle tool's area, where its own result draws in green.
    responder->setTestsFindTheirTarget(true);
    responder->setResultOutputString(QString());
    if (sequence.nextAddedByTile) {
        answerWithTheTile(int(XEnum::ToolType::EdgeHasOrNot));
        tools->toolList()->findChild<QPushButton *>("pushButton_tools")->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 1; }, 5000)) << boxes.join('|').toStdString();
    } else {
        ASSERT_TRUE(openListedTool(tools, presence)) << boxes.join('|').toStdString();
    }
    const QImage opened = settledPicture();
    ASSERT_FALSE(opened.isNull());
    EXPECT_EQ(colouredPixels(opened, circleArea, true), 0);
    EXPECT_EQ(colouredPixels(opened, bottomLine), 0);
    // A new tool's own first test may already have shown its OK; nothing of the circle tool's count stays.
    EXPECT_FALSE(ngBadgeShown());
    EXPECT_FALSE(labelShown("ImageView_Result_No"));
    EXPECT_FALSE(labelShown("Measure_Result"));
}

const Sequence sequences[] = {
    { "StoppedThenAddedByTile", true, true },
    { "ConfirmedRunningThenAddedByTile", false, true },
    { "StoppedThenOpenedFromItsRow", true, false },
    { "ConfirmedRunningThenOpenedFromItsRow", false, false },
};
INSTANTIATE_TEST_SUITE_P(Sequences, NextToolPictureTest, ::testing::ValuesIn(sequences),
                         [](const ::testing::TestParamInfo<Sequence> &info) { return info.param.name; });

// The model the emulated sensor reports: one of each sensor family.
class RunThenNewToolTest : public ToolPictureTest, public ::testing::WithParamInterface<const char *>
{
protected:
    RunThenNewToolTest() { sensorModel = QLatin1String(GetParam()); }
};

TEST_P(RunThenNewToolTest, aToolAddedAfterTheProjectRanShowsNoVerdictOfTheRun)
{
    const QSize size = responder->imageSize();
    const QRect bottomLine(0, size.height() - 30, size.width(), 30);
    // The project runs on the home page until its badge and communication result show.
    responder->setResultOutputString(QStringLiteral("OK"));
    window->slotConnectDevice(sensorRecord(), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return workspace(1) && workspace(1)->isConnected() && !maskShown(); }, 60000));
    QPushButton *run = inWorkspace<QPushButton>("pushButton_run_or_stop");
    ASSERT_NE(run, nullptr);
    run->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return labelShown("ImageView_OK_NG")
                && !imagePage()->findChild<QLabel *>("ImageView_OK_NG")->property("status").toString().isEmpty();
        },
        10000))
        << boxes.join('|').toStdString();
    run->click();
    responder->setResultOutputString(QString());

    // A pattern presence tool, which tests nothing until its template is drawn, added on the tool step.
    answer = [](const ModalRequest &request) {
        return request.kind == QLatin1String("ToolSelectDialog") ? int(XEnum::ToolType::FigureHasOrNot) : 1;
    };
    inWorkspace<QPushButton>("pushButton_edit_current_template")->click();
    wizard = dynamic_cast<SettingManagePage *>(workspace(1)->settingWizard());
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 1; }, 5000)) << boxes.join('|').toStdString();
    ToolSettingPage *tools = toTheToolList();
    ASSERT_NE(tools, nullptr) << boxes.join('|').toStdString();
    tools->toolList()->findChild<QPushButton *>("pushButton_tools")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 1; }, 5000)) << boxes.join('|').toStdString();
    const QImage opened = settledPicture();
    ASSERT_FALSE(opened.isNull());
    // Whatever the picture shows again later, the badge holds no verdict until the tool's own result.
    auto *badge = imagePage()->findChild<QLabel *>("ImageView_OK_NG");
    EXPECT_FALSE(badge->isVisible()) << badge->property("status").toString().toStdString();
    EXPECT_TRUE(badge->property("status").toString().isEmpty()) << badge->property("status").toString().toStdString();
    EXPECT_EQ(colouredPixels(opened, bottomLine), 0);
}

INSTANTIATE_TEST_SUITE_P(Families, RunThenNewToolTest, ::testing::Values("MXC", "MZA"));

} // namespace
} // namespace kavrin::test
