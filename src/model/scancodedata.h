// Code-reading settings block of a tool; members follow the order of their JSON keys.
#pragma once

#include <QString>

namespace XStruct {

// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): in the order of the keys; one record a tool
struct ScanCodeData
{
    // Symbologies and how many codes to read
    qint32 ScanCodeDefaultSetting = 0;
    bool ScanCodeTypeCollapse = false;
    bool CODE128 = false;
    bool CODE39 = false;
    bool CODE93 = false;
    bool Interleaved2Of5 = false;
    bool EAN13 = false;
    bool EAN8 = false;
    bool PharmaCode = false;
    // The one code type that is on in a default block; the others from CODE128 to DM start off.
    // JSON without this key therefore reads with QR on.
    bool QR = true;
    bool DM = false;
    qint32 OneCodeMaxCount = 1;
    qint32 TwoCodeMaxCount = 1;
    // Decoder options
    bool AlgorithmConfigurationCollapse = false;
    qint32 OneCodePolarity = 0;
    qint32 Code39Check = 0;
    qint32 TwoCodePolarity = 0;
    qint32 MirrorMode = 0;
    qint32 QRDistortion = 0;
    qint32 QRVersion = 0;
    qint32 DMCodeType = 0;
    qint32 DMVersion = 0;
    qint32 QRMode = 0;
    // Judgment
    qint32 JudgmentCondition = 0;
    qint32 CodeExistsOKNG = 0;
    // The default range runs from 1 to 5. It is separate from CodeCountMin and CodeCountMax below,
    // which start at 1 and 200.
    qint32 CodeCountRangeMin = 1;
    qint32 CodeCountRangeMax = 5;
    qint32 Timeout = 2000;
    // Filters
    bool FilterConditionCollapse = false;
    bool RepeatTimeFilter = false;
    // Starts true, as do the Collapse members of the single filters below, while
    // ScanCodeTypeCollapse, AlgorithmConfigurationCollapse and FilterConditionCollapse start
    // false.
    bool RepeatTimeFilterCollapse = true;
    qint32 FilterTime = 30;
    bool RepeatQuantityFilter = false;
    bool RepeatQuantityFilterCollapse = true;
    qint32 FilterQuantity = 1;
    bool RepeatCodeFilter = false;
    bool NGEnableFilter = false;
    bool CodeCountFilter = false;
    bool CodeCountFilterCollapse = true;
    qint32 CodeCountMin = 1;
    qint32 CodeCountMax = 200;
    bool CodeLengthLimit = false;
    bool CodeLengthLimitCollapse = true;
    QString CodeLength; // a text, not a number
    bool DesignationStart = false;
    bool DesignationStartCollapse = true;
    // Held apart from the DesignationStart switch, so the text can be kept while the switch is
    // off.
    QString DesignationStartStr;
    bool DesignationEnd = false;
    bool DesignationEndCollapse = true;
    QString DesignationEndStr;
    bool MustContain = false;
    bool MustContainCollapse = true;
    QString MustContainStr;
    bool CannotContain = false;
    bool CannotContainCollapse = true;
    QString CannotContainStr;
    bool CharFormat = false;
    bool CharFormatCollapse = true;
    qint32 CharFormatIndex = 0;
    qint32 SortOrder = 0;
    // Grading
    bool OneCodeLevelEnable = false;
    qint32 OneCodeLevelStandard = 0;
    bool TwoCodeLevelEnable = false;
    // A member added to this struct also needs its F row in fields() of scancodedata_json.cpp;
    // without one it is neither written nor read.
    qint32 TwoCodeLevelStandard = 0;
};

} // namespace XStruct
