// The Utils object and the encrypted branding file.
#include "core/utils.h"

#include "aes/qaesencryption.h"
#include "core/fileencryption.h"
#include "core/logger.h"
#include "core/passphrase.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>

#include <atomic>

namespace {

constexpr int digestLength = 32;

std::atomic<Utils *> utilsInstance{nullptr};
QMutex utilsMutex; // guards the creation of utilsInstance

} // namespace

Utils &Utils::instance()
{
    Utils *utils = utilsInstance.load(std::memory_order_acquire);
    if (!utils) {
        QMutexLocker lock(&utilsMutex);
        utils = utilsInstance.load(std::memory_order_relaxed);
        if (!utils) {
            utils = new Utils;
            utilsInstance.store(utils, std::memory_order_release);
        }
    }
    return *utils;
}

Utils::Utils(const Utils &other)
    : m_name(other.m_name),
      m_version(other.m_version),
      m_logoTopLeft(other.m_logoTopLeft),
      m_startPage(other.m_startPage),
      m_logoAboutBottom(other.m_logoAboutBottom),
      m_logoAboutTop(other.m_logoAboutTop),
      m_releaseTime(other.m_releaseTime),
      m_officialWebsite(other.m_officialWebsite),
      m_copyrightInfo(other.m_copyrightInfo),
      m_style(other.m_style),
      m_modelMap(other.m_modelMap)
{
}

QJsonObject Utils::readEncryptedJsonFile(const QString &path)
{
    QByteArray data;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        data = file.readAll();
    if (data.isEmpty()) {
        qDebug() << "empty EncryptedData";
        return {};
    }
    const QByteArray storedDigest = data.right(digestLength);
    data.chop(digestLength);

    const QByteArray key = FileEncryption::md5Hex(core::passPhrase());
    const QAESEncryption cipher(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::ISO);
    const QByteArray plain = cipher.removePadding(cipher.decode(data, key));
    const QByteArray digest = FileEncryption::md5Hex(plain);
    if (storedDigest.size() != digest.size() || storedDigest != digest) {
        qDebug() << "md5 not match";
        return {};
    }

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(plain, &error);
    if (error.error != QJsonParseError::NoError) {
        qDebug().noquote() << QStringLiteral("Failed to parse JSON data: ") + error.errorString();
        return {};
    }
    if (!document.isObject()) {
        qDebug() << "JSON document is not an object.";
        return {};
    }
    return document.object();
}

bool Utils::checkConfig(const QJsonObject &object)
{
    if (!object.contains(QLatin1String("Name"))) {
        QLOG_ERROR() << "no name";
        return false;
    }
    if (object.value(QLatin1String("Name")).toString().isEmpty()) {
        QLOG_ERROR() << "empty name";
        return false;
    }
    static const char *const required[] = {"Version",         "LogoTopLeft", "LogoAboutBottom", "LogoAboutTop",
                                           "StartPage",       "ReleaseTime", "OfficialWebsite", "CopyrightInfo",
                                           "Style",           "ModelMap"};
    for (const char *key : required) {
        if (!object.contains(QLatin1String(key))) {
            QLOG_ERROR() << (QByteArray("no ") + key).constData();
            return false;
        }
    }
    return true;
}

void Utils::applyConfig(const QJsonObject &object)
{
    const auto text = [&object](const char *key) { return object.value(QLatin1String(key)).toString(); };
    m_name = text("Name");
    m_version = text("Version");
    m_logoTopLeft = text("LogoTopLeft");
    m_startPage = text("StartPage");
    m_logoAboutBottom = text("LogoAboutBottom");
    m_logoAboutTop = text("LogoAboutTop");
    m_releaseTime = text("ReleaseTime");
    m_officialWebsite = text("OfficialWebsite");
    m_copyrightInfo = text("CopyrightInfo");
    m_style = text("Style");

    const QJsonArray models = object.value(QLatin1String("ModelMap")).toArray();
    for (const QJsonValue &entry : models) {
        const QJsonObject model = entry.toObject();
        if (model.contains(QLatin1String("ModelName")) && model.contains(QLatin1String("CustomName"))) {
            m_modelMap.insert(model.value(QLatin1String("ModelName")).toString(),
                              model.value(QLatin1String("CustomName")).toString());
        } else {
            QLOG_WARN() << "invalid model obj:" << entry;
        }
    }
}
