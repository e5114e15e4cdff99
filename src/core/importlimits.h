// The largest file of each kind the user imports, checked on the file's size before any of it is read.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

// Each limit sits well above the largest real file of its kind, so that only a wrong or hostile file
// meets it; reading one of those whole froze the page that asked for it (a 100 MiB hand-eye file held
// the panel for 10 s at 1.8 GB resident, as its Base64 copy and the request's JSON were made).
class ImportLimits
{
    Q_DECLARE_TR_FUNCTIONS(ImportLimits)

public:
    static constexpr qint64 MiB = qint64(1) << 20;

    // A hand-eye calibration file is a JSON text of one transform matrix with the points it was
    // solved from (a few KiB); a thousand calibration points stay below 100 KiB.
    static constexpr qint64 HandEyeFileBytes = MiB;
    // An offline picture has the device's size, at most 2448 x 2048: as an uncompressed 32-bit BMP
    // 20 MiB, as a 16-bit RGBA PNG stored without compression 39 MiB.
    static constexpr qint64 OfflinePictureBytes = 64 * MiB;
    // A firmware package for one sensor (the single-device update asks no larger: 450 MB).
    static constexpr qint64 FirmwarePackageBytes = 450 * MiB;
    // A package of the batch update holds one firmware package per sensor model and memory size.
    static constexpr qint64 FirmwareBatchPackageBytes = 1024 * MiB;

    // True when the file at path is larger than limit, from its size alone (nothing is read). A file
    // that does not exist is not too large: its reader reports it as missing.
    static bool tooLarge(const QString &path, qint64 limit);
    // The limit as the user reads it: "1 MiB", "64 MiB", "1 GiB".
    static QString sizeText(qint64 limit);
    // The message that refuses a file over limit; with file, one of several chosen files, naming it.
    static QString refusal(qint64 limit, const QString &file = QString());
};
