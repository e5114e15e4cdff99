// The busy mask: a dim layer over the whole of its parent, following its size, with the busy spinner.
#pragma once

#include <QWidget>

class WaitingSpinnerWidget;

class BusyMask : public QWidget
{
    Q_OBJECT
public:
    // Hidden until shown. objectName names the layer for style sheets; withSpinner false makes the
    // dim layer alone (a sensor that is away).
    BusyMask(QWidget *parent, const QString &objectName, bool withSpinner = true);

    // Covers the parent, on top of its other children, and spins with text under the ring.
    void showBusy(const QString &text = QString());
    void hideBusy();

    WaitingSpinnerWidget *spinner() const { return m_spinner; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WaitingSpinnerWidget *m_spinner = nullptr;
};
