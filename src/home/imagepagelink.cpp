// The home page's reach into the workspace's image page beyond IImagePage, found by name.
#include "home/imagepagelink.h"

#include "workspace/imagepage.h"

#include <QMetaMethod>
#include <QMetaObject>

namespace {

// Drops the code digit that SIGNAL() and SLOT() put in front of a signature.
QByteArray signatureOf(const char *member)
{
    QByteArray text(member);
    if (!text.isEmpty() && (text.at(0) == '1' || text.at(0) == '2'))
        text.remove(0, 1);
    return QMetaObject::normalizedSignature(text.constData());
}

bool declares(const QObject *object, const char *member)
{
    return object && object->metaObject()->indexOfMethod(signatureOf(member).constData()) >= 0;
}

} // namespace

ImagePageLink::ImagePageLink(IImagePage *page)
    : m_page(page)
    , m_widget(page ? page->widget() : nullptr)
{ }

bool ImagePageLink::invoke(const char *method, QGenericArgument a, QGenericArgument b) const
{
    if (!m_widget)
        return false;
    // The home page calls some with every result: each name is looked up once.
    const QByteArray name(method);
    auto found = m_declared.constFind(name);
    if (found == m_declared.constEnd()) {
        bool declared = false;
        const QMetaObject *meta = m_widget->metaObject();
        for (int i = 0; i < meta->methodCount() && !declared; ++i)
            declared = meta->method(i).name() == name;
        found = m_declared.insert(name, declared);
    }
    return found.value() && QMetaObject::invokeMethod(m_widget, method, Qt::DirectConnection, a, b);
}

bool ImagePageLink::connectFrom(const char *signal, const QObject *receiver, const char *member,
                                Qt::ConnectionType type) const
{
    if (!declares(m_widget, signal))
        return false;
    return QObject::connect(m_widget, signal, receiver, member, type);
}

bool ImagePageLink::connectTo(const QObject *sender, const char *signal, const char *member,
                              Qt::ConnectionType type) const
{
    if (!declares(m_widget, member))
        return false;
    return QObject::connect(sender, signal, m_widget, member, type);
}
