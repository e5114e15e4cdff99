// The camera page's trigger and communication-input controls, their collectors and the check before the step is
// left.
#include "wizard/camerasettingpage.h"

#include "ui_camerasettingpage.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "widgets/toastlevel.h"
#include "workspace/deviceworkspace.h"

// Reads the trigger, communication and calibration controls into records and decides whether the
// step may be left. The collectors only read widgets and return a fresh record; storing it is up
// to the caller. checkSettings() tests the trigger first, then the communication input, then the
// calibration board, and stops at the first failure, so the user sees one message at a time.
// Messages need the equipment page; without it none is shown and the checks refuse.
void CameraSettingPage::showToast(const ToastText &text, int timeoutMs)
{
    if (m_equipment)
        m_equipment->showToast(ToastLevels::Error, text, timeoutMs);
}

// Index 0 is the IO trigger and 1 the string trigger, the same order updateTriggerWidgets() uses.
// Whether the text or the hex field appears follows the hex button, since the choice may not be in
// the project yet. Another index changes nothing.
void CameraSettingPage::onOuterTriggerModeChanged(int index)
{
    QLOG_DEBUG() << "onOuterTriggerModeChanged" << index;
    if (index == 0) {
        ui->widget_string_trig->hide();
        ui->widget_io_trig->show();
        ui->widget_communiInput->hide();
    } else if (index == 1) {
        ui->widget_string_trig->show();
        const bool hex = ui->radioButton_use_hex->isChecked();
        ui->label_string_trig_text_hex->setVisible(hex);
        ui->lineEdit_string_text_hex->setVisible(hex);
        ui->label_string_trig_text->setVisible(!hex);
        ui->lineEdit_string_text->setVisible(!hex);
        ui->widget_io_trig->hide();
        ui->widget_communiInput->show();
    }
}

TriggerData CameraSettingPage::getTriggerConfig()
{
    TriggerData trigger;
    if (ui->pushButton_inner_trigger->isChecked()) {
        trigger.Type = 0;
        trigger.ContinutesDelayTime = ui->widget_inner_trigger_delay_time->value();
    } else {
        // Combo index 0 becomes type 1 (IO) and index 1 becomes type 2 (string); type 0 is kept
        // for the inner trigger.
        trigger.Type = ui->comboBox_outer_trig_type->currentIndex() + 1;
    }
    trigger.IoDelayTime = ui->widget_io_delay->value();
    const QString line = ui->comboBox_trig_channel->currentText();
    // Stored as the position in the full list of input lines, not as the combo row, which is how
    // updateTriggerWidgets() reads it. No selection gives -1, and so does a line missing from the
    // full list.
    trigger.IoIndex = line.isEmpty() ? -1 : int(m_config->getIoInputLines().indexOf(line));
    trigger.IoSource = ui->comboBox_trig_style->currentIndex();
    trigger.StringDelayTime = ui->widget_string_delay->value();
    trigger.StringText = ui->lineEdit_string_text->text();
    trigger.HexStringText = ui->lineEdit_string_text_hex->text();
    trigger.UseHex = ui->radioButton_use_hex->isChecked();
    return trigger;
}

CommuniInputData CameraSettingPage::getCommuniInputConfig()
{
    CommuniInputData input;
    input.FuncEn = ui->radioButton_CommuniInput->isChecked() ? 1 : 0;
    // Brings the text into one form before it is checked or stored: " ab，c " becomes "AB,C", with
    // the full-width comma turned into a plain one.
    input.InputString
        = ui->lineEdit_CommuniInput->text().trimmed().replace(QStringLiteral("，"), QStringLiteral(",")).toUpper();
    return input;
}

XStruct::CalibrationConfig CameraSettingPage::getCalibrationConfig()
{
    // Starts from the copy taken in showEvent(), so fields without a control survive. toInt()
    // turns text that is not a number into 0.
    XStruct::CalibrationConfig calibration = m_calibrationConfig;
    calibration.Length = ui->lineEdit_calibration_length->text().toInt();
    calibration.Width = ui->lineEdit_calibration_width->text().toInt();
    calibration.Actual = ui->lineEdit_actual_size->text().toInt();
    calibration.Optical = ui->radioButton_optical->isChecked();
    calibration.Perspective = ui->radioButton_perspective->isChecked();
    calibration.IsStandard = ui->radioButton_calibCustom->isChecked();
    calibration.TimeOut = ui->widget_calibration_timeOut->value();
    return calibration;
}

bool CameraSettingPage::checkCalibrationParams()
{
    if (!calibrationBoardAccepted())
        return false;
    // m_equipment needs no test here, because calibrationBoardAccepted() has already returned
    // false without it.
    m_equipment->requestImageCapture();
    return true;
}

// Tests rows, columns and cell size in that order and shows a message for the first one out of
// range; both limits are allowed values. Success has a side effect: the preview button gets its
// first caption back and the run button is enabled.
bool CameraSettingPage::calibrationBoardAccepted()
{
    if (!m_equipment)
        return false;
    const int rows = ui->lineEdit_calibration_length->text().toInt();
    const int cols = ui->lineEdit_calibration_width->text().toInt();
    const int cell = ui->lineEdit_actual_size->text().toInt();
    if (rows < m_boardRowsMin || rows > m_boardRowsMax) {
        // The limits are captured by value, so the text can be built without access to the page.
        showToast([min = m_boardRowsMin,
                   max = m_boardRowsMax] { return tr("标定板规格有效值：行[%1-%2]").arg(min).arg(max); },
                  3000);
        return false;
    }
    if (cols < m_boardColsMin || cols > m_boardColsMax) {
        showToast([min = m_boardColsMin,
                   max = m_boardColsMax] { return tr("标定板规格有效值：列[%1-%2]").arg(min).arg(max); },
                  3000);
        return false;
    }
    if (cell < m_cellSizeMin || cell > m_cellSizeMax) {
        showToast(
            [min = m_cellSizeMin, max = m_cellSizeMax] { return tr("单元格大小有效值：[%1-%2]").arg(min).arg(max); },
            3000);
        return false;
    }
    ui->pushButton_preview_calibration->setText(tr("预览矫正"));
    ui->pushButton_run_calibration->setEnabled(true);
    return true;
}

bool CameraSettingPage::checkSettings()
{
    if (!m_equipment)
        return false;
    const TriggerData trigger = getTriggerConfig();
    const CameraData camera = getCameraConfig();
    QLOG_DEBUG() << "light trigger enabled" << camera.GpioOutEnable;
    QString error;
    if (trigger.Type == 1) {
        if (ui->comboBox_trig_channel->currentText().isEmpty()) {
            showToast([] { return tr("IO通道已被方案切换占用，IO触发暂时不可使用，请选择其他触发方式"); }, 3000);
            return false;
        }
    } else if (trigger.Type == 2) {
        // Only the field in use is checked; the other may be empty.
        const QString text = trigger.UseHex ? trigger.HexStringText : trigger.StringText;
        if (text.isEmpty()) {
            showToast([] { return tr("触发字符串不可为空"); }, 3000);
            return false;
        }
        if (m_config->checkTriggerString(text, QString(), error) != 0) {
            showToast(error, 3000);
            return false;
        }
    } else if (camera.GpioOutEnable
               && m_config->checkLightTriggerConflict(camera.TriggerSource, QString(), error) != 0) {
        // Reached only when the trigger is neither IO nor string, so the light trigger is compared
        // with the other settings just for the inner trigger.
        showToast(error, 3000);
        return false;
    }
    // The text is checked in its normalised form, and also when the communication input is
    // switched off.
    if (m_config->checkCommuniInput(getCommuniInputConfig().InputString, error) != 0) {
        showToast(error, 3000);
        return false;
    }
    // Whoever goes on from here resumes the live picture (the template step does): a capture here
    // would be a second request.
    return calibrationBoardAccepted();
}
