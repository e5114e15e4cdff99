// The camera page: construction, the rate-limited parameter requests, one-key adjustment, white balance and the
// search region.
#include "wizard/camerasettingpage.h"

#include "ui_camerasettingpage.h"

#include "comm/communimanager.h"
#include "core/logger.h"
#include "model/commondata.h"
#include "model/configdata.h"
#include "model/roidata.h"
#include "model/sharedconstants.h"
#include "tooledit/wizardimagepage.h"
#include "wizard/camerarequests.h"
#include "workspace/deviceworkspace.h"

#include <QEvent>
#include <QJsonDocument>
#include <QListView>
#include <QRegExpValidator>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

QString cameraKey(XEnum::CameraKey key)
{
    return XEnum::toQString(key);
}

// The trigger-string pattern as the sensor and stored projects know it; its "_-+" reads as the range "+-_".
const QString TriggerStringPattern = QStringLiteral("^[A-Za-z0-9`~!@#$%^&*()_-+=<>,.\\/]+$");

} // namespace

// Members are initialised in the order the class declares them, so m_config and m_hub are already
// filled when m_requests is built from them. The requests keep a plain reference to the
// configuration, which the page's shared pointer keeps alive.
CameraSettingPage::CameraSettingPage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> hub,
                                     IWizardImagePage *imagePage, QWidget *parent)
    : ISettingPage(parent)
    , ui(new Ui::CameraSettingPage)
    , m_config(std::move(config))
    , m_hub(std::move(hub))
    , m_imagePage(imagePage)
    , m_triggerStringRegExp(TriggerStringPattern, Qt::CaseSensitive)
    , m_requests(std::make_unique<CameraRequests>(*m_config, m_hub))
{
    ui->setupUi(this);
    CameraPageControls::adjustForm(*this);

    ICameraCalibrationHost &calibrationHost = *this;
    // The callback looks the view up each time it is called and drops the picture when there is no
    // image page or no view.
    m_calibrationRun
        = std::make_unique<CameraCalibrationRun>(*this, *ui, calibrationHost, m_config, [this](const QImage &picture) {
              if (IToolRoiView *view = m_imagePage ? m_imagePage->imageView() : nullptr)
                  view->setImage(picture);
          });
    m_calibrationRun->setUp(m_hub, m_imagePage);
    // Accepts an empty field or any run of the letters x, y, z and r in either case with ASCII or
    // full-width commas: "X,Y,R" passes, "X1" is refused.
    ui->lineEdit_CommuniInput->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("\\s{0}|^[xyzrXYZR,，]*"), Qt::CaseSensitive), this));
    ui->lineEdit_string_text->setValidator(new QRegExpValidator(m_triggerStringRegExp, this));
    ui->lineEdit_string_text_hex->setValidator(new QRegExpValidator(m_triggerStringRegExp, this));

    // While this is false, throttle() and debounce() start no timer, so filling the form sends
    // nothing through them.
    m_isReady = false;
    ui->label_framerate->hide();
    ui->widget_framerate->hide();
    // The test is a case-insensitive search within the series text, so a longer name that contains
    // the model's name hides the lens correction too.
    if (m_config->modelDetail().series.contains(XEnum::toQString(XEnum::DeviceModel::MXB), Qt::CaseInsensitive)) {
        ui->label_calibration_setting->hide();
        ui->widget_calibration->hide();
    }

    // The timers come before the connections, because they are null pointers until this call and
    // the controls restart them.
    CameraPageControls::createTimers(*this);
    CameraPageControls::connectParameterControls(*this);
    CameraPageControls::connectLightControls(*this);
    CameraPageControls::connectTriggerControls(*this);

    // Position i in the edits and switches belongs to FlashLight[i] and FlashLightEn[i] of the
    // record; getCameraConfig() relies on this order.
    m_lightEdits = { ui->lineEditL1, ui->lineEditL2, ui->lineEditL3, ui->lineEditL4, ui->lineEditL5, ui->lineEditL6 };
    m_lightSwitches = { ui->radioButton_light1_mxc, ui->radioButton_light2_mxc, ui->radioButton_light3_mxc,
                        ui->radioButton_light4_mxc, ui->radioButton_light5_mxc, ui->radioButton_light6_mxc };
    m_fourLightButtons = { ui->pushButton_mzc_4_topleft, ui->pushButton_mzc_4_topright, ui->pushButton_mzc_4_downleft,
                           ui->pushButton_mzc_4_downright };
    m_sixLightButtons = { ui->pushButton_mzc_6_topleft,  ui->pushButton_mzc_6_topmid,  ui->pushButton_mzc_6_topright,
                          ui->pushButton_mzc_6_downleft, ui->pushButton_mzc_6_downmid, ui->pushButton_mzc_6_downright };
    // Radio buttons under one parent exclude each other by default. Without this, switching one
    // light on would switch its neighbour off.
    for (QRadioButton *lightSwitch : m_lightSwitches)
        lightSwitch->setAutoExclusive(false);

    // The page paints its own background; the sections lie on it, so that the page stays visible to the
    // wizard's on-screen test.
    ui->scrollArea->viewport()->setAutoFillBackground(false);
    if (CommonData::instance().isSmallScreen())
        ui->scrollArea->setStyleSheet(ScrollBarStyleSheet);
    installWheelFilter(this, this);
}

CameraSettingPage::~CameraSettingPage()
{
    // The run was given a reference to the form, and its unique_ptr is destroyed only after this
    // body. It therefore has to be shut down while the form still exists.
    m_calibrationRun->shutDown();
    delete ui;
}

void CameraSettingPage::setSendDelayForTesting(int ms)
{
    // The delay is also stored, since sendDelay() hands it to the controls. The loop needs all
    // nine timers, which the constructor has made by then; a timer that is already running starts
    // over with the new interval.
    m_sendDelay = ms;
    for (QTimer *timer :
         { m_sendTimers.exposure, m_sendTimers.gain, m_sendTimers.light, m_sendTimers.focus, m_sendTimers.frameRate,
           m_sendTimers.delay, m_sendTimers.lightTrigger, m_sendTimers.triggerSource, m_sendTimers.gamma })
        timer->setInterval(ms);
}

void CameraSettingPage::on_horizontalSliderExposure_valueChanged(int value)
{
    // The slider is the source and the field its copy. Blocking the field's signals keeps this
    // update from being taken for an edit made in the field.
    const QSignalBlocker blocker(ui->widget_exposure_time);
    ui->widget_exposure_time->setValue(value);
    // The flag is tested before the timer is touched, so a slider that moves before the timers
    // exist does no harm.
    CameraRequests::throttle(m_sendTimers.exposure, m_isReady);
}

void CameraSettingPage::on_horizontalSlider_fps_valueChanged(int value)
{
    const QSignalBlocker blocker(ui->widget_fps);
    ui->widget_fps->setValue(value);
    CameraRequests::throttle(m_sendTimers.frameRate, m_isReady);
}

void CameraSettingPage::on_horizontalSlider_gamma_valueChanged(int value)
{
    {
        const QSignalBlocker blocker(ui->spinBox_gamma);
        // The slider holds hundredths: position 100 shows as 1.00, position 45 as 0.45.
        ui->spinBox_gamma->setValue(value * m_gammaScale);
    }
    // Same condition as in throttle(), so the log gets one line for each started interval and not
    // one for each slider step.
    if (m_isReady && !m_sendTimers.gamma->isActive()) {
        QLOG_DEBUG() << "gamma set";
    }
    CameraRequests::throttle(m_sendTimers.gamma, m_isReady);
}

// Null again once the workspace is destroyed, because m_equipment is a QPointer.
DeviceWorkspace *CameraSettingPage::workspace() const
{
    return m_equipment.data();
}

void CameraSettingPage::setEquipment(DeviceWorkspace *workspace)
{
    if (workspace)
        m_equipment = workspace;
}

// Reads the record from the widgets and asks the sensor nothing, so it reflects the form even when
// a change is still waiting for its send timer.
CameraData CameraSettingPage::getCameraConfig()
{
    CameraData camera;
    camera.Exposure = ui->horizontalSliderExposure->value();
    camera.Gain = ui->widget_gain->value();
    camera.FrameRate = ui->horizontalSlider_fps->value();
    camera.Delay = ui->widget_photo_delay->value();
    camera.GpioOutEnable = ui->radioButton_lightSourceEnable->isChecked();
    camera.TriggerSource = ui->comboBox_trig_channel_2->currentIndex();
    // The slider's own units, not the scaled number on display: a shown 1.00 is stored as 100.
    camera.Gamma = ui->horizontalSlider_gamma->value();
    // Without a workspace the model is unknown, so focus, flash lights and position lights keep
    // the defaults of CameraData.
    if (!m_equipment)
        return camera;
    camera.Focus = ui->horizontalSliderFocus->value();
    int lights = 0;
    // The model decides how many of the six slots have an edit and a switch of their own. With
    // four lights, slots 4 and 5 keep their defaults.
    switch (XEnum::DeviceModel(m_equipment->deviceModel())) {
    case XEnum::DeviceModel::MXC:
    case XEnum::DeviceModel::MXCE:
    case XEnum::DeviceModel::MZA:
    case XEnum::DeviceModel::MZC:
        lights = 4;
        break;
    case XEnum::DeviceModel::MXD:
    case XEnum::DeviceModel::MZB:
        lights = 6;
        break;
    default:
        // Other models have one switch for everything: the first four lights get the value 1, and
        // all six enables follow the switch. The count stays 0, so the loop below is skipped.
        for (size_t i = 0; i < 4; ++i)
            camera.FlashLight[i] = 1;
        camera.FlashLightEn.fill(ui->radioButton_light_switch->isChecked());
        break;
    }
    for (int i = 0; i < lights; ++i) {
        camera.FlashLight[size_t(i)] = m_lightEdits[size_t(i)]->text().toInt(); // 0 when not a number
        camera.FlashLightEn[size_t(i)] = m_lightSwitches[size_t(i)]->isChecked();
    }
    // One switch drives both position lights, so the two values are equal.
    const int position = ui->radioButton_position_light->isChecked() ? 1 : 0;
    camera.PositionLight = { position, position };
    return camera;
}

// Goes out at once, without a send timer or the ready flag. The result is constant and says
// nothing about the sensor's answer.
int CameraSettingPage::setLightValue(int on)
{
    m_requests->sendOrder({ { QStringLiteral("LightValue"), on != 0 ? 1 : 0 } }, XEnum::OrderKey::SetLightValue);
    return 0;
}

// Sends the gamma directly as well as moving the slider: an unchanged slider emits no signal, and
// a started timer would deliver the value only after the adjustment order. The value is read back
// from the slider, which limits it to its range.
void CameraSettingPage::resetGamma()
{
    ui->horizontalSlider_gamma->setValue(m_config->defaultGamma());
    m_requests->sendCamera({ { cameraKey(XEnum::CameraKey::Gamma), ui->horizontalSlider_gamma->value() } });
}

// Returns as soon as the order is queued, with the waiting spin showing and m_isAutoAdjusting set.
// Gamma is reset first, so that its request precedes the adjustment order.
void CameraSettingPage::runAutoParam()
{
    if (!m_equipment)
        return;
    m_equipment->showWaitingSpin(tr("调节中"), true);
    resetGamma();
    m_isAutoAdjusting = true;

    QJsonObject content;
    content.insert(XEnum::toQString(XEnum::AutoParamKey::AE_Enable), true);
    // Autofocus is requested only for a lens type of 0 or more; a type of -1 sends false.
    content.insert(XEnum::toQString(XEnum::AutoParamKey::AF_Enable), m_config->deviceInfo().lens_type >= 0);
    // Without a view or a drawn region the ROI key is left out altogether. Of several regions, the
    // last in the list is used.
    if (IToolRoiView *view = m_imagePage ? m_imagePage->imageView() : nullptr) {
        QVector<XStruct::RoiData> rois;
        view->getRoiDataList(rois);
        if (!rois.isEmpty()) {
            // Geometry slots of a rectangle: left, top, width, height, angle.
            const XStruct::RoiData &roi = rois.last();
            QJsonObject geometry;
            // Key i names geometry slot i, so this order and the slot order have to change
            // together.
            const XEnum::RoiKey keys[]
                = { XEnum::RoiKey::RoiLeftTopX, XEnum::RoiKey::RoiLeftTopY, XEnum::RoiKey::RoiWidth,
                    XEnum::RoiKey::RoiHeight, XEnum::RoiKey::AngleDegree };
            for (size_t i = 0; i < 5; ++i)
                geometry.insert(XEnum::toQString(keys[i]), roi.shapeParams[i]);
            content.insert(XEnum::toQString(XEnum::AutoParamKey::ROI), geometry);
        }
    }
    QLOG_DEBUG() << "run at" << QJsonDocument(content).toJson(QJsonDocument::Compact);
    m_requests->sendOrder(content, XEnum::OrderKey::AutoParam);
}

// Unlike runAutoParam(), this needs no workspace, shows no spin, sends no region and keeps
// autofocus off whatever the lens.
void CameraSettingPage::runWhiteBalance()
{
    QLOG_DEBUG() << "run white balance adjust";
    resetGamma();
    m_isAutoAdjusting = true;
    m_requests->sendOrder({ { XEnum::toQString(XEnum::AutoParamKey::AE_Enable), true },
                            { XEnum::toQString(XEnum::AutoParamKey::AF_Enable), false } },
                          XEnum::OrderKey::WhiteBalance);
}

void CameraSettingPage::drawSearchRoi()
{
    IToolRoiView *view = m_imagePage ? m_imagePage->imageView() : nullptr;
    if (!view)
        return;
    view->showRoi(true, false, false);
    view->setResultShowStatus(true);
    const QSize size = m_imagePage->imageSize();
    const int w = size.width();
    const int h = size.height();
    XStruct::RoiData roi;
    roi.algType = XEnum::toQString(XEnum::SearchRoiKey::SearchRoi);
    roi.shape = int(XEnum::RoiShape::Rect);
    // A centred rectangle a quarter of the image wide and high, in whole pixels. For 1280 x 960
    // the size is 320 x 240, with left (1280 - 320) / 2 = 480 and top (960 - 240) / 2 = 360.
    roi.shapeParams[0] = (w - w / 4) / 2;
    roi.shapeParams[1] = (h - h / 4) / 2;
    roi.shapeParams[2] = w / 4;
    roi.shapeParams[3] = h / 4;
    roi.shapeParams[4] = 0;
    view->setRoiInformation(roi);
    view->setSceneFlag(false);
}

void CameraSettingPage::hideEvent(QHideEvent *event)
{
    ISettingPage::hideEvent(event);
    // The view belongs to the wizard's image page, not to this one, so a region left on it would
    // outlast the step's display.
    if (IToolRoiView *view = m_imagePage ? m_imagePage->imageView() : nullptr) {
        view->clearScene();
        view->cancelDrawRoi();
    }
}

void CameraSettingPage::paintEvent(QPaintEvent *event)
{
    // Painted before the base class, whose own painting then lies on top.
    paintPageBackground(this);
    ISettingPage::paintEvent(event);
}

void CameraSettingPage::changeEvent(QEvent *event)
{
    ISettingPage::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
