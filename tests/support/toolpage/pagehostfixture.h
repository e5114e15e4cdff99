// A tool edit host with the real tool pages registered (registerToolPages) on a real image view; link kavrin_toolpages.
//
//     class MyPageTest : public PageHostTest {};
//     ToolWidget *page = openExisting(type);                   // tool "tool-22" of template "T2", one ROI in the view
//     page->onceTestHandler();
//     const QList<QJsonObject> sent = waitFor("AlgorBlobFormat");  // what the emulated sensor received
//     side->responder->setTestOriginResult({...});             // what the next pushed test result carries
//     (the host hands every pushed test result to the open page: showJudgeResult, setEdgeWidth, updateResultInfo)
#pragma once

#include "support/toolpage/hostfixture.h"

#include "toolpages/figuretoolpage.h"
#include "toolpages/toolpages.h"

#include <QJsonArray>
#include <QLabel>

namespace kavrin::test {

class PageHostTest : public ToolHostTest
{
protected:
    void SetUp() override
    {
        registerToolPages();
        realTypes = ToolPageFactory::creators().keys();
        ToolHostTest::SetUp();
    }

    // The pages draw on a real view of the picture size, showing the template picture.
    void prepareImagePage() override
    {
        imagePage.setPictureSize(pictureSize);
        imagePage.useRealView(side->config);
    }

    void TearDown() override
    {
        ToolHostTest::TearDown();
        for (int type : qAsConst(realTypes))
            ToolPageFactory::registerPage(type, {});
    }

    // A rotated-rectangle ROI of the tool.
    static XStruct::RoiData toolRoi(const QString &algType = QStringLiteral("EdgeHasOrNot"))
    {
        XStruct::RoiData roi;
        roi.algType = algType;
        roi.shape = int(XEnum::RoiShape::RotatedRect);
        roi.shapeParams = { 10, 10, 40, 20, 0, 0, 0, 0, 0, 0 };
        return roi;
    }

    // Opens the existing tool "tool-22" of T2 as a tool of type, with one ROI in the view unless withRoi is false.
    ToolWidget *openExisting(int type, bool withRoi = true, const QString &name = QStringLiteral("Tool 2"))
    {
        XStruct::ToolData tool = *workingTool("tool-22");
        tool.Type = type;
        tool.Name = name;
        tool.RoiDataList.clear();
        if (withRoi)
            tool.RoiDataList = { toolRoi() };
        host->updateWindows(type, tool);
        imagePage.setRois(tool.RoiDataList);
        return host->toolPage(type);
    }

    // The requests of an order the sensor received, once at least count have come (or after 10 s).
    QList<QJsonObject> waitFor(const QString &order, int count = 1)
    {
        (void)QTest::qWaitFor([&] { return side->sensor.receivedWithOrder(order).size() >= count; }, 10000);
        return side->sensor.receivedWithOrder(order);
    }

    // Waits until the page's live re-test timer has ended and the sensor has read all that was sent until then: what
    // the page sends at all has arrived, so a count of requests after it is final.
    bool sendingSettled(const ToolWidget *page) { return liveTestEnded(page) && side->readEverythingSent(); }

    // Waits until the page's live re-test timer has fired (or does not run): the pattern pages keep one of their own.
    static bool liveTestEnded(const ToolWidget *page)
    {
        const auto *figure = dynamic_cast<const FigureToolPage *>(page);
        return timerEnded(figure ? figure->paramTimer() : page->live_test_timer);
    }

    // Every test order the sensor received, in any form.
    int testRequests() const
    {
        int count = 0;
        for (const char *order :
             { "AlgorExistOnce", "AlgorExistCycle", "AlgorWidthDetectionFormat", "AlgorBlobFormat",
               "AlgorTemplateCircleFormat", "AlgorTemplateSourceOnce", "AlgorTemplateSourceCycle",
               "AlgorTemplateDisplayOnce", "AlgorOfflineOnceTestRun", "AlgorColorRecognition", "AlgorCharIdentifyOnce",
               "AlgorCharIdentifyTrain", "AlgorCharIdentifyCycle", "AlgorScanCodeOnce", "AlgorScanCodeCycle" })
            count += side->sensor.receivedWithOrder(QString::fromLatin1(order)).size();
        return count;
    }

    // The one tool of a request's test project (template T2).
    static QJsonObject sentTool(const QJsonObject &request)
    {
        const QJsonArray templates = request.value("TestContent").toObject().value("TemplateList").toArray();
        for (const QJsonValue &templ : templates) {
            const QJsonArray elements = templ.toObject().value("ElementList").toArray();
            if (templ.toObject().value("Uuid").toString() == "T2" && !elements.isEmpty())
                return elements.first().toObject().value("ToolDataList").toArray().first().toObject();
        }
        return {};
    }

    template<typename T> T *child(ToolWidget *page, const char *name)
    {
        return page->findChild<T *>(QString::fromLatin1(name));
    }

    QSize pictureSize { 320, 240 };
    QList<int> realTypes;
};

} // namespace kavrin::test
