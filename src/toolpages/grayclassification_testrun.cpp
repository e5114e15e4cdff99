// The grey classification page's test results.
#include "toolpages/grayclassification.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "tooledit/toolimagepage.h"
#include "widgets/doubleslider.h"

#include <QRadioButton>

#include "ui_grayclassification.h"

// Redraws the mask preview when a test result arrives, using the widgets' current values and not
// the result's content. Cycle runs and a page without a view skip the drawing, and a judge result
// only ends the offline single test.
void GrayClassification::updateToolResult(QJsonObject result)
{
    Q_UNUSED(result)
    QLOG_DEBUG() << "updateToolResult";
    if (config() && config()->getRunningState() == int(XEnum::RunState::Cycle))
        return;
    if (!imagePage() || !imagePage()->imageView())
        return;
    previewFeatureMask(m_greySlider->minValue(), m_greySlider->maxValue(), ui->radioButton_reverse_flag->isChecked());
}

void GrayClassification::showJudgeResult(int score)
{
    Q_UNUSED(score)
    QLOG_DEBUG() << "GrayClassification::showJudgeResult";
    onOfflineOnceTestFinished();
}
