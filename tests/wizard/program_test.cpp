// The whole workspace as the program builds it, over the emulated sensor: a template picture registered on the template
// step and a tool added and confirmed on the tool step are saved by "完成", a pushed tool test result reaches the
// tool's page, and a wizard made while its workspace tests offline starts in that mode.
#include "wizardfixture.h"

#include "support/toolpage/testtoolpage.h"

#include "model/xenum.h"
#include "results/formimage.h"
#include "results/imagewidget.h"
#include "tooledit/defaulttoolpage.h"
#include "tooledit/templatesettingpage.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolpagefactory.h"
#include "tooledit/toolsettingpage.h"

#include <QJsonArray>

using namespace kavrin::test;

namespace {

class ProgramTest : public WizardTest
{
protected:
    void SetUp() override
    {
        ToolPageFactory::registerPage(int(XEnum::ToolType::FigureCounter), [](auto config, auto link, auto page) {
            return std::make_shared<TestToolPage>(config, link, page);
        });
        WizardTest::SetUp();
    }
    void TearDown() override
    {
        WizardTest::TearDown();
        ToolPageFactory::registerPage(int(XEnum::ToolType::FigureCounter), {});
    }
};

} // namespace

TEST_F(ProgramTest, aRegisteredPictureAndAConfirmedToolAreSavedByFinish)
{
    auto *formImage = dynamic_cast<FormImage *>(workspace->imagePage());
    ASSERT_NE(formImage, nullptr);
    config().modelDetail().model = QStringLiteral("MXC");
    config().modelDetail().series = QStringLiteral("MXC");
    ProjectConfig fresh;
    fresh.Uuid = QStringLiteral("{0a0b0c0d-1111-4222-8333-444455556666}");
    fresh.Name = QStringLiteral("Fresh");
    fresh.Time = 1765900000;
    config().setCurrentProjectConfig(fresh);
    config().setCurrentProjectUuid(fresh.Uuid);
    config().setProjectModel(XEnum::ProjectModel::EditProject);
    answer = [](const ModalRequest &request) {
        return request.kind == QLatin1String("ToolSelectDialog") ? int(XEnum::ToolType::FigureCounter) : 1;
    };

    // The template step, with a live picture to register.
    workspace->enterTemplateStep();
    EXPECT_EQ(workspace->currentPageIndex(), 1);
    ASSERT_EQ(wizard->currentStep(), 1);
    responder->pushResult();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !formImage->currentImageData().isEmpty(); }, 3000));
    config().setRunningState(0);
    wizard->templatePage()->onAddTemplateClicked(); // "是否将当前图像设置为模板": confirmed
    ASSERT_TRUE(waitForOrder("NewTemplateImage"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->templatePage()->tiles().size() == 1; }, 3000))
        << boxes.join('|').toStdString();
    EXPECT_FALSE(formImage->templateTile()->pixmap().isNull());
    ASSERT_EQ(project().TemplateList.size(), 1);
    const QString templateUuid = project().TemplateList.first().Uuid;

    // "下一步": the tool step with the template's (empty) tool list; a FigureCounter is added and confirmed.
    click("pushButton_next");
    ASSERT_EQ(wizard->currentStep(), 2) << boxes.join('|').toStdString();
    ToolSettingPage *tools = wizard->toolPage();
    EXPECT_EQ(tools->toolList()->currentTemplateUuid(), templateUuid);
    EXPECT_TRUE(tools->toolList()->rows().isEmpty());
    tools->toolList()->findChild<QPushButton *>("pushButton_tools")->click();
    ASSERT_EQ(tools->currentIndex(), 1) << boxes.join('|').toStdString();
    auto *page = static_cast<TestToolPage *>(tools->toolEditor()->toolPage(int(XEnum::ToolType::FigureCounter)));
    ASSERT_NE(page, nullptr);

    // A parameter test: the sensor pushes "AlgorithmTestResultUpdate", which reaches this page.
    Q_EMIT page->signalTestAlgorithmParameterChanged();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->scores.isEmpty(); }, 3000));
    EXPECT_EQ(page->scores.first(), 80);

    const QString toolUuid = tools->toolEditor()->editedToolData().Uuid;
    tools->toolEditor()->findChild<QPushButton *>("pushButton_confirm")->click();
    ASSERT_EQ(tools->currentIndex(), 0) << boxes.join('|').toStdString();

    // To the output step and "完成".
    click("pushButton_next");
    ASSERT_EQ(wizard->currentStep(), 3);
    sensor->clearReceived();
    click("pushButton_next");
    ASSERT_TRUE(waitForOrder("OutlineActiveLevelChanged", 3)) << boxes.join('|').toStdString();
    QStringList orders = receivedOrders();
    orders.removeAll("ContinuousImageCapture");
    orders.removeAll("StopRun");
    EXPECT_EQ(orders.mid(0, 4),
              (QStringList { "UpdateProject", "OutlineActiveLevelChanged", "OutlineActiveLevelChanged",
                             "OutlineActiveLevelChanged" }));
    const QJsonObject saved = received("UpdateProject").first();
    const QJsonObject templ = saved.value("TemplateList").toArray().first().toObject();
    EXPECT_EQ(templ.value("Uuid").toString(), templateUuid);
    const QJsonObject element = templ.value("ElementList").toArray().first().toObject();
    EXPECT_FALSE(element.value("SrcSavePath").toString().isEmpty());
    EXPECT_TRUE(element.value("SrcRawData").toString().isEmpty());
    const QJsonArray savedTools = element.value("ToolDataList").toArray();
    ASSERT_EQ(savedTools.size(), 1);
    EXPECT_EQ(savedTools.first().toObject().value("Uuid").toString(), toolUuid);
    EXPECT_EQ(config().getProjectModel(), XEnum::ProjectModel::Default);
}

TEST_F(WizardTest, aWizardMadeWhileItsWorkspaceTestsOfflineStartsInThatModeWithItsPictures)
{
    // A second workspace, left without link: its switch to offline mode times out, and the mode is entered all the
    // same. Its wizard is made only when asked for, after the pictures came.
    std::unique_ptr<Equipment> late(newWorkspace());
    late->slotEnterOfflineTestMode();
    QVector<OfflineImageInfo> pictures(2);
    pictures[0].imageId = QStringLiteral("first.png");
    pictures[1].imageId = QStringLiteral("second.png");
    pictures[1].isSelected = true;
    Q_EMIT late->signalOfflineImageChanged(pictures);

    auto *lateWizard = dynamic_cast<SettingManagePage *>(late->settingWizard());
    ASSERT_NE(lateWizard, nullptr);
    ToolEditPage *editor = lateWizard->toolPage()->toolEditor();
    EXPECT_TRUE(editor->isOfflineMode());
    EXPECT_EQ(editor->selectedOfflineImage().imageId, pictures[1].imageId);
}
