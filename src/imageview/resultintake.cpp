// The image view's last device result: keeping it, the preview bookkeeping and the once-only claim.
#include "imageview/resultintake.h"

#include "core/utils_text.h"
#include "imageview/renderstate.h"
#include "model/xenum.h"

#include <QMutexLocker>
#include <QScopedValueRollback>

#include <algorithm>

bool ResultIntake::namesTool(const QJsonObject &content, const QString &toolUuid)
{
    const QJsonArray entries = content.value(XEnum::toQString(XEnum::ToolResultKey::ResultList)).toArray();
    if (toolUuid.isEmpty() || entries.isEmpty())
        return true;
    const QString wanted = Utils::plainUuid(toolUuid);
    const QString uuidKey = XEnum::toQString(XEnum::RequestParamKey::ToolUuid);
    // One matching entry is enough. An entry without a uuid matches every tool, and both sides go
    // through plainUuid and ignore case.
    return std::any_of(entries.begin(), entries.end(), [&](const QJsonValue &entry) {
        const QString uuid = entry.toObject().value(uuidKey).toString();
        return uuid.isEmpty() || Utils::plainUuid(uuid).compare(wanted, Qt::CaseInsensitive) == 0;
    });
}

void ResultIntake::takeUnlessBusy(const std::function<void()> &take)
{
    // The flag needs no lock, as only the GUI thread uses it: it catches a call made from inside
    // take.
    if (m_busy)
        return;
    QScopedValueRollback<bool> busy(m_busy, true);
    take();
}

bool ResultIntake::keep(const QString &data, const QJsonArray &outputs, const QJsonObject &content, bool preview)
{
    m_data = data;
    m_outputs = outputs;
    // Preview bookkeeping happens here, once per result, so that every render of it draws the same.
    QJsonObject drawn = content;
    const bool switched = preview != m_lastWasPreview;
    m_lastWasPreview = preview;
    // A preview without a picture still raises the serial, though it draws the older result, which
    // is empty if no preview had a picture yet.
    if (preview) {
        if (content.value(XEnum::toQString(XEnum::RunResultKey::HasImage)).toString() == QLatin1String("Yes"))
            m_lastPreviewResult = content;
        else
            drawn = m_lastPreviewResult;
    }
    {
        // Result and serial change under one lock, so copyInto cannot pair a new result with the
        // old serial.
        QMutexLocker locker(&m_mutex);
        m_drawn = drawn;
        ++m_serial;
    }
    m_content = content;
    m_imageRenameString = content.value(XEnum::toQString(XEnum::RunResultKey::ImageRenameString)).toString();
    return switched;
}

void ResultIntake::clearDrawn()
{
    // The serial stays as it is, so clearing alone opens no new claim.
    QMutexLocker locker(&m_mutex);
    m_drawn = QJsonObject();
}

QJsonObject ResultIntake::drawn() const
{
    QMutexLocker locker(&m_mutex);
    return m_drawn;
}

void ResultIntake::copyInto(RenderState &state) const
{
    QMutexLocker locker(&m_mutex);
    state.result = m_drawn;
    state.resultSerial = m_serial;
}

bool ResultIntake::claimOnceSignals(RenderState &state)
{
    // Leaves before the claim is touched, so a save cannot use up the signals of a display job.
    if (state.forSave)
        return false;
    // The answer is kept in the job's state, so later calls in the same job repeat it.
    if (state.onceSignals < 0) {
        QMutexLocker locker(&m_mutex);
        // Serial 0 means no result was kept yet. With m_serial at 7, the first job carrying 7
        // claims, a second with the same curUuid gets 0, and a job still carrying 6 gets 0 too.
        const bool first = state.resultSerial > 0 && state.resultSerial == m_serial
            && (state.resultSerial != m_onceSerial || state.curUuid != m_onceUuid);
        if (first) {
            m_onceSerial = state.resultSerial;
            m_onceUuid = state.curUuid;
        }
        state.onceSignals = first ? 1 : 0;
    }
    return state.onceSignals == 1;
}
