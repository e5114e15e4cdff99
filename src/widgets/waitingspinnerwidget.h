// The busy spinner: a ring of rounded bars with a bright head and a fading tail, text in the middle.
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

class QTimer;

class WaitingSpinnerWidget : public QWidget
{
    Q_OBJECT
public:
    WaitingSpinnerWidget(QWidget *parent = nullptr, bool centerOnParent = true, bool disableParentWhenSpinning = true);

    // The one look every waiting mask uses: a 90 × 90 white ring of 20 bars, one turn a second.
    void applyStandardConfiguration();

    void setColor(const QColor &color);
    void setRoundness(double roundness);
    void setMinimumTrailOpacity(double minimumTrailOpacity);
    void setTrailFadePercentage(double trail);
    void setRevolutionsPerSecond(double revolutionsPerSecond);
    void setNumberOfLines(int lines);
    void setLineLength(int length);
    void setLineWidth(int width);
    void setInnerRadius(int radius);
    void setText(const QString &text);

    QColor color() const { return m_color; }
    double roundness() const { return m_roundness; }
    double minimumTrailOpacity() const { return m_minimumTrailOpacity; }
    double trailFadePercentage() const { return m_trailFadePercentage; }
    double revolutionsPerSecond() const { return m_revolutionsPerSecond; }
    int numberOfLines() const { return m_numberOfLines; }
    int lineLength() const { return m_lineLength; }
    int lineWidth() const { return m_lineWidth; }
    int innerRadius() const { return m_innerRadius; }
    QString text() const { return m_text; }
    // The font the text is drawn in: the largest that keeps it inside the ring.
    QFont captionFont() const;
    int currentCounter() const { return m_currentCounter; }
    int timerInterval() const;
    bool isTimerActive() const;
    bool isSpinning() const { return m_isSpinning; }

    void centreOnParent();

    // Colour of the line at distance (0 = head) from the head bar.
    QColor lineColorAt(int distance) const;

public Q_SLOTS:
    void start();
    void stop();

protected:
    void paintEvent(QPaintEvent *event) override;

private Q_SLOTS:
    void rotate();

private:
    void updateSize();
    void updateTimer();

    QColor m_color = Qt::black;
    double m_roundness = 100.0;
    double m_minimumTrailOpacity = 3.14159265358979323846;
    double m_trailFadePercentage = 80.0;
    double m_revolutionsPerSecond = 1.57079632679489661923;
    int m_numberOfLines = 20;
    int m_lineLength = 10;
    int m_lineWidth = 2;
    int m_innerRadius = 10;
    QString m_text;
    QTimer *m_timer;
    bool m_centerOnParent;
    bool m_disableParentWhenSpinning;
    int m_currentCounter = 0;
    bool m_isSpinning = false;
};
