// NG keep: the keeping state and the choice between the received and the kept result.
#include "results/ngkeepprocessor.h"

#include "core/logger.h"

// Chooses between the result just received and the last NG one. Image, result, outputs and verdict
// must be set before updateKeepState and the take methods run. An OK result leaves m_keeping as it
// is; disabling or reset clears it.
void NgKeepProcessor::updateKeepState()
{
    if (!m_enabled) {
        m_keeping = false;
        return;
    }
    if (m_currentOk)
        return;
    m_keeping = true;
    QLOG_INFO() << "Enter ngkeep status";
}

void NgKeepProcessor::setNgKeepEnabled(bool checked)
{
    m_enabled = checked;
    updateKeepState();
}

void NgKeepProcessor::keepWhenNg()
{
    if (m_currentOk)
        return;
    // The first take of an NG result copies all three parts at once.
    m_keptImage = m_image;
    m_keptResult = m_result;
    m_keptOutputs = m_outputs;
    m_hasKept = true;
}

QJsonArray NgKeepProcessor::takeOutputs()
{
    if (showsKept())
        return m_keptOutputs;
    keepWhenNg();
    return m_outputs;
}

QJsonObject NgKeepProcessor::takeResult()
{
    if (showsKept())
        return m_keptResult;
    keepWhenNg();
    return m_result;
}

QImage NgKeepProcessor::takeImage()
{
    // Recorded here alone, so showedKept() answers for the last takeImage().
    m_showedKept = showsKept();
    if (m_showedKept)
        return m_keptImage;
    keepWhenNg();
    return m_image;
}

void NgKeepProcessor::reset()
{
    m_keptImage = QImage();
    m_keptResult = QJsonObject();
    m_keptOutputs = QJsonArray();
    m_hasKept = false;
    m_keeping = false;
}
