// The test and reference colour swatches laid over the picture of the image page.
#pragma once

#include <QPoint>
#include <QString>
#include <QVector>

class QLabel;
class QWidget;

// The swatches show the last measured colour and its reference while a result is on show and no
// colour is being picked. GUI thread only.
class ColourSwatches
{
public:
    // Creates both swatches hidden as children of page and adds them to the page's overlays.
    void create(QWidget *page, QVector<QPair<QWidget *, QPoint>> &overlays);
    // A negative red value means no colour.
    void setResultRgb(int r, int g, int b);
    void setReferenceRgb(int r, int g, int b);
    void setPickingActive(bool active) { m_picking = active; }
    // Shows both swatches in their colours when a result is on show; hides them otherwise.
    void refresh(bool resultShown);
    // Hides both and ends colour picking.
    void reset();
    void retranslate();

private:
    QWidget *m_referenceSwatch = nullptr;
    QWidget *m_testSwatch = nullptr;
    QLabel *m_referenceRgbLabel = nullptr;
    QLabel *m_testRgbLabel = nullptr;
    int m_resultRgb[3] = { -1, -1, -1 };
    int m_referenceRgb[3] = { -1, -1, -1 };
    bool m_picking = false;
};
