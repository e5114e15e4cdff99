// Sample libraries in their JSON form {"SampleArray": [...]}: the stored library and the sensor's crop reply.
#pragma once

#include "toolpages/charroi.h"

#include <QJsonObject>

#include <vector>

// {"SampleArray": [{"label", "image"}, ...]} in library order.
QJsonObject samplesToJson(const std::vector<CharROI> &samples);

// A stored library. A missing "label" gives "", a missing image or one with bad sizes an empty picture: the sample
// keeps its label either way.
std::vector<CharROI> samplesFromJson(const QJsonObject &library);

// What a crop reply's picture that comes back empty (missing, or bad sizes) does to the list: it is left out, or the
// list ends before it (so that picture i stays paired with box i).
enum class CropListEnd { SkipEmpty, AtFirstEmpty };

// A crop reply {"SampleArray": [image object, ...]}: one unlabelled sample per picture, in reply order.
std::vector<CharROI> cropSamplesFromJson(const QJsonObject &crop, CropListEnd end = CropListEnd::SkipEmpty);
