// Base widget of the pages of a workspace's configuration area: timeouts, page hooks, wheel guard.
#pragma once

#include "model/btnreusebody.h"

#include <QColor>
#include <QWidget>

class ISettingPage : public QWidget
{
    Q_OBJECT

public:
    explicit ISettingPage(QWidget *parent = nullptr);

    // Finds every QComboBox and QDoubleSpinBox below root, at any depth, and installs filter on
    // each. Widgets created later are not covered.
    static void installWheelFilter(QObject *root, QObject *filter);

    // Fills the widget with the pages' dark background; called first in the pages' paintEvent. Makes the page
    // opaque: what lies below it is not painted for it any more.
    static void paintPageBackground(QWidget *page);
    // The colour paintPageBackground fills a page with.
    static QColor pageBackground();

    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    virtual void refreshView(int index);
    virtual void refreshPage();
    virtual void saveSettings();
    virtual QWidget *contentWidget();

Q_SIGNALS:
    void signalBtnReuseRequest(BtnReuseBody body);
    void signalBtnSetVisible(bool visible);

protected:
    // Time a page waits for an ordinary blocking request.
    int m_requestTimeoutMs = 180000;
    // Time a page waits where the sensor may take long to answer (starting or stopping the main run).
    int m_longRequestTimeoutMs = 1800000;
};
