// The wizard's camera step in the program over the emulated sensor: the sensor's light panel, a slider drag that the
// sensor follows at a bounded rate, and the step check that keeps the user on the step.
#include "sensornetworkfixture.h"

#include "app/kavrinpages.h"
#include "support/emulator/sensorconfiguration.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>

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

    template<typename T> T *inWorkspace(const char *name) const
    {
        return workspace(1) ? workspace(1)->findChild<T *>(QLatin1String(name)) : nullptr;
    }

    QList<QJsonObject> cameraSets() const
    {
        QList<QJsonObject> sets;
        for (const QJsonObject &message : sensor->receivedWithOrder(QStringLiteral("Set")))
            sets.append(message.value("Camera").toObject());
        return sets;
    }
};

TEST_F(CameraStepTest, editingTheProjectOpensTheSensorsCameraControls)
{
    window->slotConnectDevice(sensorRecord(), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return workspace(1) && workspace(1)->isConnected() && !maskShown(); }, 8000));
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
    sensor->clearReceived();
    auto *exposure = inWorkspace<QSlider>("horizontalSliderExposure");
    for (int step = 1; step <= 40; ++step) {
        exposure->setValue(1000 + step * 25);
        QTest::qWait(25);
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

} // namespace
} // namespace kavrin::test
