// The waiting mask over the whole main window, with the VGR cancel button of a VGR connection.
#pragma once

#include <QString>

#include <functional>

class BusyMask;
class QPushButton;
class QWidget;

// The mask and the button are children of the window. GUI thread.
class MainFormWaitMask
{
public:
    // cancelVgr runs when the VGR cancel button was clicked, after the mask is hidden.
    MainFormWaitMask(QWidget &window, std::function<void()> cancelVgr);
    ~MainFormWaitMask();
    MainFormWaitMask(const MainFormWaitMask &) = delete;
    MainFormWaitMask &operator=(const MainFormWaitMask &) = delete;

    // "VGR连接中" adds the VGR cancel button.
    void show(const QString &text, bool show);
    // Keeps the cancel button in place when the window is resized.
    void placeCancelButton();

private:
    void createCancelButton();

    QWidget &m_window;
    std::function<void()> m_cancelVgr;
    BusyMask *m_mask = nullptr;
    QPushButton *m_vgrCancelButton = nullptr;
};
