// Gallery: every registered tool page in the tool edit host beside a real image view, and the width page's edge
// setting view, with the program's style sheet, in every language and two screens.
#include "support/toolpage/gallerywindow.h"
#include "widgets/appstyle.h"

#include "imageview/roigraphicsview.h"
#include "model/configdata.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolpagefactory.h"
#include "tooledit/toolwidget.h"
#include "toolpages/toolpages.h"
#include "widgets/modalexec.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace kavrin::test;

TEST(ToolPagesGallery, rendersEveryPageAndTheEdgeSettingView)
{
    QTemporaryDir fallback;
    const QString root = qEnvironmentVariableIsSet("KAVRIN_GALLERY_DIR") ? qEnvironmentVariable("KAVRIN_GALLERY_DIR")
                                                                         : fallback.path();
    // A new tool's default ROI asks for a test, which has no sensor here: its message boxes are answered.
    ModalExec::setAnswerProviderForTesting([](const ModalRequest &) { return 1; });
    registerToolPages();
    const QList<int> types = ToolPageFactory::creators().keys();
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    auto config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    DeviceInfo info;
    info.img_width = 640;
    info.img_height = 480;
    info.channels = 1;
    config->setDeviceInfo(info);
    for (const char *language : { "zh", "en", "jp" }) {
        ASSERT_TRUE(kittest::installTranslation(QLatin1String(language))) << language;
        const QString folder = QDir(root).filePath(QStringLiteral("toolpages/%1").arg(QLatin1String(language)));
        QDir().mkpath(folder);
        for (const QSize size : { QSize(1366, 768), QSize(1920, 1080) }) {
            GalleryWindow gallery(config, size, QSize(640, 480));
            ToolEditPage *host = gallery.host;
            QWidget &window = gallery.window;
            ASSERT_TRUE(gallery.exposed());
            for (int type : types) {
                XStruct::ToolData tool;
                tool.Type = type;
                tool.Name = QStringLiteral("<b>%1</b>").arg(type);
                host->updateWindows(type, tool);
                QTest::qWait(50);
                const QString stem = QStringLiteral("page_%1_%2x%3").arg(type).arg(size.width()).arg(size.height());
                EXPECT_TRUE(window.grab().save(QDir(folder).filePath(stem + QStringLiteral(".png"))));
            }
            const int width = int(XEnum::ToolType::WidthDetection);
            host->updateWindows(width, XStruct::ToolData());
            host->toolPage(width)->findChild<QPushButton *>(QStringLiteral("pushButton_enter_edge_setting"))->click();
            QTest::qWait(50);
            const QString stem = QStringLiteral("width_edge_setting_%1x%2").arg(size.width()).arg(size.height());
            EXPECT_TRUE(window.grab().save(QDir(folder).filePath(stem + QStringLiteral(".png"))));
        }
    }
    qApp->setStyleSheet(QString());
    ModalExec::setAnswerProviderForTesting({});
    for (int type : types)
        ToolPageFactory::registerPage(type, {});
}
