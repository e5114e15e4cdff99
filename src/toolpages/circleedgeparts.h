// The parts the circle find and circle correction pages share: their two circles and the radius range they carry,
// the position correction they follow, the high-level edge panel with its kept values, and the found circle.
#pragma once

#include "model/projectconfig.h"
#include "model/roidata.h"
#include "model/tooldata.h"

#include <QJsonObject>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QVector>

class EditableDoubleWidget;
class EditableNumberWidget;
class QLabel;
class QScrollArea;
class ToolWidget;

// --- Circles and radii ------------------------------------------------------------------------------------------

// The hidden editors of the radius range: the exclude circle's radius is the inner one (CircleRadiusLow), the tool
// circle's the outer one (CircleRadiusHigh).
struct CircleRadiusEditors
{
    EditableDoubleWidget *inner = nullptr;
    EditableDoubleWidget *outer = nullptr;

    // Both editors 10..min(w, h)/2.
    void setRanges(QSize picture) const;
    // A Circle ROI's radius, rounded half away from zero, into the inner editor for an exclude circle, else into the
    // outer one (clamped, no signal). Other shapes change nothing.
    void take(const XStruct::RoiData &roi) const;
    // Every ROI of the list through take, in order: the radii written are those of the circles drawn.
    void takeAll(const XStruct::RoiDataList &rois) const;
    // What the record stores: the editors' values truncated.
    int innerRadius() const;
    int outerRadius() const;
};

// The centre of the last ROI that is neither a search area nor an exclusion (the tool circle); centre stays as it
// is when there is none.
void takeToolCircleCentre(const XStruct::RoiDataList &rois, QPointF &centre);

// The circles of a new tool, centred on the picture (integer halves): the tool circle flagged as shown on load,
// the exclude circle inside it.
XStruct::RoiData defaultToolCircle(QSize picture, const QString &algType, int radius);
XStruct::RoiData defaultExcludeCircle(QSize picture, const QString &algType, int radius);

// True when the first element of the template holds a position correction tool that runs (Level 0 or more).
bool templateFollowsPositionCorrection(const ProjectConfig &project, const QString &templateUuid);
// Removes the first search area of the list; later ones stay.
void dropFirstSearchArea(XStruct::RoiDataList &rois);
// Whether the page's template runs a position correction; when it does and record is the page's tool, the record
// without its first search area (the correction places the tool) becomes the page's current_tool_data.
bool followPositionCorrection(ToolWidget &page, const XStruct::ToolData &record);

// Restarts the page's live re-test only while the device runs continuously (changes that go out with the next
// cycle result).
void restartLiveTestInCycle(ToolWidget *page);

// --- The high-level edge panel ------------------------------------------------------------------------------------

// The panel of edge width, edge threshold and radius error over the main page. Opening shows the kept values; OK keeps
// the edited ones; Cancel puts the kept ones back (restarting the page's live re-test when a value changes). Tests and
// confirm always take the editors' values.
class EdgeParamsPanel
{
public:
    struct Widgets
    {
        QScrollArea *main = nullptr;
        QScrollArea *circlePanel = nullptr;
        QScrollArea *ringPanel = nullptr;
        EditableNumberWidget *transitionWidth = nullptr;
        EditableNumberWidget *edgeThreshold = nullptr;
        EditableDoubleWidget *radiusError = nullptr;
    };

    EdgeParamsPanel(ToolWidget *page, const Widgets &widgets);

    // Editors and kept values from a record; back to the main page.
    void load(const XStruct::ToolData &record);
    // The editors' values into a record.
    void write(XStruct::ToolData &record) const;
    void open();
    void accept();
    void cancel();
    void showMain();

    int keptTransitionWidth() const { return m_transitionWidth; }
    int keptEdgeThreshold() const { return m_edgeThreshold; }
    double keptRadiusError() const { return m_radiusError; }

private:
    void putKeptValues();

    ToolWidget *m_page;
    Widgets m_widgets;
    int m_edgeThreshold = 20;
    int m_transitionWidth = 4;
    double m_radiusError = 3.0;
};

// --- The found circle ---------------------------------------------------------------------------------------------

// What a test result says of the circle found; all zero, false and empty unless it was read whole.
struct FoundCircle
{
    bool found = false;
    int score = 0;
    double amplitudeMin = 0;
    double amplitudeMax = 0;
    double radiusErrorMin = 0;
    double radiusErrorMax = 0;
    double diameterMin = 0;
    double diameterMax = 0;
    double circularity = 0;
    QVector<QPointF> centres;
};

// A circle find result: the first ResultList entry with its judged values and CoordInfo.Image's circle list, both
// Status true. False, and out empty, when anything is missing.
bool readFoundCircles(const QJsonObject &result, FoundCircle &out);
// A circle correction result: the first ResultList entry with its values and one centre. False, and out empty,
// when a key is missing.
bool readCorrectionCircle(const QJsonObject &result, FoundCircle &out);

// The read-outs of a found circle, in the OK colour when it was found, else the NG colour.
struct FoundCircleLabels
{
    QLabel *score = nullptr;
    QLabel *scoreText = nullptr;
    QLabel *centreX = nullptr;
    QLabel *centreY = nullptr;
    QLabel *diameterMin = nullptr;
    QLabel *diameterMax = nullptr;
    QLabel *amplitudeMin = nullptr;
    QLabel *amplitudeMax = nullptr;
    QLabel *radiusErrorMin = nullptr;
    QLabel *radiusErrorMax = nullptr;
    QLabel *circularity = nullptr; // null on pages that show none
    // True: every centre listed, each followed by a space; false: the one centre as "caption: value".
    bool listCentres = false;

    void show(const FoundCircle &circle) const;
};

// The colours of the read-outs.
extern const char *const circleOkColor;
extern const char *const circleNgColor;
QString labelColorStyle(const QString &color);
