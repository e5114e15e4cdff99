// The waiting mask over the whole main window, with the VGR cancel button of a VGR connection and the button that
// ends a wait on a sensor.
#pragma once

#include <QString>

#include <functional>

class BusyMask;
class QPushButton;
class QTimer;
class QWidget;

// The mask and the buttons are children of the window. GUI thread.
class MainFormWaitMask
{
public:
    // cancelVgr runs when the VGR cancel button was clicked, after the mask is hidden. Once a wait on a sensor has
    // lasted endWaitOfferMs, the mask shows "取消等待", which ends the waits as their time-outs would.
    MainFormWaitMask(QWidget &window, std::function<void()> cancelVgr, int endWaitOfferMs);
    ~MainFormWaitMask();
    MainFormWaitMask(const MainFormWaitMask &) = delete;
    MainFormWaitMask &operator=(const MainFormWaitMask &) = delete;

    // "VGR连接中" adds the VGR cancel button.
    void show(const QString &text, bool show);
    // Keeps the buttons in place when the window is resized.
    void placeCancelButton();
    // The buttons' texts in the language now installed.
    void retranslate();

private:
    void createCancelButton();
    // The waits on sensors opened or closed: the first one that opens starts the delay, the last one that closes
    // takes the button away.
    void onOpenWaitsChanged();
    // The button shows while the mask does and a wait has lasted the delay.
    void showEndWaitButton();

    QWidget &m_window;
    std::function<void()> m_cancelVgr;
    BusyMask *m_mask = nullptr;
    QPushButton *m_vgrCancelButton = nullptr;
    QPushButton *m_endWaitButton = nullptr;
    QTimer *m_endWaitOffer = nullptr; // from the first open wait to the button
    bool m_endWaitDue = false; // a wait has lasted the delay and is still open
};
