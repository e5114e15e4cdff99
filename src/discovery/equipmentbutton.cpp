// A push button of a device-list row that holds a copy of its sensor's record.
#include "discovery/equipmentbutton.h"

#include <QCoreApplication>
#include <QEvent>

// Renews its own label when the application language changes. The object name selects the text, so
// a button with a name not listed in changeEvent keeps its label. The sensor record plays no part
// in this.
EquipmentButton::EquipmentButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{ }

void EquipmentButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        const auto tr = [](const char *text) { return QCoreApplication::translate("EquipmentButton", text); };
        const QString name = objectName();
        if (name == QLatin1String("ipSetBtn")) {
            setText(tr("IP设定"));
        } else if (name == QLatin1String("firmwareUpgradeBtn")) {
            setText(tr("固件升级"));
        } else if (name == QLatin1String("groupSetBtn")) {
            setText(tr("组网配置"));
        } else if (name == QLatin1String("projectResetBtn")) {
            setText(tr("恢复出厂"));
        } else if (name == QLatin1String("enterBtn")) {
            setText(tr("返回"));
        } else if (name == QLatin1String("connectBtn")) {
            // The shown text is the only record here of which action the button offers, so it is
            // read in the old language before being replaced: "接続" counts as connect, and a text
            // outside the three connect words becomes disconnect.
            const QString current = text();
            const bool connect = current == QStringLiteral("连接") || current == QStringLiteral("接続")
                || current == QLatin1String("Connect");
            setText(connect ? tr("连接") : tr("断开"));
            Q_EMIT signalTextChanged();
        }
    }
    QPushButton::changeEvent(event);
}
