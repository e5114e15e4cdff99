// The discovery hub of the main window in a thread of its own.
#pragma once

class CommuniManager;
class QThread;

// Made on construction, running from start() on, stopped on stop() or destruction; the hub deletes
// itself when its thread finishes. GUI thread.
class DiscoveryHubThread
{
public:
    DiscoveryHubThread();
    ~DiscoveryHubThread();
    DiscoveryHubThread(const DiscoveryHubThread &) = delete;
    DiscoveryHubThread &operator=(const DiscoveryHubThread &) = delete;

    // Null once stopped.
    CommuniManager *hub() const { return m_hub; }
    void start();
    void stop();

private:
    QThread *m_thread = nullptr;
    CommuniManager *m_hub = nullptr;
};
