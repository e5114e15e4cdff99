// A tool edit host with this library's real pages registered, beside the framework's test pages.
#pragma once

#include "hostfixture.h"

#include "toolpages/toolpages.h"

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

    void TearDown() override
    {
        ToolHostTest::TearDown();
        for (int type : qAsConst(realTypes))
            ToolPageFactory::registerPage(type, {});
    }

    // A ROI of the tool in the view's own terms.
    static XStruct::RoiData toolRoi()
    {
        XStruct::RoiData roi;
        roi.algType = QStringLiteral("EdgeHasOrNot");
        roi.shapeParams = { 10, 10, 40, 20, 0, 0, 0, 0, 0, 0 };
        return roi;
    }

    // Opens the existing tool "tool-22" of T2 as a tool of type, with one ROI unless withRoi is false.
    ToolWidget *openExisting(int type, bool withRoi = true, const QString &name = QStringLiteral("Tool 2"))
    {
        XStruct::ToolData tool = *workingTool("tool-22");
        tool.Type = type;
        tool.Name = name;
        tool.RoiDataList.clear();
        if (withRoi)
            tool.RoiDataList = { toolRoi() };
        host->updateWindows(type, tool);
        imagePage.view.rois = tool.RoiDataList;
        return host->toolPage(type);
    }

    // Every test order the sensor received, in any form.
    int testRequests() const
    {
        int count = 0;
        for (const char *order : { "AlgorExistOnce", "AlgorExistCycle", "AlgorWidthDetectionFormat", "AlgorBlobFormat",
                                   "AlgorTemplateCircleFormat", "AlgorTemplateSourceOnce", "AlgorTemplateSourceCycle",
                                   "AlgorOfflineOnceTestRun", "AlgorColorRecognition" })
            count += side->sensor.receivedWithOrder(QString::fromLatin1(order)).size();
        return count;
    }

    template<typename T> T *child(ToolWidget *page, const char *name)
    {
        return page->findChild<T *>(QString::fromLatin1(name));
    }

    QList<int> realTypes;
};

} // namespace kavrin::test
