// The main window's discovery hub and the thread it runs in: start, stop and tear-down.
#include "app/discoveryhubthread.h"

#include "comm/commnames.h"
#include "comm/communimanager.h"

#include <QJsonObject>
#include <QThread>

DiscoveryHubThread::DiscoveryHubThread()
{
    m_hub = new CommuniManager(QJsonObject {
        { comm::key::communiInfo(), QJsonObject { { comm::key::csMode(), 1 }, { comm::key::hasUdp(), 1 } } } });
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("discoveryHub"));
    m_hub->moveToThread(m_thread);
    QObject::connect(m_thread, &QThread::finished, m_hub, &QObject::deleteLater);
}

DiscoveryHubThread::~DiscoveryHubThread()
{
    stop();
}

void DiscoveryHubThread::start()
{
    if (m_thread)
        m_thread->start(QThread::InheritPriority);
}

void DiscoveryHubThread::stop()
{
    if (!m_thread)
        return;
    m_thread->quit();
    m_thread->wait();
    // The hub deleted itself when its thread finished.
    delete m_thread;
    m_thread = nullptr;
    m_hub = nullptr;
}
