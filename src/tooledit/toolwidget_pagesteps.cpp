// The steps every tool page shares: ROI list, stamp, the run's tool records, the edit session and the live re-test.
#include "tooledit/toolwidget.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/tooleditsession.h"
#include "tooledit/toolimagepage.h"
#include "tooledit/toolpagetestrun.h"

#include <QDateTime>
#include <QTimer>

IToolRoiView *ToolWidget::imageView() const
{
    return m_context.imagePage ? m_context.imagePage->imageView() : nullptr;
}

bool ToolWidget::templateInProject() const
{
    // A template without an element has nowhere to store the page's tool.
    return m_context.config && m_context.config->currentProjectConfig().toolsOf(template_uuid);
}

// The list stays empty both without an image page and when the page has no view. Callers such as
// confirm() and canRepeatTest() take an empty list as nothing to run or store.
XStruct::RoiDataList ToolWidget::readRoiList() const
{
    XStruct::RoiDataList list;
    if (m_context.imagePage) {
        if (IToolRoiView *view = m_context.imagePage->imageView())
            view->getRoiDataList(list);
    }
    return list;
}

void ToolWidget::stampRecord(XStruct::ToolData &record) const
{
    record.Type = tool_type;
    record.Level = tool_level;
    record.Time = quint32(QDateTime::currentDateTimeUtc().toSecsSinceEpoch());
}

ToolEditSession &ToolWidget::pageSession()
{
    // A session belongs to one template and tool pair. Changing template_uuid or tool_uuid is
    // enough to switch: the next call here begins a session for the new pair.
    if (!m_session->isFor(template_uuid, tool_uuid))
        m_session->begin(template_uuid, tool_uuid);
    return *m_session;
}

void ToolWidget::setEditSession(std::unique_ptr<ToolEditSession> session)
{
    // A null argument leaves the current session in place, because pageSession() dereferences
    // m_session without a check.
    if (session)
        m_session = std::move(session);
}

void ToolWidget::keepSubEditStart(const XStruct::ToolData &record)
{
    pageSession().keepSubEditStart(record);
}

const XStruct::ToolData &ToolWidget::subEditStart()
{
    return pageSession().subEditStart();
}

void ToolWidget::makeTemplateCurrent()
{
    if (m_context.config)
        m_context.config->currentProjectConfig().CurrentTemplateId = template_uuid;
}

QVector<XStruct::ToolData> ToolWidget::writeRunRecords(const std::function<void(XStruct::ToolData &record)> &write)
{
    if (!m_context.config)
        return {};
    // The project's current template is moved to this page's one before the session writes any
    // record.
    makeTemplateCurrent();
    return pageSession().writeRecords(write);
}

void ToolWidget::storeToolRecord(const XStruct::ToolData &record)
{
    if (!m_context.config)
        return;
    makeTemplateCurrent();
    pageSession().apply(record);
}

void ToolWidget::sendTest(const XStruct::ToolData &record, const QString &order, const QJsonObject &extra)
{
    m_testRun->send(record, order, extra);
}

bool ToolWidget::canRepeatTest()
{
    // The session comes last in the chain, so without a ROI or a config no session is begun just
    // to answer the question.
    return !readRoiList().isEmpty() && m_context.config && pageSession().edited();
}

void ToolWidget::createLiveTestTimer()
{
    // A second call keeps the existing timer. Connecting again would run liveTestTimeout() twice
    // for one timeout.
    if (live_test_timer)
        return;
    live_test_timer = new QTimer();
    live_test_timer->setSingleShot(true);
    live_test_timer->setInterval(live_test_delay_ms);
    connect(live_test_timer, &QTimer::timeout, this, &ToolWidget::liveTestTimeout);
}

void ToolWidget::restartLiveTest()
{
    // Starting a running timer restarts its delay, so a burst of edits ends in one test. Changes
    // made while a page loads its widgets are ignored through widgets_ready.
    if (widgets_ready && live_test_timer)
        live_test_timer->start(live_test_delay_ms);
}

void ToolWidget::liveTestTimeout()
{
    if (readRoiList().isEmpty() || !m_context.config)
        return;
    // The cycle state is checked first, so it also wins in offline mode. An offline page whose
    // cycle is running outside that state repeats one test, and the remaining cases go through
    // liveRetest().
    if (m_context.config->getRunningState() == int(XEnum::RunState::Cycle)) {
        cycleTestHandler();
    } else if (offline_test_mode && m_context.config->getIsCycleRunning()) {
        updateOnceTestHandler();
    } else {
        liveRetest();
    }
}

void ToolWidget::liveRetest()
{
    if (canRepeatTest()) {
        Q_EMIT signalTestAlgorithmParameterChanged();
    } else {
        // A new tool is not in the working project until its first single test.
        QLOG_DEBUG() << metaObject()->className() << "live re-test skipped: tool not in the project";
    }
}
