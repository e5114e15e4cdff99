// The branding values (Utils::instance) and the encrypted branding file.
#include "core/utils_branding.h"

#include "core/fileencryption.h"
#include "core/jsonobjectfile.h"
#include "core/logger.h"
#include "core/passphrase.h"
#include "platform/aes/qaesencryption.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>

#include <atomic>

namespace {

// Creates the shared branding object on demand and fills it from an encrypted file.
// readEncryptedJsonFile() decrypts and verifies, checkConfig() tests the object for completeness,
// and applyConfig() copies the values. applyConfig() rejects nothing except bad model entries, so
// checkConfig() has to come first where completeness matters. The constant is the length of the
// hexadecimal digest that ends the file.
constexpr int digestLength = 32;

std::atomic<Utils::Branding *> utilsInstance { nullptr };
QMutex utilsMutex; // guards the creation of utilsInstance

} // namespace

Utils::Branding &Utils::instance()
{
    // Pairs with the release store below: a thread that sees the pointer also sees the finished
    // object, without taking the mutex.
    Branding *branding = utilsInstance.load(std::memory_order_acquire);
    if (!branding) {
        QMutexLocker lock(&utilsMutex);
        // Looked up again because another thread may have created the object before this one got
        // the lock.
        branding = utilsInstance.load(std::memory_order_relaxed);
        if (!branding) {
            branding = new Branding;
            utilsInstance.store(branding, std::memory_order_release);
        }
    }
    return *branding;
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
    // The digest must be taken before chop() shortens the data: 192 bytes split into 160 of
    // ciphertext and 32 digits. A file under 32 bytes leaves no ciphertext.
    const QByteArray storedDigest = data.right(digestLength);
    data.chop(digestLength);

    const QByteArray key = FileEncryption::md5Hex(core::passPhrase());
    const QAESEncryption cipher(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::ISO);
    const QByteArray plain = cipher.removePadding(cipher.decode(data, key));
    const QByteArray digest = FileEncryption::md5Hex(plain);
    // The digest covers the plain text after padding is removed, so a file made with another pass
    // phrase fails here just as a damaged one does.
    if (storedDigest.size() != digest.size() || storedDigest != digest) {
        qDebug() << "md5 not match";
        return {};
    }

    const JsonObjectRead read = parseJsonObject(plain);
    if (read.failure == JsonObjectRead::ParseFailed)
        qDebug().noquote() << QStringLiteral("Failed to parse JSON data: ") + read.errorText;
    else if (read.failure == JsonObjectRead::NotAnObject)
        qDebug() << "JSON document is not an object.";
    return read.object;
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
    // These keys need only be present: an empty Version passes, an empty Name does not. The first
    // missing key is logged and ends the check.
    static const char *const required[]
        = { "Version",     "LogoTopLeft",     "LogoAboutBottom", "LogoAboutTop", "StartPage",
            "ReleaseTime", "OfficialWebsite", "CopyrightInfo",   "Style",        "ModelMap" };
    for (const char *key : required) {
        if (!object.contains(QLatin1String(key))) {
            QLOG_ERROR() << (QByteArray("no ") + key).constData();
            return false;
        }
    }
    return true;
}

void Utils::Branding::applyConfig(const QJsonObject &object)
{
    // A missing or non-string value becomes an empty string, so a Version stored as the number 3
    // is lost.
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
            // When a ModelName occurs twice, the later entry replaces the earlier.
            m_modelMap.insert(model.value(QLatin1String("ModelName")).toString(),
                              model.value(QLatin1String("CustomName")).toString());
        } else {
            QLOG_WARN() << "invalid model obj:" << entry;
        }
    }
}
