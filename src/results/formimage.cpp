// The image and result page: construction, accessors, zoom, fitting and resizing.
#include "results/formimage.h"

#include "core/logger.h"
#include "imageview/roigraphicsview.h"
#include "model/commondata.h"
#include "model/configdata.h"
#include "results/formimagetoolbarrows.h"
#include "results/imagepageaids.h"
#include "results/imagepagelock.h"
#include "results/imagepageoffline.h"
#include "results/imagepageresults.h"
#include "results/imagepagesaving.h"
#include "results/resultsresources.h"
#include "results/thumbnailwidget.h"
#include "ui_formimage.h"
#include "workspace/deviceworkspace.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

// Builds the image page around a picture view and hands results, saving, offline images, locking
// and drawing aids to helper objects that share the form and the view. The page itself keeps the
// zoom: buttons, wheel, combo box and automatic fitting all change m_scale and pass it to the
// view. Zooming by button or wheel ends automatic fitting. Resizes of the page or of the view's
// area restart a timer that fits the picture again, and placeOverlays() moves the read-outs,
// banner and count label along.
const QString FormImage::TemplateImageId = QStringLiteral("templateimage");

namespace {

// Height of a one-row tool bar; placeOverlays() takes anything above it as extra rows.
constexpr int ToolbarHeight = 40;
// In pixels, the limit itself included: 1920 × 1200 is exactly 2304000 and already gets the wide
// zoom range.
constexpr int LargePictureSize = 2304000;
constexpr double LargeZoomMax = 2.0;
constexpr double LargeZoomMin = 0.1;
// The tolerances absorb the rounding of repeatedly added zoom steps: this one keeps the list from
// gaining an entry past its end, the next compares scales with the limits, and the last matches a
// scale to a list entry.
constexpr double ListTolerance = 1e-6;
constexpr double StepTolerance = 1e-5;
constexpr double EntryTolerance = 0.005;

} // namespace

// What the workspace needs of the view, forwarded to the page's view.
class FormImage::ViewAdapter : public IRoiView
{
public:
    // The view is borrowed, so the adapter must not be used after the page has released it.
    explicit ViewAdapter(RoiGraphicsView *view)
        : m_view(view)
    { }
    void setResultShowStatus(bool show) override { m_view->setResultShowStatus(show); }
    void clearOutputString() override { m_view->clearOutputString(); }
    void clearScene() override { m_view->clearScene(); }
    void cancelDrawRoi() override { m_view->cancelDrawRoi(); }
    void clearResult(bool repaint) override { m_view->clearResult(repaint); }
    void showRoi(bool showSearchRoi, bool showExcludeRoi, bool showToolRoi) override
    {
        // The argument order changes here: the interface takes search, exclude, tool, the view
        // takes search, tool, exclude. All are bool, so the compiler would not notice a swap.
        m_view->showRoi(showSearchRoi, showToolRoi, showExcludeRoi);
    }
    void setRoiEditable(bool search, bool tool, bool exclude) override
    {
        m_view->setRoiEditable(search, tool, exclude);
    }

private:
    RoiGraphicsView *m_view;
};

FormImage::FormImage(QSize imageSize, std::shared_ptr<ConfigData> config, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::FormImage)
    , m_imageSize(imageSize)
    , m_config(std::move(config))
{
    initResultsResources();
    ui->setupUi(this);
    nameIconButtons();
    setupToolbarRows();
    QFile style(QStringLiteral(":/results/formimage.qss"));
    if (style.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(style.readAll()));

    // The 64-bit product avoids int overflow for very large sizes. The limits must be set before
    // setupRateList(), which builds the zoom list from them.
    if (qint64(m_imageSize.width()) * m_imageSize.height() >= LargePictureSize) {
        m_zoomMax = LargeZoomMax;
        m_zoomMin = LargeZoomMin;
    }

    ui->viewWidget->setStyleSheet(QStringLiteral(
        "#viewWidget{background-image: url(:/image/resources/image/default-image.png);border:1px solid #2A2D2E;}"));
    m_view = std::make_shared<RoiGraphicsView>(this, m_imageSize, m_config, ui->viewWidget);
    // The order of creation matters: results need the saving helper and offline images need the
    // results. The toast callback uses m_lock, which is created further down, so it must not be
    // called before then.
    m_saving = std::make_unique<ImagePageSaving>(
        *this, *ui, *m_view, *m_config,
        [this](ToastLevel level, const ToastText &text, int timeoutMs) {
            m_lock->showWorkspaceToast(level, text, timeoutMs);
        },
        [this] { placeOverlays(); });
    m_results = std::make_unique<ImagePageResults>(*this, *ui, *m_view, *m_saving);
    m_offline = std::make_unique<ImagePageOffline>(*this, *ui, *m_view, *m_config, m_equipment, *m_results);
    m_lock = std::make_unique<ImagePageLock>(*this, *ui, m_config, m_equipment);
    m_viewAdapter = std::make_unique<ViewAdapter>(m_view.get());
    m_aids = std::make_unique<ImagePageAids>(*this, *m_view);

    setupRoiWidthCombos();
    // Needs the final zoom limits. It fills the combo box with its signals blocked, so the view
    // gets no zoom change from it.
    setupRateList();
    connect(ui->comboBox_rate, &NetworkAdapterComboBox::clicked, this, [this] { m_aids->hideItemInfo(); });

    ui->line->hide();
    m_fitTimer = new QTimer(this);
    m_fitTimer->setObjectName(QStringLiteral("fitTimer"));
    // A single shot that each resize restarts: dragging a window edge leads to one fit, 500 ms
    // after the last resize.
    m_fitTimer->setInterval(500);
    m_fitTimer->setSingleShot(true);
    connect(m_fitTimer, &QTimer::timeout, this, &FormImage::readjustPlayWin);

    ui->label_status->setObjectName(QStringLiteral("Label_FormImage"));
    // A picture column narrower than the read-out line (the output step's, a small screen) draws its read-outs closer
    // together, and only one too narrow even for that shows it on two lines.
    ui->label_status->setWordWrap(true);
    ui->label_status->hide();
    m_results->createStatusLine();
    ui->label_status->installEventFilter(this);
    // Plain text keeps names that contain markup, such as "<b>", from being rendered as rich text.
    ui->label_deviceNameAndIp->setTextFormat(Qt::PlainText);
    ui->selectedOfflineImageNameLabel->setTextFormat(Qt::PlainText);
    // Records where the labels belong in m_overlayOrigins, as createSwatches() does for the
    // swatches; placeOverlays() works from that list.
    m_results->createLabels(m_overlayOrigins);

    ui->label_runStatus->hide();
    m_saving->createCountLabel();

    ui->pushButton_add->hide();
    ui->pushButton_delete->hide();
    m_lock->createBanner();

    // A radio button that is exclusive cannot be unchecked by clicking it again; without this it
    // could be switched on but not off.
    ui->ngKeepRadioButton->setAutoExclusive(false);
    ui->offlineImageWidget->hide();
    showLoadOfflineImageButton(false);
    ui->offlineModeTipLabel->hide();

    m_offline->createTemplateTile();
    m_results->createSwatches(m_overlayOrigins);
    ui->codeCodeTableWidget->hide();

    connectView();
    connectStrip();
    // From here on eventFilter() keeps the view as large as this area.
    ui->viewWidget->installEventFilter(this);
}

FormImage::~FormImage()
{
    // The aids hold a reference to the page and go first, while the form still exists. Setting ui
    // to null afterwards lets changeEvent() and eventFilter() ignore events that arrive during the
    // rest of the destruction.
    m_aids.reset();
    delete ui;
    ui = nullptr;
    QLOG_DEBUG() << "~FormImage()";
}

void FormImage::setupToolbarRows()
{
    using Group = ImageToolbarRows::Group;
    QList<Group> groups {
        Group { { ui->label_deviceNameAndIp, ui->label_runStatus }, true },
        Group { { ui->pushButton_lock }, true },
        Group { { ui->widget_roi, ui->label_preview_tips } },
        Group { { ui->pushButton_Grid } },
        Group { { ui->label_imagePreview, ui->radioButton_preview } },
        Group { { ui->pushButton_add, ui->pushButton_delete } },
        Group { { ui->offlineModeTipLabel, ui->loadOfflineImagePushButton } },
        Group { { ui->pushButton_save_n, ui->pushButton_save } },
        Group { { ui->line, ui->pushButton_zoomout, ui->comboBox_rate, ui->pushButton_zoomin, ui->pushButton_zoom } },
        Group { { ui->ngKeepLabel, ui->ngKeepRadioButton } },
    };
    m_toolbarRows = new ImageToolbarRows(ui->widget_image_toolbar, ui->verticalLayout_toolbarRows, ui->horizontalLayout,
                                         std::move(groups), ToolbarHeight);
    // Queued: the bar's layout places the moved controls first, and the save count's label follows its button.
    connect(m_toolbarRows, &ImageToolbarRows::signalRowsChanged, this, &FormImage::placeOverlays, Qt::QueuedConnection);
}

void FormImage::setupRoiWidthCombos()
{
    QStringList widths;
    for (int i = 1; i <= 10; ++i)
        widths << QString::number(i);
    // Blocked signals keep the filling from looking like a choice by the user.
    for (QComboBox *combo : { ui->comboBox_ROI_OK, ui->comboBox_ROI_NG }) {
        const QSignalBlocker blocker(combo);
        combo->addItems(widths);
    }
    // The blockers in the loop ended with it, so restoring the stored widths needs its own.
    const QSignalBlocker okBlocker(ui->comboBox_ROI_OK);
    const QSignalBlocker ngBlocker(ui->comboBox_ROI_NG);
    const int okWidth = CommonData::instance().getRoiOKWidth();
    const int ngWidth = CommonData::instance().getRoiNGWidth();
    // Entry i holds width i + 1, so a stored 3 selects index 2. A width of 1 or one outside the
    // list leaves the first entry selected.
    if (okWidth > 1 && okWidth <= ui->comboBox_ROI_OK->count())
        ui->comboBox_ROI_OK->setCurrentIndex(okWidth - 1);
    if (ngWidth > 1 && ngWidth <= ui->comboBox_ROI_NG->count())
        ui->comboBox_ROI_NG->setCurrentIndex(ngWidth - 1);
}

// Fills the combo box and m_rateTable in step, so that a list index finds its scale. With limits
// 0.1 and 2.0 and a step of 0.1 the list runs from 10% to 200% in 20 entries; the next value,
// about 2.1, is stopped by the tolerance.
void FormImage::setupRateList()
{
    QStringList rates;
    int index = 0;
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): the tolerance takes the rounding of the additions
    for (double value = m_zoomMin; value < m_zoomMax + m_zoomStep - ListTolerance; value += m_zoomStep) {
        rates << QString::number(value * 100, 'g', 3) + QLatin1Char('%');
        m_rateTable.insert(index++, value);
    }
    auto *popup = new QListView(ui->comboBox_rate);
    popup->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ui->comboBox_rate->setView(popup);
    const QSignalBlocker blocker(ui->comboBox_rate);
    ui->comboBox_rate->addItems(rates);
    for (int i = 0; i < ui->comboBox_rate->count(); ++i)
        ui->comboBox_rate->setItemData(i, Qt::AlignCenter, Qt::TextAlignmentRole);
    // 100 % is selected in the list without touching m_scale or the view.
    selectRateEntry(1.0);
}

void FormImage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange || !ui)
        return;
    // retranslateUi() resets every text of the form, so the device name set at run time is saved
    // and put back. The helpers follow for the same reason: they restore their own texts after the
    // form's.
    const QString deviceName = ui->label_deviceNameAndIp->text();
    ui->retranslateUi(this);
    ui->label_deviceNameAndIp->setText(deviceName);
    m_offline->retranslate();
    m_lock->retranslate();
    m_saving->retranslate();
    m_results->retranslate();
    nameIconButtons();
}

void FormImage::nameIconButtons()
{
    // The tool bar's buttons show only an icon: a screen reader says these words.
    ui->pushButton_Grid->setAccessibleName(tr("中心十字"));
    ui->pushButton_add->setAccessibleName(tr("添加"));
    ui->pushButton_delete->setAccessibleName(tr("删除"));
    ui->loadOfflineImagePushButton->setAccessibleName(tr("打开图像"));
    ui->pushButton_save_n->setAccessibleName(tr("连续存图"));
    ui->pushButton_save->setAccessibleName(tr("保存图像"));
    ui->pushButton_zoomout->setAccessibleName(tr("缩小"));
    ui->pushButton_zoomin->setAccessibleName(tr("放大"));
    ui->pushButton_zoom->setAccessibleName(tr("原始大小"));
    // Nor has the zoom combo a caption.
    ui->comboBox_rate->setAccessibleName(tr("缩放比例"));
}

// The adapter belongs to the page; the pointer is valid as long as the page lives and must not be
// deleted.
IRoiView *FormImage::imageView()
{
    return m_viewAdapter.get();
}

// Call once per workspace: each call adds the connections again, and a second call would deliver
// every signal twice. A null workspace is ignored and keeps the earlier one.
void FormImage::setEquipment(DeviceWorkspace *workspace)
{
    if (!workspace)
        return;
    m_equipment = workspace;
    connect(this, &FormImage::signalSaveProjectConfig, workspace, &DeviceWorkspace::slotSaveCurrentProjectConfig);
    connect(this, &FormImage::signalShowToast, workspace, &DeviceWorkspace::showToast);
    connect(this, &FormImage::signalShowToastWithClose, workspace, &DeviceWorkspace::showToastWithClose);
    connect(this, &FormImage::signalLock, workspace, &DeviceWorkspace::slotLock);
    connect(this, &FormImage::signalImagePreview, workspace, &DeviceWorkspace::slotImagePreview);
    connect(this, &FormImage::signalShowWattingSpin, workspace, &DeviceWorkspace::slotShowWaittingSpin);
    connect(this, &FormImage::signalUpdateImageSavingState, workspace, &DeviceWorkspace::slotUpdateImageSaving);
    connect(this, &FormImage::signalBeginSaveImage, workspace, &DeviceWorkspace::slotClearImagesOutOfDate);
}

void FormImage::setDeviceNameAndIp(const QString &text)
{
    ui->label_deviceNameAndIp->setText(text);
}

void FormImage::setCurUuid(const QString &uuid)
{
    m_view->setCurUuid(uuid);
}

void FormImage::forwardRoiToEquipment(const XStruct::RoiData &roi)
{
    // Before setEquipment() there is no receiver and the region is dropped.
    if (m_equipment)
        m_equipment->forwardRoiToWizard(roi);
}

QImage FormImage::calibImage() const
{
    return m_calibImage->copy();
}

void FormImage::clearCalibImage()
{
    m_calibImage->clear();
}

void FormImage::slotSetCalibImage(QImage image)
{
    m_calibImage->set(image);
}

void FormImage::slotFontSizeChanged(int fontSize)
{
    m_view->setFontSize(fontSize);
}

void FormImage::slotOnceTestModelChanged(int onceTestModel)
{
    m_onceTestModel = onceTestModel;
}

// --- Zoom ---------------------------------------------------------------------------------------------

void FormImage::selectRateEntry(double scale)
{
    // Takes the first entry that is not more than 0.005 below the scale, which relies on walking
    // the table from small to large. With entries every 10 %, 0.7000000000000001 selects 70% and
    // 0.73 selects 80%. A scale above the last entry leaves the selection alone.
    for (auto it = m_rateTable.constBegin(); it != m_rateTable.constEnd(); ++it) {
        if (it.value() >= scale - EntryTolerance) {
            // Without the blocker the change would reach on_comboBox_rate_currentIndexChanged() as
            // if the user had picked the entry.
            const QSignalBlocker blocker(ui->comboBox_rate);
            ui->comboBox_rate->setCurrentIndex(it.key());
            return;
        }
    }
}

// Also called by wheelEvent(). The name follows Qt's on_object_signal pattern, by which setupUi()
// connects slots, so it must change together with the button's name.
void FormImage::on_pushButton_zoomin_clicked()
{
    if (!m_view)
        return;
    m_aids->hideItemInfo();
    m_autoFit = false;
    // After many additions the scale can sit just below the maximum; the tolerance prevents one
    // more step beyond it.
    if (m_scale < m_zoomMax - StepTolerance) {
        m_scale += m_zoomStep;
        selectRateEntry(m_scale);
        m_view->setZoomFactor(m_scale);
    }
    placeOverlays();
}

void FormImage::on_pushButton_zoomout_clicked()
{
    if (!m_view)
        return;
    m_aids->hideItemInfo();
    m_autoFit = false;
    // As in zooming in, a scale that rounding left just above the minimum counts as the minimum.
    if (m_scale > m_zoomMin + StepTolerance) {
        m_scale -= m_zoomStep;
        selectRateEntry(m_scale);
        m_view->setZoomFactor(m_scale);
    }
    placeOverlays();
}

void FormImage::on_pushButton_zoom_clicked()
{
    if (!m_view)
        return;
    m_aids->hideItemInfo();
    // Set before the early return, so that pressing the button at 100 % still stops automatic
    // fitting.
    m_autoFit = false;
    // An exact comparison does here: a scale that rounding left near 1.0 goes on and is set to
    // exactly 1.0.
    if (m_scale == 1.0)
        return;
    m_scale = 1.0;
    selectRateEntry(1.0);
    m_view->setZoomFactor(1.0);
}

void FormImage::on_comboBox_rate_currentIndexChanged(int index)
{
    // Focus tells the user's choice from a change made by the program, which must not alter the
    // zoom.
    if (!m_view || !ui->comboBox_rate->hasFocus())
        return;
    m_aids->hideItemInfo();
    // An index missing from the table, such as -1 for no selection, keeps the present scale.
    m_scale = m_rateTable.value(index, m_scale);
    m_view->setZoomFactor(m_scale);
}

void FormImage::wheelEvent(QWheelEvent *event)
{
    if (!event->angleDelta().isNull()) {
        // Just the direction counts, so one event is one step however far the wheel turned. Purely
        // horizontal scrolling changes nothing.
        if (event->angleDelta().y() > 0)
            on_pushButton_zoomin_clicked();
        else if (event->angleDelta().y() < 0)
            on_pushButton_zoomout_clicked();
    }
    QWidget::wheelEvent(event);
}

void FormImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget::mouseDoubleClickEvent(event);
}

// Run by the fit timer. Once the user has zoomed by button or wheel, m_autoFit is false and the
// chosen scale stays.
void FormImage::readjustPlayWin()
{
    QLOG_DEBUG() << "auto_resize_image" << m_autoFit;
    if (!m_autoFit || !m_view)
        return;
    // The largest scale of the zoom list, up to 100 %, at which the whole picture shows in the view.
    const QSize area = m_view->size();
    const double w = m_imageSize.width();
    const double h = m_imageSize.height();
    // Steps down from the maximum until both axes fit. With a maximum of 1.0 and a step of 0.1, a
    // 1000 × 800 picture in a 720 × 700 view passes 0.9 and 0.8 and stops at 0.7, which is 700 ×
    // 560.
    double scale = m_zoomMax;
    while (scale > m_zoomMin + StepTolerance && (w * scale > area.width() || h * scale > area.height()))
        scale -= m_zoomStep;
    // The last step can land below the minimum; a picture too large even for the minimum is shown
    // at the minimum.
    scale = std::max(scale, m_zoomMin);
    // The view is rescaled just for a real change, not for a rounding difference.
    if (std::abs(scale - m_scale) > StepTolerance) {
        m_scale = scale;
        m_view->setZoomFactor(m_scale);
    }
    selectRateEntry(m_scale);
    placeOverlays();
}

// Moves from the stored origins, not from the present positions, so repeated calls do not add up.
// A bar 80 high shifts the read-outs down by 40, one 40 high by nothing.
void FormImage::placeOverlays()
{
    // The read-outs stay under the tool bar when it takes more rows.
    const int belowBar = ui->widget_image_toolbar->height() - ToolbarHeight;
    for (const auto &[overlay, origin] : qAsConst(m_overlayOrigins))
        overlay->move(origin.x(), origin.y() + belowBar);
    // The helpers are checked because a resize can arrive while the constructor is still creating
    // them.
    if (m_lock)
        m_lock->placeBanner(m_view->geometry(), m_view->height());
    if (m_saving)
        m_saving->placeCountLabel();
}

void FormImage::resizeEvent(QResizeEvent *event)
{
    // Fitting waits for the timer, while the overlays follow at once below.
    if (m_autoFit)
        m_fitTimer->start();
    placeOverlays();
    QWidget::resizeEvent(event);
}

// The page's layout gives the view's area what the status line, the code table and the offline strip leave of the
// page, also when one of them shows or hides without the page changing size; the view follows that area, so they
// sit under the picture instead of over its lower part. The status line fits its read-outs to its new width.
bool FormImage::eventFilter(QObject *watched, QEvent *event)
{
    // The checks on ui and the helpers cover events sent while the page is being built or
    // destroyed.
    if (ui && watched == ui->label_status && event->type() == QEvent::Resize && m_results)
        m_results->fitStatusLine();
    if (ui && watched == ui->viewWidget && event->type() == QEvent::Resize && m_view) {
        m_view->resize(ui->viewWidget->size());
        // The scale is applied again at once for the new size; the timer may then pick a better
        // fitting one.
        m_view->setZoomFactor(m_scale);
        if (m_autoFit)
            m_fitTimer->start();
        placeOverlays();
    }
    // The events are watched, not consumed: the widgets still handle their own resize.
    return QWidget::eventFilter(watched, event);
}
