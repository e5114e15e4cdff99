// The tool step's picture and the add-tool dialog in the program, over the emulated sensor: every tab's detail pane
// describes a tool the tab offers, the dialog opens inside the window however small, a tool opens without what the
// previous tool's tests left on the picture, and the tool list shows the template picture again when an edit ends.
#include "wizardstepfixture.h"

#include "builttranslations.h"
#include "languageleftovers.h"

#include "imageview/roigraphicsview.h"
#include "results/formimage.h"
#include "support/emulator/sensorconfiguration.h"
#include "support/textfit.h"
#include "tooledit/toolitem.h"
#include "tooledit/toolsettingpage.h"
#include "widgets/appstyle.h"

#include <QDialog>
#include <QDir>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>

namespace kavrin::test {
namespace {

class ToolStepViewTest : public WizardStepTest
{
protected:
    void prepareConfiguration(QJsonObject &configuration) override
    {
        if (m_colour)
            emulator::useColourCamera(configuration);
    }

    FormImage *images() const { return dynamic_cast<FormImage *>(workspace(1)->imagePage()); }

    // The tool step with its list on show.
    ToolSettingPage *openToolStep()
    {
        openTemplateStep();
        if (HasFatalFailure())
            return nullptr;
        wizard->findChild<QPushButton *>("pushButton_next")->click();
        if (!QTest::qWaitFor([&] { return wizard->currentStep() == 2; }, 5000))
            return nullptr;
        return wizard->toolPage();
    }

    // "添加工具" answered with the tile of type clicked in its tab; true once the editor shows the tool.
    bool addTool(ToolSettingPage *tools, int type)
    {
        answerWithTheTile(type);
        tools->toolList()->findChild<QPushButton *>("pushButton_tools")->click();
        return QTest::qWaitFor([&] { return tools->currentIndex() == 1; }, 5000);
    }

    bool showsResultOf(const QString &uuid) const
    {
        for (const QJsonValue &entry : images()->view()->drawnResult().value("ResultList").toArray()) {
            if (entry.toObject().value("ToolUuid").toString() == uuid)
                return true;
        }
        return false;
    }

    bool m_colour = false;
};

// The texts of the tab's tiles on show, and the title its detail pane shows when the tab is clicked, for every tab
// on show.
struct TabDetail
{
    QString tab;
    QStringList tiles;
    QString title;
};

class AddToolDetailTest : public ToolStepViewTest, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        m_colour = GetParam();
        ToolStepViewTest::SetUp();
    }
};

TEST_P(AddToolDetailTest, everyTabsDetailPaneDescribesATileTheTabShows)
{
    ToolSettingPage *tools = openToolStep();
    ASSERT_NE(tools, nullptr) << boxes.join('|').toStdString();
    QVector<TabDetail> seen;
    answer = [&seen](const ModalRequest &request) {
        if (request.kind != QLatin1String("ToolSelectDialog"))
            return 1;
        QDialog *dialog = request.dialog;
        dialog->show();
        const auto *title = dialog->findChild<QLabel *>("label_tool_title");
        for (QPushButton *tab : dialog->findChild<QWidget *>("widget_tool_option")->findChildren<QPushButton *>()) {
            if (!tab->isVisible())
                continue;
            tab->click();
            TabDetail detail { tab->text(), {}, title->text() };
            for (ToolItem *tile : dialog->findChildren<ToolItem *>()) {
                if (tile->isVisible())
                    detail.tiles.append(tile->findChild<QLabel *>("tool_item_text")->text());
            }
            seen.append(detail);
        }
        return 0;
    };
    tools->toolList()->findChild<QPushButton *>("pushButton_tools")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty(); }, 5000)) << boxes.join('|').toStdString();

    bool identify = false;
    for (const TabDetail &detail : seen) {
        identify = identify || detail.tab == QStringLiteral("识别工具");
        ASSERT_FALSE(detail.tiles.isEmpty()) << detail.tab.toStdString();
        EXPECT_TRUE(detail.tiles.contains(detail.title))
            << detail.tab.toStdString() << ": " << detail.title.toStdString() << " not in "
            << detail.tiles.join(',').toStdString();
    }
    EXPECT_TRUE(identify);
    EXPECT_EQ(tools->currentIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(GreyAndColour, AddToolDetailTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) { return info.param ? "Colour" : "Grey"; });

// The add-tool dialog opens inside the program's window, in the window a 1366 x 768 screen gives it and in a full
// 1920 x 1080 one, in every language: below the window's title bar and not over its edges, its tiles and close
// button within reach, its tiles named in the language and its tabs' names whole (grabbed to KAVRIN_GALLERY_DIR when
// it is set).
TEST_F(ToolStepViewTest, theAddToolDialogOpensInsideTheWindow)
{
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    const BuiltTranslations translations;
    ToolSettingPage *tools = openToolStep();
    ASSERT_NE(tools, nullptr) << boxes.join('|').toStdString();
    const LanguageTexts texts = languageTexts();
    const QString gallery = qEnvironmentVariable("KAVRIN_GALLERY_DIR");
    inEverySizeAndLanguage(QStringLiteral("addtool"), [&](const QString &name) {
        const QRect frame = belowTitleBar();
        QStringList outside;
        QStringList tileNames;
        bool asked = false;
        answer = [&](const ModalRequest &request) {
            if (request.kind != QLatin1String("ToolSelectDialog"))
                return 1;
            asked = true;
            QDialog *dialog = request.dialog;
            dialog->show();
            runQueuedWork();
            const QRect placed(dialog->mapToGlobal(QPoint()), dialog->size());
            if (!frame.contains(placed))
                outside << QStringLiteral("dialog %1,%2 %3x%4")
                               .arg(placed.x() - frame.x())
                               .arg(placed.y() - frame.y())
                               .arg(placed.width())
                               .arg(placed.height());
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                const QRect at(button->mapToGlobal(QPoint()), button->size());
                if (button->isVisible() && !frame.contains(at))
                    outside << button->objectName();
            }
            for (ToolItem *tile : dialog->findChildren<ToolItem *>())
                tileNames << tile->findChild<QLabel *>("tool_item_text")->text();
            outside << cutButtonsAndBrokenWords(dialog);
            if (!gallery.isEmpty())
                dialog->grab().save(QDir(gallery).filePath(name + ".png"));
            return 0;
        };
        tools->toolList()->findChild<QPushButton *>("pushButton_tools")->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return asked; }, 5000)) << name.toStdString();
        EXPECT_EQ(outside.join('\n').toStdString(), "") << name.toStdString();
        // The tiles name their tools in the language of the moment, whichever the program started in.
        const int language = name.endsWith(QLatin1String("_en")) ? 1 : name.endsWith(QLatin1String("_jp")) ? 2 : 0;
        EXPECT_EQ(leftoverTexts(tileNames, texts, 0, language).join(',').toStdString(), "") << name.toStdString();
    });
    qApp->setStyleSheet(QString());
}

TEST_F(ToolStepViewTest, theNextToolOpensWithoutWhatThePreviousToolsTestsLeftOnThePicture)
{
    responder->setResultOutputString(QStringLiteral("边缘计数1=NG"));
    ToolSettingPage *tools = openToolStep();
    ASSERT_NE(tools, nullptr) << boxes.join('|').toStdString();
    ASSERT_TRUE(addTool(tools, int(XEnum::ToolType::EdgeCounter))) << boxes.join('|').toStdString();
    const QString first = tools->toolEditor()->editedToolData().Uuid;

    // The first tool's test run shows its result and the communication result on the picture.
    hostButton(tools->toolEditor(), "pushButton_test")->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return showsResultOf(first) && !images()->view()->renderSettings().outputString.isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    // Confirmed while the test still runs: the end of the edit stops it.
    hostButton(tools->toolEditor(), "pushButton_confirm")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 0; }, 5000)) << boxes.join('|').toStdString();

    // The next tool's page opens on the picture alone; its own first test then shows only its own result.
    responder->setResultOutputString(QString());
    ASSERT_TRUE(addTool(tools, int(XEnum::ToolType::EdgeHasOrNot))) << boxes.join('|').toStdString();
    const QString next = tools->toolEditor()->editedToolData().Uuid;
    EXPECT_FALSE(showsResultOf(first));
    EXPECT_EQ(images()->view()->renderSettings().outputString, QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return showsResultOf(next); }, 5000)) << boxes.join('|').toStdString();
    EXPECT_FALSE(showsResultOf(first));
    EXPECT_EQ(images()->view()->renderSettings().outputString, QString());
}

TEST_F(ToolStepViewTest, theToolListShowsTheTemplatePictureAgainWhenAnEditEnds)
{
    ToolSettingPage *tools = openToolStep();
    ASSERT_NE(tools, nullptr) << boxes.join('|').toStdString();
    RoiGraphicsView *view = images()->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible() && !view->currentImage().isNull(); }, 5000));

    for (const char *ending : { "pushButton_confirm", "pushButton_cancel" }) {
        SCOPED_TRACE(ending);
        ASSERT_TRUE(addTool(tools, int(XEnum::ToolType::EdgeCounter))) << boxes.join('|').toStdString();
        hostButton(tools->toolEditor(), ending)->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 0; }, 5000)) << boxes.join('|').toStdString();
        EXPECT_TRUE(view->isVisible());
        EXPECT_FALSE(view->currentImage().isNull());
    }
}

} // namespace
} // namespace kavrin::test
