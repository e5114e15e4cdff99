// The output format page: its pages and tabs, the install cycle over a format view, and its sub-pages.
#pragma once

#include "outputformat/showtypeinfo.h"
#include "outputmodel/customlogic.h"
#include "outputmodel/extensiontools.h"
#include "outputmodel/outputformats.h"
#include "outputmodel/shareditems.h"
#include "outputmodel/stateview.h"

#include "model/btnreusebody.h"

#include <QList>
#include <QMetaObject>
#include <QMetaType>
#include <QPointer>
#include <QRegExp>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QPushButton;
class QComboBox;
class QEvent;
class QJsonObject;
class QLabel;
class QLineEdit;
class QMenu;
class QTableWidgetItem;
class QPaintEvent;
class QRegExpValidator;
class QResizeEvent;

namespace Ui {
class FormatWidget;
}

namespace dravel::om {

class CustomWidget;
class FormatView;
class ImageRenameWidget;
class OutputFormatView;

// Created once by the output controller, which runs the install cycle resetNavigation, clearWidgets,
// installStateViews, installFormatView whenever its displayed view changes. The page never owns the view;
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
    void returnToCompensationPage(bool unused);

    // 0 on the main and tool pair tabs, the tab on tabs 2 to 7, 8 on every state tab.
    int currentEditPage() const;
    // The state whose tab is current (negative off the state tabs).
    int currentStateTabIndex() const;
    int compensationMode() const { return m_compensationMode; }
    int calibMode() const { return m_calibMode; }
    bool isRunUpdatePending() const { return m_runUpdatePending; }
    bool isCoordinateSourceMissing() const;
    bool isTeachingPositionMissing(const FormatView &view) const;
    // The installed view's output format list, or null before the first install.
    std::vector<FormatDataItem> *formatListData() const { return m_formatListData; }
    DeviceTools *currentDevice() const { return m_currentDevice; }

    // Messages of the page are centred on this widget (the device workspace) when it is set.
    void setMessageParent(QWidget *parent) { m_messageParent = parent; }

    void setExtensionToolVisible(bool visible);
    void setCoordinateTransformVisible(bool visible);

    void emitSaveCompensationDataDisplay();
    void emitClearCompensationDataDisplay();
    void emitSaveTeachingDataDisplay();
    void emitClearTeachingDataDisplay();
    void emitInstallCompensation();

    // Compensation and teaching (formatwidget_compensation.cpp).
    void openCompensation(int mode, bool editable);
    // Shows the robot pose of a successful transform reply.
    void showTransformResult(const QJsonObject &reply);

    // The sensor's output strings, each shown where it fits (formatwidget_readouts.cpp).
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
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Form set-up (formwidget_form.cpp).
    void setupStateTable();
    void setupToolTable();
    void setupOutputFormatTable();
    void setupExtensionToolTable();
    void setupNumberEditors();
    // The form's texts in the current language, keeping what the page shows of the view and the sensor.
    void retranslateForm();
    void setTableHeaders();
    void showCompensationTitles(int mode);

    // Sub-pages and navigation.
    void openOutputFormatEditor();
    void openExtensionTools();
    void openSubPage(int tab);
    void showTopPage(QWidget *page);
    void growResultPreview();

    // Topic installers, filled by their own areas of the page (formatwidget_topics.cpp).
    void installMeasureToolTable(FormatView &view);
    void installExtensionToolPage(FormatView &view);

    // The extension tool list shared by both kinds (formatwidget_extension.cpp).
    void installExtensionToolRows(FormatView &view);
    void reinstallExtensionTools(FormatView &view, bool isMeasure);
    // Appends a row with the name and its edit and delete buttons, both carrying the row's item and uuid.
    std::array<QPushButton *, 2> addExtensionToolRow(const QString &name, const QString &uuid);
    void removeExtensionToolRow(const QWidget *button);
    // Puts a new extension tool into every state and into the current device's tools.
    void spreadExtensionTool(FormatView &view, const ToolItem &tool, const char *logText);
    // Takes an extension tool out of every state (by name) and out of the current device's tools (by uuid); true when
    // the device held it.
    bool withdrawExtensionTool(FormatView &view, const std::string &name, const std::string &uuid);
    void showExtensionLimitMessage(const QString &text);

    // Measurements (formatwidget_measure.cpp). The local delete form of a row just added marks no format item.
    void addMeasure(FormatView &view);
    void addMeasureRow(FormatView &view, int index);
    void editMeasure(FormatView &view, const QWidget *button);
    bool installMeasureItemView(int row, std::vector<MeasureData> &measures, const QString &uuid);
    void buildPointMenu(QMenu *menu, int sourceIdx, int pointIdx, const DeviceTools &device, QLabel *label);
    void addSourcePoint(int sourceIdx, int pointIdx, QLabel *label, const QAction *action);
    QString pointLabelText(const MeasurePoint &point, int pointIdx) const;
    void onSourceTypeChanged(int sourceIdx);
    void onUnitChanged();
    void readMeasureEditor();
    void runMeasureOnce();
    void confirmMeasure(std::vector<MeasureData> &measures, const QString &uuid);
    void cancelMeasure();
    void deleteMeasure(FormatView &view, const QWidget *button, bool full = true);
    void removeMeasureViewAndAction();

    // Status tools (formatwidget_status.cpp).
    void addStatusTool(FormatView &view);
    void installStatusToolViewAndAction(FormatView &view, int index);
    void editStatusTool(FormatView &view, const QWidget *button);
    bool showStatusToolEditor(FormatView &view, const QString &uuid);
    void selectStatusTool(int index, int state);
    void fillSortOrders(int basis, int order);
    void confirmStatusTool(std::vector<StatusToolData> &statusTools, const QString &uuid);
    void cancelStatusTool();
    void deleteStatusTool(FormatView &view, const QWidget *button, bool full = true);
    void removeStatusToolData(const QString &uuid, ExtensionToolData &data);
    void removeStatusToolViewAndAction();

    // Compensation and teaching (formatwidget_compensation.cpp).
    void setupCompensationPage(FormatView &view);
    void installTeachingView(FormatView &view);
    void buildCompensationMenu(int axis, const FormatView &view);
    void chooseCompensationSource(int axis, const QAction *action);
    void installCompensationView(const CompensationViewData &data);
    bool refuseMissingSource();
    void runCompensationOnce(FormatView &view);
    void runTransformPhotoOnce(FormatView &view);
    void transformOnce(FormatView &view);
    void editTeaching();
    void normalizeTeachingEdit(QLineEdit *edit);
    void storeTeachingEdit(QLineEdit *edit);
    void setTeachLabelsStyle(const QString &style);
    void saveCompensationDisplay(FormatView &view);
    void clearCompensationDisplay();
    void saveTeachingDisplay(FormatView &view);
    void clearTeachingDisplay(FormatView &view);
    void deleteVisualCompensation(FormatView &view);
    void deleteEndCompensation(FormatView &view);
    void showCompensationMessage(const char *text);

    // Output states (formatwidget_states.cpp).
    void installStateItemViews(const std::vector<StateItem> &items, const std::vector<StateView> &views);
    void installStateItemView(int row, const StateItem &item, const StateView &view);
    void connectStateItemView(int row, FormatView &view);
    void addStateItemView(FormatView &view);
    void editStateItemView(FormatView &view, const QWidget *button);
    void removeStateItemView(FormatView &view, const QWidget *button);
    void addToolIntoStateViews(FormatView &view, const ToolItem &tool);
    void removeToolFromStateViews(FormatView &view, const std::string &name);
    void installOutputStates(const OutputFormatView &outputFormatView);
    void saveStateFormatList(FormatView &view);
    void showStateFormatList(FormatView &view);
    void showStateFormatPreview(const std::vector<FormatDataItem> &list);
    void fixStateTableHeight();
    QWidget *messageParent();

    // IO lines (formatwidget_io.cpp).
    void installIoView(const IOItem &item);
    void showIoLine(const IOItem &item);
    void installIoConnections(FormatView &view);
    void showTriggerFieldFor(const CheckedList &conditions);
    void emitIoValueIfOnScreen(const FormatView &view);
    bool isOnScreen() const;
    // An emptied trigger text is stored when editing ends, which the field's pattern alone never reports.
    void storeEmptyTriggerText();
    // Makes the removed state's id vanish from the IO lines; true when a line was switched on that state.
    bool removeStateCondition(FormatView &view, const std::string &id);

    // The output format list (formatwidget_outputformat.cpp) and its menu (formatwidget_formatmenu.cpp).
    void installOutputFormatPage(FormatView &view);
    void uninstallOutputFormatPage();
    void refreshOutputFormat(FormatView &view);
    void updateFormatOutputMenuData();
    void addFormatItemFromMenu(QAction *action);
    void addRow(const FormatDataItem &item, const ShowTypeInfo &info);
    void addFixedRow(const FormatDataItem &item);
    void removeFormatItem(const std::string &formatUuid);
    void moveOutputFormatUp(FormatView &view);
    void moveOutputFormatDown(FormatView &view);
    void rebuildFormatRows(FormatView &view);
    void clearFormatRows();
    void installByOutputMode(FormatView &view, int mode);
    void setToolTargetCount(const QString &toolUuid, int count);
    void popupMenuBelowSender(QMenu *menu, QObject *sender);
    void connectFormatBox(QComboBox *box, const std::function<void(FormatDataItem &, QComboBox *)> &store);
    void updateExtensionMenuData(FormatView &view);
    void uninstallExtensionToolView();
    QWidget *formatDeleteButton(const FormatDataItem &item, QTableWidgetItem *rowItem);
    QList<FormatDataItem *> formatItemsWithUuid(const QObject *widget);

    // Remembers a connection of the current install, removed by clearWidgets.
    void track(const QMetaObject::Connection &connection);

    QMenu *m_outputFormatMenu = nullptr;
    std::array<QMenu *, 4> m_pointMenus {};
    QMenu *m_extensionMenu = nullptr;
    std::array<QMenu *, 3> m_compensationMenus {};
    QRegExpValidator *m_customStringValidator = nullptr;
    Ui::FormatWidget *ui = nullptr;
    CustomWidget *m_customWidget = nullptr;
    ImageRenameWidget *m_imageRenameWidget = nullptr;
    qint16 m_stateColumnCount = 4;
    int m_rowHeight = 32;
    int m_maxVisibleRows = 5;
    int m_fixedTabCount = 0;
    QString m_addMeasureText;
    QString m_deleteMeasureText;
    double m_toolRangeMax = 10000.0;
    int m_defaultRangeHigh = 10000;
    int m_defaultRangeLow = 0;
    MeasureData m_measureData_display;
    StatusToolData m_statusTool_display;
    std::vector<FormatDataItem> *m_formatListData = nullptr;
    std::vector<CompensationSourceDataItem> m_compensationItems;
    VisualTeachingData m_visualTeachingDisplay;
    EndTeachingData m_endTeachingDisplay;
    bool m_runUpdatePending = false;
    int m_compensationMode = 0;
    int m_calibMode = -1;
    std::string m_statusStatisticsName;
    int m_maxStatusTools = 150;
    int m_maxMeasures = 150;
    QStringList m_resultFilterNames;
    QStringList m_priorityNames;
    QStringList m_positionOrderNames;
    QStringList m_sizeOrderNames;
    QStringList m_outputItemNames;
    int m_rangeFigLocLow = 1;
    int m_rangeFigLocHigh = 100;
    DeviceTools *m_currentDevice = nullptr;
    QRegExp m_triggerStringRule;
    QList<QMetaObject::Connection> m_installConnections;
    FormatView *m_installedView = nullptr;
    int m_borrowedButtons = -1; // the sub-page code while a sub-page borrows the wizard's buttons
    QPointer<QWidget> m_messageParent;
};

} // namespace dravel::om

// Carried by signalIOValueChanged; receivers and tests keep it in a QVariant.
Q_DECLARE_METATYPE(dravel::om::IOItem)
