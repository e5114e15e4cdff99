// Tells a picture file cut short (a JPEG without its end marker, a BMP with fewer pixel bytes than declared).
#pragma once

#include <QByteArray>

namespace results {

// False when bytes hold a JPEG whose last scan has no end-of-image marker after it, or a BMP whose file is
// shorter than its header's pixel offset plus the pixel bytes it declares. Other formats pass: their decoders
// report a cut themselves.
bool isPictureComplete(const QByteArray &bytes);

} // namespace results
