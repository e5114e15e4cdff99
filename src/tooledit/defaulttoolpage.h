// The tool step's list of the current template's tools: adding, opening, copying and deleting tools, and row
// thresholds.
#pragma once

#include "model/tooldata.h"
#include "workspace/isettingpage.h"

#include <QMap>
#include <QPointer>

#include <memory>

class CommuniManager;
class ConfigData;
class DeviceWorkspace;
class IToolEditWorkspace;
class IToolImagePage;
class QVBoxLayout;
class ToolItemData;
class ToolSelectDialog;

namespace XStruct {
struct TemplateData;
}

namespace Ui {
class DefaultToolPage;
}

// Everything runs in the GUI thread. Copy and delete wait in the nested loop of NetworkAccess::syncRequest,
// so rows are looked up again after every wait rather than trusted across it.
//
// The implementation is split by job: defaulttoolpage.cpp (form, rows, adding, editing, write-back) and
// defaulttoolpage_copydelete.cpp (copying and deleting tools on the sensor).
class DefaultToolPage : public ISettingPage
{
    Q_OBJECT

public:
    DefaultToolPage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage,
                    QWidget *parent = nullptr);
    ~DefaultToolPage() override;

    // Borrowed; null is ignored.
    void setWorkspace(IToolEditWorkspace *workspace);
    // The program's workspace, through an adapter the page keeps; null is ignored.
    void setEquipment(DeviceWorkspace *workspace);
    QMap<QString, int> &toolMap() { return m_toolMap; }
    void showCurrentTemplateImage();
    void refreshPage() override;

    QString currentTemplateUuid() const { return m_templateUuid; }
    QList<ToolItemData *> rows() const;
    // Tests shorten the wait for the sensor's answers, and watch the dialog before it runs.
    void setRequestTimeoutMs(int ms) { m_requestTimeoutMs = ms; }
    void setDialogHook(std::function<void(ToolSelectDialog *)> hook) { m_dialogHook = std::move(hook); }

    void addToolRow(const XStruct::ToolData &tool);
    void addToolRows(const QVector<XStruct::ToolData> &tools);
    // True when the row's tool was deleted (or was a row of another template).
    bool deleteTool(ToolItemData *row);
    void deleteAllTools();

public Q_SLOTS:
    void slotSelectTempleteHandler(QString templ_uuid);
    void slotEditToolItem(QWidget *pWidget);
    void slotEditFinish(bool ok, QString toolUuid);
    void slotEnterOfflineTestMode();
    void slotExitOfflineTestMode();
    void slotCopyToolItem(QWidget *pWidget);
    void slotDeleteToolItem(QWidget *pWidget);
    void onAddToolClicked();

Q_SIGNALS:
    void signalToolItemSelected(int nToolId, XStruct::ToolData toolData);
    void signalSelectTemplateChanged(QString templ_uuid);
    void signalIsShowCodeData(bool isShowCodeData);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void clearRows();
    // Out of the list at once, deleted once control returns to the event loop.
    void discardRow(ToolItemData *row);
    void positionDialog(ToolSelectDialog *dialog, QWidget *reference) const;
    int countRowsOfType(int type) const;
    // True while the project holds fewer tools of the type than its count limit allows; tells the user otherwise.
    bool withinCountLimit(int type);
    ToolItemData *rowOf(QWidget *pWidget) const;
    XStruct::TemplateData *currentTemplate();
    void showTemplatePicture(const XStruct::TemplateData &templ);
    void setResultShowStatus(bool show);
    void showMessage(const QString &text, int icon = 1);

    // Row values into the stored record; the row then takes the stored record.
    void writeBack(QWidget *pWidget, const std::function<void(XStruct::ToolData &)> &write);
    void writeBackSliderValue(QWidget *pWidget, int value);
    void writeBackMinValue(QWidget *pWidget, int value);
    void writeBackMaxValue(QWidget *pWidget, int value);
    void writeBackRangeLow(QWidget *pWidget, int value);
    void writeBackRangeHigh(QWidget *pWidget, int value);

    void runCopyRequest(const XStruct::ToolData &source, XStruct::ToolData copy);
    void sendCopyToolRequest(XStruct::ToolData &copy, const XStruct::ToolData &source);
    void appendCopiedTool(const XStruct::ToolData &copy);
    void sendDeleteToolRequest(const XStruct::ToolData &tool);
    void removeDeletedTool(const QString &toolUuid);

    Ui::DefaultToolPage *ui;
    std::shared_ptr<ConfigData> m_config;
    std::shared_ptr<CommuniManager> m_link;
    IToolImagePage *m_imagePage; // borrowed
    IToolEditWorkspace *m_workspace = nullptr; // borrowed, or m_ownedWorkspace
    std::unique_ptr<IToolEditWorkspace> m_ownedWorkspace;
    QString m_templateUuid;
    QMap<QString, int> m_toolMap;
    QVBoxLayout *m_rowLayout = nullptr; // on the list area, which owns it
    std::function<void(ToolSelectDialog *)> m_dialogHook;
};
