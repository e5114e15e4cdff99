// What one render job of the image view reads: a copy of the view's state taken when the job is scheduled.
#pragma once

#include "imageview/paintitem.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QVector>

// The view's own drawing settings, kept by the view in one struct and copied whole into every
// render job's state.
struct RenderSettings
{
    QString curUuid; // the tool being edited; its result is drawn last
    QString outputString;
    QFont resultFont;
    QFont baseFont;
    double zoomFactor = 1.0;
    float textScale = 1.0f;
    int arrowSize = 10;
    int fontSize = 16;
    bool roiHover = false;
    int circleSelectIndex = 0; // the circle of a circle presence result marked while the user picks one
    int widthTargetFirst = 0;
    int widthTargetSecond = 0;
    // Overlay colours: arrow heads, OK, NG, benchmark, fixed benchmark, largest blob, template
    QColor arrowColor { 250, 173, 20 };
    QColor okColor { 0, 153, 51 };
    QColor ngColor { 255, 0, 0 };
    QColor benchmarkColor { 250, 173, 20 };
    QColor fixedBenchmarkColor { 255, 0, 0 };
    QColor maxBlobColor { 50, 200, 30 };
    QColor templColor { 0, 255, 51 };
};

// What the entries of one result show beside the picture. Each entry's read-outs replace the entry's before it, so
// a job sends only the last ones, once (ResultSignals::emitReadouts).
struct EntryReadouts
{
    bool okNg = false; // an entry shows the OK/NG label
    bool counted = false; // an entry gave its result number
    int resultNumber = -1;
    bool areaGiven = false;
    double relativeArea = -1;
    double area = -1;
    bool rgbGiven = false;
    int rgb[3] = { -1, -1, -1 };
    bool referenceRgbGiven = false;
    int referenceRgb[3] = { -1, -1, -1 };

    void setResultNumber(int number)
    {
        counted = true;
        resultNumber = number;
    }
    void setArea(double relative, double absolute)
    {
        areaGiven = true;
        relativeArea = relative;
        area = absolute;
    }
};

// Taken on the GUI thread (RoiGraphicsView::takeRenderState), then owned by one job: nothing in
// it is shared with the GUI thread except through Qt's implicitly shared, thread-safe copies.
// The overlay painters may change the per-job fields at the end while they draw.
struct RenderState : RenderSettings
{
    quint64 jobNumber = 0;

    // The picture and what is drawn over it
    QImage source;
    QSize imageSize;
    QJsonObject result; // the device result to draw (a preview result already resolved)
    quint64 resultSerial = 0; // rises with every result taken
    PaintItemMap liveItems;
    PaintItemMap editItems; // shared with the view's map until either changes

    // View geometry
    QSizeF sceneSize;
    float renderFactor = 1.0f;
    // Below 1: the view shows the picture smaller than its pixels, and the job draws it at the size shown.
    double shownScale = 1.0;
    bool forDisplay = false; // a render job of the view's: it draws into the render shown before the last if it can

    // Device and settings
    QString deviceModel;
    int editingToolType = 32; // XEnum::ToolType, None
    int runningState = 0; // XEnum::RunState
    bool toolEditing = false;
    bool targetSelecting = false;
    int roiOkWidth = 3;
    int roiNgWidth = 3;
    bool ocrResultMode = true; // character boxes a result sends carry their labels
    // While the edited tool's cycle test runs: its own ROIs as search area objects, for a result without its area.
    QVector<QJsonObject> editedToolRegions;

    // Per-job overlay state, changed while the job draws
    double resultPenWidth = 1.0;
    bool searchRoiArrows = false;
    bool forSave = false; // a save render emits no signal
    EntryReadouts readouts;
    int onceSignals = -1; // -1 not yet claimed, 0 another job sends them, 1 this job sends them
};
