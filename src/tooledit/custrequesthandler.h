// Handles the messages the sensor starts on its own and loads its pushed configuration with the missing pictures.
#pragma once

#include "tooledit/algorithmtestresult.h"
#include "workspace/requesthandler.h"
#include "workspace/resultback.h"

#include <QJsonObject>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <map>
#include <memory>

class CommuniManager;
class ConfigData;
class DeviceWorkspace;
class QTimer;

// Belongs to the GUI thread: every handler and every step of a fetch round runs there.
class CustRequestHandler : public QObject, public IRequestHandler
{
    Q_OBJECT
public:
    // workspace may be null: then no loading spinner is shown.
    CustRequestHandler(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> hub,
                       DeviceWorkspace *workspace, QObject *parent = nullptr);
    ~CustRequestHandler() override;

    void setRequestCallback(RequestCallback callback) override;
    bool handleRequest(const QString &order, const QJsonObject &message) override;

    // The longest wait for one fetch's reply (60000 ms); tests shorten it.
    void setRequestTimeoutMs(int ms) { m_requestTimeoutMs = ms; }
    // True while a round fetches the pictures of a pushed configuration.
    bool isFetching() const { return m_round.active; }
    const QVector<XStruct::DamagedConfigEntry> &damagedEntries() const { return m_damaged; }

    // A test result record from a pushed object; full adds the members only the single tool test carries.
    static XStruct::AlgorithmTestResult parseTestResult(const QJsonObject &object, bool full);

private:
    using Handler = int (CustRequestHandler::*)(QJsonObject);

    enum class FetchKind { TemplateImage, CorrectionMask, HandEyeFile, FeatureFile };
    struct FetchJob
    {
        FetchKind kind = FetchKind::TemplateImage;
        QString projectUuid;
        QString templateUuid; // the template's own uuid, also for a correction mask
        int elementIndex = -1;
        QString toolUuid;
        QString path;
        QString md5;
    };
    struct Round
    {
        bool active = false;
        QVector<FetchJob> jobs;
        int next = 0;
        bool waiting = false;
        bool timedOut = false;
    };

    int handleGet(QJsonObject message);
    int handleSet(QJsonObject message);
    int handleHeartBeat(QJsonObject message);
    int handleModeState(QJsonObject message);
    int handleAutoParam(QJsonObject message);
    int handleSwitchProject(QJsonObject message);
    int handleStatisticsUpdate(QJsonObject message);
    int handleSimpleStatisticsResultUpdate(QJsonObject message);
    int handleAlgorithmTestResultUpdate(QJsonObject message);

    void report(XEnum::OrderKey order, XStruct::ResultBack result);
    void showSpinner(bool show);

    QVector<FetchJob> collectFetchJobs();
    void abandonRound();
    void sendNextFetch();
    void onHubMessage(const QJsonObject &message, const QByteArray &cameraImage);
    bool accepts(const FetchJob &job, const QJsonObject &content) const;
    void applyReply(const FetchJob &job, const QJsonObject &content, const QByteArray &image);
    void onFetchTimeout();
    void finishRound();

    std::shared_ptr<ConfigData> m_config;
    std::shared_ptr<CommuniManager> m_hub;
    RequestCallback m_callback;
    QPointer<DeviceWorkspace> m_workspace;
    std::map<QString, Handler> m_handlers;
    int m_requestTimeoutMs = 60000;
    QVector<XStruct::DamagedConfigEntry> m_damaged;

    Round m_round;
    QTimer *m_fetchTimer = nullptr;
    QMetaObject::Connection m_replyConnection;
};
