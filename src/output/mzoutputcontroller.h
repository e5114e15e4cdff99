// Keeps the saved and the displayed output configuration of the output format page and confirms its pages.
#pragma once

#include "outputmodel/formatview.h"
#include "outputmodel/formatviewdata.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace dravel::om {

class FormatWidget;

// GUI thread only. The format page is a Qt child of the parent given to the constructor, not of the controller.
class MZOutputController : public QObject
{
    Q_OBJECT

public:
    explicit MZOutputController(QWidget *parent);

    FormatWidget *formatWidget() const { return m_formatWidget; }
    const FormatView &savedFormatView() const { return m_savedFormatView; }
    FormatView &displayFormatView() { return m_displayFormatView; }
    // The device workspace: the parent of the controller's message boxes. Not owned; may be null.
    void setEquipment(QObject *equipment);

    // Builds the saved view from the stored record and the running project's areas, shows a copy of it.
    void loadFormatView(const FormatViewData &data, const StateViewData &okTemplate, const StateViewData &ngTemplate,
                        const DeviceData &deviceData, const OutputFormatData &outputFormat,
                        const ExtensionToolData &extensionTools, const CompensationViewData &compensation);
    FormatView buildFormatView(const FormatViewData &data, const StateViewData &okTemplate,
                               const StateViewData &ngTemplate, const DeviceData &deviceData,
                               const OutputFormatData &outputFormat, const ExtensionToolData &extensionTools,
                               const CompensationViewData &compensation);

    // Each takes the page's edits into the displayed view (confirmed) or drops them, then reinstalls the page.
    void confirmToolPage(bool confirmed);
    void confirmOutputFormatPage(bool confirmed);
    void confirmExtensionToolPage(bool confirmed);
    bool confirmStatePage(bool confirmed);
    // False, with its message shown and nothing changed, when a check of the compensation fails.
    bool confirmCompensationPage(bool confirmed);
    void confirmTeachingPage(bool confirmed);

    // The custom logic, number sorting and image naming editors work on their area views' records: these take them
    // into the displayed record, before anything reads or copies it.
    void storeEditorViews();
    void storeDeviceData();
    // The displayed view becomes the saved one.
    void commitDisplayView();

    void showNumberSortingOutputString(const QString &text);
    // Opens the compensation page of the format page: mode 0 visual, 1 end.
    void editCompensation(int mode, bool enabled);

Q_SIGNALS:
    void signalSaveView();
    void signalShowVisualIcon(bool show);
    void signalShowEndIcon(bool show);

private:
    void reinstallPage();
    // A cancelled edit: the displayed view's areas again from its record, the editors' work kept.
    void rebuildDisplayedViews();
    void showCheckMessage(const QString &text);

    FormatWidget *m_formatWidget = nullptr;
    FormatView m_savedFormatView;
    FormatView m_displayFormatView;
    QPointer<QObject> m_equipment;
};

} // namespace dravel::om
