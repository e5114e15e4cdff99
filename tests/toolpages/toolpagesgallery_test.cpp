// Gallery: every registered tool page in the tool edit host beside a real image view, and the sub-views of the width
// and circle presence pages, with the program's style sheet, in every language and two screens, each in the program's
// page column, opened as a new tool and as a stored one: nothing ends beyond it, no text or combo box text is cut,
// every control's text is readable and every section header bar wears the one bold title of the folding bars.
#include "support/facecontrast.h"
#include "support/settle.h"
#include "support/textfit.h"
#include "support/toolpage/gallerywindow.h"
#include "widgets/appstyle.h"
#include "widgets/gallerylanguages.h"

#include "imageview/roigraphicsview.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolpagefactory.h"
#include "tooledit/toolwidget.h"
#include "toolpages/toolpages.h"
#include "widgets/foldpushbutton.h"
#include "widgets/modalexec.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace kavrin::test;

class ToolPagesGallery : public kittest::LanguageGallery
{
protected:
    // Nothing of the page shown in the column ends beyond it, no text is cut, and its section headers share one look.
    void expectWhole(QWidget *host, const QString &stem)
    {
        const QStringList faults = beyondPanel(host) + cutTexts(host) + cutComboTexts(host) + cutSliderTextsIn(host)
            + headersOfAnotherLook(host);
        EXPECT_EQ(faults.join('\n').toStdString(), "") << GetParam() << "/" << stem.toStdString();
    }

    // The titles of the shown section header bars (the folding ones' and the bars that do not fold) whose font is not
    // the bold one the program's folding bars use.
    static QStringList headersOfAnotherLook(QWidget *host)
    {
        const auto describe = [](const QLabel *title) {
            return QStringLiteral("\"%1\" in %2 %3 px%4")
                .arg(title->text())
                .arg(title->font().bold() ? QStringLiteral("bold") : QStringLiteral("regular"))
                .arg(QFontInfo(title->font()).pixelSize())
                .arg(title->objectName().isEmpty() ? QString() : QLatin1Char(' ') + title->objectName());
        };
        QList<const QLabel *> titles;
        for (FoldPushButton *bar : host->findChildren<FoldPushButton *>()) {
            if (!bar->isVisible())
                continue;
            for (const QLabel *title : bar->findChildren<QLabel *>()) {
                if (!title->text().isEmpty())
                    titles.append(title);
            }
        }
        if (titles.isEmpty())
            titles.append(referenceTitle());
        for (const QLabel *label : host->findChildren<QLabel *>()) {
            if (label->isVisible() && label->property("type").toString() == QLatin1String("sub_title_bar"))
                titles.append(label);
        }
        const QLabel *first = titles.first();
        QStringList other;
        for (const QLabel *title : titles) {
            if (title->font().bold() != first->font().bold() || !first->font().bold()
                || QFontInfo(title->font()).pixelSize() != QFontInfo(first->font()).pixelSize())
                other.append(describe(title) + QStringLiteral(", not as ") + describe(first));
        }
        return other;
    }

    // The title of a folding bar, for the pages that show none.
    static const QLabel *referenceTitle()
    {
        static FoldPushButton *bar = [] {
            auto *made = new FoldPushButton;
            made->setTitle(QStringLiteral("参数设置"));
            made->ensurePolished();
            return made;
        }();
        for (const QLabel *title : bar->findChildren<QLabel *>()) {
            if (!title->text().isEmpty()) {
                const_cast<QLabel *>(title)->ensurePolished();
                return title;
            }
        }
        return nullptr;
    }
};

TEST_P(ToolPagesGallery, rendersEveryPageAndItsSubViews)
{
    QTemporaryDir fallback;
    const QString root = qEnvironmentVariableIsSet("KAVRIN_GALLERY_DIR") ? qEnvironmentVariable("KAVRIN_GALLERY_DIR")
                                                                         : fallback.path();
    // A new tool's default ROI asks for a test, which has no sensor here: its message boxes are answered.
    ModalExec::setAnswerProviderForTesting([](const ModalRequest &) { return 1; });
    registerToolPages();
    const QList<int> types = ToolPageFactory::creators().keys();
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    // A style sheet naming a picture that does not load warns while the pages are built.
    static QStringList pictureWarnings;
    pictureWarnings.clear();
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
              if (text.contains(QLatin1String("Could not create pixmap")))
                  pictureWarnings << text;
          });
    auto config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    DeviceInfo info;
    info.img_width = 640;
    info.img_height = 480;
    info.channels = 1;
    config->setDeviceInfo(info);
    const char *language = GetParam();
    ASSERT_TRUE(kittest::installTranslation(QLatin1String(language))) << language;
    const QString folder = QDir(root).filePath(QStringLiteral("toolpages/%1").arg(QLatin1String(language)));
    QDir().mkpath(folder);
    for (const QSize size : { QSize(1366, 768), QSize(1920, 1080) }) {
        GalleryWindow gallery(config, size, QSize(640, 480));
        ToolEditPage *host = gallery.host;
        QWidget &window = gallery.window;
        ASSERT_TRUE(gallery.exposed());
        // Each page as a new tool opens it (some in their template editor) and as a stored tool with its custom
        // parameters on opens it (their main form, every optional row shown).
        for (const bool stored : { false, true }) {
            for (int type : types) {
                XStruct::ToolData tool;
                tool.Type = type;
                tool.Name = QStringLiteral("<b>%1</b>").arg(type);
                if (stored) {
                    tool.Uuid = QStringLiteral("gallery-%1").arg(type);
                    tool.CustomParamsEnable = true;
                }
                host->updateWindows(type, tool);
                runQueuedWork();
                const QString stem = QStringLiteral("page_%1%2_%3x%4")
                                         .arg(type)
                                         .arg(stored ? QStringLiteral("_stored") : QString())
                                         .arg(size.width())
                                         .arg(size.height());
                EXPECT_TRUE(saveReadableGrab(&window, QDir(folder).filePath(stem + QStringLiteral(".png"))));
                expectWhole(host, stem);
            }
        }
        // The sub-views a button opens: (tool type, opening button, closing button, picture name).
        struct SubView
        {
            XEnum::ToolType type;
            const char *open;
            const char *close;
            const char *name;
        };
        const SubView subViews[] = {
            { XEnum::ToolType::WidthDetection, "pushButton_enter_edge_setting", "pushButton_confirm_edge_setting",
              "width_edge_setting" },
            { XEnum::ToolType::CircleHasOrNot, "pushButton_excludeEdit", "pushButton_excludeConfirm",
              "circle_exclude_setting" },
            { XEnum::ToolType::CircleHasOrNot, "pushButton_circleSettings", "pb_circleSettingConfirm",
              "circle_reference_setting" },
        };
        for (const SubView &view : subViews) {
            host->updateWindows(int(view.type), XStruct::ToolData());
            ToolWidget *page = host->toolPage(int(view.type));
            page->findChild<QPushButton *>(QLatin1String(view.open))->click();
            runQueuedWork();
            const QString stem
                = QStringLiteral("%1_%2x%3").arg(QLatin1String(view.name)).arg(size.width()).arg(size.height());
            EXPECT_TRUE(saveReadableGrab(&window, QDir(folder).filePath(stem + QStringLiteral(".png"))));
            expectWhole(host, stem);
            page->findChild<QPushButton *>(QLatin1String(view.close))->click();
        }
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(pictureWarnings.join('\n').toStdString(), "");
    qApp->setStyleSheet(QString());
    ModalExec::setAnswerProviderForTesting({});
    for (int type : types)
        ToolPageFactory::registerPage(type, {});
}

INSTANTIATE_TEST_SUITE_P(Languages, ToolPagesGallery, kittest::everyLanguage(), kittest::languageName);
