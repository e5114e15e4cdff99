// A pattern locate tool chosen on the template step of the program over the emulated sensor follows the benchmark
// the sensor reports; an offset compensation tool added on the tool step puts its cross where its sources put it.
#include "wizardstepfixture.h"

#include "imageview/roigraphicsview.h"
#include "model/xenum.h"
#include "tooledit/defaulttoolpage.h"
#include "tooledit/templateeditwidget.h"
#include "tooledit/templatesettingpage.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolsettingpage.h"
#include "toolpages/figurelocate.h"
#include "toolpages/offsetcompensation.h"
#include "widgets/editabledoublewidget.h"
#include "wizard/settingmanagepage.h"

#include <QComboBox>
#include <QJsonArray>
#include <QPushButton>

namespace kavrin::test {
namespace {

const int ProjectAutoLoc = 2;

class ProgramPatternLocateTest : public WizardStepTest
{
protected:
    void prepareConfiguration(QJsonObject &configuration) override
    {
        // A project that locates its part first: the template step offers the locating tools.
        QJsonObject project = configuration.value("CurrentProjectConfig").toObject();
        project.insert("Type", ProjectAutoLoc);
        configuration.insert("CurrentProjectConfig", project);
        QJsonArray index = configuration.value("ProjectIndexList").toArray();
        QJsonObject first = index.at(0).toObject();
        first.insert("Type", ProjectAutoLoc);
        index.replace(0, first);
        configuration.insert("ProjectIndexList", index);
    }
};

TEST_F(ProgramPatternLocateTest, aLocateToolFollowsTheBenchmarkAndAnOffsetToolCrossFollowsItsSources)
{
    reportBenchmark(200.5, 150, 12);
    openTemplateStep();
    if (HasFatalFailure())
        return;

    // "图案定位" chosen and edited: the real page opens a new tool on its template editor.
    const int locateType = int(XEnum::ToolType::FigureLocate);
    auto *combo = wizard->templatePage()->findChild<QComboBox *>("comboBox_locate");
    ASSERT_NE(combo, nullptr);
    const int index = combo->findData(locateType);
    ASSERT_GE(index, 0);
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
    auto *edit = wizard->templatePage()->findChild<QPushButton *>("pb_locate_edit");
    ASSERT_TRUE(edit->isEnabled()) << edit->toolTip().toStdString();
    sensor->clearReceived();
    edit->click();
    ToolEditPage *host = wizard->toolPage()->toolEditor();
    auto *page = dynamic_cast<FigureLocate *>(host->toolPage(locateType));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->currentSubPage() == FigureToolPage::PageTemplateEdit; }, 5000))
        << boxes.join('|').toStdString();

    // The pattern confirmed: mask upload, training, and the reported benchmark is the tool's.
    page->templateEditor()->findChild<QPushButton *>("pushButton_template_edit_confirm")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->current_tool_data.BenchmarkX == 200.5; }, 8000))
        << boxes.join('|').toStdString();
    ASSERT_FALSE(sensor->receivedWithOrder("NewTemplateImage").isEmpty());
    auto *offsetX = page->findChild<EditableDoubleWidget *>("widget_offset_x_edit");
    EXPECT_DOUBLE_EQ(offsetX->minimum(), -200.5);
    EXPECT_DOUBLE_EQ(offsetX->maximum(), 640 - 200.5);

    // A new training with another benchmark: the tool follows it, and so do its crosses.
    reportBenchmark(300, 100, -4);
    page->findChild<QPushButton *>("pushButton_highAccuracy")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->current_tool_data.BenchmarkX == 300; }, 8000))
        << boxes.join('|').toStdString();
    EXPECT_DOUBLE_EQ(offsetX->minimum(), -300);
    RoiGraphicsView *view = viewOf(page);
    ASSERT_NE(view, nullptr);
    const QString locateUuid = page->current_tool_data.Uuid;
    page->findChild<QPushButton *>("pushButton_fixed_benchmark_enter")->click();
    EXPECT_EQ(centreOf(view->paintItemStore().live().value(locateUuid + "-benchmark")), QPointF(300, 100));
    EXPECT_EQ(centreOf(view->paintItemStore().live().value(locateUuid + "-fix-benchmark")), QPointF(300, 100));
    page->findChild<QPushButton *>("pushButton_confirm_fixed_benchmark")->click();
    host->findChild<QPushButton *>("pushButton_confirm")->click();

    // The tool step: an offset compensation tool taking X, Y and angle from the located pattern.
    auto *next = wizard->findChild<QPushButton *>("pushButton_next");
    ASSERT_TRUE(QTest::qWaitFor([&] { return next->isEnabled() && next->isVisible(); }, 5000))
        << boxes.join('|').toStdString();
    // The template step's editor lives on the tool page: confirming may leave the wizard there already.
    if (wizard->currentStep() != 2)
        next->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 2; }, 5000))
        << boxes.join('|').toStdString() << " next enabled " << next->isEnabled() << " visible " << next->isVisible();
    const int offsetType = int(XEnum::ToolType::OffsetCompensation);
    answer = [offsetType](const ModalRequest &request) {
        return request.kind == QLatin1String("ToolSelectDialog") ? offsetType : 1;
    };
    ToolSettingPage *tools = wizard->toolPage();
    tools->toolList()->findChild<QPushButton *>("pushButton_tools")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 1; }, 5000)) << boxes.join('|').toStdString();
    auto *offset = dynamic_cast<OffsetCompensation *>(tools->toolEditor()->toolPage(offsetType));
    ASSERT_NE(offset, nullptr);
    for (const char *name : { "comboBox_tool_x", "comboBox_tool_y", "comboBox_tool_angle" }) {
        auto *source = offset->findChild<QComboBox *>(QLatin1String(name));
        const int at = source->findData(locateUuid);
        ASSERT_GE(at, 0) << name;
        source->setCurrentIndex(at);
    }
    RoiGraphicsView *toolView = viewOf(offset);
    ASSERT_NE(toolView, nullptr);
    const auto cross = [&] {
        XStruct::RoiDataList rois;
        toolView->getRoiDataList(rois);
        return rois.size() == 1 && rois[0].shape == int(XEnum::RoiShape::Cross)
            ? QPointF(rois[0].shapeParams[0], rois[0].shapeParams[1])
            : QPointF(-1, -1);
    };
    EXPECT_EQ(cross(), QPointF(300, 100));
    auto *shiftX = offset->findChild<EditableDoubleWidget *>("widget_offset_x_edit");
    shiftX->setValue(25);
    Q_EMIT shiftX->signalValueFinished(25);
    EXPECT_EQ(cross(), QPointF(325, 100));
}

} // namespace
} // namespace kavrin::test
