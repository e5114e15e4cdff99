// What the tab controllers of the output format page share: the page's form, the device and view of the current
// install and the connections that clearWidgets removes.
#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace Ui {
class FormatWidget;
}

namespace dravel::om {

struct DeviceTools;
class FormatView;

struct FormatPageContext
{
    // Every connection of the page has the page as its context, so that one disconnect from the page reaches the
    // handlers of every tab.
    QWidget *page = nullptr;
    Ui::FormatWidget *ui = nullptr;
    DeviceTools *currentDevice = nullptr;
    FormatView *installedView = nullptr;
    QPointer<QWidget> messageParent; // messages are centred on it when set, else on the page
    QList<QMetaObject::Connection> installConnections;
    int fixedTabCount = 0;
    // The fixed elements of the output format list, which name no tool.
    QStringList outputItemNames;
};

constexpr int formatRowHeight = 32;
constexpr int formatMaxVisibleRows = 5;

// One tab's handlers and state over the shared form; created by the page after its form, as its child.
class FormatTabController : public QObject
{
public:
    explicit FormatTabController(FormatPageContext &context);

protected:
    QWidget *page() const { return m_context.page; }
    DeviceTools *currentDevice() const { return m_context.currentDevice; }
    QWidget *messageParent() const;
    // Remembers a connection of the current install, removed by clearWidgets.
    void track(const QMetaObject::Connection &connection);

    FormatPageContext &m_context;
    Ui::FormatWidget *const ui;
};

} // namespace dravel::om
