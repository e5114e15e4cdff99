// The enlarged view of one saved picture: up to its full size, halved per axis for large pictures.
#pragma once

#include "widgets/qframelessdialog.h"

#include <QPoint>

namespace Ui {
class FormEnlargeImage;
}

class FormEnlargeImage : public QFramelessDialog
{
    Q_OBJECT
public:
    FormEnlargeImage(const QString &path, QWidget *parent = nullptr);
    ~FormEnlargeImage() override;

    // The dialog size for a picture: each axis whole up to 1280 × 800, else halved.
    static QSize sizeFor(QSize picture);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    Ui::FormEnlargeImage *ui = nullptr;
    bool m_dragging = false;
    QPoint m_lastGlobal;
};
