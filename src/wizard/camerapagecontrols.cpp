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

// The text form of a key, as the pairs given to sendCamera() carry it; going through the enum
// keeps the spelling in one place for all the timers below.
QString cameraKey(XEnum::CameraKey key)
{
    return XEnum::toQString(key);
}

} // namespace

// Brings the form to its starting state and fits its ranges to the camera. Channels and model are
// read here once, so the configuration must already hold the device's data. The visible group
// matches what showGroup() would leave for brightness.
void CameraPageControls::adjustForm(ICameraControlsHost &host)
{
    Ui::CameraSettingPage *const ui = &host.form();
    ui->widget_brightness->show();
    ui->widget_focus->hide();
    ui->widget_light_control->hide();
    ui->pushButton_export_calibration_file->hide();
    // The number field takes over the slider's range, because a finished entry is passed straight
    // to the slider's setValue(), which would clamp anything outside it and leave the two showing
    // different values.
    ui->widget_fps->setMinimum(ui->horizontalSlider_fps->minimum());
    ui->widget_fps->setMaximum(ui->horizontalSlider_fps->maximum());
    // The combo box is the parent of its new view, so the view is deleted with it.
    for (QComboBox *combo : { ui->comboBox_outer_trig_type, ui->comboBox_trig_channel, ui->comboBox_trig_style })
        combo->setView(new QListView(combo));
    ui->widget_io_trig->hide();
    for (EditableNumberWidget *delay :
         { ui->widget_inner_trigger_delay_time, ui->widget_io_delay, ui->widget_string_delay }) {
        delay->setMinimum(0);
        delay->setMaximum(10000);
    }
    // Radio buttons under one parent exclude each other by default, and a checked one cannot be
    // clicked off. Without that, optical and perspective correction can both be on, and each of
    // the four switches off by a second click.
    for (QRadioButton *button : { ui->radioButton_light_switch, ui->radioButton_position_light, ui->radioButton_optical,
                                  ui->radioButton_perspective })
        button->setAutoExclusive(false);

    {
        // Changing the decimals rounds the current value and may emit valueChanged; the form's
        // set-up must not look like an edit.
        const QSignalBlocker blocker(ui->spinBox_gamma);
        // The slider counts in hundredths: its minimum of 50 is a gamma of 0.50 for a colour
        // camera, 10 is 0.1 for the others. These must agree with the lower bounds that the gamma
        // field's editingFinished handler clamps to.
        if (isColourCamera(host)) {
            ui->horizontalSlider_gamma->setMinimum(50);
            ui->spinBox_gamma->setDecimals(2);
            ui->spinBox_gamma->setSingleStep(0.01);
        } else {
            ui->horizontalSlider_gamma->setMinimum(10);
            ui->spinBox_gamma->setDecimals(1);
            ui->spinBox_gamma->setSingleStep(0.1);
        }
    }
    const QString model = host.config().deviceInfo().model;
    QLOG_DEBUG() << "model type:" << model;
    if (model == XEnum::toQString(XEnum::DeviceModel::MZA) || model == XEnum::toQString(XEnum::DeviceModel::MZC))
        ui->widget_gamma->hide();
}

// Creates the timers that gather quick changes of a control into one request. A timer reads its
// value when it fires, not when it was started, so the last setting is what gets sent. The control
// handlers look the timers up through the shared struct when a signal arrives, so this must have
// run before the first such signal, not necessarily before the connecting.
void CameraPageControls::createTimers(ICameraControlsHost &host)
{
    CameraSettingPage *const page = &host.cameraPage();
    Ui::CameraSettingPage *const ui = &host.form();
    // The lambdas copy this pointer; capturing the reference by value would copy the host itself.
    // The host therefore has to live as long as the page's connections.
    ICameraControlsHost *const pageHost = &host;
    CameraSendTimers *const timers = &host.sendTimers();
    // Named after their members, so that a test can drive them.
    const auto sendOne = [=](QTimer *&timer, const char *name, bool repeating, auto send) {
        // timer is a reference to the member in CameraSendTimers, so this fills the struct; the
        // page, as parent, owns the timer.
        timer = new QTimer(page);
        timer->setObjectName(QLatin1String(name));
        // Read once: a later change of sendDelay() does not reach timers that exist already.
        timer->setInterval(pageHost->sendDelay());
        timer->setSingleShot(!repeating);
        // With the page as context, the connection ends with the page and the send runs in its
        // thread.
        QObject::connect(timer, &QTimer::timeout, page, send);
    };
    sendOne(timers->exposure, "exposureTimer", true, [=] {
        pageHost->requests().sendCamera(
            { { cameraKey(XEnum::CameraKey::Exposure), ui->horizontalSliderExposure->value() } });
        // This timer repeats, so it has to stop itself, or the same exposure would go out again at
        // every interval.
        timers->exposure->stop();
    });
    sendOne(timers->gain, "gainTimer", false, [=] {
        pageHost->requests().sendCamera({ { cameraKey(XEnum::CameraKey::Gain), ui->widget_gain->value() } });
    });
    // Sends the lights as one set from the page's whole configuration, whichever row was changed.
    sendOne(timers->light, "lightTimer", false, [=] { pageHost->requests().sendLights(page->getCameraConfig()); });
    sendOne(timers->focus, "focusTimer", false, [=] {
        pageHost->requests().sendCamera({ { cameraKey(XEnum::CameraKey::Focus), page->getCameraConfig().Focus } });
    });
    sendOne(timers->frameRate, "frameRateTimer", false, [=] {
        pageHost->requests().sendCamera(
            { { cameraKey(XEnum::CameraKey::FrameRate), ui->horizontalSlider_fps->value() } });
    });
    sendOne(timers->delay, "delayTimer", false, [=] {
        pageHost->requests().sendCamera({ { cameraKey(XEnum::CameraKey::Delay), ui->widget_photo_delay->value() } });
    });
    sendOne(timers->lightTrigger, "lightTriggerTimer", false, [=] {
        pageHost->requests().sendCamera(
            { { cameraKey(XEnum::CameraKey::GpioOutEnable), ui->radioButton_lightSourceEnable->isChecked() } });
    });
    // The row number itself is the value sent, so the order of the combo box entries is part of
    // what the camera is told: inserting or sorting entries changes their meaning.
    sendOne(timers->triggerSource, "triggerSourceTimer", false, [=] {
        pageHost->requests().sendCamera(
            { { cameraKey(XEnum::CameraKey::TriggerSource), ui->comboBox_trig_channel_2->currentIndex() } });
    });
    // Sent in the slider's hundredths: a gamma of 2.2 goes out as 220. Like the exposure timer, it
    // repeats and stops itself.
    sendOne(timers->gamma, "gammaTimer", true, [=] {
        pageHost->requests().sendCamera(
            { { cameraKey(XEnum::CameraKey::Gamma), ui->horizontalSlider_gamma->value() } });
        timers->gamma->stop();
    });
}

// Two kinds of wiring: a changed value starts its send timer if the page is ready, and a finished
// number entry moves the matching slider. For focus this makes a circle, from field to slider and
// back to the field, which the blocker in the slider's handler breaks.
void CameraPageControls::connectParameterControls(ICameraControlsHost &host)
{
    CameraSettingPage *const page = &host.cameraPage();
    Ui::CameraSettingPage *const ui = &host.form();
    ICameraControlsHost *const pageHost = &host;
    CameraSendTimers *const timers = &host.sendTimers();
    QObject::connect(ui->horizontalSliderFocus, &QSlider::valueChanged, page, [=](int value) {
        // Until the page is ready, slider changes come from filling the form; they neither send
        // nor update the number field.
        if (!page->isReady())
            return;
        timers->focus->start();
        // Shows the slider's value in the field without the field signalling it back to the
        // slider.
        const QSignalBlocker blocker(ui->widget_focus_pos);
        ui->widget_focus_pos->setValue(value);
    });
    // timers->gain is looked up when the signal arrives, not when it is connected. The page's
    // ready state goes along so that debounce() can tell filling the form from an edit.
    QObject::connect(ui->widget_gain, &EditableNumberWidget::signalValueChanged, page,
                     [=] { CameraRequests::debounce(timers->gain, page->isReady()); });
    QObject::connect(ui->widget_photo_delay, &EditableNumberWidget::signalValueChanged, page,
                     [=] { CameraRequests::debounce(timers->delay, page->isReady()); });
    // clicked comes from the user alone; a setChecked() while a configuration is loaded does not
    // get here.
    QObject::connect(ui->radioButton_lightSourceEnable, &QRadioButton::clicked, page, [=](bool checked) {
        QLOG_DEBUG() << "光源触发" << checked;
        CameraRequests::debounce(timers->lightTrigger, page->isReady());
    });
    // Unlike clicked, currentIndexChanged also fires when code selects an entry, which makes the
    // ready state matter here.
    QObject::connect(ui->comboBox_trig_channel_2, qOverload<int>(&QComboBox::currentIndexChanged), page,
                     [=](int index) {
                         QLOG_DEBUG() << "Light Source" << index;
                         CameraRequests::debounce(timers->triggerSource, page->isReady());
                     });
    // Takes the finished entry rather than every keystroke, so the slider does not run through the
    // partial numbers of someone typing 1500.
    QObject::connect(ui->widget_exposure_time, &EditableNumberWidget::signalValueFinished, ui->horizontalSliderExposure,
                     &QSlider::setValue);
    QObject::connect(ui->widget_fps, &EditableNumberWidget::signalValueFinished, ui->horizontalSlider_fps,
                     &QSlider::setValue);
    QObject::connect(ui->widget_focus_pos, &EditableNumberWidget::signalValueFinished, ui->horizontalSliderFocus,
                     &QSlider::setValue);
    QObject::connect(ui->spinBox_gamma, &QDoubleSpinBox::editingFinished, page, [=] {
        // The lower bound depends on the camera and is looked up at each edit: 0.3 becomes 0.5 on
        // a colour camera and stays 0.3 on another; 5.2 becomes 4.0 on both.
        const double value = std::clamp(ui->spinBox_gamma->value(), isColourCamera(*pageHost) ? 0.5 : 0.1, 4.0);
        if (value != ui->spinBox_gamma->value())
            ui->spinBox_gamma->setValue(value);
        // The 0.1 makes up for binary fractions before int() cuts off: 0.57 * 100 is
        // 56.99999999999999 and would become 56, but with 0.1 added it gives 57.
        ui->horizontalSlider_gamma->setValue(int(value * 100 + 0.1));
    });

    QObject::connect(ui->pushButton_brightness, &QPushButton::clicked, page,
                     [=] { showGroup(*ui, ui->widget_brightness); });
    QObject::connect(ui->pushButton_focus, &QPushButton::clicked, page, [=] { showGroup(*ui, ui->widget_focus); });
    QObject::connect(ui->pushButton_light, &QPushButton::clicked, page,
                     [=] { showGroup(*ui, ui->widget_light_control); });
    QObject::connect(ui->pushButton_auto, &QPushButton::clicked, page, &CameraSettingPage::runAutoParam);
    QObject::connect(ui->pushButton_adjust_whitebalance, &QPushButton::clicked, page,
                     &CameraSettingPage::runWhiteBalance);
    QObject::connect(ui->pushButton_draw_roi, &QPushButton::clicked, page, &CameraSettingPage::drawSearchRoi);
}

// Shows the given group and hides the other two by comparing pointers; a widget that is none of
// the three would hide them all.
void CameraPageControls::showGroup(Ui::CameraSettingPage &ui, QWidget *group)
{
    for (QWidget *each : { ui.widget_brightness, ui.widget_focus, ui.widget_light_control })
        each->setVisible(each == group);
}

bool CameraPageControls::isColourCamera(ICameraControlsHost &host)
{
    // Three channels mean colour. Both the gamma ranges in adjustForm() and the clamp on a typed
    // gamma rest on this test, so they stay in step.
    return host.config().deviceInfo().channels == 3;
}

// Every light control ends in onLightsChanged(). The switches can be worked directly or through
// the pictures, of which there is one set for four lights and one for six; both sets drive the
// same switches.
void CameraPageControls::connectLightControls(ICameraControlsHost &host)
{
    CameraSettingPage *const page = &host.cameraPage();
    Ui::CameraSettingPage *const ui = &host.form();
    ICameraControlsHost *const pageHost = &host;
    for (QLineEdit *edit :
         { ui->lineEditL1, ui->lineEditL2, ui->lineEditL3, ui->lineEditL4, ui->lineEditL5, ui->lineEditL6 })
        QObject::connect(edit, &QLineEdit::editingFinished, page, [=] { pageHost->onLightsChanged(); });
    // Bound to clicked, so setting the switches from code, as the pictures do below, does not call
    // onLightsChanged() through here.
    for (QRadioButton *button : { ui->radioButton_light1_mxc, ui->radioButton_light2_mxc, ui->radioButton_light3_mxc,
                                  ui->radioButton_light4_mxc, ui->radioButton_light5_mxc, ui->radioButton_light6_mxc,
                                  ui->radioButton_light_switch, ui->radioButton_position_light })
        QObject::connect(button, &QRadioButton::clicked, page, [=] { pageHost->onLightsChanged(); });

    // Makes a picture act as a second button for a light: a click inverts the switch, which alone
    // holds the state.
    const auto togglePicture = [=](QPushButton *picture, QRadioButton *lightSwitch) {
        QObject::connect(picture, &QPushButton::clicked, page, [=] {
            {
                // Keeps the switch's toggled signal from reaching other listeners. The block ends
                // before onLightsChanged(), which is called by hand because setChecked() emits no
                // clicked.
                const QSignalBlocker blocker(lightSwitch);
                lightSwitch->setChecked(!lightSwitch->isChecked());
            }
            pageHost->onLightsChanged();
        });
    };
    // The position in the array picks the light, so the order matters: the lower left picture is
    // third here and drives light 3, but fourth among the six, where it drives light 4.
    QPushButton *const four[] = { ui->pushButton_mzc_4_topleft, ui->pushButton_mzc_4_topright,
                                  ui->pushButton_mzc_4_downleft, ui->pushButton_mzc_4_downright };
    QPushButton *const six[]
        = { ui->pushButton_mzc_6_topleft,  ui->pushButton_mzc_6_topmid,  ui->pushButton_mzc_6_topright,
            ui->pushButton_mzc_6_downleft, ui->pushButton_mzc_6_downmid, ui->pushButton_mzc_6_downright };
    QRadioButton *const switches[]
        = { ui->radioButton_light1_mxc, ui->radioButton_light2_mxc, ui->radioButton_light3_mxc,
            ui->radioButton_light4_mxc, ui->radioButton_light5_mxc, ui->radioButton_light6_mxc };
    // The four-light pictures use the first four switches; lights 5 and 6 have no picture in this
    // set.
    for (int i = 0; i < 4; ++i)
        togglePicture(four[i], switches[i]);
    for (int i = 0; i < MaxLights; ++i)
        togglePicture(six[i], switches[i]);
}

// Wires the choice between inner and outer trigger, the outer trigger's mode, and the checks of
// typed trigger texts. The checks run after an edit and merely report: a text that fails stays in
// its field.
void CameraPageControls::connectTriggerControls(ICameraControlsHost &host)
{
    CameraSettingPage *const page = &host.cameraPage();
    Ui::CameraSettingPage *const ui = &host.form();
    ICameraControlsHost *const pageHost = &host;
    // Swaps the panels and nothing more; the outer button's handler also stores a trigger type.
    QObject::connect(ui->pushButton_inner_trigger, &QPushButton::clicked, page, [=] {
        ui->widget_inner_trigger->show();
        ui->widget_outer_trigger->hide();
        ui->widget_communiInput->hide();
    });
    QObject::connect(ui->pushButton_outer_trigger, &QPushButton::clicked, page,
                     [=] { onOuterTriggerClicked(*pageHost); });
    QObject::connect(ui->comboBox_outer_trig_type, qOverload<int>(&QComboBox::currentIndexChanged), page,
                     &CameraSettingPage::onOuterTriggerModeChanged);
    // A second slot on the same signal: Qt calls slots in the order they were connected, so the
    // page's mode handler has run before the list is filled. Row 0 reloads the lines each time it
    // is chosen, as the free ones may have changed since.
    QObject::connect(ui->comboBox_outer_trig_type, qOverload<int>(&QComboBox::currentIndexChanged), page,
                     [=](int index) {
                         if (index == 0 && pageHost->workspace())
                             fillAvailableIoLines(*pageHost);
                     });
    // The plain and the hex text have fields of their own, so switching the view converts nothing
    // and both keep what was typed.
    QObject::connect(ui->radioButton_use_hex, &QRadioButton::clicked, page, [=](bool hex) {
        QLOG_DEBUG() << "set use hex string trigger" << hex;
        ui->label_string_trig_text->setVisible(!hex);
        ui->lineEdit_string_text->setVisible(!hex);
        ui->label_string_trig_text_hex->setVisible(hex);
        ui->lineEdit_string_text_hex->setVisible(hex);
    });
    const auto checkTrigger = [=](const QString &text) {
        QString error;
        // error is filled by the check in the same call. That works because toastCheck() takes it
        // by reference and reads it after all arguments are evaluated; taken by value, it might be
        // copied while still empty.
        toastCheck(*pageHost, pageHost->config().checkTriggerString(text, QString(), error), error);
    };
    QObject::connect(ui->lineEdit_string_text, &QLineEdit::editingFinished, page,
                     [=] { checkTrigger(ui->lineEdit_string_text->text()); });
    QObject::connect(ui->lineEdit_string_text_hex, &QLineEdit::editingFinished, page, [=] {
        QLOG_DEBUG() << "check hex text";
        checkTrigger(ui->lineEdit_string_text_hex->text());
    });
    QObject::connect(ui->radioButton_CommuniInput, &QRadioButton::clicked, page, [=](bool on) {
        ui->lineEdit_CommuniInput->setVisible(on);
        ui->label_scripts->setVisible(on);
    });
    QObject::connect(ui->lineEdit_CommuniInput, &QLineEdit::editingFinished, page, [=] {
        QString error;
        // Blanks at the ends are cut for the check alone; the field keeps its text as typed.
        toastCheck(*pageHost, pageHost->config().checkCommuniInput(ui->lineEdit_CommuniInput->text().trimmed(), error),
                   error);
    });
}

// Zero means the check passed; any other result shows its error text for three seconds.
void CameraPageControls::toastCheck(ICameraControlsHost &host, int result, const QString &error)
{
    if (result != 0)
        host.showToast(error, 3000);
}

// Shows the outer trigger's panels and, when the page is on screen, makes an outer mode the
// current trigger type. Types are the combo box row plus one, which leaves 0 for a trigger that is
// not an outer one.
void CameraPageControls::onOuterTriggerClicked(ICameraControlsHost &host)
{
    CameraSettingPage *const page = &host.cameraPage();
    Ui::CameraSettingPage *const ui = &host.form();
    ICameraControlsHost *const pageHost = &host;
    ui->widget_inner_trigger->hide();
    ui->widget_outer_trigger->show();
    ui->widget_communiInput->show();
    // A click made by code while the page is hidden stops here: the panels are swapped, but the
    // trigger type stays unchanged.
    if (page->visibleRegion().isEmpty())
        return;
    int index = ui->comboBox_outer_trig_type->currentIndex();
    QLOG_DEBUG() << "outer_trigger_index:" << index;
    // Coming from type 0, the row left in the combo box does not count and the first mode is
    // taken: row 2 becomes 0 and type 1 is stored. With an outer type set already, row 2 stays and
    // gives type 3.
    if (pageHost->triggerType() == 0) {
        index = 0;
        QLOG_DEBUG() << "outer trigger index:" << index;
    }
    ui->comboBox_outer_trig_type->setCurrentIndex(index);
    // Called by hand because setCurrentIndex() signals nothing when the row stays the same. When
    // the row does change, the handler runs twice, so it must bear being repeated.
    page->onOuterTriggerModeChanged(index);
    // Stored before getTriggerConfig() is called, so the widgets are updated after the new type is
    // in place.
    pageHost->setTriggerType(index + 1);
    page->updateTriggerWidgets(page->getTriggerConfig());
}

// Rebuilds the list from the configuration. Clearing comes first, or every visit would add the
// lines again; it also drops the former selection, so the first line becomes current.
void CameraPageControls::fillAvailableIoLines(ICameraControlsHost &host)
{
    Ui::CameraSettingPage *const ui = &host.form();
    const QStringList lines = host.config().getAvailableTriggerIoLines();
    ui->comboBox_trig_channel->clear();
    ui->comboBox_trig_channel->addItems(lines);
    // With no line free the box stays empty, and the message stands for 10 seconds rather than the
    // 3 of a failed check.
    if (lines.isEmpty())
        host.showToast(
            [] { return CameraSettingPage::tr("IO通道已被方案切换占用，IO触发暂时不可使用，请选择其他触发方式"); },
            10000);
}
