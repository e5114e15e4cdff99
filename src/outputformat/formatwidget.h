// The output format page: its pages and tabs, the install cycle over a format view, and its sub-pages.
#pragma once

#include "outputformat/formattabcontroller.h"
#include "outputformat/showtypeinfo.h"

#include "outputmodel/customlogic.h"
#include "outputmodel/extensiontools.h"
#include "outputmodel/outputformats.h"
#include "outputmodel/shareditems.h"
#include "outputmodel/stateview.h"

#include "model/btnreusebody.h"

#include <QMetaType>
#include <QWidget>

#include <vector>

class QEvent;
class QJsonObject;
class QPaintEvent;
class QResizeEvent;

namespace Ui {
class FormatWidget;
}

namespace dravel::om {

class CompensationController;
class CustomWidget;
class ExtensionToolController;
class FormatListController;
class FormatView;
class ImageRenameWidget;
class IoLinesController;
class MeasureController;
class StateListController;
class StatusToolController;

// Created once by the output controller, which runs the install cycle resetNavigation, clearWidgets,
// installStateViews, installFormatView whenever its displayed view changes. The page is the frame: its tabs, its
// signals and the install cycle; each tab's state and handlers are its controller's. The page never owns the view;
// the view must outlive the connections of the install until the next clearWidgets.
class FormatWidget : public QWidget
{
    Q_OBJECT

public:
    // Tab numbers of tabWidgetOutStatus; also the page numbers of the button reuse requests.
    enum Tab {
        MainTab = 0,
        ToolPairTab = 1,
        OutputFormatTab = 2,
        ExtensionToolTab = 3,
        MeasureTab = 4,
        StatusToolTab = 5,
        CompensationTab = 6,
        TeachingTab = 7,
        FirstStateTab = 8,
    };

    explicit FormatWidget(bool asDialog, QWidget *parent = nullptr);
    ~FormatWidget() override;

    void resetNavigation();
    void clearWidgets();
    void installStateViews(FormatView &view);
    void installFormatView(FormatView &view);
    void resetToFirstPage();
    // The flag is ignored.
    void returnToCompensationPage(bool);

    // 0 on the main and tool pair tabs, the tab on tabs 2 to 7, 8 on every state tab.
    int currentEditPage() const;
    // The state whose tab is current (negative off the state tabs).
    int currentStateTabIndex() const;
    int compensationMode() const;
    int calibMode() const;
    bool isRunUpdatePending() const;
    bool isCoordinateSourceMissing() const;
    bool isTeachingPositionMissing(const FormatView &view) const;
    // True when the format list tab shows and edits this view's output format list.
    bool showsFormatListOf(const FormatView &view) const;
    DeviceTools *currentDevice() const { return m_context.currentDevice; }

    // Messages of the page are centred on this widget (the device workspace) when it is set.
    void setMessageParent(QWidget *parent) { m_context.messageParent = parent; }

    void setExtensionToolVisible(bool visible);
    void setCoordinateTransformVisible(bool visible);

    void emitSaveCompensationDataDisplay();
    void emitClearCompensationDataDisplay();
    void emitSaveTeachingDataDisplay();
    void emitClearTeachingDataDisplay();
    void emitInstallCompensation();

    // Compensation and teaching.
    void openCompensation(int mode, bool editable);
    // Shows the robot pose of a successful transform reply.
    void showTransformResult(const QJsonObject &reply);

    // The sensor's output strings, each shown where it fits.
    void showOutputString(QString text);
    void showRunResultString(QString text);
    void showCoordinateOutputString(QString text);
    void showNumberSortingOutputString(QString text);

public Q_SLOTS:
    void slotStateChange(dravel::om::FormatView *view);

Q_SIGNALS:
    void signalBtnReuseRequest(BtnReuseBody btnReuseBody);
    void signalBtnTrans(bool show);
    void signalBtnTestRunOnce(bool run);
    void signalIOValueChanged(dravel::om::IOItem ioItem);
    void signalIOIndexChanged();
    void signalStateChange();
    void signalBtnSetVisible(bool visible);
    void signalInstallExtensionTool(bool isMeasure);
    void signalUpdateToolData(QString uuid, int num);
    void signalMeasureReplaceAndRun();
    void signalMeasureRunOnce();
    void signalOutputFormatReinstall();
    void signalNumberSortingRunOnce(dravel::om::NumberSortingData data);
    void signalSaveCompensationDataDisplay();
    void signalClearCompensationDataDisplay();
    void signalInstallCompensation();
    void signalCompensationRunOnce();
    void signalCompensationTransformRunOnce();
    void signalSaveTeachingDataDisplay();
    void signalClearTeachingDataDisplay();
    void signalTransformOnce();
    void signalSetCalibMode(int mode);
    void signalDeleteVisualCompensation();
    void signalDeleteEndCompensation();
    void signalShowVisualIcon(bool show);
    void signalShowEndIcon(bool show);
    void signalSetImageRename(bool enable, int separator, dravel::om::ImageRenameFormatDataList dataList);
    void signaleEnableHandEyeTransform();
    void signalSaveFormatView();
    void signalOutConfigEditing(bool editing);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The form's texts in the current language, keeping what the page shows of the view and the sensor.
    void retranslateForm();
    void openSubPage(int tab);
    // The tabs' own signals reach the page's callers as the page's signals.
    void forwardTabSignals(const StatusToolController &statusTools);
    // The page's own signals that drive a tab during an install.
    void connectPageSignals(FormatView &view);

    Ui::FormatWidget *ui = nullptr;
    FormatPageContext m_context;
    CustomWidget *m_customWidget = nullptr;
    ImageRenameWidget *m_imageRenameWidget = nullptr;
    FormatListController *m_formatList = nullptr;
    ExtensionToolController *m_extensionTools = nullptr;
    MeasureController *m_measures = nullptr;
    CompensationController *m_compensation = nullptr;
    IoLinesController *m_ioLines = nullptr;
    StateListController *m_states = nullptr;
    int m_borrowedButtons = -1; // the sub-page code while a sub-page borrows the wizard's buttons
};

} // namespace dravel::om

// Carried by signalIOValueChanged; receivers and tests keep it in a QVariant.
Q_DECLARE_METATYPE(dravel::om::IOItem)
