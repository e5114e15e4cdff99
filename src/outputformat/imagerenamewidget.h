// The editor of the rule that names saved images, embedded in the output format page.
#pragma once

#include "outputmodel/customlogic.h"
#include "outputmodel/shareditems.h"

#include <QList>
#include <QMetaObject>
#include <QString>
#include <QWidget>

class QAction;
class QMenu;

class QEvent;

namespace Ui {
class ImageRenameWidget;
}

namespace dravel::om {

class ImageRenameWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ImageRenameWidget(bool asDialog, QWidget *parent = nullptr);
    ~ImageRenameWidget() override;

    // Edits the rule in place; the rule and the device must outlive the next setViewData or the widget.
    void setViewData(ImageRenameData *data, DeviceTools *currentDevice);
    // Offers the system values, every tool's results and a custom string.
    void rebuildAddMenu();
    // Shows the rule; parts whose tool has left the device are dropped, each with a signal.
    void refreshTable();
    void connectSignals();
    void disconnectSignals();

    // The display text of a name part in the table.
    static QString partText(const ImageRenameFormatData &part);

Q_SIGNALS:
    void signalImageRenameChanged(bool enable, int separator, dravel::om::ImageRenameFormatDataList dataList);

protected:
    void changeEvent(QEvent *event) override;

private:
    void setTableHeaders();
    void emitChanged();
    void addSystemPart(const QAction *action);
    void addToolPart(const QAction *action);
    void appendPart(const ImageRenameFormatData &part);
    void addRow(const ImageRenameFormatData &part);
    void deletePart(QWidget *button);
    void fillToolMenu(QMenu *toolMenu, const ToolItem &tool, QList<QAction *> &toolActions);

    Ui::ImageRenameWidget *ui;
    QMenu *m_addMenu = nullptr;
    ImageRenameData *m_data = nullptr;
    DeviceTools *m_currentDevice = nullptr;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace dravel::om
