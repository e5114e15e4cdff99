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

// Taken on the GUI thread (RoiGraphicsView::takeRenderState), then owned by one job: nothing in
// it is shared with the GUI thread except through Qt's implicitly shared, thread-safe copies.
// The overlay painters may change the per-job fields at the end while they draw.
struct RenderState
{
    quint64 jobNumber = 0;

    // The picture and what is drawn over it
    QImage source;
    QSize imageSize;
    QJsonObject result; // the device result to draw (a preview result already resolved)
    quint64 resultSerial = 0; // rises with every result taken
    PaintItemMap liveItems;
    QList<PaintItem> editItems;

    // View state
    QString curUuid; // the tool being edited; its result is drawn last
    QString outputString;
    QFont resultFont;
    QFont baseFont;
    QSizeF sceneSize;
    double zoomFactor = 1.0;
    float renderFactor = 1.0f;
    float textScale = 1.0f;
    int arrowSize = 10;
    int fontSize = 16;
    bool roiHover = false;
    int circleSelectIndex = 0;
    int widthTargetFirst = 0;
    int widthTargetSecond = 0;
    QColor arrowColor;
    QColor okColor;
    QColor ngColor;
    QColor benchmarkColor;
    QColor fixedBenchmarkColor;
    QColor maxBlobColor;
    QColor templColor;

    // Device and settings
    QString deviceModel;
    int editingToolType = 32; // XEnum::ToolType, None
    int runningState = 0; // XEnum::RunState
    bool toolEditing = false;
    bool targetSelecting = false;
    int roiOkWidth = 3;
    int roiNgWidth = 3;

    // Per-job overlay state, changed while the job draws
    double resultPenWidth = 1.0;
    bool searchRoiArrows = false;
    bool forSave = false; // a save render emits no signal
    int onceSignals = -1; // -1 not yet claimed, 0 another job sends them, 1 this job sends them
};
