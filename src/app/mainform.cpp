// The main window: frame, title bar, help menu, language switch, waiting mask, toasts and the
// user-action log.
#include "app/mainform.h"
#include "app/discoveryhubthread.h"
#include "app/mainformbranding.h"
#include "app/mainformhelpmenu.h"
#include "app/mainformlanguage.h"
#include "app/mainformwaitmask.h"
#include "app/titlebarfit.h"

#include "app/appresources.h"
#include "comm/communimanager.h"
#include "core/logger.h"
#include "core/logservice.h"
#include "discovery/formequipmentlist.h"
#include "model/commondata.h"
#include "widgets/qframelesshelper.h"
#include "widgets/repolish.h"
#include "widgets/toast.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTimer>

#include "ui_mainform.h"

namespace {

// The width of the dark frame painted round the whole window.
constexpr int FrameWidth = 2;

// The main window paints no shadow of its own. On Windows the system draws one around the native
// frame; elsewhere the frameless base would add a painted shadow band and push the content 10 px in.
#ifdef Q_OS_WIN
constexpr bool kSystemShadow = true;
#else
constexpr bool kSystemShadow = false;
#endif

// Each window copies this into its const m_timing while it is constructed, so setTiming has to run
// before the window is made and does not change one that already exists. There is no lock around
// it.
MainForm::Timing g_timing;

} // namespace

void MainForm::setTiming(const Timing &timing)
{
    g_timing = timing;
}

MainForm::Timing MainForm::timing()
{
    return g_timing;
}

MainForm::MainForm(QWidget *parent)
    : QFramelessWidget(parent, true, kSystemShadow, true)
    , ui(new Ui::MainForm)
    , m_timing(g_timing)
{
    // The resources come first because the logo below is read from a ":/" path, which resolves
    // only once they are registered.
    initAppResources();
    // Signals of this window carry EquipmentInfo by value, and Qt can queue such an argument only
    // when its type is known to the meta-type system.
    registerEquipmentInfoMetaTypes();
    m_language = std::make_unique<MainFormLanguage>(*this);
    ui->setupUi(this);
    ui->deviceTabWidget->setCurrentIndex(-1);
    m_branding = std::make_unique<MainFormBranding>(*this, *ui->label_title, *ui->label_logo);
    // The built-in logo keeps its proportions too, also when the branding names no usable logo.
    m_branding->showLogo(QImage(QStringLiteral(":/image/resources/image/logo.png")));

    m_waitMask = std::make_unique<MainFormWaitMask>(
        *this, [this] { Q_EMIT signalDisconnectVGR(); }, m_timing.endWaitOfferMs);
    // The toasts and the log service get no parent here, so the destructor deletes them by hand.
    m_toast = new Toast;
    m_closableToast = new Toast;
    m_logService = new LogService;

    setWindowTitle(ui->label_title->text());
    framelessHelper()->setTitleBar(ui->widget_titleBar);
    ui->pushButton_CommuniSetting->hide();
    ui->pushButton_projectManager->hide();
    ui->pushButton_image_save_setting->hide();
    ui->pushButton_SensorSetting->hide();
    TitleBarFit::install(ui->widget_titleBar,
                         { ui->pushButton_devices_manager, ui->pushButton_SensorSetting, ui->pushButton_projectManager,
                           ui->pushButton_CommuniSetting, ui->pushButton_image_save_setting });

    // The settings are loaded before the language index is read from them.
    CommonData::instance().load();
    const int languageIndex = CommonData::instance().getLanguageIndex();
    // The window's texts and the names a screen reader says, also when the saved language's file does not load.
    retranslateTexts();
    // Nothing is saved here, as the index has just come from the saved settings.
    switchLanguage(languageIndex, false);

    // The maximize button's look follows its menu_type property. Qt does not re-evaluate style
    // sheet rules when a dynamic property changes, hence the repolish. nameMaximizeButton reads
    // the same property, so it has to run after the property is set.
    connect(framelessHelper(), &QFramelessHelper::maximizedChanged, this, [this](bool max) {
        ui->pb_max->setProperty("menu_type", max ? QStringLiteral("restore") : QStringLiteral("maxsize"));
        repolish(ui->pb_max);
        nameMaximizeButton();
    });
    connect(ui->pb_close, &QPushButton::clicked, this, &MainForm::onCloseClicked);
    connect(ui->pb_mini, &QPushButton::clicked, framelessHelper(), &QFramelessHelper::showMinimized);
    connect(ui->pb_max, &QPushButton::clicked, framelessHelper(), &QFramelessHelper::switchMaximizedNormal);
    // The lambda reads m_helpMenu only when the button is clicked, so the connection may be made
    // before the menu is. The flag tells the menu whether tab 0, the device list, is the current
    // page.
    connect(ui->pb_help, &QPushButton::clicked, this,
            [this] { m_helpMenu->popup(*ui->widget_menu_sys, ui->deviceTabWidget->currentIndex() == 0); });
    m_helpMenu = std::make_unique<MainFormHelpMenu>(*this, languageIndex);

    m_discovery = std::make_unique<DiscoveryHubThread>();
    m_discovery->start();
    createDeviceListPage();
    connectNavigation();
    connectWorkspaceButtons();

    // The branding and the version file wait until the event loop has run for 100 ms, so
    // versionText and versionDate can be asked before the file has been read. With the window as
    // context, the call is dropped if the window goes first.
    QTimer::singleShot(BrandingDelayMs, this, [this] {
        m_branding->applyAndCleanUp();
        m_branding->readVersionFile();
        Q_EMIT signalStartupStepsDone();
    });
    // A filter on the application object sees the events of the GUI thread's objects, including
    // widgets in workspaces and dialogs, which is how eventFilter can log clicks outside this
    // window.
    qApp->installEventFilter(this);
}

// Takes the window down in a fixed order: the event filter first, so no event reaches a
// half-destroyed object, then the workspaces, then the discovery thread. Deleting a page also
// removes its tab, so the loop deletes index 1 again and again until only the device list at index
// 0 is left.
MainForm::~MainForm()
{
    qApp->removeEventFilter(this);
    // The workspaces end their links while the window is still whole.
    while (ui->deviceTabWidget->count() > 1)
        delete ui->deviceTabWidget->widget(1);
    m_discovery->stop();
    // This frees only the struct of pointers. The child widgets live on until the base destructor,
    // but nothing may go through ui after this line.
    delete ui;
    m_waitMask.reset();
    delete m_logService;
    delete m_toast;
    delete m_closableToast;
}

QString MainForm::versionText() const
{
    return m_branding->versionText();
}

QString MainForm::versionDate() const
{
    return m_branding->versionDate();
}

// Checks the translation before changing anything, so a false result leaves both the language in
// use and the saved index as they were.
bool MainForm::switchLanguage(int index, bool save)
{
    if (!m_language->available(index)) {
        m_toast->showToast(
            this, ToastLevels::Error, [] { return tr("配置文件不存在，切换语言失败！"); }, LanguageToastMs);
        return false;
    }
    if (save) {
        CommonData::instance().setLanguageIndex(index);
        CommonData::instance().save();
    }
    m_language->install(index);
    retranslateTexts();
    return true;
}

// Safe to repeat, as it only sets texts: the constructor, switchLanguage and changeEvent each call
// it, and one language switch may run it twice.
void MainForm::retranslateTexts()
{
    ui->pushButton_devices_manager->setText(tr("设备管理"));
    ui->pushButton_SensorSetting->setText(tr("传感器设置"));
    ui->pushButton_projectManager->setText(tr("方案管理"));
    ui->pushButton_CommuniSetting->setText(tr("通信设置"));
    ui->pushButton_image_save_setting->setText(tr("存图设置"));
    // The title bar's own buttons show only icons: a screen reader says these.
    ui->pb_help->setAccessibleName(tr("帮助"));
    ui->pb_mini->setAccessibleName(tr("最小化"));
    nameMaximizeButton();
    ui->pb_close->setAccessibleName(tr("关闭"));
}

void MainForm::nameMaximizeButton()
{
    // The button's property is the record of the window state here. An unset property reads as an
    // empty string and so counts as not maximized.
    const bool maximized = ui->pb_max->property("menu_type").toString() == QLatin1String("restore");
    ui->pb_max->setAccessibleName(maximized ? tr("还原") : tr("最大化"));
}

void MainForm::changeEvent(QEvent *event)
{
    // A language change can arrive while the constructor is still running, because switchLanguage
    // is called there before the help menu exists. That is why the helpers are tested for null.
    if (event->type() == QEvent::LanguageChange) {
        retranslateTexts();
        if (m_helpMenu)
            m_helpMenu->retranslate();
        if (m_waitMask)
            m_waitMask->retranslate();
    }
    QFramelessWidget::changeEvent(event);
}

void MainForm::paintEvent(QPaintEvent *event)
{
    // The frame is the window's outer two pixels; a repaint inside them does not touch it.
    if (rect().adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth).contains(event->rect())) {
        // This calls QWidget directly and passes over QFramelessWidget, so painting done by that
        // base does not run for this window.
        QWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(QStringLiteral("#121821")), FrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the rectangle's edge, so a 2 px pen needs a 1 px inset to fill exactly
    // the outer two pixels. In an 800 x 600 window the left edge lies at x = 1 and covers 0 to 2,
    // and the right edge lies at 799 and covers 798 to 800.
    painter.drawRect(QRect(1, 1, width() - 2, height() - 2));
    painter.end();
    QWidget::paintEvent(event);
}

void MainForm::resizeEvent(QResizeEvent *event)
{
    QFramelessWidget::resizeEvent(event);
    // Resize events can come during construction, before the mask and the device list have been
    // made.
    if (m_waitMask)
        m_waitMask->placeCancelButton();
    if (m_deviceList)
        m_deviceList->adjustColumns(width());
}

void MainForm::showWaitingSpin(const QString &text, bool show)
{
    m_waitMask->show(text, show);
}

void MainForm::slotShowToast(ToastLevel level, const ToastText &text, int timeout)
{
    m_toast->showToast(this, level, text, timeout);
}

void MainForm::slotShowToastWithClose(ToastLevel level, const ToastText &text)
{
    m_closableToast->showToast(this, level, text, 0);
}

void MainForm::showToast(ToastLevel level, const ToastText &text, int timeoutMs)
{
    // The interface call and the slot end in the same m_toast. Messages with a close button use
    // the separate m_closableToast.
    slotShowToast(level, text, timeoutMs);
}

void MainForm::showToastWithClose(ToastLevel level, const ToastText &text)
{
    slotShowToastWithClose(level, text);
}

void MainForm::lockUI(bool lock)
{
    slotLockUI(lock);
}

// The lock is a plain switch, not a counter: one unlock enables the five buttons and the system
// menu again, however many locks came before. The tab pages are not touched.
void MainForm::slotLockUI(bool lock)
{
    for (QPushButton *button :
         { ui->pushButton_devices_manager, ui->pushButton_SensorSetting, ui->pushButton_projectManager,
           ui->pushButton_CommuniSetting, ui->pushButton_image_save_setting })
        button->setEnabled(!lock);
    ui->widget_menu_sys->setEnabled(!lock);
}

// Writes a log line for a left press on an input widget and then passes the event on, so logging
// never swallows a click.
bool MainForm::eventFilter(QObject *watched, QEvent *event)
{
    // The order of the tests matters: the event type must be known before the cast to QMouseEvent,
    // and the widget test has to precede the cast to QWidget below.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        auto *widget = static_cast<QWidget *>(watched);
        static const char *const logged[]
            = { "QPushButton",    "QToolButton", "QRadioButton", "QCheckBox",      "QLineEdit",    "QTextEdit",
                "QPlainTextEdit", "QComboBox",   "QSpinBox",     "QDoubleSpinBox", "SingleSlider", "DoubleSlider" };
        for (const char *type : logged) {
            // inherits also accepts subclasses, so a custom button derived from QPushButton
            // matches the first name. The loop ends at the first match, which gives at most one
            // line per widget and event.
            if (!widget->inherits(type))
                continue;
            const QWidget *window = widget->window();
            const QWidget *parent = widget->parentWidget();
            const auto *button = qobject_cast<const QAbstractButton *>(widget);
            // The four texts go in through one arg call, so a "%1" in a button's text is not taken
            // for a placeholder. Only buttons log their text; for a line edit the last field stays
            // empty, and what was typed is not written.
            QLOG_INFO() << QStringLiteral("UserAction: [%1][%2][%3][%4]")
                               .arg(window ? window->objectName() : QString(),
                                    parent ? parent->objectName() : QString(), widget->objectName(),
                                    button ? button->text() : QString());
            break;
        }
    }
    return QFramelessWidget::eventFilter(watched, event);
}
