// Sample libraries in their JSON form: writing and reading the stored library, reading a crop reply.
#include "toolpages/charsamples.h"

#include "model/imagematrix_json.h"

#include <QJsonArray>

namespace {

// Turns sample lists into JSON and back under one set of keys, so what samplesToJson() writes
// samplesFromJson() can read. The stored library holds an object with label and picture per
// sample, while a crop reply holds the bare picture objects under the same array key. Changing a
// key here makes libraries already stored unreadable.
const QString SampleArrayKey = QStringLiteral("SampleArray");
const QString LabelKey = QStringLiteral("label");
const QString ImageKey = QStringLiteral("image");

} // namespace

QJsonObject samplesToJson(const std::vector<CharROI> &samples)
{
    QJsonArray array;
    for (const CharROI &sample : samples) {
        array.append(QJsonObject { { LabelKey, QString::fromStdString(sample.label) },
                                   { ImageKey, XStruct::matToJson(sample.image) } });
    }
    return QJsonObject { { SampleArrayKey, array } };
}

std::vector<CharROI> samplesFromJson(const QJsonObject &library)
{
    std::vector<CharROI> samples;
    // A missing key or a value that is no array gives an empty array, and so an empty library.
    for (const QJsonValue &value : library.value(SampleArrayKey).toArray()) {
        const QJsonObject element = value.toObject();
        CharROI sample;
        sample.label = element.value(LabelKey).toString().toStdString();
        if (element.contains(ImageKey))
            sample.image = XStruct::jsonToMat(element.value(ImageKey).toObject());
        samples.push_back(std::move(sample));
    }
    return samples;
}

std::vector<CharROI> cropSamplesFromJson(const QJsonObject &crop, CropListEnd end)
{
    std::vector<CharROI> samples;
    for (const QJsonValue &value : crop.value(SampleArrayKey).toArray()) {
        CharROI sample;
        sample.image = XStruct::jsonToMat(value.toObject());
        // With pictures A, empty, B the list becomes A, B under SkipEmpty, but only A under
        // AtFirstEmpty.
        if (!sample.image.empty())
            samples.push_back(std::move(sample));
        else if (end == CropListEnd::AtFirstEmpty)
            break;
    }
    return samples;
}
