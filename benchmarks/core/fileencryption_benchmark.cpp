// File encryption throughput: encrypt and decrypt a file of the given size.
#include "core/fileencryption.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

void fileEncryptionRoundTrip(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain"));
    const QString sealed = dir.filePath(QStringLiteral("sealed"));
    const QString back = dir.filePath(QStringLiteral("back"));
    {
        QFile file(plain);
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the source file");
            return;
        }
        QByteArray data(int(state.range(0)), Qt::Uninitialized);
        for (int i = 0; i < data.size(); ++i)
            data[i] = char(i * 131 + (i >> 9));
        file.write(data);
    }
    for (auto _ : state) {
        FileEncryption encrypt;
        encrypt.setPaths(plain, sealed).setKey("benchmark").setAesParams(0, 0, 2);
        FileEncryption decrypt;
        decrypt.setPaths(sealed, back).setKey("benchmark").setAesParams(0, 0, 2);
        if (encrypt.encryptFile() != 0 || decrypt.decryptFile() != 0) {
            state.SkipWithError("round trip failed");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(fileEncryptionRoundTrip)->Arg(1 << 20)->Arg(8 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
