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

bool isLightOn(const CameraData &camera, int index)
{
    return camera.FlashLightEn[size_t(index)] && camera.FlashLight[size_t(index)] > 0;
}

} // namespace

void CameraSettingPage::connectLightControls()
{
    for (QLineEdit *edit :
         { ui->lineEditL1, ui->lineEditL2, ui->lineEditL3, ui->lineEditL4, ui->lineEditL5, ui->lineEditL6 })
        connect(edit, &QLineEdit::editingFinished, this, &CameraSettingPage::onLightsChanged);
    for (QRadioButton *button : { ui->radioButton_light1_mxc, ui->radioButton_light2_mxc, ui->radioButton_light3_mxc,
                                  ui->radioButton_light4_mxc, ui->radioButton_light5_mxc, ui->radioButton_light6_mxc,
                                  ui->radioButton_light_switch, ui->radioButton_position_light })
        connect(button, &QRadioButton::clicked, this, &CameraSettingPage::onLightsChanged);

    const auto togglePicture = [this](QPushButton *picture, QRadioButton *lightSwitch) {
        connect(picture, &QPushButton::clicked, this, [this, lightSwitch] {
            {
                const QSignalBlocker blocker(lightSwitch);
                lightSwitch->setChecked(!lightSwitch->isChecked());
            }
            onLightsChanged();
        });
    };
    QPushButton *const four[] = { ui->pushButton_mzc_4_topleft, ui->pushButton_mzc_4_topright,
                                  ui->pushButton_mzc_4_downleft, ui->pushButton_mzc_4_downright };
    QPushButton *const six[]
        = { ui->pushButton_mzc_6_topleft,  ui->pushButton_mzc_6_topmid,  ui->pushButton_mzc_6_topright,
            ui->pushButton_mzc_6_downleft, ui->pushButton_mzc_6_downmid, ui->pushButton_mzc_6_downright };
    QRadioButton *const switches[]
        = { ui->radioButton_light1_mxc, ui->radioButton_light2_mxc, ui->radioButton_light3_mxc,
            ui->radioButton_light4_mxc, ui->radioButton_light5_mxc, ui->radioButton_light6_mxc };
    for (int i = 0; i < 4; ++i)
        togglePicture(four[i], switches[i]);
    for (int i = 0; i < MaxLights; ++i)
        togglePicture(six[i], switches[i]);
}

void CameraSettingPage::onLightsChanged()
{
    updateLightLayout(getCameraConfig());
    if (m_isReady)
        m_lightTimer->start();
}

void CameraSettingPage::setPictureOn(QPushButton *picture, bool on)
{
    picture->setProperty("enable", on);
    picture->style()->unpolish(picture);
    picture->style()->polish(picture);
}

void CameraSettingPage::fillLightRow(int index, const CameraData &camera, QPushButton *picture)
{
    const bool on = isLightOn(camera, index);
    const int value = camera.FlashLight[size_t(index)];
    m_lightSwitches[size_t(index)]->setChecked(on);
    QLineEdit *edit = m_lightEdits[size_t(index)];
    edit->setText(QString::number(on ? value : std::max(value, 1)));
    edit->setEnabled(on);
    setPictureOn(picture, on);
}

void CameraSettingPage::updateLightLayout(CameraData camera)
{
    if (m_equipment) {
        QWidget *const panels[]
            = { ui->widget_mzc_6,       ui->widget_mzc_4,      ui->widget_image_mxa, ui->widget_image_mxc,
                ui->widget_control_mxa, ui->widget_light_base, ui->widget_light_ex };
        const auto showOnly = [&panels](std::initializer_list<QWidget *> shown) {
            for (QWidget *panel : panels)
                panel->setVisible(std::find(shown.begin(), shown.end(), panel) != shown.end());
        };
        switch (XEnum::DeviceModel(m_equipment->deviceModel())) {
        case XEnum::DeviceModel::MXC:
        case XEnum::DeviceModel::MXCE: {
            showOnly({ ui->widget_image_mxc, ui->widget_light_base });
            QPushButton *const pictures[] = { ui->pb_light_left_top_mxc, ui->pb_light_right_top_mxc,
                                              ui->pb_light_left_bottom_mxc, ui->pb_light_right_bottom_mxc };
            for (int i = 0; i < 4; ++i)
                fillLightRow(i, camera, pictures[i]);
            break;
        }
        case XEnum::DeviceModel::MZA:
        case XEnum::DeviceModel::MZC:
            showOnly({ ui->widget_mzc_4, ui->widget_light_base });
            for (int i = 0; i < 4; ++i)
                m_lightEdits[size_t(i)]->hide();
            for (int i = 0; i < 4; ++i)
                fillLightRow(i, camera, m_fourLightButtons[size_t(i)]);
            break;
        case XEnum::DeviceModel::MXD:
        case XEnum::DeviceModel::MZB: {
            int count = m_config->deviceInfo().light_count;
            QLOG_DEBUG() << "mxd | mzb light count:" << count;
            if (count > MaxLights) {
                QLOG_WARN() << "the sensor reports" << count << "lights; the panel shows the first" << MaxLights;
                count = MaxLights;
            }
            if (count == 4)
                showOnly({ ui->widget_light_base, ui->widget_mzc_4 });
            else if (count == MaxLights)
                showOnly({ ui->widget_light_base, ui->widget_mzc_6, ui->widget_light_ex });
            else
                showOnly({ ui->widget_light_base });
            for (QLineEdit *edit : m_lightEdits)
                edit->hide();
            for (int i = 0; i < count; ++i)
                fillLightRow(i, camera, count == 4 ? m_fourLightButtons[size_t(i)] : m_sixLightButtons[size_t(i)]);
            break;
        }
        default: {
            showOnly({ ui->widget_image_mxa, ui->widget_control_mxa });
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
    for (int i = 0; i < 4; ++i)
        m_lightEdits[size_t(i)]->hide();
}
