// What the tool edit host drives directly on particular pages beyond the operations of ToolWidget.
#pragma once

#include <QJsonObject>

#include <opencv2/core/mat.hpp>

// Implemented beside ToolWidget by the character-identification and multi-class pages (online test panel)
// and by the blob presence and grey blob area pages (setTemplateImageShown).
class IToolPageHooks
{
public:
    virtual ~IToolPageHooks() = default;
    // 0 test on the picture shown, 2 online run paused.
    virtual void setOnceTestMode(int mode) = 0;
    // The result content of the last run of a paused online test.
    virtual void setLastResultContent(const QJsonObject &content) = 0;
    // Character identification only.
    virtual void setOnlineTestMode(bool on) { Q_UNUSED(on) }
    virtual void setCurrentImage(const cv::Mat &image) { Q_UNUSED(image) }
    virtual void restoreTemplateImage() { }
    virtual void updateOcrItemInteraction() { }
    // Multi-class only.
    virtual void setRunningPaused(bool paused) { Q_UNUSED(paused) }
    // The template picture was (true) or an offline picture was not (false) shown while editing.
    virtual void setTemplateImageShown(bool shown) { Q_UNUSED(shown) }
};
