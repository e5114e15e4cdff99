// The run monitor window: one monitor page per view, each bound to its device's workspace. Where the pages of many
// views need more room than the screen gives, their grid scrolls instead of holding the window larger than the screen.
#pragma once

#include <QPointer>
#include <QWidget>

#include <array>

namespace Ui {
class MonitorWindow;
}

class SinglePage;
class BusyMask;
class WaitingSpinnerWidget;

class MonitorWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MaxPages = 12;

    explicit MonitorWindow(QWidget *parent = nullptr);
    ~MonitorWindow() override;

    SinglePage *page(int index) const;
    int builtViewCount() const { return m_builtViewCount; }
    QWidget *maskBoard() const;
    WaitingSpinnerWidget *spinner() const;

public Q_SLOTS:
    void slotMonitorSettingChanged();
    // Covers the window with a busy mask while a run or stop request waits for the device.
    void showMaskBoard(const QString &text, bool show);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void clearPages();
    void buildPages();

    Ui::MonitorWindow *ui;
    std::array<SinglePage *, MaxPages> m_pages {};
    int m_builtViewCount = 0;
    BusyMask *m_maskBoard = nullptr;
};
