// Combo box that announces a left press before its list opens, so its owner can fill the list late.
#pragma once

#include <QComboBox>

class NetworkAdapterComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit NetworkAdapterComboBox(QWidget *parent = nullptr);

Q_SIGNALS:
    // A left press, emitted before the combo box handles it (and opens its list).
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
