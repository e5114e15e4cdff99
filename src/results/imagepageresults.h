// Result intake and the result read-outs of the image page: OK/NG badge, count, area, measurement
// list, timing and link line, colour swatches, NG keep and the resets between runs and edits.
#pragma once

#include "model/runstatistics.h"
#include "results/colourswatches.h"
#include "results/ngkeepprocessor.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QPoint>
#include <QVector>

#include <optional>

namespace Ui {
class FormImage;
}

class FormImage;
class ImagePageSaving;
class QLabel;
class QWidget;
class SteadyTextLine;
class VerdictBadge;
class RoiGraphicsView;

// The page's result slots forward here. GUI thread only.
class ImagePageResults
{
public:
    ImagePageResults(FormImage &page, Ui::FormImage &ui, RoiGraphicsView &view, ImagePageSaving &saving);

    // The read-outs over the picture, added to the page's overlays; the swatches come later, above them.
    void createLabels(QVector<QPair<QWidget *, QPoint>> &overlays);
    void createSwatches(QVector<QPair<QWidget *, QPoint>> &overlays);
    // The timing and pixel read-out line under the picture, kept at a steady size (the form's label_status).
    void createStatusLine();
    // The view's signals that report the entries of a render on its way and the picture shown.
    void connectView();
    void retranslate();

    // --- Intake ---
    void takeParsedResult(const QImage &image, const QByteArray &imageBytes, const QJsonObject &content,
                          const QJsonArray &outputs, bool projectResult);
    QImage currentImage() const { return m_currentImage; }
    const QByteArray &currentImageBytes() const { return m_currentImageBytes; }
    NgKeepProcessor &ngKeep() { return m_ngKeep; }
    // Asks before NG keep is switched on; a declined question unchecks the switch.
    void switchNgKeep(bool checked);

    // --- Read-outs ---
    void updateOkNgResult(bool ok);
    void showOfflineTestOkNgResult(bool ok);
    void showStoredOfflineResult(const QPixmap &picture);
    void hideBadge();
    void setTimeCost(const ToolCost &cost);
    void refreshStatusLabels();
    // The read-outs of the status line joined by the widest gap, eight spaces down to two, that keeps its widest
    // read-outs on one row of the line's width; a line too narrow even for the narrowest wraps. Again whenever the
    // line's width changes.
    void fitStatusLine();
    void setLinkState(int runStatus);
    void setPixel(QPoint pos, QColor colour, bool valid);
    void showArea(double relativeArea, double area);
    void updateMeasureResults(const QVector<MeaRes> &results, bool visible);
    void setMeasureResultVisible(bool visible);
    ColourSwatches &swatches() { return m_swatches; }
    // Shows the swatches while a result is on show.
    void refreshSwatches();

    // --- Resets ---
    void resetDisplay();
    void clearResultDisplay(bool keepPicture);
    void clearResultLabels();
    void clearResultLabelsForNextResult();

private:
    void setBadgeStatus(const QString &status);
    // Room in the read-out line for the widest timings and pixel its words give in the current language.
    void reserveStatusLine();
    void hideResultLabels();
    // Keeps a label that the arriving result shows again; hides or empties those it did not show once its
    // picture is on screen.
    void keepResultLabel(QWidget *label) { m_labelsToDrop.removeOne(label); }
    void dropLabelsOfLastResult();
    void showResultNumber(int number);
    void clearAreaLabel();
    void rebuildMeasureList(const QVector<MeaRes> &results);

    FormImage &m_page;
    Ui::FormImage &ui;
    RoiGraphicsView &m_view;
    ImagePageSaving &m_saving;
    NgKeepProcessor m_ngKeep;
    ColourSwatches m_swatches;

    QImage m_currentImage;
    QByteArray m_currentImageBytes;
    ToolCost m_timeCost;
    int m_linkState = 1;
    QPoint m_pixelPos;
    QColor m_pixelColor;
    bool m_pixelValid = false;
    static constexpr int WidestStatusGap = 8;
    static constexpr int NarrowestStatusGap = 2;
    int m_statusGap = WidestStatusGap; // spaces between the status line's read-outs

    SteadyTextLine *m_statusLine = nullptr;
    VerdictBadge *m_okNgLabel = nullptr;
    QWidget *m_measureResult = nullptr;
    QLabel *m_resultNumberLabel = nullptr;
    QLabel *m_areaLabel = nullptr;
    // The labels of the last result that the arriving one has not shown again yet.
    QList<QWidget *> m_labelsToDrop;
    // The count the entries of the render on its way reported, shown with its picture.
    std::optional<int> m_arrivingResultNumber;
    // The relative area and area the render on its way reported, shown with its picture.
    std::optional<QPair<double, double>> m_arrivingArea;
    int m_resultNumber = -1; // the shown count of found items, -1 while none is shown
    QPair<double, double> m_shownArea { -1, -1 }; // relative area, area; -1 when not shown
    QVector<MeaRes> m_shownMeasures; // what the measurement list shows
};
