// The camera page's controls: the form's adjustments to the sensor, the send timers, and the wiring of the
// parameter, light and trigger controls.
#include "wizard/camerapagecontrols.h"

#include "ui_camerasettingpage.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "widgets/editablenumberwidget.h"
#include "wizard/camerarequests.h"
#include "wizard/camerasettingpage.h"
#include "workspace/deviceworkspace.h"

#include <QListView>
#include <QTimer>

#include <algorithm>

namespace {

// The form has six light rows and six pictures.
constexpr int MaxLights = 6;

QString cameraKey(XEnum::CameraKey key)
{
    return XEnum::toQString(key);
}

} // namespace

void CameraPageControls::adjustForm(CameraSettingPage *page)
{
    page->ui->widget_brightness->show();
    page->ui->widget_focus->hide();
    page->ui->widget_light_control->hide();
    page->ui->pushButton_export_calibration_file->hide();
    page->ui->widget_fps->setMinimum(page->ui->horizontalSlider_fps->minimum());
    page->ui->widget_fps->setMaximum(page->ui->horizontalSlider_fps->maximum());
    for (QComboBox *combo :
         { page->ui->comboBox_outer_trig_type, page->ui->comboBox_trig_channel, page->ui->comboBox_trig_style })
        combo->setView(new QListView(combo));
    page->ui->widget_io_trig->hide();
    for (EditableNumberWidget *delay :
         { page->ui->widget_inner_trigger_delay_time, page->ui->widget_io_delay, page->ui->widget_string_delay }) {
        delay->setMinimum(0);
        delay->setMaximum(10000);
    }
    for (QRadioButton *button : { page->ui->radioButton_light_switch, page->ui->radioButton_position_light,
                                  page->ui->radioButton_optical, page->ui->radioButton_perspective })
        button->setAutoExclusive(false);

    {
        const QSignalBlocker blocker(page->ui->spinBox_gamma);
        if (isColourCamera(page)) {
            page->ui->horizontalSlider_gamma->setMinimum(50);
            page->ui->spinBox_gamma->setDecimals(2);
            page->ui->spinBox_gamma->setSingleStep(0.01);
        } else {
            page->ui->horizontalSlider_gamma->setMinimum(10);
            page->ui->spinBox_gamma->setDecimals(1);
            page->ui->spinBox_gamma->setSingleStep(0.1);
        }
    }
    const QString model = page->m_config->deviceInfo().model;
    QLOG_DEBUG() << "model type:" << model;
    if (model == XEnum::toQString(XEnum::DeviceModel::MZA) || model == XEnum::toQString(XEnum::DeviceModel::MZC))
        page->ui->widget_gamma->hide();
}

void CameraPageControls::createTimers(CameraSettingPage *page)
{
    // Named after their members, so that a test can drive them.
    const auto sendOne = [page](QTimer *&timer, const char *name, bool repeating, auto send) {
        timer = new QTimer(page);
        timer->setObjectName(QLatin1String(name));
        timer->setInterval(page->m_sendDelay);
        timer->setSingleShot(!repeating);
        QObject::connect(timer, &QTimer::timeout, page, send);
    };
    sendOne(page->m_exposureTimer, "exposureTimer", true, [page] {
        page->m_requests->sendCamera(
            { { cameraKey(XEnum::CameraKey::Exposure), page->ui->horizontalSliderExposure->value() } });
        page->m_exposureTimer->stop();
    });
    sendOne(page->m_gainTimer, "gainTimer", false, [page] {
        page->m_requests->sendCamera({ { cameraKey(XEnum::CameraKey::Gain), page->ui->widget_gain->value() } });
    });
    sendOne(page->m_lightTimer, "lightTimer", false, [page] { page->m_requests->sendLights(page->getCameraConfig()); });
    sendOne(page->m_focusTimer, "focusTimer", false, [page] {
        page->m_requests->sendCamera({ { cameraKey(XEnum::CameraKey::Focus), page->getCameraConfig().Focus } });
    });
    sendOne(page->m_frameRateTimer, "frameRateTimer", false, [page] {
        page->m_requests->sendCamera(
            { { cameraKey(XEnum::CameraKey::FrameRate), page->ui->horizontalSlider_fps->value() } });
    });
    sendOne(page->m_delayTimer, "delayTimer", false, [page] {
        page->m_requests->sendCamera({ { cameraKey(XEnum::CameraKey::Delay), page->ui->widget_photo_delay->value() } });
    });
    sendOne(page->m_lightTriggerTimer, "lightTriggerTimer", false, [page] {
        page->m_requests->sendCamera(
            { { cameraKey(XEnum::CameraKey::GpioOutEnable), page->ui->radioButton_lightSourceEnable->isChecked() } });
    });
    sendOne(page->m_triggerSourceTimer, "triggerSourceTimer", false, [page] {
        page->m_requests->sendCamera(
            { { cameraKey(XEnum::CameraKey::TriggerSource), page->ui->comboBox_trig_channel_2->currentIndex() } });
    });
    sendOne(page->m_gammaTimer, "gammaTimer", true, [page] {
        page->m_requests->sendCamera(
            { { cameraKey(XEnum::CameraKey::Gamma), page->ui->horizontalSlider_gamma->value() } });
        page->m_gammaTimer->stop();
    });
}

void CameraPageControls::connectParameterControls(CameraSettingPage *page)
{
    QObject::connect(page->ui->horizontalSliderFocus, &QSlider::valueChanged, page, [page](int value) {
        if (!page->m_isReady)
            return;
        page->m_focusTimer->start();
        const QSignalBlocker blocker(page->ui->widget_focus_pos);
        page->ui->widget_focus_pos->setValue(value);
    });
    QObject::connect(page->ui->widget_gain, &EditableNumberWidget::signalValueChanged, page,
                     [page] { CameraRequests::debounce(page->m_gainTimer, page->m_isReady); });
    QObject::connect(page->ui->widget_photo_delay, &EditableNumberWidget::signalValueChanged, page,
                     [page] { CameraRequests::debounce(page->m_delayTimer, page->m_isReady); });
    QObject::connect(page->ui->radioButton_lightSourceEnable, &QRadioButton::clicked, page, [page](bool checked) {
        QLOG_DEBUG() << "光源触发" << checked;
        CameraRequests::debounce(page->m_lightTriggerTimer, page->m_isReady);
    });
    QObject::connect(page->ui->comboBox_trig_channel_2, qOverload<int>(&QComboBox::currentIndexChanged), page,
                     [page](int index) {
                         QLOG_DEBUG() << "Light Source" << index;
                         CameraRequests::debounce(page->m_triggerSourceTimer, page->m_isReady);
                     });
    QObject::connect(page->ui->widget_exposure_time, &EditableNumberWidget::signalValueFinished,
                     page->ui->horizontalSliderExposure, &QSlider::setValue);
    QObject::connect(page->ui->widget_fps, &EditableNumberWidget::signalValueFinished, page->ui->horizontalSlider_fps,
                     &QSlider::setValue);
    QObject::connect(page->ui->widget_focus_pos, &EditableNumberWidget::signalValueFinished,
                     page->ui->horizontalSliderFocus, &QSlider::setValue);
    QObject::connect(page->ui->spinBox_gamma, &QDoubleSpinBox::editingFinished, page, [page] {
        const double value = std::clamp(page->ui->spinBox_gamma->value(), isColourCamera(page) ? 0.5 : 0.1, 4.0);
        if (value != page->ui->spinBox_gamma->value())
            page->ui->spinBox_gamma->setValue(value);
        page->ui->horizontalSlider_gamma->setValue(int(value * 100 + 0.1));
    });

    QObject::connect(page->ui->pushButton_brightness, &QPushButton::clicked, page,
                     [page] { showGroup(page, page->ui->widget_brightness); });
    QObject::connect(page->ui->pushButton_focus, &QPushButton::clicked, page,
                     [page] { showGroup(page, page->ui->widget_focus); });
    QObject::connect(page->ui->pushButton_light, &QPushButton::clicked, page,
                     [page] { showGroup(page, page->ui->widget_light_control); });
    QObject::connect(page->ui->pushButton_auto, &QPushButton::clicked, page, &CameraSettingPage::runAutoParam);
    QObject::connect(page->ui->pushButton_adjust_whitebalance, &QPushButton::clicked, page,
                     &CameraSettingPage::runWhiteBalance);
    QObject::connect(page->ui->pushButton_draw_roi, &QPushButton::clicked, page, &CameraSettingPage::drawSearchRoi);
}

void CameraPageControls::showGroup(CameraSettingPage *page, QWidget *group)
{
    for (QWidget *each : { page->ui->widget_brightness, page->ui->widget_focus, page->ui->widget_light_control })
        each->setVisible(each == group);
}

bool CameraPageControls::isColourCamera(const CameraSettingPage *page)
{
    return page->m_config->deviceInfo().channels == 3;
}

void CameraPageControls::connectLightControls(CameraSettingPage *page)
{
    for (QLineEdit *edit : { page->ui->lineEditL1, page->ui->lineEditL2, page->ui->lineEditL3, page->ui->lineEditL4,
                             page->ui->lineEditL5, page->ui->lineEditL6 })
        QObject::connect(edit, &QLineEdit::editingFinished, page, &CameraSettingPage::onLightsChanged);
    for (QRadioButton *button :
         { page->ui->radioButton_light1_mxc, page->ui->radioButton_light2_mxc, page->ui->radioButton_light3_mxc,
           page->ui->radioButton_light4_mxc, page->ui->radioButton_light5_mxc, page->ui->radioButton_light6_mxc,
           page->ui->radioButton_light_switch, page->ui->radioButton_position_light })
        QObject::connect(button, &QRadioButton::clicked, page, &CameraSettingPage::onLightsChanged);

    const auto togglePicture = [page](QPushButton *picture, QRadioButton *lightSwitch) {
        QObject::connect(picture, &QPushButton::clicked, page, [page, lightSwitch] {
            {
                const QSignalBlocker blocker(lightSwitch);
                lightSwitch->setChecked(!lightSwitch->isChecked());
            }
            page->onLightsChanged();
        });
    };
    QPushButton *const four[] = { page->ui->pushButton_mzc_4_topleft, page->ui->pushButton_mzc_4_topright,
                                  page->ui->pushButton_mzc_4_downleft, page->ui->pushButton_mzc_4_downright };
    QPushButton *const six[] = { page->ui->pushButton_mzc_6_topleft,  page->ui->pushButton_mzc_6_topmid,
                                 page->ui->pushButton_mzc_6_topright, page->ui->pushButton_mzc_6_downleft,
                                 page->ui->pushButton_mzc_6_downmid,  page->ui->pushButton_mzc_6_downright };
    QRadioButton *const switches[]
        = { page->ui->radioButton_light1_mxc, page->ui->radioButton_light2_mxc, page->ui->radioButton_light3_mxc,
            page->ui->radioButton_light4_mxc, page->ui->radioButton_light5_mxc, page->ui->radioButton_light6_mxc };
    for (int i = 0; i < 4; ++i)
        togglePicture(four[i], switches[i]);
    for (int i = 0; i < MaxLights; ++i)
        togglePicture(six[i], switches[i]);
}

void CameraPageControls::connectTriggerControls(CameraSettingPage *page)
{
    QObject::connect(page->ui->pushButton_inner_trigger, &QPushButton::clicked, page, [page] {
        page->ui->widget_inner_trigger->show();
        page->ui->widget_outer_trigger->hide();
        page->ui->widget_communiInput->hide();
    });
    QObject::connect(page->ui->pushButton_outer_trigger, &QPushButton::clicked, page,
                     [page] { onOuterTriggerClicked(page); });
    QObject::connect(page->ui->comboBox_outer_trig_type, qOverload<int>(&QComboBox::currentIndexChanged), page,
                     &CameraSettingPage::onOuterTriggerModeChanged);
    QObject::connect(page->ui->comboBox_outer_trig_type, qOverload<int>(&QComboBox::currentIndexChanged), page,
                     [page](int index) {
                         if (index == 0 && page->m_equipment)
                             fillAvailableIoLines(page);
                     });
    QObject::connect(page->ui->radioButton_use_hex, &QRadioButton::clicked, page, [page](bool hex) {
        QLOG_DEBUG() << "set use hex string trigger" << hex;
        page->ui->label_string_trig_text->setVisible(!hex);
        page->ui->lineEdit_string_text->setVisible(!hex);
        page->ui->label_string_trig_text_hex->setVisible(hex);
        page->ui->lineEdit_string_text_hex->setVisible(hex);
    });
    const auto checkTrigger = [page](const QString &text) {
        QString error;
        toastCheck(page, page->m_config->checkTriggerString(text, QString(), error), error);
    };
    QObject::connect(page->ui->lineEdit_string_text, &QLineEdit::editingFinished, page,
                     [page, checkTrigger] { checkTrigger(page->ui->lineEdit_string_text->text()); });
    QObject::connect(page->ui->lineEdit_string_text_hex, &QLineEdit::editingFinished, page, [page, checkTrigger] {
        QLOG_DEBUG() << "check hex text";
        checkTrigger(page->ui->lineEdit_string_text_hex->text());
    });
    QObject::connect(page->ui->radioButton_CommuniInput, &QRadioButton::clicked, page, [page](bool on) {
        page->ui->lineEdit_CommuniInput->setVisible(on);
        page->ui->label_scripts->setVisible(on);
    });
    QObject::connect(page->ui->lineEdit_CommuniInput, &QLineEdit::editingFinished, page, [page] {
        QString error;
        toastCheck(page, page->m_config->checkCommuniInput(page->ui->lineEdit_CommuniInput->text().trimmed(), error),
                   error);
    });
}

void CameraPageControls::toastCheck(CameraSettingPage *page, int result, const QString &error)
{
    if (result != 0)
        page->showToast(error, 3000);
}

void CameraPageControls::onOuterTriggerClicked(CameraSettingPage *page)
{
    page->ui->widget_inner_trigger->hide();
    page->ui->widget_outer_trigger->show();
    page->ui->widget_communiInput->show();
    if (page->visibleRegion().isEmpty())
        return;
    int index = page->ui->comboBox_outer_trig_type->currentIndex();
    QLOG_DEBUG() << "outer_trigger_index:" << index;
    if (page->m_triggerConfig.Type == 0) {
        index = 0;
        QLOG_DEBUG() << "outer trigger index:" << index;
    }
    page->ui->comboBox_outer_trig_type->setCurrentIndex(index);
    page->onOuterTriggerModeChanged(index);
    page->m_triggerConfig.Type = index + 1;
    page->updateTriggerWidgets(page->getTriggerConfig());
}

void CameraPageControls::fillAvailableIoLines(CameraSettingPage *page)
{
    const QStringList lines = page->m_config->getAvailableTriggerIoLines();
    page->ui->comboBox_trig_channel->clear();
    page->ui->comboBox_trig_channel->addItems(lines);
    if (lines.isEmpty())
        page->showToast(CameraSettingPage::tr("IO通道已被方案切换占用，IO触发暂时不可使用，请选择其他触发方式"), 10000);
}
