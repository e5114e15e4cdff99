// Gallery: the hand-eye calibration file panel as the output step opens it from its page's button, over the page in
// the page column, in each calibration arrangement, in every language and on two screens, every picture held to the
// look checks.
#include "galleryfixture.h"

#include "calibration/formimportcoordinatefile.h"
#include "model/configdata.h"
#include "output/mzoutputmidware.h"
#include "widgets/modalexec.h"

#include <QCoreApplication>

using namespace outputgallery;

namespace {

class OutputStepDialogGallery : public OutputGallery
{
protected:
    void SetUp() override
    {
        OutputGallery::SetUp();
        ModalExec::setAnswerProviderForTesting([](const ModalRequest &) { return 1; });
    }

    void TearDown() override
    {
        OutputGallery::TearDown();
        ModalExec::setAnswerProviderForTesting({});
    }
};

// A project of one template whose first element holds a position correction.
void setPositionCorrectionProject(ConfigData &config)
{
    XStruct::ToolData tool;
    tool.Name = QStringLiteral("位置修正1");
    tool.Uuid = QStringLiteral("{PositionCorrection}");
    tool.Type = static_cast<int>(XEnum::ToolType::PositionCorrection);
    XStruct::ElementData element;
    element.ToolDataList = { tool };
    XStruct::TemplateData templ;
    templ.Uuid = QStringLiteral("{template-1}");
    templ.ElementList = { element };
    config.currentProjectConfig().TemplateList = { templ };
}

} // namespace

TEST_P(OutputStepDialogGallery, showsTheHandEyePanelOverThePageInEachArrangement)
{
    auto config = std::make_shared<ConfigData>(QStringLiteral("192.0.2.11"));
    setPositionCorrectionProject(*config);
    QWidget *column = makeColumn();
    auto *step = new MZOutputMidWare(config, nullptr, nullptr, column);
    step->refreshView(0);
    QWidget *page = step->contentWidget();
    showInColumn(column, page);
    FormImportCoordinateFile *panel = step->coordinateFilePanel();
    // Without a calibration file, then with a hand camera and the two fixed cameras.
    for (const int mode : { -1, 0, 1, 2 }) {
        config->currentProjectConfig().Calibration.HandEyeTransformMode = mode;
        config->setProjectModel(XEnum::ProjectModel::EditProject);
        panel->hide();
        auto *open = child<QPushButton>("pushButton_edit_transform_file");
        ASSERT_TRUE(open && open->isVisible());
        open->click();
        ASSERT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->width(), page->width() - 2);
        grab(QStringLiteral("step_handeye_mode_%1").arg(mode + 1));
    }
    panel->showWaitingSpin(QCoreApplication::translate("FormImportCoordinateFile", "导入中"), true);
    grab(QStringLiteral("step_handeye_busy"));
    panel->showWaitingSpin(QString(), false);
}

INSTANTIATE_TEST_SUITE_P(Screens, OutputStepDialogGallery, everyLanguageAndScreen(), screenName);
