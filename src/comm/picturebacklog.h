// Bounds the pictures of pushed results that wait between a link's socket and the receiver of its hub.
#pragma once

#include <QtGlobal>

#include <mutex>

// Between the socket and the workspace a picture waits in the event queues of four threads; a thread that
// falls behind (a busy machine, a GUI thread painting) would let them pile up at the push rate. The socket
// admits each message with a picture and stamps it with a mark, the running total of picture bytes admitted;
// the receiver hands the newest mark it took back. What lies between the two waits on the way. A pushed
// result whose picture would lift that above the limit is dropped at the socket, as the result parser drops
// results it cannot keep up with; replies to requests always pass. A message lost on the way is covered by
// the next mark handed back, so nothing lost holds the budget for good.
class PictureBacklog
{
public:
    // About a dozen 1.3 MP grey pictures, one and a half of 5 MP in YUYV.
    static constexpr qint64 DefaultLimit = qint64(16) << 20;

    explicit PictureBacklog(qint64 limit = DefaultLimit);

    // Socket thread. The mark for a message whose picture has `bytes` bytes, or 0 when the message is a
    // pushed result (droppable) that is to be dropped. Something always passes when nothing waits.
    qint64 admit(qint64 bytes, bool droppable);
    // Any thread: the receiver took the message carrying this mark (0: none).
    void taken(qint64 mark);
    // Any thread: a new link replaces the old one, whose messages still on their way may be dropped with its
    // queues, and no later message of it would hand their marks back.
    void forgetWaiting();

    // Any thread.
    qint64 waitingBytes() const;
    quint64 droppedCount() const;
    qint64 limit() const { return m_limit; }

private:
    mutable std::mutex m_mutex; // guards everything below
    const qint64 m_limit;
    qint64 m_admitted = 0;
    qint64 m_taken = 0;
    quint64 m_dropped = 0;
};
