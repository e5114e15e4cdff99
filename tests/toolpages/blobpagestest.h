// The blob pages' test fixture: a real tool edit host and image view showing grey or YUYV template pictures with a
// patch inside the tool ROI.
#pragma once

#include "support/toolpage/pagehostfixture.h"

#include "colorrender/color_convert.h"

#include <QPushButton>

#include <algorithm>
#include <array>

#include <opencv2/imgproc.hpp>

namespace kavrin::test {

namespace {

// The patch of the template picture inside the tool ROI (10, 10, 40 x 20): 10 x 5 pixels.
constexpr int PatchLeft = 20;
constexpr int PatchTop = 15;
constexpr int PatchWidth = 10;
constexpr int PatchHeight = 5;
constexpr int PatchPixels = PatchWidth * PatchHeight;
const QRgb PatchSource = qRgb(40, 170, 60);

// A YUYV pair of one colour.
std::array<uchar, 4> yuyvOf(QRgb rgb)
{
    uchar luma = 0;
    uchar u = 0;
    uchar v = 0;
    rgb2yuv(float(qRed(rgb)), float(qGreen(rgb)), float(qBlue(rgb)), luma, u, v);
    return { luma, u, luma, v };
}

// The colour the user sees, and picks, on a patch of that pair.
QRgb shownColour(QRgb rgb)
{
    std::array<uchar, 4> pair = yuyvOf(rgb);
    const cv::Mat yuyv(1, 2, CV_8UC2, pair.data());
    cv::Mat shown;
    cv::cvtColor(yuyv, shown, cv::COLOR_YUV2RGB_YUYV);
    const cv::Vec3b pixel = shown.at<cv::Vec3b>(0, 0);
    return qRgb(pixel[0], pixel[1], pixel[2]);
}

const QRgb PatchColour = shownColour(PatchSource);

bool inPatch(int x, int y)
{
    return x >= PatchLeft && x < PatchLeft + PatchWidth && y >= PatchTop && y < PatchTop + PatchHeight;
}

} // namespace

class BlobPagesTest : public PageHostTest
{
protected:
    // The template picture in the project, of the view's size: grey 200 with a patch of grey 87 (a picked pure red).
    void useGreyTemplate()
    {
        setChannels(1);
        QByteArray raw(pictureSize.width() * pictureSize.height(), char(200));
        for (int y = 0; y < pictureSize.height(); ++y)
            for (int x = 0; x < pictureSize.width(); ++x)
                if (inPatch(x, y))
                    raw[y * pictureSize.width() + x] = char(87);
        setTemplateRaw(raw);
    }

    // The same as YUYV: grey with a patch of PatchColour.
    void useColourTemplate()
    {
        setChannels(3);
        QByteArray raw(pictureSize.width() * pictureSize.height() * 2, char(0));
        for (int y = 0; y < pictureSize.height(); ++y) {
            for (int x = 0; x < pictureSize.width(); x += 2) {
                const std::array<uchar, 4> pair = yuyvOf(inPatch(x, y) ? PatchSource : qRgb(128, 128, 128));
                std::copy(pair.begin(), pair.end(), raw.begin() + (y * pictureSize.width() + x) * 2);
            }
        }
        setTemplateRaw(raw);
    }

    void setChannels(int channels)
    {
        DeviceInfo info = side->config->deviceInfo();
        info.channels = channels;
        side->config->setDeviceInfo(info);
    }

    void setTemplateRaw(const QByteArray &raw)
    {
        side->config->currentProjectConfig().TemplateList[0].ElementList[0].SrcRawData
            = QString::fromLatin1(raw.toBase64());
    }

    template<typename Page> Page *openNew(int type)
    {
        XStruct::ToolData fresh;
        fresh.Type = type;
        host->updateWindows(type, fresh);
        return static_cast<Page *>(host->toolPage(type));
    }

    // The tool ROI the pages' tests run on.
    void showToolRoi() { imagePage.setRois({ toolRoi() }); }

    int previewPoints()
    {
        return int(imagePage.realView()->paintItemStore().edit().value("templ-blob-points").points.size());
    }

    template<typename T> T *find(QWidget *page, const char *name)
    {
        return page->findChild<T *>(QString::fromLatin1(name));
    }
    QPushButton *button(QWidget *page, const char *name) { return find<QPushButton>(page, name); }
};

} // namespace kavrin::test
