// A tool page's test runs: the records each kind writes back and the requests it sends.
#pragma once

#include "model/offlineimageinfo.h"
#include "model/roidata.h"
#include "model/tooldata.h"
#include "tooledit/tooltestrun.h"

#include <QJsonObject>
#include <QString>
#include <QVector>

class ToolWidget;

// Owned by its page and run in the GUI thread. It asks the page's run hooks (testOrder, beginTest, runRois,
// writeTestRecord, setRequestFlags, sendExtra, testSent) what differs between pages, and sends through the page's
// context.
class ToolPageTestRun
{
public:
    explicit ToolPageTestRun(ToolWidget &page);

    // One run as the page's testOrder says: records written back and sent; true when a request went out.
    bool run(TestKind kind, const OfflineImageInfo *image = nullptr);
    // ToolUuid and TestContent (the working project reduced to record), plus extra keys, under order.
    void send(const XStruct::ToolData &record, const QString &order, const QJsonObject &extra = {});
    // The records of the page's tool in the working project, stamped when asked and written back; none, and the
    // project untouched, when rois is empty.
    QVector<XStruct::ToolData> prepareRunRecords(const XStruct::RoiDataList &rois, bool stamp,
                                                 const RecordWriteBack &write);

private:
    // The single test's record: current_tool_data stamped, written back with rois (an empty list too) and stored in
    // the page's template, appended when missing. False (nothing changed but CurrentTemplateId) when the working
    // project lacks the page's template or the template has no element.
    bool prepareSingleRecord(const XStruct::RoiDataList &rois, const RecordWriteBack &write);
    QJsonObject testContent(const XStruct::ToolData &record, const QJsonObject &extra);
    // One offline run: PosCorrectConfig/PosCorrectToolUuid when asked, OfflineImageData, then
    // offline_ready := false and the send under "AlgorOfflineOnceTestRun".
    void sendOffline(const XStruct::ToolData &record, const OfflineImageInfo &image, bool withPosCorrect,
                     const QJsonObject &extra);

    ToolWidget &m_page;
};
