// Hands parsed results to the GUI thread newest first: at most one waits for display.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <mutex>
#include <optional>

// The parser offers every result from its worker thread; the relay keeps only the newest one
// and posts one delivery to its own (GUI) thread, so what waits between the parser and the
// pages never grows with the push rate or the size of a result. A newer result replaces a
// waiting one. The newest NG result replaced by an OK one is kept beside it and delivered first,
// so NG keep and the saving of NG pictures still see it: at most two results wait.
class LatestResultRelay : public QObject
{
    Q_OBJECT
public:
    struct Result
    {
        QImage image;
        QByteArray imageBytes;
        QJsonObject content;
        QJsonArray outputs;
        bool projectResult = false;
    };

    explicit LatestResultRelay(QObject *parent = nullptr);

    // Any thread; connect the parser's signalParsedDataTransform with Qt::DirectConnection.
    void offer(QImage image, QByteArray imageBytes, QJsonObject content, QJsonArray outputs, bool projectResult);

    // Any thread.
    quint64 offeredCount() const;
    quint64 replacedCount() const;
    int waitingCount() const;

Q_SIGNALS:
    // In the relay's thread, for each result delivered, oldest first.
    void signalParsedDataTransform(QImage image, QByteArray imageBytes, QJsonObject content, QJsonArray outputs,
                                   bool projectResult);

private:
    // The relay's thread.
    void deliver();

    mutable std::mutex m_mutex; // guards everything below
    std::optional<Result> m_newest;
    std::optional<Result> m_replacedNg;
    bool m_posted = false;
    quint64 m_offered = 0;
    quint64 m_replaced = 0;
};
