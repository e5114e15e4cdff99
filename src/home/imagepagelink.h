// The home page's reach into the workspace's image page beyond IImagePage: its offline test signals and
// display slots, found by name on the page's widget so that either side can be built without the other.
#pragma once

#include <QByteArray>
#include <QGenericArgument>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>

class IImagePage;

class ImagePageLink
{
public:
    explicit ImagePageLink(IImagePage *page);

    IImagePage *page() const { return m_widget ? m_page : nullptr; }
    QWidget *widget() const { return m_widget; }

    // Calls the named slot or invokable of the page (directly) when the page has one; returns whether it did.
    bool invoke(const char *method, QGenericArgument a = QGenericArgument(),
                QGenericArgument b = QGenericArgument()) const;

    // Connects the page's signal (a SIGNAL() string) to a slot or signal of receiver when the page declares
    // it; returns whether it did.
    bool connectFrom(const char *signal, const QObject *receiver, const char *member,
                     Qt::ConnectionType type = Qt::AutoConnection) const;
    // Connects a signal of sender to the page's slot or signal when the page declares it.
    bool connectTo(const QObject *sender, const char *signal, const char *member,
                   Qt::ConnectionType type = Qt::AutoConnection) const;

private:
    IImagePage *m_page = nullptr;
    QPointer<QWidget> m_widget; // guards m_page: the workspace deletes the image page at teardown
    mutable QHash<QByteArray, bool> m_declared; // method names of the page, looked up once each
};
