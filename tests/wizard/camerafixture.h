// The wizard's real camera page in a workspace over the emulated sensor, with its send timers driven by the test.
#pragma once

#include "wizardfixture.h"

#include "support/emulator/cameraresponder.h"
#include "wizard/camerasettingpage.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

namespace kavrin::test {

class CameraPageTest : public WizardTest
{
protected:
    // Long enough that no send timer fires by itself: the tests fire them (virtual time).
    static constexpr int FarSendDelayMs = 600000;

    CameraPageTest() { recordingCamera = false; }

    void SetUp() override
    {
        WizardTest::SetUp();
        if (HasFatalFailure())
            return;
        page = dynamic_cast<CameraSettingPage *>(wizard->cameraStep());
        ASSERT_NE(page, nullptr);
        page->setSendDelayForTesting(FarSendDelayMs);
        // A coarse timer may run 5 % long, which would hide whether a change restarted it.
        for (QTimer *sendTimer : page->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
            sendTimer->setTimerType(Qt::PreciseTimer);
        page->setRequestTimeoutForTesting(TimeoutMs);
        cameraSensor = std::make_unique<emulator::CameraResponder>(*sensor);
        page->refreshPage();
        sensor->clearReceived();
        log.clear();
    }

    void TearDown() override
    {
        cameraSensor.reset();
        WizardTest::TearDown();
    }

public:
    using WizardTest::config;
    using WizardTest::project;

    // Changes the sensor's own record before the workspace loads it.
    void setDeviceInfo(const char *key, const QJsonValue &value)
    {
        QJsonObject info = responder->configuration().value("DeviceInfo").toObject();
        info.insert(QLatin1String(key), value);
        responder->configuration().insert("DeviceInfo", info);
    }

    template<typename T> T *child(const char *name) const
    {
        T *widget = page->findChild<T *>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QTimer *timer(const char *name) const { return child<QTimer>(name); }
    // What the timer does when its interval ends.
    static void fire(QTimer *timer)
    {
        timer->stop();
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    }
    bool anyTimerActive() const
    {
        for (QTimer *t : page->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (t->isActive())
                return true;
        }
        return false;
    }
    // The "Camera" objects of the Set requests the sensor received, in order.
    QList<QJsonObject> cameraSets() const
    {
        QList<QJsonObject> sets;
        for (const QJsonObject &message : received("Set"))
            sets.append(message.value("Camera").toObject());
        return sets;
    }

    CameraSettingPage *page = nullptr;
    std::unique_ptr<emulator::CameraResponder> cameraSensor;
};

} // namespace kavrin::test
