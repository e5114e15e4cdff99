// Template edit panel: the figure tools' template area (rectangle or circle) and the edge erasing of its contour.
#pragma once

#include "model/roidata.h"

#include <QWidget>

#include <opencv2/core/mat.hpp>

class IToolImagePage;
class IToolRoiView;
class QButtonGroup;
class SingleSlider;

namespace Ui {
class TemplateEditWidget;
}

// Works directly on the image page's view: saves and restores its ROI list and edge-erase mask and
// switches its edit state. Every operation does nothing when there is no image page or no view.
// GUI thread.
class TemplateEditWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TemplateEditWidget(IToolImagePage *imagePage, QWidget *parent = nullptr);
    ~TemplateEditWidget() override;

    // Tool ROIs closer than this in every number count as the same.
    static constexpr double RoiTolerance = 0.01;
    // The tool ROI of a list: its last ROI that is neither a search nor an exclude area; a default
    // record when it has none.
    static XStruct::RoiData toolRoiOf(const XStruct::RoiDataList &list);
    static bool isSameToolRoi(const XStruct::RoiData &a, const XStruct::RoiData &b);

public Q_SLOTS:
    void slotRoiDataChanged();

Q_SIGNALS:
    // Emitted by the host page to start template editing; the panel reacts to it.
    void signalTemplateEditEnter();
    void signalTemplateEditConfirm();
    void signalTemplateEditCancel();
    void signalEraseEditEnter();
    void signalEraseEditConfirm();
    void signalEraseEditCancel();
    void signalEraseEditReset();
    // 0 rectangle, 1 circle.
    void signalSwitchRoiType(int roiType);

protected:
    void changeEvent(QEvent *event) override;

private:
    enum Page { PageNone = 0, PageTemplateEdit = 1, PageEdgeErase = 2 };

    IToolRoiView *view() const;
    void showPage(Page page);
    void checkShapeButton(int shape, bool rectAlsoForRect4);
    void onTemplateEditEnter();
    void onTemplateConfirm();
    void onTemplateCancel();
    void onEraseEnter();
    void onEraseReset();
    void onEraseConfirm();
    void onEraseCancel();

    Ui::TemplateEditWidget *ui;
    IToolImagePage *m_imagePage; // not owned
    SingleSlider *m_toolSize = nullptr;
    QButtonGroup *m_brushGroup = nullptr;
    cv::Mat m_savedMask;
    XStruct::RoiDataList m_savedRoiList;
    XStruct::RoiDataList m_lastRoiList;
};
