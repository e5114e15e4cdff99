// The tool edit host's watch for a training answer that comes after the training's own wait.
#include "tooledit/tooledittrainingwatch.h"

#include "comm/communimanager.h"
#include "comm/networkaccess.h"
#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"

#include <QJsonArray>
#include <QObject>

namespace {

// Follows training answers that arrive outside the training's own blocking wait, through two
// separate subscriptions to the same link signal. arm starts the one for the open tool; onMessage
// filters each message and either hands it to the host's check or holds it until
// takeAnswerHeldInWait. When the edit ends confirmed, editEnded moves the awaited uuid into a map
// with deadlines, and onConfirmedMessage writes the pattern straight into the project's tool
// record. Both paths recognise an answer by carriesPatternOf, and neither accepts a refused
// message.
template<typename E> QString key(E value)
{
    return XEnum::toQString(value);
}

} // namespace

ToolEditTrainingWatch::ToolEditTrainingWatch(QObject *context, std::shared_ptr<ConfigData> config,
                                             std::shared_ptr<CommuniManager> link, std::function<bool()> isWaiting,
                                             std::function<void(const QJsonObject &)> checkAnswer,
                                             std::function<int()> testTimeoutMs)
    : m_context(context)
    , m_config(std::move(config))
    , m_link(std::move(link))
    , m_isWaiting(std::move(isWaiting))
    , m_checkAnswer(std::move(checkAnswer))
    , m_testTimeoutMs(std::move(testTimeoutMs))
{ }

ToolEditTrainingWatch::~ToolEditTrainingWatch()
{
    // The lambdas capture this while their context is the host object, so a watch that dies before
    // the host must cut both connections itself.
    QObject::disconnect(m_connection);
    QObject::disconnect(m_confirmedConnection);
}

// A missing or empty result list gives false. Type and path only have to be present, and in the
// same entry as the uuid: with a bare result for A and a full one for B, only B matches.
bool ToolEditTrainingWatch::carriesPatternOf(const QJsonObject &content, const QString &toolUuid)
{
    for (const QJsonValue &value : content.value(key(XEnum::TestResultKey::ResultList)).toArray()) {
        const QJsonObject result = value.toObject();
        if (result.value(key(XEnum::RequestParamKey::ToolUuid)).toString() == toolUuid
            && result.contains(key(XEnum::RoiKey::AlgType)) && result.contains(key(XEnum::TestResultKey::PatternPath)))
            return true;
    }
    return false;
}

void ToolEditTrainingWatch::toolOpened()
{
    m_trainedSinceOpen = false;
    disarm();
}

void ToolEditTrainingWatch::arm(const QString &toolUuid)
{
    // Drops the previous training's connection and held answer, so messages are not handled twice
    // and an old pattern does not pass for the new one.
    disarm();
    if (!m_link)
        return;
    m_awaited = true;
    m_toolUuid = toolUuid;
    m_connection = QObject::connect(m_link.get(), &CommuniManager::signalCommuniManagerToControl, m_context,
                                    [this](const QJsonObject &message) { onMessage(message); });
}

void ToolEditTrainingWatch::onMessage(const QJsonObject &message)
{
    const QJsonObject content = message.value(key(XEnum::MessageKey::Content)).toObject();
    // A refusal trains nothing, whatever pattern it names.
    if (!m_awaited || NetworkAccess::isRefused(message) || !carriesPatternOf(content, m_toolUuid))
        return;
    // A wait that has already ended on an earlier message still runs until its loop returns: what it does not take
    // is looked at when it is over.
    if (m_isWaiting()) {
        // The watch stays armed here, so a later matching message during the same wait replaces
        // this one.
        m_answerInWait = content;
        return;
    }
    takeLateAnswer(content);
}

void ToolEditTrainingWatch::disarm()
{
    m_awaited = false;
    m_answerInWait = QJsonObject();
    QObject::disconnect(m_connection);
}

void ToolEditTrainingWatch::editEnded(bool confirmed)
{
    if (confirmed && m_awaited && m_link) {
        // Must run before disarm, which clears m_awaited. Confirming the same uuid again replaces
        // its deadline; without a time-out function the deadline is zero, and the entry is dropped
        // at the next message.
        m_confirmed.insert(m_toolUuid, QDeadlineTimer(m_testTimeoutMs ? m_testTimeoutMs() : 0));
        if (!m_confirmedConnection)
            m_confirmedConnection
                = QObject::connect(m_link.get(), &CommuniManager::signalCommuniManagerToControl, m_context,
                                   [this](const QJsonObject &message) { onConfirmedMessage(message); });
    }
    disarm();
}

void ToolEditTrainingWatch::onConfirmedMessage(const QJsonObject &message)
{
    const QJsonObject content = message.value(key(XEnum::MessageKey::Content)).toObject();
    const bool refused = NetworkAccess::isRefused(message);
    // One message can settle several tools. Deadlines are only checked here, when a message
    // arrives: with a limit of 60000 ms, an answer after 59 s is stored and one after 61 s is
    // discarded. Refusal is tested before storing, so a refused pattern does not reach the
    // project.
    for (auto it = m_confirmed.begin(); it != m_confirmed.end();) {
        if (it->hasExpired()) {
            QLOG_DEBUG() << "no training answer of the confirmed tool" << it.key() << "within the test time-out";
            it = m_confirmed.erase(it);
        } else if (refused && carriesPatternOf(content, it.key())) {
            QLOG_DEBUG() << "the sensor refused the training of the confirmed tool" << it.key();
            it = m_confirmed.erase(it);
        } else if (storeConfirmedPattern(content, it.key())) {
            it = m_confirmed.erase(it);
        } else {
            ++it;
        }
    }
    if (m_confirmed.isEmpty()) {
        QObject::disconnect(m_confirmedConnection);
        // The emptied handle tests false in editEnded, which then connects again for the next
        // confirmed tool.
        m_confirmedConnection = QMetaObject::Connection();
    }
}

void ToolEditTrainingWatch::takeAnswerHeldInWait()
{
    if (m_awaited && !m_answerInWait.isEmpty()) {
        // The copy is needed because takeLateAnswer takes a reference and disarms first, which
        // empties m_answerInWait.
        const QJsonObject answer = m_answerInWait;
        takeLateAnswer(answer);
    }
}

void ToolEditTrainingWatch::takeLateAnswer(const QJsonObject &content)
{
    // Disarming before the check means an answer is taken once, and a training armed from within
    // the check is not cancelled afterwards.
    disarm();
    QLOG_DEBUG() << "training answer after its wait";
    m_checkAnswer(content);
}

bool ToolEditTrainingWatch::storeConfirmedPattern(const QJsonObject &content, const QString &uuid)
{
    if (!carriesPatternOf(content, uuid))
        return false;
    for (const QJsonValue &value : content.value(key(XEnum::TestResultKey::ResultList)).toArray()) {
        const QJsonObject result = value.toObject();
        const QString md5 = result.value(key(XEnum::RequestParamKey::MD5)).toString();
        // A result without an MD5 is not stored; if no other entry fits, the tool stays awaited
        // until its deadline.
        if (result.value(key(XEnum::RequestParamKey::ToolUuid)).toString() != uuid || md5.isEmpty())
            continue;
        QLOG_DEBUG() << "training answer of a confirmed tool";
        // Every template is searched without stopping at the first match, so path and MD5 are
        // updated together in each record with this uuid. The answer counts as used even if no
        // record has it any more.
        for (XStruct::TemplateData &templ : m_config->currentProjectConfig().TemplateList) {
            for (XStruct::ElementData &element : templ.ElementList) {
                for (XStruct::ToolData &tool : element.ToolDataList) {
                    if (tool.Uuid != uuid)
                        continue;
                    tool.PatternPath = result.value(key(XEnum::TestResultKey::PatternPath)).toString();
                    tool.PatternMd5 = md5;
                }
            }
        }
        return true;
    }
    return false;
}
