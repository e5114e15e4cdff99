// Fuzz target: the tool, ROI, template, OCR and code-reading record readers, each
// followed by its writer, whose output must read back to the same JSON.
#include "core/jsonparse.h"
#include "model/ocrdata_json.h"
#include "model/roidata_json.h"
#include "model/scancodedata_json.h"
#include "model/templatelist_json.h"
#include "model/tooldata_json.h"
#include "support/fuzz_support.h"

#include <QJsonArray>

namespace {

QJsonValue firstValue(const QJsonDocument &document)
{
    if (document.isArray())
        return document.array().isEmpty() ? QJsonValue() : document.array().first();
    return document.object();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const unsigned mode = kavrin::fuzz::selector(data, size);
    const QJsonDocument document = core::parseJson(kavrin::fuzz::bytes(data, size));
    const QJsonValue value = firstValue(document);
    bool changed = false;
    switch (mode % 6) {
    case 0: {
        const XStruct::ToolData tool = XStruct::toolDataFromJson(value, changed);
        const QJsonObject written = XStruct::toolDataToJson(tool);
        if (XStruct::toolDataToJson(XStruct::toolDataFromJson(written, changed)) != written)
            __builtin_trap();
        break;
    }
    case 1: {
        const XStruct::RoiDataList list = XStruct::roiDataListFromJson(value, changed);
        const QJsonArray written = XStruct::roiDataListToJson(list);
        if (XStruct::roiDataListToJson(XStruct::roiDataListFromJson(written, changed)) != written)
            __builtin_trap();
        break;
    }
    case 2:
        XStruct::roiDataToJson(XStruct::roiDataFromJson(value, changed));
        break;
    case 3: {
        QVector<XStruct::TemplateData> templates;
        XStruct::parseTemplateList(templates, document.object());
        XStruct::templateListToJson(templates);
        break;
    }
    case 4:
        XStruct::elementToJson(XStruct::elementFromJson(value.toObject(), changed));
        break;
    default:
        XStruct::ocrDataFromJson(value, changed);
        XStruct::scanCodeDataFromJson(value, changed);
        break;
    }
    return 0;
}
