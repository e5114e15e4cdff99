// A small image view over a fresh device configuration, and waits for its renders.
#pragma once

#include "imageview/renderscheduler.h"
#include "imageview/roigraphicsview.h"
#include "model/configdata.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QtTest/QTest>

#include <memory>

namespace kavrin::test {

class ViewFixture : public ::testing::Test
{
protected:
    // channels 3 makes a colour (YUYV) sensor.
    void makeView(QSize size, int channels = 1, const QString &model = QStringLiteral("MXA"))
    {
        config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
        DeviceInfo info;
        info.model = model;
        info.channels = channels;
        info.sizeTimes = channels == 3 ? 2.0 : 1.0;
        info.img_width = size.width();
        info.img_height = size.height();
        config->setDeviceInfo(info);
        view = std::make_unique<RoiGraphicsView>(nullptr, size, config);
    }

    void TearDown() override { view.reset(); }

    // Waits until the newest render scheduled so far has been shown.
    bool waitForRenders(int timeoutMs = 5000)
    {
        return QTest::qWaitFor(
            [this] { return view->renderScheduler().lastShownJob() >= view->renderScheduler().lastScheduledJob(); },
            timeoutMs);
    }

    static QImage filled(QSize size, QColor colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }

    std::shared_ptr<ConfigData> config;
    std::unique_ptr<RoiGraphicsView> view;
};

} // namespace kavrin::test
