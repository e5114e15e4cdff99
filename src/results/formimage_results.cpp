// The image and result page: result intake, OK/NG badge, timing and link read-outs, measurement list and resets.
#include "results/formimage.h"

#include "core/base64codec.h"
#include "core/logger.h"
#include "imageview/iteminfo.h"
#include "imageview/roigraphicsview.h"
#include "model/commondata.h"
#include "model/configdata.h"
#include "model/sharedconstants.h"
#include "results/codedatatablewidget.h"
#include "results/ngkeepprocessor.h"
#include "results/offlinetestresultmanager.h"
#include "results/thumbnailwidget.h"
#include "ui_formimage.h"
#include "widgets/drvmessagebox.h"
#include "widgets/repolish.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

constexpr int ResultOk = 1;
constexpr int ResultNg = 2;

QString timingText(const QString &pattern, int value)
{
    return pattern.arg(value == 0 ? QStringLiteral("--") : QString::number(value));
}

} // namespace

QString FormImage::currentImageData() const
{
    return core::base64::encodeToString(m_currentImageBytes.constData(), m_currentImageBytes.size());
}

void FormImage::slotGetParsedData(QImage image, QByteArray imageBytes, QJsonObject content, QJsonArray outputs,
                                  bool projectResult)
{
    m_currentImage = image;
    m_currentImageBytes = imageBytes;
    CommonData &common = CommonData::instance();
    common.setCurrentResultType(projectResult ? ResultOk : ResultNg);
    const bool ok = common.getCurrentResultType() == ResultOk;

    QImage picture = image;
    if (m_offlineMode) {
        if (!m_currentImageId.isEmpty()) {
            OfflineTestResult record;
            record.pixmap = QPixmap::fromImage(image);
            record.result = content;
            record.outputs = outputs;
            record.resultType = ok ? 1 : 0;
            m_offlineResults->addTestResult(m_currentImageId, record);
            ui->thumbnailWidget->setImageResult(m_currentImageId, ok);
        }
        // Offline pictures arrive with red and blue swapped; the template picture does not.
        if (m_currentImageId != TemplateImageId)
            picture = image.rgbSwapped();
    }

    m_ngKeep->setImage(picture);
    m_ngKeep->setResult(content);
    m_ngKeep->setOutputs(outputs);
    m_ngKeep->setCurrentResultOk(ok);
    m_ngKeep->updateKeepState();
    const QJsonArray shownOutputs = m_ngKeep->takeOutputs();
    const QJsonObject shownResult = m_ngKeep->takeResult();
    const QImage shownPicture = m_ngKeep->takeImage();
    m_shownResultType = m_ngKeep->showedKept() ? ResultNg : common.getCurrentResultType();

    m_view->setParsedData(QString(), QJsonArray(), shownPicture, shownResult, shownOutputs);
    saveOnArrival(picture, content);
    Q_EMIT signalGetResult();
}

void FormImage::setBadgeStatus(const QString &status)
{
    keepResultLabel(m_okNgLabel);
    setStyleState(m_okNgLabel, "status", status);
    m_okNgLabel->show();
}

void FormImage::updateOkNgResult(bool ok)
{
    setBadgeStatus(m_ngKeep->isKeeping() ? QStringLiteral("ngKeep") : ok ? QStringLiteral("ok") : QStringLiteral("ng"));
    QLOG_INFO() << "Update OkNg Result:" << ok;
}

void FormImage::showOfflineTestOkNgResult(bool ok)
{
    const QString status = ok ? QStringLiteral("ok") : QStringLiteral("ng");
    setBadgeStatus(status);
    QLOG_INFO() << "showOfflineTestOkNgResult status:" << status;
    QLOG_DEBUG() << "showOfflineTestOkNgResult...";
}

void FormImage::showStoredOfflineResult(const QPixmap &picture)
{
    const OfflineTestResult stored = m_offlineResults->getTestResult(m_currentImageId);
    setBadgeStatus(m_ngKeep->isKeeping()        ? QStringLiteral("ngKeep")
                       : stored.resultType == 1 ? QStringLiteral("ok")
                                                : QStringLiteral("ng"));
    QLOG_INFO() << "Update OkNg Result:" << stored.resultType;
    if (stored.resultType == 0 || stored.resultType == 1)
        showOfflineTestOkNgResult(stored.resultType == 1);
    else
        m_okNgLabel->hide();
    m_view->setParsedData(QString(), QJsonArray(), picture, stored.result, stored.outputs);
}

void FormImage::setTimeCost(const ToolCost &cost)
{
    m_timeCost = cost;
    refreshStatusLabels();
    QLOG_DEBUG() << timingText(QStringLiteral("总体耗时: %1 ms"), cost.totalCost)
                 << timingText(QStringLiteral("总算法耗时: %1 ms"), cost.algorAllCost)
                 << timingText(QStringLiteral("采图耗时: %1 ms"), cost.captureCost);
}

void FormImage::refreshStatusLabels()
{
    QStringList parts;
    parts << timingText(tr("总体耗时: %1 ms"), m_timeCost.totalCost)
          << timingText(tr("总算法耗时: %1 ms"), m_timeCost.algorAllCost)
          << timingText(tr("采图耗时: %1 ms"), m_timeCost.captureCost);
    if (m_pixelValid)
        parts << QStringLiteral("RGB:%1 %2 %3")
                     .arg(m_pixelColor.red())
                     .arg(m_pixelColor.green())
                     .arg(m_pixelColor.blue());
    else
        parts << QStringLiteral("RGB:- - -");
    if (m_pixelValid)
        parts << tr("位置：%1,%2").arg(m_pixelPos.x()).arg(m_pixelPos.y());
    else
        parts << tr("位置：-,-");
    ui->label_status->setText(QLatin1Char(' ') + parts.join(QString(8, QLatin1Char(' '))));
    ui->label_status->show();
    ui->label_runStatus->setText(m_linkState != 0 ? tr("网络断开,重连中...") : tr("网络连接正常"));
    updateSwatches();
}

void FormImage::slotChangeRunStatus(int iRunStatus)
{
    m_linkState = iRunStatus;
    refreshStatusLabels();
    setStyleState(ui->label_runStatus, "bRunStatus", iRunStatus == 0);
    if (iRunStatus == 0) {
        ui->label_runStatus->hide();
    } else {
        ui->label_runStatus->show();
        stopContinuousSave();
    }
}

void FormImage::showArea(double relativeArea, double area)
{
    if (m_timeCost.totalCost <= 0)
        return;
    m_shownArea = { relativeArea, area };
    keepResultLabel(m_areaLabel);
    QString text;
    if (relativeArea != -1)
        text = tr(" 相对面积：%1").arg(relativeArea, 0, 'g', 6);
    else if (area != -1)
        text = tr(" 面积：%1").arg(area, 0, 'g', 6);
    setStyleState(m_areaLabel, "filled", !text.isEmpty());
    // Only a changed text changes the label's size.
    if (text == m_areaLabel->text())
        return;
    m_areaLabel->setText(text);
    m_areaLabel->setFixedWidth(m_areaLabel->fontMetrics().horizontalAdvance(text) + 5);
    m_areaLabel->adjustSize();
}

void FormImage::updateMeasureResults(const QVector<MeaRes> &results, bool visible)
{
    keepResultLabel(m_measureResult);
    // The list is rebuilt only when what it shows changed.
    const bool same = m_shownMeasures.size() == results.size()
        && std::equal(results.begin(), results.end(), m_shownMeasures.begin(), [](const MeaRes &a, const MeaRes &b) {
                          return a.measureName == b.measureName && a.success == b.success;
                      });
    if (same && m_measureResult->layout()) {
        m_measureResult->setVisible(visible);
        return;
    }
    m_shownMeasures = results;
    QLOG_DEBUG() << "meaResList.size() is:" << results.size();
    if (QLayout *old = m_measureResult->layout()) {
        while (QLayoutItem *item = old->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        delete old;
    }
    auto *outer = new QVBoxLayout(m_measureResult);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(m_measureResult);
    scroll->setWidgetResizable(true);
    if (CommonData::instance().isSmallScreen())
        scroll->setStyleSheet(ScrollBarStyleSheet);
    auto *column = new QWidget(scroll);
    auto *rows = new QVBoxLayout(column);
    for (const MeaRes &entry : results) {
        auto *row = new QHBoxLayout;
        auto *name = new QLabel(entry.measureName + QStringLiteral(" :"), column);
        name->setTextFormat(Qt::PlainText);
        name->setStyleSheet(QStringLiteral("color: white"));
        auto *verdict = new QLabel(entry.success ? QStringLiteral("OK") : QStringLiteral("NG"), column);
        verdict->setStyleSheet(entry.success ? QStringLiteral("color: green") : QStringLiteral("color: red"));
        row->addWidget(name);
        row->addWidget(verdict);
        rows->addLayout(row);
    }
    scroll->setWidget(column);
    outer->addWidget(scroll);
    m_measureResult->setStyleSheet(QStringLiteral("background-color: grey"));
    m_measureResult->setFixedSize(150, 100);
    m_measureResult->show();
    m_measureResult->setVisible(visible);
}

void FormImage::suspendNgKeep()
{
    m_ngKeep->suspend();
}

void FormImage::resumeNgKeep()
{
    m_ngKeep->resume();
}

void FormImage::updateNgKeep()
{
    m_ngKeep->updateKeepState();
}

void FormImage::clearNgKeep()
{
    m_ngKeep->reset();
}

void FormImage::on_ngKeepRadioButton_clicked(bool checked)
{
    if (checked) {
        const bool declined = DrvMessageBox::showMessage(
            this, tr("打开NG保持功能,将在方案运行时常显示最新的NG图片。请确认是否继续操作。"), 0, 0, tr("提示"), true);
        if (declined) {
            ui->ngKeepRadioButton->setChecked(false);
            QLOG_INFO() << "Ngkeep switch:" << false;
            return;
        }
    }
    m_ngKeep->setNgKeepEnabled(checked);
    QLOG_INFO() << "Ngkeep switch:" << checked;
}

void FormImage::slotIsShowCodeData(bool show)
{
    m_config->setIsShowCodeData(show);
    ui->codeCodeTableWidget->setVisible(show);
}

// --- Resets -------------------------------------------------------------------------------------------

void FormImage::hideResultLabels()
{
    m_labelsToDrop.clear();
    m_okNgLabel->hide();
    m_measureResult->hide();
    m_resultNumberLabel->hide();
}

void FormImage::clearAreaLabel()
{
    m_areaLabel->clear();
    setStyleState(m_areaLabel, "filled", false);
}

void FormImage::resetDisplay()
{
    hideResultLabels();
    clearAreaLabel();
    setTimeCost(ToolCost());
    m_view->setResultShowStatus(false);
    m_view->updateRoiFromToolData(XStruct::ToolData());
    if (!m_offlineMode)
        m_view->hide();
    ui->pushButton_save_n->show();
    ui->ngKeepLabel->show();
    ui->ngKeepRadioButton->show();
    showLoadOfflineImageButton(true);
    if (m_offlineMode) {
        ui->offlineImageWidget->show();
        ui->offlineModeTipLabel->show();
    }
    m_ngKeep->resume();
    m_toolEditMode = false;
    m_testSwatch->hide();
    m_referenceSwatch->hide();
    m_colorPicking = false;
}

void FormImage::clearResultDisplay(bool keepPicture)
{
    hideResultLabels();
    clearAreaLabel();
    m_timeCost = ToolCost();
    if (!m_offlineMode && !keepPicture)
        m_view->clearImage();
    if (m_view->isHidden())
        m_view->show();
    if (!keepPicture) {
        ui->ngKeepLabel->hide();
        ui->ngKeepRadioButton->hide();
        if (!m_offlineMode) {
            showLoadOfflineImageButton(false);
            ui->offlineModeTipLabel->hide();
        }
        m_ngKeep->suspend();
        m_toolEditMode = true;
    }
    m_testSwatch->hide();
    m_referenceSwatch->hide();
    m_colorPicking = false;
}

void FormImage::clearResultLabels()
{
    hideResultLabels();
    clearAreaLabel();
    m_timeCost = ToolCost();
    if (m_view->isHidden()) {
        m_view->clearImage();
        m_view->show();
    }
}

void FormImage::clearResultLabelsForNextResult()
{
    // Hiding the labels here and showing them again for the arriving result lays out and repaints the whole
    // page for every result: they stay until its picture is shown, and only those it did not show again go.
    if (m_view->isHidden()) {
        clearResultLabels();
        return;
    }
    m_timeCost = ToolCost();
    m_labelsToDrop = { m_okNgLabel, m_measureResult, m_resultNumberLabel, m_areaLabel };
}

void FormImage::showResultNumber(int number)
{
    m_resultNumber = number;
    if (number == -1) {
        m_resultNumberLabel->hide();
        return;
    }
    const QString text = tr("检测个数：%1").arg(number);
    if (m_resultNumberLabel->text() != text)
        m_resultNumberLabel->setText(text);
    m_resultNumberLabel->show();
}

void FormImage::dropLabelsOfLastResult()
{
    if (m_arrivingResultNumber) {
        showResultNumber(*m_arrivingResultNumber);
        m_arrivingResultNumber.reset();
    }
    if (m_arrivingArea) {
        const QPair<double, double> area = *std::exchange(m_arrivingArea, std::nullopt);
        if (m_timeCost.totalCost > 0)
            showArea(area.first, area.second);
        else
            clearAreaLabel();
    }
    const QList<QWidget *> labels = std::exchange(m_labelsToDrop, {});
    for (QWidget *label : labels) {
        if (label == m_areaLabel)
            clearAreaLabel();
        else
            label->hide();
    }
}

void FormImage::exitToolEditMode()
{
    m_toolEditMode = false;
    m_config->setViewToolType(32);
    QLOG_DEBUG() << "Exit tool edit mode";
}
