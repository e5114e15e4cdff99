// Msgcode values of the status messages the ports raise; 0 is success.
#pragma once

namespace comm::status {

constexpr int ok = 0;
// TCP client: connect and send requests it cannot serve.
constexpr int connectWithoutCommuniInfo = 1;
constexpr int connectWithoutAddress = 2;
constexpr int connectWithoutSocket = 3;
constexpr int disconnectWithoutSocket = 5;
constexpr int sendWhileNotConnected = 6;
constexpr int sendWithoutSocket = 7;
// TCP socket.
constexpr int emptyMessage = 10;
constexpr int writeFailed = 12;
constexpr int writeWhileNotConnected = 13;
constexpr int socketError = 14;
constexpr int socketConnectWithoutAddress = 15;
constexpr int connectFailed = 27;
constexpr int fileWriteFailed = 30;
constexpr int fileWhileNotConnected = 31;
// A sensor message the socket could not hand on: larger than the frame limit, or its JSON part refused.
constexpr int messageTooLarge = 40;
constexpr int messageNotJson = 41;
// UDP ports.
constexpr int udpSendWithoutSocket = 22;
constexpr int broadcastWriteFailed = 23;

} // namespace comm::status
