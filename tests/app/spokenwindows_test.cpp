// What a screen reader hears in the whole program over the emulated sensor, in each language: the device list with its
// row buttons, connecting by the row's 连接, the question 断开 asks, project management, the sensor settings with the
// password lock, the wizard's camera, tool and output steps with the add-tool dialog, a tool's page and the custom
// logic editor. Every window the user reaches is walked through its accessible tree: each control there has its role, a
// name in the shown language and no invisible marks, each window a name.
#include "outputeditorsfixture.h"
#include "programlook.h"

#include "support/spokencontrols.h"
#include "widgets/messagebox.h"
#include "widgets/singleslider.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace kavrin::test {
namespace {

class ProgramSpokenTest : public OutputEditorsTest, public ::testing::WithParamInterface<int>
{
protected:
    // What window shows now, its layouts settled, walked as a screen reader walks it.
    void expectSpoken(QWidget *window, const char *where)
    {
        for (int level = 0; level < 8; ++level)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        runQueuedWork();
        EXPECT_EQ(unspokenControls(window).join('\n').toStdString(), "") << where;
    }

    // The role and name a screen reader walking window meets object with; "not reached" when it does not.
    static QString spokenAs(QWidget *window, const QObject *object)
    {
        QAccessibleInterface *found = object ? reachedInterface(window, object) : nullptr;
        if (!found)
            return QStringLiteral("not reached");
        return QStringLiteral("%1 %2").arg(int(found->role())).arg(found->text(QAccessible::Name));
    }
    static QString role(QAccessible::Role role, const QString &name)
    {
        return QStringLiteral("%1 %2").arg(int(role)).arg(name);
    }

    // A text of the program's in the language shown.
    static QString inLanguage(const char *context, const char *text)
    {
        return QCoreApplication::translate(context, text);
    }

    QPushButton *rowButton(const char *name) const { return window->findChild<QPushButton *>(QLatin1String(name)); }
};

TEST_P(ProgramSpokenTest, everyWindowTheUserReachesIsSaidInItsLanguage)
{
    ProgramLook look;
    ASSERT_TRUE(window->switchLanguage(GetParam(), false));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    runQueuedWork();

    // The device list: each row's buttons lie in its cells, which a screen reader's walk now reaches.
    tabs->setCurrentIndex(0);
    expectSpoken(window.get(), "the device list");
    EXPECT_EQ(spokenAs(window.get(), rowButton("connectBtn")),
              role(QAccessible::Button, inLanguage("EquipmentButton", "连接")));
    EXPECT_EQ(spokenAs(window.get(), rowButton("firmwareUpgradeBtn")),
              role(QAccessible::Button, inLanguage("EquipmentButton", "固件升级")));

    // Connected by the row's own button, the row shows 返回 and 断开.
    rowButton("connectBtn")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return workspace(1) && workspace(1)->isConnected() && !maskShown(); }, 60000))
        << boxes.join('|').toStdString();
    tabs->setCurrentIndex(0);
    expectSpoken(window.get(), "the device list with the sensor connected");
    EXPECT_EQ(spokenAs(window.get(), rowButton("enterBtn")),
              role(QAccessible::Button, inLanguage("EquipmentButton", "返回")));

    // 断开 asks first; the question is titled and its words are read without the marks that keep them whole.
    bool asked = false;
    answer = [&](const ModalRequest &request) {
        if (request.kind != QLatin1String("question"))
            return 1;
        asked = true;
        request.dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(request.dialog));
        expectSpoken(request.dialog, "the question of 断开");
        EXPECT_EQ(request.dialog->windowTitle(), MessageBox::kindTitle(2));
        auto *content = request.dialog->findChild<QLabel *>(QStringLiteral("lb_content"));
        EXPECT_EQ(spokenAs(request.dialog, content), role(QAccessible::StaticText, request.text));
        return int(MessageBox::ResultCancel);
    };
    rowButton("connectBtn")->click();
    EXPECT_TRUE(asked);
    ASSERT_TRUE(workspace(1) && workspace(1)->isConnected()) << "cancelled, the sensor stays connected";
    tabs->setCurrentIndex(1);

    // The dialogs of the window's own bar, each named as its title strip says.
    QStringList opened;
    answer = [&](const ModalRequest &request) {
        if (!request.dialog)
            return 1;
        opened << request.kind;
        request.dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(request.dialog));
        expectSpoken(request.dialog, qPrintable(request.kind));
        if (request.kind == QLatin1String("ProjectManagePage")) {
            EXPECT_EQ(request.dialog->windowTitle(), inLanguage("ProjectManagePage", "方案管理"));
        }
        if (request.kind == QLatin1String("SensorSetting")) {
            // The password lock is an on/off switch.
            auto *lock = request.dialog->findChild<QRadioButton *>(QStringLiteral("radioButton"));
            EXPECT_TRUE(spokenAs(request.dialog, lock).startsWith(QString::number(int(QAccessible::CheckBox))))
                << spokenAs(request.dialog, lock).toStdString();
        }
        return 0;
    };
    for (const char *button : { "pushButton_projectManager", "pushButton_SensorSetting" })
        window->findChild<QPushButton *>(QLatin1String(button))->click();
    EXPECT_EQ(opened, QStringList({ "ProjectManagePage", "SensorSetting" }));

    // The wizard: its camera step's fields, the add-tool dialog, the output step's custom logic editor.
    answer = [](const ModalRequest &) { return 1; };
    inWorkspace<QPushButton>("pushButton_edit_current_template")->click();
    wizard = dynamic_cast<SettingManagePage *>(workspace(1)->settingWizard());
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 1; }, 5000)) << boxes.join('|').toStdString();
    ASSERT_TRUE(wizardTakesAClick());
    previousButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 0; }, 5000)) << boxes.join('|').toStdString();
    expectSpoken(window.get(), "the camera step");
    for (int step : { 1, 2 }) {
        ASSERT_TRUE(wizardTakesAClick());
        nextButton()->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == step; }, 5000)) << step;
    }
    bool chose = false;
    answer = [&](const ModalRequest &request) {
        if (request.kind != QLatin1String("ToolSelectDialog"))
            return 1;
        chose = true;
        request.dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(request.dialog));
        expectSpoken(request.dialog, "the add-tool dialog");
        EXPECT_EQ(request.dialog->windowTitle(), inLanguage("ToolSelectDialog", "添加工具"));
        return 0;
    };
    ToolSettingPage *tools = wizard->toolPage();
    tools->toolList()->findChild<QPushButton *>("pushButton_tools")->click();
    EXPECT_TRUE(chose);

    // A line find tool's page, with the kit's painted sliders.
    answer = [](const ModalRequest &request) {
        return request.kind == QLatin1String("ToolSelectDialog")
            ? clickTheTile(request, int(XEnum::ToolType::ShapeFindLine))
            : 1;
    };
    tools->toolList()->findChild<QPushButton *>("pushButton_tools")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 1; }, 5000)) << boxes.join('|').toStdString();
    expectSpoken(window.get(), "a line find tool's page");
    bool sliderSaid = false;
    for (SingleSlider *slider : tools->toolEditor()->findChildren<SingleSlider *>()) {
        if (slider->isVisible())
            sliderSaid
                = sliderSaid || spokenAs(window.get(), slider).startsWith(QString::number(int(QAccessible::Slider)));
    }
    EXPECT_TRUE(sliderSaid) << "no slider of the page said as a slider";
    answer = [](const ModalRequest &) { return 1; };
    hostButton(tools->toolEditor(), "pushButton_cancel")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tools->currentIndex() == 0; }, 5000)) << boxes.join('|').toStdString();

    answer = [](const ModalRequest &) { return 1; };
    ASSERT_TRUE(wizardTakesAClick());
    nextButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 3; }, 5000)) << boxes.join('|').toStdString();
    ASSERT_TRUE(takeShownStep());
    shown<QPushButton>("pushButton_extension_setting_1")->click();
    openFirstRowDetail("radButton_custom_logical", "tableWidget_custom_logic");
    ASSERT_FALSE(HasFatalFailure());
    expectSpoken(window.get(), "the custom logic editor");
    // Its buttons are buttons, its rows' three choices in the tree.
    EXPECT_EQ(spokenAs(window.get(), shown<QPushButton>("pushButton_custom_logical_clear")),
              role(QAccessible::Button, inLanguage("CustomWidget", "清除")));
    auto *associations = shown<QTableWidget>("tableWidget_associate_tools");
    ASSERT_GE(associations->rowCount(), 1);
    EXPECT_EQ(spokenAs(window.get(), cellRadio(associations, 0, 4, "radioReverseUse")).section(' ', 0, 0),
              QString::number(int(QAccessible::RadioButton)));
    window->switchLanguage(0, false);
}

INSTANTIATE_TEST_SUITE_P(Languages, ProgramSpokenTest, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::string(info.param == 0 ? "zh" : info.param == 1 ? "en" : "jp");
                         });

} // namespace
} // namespace kavrin::test
