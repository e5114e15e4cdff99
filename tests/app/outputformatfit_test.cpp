// The output string's table of the output step in the program, over the emulated sensor, with a run result and
// positions in image, hand-eye and physical coordinates added through the insert menu as the user does it: in each
// language at the window sizes of a 1366 x 768 and a 1920 x 1080 screen the step's column makes room for the table,
// whose captions and cells show whole with no sideways scroll (on one line at 1920), while the picture keeps room
// beside it; the other steps keep their column.
#include "support/facecontrast.h"
#include "wizardstepfixture.h"

#include "builttranslations.h"
#include "output/mzoutputmidware.h"
#include "outputformat/formatwidget.h"
#include "support/cellwords.h"
#include "support/textfit.h"
#include "widgets/appstyle.h"
#include "workspace/pagecolumn.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>

namespace kavrin::test {
namespace {

class OutputFormatFitTest : public WizardStepTest
{
protected:
    // A locating tool in the project, whose target offers positions in every coordinate system, and a pattern
    // detection tool, whose centre's items bear the longest names.
    void prepareConfiguration(QJsonObject &configuration) override
    {
        const QJsonObject locator { { "Uuid", QStringLiteral("{locator-1}") },
                                    { "Name", QStringLiteral("定位1") },
                                    { "Type", int(XEnum::ToolType::FigureLocate) },
                                    { "TargetNumLow", 1 },
                                    { "TargetNumHigh", 1 } };
        const QJsonObject detector { { "Uuid", QStringLiteral("{detector-1}") },
                                     { "Name", QStringLiteral("图案检测1") },
                                     { "Type", int(XEnum::ToolType::FigureDetect) } };
        appendTemplateTools(configuration, { locator, detector });
    }

    // The output string's insert menu's action of that text under the path of submenu titles, null when there is
    // none. That menu begins with the state definition; the image naming and sorting menus offer the tools too.
    static QAction *insertAction(QWidget *content, const QStringList &path, const QString &text)
    {
        for (QMenu *menu : content->findChildren<QMenu *>()) {
            QList<QAction *> actions = menu->actions();
            if (actions.isEmpty() || actions.first()->text() != QStringLiteral("状态定义"))
                continue;
            bool found = true;
            for (const QString &title : path) {
                const auto entry = std::find_if(actions.begin(), actions.end(), [&](QAction *action) {
                    return action->menu() && action->text() == title;
                });
                if (entry == actions.end()) {
                    found = false;
                    break;
                }
                actions = (*entry)->menu()->actions();
            }
            for (QAction *action : actions) {
                if (found && !action->menu() && action->text() == text)
                    return action;
            }
        }
        return nullptr;
    }

    QWidget *pageColumn() const { return window->findChild<QWidget *>(QStringLiteral("frame_pageColumn")); }
};

} // namespace

TEST_F(OutputFormatFitTest, theStepMakesRoomForTheOutputStringInEveryLanguageAndSize)
{
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    const BuiltTranslations translations;
    auto *output = dynamic_cast<MZOutputMidWare *>(openOutputStep());
    ASSERT_NE(output, nullptr) << boxes.join('|').toStdString();
    QWidget *content = output->contentWidget();
    content->findChild<QComboBox *>(QStringLiteral("speCbx_toolsoutput_mode"))->setCurrentIndex(1);
    content->findChild<QPushButton *>(QStringLiteral("btn_toolsOutput_edit"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return nextButton()->text() == "确定"; }, 5000));
    const QStringList position { QStringLiteral("定位1"), QStringLiteral("图案1"), QStringLiteral("坐标X") };
    for (const auto &[path, text] :
         { std::pair { QStringList { QStringLiteral("定位1"), QStringLiteral("图案1") }, QStringLiteral("运行结果") },
           std::pair { position, QStringLiteral("图像坐标") }, std::pair { position, QStringLiteral("手眼坐标") },
           std::pair { position, QStringLiteral("物理坐标") },
           std::pair { QStringList { QStringLiteral("图案检测1") }, QStringLiteral("图案中心坐标X") },
           std::pair { QStringList { QStringLiteral("图案检测1") }, QStringLiteral("图案中心坐标Y") } }) {
        QAction *action = insertAction(content, path, text);
        ASSERT_NE(action, nullptr) << path.join('/').toStdString() << "/" << text.toStdString();
        action->trigger();
    }
    auto *rows = content->findChild<QTableWidget *>(QStringLiteral("tableWidget_output_format_list"));
    ASSERT_EQ(rows->rowCount(), 6);

    inEverySizeAndLanguage(QStringLiteral("outputformat"), [&](const QString &name) {
        ASSERT_TRUE(rows->isVisible()) << name.toStdString();
        // The column's width follows the table on a later turn of the event loop.
        const auto faults = [&] { return hiddenColumnsAndCaptions(window.get()); };
        EXPECT_TRUE(QTest::qWaitFor([&] { return faults().isEmpty(); }, 2000)) << name.toStdString() << "\n"
                                                                               << faults().join('\n').toStdString();
        EXPECT_EQ((cutTableTexts(rows) + beyondPanel(content) + wordsBrokenInCells(rows)).join('\n').toStdString(), "")
            << name.toStdString();
        // A window with the room shows every name on one line.
        if (window->width() >= 1920) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return cellsOnSeveralLines(rows).isEmpty(); }, 2000))
                << name.toStdString() << "\n"
                << cellsOnSeveralLines(rows).join('\n').toStdString();
        }
        // The picture gives way, but keeps half the window, and its status line keeps to one row.
        EXPECT_GE(window->width() - pageColumn()->width(), window->width() / 2) << name.toStdString();
        auto *status = window->findChild<QLabel *>(QStringLiteral("Label_FormImage"));
        ASSERT_NE(status, nullptr);
        EXPECT_LE(status->fontMetrics().horizontalAdvance(status->text()), status->contentsRect().width())
            << name.toStdString() << ": \"" << status->text().toStdString() << "\" breaks onto a second row";
        EXPECT_EQ(beyondPanel(window.get()).join('\n').toStdString(), "") << name.toStdString();
        expectReadableWindow(&*window, name + ".png");
    });

    // The step's other tabs fit the wider column too, and the tool step gets its own column back.
    window->resize(1024, 640);
    ASSERT_TRUE(window->switchLanguage(1, false));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    runQueuedWork();
    const int widened = pageColumn()->width();
    EXPECT_GT(widened, pagecolumn::Widest);
    ASSERT_TRUE(wizardTakesAClick());
    nextButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rows->isVisible(); }, 5000));
    auto *tabs = content->findChild<QTabWidget *>(QStringLiteral("tabWidgetOutStatus"));
    for (int tab = 0; tab < tabs->count(); ++tab) {
        // The page never shows the measurement tool pair's tab; the output string's was looked at above.
        if (tab == dravel::om::FormatWidget::ToolPairTab || tabs->widget(tab)->objectName() == "outputFormat")
            continue;
        tabs->setCurrentIndex(tab);
        runQueuedWork();
        EXPECT_EQ(pageColumn()->width(), widened) << "tab " << tab;
        EXPECT_EQ(
            (cutTexts(content) + beyondPanel(content) + hiddenColumnsAndCaptions(content)).join('\n').toStdString(), "")
            << "tab " << tab;
    }
    ASSERT_TRUE(wizardTakesAClick());
    wizard->findChild<QPushButton *>(QStringLiteral("pushButton_previous"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 2; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return pageColumn()->width() <= pagecolumn::Widest; }, 2000))
        << pageColumn()->width();
    window->switchLanguage(0, false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    qApp->setStyleSheet(QString());
}

} // namespace kavrin::test
