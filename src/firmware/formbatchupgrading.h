// One sensor's row of the batch upgrade dialog: selection, state, identity and upgrade progress.
#pragma once

#include "devicerecord/equipmentinfo.h"

#include <QPixmap>
#include <QWidget>

namespace Ui {
class FormBatchUpgrading;
}

class FormBatchUpgrading : public QWidget
{
    Q_OBJECT
public:
    explicit FormBatchUpgrading(EquipmentInfo device, QWidget *parent = nullptr);
    ~FormBatchUpgrading() override;

    const EquipmentInfo &device() const { return m_device; }
    // Only idle and abnormal sensors may be ticked.
    bool isSelectable() const;
    bool isChecked() const;
    // Ticks the box (signals blocked) when it is enabled; a disabled box is unticked.
    void setChecked(bool checked);
    // Enables the box when checkable and the row is selectable; disables it otherwise.
    void setCheckable(bool checkable);

    // The name text as shown: a line break at half of a name longer than 8 characters.
    static QString nameText(const QString &id);
    // The version as shown: a line break after the 8th character of a version longer than 10.
    static QString versionText(const QString &version);

Q_SIGNALS:
    void signalCheckStatus();

public Q_SLOTS:
    // Status 1 colours the text green, -1 red; 0 changes only the text.
    void slotSetUpgradeTips(int status, QString tips);
    void slotSetProgressVal(int i);

private Q_SLOTS:
    void on_checkBox_bu_sel_clicked(bool checked);

private:
    QPixmap statusPixmap(const QString &status) const;

    Ui::FormBatchUpgrading *ui;
    EquipmentInfo m_device;
    QPixmap m_pixUsing;
    QPixmap m_pixAbnormal;
    QPixmap m_pixIdle;
    QPixmap m_pixOccupied;
    QPixmap m_pixUnreachable;
    QPixmap m_pixOffline;
    QString m_textInUse;
    QString m_textAbnormal;
    QString m_textIdle;
    QString m_textOccupied;
    QString m_textUnreachable;
    QString m_textOffline;
};
