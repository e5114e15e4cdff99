// A push button of a device-list row that holds a copy of its sensor's record.
#pragma once

#include "devicerecord/equipmentinfo.h"

#include <QPushButton>

class EquipmentButton : public QPushButton
{
    Q_OBJECT
public:
    explicit EquipmentButton(const QString &text, QWidget *parent = nullptr);

    EquipmentInfo getEquipmentInfo() const { return m_info; }
    void setEquipmentInfo(const EquipmentInfo &info) { m_info = info; }

Q_SIGNALS:
    void signalTextChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    EquipmentInfo m_info;
};
