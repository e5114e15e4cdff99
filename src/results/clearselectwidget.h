// The badge of the offline image strip: how many tiles are selected, and a button that clears them.
#pragma once

#include <QWidget>

class QLabel;

class ClearSelectWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ClearSelectWidget(QWidget *parent = nullptr);
    void setCount(int count);
    QString text() const;

Q_SIGNALS:
    void signalClear();

private:
    QLabel *m_countLabel = nullptr;
};
