// Camera and hand-eye calibration settings of a project.
#pragma once

#include <QMetaType>
#include <QString>
#include <QVector>

namespace XStruct {

// One feature file of the distortion calibration.
struct CalibrationFiles
{
    QString Path;
    QString MD5;
    QString SavePathUpper;

    bool operator==(const CalibrationFiles &o) const
    {
        return Path == o.Path && MD5 == o.MD5 && SavePathUpper == o.SavePathUpper;
    }
    bool operator!=(const CalibrationFiles &o) const { return !(*this == o); }
};

struct CalibrationConfig
{
    bool PixelToWorldEnable = false;
    int Length = 10;
    int TimeOut = 5000;
    int FeatureNum = 0; // feature points of the last calibration
    double RmsError = 0.0; // mean error in pixels
    double MaximumRmsError = 0.0; // largest error in pixels
    int Width = 10;
    int Actual = 1;
    bool Optical = true;
    bool Perspective = true;
    bool IsStandard = false;
    QVector<CalibrationFiles> Features;
    bool HandEyeTransFormEnable = false;
    QString HandEyeTransFormFilePath;
    QString HandEyeTransFormFileMD5;
    QString HandEyeTransFormFileRaw;
    int HandEyeTransformMode = -1;

    bool operator==(const CalibrationConfig &o) const;
    bool operator!=(const CalibrationConfig &o) const { return !(*this == o); }
};

} // namespace XStruct

Q_DECLARE_METATYPE(XStruct::CalibrationFiles)
Q_DECLARE_METATYPE(XStruct::CalibrationConfig)
