// The run monitor window: page grid, binding of pages to workspaces, busy mask.
#include "monitor/monitorwindow.h"
#include "ui_monitorwindow.h"

#include "monitor/formmonitorsetting.h"
#include "monitor/monitordata.h"
#include "monitor/singlepage.h"
#include "widgets/waitingspinnerwidget.h"
#include "workspace/equipment.h"

#include <QResizeEvent>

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

void MonitorWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    clearPages();
    buildPages();
}

void MonitorWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_maskBoard)
        m_maskBoard->resize(event->size());
}

void MonitorWindow::showMaskBoard(const QString &text, bool show)
{
    if (!m_maskBoard) {
        m_maskBoard = new QWidget(this);
        m_maskBoard->setObjectName(QStringLiteral("maskBoard"));
        m_maskBoard->setStyleSheet(QStringLiteral("#maskBoard {background-color:rgba(10, 10, 10,100);}"));
        m_maskBoard->setAttribute(Qt::WA_StyledBackground);
        m_maskBoard->hide();
    }
    if (!m_spinner) {
        m_spinner = new WaitingSpinnerWidget(m_maskBoard, true, true);
        m_spinner->applyStandardConfiguration();
    }
    if (show) {
        m_spinner->setText(text);
        m_spinner->start();
        m_maskBoard->raise();
        m_maskBoard->setGeometry(0, 0, width(), height());
        m_maskBoard->show();
        repaint();
    } else {
        m_spinner->stop();
        m_maskBoard->hide();
    }
}
