// Blocking request helper: sends through a hub and waits in a nested event loop for the reply.
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class CommuniManager;
class QEventLoop;

// Every wait of the program and its end; comm_waittable_test counts the waits in src/ against these rows. "sync" rows
// are the calls of NetworkAccess::syncRequest, "loop" rows the local QEventLoops. Time-outs: "request" is a page's
// ordinary one (ISettingPage, 180000 ms), "long" the one for starting or stopping the sensor's run and for the
// camera calibration worker's answer (ISettingPage, 1800000 ms, for nothing else), "test" the tool edit host's for a
// tool test (60000 ms). Each can be shortened in tests.
//
// Beside each sync row, "ends on": the key its answer's Content holds, then the orders (Content.Order) whose answers
// end it. A message with the key and no Content.Order (a pushed result) ends every sync wait; one with the key under
// another order ends none (logged at Debug). "+ link loss": a port's report that the link failed ends it at once.
// Every sync wait with a hub, and the single offline run (an OpenWait), also ends as its time-out when the user ends
// the waits (endOpenWaits, the waiting mask's button).
//
// kind | file (under src/)                          | what waits, for which reply            | time-out, where from
// sync | projects/projectmanagepage.cpp             | request(): stop, storage, new, copy,   | the caller's: request;
//      |                                            | delete, switch, edit, line levels and  | stop 180000; storage
//      |                                            | switch settings, the order's key       | 18000 (stop / 10)
//      |   ends on: the request's key (ProjectUuid unless named), the request's own order
// sync | projects/projectimportandexport_import.cpp | import worker: each import order       | 30000, m_timeout
//      |   ends on: ProjectUuid, the import order sent
// sync | wizard/settingmanagepage.cpp               | output step: StopRun, ProjectUuid      | long
//      |   ends on: ProjectUuid, StopRun
// sync | wizard/camerasettingpage_refresh.cpp       | camera step: ImageCapture              | request
//      |   ends on: ImageCapture, ContinuousImageCapture or ImageCapture
// sync | wizard/camerasettingpage_calibration.cpp   | calibration picture: StopRun           | long
//      |   ends on: ProjectUuid, StopRun
// sync | wizard/settingmanagepage_save.cpp          | save: UpdateProject                    | request
//      |   ends on: ProjectUuid, UpdateProject; + link loss
// sync | wizard/settingmanagepage_save.cpp          | save: RestoreCurrentProject            | request
//      |   ends on: ProjectUuid, RestoreCurrentProject; + link loss
// sync | wizard/settingmanagepage_save.cpp          | save: each OutlineActiveLevelChanged   | request
//      |   ends on: ProjectUuid, OutlineActiveLevelChanged; + link loss
// sync | workspace/runrequests.cpp                  | stopRequest: StopRun                   | Timing::requestTimeoutMs
//      |   ends on: ProjectUuid, StopRun
// sync | workspace/runrequests.cpp                  | ImageCapture / ContinuousImageCapture  | Timing::requestTimeoutMs
//      |   ends on: ImageCapture, ContinuousImageCapture or ImageCapture
// sync | workspace/runrequests.cpp                  | stop before an edit ends: StopRun      | Timing::stopTimeoutMs
//      |   ends on: ProjectUuid, StopRun
// sync | workspace/equipment_editing.cpp            | 退出编辑: RestoreCurrentProject        | Timing::requestTimeoutMs
//      |   ends on: ProjectUuid, RestoreCurrentProject
// sync | workspace/equipment_editing.cpp            | after 另存为: RestoreCurrentProject    | Timing::requestTimeoutMs
//      |   ends on: ProjectUuid, RestoreCurrentProject
// sync | workspace/runrequests.cpp                  | SwitchRunMode                          | Timing::requestTimeoutMs
//      |   ends on: ProjectUuid, SwitchRunMode
// sync | workspace/equipment_routing.cpp            | reconnect in an edit: EditProject      | Timing::requestTimeoutMs
//      |   ends on: ProjectUuid, EditProject
// sync | output/outputrunner.cpp                    | output step 运行一次, its reply key    | request
//      |   ends on: ProjectUuid, MainRunOnce, or the pushed result; the transform: CompensationTransform,
//      |   CompensationTransform; + link loss
// sync | output/mzoutputmidware_projectdata.cpp     | output groups query: OutputReq         | 1000, groupQueryTimeout
//      |   ends on: OutputReq, OutputConfig, or an answer without Content.Order
// sync | home/offlineschemerunner.cpp               | offline cycle: one picture's result    | request (task)
//      |   ends on: AlgorResType, MainRunOnce, or the pushed result
// sync | home/blockingrequest.cpp                   | home page: run, stop, once, edit,      | starting and stopping
//      |                                            | thresholds; the scheme runners         | the run: long; else
//      request
//      |   ends on: ProjectUuid (AlgorResType for a run once), the order sent (MainRunOnce, MainRunCycle, StopRun,
//      |   EditProject, MainRunParamUpdate, StatisticsClear), or the pushed result; + link loss
// sync | calibration/formimportcoordinatefile.cpp   | hand-eye file transfer and check       | 180000 RequestTimeoutMs
//      |   ends on: the caller's key, the order sent
// sync | calibration/calibrationhandler.cpp         | calibration worker: its order          | 180000 RequestTimeoutMs
//      |   ends on: CalibrationTransfer, CalibrationTransfer
// sync | tooledit/defaulttoolpage_copydelete.cpp    | CopyTool, ToolUuid                     | request
//      |   ends on: ToolUuid, CopyTool
// sync | tooledit/defaulttoolpage_copydelete.cpp    | DeleteTool, ToolUuid                   | request
//      |   ends on: ToolUuid, DeleteTool
// sync | tooledit/templatesettingpage_register.cpp  | registration's StopRun, ProjectUuid    | long
//      |   ends on: ProjectUuid, StopRun
// sync | tooledit/templatesettingpage_register.cpp  | NewTemplateImage, TemplateUuid         | request
//      |   ends on: TemplateUuid, NewTemplateImage
// sync | tooledit/templatesettingpage_register.cpp  | DeleteTemplateImage, TemplateUuid      | request
//      |   ends on: TemplateUuid, DeleteTemplateImage
// sync | tooledit/toolwidget_testrun.cpp            | correction mask: NewTemplateImage      | 180000 (page's request)
//      |   ends on: TemplateUuid, NewTemplateImage
// sync | tooledit/tooleditpage.cpp                  | end of an edit: StopRun, ProjectUuid   | long
//      |   ends on: ProjectUuid, StopRun
// sync | tooledit/tooledittestbutton.cpp            | start of a continuous test: ResultList | test
//      |   ends on: ResultList, the test order the page sent, AlgorithmTestResultUpdate, or a pushed picture;
//      |   + link loss
// sync | tooledit/tooleditpage_results.cpp          | parameter test: ResultList             | test
//      |   ends on: ResultList, the test order the page sent, AlgorithmTestResultUpdate, or a pushed picture;
//      |   + link loss
// sync | tooledit/tooleditpage_results.cpp          | training: ResultList                   | test
//      |   ends on: ResultList, the test order the page sent, AlgorithmTestResultUpdate, or a pushed picture;
//      |   + link loss
// loop | comm/networkaccess.cpp                     | syncRequest's own wait                 | the caller's time-out
// loop | core/utils_wait.cpp                        | Utils::wait, a pause                   | its argument
// loop | app/startup.cpp                            | splash page shown                      | 2000, g_splashMs
// loop | app/mainform_connect.cpp                   | ping in the pool                       | the ping's own wait
// loop | app/mainform_connect.cpp                   | workspace connect answer               | 10000 workspaceConnectMs
// loop | app/mainform_netsettings.cpp               | net settings reply (worker thread)     | 10000 netSettingsReplyMs
// loop | app/mainform_netsettings.cpp               | that worker, from the GUI thread       | the one above
// loop | discovery/equipmentaccesscheck.cpp         | lock settings read in the pool         | 6000, WaitMs
// loop | discovery/sensorconfigread.cpp             | configuration read over its own hub    | the caller's: 6000, or
//      |                                            |                                        | 60000 connectionCheckMs
// loop | discovery/formnetworkadapterconfigure.cpp  | free-address search thread             | its pings' own waits
// loop | results/offlineimageloader.cpp             | offline pictures read in the pool      | the files' reading
// loop | firmware/upgradeprechecks.cpp              | pause between pings                    | pauseMs
// loop | firmware/upgradeprechecks.cpp              | device space check over its own hub    | 6000, spaceWaitMs
// loop | calibration/calibrationhandler.cpp         | calibration picture poll               | 50 each, up to 180000
// loop | wizard/cameracalibrationrun.cpp            | calibration worker's answer            | long
// loop | projects/projectmanagepage_archives.cpp    | archive worker idle                    | the worker's requests
// loop | projects/projectmanagepage_archives.cpp    | export of one project                  | request
// loop | projects/projectmanagepage_archives.cpp    | import of one file                     | the worker's requests
// loop | projects/projectimportandexport.cpp        | a worker's pull of one file            | 30000, m_timeout
// loop | projects/projectimportandexport_import.cpp | the rename question's answer           | the user's answer

class NetworkAccess : public QObject
{
    Q_OBJECT
public:
    // What ends a wait: a message of the hub whose Content holds key and either names one of orders in
    // Content.Order (the request's own order, and any other under which the sensor gives its answer) or names no
    // order at all (a pushed result). With ordersSent, the orders that send queues on the hub count as orders too
    // (a tool test, whose order its page picks). A message with the key under another order does not end the wait.
    // With linkLossEnds, a port's report that the link failed or could not send (isLinkLoss), or the hub's owner
    // reporting the link lost (reportLinkLoss), ends the wait as its reply: the request may never have reached the
    // sensor, and the caller says so instead of waiting out the time.
    struct Awaited
    {
        QString key;
        QStringList orders;
        bool ordersSent = false;
        bool linkLossEnds = false;
    };

    // Created on first use (from the GUI thread) and kept until the program ends.
    static NetworkAccess *instance();

    // Calls send, then waits until a message of hub that ends the wait (awaited) arrives
    // (0: onReply gets the whole message) or timeoutMs passes (-1: onTimeout). onFinally
    // runs once after either. With a null hub only send runs and the result is -1 after
    // the time-out. Runs in the calling thread, which must be able to run an event loop;
    // the reply is matched in the thread of this object. Everything is taken by value: the caller
    // may be deleted during the wait, and nothing of it is read afterwards (the callbacks still
    // run, so a callback touching its owner checks a QPointer first).
    int syncRequest(std::shared_ptr<CommuniManager> hub, Awaited awaited, int timeoutMs, std::function<void()> send,
                    std::function<void(const QJsonObject &)> onReply, std::function<void()> onTimeout,
                    std::function<void()> onFinally);

    // Whether message is a port's report that its link failed or refused a send for want of a connection.
    static bool isLinkLoss(const QJsonObject &message);

    // Whether message (as the hub hands it) ends a wait for key under orders.
    static bool endsWait(const QString &key, const QStringList &orders, const QJsonObject &message);

    // The owner of hub found its link lost (its heartbeats stopped): the waits on hub that end on a link loss end
    // now, each with a port's socket error report as its reply. Any thread.
    void reportLinkLoss(const CommuniManager *hub);

    // True while any syncRequest waits. Any thread.
    bool isBusy() const;

    // Waits on a sensor that the user may end before their time-out: every syncRequest with a hub, from its send
    // until its loop has ended, and every OpenWait alive. Any thread.
    int openWaitCount() const;
    // The user ends the waits: each open wait ends now exactly as its time-out would end it (onTimeout, then
    // onFinally, result -1; an OpenWait's onEnd). The request's outcome stays unknown to the program. Any thread.
    void endOpenWaits();

    // A wait on a sensor that no syncRequest runs (a timer that a pushed result stops): open while this lives, so
    // that endOpenWaits ends it too, through onEnd, which runs once in the thread of NetworkAccess. Made and
    // destroyed in one thread.
    class OpenWait
    {
    public:
        explicit OpenWait(std::function<void()> onEnd);
        ~OpenWait();
        OpenWait(const OpenWait &) = delete;
        OpenWait &operator=(const OpenWait &) = delete;

    private:
        QObject *m_context; // the context of the connection to endOpenWaits; let go later, as onEnd may end this wait
        QMetaObject::Connection m_connection;
    };

    // True when the sensor refused: the reply's Content.MessageInfo.Msgcode, or a port's own
    // MessageInfo.Msgcode, is present and not 0 as a number ("3" counts as 3).
    static bool isRefused(const QJsonObject &reply);

    // The one way a wait ends: stops the loop once, under the wait's mutex (which guards loop);
    // a loop already stopped or gone is left alone. Decide the outcome before calling it.
    static void exitWaitLoop(std::mutex &mutex, QPointer<QEventLoop> &loop);

Q_SIGNALS:
    void signalLinkLost(const CommuniManager *hub);
    // openWaitCount changed; emitted in the thread whose wait opened or closed.
    void signalOpenWaitsChanged();
    void signalEndOpenWaits();

private:
    NetworkAccess() = default;
    void openWait(int change);

    std::atomic<int> m_busyCount { 0 };
    std::atomic<int> m_openWaits { 0 };
};
