// Balloon-shaped tool tip that attaches itself to a target widget and points at the cursor.
#pragma once

#include <QBasicTimer>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

class QLabel;

class DrvToolTip : public QWidget
{
    Q_OBJECT
public:
    // arrow: 1, 11, 12 top; 2, 3, 4 right; 5, 6, 7 bottom; 8, 9, 10 left (see arrowSide()).
    DrvToolTip(QObject *target, QWidget *parent, int icon, const QString &title, const QString &text,
               const QPoint &position, int autoHideMs, bool keep, int arrow);

    void setText(const QString &text);
    QString text() const;

    // Places the balloon so that its arrow tip sits at position, and rebuilds its shape.
    void placeAt(const QPoint &position, bool keep, int arrow);

    int arrowPosition() const { return m_arrow; }
    QPainterPath outline() const { return m_outline; }

    // Tests shorten the show (500 ms) and hide (50 ms) delays.
    static void setDelaysForTesting(int showDelayMs, int hideDelayMs);

    enum Side { NoSide, TopSide, RightSide, BottomSide, LeftSide };
    static Side arrowSide(int arrow);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitTextWidth();

    QBasicTimer m_showTimer;
    QBasicTimer m_hideTimer;
    QBasicTimer m_autoHideTimer;
    QPixmap m_balloon;
    QPainterPath m_outline;
    bool m_keep = false;
    int m_arrow = 0;
    QObject *m_target;
    QLabel *m_titleLabel;
    QLabel *m_textLabel;
};
