// Fuzz target: sample libraries and character results from outside JSON: a stored project's registered samples, the
// sensor's crop reply, the labels of a stored or device character result, and character boxes made from a tool's
// ROI records with their result and template list.
#include "core/jsonparse.h"
#include "model/roidata_json.h"
#include "support/fuzz_support.h"
#include "toolpages/charsamples.h"
#include "toolpages/ocrboxes.h"

#include <QJsonArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const unsigned mode = kavrin::fuzz::selector(data, size);
    const QJsonObject object = core::parseJson(kavrin::fuzz::bytes(data, size)).object();
    if (mode & 4) {
        // One box per record; the result written from the boxes reads back one label per box.
        bool changed = false;
        const XStruct::RoiDataList records
            = XStruct::roiDataListFromJson(object.value(QStringLiteral("RoiList")), changed);
        QStringList labels;
        for (const QJsonValue &label : object.value(QStringLiteral("Labels")).toArray())
            labels << label.toString();
        const std::vector<OCRROI> boxes = ocrBoxesFromRecords(records, labels);
        if (boxes.size() != size_t(records.size()))
            __builtin_trap();
        const QString tool = QStringLiteral("tool");
        if (ocrResultLabels(ocrResultJson(boxes, QStringLiteral("OCR"), tool), tool).size() != int(boxes.size()))
            __builtin_trap();
        if (ocrTemplateInfoList(boxes).size() != int(boxes.size()))
            __builtin_trap();
        const QSize picture(object.value(QStringLiteral("Width")).toInt(),
                            object.value(QStringLiteral("Height")).toInt());
        (void)centredQuarterToolRoi(picture, QStringLiteral("OCR"));
        return 0;
    }
    if (mode & 2) {
        // Labels come only from this tool's entries, at most one per entry.
        int entries = 0;
        for (const QJsonValue &tool : object.value(QStringLiteral("ResultList")).toArray())
            entries += tool.toObject().value(QStringLiteral("ResultList")).toArray().size();
        if (ocrResultLabels(object, QStringLiteral("tool")).size() > entries)
            __builtin_trap();
        return 0;
    }
    if (mode & 1) {
        // Every crop handed on is a real picture; the list that keeps pictures paired with boxes is a prefix.
        const std::vector<CharROI> crops = cropSamplesFromJson(object);
        for (const CharROI &crop : crops) {
            if (crop.image.empty() || crop.image.type() != CV_8UC1 || !crop.label.empty())
                __builtin_trap();
        }
        const std::vector<CharROI> paired = cropSamplesFromJson(object, CropListEnd::AtFirstEmpty);
        if (paired.size() > crops.size())
            __builtin_trap();
        for (size_t i = 0; i < paired.size(); ++i) {
            if (paired[i].image.size() != crops[i].image.size())
                __builtin_trap();
        }
        return 0;
    }
    // Every stored sample is kept, with its label, whatever its picture.
    const std::vector<CharROI> samples = samplesFromJson(object);
    if (samples.size() != size_t(object.value(QStringLiteral("SampleArray")).toArray().size()))
        __builtin_trap();
    for (const CharROI &sample : samples) {
        if (!sample.image.empty() && sample.image.type() != CV_8UC1)
            __builtin_trap();
    }
    return 0;
}
