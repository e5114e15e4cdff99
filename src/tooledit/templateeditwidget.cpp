// Template edit panel: the figure tools' template area (rectangle or circle) and the edge erasing of its contour.
#include "tooledit/templateeditwidget.h"

#include "ui_templateeditwidget.h"

#include "core/logger.h"
#include "model/xenum.h"
#include "tooledit/tooleditresources.h"
#include "tooledit/toolimagepage.h"
#include "widgets/singleslider.h"

#include <QButtonGroup>
#include <QEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Runs template editing as a small set of pages: none, area editing, and edge erasing reached from
// area editing. Entering a page saves the view's mask, and for area editing also its ROI list, so
// that cancel can put them back; confirm drops the saved copies. showPage keeps the panel's page
// and the view's visible and editable areas in step. Apart from this, slotRoiDataChanged compares
// the tool area with m_lastRoiList and restarts the contour when it has changed. Without a view
// these steps do nothing.
const int EditNormal = 0;
// Statuses for setRoiEditStatus: this one while pb_erase is the active brush, the next while
// pb_restore is.
const int EditErase = 3;
const int EditRestore = 4;

// The tolerance is absolute and exclusive: a difference of exactly RoiTolerance already counts as
// a change.
bool near(double a, double b)
{
    return std::fabs(a - b) < TemplateEditWidget::RoiTolerance;
}

} // namespace

TemplateEditWidget::TemplateEditWidget(IToolImagePage *imagePage, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::TemplateEditWidget)
    , m_imagePage(imagePage)
{
    initToolEditResources();
    ui->setupUi(this);
    // The panel shows through to the page behind it.
    for (QScrollArea *area : findChildren<QScrollArea *>()) {
        area->setFrameShape(QFrame::NoFrame);
        area->viewport()->setAutoFillBackground(false);
        area->widget()->setAutoFillBackground(false);
    }
    ui->pb_erase->setIcon(QIcon(QStringLiteral(":/tooledit/icons/erase.svg")));
    ui->pb_restore->setIcon(QIcon(QStringLiteral(":/tooledit/icons/restore.svg")));
    ui->pb_erase->setIconSize(QSize(24, 24));
    ui->pb_restore->setIconSize(QSize(24, 24));

    m_brushGroup = new QButtonGroup(this);
    // Checking one brush unchecks the other, so both buttons emit toggled on a switch.
    m_brushGroup->setExclusive(true);
    m_brushGroup->addButton(ui->pb_erase);
    m_brushGroup->addButton(ui->pb_restore);

    m_toolSize = new SingleSlider(QColor(0, 145, 228), ui->widget_toolSize);
    auto *sizeLayout = new QVBoxLayout(ui->widget_toolSize);
    sizeLayout->setMargin(0);
    sizeLayout->setSpacing(0);
    sizeLayout->setContentsMargins(0, 0, 0, 0);
    sizeLayout->addWidget(m_toolSize);
    m_toolSize->setHandleHeight(12);
    m_toolSize->setHandleWidth(8);
    m_toolSize->setSingleStep(1);
    m_toolSize->setBarHeight(5);
    m_toolSize->setRange(5, 30);
    m_toolSize->setValue(15);
    // The slider's valueChanged is connected further down, so its starting value of 15 has to be
    // sent to the view by hand.
    if (IToolRoiView *roiView = view())
        roiView->setEraseToolRadius(15);

    // The panel listens to its own signal: emitting signalTemplateEditEnter is what starts an
    // edit.
    connect(this, &TemplateEditWidget::signalTemplateEditEnter, this, &TemplateEditWidget::onTemplateEditEnter);
    connect(ui->pushButton_template_shape_rect, &QPushButton::clicked, this, [this] { Q_EMIT signalSwitchRoiType(0); });
    connect(ui->pushButton_template_shape_circle, &QPushButton::clicked, this,
            [this] { Q_EMIT signalSwitchRoiType(1); });
    connect(ui->pushButton_template_edit_confirm, &QPushButton::clicked, this, &TemplateEditWidget::onTemplateConfirm);
    connect(ui->pushButton_template_edit_cancel, &QPushButton::clicked, this, &TemplateEditWidget::onTemplateCancel);
    connect(ui->pushButton_edge_erase_enter, &QPushButton::clicked, this, &TemplateEditWidget::onEraseEnter);
    // Only the button being switched on sets the status. Without the test on "on", the brush being
    // switched off would send its own status as well and could overwrite the new one.
    connect(ui->pb_erase, &QPushButton::toggled, this, [this](bool on) {
        if (on && view())
            view()->setRoiEditStatus(EditErase);
    });
    connect(ui->pb_restore, &QPushButton::toggled, this, [this](bool on) {
        if (on && view())
            view()->setRoiEditStatus(EditRestore);
    });
    connect(m_toolSize, &SingleSlider::valueChanged, this, [this](int value) {
        if (view())
            view()->setEraseToolRadius(value);
    });
    connect(ui->pushButton_edge_reset, &QPushButton::clicked, this, &TemplateEditWidget::onEraseReset);
    connect(ui->pushButton_edge_confirm, &QPushButton::clicked, this, &TemplateEditWidget::onEraseConfirm);
    connect(ui->pushButton_edge_cancel, &QPushButton::clicked, this, &TemplateEditWidget::onEraseCancel);

    showPage(PageNone);
}

TemplateEditWidget::~TemplateEditWidget()
{
    delete ui;
}

// Asked for at each use and not stored, so a view that the page gains or loses later is respected.
// Callers must check for null.
IToolRoiView *TemplateEditWidget::view() const
{
    return m_imagePage ? m_imagePage->imageView() : nullptr;
}

void TemplateEditWidget::showPage(Page page)
{
    IToolRoiView *roiView = view();
    if (!roiView)
        return;
    // The Page value doubles as the index in the stacked widget, so the enum and the page order in
    // the form must match.
    ui->stackedWidget->setCurrentIndex(page);
    switch (page) {
    case PageNone:
        roiView->showRoi(false, false, false);
        roiView->setRoiEditable(false, false, false);
        roiView->setRoiEditStatus(EditNormal);
        break;
    case PageTemplateEdit:
        roiView->showRoi(true, true, false);
        roiView->setRoiEditable(true, true, false);
        roiView->setRoiEditStatus(EditNormal);
        break;
    case PageEdgeErase:
        roiView->showRoi(true, true, false);
        // The areas stay visible but locked, so that they cannot be edited while the brush is at
        // work on the contour.
        roiView->setRoiEditable(false, false, false);
        roiView->setRoiEditStatus(EditErase);
        break;
    }
}

// With rectAlsoForRect4 true, Rect and RotatedRect both check the rectangle button and any other
// shape checks the circle button. With false, only RotatedRect and Circle have an effect, and a
// Rect leaves the buttons as they are. setChecked does not emit clicked, so no signalSwitchRoiType
// follows.
void TemplateEditWidget::checkShapeButton(int shape, bool rectAlsoForRect4)
{
    if (shape == int(XEnum::RoiShape::RotatedRect) || (rectAlsoForRect4 && shape == int(XEnum::RoiShape::Rect)))
        ui->pushButton_template_shape_rect->setChecked(true);
    else if (shape == int(XEnum::RoiShape::Circle) || rectAlsoForRect4)
        ui->pushButton_template_shape_circle->setChecked(true);
}

void TemplateEditWidget::onTemplateEditEnter()
{
    IToolRoiView *roiView = view();
    if (!roiView)
        return;
    // Mask and ROI list are read before the view is changed, as they are what onTemplateCancel
    // restores.
    m_savedMask = roiView->getMatchPointMask();
    roiView->getRoiDataList(m_savedRoiList);
    roiView->clearResult(false);
    roiView->renderTemplateMatchPoints();
    showPage(PageTemplateEdit);
}

void TemplateEditWidget::onTemplateConfirm()
{
    IToolRoiView *roiView = view();
    if (!roiView)
        return;
    // The view's mask is updated before the saved state is dropped and the areas are hidden. The
    // signal comes last, so receivers find the panel already on PageNone.
    roiView->updateMatchPointMask();
    m_savedMask = cv::Mat();
    m_savedRoiList.clear();
    roiView->clearResult(true);
    showPage(PageNone);
    Q_EMIT signalTemplateEditConfirm();
}

void TemplateEditWidget::onTemplateCancel()
{
    IToolRoiView *roiView = view();
    if (!roiView)
        return;
    roiView->setMatchPointMask(m_savedMask);
    roiView->setRoiDataList(m_savedRoiList);
    checkShapeButton(toolRoiOf(m_savedRoiList).shape, true);
    // Takes the restored list as the last known one, so a later slotRoiDataChanged with the same
    // circle or rotated rectangle finds no change and leaves the restored mask alone.
    m_lastRoiList = m_savedRoiList;
    m_savedMask = cv::Mat();
    m_savedRoiList.clear();
    roiView->clearResult(true);
    showPage(PageNone);
    Q_EMIT signalTemplateEditCancel();
}

void TemplateEditWidget::onEraseEnter()
{
    IToolRoiView *roiView = view();
    if (!roiView)
        return;
    m_savedMask = roiView->getMatchPointMask();
    showPage(PageEdgeErase);
    // If pb_erase is still checked from an earlier visit, this emits no toggled signal; the erase
    // status then comes from showPage alone.
    ui->pb_erase->setChecked(true);
    Q_EMIT signalEraseEditEnter();
}

void TemplateEditWidget::onEraseReset()
{
    IToolRoiView *roiView = view();
    if (!roiView)
        return;
    // Clears the mask and the erase records before the points are drawn again. m_savedMask is left
    // untouched, so a cancel after a reset still brings back the mask from when erasing began.
    roiView->setMatchPointMask(cv::Mat());
    roiView->clearEdgeEraseInfoList();
    roiView->renderTemplateMatchPoints();
    Q_EMIT signalEraseEditReset();
}

void TemplateEditWidget::onEraseConfirm()
{
    IToolRoiView *roiView = view();
    if (!roiView)
        return;
    // Confirming only drops the saved copy; the view's own mask is not replaced. The panel then
    // returns to area editing, not to PageNone.
    m_savedMask = cv::Mat();
    roiView->renderTemplateMatchPoints();
    showPage(PageTemplateEdit);
    Q_EMIT signalEraseEditConfirm();
}

void TemplateEditWidget::onEraseCancel()
{
    IToolRoiView *roiView = view();
    if (!roiView)
        return;
    // The mask must be back in the view before the points are rendered, or they would be drawn
    // from the cancelled erasing.
    roiView->setMatchPointMask(m_savedMask);
    m_savedMask = cv::Mat();
    roiView->renderTemplateMatchPoints();
    showPage(PageTemplateEdit);
    Q_EMIT signalEraseEditCancel();
}

void TemplateEditWidget::slotRoiDataChanged()
{
    QLOG_DEBUG() << "TemplateEditWidget::slotRoiDataChanged";
    IToolRoiView *roiView = view();
    if (!roiView)
        return;
    XStruct::RoiDataList list;
    roiView->getRoiDataList(list);
    const XStruct::RoiData toolRoi = toolRoiOf(list);
    // Only the tool area is compared, so moving a search or exclude area returns here and keeps
    // the mask.
    if (isSameToolRoi(toolRoiOf(m_lastRoiList), toolRoi))
        return;
    checkShapeButton(toolRoi.shape, false);
    // Stored before the view calls below, so if one of them led back into this slot, the same
    // circle or rotated rectangle would compare as unchanged.
    m_lastRoiList = list;
    // The mask and erase records belong to the contour of the former area, so both are cleared
    // before the new contour is rendered.
    roiView->setMatchPointMask(cv::Mat());
    roiView->clearEdgeEraseInfoList();
    roiView->renderTemplateMatchPoints();
}

// Searches from the end, so the last area that is neither search nor exclude wins: in a list of
// search, tool A, tool B, exclude it returns B. With no such area it returns a default RoiData.
XStruct::RoiData TemplateEditWidget::toolRoiOf(const XStruct::RoiDataList &list)
{
    for (int i = list.size() - 1; i >= 0; --i) {
        if (!list.at(i).isSearchArea && !list.at(i).isExclude)
            return list.at(i);
    }
    return XStruct::RoiData();
}

// Answers true only when sure: differing shapes, an empty algType on either side, or a shape other
// than Circle and RotatedRect count as changed. A circle is compared by its first three parameters
// and a rotated rectangle by five, so shapeParams must hold at least that many.
bool TemplateEditWidget::isSameToolRoi(const XStruct::RoiData &a, const XStruct::RoiData &b)
{
    if (a.shape != b.shape || a.algType.isEmpty() || b.algType.isEmpty())
        return false;
    const auto &p = a.shapeParams;
    const auto &q = b.shapeParams;
    if (a.shape == int(XEnum::RoiShape::Circle))
        return near(p[0], q[0]) && near(p[1], q[1]) && near(p[2], q[2]);
    if (a.shape == int(XEnum::RoiShape::RotatedRect))
        return near(p[0], q[0]) && near(p[1], q[1]) && near(p[2], q[2]) && near(p[3], q[3]) && near(p[4], q[4]);
    return false;
}

void TemplateEditWidget::changeEvent(QEvent *event)
{
    // Sets the form's texts again in the new language; the event still goes on to QWidget.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
