// The process-wide branding values (Utils::instance) and the encrypted branding file.
#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>

namespace Utils {

// The applied branding values; empty until applyConfig has run.
class Branding
{
public:
    // A copy of the branding values, for readers.
    Branding(const Branding &other) = default;
    Branding &operator=(const Branding &) = delete;

    // Copies the branding values into this object. GUI thread, once at start-up.
    void applyConfig(const QJsonObject &object);

    QString name() const { return m_name; }
    QString version() const { return m_version; }
    QString logoTopLeft() const { return m_logoTopLeft; }
    QString startPage() const { return m_startPage; }
    QString logoAboutBottom() const { return m_logoAboutBottom; }
    QString logoAboutTop() const { return m_logoAboutTop; }
    QString releaseTime() const { return m_releaseTime; }
    QString officialWebsite() const { return m_officialWebsite; }
    QString copyrightInfo() const { return m_copyrightInfo; }
    QString style() const { return m_style; }
    // Model name -> display name.
    QMap<QString, QString> modelMap() const { return m_modelMap; }

private:
    Branding() = default;
    friend Branding &instance();

    QString m_name;
    QString m_version;
    QString m_logoTopLeft;
    QString m_startPage;
    QString m_logoAboutBottom;
    QString m_logoAboutTop;
    QString m_releaseTime;
    QString m_officialWebsite;
    QString m_copyrightInfo;
    QString m_style;
    QMap<QString, QString> m_modelMap;
};

// The one branding object, created on first use. Any thread.
Branding &instance();

// The decrypted JSON object of an encrypted file, or an empty object on any failure.
QJsonObject readEncryptedJsonFile(const QString &path);
// True when the object holds every branding key and a non-empty Name.
bool checkConfig(const QJsonObject &object);

} // namespace Utils
