// The image and result page: the view's signals, editing aids, colour read-out and the lock.
#include "results/formimage.h"

#include "core/logger.h"
#include "imageview/baseroi.h"
#include "imageview/formgrayhistogram.h"
#include "imageview/iteminfo.h"
#include "imageview/roigraphicsscene.h"
#include "imageview/roigraphicsview.h"
#include "model/commondata.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "results/codedatatablewidget.h"
#include "results/roihistogram.h"
#include "ui_formimage.h"
#include "widgets/formunlock.h"
#include "widgets/modalexec.h"
#include "widgets/repolish.h"
#include "workspace/deviceworkspace.h"

#include <QElapsedTimer>

namespace {

constexpr int CharIdentify = 25;
constexpr int MultiClassification = 31;
constexpr int OcrItemsPerLine = 20;
constexpr double ItemInset = 10;
constexpr double MultiClsItemSize = 100;

} // namespace

void FormImage::connectView()
{
    RoiGraphicsView *view = m_view.get();
    connect(this, &FormImage::signalSaveImageForOrbeam, view, &RoiGraphicsView::slotSaveImageForFormImage);
    connect(view, &RoiGraphicsView::signalSendAlgRoi, this, &FormImage::signalSendAlgRoi);
    connect(view, &RoiGraphicsView::signalSenPosAndColor, this, [this](QPoint pos, QColor colour, bool valid) {
        m_pixelPos = pos;
        m_pixelColor = colour;
        m_pixelValid = valid;
        refreshStatusLabels();
    });
    connect(view, &RoiGraphicsView::signalRoiDataChanged, this, &FormImage::refreshGrayHistogram);
    connect(view, &RoiGraphicsView::signalShowResultNumber, this, [this](int number) {
        // Every entry of a result reports one (-1: it counts nothing); the last one shows with the picture.
        keepResultLabel(m_resultNumberLabel);
        m_arrivingResultNumber = number;
    });
    connect(view, &RoiGraphicsView::signalShowArea, this, [this](double relativeArea, double area) {
        // As the count: the last entry's area shows with the picture.
        keepResultLabel(m_areaLabel);
        m_arrivingArea = { relativeArea, area };
    });
    connect(view, &RoiGraphicsView::signalRenderShown, this, &FormImage::dropLabelsOfLastResult);
    connect(view, &RoiGraphicsView::signalOcrItemCountChanged, this, [this](int count) {
        const int limit = m_ocrLines * OcrItemsPerLine;
        ui->pushButton_add->setEnabled(count < limit);
        ui->pushButton_add->setToolTip(count < limit ? QString() : tr("最多编辑%1个字符").arg(limit));
    });
    connect(view, &RoiGraphicsView::signalOcrSelectedItemChanged, this,
            [this](int count) { ui->pushButton_delete->setVisible(count > 0); });
    connect(view, &RoiGraphicsView::signalShowOkNgLable, this, [this] {
        keepResultLabel(m_okNgLabel);
        if (!m_okNgLabel->isVisible())
            m_okNgLabel->show();
    });
    connect(view, &RoiGraphicsView::signalUpdateCodeData, ui->codeCodeTableWidget,
            &CodeDataTableWidget::updateCodeData);
    connect(view, &RoiGraphicsView::signalMultiClsRoiSelectStatusChanged, this,
            [this](bool hasSelectedItem) { ui->pushButton_delete->setVisible(hasSelectedItem); });
    connect(view, &RoiGraphicsView::signalShowRGBLabel, this, &FormImage::setResultRgb);
    connect(view, &RoiGraphicsView::signalShowRefRGBLabel, this, [this](int r, int g, int b) {
        m_referenceRgb[0] = r;
        m_referenceRgb[1] = g;
        m_referenceRgb[2] = b;
    });
    connect(view, &RoiGraphicsView::signalSaveFinished, this, &FormImage::slotCaptureImageFinish);

    connect(ui->pushButton_lock, &QPushButton::clicked, this, [this](bool checked) {
        if (checked)
            lockPage();
        else
            askUnlock();
    });
    connect(m_config.get(), &ConfigData::signalIsOpenLock, ui->pushButton_lock, &QPushButton::setVisible);
    connect(m_config.get(), &ConfigData::signalIsLocked, this, [this](bool isLocked) {
        // Unlocking stays a user act through the password dialog.
        if (!isLocked)
            return;
        lockPage();
        ui->pushButton_lock->setChecked(true);
    });
    connect(ui->radioButton_preview, &QRadioButton::clicked, this, &FormImage::signalImagePreview);
    connect(ui->pushButton_Grid, &QPushButton::clicked, this, [this](bool checked) {
        m_view->setCenterCrossVisible(checked);
        m_view->repaintResult();
    });
    connect(m_config.get(), &ConfigData::signalIsShowCodeData, ui->codeCodeTableWidget, &QWidget::setVisible);
}

// --- OCR and multi-class items ------------------------------------------------------------------------

void FormImage::slotIsSelectableOcr(bool roiIsSelectable, bool ocrIsSelectable)
{
    m_view->setSelectableOcr(roiIsSelectable, ocrIsSelectable);
    ui->pushButton_add->setVisible(ocrIsSelectable);
    if (!ocrIsSelectable)
        ui->pushButton_delete->hide();
}

void FormImage::slotIsSelectableMultiCls(bool roiIsSelectable, bool multiClsRoiIsSelectable)
{
    m_view->setSelectableMultiCls(roiIsSelectable, multiClsRoiIsSelectable);
    ui->pushButton_add->setVisible(multiClsRoiIsSelectable);
    if (!multiClsRoiIsSelectable)
        ui->pushButton_delete->hide();
}

void FormImage::slotIsMovableOcr(bool b)
{
    if (RoiGraphicsScene *scene = m_view->roiScene())
        scene->setOcrRoiMovable(b);
}

void FormImage::slotIsMovableMultiCls(bool b)
{
    if (RoiGraphicsScene *scene = m_view->roiScene())
        scene->setMultiClsRoiMovable(b);
}

void FormImage::slotOcrLinesChanged(int ocrLines)
{
    m_ocrLines = ocrLines;
}

void FormImage::on_pushButton_add_clicked()
{
    const int toolType = m_config->viewToolType();
    XStruct::RoiData record;
    record.algType = XEnum::findName(XEnum::ToolType(toolType)).value_or(QString());
    record.isSearchArea = false;
    record.isExclude = false;
    record.isOcrResult = toolType == CharIdentify;
    record.isMultiClsRoi = toolType == MultiClassification;
    record.text.clear();
    record.showText = m_view->ocrResultMode();
    record.shape = 0;
    const QSizeF size
        = toolType == MultiClassification ? QSizeF(MultiClsItemSize, MultiClsItemSize) : m_view->ocrItemSize();
    const QRectF tool = m_view->toolRoiBoundingRect();
    record.shapeParams[0] = tool.right() - size.width() - ItemInset;
    record.shapeParams[1] = tool.top() + ItemInset;
    record.shapeParams[2] = size.width();
    record.shapeParams[3] = size.height();
    record.shapeParams[4] = 0;
    m_view->setRoiInformation(record);
    m_view->setSceneFlag(true);
    if (toolType == CharIdentify)
        Q_EMIT signalOcrCountChanged();
    else if (toolType == MultiClassification)
        Q_EMIT signalMultiClsCountChanged();
}

void FormImage::on_pushButton_delete_clicked()
{
    const int toolType = m_config->viewToolType();
    if (toolType == CharIdentify) {
        m_view->deleteSelectedOcrRoi();
        Q_EMIT signalOcrCountChanged();
    } else if (toolType == MultiClassification) {
        m_view->deleteSelectedMultiClsRoi();
        Q_EMIT signalMultiClsCountChanged();
    }
}

QList<BaseRoi *> FormImage::multiClsRois() const
{
    return m_view->multiClsRoiItems();
}

// --- Other aids -----------------------------------------------------------------------------------------

void FormImage::on_comboBox_ROI_OK_currentIndexChanged(int index)
{
    QLOG_DEBUG() << "on_comboBox_ROI_OK_currentIndexChanged" << index;
    CommonData::instance().setRoiOKWidth(index + 1);
    m_view->repaintResult();
}

void FormImage::on_comboBox_ROI_NG_currentIndexChanged(int index)
{
    QLOG_DEBUG() << "on_comboBox_ROI_NG_currentIndexChanged" << index;
    CommonData::instance().setRoiNGWidth(index + 1);
    m_view->repaintResult();
}

void FormImage::slotHideImagePreviewBtn(bool hide)
{
    if (hide) {
        ui->radioButton_preview->hide();
        ui->label_imagePreview->hide();
        return;
    }
    Q_EMIT signalImagePreview(false);
    ui->radioButton_preview->show();
    ui->label_imagePreview->show();
}

void FormImage::slotCanEditEdgeErase(ROIEditStatus status)
{
    if (m_view)
        m_view->setRoiEditStatus(status);
}

void FormImage::slotEraseToolRadiusChanged(int radius)
{
    m_view->setEraseToolRadius(radius);
}

void FormImage::hideGrayHistogram()
{
    m_grayHistogram->hide();
}

void FormImage::setGrayHistogramRange(int low, int high)
{
    m_grayHistogram->setGrayRange(low, high);
}

bool FormImage::checkRoiInfo()
{
    if (!m_view) {
        QLOG_DEBUG() << "image_view_ is null";
        return false;
    }
    XStruct::RoiDataList rois;
    m_view->getRoiDataList(rois);
    if (rois.isEmpty()) {
        QLOG_DEBUG() << "roi_list.size() <= 0";
        return false;
    }
    const bool hasRunRoi = std::any_of(rois.begin(), rois.end(),
                                       [](const XStruct::RoiData &roi) { return !roi.isSearchArea && !roi.isExclude; });
    if (!hasRunRoi) {
        QLOG_DEBUG() << "!hasRunRoi";
        return false;
    }
    QLOG_DEBUG() << "checkRoiInfo is true";
    return true;
}

void FormImage::refreshGrayHistogram()
{
    if (!m_grayHistogram || m_grayHistogram->visibleRegion().isEmpty())
        return;
    QElapsedTimer timer;
    timer.start();
    XStruct::RoiDataList rois;
    m_view->getRoiDataList(rois);
    m_grayHistogram->updateHistogram(roiHistogramPoints(m_view->currentImage(), rois));
    QLOG_DEBUG() << "cost: " << timer.elapsed();
}

void FormImage::updateItemInfo(bool show, const XStruct::RoiData &roi, const QRectF &rect)
{
    if (show && m_showItemInfo) {
        m_itemInfo->setRoiData(roi, rect, m_view->rect().topLeft());
        m_itemInfo->raise();
        m_itemInfo->show();
    } else {
        m_itemInfo->hide();
    }
}

void FormImage::refreshItemInfo(const XStruct::RoiData &roi, const QRectF &rect)
{
    if (m_itemInfo->isVisible() && m_showItemInfo)
        m_itemInfo->setRoiData(roi, rect, m_view->rect().topLeft());
}

void FormImage::setShowItemInfo(bool show)
{
    m_showItemInfo = show;
    if (!show)
        m_itemInfo->hide();
}

void FormImage::hideItemInfo()
{
    m_itemInfo->hide();
}

// --- Colour read-out --------------------------------------------------------------------------------------

void FormImage::setResultRgb(int r, int g, int b)
{
    m_resultRgb[0] = r;
    m_resultRgb[1] = g;
    m_resultRgb[2] = b;
}

void FormImage::showRefRgbLabel(int r, int g, int b)
{
    setResultRgb(r, g, b);
    updateSwatches();
}

void FormImage::setColorPickingActive(bool active)
{
    m_colorPicking = active;
    updateSwatches();
}

void FormImage::updateSwatches()
{
    if (m_resultRgb[0] < 0 || m_timeCost.totalCost == 0 || m_colorPicking) {
        m_testSwatch->hide();
        m_referenceSwatch->hide();
        return;
    }
    // The swatches are restyled only when their colour changes.
    if (m_resultRgb[0] > 255)
        setStyleSheetIfChanged(
            m_testRgbLabel, QStringLiteral("border-width: 1px;border-style: solid;border-color: rgb(120, 120, 120);"));
    else
        setStyleSheetIfChanged(m_testRgbLabel,
                               QStringLiteral("background-color: rgb(%1, %2, %3);")
                                   .arg(m_resultRgb[0])
                                   .arg(m_resultRgb[1])
                                   .arg(m_resultRgb[2]));
    m_testSwatch->show();
    setStyleSheetIfChanged(m_referenceRgbLabel,
                           QStringLiteral("background-color: rgb(%1, %2, %3);")
                               .arg(m_referenceRgb[0])
                               .arg(m_referenceRgb[1])
                               .arg(m_referenceRgb[2]));
    m_referenceSwatch->show();
}

// --- Lock ---------------------------------------------------------------------------------------------------

void FormImage::setupLock()
{
    ui->pushButton_lock->setToolTip(tr("锁定"));
    ui->pushButton_lock->hide();
    m_lockBanner = new QPushButton(this);
    m_lockBanner->setObjectName(QStringLiteral("lockBanner"));
    m_lockBanner->setIcon(QIcon(QStringLiteral(":/image/resources/image/ImageToolbar/icon_locked_active.png")));
    m_lockBanner->setIconSize(QSize(32, 32));
    m_lockBanner->setStyleSheet(QStringLiteral("color:white; background-color:#006DB2;border-radius:3px; "
                                               "border-color:#006DB2;font : normal normal 14px;"));
    m_lockBanner->setText(tr("密码锁定中"));
    m_lockBanner->hide();
}

void FormImage::showWorkspaceToast(ToastLevel level, const QString &text, int timeoutMs)
{
    if (m_equipment)
        m_equipment->showToast(level, text, timeoutMs);
}

void FormImage::lockPage()
{
    if (!m_equipment)
        return;
    Q_EMIT signalLock(true);
    m_lockBanner->show();
    m_lockBanner->raise();
    showWorkspaceToast(1, tr("锁定成功"), 3000);
}

void FormImage::askUnlock()
{
    ui->pushButton_lock->setChecked(true);
    if (!m_unlockDialog) {
        m_unlockDialog = new FormUnlock(m_config, this);
        connect(m_unlockDialog, &FormUnlock::sigUnlock, this, [this] {
            ui->pushButton_lock->setChecked(false);
            ui->pushButton_lock->setToolTip(tr("锁定"));
            if (!m_equipment)
                return;
            Q_EMIT signalLock(false);
            m_lockBanner->hide();
            showWorkspaceToast(1, tr("解锁成功"), 3000);
        });
        connect(m_unlockDialog, &FormUnlock::sigClosed, this, [this] {
            ui->pushButton_lock->setChecked(true);
            ui->pushButton_lock->setToolTip(tr("解锁"));
        });
    }
    m_unlockDialog->clearInput();
    ModalExec::exec(m_unlockDialog);
}
