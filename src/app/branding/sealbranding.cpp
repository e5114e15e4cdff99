// Build tool: seals a plain branding JSON into the encrypted branding file the program reads.
//     kavrin_seal_branding <plain.json> <sealed config.json>
#include "core/fileencryption.h"
#include "core/jsonobjectfile.h"
#include "core/passphrase.h"

#include <QFile>
#include <QJsonDocument>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: kavrin_seal_branding PLAIN.json SEALED.json\n");
        return 2;
    }
    const QString plain = QString::fromLocal8Bit(argv[1]);
    const QString sealed = QString::fromLocal8Bit(argv[2]);
    const Utils::JsonObjectRead read = Utils::readJsonObjectFile(plain);
    if (read.failure == Utils::JsonObjectRead::OpenFailed) {
        std::fprintf(stderr, "kavrin_seal_branding: cannot read %s\n", argv[1]);
        return 1;
    }
    if (!read.ok()) {
        std::fprintf(stderr, "kavrin_seal_branding: %s is not a JSON object: %s\n", argv[1],
                     qPrintable(read.errorText));
        return 1;
    }
    FileEncryption crypt;
    // The build seals with the built-in pass phrase, never a setting found on the build machine.
    crypt.setPaths(plain, sealed).setKey(core::defaultPassPhrase()).setAesParams(0, 0, 2);
    if (crypt.encryptFile() != 0) {
        std::fprintf(stderr, "kavrin_seal_branding: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
