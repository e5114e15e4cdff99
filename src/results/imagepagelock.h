// The sensor's lock on the image page: the lock button, the banner and the unlock dialog.
#pragma once

#include "widgets/toastlevel.h"
#include "widgets/toasttext.h"

#include <QPointer>
#include <QString>

#include <memory>

namespace Ui {
class FormImage;
}

class ConfigData;
class DeviceWorkspace;
class FormImage;
class FormUnlock;
class QPushButton;
class QRect;

// The banner shows exactly while the page considers the sensor locked; unlocking stays a user act
// through the password dialog. GUI thread only.
class ImagePageLock
{
public:
    ImagePageLock(FormImage &page, Ui::FormImage &ui, std::shared_ptr<ConfigData> config,
                  const QPointer<DeviceWorkspace> &workspace);

    void createBanner();
    // The lock button and the model's lock reports.
    void connectLock();
    // Puts the banner at the lower right of the view.
    void placeBanner(const QRect &viewGeometry, int viewHeight);
    void retranslate();
    // A message through the workspace, once one is set.
    void showWorkspaceToast(ToastLevel level, const ToastText &text, int timeoutMs);

private:
    void lock();
    void askUnlock();

    FormImage &m_page;
    Ui::FormImage &ui;
    std::shared_ptr<ConfigData> m_config;
    const QPointer<DeviceWorkspace> &m_workspace;
    FormUnlock *m_unlockDialog = nullptr;
    QPushButton *m_banner = nullptr;
};
