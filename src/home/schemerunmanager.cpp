// Hands a run or stop of the home page to the runner of the current test mode (online or offline).
#include "home/schemerunmanager.h"

#include "core/logger.h"
#include "home/offlineschemerunner.h"

SchemeRunManager::SchemeRunManager(QObject *parent)
    : QObject(parent)
{ }

SchemeRunManager::~SchemeRunManager() = default;

SchemeRunner *SchemeRunManager::runner(int mode)
{
    auto found = m_runners.find(mode);
    if (found != m_runners.end())
        return found->get();
    std::shared_ptr<SchemeRunner> made;
    if (mode == Offline)
        made = std::make_shared<OfflineSchemeRunner>();
    else
        made = std::make_shared<OnlineSchemeRunner>();
    // Each report is passed on once, however many runs the runner makes.
    connect(made.get(), &SchemeRunner::signalCycleRunRequestOK, this, &SchemeRunManager::signalCycleRunRequestOK);
    connect(made.get(), &SchemeRunner::signalStopCycleRunRequestOK, this,
            &SchemeRunManager::signalStopCycleRunRequestOK);
    if (mode == Offline)
        connect(made.get(), &SchemeRunner::signalCurrentRunImageID, this, &SchemeRunManager::signalCurrentRunImageID);
    m_runners.insert(mode, made);
    return made.get();
}

void SchemeRunManager::runOnce(const SchemeRunTask &task)
{
    if (!task.isValid())
        return;
    runner(m_mode)->runOnce(task);
}

void SchemeRunManager::runCycle(const SchemeRunTask &task)
{
    runner(m_mode)->runCycle(task);
}

void SchemeRunManager::stopRun(const SchemeRunTask &task)
{
    runner(m_mode)->stopRun(task);
}

void SchemeRunManager::slotEnterOfflineTestMode()
{
    m_mode = Offline;
    QLOG_INFO() << "Enter offline test mode";
}

void SchemeRunManager::slotExitOfflineTestMode()
{
    m_mode = Online;
    QLOG_INFO() << "Enter online test mode";
}
