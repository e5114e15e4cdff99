// Gallery: the code reading page beside a real image view, its standard settings unfolded, folded and judged by count,
// and its extended settings, each with the time of a last run, with the program's style sheet, in every language and
// two screens.
#include "support/facecontrast.h"
#include "support/settle.h"
#include "support/toolpage/gallerywindow.h"
#include "widgets/appstyle.h"

#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolpagefactory.h"
#include "tooledit/toolwidget.h"
#include "toolpages/toolpages.h"
#include "widgets/modalexec.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace kavrin::test;

// Besides making images, this test checks a layout rule: in each language, size and view, the
// content of a visible scroll area must fit its width. A longer translation or a wider control can
// break that.
TEST(ScanCodeGallery, rendersBothSettingPagesWithTheirFolds)
{
    // Holds the images when no gallery folder is named, and removes them when the test ends.
    QTemporaryDir fallback;
    const QString root = qEnvironmentVariableIsSet("KAVRIN_GALLERY_DIR") ? qEnvironmentVariable("KAVRIN_GALLERY_DIR")
                                                                         : fallback.path();
    ModalExec::setAnswerProviderForTesting([](const ModalRequest &) { return 1; });
    registerToolPages();
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    // No project is put into this config; what the page shows comes from the tool records handed
    // to the host below.
    auto config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    DeviceInfo info;
    info.img_width = 640;
    info.img_height = 480;
    info.channels = 1;
    config->setDeviceInfo(info);
    const int type = int(XEnum::ToolType::ScanCode);
    struct View
    {
        const char *name;
        // Changes a default record into the state the view wants; the standard view leaves it
        // alone.
        std::function<void(XStruct::ScanCodeData &)> record;
    };
    // The names become part of the file names, so two equal ones would overwrite each other's
    // images.
    const View views[] = {
        { "standard", [](XStruct::ScanCodeData &) {} },
        { "standard_folded",
          [](XStruct::ScanCodeData &s) { s.ScanCodeTypeCollapse = s.AlgorithmConfigurationCollapse = true; } },
        { "standard_count",
          [](XStruct::ScanCodeData &s) {
              // Judging by count brings up the range editors; 2 to 8 keeps the low end below the
              // high end, as the page demands.
              s.JudgmentCondition = 1;
              s.CodeCountRangeMin = 2;
              s.CodeCountRangeMax = 8;
          } },
        { "extension", [](XStruct::ScanCodeData &s) { s.ScanCodeDefaultSetting = 1; } },
    };
    for (const char *language : { "zh", "en", "jp" }) {
        ASSERT_TRUE(kittest::installTranslation(QLatin1String(language))) << language;
        const QString folder = QDir(root).filePath(QStringLiteral("scancode/%1").arg(QLatin1String(language)));
        QDir().mkpath(folder);
        for (const QSize size : { QSize(1366, 768), QSize(1920, 1080) }) {
            // The four views share this window and its page. Each loads a complete new record, so
            // the folds of one view do not carry over into the next.
            GalleryWindow gallery(config, size, QSize(640, 480));
            ASSERT_TRUE(gallery.exposed());
            for (const View &view : views) {
                XStruct::ToolData tool;
                tool.Uuid = QStringLiteral("scan-1");
                tool.Type = type;
                // The tags show whether the name is printed as typed or rendered as rich text.
                tool.Name = QStringLiteral("<b>读码1</b>");
                view.record(tool.scanCodeData);
                gallery.host->updateWindows(type, tool);
                // The last run's algorithm time, as a result leaves it after the time-out box, four digits long.
                XStruct::AlgorithmTestResult run;
                // The result is handed over after the load, to a page that already shows the tool.
                run.AlgorCost = 1234;
                gallery.host->toolPage(type)->updateResultInfo(run);
                runQueuedWork();
                // The count view on the large screen, for example, gives
                // standard_count_1920x1080.png and, with the time scrolled into view,
                // standard_count_1920x1080_time.png.
                const QString stem
                    = QStringLiteral("%1_%2x%3").arg(QLatin1String(view.name)).arg(size.width()).arg(size.height());
                EXPECT_TRUE(saveReadableGrab(&gallery.window, QDir(folder).filePath(stem + QStringLiteral(".png"))));
                // And scrolled to the last run's time, where the standard settings show it.
                ToolWidget *page = gallery.host->toolPage(type);
                auto *time = page->findChild<QLabel *>(QStringLiteral("lb_algorCost"));
                ASSERT_NE(time, nullptr);
                // Asks whether the label would be seen within the page. On a setting page that is
                // not the current one it would not, and no second image is made.
                if (time->isVisibleTo(page)) {
                    // Climbs to the nearest scroll area around the label and stops there; areas
                    // further out are not moved.
                    for (QWidget *up = time->parentWidget(); up; up = up->parentWidget()) {
                        if (auto *area = qobject_cast<QScrollArea *>(up)) {
                            area->ensureWidgetVisible(time);
                            break;
                        }
                    }
                    // Scrolling needs its pending updates finished before the second grab.
                    runQueuedWork();
                    EXPECT_TRUE(
                        saveReadableGrab(&gallery.window, QDir(folder).filePath(stem + QStringLiteral("_time.png"))));
                }
                // The settings fit the host's width: nothing would need scrolling sideways.
                for (auto *area : page->findChildren<QScrollArea *>()) {
                    // Areas on a page not being shown are passed over, since their viewport may
                    // not have its real width yet; the view that shows them measures them.
                    if (!area->isVisible())
                        continue;
                    // The content cannot shrink below its minimum hint, so a hint of 420 in a
                    // viewport of 400 would need a sideways scroll bar or be cut off.
                    EXPECT_LE(area->widget()->minimumSizeHint().width(), area->viewport()->width())
                        << view.name << " " << language << " " << size.width();
                }
            }
        }
    }
    // Puts back what is shared by the whole process, so later tests start without this style
    // sheet, answer provider and these pages.
    qApp->setStyleSheet(QString());
    ModalExec::setAnswerProviderForTesting({});
    // keys() returns a list of its own, so changing the registrations inside the loop does not
    // disturb the iteration.
    for (int t : ToolPageFactory::creators().keys())
        ToolPageFactory::registerPage(t, {});
}
