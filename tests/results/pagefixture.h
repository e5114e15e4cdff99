// An image page on its own, as a workspace would hold it, with helpers to feed results and find its widgets.
#pragma once

#include "imageview/roigraphicsview.h"
#include "model/commondata.h"
#include "model/configdata.h"
#include "results/formimage.h"
#include "results/ngkeepprocessor.h"
#include "results/offlinetestresultmanager.h"
#include "results/thumbnailwidget.h"
#include "widgets/filechooser.h"
#include "widgets/modalexec.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace kavrin::test {

class PageFixture : public ::testing::Test
{
protected:
    void TearDown() override
    {
        page.reset();
        ModalExec::setAnswerProviderForTesting({});
        FileChooser::setProviderForTesting({});
    }

    void makePage(QSize imageSize = QSize(640, 480), QSize pageSize = QSize(1000, 700))
    {
        config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
        page = std::make_unique<FormImage>(imageSize, config);
        page->resize(pageSize);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    }

    template<typename T = QWidget> T *child(const char *name) const
    {
        T *found = page->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QString text(const char *name) const { return child<QLabel>(name)->text(); }

    // A picture of the page's size whose every pixel has the grey value n.
    QImage picture(int n) const
    {
        QImage image(page->imageSize(), QImage::Format_RGB32);
        image.fill(QColor(n, n, n));
        return image;
    }

    void feed(int n, bool ok)
    {
        page->slotGetParsedData(picture(n), QByteArray(), QJsonObject { { "n", n } }, QJsonArray { n }, ok);
    }

    std::shared_ptr<ConfigData> config;
    std::unique_ptr<FormImage> page;
};

} // namespace kavrin::test
