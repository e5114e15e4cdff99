// The image page's result intake and read-outs: verdict, counts, measurements and timing.
#include "results/imagepageresults.h"

#include "core/logger.h"
#include "imageview/roigraphicsview.h"
#include "model/commondata.h"
#include "model/sharedconstants.h"
#include "results/formimage.h"
#include "results/imagepagesaving.h"
#include "results/offlinetestresultmanager.h"
#include "results/thumbnailwidget.h"
#include "results/verdictbadge.h"
#include "ui_formimage.h"
#include "widgets/drvmessagebox.h"
#include "widgets/opaquestrip.h"
#include "widgets/repolish.h"
#include "widgets/steadyline.h"
#include "widgets/steadytext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

constexpr int ResultOk = 1;
// These are the values exchanged with CommonData. An OfflineTestResult marks NG with 0 instead, so
// the two must not be compared directly.
constexpr int ResultNg = 2;
// The badge is placed one pixel below this height.
constexpr int ToolbarHeight = 40;

// A value of 0 stands for no timing: 0 fills the pattern with "--", 35 with "35".
QString timingText(const QString &pattern, int value)
{
    return pattern.arg(value == 0 ? QStringLiteral("--") : QString::number(value));
}

// The read-out line under the picture: the timings of the shown result and the pixel under the mouse.
QString statusText(const ToolCost &cost, bool pixelValid, QColor colour, QPoint pos, int gap)
{
    QStringList parts;
    parts << timingText(FormImage::tr("总体耗时: %1 ms"), cost.totalCost)
          << timingText(FormImage::tr("总算法耗时: %1 ms"), cost.algorAllCost)
          << timingText(FormImage::tr("采图耗时: %1 ms"), cost.captureCost);
    // An invalid pixel still yields its parts, with dashes, so the line has five parts in either
    // case.
    if (pixelValid)
        parts << QStringLiteral("RGB:%1 %2 %3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
    else
        parts << QStringLiteral("RGB:- - -");
    if (pixelValid)
        parts << FormImage::tr("位置：%1,%2").arg(pos.x()).arg(pos.y());
    else
        parts << FormImage::tr("位置：-,-");
    // The gap is a number of spaces between neighbouring parts. Five parts have four gaps, so a
    // gap one smaller shortens the line by four spaces.
    return QLatin1Char(' ') + parts.join(QString(gap, QLatin1Char(' ')));
}

} // namespace

ImagePageResults::ImagePageResults(FormImage &page, Ui::FormImage &ui, RoiGraphicsView &view, ImagePageSaving &saving)
    : m_page(page)
    , ui(ui)
    , m_view(view)
    , m_saving(saving)
{ }

// Must run before results arrive, as the other methods use these labels without a null test. Each
// overlay is handed back with its starting position, so the caller can place it.
void ImagePageResults::createLabels(QVector<QPair<QWidget *, QPoint>> &overlays)
{
    m_okNgLabel = new VerdictBadge(&m_page);
    m_okNgLabel->setObjectName(QStringLiteral("ImageView_OK_NG"));
    // Inside the picture view's one-pixel frame, as the other read-outs: over the frame, each new face of the badge
    // would repaint the window below that column.
    m_okNgLabel->setGeometry(1, ToolbarHeight + 1, 109, 40);
    // The overlays sit outside the page's layout; a fixed size keeps a result's new text or state
    // from invalidating that layout.
    m_okNgLabel->setFixedSize(m_okNgLabel->size());
    m_okNgLabel->setScaledContents(true);
    m_okNgLabel->hide();
    overlays.append({ m_okNgLabel, m_okNgLabel->pos() });

    m_measureResult = new QWidget(&m_page);
    m_measureResult->setObjectName(QStringLiteral("Measure_Result"));
    m_measureResult->setGeometry(1, 80, 200, 50);
    m_measureResult->hide();
    overlays.append({ m_measureResult, m_measureResult->pos() });

    m_resultNumberLabel = new QLabel(&m_page);
    m_resultNumberLabel->setObjectName(QStringLiteral("ImageView_Result_No"));
    m_resultNumberLabel->setGeometry(1, 90, m_resultNumberLabel->width(), 40);
    m_resultNumberLabel->setFixedSize(m_resultNumberLabel->size());
    m_resultNumberLabel->setContentsMargins(5, 0, 0, 0);
    m_resultNumberLabel->hide();
    overlays.append({ m_resultNumberLabel, m_resultNumberLabel->pos() });

    m_areaLabel = new QLabel(&m_page);
    m_areaLabel->setObjectName(QStringLiteral("ImageView_Result_area"));
    m_areaLabel->setGeometry(1, 90, m_areaLabel->width(), 40);
    m_areaLabel->setContentsMargins(5, 0, 0, 0);
    m_areaLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_areaLabel->setWordWrap(false);
    // The read-out's background follows its "filled" state; the sheet is set once.
    m_areaLabel->setStyleSheet(QStringLiteral("QLabel[filled=\"true\"] { background-color: #121820; }"));
    // A steady size from the start: clearing it after every result then asks the page for no layout.
    setSteadyText(m_areaLabel, QString());
    // The one read-out that is not hidden here: empty text and an unset "filled" state make it
    // invisible, and clearAreaLabel returns it to that state.
    overlays.append({ m_areaLabel, m_areaLabel->pos() });
}

void ImagePageResults::createStatusLine()
{
    // Created before reserveStatusLine, which uses it.
    m_statusLine = new SteadyTextLine(ui.label_status);
    makeOwnBackgroundOpaque(ui.label_status);
    reserveStatusLine();
}

void ImagePageResults::reserveStatusLine()
{
    // Timings of up to five digits, and a pixel of the picture's farthest corner.
    ToolCost widest;
    widest.totalCost = widest.algorAllCost = widest.captureCost = 99999;
    const QSize size = m_page.imageSize();
    // Pixel positions count from 0: a 1280 by 1024 picture has its farthest corner at 1279, 1023.
    const QPoint corner(size.width() - 1, size.height() - 1);
    // The gap is chosen for the widest read-outs, not the shown ones, so that a new result never changes it.
    const QLabel *line = ui.label_status;
    // The label's margin lies on both sides, hence twice: 900 pixels of contents with a margin of
    // 5 leave 890 for text.
    const int room = line->contentsRect().width() - 2 * line->margin();
    // Starts at the widest gap and gives up one space at a time until the widest text fits. At
    // NarrowestStatusGap the loop ends even if the text is still too wide.
    int gap = WidestStatusGap;
    while (gap > NarrowestStatusGap
           && line->fontMetrics().horizontalAdvance(
                  widestDigits(statusText(widest, true, QColor(255, 255, 255), corner, gap), line->fontMetrics()))
               > room)
        --gap;
    // Kept for the later setText calls, so the shown text and the reserve are spaced alike.
    m_statusGap = gap;
    m_statusLine->setReserve(statusText(widest, true, QColor(255, 255, 255), corner, gap));
}

// Chooses the gap again for the label's present width. The gap's spaces are part of the text, so
// the shown text has to be set anew when the gap changed, and only then.
void ImagePageResults::fitStatusLine()
{
    const int gap = m_statusGap;
    reserveStatusLine();
    if (gap != m_statusGap)
        m_statusLine->setText(statusText(m_timeCost, m_pixelValid, m_pixelColor, m_pixelPos, m_statusGap));
}

void ImagePageResults::createSwatches(QVector<QPair<QWidget *, QPoint>> &overlays)
{
    m_swatches.create(&m_page, overlays);
}

// Counts and areas that arrive with a result are parked in m_arrivingResultNumber and
// m_arrivingArea. signalRenderShown then moves them into the labels, so the numbers change
// together with the picture they belong to.
void ImagePageResults::connectView()
{
    RoiGraphicsView *view = &m_view;
    QObject::connect(view, &RoiGraphicsView::signalSenPosAndColor, &m_page,
                     [this](QPoint pos, QColor colour, bool valid) { setPixel(pos, colour, valid); });
    QObject::connect(view, &RoiGraphicsView::signalShowResultNumber, &m_page, [this](int number) {
        // Every entry of a result reports one (-1: it counts nothing); the last one shows with the picture.
        keepResultLabel(m_resultNumberLabel);
        // Overwritten by each entry: reports of 3, -1 and 5 before one render leave 5 to be shown.
        m_arrivingResultNumber = number;
    });
    QObject::connect(view, &RoiGraphicsView::signalShowArea, &m_page, [this](double relativeArea, double area) {
        // As the count: the last entry's area shows with the picture.
        keepResultLabel(m_areaLabel);
        m_arrivingArea = { relativeArea, area };
    });
    QObject::connect(view, &RoiGraphicsView::signalRenderShown, &m_page, [this] { dropLabelsOfLastResult(); });
    QObject::connect(view, &RoiGraphicsView::signalShowOkNgLable, &m_page, [this] {
        // A render shows the badge of its result's verdict; one drawn before any verdict arrived shows none.
        keepResultLabel(m_okNgLabel);
        if (m_okNgLabel->hasVerdict() && !m_okNgLabel->isVisible())
            m_okNgLabel->show();
    });
    QObject::connect(view, &RoiGraphicsView::signalShowRGBLabel, &m_page, &FormImage::setResultRgb);
    QObject::connect(view, &RoiGraphicsView::signalShowRefRGBLabel, &m_page,
                     [this](int r, int g, int b) { m_swatches.setReferenceRgb(r, g, b); });
}

void ImagePageResults::retranslate()
{
    m_swatches.retranslate();
    // The translated words differ in width, so the gap and the reserve are worked out again before
    // the texts are set.
    reserveStatusLine();
    // A count of 0 is a real count and is shown again; -1 means there was none.
    if (m_resultNumber >= 0)
        showResultNumber(m_resultNumber);
    showArea(m_shownArea.first, m_shownArea.second);
    // refreshStatusLabels shows the line whatever its state was, so the state is saved and put
    // back. isHidden() reports an explicit hide, so a line that is merely on a page not yet shown
    // does not count as hidden.
    const bool statusShown = !ui.label_status->isHidden();
    refreshStatusLabels();
    ui.label_status->setHidden(!statusShown);
}

// --- Intake -------------------------------------------------------------------------------------------

void ImagePageResults::takeParsedResult(const QImage &image, const QByteArray &imageBytes, const QJsonObject &content,
                                        const QJsonArray &outputs, bool projectResult)
{
    // The arriving picture and its bytes are kept as they came, before any colour swap and whether
    // or not NG keep shows something else.
    m_currentImage = image;
    m_currentImageBytes = imageBytes;
    CommonData &common = CommonData::instance();
    common.setCurrentResultType(projectResult ? ResultOk : ResultNg);
    const bool ok = common.getCurrentResultType() == ResultOk;

    QImage picture = image;
    // In test mode the result is also stored under the current image's id, where selecting that
    // picture later finds it, and the strip marks the picture. An empty id stores nothing, yet its
    // picture is still swapped below.
    if (m_page.isOfflineTestMode()) {
        const QString imageId = m_page.currentImageId();
        if (!imageId.isEmpty()) {
            OfflineTestResult record;
            // Stores the picture as it arrived, not the swapped copy made for display.
            record.pixmap = QPixmap::fromImage(image);
            record.result = content;
            record.outputs = outputs;
            record.resultType = ok ? 1 : 0;
            m_page.offlineResults()->addTestResult(imageId, record);
            ui.thumbnailWidget->setImageResult(imageId, ok);
        }
        // Offline pictures arrive with red and blue swapped; the template picture does not.
        if (imageId != FormImage::TemplateImageId)
            picture = image.rgbSwapped();
    }

    // All four values of the arriving result are handed over before updateKeepState, which has to
    // decide with a complete result. The take calls after it return what the view is to show, and
    // that can be an earlier NG result.
    m_ngKeep.setImage(picture);
    m_ngKeep.setResult(content);
    m_ngKeep.setOutputs(outputs);
    m_ngKeep.setCurrentResultOk(ok);
    m_ngKeep.updateKeepState();
    const QJsonArray shownOutputs = m_ngKeep.takeOutputs();
    const QJsonObject shownResult = m_ngKeep.takeResult();
    const QImage shownPicture = m_ngKeep.takeImage();
    // The type follows what is shown, not what arrived: when an OK result comes in while a kept NG
    // is displayed, the shown type is 2 although CommonData holds 1.
    m_saving.setShownResultType(m_ngKeep.showedKept() ? ResultNg : common.getCurrentResultType());

    m_view.setParsedData(QString(), QJsonArray(), shownPicture, shownResult, shownOutputs);
    // Saving gets the arriving picture and content, even when the view was just given the kept NG
    // one.
    m_saving.saveOnArrival(picture, content);
    // Sent last, so a listener finds the view, the NG keep and the saving already updated.
    Q_EMIT m_page.signalGetResult();
}

// Only turning the function on asks for confirmation. If the user declines, the button goes back
// to off and the method returns before the NG keep is enabled.
void ImagePageResults::switchNgKeep(bool checked)
{
    if (checked) {
        const bool declined = DrvMessageBox::showMessage(
            &m_page, FormImage::tr("打开NG保持功能,将在方案运行时常显示最新的NG图片。请确认是否继续操作。"), 0, 0,
            FormImage::tr("提示"), true);
        if (declined) {
            ui.ngKeepRadioButton->setChecked(false);
            QLOG_INFO() << "Ngkeep switch:" << false;
            return;
        }
    }
    m_ngKeep.setNgKeepEnabled(checked);
    QLOG_INFO() << "Ngkeep switch:" << checked;
}

// --- Read-outs ----------------------------------------------------------------------------------------

void ImagePageResults::setBadgeStatus(const QString &status)
{
    keepResultLabel(m_okNgLabel);
    m_okNgLabel->setStatus(status);
    m_okNgLabel->show();
}

// Hides the badge but leaves its verdict, so the next signalShowOkNgLable brings it back.
// hideResultLabels clears the verdict as well.
void ImagePageResults::hideBadge()
{
    m_okNgLabel->hide();
}

void ImagePageResults::updateOkNgResult(bool ok)
{
    // Keeping outranks the verdict: the badge reads "ngKeep" even if the result just reported is
    // OK.
    setBadgeStatus(m_ngKeep.isKeeping() ? QStringLiteral("ngKeep") : ok ? QStringLiteral("ok") : QStringLiteral("ng"));
    // Every live result passes here: a trace, not a running line's log.
    QLOG_TRACE() << "Update OkNg Result:" << ok;
}

// Takes no notice of NG keep, unlike updateOkNgResult: the badge shows the tested picture's own
// verdict.
void ImagePageResults::showOfflineTestOkNgResult(bool ok)
{
    const QString status = ok ? QStringLiteral("ok") : QStringLiteral("ng");
    setBadgeStatus(status);
    QLOG_INFO() << "showOfflineTestOkNgResult status:" << status;
    QLOG_DEBUG() << "showOfflineTestOkNgResult...";
}

void ImagePageResults::showStoredOfflineResult(const QPixmap &picture)
{
    const OfflineTestResult stored = m_page.offlineResults()->getTestResult(m_page.currentImageId());
    setBadgeStatus(m_ngKeep.isKeeping()         ? QStringLiteral("ngKeep")
                       : stored.resultType == 1 ? QStringLiteral("ok")
                                                : QStringLiteral("ng"));
    QLOG_INFO() << "Update OkNg Result:" << stored.resultType;
    // Any other resultType is no verdict, so the badge is hidden; the result and outputs still go
    // to the view below.
    if (stored.resultType == 0 || stored.resultType == 1)
        showOfflineTestOkNgResult(stored.resultType == 1);
    else
        m_okNgLabel->hide();
    // The view gets the caller's picture, not the pixmap stored with the result.
    m_view.setParsedData(QString(), QJsonArray(), picture, stored.result, stored.outputs);
}

void ImagePageResults::setTimeCost(const ToolCost &cost)
{
    // Stored before the refresh, which reads it. Other read-outs take a positive totalCost as the
    // sign that a result is present, so the cost has to be set before an area can be shown.
    m_timeCost = cost;
    refreshStatusLabels();
    // The patterns are not passed through tr here, so the log reads the same in every language.
    QLOG_TRACE() << timingText(QStringLiteral("总体耗时: %1 ms"), cost.totalCost)
                 << timingText(QStringLiteral("总算法耗时: %1 ms"), cost.algorAllCost)
                 << timingText(QStringLiteral("采图耗时: %1 ms"), cost.captureCost);
}

// Rebuilds the line from the stored timings and pixel, so callers change those members first. It
// shows label_status as a side effect and runs for each pixel report from the view.
void ImagePageResults::refreshStatusLabels()
{
    m_statusLine->setText(statusText(m_timeCost, m_pixelValid, m_pixelColor, m_pixelPos, m_statusGap));
    ui.label_status->show();
    ui.label_runStatus->setText(m_linkState != 0 ? FormImage::tr("网络断开,重连中...") : FormImage::tr("网络连接正常"));
    refreshSwatches();
}

void ImagePageResults::refreshSwatches()
{
    // The swatches are told whether a result is present, which is read from a total time other
    // than 0.
    m_swatches.refresh(m_timeCost.totalCost != 0);
}

void ImagePageResults::setLinkState(int runStatus)
{
    // Stored first, because refreshStatusLabels chooses the text from it.
    m_linkState = runStatus;
    refreshStatusLabels();
    setStyleState(ui.label_runStatus, "bRunStatus", runStatus == 0);
    // 0 means connected, and the label then disappears. Any other value shows it and stops
    // continuous saving, which is not started again here when the link returns.
    if (runStatus == 0) {
        ui.label_runStatus->hide();
    } else {
        ui.label_runStatus->show();
        m_saving.stopContinuousSave();
    }
}

void ImagePageResults::setPixel(QPoint pos, QColor colour, bool valid)
{
    m_pixelPos = pos;
    m_pixelColor = colour;
    m_pixelValid = valid;
    refreshStatusLabels();
}

void ImagePageResults::showArea(double relativeArea, double area)
{
    // Without a result's timing the label and the remembered area both stay as they are.
    if (m_timeCost.totalCost <= 0)
        return;
    // Remembered so that retranslate can show the same area in the new language.
    m_shownArea = { relativeArea, area };
    keepResultLabel(m_areaLabel);
    // -1 marks a value that was not reported. A relative area takes precedence over an absolute
    // one, and if both are -1 the text stays empty and the background goes away. Six significant
    // digits turn 12.34567 into 12.3457.
    QString text;
    QString reserve;
    // Room for six significant digits and a point, the most the format shows.
    if (relativeArea != -1) {
        text = FormImage::tr(" 相对面积：%1").arg(relativeArea, 0, 'g', 6);
        reserve = FormImage::tr(" 相对面积：%1").arg(QStringLiteral("000.000"));
    } else if (area != -1) {
        text = FormImage::tr(" 面积：%1").arg(area, 0, 'g', 6);
        reserve = FormImage::tr(" 面积：%1").arg(QStringLiteral("000000"));
    }
    setStyleState(m_areaLabel, "filled", !text.isEmpty());
    setSteadyText(m_areaLabel, text, reserve);
}

void ImagePageResults::updateMeasureResults(const QVector<MeaRes> &results, bool visible)
{
    keepResultLabel(m_measureResult);
    // The list is rebuilt only when what it shows changed.
    const bool same = m_shownMeasures.size() == results.size()
        && std::equal(results.begin(), results.end(), m_shownMeasures.begin(), [](const MeaRes &a, const MeaRes &b) {
                          // Only the name and the verdict are displayed, so a change in anything
                          // else needs no rebuild. The sizes are compared first, which keeps
                          // std::equal from reading past the end of the shorter list.
                          return a.measureName == b.measureName && a.success == b.success;
                      });
    // On the first call an empty list equals the empty m_shownMeasures although nothing was built
    // yet; the layout test makes sure the list is built then.
    if (same && m_measureResult->layout()) {
        m_measureResult->setVisible(visible);
        return;
    }
    m_shownMeasures = results;
    QLOG_DEBUG() << "meaResList.size() is:" << results.size();
    rebuildMeasureList(results);
    // Has to come after rebuildMeasureList, which ends by showing the widget, or a request to stay
    // hidden would be lost.
    m_measureResult->setVisible(visible);
}

void ImagePageResults::rebuildMeasureList(const QVector<MeaRes> &results)
{
    // A widget holds one layout, so the old one must be gone before a new one can be installed.
    // takeAt passes the item to the caller, and a layout does not own its widgets, so both are
    // deleted here; the scroll area takes its column and labels with it.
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
    // Filled completely before the column is given to the scroll area, which expects a widget with
    // its layout in place.
    auto *rows = new QVBoxLayout(column);
    for (const MeaRes &entry : results) {
        auto *row = new QHBoxLayout;
        auto *name = new QLabel(entry.measureName + QStringLiteral(" :"), column);
        // A measure's name is shown literally; with automatic detection a name that looks like
        // markup would be rendered as rich text.
        name->setTextFormat(Qt::PlainText);
        name->setStyleSheet(QStringLiteral("color: white"));
        auto *verdict = new QLabel(entry.success ? QStringLiteral("OK") : QStringLiteral("NG"), column);
        verdict->setStyleSheet(entry.success ? QStringLiteral("color: #3FB950") : QStringLiteral("color: #FF5A5F"));
        row->addWidget(name);
        row->addWidget(verdict);
        rows->addLayout(row);
    }
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): rows is column's layout, which column deletes
    scroll->setWidget(column);
    outer->addWidget(scroll);
    m_measureResult->setStyleSheet(QStringLiteral("background-color: grey"));
    // The size does not depend on the number of measures; a longer list scrolls.
    m_measureResult->setFixedSize(150, 100);
    m_measureResult->show();
}

void ImagePageResults::setMeasureResultVisible(bool visible)
{
    m_measureResult->setVisible(visible);
}

// --- Resets -------------------------------------------------------------------------------------------

void ImagePageResults::hideResultLabels()
{
    // These labels go now, so the pending list is emptied; otherwise the next render could hide a
    // label that a newer result has filled. The area label is not covered here: callers that want
    // it gone also call clearAreaLabel.
    m_labelsToDrop.clear();
    // A hidden badge keeps no verdict: the next render would show it again over a page that has none of its own.
    m_okNgLabel->hide();
    m_okNgLabel->clearVerdict();
    m_measureResult->hide();
    m_resultNumberLabel->hide();
}

void ImagePageResults::clearAreaLabel()
{
    // Emptied instead of hidden, so the label keeps its place and showArea only has to set a text.
    setSteadyText(m_areaLabel, QString());
    setStyleState(m_areaLabel, "filled", false);
}

void ImagePageResults::resetDisplay()
{
    // The mode is read once, so the steps below all act on the same answer.
    const bool offline = m_page.isOfflineTestMode();
    hideResultLabels();
    clearAreaLabel();
    setTimeCost(ToolCost());
    m_view.setResultShowStatus(false);
    m_view.updateRoiFromToolData(XStruct::ToolData());
    // In test mode the view stays visible, since the offline pictures are displayed in it.
    if (!offline)
        m_view.hide();
    ui.pushButton_save_n->show();
    ui.ngKeepLabel->show();
    ui.ngKeepRadioButton->show();
    m_page.showLoadOfflineImageButton(true);
    if (offline) {
        ui.offlineImageWidget->show();
        ui.offlineModeTipLabel->show();
    }
    // The counterpart of suspend in clearResultDisplay, just as the NG keep controls hidden there
    // are shown again above.
    m_ngKeep.resume();
    m_swatches.reset();
}

// With keepPicture only the labels, the timing and the swatches are reset; the picture, the NG
// keep with its controls and the load button stay. In test mode the picture is kept in either
// case.
void ImagePageResults::clearResultDisplay(bool keepPicture)
{
    const bool offline = m_page.isOfflineTestMode();
    hideResultLabels();
    clearAreaLabel();
    // Set directly and not through setTimeCost, so the status line keeps its text until the next
    // refresh.
    m_timeCost = ToolCost();
    if (!offline && !keepPicture)
        m_view.clearImage();
    if (m_view.isHidden())
        m_view.show();
    if (!keepPicture) {
        ui.ngKeepLabel->hide();
        ui.ngKeepRadioButton->hide();
        if (!offline) {
            m_page.showLoadOfflineImageButton(false);
            ui.offlineModeTipLabel->hide();
        }
        m_ngKeep.suspend();
    }
    m_swatches.reset();
}

void ImagePageResults::clearResultLabels()
{
    hideResultLabels();
    clearAreaLabel();
    m_timeCost = ToolCost();
    if (m_view.isHidden()) {
        // Emptied before it is shown, so a hidden view does not come back with its old picture.
        m_view.clearImage();
        m_view.show();
    }
}

void ImagePageResults::clearResultLabelsForNextResult()
{
    // Hiding the labels here and showing them again for the arriving result lays out and repaints the whole
    // page for every result: they stay until its picture is shown, and only those it did not show again go.
    if (m_view.isHidden()) {
        clearResultLabels();
        return;
    }
    // The next result's timing has to arrive before its picture is shown: with no positive
    // totalCost by then, dropLabelsOfLastResult clears the area instead of showing it.
    m_timeCost = ToolCost();
    m_labelsToDrop = { m_okNgLabel, m_measureResult, m_resultNumberLabel, m_areaLabel };
}

void ImagePageResults::showResultNumber(int number)
{
    // Remembered even when it is -1, so retranslate does not bring back an older count.
    m_resultNumber = number;
    if (number == -1) {
        m_resultNumberLabel->hide();
        return;
    }
    // Reserves room for three digits, so going from 9 to 120 does not change the label's size.
    setSteadyText(m_resultNumberLabel, FormImage::tr("检测个数：%1").arg(number),
                  FormImage::tr("检测个数：%1").arg(QStringLiteral("000")));
    m_resultNumberLabel->show();
}

void ImagePageResults::dropLabelsOfLastResult()
{
    // An empty optional means that no count arrived with this result, which differs from an
    // arrived -1. It is reset after use, so another render without a new result does not show the
    // count again.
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
    // The list is emptied as it is taken, so a repeated render of the same result drops nothing
    // more.
    const QList<QWidget *> labels = std::exchange(m_labelsToDrop, {});
    for (QWidget *label : labels) {
        if (label == m_areaLabel)
            clearAreaLabel();
        else
            label->hide();
    }
}
