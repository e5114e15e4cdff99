// The offline cycle of a tool page: the pictures it steps through, one run outstanding at a time.
#include "tooledit/toolpageofflinecycle.h"

#include "core/logger.h"
#include "model/configdata.h"
#include "tooledit/toolwidget.h"

#include <QTimer>

// Steps a page through its offline images, one request at a time. start and each finished run lead
// to continueCycle, which sends the image at the page's index through runOnce. The page's
// offline_ready is false while a request is out, and runFinished sets it again. m_active and
// offline_stop are checked at each step, so a timer that fires after stop sends nothing.
ToolPageOfflineCycle::ToolPageOfflineCycle(ToolWidget &page)
    : m_page(page)
{ }

void ToolPageOfflineCycle::setImages(const QVector<OfflineImageInfo> &images)
{
    // The same buffer and size mean the same shared list, so nothing is compared element by
    // element.
    if (images.constData() == m_images.constData() && images.size() == m_images.size())
        return;
    m_images = images;
    QLOG_INFO() << "Update offline image, size:" << m_images.size();
}

void ToolPageOfflineCycle::start()
{
    if (m_images.isEmpty()) {
        QLOG_WARN() << "Offline image is empty";
        return;
    }
    m_page.offline_stop = false;
    m_active = true;
    continueCycle();
}

void ToolPageOfflineCycle::continueCycle()
{
    if (!m_active || m_page.offline_stop || !m_page.offline_ready)
        return;
    if (m_images.isEmpty()) {
        QLOG_WARN() << "Offline image is empty";
        m_active = false;
        return;
    }
    // The list may have shrunk since the index was set.
    int &index = m_page.offline_image_index;
    if (index < 0 || index >= m_images.size())
        index = 0;
    const OfflineImageInfo image = m_images.at(index);
    QLOG_DEBUG() << "Offline run image id:" << image.imageId;
    runOnce(image);
}

bool ToolPageOfflineCycle::runOnce(const OfflineImageInfo &image)
{
    m_page.offlineOnceTestRequest(image);
    // Sending a request clears offline_ready; if it is still set, nothing went out.
    if (!m_page.offline_ready)
        return true;
    QLOG_DEBUG() << "offline test request not sent:" << image.imageId;
    if (m_page.current_image_only) {
        Q_EMIT m_page.signalOfflineOnceTestRunFinished();
    } else if (m_active && !m_page.offline_stop) {
        QTimer::singleShot(m_retryMs, &m_page, [this] { continueCycle(); });
    }
    return false;
}

void ToolPageOfflineCycle::runFinished()
{
    if (!m_page.offline_test_mode || m_page.once_test_running)
        return;
    int &index = m_page.offline_image_index;
    if (!m_page.current_image_only && index >= 0 && index < m_images.size()) {
        Q_EMIT m_page.signalCurrentRunImageID(m_images.at(index).imageId);
        // The index wraps: with three images, 2 is followed by 0. The signal above needs the old
        // index.
        index = (index + 1) % m_images.size();
    }
    m_page.offline_ready = true;
    Q_EMIT m_page.signalOfflineOnceTestRunFinished();
    // Going through the event loop lets this call return before the next image is sent.
    if (m_active && !m_page.offline_stop)
        QTimer::singleShot(0, &m_page, [this] { continueCycle(); });
}

void ToolPageOfflineCycle::stop()
{
    m_page.offline_stop = true;
    if (m_active) {
        m_active = false;
        QLOG_INFO() << "Stop offlineCycleTestRun";
    }
}

bool ToolPageOfflineCycle::sensorCycleRunning() const
{
    const auto config = m_page.config();
    return m_page.offline_test_mode && config && config->getIsCycleRunning();
}
