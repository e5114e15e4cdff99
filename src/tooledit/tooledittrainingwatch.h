// The tool edit host's watch for a training answer that comes after the training's own wait.
#pragma once

#include <QDeadlineTimer>
#include <QJsonObject>
#include <QMap>
#include <QMetaObject>
#include <QString>

#include <functional>
#include <memory>

class CommuniManager;
class ConfigData;
class QObject;

// A training's wait ends on the first message with a result list, which may be a picture pushed before the
// training's answer; the answer with the open tool's pattern is then taken when it comes. Runs in the GUI thread.
class ToolEditTrainingWatch
{
public:
    // isWaiting: a test of the host still waits for its reply; checkAnswer: the host's check of a training answer for
    // the open tool; testTimeoutMs: how long a confirmed tool's answer is awaited. The watch's connections have
    // context as their context (the host), and end with it.
    ToolEditTrainingWatch(QObject *context, std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                          std::function<bool()> isWaiting, std::function<void(const QJsonObject &)> checkAnswer,
                          std::function<int()> testTimeoutMs);
    ~ToolEditTrainingWatch();
    ToolEditTrainingWatch(const ToolEditTrainingWatch &) = delete;
    ToolEditTrainingWatch &operator=(const ToolEditTrainingWatch &) = delete;

    // Whether a reply's content holds a trained pattern of the tool: a result of that tool with its type and pattern
    // path.
    static bool carriesPatternOf(const QJsonObject &content, const QString &toolUuid);

    // A tool was opened: nothing is awaited for it, and it has not been trained yet. Tools confirmed before still get
    // their answers.
    void toolOpened();
    // Connected before a training's own wait of the tool, so that its answer is seen even when it comes right after
    // the message that ended that wait, or after the tool was confirmed.
    void arm(const QString &toolUuid);
    void disarm();
    // The edit ended: a confirmed tool whose answer is still on its way gets its pattern when the answer comes, within
    // the test time-out, whatever tool is open by then.
    void editEnded(bool confirmed);
    // A host's wait has ended: an answer that came while it had not is taken now.
    void takeAnswerHeldInWait();
    // A training of the open tool was answered with its pattern since it was opened.
    void setTrained() { m_trainedSinceOpen = true; }
    bool trainedSinceOpen() const { return m_trainedSinceOpen; }

private:
    void onMessage(const QJsonObject &message);
    void takeLateAnswer(const QJsonObject &content);
    void onConfirmedMessage(const QJsonObject &message);
    // Writes a pattern that content carries for uuid into that tool's record of the working project; false when it
    // carries none.
    bool storeConfirmedPattern(const QJsonObject &content, const QString &uuid);

    QObject *m_context;
    std::shared_ptr<ConfigData> m_config;
    std::shared_ptr<CommuniManager> m_link;
    std::function<bool()> m_isWaiting;
    std::function<void(const QJsonObject &)> m_checkAnswer;
    std::function<int()> m_testTimeoutMs;
    QMetaObject::Connection m_connection;
    bool m_awaited = false; // a training's answer with the open tool's pattern has not come yet
    QString m_toolUuid; // the open tool, whose training answer is awaited
    // Confirmed tools whose training answers are still on their way, by uuid, until their test time-outs.
    QMap<QString, QDeadlineTimer> m_confirmed;
    QMetaObject::Connection m_confirmedConnection;
    QJsonObject m_answerInWait; // an answer with the pattern that came while a wait had not ended yet
    bool m_trainedSinceOpen = false;
};
