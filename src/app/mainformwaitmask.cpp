// The waiting mask over the main window, with the cancel button of a VGR connection and the one that ends a wait.
#include "app/mainformwaitmask.h"

#include "comm/networkaccess.h"
#include "widgets/busymask.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>
#include <QVariant>

namespace {

const char vgrText[] = "VGR连接中";
constexpr int ButtonWidth = 100;
constexpr int ButtonHeight = 30;
constexpr int ButtonGap = 10;
constexpr int TextRoom = 8; // each side of a text that fills the button's width

QString vgrButtonText()
{
    return QCoreApplication::translate("MainForm", "断开VGR连接");
}

QString endWaitButtonText()
{
    return QCoreApplication::translate("MainForm", "取消等待");
}

// A button of the mask below its spinner: centred, at three fifths of the window's height (row 1: the next one
// down), and wide enough for its text with some room.
void placeBelowSpinner(QPushButton *button, const QWidget &window, int row)
{
    const int width = qMax(ButtonWidth, button->sizeHint().width() + 2 * TextRoom);
    button->setGeometry((window.width() - width) / 2, window.height() * 3 / 5 + row * (ButtonHeight + ButtonGap), width,
                        ButtonHeight);
}

QPushButton *makeMaskButton(const QString &text, QWidget &window)
{
    auto *button = new QPushButton(text, &window);
    button->setProperty("type", QStringLiteral("pure-color"));
    button->hide();
    return button;
}

} // namespace

MainFormWaitMask::MainFormWaitMask(QWidget &window, std::function<void()> cancelVgr, int endWaitOfferMs)
    : m_window(window)
    , m_cancelVgr(std::move(cancelVgr))
    , m_mask(new BusyMask(&window, QStringLiteral("maskBoard")))
    , m_endWaitButton(makeMaskButton(endWaitButtonText(), window))
    , m_endWaitOffer(new QTimer(&window))
{
    m_endWaitButton->setObjectName(QStringLiteral("pushButton_endWait"));
    QObject::connect(m_endWaitButton, &QPushButton::clicked, &window, [this] {
        m_endWaitButton->hide();
        m_endWaitDue = false;
        NetworkAccess::instance()->endOpenWaits();
    });
    m_endWaitOffer->setSingleShot(true);
    // A coarse timer may fire a twentieth early.
    m_endWaitOffer->setTimerType(Qt::PreciseTimer);
    m_endWaitOffer->setInterval(endWaitOfferMs);
    QObject::connect(m_endWaitOffer, &QTimer::timeout, &window, [this] {
        m_endWaitDue = NetworkAccess::instance()->openWaitCount() > 0;
        showEndWaitButton();
    });
    // Waits of worker threads report from there; the window reads the count in its own thread.
    QObject::connect(NetworkAccess::instance(), &NetworkAccess::signalOpenWaitsChanged, &window,
                     [this] { onOpenWaitsChanged(); });
    placeCancelButton();
}

MainFormWaitMask::~MainFormWaitMask()
{
    delete m_mask;
}

void MainFormWaitMask::placeCancelButton()
{
    if (m_vgrCancelButton)
        placeBelowSpinner(m_vgrCancelButton, m_window, 0);
    const bool vgrShown = m_vgrCancelButton && !m_vgrCancelButton->isHidden();
    placeBelowSpinner(m_endWaitButton, m_window, vgrShown ? 1 : 0);
}

void MainFormWaitMask::retranslate()
{
    if (m_vgrCancelButton)
        m_vgrCancelButton->setText(vgrButtonText());
    m_endWaitButton->setText(endWaitButtonText());
    placeCancelButton();
}

void MainFormWaitMask::createCancelButton()
{
    m_vgrCancelButton = makeMaskButton(vgrButtonText(), m_window);
    placeCancelButton();
    QObject::connect(m_vgrCancelButton, &QPushButton::clicked, &m_window, [this] {
        show(QString(), false);
        m_cancelVgr();
    });
}

void MainFormWaitMask::onOpenWaitsChanged()
{
    if (NetworkAccess::instance()->openWaitCount() == 0) {
        m_endWaitOffer->stop();
        m_endWaitDue = false;
        m_endWaitButton->hide();
    } else if (!m_endWaitDue && !m_endWaitOffer->isActive()) {
        m_endWaitOffer->start();
    }
}

void MainFormWaitMask::showEndWaitButton()
{
    if (!m_endWaitDue || m_mask->isHidden())
        return;
    placeCancelButton();
    m_mask->stackUnder(m_endWaitButton);
    m_endWaitButton->show();
    m_endWaitButton->raise();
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
        showEndWaitButton();
        m_window.update();
    } else {
        m_mask->hideBusy();
        if (m_vgrCancelButton)
            m_vgrCancelButton->hide();
        m_endWaitButton->hide();
    }
}
