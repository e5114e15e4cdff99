// The main window's help menu: about box, language choice and the batch firmware upgrade.
#include "app/mainformhelpmenu.h"

#include "app/formabout.h"
#include "app/mainform.h"
#include "core/logger.h"
#include "discovery/formequipmentlist.h"
#include "firmware/formbatchupgradingbase.h"
#include "widgets/modalexec.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include <iterator>

namespace {

// The entries of the language menu, in the order of the stored language index. Each language is named
// in its own script, whatever the current language: a user who cannot read the current one finds theirs.
const struct
{
    const char *name;
    const char *text;
} languages[]
    = { { "language_setting_cn", "中文" }, { "language_setting_en", "English" }, { "language_setting_jp", "日本語" } };

QString aboutText()
{
    return QCoreApplication::translate("MainForm", "关于");
}

QString languageText()
{
    return QCoreApplication::translate("MainForm", "语言");
}

QString batchUpgradeText()
{
    return QCoreApplication::translate("MainForm", "批量固件升级");
}

} // namespace

MainFormHelpMenu::MainFormHelpMenu(MainForm &window, int languageIndex)
    : m_window(window)
    , m_menu(new QMenu(&window))
{
    m_menu->setObjectName(QStringLiteral("helpMenu"));
    m_menu->setWindowFlags(m_menu->windowFlags() | Qt::FramelessWindowHint);

    QAction *about = m_menu->addAction(aboutText());
    about->setObjectName(QStringLiteral("about_this"));
    QObject::connect(about, &QAction::triggered, &window, [this] {
        FormAbout box(m_window.versionText(), m_window.versionDate(), nullptr);
        box.exec();
    });

    QMenu *language = m_menu->addMenu(languageText());
    language->setObjectName(QStringLiteral("language_setting"));
    auto *group = new QActionGroup(language);
    group->setExclusive(true);
    for (int index = 0; index < int(std::size(languages)); ++index) {
        QAction *action = language->addAction(QString::fromUtf8(languages[index].text));
        action->setObjectName(QLatin1String(languages[index].name));
        action->setCheckable(true);
        action->setChecked(index == languageIndex);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, &window, [this, index] { m_window.switchLanguage(index, true); });
    }

    QAction *batch = m_menu->addAction(batchUpgradeText());
    batch->setObjectName(QStringLiteral("batch_upgrade"));
    QObject::connect(batch, &QAction::triggered, &window, [this] { openBatchUpgrade(); });
}

void MainFormHelpMenu::openBatchUpgrade()
{
    FormEquipmentlist *list = m_window.deviceList();
    FormBatchUpgradingBase dialog(list ? list->equipmentList() : QList<EquipmentInfo>(), &m_window);
    ModalExec::exec(&dialog);
}

void MainFormHelpMenu::popup(const QWidget &anchor, bool deviceListShown)
{
    const QList<QAction *> actions = m_menu->actions();
    if (actions.size() == 3)
        actions.at(2)->setVisible(deviceListShown);
    const int x = anchor.x() + 1;
    const int y = anchor.y() + anchor.height() + 1;
    QLOG_DEBUG() << "menuHeight" << m_menu->sizeHint().height();
    QLOG_DEBUG() << "newX" << x << "newY" << y;
    m_menu->popup(m_window.mapToGlobal(QPoint(x, y)));
}

void MainFormHelpMenu::retranslate()
{
    if (auto *about = m_menu->findChild<QAction *>(QStringLiteral("about_this")))
        about->setText(aboutText());
    if (auto *batch = m_menu->findChild<QAction *>(QStringLiteral("batch_upgrade")))
        batch->setText(batchUpgradeText());
    if (auto *language = m_menu->findChild<QMenu *>(QStringLiteral("language_setting")))
        language->setTitle(languageText());
}
