// File encryption: encrypt and decrypt a file, against OpenSSL EVP + MD5 streaming over the same file, and the
// peak memory of the round trip.
#include "core/fileencryption.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <openssl/evp.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int chunkSize = 1 << 20;

bool writeSource(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk(chunkSize, Qt::Uninitialized);
    for (qint64 done = 0; done < size; done += chunk.size()) {
        for (int i = 0; i < chunk.size(); ++i)
            chunk[i] = char((done + i) * 131 + ((done + i) >> 9));
        if (file.write(chunk.constData(), std::min<qint64>(chunk.size(), size - done)) < 0)
            return false;
    }
    return true;
}

// What `openssl enc -aes-128-ecb` and `md5sum` do, in one pass per direction: read, cipher, digest, write.
bool opensslPass(const QString &from, const QString &to, bool encrypt)
{
    using Ctx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
    using Md = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;
    Ctx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    Md md(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    const unsigned char key[16] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 };
    EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, key, nullptr, encrypt ? 1 : 0);
    EVP_DigestInit_ex(md.get(), EVP_md5(), nullptr);
    FILE *in = std::fopen(from.toLocal8Bit().constData(), "rb");
    FILE *out = std::fopen(to.toLocal8Bit().constData(), "wb");
    if (!in || !out)
        return false;
    std::vector<unsigned char> buffer(chunkSize);
    std::vector<unsigned char> result(chunkSize + 32);
    size_t got = 0;
    int written = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), in)) > 0) {
        EVP_CipherUpdate(ctx.get(), result.data(), &written, buffer.data(), int(got));
        EVP_DigestUpdate(md.get(), encrypt ? buffer.data() : result.data(), encrypt ? got : size_t(written));
        std::fwrite(result.data(), 1, size_t(written), out);
    }
    EVP_CipherFinal_ex(ctx.get(), result.data(), &written);
    std::fwrite(result.data(), 1, size_t(written), out);
    unsigned char digest[16];
    unsigned int digestLength = 0;
    EVP_DigestFinal_ex(md.get(), digest, &digestLength);
    std::fwrite(digest, 1, digestLength, out);
    std::fclose(in);
    return std::fclose(out) == 0;
}

double seconds(const std::chrono::steady_clock::time_point &start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Resets the peak resident size of this process (Linux), so VmHWM shows the peak from now on.
void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Peak resident size in bytes since the last reset, from /proc/self/status.
double peakMemoryBytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) * 1024;
    }
    return 0;
}

// Counters: "vsOpenssl" (round-trip time over the OpenSSL passes, medians), "peakMiB" (growth of the
// resident size during a round trip) and "peakVsGoal" (that peak over 2 x the file + 16 MiB).
void fileEncryptionRoundTrip(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain"));
    const QString sealed = dir.filePath(QStringLiteral("sealed"));
    const QString back = dir.filePath(QStringLiteral("back"));
    const qint64 size = state.range(0);
    if (!writeSource(plain, size)) {
        state.SkipWithError("cannot write the source file");
        return;
    }
    std::vector<double> ours;
    std::vector<double> baseline;
    double peak = 0;
    const auto runBaseline = [&] {
        const auto start = std::chrono::steady_clock::now();
        const bool done = opensslPass(plain, sealed + QStringLiteral(".ssl"), true)
            && opensslPass(sealed + QStringLiteral(".ssl"), back + QStringLiteral(".ssl"), false);
        baseline.push_back(seconds(start));
        return done;
    };
    for (auto _ : state) {
        // Alternate which side runs first, so neither always meets the other's write-back.
        if (ours.size() % 2 == 1 && !runBaseline()) {
            state.SkipWithError("OpenSSL pass failed");
            return;
        }
        resetPeakMemory();
        const double before = peakMemoryBytes();
        const auto start = std::chrono::steady_clock::now();
        FileEncryption encrypt;
        encrypt.setPaths(plain, sealed).setKey("benchmark").setAesParams(0, 0, 2);
        FileEncryption decrypt;
        decrypt.setPaths(sealed, back).setKey("benchmark").setAesParams(0, 0, 2);
        if (encrypt.encryptFile() != 0 || decrypt.decryptFile() != 0) {
            state.SkipWithError("round trip failed");
            return;
        }
        ours.push_back(seconds(start));
        state.SetIterationTime(ours.back());
        peak = std::max(peak, peakMemoryBytes() - before);
        if (ours.size() % 2 == 1 && !runBaseline()) {
            state.SkipWithError("OpenSSL pass failed");
            return;
        }
    }
    std::sort(ours.begin(), ours.end());
    std::sort(baseline.begin(), baseline.end());
    state.counters["vsOpenssl"] = ours[ours.size() / 2] / baseline[baseline.size() / 2];
    state.counters["peakMiB"] = peak / (1 << 20);
    state.counters["peakVsGoal"] = peak / (2.0 * double(size) + (16 << 20));
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(fileEncryptionRoundTrip)->Arg(64 << 20)->Iterations(8)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
