// A sensor hub without a link that answers each request a page sends with the next answer of the fuzz input, for
// the targets that drive a page through its blocking requests. Header only: a target that includes it links
// kavrin_comm.
#pragma once

#include "comm/commnames.h"
#include "comm/communimanager.h"
#include "core/jsonparse.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMetaObject>

#include <cstdlib>
#include <memory>

namespace kavrin::fuzz {

class AnsweringHub
{
public:
    AnsweringHub()
        : m_hub(std::make_shared<CommuniManager>(
            QJsonObject { { comm::key::communiInfo(), QJsonObject { { "CSmode", 1 }, { "HasUdp", 0 } } } }))
    {
        // The hub's timers run until the process ends; ending it before the static destructors keeps them off
        // freed names.
        (void)comm::key::order();
        (void)comm::order::transmit();
        std::atexit([] { std::_Exit(0); });
        // Runs in the thread that sends (the page's): the answer is queued, so that it arrives in the wait that
        // the request opens.
        QObject::connect(m_hub.get(), &CommuniManager::signalSendData, m_hub.get(), [this](const QJsonObject &) {
            ++m_requests;
            if (m_answers.isEmpty())
                return;
            QMetaObject::invokeMethod(
                m_hub.get(),
                [hub = m_hub, message = m_answers.takeFirst()] { Q_EMIT hub->signalCommuniManagerToControl(message); },
                Qt::QueuedConnection);
        });
    }

    std::shared_ptr<CommuniManager> hub() const { return m_hub; }

    // The input is a JSON array of the hub messages that answer the page's requests, one per request in the order
    // they are sent (a reply's envelope with its "Content", or any other message of the link); a request after the
    // last answer goes unanswered, and an entry that is no object answers with an empty message.
    void setAnswers(const QByteArray &input) { setAnswers(core::parseJson(input).array()); }
    void setAnswers(const QJsonArray &answers)
    {
        m_answers.clear();
        m_requests = 0;
        for (const QJsonValue &answer : answers)
            m_answers << answer.toObject();
    }

    // For an input that is a JSON array of a record the page starts from, then the answers: the answers are the
    // entries after the first, and the first is returned (null when there is none, or when it is null).
    QJsonValue setRecordAndAnswers(const QByteArray &input)
    {
        const QJsonArray entries = core::parseJson(input).array();
        QJsonArray answers;
        for (int i = 1; i < entries.size(); ++i)
            answers.append(entries.at(i));
        setAnswers(answers);
        return entries.isEmpty() ? QJsonValue() : entries.first();
    }

    int requests() const { return m_requests; }

private:
    std::shared_ptr<CommuniManager> m_hub;
    QList<QJsonObject> m_answers;
    int m_requests = 0;
};

} // namespace kavrin::fuzz
