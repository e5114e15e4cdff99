// The sensor's lock on the image page: the lock button, the banner and the unlock dialog.
#include "results/imagepagelock.h"

#include "model/configdata.h"
#include "results/formimage.h"
#include "ui_formimage.h"
#include "widgets/formunlock.h"
#include "widgets/modalexec.h"
#include "workspace/deviceworkspace.h"

#include <QPushButton>

namespace {

// The lock button's word on its tool tip, and for a screen reader as its name.
void showLockWord(QPushButton *button, const QString &word)
{
    button->setToolTip(word);
    button->setAccessibleName(word);
}

} // namespace

// The workspace is held as a reference to the caller's QPointer, so one set or destroyed later is
// noticed here. That QPointer must outlive this object.
ImagePageLock::ImagePageLock(FormImage &page, Ui::FormImage &ui, std::shared_ptr<ConfigData> config,
                             const QPointer<DeviceWorkspace> &workspace)
    : m_page(page)
    , ui(ui)
    , m_config(std::move(config))
    , m_workspace(workspace)
{ }

// Must run before lock, retranslate and the unlock handler, which use the banner without a null
// test.
void ImagePageLock::createBanner()
{
    showLockWord(ui.pushButton_lock, FormImage::tr("锁定"));
    ui.pushButton_lock->hide();
    m_banner = new QPushButton(&m_page);
    m_banner->setObjectName(QStringLiteral("lockBanner"));
    m_banner->setIcon(QIcon(QStringLiteral(":/image/resources/image/ImageToolbar/icon_locked_active.png")));
    m_banner->setIconSize(QSize(32, 32));
    m_banner->setStyleSheet(QStringLiteral("color:white; background-color:#006DB2;border-radius:3px; "
                                           "border-color:#006DB2;font : normal normal 14px;"));
    m_banner->setText(FormImage::tr("密码锁定中"));
    m_banner->hide();
}

void ImagePageLock::connectLock()
{
    // QPushButton sends clicked for a click but not for setChecked, so the setChecked calls in
    // this class do not come back into this handler.
    QObject::connect(ui.pushButton_lock, &QPushButton::clicked, &m_page, [this](bool checked) {
        if (checked)
            lock();
        else
            askUnlock();
    });
    QObject::connect(m_config.get(), &ConfigData::signalIsOpenLock, ui.pushButton_lock, &QPushButton::setVisible);
    QObject::connect(m_config.get(), &ConfigData::signalIsLocked, &m_page, [this](bool isLocked) {
        // Unlocking stays a user act through the password dialog.
        if (!isLocked)
            return;
        lock();
        ui.pushButton_lock->setChecked(true);
    });
}

void ImagePageLock::placeBanner(const QRect &viewGeometry, int viewHeight)
{
    if (m_banner)
        m_banner->setGeometry(viewGeometry.right() - 120, viewHeight, 120, 40);
}

void ImagePageLock::retranslate()
{
    m_banner->setText(FormImage::tr("密码锁定中"));
    // The word names what the next click does: a checked button is locked, so it offers unlocking.
    showLockWord(ui.pushButton_lock, ui.pushButton_lock->isChecked() ? FormImage::tr("解锁") : FormImage::tr("锁定"));
}

void ImagePageLock::showWorkspaceToast(ToastLevel level, const ToastText &text, int timeoutMs)
{
    if (m_workspace)
        m_workspace->showToast(level, text, timeoutMs);
}

void ImagePageLock::lock()
{
    // Without a workspace nothing is signalled and the banner stays as it is.
    if (!m_workspace)
        return;
    Q_EMIT m_page.signalLock(true);
    m_banner->show();
    m_banner->raise();
    showWorkspaceToast(
        1, [] { return FormImage::tr("锁定成功"); }, 3000);
}

void ImagePageLock::askUnlock()
{
    // The click has already unchecked the button, but the lock holds until the dialog accepts, so
    // the check is put back first.
    ui.pushButton_lock->setChecked(true);
    // The dialog is created and connected once; connecting on each click would run the handlers
    // several times for one unlock.
    if (!m_unlockDialog) {
        m_unlockDialog = new FormUnlock(m_config, &m_page);
        QObject::connect(m_unlockDialog, &FormUnlock::sigUnlock, &m_page, [this] {
            ui.pushButton_lock->setChecked(false);
            showLockWord(ui.pushButton_lock, FormImage::tr("锁定"));
            if (!m_workspace)
                return;
            Q_EMIT m_page.signalLock(false);
            m_banner->hide();
            showWorkspaceToast(
                1, [] { return FormImage::tr("解锁成功"); }, 3000);
        });
        QObject::connect(m_unlockDialog, &FormUnlock::sigClosed, &m_page, [this] {
            ui.pushButton_lock->setChecked(true);
            showLockWord(ui.pushButton_lock, FormImage::tr("解锁"));
        });
    }
    // The dialog object is reused, so the input of an earlier attempt has to be emptied before it
    // opens again.
    m_unlockDialog->clearInput();
    ModalExec::exec(m_unlockDialog);
}
