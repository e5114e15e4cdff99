// What a sensor reports about itself, its settings lock, and the split form of its model detail.
#pragma once

#include <QChar>
#include <QString>

#include <array>

// Field names follow the names the device information uses in its log text.
struct DeviceInfo
{
    QString name;
    QString model;
    QString model_detail_;
    QString version;
    QString sdk_version;
    int img_width = 0;
    int img_height = 0;
    int channels = 0; // 1 grey, 3 colour
    double sizeTimes = 0.0; // bytes per pixel of the raw image: 1.0 grey, 2.0 YUYV
    int min_exposure = 0;
    int max_exposure = 0;
    int min_gain = 0;
    int max_gain = 0;
    int lens_type = 0;
    int max_focus = 0;
    int light_count = 0;

    // "model:…, version:…, img_width:…, …" for logs.
    QString toString() const;
};

// The sensor's settings lock. Password is a secret: never log it or write it to a file,
// and compare it only with authorityPasswordMatches.
struct AuthorityInfo
{
    bool IsOpenLock = false;
    QString Password;
    bool IsLocked = false;
    bool ImageRotate = false;
};

// True when the two texts are equal; the time taken does not depend on where they differ.
bool authorityPasswordMatches(const QString &expected, const QString &candidate);

// The device's model detail text split into its parts.
struct ModelDetailInfo
{
    QString model;
    QString series; // first dash-separated part of the model detail text
    int modelNumber = 1;
    std::array<QChar, 6> options {}; // option characters, null when absent
};
