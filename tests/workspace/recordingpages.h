// Recording stand-ins for the pages a workspace hosts: every call lands in one shared log, in order.
#pragma once

#include "support/standinpages.h"
#include "workspace/homepage.h"
#include "workspace/imagepage.h"
#include "workspace/monitorpage.h"
#include "workspace/projectexporter.h"
#include "workspace/projectmanager.h"
#include "workspace/requesthandler.h"
#include "workspace/roiview.h"
#include "workspace/settingsdialogs.h"
#include "workspace/settingwizard.h"
#include "workspace/workspacepages.h"

#include <QDialog>
#include <QJsonObject>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <ostream>

// Readable failure messages for the logs.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// GoogleTest finds PrintTo through the argument's namespace, so these overloads stay in the global
// one, beside Qt's types. A list of a and b prints as { "a", "b" }; an empty list prints as { ""
// }, just like a list holding one empty text.
inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << "{ \"" << list.join("\", \"").toStdString() << "\" }";
}

class ConfigData;

namespace kavrin::test {

// The calls of every stand-in, as "page.operation(arguments)".
struct CallLog
{
    // Oldest first. Entries stay until clear(), so a test that waits for a repeated call has to
    // clear the log before triggering it.
    QStringList calls;
    void add(const QString &call) { calls.append(call); }
    // Calls whose text starts with prefix, in order.
    QStringList starting(const QString &prefix) const
    {
        // The prefix is escaped, so the dot in "handler." matches a dot only, and the anchor keeps
        // out entries that merely contain the text.
        return calls.filter(QRegularExpression("^" + QRegularExpression::escape(prefix)));
    }
    // Compares whole entries, arguments included: a search for "image.setTimeCost(" does not find
    // "image.setTimeCost(7)".
    bool has(const QString &call) const { return calls.contains(call); }
    void clear() { calls.clear(); }
};

class RecordingView : public IRoiView
{
public:
    explicit RecordingView(CallLog &log)
        : m_log(log)
    { }
    void setResultShowStatus(bool show) override { m_log.add(QString("view.setResultShowStatus(%1)").arg(show)); }
    void clearOutputString() override { m_log.add("view.clearOutputString()"); }
    void clearScene() override { m_log.add("view.clearScene()"); }
    void cancelDrawRoi() override { m_log.add("view.cancelDrawRoi()"); }
    void clearResult(bool repaint) override { m_log.add(QString("view.clearResult(%1)").arg(repaint)); }
    void showRoi(bool a, bool b, bool c) override { m_log.add(QString("view.showRoi(%1,%2,%3)").arg(a).arg(b).arg(c)); }
    void setRoiEditable(bool a, bool b, bool c) override
    {
        m_log.add(QString("view.setRoiEditable(%1,%2,%3)").arg(a).arg(b).arg(c));
    }

private:
    CallLog &m_log;
};

// QWidget comes first among the bases because moc needs the QObject base there, and Q_OBJECT is
// needed for the two signals. The constructor takes no parent, so the page starts out owned by
// whoever receives it.
class RecordingImagePage : public QWidget, public IImagePage
{
    Q_OBJECT
public:
    explicit RecordingImagePage(CallLog &log)
        : m_log(log)
        , m_view(log)
    {
        setObjectName("RecordingImagePage");
    }
    QWidget *widget() override { return this; }
    IRoiView *imageView() override { return &m_view; }
    void setEquipment(DeviceWorkspace *workspace) override;
    void slotChangeRunStatus(int status) override { m_log.add(QString("image.slotChangeRunStatus(%1)").arg(status)); }
    void showLoadOfflineImageButton(bool show) override
    {
        m_log.add(QString("image.showLoadOfflineImageButton(%1)").arg(show));
    }
    void clearResultLabels() override { m_log.add("image.clearResultLabels()"); }
    void clearResultDisplay(bool keep) override { m_log.add(QString("image.clearResultDisplay(%1)").arg(keep)); }
    void resetDisplay() override { m_log.add("image.resetDisplay()"); }
    void exitToolEditMode() override { m_log.add("image.exitToolEditMode()"); }
    void setTimeCost(const ToolCost &cost) override { m_log.add(QString("image.setTimeCost(%1)").arg(cost.totalCost)); }
    void hideItemInfo() override { m_log.add("image.hideItemInfo()"); }
    void setShowItemInfo(bool show) override { m_log.add(QString("image.setShowItemInfo(%1)").arg(show)); }
    void hideGrayHistogram() override { m_log.add("image.hideGrayHistogram()"); }
    // This question and isSaving() answer from the public flags below and leave no log entry, so
    // exact comparisons of the log do not see them.
    bool checkRoiInfo() override { return hasRoi; }
    bool isSaving() override { return saving; }
    void setDeviceNameAndIp(const QString &text) override { m_log.add("image.setDeviceNameAndIp(" + text + ")"); }
    void slotHideImagePreviewBtn(bool hide) override;
    void slotGetParsedData(QImage image, QByteArray, QJsonObject content, QJsonArray, bool) override
    {
        // A 32 by 24 picture gives "image.slotGetParsedData(32x24)", a null image 0x0. The content
        // is not logged but kept in lastContent, where the latest call wins.
        m_log.add(QString("image.slotGetParsedData(%1x%2)").arg(image.width()).arg(image.height()));
        lastContent = content;
    }
    void slotSetCalibImage(QImage) override { m_log.add("image.slotSetCalibImage()"); }
    void slotCurrentRunImageID(QString id) override { m_log.add("image.slotCurrentRunImageID(" + id + ")"); }

    bool hasRoi = true;
    bool saving = false;
    QJsonObject lastContent;

Q_SIGNALS:
    // Tests emit these directly; setEquipment() must have connected them first, or nothing
    // happens.
    void signalLock(bool lock);
    void signalImagePreview(bool isPreview);

private:
    CallLog &m_log;
    RecordingView m_view;
};

// Needs no Q_OBJECT, as it declares no signals of its own. Its parent deletes it, unlike the image
// page, which starts without one.
class RecordingHomePage : public QWidget, public IHomePage
{
public:
    RecordingHomePage(CallLog &log, QWidget *parent)
        : QWidget(parent)
        , m_log(log)
    { }
    QWidget *widget() override { return this; }
    void setEquipment(DeviceWorkspace *) override { m_log.add("home.setEquipment()"); }
    void refreshPage() override { m_log.add("home.refreshPage()"); }
    // Logged under a shorter name than the method's, so look for "home.runOrStop()".
    void on_pushButton_run_or_stop_clicked() override { m_log.add("home.runOrStop()"); }
    void setLocked(bool locked) override { m_log.add(QString("home.setLocked(%1)").arg(locked)); }
    void updateStatistics(const QVector<ProjectRes> &s) override
    {
        // Only the first project's uuid is logged, and an empty list gives
        // "home.updateStatistics()". The test for empty is needed because first() must not be
        // called on an empty list.
        m_log.add(QString("home.updateStatistics(%1)").arg(s.isEmpty() ? QString() : s.first().uuid));
    }
    void syncRunningState() override { m_log.add("home.syncRunningState()"); }
    void showStoppedState() override { m_log.add("home.showStoppedState()"); }
    void setCodePass(const QString &toolUuid, const CodePassCondition &pass) override
    {
        // Mode 2 with low 3 and high 9 for tool t1 gives "home.setCodePass(t1,2,3-9)".
        m_log.add(QString("home.setCodePass(%1,%2,%3-%4)").arg(toolUuid).arg(pass.mode).arg(pass.low).arg(pass.high));
    }
    void requestRunOnce(QWidget *) override { m_log.add("home.requestRunOnce()"); }
    void requestRunCycle(QWidget *) override { m_log.add("home.requestRunCycle()"); }
    void requestStopRun(QWidget *) override { m_log.add("home.requestStopRun()"); }
    void requestStatisticsClear(QWidget *) override { m_log.add("home.requestStatisticsClear()"); }
    void stopCycleRun() override { m_log.add("home.stopCycleRun()"); }
    void slotGetParsedData(QImage, QByteArray, QJsonObject, QJsonArray, bool) override
    {
        m_log.add("home.slotGetParsedData()");
    }

private:
    CallLog &m_log;
};

class RecordingWizard : public StandInWizard
{
public:
    // The base builds the texts, such as "wizard.refreshPage()", and hands them to this lambda. It
    // captures a reference to the caller's log, not to the parameter, so it stays valid after the
    // constructor returns.
    RecordingWizard(CallLog &log, QWidget *parent)
        : StandInWizard(parent, [&log](const QString &call) { log.add(call); })
    { }
};

// The dialog itself, so that its parent, the workspace, owns it as it owns the real one.
class RecordingProjectManager : public QDialog, public IProjectManager
{
public:
    RecordingProjectManager(CallLog &log, QWidget *parent)
        : QDialog(parent)
        , m_log(log)
    { }
    QDialog *dialog() override { return this; }
    void setEquipment(DeviceWorkspace *) override { m_log.add("projects.setEquipment()"); }
    void updateData() override { m_log.add("projects.updateData()"); }
    void initData() override { m_log.add("projects.initData()"); }
    void setContentEnabled(bool enabled) override { m_log.add(QString("projects.setContentEnabled(%1)").arg(enabled)); }
    void importProjects() override { m_log.add("projects.importProjects()"); }
    void newProject() override { m_log.add("projects.newProject()"); }

private:
    CallLog &m_log;
};

// Not made by the factory: a test creates it without a parent, hands it to bindMonitorPage() and
// deletes it itself.
class RecordingMonitorPage : public QWidget, public IMonitorPage
{
public:
    explicit RecordingMonitorPage(CallLog &log)
        : m_log(log)
    { }
    QWidget *widget() override { return this; }
    void bindWorkspace(DeviceWorkspace *) override { m_log.add("monitor.bindWorkspace()"); }
    void updateStatistics(const QVector<ProjectRes> &s) override
    {
        // Logs the first project's total where the home page logs its uuid, so one report can be
        // checked on both sides. An empty list gives 0.
        m_log.add(QString("monitor.updateStatistics(%1)").arg(s.isEmpty() ? quint64(0) : s.first().totalCount));
    }
    void slotGetParsedData(QImage, QByteArray, QJsonObject, QJsonArray, bool) override
    {
        m_log.add("monitor.slotGetParsedData()");
    }

private:
    CallLog &m_log;
};

// A handler that loads the Get reply into the model and reports the orders the workspace acts on.
class RecordingRequestHandler : public IRequestHandler
{
public:
    RecordingRequestHandler(CallLog &log, std::shared_ptr<ConfigData> config)
        : m_log(log)
        , m_config(std::move(config))
    { }
    // Has to come before any known order arrives, because handleRequest() calls the callback
    // without testing it.
    void setRequestCallback(RequestCallback callback) override { m_callback = std::move(callback); }
    // Returns true for the orders it knows, after reporting them through the callback in the same
    // call, and false for the rest.
    bool handleRequest(const QString &order, const QJsonObject &message) override;

    // Reported with GetExceptNote after the next loaded Get.
    QVector<XStruct::DamagedConfigEntry> damaged;

private:
    CallLog &m_log;
    std::shared_ptr<ConfigData> m_config;
    RequestCallback m_callback;
};

// Answers each export with the same result. It is taken at construction, so another result needs
// another exporter.
class RecordingExporter : public IProjectExporter
{
public:
    RecordingExporter(CallLog &log, Result result)
        : m_log(log)
        , m_result(std::move(result))
    { }
    Result exportOne(const ProjectConfig &project, const QString &path) override;

private:
    CallLog &m_log;
    Result m_result;
};

// Makes the recording pages; each kind can be left out.
class RecordingFactory : public WorkspacePageFactory
{
public:
    // Referenced by the pages, the handler and the exporters made here, so the factory must
    // outlive them all.
    CallLog log;
    // The four flags are read when a page is requested, so clear one before that page is created.
    bool withImagePage = true;
    bool withHomePage = true;
    bool withWizard = true;
    bool withProjectManager = true;
    // Copied into each exporter as it is created; a later change reaches only exporters made after
    // it.
    IProjectExporter::Result exportResult;
    QSize lastImageSize;
    // These three pointers do not own: they are null until the matching create call and usable
    // only while the object lives.
    RecordingImagePage *imagePage = nullptr;
    RecordingWizard *wizard = nullptr;
    RecordingRequestHandler *handler = nullptr;

    IImagePage *createImagePage(const WorkspacePageContext &context) override;
    IHomePage *createHomePage(const WorkspacePageContext &, IImagePage *, QWidget *parent) override
    {
        return withHomePage ? new RecordingHomePage(log, parent) : nullptr;
    }
    ISettingWizard *createSettingWizard(const WorkspacePageContext &, IImagePage *, QWidget *parent) override
    {
        // Overwritten on each call, so the member names the latest wizard, or null when withWizard
        // is off.
        wizard = withWizard ? new RecordingWizard(log, parent) : nullptr;
        return wizard;
    }
    IProjectManager *createProjectManager(const WorkspacePageContext &, QWidget *parent) override
    {
        return withProjectManager ? new RecordingProjectManager(log, parent) : nullptr;
    }
    ISaveImageSettings *createSaveImageSettings(QWidget *) override { return nullptr; }
    ICommunicationSettings *createCommunicationSettings(const WorkspacePageContext &, QWidget *) override
    {
        return nullptr;
    }
    ISensorSettings *createSensorSettings(const WorkspacePageContext &, QWidget *) override { return nullptr; }
    std::shared_ptr<IRequestHandler> createRequestHandler(const WorkspacePageContext &context) override
    {
        auto made = std::make_shared<RecordingRequestHandler>(log, context.config);
        // The returned shared_ptr owns the handler; the plain pointer lets a test fill damaged
        // without keeping the handler alive.
        handler = made.get();
        return made;
    }
    std::unique_ptr<IProjectExporter> createProjectExporter(const WorkspacePageContext &) override
    {
        return std::make_unique<RecordingExporter>(log, exportResult);
    }
    IMonitorServices *monitorServices() override { return nullptr; }
};

} // namespace kavrin::test
