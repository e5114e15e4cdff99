// The image view's last device result: what its overlays draw, what it carries for saving, and the once-only claim
// of its signals.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QString>

#include <functional>

struct RenderState;

// GUI thread, except drawn, copyInto and claimOnceSignals, which render and save jobs call from the pool.
class ResultIntake
{
public:
    // Whether a pushed result may be the tool's: it holds an entry of that tool or of no named tool (true for an
    // empty uuid or a result without entries).
    static bool namesTool(const QJsonObject &content, const QString &toolUuid);

    // Runs take unless a take runs already: a result that arrives meanwhile is skipped, not queued.
    void takeUnlessBusy(const std::function<void()> &take);
    // Keeps a result; a preview without a picture draws the last preview that had one. Returns whether the
    // result switched between preview and device results (the view then swaps its live and spare paint items).
    bool keep(const QString &data, const QJsonArray &outputs, const QJsonObject &content, bool preview);
    // Empties the result drawn; content keeps the last one received.
    void clearDrawn();
    QJsonObject drawn() const;
    QJsonObject content() const { return m_content; }
    QString imageRenameString() const { return m_imageRenameString; }
    // The result a render job draws and its serial.
    void copyInto(RenderState &state) const;
    // True for exactly one render job of the newest result and edited tool: that one sends the once-only signals.
    bool claimOnceSignals(RenderState &state);

private:
    mutable QMutex m_mutex; // guards m_drawn, m_serial, m_onceSerial and m_onceUuid
    QJsonObject m_drawn;
    quint64 m_serial = 0; // rises with every result kept
    // The result and edited tool whose once-only signals were sent
    quint64 m_onceSerial = 0;
    QString m_onceUuid;

    QJsonObject m_content;
    QJsonObject m_lastPreviewResult;
    bool m_lastWasPreview = false;
    bool m_busy = false;
    QString m_data;
    QJsonArray m_outputs;
    QString m_imageRenameString;
};
