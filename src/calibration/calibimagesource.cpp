// Where the calibration worker finds the picture the sensor took for a correction run.
#include "calibration/calibimagesource.h"

#include "results/formimage.h"

QImage FormImageCalibSource::calibImage() const
{
    return m_page ? m_page->calibImage() : QImage();
}

void FormImageCalibSource::clearCalibImage()
{
    if (m_page)
        m_page->clearCalibImage();
}
