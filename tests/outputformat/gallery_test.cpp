// Gallery: the output format page over a default configuration, alone and in a wizard-sized window, on every tab and
// page, with the program's style sheet, in every language and on two screens (set KAVRIN_GALLERY_DIR to keep them).
#include "outputformat/formatwidget.h"

#include "outputmodel/formatview.h"

#include "appstyle.h"

#include "projects/projectsresources.h"
#include "widgets/kitdialogsresources.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace om = dravel::om;

namespace {

// Shows every tab of the basic page, then the two extension pages, saving one picture each.
void grabEveryPage(QWidget *window, om::FormatWidget *page, const QString &folder, const QString &stem)
{
    auto *tabs = page->findChild<QTabWidget *>(QStringLiteral("tabWidgetOutStatus"));
    auto *pages = page->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    ASSERT_NE(tabs, nullptr);
    ASSERT_NE(pages, nullptr);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        pages->setCurrentIndex(0);
        tabs->setCurrentIndex(tab);
        QTest::qWait(20);
        EXPECT_TRUE(window->grab().save(QDir(folder).filePath(QStringLiteral("%1_tab%2.png").arg(stem).arg(tab))));
    }
    for (int extension = 1; extension < pages->count(); ++extension) {
        pages->setCurrentIndex(extension);
        QTest::qWait(20);
        const QString name = QStringLiteral("%1_extension%2.png").arg(stem).arg(extension);
        EXPECT_TRUE(window->grab().save(QDir(folder).filePath(name)));
    }
    pages->setCurrentIndex(0);
    tabs->setCurrentIndex(0);
}

} // namespace

TEST(OutputFormatGallery, showsEveryTabAloneAndInAWizardSizedWindow)
{
    QTemporaryDir fallback;
    const QString root = qEnvironmentVariableIsSet("KAVRIN_GALLERY_DIR") ? qEnvironmentVariable("KAVRIN_GALLERY_DIR")
                                                                         : fallback.path();
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    initProjectsResources(); // the edit icon
    initKitDialogsResources(); // the teaching pose hint
    om::FormatView view = om::buildFormatView(om::FormatViewSources {});
    for (const char *language : { "zh", "en", "jp" }) {
        ASSERT_TRUE(kittest::installTranslation(QLatin1String(language))) << language;
        const QString folder = QDir(root).filePath(QStringLiteral("outputformat/%1").arg(QLatin1String(language)));
        QDir().mkpath(folder);
        {
            om::FormatWidget page(false);
            page.resize(371, 800);
            page.clearWidgets();
            page.installStateViews(view);
            page.installFormatView(view);
            page.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
            grabEveryPage(&page, &page, folder, QStringLiteral("page_371x800"));
        }
        for (const QSize size : { QSize(1366, 768), QSize(1920, 1080) }) {
            QWidget window;
            window.setObjectName(QStringLiteral("galleryPage"));
            window.setAttribute(Qt::WA_StyledBackground);
            window.setStyleSheet(QStringLiteral("#galleryPage{background:#121820;}"));
            window.resize(size);
            auto *layout = new QHBoxLayout(&window);
            layout->addStretch(1);
            auto *page = new om::FormatWidget(false, &window);
            page->setFixedWidth(size.width() * 503 / 1440);
            layout->addWidget(page);
            page->clearWidgets();
            page->installStateViews(view);
            page->installFormatView(view);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            grabEveryPage(&window, page, folder, QStringLiteral("wizard_%1x%2").arg(size.width()).arg(size.height()));
        }
    }
    ASSERT_TRUE(kittest::installTranslation(QStringLiteral("zh")));
    qApp->setStyleSheet(QString());
}
