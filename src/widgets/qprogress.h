// Frameless, window-modal progress window for a batch over a known number of items.
#pragma once

#include <QSize>
#include <QWidget>

class QLabel;
class QProgressBar;

namespace Ui {
class QProgress;
}

class QProgress : public QWidget
{
    Q_OBJECT
public:
    QProgress(int maximum, QSize size, QWidget *parent = nullptr);
    ~QProgress() override;

    // Values outside 0 … maximum change nothing.
    void setProgress(int value);
    void setTitle(const QString &title);

private:
    Ui::QProgress *ui;
    QProgressBar *m_bar;
    QLabel *m_titleLabel;
    QLabel *m_counterLabel;
    int m_maximum;
};
