// The camera page's refresh from the sensor's limits and the working project, the trigger display and the
// sensor's one-key adjustment states.
#include "wizard/camerasettingpage.h"

#include "ui_camerasettingpage.h"

#include "comm/networkaccess.h"
#include "core/logger.h"
#include "model/configdata.h"
#include "tooledit/wizardimagepage.h"
#include "widgets/drvmessagebox.h"
#include "wizard/camerarequests.h"
#include "workspace/deviceworkspace.h"

#include <QJsonObject>

// Loads the page from the sensor's limits and the working project, and follows the sensor through
// a one-key adjustment. Each adjustment state first reloads the page; states 2 and 3 then restart
// continuous capture. Two flags tie the methods together: m_isReady is false while widgets are
// being filled, and m_isAutoAdjusting keeps the trigger widgets untouched from the start of an
// adjustment until the capture restart has ended. Limits have to be set before values, since a Qt
// slider clamps a value to its current range.
void CameraSettingPage::refreshPage()
{
    // Filling the widgets can fire their change handlers. Those that test this flag, such as
    // onLightsChanged(), then start no send timer.
    m_isReady = false;
    const DeviceInfo device = m_config->deviceInfo();
    // A reference, because the calibration values corrected further down must land in the working
    // project and not in a copy.
    ProjectConfig &project = m_config->currentProjectConfig();

    // The maximum comes before setValue(): with an old maximum of 100, a stored focus of 500 would
    // end up as 100. The focus value itself is written later, by updateLightLayout().
    ui->horizontalSliderFocus->setMaximum(device.max_focus);
    ui->widget_focus_pos->setMinimum(ui->horizontalSliderFocus->minimum());
    ui->widget_focus_pos->setMaximum(ui->horizontalSliderFocus->maximum());
    QLOG_DEBUG() << "config->deviceInfo().lens_type_" << device.lens_type;
    if (device.lens_type < 0)
        ui->pushButton_focus->hide();
    if (device.light_count <= 0)
        ui->pushButton_light->hide();
    ui->horizontalSliderExposure->setMaximum(device.max_exposure);
    ui->widget_exposure_time->setMinimum(ui->horizontalSliderExposure->minimum());
    ui->widget_exposure_time->setMaximum(ui->horizontalSliderExposure->maximum());
    ui->widget_gain->setMinimum(1);
    ui->widget_gain->setMaximum(device.max_gain);
    ui->widget_photo_delay->setMinimum(0);
    ui->widget_photo_delay->setMaximum(2000000);

    const CameraData camera = project.Camera;
    ui->horizontalSliderExposure->setValue(camera.Exposure);
    ui->widget_exposure_time->setValue(camera.Exposure);
    ui->widget_gain->setValue(camera.Gain);
    ui->widget_photo_delay->setValue(camera.Delay);
    ui->comboBox_trig_channel_2->setCurrentIndex(camera.TriggerSource);
    ui->horizontalSlider_fps->setValue(camera.FrameRate);
    ui->widget_fps->setValue(camera.FrameRate);
    ui->radioButton_lightSourceEnable->setChecked(camera.GpioOutEnable);
    ui->horizontalSlider_gamma->setValue(camera.Gamma);
    // The slider holds the stored number and the box the scaled one: with a scale of 0.1, a stored
    // 12 would show as 1.2.
    ui->spinBox_gamma->setValue(camera.Gamma * m_gammaScale);
    updateLightLayout(camera);

    // While the sensor adjusts itself, the trigger and communication widgets keep what they show,
    // including edits not yet in the project.
    if (!m_isAutoAdjusting) {
        const TriggerData &trigger = project.Trigger;
        QLOG_DEBUG() << "trigger" << trigger.StringText;
        updateTriggerWidgets(trigger);
        const CommuniInputData &input = project.CommuniInput;
        QLOG_DEBUG() << "communiInput_config.inputString=" << input.InputString;
        // updateTriggerWidgets() leaves this panel alone for type 0, so it has to be hidden here;
        // otherwise it would stay visible after a switch from type 2.
        if (trigger.Type == 0 || trigger.Type == 1)
            ui->widget_communiInput->hide();
        else if (trigger.Type == 2)
            ui->widget_communiInput->show();
        const bool inputOn = input.FuncEn != 0;
        ui->lineEdit_CommuniInput->setVisible(inputOn);
        ui->label_scripts->setVisible(inputOn);
        ui->radioButton_CommuniInput->setChecked(inputOn);
        ui->lineEdit_CommuniInput->setText(input.InputString);
    }

    // Out-of-range board values are replaced in the project itself, not only on screen.
    // calibrationBoardAccepted() tests the same limits on the text shown, so the page does not
    // open with values it would refuse.
    XStruct::CalibrationConfig &calibration = project.Calibration;
    if (calibration.Length < m_boardRowsMin || calibration.Length > m_boardRowsMax)
        calibration.Length = CameraCalibrationRun::BoardCountDefault;
    if (calibration.Width < m_boardColsMin || calibration.Width > m_boardColsMax)
        calibration.Width = CameraCalibrationRun::BoardCountDefault;
    if (calibration.Actual < m_cellSizeMin || calibration.Actual > m_cellSizeMax)
        calibration.Actual = m_cellSizeDefault;
    QLOG_DEBUG() << "calibration board" << calibration.Length << calibration.Width << calibration.Actual;
    ui->lineEdit_calibration_length->setText(QString::number(calibration.Length));
    ui->lineEdit_calibration_width->setText(QString::number(calibration.Width));
    ui->lineEdit_actual_size->setText(QString::number(calibration.Actual));
    ui->widget_calibration_timeOut->setMinimum(m_calibTimeoutMin);
    ui->widget_calibration_timeOut->setMaximum(CameraCalibrationRun::TimeoutMaxMs);
    ui->widget_calibration_timeOut->setValue(calibration.TimeOut);
    ui->radioButton_optical->setChecked(calibration.Optical);
    ui->radioButton_perspective->setChecked(calibration.Perspective);
    // IsStandard set means radioButton_calibCustom is checked and its panel shown.
    // getCalibrationConfig() reads the flag back the same way round, so both places must change
    // together.
    ui->radioButton_calibCustom->setChecked(calibration.IsStandard);
    ui->widget_calibCustom->setVisible(calibration.IsStandard);
    // A reload drops the last calibration result: the preview text is cleared and the run button
    // can be pressed again.
    ui->label_result_preview->clear();
    ui->pushButton_preview_calibration->setText(tr("预览矫正"));
    ui->pushButton_run_calibration->setEnabled(true);

    ui->widget_white_balance->setVisible(device.channels == 3);
    // Stays last: set any earlier, the remaining setters could start a send.
    m_isReady = true;
}

// Shows the panel of the trigger's type and hides the others. Types 1 and 2 share the outer button
// and differ by the combo index, type minus 1; getTriggerConfig() adds the 1 back. Another type
// leaves the panels as they are.
void CameraSettingPage::updateTriggerWidgets(const TriggerData &trigger)
{
    switch (trigger.Type) {
    case 0:
        ui->pushButton_inner_trigger->setChecked(true);
        ui->widget_inner_trigger->show();
        ui->widget_outer_trigger->hide();
        ui->widget_inner_trigger_delay_time->setValue(trigger.ContinutesDelayTime);
        break;
    case 1: {
        ui->pushButton_outer_trigger->setChecked(true);
        ui->widget_inner_trigger->hide();
        ui->widget_outer_trigger->show();
        ui->widget_string_trig->hide();
        ui->widget_io_trig->show();
        ui->comboBox_outer_trig_type->setCurrentIndex(0);
        ui->widget_communiInput->hide();
        ui->widget_io_delay->setValue(trigger.IoDelayTime);
        ui->comboBox_trig_channel->clear();
        ui->comboBox_trig_channel->addItems(m_config->getAvailableTriggerIoLines());
        // IoIndex counts in the full list of input lines, while the combo holds only the available
        // ones, so the line is matched by its text. With lines A, B, C and only A and C available,
        // index 2 selects C, which is row 1 of the combo. An index of -1 selects nothing here.
        const QList<QString> &lines = m_config->getIoInputLines();
        if (trigger.IoIndex >= 0 && trigger.IoIndex < lines.size())
            ui->comboBox_trig_channel->setCurrentText(lines.at(trigger.IoIndex));
        ui->comboBox_trig_style->setCurrentIndex(trigger.IoSource);
        break;
    }
    case 2:
        ui->pushButton_outer_trigger->setChecked(true);
        ui->comboBox_outer_trig_type->setCurrentIndex(1);
        ui->widget_communiInput->show();
        ui->widget_inner_trigger->hide();
        ui->widget_outer_trigger->show();
        ui->widget_string_trig->show();
        ui->widget_io_trig->hide();
        ui->label_string_trig_text->setVisible(!trigger.UseHex);
        ui->lineEdit_string_text->setVisible(!trigger.UseHex);
        ui->label_string_trig_text_hex->setVisible(trigger.UseHex);
        ui->lineEdit_string_text_hex->setVisible(trigger.UseHex);
        break;
    default:
        break;
    }
    // The string settings are filled for each type, so they are already in place when the user
    // switches to the string trigger.
    ui->radioButton_use_hex->setChecked(trigger.UseHex);
    ui->lineEdit_string_text->setText(trigger.StringText);
    ui->widget_string_delay->setValue(trigger.StringDelayTime);
    ui->lineEdit_string_text_hex->setText(trigger.HexStringText);
}

// Takes a copy of the trigger and calibration as they are when the page appears.
// getCalibrationConfig() starts from that copy, so calibration fields without a widget keep their
// values.
void CameraSettingPage::showEvent(QShowEvent *event)
{
    ISettingPage::showEvent(event);
    m_triggerConfig = m_config->currentProjectConfig().Trigger;
    m_calibrationConfig = m_config->currentProjectConfig().Calibration;
}

// State 0 starts the adjustment, 2 and 3 end it, and 3 also reports a timeout. Other states only
// refresh the page.
void CameraSettingPage::onAutoParamState(int state)
{
    refreshPage();
    switch (state) {
    case 0:
        if (m_equipment)
            m_equipment->showWaitingSpin(tr("调节中"), true);
        // Set after refreshPage(), so the refresh at the start still loads the trigger and the
        // ones that follow skip it. The flag is not cleared in this method but in the last
        // callback of restartContinuousCapture().
        m_isAutoAdjusting = true;
        break;
    case 2:
    case 3:
        if (m_imagePage) {
            // The image page can exist without a view, in which case imageView() returns null.
            if (IToolRoiView *view = m_imagePage->imageView())
                view->clearScene();
            m_imagePage->hideItemInfo();
        }
        if (m_equipment)
            m_equipment->showWaitingSpin(tr("调节中"), false);
        if (state == 3)
            DrvMessageBox::showMessage(m_equipment.data(), tr("调节超时"), 1, 0, QString(), true);
        restartContinuousCapture();
        break;
    default:
        break;
    }
}

void CameraSettingPage::sendContinuousImageCapture()
{
    // The spinner turned on here is turned off by the last callback of restartContinuousCapture(),
    // so a caller outside that request has to end it by itself.
    if (m_equipment)
        m_equipment->showWaitingSpin(tr("请等待"), true);
    const QString key = XEnum::toQString(XEnum::OrderKey::ContinuousImageCapture);
    m_requests->sendOrder({ { key, key } }, XEnum::OrderKey::ContinuousImageCapture);
}

// Passes four callbacks with the request: one sends the order, one turns the result display on,
// one reports a timeout, and the last ends the adjustment.
void CameraSettingPage::restartContinuousCapture()
{
    // The page may be deleted during the wait; the callbacks then touch nothing of it.
    QPointer<CameraSettingPage> self(this);
    NetworkAccess::instance()->syncRequest(
        m_hub,
        { XEnum::toQString(XEnum::OrderKey::ImageCapture),
          { XEnum::toQString(XEnum::OrderKey::ContinuousImageCapture),
            XEnum::toQString(XEnum::OrderKey::ImageCapture) } },
        m_requestTimeoutMs,
        [self] {
            if (self)
                self->sendContinuousImageCapture();
        },
        [self](const QJsonObject &) {
            if (self && self->m_equipment)
                self->m_equipment->setResultShowStatus(true);
        },
        [self] {
            if (self)
                DrvMessageBox::showMessage(self->m_equipment.data(), tr("采集图片超时"), 1, 0, QString(), true);
        },
        [self] {
            if (!self)
                return;
            // From here on refreshPage() loads the trigger widgets again.
            self->m_isAutoAdjusting = false;
            if (self->m_equipment)
                self->m_equipment->showWaitingSpin(tr("请等待"), false);
        });
}
