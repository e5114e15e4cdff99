// Fuzz target: pictures rebuilt from outside JSON: the image matrix form and a tool's
// correction mask.
#include "core/jsonparse.h"
#include "model/imagematrix_json.h"
#include "model/tooldata_json.h"
#include "model/toolmask.h"
#include "support/fuzz_support.h"

#include <opencv2/core.hpp>

namespace {

constexpr size_t RoundTripPixels = 1 << 20;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const unsigned mode = kavrin::fuzz::selector(data, size);
    const QJsonObject object = core::parseJson(kavrin::fuzz::bytes(data, size)).object();
    if (mode & 1) {
        bool changed = false;
        const cv::Mat mask = toolMaskToMat(XStruct::toolDataFromJson(object, changed));
        if (!mask.empty() && mask.type() != CV_8UC1)
            __builtin_trap();
        return 0;
    }
    const cv::Mat picture = XStruct::jsonToMat(object);
    if (picture.empty())
        return 0;
    if (picture.type() != CV_8UC1 || qint64(picture.total()) > XStruct::MaxImageMatrixPixels)
        __builtin_trap();
    // What was rebuilt writes out and reads back the same. Only small pictures: writing a picture out
    // builds one JSON number per pixel, which for the largest allowed picture takes longer than the
    // fuzzer's time limit and is no reader of outside input.
    if (picture.total() > RoundTripPixels)
        return 0;
    if (cv::norm(XStruct::jsonToMat(XStruct::matToJson(picture)), picture, cv::NORM_INF) != 0)
        __builtin_trap();
    return 0;
}
