// The picture a render draws its overlays on: the device picture in 32 bits, at full size or at the size shown.
#pragma once

#include <QImage>
#include <QSize>

namespace RenderPicture {

// The size a picture of imageSize takes when the view shows it at scale, in whole pixels, at least one each way.
QSize shownSize(QSize imageSize, double scale);
// The picture in a format the painter draws into: 8-bit and 1-bit pictures in opaque 32 bits, others as they are.
// A grey picture is written into spare when that is an opaque 32-bit picture of its size that nothing else holds.
QImage paintableCopy(const QImage &image, QImage spare = QImage());
// The picture made paintable at a scale below 1, in shownSize's pixels, smoothed as the view smooths a full-size
// picture it shows smaller: each pixel the blend of the four picture pixels around the point it shows; written into
// spare as paintableCopy does. Any other scale is paintableCopy.
QImage paintableAt(const QImage &image, double scale, QImage spare = QImage());

} // namespace RenderPicture
