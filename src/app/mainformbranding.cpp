// The main window's branding: title and logo from the settings, and the version file.
#include "app/mainformbranding.h"

#include "app/startup.h"
#include "core/jsonobjectfile.h"
#include "core/logger.h"
#include "core/programfolder.h"
#include "core/utils_files.h"
#include "model/commondata.h"

#include <QDebug>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace {

constexpr int KeptCrashDumps = 3;

} // namespace

MainFormBranding::MainFormBranding(QWidget &window, QLabel &title, QLabel &logo)
    : m_window(window)
    , m_title(title)
    , m_logo(logo)
{ }

void MainFormBranding::applyAndCleanUp()
{
    CommonData::instance().load();
    const QString title = CommonData::instance().getTitle();
    if (!title.isEmpty()) {
        m_title.setText(title);
        m_window.setWindowTitle(title);
    }
    const QString logoPath = CommonData::instance().getLogoImagePath();
    if (!logoPath.isEmpty() && QFile::exists(logoPath)) {
        const QImage image(logoPath);
        if (!image.isNull())
            qDebug() << "logo scale factor:" << showLogo(image);
        CommonData::instance().setLogoImagePath(logoPath);
        CommonData::instance().save();
    }
    Utils::removeDir(QStringLiteral("%1/data/recycle").arg(core::programFolder()));
    Utils::removeOldestFiles(startup::crashDumpFolder(), KeptCrashDumps);
}

double MainFormBranding::showLogo(const QImage &image)
{
    const int h = m_logo.minimumHeight();
    if (image.isNull() || h <= 0)
        return 0;
    const double factor = double(image.height()) / h;
    const int w = int(image.width() / factor);
    m_logo.setFixedSize(w, h);
    m_logo.setPixmap(QPixmap::fromImage(image).scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return factor;
}

void MainFormBranding::readVersionFile()
{
    const QString path = QStringLiteral("%1/version.json").arg(core::programFolder());
    const Utils::JsonObjectRead read = Utils::readJsonObjectFile(path);
    if (read.failure == Utils::JsonObjectRead::OpenFailed) {
        // The version file is optional: only one that is there and unreadable is worth a line.
        if (QFile::exists(path))
            qDebug() << "Failed to open JSON file:" << read.errorText;
        return;
    }
    if (read.failure == Utils::JsonObjectRead::ParseFailed) {
        QLOG_ERROR() << "Failed to parse JSON data:" << read.errorText;
    }
    if (read.object.contains(QLatin1String("Version")))
        m_versionText = read.object.value(QLatin1String("Version")).toString();
    if (read.object.contains(QLatin1String("Date")))
        m_versionDate = read.object.value(QLatin1String("Date")).toString();
    qDebug() << "Version:" << m_versionText;
    qDebug() << "Date:" << m_versionDate;
}
