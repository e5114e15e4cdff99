// Base of the main window: a QWidget without the system frame, dragged by its own title bar.
#pragma once

#include <QWidget>

#include <functional>

class QFramelessHelper;

class QFramelessWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QFramelessWidget(QWidget *parent = nullptr, bool resizable = false, bool shadow = false,
                              bool native = false);

    QFramelessHelper *framelessHelper() const { return m_helper; }

    // The application's settings decide whether the screen is small; the application installs
    // this check (it loads the settings) before it builds its first frameless widget.
    static void setSmallScreenCheck(std::function<bool()> check);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;

private:
    QFramelessHelper *m_helper = nullptr;
};
