// Tells ThreadSanitizer what the reference count of Qt's JSON data orders. A QJsonObject, QJsonArray
// or QJsonValue shares one container with its copies; QtCore drops a reference with an atomic
// decrement in its own code, where the sanitizer cannot see it, and the thread that drops the last
// one frees the container's blocks. So every reference this program drops is announced first: a
// release on each block, which the free hook's acquire on the freed block pairs with.
//
// A mutation of a shared container copies it (a detach) and drops the old reference inside QtCore.
// While another holder exists, an extra reference is kept across the call and dropped here, so the
// copy's reads are announced before this thread lets go of the old container.
//
// This program's calls reach these definitions instead of QtCore's; QtCore's calls to itself stay
// bound inside it. Each class is handled as its two words, the container pointer the second, so
// no Qt header is needed.
#include "support/sanitizers/jsonrefcount.h"

#include <dlfcn.h>

#include <cstdint>

extern "C" {
void __tsan_release(void *addr);
void __tsan_ignore_thread_begin();
void __tsan_ignore_thread_end();
}

namespace {

// What QtCore's container starts with: the reference count, the bytes' size, the bytes and the
// element vector, each of the last two one pointer to a block of its own.
struct Container
{
    int ref;
    int usedData;
    void *data;
    void *elements;
};

// An iterator or a value reference: two words, returned in registers.
struct TwoWords
{
    void *first;
    std::intptr_t second;
};

template<typename Function> Function qtCore(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// QJsonObject and QJsonArray keep a word unused before it, QJsonValue a number.
Container *containerOf(const void *holder)
{
    return reinterpret_cast<Container *const *>(holder)[1];
}

// The blocks were written inside QtCore; reading their addresses is not an access to watch.
void announceDrop(const void *holder)
{
    __tsan_ignore_thread_begin();
    Container *container = containerOf(holder);
    void *blocks[] = { container, container ? container->data : nullptr, container ? container->elements : nullptr };
    __tsan_ignore_thread_end();
    for (void *block : blocks) {
        if (block)
            __tsan_release(block);
    }
}

// A block of Qt's arrays starts with its reference count: above one while shared, -1 when static.
bool sharedBlock(const void *block)
{
    return block && __atomic_load_n(static_cast<const int *>(block), __ATOMIC_RELAXED) > 1;
}

// A copy shares the container, and a container's copy shares the bytes and elements until it
// changes them: a mutation of any of them reads what another holder may free.
bool shared(const void *holder)
{
    __tsan_ignore_thread_begin();
    const Container *container = containerOf(holder);
    const bool result
        = container && (sharedBlock(container) || sharedBlock(container->data) || sharedBlock(container->elements));
    __tsan_ignore_thread_end();
    return result;
}

using Destructor = void (*)(void *);
using Copy = void (*)(void *, const void *);

// The extra reference of a mutation: a copy of the holder (QJsonObject or QJsonArray), dropped
// through this file's destructor.
class Keep
{
public:
    Keep(const void *holder, Copy copy, Destructor destroy)
        : m_destroy(destroy)
    {
        if (shared(holder)) {
            copy(m_copy, holder);
            m_kept = true;
        }
    }
    ~Keep()
    {
        if (m_kept)
            m_destroy(m_copy);
    }
    Keep(const Keep &) = delete;
    Keep &operator=(const Keep &) = delete;

private:
    void *m_copy[2] = {};
    bool m_kept = false;
    Destructor m_destroy;
};

// Looked up on first use: a mutation may run while other files' statics are made.
Copy copyObject()
{
    static const auto copy = qtCore<Copy>("_ZN11QJsonObjectC1ERKS_");
    return copy;
}

Copy copyArray()
{
    static const auto copy = qtCore<Copy>("_ZN10QJsonArrayC1ERKS_");
    return copy;
}

} // namespace

extern "C" {

// QJsonObject
void _ZN11QJsonObjectD1Ev(void *self)
{
    static const auto real = qtCore<Destructor>("_ZN11QJsonObjectD1Ev");
    announceDrop(self);
    real(self);
}

void *_ZN11QJsonObjectaSERKS_(void *self, const void *other)
{
    static const auto real = qtCore<void *(*)(void *, const void *)>("_ZN11QJsonObjectaSERKS_");
    announceDrop(self);
    return real(self, other);
}

bool _ZN11QJsonObject7detach2Ej(void *self, unsigned reserve)
{
    static const auto real = qtCore<bool (*)(void *, unsigned)>("_ZN11QJsonObject7detach2Ej");
    Keep keep(self, copyObject(), _ZN11QJsonObjectD1Ev);
    return real(self, reserve);
}

TwoWords _ZN11QJsonObject6insertERK7QStringRK10QJsonValue(void *self, const void *key, const void *value)
{
    static const auto real
        = qtCore<TwoWords (*)(void *, const void *, const void *)>("_ZN11QJsonObject6insertERK7QStringRK10QJsonValue");
    Keep keep(self, copyObject(), _ZN11QJsonObjectD1Ev);
    return real(self, key, value);
}

// QLatin1String: its size and its pointer, in two registers.
TwoWords _ZN11QJsonObject6insertE13QLatin1StringRK10QJsonValue(void *self, std::intptr_t size, const char *text,
                                                               const void *value)
{
    static const auto real = qtCore<TwoWords (*)(void *, std::intptr_t, const char *, const void *)>(
        "_ZN11QJsonObject6insertE13QLatin1StringRK10QJsonValue");
    Keep keep(self, copyObject(), _ZN11QJsonObjectD1Ev);
    return real(self, size, text, value);
}

void _ZN11QJsonObject6removeERK7QString(void *self, const void *key)
{
    static const auto real = qtCore<void (*)(void *, const void *)>("_ZN11QJsonObject6removeERK7QString");
    Keep keep(self, copyObject(), _ZN11QJsonObjectD1Ev);
    real(self, key);
}

void _ZN11QJsonObject6removeE13QLatin1String(void *self, std::intptr_t size, const char *text)
{
    static const auto real
        = qtCore<void (*)(void *, std::intptr_t, const char *)>("_ZN11QJsonObject6removeE13QLatin1String");
    Keep keep(self, copyObject(), _ZN11QJsonObjectD1Ev);
    real(self, size, text);
}

TwoWords _ZN11QJsonObject5eraseENS_8iteratorE(void *self, void *object, std::intptr_t index)
{
    static const auto real
        = qtCore<TwoWords (*)(void *, void *, std::intptr_t)>("_ZN11QJsonObject5eraseENS_8iteratorE");
    Keep keep(self, copyObject(), _ZN11QJsonObjectD1Ev);
    return real(self, object, index);
}

TwoWords _ZN11QJsonObject4findERK7QString(void *self, const void *key)
{
    static const auto real = qtCore<TwoWords (*)(void *, const void *)>("_ZN11QJsonObject4findERK7QString");
    Keep keep(self, copyObject(), _ZN11QJsonObjectD1Ev);
    return real(self, key);
}

TwoWords _ZN11QJsonObjectixERK7QString(void *self, const void *key)
{
    static const auto real = qtCore<TwoWords (*)(void *, const void *)>("_ZN11QJsonObjectixERK7QString");
    Keep keep(self, copyObject(), _ZN11QJsonObjectD1Ev);
    return real(self, key);
}

// QJsonArray
void _ZN10QJsonArrayD1Ev(void *self)
{
    static const auto real = qtCore<Destructor>("_ZN10QJsonArrayD1Ev");
    announceDrop(self);
    real(self);
}

void *_ZN10QJsonArrayaSERKS_(void *self, const void *other)
{
    static const auto real = qtCore<void *(*)(void *, const void *)>("_ZN10QJsonArrayaSERKS_");
    announceDrop(self);
    return real(self, other);
}

bool _ZN10QJsonArray7detach2Ej(void *self, unsigned reserve)
{
    static const auto real = qtCore<bool (*)(void *, unsigned)>("_ZN10QJsonArray7detach2Ej");
    Keep keep(self, copyArray(), _ZN10QJsonArrayD1Ev);
    return real(self, reserve);
}

void _ZN10QJsonArray6appendERK10QJsonValue(void *self, const void *value)
{
    static const auto real = qtCore<void (*)(void *, const void *)>("_ZN10QJsonArray6appendERK10QJsonValue");
    Keep keep(self, copyArray(), _ZN10QJsonArrayD1Ev);
    real(self, value);
}

void _ZN10QJsonArray7replaceEiRK10QJsonValue(void *self, int index, const void *value)
{
    static const auto real = qtCore<void (*)(void *, int, const void *)>("_ZN10QJsonArray7replaceEiRK10QJsonValue");
    Keep keep(self, copyArray(), _ZN10QJsonArrayD1Ev);
    real(self, index, value);
}

TwoWords _ZN10QJsonArrayixEi(void *self, int index)
{
    static const auto real = qtCore<TwoWords (*)(void *, int)>("_ZN10QJsonArrayixEi");
    Keep keep(self, copyArray(), _ZN10QJsonArrayD1Ev);
    return real(self, index);
}

// QJsonValueRef: the object or array it writes to, then a word whose lowest bit tells which.
void *_ZN13QJsonValueRefaSERK10QJsonValue(void *self, const void *value)
{
    static const auto real = qtCore<void *(*)(void *, const void *)>("_ZN13QJsonValueRefaSERK10QJsonValue");
    void *holder = static_cast<void **>(self)[0];
    const bool object = static_cast<const unsigned *>(self)[2] & 1u;
    Keep keep(holder, object ? copyObject() : copyArray(), object ? _ZN11QJsonObjectD1Ev : _ZN10QJsonArrayD1Ev);
    return real(self, value);
}

// QJsonValue
void _ZN10QJsonValueD1Ev(void *self)
{
    static const auto real = qtCore<Destructor>("_ZN10QJsonValueD1Ev");
    announceDrop(self);
    real(self);
}

void *_ZN10QJsonValueaSERKS_(void *self, const void *other)
{
    static const auto real = qtCore<void *(*)(void *, const void *)>("_ZN10QJsonValueaSERKS_");
    announceDrop(self);
    return real(self, other);
}

} // extern "C"

namespace kavrin::test::tsan {

void installJsonRefCounts()
{ }

} // namespace kavrin::test::tsan
