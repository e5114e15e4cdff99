// The words and state icons of the discovered-device list, in the current language.
#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

struct EquipmentListWords
{
    // The states a row can show.
    QString inUse;
    QString abnormal;
    QString idle;
    QString occupied;
    QString unreachable;
    QString legacy; // unreachable, because the sensor's firmware is too old to name the PC
    QString offline;
    QString upgrading;
    // The connect button and the return button.
    QString connect;
    QString disconnect;
    QString back;
    QStringList headerLabels;

    // Reads all of them in the current language.
    void fetch();
    // The current language's word for a state shown in any language; other texts unchanged.
    QString stateTextOf(const QString &shown) const;
    // The current word for a state that was shown in the words of `previous`.
    QString carriedOver(const QString &shown, const EquipmentListWords &previous) const;
};

// The icon beside a row's state.
class EquipmentStateIcons
{
public:
    // Loads the icons; the resources must be registered first.
    void load();
    QPixmap of(const QString &state, const EquipmentListWords &words) const;

private:
    QPixmap m_using;
    QPixmap m_abnormal;
    QPixmap m_idle;
    QPixmap m_occupied;
    QPixmap m_unreachable;
    QPixmap m_offline;
};
