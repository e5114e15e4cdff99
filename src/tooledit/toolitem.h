// A tile of the add-tool dialog: a tool type's icon and name; a click is a press and release at one pixel.
#pragma once

#include <QWidget>

class ToolItem : public QWidget
{
    Q_OBJECT

public:
    static constexpr int TileWidth = 112;

    ToolItem(const QString &imagePath, const QString &text, int toolType, QWidget *parent = nullptr);

    int toolType() const { return m_toolType; }
    bool isHovered() const { return m_hovered; }

Q_SIGNALS:
    void signalMouseEnter();
    void signalMouseLeave();
    void signalMouseClicked(int toolType);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_imagePath;
    QString m_text;
    int m_toolType = 0;
    bool m_hovered = false;
    int m_pressX = 0;
    int m_pressY = 0;
};
