// Start-up: window size per desktop, branding file failures and their messages and their look, the build's
// sealed branding file, stylesheet choice, the splash and the about box's texts and link.
#include "app/appresources.h"
#include "app/formabout.h"
#include "app/startup.h"
#include "core/fileencryption.h"
#include "core/passphrase.h"
#include "core/programfolder.h"
#include "core/utils_branding.h"
#include "widgets/appstyle.h"
#include "widgets/drvmessagebox.h"
#include "widgets/modalexec.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QSplashScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

namespace {

QJsonObject fullBranding(const QString &name)
{
    QJsonObject o;
    for (const char *key : { "Version", "LogoTopLeft", "LogoAboutBottom", "LogoAboutTop", "StartPage", "ReleaseTime",
                             "OfficialWebsite", "CopyrightInfo", "Style" })
        o.insert(QLatin1String(key), QString());
    o.insert(QStringLiteral("Name"), name);
    o.insert(QStringLiteral("ModelMap"), QJsonArray());
    return o;
}

class StartupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ModalExec::setAnswerProviderForTesting([this](const ModalRequest &request) {
            messages << request.text;
            EXPECT_EQ(request.icon, 1);
            EXPECT_EQ(request.buttons, 0);
            return 1;
        });
        QDir(startup::resourceFolder()).removeRecursively();
    }
    void TearDown() override
    {
        ModalExec::setAnswerProviderForTesting({});
        QDir(startup::resourceFolder()).removeRecursively();
    }

    // Writes the branding file; sealed with the default pass phrase unless raw.
    void writeBranding(const QByteArray &plain, bool raw = false)
    {
        QDir().mkpath(startup::resourceFolder());
        const QString target = startup::resourceFolder() + "/config.json";
        QFile::remove(target);
        if (raw) {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(plain);
            return;
        }
        QTemporaryDir dir;
        const QString source = dir.filePath("plain.json");
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(plain);
        file.close();
        FileEncryption crypt;
        crypt.setPaths(source, target).setKey(core::defaultPassPhrase()).setAesParams(0, 0, 2);
        ASSERT_EQ(crypt.encryptFile(), 0);
    }

    QStringList messages;
};

} // namespace

TEST(WindowSizeTest, scalesTheWindowWithTheDesktop)
{
    const struct
    {
        QSize desktop;
        QSize window;
    } cases[] = {
        { { 1920, 1080 }, { 1440, 900 } },
        { { 3840, 2160 }, { 2880, 1800 } },
        { { 1366, 768 }, { 1024, 640 } },
        { { 1280, 1024 }, { 1162, 726 } },
    };
    for (const auto &c : cases)
        EXPECT_EQ(startup::windowSizeFor(c.desktop), c.window) << c.desktop.width() << "x" << c.desktop.height();
}

TEST_F(StartupTest, brandingFailuresShowTheirMessageAndStop)
{
    QJsonObject lacksStyle = fullBranding("Kavrin");
    lacksStyle.remove("Style");
    const struct
    {
        const char *what;
        QByteArray file;
        bool raw;
        const char *message;
    } cases[] = {
        { "empty folder", QByteArray(), false, nullptr },
        { "plain JSON", QJsonDocument(fullBranding("Kavrin")).toJson(), true, "加载配置文件失败！" },
        { "garbage", QByteArray(200, 'x'), true, "加载配置文件失败！" },
        { "sealed array", "[1,2,3]", false, "加载配置文件失败！" },
        { "lacks a key", QJsonDocument(lacksStyle).toJson(), false, "配置文件错误，启动失败！" },
        { "empty name", QJsonDocument(fullBranding("")).toJson(), false, "配置文件错误，启动失败！" },
    };
    for (const auto &c : cases) {
        messages.clear();
        QDir(startup::resourceFolder()).removeRecursively();
        if (c.message)
            writeBranding(c.file, c.raw);
        else
            QDir().mkpath(startup::resourceFolder()); // a folder without the file: no development copy
        EXPECT_FALSE(startup::loadConfigFile()) << c.what;
        EXPECT_EQ(messages, QStringList { QString::fromUtf8(c.message ? c.message : "加载配置文件失败！") }) << c.what;
    }
}

// A warning of the start (another instance runs, the branding file fails) comes before the window's look is applied:
// it wears the program's look all the same, as a box of the running program does.
TEST_F(StartupTest, aWarningOfTheStartLooksAsTheRunningProgramsBoxes)
{
    initAppResources();
    qApp->setStyleSheet(QString());
    QImage picture;
    ModalExec::setAnswerProviderForTesting([&picture](const ModalRequest &request) {
        request.dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(request.dialog));
        picture = request.dialog->grab().toImage();
        request.dialog->hide();
        return 1;
    });
    const QString text = QStringLiteral("Kavrin正在运行中，请勿重复打开！");
    startup::showStartMessage(text);
    const QImage atTheStart = picture;
    ASSERT_FALSE(atTheStart.isNull());

    ASSERT_TRUE(kittest::applyAppStyleSheet());
    picture = QImage();
    DrvMessageBox::showMessage(nullptr, text, 1, 0, QString(), true);
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(atTheStart == picture) << "the box of the start is drawn otherwise than the running program's";
}

TEST_F(StartupTest, goodBrandingIsAppliedWithoutAMessage)
{
    QJsonObject custom = fullBranding("Acme Vision");
    custom.insert("Version", "9.9");
    writeBranding(QJsonDocument(custom).toJson());
    EXPECT_TRUE(startup::loadConfigFile());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(Utils::instance().name(), QStringLiteral("Acme Vision"));
    EXPECT_EQ(Utils::instance().version(), QStringLiteral("9.9"));
}

TEST_F(StartupTest, missingResourceFolderGetsTheBuildsBrandingFile)
{
    const QString development = startup::developmentBrandingFile();
    ASSERT_FALSE(development.isEmpty());
    ASSERT_TRUE(QFileInfo(development).isAbsolute());
    EXPECT_TRUE(startup::loadConfigFile());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(QFile::exists(startup::resourceFolder() + "/config.json"));
    EXPECT_EQ(Utils::instance().name(), QStringLiteral("Kavrin"));
}

TEST(StylesheetTest, builtInNameOrEmptyStyleTakesTheBuiltInSheet)
{
    EXPECT_EQ(startup::stylesheetResource("Kavrin", "dark"), ":/style/resources/style/stylesheet.qss");
    EXPECT_EQ(startup::stylesheetResource("Acme", ""), ":/style/resources/style/stylesheet.qss");
    EXPECT_EQ(startup::stylesheetResource("Acme", "dark"), ":/style/resources/style/dark.qss");
}

TEST(AboutBoxTest, opensOnlyHttpAndHttpsLinks)
{
    const struct
    {
        const char *text;
        bool openable;
    } cases[] = {
        { "https://www.example.com/kavrin", true },
        { "http://example.com", true },
        { "HTTPS://example.com/a?b=c", true },
        { "file:///etc/passwd", false },
        { "javascript:alert(1)", false },
        { "ftp://example.com", false },
        { "www.example.com", false },
        { "", false },
        { "http://", false },
    };
    for (const auto &c : cases)
        EXPECT_EQ(!FormAbout::openableWebSite(QString::fromLatin1(c.text)).isEmpty(), c.openable) << c.text;
}

TEST_F(StartupTest, aboutBoxShowsBrandingVersionOrTheWindowsOrTheDebugText)
{
    const struct
    {
        const char *name;
        const char *brandingVersion;
        const char *windowVersion;
        const char *website;
        const char *shown;
        bool link;
    } cases[] = {
        { "Kavrin", "7.7", "1.0.0", "", "1.0.0", true },
        { "Acme", "7.7", "1.0.0", "https://acme.example", "7.7", true },
        { "Acme", "", "1.0.0", "", "1.0.0", false },
        { "Acme", "", "", "file:///tmp/x", "mx_debug_dev", false },
    };
    for (const auto &c : cases) {
        QJsonObject branding = fullBranding(QString::fromLatin1(c.name));
        branding.insert("Version", c.brandingVersion);
        branding.insert("OfficialWebsite", c.website);
        branding.insert("CopyrightInfo", "<b>rights</b>");
        Utils::instance().applyConfig(branding);
        FormAbout box(QString::fromLatin1(c.windowVersion), "2026-01-01");
        EXPECT_EQ(box.findChild<QLabel *>("lbVersion")->text(), QString::fromLatin1(c.shown)) << c.name;
        EXPECT_EQ(box.findChild<QLabel *>("lbName")->text(), QString::fromLatin1(c.name));
        EXPECT_EQ(box.findChild<QLabel *>("lbOfficialWebsite")->isHidden(), !c.link) << c.name << c.website;
        EXPECT_TRUE(box.findChild<QLabel *>("lbDate")->isHidden());
        if (QString::fromLatin1(c.name) != "Kavrin") {
            EXPECT_EQ(box.findChild<QLabel *>("lbInfoCN")->textFormat(), Qt::PlainText);
        }
    }
}

namespace {

// Runs the work a moment after the splash appears, as discovery replies arrive behind it.
class AfterSplashShows : public QObject
{
public:
    explicit AfterSplashShows(std::function<void()> work)
        : m_work(std::move(work))
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QSplashScreen *>(watched) && m_work)
            QTimer::singleShot(50, std::exchange(m_work, {}));
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_work;
};

} // namespace

TEST_F(StartupTest, theEventLoopRunsWhileTheSplashShows)
{
    initAppResources();
    Utils::instance().applyConfig(fullBranding(startup::builtInName()));
    startup::setSplashMillisecondsForTesting(1000);
    // Work that arrives once the splash is up must run while the splash shows, not after the
    // window appears.
    QWidget window;
    bool ran = false;
    bool windowShown = true;
    AfterSplashShows arrival([&] {
        ran = true;
        windowShown = window.isVisible();
    });
    qApp->installEventFilter(&arrival);
    startup::initUi(*qApp, window);
    qApp->removeEventFilter(&arrival);
    startup::setSplashMillisecondsForTesting(2000);
    QCoreApplication::processEvents();
    ASSERT_TRUE(ran);
    EXPECT_FALSE(windowShown) << "the work waited for the splash to end";
    EXPECT_TRUE(window.isVisible());
}

TEST_F(StartupTest, theWindowIsMadeBehindTheShownSplashUnderTheStylesheet)
{
    initAppResources();
    Utils::instance().applyConfig(fullBranding(startup::builtInName()));
    startup::setSplashMillisecondsForTesting(300);
    QWidget window;
    bool splashShown = false;
    QString sheetWhenMade;
    QWidget *shown = startup::initUi(*qApp, [&]() -> QWidget * {
        for (QWidget *top : QApplication::topLevelWidgets())
            splashShown |= qobject_cast<QSplashScreen *>(top) && top->isVisible();
        sheetWhenMade = qApp->styleSheet();
        return &window;
    });
    startup::setSplashMillisecondsForTesting(2000);
    EXPECT_TRUE(splashShown) << "the window was made before the splash showed";
    EXPECT_FALSE(sheetWhenMade.isEmpty()) << "the window was made before the stylesheet was set";
    EXPECT_EQ(shown, &window);
    EXPECT_TRUE(window.isVisible());
}
