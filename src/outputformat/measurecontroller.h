// Measurements of the extension tool list: adding and naming them, their rows, the measurement editor with its
// point menus, the trial run and its result, confirming, cancelling and deleting.
#pragma once

#include "outputformat/formattabcontroller.h"

#include "model/listlimits.h"
#include "outputmodel/extensiontools.h"
#include "outputmodel/shareditems.h"

#include <array>
#include <vector>

class QAction;
class QLabel;
class QMenu;

namespace dravel::om {

class ExtensionToolRows;

class MeasureController : public FormatTabController
{
    Q_OBJECT

public:
    MeasureController(FormatPageContext &context, ExtensionToolRows &rows);

    void addMeasure(FormatView &view);
    void addMeasureRow(FormatView &view, int index);
    // The local delete form of a row just added marks no format item.
    void deleteMeasure(FormatView &view, const QWidget *button, bool full = true);
    void removeMeasureViewAndAction();
    // Hands the measurement under edit to the view for a trial run.
    void replaceAndRun(FormatView &view);
    void showRunResultString(const QString &text);

Q_SIGNALS:
    void btnSetVisible(bool visible);
    void installExtensionTool(bool isMeasure);
    void measureReplaceAndRun();
    void measureRunOnce();
    void outputFormatReinstall();

private:
    void editMeasure(FormatView &view, const QWidget *button);
    bool installMeasureItemView(std::vector<MeasureData> &measures, const QString &uuid);
    void buildPointMenu(QMenu *menu, int sourceIdx, int pointIdx, const DeviceTools &device, QLabel *label);
    void addSourcePoint(int sourceIdx, int pointIdx, QLabel *label, const QAction *action);
    QString pointLabelText(const MeasurePoint &point, int pointIdx) const;
    void onSourceTypeChanged(int sourceIdx);
    void onUnitChanged();
    void readMeasureEditor();
    void runMeasureOnce();
    void confirmMeasure(std::vector<MeasureData> &measures, const QString &uuid);
    void cancelMeasure();

    ExtensionToolRows &m_rows;
    std::array<QMenu *, 4> m_pointMenus {};
    MeasureData m_measureData_display;
    int m_defaultRangeHigh = 10000;
    int m_defaultRangeLow = 0;
    int m_maxMeasures = XStruct::MaxMeasures;
};

} // namespace dravel::om
