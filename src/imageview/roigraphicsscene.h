// The scene of the image view that holds the regions of interest of the tool being edited.
#pragma once

#include "model/roidata.h"

#include <QGraphicsScene>
#include <QPointF>

class RoiGraphicsScene : public QGraphicsScene
{
    Q_OBJECT
public:
    // form: the image page that owns the view; kept, not owned.
    explicit RoiGraphicsScene(QObject *form, QObject *parent = nullptr);

    void setRoiInformation(const XStruct::RoiData &record, bool announce);
    void setRoiInformationList(const XStruct::RoiDataList &records);
    void removeOcrRoi();
    void showRoi(bool bShowSearchRoi, bool bShowToolRoi, bool bShowExcludeRoi);
    void setZoomFactor(double factor);
    bool isHitItem(const QPointF &scenePos) const;
    bool isDrawing() const { return m_drawing; }
    bool isErasing() const { return m_editStatus > 1; }
    // The brush of the tool ROI while its edge points are erased (restoring false) or restored:
    // false when no tool ROI is in either mode.
    bool eraseBrush(double &radius, bool &restoring) const;

Q_SIGNALS:
    void signalRoiChanged();
    void signalOcrItemCountChanged(int count);
    void signalOcrSelectedItemChanged(int count);
    void signalMultiClsRoiSelectStatusChanged(bool hasSelectedItem);

public Q_SLOTS:
    void roiChanged();

private:
    QObject *m_form = nullptr;
    bool m_drawing = false;
    int m_editStatus = 0;
    double m_zoomFactor = 1.0;
};
