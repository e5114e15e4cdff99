// A tool page's test runs: the records each kind writes back and the requests it sends.
#include "tooledit/toolpagetestrun.h"

#include "comm/communimanager.h"
#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/toolpageofflinecycle.h"
#include "tooledit/toolwidget.h"

namespace {

// Turns one test of a page into requests to the device. run asks the page for the order and the
// regions, has the records written back, then sends one request per record through send or
// sendOffline. Both wrap the record in a temporary project built by testContent. The page supplies
// what differs between tools through its own methods, while this class fixes their sequence. The
// names returned here serve the log only.
const char *handlerName(TestKind kind)
{
    switch (kind) {
    case TestKind::Single:
        return "onceTestHandler";
    case TestKind::Repeat:
        return "updateOnceTestHandler";
    case TestKind::Display:
        return "displayOnceTestHandler";
    case TestKind::Cycle:
        return "cycleTestHandler";
    case TestKind::Offline:
        break;
    }
    return "offlineOnceTestRequest";
}

} // namespace

ToolPageTestRun::ToolPageTestRun(ToolWidget &page)
    : m_page(page)
{ }

bool ToolPageTestRun::run(TestKind kind, const OfflineImageInfo *image)
{
    const TestOrder how = m_page.testOrder(kind);
    // An empty order means the page has no such test. An offline run also needs its picture, which
    // is dereferenced below.
    if (how.order.isEmpty() || (kind == TestKind::Offline && !image))
        return false;
    QLOG_DEBUG() << m_page.metaObject()->className() << handlerName(kind);
    m_page.beginTest(kind);
    const XStruct::RoiDataList rois = m_page.runRois(kind);
    // Project records cannot be written without regions; the edited record can, unless the page
    // asks for one. beginTest has already run by now.
    if (rois.isEmpty() && (how.records == TestRecords::Project || how.needsRoi))
        return false;
    const RecordWriteBack write = [this, kind](XStruct::ToolData &record, const XStruct::RoiDataList &rois) {
        m_page.writeTestRecord(record, rois, kind);
    };
    // The edited record is the page's own, which keeps the request's flags; the project's records are sent as
    // written, the flags going with the request only.
    QVector<XStruct::ToolData> written;
    QVector<XStruct::ToolData *> records;
    if (how.records == TestRecords::Edited) {
        if (!prepareSingleRecord(rois, write))
            return false;
        records.append(&m_page.current_tool_data);
    } else {
        written = prepareRunRecords(rois, how.stamp, write);
        // The pointers refer to elements of written, so it must not grow or be replaced until the
        // sending loop ends.
        for (XStruct::ToolData &record : written)
            records.append(&record);
    }
    // Checked after the records were written: the new values are kept, and only the sending is
    // left out.
    if (kind == TestKind::Repeat && m_page.offlineCycle().sensorCycleRunning())
        return false;
    const QJsonObject extra = m_page.sendExtra(kind);
    for (XStruct::ToolData *record : records) {
        // Set after the write-back, so flags for project records stay in the local copies.
        m_page.setRequestFlags(*record, kind);
        if (kind == TestKind::Offline)
            sendOffline(*record, *image, how.withPosCorrect, extra);
        else
            send(*record, how.order, extra);
    }
    m_page.testSent(kind, records.size());
    return !records.isEmpty();
}

bool ToolPageTestRun::prepareSingleRecord(const XStruct::RoiDataList &rois, const RecordWriteBack &write)
{
    // Comes first, since the page's template must be current before it is looked up in the
    // project.
    m_page.makeTemplateCurrent();
    if (!m_page.templateInProject())
        return false;
    XStruct::ToolData &record = m_page.current_tool_data;
    m_page.stampRecord(record);
    write(record, rois);
    // Filled in before storing, so the record does not reach the project without an identifier.
    if (record.Uuid.isEmpty())
        record.Uuid = m_page.tool_uuid;
    m_page.storeToolRecord(record);
    return true;
}

QVector<XStruct::ToolData> ToolPageTestRun::prepareRunRecords(const XStruct::RoiDataList &rois, bool stamp,
                                                              const RecordWriteBack &write)
{
    if (rois.isEmpty())
        return {};
    // The callback holds rois and write by reference, so it must not be kept beyond this call.
    return m_page.writeRunRecords([this, stamp, &rois, &write](XStruct::ToolData &record) {
        if (stamp)
            m_page.stampRecord(record);
        write(record, rois);
    });
}

// Callers must have checked that the page has a config, as it is used here without a test.
QJsonObject ToolPageTestRun::testContent(const XStruct::ToolData &record, const QJsonObject &extra)
{
    const auto config = m_page.config();
    QJsonObject content = extra;
    // insert replaces an existing key, so these two entries win over equal keys in extra.
    content.insert(XEnum::toQString(XEnum::RequestParamKey::ToolUuid), m_page.tool_uuid);
    content.insert(XEnum::toQString(XEnum::RequestParamKey::TestContent),
                   config->projectConfigToJson(m_page.getTemporaryProject(record, config->currentProjectConfig())));
    return content;
}

void ToolPageTestRun::send(const XStruct::ToolData &record, const QString &order, const QJsonObject &extra)
{
    const auto config = m_page.config();
    const auto link = m_page.link();
    if (!config || !link)
        return;
    const QJsonObject content = testContent(record, extra);
    QLOG_DEBUG() << m_page.metaObject()->className() << "send" << order;
    link->slotControlToCommuniManager(config->makeRequestEnvelope(content, order));
}

void ToolPageTestRun::sendOffline(const XStruct::ToolData &record, const OfflineImageInfo &image, bool withPosCorrect,
                                  const QJsonObject &extra)
{
    const auto config = m_page.config();
    const auto link = m_page.link();
    if (!config || !link)
        return;
    QJsonObject content = extra;
    if (withPosCorrect) {
        QString posCorrectUuid;
        // This call fills posCorrectUuid, so it must precede the insert that uses it.
        content.insert(QStringLiteral("PosCorrectConfig"),
                       m_page.getPositionCorrectConfig(config, config->currentProjectConfig(), posCorrectUuid));
        content.insert(QStringLiteral("PosCorrectToolUuid"), posCorrectUuid);
    }
    // The content so far goes in as the extra, which keeps the position correction entries.
    content = testContent(record, content);
    m_page.constructOfflineCommandJson(content, image.pixmap, config->deviceInfo().channels == 3);
    // Cleared before the link gets the request. A result handled within that call sets it true
    // again, and clearing it afterwards would leave the cycle waiting.
    m_page.offline_ready = false;
    QLOG_INFO() << "Start request:" << image.imageId;
    link->slotControlToCommuniManager(
        config->makeRequestEnvelope(content, XEnum::toQString(XEnum::OrderKey::AlgorOfflineOnceTestRun)));
}
