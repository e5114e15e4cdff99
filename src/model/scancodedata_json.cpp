// Code-reading settings block <-> JSON ("ScanCodeData" of a tool object).
#include "model/scancodedata_json.h"

#include "model/tooljson_fields.h"
#include "model/tooljson_keys.h"

#include <vector>

namespace XStruct {

namespace {

// The 64 members in key order. Built once; read-only afterwards.
const std::vector<ToolJson::Field<ScanCodeData>> &fields()
{
// Makes one table row from one name: F(QR) becomes a Field with SCAN_KEY(QR) and
// &ScanCodeData::QR. A macro is needed because the same token serves as key and as member name,
// which keeps a key from being paired with the wrong member.
#define F(name)                                                                                                        \
    ToolJson::Field<ScanCodeData>                                                                                      \
    {                                                                                                                  \
        SCAN_KEY(name), &ScanCodeData::name                                                                            \
    }
    // Filled on the first call; C++ makes the initialisation of a local static thread-safe. Both
    // directions run over this table, so a member without a row would be missing from the JSON and
    // keep its default after reading.
    static const std::vector<ToolJson::Field<ScanCodeData>> table = {
        F(ScanCodeDefaultSetting),
        F(ScanCodeTypeCollapse),
        F(CODE128),
        F(CODE39),
        F(CODE93),
        F(Interleaved2Of5),
        F(EAN13),
        F(EAN8),
        F(PharmaCode),
        F(QR),
        F(DM),
        F(OneCodeMaxCount),
        F(TwoCodeMaxCount),
        F(AlgorithmConfigurationCollapse),
        F(OneCodePolarity),
        F(Code39Check),
        F(TwoCodePolarity),
        F(MirrorMode),
        F(QRDistortion),
        F(QRVersion),
        F(DMCodeType),
        F(DMVersion),
        F(QRMode),
        F(JudgmentCondition),
        F(CodeExistsOKNG),
        F(CodeCountRangeMin),
        F(CodeCountRangeMax),
        F(Timeout),
        F(FilterConditionCollapse),
        F(RepeatTimeFilter),
        F(RepeatTimeFilterCollapse),
        F(FilterTime),
        F(RepeatQuantityFilter),
        F(RepeatQuantityFilterCollapse),
        F(FilterQuantity),
        F(RepeatCodeFilter),
        F(NGEnableFilter),
        F(CodeCountFilter),
        F(CodeCountFilterCollapse),
        F(CodeCountMin),
        F(CodeCountMax),
        F(CodeLengthLimit),
        F(CodeLengthLimitCollapse),
        F(CodeLength),
        F(DesignationStart),
        F(DesignationStartCollapse),
        F(DesignationStartStr),
        F(DesignationEnd),
        F(DesignationEndCollapse),
        F(DesignationEndStr),
        F(MustContain),
        F(MustContainCollapse),
        F(MustContainStr),
        F(CannotContain),
        F(CannotContainCollapse),
        F(CannotContainStr),
        F(CharFormat),
        F(CharFormatCollapse),
        F(CharFormatIndex),
        F(SortOrder),
        F(OneCodeLevelEnable),
        F(OneCodeLevelStandard),
        F(TwoCodeLevelEnable),
        F(TwoCodeLevelStandard),
    };
#undef F
    // The reference stays valid after the return, because the table is static.
    return table;
}

} // namespace

// The table decides what is written; members equal to their defaults are not skipped.
QJsonObject scanCodeDataToJson(const ScanCodeData &scan)
{
    QJsonObject object;
    ToolJson::writeFields(fields(), scan, object);
    return object;
}

// Absent keys keep the defaults of the struct. An object with only the CODE39 key, set to true,
// gives a block with CODE39 and QR both on, and changed is set because CODE39 differs from its
// default false.
ScanCodeData scanCodeDataFromJson(const QJsonValue &value, bool &changed)
{
    ScanCodeData scan;
    ToolJson::readFields(fields(), value.toObject(), scan, changed);
    return scan;
}

} // namespace XStruct
