// The start-up steps: the warnings of the start, branding file, look and window placement.
#include "app/startup.h"

#include "core/logger.h"
#include "core/programfolder.h"
#include "core/utils_branding.h"
#include "model/commondata.h"
#include "platform/os/os.h"
#include "widgets/controllook.h"
#include "widgets/drvmessagebox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSplashScreen>
#include <QSvgRenderer>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace startup {
namespace {

// The least time in milliseconds that the splash stays up. At zero or less initUi shows no splash
// at all and makes the window at once.
int g_splashMs = 2000; // GUI thread only

// Takes the first font file that the resource folder lists and makes its first family the
// application's font. Without a usable file the font already set stays.
void applyEmbeddedFont(QApplication &application)
{
    const QDir fonts(QStringLiteral(":/font/resources/font/"));
    const QStringList files = fonts.entryList({ QStringLiteral("*.ttf"), QStringLiteral("*.otf") }, QDir::Files);
    if (files.isEmpty())
        return;
    // A file that Qt cannot load gives the id -1, for which the family list is empty, so the check
    // below covers that failure too.
    const int id = QFontDatabase::addApplicationFont(fonts.filePath(files.first()));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        return;
    QFont font(families.first());
    font.setPixelSize(14);
    application.setFont(font);
}

// The built-in splash picture is vector data under a picture file's name: drawn as what it is, so that no picture
// reader is looked for (which would load every image format plugin).
bool loadBuiltInSplash(QPixmap &picture)
{
    QSvgRenderer renderer(QStringLiteral(":/image/resources/image/startpage.png"));
    // An empty size would give a null image that cannot be painted on; the caller then goes on
    // without a splash.
    if (!renderer.isValid() || renderer.defaultSize().isEmpty())
        return false;
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    // Painting has to end before the image is converted, so that the pixmap is made from the
    // finished picture.
    painter.end();
    picture = QPixmap::fromImage(image);
    return true;
}

// The stylesheet that the branding selects and the window icon.
void applyLook(QApplication &application, const Utils::Branding &branding, const QString &folder)
{
    const bool builtIn = branding.name() == builtInName();
    QFile sheet(stylesheetResource(branding.name(), branding.style()));
    // A sheet that cannot be opened clears the application's stylesheet instead of leaving the
    // earlier one, such as the built-in one that showStartMessage may have set.
    application.setStyleSheet(sheet.open(QIODevice::ReadOnly) ? QString::fromUtf8(sheet.readAll()) : QString());
    controllook::install(application);

    QString iconPath;
    if (builtIn)
        iconPath = QStringLiteral(":/image/resources/image/logo_new.ico");
    else if (!branding.logoTopLeft().isEmpty())
        iconPath = QStringLiteral("%1/%2").arg(folder, branding.logoTopLeft());
    // A branding without a top left logo leaves the path empty, and the window icon stays as it
    // was.
    if (!iconPath.isEmpty())
        application.setWindowIcon(QIcon(iconPath));
}

} // namespace

void showStartMessage(const QString &text)
{
    // The look is applied with the branding, which a message of the start may come before or instead of.
    auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    // An empty stylesheet is the sign that no look is applied yet. Once a sheet is set, further
    // messages skip this block and keep the look in place.
    if (application && application->styleSheet().isEmpty()) {
        applyEmbeddedFont(*application);
        QFile sheet(stylesheetResource(builtInName(), QString()));
        if (sheet.open(QIODevice::ReadOnly))
            application->setStyleSheet(QString::fromUtf8(sheet.readAll()));
        controllook::install(*application);
    }
    DrvMessageBox::showMessage(nullptr, text, 1, 0, QString(), true);
}

QString resourceFolder()
{
    return QStringLiteral("%1/resource").arg(core::programFolder());
}

QString crashDumpFolder()
{
    return QStringLiteral("%1/crashes").arg(core::programFolder());
}

QString developmentBrandingFile()
{
#ifdef KAVRIN_DEV_BRANDING_FILE
    return QStringLiteral(KAVRIN_DEV_BRANDING_FILE);
#else
    return QString();
#endif
}

// Has to succeed before initUi runs, which builds its Branding from the Utils instance that
// applyConfig fills here.
bool loadConfigFile()
{
    const QString folder = resourceFolder();
    const QString development = developmentBrandingFile();
    // The development copy is used only when the whole resource folder is absent. A folder that
    // exists without a config.json is left as it is.
    if (!QDir(folder).exists() && !development.isEmpty() && QFile::exists(development)) {
        QDir().mkpath(folder);
        QFile::copy(development, folder + QStringLiteral("/config.json"));
    }

    const QJsonObject config = Utils::readEncryptedJsonFile(folder + QStringLiteral("/config.json"));
    // An empty object counts as a failed load, so checkConfig sees only a configuration with
    // content and the two failures get different messages.
    if (config.isEmpty()) {
        showStartMessage(QObject::tr("加载配置文件失败！"));
        return false;
    }
    if (Utils::checkConfig(config)) {
        Utils::instance().applyConfig(config);
        return true;
    }
    showStartMessage(QObject::tr("配置文件错误，启动失败！"));
    return false;
}

// Scales 1440 x 900, the size on a 1920 x 1080 desktop, by the mean of the height and width
// ratios. For 2880 x 1350 these are 1.25 and 1.5, the scale is 1.375, and the result is 1980 x
// 1237, the half pixel being cut off.
QSize windowSizeFor(const QSize &desktop)
{
    const double scale = (desktop.height() / 1080.0 + desktop.width() / 1920.0) / 2.0;
    return QSize(int(1440 * scale), int(900 * scale));
}

QString stylesheetResource(const QString &name, const QString &style)
{
    // The built-in name takes the default sheet whatever the style says, and so does another name
    // without a style. Another name with the style "dark" gets dark.qss from the same resource
    // folder.
    if (name == builtInName() || style.isEmpty())
        return QStringLiteral(":/style/resources/style/stylesheet.qss");
    return QStringLiteral(":/style/resources/style/%1.qss").arg(style);
}

int splashMilliseconds()
{
    return g_splashMs;
}

void setSplashMillisecondsForTesting(int ms)
{
    g_splashMs = ms;
}

void initUi(QApplication &application, QWidget &window)
{
    initUi(application, [&window] { return &window; });
}

// The order matters: font, title and logo come first, then the splash, the look, the window and
// its placement. A null result from makeWindow ends the start here with nothing shown.
QWidget *initUi(QApplication &application, const std::function<QWidget *()> &makeWindow)
{
    applyEmbeddedFont(application);

    const QString folder = resourceFolder();
    const Utils::Branding branding(Utils::instance());
    const bool builtIn = branding.name() == builtInName();

    // The title and logo path are set after the load, so the branding wins over the loaded values,
    // and they are saved before makeWindow runs.
    CommonData::instance().load();
    if (builtIn) {
        CommonData::instance().setTitle(builtInName());
        CommonData::instance().setLogoImagePath(QStringLiteral(":/image/resources/image/logo.png"));
    } else {
        CommonData::instance().setTitle(branding.name());
        CommonData::instance().setLogoImagePath(QStringLiteral("%1/%2").arg(folder, branding.logoTopLeft()));
    }
    CommonData::instance().save();

    QPixmap splashPicture;
    bool showSplash = false;
    if (builtIn) {
        showSplash = loadBuiltInSplash(splashPicture);
    } else if (!branding.startPage().isEmpty()) {
        showSplash = splashPicture.load(QStringLiteral("%1/%2").arg(folder, branding.startPage()));
        // A branding picture that cannot be loaded costs only the splash; the start goes on
        // without it.
        if (!showSplash) {
            QLOG_WARN() << "invalid startPage:" << branding.startPage();
        }
    }

    std::unique_ptr<QSplashScreen> splash;
    QWidget *made = nullptr;
    if (showSplash && g_splashMs > 0) {
        QElapsedTimer shownFor;
        // Started before the look and the window are made, so their time counts towards the
        // splash. With 2000 ms asked for and 1400 ms spent, 600 ms are left to wait; with 2500 ms
        // spent, none are.
        shownFor.start();
        splash = std::make_unique<QSplashScreen>(splashPicture);
        splash->setCursor(Qt::BlankCursor);
        splash->show();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); // the splash is drawn first
        // What only the window needs is done behind the shown splash: the picture is all the splash draws.
        applyLook(application, branding, folder);
        made = makeWindow();
        // The event loop runs while the splash shows, so discovery replies are taken and listed
        // behind it; only the user's input waits for the window.
        const qint64 left = std::max<qint64>(0, g_splashMs - shownFor.elapsed());
        // Holds this function until the timer quits the loop. With nothing left to wait the timer
        // still fires through the loop, so exec returns after handling pending events.
        QEventLoop shown;
        QTimer::singleShot(int(left), &shown, &QEventLoop::quit);
        shown.exec(QEventLoop::ExcludeUserInputEvents);
    } else {
        applyLook(application, branding, folder);
        made = makeWindow();
    }
    if (!made)
        return nullptr;
    QWidget &window = *made;

    window.resize(windowSizeFor(platform::desktopResolution()));
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (!screens.isEmpty()) {
        const QRect available = screens.first()->availableGeometry();
        window.move((available.width() - window.width()) / 2, (available.height() - window.height()) / 2);
    }
    window.show();
    // finish waits until the window is displayed and then closes the splash, so the window has to
    // be shown first.
    if (splash)
        splash->finish(&window);
    return made;
}

} // namespace startup
