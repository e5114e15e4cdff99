// The main window: frame, title bar, help menu, language switch, waiting mask, toasts and the
// user-action log.
#include "app/mainform.h"
#include "app/titlebarfit.h"

#include "app/appresources.h"
#include "app/formabout.h"
#include "core/jsonobjectfile.h"
#include "core/logger.h"
#include "core/logservice.h"
#include "core/programfolder.h"
#include "core/utils_files.h"
#include "discovery/formequipmentlist.h"
#include "firmware/formbatchupgradingbase.h"
#include "model/commondata.h"
#include "widgets/busymask.h"
#include "widgets/modalexec.h"
#include "widgets/qframelesshelper.h"
#include "widgets/repolish.h"
#include "widgets/toast.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLibraryInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QThread>
#include <QTimer>
#include <QTranslator>

#include <iterator>

#include "ui_mainform.h"

namespace {

const char vgrText[] = "VGR连接中";

// The width of the dark frame painted round the whole window.
constexpr int FrameWidth = 2;

// The main window paints no shadow of its own. On Windows the system draws one around the native
// frame; elsewhere the frameless base would add a painted shadow band and push the content 10 px in.
#ifdef Q_OS_WIN
constexpr bool kSystemShadow = true;
#else
constexpr bool kSystemShadow = false;
#endif

// The entries of the language menu, in the order of the stored language index. Each language is named
// in its own script, whatever the current language: a user who cannot read the current one finds theirs.
const struct
{
    const char *name;
    const char *text;
} languages[]
    = { { "language_setting_cn", "中文" }, { "language_setting_en", "English" }, { "language_setting_jp", "日本語" } };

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
    initAppResources();
    registerEquipmentInfoMetaTypes();
    const QString folder = core::programFolder();
    m_translationZh = QStringLiteral("%1/resource/translations/translator_zh.qm").arg(folder);
    m_translationEn = QStringLiteral("%1/resource/translations/translator_en.qm").arg(folder);
    m_translationJp = QStringLiteral("%1/resource/translations/translator_jp.qm").arg(folder);
    ui->setupUi(this);
    ui->deviceTabWidget->setCurrentIndex(-1);
    // The built-in logo keeps its proportions too, also when the branding names no usable logo.
    showLogo(QImage(QStringLiteral(":/image/resources/image/logo.png")));

    createMaskBoard();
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

    CommonData::instance().load();
    const int languageIndex = CommonData::instance().getLanguageIndex();
    switchLanguage(languageIndex, false);

    connect(framelessHelper(), &QFramelessHelper::maximizedChanged, this, [this](bool max) {
        ui->pb_max->setProperty("menu_type", max ? QStringLiteral("restore") : QStringLiteral("maxsize"));
        repolish(ui->pb_max);
    });
    connect(ui->pb_close, &QPushButton::clicked, this, &MainForm::onCloseClicked);
    connect(ui->pb_mini, &QPushButton::clicked, framelessHelper(), &QFramelessHelper::showMinimized);
    connect(ui->pb_max, &QPushButton::clicked, framelessHelper(), &QFramelessHelper::switchMaximizedNormal);
    connect(ui->pb_help, &QPushButton::clicked, this, &MainForm::showHelpMenu);
    buildHelpMenu(languageIndex);

    createDiscoveryHub();
    createDeviceListPage();
    connectNavigation();
    connectWorkspaceButtons();

    QTimer::singleShot(BrandingDelayMs, this, [this] {
        applyBrandingAndCleanUp();
        readVersionFile();
        Q_EMIT signalStartupStepsDone();
    });
    qApp->installEventFilter(this);
}

MainForm::~MainForm()
{
    qApp->removeEventFilter(this);
    // The workspaces end their links while the window is still whole.
    while (ui->deviceTabWidget->count() > 1)
        delete ui->deviceTabWidget->widget(1);
    stopDiscoveryHub();
    delete ui;
    delete m_maskBoard;
    m_maskBoard = nullptr;
    delete m_logService;
    delete m_toast;
    delete m_closableToast;
}

void MainForm::createMaskBoard()
{
    if (m_maskBoard)
        return;
    m_maskBoard = new BusyMask(this, QStringLiteral("maskBoard"));
}

void MainForm::buildHelpMenu(int languageIndex)
{
    m_helpMenu = new QMenu(this);
    m_helpMenu->setObjectName(QStringLiteral("helpMenu"));
    m_helpMenu->setWindowFlags(m_helpMenu->windowFlags() | Qt::FramelessWindowHint);

    QAction *about = m_helpMenu->addAction(tr("关于"));
    about->setObjectName(QStringLiteral("about_this"));
    connect(about, &QAction::triggered, this, [this] {
        FormAbout box(m_versionText, m_versionDate, nullptr);
        box.exec();
    });

    QMenu *language = m_helpMenu->addMenu(tr("语言"));
    language->setObjectName(QStringLiteral("language_setting"));
    auto *group = new QActionGroup(language);
    group->setExclusive(true);
    for (int index = 0; index < int(std::size(languages)); ++index) {
        QAction *action = language->addAction(QString::fromUtf8(languages[index].text));
        action->setObjectName(QLatin1String(languages[index].name));
        action->setCheckable(true);
        action->setChecked(index == languageIndex);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, index] { switchLanguage(index, true); });
    }

    QAction *batch = m_helpMenu->addAction(tr("批量固件升级"));
    batch->setObjectName(QStringLiteral("batch_upgrade"));
    connect(batch, &QAction::triggered, this, &MainForm::openBatchUpgrade);
}

void MainForm::openBatchUpgrade()
{
    FormBatchUpgradingBase dialog(m_deviceList ? m_deviceList->equipmentList() : QList<EquipmentInfo>(), this);
    ModalExec::exec(&dialog);
}

void MainForm::showHelpMenu()
{
    const QList<QAction *> actions = m_helpMenu->actions();
    if (actions.size() == 3)
        actions.at(2)->setVisible(ui->deviceTabWidget->currentIndex() == 0);
    const QWidget *sys = ui->widget_menu_sys;
    const int x = sys->x() + 1;
    const int y = sys->y() + sys->height() + 1;
    QLOG_DEBUG() << "menuHeight" << m_helpMenu->sizeHint().height();
    QLOG_DEBUG() << "newX" << x << "newY" << y;
    m_helpMenu->popup(mapToGlobal(QPoint(x, y)));
}

bool MainForm::switchLanguage(int index, bool save)
{
    const QString file = index == 1 ? m_translationEn : index == 2 ? m_translationJp : m_translationZh;
    if (!QFileInfo::exists(file)) {
        m_toast->showToast(this, ToastLevels::Error, tr("配置文件不存在，切换语言失败！"), LanguageToastMs);
        return false;
    }
    if (save) {
        CommonData::instance().setLanguageIndex(index);
        CommonData::instance().save();
    }
    if (!m_translator)
        m_translator = new QTranslator(this);
    QApplication::removeTranslator(m_translator);
    m_translator->load(file);
    QApplication::installTranslator(m_translator);
    loadQtTranslation(index);
    retranslateTexts();
    return true;
}

// Qt's own dialogs and buttons (file dialogs, standard buttons) in the window's language; English is
// Qt's own. Without the system's Qt translations they stay English.
void MainForm::loadQtTranslation(int index)
{
    if (!m_qtTranslator)
        m_qtTranslator = new QTranslator(this);
    QApplication::removeTranslator(m_qtTranslator);
    const QString name = index == 0 ? QStringLiteral("qtbase_zh_CN")
        : index == 2                ? QStringLiteral("qtbase_ja")
                                    : QString();
    if (!name.isEmpty() && m_qtTranslator->load(name, QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(m_qtTranslator);
}

void MainForm::retranslateTexts()
{
    ui->pushButton_devices_manager->setText(tr("设备管理"));
    ui->pushButton_SensorSetting->setText(tr("传感器设置"));
    ui->pushButton_projectManager->setText(tr("方案管理"));
    ui->pushButton_CommuniSetting->setText(tr("通信设置"));
    ui->pushButton_image_save_setting->setText(tr("存图设置"));
}

void MainForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateTexts();
        if (m_helpMenu) {
            if (auto *about = m_helpMenu->findChild<QAction *>(QStringLiteral("about_this")))
                about->setText(tr("关于"));
            if (auto *batch = m_helpMenu->findChild<QAction *>(QStringLiteral("batch_upgrade")))
                batch->setText(tr("批量固件升级"));
            if (auto *language = m_helpMenu->findChild<QMenu *>(QStringLiteral("language_setting")))
                language->setTitle(tr("语言"));
        }
    }
    QFramelessWidget::changeEvent(event);
}

void MainForm::paintEvent(QPaintEvent *event)
{
    // The frame is the window's outer two pixels; a repaint inside them does not touch it.
    if (rect().adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth).contains(event->rect())) {
        QWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(QStringLiteral("#121821")), FrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(1, 1, width() - 2, height() - 2));
    painter.end();
    QWidget::paintEvent(event);
}

void MainForm::resizeEvent(QResizeEvent *event)
{
    QFramelessWidget::resizeEvent(event);
    if (m_vgrCancelButton)
        m_vgrCancelButton->setGeometry((width() - 100) / 2, height() * 3 / 5, 100, 30);
    if (m_deviceList)
        m_deviceList->adjustColumns(width());
}

void MainForm::showWaitingSpin(const QString &text, bool show)
{
    createMaskBoard();
    const bool vgr = text == QString::fromUtf8(vgrText);
    if (vgr && !m_vgrCancelButton) {
        m_vgrCancelButton = new QPushButton(tr("断开VGR连接"), this);
        m_vgrCancelButton->setGeometry((width() - 100) / 2, height() * 3 / 5, 100, 30);
        m_vgrCancelButton->setProperty("type", QStringLiteral("pure-color"));
        m_vgrCancelButton->hide();
        connect(m_vgrCancelButton, &QPushButton::clicked, this, [this] {
            showWaitingSpin(QString(), false);
            Q_EMIT signalDisconnectVGR();
        });
    }
    if (show) {
        m_maskBoard->showBusy(text);
        if (vgr && m_vgrCancelButton) {
            m_maskBoard->stackUnder(m_vgrCancelButton);
            m_vgrCancelButton->show();
            m_vgrCancelButton->raise();
        }
        update();
    } else {
        m_maskBoard->hideBusy();
        if (m_vgrCancelButton)
            m_vgrCancelButton->hide();
    }
}

void MainForm::slotShowToast(ToastLevel level, QString text, int timeout)
{
    m_toast->showToast(this, level, text, timeout);
}

void MainForm::slotShowToastWithClose(ToastLevel level, QString text)
{
    m_closableToast->showToast(this, level, text, 0);
}

void MainForm::showToast(ToastLevel level, const QString &text, int timeoutMs)
{
    slotShowToast(level, text, timeoutMs);
}

void MainForm::showToastWithClose(ToastLevel level, const QString &text)
{
    slotShowToastWithClose(level, text);
}

void MainForm::lockUI(bool lock)
{
    slotLockUI(lock);
}

void MainForm::slotLockUI(bool lock)
{
    for (QPushButton *button :
         { ui->pushButton_devices_manager, ui->pushButton_SensorSetting, ui->pushButton_projectManager,
           ui->pushButton_CommuniSetting, ui->pushButton_image_save_setting })
        button->setEnabled(!lock);
    ui->widget_menu_sys->setEnabled(!lock);
}

bool MainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        auto *widget = static_cast<QWidget *>(watched);
        static const char *const logged[]
            = { "QPushButton",    "QToolButton", "QRadioButton", "QCheckBox",      "QLineEdit",    "QTextEdit",
                "QPlainTextEdit", "QComboBox",   "QSpinBox",     "QDoubleSpinBox", "SingleSlider", "DoubleSlider" };
        for (const char *type : logged) {
            if (!widget->inherits(type))
                continue;
            const QWidget *window = widget->window();
            const QWidget *parent = widget->parentWidget();
            const auto *button = qobject_cast<const QAbstractButton *>(widget);
            QLOG_INFO() << QStringLiteral("UserAction: [%1][%2][%3][%4]")
                               .arg(window ? window->objectName() : QString(),
                                    parent ? parent->objectName() : QString(), widget->objectName(),
                                    button ? button->text() : QString());
            break;
        }
    }
    return QFramelessWidget::eventFilter(watched, event);
}

void MainForm::applyBrandingAndCleanUp()
{
    CommonData::instance().load();
    const QString title = CommonData::instance().getTitle();
    if (!title.isEmpty()) {
        ui->label_title->setText(title);
        setWindowTitle(title);
    }
    const QString logoPath = CommonData::instance().getLogoImagePath();
    if (!logoPath.isEmpty() && QFile::exists(logoPath)) {
        const QImage image(logoPath);
        if (!image.isNull())
            qDebug() << "logo scale factor:" << showLogo(image);
        CommonData::instance().setLogoImagePath(logoPath);
        CommonData::instance().save();
    }
    Utils::removeDir(QStringLiteral("%1/data/recycle").arg(core::programFolder()));
    Utils::removeOldestFiles(QStringLiteral("%1/crashes").arg(core::programFolder()), KeptCrashDumps);
}

double MainForm::showLogo(const QImage &image)
{
    const int h = ui->label_logo->minimumHeight();
    if (image.isNull() || h <= 0)
        return 0;
    const double factor = double(image.height()) / h;
    const int w = int(image.width() / factor);
    ui->label_logo->setFixedSize(w, h);
    ui->label_logo->setPixmap(QPixmap::fromImage(image).scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return factor;
}

void MainForm::readVersionFile()
{
    const Utils::JsonObjectRead read
        = Utils::readJsonObjectFile(QStringLiteral("%1/version.json").arg(core::programFolder()));
    if (read.failure == Utils::JsonObjectRead::OpenFailed) {
        qDebug() << "Failed to open JSON file:" << read.errorText;
        return;
    }
    if (read.failure == Utils::JsonObjectRead::ParseFailed) {
        QLOG_ERROR() << "Failed to parse JSON data:" << read.errorText;
    }
    if (read.object.contains(QLatin1String("Version")))
        m_versionText = read.object.value(QLatin1String("Version")).toString();
    if (read.object.contains(QLatin1String("Date")))
        m_versionDate = read.object.value(QLatin1String("Date")).toString();
    qDebug() << "Version:" << m_versionText;
    qDebug() << "Date:" << m_versionDate;
}
