// Fuzz target: the branding file past its cipher: the decrypted text (JSON, the required keys and
// the values applied). The even inputs go to the text reader directly; the odd ones are sealed as
// the build seals the branding file and read back through the encrypted-file reader, which must
// then give exactly the object the text reader gives.
#include "core/fileencryption.h"
#include "core/jsonobjectfile.h"
#include "core/passphrase.h"
#include "core/utils_branding.h"
#include "support/fuzz_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

QString scratch(const char *name)
{
    return QDir::tempPath()
        + QStringLiteral("/kavrin-fuzz-brandingtext-%1-%2").arg(QCoreApplication::applicationPid()).arg(name);
}

// The sealed file of plain, or an empty path when it could not be written.
QString seal(const QByteArray &plain)
{
    const QString source = scratch("plain");
    const QString target = scratch("sealed");
    QFile file(source);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(plain) != plain.size())
        return {};
    file.close();
    FileEncryption crypt;
    crypt.setPaths(source, target).setKey(core::defaultPassPhrase()).setAesParams(0, 0, 2);
    return crypt.encryptFile() == 0 ? target : QString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const unsigned mode = kavrin::fuzz::selector(data, size);
    const QByteArray plain = kavrin::fuzz::bytes(data, size);
    const QJsonObject object = Utils::parseJsonObject(plain).object;
    if (mode & 1) {
        const QString sealed = seal(plain);
        if (sealed.isEmpty())
            return 0;
        if (Utils::readEncryptedJsonFile(sealed) != object)
            __builtin_trap();
    }
    if (Utils::checkConfig(object)) {
        Utils::Branding copy(Utils::instance());
        copy.applyConfig(object);
    }
    return 0;
}
