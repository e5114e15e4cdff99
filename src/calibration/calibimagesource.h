// Where the calibration worker finds the picture the sensor took for a correction run.
#pragma once

#include <QImage>

#include <memory>

class IWizardImagePage;
class LockedImage;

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

// The image page as the source: the worker shares the page's locked picture, so it may go on
// reading after the workspace has deleted the page. Made in the GUI thread.
class ImagePageCalibSource : public CalibImageSource
{
public:
    explicit ImagePageCalibSource(IWizardImagePage *page);
    QImage calibImage() const override;
    void clearCalibImage() override;

private:
    std::shared_ptr<LockedImage> m_store;
};
