// One step indicator of the setting wizard: icon, picture and caption on a rounded tile, blue while selected.
#pragma once

#include <QPushButton>

class QLabel;

class GraphicalOption : public QPushButton
{
    Q_OBJECT
public:
    GraphicalOption(QString text, QString iconPath, QString imagePath, int index, QWidget *parent = nullptr);

    void setSelected(bool selected) { m_isSelected = selected; }
    bool isSelected() const { return m_isSelected; }
    int index() const { return m_index; }
    void setCaption(const QString &text);
    QString caption() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // A click released over the indicator.
    void signalClicked(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    static constexpr int MinimumWidth = 70;
    static constexpr int Height = 60;
    static constexpr int CaptionMargin = 4;

    bool m_isSelected = false;
    bool m_isHover = false;
    bool m_isPressed = false;
    int m_index;
    QLabel *m_textLabel = nullptr;
};
