// Fuzz target: the template picture the colour recognition page trains on, read at a device resolution from the
// project's Base64 text, and its training in the tool ROI.
#include "platform/ztcolor_identification/color_identification.h"
#include "support/fuzz_support.h"
#include "toolpages/colourtraining.h"

#include <opencv2/core.hpp>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 8)
        return 0;
    // Width and height (signed 16-bit each), the ROI's size, then the template's Base64 text.
    const int width = int16_t(data[0] | data[1] << 8);
    const int height = int16_t(data[2] | data[3] << 8);
    ProjectConfig project;
    XStruct::TemplateData templ;
    XStruct::ElementData element;
    element.SrcRawData = QString::fromLatin1(reinterpret_cast<const char *>(data + 6), int(size - 6));
    templ.ElementList.append(element);
    project.TemplateList.append(templ);
    const cv::Mat picture = colourTrainingPicture(project, width, height);
    if (picture.empty())
        return 0;
    if (picture.rows != height || picture.cols != width || picture.type() != CV_8UC3)
        __builtin_trap();
    XStruct::RoiData roi;
    roi.shape = 0;
    roi.shapeParams = { 0, 0, double(data[4]), double(data[5]), double(data[4] ^ data[5]), 0, 0, 0, 0, 0 };
    zt_tools::color_identification::TrainParams params;
    zt_tools::color_identification::ColorIdentificationTrain(kbase::XImage(picture, cv::Mat::eye(3, 3, CV_64F), 0),
                                                             params, colourTrainingRoi({ roi }));
    return 0;
}
