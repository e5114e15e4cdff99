// The coordinate, measurement-point and robot-teaching catalogues of the output pages' menus.
#include "outputmodel/catalogues.h"

#include "outputmodel/languagefollower.h"

#include "model/tooltyperecord.h"

namespace dravel::om {

namespace {

using Item = XEnum::OutputItem;
using ToolTypes::ToolTypeRecord;

// Fills the menu catalogues from the tool type records, keyed by tool type name. Each catalogue is
// a single object whose constructor runs translateTexts() and then hands the same function to a
// LanguageFollower; a rerun rebuilds the item lists in the language of that moment.
// listsByToolType does the common work: a lambda picks a record's texts, a valueOf overload gives
// the enum value to pair with each, and CatalogueNames translates the name while remembering its
// source text.
XEnum::OutputItem valueOf(const ToolTypes::OutputItemText &text)
{
    return text.item;
}

XEnum::MeasurePointType valueOf(const ToolTypes::MeasurePointText &text)
{
    return text.point;
}

// Tool type name -> the texts textsOf takes from its record, translated; types without them have no key.
template<class TextsOf, class Translate>
QMap<QString, OutputItemList> listsByToolType(TextsOf textsOf, Translate translate)
{
    QMap<QString, OutputItemList> lists;
    for (const ToolTypeRecord &record : ToolTypes::allRecords()) {
        OutputItemList items;
        for (const auto &entry : textsOf(record))
            items << outputItem(translate(entry.name), valueOf(entry));
        // A record without texts leaves no key, so value() on the map gives the same empty list
        // for it as for an unknown type name.
        if (!items.isEmpty())
            lists.insert(XEnum::toQString(record.type), items);
    }
    return lists;
}

} // namespace

CoordinateOutputField *CoordinateOutputField::instance()
{
    // Built on the first call, and only once even if threads race for it; as a QObject it belongs
    // to the thread that made that call.
    static CoordinateOutputField field;
    return &field;
}

// className() includes the namespaces and is the context tr() would use for this class, so texts
// marked with QT_TR_NOOP here are looked up under the same context.
CoordinateOutputField::CoordinateOutputField()
    : QObject(nullptr)
    , m_names(staticMetaObject.className())
{
    translateTexts();
    new LanguageFollower([this] { translateTexts(); }, this);
}

void CoordinateOutputField::translateTexts()
{
    // Stored with the configuration as shown, so these two lists stay untranslated.
    coordinateTypes = QStringList { "图像坐标", "手眼坐标", "物理坐标" };
    lengthCoordinateTypes = QStringList { "图像坐标", "物理坐标" };

    for (const Item item : { Item::Status,
                             Item::ResultNum,
                             Item::TotalNum,
                             Item::SuccessNum,
                             Item::ResultNum,
                             Item::DetectAreaCenterX,
                             Item::DetectAreaCenterY,
                             Item::DetectAreaWidth,
                             Item::DetectAreaHeight,
                             Item::DetectAreaAngle,
                             Item::MaxAreaBlobBoundingBoxTopY,
                             Item::MaxAreaBlobBoundingBoxBottomY,
                             Item::MaxAreaBlobBoundingLeftX,
                             Item::MaxAreaBlobBoundingRightX,
                             Item::CharIdentifyResult,
                             Item::ScanCodeContent,
                             Item::ScanCodeType,
                             Item::ScanCodeLength,
                             Item::ScanCodeCenterX,
                             Item::ScanCodeCenterY,
                             Item::ScanCodeAngle })
        nonCoordinateItems.insert(XEnum::toQString(item));
    coordinateToolTypes.clear();
    for (const ToolTypeRecord &record : ToolTypes::allRecords()) {
        if (record.outputCoordinates)
            coordinateToolTypes.insert(XEnum::toQString(record.type));
    }
    targetItemsByToolType = listsByToolType(
        [](const ToolTypeRecord &record) -> const QVector<ToolTypes::OutputItemText> & {
            // The lambda returns a reference, so the empty list for a record without a target
            // group has to outlive the call; a local or temporary one would leave it dangling.
            static const QVector<ToolTypes::OutputItemText> single;
            return record.targetGroup ? record.targetGroup->items : single;
        },
        [this](const char *name) { return m_names.translated(name); });

    const QString typeNames[]
        = { m_names.translated(QT_TR_NOOP("图像坐标")), m_names.translated(QT_TR_NOOP("手眼坐标")),
            m_names.translated(QT_TR_NOOP("物理坐标")) };
    // The keys are translated names, so names of the previous language would stay beside the new
    // ones without this. coordinateTypeNames needs no clearing: its keys are 0, 1 and 2 in every
    // language, and insert() replaces their values.
    coordinateTypeIndex.clear();
    for (int type = 0; type < 3; ++type) {
        coordinateTypeIndex.insert(typeNames[type], type);
        coordinateTypeNames.insert(type, typeNames[type]);
    }
}

MeasureOutputField *MeasureOutputField::instance()
{
    static MeasureOutputField field;
    return &field;
}

MeasureOutputField::MeasureOutputField()
    : QObject(nullptr)
    , m_names(staticMetaObject.className())
{
    translateTexts();
    new LanguageFollower([this] { translateTexts(); }, this);
}

void MeasureOutputField::translateTexts()
{
    // The assignment replaces the whole map, so no list in the previous language survives a rerun.
    itemsByToolType = listsByToolType(
        [](const ToolTypeRecord &record) -> const auto & { return record.measurePoints; },
        [this](const char *name) { return m_names.translated(name); });
}

TeachingOutputField *TeachingOutputField::instance()
{
    static TeachingOutputField field;
    return &field;
}

TeachingOutputField::TeachingOutputField()
    : QObject(nullptr)
    , m_names(staticMetaObject.className())
{
    translateTexts();
    new LanguageFollower([this] { translateTexts(); }, this);
}

void TeachingOutputField::translateTexts()
{
    itemsByToolType = listsByToolType(
        [](const ToolTypeRecord &record) -> const auto & { return record.teachingItems; },
        [this](const char *name) { return m_names.translated(name); });
}

} // namespace dravel::om
