// The picture of one run-monitor page: the latest picture with a reduced set of result overlays.
#pragma once

#include "monitor/outputtextlayout.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPixmap>
#include <QWidget>

class Imageviewer : public QWidget
{
public:
    Imageviewer(double zoom, const QSize &imageSize, QWidget *parent = nullptr);
    ~Imageviewer() override;

    void setZoom(double zoom);
    double zoom() const { return m_zoom; }
    // Centres the viewer in its parent's parent, or pins it to the top-left corner when larger.
    void updateGeometry();
    void setResultData(const QString &data, const QJsonArray &firstArray, const QPixmap &picture,
                       const QJsonObject &content, const QJsonArray &outputs);
    // The output line as the picture shows it now: its lines, their type and where each stands.
    const OutputTextLayout &outputText() const { return m_outputText; }

    static constexpr int ArrowSize = 10;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layOutOutput();
    void paintToolResults(QPainter *painter);
    void SearchRoiPaint(QPainter *painter, const QJsonObject &entry);
    void paintArrow(const QPoint &from, const QPoint &tip, QPainter *painter);
    void paintOutputText(QPainter *painter);

    const QColor m_accentColor { 250, 173, 20 };
    const QColor m_okColor { 0, 153, 51 };
    bool m_searchRoiArrows = false;
    double m_zoom = 1.0;
    QSize m_imageSize;
    QString m_data;
    QJsonArray m_firstArray;
    QPixmap m_pixmap;
    QImage m_image;
    QJsonObject m_content;
    QJsonArray m_outputs;
    // The output line, made once per result: a pushed string may be megabytes long, and a repaint draws its start.
    QString m_outputLine;
    OutputTextLayout m_outputText;
    QFont m_textFont;
};

// The label of an output item's type, untranslated; empty for an unknown type.
const char *outputTypeLabel(int type);

// The output line of a result: the items without a tool uuid, each "label:value", three spaces apart.
QString monitorOutputLine(const QJsonArray &outputs);

// The result with the text of every read character cut to what the picture shows above its box, so that a repaint
// copies no more of it.
QJsonObject withReadCharactersCut(const QJsonObject &content);
