// A position correction tool opened from the setting wizard's template step of the program, over the emulated sensor:
// trained, it takes the benchmark the sensor reports, which moves its offset ranges and its fixed reference cross.
#include "wizardstepfixture.h"

#include "imageview/roigraphicsview.h"
#include "model/xenum.h"
#include "tooledit/templateeditwidget.h"
#include "tooledit/templatesettingpage.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolsettingpage.h"
#include "toolpages/figuretoolpage.h"
#include "widgets/editabledoublewidget.h"
#include "wizard/settingmanagepage.h"

#include <QComboBox>
#include <QPushButton>

namespace kavrin::test {
namespace {

class ProgramPositionCorrectionTest : public WizardStepTest
{
};

TEST_F(ProgramPositionCorrectionTest, aTrainedToolMovesItsOffsetRangesAndFixedCrossWithTheReportedBenchmark)
{
    reportBenchmark(200.5, 150, 12);

    // The home page's template edit opens the wizard on the template step.
    openTemplateStep();
    if (HasFatalFailure())
        return;

    // "位置修正" chosen and edited: the real page opens a new tool on its template editor.
    const int correction = int(XEnum::ToolType::PositionCorrection);
    auto *combo = wizard->templatePage()->findChild<QComboBox *>("comboBox_correction");
    ASSERT_NE(combo, nullptr);
    const int index = combo->findData(correction);
    ASSERT_GE(index, 0);
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
    auto *edit = wizard->templatePage()->findChild<QPushButton *>("pb_position_correction_edit");
    ASSERT_TRUE(edit->isEnabled()) << edit->toolTip().toStdString();
    sensor->clearReceived();
    edit->click();
    ToolEditPage *host = wizard->toolPage()->toolEditor();
    auto *page = static_cast<FigureToolPage *>(host->toolPage(correction));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(QString::fromLatin1(page->metaObject()->className()), "PositionCorrection");
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->currentSubPage() == FigureToolPage::PageTemplateEdit; }, 5000))
        << boxes.join('|').toStdString();

    // The template editor's confirm uploads the mask and trains; the reported benchmark is taken.
    page->templateEditor()->findChild<QPushButton *>("pushButton_template_edit_confirm")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->current_tool_data.BenchmarkX == 200.5; }, 8000))
        << boxes.join('|').toStdString();
    ASSERT_FALSE(sensor->receivedWithOrder("NewTemplateImage").isEmpty());
    ASSERT_FALSE(sensor->receivedWithOrder("AlgorTemplateSourceOnce").isEmpty());
    auto *offsetX = page->findChild<EditableDoubleWidget *>("widget_offset_x_edit");
    auto *offsetY = page->findChild<EditableDoubleWidget *>("widget_offset_y_edit");
    EXPECT_DOUBLE_EQ(offsetX->minimum(), -200.5);
    EXPECT_DOUBLE_EQ(offsetX->maximum(), 640 - 200.5);
    EXPECT_DOUBLE_EQ(offsetY->minimum(), -150);
    EXPECT_DOUBLE_EQ(offsetY->maximum(), 480 - 150);

    RoiGraphicsView *view = viewOf(page);
    ASSERT_NE(view, nullptr);
    const QString fixed = page->current_tool_data.Uuid + QStringLiteral("-fix-benchmark");
    page->findChild<QPushButton *>("pushButton_fixed_benchmark_enter")->click();
    EXPECT_EQ(centreOf(view->paintItemStore().live().value(fixed)), QPointF(200.5, 150));
    offsetX->setValue(30);
    Q_EMIT offsetX->signalValueFinished(30);
    page->findChild<QPushButton *>("pushButton_confirm_fixed_benchmark")->click();

    // A new training (the mode buttons ask for one) with another benchmark moves both.
    reportBenchmark(300, 100, -4);
    page->findChild<QPushButton *>("pushButton_highAccuracy")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->current_tool_data.BenchmarkX == 300; }, 8000))
        << boxes.join('|').toStdString();
    EXPECT_DOUBLE_EQ(offsetX->minimum(), -300);
    EXPECT_DOUBLE_EQ(offsetY->maximum(), 380);
    page->findChild<QPushButton *>("pushButton_fixed_benchmark_enter")->click();
    EXPECT_EQ(centreOf(view->paintItemStore().live().value(fixed)), QPointF(330, 100));
    EXPECT_DOUBLE_EQ(view->paintItemStore().live().value(fixed).shape.value("AngleDegree").toDouble(), -4);
}

} // namespace
} // namespace kavrin::test
