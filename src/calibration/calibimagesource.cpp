// Where the calibration worker finds the picture the sensor took for a correction run.
#include "calibration/calibimagesource.h"

#include "core/lockedimage.h"
#include "tooledit/wizardimagepage.h"

ImagePageCalibSource::ImagePageCalibSource(IWizardImagePage *page)
{
    if (page)
        m_store = page->calibImageStore();
}

QImage ImagePageCalibSource::calibImage() const
{
    return m_store ? m_store->copy() : QImage();
}

void ImagePageCalibSource::clearCalibImage()
{
    if (m_store)
        m_store->clear();
}
