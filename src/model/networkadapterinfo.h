// The one process-wide service for the PC's own network adapters.
#pragma once

class NetworkAdapterInfo
{
public:
    // The single instance, created before main and never destroyed; safe from any thread.
    static NetworkAdapterInfo &instance();

    NetworkAdapterInfo(const NetworkAdapterInfo &) = delete;
    NetworkAdapterInfo &operator=(const NetworkAdapterInfo &) = delete;

private:
    NetworkAdapterInfo() = default;
};
