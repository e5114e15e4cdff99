// Pass phrase setting: config/private/security.ini in the program folder, default built in.
#include "core/passphrase.h"

#include "core/programfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSettings>

namespace core {
namespace {

const char passPhraseKey[] = "ArchivePassPhrase";
QMutex settingsMutex; // serialises reads and writes of the settings file

} // namespace

QString passPhraseSettingsPath()
{
    return programFolder() + QStringLiteral("/config/private/security.ini");
}

QByteArray defaultPassPhrase()
{
    return QByteArrayLiteral("quartzfable");
}

QByteArray passPhrase()
{
    QMutexLocker lock(&settingsMutex);
    const QString path = passPhraseSettingsPath();
    if (!QFileInfo::exists(path))
        return defaultPassPhrase();
    QSettings settings(path, QSettings::IniFormat);
    const QByteArray stored = settings.value(QLatin1String(passPhraseKey)).toByteArray();
    return stored.isEmpty() ? defaultPassPhrase() : stored;
}

bool setPassPhrase(const QByteArray &phrase)
{
    QMutexLocker lock(&settingsMutex);
    const QString path = passPhraseSettingsPath();
    if (phrase.isEmpty() || phrase == defaultPassPhrase()) {
        if (!QFileInfo::exists(path))
            return true;
        QSettings settings(path, QSettings::IniFormat);
        settings.remove(QLatin1String(passPhraseKey));
        settings.sync();
        return settings.status() == QSettings::NoError;
    }
    // The folder is owner-only, so the file is never readable by others, not even
    // while QSettings replaces it.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)
        || !QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return false;
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(QLatin1String(passPhraseKey), phrase);
    settings.sync();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return settings.status() == QSettings::NoError;
}

} // namespace core
