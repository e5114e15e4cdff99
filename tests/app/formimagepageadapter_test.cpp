// The wizard's image page over a real FormImage: each call of the wizard's steps and of the tool and template hosts
// reaches the page or its view, and the page's signals reach the hosts through the typed relay.
#include "app/formimagepageadapter.h"
#include "core/lockedimage.h"
#include "imageview/roigraphicsview.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "results/formimage.h"
#include "results/imagewidget.h"
#include "tooledit/imagepagesignals.h"
#include "tooledit/wizardimagepage.h"

#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QSize ImageSize(64, 48);

XStruct::RoiData rectRoi(double x, double y, double w, double h, bool search)
{
    XStruct::RoiData roi;
    roi.algType = XEnum::toQString(XEnum::ToolType::FigureCounter);
    roi.isSearchArea = search;
    roi.shape = int(XEnum::RoiShape::Rect);
    roi.shapeParams[0] = x;
    roi.shapeParams[1] = y;
    roi.shapeParams[2] = w;
    roi.shapeParams[3] = h;
    return roi;
}

class AdapterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
        ProjectConfig project;
        project.Uuid = QStringLiteral("P");
        XStruct::TemplateData templ;
        templ.Uuid = QStringLiteral("T1");
        XStruct::ElementData element;
        element.SrcRawData = QString::fromLatin1(QByteArray(ImageSize.width() * ImageSize.height(), '\x60').toBase64());
        templ.ElementList.append(element);
        project.TemplateList.append(templ);
        project.CurrentTemplateId = QStringLiteral("T1");
        config->setCurrentProjectConfig(project);
        page = std::make_unique<FormImage>(ImageSize, config);
        page->resize(900, 600);
        adapter = makeWizardImagePage(page.get());
    }

    IToolImagePage &toolPage() { return *adapter; }
    ITemplateImagePage &templatePage() { return *adapter; }
    RoiGraphicsView &view() { return *page->view(); }

    std::shared_ptr<ConfigData> config;
    std::unique_ptr<FormImage> page;
    std::unique_ptr<IWizardImagePage> adapter;
};

} // namespace

TEST_F(AdapterTest, eachCallReachesThePageOrItsView)
{
    struct Case
    {
        const char *name;
        std::function<void()> call;
        std::function<bool()> effect;
    };
    const QPixmap tilePicture = QPixmap::fromImage(QImage(ImageSize, QImage::Format_RGB32));
    const Case cases[] = {
        { "ROI list in and out",
          [&] {
              toolPage().imageView()->setRoiDataList({ rectRoi(0, 0, 64, 48, true), rectRoi(4, 5, 20, 10, false) });
          },
          [&] {
              XStruct::RoiDataList fromView, fromAdapter;
              view().getRoiDataList(fromView);
              toolPage().imageView()->getRoiDataList(fromAdapter);
              return fromView.size() == 2 && fromAdapter.size() == 2 && fromAdapter[1].shapeParams[2] == 20;
          } },
        { "clear scene", [&] { toolPage().imageView()->clearScene(); },
          [&] {
              XStruct::RoiDataList rois;
              view().getRoiDataList(rois);
              return rois.isEmpty();
          } },
        { "picture", [&] { toolPage().imageView()->setImage(QImage(ImageSize, QImage::Format_Grayscale8)); },
          [&] { return view().currentPixmap().size() == ImageSize; } },
        { "result overlay off through the template step", [&] { templatePage().setResultShowStatus(false); },
          [&] { return !view().resultShowStatus(); } },
        { "result overlay on through the tool view", [&] { toolPage().imageView()->setResultShowStatus(true); },
          [&] { return view().resultShowStatus(); } },
        { "template tile gets its picture", [&] { templatePage().templateImageConfigured(tilePicture); },
          [&] { return !page->templateTile()->pixmap().isNull(); } },
        { "template picture shown and its tile selected", [&] { toolPage().showTemplateImage(); },
          [&] {
              const OfflineImageInfo selected = toolPage().selectedTemplateImage();
              return page->templateTile()->isSelected() && selected.isSelected
                  && selected.imageId == FormImage::TemplateImageId && !selected.pixmap.isNull();
          } },
        { "selection cleared", [&] { toolPage().clearImageSelection(); },
          [&] { return !page->templateTile()->isSelected() && toolPage().selectedTemplateImage().imageId.isEmpty(); } },
        { "template tile emptied", [&] { templatePage().templateImageDeleted(); },
          [&] { return page->templateTile()->pixmap().isNull(); } },
        { "mask of the tool ROI",
          [&] {
              toolPage().imageView()->setRoiDataList({ rectRoi(4, 4, 8, 8, false) });
              toolPage().imageView()->setMatchPointMask(cv::Mat(8, 8, CV_8UC1, cv::Scalar(1)));
          },
          [&] { return !view().getMatchPointMask().empty(); } },
        { "search area drawn inside the picture, then deleted",
          [&] {
              toolPage().imageView()->setRoiDataList({ rectRoi(4, 5, 20, 10, false) });
              toolPage().imageView()->setRoiInformation(rectRoi(2, 2, 30, 30, true));
          },
          [&] {
              IToolRoiView *shown = toolPage().imageView();
              const bool inside = shown->searchRoiNotFullImage();
              shown->deleteSearchRoi();
              XStruct::RoiDataList rois;
              view().getRoiDataList(rois);
              return inside && rois.size() == 1 && !rois.first().isSearchArea;
          } },
        { "colour picking removes",
          [&] {
              toolPage().imageView()->setColorPickEnabled(true);
              toolPage().imageView()->setColorPickAdd(false);
          },
          [&] {
              return view().isColorPickEnabled() && !view().isColorPickAdd()
                  && toolPage().imageView()->isColorPickEnabled() && !toolPage().imageView()->isColorPickAdd();
          } },
        { "sample result kept",
          [&] {
              toolPage().imageView()->setSampleInfo(QJsonObject { { "Id", 7 } });
          },
          [&] { return view().ocrSamples().sampleInfo().value("Id").toInt() == 7; } },
        { "named paint item and mask points",
          [&] {
              toolPage().imageView()->setPaintItem(QStringLiteral("cross"), PaintItem(), false);
              toolPage().imageView()->setMaskPoints(QStringLiteral("mask"), QPen(Qt::green),
                                                    cv::Mat(4, 4, CV_8UC1, cv::Scalar(1)));
          },
          [&] {
              return view().paintItemStore().live().contains("cross")
                  && view().paintItemStore().edit().value("mask").points.size() == 16;
          } },
        { "reference circle marked", [&] { toolPage().imageView()->setCircleSelectIndex(2); },
          [&] { return view().renderSettings().circleSelectIndex == 2; } },
        { "the wizard forgets the picture, the ROIs stay",
          [&] {
              toolPage().imageView()->setRoiDataList({ rectRoi(4, 5, 20, 10, false) });
              toolPage().imageView()->setImage(QImage(ImageSize, QImage::Format_Grayscale8));
              adapter->clearViewImage();
          },
          [&] {
              XStruct::RoiDataList rois;
              view().getRoiDataList(rois);
              return view().currentImage().isNull() && rois.size() == 1;
          } },
        { "the lens correction waits on the page's own picture store", [] {},
          [&] { return adapter->calibImageStore() && adapter->calibImageStore() == page->calibImageStore(); } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.call();
        EXPECT_TRUE(c.effect());
    }
    EXPECT_EQ(toolPage().imageSize(), ImageSize);
    EXPECT_EQ(templatePage().imageSize(), ImageSize);
    EXPECT_TRUE(templatePage().hasImageView());
}

TEST_F(AdapterTest, pageAndViewSignalsPassTheTypedRelayBothWays)
{
    ImagePageSignals *relay = toolPage().signalSource();
    ASSERT_NE(relay, nullptr);
    EXPECT_EQ(toolPage().imageView()->signalSource(), relay);
    EXPECT_EQ(templatePage().signalSource(), relay);

    QSignalSpy roi(relay, &ImagePageSignals::signalRoiDataChanged);
    QList<QPair<QRgb, bool>> colours;
    QObject::connect(relay, &ImagePageSignals::signalColorPicked, [&colours](QRgb rgb, bool add) {
        colours.append({ rgb, add });
    });
    QSignalSpy switched(relay, &ImagePageSignals::signalSwitchTemplateImageRequest);
    QSignalSpy offline(relay, &ImagePageSignals::signalOfflineImageSelectedInEditMode);
    QSignalSpy multiCls(relay, &ImagePageSignals::signalMultiClsCountChanged);
    QSignalSpy sample(&view(), &RoiGraphicsView::signalUpdateSample);
    QSignalSpy crop(relay, &ImagePageSignals::signalCropImage);
    Q_EMIT view().signalRoiDataChanged();
    Q_EMIT view().signalCropImage(QJsonObject { { "SampleArray", 1 } });
    Q_EMIT view().signalColorPicked(qRgb(1, 2, 3), true);
    Q_EMIT page->signalSwitchTemplateImageRequest(QPixmap(4, 4));
    Q_EMIT page->signalOfflineImageSelectedInEditMode();
    Q_EMIT page->signalMultiClsCountChanged();
    Q_EMIT relay->signalUpdateSample();
    EXPECT_EQ(roi.count(), 1);
    ASSERT_EQ(colours.size(), 1);
    EXPECT_EQ(colours.first().first, qRgb(1, 2, 3));
    EXPECT_EQ(switched.count(), 1);
    EXPECT_EQ(offline.count(), 1);
    EXPECT_EQ(multiCls.count(), 1);
    EXPECT_EQ(sample.count(), 1);
    ASSERT_EQ(crop.count(), 1);
    EXPECT_EQ(crop.first().first().toJsonObject().value("SampleArray").toInt(), 1);
}

TEST(AdapterWithoutPage, reportsNoViewAndIgnoresEveryCall)
{
    const std::unique_ptr<IWizardImagePage> adapter = makeWizardImagePage(nullptr);
    IToolImagePage &tool = *adapter;
    ITemplateImagePage &templ = *adapter;
    EXPECT_EQ(formImageBehind(adapter.get()), nullptr);
    EXPECT_EQ(tool.imageView(), nullptr);
    EXPECT_FALSE(templ.hasImageView());
    EXPECT_FALSE(tool.checkRoiInfo());
    EXPECT_TRUE(tool.selectedTemplateImage().imageId.isEmpty());
    tool.showTemplateImage();
    tool.setOcrInteraction(false, false, false);
    templ.templateImageConfigured(QPixmap(2, 2));
    templ.setResultShowStatus(true);
    EXPECT_TRUE(templ.currentImageData().isEmpty());
}

TEST_F(AdapterTest, pageGoneLeavesNoViewAndEveryCallDoesNothing)
{
    ASSERT_EQ(formImageBehind(adapter.get()), page.get());
    page.reset();
    EXPECT_EQ(formImageBehind(adapter.get()), nullptr);
    EXPECT_EQ(toolPage().imageView(), nullptr);
    EXPECT_FALSE(templatePage().hasImageView());
    EXPECT_FALSE(toolPage().checkRoiInfo());
    EXPECT_TRUE(adapter->currentImage().isNull());
    EXPECT_EQ(adapter->calibImageStore(), nullptr);
    EXPECT_EQ(adapter->imageSize(), QSize());
    adapter->clearViewImage();
    adapter->hideItemInfo();
    adapter->showLoadOfflineImageButton(true);
    adapter->setImageRename(true, 1, {});
    adapter->setShowCodeData(true);
    templatePage().setResultShowStatus(true);
}
