// The image and result page: result intake, read-outs, NG keep and resets, forwarded to the result part.
#include "results/formimage.h"

#include "core/base64codec.h"
#include "core/logger.h"
#include "model/configdata.h"
#include "results/imagepageresults.h"
#include "ui_formimage.h"

// Passes the page's calls on to m_results, which holds the current picture, the read-outs, the
// colour swatches and the NG keep processor. Little is decided here: m_toolEditMode is switched by
// the resets at the end, and two settings are written to m_config. Colour changes go to the
// swatches first, and a separate refresh follows where the change has to show.
QImage FormImage::currentImage() const
{
    return m_results->currentImage();
}

// Encodes the stored bytes, not the QImage that currentImage() returns. The size is passed with
// the pointer, so zero bytes within the data do not cut it short.
QString FormImage::currentImageData() const
{
    const QByteArray &bytes = m_results->currentImageBytes();
    return core::base64::encodeToString(bytes.constData(), bytes.size());
}

// The pointer is to the processor that m_results refers to; the caller does not own it and must
// not delete it.
NgKeepProcessor *FormImage::ngKeep() const
{
    return &m_results->ngKeep();
}

void FormImage::slotGetParsedData(QImage image, QByteArray imageBytes, QJsonObject content, QJsonArray outputs,
                                  bool projectResult)
{
    m_results->takeParsedResult(image, imageBytes, content, outputs, projectResult);
}

void FormImage::updateOkNgResult(bool ok)
{
    m_results->updateOkNgResult(ok);
}

void FormImage::showOfflineTestOkNgResult(bool ok)
{
    m_results->showOfflineTestOkNgResult(ok);
}

void FormImage::showStoredOfflineResult(const QPixmap &picture)
{
    m_results->showStoredOfflineResult(picture);
}

void FormImage::setTimeCost(const ToolCost &cost)
{
    m_results->setTimeCost(cost);
}

void FormImage::refreshStatusLabels()
{
    m_results->refreshStatusLabels();
}

void FormImage::slotChangeRunStatus(int iRunStatus)
{
    m_results->setLinkState(iRunStatus);
}

void FormImage::showArea(double relativeArea, double area)
{
    m_results->showArea(relativeArea, area);
}

void FormImage::updateMeasureResults(const QVector<MeaRes> &results, bool visible)
{
    m_results->updateMeasureResults(results, visible);
}

void FormImage::setMeasureResultVisible(bool visible)
{
    m_results->setMeasureResultVisible(visible);
}

void FormImage::suspendNgKeep()
{
    m_results->ngKeep().suspend();
}

void FormImage::resumeNgKeep()
{
    m_results->ngKeep().resume();
}

void FormImage::updateNgKeep()
{
    m_results->ngKeep().updateKeepState();
}

void FormImage::clearNgKeep()
{
    m_results->ngKeep().reset();
}

// Goes through m_results, while the four methods above call the processor directly.
void FormImage::on_ngKeepRadioButton_clicked(bool checked)
{
    m_results->switchNgKeep(checked);
}

// Stores the choice and applies it to the table in one step, so the two agree.
void FormImage::slotIsShowCodeData(bool show)
{
    m_config->setIsShowCodeData(show);
    ui->codeCodeTableWidget->setVisible(show);
}

// Asks for no refresh, unlike showRefRgbLabel().
void FormImage::setResultRgb(int r, int g, int b)
{
    m_results->swatches().setResultRgb(r, g, b);
}

void FormImage::showRefRgbLabel(int r, int g, int b)
{
    m_results->swatches().setResultRgb(r, g, b);
    m_results->refreshSwatches();
}

void FormImage::setColorPickingActive(bool active)
{
    m_results->swatches().setPickingActive(active);
    m_results->refreshSwatches();
}

// --- Resets -------------------------------------------------------------------------------------------

void FormImage::resetDisplay()
{
    m_results->resetDisplay();
    m_toolEditMode = false;
}

void FormImage::clearResultDisplay(bool keepPicture)
{
    m_results->clearResultDisplay(keepPicture);
    // With keepPicture true the flag stays as it was; resetDisplay() and exitToolEditMode() clear
    // it.
    if (!keepPicture)
        m_toolEditMode = true;
}

void FormImage::clearResultLabels()
{
    m_results->clearResultLabels();
}

void FormImage::clearResultLabelsForNextResult()
{
    m_results->clearResultLabelsForNextResult();
}

void FormImage::exitToolEditMode()
{
    m_toolEditMode = false;
    m_config->setViewToolType(32);
    QLOG_DEBUG() << "Exit tool edit mode";
}
