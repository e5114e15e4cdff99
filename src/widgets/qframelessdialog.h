// Base of every dialog: a QDialog without the system frame, dragged by its own title bar.
#pragma once

#include <QDialog>

class QFramelessHelper;

class QFramelessDialog : public QDialog
{
    Q_OBJECT
public:
    explicit QFramelessDialog(QWidget *parent = nullptr, bool resizable = false, bool shadow = false,
                              bool native = false);

    QFramelessHelper *framelessHelper() const { return m_helper; }
    void setMovable(bool movable);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;

private:
    QFramelessHelper *m_helper = nullptr;
};
