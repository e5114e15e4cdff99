// The thumbnail tile of one registered template picture, with its delete button and borders.
#pragma once

#include "tooledit/templateimageinfo.h"

#include <QPixmap>
#include <QSize>
#include <QWidget>

namespace Ui {
class FormTemplateItem;
}

class FormTemplateItem : public QWidget
{
    Q_OBJECT
public:
    // byteFactor: bytes per pixel of the raw picture, 1.0 grey, 2.0 YUYV.
    FormTemplateItem(QSize imageSize, bool deletable, double byteFactor, QWidget *parent = nullptr);
    ~FormTemplateItem() override;

    // Stores the record and shows its picture; a picture that does not fit the image size shows nothing.
    void setTemplateInfo(const TemplateImageInfo &info);
    const TemplateImageInfo &templateInfo() const { return m_info; }
    bool isSelected() const { return m_selected; }

    static QPixmap roundedPixmap(const QPixmap &source, QSize size, int radius);
    void updateBorder(bool hovered);

    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    void slotBorderState(QString temlUuid);

Q_SIGNALS:
    void signalResetPos();
    void signalDeletePic(int nIndex);
    void signaItemlSelected(QString temlUuid);
    void signalTemplateImageConfigured(QPixmap pixmap);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void applyStyle(const QString &styleSheet);

    Ui::FormTemplateItem *ui = nullptr;
    const bool m_deletable;
    bool m_selected = false;
    const QSize m_imageSize;
    const double m_byteFactor;
    TemplateImageInfo m_info;
};
