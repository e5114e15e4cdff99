// Where the calibration worker finds the picture the sensor took for a correction run.
#include "calibration/calibimagesource.h"

#include "core/lockedimage.h"
#include "results/formimage.h"

FormImageCalibSource::FormImageCalibSource(FormImage *page)
{
    if (page)
        m_store = page->calibImageStore();
}

QImage FormImageCalibSource::calibImage() const
{
    return m_store ? m_store->copy() : QImage();
}

void FormImageCalibSource::clearCalibImage()
{
    if (m_store)
        m_store->clear();
}
