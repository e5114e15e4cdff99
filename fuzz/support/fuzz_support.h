// Shared set-up of the fuzz targets: one core application, Qt's messages dropped.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace kavrin::fuzz {

// Drops every Qt message and turns the logger off, so that logging readers neither
// slow the fuzzer down nor flood its output.
void silence();

// Creates the QCoreApplication once, silenced. The LLVMFuzzerInitialize of targets
// without widgets (core_initialize.cpp) calls it.
void setUp();

// Creates a QApplication on the offscreen platform once, silenced. The
// LLVMFuzzerInitialize of targets with widgets (widgets_initialize.cpp) calls it.
void setUpWidgets();

// The program name and argument count the applications are made with.
int &argumentCount();
char **arguments();

// Ends an input as the program's event loop would go on after it: the events the input posted, then the deletions
// its widgets asked for (deleteLater), which processEvents() leaves for a later turn of the loop. Without them each
// input would hand its thrown-away widgets to the next, and the fuzzer would run its costly leak search after
// every input.
void settle();

// The input as a byte array that owns a copy.
inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

// Splits the input at its first byte into a small selector and the rest.
inline unsigned selector(const uint8_t *&data, size_t &size)
{
    if (size == 0)
        return 0;
    const unsigned value = data[0];
    ++data;
    --size;
    return value;
}

} // namespace kavrin::fuzz
