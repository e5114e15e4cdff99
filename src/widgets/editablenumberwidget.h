// Whole-number editor with a line edit and two arrow buttons, clamped to a range.
#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

class EditableNumberWidget : public QWidget
{
    Q_OBJECT

public:
    explicit EditableNumberWidget(QWidget *parent = nullptr);
    ~EditableNumberWidget() override;

    int value() const { return m_value; }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }

    // Clamps into [minimum, maximum] (maximum checked first) and shows the value;
    // emits signalOutRange when clamped, never a value signal.
    void setValue(int value);
    // Neither bound touches the current value.
    void setMinimum(int minimum);
    void setMaximum(int maximum);

Q_SIGNALS:
    void signalValueChanged(int nValue);
    void signalValueFinished(int nValue);
    void signalOutRange();

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void slotIncrement();
    void slotDecrement();
    void slotEditFinished();
    void showValue();
    void updateMaxLength();

    int m_value = 0;
    int m_minimum = 0;
    int m_maximum = 100;
    QLineEdit *m_pEdit = nullptr;
    QPushButton *m_pBtnAdd = nullptr;
    QPushButton *m_pBtnSubtract = nullptr;
};
