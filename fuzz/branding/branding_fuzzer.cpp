// Fuzz target: the envelope of the encrypted branding file (decryption, digest check) and the
// general encrypted-file reader. Mutations rarely pass the digest: the text inside has its own
// target, brandingtext.
#include "core/fileencryption.h"
#include "core/passphrase.h"
#include "core/utils_branding.h"
#include "support/fuzz_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

QString scratch(const char *name)
{
    return QDir::tempPath() + QStringLiteral("/kavrin-fuzz-%1-%2").arg(QCoreApplication::applicationPid()).arg(name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const unsigned mode = kavrin::fuzz::selector(data, size);
    const QString source = scratch("source");
    {
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(kavrin::fuzz::bytes(data, size));
    }
    if (mode & 1) {
        FileEncryption crypt;
        crypt.setPaths(source, scratch("target")).setKey(core::defaultPassPhrase()).setAesParams(0, 0, 2);
        crypt.decryptFile();
        return 0;
    }
    const QJsonObject object = Utils::readEncryptedJsonFile(source);
    if (Utils::checkConfig(object)) {
        Utils::Branding copy(Utils::instance());
        copy.applyConfig(object);
    }
    return 0;
}
