// Main window frame: logo scaling, maximise button state, waiting mask, language switch and menu.
#include "app/mainform.h"
#include "builttranslations.h"
#include "comm/networkaccess.h"
#include "core/programfolder.h"
#include "discovery/devicelistfixture.h"
#include "firmware/firmupgragebox.h"
#include "firmware/formbatchupgradingbase.h"
#include "model/commondata.h"
#include "model/configdata.h"
#include "projects/importprojectdialog.h"
#include "projects/projectmanagepage.h"
#include "projects/schemeitems.h"
#include "support/private_network.h"
#include "widgets/appstyle.h"
#include "widgets/filechooser.h"
#include "widgets/modalexec.h"
#include "widgets/qframelesshelper.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest/QTest>

#include <memory>
#include <utility>

using kavrin::test::BuiltTranslations;

// A configured logo keeps its proportions and is fitted to a height of 32 pixels, and the
// configured title reaches both the title label and the window itself. The settings are saved
// before the window is built, because the window takes them up during its startup steps.
TEST(MainFormTest, scalesTheConfiguredLogoToTheTitleBarHeight)
{
    KAVRIN_REQUIRE_PRIVATE_NETWORK();
    const QString logo = core::programFolder() + "/logo200x100.png";
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(logo));
    CommonData::instance().setTitle("Line Control");
    CommonData::instance().setLogoImagePath(logo);
    CommonData::instance().save();

    MainForm window;
    // wait() counts only signals that arrive while it runs, so the startup steps have to finish
    // from the event loop after the constructor has returned. The window need not be shown for
    // that.
    QSignalSpy done(&window, &MainForm::signalStartupStepsDone);
    ASSERT_TRUE(done.wait(5000));
    auto *label = window.findChild<QLabel *>("label_logo");
    // The picture is 200 × 100, so at height 32 the width becomes 32 × 200 / 100 = 64.
    EXPECT_EQ(label->size(), QSize(64, 32));
    EXPECT_EQ(window.findChild<QLabel *>("label_title")->text(), QStringLiteral("Line Control"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Line Control"));
}

// The button's menu_type property names what a press would do next: "maxsize" for a normal window,
// "restore" for a maximised one.
TEST(MainFormTest, maximiseButtonFollowsTheWindowState)
{
    KAVRIN_REQUIRE_PRIVATE_NETWORK();
    MainForm window;
    auto *max = window.findChild<QPushButton *>("pb_max");
    EXPECT_EQ(max->property("menu_type").toString(), QStringLiteral("maxsize"));
    // The helper's signal is emitted by hand and the window itself is never maximised, so the
    // property has to follow the signal's argument and not the window's real state.
    Q_EMIT window.framelessHelper()->maximizedChanged(true);
    EXPECT_EQ(max->property("menu_type").toString(), QStringLiteral("restore"));
    Q_EMIT window.framelessHelper()->maximizedChanged(false);
    EXPECT_EQ(max->property("menu_type").toString(), QStringLiteral("maxsize"));
}

// The text passed to showWaitingSpin decides whether the mask carries the disconnect button. The
// steps build on each other: a plain text first, then the VGR text, a press, and a plain text
// again on the same window.
TEST(MainFormTest, waitingMaskAddsTheVgrButtonOnlyForTheVgrText)
{
    KAVRIN_REQUIRE_PRIVATE_NETWORK();
    MainForm window;
    window.resize(1000, 700);
    window.show();
    auto *mask = window.findChild<QWidget *>("maskBoard");
    ASSERT_NE(mask, nullptr);
    window.showWaitingSpin("设置中", true);
    EXPECT_TRUE(mask->isVisible());
    // The mask starts at the window's origin and covers all of its 1000 × 700 pixels, title bar
    // included.
    EXPECT_EQ(mask->geometry(), QRect(0, 0, 1000, 700));
    // The button is looked up by its text on each call. findChildren also returns hidden widgets,
    // so a null result means that no such button exists yet, not merely that it is out of sight.
    const auto vgrButton = [&window] {
        for (QPushButton *b : window.findChildren<QPushButton *>()) {
            if (b->text() == QStringLiteral("断开VGR连接"))
                return b;
        }
        return static_cast<QPushButton *>(nullptr);
    };
    EXPECT_EQ(vgrButton(), nullptr);
    window.showWaitingSpin(QString(), false);
    EXPECT_FALSE(mask->isVisible());

    window.showWaitingSpin("VGR连接中", true);
    QPushButton *button = vgrButton();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    QSignalSpy disconnect(&window, &MainForm::signalDisconnectVGR);
    // One press has three effects: the signal goes out once, the mask closes and the button hides,
    // without a showWaitingSpin(…, false) from the caller.
    button->click();
    EXPECT_EQ(disconnect.count(), 1);
    EXPECT_FALSE(mask->isVisible());
    EXPECT_FALSE(button->isVisible());
    // isVisible() is also false for a widget under a hidden parent, so the mask is brought up
    // again with another text to show that the button itself stays hidden. The pointer is still
    // used here, so the button must be hidden and not deleted.
    window.showWaitingSpin("检查中", true);
    EXPECT_FALSE(button->isVisible());
}

// A wait on a sensor under the mask: once it has lasted the offer's delay, the mask shows 取消等待 below its spinner,
// in the window's language and wide enough for its words at the window sizes of both screens; the press ends the
// waits, and the button goes with the mask and with the last wait. Grabbed to KAVRIN_GALLERY_DIR when it is set.
TEST(MainFormTest, theMaskOffersToEndAWaitOnASensorOnceItHasLastedTheDelay)
{
    KAVRIN_REQUIRE_PRIVATE_NETWORK();
    BuiltTranslations translations;
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    MainForm::Timing timing;
    timing.endWaitOfferMs = 300;
    // The timing is static and shared by all main windows. It is set just before this window is
    // built and put back right after, so windows built later get the default delay again.
    MainForm::setTiming(timing);
    MainForm window;
    MainForm::setTiming(MainForm::Timing());
    window.resize(1440, 900);
    window.show();
    QTemporaryDir fallback;
    const QString pictures = kittest::galleryRoot(fallback);
    auto *button = window.findChild<QPushButton *>("pushButton_endWait");
    ASSERT_NE(button, nullptr);

    // The mask without a wait on a sensor offers nothing, however long it shows.
    window.showWaitingSpin("设置中", true);
    // Three times the delay, 900 ms here, gives a wrongly started offer ample time to appear.
    QTest::qWait(3 * timing.endWaitOfferMs); // nothing may show within this time
    EXPECT_FALSE(button->isVisible());
    window.showWaitingSpin(QString(), false);

    // Counts calls of the wait's callback. The callback stands for the wait being ended from the
    // mask; the object's own destruction is not meant to call it, which the last check of this
    // counter proves.
    int ends = 0;
    auto wait = std::make_unique<NetworkAccess::OpenWait>([&] { ++ends; });
    window.showWaitingSpin("请等待", true);
    // The wait was opened a moment ago, so its 300 ms have not passed and the mask comes up
    // without the button.
    EXPECT_FALSE(button->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return button->isVisible(); }, 5000));
    const char *const names[] = { "zh", "en", "jp" };
    const char *const texts[] = { "取消等待", "Stop waiting", "応答待ちを中止" };
    // The numbers are language indexes and also pick the entry of names and texts: 0 Chinese, 1
    // English, 2 Japanese. Chinese comes last, so the window is back in it for the steps after the
    // loop.
    for (int language : { 1, 2, 0 }) {
        ASSERT_TRUE(window.switchLanguage(language, false));
        // A switch only posts the LanguageChange events. They are delivered here by hand, for all
        // receivers, because no event loop runs between the switch and the checks; without this
        // the button would still show the old words.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        for (const QSize size : { QSize(1024, 640), QSize(1440, 900) }) {
            SCOPED_TRACE(
                QStringLiteral("%1 %2x%3").arg(names[language]).arg(size.width()).arg(size.height()).toStdString());
            window.resize(size);
            QCoreApplication::processEvents();
            EXPECT_EQ(button->text(), QString::fromUtf8(texts[language]));
            // At least the width of its size hint, so the longest of the three texts is not cut
            // after a live switch.
            EXPECT_GE(button->width(), button->sizeHint().width());
            // The tolerance of one pixel covers the rounding when an odd difference of widths is
            // halved.
            EXPECT_NEAR(button->x() + button->width() / 2.0, size.width() / 2.0, 1.0);
            // Integer arithmetic: a height of 640 puts the button at 384, a height of 900 at 540.
            EXPECT_EQ(button->y(), size.height() * 3 / 5);
            // Below the spinner's ring and its text.
            QWidget *spinner = window.findChild<QWidget *>("maskBoard")->findChild<QWidget *>();
            ASSERT_NE(spinner, nullptr);
            // Mapping the point at the spinner's full height gives the first row below it in
            // window coordinates. The low window of 640 is the tight case, where a fixed fraction
            // of the height comes closest to the spinner.
            EXPECT_GE(button->y(), spinner->mapTo(&window, QPoint(0, spinner->height())).y());
            EXPECT_TRUE(window.grab().save(QDir(pictures).filePath(QStringLiteral("wait_mask_end_wait_%1_%2x%3.png")
                                                                       .arg(names[language])
                                                                       .arg(size.width())
                                                                       .arg(size.height()))));
        }
    }

    // It goes with the mask and comes back with it while the wait lasts; the press ends the wait once.
    window.showWaitingSpin(QString(), false);
    EXPECT_FALSE(button->isVisible());
    window.showWaitingSpin("请等待", true);
    // The wait has already lasted its delay, so the button is back at once with the mask and does
    // not count another 300 ms.
    EXPECT_TRUE(button->isVisible());
    button->click();
    EXPECT_EQ(ends, 1);
    // The press withdraws the offer although the OpenWait object still exists; the object is
    // released only on the next step.
    EXPECT_FALSE(button->isVisible());
    wait.reset();

    // The next wait is offered after its own delay, and its end takes the button away.
    auto next = std::make_unique<NetworkAccess::OpenWait>([&] { ++ends; });
    // The mask is still up from the previous step, so the delay is counted from the opening of the
    // new wait and not from the showing of the mask.
    EXPECT_FALSE(button->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return button->isVisible(); }, 5000));
    next.reset();
    EXPECT_FALSE(button->isVisible());
    // Still 1 from the press: a wait that finishes by itself takes the button away without running
    // its callback.
    EXPECT_EQ(ends, 1);
    window.showWaitingSpin(QString(), false);
}

// A language can be chosen only when its file lies in the translations folder, and a refused
// switch leaves the stored index as it was. Index 0 is Chinese, 1 English and 2 Japanese.
TEST(MainFormTest, languageSwitchNeedsItsTranslationFile)
{
    KAVRIN_REQUIRE_PRIVATE_NETWORK();
    CommonData::instance().setLanguageIndex(0);
    MainForm window;
    EXPECT_FALSE(window.switchLanguage(1, true));
    EXPECT_EQ(CommonData::instance().getLanguageIndex(), 0);

    const QString folder = core::programFolder() + "/resource/translations";
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile english(folder + "/translator_en.qm");
    // Opening for writing creates the file and leaves it empty. QTranslator cannot load an empty
    // file, so the switch that succeeds below depends on the file being there and not on what it
    // holds.
    ASSERT_TRUE(english.open(QIODevice::WriteOnly));
    english.close();
    // Only the English file exists now, so Japanese is still refused: each language is checked for
    // its own file.
    EXPECT_FALSE(window.switchLanguage(2, true));
    EXPECT_TRUE(window.switchLanguage(1, true));
    EXPECT_EQ(CommonData::instance().getLanguageIndex(), 1);
    // CommonData is one object for the whole process, so the index goes back to Chinese for the
    // tests that follow.
    CommonData::instance().setLanguageIndex(0);
}

// Goes through the menu's actions rather than switchLanguage, so the connection from the action to
// the switch is covered too, along with the storing of the chosen index.
TEST(MainFormTest, languageMenuShowsChineseTextsInEnglishAndJapanese)
{
    KAVRIN_REQUIRE_PRIVATE_NETWORK();
    BuiltTranslations translations;
    CommonData::instance().setLanguageIndex(0);
    MainForm window;
    // These pointers are fetched once and read after each switch, so a switch has to change the
    // texts of the existing widgets and must not rebuild them.
    auto *devices = window.findChild<QPushButton *>("pushButton_devices_manager");
    auto *table = window.findChild<QTableWidget *>("twDev");
    auto *about = window.findChild<QAction *>("about_this");
    ASSERT_TRUE(devices && table && about);
    // An ASSERT inside this lambda leaves only the lambda, not the test. If an action is missing,
    // the checks after the call still run and fail with the old language's texts.
    const auto choose = [&window](const char *name) {
        QAction *action = window.findChild<QAction *>(name);
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange); // the application posts them
    };
    const struct
    {
        const char *action;
        int index;
        const char *button;
        const char *header;
        const char *about;
    } cases[] = { { "language_setting_en", 1, "Devices", "Name", "About" },
                  { "language_setting_jp", 2, "デバイス管理", "名前", "バージョン情報" },
                  { "language_setting_cn", 0, "设备管理", "名称", "关于" } };
    // The last case chooses Chinese, which also leaves the shared language index at 0 for later
    // tests.
    for (const auto &c : cases) {
        choose(c.action);
        EXPECT_EQ(CommonData::instance().getLanguageIndex(), c.index);
        EXPECT_EQ(devices->text(), QString::fromUtf8(c.button)) << c.action;
        EXPECT_EQ(table->horizontalHeaderItem(0)->text(), QString::fromUtf8(c.header)) << c.action;
        EXPECT_EQ(about->text(), QString::fromUtf8(c.about)) << c.action;
        // Each language keeps its own name, so a reader of none of the others still finds theirs.
        for (const auto &own :
             { std::pair { "language_setting_cn", "中文" }, std::pair { "language_setting_en", "English" },
               std::pair { "language_setting_jp", "日本語" } })
            EXPECT_EQ(window.findChild<QAction *>(own.first)->text(), QString::fromUtf8(own.second)) << c.action;
    }
}

// The state of a listed sensor is a word already written in some language, so each switch has to
// turn that word into the new language's one without a new reply from the sensor.
TEST(MainFormTest, deviceStatesTakeTheWordsOfEachLanguageAcrossSwitches)
{
    KAVRIN_REQUIRE_PRIVATE_NETWORK();
    BuiltTranslations translations;
    devicelist::installPcAdapters();
    CommonData::instance().setLanguageIndex(0);
    MainForm window;
    window.deviceList()->slotRcvDataFromUdp(devicelist::Sensor().reply());
    // The label is searched for on each call, since a redraw may replace the row's widgets and a
    // kept pointer could dangle. A missing label gives an empty string, which fails the comparison
    // instead of crashing.
    const auto shownState = [&window] {
        auto *label = window.findChild<QLabel *>("labStatusScript");
        return label ? label->text() : QString();
    };
    ASSERT_EQ(shownState(), QStringLiteral("空闲"));
    // The order matters: Japanese is reached from Chinese and then from English, and English and
    // Chinese are each reached from Japanese. A translation that recognised only the Chinese words
    // would fail at the second step.
    const struct
    {
        int index;
        const char *idle;
    } cases[] = { { 2, "待機中" }, { 1, "Idle" }, { 2, "待機中" }, { 0, "空闲" } };
    for (const auto &c : cases) {
        ASSERT_TRUE(window.switchLanguage(c.index, false));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // The row's state follows at once, before the sensor answers again.
        EXPECT_EQ(shownState(), QString::fromUtf8(c.idle)) << c.index;
        // Column 3 of the row's texts holds the state as well, and it has to agree with the label
        // shown in the cell.
        EXPECT_EQ(window.deviceList()->rowTexts().value(0).value(3), QString::fromUtf8(c.idle));
    }
    platform::setAdapterSourceForTesting({});
}

// The list's own states, which the shared state words do not know: a legacy sensor's "unreachable" keeps its
// trailing blank (and so its own message on connect), and an offline sensor stays offline.
TEST(MainFormTest, legacyAndOfflineStatesTakeTheirOwnWordsOfTheNewLanguage)
{
    KAVRIN_REQUIRE_PRIVATE_NETWORK();
    BuiltTranslations translations;
    devicelist::installPcAdapters();
    CommonData::instance().setLanguageIndex(0);
    MainForm window;
    FormEquipmentlist *list = window.deviceList();
    // With the timer stopped, the ticks called by hand below are the only ones, so neither
    // sensor's state can change at an unexpected moment.
    list->ageingTimer()->stop();
    devicelist::Sensor gone;
    list->slotRcvDataFromUdp(gone.reply());
    // The loop runs OfflineAfterTicks + 1 times, one tick past the limit. The legacy sensor is
    // added only afterwards, so it is not aged with the first one.
    for (int tick = 0; tick <= FormEquipmentlist::OfflineAfterTicks; ++tick)
        list->ageDevices();
    devicelist::Sensor legacy;
    legacy.ip = QStringLiteral("192.0.2.12");
    legacy.mac = QStringLiteral("00:11:22:33:44:02");
    legacy.serial = QStringLiteral("SN0002");
    // Undefined is not the same as null: QJsonObject drops a key whose value is undefined, while
    // null would be stored as a value.
    legacy.ipReq = QJsonValue(QJsonValue::Undefined);
    list->slotRcvDataFromUdp(legacy.reply());
    const auto shownStates = [list] {
        return QStringList { list->rowTexts().value(0).value(FormEquipmentlist::StateColumn),
                             list->rowTexts().value(1).value(FormEquipmentlist::StateColumn) };
    };
    // Row 0 is the sensor that went offline and row 1 the legacy one, in the order they were
    // found. The blank after the second word is part of the comparison.
    ASSERT_EQ(shownStates(), QStringList({ QStringLiteral("离线"), QStringLiteral("不可达 ") }));
    // Reads the device records, whereas shownStates reads the rows. Both are compared after a
    // switch, because a row redrawn from an old record would fall back to the previous language.
    const auto storedStates = [list] {
        QStringList states;
        for (const EquipmentInfo &device : list->equipmentList())
            states.append(device.statusText());
        return states;
    };
    auto *table = list->findChild<QTableWidget *>(QStringLiteral("twDev"));
    ASSERT_TRUE(table);
    // Looks the button up afresh for each check, because a newly found sensor redraws the rows and
    // may replace the cell's widget.
    const auto offlineConnect = [table] {
        QWidget *cell = table->cellWidget(0, FormEquipmentlist::ConnectColumn);
        return cell ? cell->findChild<QPushButton *>(QStringLiteral("connectBtn")) : nullptr;
    };
    ASSERT_TRUE(offlineConnect());
    ASSERT_FALSE(offlineConnect()->isEnabled());

    ASSERT_TRUE(window.switchLanguage(1, false));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QStringList english { QStringLiteral("Offline"), QStringLiteral("Unreachable ") };
    EXPECT_EQ(shownStates(), english);
    // The records hold the new words at once, before the next ageing tick: a sensor found now redraws every row
    // from them, and the offline sensor's button stays disabled.
    EXPECT_EQ(storedStates(), english);
    // Address, MAC and serial number all differ from the two listed sensors, so this reply adds a
    // third row instead of refreshing one of theirs.
    devicelist::Sensor newcomer;
    newcomer.ip = QStringLiteral("192.0.2.13");
    newcomer.mac = QStringLiteral("00:11:22:33:44:03");
    newcomer.serial = QStringLiteral("SN0003");
    list->slotRcvDataFromUdp(newcomer.reply());
    // Only the first two rows are read here, so the newcomer's own state does not enter the
    // comparison.
    EXPECT_EQ(shownStates(), english);
    ASSERT_TRUE(offlineConnect());
    EXPECT_FALSE(offlineConnect()->isEnabled()) << "an offline sensor cannot be connected";

    // A second switch straight after the first.
    ASSERT_TRUE(window.switchLanguage(2, false));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QStringList japanese { QStringLiteral("オフライン"), QStringLiteral("到達不能 ") };
    EXPECT_EQ(shownStates(), japanese);
    // There are three records by now; mid(0, 2) leaves out the newcomer and keeps the offline and
    // the legacy sensor.
    EXPECT_EQ(storedStates().mid(0, 2), japanese);
    platform::setAdapterSourceForTesting({});
    CommonData::instance().setLanguageIndex(0);
}

TEST(MainFormTest, sensorsFoundAfterSwitchingToEnglishOfferConnect)
{
    KAVRIN_REQUIRE_PRIVATE_NETWORK();
    BuiltTranslations translations;
    devicelist::installPcAdapters();
    // The index is set before the window is built, so the window starts in English and no switch
    // or LanguageChange event is involved.
    CommonData::instance().setLanguageIndex(1);
    MainForm window;
    window.deviceList()->slotRcvDataFromUdp(devicelist::Sensor().reply());
    auto *connect = window.findChild<QPushButton *>("connectBtn");
    auto *enter = window.findChild<QPushButton *>("enterBtn");
    ASSERT_TRUE(connect && enter);
    EXPECT_EQ(connect->text(), QStringLiteral("Connect"));
    // The property must mark the button as the one for connecting even though the state word is
    // English; a decision made by comparing with the Chinese word would go wrong here.
    EXPECT_EQ(connect->property("myPushButton").toString(), QStringLiteral("in"));
    // The window is never shown, so isVisible() would be false for every widget in it. isHidden()
    // tells whether the button itself was hidden.
    EXPECT_TRUE(enter->isHidden()) << "the return button belongs to connected sensors";
    EXPECT_EQ(window.deviceList()->equipmentList().value(0).statusText(), QStringLiteral("Idle"));
    platform::setAdapterSourceForTesting({});
    CommonData::instance().setLanguageIndex(0);
}

// Qt's own dialogs speak the window's language: a file dialog's buttons in Chinese, English and Japanese.
TEST(MainFormTest, qtsOwnDialogsFollowTheLanguage)
{
    KAVRIN_REQUIRE_PRIVATE_NETWORK();
    BuiltTranslations translations;
    CommonData::instance().setLanguageIndex(0);
    MainForm window;
    const struct
    {
        int index;
        const char *cancel;
    } cases[] = { { 0, "取消" }, { 2, "キャンセル" }, { 1, "Cancel" }, { 0, "取消" } };
    for (const auto &c : cases) {
        ASSERT_TRUE(window.switchLanguage(c.index, false));
        // A new dialog is made after each switch and takes its texts while it is built, so no
        // posted events need delivering here.
        QFileDialog dialog(&window);
        // A native dialog would be drawn by the system and offer no button box to look into.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto *buttons = dialog.findChild<QDialogButtonBox *>();
        ASSERT_NE(buttons, nullptr);
        ASSERT_NE(buttons->button(QDialogButtonBox::Cancel), nullptr);
        // The ampersand that marks the keyboard shortcut is removed, since its presence and place
        // differ between translations.
        EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
                  QString::fromUtf8(c.cancel))
            << c.index;
    }
    window.switchLanguage(0, false);
}

// The file dialogs of a project import, of a project export (one project to a file, several to a folder) and of a
// firmware upgrade (one sensor, and the batch dialog, itself inside the window) as the program opens them, and of the
// program's file and folder choosers, at the two
// screen sizes and in each language after a live switch: their titles, filters and Qt's own words in the window's
// language, and their lists dark like the window, every text readable, a place of a long name in the side bar too.
TEST(MainFormTest, theFileDialogsSpeakTheLanguageAndWearTheDarkLook)
{
    KAVRIN_REQUIRE_PRIVATE_NETWORK();
    BuiltTranslations translations;
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    CommonData::instance().setLanguageIndex(0);
    MainForm window;
    QTemporaryDir folder; // the empty folder the dialogs show
    QTemporaryDir placeOfALongName(QDir::tempPath() + QStringLiteral("/Projects-of-line-7-XXXXXX"));
    QTemporaryDir fallback;
    const QString pictures = kittest::galleryRoot(fallback); // KAVRIN_GALLERY_DIR keeps them
    const char *const names[] = { "zh", "en", "jp" };
    struct Expected
    {
        const char *title;
        const char *filter; // "" for a folder
    };
    const struct
    {
        int index;
        Expected importing, exporting, exportingSeveral, firmware, firmwareBatch;
    } cases[] = { { 2,
                    { "ファイルを選択", "プロジェクト (*.projs)" },
                    { "ファイルを保存", "プロジェクト (*.projs)" },
                    { "フォルダーを選択", "" },
                    { "ファームウェア更新ファイルを選択してください", "ファームウェア更新ファイル (*.gta)" },
                    { "ファームウェア更新ファイルを選択してください", "" } },
                  { 1,
                    { "Choose files", "Project (*.projs)" },
                    { "Save file", "Project (*.projs)" },
                    { "Choose folder", "" },
                    { "Please choose a firmware update file", "Firmware update file (*.gta)" },
                    { "Please choose a firmware update file", "" } },
                  { 0,
                    { "选择文件", "方案 (*.projs)" },
                    { "保存文件", "方案 (*.projs)" },
                    { "选择文件夹", "" },
                    { "请选择固件升级文件", "固件升级文件 (*.gta)" },
                    { "请选择固件升级文件", "" } } };
    // One configuration with a single project is enough for both exports: the page lists it, and
    // the Uuid finds its row again.
    auto config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    ProjectIndex project;
    project.Uuid = QStringLiteral("{5a1f3c8e-0b2d-4e6f-9a7c-1d3e5f7a9b0c}");
    project.Name = QStringLiteral("Line");
    project.SerialNumber = 1;
    config->updateProjectIndexList({ project });
    // The window starts in Chinese and goes through Japanese and English back to Chinese, so each
    // set of texts is reached by a live switch.
    for (const auto &c : cases) {
        ASSERT_TRUE(window.switchLanguage(c.index, false));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        for (const QSize screen : { QSize(1366, 768), QSize(1920, 1080) }) {
            // The window as the program sizes it on that screen; the dialog opens at its own size over it.
            window.resize(screen.width() > 1366 ? QSize(1440, 900) : QSize(1024, 640));
            // Opens the program's file dialog by clicking, and looks at it as the user gets it.
            const auto look = [&](const char *which, const Expected &expected, const std::function<void()> &open) {
                SCOPED_TRACE(QStringLiteral("%1 %2 %3x%4")
                                 .arg(QLatin1String(which), QLatin1String(names[c.index]))
                                 .arg(screen.width())
                                 .arg(screen.height())
                                 .toStdString());
                // Filled in while the dialog is open and compared after open() has returned, when
                // the dialog may no longer exist.
                QString title;
                QStringList filters;
                QString lookIn;
                QRgb listFace = 0;
                bool asked = false;
                // Stands in for the user whenever a dialog would block. It can be entered twice
                // for one open(): the batch upgrade dialog arrives first, its browse button is
                // pressed from in here, and that brings the file dialog as a second, nested
                // request.
                ModalExec::setAnswerProviderForTesting([&](const ModalRequest &request) {
                    auto *picker = qobject_cast<QFileDialog *>(request.dialog);
                    if (auto *upgrade = qobject_cast<FormBatchUpgradingBase *>(request.dialog)) {
                        // The batch dialog itself: inside the window, readable, and its own file dialog.
                        upgrade->show();
                        EXPECT_TRUE(QTest::qWaitForWindowExposed(upgrade));
                        // The window's area in global coordinates, as the position of a top-level
                        // dialog is global too.
                        const QRect inside(window.mapToGlobal(QPoint(0, 0)), window.size());
                        EXPECT_TRUE(inside.contains(QRect(upgrade->pos(), upgrade->size())))
                            << upgrade->x() << "," << upgrade->y() << " " << upgrade->width() << "x"
                            << upgrade->height();
                        EXPECT_TRUE(kavrin::test::saveReadableGrab(
                            upgrade,
                            QDir(pictures).filePath(QStringLiteral("firmware_batch_dialog_%1_%2.png")
                                                        .arg(QLatin1String(names[c.index]))
                                                        .arg(screen.width()))));
                        // cutTexts lists texts that do not fit their widgets. Comparing the joined
                        // list with "" makes a failure print the texts concerned.
                        EXPECT_EQ(kavrin::test::cutTexts(upgrade).join('\n').toStdString(), "");
                        upgrade->findChild<QPushButton *>(QStringLiteral("pushButton_browse_more"))->click();
                        return 0;
                    }
                    // Any other dialog is answered with 0 and leaves asked false, so a path that
                    // stops at a message box is caught by the check after open().
                    if (!picker)
                        return 0;
                    asked = true;
                    // The program's own dialog, in its language and look, never the system's.
                    EXPECT_TRUE(picker->testOption(QFileDialog::DontUseNativeDialog));
                    picker->setDirectory(folder.path());
                    // A place of a long name in the side bar, as a user's own folder has one.
                    picker->setSidebarUrls(picker->sidebarUrls() << QUrl::fromLocalFile(placeOfALongName.path()));
                    picker->show(); // at the size the program opens it with
                    EXPECT_TRUE(QTest::qWaitForWindowExposed(picker));
                    title = picker->windowTitle();
                    filters = picker->nameFilters();
                    if (auto *label = picker->findChild<QLabel *>(QStringLiteral("lookInLabel")))
                        lookIn = label->text();
                    if (auto *list = picker->findChild<QAbstractItemView *>(QStringLiteral("treeView"))) {
                        const QImage face = list->viewport()->grab().toImage();
                        // The folder is empty, so a point in the middle, four pixels above the
                        // lower edge, shows the list's bare background and not a row's text.
                        listFace = face.pixel(face.width() / 2, face.height() - 4);
                    }
                    EXPECT_TRUE(kavrin::test::saveReadableGrab(
                        picker,
                        QDir(pictures).filePath(QStringLiteral("%1_%2_%3.png")
                                                    .arg(QLatin1String(which), QLatin1String(names[c.index]))
                                                    .arg(screen.width()))));
                    // 0 is the value of QDialog::Rejected, so the dialog ends as if cancelled and
                    // no file is chosen.
                    return 0;
                });
                open();
                // The provider refers to local variables of this lambda, so it is removed before
                // the first ASSERT that could leave the lambda early.
                ModalExec::setAnswerProviderForTesting({});
                ASSERT_TRUE(asked);
                EXPECT_EQ(title, QString::fromUtf8(expected.title));
                // An expected filter of "" skips the check. That holds for the folder dialogs, the
                // batch upgrade and the two general choosers.
                if (*expected.filter) {
                    EXPECT_EQ(filters, QStringList { QString::fromUtf8(expected.filter) });
                }
                // Qt's own words: its translation of the language, English only in English.
                EXPECT_EQ(lookIn, QCoreApplication::translate("QFileDialog", "Look in:"));
                // translate() returns the source text when no translation is found, so the
                // comparison above would also pass with Qt's translation missing. This one demands
                // that the words differ from the English in Chinese and Japanese.
                EXPECT_EQ(lookIn == QLatin1String("Look in:"), c.index == 1) << lookIn.toStdString();
                EXPECT_LT(kavrin::test::relativeLuminance(listFace), 0.05)
                    << "a light list in the dark window: " << QColor(listFace).name().toStdString();
            };
            look("import", c.importing, [&] {
                ImportProjectDialog dialog(std::make_shared<ConfigData>(QStringLiteral("127.0.0.1")));
                dialog.findChild<QPushButton *>(QStringLiteral("pb_select_project"))->click();
            });
            // The page is built anew for each language and size, so it starts in single mode with
            // nothing marked.
            ProjectManagePage page(config, nullptr);
            page.initData();
            auto *list = page.findChild<QListWidget *>();
            ASSERT_NE(list, nullptr);
            QListWidgetItem *row = nullptr;
            for (int i = 0; i < list->count(); ++i) {
                // The row is found by its project's Uuid rather than by position, so other entries
                // in the list do not matter.
                auto *scheme = qobject_cast<SchemeItems *>(list->itemWidget(list->item(i)));
                if (scheme && scheme->projectIndex().Uuid == project.Uuid)
                    row = list->item(i);
            }
            ASSERT_NE(row, nullptr);
            list->setCurrentItem(row);
            look("export", c.exporting, [&] { page.findChild<QPushButton *>("pb_project_export")->click(); });
            // In batch mode the same export button works on the marked rows instead of the current
            // one and asks for a folder instead of a file.
            page.findChild<QPushButton *>("pb_batch")->setChecked(true);
            auto *mark = list->itemWidget(row)->findChild<QCheckBox *>();
            ASSERT_NE(mark, nullptr);
            // A click toggles the box, so it is made only when batch mode has not already marked
            // the row.
            if (!mark->isChecked())
                mark->click();
            look("export_several", c.exportingSeveral,
                 [&] { page.findChild<QPushButton *>("pb_project_export")->click(); });
            look("firmware", c.firmware, [&] {
                FirmUpgrageBox upgrade(QStringLiteral("127.0.0.1"), { "V1.0.0", "MXC", "Line" }, &window);
                upgrade.show();
                EXPECT_TRUE(QTest::qWaitForWindowExposed(&upgrade));
                EXPECT_TRUE(
                    kavrin::test::saveReadableGrab(&upgrade,
                                                   QDir(pictures).filePath(QStringLiteral("firmware_dialog_%1_%2.png")
                                                                               .arg(QLatin1String(names[c.index]))
                                                                               .arg(screen.width()))));
                EXPECT_EQ(kavrin::test::cutTexts(&upgrade).join('\n').toStdString(), "");
                upgrade.findChild<QPushButton *>(QStringLiteral("pushButton_browers"))->click();
            });
            // The choosers the picture pages, the calibration import and the picture saving ask through.
            const Expected chosen { "打开图像", "" };
            // The caller supplies this title, so it stays the same in all three languages while
            // Qt's own words in the dialog still have to follow the switch.
            look("open_files", chosen,
                 [&] { FileChooser::getOpenFileNames(&window, QString::fromUtf8(chosen.title), QString()); });
            look("open_folder", chosen,
                 [&] { FileChooser::getExistingDirectory(&window, QString::fromUtf8(chosen.title), folder.path()); });
            // Started from the window's menu action, so the batch dialog is opened by the program
            // itself and then handled in the answer provider above.
            look("firmware_batch", c.firmwareBatch, [&] {
                for (QAction *action : window.findChildren<QAction *>()) {
                    if (action->objectName() == QLatin1String("batch_upgrade"))
                        action->trigger();
                }
            });
        }
    }
    // The style sheet belongs to the whole application, so it is cleared for the tests that
    // follow.
    qApp->setStyleSheet(QString());
}
