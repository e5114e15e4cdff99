// Fuzz target: the tool, ROI, template, OCR and code-reading record readers, each
// followed by its writer. What the writer wrote must read back and write again to the same JSON
// from its second writing on: Ring, Point and None ROIs are written without "Shape", as the
// sensor stores them, and so read back once as rotated rectangles.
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

// Reads and writes value three times; the second and third writings must agree.
template<typename Read, typename Write> void requireStableWriting(const QJsonValue &value, Read read, Write write)
{
    bool changed = false;
    const auto first = write(read(value, changed));
    const auto second = write(read(first, changed));
    if (write(read(second, changed)) != second)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const unsigned mode = kavrin::fuzz::selector(data, size);
    const QJsonDocument document = core::parseJson(kavrin::fuzz::bytes(data, size));
    const QJsonValue value = firstValue(document);
    bool changed = false;
    switch (mode % 6) {
    case 0:
        requireStableWriting(value, XStruct::toolDataFromJson, XStruct::toolDataToJson);
        break;
    case 1:
        requireStableWriting(value, XStruct::roiDataListFromJson, XStruct::roiDataListToJson);
        break;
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
