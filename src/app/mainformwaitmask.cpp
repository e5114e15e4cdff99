// The waiting mask over the main window, with the cancel button of a VGR connection.
#include "app/mainformwaitmask.h"

#include "widgets/busymask.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QVariant>

namespace {

const char vgrText[] = "VGR连接中";

} // namespace

MainFormWaitMask::MainFormWaitMask(QWidget &window, std::function<void()> cancelVgr)
    : m_window(window)
    , m_cancelVgr(std::move(cancelVgr))
    , m_mask(new BusyMask(&window, QStringLiteral("maskBoard")))
{ }

MainFormWaitMask::~MainFormWaitMask()
{
    delete m_mask;
}

void MainFormWaitMask::placeCancelButton()
{
    if (m_vgrCancelButton)
        m_vgrCancelButton->setGeometry((m_window.width() - 100) / 2, m_window.height() * 3 / 5, 100, 30);
}

void MainFormWaitMask::createCancelButton()
{
    m_vgrCancelButton = new QPushButton(QCoreApplication::translate("MainForm", "断开VGR连接"), &m_window);
    placeCancelButton();
    m_vgrCancelButton->setProperty("type", QStringLiteral("pure-color"));
    m_vgrCancelButton->hide();
    QObject::connect(m_vgrCancelButton, &QPushButton::clicked, &m_window, [this] {
        show(QString(), false);
        m_cancelVgr();
    });
}

void MainFormWaitMask::show(const QString &text, bool show)
{
    const bool vgr = text == QString::fromUtf8(vgrText);
    if (vgr && !m_vgrCancelButton)
        createCancelButton();
    if (show) {
        m_mask->showBusy(text);
        if (vgr && m_vgrCancelButton) {
            m_mask->stackUnder(m_vgrCancelButton);
            m_vgrCancelButton->show();
            m_vgrCancelButton->raise();
        }
        m_window.update();
    } else {
        m_mask->hideBusy();
        if (m_vgrCancelButton)
            m_vgrCancelButton->hide();
    }
}
