// A figure presence tool added on the setting wizard's tool step of the program, over the emulated sensor: its pattern
// drawn, edge-erased and trained, then its benchmark cross and its score shown.
#include "wizardstepfixture.h"

#include "imageview/roigraphicsview.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/defaulttoolpage.h"
#include "tooledit/templateeditwidget.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolsettingpage.h"
#include "toolpages/figuretoolpage.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace kavrin::test {
namespace {

class ProgramFigureStepTest : public WizardStepTest
{
protected:
    // A left-button stroke over the view along scene points, as the user's erase brush moves.
    static void stroke(RoiGraphicsView *view, const QVector<QPointF> &scenePoints)
    {
        QWidget *viewport = view->viewport();
        for (int i = 0; i < scenePoints.size(); ++i) {
            const QPoint at = view->mapFromScene(scenePoints.at(i));
            const QEvent::Type type = i == 0 ? QEvent::MouseButtonPress : QEvent::MouseMove;
            QMouseEvent event(type, at, viewport->mapToGlobal(at), i == 0 ? Qt::LeftButton : Qt::NoButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        }
        const QPoint last = view->mapFromScene(scenePoints.last());
        QMouseEvent release(QEvent::MouseButtonRelease, last, viewport->mapToGlobal(last), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(viewport, &release);
    }
};

TEST_F(ProgramFigureStepTest, aFigurePresenceToolDrawnErasedAndTrainedShowsItsBenchmarkCrossAndItsScore)
{
    const int presence = int(XEnum::ToolType::FigureHasOrNot);
    responder->setTestOriginResult(QJsonObject {
        { "PatternInfo",
          QJsonObject { { "Benchmark",
                          QJsonObject { { "CenterX", 330.0 }, { "CenterY", 250.0 }, { "AngleDegree", 10.0 } } } } } });
    responder->setTestScore(88);

    // "添加工具" with the figure presence tool: the real page opens on the pattern page with its default ROIs drawn.
    ToolSettingPage *tools = addToolOnTheToolStep(presence);
    ASSERT_NE(tools, nullptr) << boxes.join('|').toStdString();
    auto *page = dynamic_cast<FigureToolPage *>(tools->toolEditor()->toolPage(presence));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(QString::fromLatin1(page->metaObject()->className()), "AlgFigureHasOrNot");
    EXPECT_EQ(page->currentSubPage(), FigureToolPage::PageTemplateEdit);
    RoiGraphicsView *view = viewOf(page);
    ASSERT_NE(view, nullptr);
    XStruct::RoiDataList rois;
    view->getRoiDataList(rois);
    ASSERT_EQ(rois.size(), 2);
    const XStruct::RoiData pattern = TemplateEditWidget::toolRoiOf(rois);
    EXPECT_EQ(pattern.shapeParams[2], 160.0);

    // An erase pass over the middle of the pattern, confirmed.
    TemplateEditWidget *panel = page->templateEditor();
    panel->findChild<QPushButton *>("pushButton_edge_erase_enter")->click();
    const double left = pattern.shapeParams[0];
    const double top = pattern.shapeParams[1];
    QVector<QPointF> brush;
    for (double x = left + 10; x < left + pattern.shapeParams[2] - 10; x += 8)
        brush.append(QPointF(x, top + pattern.shapeParams[3] / 2));
    stroke(view, brush);
    panel->findChild<QPushButton *>("pushButton_edge_confirm")->click();
    const cv::Mat mask = view->getMatchPointMask();
    ASSERT_FALSE(mask.empty());

    // The pattern confirmed: the mask goes to the sensor, then the training.
    sensor->clearReceived();
    panel->findChild<QPushButton *>("pushButton_template_edit_confirm")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("AlgorTemplateSourceOnce").isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    ASSERT_EQ(sensor->receivedWithOrder("NewTemplateImage").size(), 1);
    const QJsonObject upload = sensor->receivedWithOrder("NewTemplateImage").first();
    EXPECT_EQ(QByteArray::fromBase64(upload.value("ImageSourceData").toString().toLatin1()).size(), int(mask.total()));
    EXPECT_FALSE(page->current_tool_data.CorrMaskMd5.isEmpty());
    EXPECT_EQ(page->currentSubPage(), FigureToolPage::PageMain);

    // The trained pattern's benchmark comes back with the test result and moves the cross.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->current_tool_data.BenchmarkX == 330.0; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return view->paintItemStore().live().value(page->benchmarkItemName()).shape.value("CenterX").toDouble()
                == 330.0;
        },
        3000));
    EXPECT_EQ(view->paintItemStore().live().value(page->benchmarkItemName()).shape.value("Shape").toString(),
              "RotatedCross");
    EXPECT_TRUE(view->paintItemStore().live().contains(page->toolRoiItemName()));

    // The online test runs the cycle on the sensor, which reports it cycling: the score shows, green over the
    // similarity.
    tools->toolEditor()->findChild<QPushButton *>("pushButton_onlineTest")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("AlgorTemplateSourceCycle").isEmpty(); }, 5000))
        << boxes.join('|').toStdString();
    auto *score = page->findChild<QLabel *>("label_score");
    ASSERT_NE(score, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return score->text() == "88"; }, 5000)) << score->text().toStdString();
    EXPECT_EQ(score->styleSheet(), "QLabel{color:#00ff00;}");
    tools->toolEditor()->findChild<QPushButton *>("pushButton_runStop")->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sensor->receivedWithOrder("StopRun").isEmpty(); }, 5000));
}

} // namespace
} // namespace kavrin::test
