// Gallery: the edge pages with the program's style sheet, in every language and two screens.
#include "testtoolpage.h"
#include "widgets/appstyle.h"

#include "model/configdata.h"
#include "tooledit/algorithmtestresult.h"
#include "toolpages/edgecounter.h"
#include "toolpages/edgehasornot.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QTemporaryDir>
#include <QTest>

using namespace kavrin::test;

TEST(ToolPagesGallery, rendersEachPageBesideAnImageArea)
{
    QTemporaryDir fallback;
    const QString root = qEnvironmentVariableIsSet("KAVRIN_GALLERY_DIR") ? qEnvironmentVariable("KAVRIN_GALLERY_DIR")
                                                                         : fallback.path();
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    auto config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    XStruct::ToolData record;
    record.Uuid = QStringLiteral("tool-1");
    record.Name = QStringLiteral("<b>A</b>");
    for (const char *language : { "zh", "en", "jp" }) {
        ASSERT_TRUE(kittest::installTranslation(QLatin1String(language))) << language;
        const QString folder = QDir(root).filePath(QStringLiteral("toolpages/%1").arg(QLatin1String(language)));
        QDir().mkpath(folder);
        for (const QSize size : { QSize(1366, 768), QSize(1920, 1080) }) {
            for (int which = 0; which < 2; ++which) {
                RecordingImagePage imagePage;
                QWidget window;
                window.setObjectName(QStringLiteral("galleryPage"));
                window.setAttribute(Qt::WA_StyledBackground);
                window.setStyleSheet(QStringLiteral("#galleryPage{background:#121820;}"));
                window.resize(size);
                auto *layout = new QHBoxLayout(&window);
                auto *image = new QWidget(&window);
                image->setStyleSheet(QStringLiteral("background:#060D15;"));
                layout->addWidget(image, 1);
                ToolWidget *page = which == 0
                    ? static_cast<ToolWidget *>(new EdgeCounter(config, nullptr, &imagePage, &window))
                    : static_cast<ToolWidget *>(new EdgeHasOrNot(config, nullptr, &imagePage, &window));
                page->setFixedWidth(462);
                layout->addWidget(page);
                window.show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
                QEvent change(QEvent::LanguageChange);
                QApplication::sendEvent(page, &change);
                page->updateWindows(record, QStringLiteral("T1"), record.Uuid, false);
                XStruct::AlgorithmTestResult result;
                result.AlgorCost = 123456;
                page->updateResultInfo(result);
                const QString stem = QStringLiteral("%1_%2x%3")
                                         .arg(which == 0 ? "edge_counter" : "edge_has_or_not")
                                         .arg(size.width())
                                         .arg(size.height());
                EXPECT_TRUE(window.grab().save(QDir(folder).filePath(stem + QStringLiteral(".png"))));
            }
        }
    }
    qApp->setStyleSheet(QString());
}
