// Widgets that show an OK/NG verdict in their own paint: a verdict may flip with every result of a running line, and
// restyling a widget through the style sheet on each flip cost more than the rest of the result's display.
#pragma once

#include <QColor>
#include <QLabel>
#include <QRect>
#include <QWidget>

#include <optional>

// The verdict a widget shows, kept in its "ok" property (absent: no verdict yet). True when it changed.
bool setVerdictProperty(QWidget *widget, std::optional<bool> ok);
std::optional<bool> verdictProperty(const QWidget *widget);

// The card's badge: a rounded panel in the verdict's colours, nothing before a verdict of its own.
class VerdictPanel : public QWidget
{
    Q_OBJECT

public:
    explicit VerdictPanel(QWidget *parent = nullptr);

    void setVerdict(std::optional<bool> ok);
    // The one colour the panel shows all over area (in the panel's coordinates): its fill, where area lies inside its
    // rounded edge, or below while it has no verdict; nothing where area reaches its edge.
    std::optional<QColor> plainColourOver(const QRect &area, const QColor &below) const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A short text, such as a score, in the verdict's colour; in the label's own colour before a verdict.
class VerdictText : public QLabel
{
    Q_OBJECT

public:
    explicit VerdictText(QWidget *parent = nullptr);
    explicit VerdictText(const QString &text, QWidget *parent = nullptr);

    void setVerdict(std::optional<bool> ok);
    static QColor colour(bool ok);

protected:
    void paintEvent(QPaintEvent *event) override;
};
