// The camera page's light panel: which panel each sensor model has, its rows and pictures, and the light controls.
#include "wizard/camerasettingpage.h"

#include "ui_camerasettingpage.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "workspace/deviceworkspace.h"

#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace {

// The form has six light rows and six pictures.
constexpr int MaxLights = 6;

// A light counts as on only when its enable flag is set and its brightness is above 0: a set flag
// with brightness 0 reads as off.
bool isLightOn(const CameraData &camera, int index)
{
    return camera.FlashLightEn[size_t(index)] && camera.FlashLight[size_t(index)] > 0;
}

// The stylesheet can select on the "enable" property, but Qt does not re-evaluate such selectors
// when a dynamic property changes. Unpolishing and polishing again makes the new look appear.
void setPictureOn(QPushButton *picture, bool on)
{
    picture->setProperty("enable", on);
    picture->style()->unpolish(picture);
    picture->style()->polish(picture);
}

// One light's switch, brightness edit and picture from the record.
void fillLightRow(QRadioButton *lightSwitch, QLineEdit *edit, QPushButton *picture, const CameraData &camera, int index)
{
    const bool on = isLightOn(camera, index);
    const int value = camera.FlashLight[size_t(index)];
    lightSwitch->setChecked(on);
    // An off light never shows 0: a stored 0 is shown as 1, while a stored 40 stays 40 even though
    // the light is off. The number shown therefore does not tell whether the light is on; the
    // switch does.
    edit->setText(QString::number(on ? value : std::max(value, 1)));
    edit->setEnabled(on);
    setPictureOn(picture, on);
}

} // namespace

// The panel follows each change at once, but the send timer starts only once refreshPage() has
// finished loading, so values written by the refresh itself are not sent back.
void CameraSettingPage::onLightsChanged()
{
    updateLightLayout(getCameraConfig());
    if (m_isReady)
        m_sendTimers.light->start();
}

void CameraSettingPage::updateLightLayout(CameraData camera)
{
    if (m_equipment) {
        QWidget *const panels[]
            = { ui->widget_mzc_6,       ui->widget_mzc_4,      ui->widget_image_mxa, ui->widget_image_mxc,
                ui->widget_control_mxa, ui->widget_light_base, ui->widget_light_ex };
        // The listed panels are shown and the others hidden in one pass, so nothing stays visible
        // from the model shown before.
        const auto showOnly = [&panels](std::initializer_list<QWidget *> shown) {
            for (QWidget *panel : panels)
                panel->setVisible(std::find(shown.begin(), shown.end(), panel) != shown.end());
        };
        // The model arrives as a plain number; a value without its own case gets the default panel
        // with the single switch.
        switch (XEnum::DeviceModel(m_equipment->deviceModel())) {
        case XEnum::DeviceModel::MXC:
        case XEnum::DeviceModel::MXCE: {
            showOnly({ ui->widget_image_mxc, ui->widget_light_base });
            QPushButton *const pictures[] = { ui->pb_light_left_top_mxc, ui->pb_light_right_top_mxc,
                                              ui->pb_light_left_bottom_mxc, ui->pb_light_right_bottom_mxc };
            for (int i = 0; i < 4; ++i)
                fillLightRow(m_lightSwitches[size_t(i)], m_lightEdits[size_t(i)], pictures[i], camera, i);
            break;
        }
        case XEnum::DeviceModel::MZA:
        case XEnum::DeviceModel::MZC:
            showOnly({ ui->widget_mzc_4, ui->widget_light_base });
            for (int i = 0; i < 4; ++i)
                m_lightEdits[size_t(i)]->hide();
            for (int i = 0; i < 4; ++i)
                fillLightRow(m_lightSwitches[size_t(i)], m_lightEdits[size_t(i)], m_fourLightButtons[size_t(i)], camera,
                             i);
            break;
        case XEnum::DeviceModel::MXD:
        case XEnum::DeviceModel::MZB: {
            int count = m_config->deviceInfo().light_count;
            QLOG_DEBUG() << "mxd | mzb light count:" << count;
            if (count > MaxLights) {
                QLOG_WARN() << "the sensor reports" << count << "lights; the panel shows the first" << MaxLights;
                count = MaxLights;
            }
            // Only 4 and 6 have a picture panel. A count of 2 shows the base panel alone, yet its
            // two rows are still filled below, with pictures from the six-light set. A reported 8
            // has become 6 by now and takes the six-light branch.
            if (count == 4)
                showOnly({ ui->widget_light_base, ui->widget_mzc_4 });
            else if (count == MaxLights)
                showOnly({ ui->widget_light_base, ui->widget_mzc_6, ui->widget_light_ex });
            else
                showOnly({ ui->widget_light_base });
            for (QLineEdit *edit : m_lightEdits)
                edit->hide();
            for (int i = 0; i < count; ++i)
                fillLightRow(m_lightSwitches[size_t(i)], m_lightEdits[size_t(i)],
                             count == 4 ? m_fourLightButtons[size_t(i)] : m_sixLightButtons[size_t(i)], camera, i);
            break;
        }
        default: {
            showOnly({ ui->widget_image_mxa, ui->widget_control_mxa });
            // One switch stands for four lights here, so a single light that is off makes the
            // switch and the picture show off.
            const bool allOn
                = isLightOn(camera, 0) && isLightOn(camera, 1) && isLightOn(camera, 2) && isLightOn(camera, 3);
            ui->radioButton_light_switch->setChecked(allOn);
            setPictureOn(ui->pb_light_image_mxa, allOn);
            break;
        }
        }
        ui->radioButton_position_light->setChecked(camera.PositionLight[0] > 0);
        ui->horizontalSliderFocus->setValue(camera.Focus);
        ui->widget_focus_pos->setValue(camera.Focus);
    }
    // This also runs without equipment and after each model's branch. The hidden edits keep the
    // text that fillLightRow() gave them.
    for (int i = 0; i < 4; ++i)
        m_lightEdits[size_t(i)]->hide();
}
