// The hover bar of an offline image tile: switch-to-template and delete buttons.
#pragma once

#include <QWidget>

class OperateWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OperateWidget(QWidget *parent = nullptr);

Q_SIGNALS:
    void signalDeleteRequest();
    void signalSwitchTemplateImageRequest();
};
