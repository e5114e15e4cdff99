// The run monitor window: page grid, binding of pages to workspaces, busy mask.
#include "monitor/monitorwindow.h"
#include "ui_monitorwindow.h"

#include "monitor/formmonitorsetting.h"
#include "monitor/monitordata.h"
#include "monitor/singlepage.h"
#include "widgets/busymask.h"
#include "workspace/deviceworkspace.h"

MonitorWindow::MonitorWindow(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::MonitorWindow)
{
    ui->setupUi(this);
}

MonitorWindow::~MonitorWindow()
{
    clearPages();
    delete ui;
}

SinglePage *MonitorWindow::page(int index) const
{
    return index >= 0 && index < MaxPages ? m_pages[size_t(index)] : nullptr;
}

void MonitorWindow::clearPages()
{
    while (ui->gridLayout->count() > 0) {
        QLayoutItem *item = ui->gridLayout->takeAt(0);
        // A workspace bound to the page holds it by a guarded pointer and skips it from now on.
        delete item->widget();
        delete item;
    }
    m_pages.fill(nullptr);
}

void MonitorWindow::buildPages()
{
    MonitorData &data = MonitorData::instance();
    const int views = data.getViewCount();
    m_builtViewCount = views;
    const int columns = monitorGridColumns(views);
    // Every column and row of views shares the room alike, whatever each page's arrangement asks.
    for (int i = 0; i < MaxPages; ++i) {
        ui->gridLayout->setColumnStretch(i, i < columns ? 1 : 0);
        ui->gridLayout->setRowStretch(i, columns > 0 && i < (views + columns - 1) / columns ? 1 : 0);
    }
    for (int i = 0; columns > 0 && i < views; ++i) {
        auto *page = new SinglePage;
        m_pages[size_t(i)] = page;
        ui->gridLayout->addWidget(page, i / columns, i % columns);
        std::shared_ptr<ConfigData> config;
        for (const MonitoredDevice &device : data.devices()) {
            if (device.slotIndex != i || !device.workspace)
                continue;
            device.workspace->bindMonitorPage(page);
            config = device.workspace->config();
        }
        page->setConfigData(config);
        connect(page, &SinglePage::signalMonitorSettingChanged, this, &MonitorWindow::slotMonitorSettingChanged);
    }
}

void MonitorWindow::slotMonitorSettingChanged()
{
    if (MonitorData::instance().getViewCount() == m_builtViewCount)
        return;
    clearPages();
    buildPages();
}

void MonitorWindow::changeEvent(QEvent *event)
{
    // The window's title, which a screen reader names it by, in the new language.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void MonitorWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    clearPages();
    buildPages();
}

QWidget *MonitorWindow::maskBoard() const
{
    return m_maskBoard;
}

WaitingSpinnerWidget *MonitorWindow::spinner() const
{
    return m_maskBoard ? m_maskBoard->spinner() : nullptr;
}

void MonitorWindow::showMaskBoard(const QString &text, bool show)
{
    if (!m_maskBoard)
        m_maskBoard = new BusyMask(this, QStringLiteral("maskBoard"));
    if (show) {
        m_maskBoard->showBusy(text);
        repaint();
    } else {
        m_maskBoard->hideBusy();
    }
}
