// Gallery: the template edit panel and the tool edit host with the program's style sheet, in every language and two
// screens.
#include "support/facecontrast.h"
#include "support/textfit.h"
#include "support/toolpage/pagetraitstable.h"
#include "support/toolpage/recordingimagepage.h"
#include "support/toolpage/testtoolpage.h"
#include "widgets/appstyle.h"

#include "app/kavrinpages.h"
#include "model/configdata.h"
#include "model/toolnames.h"
#include "tooledit/defaulttoolpage.h"
#include "tooledit/templateeditwidget.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolpagefactory.h"
#include "tooledit/toolselectdialog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <tuple>

using namespace kavrin::test;

// Renders the edit panel, the tool host and the tool list with its add dialog as pictures, and
// checks the state they show along the way. The three tests share one shape: style sheet first,
// then for each language and window size a fresh window with an image area beside the widget,
// which is exposed before it is grabbed. The style sheet and the page registry belong to the whole
// process, so each test puts back what it changed at its end.
TEST(TemplateEditGallery, rendersBothEditPagesBesideAnImageArea)
{
    // Removed with its content when the test returns, so pictures survive a run only if
    // KAVRIN_GALLERY_DIR names a folder.
    QTemporaryDir fallback;
    const QString root = qEnvironmentVariableIsSet("KAVRIN_GALLERY_DIR") ? qEnvironmentVariable("KAVRIN_GALLERY_DIR")
                                                                         : fallback.path();
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    for (const char *language : { "zh", "en", "jp" }) {
        // Installed before the widgets are made, so texts they translate while being built come
        // out in this language.
        ASSERT_TRUE(kittest::installTranslation(QLatin1String(language))) << language;
        const QString folder = QDir(root).filePath(QStringLiteral("tooledit/%1").arg(QLatin1String(language)));
        QDir().mkpath(folder);
        for (const QSize size : { QSize(1366, 768), QSize(1920, 1080) }) {
            // Declared before the window, so it is destroyed after it; the panel holds a pointer
            // to it until the window deletes its children.
            RecordingImagePage imagePage;
            QWidget window;
            window.setObjectName(QStringLiteral("galleryPage"));
            // Lets the widget paint the background its style sheet gives. The rule names the
            // object, so the colour is not passed on to the child widgets.
            window.setAttribute(Qt::WA_StyledBackground);
            window.setStyleSheet(QStringLiteral("#galleryPage{background:#121820;}"));
            window.resize(size);
            auto *layout = new QHBoxLayout(&window);
            auto *image = new QWidget(&window);
            image->setStyleSheet(QStringLiteral("background:#060D15;"));
            // The stretch of 1 gives the image area all the width that the fixed panel leaves.
            layout->addWidget(image, 1);
            auto *panel = new TemplateEditWidget(&imagePage, &window);
            panel->setFixedWidth(400);
            layout->addWidget(panel);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            // May live on the stack because sendEvent delivers at once and does not take
            // ownership; postEvent would need it on the heap.
            QEvent change(QEvent::LanguageChange);
            QApplication::sendEvent(panel, &change);

            // Enters template editing through the panel's own signal, with no host around it to do
            // so.
            Q_EMIT panel->signalTemplateEditEnter();
            const QString stem = QStringLiteral("template_edit_%1x%2").arg(size.width()).arg(size.height());
            // A failed save is reported but does not stop the loop, so the other pictures are
            // still written. The size in the name keeps the two screens apart, as in
            // template_edit_1366x768.png.
            EXPECT_TRUE(window.grab().save(QDir(folder).filePath(stem + QStringLiteral(".png"))));
            // click() runs the connected slots before it returns, so the page can be checked on
            // the next line.
            panel->findChild<QPushButton *>(QStringLiteral("pushButton_edge_erase_enter"))->click();
            EXPECT_EQ(panel->findChild<QStackedWidget *>()->currentWidget()->objectName(), "page_edge_erase");
            const QString erase = QStringLiteral("edge_erase_%1x%2").arg(size.width()).arg(size.height());
            EXPECT_TRUE(window.grab().save(QDir(folder).filePath(erase + QStringLiteral(".png"))));
        }
    }
    // The style sheet is set on the application, so left in place it would change the widgets of
    // later tests in this process.
    qApp->setStyleSheet(QString());
}

// Shows the host with two types of tool page. The pages are TestToolPage objects made through the
// factory, so the picture depends on the traits given here and not on the real pages.
TEST(ToolEditGallery, rendersTheHostWithItsTestAreaAndTheOnlinePanel)
{
    QTemporaryDir fallback;
    const QString root = qEnvironmentVariableIsSet("KAVRIN_GALLERY_DIR") ? qEnvironmentVariable("KAVRIN_GALLERY_DIR")
                                                                         : fallback.path();
    for (int type : { 4, 31 }) {
        // The type is captured by value, because the maker runs long after this loop variable is
        // gone.
        ToolPageFactory::registerPage(type, [type](auto config, auto link, IToolImagePage *page) {
            auto made = std::make_shared<TestToolPage>(config, link, page);
            // The constructor sets the counter type for every page, so the real type has to be put
            // in afterwards. The traits come last, since they are chosen by type and level.
            made->tool_type = type;
            made->setTraits(standInTraits(type, made->tool_level));
            return made;
        });
    }
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    auto config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    for (const char *language : { "zh", "en", "jp" }) {
        ASSERT_TRUE(kittest::installTranslation(QLatin1String(language))) << language;
        const QString folder = QDir(root).filePath(QStringLiteral("tooledit/%1").arg(QLatin1String(language)));
        QDir().mkpath(folder);
        for (const QSize size : { QSize(1366, 768), QSize(1920, 1080) }) {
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
            // There is no hub here, and TestToolPage::sendTest uses its hub without a check, so
            // nothing in this test may start a test run.
            auto *host = new ToolEditPage(config, nullptr, &imagePage, &window);
            // Takes 503 parts of 1440 of the window width: 477 pixels at 1366 and 670 at 1920. The
            // multiplication must come first, as 503 / 1440 alone is 0 in integers.
            host->setFixedWidth(size.width() * 503 / 1440);
            layout->addWidget(host);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            for (int type : { 4, 31 }) {
                // One host is switched from type to type, so the second picture also shows that
                // the first page has given way. The blank record opens a new tool.
                host->updateWindows(type, XStruct::ToolData());
                const QString stem
                    = QStringLiteral("tool_host_%1_%2x%3").arg(type).arg(size.width()).arg(size.height());
                EXPECT_TRUE(window.grab().save(QDir(folder).filePath(stem + QStringLiteral(".png"))));
            }
        }
    }
    qApp->setStyleSheet(QString());
    // An empty maker takes the type out again; the registry outlives the test and would otherwise
    // hand these pages to later ones.
    for (int type : { 4, 31 })
        ToolPageFactory::registerPage(type, {});
}

// Lists seven tools of different types in one template, then opens the add dialog for two camera
// models. Unlike the host test it uses the installed pages, as the dialog's offer depends on them.
TEST(ToolListGallery, rendersTheListWithSeveralRowKindsAndTheAddToolDialog)
{
    QTemporaryDir fallback;
    const QString root = qEnvironmentVariableIsSet("KAVRIN_GALLERY_DIR") ? qEnvironmentVariable("KAVRIN_GALLERY_DIR")
                                                                         : fallback.path();
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    auto config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    DeviceInfo info;
    info.img_width = 1280;
    info.img_height = 1024;
    config->setDeviceInfo(info);
    ProjectConfig project;
    XStruct::TemplateData templ;
    templ.Uuid = QStringLiteral("T1");
    XStruct::ElementData element;
    const int types[] = { 3, 6, 4, 19, 21, 26, 25 };
    for (int type : types) {
        XStruct::ToolData tool;
        // Built from the type, so the uuids differ as long as no type is listed twice.
        tool.Uuid = QStringLiteral("tool-%1").arg(type);
        tool.Type = type;
        tool.Name = XEnum::toolTypeName(XEnum::ToolType(type)) + QStringLiteral("1");
        tool.UseMainImage = false;
        element.ToolDataList.append(tool);
    }
    // The lists store copies, so the project is built from the inside out: a tool appended to
    // element after this line would not reach the project.
    templ.ElementList = { element };
    project.TemplateList = { templ };
    // Has to equal the uuid of the template above, or the current template would not be the one
    // with the tools.
    project.CurrentTemplateId = QStringLiteral("T1");
    config->setCurrentProjectConfig(project);
    ModelDetailInfo mxc;
    mxc.model = QStringLiteral("MXC");
    mxc.modelNumber = 3;
    ModelDetailInfo mza;
    mza.model = QStringLiteral("MZA");
    // The dialog offers only the types with a page.
    installKavrinPages();

    for (const char *language : { "zh", "en", "jp" }) {
        ASSERT_TRUE(kittest::installTranslation(QLatin1String(language))) << language;
        const QString folder = QDir(root).filePath(QStringLiteral("tooledit/%1").arg(QLatin1String(language)));
        QDir().mkpath(folder);
        for (const QSize size : { QSize(1366, 768), QSize(1920, 1080) }) {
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
            auto *list = new DefaultToolPage(config, nullptr, &imagePage, &window);
            list->setFixedWidth(size.width() * 503 / 1440);
            layout->addWidget(list);
            // Filled before the window is shown, so the grab already holds the rows.
            list->refreshPage();
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            const QString stem = QStringLiteral("tool_list_%1x%2").arg(size.width()).arg(size.height());
            EXPECT_TRUE(window.grab().save(QDir(folder).filePath(stem + QStringLiteral(".png"))));
            // The rows' icon buttons have names a screen reader says.
            EXPECT_EQ(unnamedIconButtons(list).join('\n').toStdString(), "") << language << " " << stem.toStdString();

            // Each family's dialog: the first family's full model with its five tabs, the second's reader with three.
            for (const auto &[family, model, tabCount] :
                 { std::tuple { "mxc", mxc, 5 }, std::tuple { "mza", mza, 3 } }) {
                // A new dialog for each family, so neither tabs nor a choice carry over from the
                // one before.
                ToolSelectDialog dialog(model, 0);
                dialog.setWorkspaceConfig(config);
                dialog.initGroupTabs();
                dialog.show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
                // Every tab the user can choose, with its tiles' names whole and the chosen tab readable.
                QWidget *tabs = dialog.findChild<QWidget *>(QStringLiteral("widget_tool_option"));
                // An assertion that ends the test, because the loop below would go through a null
                // pointer.
                ASSERT_NE(tabs, nullptr);
                int shown = 0;
                for (QPushButton *tab : tabs->findChildren<QPushButton *>()) {
                    // Tabs the model does not offer are hidden, not counted and not clicked.
                    // isVisible() is true only once the dialog itself is shown, so this loop must
                    // follow the wait above.
                    if (!tab->isVisible())
                        continue;
                    tab->click();
                    // shown rises for visible tabs only, so the names have no gaps: five tabs give
                    // add_tool_mxc_1366x768_tab0 to tab4.
                    const QString dialogStem = QStringLiteral("add_tool_%1_%2x%3_tab%4")
                                                   .arg(QLatin1String(family))
                                                   .arg(size.width())
                                                   .arg(size.height())
                                                   .arg(shown++);
                    // Kept as text because shown has already moved on; the language is added since
                    // the file name lacks it.
                    const std::string at = (QLatin1String(language) + QLatin1Char(' ') + dialogStem).toStdString();
                    EXPECT_TRUE(saveReadableGrab(&dialog, QDir(folder).filePath(dialogStem + QStringLiteral(".png"))))
                        << at;
                    // Comparing the joined texts with an empty string makes a failure print the
                    // texts that are cut, not just their number.
                    EXPECT_EQ(cutTexts(&dialog).join('\n').toStdString(), "") << at;
                }
                // Catches a tab that has gone missing as well as one too many; without it a dialog
                // with no visible tab would pass.
                EXPECT_EQ(shown, tabCount) << language << " " << family;
            }
        }
    }
    qApp->setStyleSheet(QString());
    // Covers the whole range of types, None included, because installKavrinPages registered more
    // than this test names.
    for (int type = 0; type <= int(XEnum::ToolType::None); ++type)
        ToolPageFactory::registerPage(type, {});
}
