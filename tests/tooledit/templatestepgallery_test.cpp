// Gallery: the template step with and without its tile, with the program's style sheet, in every language and two
// screens, every text whole and readable.
#include "everytoolpage.h"
#include "support/elidedlabels.h"
#include "support/facecontrast.h"
#include "support/textfit.h"
#include "templatestepfixture.h"
#include "widgets/appstyle.h"

#include <QDir>
#include <QHBoxLayout>
#include <QTemporaryDir>

using namespace kavrin::test;

const auto *const everyToolHasAPage = ::testing::AddGlobalTestEnvironment(new kavrin::test::EveryToolHasAPage);

TEST(TemplateStepGallery, rendersTheStepBesideAnImageArea)
{
    QTemporaryDir fallback;
    // With the variable set the pictures stay in that folder; otherwise they go to a temporary one
    // that is removed when the test ends.
    const QString root = qEnvironmentVariableIsSet("KAVRIN_GALLERY_DIR") ? qEnvironmentVariable("KAVRIN_GALLERY_DIR")
                                                                         : fallback.path();
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    auto config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    DeviceInfo info;
    info.img_width = 4;
    info.img_height = 2;
    info.channels = 1;
    info.sizeTimes = 1.0;
    config->setDeviceInfo(info);
    for (const char *language : { "zh", "en", "jp" }) {
        // The translation is installed before the widgets of this language are built.
        ASSERT_TRUE(kittest::installTranslation(QLatin1String(language))) << language;
        const QString folder = QDir(root).filePath(QStringLiteral("tooledit/%1").arg(QLatin1String(language)));
        QDir().mkpath(folder);
        // The room the program's own window gives the step on a 1366 screen (1024 x 640: the page is 399 x 392
        // there), and a column 380 wide on two full screens.
        const struct
        {
            // The size of the whole window, which also goes into the file name.
            QSize size;
            // The width is always fixed; a height of 0 leaves the height to the layout.
            QSize page;
        } rooms[] = { { QSize(1024, 640), QSize(399, 392) },
                      { QSize(1366, 768), QSize(380, 0) },
                      { QSize(1920, 1080), QSize(380, 0) } };
        for (const auto &[size, room] : rooms) {
            // Three languages, three rooms and two types make 18 pictures.
            for (int type : { 0, 2 }) {
                ProjectConfig project;
                project.Uuid = QStringLiteral("P");
                project.Name = QStringLiteral("P");
                project.Type = type;
                // Only type 0 gets a template, so type 2 shows the step with no tile.
                if (type == 0) {
                    XStruct::ElementData element;
                    // The length 8 is passed explicitly and equals the 4 x 2 one-channel picture
                    // set above.
                    element.SrcRawData
                        = QString::fromLatin1(QByteArray("\x20\x60\xa0\xe0\xe0\xa0\x60\x20", 8).toBase64());
                    XStruct::TemplateData templ;
                    templ.Uuid = QStringLiteral("T");
                    templ.ElementList.append(element);
                    project.TemplateList.append(templ);
                }
                config->setCurrentProjectConfig(project);
                auto workspace = std::make_shared<RecordingStepWorkspace>();
                RecordingTemplateImagePage imagePage;
                // Declared after the workspace and the image page, so it is destroyed before them
                // and takes its child page along while the image page still exists.
                QWidget window;
                window.setObjectName(QStringLiteral("galleryPage"));
                window.setAttribute(Qt::WA_StyledBackground);
                // The id selector keeps this background on the window itself; without it the child
                // widgets would take it too.
                window.setStyleSheet(QStringLiteral("#galleryPage{background:#121820;}"));
                window.resize(size);
                auto *layout = new QHBoxLayout(&window);
                auto *image = new QWidget(&window);
                image->setStyleSheet(QStringLiteral("background:#060D15;"));
                // The stretch of 1 gives the image area all the width that the fixed page leaves.
                layout->addWidget(image, 1);
                auto *page = new TemplateSettingPage(config, nullptr, &imagePage, &window);
                page->setEquipment(workspace);
                page->setFixedWidth(room.width());
                if (room.height() > 0)
                    page->setFixedHeight(room.height());
                layout->addWidget(page);
                window.show();
                // The window has to be on screen before it is grabbed and its texts are measured.
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
                QEvent change(QEvent::LanguageChange);
                // sendEvent returns after the page has handled the change, so the checks below see
                // the texts as they are after a language switch.
                QApplication::sendEvent(page, &change);
                EXPECT_EQ(page->tiles().size(), type == 0 ? 1 : 0);
                // For example, type 0 in the first room gives template_step_general_tile_1024x640.
                const QString stem
                    = QStringLiteral("template_step_%1_%2x%3")
                          .arg(type == 0 ? QStringLiteral("general_tile") : QStringLiteral("autoloc_empty"))
                          .arg(size.width())
                          .arg(size.height());
                const std::string at = (QLatin1String(language) + QLatin1Char(' ') + stem).toStdString();
                EXPECT_TRUE(saveReadableGrab(&window, QDir(folder).filePath(stem + QStringLiteral(".png")))) << at;
                // The tile's title shows whole.
                EXPECT_EQ((cutTexts(page) + elidedLabels(page)).join('\n').toStdString(), "") << at;
            }
        }
    }
    // The style sheet belongs to the application, not to a window, so it is cleared for whatever
    // runs next in this process.
    qApp->setStyleSheet(QString());
}
