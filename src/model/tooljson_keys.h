// Key names of the tool object and its sub-objects, taken from the vocabulary
// (a name the vocabulary does not declare fails to compile).
#pragma once

#include "model/xenum_tools.h"

#include <QString>

#define TOOL_KEY(name) XEnum::toQString(XEnum::ToolDataKey::name)
#define ROI_KEY(name) XEnum::toQString(XEnum::RoiKey::name)
#define OCR_KEY(name) XEnum::toQString(XEnum::OcrKey::name)
#define SCAN_KEY(name) XEnum::toQString(XEnum::ScanCodeKey::name)
#define SAMPLE_KEY(name) XEnum::toQString(XEnum::SampleClassifierKey::name)
