// A picture that one thread stores and another reads, each time under a lock.
#pragma once

#include <QImage>
#include <QMutex>
#include <QMutexLocker>

class LockedImage
{
public:
    // A deep copy: nothing of it is shared with the stored picture.
    QImage copy() const
    {
        QMutexLocker locker(&m_mutex);
        return m_image.copy();
    }
    void set(const QImage &image)
    {
        QMutexLocker locker(&m_mutex);
        m_image = image;
    }
    void clear() { set(QImage()); }

private:
    mutable QMutex m_mutex;
    QImage m_image;
};
