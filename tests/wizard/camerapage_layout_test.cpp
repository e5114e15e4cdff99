// The camera page's light panel per sensor model and light count, and its refresh from the sensor and the project.
#include "camerafixture.h"

#include "model/projectindex.h"

#include <QPushButton>

namespace kavrin::test {
namespace {

// One sensor and the light panel expected for it. The reported light count and the rows filled may
// differ: MXC reports 1 and fills four rows, MXD1000 reports 1000 and fills six.
struct LightCase
{
    const char *name;
    int model;
    int lightCount;
    QStringList panels; // every light panel shown, the others hidden
    int rows; // rows filled
    // Read for filled rows only, so it needs at least as many names as there are rows; MZB5 has
    // six names for five rows and the last is not used.
    QStringList pictures; // picture of row i
};

// A panel counts as wrongly shown only if it is in this list, so a new light panel has to be added
// here to be checked in each case.
const QStringList AllPanels { "widget_mzc_6",       "widget_mzc_4",      "widget_image_mxa", "widget_image_mxc",
                              "widget_control_mxa", "widget_light_base", "widget_light_ex" };
// In this list and the two below, the position is the row: entry 0 is the picture of light 1,
// entry 1 that of light 2.
const QStringList MxcPictures { "pb_light_left_top_mxc", "pb_light_right_top_mxc", "pb_light_left_bottom_mxc",
                                "pb_light_right_bottom_mxc" };
const QStringList FourPictures { "pushButton_mzc_4_topleft", "pushButton_mzc_4_topright", "pushButton_mzc_4_downleft",
                                 "pushButton_mzc_4_downright" };
const QStringList SixPictures { "pushButton_mzc_6_topleft",  "pushButton_mzc_6_topmid",  "pushButton_mzc_6_topright",
                                "pushButton_mzc_6_downleft", "pushButton_mzc_6_downmid", "pushButton_mzc_6_downright" };

class LightLayoutTest : public CameraPageTest, public ::testing::WithParamInterface<LightCase>
{
protected:
    LightLayoutTest() { deviceModel = GetParam().model; }
    // The light count is part of the sensor's own record, so it must be in place before the
    // workspace connects and reads it.
    void beforeConnect() override { setDeviceInfo("LightCount", GetParam().lightCount); }
};

// Light 1 on; 2 flagged but 0 (off); 3 not flagged; 4 to 6 on.
CameraData lightRecord()
{
    CameraData camera;
    camera.FlashLight = { 50, 0, 70, 80, 90, 100 };
    camera.FlashLightEn = { true, true, false, true, true, true };
    // Just one of the two position lights is on, a mixed state that the page's single switch has
    // to show one way or the other.
    camera.PositionLight = { 0, 1 };
    camera.Focus = 0;
    return camera;
}

TEST_P(LightLayoutTest, showsThePanelOfTheModelAndFillsItsRows)
{
    const LightCase &c = GetParam();
    project().Camera = lightRecord();
    page->refreshPage();

    // isHidden tells a widget's own state even when the window around it is not on screen, where
    // isVisible would be false for every panel.
    for (const QString &panel : AllPanels)
        EXPECT_EQ(!child<QWidget>(qPrintable(panel))->isHidden(), c.panels.contains(panel)) << qPrintable(panel);
    // Light 2 is stored as 0 but its edit shows 1, while light 3, which is not flagged, keeps its
    // 70.
    const QStringList edits { "1", "1", "70", "80", "90", "100" };
    // A light is on when it is flagged and its value is above 0. That leaves light 2 (flagged, 0)
    // and light 3 (70, not flagged) off.
    const bool on[] = { true, false, false, true, true, true };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i + 1);
        auto *lightSwitch = child<QRadioButton>(qPrintable(QStringLiteral("radioButton_light%1_mxc").arg(i + 1)));
        auto *edit = child<QLineEdit>(qPrintable(QStringLiteral("lineEditL%1").arg(i + 1)));
        if (i < c.rows) {
            EXPECT_EQ(lightSwitch->isChecked(), on[i]);
            EXPECT_EQ(edit->text(), i == 0 ? "50" : edits[i]);
            EXPECT_EQ(edit->isEnabled(), on[i]);
            EXPECT_EQ(child<QPushButton>(qPrintable(c.pictures[i]))->property("enable"), QVariant(on[i]));
        } else {
            EXPECT_FALSE(lightSwitch->isChecked());
        }
        // The edits of the first four lights are hidden for every model in the table; those of
        // lights 5 and 6 are not checked here.
        if (i < 4) {
            EXPECT_TRUE(edit->isHidden());
        }
    }
    // With the record at { 0, 1 } the switch reads off: one position light on is not enough.
    EXPECT_FALSE(child<QRadioButton>("radioButton_position_light")->isChecked());
    // On the single-light panel, a record with some lights on and others off shows as off.
    if (c.rows == 0 && c.panels.contains("widget_image_mxa")) {
        EXPECT_FALSE(child<QRadioButton>("radioButton_light_switch")->isChecked());
        EXPECT_EQ(child<QPushButton>("pb_light_image_mxa")->property("enable"), QVariant(false));
    }
}

TEST_P(LightLayoutTest, aLightChangeSendsTheFormsLights)
{
    const LightCase &c = GetParam();
    project().Camera = lightRecord();
    page->refreshPage();
    // The user turns light 1 off (or the single light on) and the position light on.
    if (c.rows > 0)
        child<QRadioButton>("radioButton_light1_mxc")->click();
    else
        child<QRadioButton>("radioButton_light_switch")->click();
    // The position switch showed off for { 0, 1 }, so this click turns it on, and both position
    // lights must go out as 1.
    child<QRadioButton>("radioButton_position_light")->click();
    QTimer *lightTimer = timer("lightTimer");
    // The two clicks have sent nothing yet; they just started the timer. Firing it once must give
    // one request holding both changes.
    ASSERT_TRUE(lightTimer->isActive());
    fire(lightTimer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cameraSets().size() == 1; }, 3000));
    const QJsonObject sent = cameraSets().first();
    // Six values, six flags and two position lights make 14: a light change sends the lights and
    // no other camera setting.
    EXPECT_EQ(sent.size(), 14);
    EXPECT_EQ(sent.value("PositionLight1"), QJsonValue(1));
    EXPECT_EQ(sent.value("PositionLight2"), QJsonValue(1));
    // How many lights are taken from the rows depends on the model, not on the reported count.
    // Models 7 and 8 use six even when fewer rows are filled, the other models with rows use four,
    // and 0 stands for the single-light panel.
    const int lights = c.panels.contains("widget_image_mxa") ? 0 : (c.model == 7 || c.model == 8 ? 6 : 4);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i + 1);
        const QJsonValue value = sent.value(QStringLiteral("FlashLight%1").arg(i + 1));
        const QJsonValue flag = sent.value(QStringLiteral("FlashLightEn%1").arg(i + 1));
        ASSERT_TRUE(value.isDouble());
        ASSERT_TRUE(flag.isBool());
        // The single switch, now on, sends 1 for the first four lights rather than the 50 to 100
        // of the record, and 0 for the last two, with all six flags set.
        if (lights == 0) {
            EXPECT_EQ(value.toInt(), i < 4 ? 1 : 0);
            EXPECT_TRUE(flag.toBool());
        } else if (i < lights) {
            // Light 2 goes out as 1, the value its edit shows, not as the stored 0.
            const int values[] = { 50, 1, 70, 80, 90, 100 };
            // The edits of rows the layout did not fill keep what they had.
            const bool filled = i < c.rows;
            EXPECT_EQ(value.toInt(), filled ? values[i] : 0);
            // Three lights are off for different reasons: light 1 by the click, light 2 by its
            // stored 0, light 3 by its flag. For MZB0 no row is filled, so every light must be 0
            // and off, although the click went to the single switch.
            EXPECT_EQ(flag.toBool(), filled && i != 0 && i != 1 && i != 2);
        } else {
            // On a four-light model the record's 90 and 100 for lights 5 and 6 must not reach the
            // sensor.
            EXPECT_EQ(value.toInt(), 0);
            EXPECT_FALSE(flag.toBool());
        }
    }
}

// The rows cover counts that do not match the model: MXD1000 stops at six rows, MZB0 shows its
// panel with none filled, and the unknown model 42 gets the same single-light panel as models 0
// and 2. The names become part of the test names, so they must be unique and hold no spaces or
// hyphens.
INSTANTIATE_TEST_SUITE_P(
    Models, LightLayoutTest,
    ::testing::Values(
        LightCase { "MXC", 3, 1, { "widget_image_mxc", "widget_light_base" }, 4, MxcPictures },
        LightCase { "MXCE", 6, 4, { "widget_image_mxc", "widget_light_base" }, 4, MxcPictures },
        LightCase { "MZA", 4, 4, { "widget_mzc_4", "widget_light_base" }, 4, FourPictures },
        LightCase { "MZC", 5, 0, { "widget_mzc_4", "widget_light_base" }, 4, FourPictures },
        LightCase { "MXD4", 7, 4, { "widget_mzc_4", "widget_light_base" }, 4, FourPictures },
        LightCase { "MXD6", 7, 6, { "widget_mzc_6", "widget_light_base", "widget_light_ex" }, 6, SixPictures },
        LightCase { "MZB5", 8, 5, { "widget_light_base" }, 5, SixPictures },
        LightCase { "MXD7", 7, 7, { "widget_mzc_6", "widget_light_base", "widget_light_ex" }, 6, SixPictures },
        LightCase { "MXD1000", 7, 1000, { "widget_mzc_6", "widget_light_base", "widget_light_ex" }, 6, SixPictures },
        LightCase { "MZB0", 8, 0, { "widget_light_base" }, 0, {} },
        LightCase { "Default", 0, 1, { "widget_image_mxa", "widget_control_mxa" }, 0, {} },
        LightCase { "MXB", 2, 1, { "widget_image_mxa", "widget_control_mxa" }, 0, {} },
        LightCase { "Unknown", 42, 3, { "widget_image_mxa", "widget_control_mxa" }, 0, {} }),
    [](const ::testing::TestParamInfo<LightCase> &info) { return std::string(info.param.name); });

class CameraRefreshTest : public CameraPageTest
{
};

TEST_F(CameraRefreshTest, groupsFollowTheSensorsLimits)
{
    // The sensor's usual limits come first, so that the hidden and shown groups after the change
    // are seen to be the work of the refresh.
    EXPECT_FALSE(child<QPushButton>("pushButton_focus")->isHidden());
    EXPECT_FALSE(child<QPushButton>("pushButton_light")->isHidden());
    EXPECT_TRUE(child<QWidget>("widget_white_balance")->isHidden());
    DeviceInfo info = config().deviceInfo();
    info.lens_type = -1;
    info.light_count = 0;
    info.channels = 3;
    info.max_exposure = 900;
    info.max_gain = 0; // an odd limit: the editor holds 0 to 0 rather than failing
    config().setDeviceInfo(info);
    project().Camera.Exposure = 5000;
    page->refreshPage();
    EXPECT_TRUE(child<QPushButton>("pushButton_focus")->isHidden());
    EXPECT_TRUE(child<QPushButton>("pushButton_light")->isHidden());
    EXPECT_FALSE(child<QWidget>("widget_white_balance")->isHidden());
    // The stored 5000 is above the new limit, so the slider stops at 900.
    EXPECT_EQ(child<QSlider>("horizontalSliderExposure")->value(), 900);
    // Filling the form moves sliders and edits, yet a refresh must not be taken for a user's
    // change and start a send.
    EXPECT_FALSE(anyTimerActive());
}

TEST_F(CameraRefreshTest, calibrationBoardOutOfRangeIsRepairedInTheWorkingProject)
{
    project().Calibration.Length = 0;
    project().Calibration.Width = 60;
    project().Calibration.Actual = 150;
    project().Calibration.TimeOut = 500;
    page->refreshPage();
    // A board size out of range is replaced by 10, not moved to the nearest limit: 0 and 60 both
    // become 10, and an actual size of 150 becomes 1. The working project gets the same values as
    // the form.
    EXPECT_EQ(child<QLineEdit>("lineEdit_calibration_length")->text(), "10");
    EXPECT_EQ(child<QLineEdit>("lineEdit_calibration_width")->text(), "10");
    EXPECT_EQ(child<QLineEdit>("lineEdit_actual_size")->text(), "1");
    EXPECT_EQ(project().Calibration.Length, 10);
    EXPECT_EQ(project().Calibration.Width, 10);
    EXPECT_EQ(project().Calibration.Actual, 1);
    // The time limit is read from the page's own record, where 500 has been raised to 1000.
    EXPECT_EQ(page->getCalibrationConfig().TimeOut, 1000);
}

TEST_F(CameraRefreshTest, gammaIsShownAsStoredAndScaled)
{
    project().Camera.Gamma = 150;
    page->refreshPage();
    EXPECT_EQ(child<QSlider>("horizontalSlider_gamma")->value(), 150);
    // Gamma is stored in hundredths: 150 stands on the slider as it is and in the spin box as 1.5.
    // The slider's minimum of 10 is then 0.1, the smallest step that one decimal can show.
    EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>("spinBox_gamma")->value(), 1.5);
    EXPECT_EQ(child<QSlider>("horizontalSlider_gamma")->minimum(), 10);
    EXPECT_EQ(child<QDoubleSpinBox>("spinBox_gamma")->decimals(), 1);
}

TEST_F(CameraRefreshTest, anIoLineTakenByAProjectSwitchIsNotOffered)
{
    ProjectIndex switching;
    switching.Uuid = QStringLiteral("{other}");
    switching.ProjectSwitch.Type = int(XEnum::ProjectSwitchMode::IoMode);
    switching.ProjectSwitch.Index = 1;
    config().updateProjectIndexList({ switching });
    project().Trigger.Type = 1;
    project().Trigger.IoIndex = 1;
    page->refreshPage();
    auto *lines = child<QComboBox>("comboBox_trig_channel");
    ASSERT_EQ(lines->count(), 1);
    EXPECT_EQ(lines->currentText(), "LINE_IN0");
    // The claimed line is left out of the list, so the project's index 1 falls back to the line
    // that remains, index 0.
    EXPECT_EQ(page->getTriggerConfig().IoIndex, 0);
}

TEST_F(CameraRefreshTest, triggerWidgetsStayWhileAdjusting)
{
    project().Trigger.Type = 2;
    project().Trigger.StringText = QStringLiteral("GO");
    project().CommuniInput.FuncEn = 1;
    page->refreshPage();
    // From here the page is adjusting by itself, and the trigger widgets must hold what the first
    // refresh gave them.
    page->onAutoParamState(0);
    ASSERT_TRUE(page->isAutoAdjusting());

    // The project now says the opposite of the form: a default trigger and no communication input.
    // A refresh that still filled the trigger group would lose "GO" and type 2.
    project().Trigger = TriggerData();
    project().CommuniInput.FuncEn = 0;
    project().Camera.Exposure = 4321;
    project().Calibration.Length = 0;
    page->refreshPage();
    EXPECT_TRUE(child<QPushButton>("pushButton_outer_trigger")->isChecked());
    EXPECT_EQ(child<QLineEdit>("lineEdit_string_text")->text(), "GO");
    EXPECT_TRUE(child<QRadioButton>("radioButton_CommuniInput")->isChecked());
    EXPECT_EQ(page->getTriggerConfig().Type, 2);
    // The hold covers the trigger group alone: the exposure follows the project, and the board
    // length of 0 is still repaired to 10.
    EXPECT_EQ(child<QSlider>("horizontalSliderExposure")->value(), 4321);
    EXPECT_EQ(project().Calibration.Length, 10);
}

TEST_F(CameraRefreshTest, triggerRecordsAreShownPerType)
{
    struct Case
    {
        TriggerData trigger;
        QStringList shown;
        QStringList hidden;
    };
    // This record keeps the default type, which the page shows as the inner trigger.
    TriggerData inner;
    inner.ContinutesDelayTime = 250;
    TriggerData io;
    io.Type = 1;
    io.IoIndex = 5; // past the line list: the first line
    io.IoSource = 1;
    TriggerData hex;
    hex.Type = 2;
    hex.UseHex = true;
    hex.HexStringText = QStringLiteral("0D0A");
    const Case cases[] = {
        { inner, { "widget_inner_trigger" }, { "widget_outer_trigger" } },
        { io,
          { "widget_outer_trigger", "widget_io_trig" },
          { "widget_inner_trigger", "widget_string_trig", "widget_communiInput" } },
        { hex,
          { "widget_outer_trigger", "widget_string_trig", "widget_communiInput", "lineEdit_string_text_hex" },
          { "widget_inner_trigger", "widget_io_trig", "lineEdit_string_text" } },
    };
    // Each row is shown over the form left by the one before, so widgets must be hidden again as
    // well as shown: the line group of the second row has to be gone in the third.
    for (const Case &row : cases) {
        SCOPED_TRACE(row.trigger.Type);
        project().Trigger = row.trigger;
        page->refreshPage();
        for (const QString &name : row.shown)
            EXPECT_FALSE(child<QWidget>(qPrintable(name))->isHidden()) << qPrintable(name);
        for (const QString &name : row.hidden)
            EXPECT_TRUE(child<QWidget>(qPrintable(name))->isHidden()) << qPrintable(name);
        // The record is read back from the page to show that a refresh loses nothing. IoIndex is
        // not compared, since the 5 of the second row is replaced by the first line.
        const TriggerData back = page->getTriggerConfig();
        EXPECT_EQ(back.Type, row.trigger.Type);
        EXPECT_EQ(back.ContinutesDelayTime, row.trigger.ContinutesDelayTime);
        // The source of the line is compared for type 1 only, the one row that sets it.
        if (row.trigger.Type == 1) {
            EXPECT_EQ(back.IoSource, row.trigger.IoSource);
        }
        EXPECT_EQ(back.UseHex, row.trigger.UseHex);
        EXPECT_EQ(back.HexStringText, row.trigger.HexStringText);
    }
    EXPECT_EQ(child<QComboBox>("comboBox_trig_channel")->currentText(), "LINE_IN0");
}

} // namespace
} // namespace kavrin::test
