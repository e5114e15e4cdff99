// Comparisons of the project records, the device information text and the password compare.
#include "model/calibrationconfig.h"
#include "model/deviceinfo.h"
#include "model/projectindex.h"
#include "model/projectparts.h"
#include "model/xenum_project.h"

#include <QMetaType>

// Compares project records member by member, registers types for queued signals, formats device
// information and checks a password. Larger records compare through the operators of the ones they
// hold: ProjectIndex uses those of the switch, trigger and hardware records, and HardWareData that
// of OutLineData. Values that no JSON carries count too, so records with the same JSON can still
// differ. A member added to a record stays unnoticed by comparisons until its operator names it.
bool CameraData::operator==(const CameraData &o) const
{
    return Gain == o.Gain && Exposure == o.Exposure && FrameRate == o.FrameRate && FlashLight == o.FlashLight
        && FlashLightEn == o.FlashLightEn && PositionLight == o.PositionLight && Focus == o.Focus && Delay == o.Delay
        && TriggerSource == o.TriggerSource && GpioOutEnable == o.GpioOutEnable && Gamma == o.Gamma;
}

bool OutLineData::operator==(const OutLineData &o) const
{
    return Duration == o.Duration && DelayDuration == o.DelayDuration && ActiveLevelType == o.ActiveLevelType
        && OutputConditionType == o.OutputConditionType && OutputConditionText == o.OutputConditionText
        && OutputTriggerString == o.OutputTriggerString && DurationEnable == o.DurationEnable
        && DelayDurationEnable == o.DelayDurationEnable;
}

// Output lines compare by position, so the same settings on swapped lines make the records
// unequal.
bool HardWareData::operator==(const HardWareData &o) const
{
    return Duration == o.Duration && Enable == o.Enable && TrigKeyEnable == o.TrigKeyEnable
        && TuneKeyEnable == o.TuneKeyEnable && OutlineEnable == o.OutlineEnable
        && CurrentOutlineIndex == o.CurrentOutlineIndex && OutLine == o.OutLine;
}

// Both spellings of the text count whatever UseHex says, and letter case matters: HexStringText
// "4a" and "4A" are unequal.
bool TriggerData::operator==(const TriggerData &o) const
{
    return Type == o.Type && ContinutesDelayTime == o.ContinutesDelayTime && IoDelayTime == o.IoDelayTime
        && IoIndex == o.IoIndex && IoSource == o.IoSource && StringText == o.StringText
        && StringDelayTime == o.StringDelayTime && UseHex == o.UseHex && HexStringText == o.HexStringText;
}

bool ProjectSwitchData::operator==(const ProjectSwitchData &o) const
{
    return Type == o.Type && Index == o.Index && Source == o.Source && Keyword == o.Keyword
        && SuccessResponse == o.SuccessResponse && FailResponse == o.FailResponse && KeywordHex == o.KeywordHex
        && SwitchUseHex == o.SwitchUseHex;
}

bool CommuniInputData::operator==(const CommuniInputData &o) const
{
    return FuncEn == o.FuncEn && InputValues == o.InputValues && InputString == o.InputString;
}

// Path, MD5 and raw data of the hand-eye file count separately, so the same content under another
// path makes the configurations unequal.
bool XStruct::CalibrationConfig::operator==(const CalibrationConfig &o) const
{
    return PixelToWorldEnable == o.PixelToWorldEnable && Length == o.Length && TimeOut == o.TimeOut
        && FeatureNum == o.FeatureNum && RmsError == o.RmsError && MaximumRmsError == o.MaximumRmsError
        && Width == o.Width && Actual == o.Actual && Optical == o.Optical && Perspective == o.Perspective
        && IsStandard == o.IsStandard && Features == o.Features && HandEyeTransFormEnable == o.HandEyeTransFormEnable
        && HandEyeTransFormFilePath == o.HandEyeTransFormFilePath
        && HandEyeTransFormFileMD5 == o.HandEyeTransFormFileMD5 && HandEyeTransFormFileRaw == o.HandEyeTransFormFileRaw
        && HandEyeTransformMode == o.HandEyeTransformMode;
}

bool ProjectIndex::operator==(const ProjectIndex &o) const
{
    return Uuid == o.Uuid && Name == o.Name && NickName == o.NickName && Time == o.Time && Type == o.Type
        && ThumbnailRawData == o.ThumbnailRawData && SerialNumber == o.SerialNumber
        && ProjectVersion == o.ProjectVersion && IsShowCodeData == o.IsShowCodeData && ProjectSwitch == o.ProjectSwitch
        && Trigger == o.Trigger && HardWare == o.HardWare;
}

// Queued connections look up argument types by name, so each string has to match the type as
// signals spell it, namespace included.
void registerProjectMetaTypes()
{
    qRegisterMetaType<ProjectIndex>("ProjectIndex");
    qRegisterMetaType<XStruct::CalibrationFiles>("XStruct::CalibrationFiles");
    qRegisterMetaType<QVector<XStruct::CalibrationFiles>>("QVector<XStruct::CalibrationFiles>");
    qRegisterMetaType<XStruct::CalibrationConfig>("XStruct::CalibrationConfig");
    qRegisterMetaType<XEnum::ProjectModel>("XEnum::ProjectModel");
}

QString DeviceInfo::toString() const
{
    // The two-argument arg() fills %1 and %2 in one pass. Each later call fills the lowest marker
    // left, so the calls must stay in marker order: img_width comes next and takes %3.
    return QStringLiteral("model:%1, version:%2, img_width:%3, img_height:%4, model_detail_:%5, channels:%6, "
                          "sizeTimes:%7, min_exposure:%8, max_exposure:%9, min_gain:%10, max_gain:%11, "
                          "lens_type:%12, max_focus:%13, light_count:%14")
        .arg(model, version)
        .arg(img_width)
        .arg(img_height)
        .arg(model_detail_)
        .arg(channels)
        .arg(sizeTimes)
        .arg(min_exposure)
        .arg(max_exposure)
        .arg(min_gain)
        .arg(max_gain)
        .arg(lens_type)
        .arg(max_focus)
        .arg(light_count);
}

// Compares UTF-8 bytes and gathers differences in diff, which stays 0 only for equal texts; two
// empty texts match. The length term is needed because the expected bytes repeat: "ab" against
// "abab" has no differing byte, but 2 ^ 4 = 6 leaves diff nonzero.
bool authorityPasswordMatches(const QString &expected, const QString &candidate)
{
    const QByteArray a = expected.toUtf8();
    const QByteArray b = candidate.toUtf8();
    // Walk the candidate's full length whatever the expected text holds, so neither the
    // position of the first difference nor an early length mismatch shows in the time taken.
    unsigned diff = unsigned(a.size() ^ b.size());
    for (int i = 0; i < b.size(); ++i) {
        // The index wraps when the candidate is longer; the empty case is split off because a
        // remainder by zero is undefined.
        const char expectedByte = a.isEmpty() ? char(0) : a.at(i % a.size());
        diff |= unsigned(static_cast<unsigned char>(expectedByte ^ b.at(i)));
    }
    return diff == 0;
}
