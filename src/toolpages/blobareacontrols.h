// The main-page controls the two blob area pages share: the area reference, its relative and absolute ranges, the
// detection-area shape, the judgement and the time-out.
#pragma once

#include "model/roidata.h"
#include "model/tooldata.h"

#include <QObject>
#include <QString>

class BlobExtractionEditor;
class DoubleSlider;
class EditableNumberWidget;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class ToolWidget;

// Works on the page's widgets found by their object names and on its current_tool_data. GUI thread only.
class BlobAreaControls : public QObject
{
    Q_OBJECT

public:
    explicit BlobAreaControls(ToolWidget *page);

    // The shape items, in the page's translation context (again after a language change).
    void fillShapeItems();
    // The area handles, judgement, time-out, area reference and absolute range of a loaded record; the
    // absolute editors take the picture's bounds first.
    void load(const XStruct::ToolData &record, bool okChecked);
    // A new tool: relative 80..120, absolute the whole picture, time-out 2000, "OK" and the main picture.
    void resetForNewTool();
    // The record's areas and time-out from the widgets, its grey range and reverse from the editor, its extraction
    // steps, operation, area reference and pattern from the page's record (the editor's last confirm), and the ROIs.
    void writeBack(XStruct::ToolData &record, const BlobExtractionEditor &editor,
                   const XStruct::RoiDataList &rois) const;
    bool ngChecked() const;
    bool okChecked() const;
    // The shape combo from the tool ROIs with its signals blocked: a circle 1, any other 0; rectOnly: a Rect 0 and
    // any other shape logged and left.
    void selectShape(const XStruct::RoiDataList &rois, bool rectOnly);
    void setEditEnabled(bool enabled);

    DoubleSlider *areaSlider() const { return m_areaSlider; }
    EditableNumberWidget *absLow() const { return m_absLow; }
    EditableNumberWidget *absHigh() const { return m_absHigh; }
    // Both bounds excluded: an area on a bound is NG.
    bool relativeInRange(double area) const;
    bool absoluteInRange(double area) const;

private:
    template<typename T> T *find(const char *name) const;
    void setUseMainImage(bool useMain);
    void absoluteFinished(bool lowEdited);
    qint64 pictureArea() const;

    ToolWidget *m_page;
    DoubleSlider *m_areaSlider = nullptr;
    EditableNumberWidget *m_absLow = nullptr;
    EditableNumberWidget *m_absHigh = nullptr;
    EditableNumberWidget *m_timeout = nullptr;
    QComboBox *m_shape = nullptr;
    QPushButton *m_useMain = nullptr;
    QPushButton *m_useNone = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_ng = nullptr;
    QStackedWidget *m_rangeStack = nullptr;
};

// The colour of a judged read-out: "#00ff00" in range, "#ff0000" out of it, as "QLabel{color:%1;}".
QString areaJudgementStyle(bool inRange);
