// Where the calibration worker finds the picture the sensor took for a correction run.
#pragma once

#include <QImage>

class FormImage;

// Read and cleared from the worker's thread while the GUI thread stores the sensor's picture:
// implementations lock.
class CalibImageSource
{
public:
    virtual ~CalibImageSource() = default;
    // A copy of the stored picture; null while there is none.
    virtual QImage calibImage() const = 0;
    virtual void clearCalibImage() = 0;
};

// The image page as the source: it keeps the picture under its own lock. The page must outlive
// the worker's runs (the camera page waits for its worker's thread before it goes).
class FormImageCalibSource : public CalibImageSource
{
public:
    explicit FormImageCalibSource(FormImage *page)
        : m_page(page)
    { }
    QImage calibImage() const override;
    void clearCalibImage() override;

private:
    FormImage *m_page;
};
