// NG keep: while it is on, the page keeps showing the latest NG result in place of the OK results after it.
#pragma once

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>

// Every parsed result passes through it; what the take operations return is what the view shows.
// Only NG results replace the kept picture, result and outputs, and the three are always shown
// together, so the view never mixes parts of two results. GUI thread only.
class NgKeepProcessor
{
public:
    void setImage(const QImage &image) { m_image = image; }
    void setResult(const QJsonObject &result) { m_result = result; }
    void setOutputs(const QJsonArray &outputs) { m_outputs = outputs; }
    void setCurrentResultOk(bool ok) { m_currentOk = ok; }
    // Enters keeping on an NG result while enabled; leaves it when disabled.
    void updateKeepState();
    void setNgKeepEnabled(bool checked);

    QJsonArray takeOutputs();
    QJsonObject takeResult();
    QImage takeImage();

    bool isEnabled() const { return m_enabled; }
    // Whether the last take gave the kept NG result in place of the one processed.
    bool showedKept() const { return m_showedKept; }
    bool isKeeping() const { return m_keeping && !m_suspended; }
    void suspend() { m_suspended = true; }
    void resume() { m_suspended = false; }
    // Forgets the kept result and leaves keeping; enabled and suspended stay.
    void reset();

private:
    // True when the result being processed is to be replaced by the kept one.
    bool showsKept() const { return m_keeping && !m_suspended && m_currentOk && m_hasKept; }
    // An NG result becomes the kept one as its parts are taken.
    void keepWhenNg();

    QImage m_image;
    QImage m_keptImage;
    QJsonObject m_result;
    QJsonObject m_keptResult;
    QJsonArray m_outputs;
    QJsonArray m_keptOutputs;
    bool m_currentOk = false;
    bool m_enabled = false;
    bool m_keeping = false;
    bool m_suspended = false;
    bool m_hasKept = false; // an NG result was kept since the last reset
    bool m_showedKept = false;
};
