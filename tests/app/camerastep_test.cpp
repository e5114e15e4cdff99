// The wizard's camera step in the program over the emulated sensor: the sensor's light panel, a slider drag that the
// sensor follows at a bounded rate, the step check that keeps the user on the step, and a lens correction whose
// corrected picture the preview shows.
#include "sensornetworkfixture.h"

#include "app/kavrinpages.h"
#include "calibration/calibrationhandler.h"
#include "core/utils_image.h"
#include "imageview/roigraphicsview.h"
#include "results/formimage.h"
#include "support/emulator/calibrationresponder.h"
#include "support/emulator/sensorconfiguration.h"
#include "wizard/camerasettingpage.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStackedWidget>
#include <QTimer>

namespace kavrin::test {
namespace {

class CameraStepTest : public SensorNetworkTest
{
protected:
    void SetUp() override
    {
        SensorNetworkTest::SetUp();
        if (HasFatalFailure())
            return;
        installKavrinPages();
        responder->configuration() = emulator::demoConfiguration(identity, responder->imageSize());
    }

    QList<QJsonObject> cameraSets() const
    {
        QList<QJsonObject> sets;
        for (const QJsonObject &message : sensor->receivedWithOrder(QStringLiteral("Set")))
            sets.append(message.value("Camera").toObject());
        return sets;
    }

    // The toasts of a failed correction or preview ("连接成功!" may still show from the connection).
    QStringList calibrationToasts() const { return toasts().filter(QRegularExpression(QStringLiteral("失败|标定"))); }
};

TEST_F(CameraStepTest, editingTheProjectOpensTheSensorsCameraControls)
{
    window->slotConnectDevice(sensorRecord(), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return workspace(1) && workspace(1)->isConnected() && !maskShown(); }, 15000));
    QPushButton *edit = inWorkspace<QPushButton>("pushButton_edit_project");
    ASSERT_NE(edit, nullptr);
    edit->click();
    QWidget *camera = inWorkspace<QWidget>("CameraSettingPage");
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return camera->isVisible(); }, 3000));

    // The emulated sensor is an MXC: its four-light picture pad, no single-light picture.
    inWorkspace<QPushButton>("pushButton_light")->click();
    EXPECT_TRUE(inWorkspace<QWidget>("widget_image_mxc")->isVisible());
    EXPECT_FALSE(inWorkspace<QWidget>("widget_image_mxa")->isVisible());

    // A drag of about a second: a handful of requests, the last with the drag's end.
    // The test ends each send interval itself (virtual time), after every eighth change.
    auto *page = inWorkspace<CameraSettingPage>("CameraSettingPage");
    ASSERT_NE(page, nullptr);
    page->setSendDelayForTesting(600000);
    auto *sendTimer = page->findChild<QTimer *>(QStringLiteral("exposureTimer"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(sendTimer, nullptr);
    sensor->clearReceived();
    auto *exposure = inWorkspace<QSlider>("horizontalSliderExposure");
    for (int step = 1; step <= 40; ++step) {
        exposure->setValue(1000 + step * 25);
        if (step % 8 != 0)
            continue;
        ASSERT_TRUE(sendTimer->isActive());
        const int before = int(cameraSets().size());
        sendTimer->stop();
        QMetaObject::invokeMethod(sendTimer, "timeout", Qt::DirectConnection);
        ASSERT_TRUE(QTest::qWaitFor([&] { return cameraSets().size() > before; }, 3000));
    }
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !cameraSets().isEmpty() && cameraSets().last() == QJsonObject { { "Exposure", 2000 } };
        },
        3000));
    EXPECT_GE(cameraSets().size(), 2);
    EXPECT_LE(cameraSets().size(), 8);

    // A communication trigger with no string keeps the user on the step.
    inWorkspace<QPushButton>("pushButton_outer_trigger")->click();
    inWorkspace<QComboBox>("comboBox_outer_trig_type")->setCurrentIndex(1);
    inWorkspace<QLineEdit>("lineEdit_string_text")->clear();
    inWorkspace<QPushButton>("pushButton_next")->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return toasts().contains("触发字符串不可为空"); }, 2000))
        << toasts().join('|').toStdString();
    EXPECT_TRUE(camera->isVisible());
}

TEST_F(CameraStepTest, aLensCorrectionWritesTheCorrectedPictureThatThePreviewThenShows)
{
    // Rows of 30 bytes: a picture kept with padded rows would come back sheared.
    const QSize size(30, 20);
    responder.reset();
    responder = std::make_unique<emulator::WorkspaceResponder>(*sensor, size);
    responder->configuration() = emulator::demoConfiguration(identity, size);
    emulator::CalibrationResponder calibration(*sensor, size);
    const QString corrected = CalibrationHandler::outputFolder() + QLatin1Char('/')
        + QString::fromLatin1(emulator::DefaultProject::Uuid).remove('{').remove('}').remove('-');
    QFile::remove(corrected);

    window->slotConnectDevice(sensorRecord(), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return workspace(1) && workspace(1)->isConnected() && !maskShown(); }, 15000));
    inWorkspace<QPushButton>("pushButton_edit_project")->click();
    auto *camera = inWorkspace<CameraSettingPage>("CameraSettingPage");
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return camera->isVisible(); }, 3000));
    // A failure ends within seconds rather than the program's half hour.
    camera->setCalibrationTimeoutsForTesting(10000, 5000);
    auto *images = dynamic_cast<FormImage *>(workspace(1)->imagePage());
    ASSERT_NE(images, nullptr);
    responder->pushResult();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !images->currentImage().isNull(); }, 3000));

    inWorkspace<QRadioButton>("radioButton_optical")->setChecked(true);
    auto *run = inWorkspace<QPushButton>("pushButton_run_calibration");
    auto *preview = inWorkspace<QPushButton>("pushButton_preview_calibration");
    ASSERT_TRUE(run->isEnabled());
    run->click();
    ASSERT_EQ(calibration.calibrationRequests().size(), 1) << boxes.join('|').toStdString();
    EXPECT_TRUE(calibration.calibrationRequests().first().value("Optical").toBool());
    EXPECT_EQ(calibrationToasts(), QStringList());
    EXPECT_EQ(preview->text(), "退出预览");
    EXPECT_FALSE(inWorkspace<QLabel>("label_result_preview")->text().isEmpty());

    // The sensor's picture as it sent it, row after row.
    QFile file(corrected);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << corrected.toStdString();
    EXPECT_EQ(file.readAll(), emulator::CalibrationResponder::gradient(size));
    file.close();
    const XStruct::CalibrationConfig stored = camera->getCalibrationConfig();
    ASSERT_EQ(stored.Features.size(), 1);
    EXPECT_EQ(stored.Features.first().SavePathUpper, corrected);
    EXPECT_TRUE(stored.PixelToWorldEnable);

    // Out of the state after the run, then the preview: the view shows the corrected picture.
    preview->click();
    EXPECT_EQ(preview->text(), "预览矫正");
    images->view()->setImage(QImage());
    preview->click();
    EXPECT_EQ(calibrationToasts(), QStringList());
    EXPECT_EQ(preview->text(), "退出预览");
    const QImage shown = images->view()->currentImage();
    ASSERT_EQ(shown.size(), size);
    const QImage expected
        = Utils::rawImageToQImage(emulator::CalibrationResponder::gradient(size), size.height(), size.width(), 1.0);
    EXPECT_EQ(shown.convertToFormat(QImage::Format_Grayscale8), expected.convertToFormat(QImage::Format_Grayscale8));
    QFile::remove(corrected);
}

} // namespace
} // namespace kavrin::test
