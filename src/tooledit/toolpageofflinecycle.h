// The offline cycle of a tool page: the pictures it steps through, one run outstanding at a time.
#pragma once

#include "model/offlineimageinfo.h"

#include <QVector>

class ToolWidget;

// Owned by its page and run in the GUI thread. The cycle is event driven: one image is sent, its result
// (runFinished) schedules the next from the event loop, with the page as the timers' context, so nothing is touched
// once the page is gone. It reads and writes the page's run state (offline_stop, offline_ready, offline_image_index,
// current_image_only, once_test_running, offline_test_mode) and emits the page's offline signals.
class ToolPageOfflineCycle
{
public:
    explicit ToolPageOfflineCycle(ToolWidget &page);

    // This page's offline images, written by its own host (never shared between hosts).
    const QVector<OfflineImageInfo> &images() const { return m_images; }
    void setImages(const QVector<OfflineImageInfo> &images);
    // Starts the cycle and returns; results drive it from then on.
    void start();
    // Ends the cycle: nothing more is sent.
    void stop();
    // One offline run has ended: the next image, when the cycle runs.
    void runFinished();
    // The one way an offline run starts, for the cycle and the host's single run: calls the page's
    // offlineOnceTestRequest and handles a page that sent nothing. True when a request went out.
    bool runOnce(const OfflineImageInfo &image);
    bool isActive() const { return m_active; }
    // True while an offline cycle runs on the sensor: a repeated test only writes back, the cycle's next image tests
    // the values.
    bool sensorCycleRunning() const;
    // Pause before the cycle tries again an image that its page did not send.
    void setRetryMs(int ms) { m_retryMs = ms; }

private:
    // Sends the image at the page's offline_image_index while the cycle runs and no run is outstanding.
    void continueCycle();

    ToolWidget &m_page;
    QVector<OfflineImageInfo> m_images;
    bool m_active = false;
    int m_retryMs = 500;
};
