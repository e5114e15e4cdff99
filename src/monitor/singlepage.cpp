// One view of the run monitor: form, zoom and fit, results and statistics, buttons.
#include "monitor/singlepage.h"
#include "ui_singlepage.h"

#include "core/logger.h"
#include "model/commondata.h"
#include "model/configdata.h"
#include "model/sharedconstants.h"
#include "model/xenum.h"
#include "monitor/formmonitorsetting.h"
#include "monitor/imageviewer.h"
#include "monitor/monitordata.h"
#include "monitor/monitorresources.h"
#include "monitor/okringpicture.h"
#include "monitor/okringreadout.h"
#include "widgets/dialogplacement.h"
#include "widgets/modalexec.h"
#include "widgets/repolish.h"
#include "widgets/sensortextlabel.h"
#include "workspace/deviceworkspace.h"

#include <QEvent>
#include <QFile>
#include <QListView>
#include <QPair>
#include <QResizeEvent>
#include <QStandardItemModel>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

quint64 monitorOkRate(quint64 total, quint64 ng)
{
    // Guards the division below. updateStatistics tests for no checks itself, so that it can show
    // no rate instead of 0.
    if (total == 0)
        return 0;
    // The sensor may report more NG results than checks; the rate then reads 0, never a wrapped value.
    return (total - std::min(ng, total)) * 100 / total;
}

SinglePage::SinglePage(QWidget *parent)
    : QWidget(parent)
    , ui((initMonitorResources(), new Ui::SinglePage))
{
    // The comma operator in the initialiser has run initMonitorResources before the form is
    // created and its widgets are built here.
    ui->setupUi(this);
    nameIconButtons();
    connect(ui->btn_once_run, &QPushButton::clicked, this, &SinglePage::signalOnceRun);
    connect(ui->btn_cycle_run, &QPushButton::clicked, this, &SinglePage::signalCycleRun);
    connect(ui->btn_stop_run, &QPushButton::clicked, this, &SinglePage::signalStopRun);
    connect(ui->btn_reset_default, &QPushButton::clicked, this, &SinglePage::signalStatisticsClear);
    connect(ui->btn_left_rate, &QPushButton::clicked, this, &SinglePage::onZoomOut);
    connect(ui->btn_right_rate, &QPushButton::clicked, this, &SinglePage::onZoomIn);
    connect(ui->btn_original_rate, &QPushButton::clicked, this, &SinglePage::onZoom);
    // An emptied combo reports index -1, which has no entry in the table, so the zoom stands.
    connect(ui->comboBox_rate, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (!m_zoomTable.contains(index))
            return;
        m_zoom = m_zoomTable.value(index);
        applyZoom();
    });
    connect(ui->btn_main_interface, &QPushButton::clicked, this, &SinglePage::closeParentWindow);
    // The window is asked to close before the signal goes out, so a directly connected receiver
    // runs after that.
    connect(ui->btn_change_project, &QPushButton::clicked, this, [this] {
        closeParentWindow();
        Q_EMIT signalProjectSwitch();
    });
    connect(ui->btn_monitor_default, &QPushButton::clicked, this, &SinglePage::openMonitorSettings);
    if (CommonData::instance().isSmallScreen())
        ui->scrollArea_image->setStyleSheet(ScrollBarStyleSheet);
    // The ring's room and the picture's area change with the page's arrangement and its texts as well as with its
    // size.
    ui->frame_ok_bg->installEventFilter(this);
    // The viewport is watched rather than the scroll area, because it also changes size when a
    // scroll bar comes or goes.
    ui->scrollArea_image->viewport()->installEventFilter(this);
}

SinglePage::~SinglePage()
{
    // Frees only the form's struct of pointers. The widgets are children of the page and go with
    // the QWidget base afterwards.
    delete ui;
}

// The queued connections let a click return before the workspace acts on it. Each call adds
// connections, so binding the same workspace twice would run its slots twice for one click.
void SinglePage::bindWorkspace(DeviceWorkspace *workspace)
{
    if (!workspace)
        return;
    connect(this, &SinglePage::signalOnceRun, workspace, &DeviceWorkspace::slotMonitorRunOnce, Qt::QueuedConnection);
    connect(this, &SinglePage::signalCycleRun, workspace, &DeviceWorkspace::slotMonitorRunCycle, Qt::QueuedConnection);
    connect(this, &SinglePage::signalStopRun, workspace, &DeviceWorkspace::slotMonitorStopRun, Qt::QueuedConnection);
    connect(this, &SinglePage::signalStatisticsClear, workspace, &DeviceWorkspace::slotMonitorStatisticsClear,
            Qt::QueuedConnection);
}

void SinglePage::setConfigData(std::shared_ptr<ConfigData> config)
{
    // Without a config the page keeps its earlier config, names and picture size, but its view is
    // still built again.
    if (config) {
        m_config = config;
        setSensorText(ui->label_entry_name, m_config->currentProjectConfig().Name);
        const DeviceInfo device = m_config->deviceInfo();
        setSensorText(ui->label_device_name, device.name);
        const QString model = device.model.toUpper();
        const bool bigPicture
            = model == XEnum::toQString(XEnum::DeviceModel::MXB) || model == XEnum::toQString(XEnum::DeviceModel::MXC);
        m_pictureSize = bigPicture ? QSize(2448, 2048) : QSize(1280, 800);
        QLOG_DEBUG() << "image_resolution" << m_pictureSize;
    }
    // Comes after the picture size is chosen, because the viewer is created with that size.
    initView();
}

void SinglePage::initView()
{
    QFile style(QStringLiteral(":/style/resources/style/monitor_single_page.qss"));
    if (style.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(style.readAll()));

    // Created before the combo is filled, since filling it runs the zoom handler, which applies
    // the zoom to this viewer.
    m_viewer = std::make_shared<Imageviewer>(m_zoom, m_pictureSize, ui->scrollAreaWidgetContents);

    m_zoomTable.clear();
    ui->comboBox_rate->clear();
    auto *list = new QListView(ui->comboBox_rate);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ui->comboBox_rate->setView(list);
    int index = 0;
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): the bound lies a step past the last zoom
    for (double factor = MinZoom; factor < MinZoom + MaxZoom; factor += ZoomStep, ++index) {
        // The entry goes in before its item: Qt selects the first item added to an empty combo,
        // and the handler then looks its index up here. The zoom thus starts at MinZoom, and
        // fitting raises it from there.
        m_zoomTable.insert(index, factor);
        // Three digits hide the rounding of repeated addition: the tenth factor is
        // 0.9999999999999999 and still reads 100%.
        ui->comboBox_rate->addItem(QString::number(factor * 100, 'g', 3) + QLatin1Char('%'));
        ui->comboBox_rate->setItemData(index, Qt::AlignCenter, Qt::TextAlignmentRole);
    }

    ui->scrollAreaWidgetContents->setStyleSheet(
        QStringLiteral("#scrollAreaWidgetContents{background-image: url(:/image/resources/image/default-image.png);"
                       "border:1px solid #2A2D2E;}"));
    ui->scrollAreaWidgetContents->setMinimumSize(m_viewer->size());

    // A later initView keeps the one timer and its connection. Being single-shot and restarted by
    // each resize, it fits once, 100 ms after the last of them.
    if (!m_fitTimer) {
        m_fitTimer = new QTimer(this);
        m_fitTimer->setObjectName(QStringLiteral("fitTimer"));
        m_fitTimer->setInterval(100);
        m_fitTimer->setSingleShot(true);
        connect(m_fitTimer, &QTimer::timeout, this, &SinglePage::readjustPlayWin);
    }
    m_okRing = QPixmap(QStringLiteral(":/image/resources/image/monitor/icon_OK_rate_bg.png"));
    // The ring takes the room the layout gives it, never less than its read-out needs; its picture never holds the
    // page larger than that.
    const int smallestRing = okRingSmallestDiameter(ui->label_ok_num->font());
    ui->frame_ok_bg->setMinimumSize(smallestRing, smallestRing);
    // Covers a room that was laid out before the ring's picture was loaded, when fitOkRing
    // returned without a fit and no further resize need follow.
    QTimer::singleShot(100, this, &SinglePage::fitOkRing);
}

void SinglePage::fitOkRing()
{
    const QSize room = ui->frame_ok_bg->size();
    // Returns without recording the room, so that a later call with the picture loaded still fits
    // it.
    if (m_okRing.isNull() || room.isEmpty())
        return;
    // Several events lead here for one resize, and setting the picture and margins can cause
    // another layout; an unchanged room ends that chain.
    if (room == m_okRingRoom)
        return;
    // Recorded before drawing, because drawOkRing scales the ring to this member.
    m_okRingRoom = room;
    // A square ring in a room of 200 by 150 becomes 150 by 150, which gives the read-out a
    // diameter of 150.
    const QSize fitting = m_okRing.size().scaled(room, Qt::KeepAspectRatio);
    drawOkRing();
    // Each label holds the next one below its own line, so each top margin is counted from the label around it.
    const OkRingReadout readout
        = okRingReadout(ui->label_ok_num->font(), std::min(fitting.width(), fitting.height()), room.height());
    const auto place = [](QLabel *label, int fontPx, int top) {
        label->setStyleSheet(QStringLiteral("font-size: %1px;").arg(fontPx));
        label->setContentsMargins(0, top, 0, 0);
    };
    // Tops of 20, 55 and 80 become margins of 20, 35 and 25.
    place(ui->label_ok_num, readout.rateFontPx, readout.rateTop);
    place(ui->label_ok_percent, readout.percentFontPx, readout.percentTop - readout.rateTop);
    place(ui->label_ok_rate, readout.captionFontPx, readout.captionTop - readout.percentTop);
}

// Before the first fit this does nothing; a rate that arrives earlier waits in m_okRate until
// fitOkRing draws it.
void SinglePage::drawOkRing()
{
    if (!m_okRing.isNull() && !m_okRingRoom.isEmpty())
        ui->frame_ok_bg->setPixmap(okRingPicture(m_okRing, m_okRingRoom, m_okRate));
}

void SinglePage::applyZoom()
{
    if (!m_viewer)
        return;
    m_viewer->setZoom(m_zoom);
    // Read after setZoom, so that the scrolled contents are sized for the new zoom and not the
    // last one.
    ui->scrollAreaWidgetContents->setMinimumSize(m_viewer->size());
}

void SinglePage::selectZoomEntry()
{
    for (auto it = m_zoomTable.cbegin(); it != m_zoomTable.cend(); ++it) {
        // The tolerance absorbs rounding: at zoom 1.0 the 100% entry holds 0.9999999999999999, and
        // an exact comparison would pass over it to 110%.
        if (it.value() >= m_zoom - 0.005) {
            // Selecting from code runs the combo's own handler as a user's choice would.
            ui->comboBox_rate->setCurrentIndex(it.key());
            return;
        }
    }
}

void SinglePage::onZoomIn()
{
    if (!m_viewer)
        return;
    // A zoom step ends automatic fitting. readjustPlayWin also steps through here and turns it on
    // again afterwards.
    m_autoFit = false;
    if (m_zoom < MaxZoom) {
        m_zoom += ZoomStep;
        selectZoomEntry();
        // Needed beside the combo's handler, which does not run when the selected index stays the
        // same.
        applyZoom();
    }
}

void SinglePage::onZoomOut()
{
    m_autoFit = false;
    // The small margin makes a zoom that rounding left just above MinZoom count as the minimum,
    // where another step would bring it to about zero.
    if (m_zoom > MinZoom + 0.00001) {
        m_zoom -= ZoomStep;
        selectZoomEntry();
        applyZoom();
    }
}

void SinglePage::onZoom()
{
    if (!m_viewer)
        return;
    m_autoFit = false;
    if (m_zoom == 1.0)
        return;
    m_zoom = 1.0;
    selectZoomEntry();
    applyZoom();
}

// Looks for the largest zoom step at which the picture is smaller than its area both ways,
// shrinking from the present zoom or growing up to 1.0. The final step goes through onZoomOut or
// onZoomIn, so the combo and viewer follow.
void SinglePage::readjustPlayWin()
{
    if (!m_autoFit)
        return;
    const double W = m_pictureSize.width();
    const double H = m_pictureSize.height();
    // The scroll area's outer size is measured, which its own scroll bars do not change.
    const double w = ui->scrollArea_image->width();
    const double h = ui->scrollArea_image->height();

    double z = m_zoom;
    bool shrunk = false;
    // A 1280 by 800 picture in an area of 700 by 600 goes from 1.0 down to 0.5: at 0.6 it is still
    // 768 wide, at 0.5 it is 640.
    while ((W * z >= w || H * z >= h) && z > MinZoom) {
        z -= ZoomStep;
        shrunk = true;
    }
    if (shrunk) {
        // Set one step too large, because onZoomOut takes the last step itself.
        m_zoom = z + ZoomStep;
        onZoomOut();
    } else {
        double c = m_zoom;
        bool grown = false;
        // The strict comparisons mirror the shrinking loop, so a zoom reached here is not shrunk
        // again in the same area. In 1000 by 700, a 1280 by 800 picture stops at 0.7, since 0.8
        // would be 1024 wide.
        while (c <= 1 - ZoomStep && (c + ZoomStep) * W < w && (c + ZoomStep) * H < h) {
            c += ZoomStep;
            grown = true;
        }
        if (grown) {
            m_zoom = c - ZoomStep;
            onZoomIn();
            // onZoomIn has just turned fitting off; without this the next resize would leave the
            // zoom alone.
            m_autoFit = true;
            return;
        }
    }
    // Serves the case where no step was taken, and the one where onZoomOut was already at MinZoom
    // and updated nothing.
    selectZoomEntry();
    applyZoom();
    m_autoFit = true;
}

void SinglePage::wheelEvent(QWheelEvent *event)
{
    if (event->angleDelta().y() > 0)
        onZoomIn();
    else if (event->angleDelta().y() < 0)
        onZoomOut();
    // The base class ignores the event, so it travels on to the parent widget. A purely horizontal
    // turn changes no zoom.
    QWidget::wheelEvent(event);
}

// The control groups and the counts are measured by their own layouts, whose direction arrange
// leaves alone, and follow the texts of the present language.
PagePartWidths SinglePage::partWidths() const
{
    const QMargins toolBarMargins = ui->horizontalLayout_2->contentsMargins();
    PagePartWidths parts;
    parts.runControls = ui->horizontalLayout_run->minimumSize().width();
    parts.zoomControls = ui->horizontalLayout_zoom->minimumSize().width();
    parts.toolBarRow = toolBarMargins.left() + toolBarMargins.right() + ui->horizontalLayout_2->spacing();
    parts.counts = ui->verticalLayout_2->minimumSize().width();
    parts.columnSpacing = ui->horizontalLayout->spacing();
    return parts;
}

QSize SinglePage::minimumSizeHint() const
{
    // The width comes from the narrowest arrangement, not the present one; otherwise a wide
    // arrangement would keep the page too wide to ever leave it. The height is that of the present
    // arrangement.
    return QSize(narrowestPageWidth(partWidths()) + 2 * ui->frame->frameWidth(), QWidget::minimumSizeHint().height());
}

void SinglePage::arrange()
{
    const int room = width() - 2 * ui->frame->frameWidth();
    const PageArrangement arrangement = pageArrangement(room, partWidths());
    // Under its picture's width, the picture gets the height of the same scale.
    ui->scrollArea_image->setMinimumHeight(
        arrangement.countsUnderPicture ? room * m_pictureSize.height() / m_pictureSize.width() : 0);
    // Tested only after the minimum height is set, since that follows the width even in an
    // unchanged arrangement: a room of 640 gives a 1280 by 800 picture 400.
    if (arrangement == m_arrangement)
        return;
    m_arrangement = arrangement;
    ui->horizontalLayout->setDirection(arrangement.countsUnderPicture ? QBoxLayout::TopToBottom
                                                                      : QBoxLayout::LeftToRight);
    ui->horizontalLayout_2->setDirection(arrangement.toolBarInTwoRows ? QBoxLayout::TopToBottom
                                                                      : QBoxLayout::LeftToRight);
    // The page's height follows its arrangement: the grid around it asks again.
    updateGeometry();
}

bool SinglePage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->frame_ok_bg && event->type() == QEvent::Resize)
        fitOkRing();
    if (watched == ui->scrollArea_image->viewport() && event->type() == QEvent::Resize)
        fitPictureToItsArea();
    // The base's answer is passed on, so the watched widgets still handle their own resize.
    return QWidget::eventFilter(watched, event);
}

void SinglePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Comes before the ring, whose room it may change. If the layout settles later, the event
    // filter fits the ring again.
    arrange();
    fitOkRing();
}

void SinglePage::fitPictureToItsArea()
{
    // Starting a running timer restarts it, so dragging the window's edge does not refit at every
    // step.
    if (m_autoFit && m_fitTimer)
        m_fitTimer->start();
    applyZoom();
}

// Must run in the GUI thread, as it builds a QPixmap. Until initView has made a viewer, the result
// is dropped.
void SinglePage::slotGetParsedData(QImage image, QByteArray, QJsonObject content, QJsonArray outputs, bool)
{
    if (m_viewer)
        m_viewer->setResultData(QString(), QJsonArray(), QPixmap::fromImage(image), content, outputs);
    update();
}

void SinglePage::updateStatistics(const QVector<ProjectRes> &statistics)
{
    if (!m_config)
        return;
    // Only the entry of the current project is shown; within it, the current template gives the
    // verdict and the time, the project the counts.
    const QString projectUuid = m_config->getCurrentProjectUuid();
    const QString templateUuid = m_config->currentProjectConfig().CurrentTemplateId;
    for (const ProjectRes &project : statistics) {
        if (project.uuid != projectUuid)
            continue;
        for (const TemplateRes &templ : project.templateResList) {
            if (templ.uuid != templateUuid)
                continue;
            // Statistics cleared to no check carry a verdict that no check gave: the mark shows none.
            ui->label_ok_ng->setProperty("bOk", project.totalCount == 0 ? QVariant() : QVariant(templ.ok));
            // A style rule that depends on a property is not evaluated again when the property
            // changes, hence the repolish.
            repolish(ui->label_ok_ng);
            ui->label_ok_ng->show();
            for (const ToolRes &tool : templ.toolResList) {
                // Each tool with a uuid overwrites the text, so the last one's time stays.
                if (!tool.uuid.isEmpty())
                    ui->label_time_consum->setText(QString::number(tool.cost.totalCost));
            }
        }
        // Shown even when the project holds no result for the current template.
        ui->label_check_sum->setText(QString::number(project.totalCount));
        ui->label_NG_number->setText(QString::number(project.ngCount));
        // Before its first check a project has no OK rate to show, and its ring no arc.
        const std::optional<int> rate = project.totalCount == 0
            ? std::nullopt
            : std::optional<int>(int(monitorOkRate(project.totalCount, project.ngCount)));
        ui->label_ok_num->setText(rate ? QString::number(*rate) : QStringLiteral("--"));
        // No rate and a rate of 0 count as different here, though both draw the ring without an
        // arc. The member is set first because drawOkRing reads it.
        if (rate != m_okRate) {
            m_okRate = rate;
            drawOkRing();
        }
    }
}

void SinglePage::closeParentWindow()
{
    // A page without a parent is its own window and is left open.
    if (QWidget *window = parentWidget() ? parentWidget()->window() : nullptr)
        window->close();
}

void SinglePage::openMonitorSettings()
{
    FormMonitorSetting *dialog = MonitorData::instance().getMonitorSetting();
    if (!dialog)
        return;
    // Over the monitor window, inside it whatever the screen around it.
    fitDialogInWindow(dialog, this);
    ModalExec::exec(dialog);
    // Sent once the dialog has closed, however it was closed, since its result is not looked at.
    Q_EMIT signalMonitorSettingChanged();
}

void SinglePage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        nameIconButtons();
        // New texts change the least widths of the parts without the page itself being resized.
        arrange();
    }
}

// Called again on a language change, because tr gives the words of the language in force at the
// call.
void SinglePage::nameIconButtons()
{
    // The page's buttons show only their icons, and its zoom has no caption: a screen reader says these words.
    const QPair<QWidget *, QString> names[] = {
        { ui->btn_once_run, tr("单次运行") },        { ui->btn_cycle_run, tr("开始运行") },
        { ui->btn_stop_run, tr("停止运行") },        { ui->btn_capture, tr("采集图像") },
        { ui->btn_left_rate, tr("缩小") },           { ui->btn_right_rate, tr("放大") },
        { ui->btn_original_rate, tr("原始大小") },   { ui->comboBox_rate, tr("缩放比例") },
        { ui->btn_monitor_default, tr("监控设置") }, { ui->btn_reset_default, tr("数据清零") },
    };
    for (const auto &[widget, name] : names)
        widget->setAccessibleName(name);
}
