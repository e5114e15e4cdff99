// Walks by hand through the whole program over the emulated sensor, every picture kept in KAVRIN_WALK_DIR and read
// by the look checks: the device list with a sensor of an older firmware beside it, the run monitor (its settings,
// one, four, six, nine and twelve views before any result, with an OK and an NG pushed, after a live language switch),
// project management after a live switch with an export and an import, the firmware upgrade dialogs, opened once 断开
// has closed the workspace, the menu bar's dialogs, and the setting wizard with every tool the add-tool dialog offers,
// its camera step also scrolled to its end. Skipped without KAVRIN_WALK_DIR; run it under Xvfb on xcb at each screen
// size, e.g.
//     KAVRIN_WALK_DIR=walk KAVRIN_WALK_LANGUAGE=2 scripts/netns tests/support/netns-each
//         tests/support/xvfb-each 1366x768 build/bin/app_programwalk_test
#include "programlook.h"
#include "wizardstepfixture.h"

#include "model/commondata.h"
#include "monitor/formmonitorsetting.h"
#include "monitor/monitordata.h"
#include "monitor/monitorwindow.h"
#include "monitor/singlepage.h"
#include "support/facecontrast.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QJsonDocument>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

namespace kavrin::test {
namespace {

class ProgramWalkTest : public WizardStepTest
{
protected:
    // KAVRIN_WALK_MODEL names the emulated sensor's model (MZA for the second family).
    ProgramWalkTest()
    {
        if (qEnvironmentVariableIsSet("KAVRIN_WALK_MODEL"))
            sensorModel = qEnvironmentVariable("KAVRIN_WALK_MODEL");
    }
    static QString folder() { return qEnvironmentVariable("KAVRIN_WALK_DIR"); }
    QString screenName() const
    {
        const QSize screen = QGuiApplication::primaryScreen()->size();
        return QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
    }
    // The widget's picture once it stops changing: the queued work, layouts and renders it waits for are taken in.
    // A picture that keeps changing (a running sensor's) is taken as it is after three seconds.
    void grab(QWidget *widget, const QString &name)
    {
        QImage last;
        [[maybe_unused]] const bool still = QTest::qWaitFor(
            [&] {
                const QImage now = widget->grab().toImage();
                const bool same = !last.isNull() && now == last;
                last = now;
                return same;
            },
            3000);
        const QString path = QStringLiteral("%1/%2_%3_%4.png").arg(folder(), name, screenName(), languageName());
        EXPECT_TRUE(saveReadableGrab(widget, path)) << path.toStdString();
    }
    QString languageName() const
    {
        const int index = language;
        return QLatin1String(index == 0 ? "zh" : index == 1 ? "en" : "jp");
    }
    void SetUp() override
    {
        if (folder().isEmpty())
            GTEST_SKIP() << "a walk by hand: KAVRIN_WALK_DIR names the folder for its pictures";
        WizardStepTest::SetUp();
    }

    // The window at the size the screen gives it, in the language KAVRIN_WALK_LANGUAGE names (0 Chinese, 1 English,
    // 2 Japanese), with the sensor connected; that language.
    int startConnected()
    {
        QDir().mkpath(folder());
        const int start = qEnvironmentVariableIntValue("KAVRIN_WALK_LANGUAGE");
        const QSize screen = QGuiApplication::primaryScreen()->size();
        window->resize(screen.width() > 1366 ? QSize(1440, 900) : QSize(1024, 640));
        language = start;
        EXPECT_TRUE(window->switchLanguage(start, false));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        window->slotConnectDevice(sensorRecord(), true);
        if (!QTest::qWaitFor([&] { return workspace(1) && workspace(1)->isConnected() && !maskShown(); }, 60000))
            ADD_FAILURE() << "the sensor does not connect";
        return start;
    }

    int language = 0;
    // Shows the box a request names as its run shows it, and expects it to lie inside the program's window.
    void showInsideTheWindow(const ModalRequest &request)
    {
        request.dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(request.dialog));
        runQueuedWork();
        const QRect frame(window->mapToGlobal(QPoint(0, 0)), window->size());
        const QRect placed(request.dialog->mapToGlobal(QPoint(0, 0)), request.dialog->size());
        EXPECT_TRUE(frame.contains(placed)) << request.kind.toStdString() << " " << request.text.toStdString();
    }
    void chooseViews(int views)
    {
        answer = [this, views](const ModalRequest &request) {
            if (auto *settings = qobject_cast<FormMonitorSetting *>(request.dialog)) {
                settings->show();
                EXPECT_TRUE(QTest::qWaitForWindowExposed(settings));
                settings->findChild<QToolButton *>(QStringLiteral("toolButton_view%1").arg(views))->click();
                MonitorData::instance().setSlotIndex(sensorRecord(), 0);
                runQueuedWork();
                grab(settings, QStringLiteral("monitor_settings_%1views").arg(views));
            }
            return 1;
        };
    }
};

TEST_F(ProgramWalkTest, walk)
{
    ProgramLook look;
    const int start = startConnected();
    ASSERT_FALSE(HasFatalFailure());
    grab(window.get(), QStringLiteral("main"));
    tabs->setCurrentIndex(0);
    // Beside it a sensor of an older firmware, which answers only the older discovery: listed without a model, as
    // unreachable. The older request goes to the broadcast address, which a namespace of loopback alone does not
    // carry: the sensor answers each round of discovery as it would that request.
    emulator::SensorIdentity old = identity;
    old.name = QStringLiteral("Line-Sensor-legacy");
    old.serialNumber = QStringLiteral("SN0002");
    old.mac = QStringLiteral("00:1a:2b:3c:4d:02");
    const QHostAddress oldAddress(QStringLiteral("127.0.0.12"));
    QObject::connect(
        discovery.get(), &emulator::DiscoveryResponder::signalRequest, discovery.get(),
        [&, old, oldAddress](const QJsonObject &, const QString &requester) {
            discovery->sendDatagram(
                QJsonDocument(emulator::DiscoveryResponder::legacyReply(old)).toJson(QJsonDocument::Compact),
                oldAddress, QHostAddress(requester));
        });
    auto *rows = window->deviceList()->findChild<QTableWidget *>(QStringLiteral("twDev"));
    ASSERT_NE(rows, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rows->rowCount() == 2; }, 10000));
    grab(window.get(), QStringLiteral("devices"));
    tabs->setCurrentIndex(1);

    chooseViews(1);
    inWorkspace<QPushButton>("pushButton_monitor_setting")->click();
    inWorkspace<QPushButton>("pushButton_run_monitor")->click();
    auto *monitor = qobject_cast<MonitorWindow *>(MonitorData::instance().getMonitorWindow());
    ASSERT_NE(monitor, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(monitor));
    // Full screen as a window manager makes it; Xvfb has none.
    monitor->setGeometry(QGuiApplication::primaryScreen()->geometry());
    for (int views : { 1, 4, 6, 9, 12 }) {
        SinglePage *page = monitor->page(0);
        chooseViews(views);
        if (views != 1) {
            page->findChild<QPushButton *>("btn_monitor_default")->click();
            runQueuedWork();
            page = monitor->page(0);
        }
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return monitor->size() == QGuiApplication::primaryScreen()->size(); }, 3000))
            << views;
        grab(monitor, QStringLiteral("monitor_%1views_none").arg(views));
        page->findChild<QPushButton *>("btn_cycle_run")->click();
        auto *ng = page->findChild<QLabel *>("label_ok_ng");
        ASSERT_TRUE(QTest::qWaitFor([&] { return ng->property("bOk").toBool(); }, 10000));
        grab(monitor, QStringLiteral("monitor_%1views_ok").arg(views));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return ng->property("bOk").isValid() && !ng->property("bOk").toBool(); }, 10000));
        page->findChild<QPushButton *>("btn_stop_run")->click();
        grab(monitor, QStringLiteral("monitor_%1views_ng").arg(views));
    }
    language = start == 1 ? 2 : 1;
    ASSERT_TRUE(window->switchLanguage(language, false));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    runQueuedWork();
    grab(monitor, QStringLiteral("monitor_12views_switched_from_%1").arg(start));
    monitor->page(0)->findChild<QPushButton *>("btn_main_interface")->click();
    window->switchLanguage(0, false);
}

// The dialogs of the window's menu bar: sensor settings, communication and picture saving, each as it opens, each
// page of its own, and again after a live switch.
TEST_F(ProgramWalkTest, menuBarDialogs)
{
    ProgramLook look;
    const int start = startConnected();
    ASSERT_FALSE(HasFatalFailure());
    QString name;
    QStringList opened;
    answer = [&](const ModalRequest &request) {
        if (!request.dialog)
            return 1;
        showInsideTheWindow(request);
        opened.append(request.kind);
        grab(request.dialog, QStringLiteral("%1_%2").arg(name, request.kind));
        int page = 0;
        for (QPushButton *tab : request.dialog->findChildren<QPushButton *>()) {
            if (tab->isVisible() && tab->isCheckable() && tab->autoExclusive() && !tab->isChecked()) {
                tab->click();
                runQueuedWork();
                grab(request.dialog, QStringLiteral("%1_%2_page%3").arg(name, request.kind).arg(++page));
            }
        }
        return 0;
    };
    for (const int language : { start, start == 1 ? 2 : 1 }) {
        if (language != start) {
            this->language = language;
            ASSERT_TRUE(window->switchLanguage(language, false));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            runQueuedWork();
        }
        for (const char *button :
             { "pushButton_SensorSetting", "pushButton_CommuniSetting", "pushButton_image_save_setting" }) {
            name = QStringLiteral("menu_%1%2").arg(QLatin1String(button)).arg(language != start ? "_switched" : "");
            opened.clear();
            window->findChild<QPushButton *>(QLatin1String(button))->click();
            EXPECT_FALSE(opened.isEmpty()) << button << " opened nothing";
        }
    }
    window->switchLanguage(0, false);
}

// Project management after a live switch, an export and an import with their file dialogs and the boxes that follow,
// and both firmware upgrade dialogs with theirs.
TEST_F(ProgramWalkTest, archivesAndFirmware)
{
    ProgramLook look;
    QTemporaryDir files;
    QTemporaryDir placeOfALongName(QDir::tempPath() + QStringLiteral("/Projects-of-line-7-XXXXXX"));
    const int start = startConnected();
    ASSERT_FALSE(HasFatalFailure());

    // Every box is looked at as shown; a file dialog picks the file named for it, or is cancelled.
    QString pick;
    int shot = 0;
    std::function<void(QDialog *)> onPage;
    bool detailsShown = false;
    answer = [&](const ModalRequest &request) {
        if (!request.dialog)
            return 1;
        // A file dialog's side bar holds a place of a long name too, as a user's own folder.
        if (auto *picker = qobject_cast<QFileDialog *>(request.dialog))
            picker->setSidebarUrls(picker->sidebarUrls() << QUrl::fromLocalFile(placeOfALongName.path()));
        showInsideTheWindow(request);
        grab(request.dialog, QStringLiteral("box%1_%2").arg(++shot, 2, 10, QLatin1Char('0')).arg(request.kind));
        if (auto *picker = qobject_cast<QFileDialog *>(request.dialog)) {
            if (pick.isEmpty())
                return 0;
            picker->selectFile(pick);
            return int(QDialog::Accepted);
        }
        if (request.kind == QLatin1String("ImportDetailDialog")) {
            detailsShown = true;
            return 0;
        }
        if (request.kind == QLatin1String("message") && detailsShown)
            return 0;
        if (request.kind == QLatin1String("ProjectManagePage") && onPage) {
            const auto run = onPage;
            onPage = nullptr;
            run(request.dialog);
            return 1;
        }
        if (request.kind == QLatin1String("ImportProjectDialog")) {
            request.dialog->findChild<QPushButton *>("pb_select_project")->click();
            grab(request.dialog, QStringLiteral("box%1_import_chosen").arg(++shot, 2, 10, QLatin1Char('0')));
            request.dialog->findChild<QPushButton *>("pushButton_ok")->click();
            return int(QDialog::Accepted);
        }
        if (request.kind == QLatin1String("FirmUpgrageBox")
            || request.kind == QLatin1String("FormBatchUpgradingBase")) {
            for (QPushButton *button : request.dialog->findChildren<QPushButton *>()) {
                if (button->objectName().startsWith(QLatin1String("pushButton_brow")))
                    button->click();
            }
            return 0;
        }
        return 1;
    };

    bool managed = false;
    const auto manage = [&](QDialog *page) {
        managed = true;
        language = start == 1 ? 2 : 1;
        EXPECT_TRUE(window->switchLanguage(language, false));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        runQueuedWork();
        grab(page, QStringLiteral("projects_switched"));
        auto *list = page->findChild<QListWidget *>("listWidget_items");
        for (int i = 0; list && i < list->count(); ++i) {
            if (list->itemWidget(list->item(i))) {
                list->setCurrentItem(list->item(i));
                break;
            }
        }
        pick = files.filePath("walk.projs");
        page->findChild<QPushButton *>("pb_project_export")->click();
        grab(page, QStringLiteral("projects_exported"));
        page->findChild<QPushButton *>("pushButton_import")->click();
        grab(page, QStringLiteral("projects_imported"));
        page->findChild<QPushButton *>("pb_batch")->click();
        grab(page, QStringLiteral("projects_batch"));
    };
    onPage = manage;
    window->findChild<QPushButton *>("pushButton_projectManager")->click();
    EXPECT_TRUE(managed);

    pick.clear();
    tabs->setCurrentIndex(0);
    auto *upgrade = window->findChild<QPushButton *>("firmwareUpgradeBtn");
    ASSERT_NE(upgrade, nullptr);
    // The list holds the upgrade back while the sensor's workspace is open: 断开 first, as the user must.
    EXPECT_FALSE(upgrade->isEnabled());
    grab(window.get(), QStringLiteral("devices_connected"));
    window->findChild<QPushButton *>("connectBtn")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return upgrade->isEnabled(); }, 10000));
    grab(window.get(), QStringLiteral("devices_disconnected"));
    upgrade->click();
    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->objectName() == QLatin1String("batch_upgrade"))
            action->trigger();
    }
    window->switchLanguage(0, false);
}

// The setting wizard: its template and camera steps, the add-tool dialog, every tool the dialog offers added by its
// tile with its page as it opens, and the output step.
TEST_F(ProgramWalkTest, wizard)
{
    ProgramLook look;
    startConnected();
    ASSERT_FALSE(HasFatalFailure());
    answer = [](const ModalRequest &) { return 1; };
    inWorkspace<QPushButton>("pushButton_edit_current_template")->click();
    wizard = dynamic_cast<SettingManagePage *>(workspace(1)->settingWizard());
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 1; }, 5000)) << boxes.join('|').toStdString();
    grab(window.get(), QStringLiteral("wizard_template"));
    ASSERT_TRUE(wizardTakesAClick());
    wizard->findChild<QPushButton *>("pushButton_previous")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 0; }, 5000)) << boxes.join('|').toStdString();
    grab(window.get(), QStringLiteral("wizard_camera"));
    // The camera step scrolled to its end: the light trigger's switch and capture delay.
    QScrollArea *cameraColumn = nullptr;
    for (QWidget *p = inWorkspace<QWidget>("widget_lightSourceTrigger"); p && !cameraColumn; p = p->parentWidget())
        cameraColumn = qobject_cast<QScrollArea *>(p);
    ASSERT_NE(cameraColumn, nullptr);
    cameraColumn->verticalScrollBar()->setValue(cameraColumn->verticalScrollBar()->maximum());
    grab(window.get(), QStringLiteral("wizard_camera_end"));
    for (int step : { 1, 2 }) {
        ASSERT_TRUE(wizardTakesAClick());
        nextButton()->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == step; }, 5000))
            << step << " " << boxes.join('|').toStdString();
    }
    ToolSettingPage *tools = wizard->toolPage();
    grab(window.get(), QStringLiteral("wizard_tools"));

    // The types the dialog offers, as it shows them.
    const QList<int> types = offeredToolTypes(tools, [&](QDialog *dialog) {
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        runQueuedWork();
        QWidget *tabs = dialog->findChild<QWidget *>("widget_tool_option");
        int tab = 0;
        for (QPushButton *button : tabs ? tabs->findChildren<QPushButton *>() : QList<QPushButton *>()) {
            if (button->isHidden())
                continue;
            button->click();
            runQueuedWork();
            grab(dialog, QStringLiteral("wizard_addtool_tab%1").arg(++tab));
        }
    });
    ASSERT_FALSE(types.isEmpty());
    openEachToolPage(tools, types, [&](int type) {
        grab(window.get(), QStringLiteral("wizard_tool_%1").arg(XEnum::toQString(XEnum::ToolType(type))));
    });
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_TRUE(wizardTakesAClick());
    nextButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 3; }, 5000));
    grab(window.get(), QStringLiteral("wizard_output"));
    window->switchLanguage(0, false);
}

} // namespace
} // namespace kavrin::test
