// The camera page's trigger and communication-input controls, their collectors and the check before the step is left.
#include "camerafixture.h"

#include "model/projectindex.h"

#include <QRegExpValidator>

#include <functional>

namespace kavrin::test {
namespace {

// The tests here prepare the working project, let refreshPage() fill the form from it, change the
// form if needed and then look at the toasts or at what the collectors return.
class CameraTriggerTest : public CameraPageTest
{
public:
    // Every IO input line is a project's switch line.
    void takeAllIoLines()
    {
        QVector<ProjectIndex> projects;
        // Two lines, 0 and 1, are all there are. The common start of the identifiers is what the
        // clean-up between the check cases looks for.
        for (int line = 0; line < 2; ++line) {
            ProjectIndex entry;
            entry.Uuid = QStringLiteral("{switch-%1}").arg(line);
            entry.SerialNumber = line + 1;
            entry.ProjectSwitch.Type = int(XEnum::ProjectSwitchMode::IoMode);
            // The line index counts from zero, while the serial number above counts from one.
            entry.ProjectSwitch.Index = line;
            projects.append(entry);
        }
        config().updateProjectIndexList(projects);
    }
    // The log also holds spinner entries, which the filter leaves out.
    QStringList toasts() const { return log.filter(QStringLiteral("toast(")); }
};

// The steps run in the order arrange, refresh, edit, check. The expected toast is a function
// because some texts are asked from the configuration, which must already be arranged by then.
// Rows that leave the form alone omit edit and get the empty default.
struct CheckCase
{
    const char *name;
    // Changes the working project before the page is refreshed from it.
    std::function<void(CameraTriggerTest &)> arrange;
    // The toast expected; empty: the check passes.
    std::function<QString(CameraTriggerTest &)> toast;
    // Changes the form afterwards.
    std::function<void(CameraTriggerTest &)> edit = [](CameraTriggerTest &) {};
};

QString fixed(const char *text)
{
    return QString::fromUtf8(text);
}

TEST_F(CameraTriggerTest, checkSettingsShowsTheFirstFailure)
{
    const auto lightOnOutLine = [](CameraTriggerTest &t) {
        t.project().HardWare.OutlineEnable = true;
        t.project().HardWare.OutLine[1].OutputConditionText = QStringLiteral("OK");
        t.project().Camera.GpioOutEnable = true;
        t.project().Camera.TriggerSource = 1;
    };
    // Sets both texts whichever one is in use, so a row can show that only the chosen one is
    // checked.
    const auto communication = [](CameraTriggerTest &t, bool hex, const char *plain, const char *hexText) {
        t.project().Trigger.Type = 2;
        t.project().Trigger.UseHex = hex;
        t.project().Trigger.StringText = QString::fromUtf8(plain);
        t.project().Trigger.HexStringText = QString::fromUtf8(hexText);
    };
    // Takes the expected wording from the configuration's own check. The non-zero result is
    // asserted because an empty text would otherwise turn the row into one that expects success.
    const auto error = [](auto check) {
        return [check](CameraTriggerTest &t) {
            QString text;
            EXPECT_NE(check(t.config(), text), 0);
            return text;
        };
    };
    const CheckCase cases[] = {
        { "valid", [](CameraTriggerTest &) {}, [](CameraTriggerTest &) { return QString(); } },
        { "io lines all taken",
          [](CameraTriggerTest &t) {
              t.takeAllIoLines();
              t.project().Trigger.Type = 1;
          },
          [](CameraTriggerTest &) { return fixed("IO通道已被方案切换占用，IO触发暂时不可使用，请选择其他触发方式"); } },
        { "empty hex string beside a plain one", [&](CameraTriggerTest &t) { communication(t, true, "ABC", ""); },
          [](CameraTriggerTest &) { return fixed("触发字符串不可为空"); } },
        { "empty plain string", [&](CameraTriggerTest &t) { communication(t, false, "", "41"); },
          [](CameraTriggerTest &) { return fixed("触发字符串不可为空"); } },
        { "string first, input second",
          [&](CameraTriggerTest &t) {
              // Only one toast may appear, so the empty trigger string has to be reported ahead of
              // anything about the input text.
              communication(t, false, "", "41");
              t.project().CommuniInput.InputString = QStringLiteral("XX");
          },
          [](CameraTriggerTest &) { return fixed("触发字符串不可为空"); } },
        { "string taken by a project switch",
          [&](CameraTriggerTest &t) {
              ProjectIndex other;
              other.Uuid = QStringLiteral("{other}");
              other.ProjectSwitch.Type = int(XEnum::ProjectSwitchMode::OthersMode);
              other.ProjectSwitch.Keyword = QStringLiteral("GO");
              t.config().updateProjectIndexList({ other });
              communication(t, false, "GO", "");
          },
          error([](ConfigData &c, QString &e) { return c.checkTriggerString("GO", QString(), e); }) },
        { "light trigger on an active output line with the inner trigger", lightOnOutLine,
          error([](ConfigData &c, QString &e) { return c.checkLightTriggerConflict(1, QString(), e); }) },
        { "the same light trigger with the io trigger",
          [&](CameraTriggerTest &t) {
              // Same light settings as in the row before; the IO trigger type alone makes the
              // check pass.
              lightOnOutLine(t);
              t.project().Trigger.Type = 1;
          },
          [](CameraTriggerTest &) { return QString(); } },
        { "communication input",
          [](CameraTriggerTest &t) { t.project().CommuniInput.InputString = QStringLiteral("X,XX"); },
          error([](ConfigData &c, QString &e) { return c.checkCommuniInput("X,XX", e); }) },
        { "board rows", [](CameraTriggerTest &) {},
          [](CameraTriggerTest &) { return fixed("标定板规格有效值：行[1-50]"); },
          [](CameraTriggerTest &t) { t.child<QLineEdit>("lineEdit_calibration_length")->setText("0"); } },
        { "board columns", [](CameraTriggerTest &) {},
          [](CameraTriggerTest &) { return fixed("标定板规格有效值：列[1-50]"); },
          [](CameraTriggerTest &t) { t.child<QLineEdit>("lineEdit_calibration_width")->setText("51"); } },
        { "cell size", [](CameraTriggerTest &) {},
          [](CameraTriggerTest &) { return fixed("单元格大小有效值：[1-100]"); },
          [](CameraTriggerTest &t) { t.child<QLineEdit>("lineEdit_actual_size")->clear(); } },
    };
    for (const CheckCase &row : cases) {
        SCOPED_TRACE(row.name);
        // The rows share one project, so the sections they touch go back to their defaults first.
        project().Trigger = TriggerData();
        project().Camera = CameraData();
        project().CommuniInput = CommuniInputData();
        project().HardWare = HardWareData();
        // Loops over a copy, because entries are removed from the real list on the way.
        for (const ProjectIndex &entry : config().projectIndexListCopy()) {
            if (entry.Uuid.startsWith("{switch") || entry.Uuid == "{other}")
                config().removeProjectIndex(entry.Uuid);
        }
        row.arrange(*this);
        // Has to come after arrange, which changes the project, and before edit, whose changes to
        // the form it would overwrite.
        page->refreshPage();
        row.edit(*this);
        // Drops toasts raised while the form was filled, so that only those of checkSettings() are
        // compared.
        log.clear();
        const QString expected = row.toast(*this);
        EXPECT_EQ(page->checkSettings(), expected.isEmpty());
        EXPECT_EQ(toasts(), expected.isEmpty() ? QStringList() : QStringList { "toast(" + expected + ")" });
    }
}

TEST_F(CameraTriggerTest, choosingIoTriggerWithEveryLineTakenWarnsAtOnce)
{
    takeAllIoLines();
    // Starts from the communication trigger, which is index 1 in the list, so that choosing index
    // 0 is a real change and emits its signal.
    project().Trigger.Type = 2;
    page->refreshPage();
    log.clear();
    child<QComboBox>("comboBox_outer_trig_type")->setCurrentIndex(0);
    // The list offers free lines only, and both are taken.
    EXPECT_EQ(child<QComboBox>("comboBox_trig_channel")->count(), 0);
    EXPECT_EQ(toasts(), QStringList { fixed("toast(IO通道已被方案切换占用，IO触发暂时不可使用，请选择其他触发方式)") });
    // Choosing the communication trigger leaves the line list alone.
    for (const char *uuid : { "{switch-0}", "{switch-1}" })
        config().removeProjectIndex(QLatin1String(uuid));
    // Both lines are free again by now, so a refill would give a count above zero. The count of 0
    // shows that only the choice of IO rebuilds the list.
    child<QComboBox>("comboBox_outer_trig_type")->setCurrentIndex(1);
    EXPECT_EQ(child<QComboBox>("comboBox_trig_channel")->count(), 0);
}

TEST_F(CameraTriggerTest, theFirstOuterTriggerClickOfAnInnerTriggerProjectSelectsIo)
{
    project().Trigger = TriggerData();
    CameraSettingPage shown(workspace->config(), workspace->hub(), nullptr);
    shown.setEquipment(workspace);
    shown.refreshPage();
    shown.resize(400, 866);
    shown.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    // Puts the list on communication beforehand, so the jump back to index 0 can only come from
    // the click.
    shown.findChild<QComboBox *>("comboBox_outer_trig_type")->setCurrentIndex(1);
    shown.findChild<QPushButton *>("pushButton_outer_trigger")->click();
    EXPECT_EQ(shown.findChild<QComboBox *>("comboBox_outer_trig_type")->currentIndex(), 0);
    EXPECT_FALSE(shown.findChild<QWidget *>("widget_io_trig")->isHidden());
    // Type 1 is the IO trigger and type 2 the communication trigger, one more than the list index.
    EXPECT_EQ(shown.getTriggerConfig().Type, 1);
    // Once the copy says outer trigger, the next click keeps the chosen kind.
    shown.findChild<QComboBox *>("comboBox_outer_trig_type")->setCurrentIndex(1);
    // The page's trigger type is now 1 and no longer the inner one, so the click leaves index 1
    // alone and type 2 is collected.
    shown.findChild<QPushButton *>("pushButton_outer_trigger")->click();
    EXPECT_EQ(shown.getTriggerConfig().Type, 2);
}

TEST_F(CameraTriggerTest, collectorsConvertWhatTheFormHolds)
{
    child<QRadioButton>("radioButton_CommuniInput")->setChecked(true);
    // The text mixes outer spaces, small letters and a full-width comma. The collector trims it,
    // raises the letters and turns that comma into a plain one, which gives X,Y,RZ.
    child<QLineEdit>("lineEdit_CommuniInput")->setText(QString::fromUtf8(" x,y，rz "));
    const CommuniInputData input = page->getCommuniInputConfig();
    EXPECT_EQ(input.FuncEn, 1);
    EXPECT_EQ(input.InputString, "X,Y,RZ");

    // The plain and the hexadecimal strings are independent.
    project().Trigger.Type = 2;
    page->refreshPage();
    child<QLineEdit>("lineEdit_string_text")->setText("abc");
    child<QLineEdit>("lineEdit_string_text_hex")->setText("0d0a");
    child<QRadioButton>("radioButton_use_hex")->click();
    // isHidden() tells whether the widget itself was hidden, so it works without the page being on
    // screen.
    EXPECT_TRUE(child<QLineEdit>("lineEdit_string_text")->isHidden());
    EXPECT_FALSE(child<QLineEdit>("lineEdit_string_text_hex")->isHidden());
    const TriggerData trigger = page->getTriggerConfig();
    EXPECT_TRUE(trigger.UseHex);
    // The hidden text is still collected, and its small letters are kept, unlike those of the
    // communication input.
    EXPECT_EQ(trigger.StringText, "abc");
    EXPECT_EQ(trigger.HexStringText, "0d0a");
    EXPECT_EQ(trigger.Type, 2);
}

// Each printable ASCII character is tried alone. Of the 95 from 0x20 to 0x7E six are refused, the
// vertical bar among them, which leaves 89.
TEST_F(CameraTriggerTest, triggerStringsTakeEveryPrintableCharacterButSpaceQuotesAndBraces)
{
    const QString refused = QStringLiteral(" \"'{|}");
    for (const char *name : { "lineEdit_string_text", "lineEdit_string_text_hex" }) {
        SCOPED_TRACE(name);
        const QValidator *validator = child<QLineEdit>(name)->validator();
        ASSERT_NE(validator, nullptr);
        QString accepted;
        for (char c = 0x20; c < 0x7F; ++c) {
            QString text(QChar::fromLatin1(c));
            int position = 0;
            // Intermediate counts as refused too, since only Acceptable lets an edit finish.
            if (validator->validate(text, position) == QValidator::Acceptable)
                accepted.append(text);
        }
        QString expected;
        for (char c = 0x20; c < 0x7F; ++c) {
            if (!refused.contains(QChar::fromLatin1(c)))
                expected.append(QChar::fromLatin1(c));
        }
        // Comparing whole strings makes a failure show which characters differ.
        EXPECT_EQ(accepted, expected);
        QString chinese = QString::fromUtf8("触发");
        int position = 0;
        EXPECT_NE(validator->validate(chinese, position), QValidator::Acceptable);
    }
}

} // namespace
} // namespace kavrin::test
