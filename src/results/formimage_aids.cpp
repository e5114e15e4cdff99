// The image and result page: the view's signals, editing aids, colour read-out and the lock.
#include "results/formimage.h"

#include "core/logger.h"
#include "imageview/baseroi.h"
#include "imageview/formgrayhistogram.h"
#include "imageview/roigraphicsscene.h"
#include "imageview/roigraphicsview.h"
#include "model/commondata.h"
#include "model/configdata.h"
#include "model/listlimits.h"
#include "model/tooltyperecord.h"
#include "model/xenum.h"
#include "results/codedatatablewidget.h"
#include "results/imagepageaids.h"
#include "results/imagepagelock.h"
#include "results/imagepageresults.h"
#include "ui_formimage.h"
#include "widgets/repolish.h"

namespace {

using ToolTypes::SampleKind;

// Gap in scene units between a new item and the top and right edges of the tool region's bounding
// rectangle.
constexpr double ItemInset = 10;
constexpr double MultiClsItemSize = 100;

} // namespace

// Wires the view to the page and its parts. The results part, the aids and the lock are used here
// directly or from the lambdas, and the handlers that change the "+" and delete buttons are tied
// to the view's item signals, so the button states follow the view and are not tracked separately.
void FormImage::connectView()
{
    RoiGraphicsView *view = m_view.get();
    connect(this, &FormImage::signalSaveImageForOrbeam, view, &RoiGraphicsView::slotSaveImageForFormImage);
    connect(view, &RoiGraphicsView::signalSendAlgRoi, this, &FormImage::signalSendAlgRoi);
    connect(view, &RoiGraphicsView::signalRoiDataChanged, this, [this] {
        // m_aids is declared after m_view and so is destroyed before it; the test covers a region
        // change signalled while there are no aids.
        if (m_aids)
            m_aids->refreshGrayHistogram();
    });
    m_results->connectView();
    connect(view, &RoiGraphicsView::signalOcrItemCountChanged, this, [this](int count) {
        // The limit is asked for on each signal instead of being captured once, so the count is
        // compared with the value in force at that moment.
        const int limit = m_aids->ocrItemLimit();
        limitAddButton(count, limit, tr("最多编辑%1个字符").arg(limit));
    });
    connect(view, &RoiGraphicsView::signalOcrSelectedItemChanged, this,
            [this](int count) { ui->pushButton_delete->setVisible(count > 0); });
    connect(view, &RoiGraphicsView::signalUpdateCodeData, ui->codeCodeTableWidget,
            &CodeDataTableWidget::updateCodeData);
    connect(view, &RoiGraphicsView::signalMultiClsRoiSelectStatusChanged, this,
            [this](bool hasSelectedItem) { ui->pushButton_delete->setVisible(hasSelectedItem); });
    connect(view, &RoiGraphicsView::signalSaveFinished, this, &FormImage::slotCaptureImageFinish);

    m_lock->connectLock();
    // clicked() is emitted for a user's click but not for setChecked(), so setting the button from
    // code does not send signalImagePreview.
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
    // Turning selection off hides both buttons. Turning it on shows only "+"; the delete button
    // waits until the view reports a selected item.
    if (!ocrIsSelectable) {
        ui->pushButton_delete->hide();
        return;
    }
    // The button is shared with the multi-class regions, which may have left it at their own limit.
    QVector<XStruct::RoiData> boxes;
    m_view->getOcrRoiDataList(boxes);
    const int limit = m_aids->ocrItemLimit();
    limitAddButton(boxes.size(), limit, tr("最多编辑%1个字符").arg(limit));
}

void FormImage::slotIsSelectableMultiCls(bool roiIsSelectable, bool multiClsRoiIsSelectable)
{
    m_view->setSelectableMultiCls(roiIsSelectable, multiClsRoiIsSelectable);
    ui->pushButton_add->setVisible(multiClsRoiIsSelectable);
    if (!multiClsRoiIsSelectable)
        ui->pushButton_delete->hide();
    else
        refreshMultiClsAdd();
}

// The limit itself counts as full: with a limit of 4, a count of 3 leaves the button enabled with
// no tooltip, while 4 disables it and shows the refusal as its tooltip. The tooltip is cleared
// again once the count drops.
void FormImage::limitAddButton(int count, int limit, const QString &refusal)
{
    ui->pushButton_add->setEnabled(count < limit);
    ui->pushButton_add->setToolTip(count < limit ? QString() : refusal);
}

// Counts the items in the view at the time of the call, so call it after an item has been added or
// deleted, not before.
void FormImage::refreshMultiClsAdd()
{
    limitAddButton(int(m_view->multiClsRoiItems().size()), XStruct::MaxMultiClassRegions,
                   tr("最多编辑%1个区域").arg(XStruct::MaxMultiClassRegions));
}

void FormImage::slotIsMovableOcr(bool b)
{
    // The view may have no scene; the request is then dropped and not remembered.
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
    m_aids->setOcrLines(ocrLines);
}

// Builds a record for one new item and hands it to the view. The sample kind of the viewed tool
// decides the flags, the size and which count signal follows.
void FormImage::on_pushButton_add_clicked()
{
    const int toolType = m_config->viewToolType();
    const SampleKind samples = ToolTypes::record(toolType).samples;
    // Checks the view's own count again, so the limit for multi-class regions does not rest on the
    // button's enabled state alone.
    if (samples == SampleKind::Classes && m_view->multiClsRoiItems().size() >= XStruct::MaxMultiClassRegions)
        return;
    XStruct::RoiData record;
    // A tool type without a name in the enum gives an empty string instead of failing.
    record.algType = XEnum::findName(XEnum::ToolType(toolType)).value_or(QString());
    record.isSearchArea = false;
    record.isExclude = false;
    // At most one of these two flags is set, since both come from the same sample kind; any other
    // kind leaves both false.
    record.isOcrResult = samples == SampleKind::Characters;
    record.isMultiClsRoi = samples == SampleKind::Classes;
    record.text.clear();
    record.showText = m_view->ocrResultMode();
    record.shape = 0;
    const QSizeF size
        = samples == SampleKind::Classes ? QSizeF(MultiClsItemSize, MultiClsItemSize) : m_view->ocrSamples().itemSize();
    const QRectF tool = m_view->toolRoiBoundingRect();
    // Places the item inside the top right corner of the tool region. With the region's right edge
    // at 500, its top at 40 and a multi-class item of 100 by 100, x is 500 - 100 - 10 = 390 and y
    // is 40 + 10 = 50.
    record.shapeParams[0] = tool.right() - size.width() - ItemInset;
    record.shapeParams[1] = tool.top() + ItemInset;
    record.shapeParams[2] = size.width();
    record.shapeParams[3] = size.height();
    record.shapeParams[4] = 0;
    m_view->setRoiInformation(record);
    m_view->setSceneFlag(true);
    if (samples == SampleKind::Characters) {
        Q_EMIT signalOcrCountChanged();
    } else if (samples == SampleKind::Classes) {
        // Character items get their button state through signalOcrItemCountChanged; the
        // multi-class count is refreshed by hand here, before listeners are told.
        refreshMultiClsAdd();
        Q_EMIT signalMultiClsCountChanged();
    }
}

// Deletes first and signals afterwards, so listeners that read the items back find the new set.
// Refreshing the multi-class limit also enables "+" again when the count falls below it. Tools
// with neither sample kind do nothing.
void FormImage::on_pushButton_delete_clicked()
{
    const SampleKind samples = ToolTypes::record(m_config->viewToolType()).samples;
    if (samples == SampleKind::Characters) {
        m_view->deleteSelectedOcrRoi();
        Q_EMIT signalOcrCountChanged();
    } else if (samples == SampleKind::Classes) {
        m_view->deleteSelectedMultiClsRoi();
        refreshMultiClsAdd();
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
    // The list index starts at 0 and the width at 1, so the first entry gives width 1 and the
    // third gives 3. The width is stored outside the view, hence the explicit repaint.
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
    // Bringing the button back first announces that preview is off; hiding it sends no signal.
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

FormGrayHistogram *FormImage::grayHistogram() const
{
    return m_aids->grayHistogram();
}

void FormImage::hideGrayHistogram()
{
    m_aids->grayHistogram()->hide();
}

void FormImage::setGrayHistogramRange(int low, int high)
{
    m_aids->grayHistogram()->setGrayRange(low, high);
}

// True only if the view holds at least one region that is neither a search area nor an exclusion.
// A list with one search area and one excluded region therefore fails, just as an empty list or a
// missing view does.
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

void FormImage::updateItemInfo(bool show, const XStruct::RoiData &roi, const QRectF &rect)
{
    m_aids->updateItemInfo(show, roi, rect);
}

void FormImage::refreshItemInfo(const XStruct::RoiData &roi, const QRectF &rect)
{
    m_aids->refreshItemInfo(roi, rect);
}

void FormImage::setShowItemInfo(bool show)
{
    m_aids->setShowItemInfo(show);
}

void FormImage::hideItemInfo()
{
    m_aids->hideItemInfo();
}
