// Decimal-number editor with a line edit and two arrow buttons, shown with three decimals and clamped to a range.
#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

// The decimal sibling of EditableNumberWidget, with the same look. Steps are by 1 and emit only
// signalValueFinished; typing emits signalValueChanged with the unclamped number; finishing
// (Return or focus loss) clamps, emitting signalOutRange when it had to, then signalValueFinished.
class EditableDoubleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit EditableDoubleWidget(QWidget *parent = nullptr);

    double value() const { return m_value; }
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }

    // Clamps into [minimum, maximum] (maximum checked first) and shows the value; emits
    // signalOutRange when clamped, never a value signal.
    void setValue(double value);
    // Neither bound touches the current value.
    void setMinimum(double minimum);
    // Also sets the text length so that every value of the range fits with three decimals.
    void setMaximum(double maximum);

Q_SIGNALS:
    void signalValueChanged(double nValue);
    void signalValueFinished(double nValue);
    void signalOutRange();

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void slotStepUp();
    void slotStepDown();
    void slotTextChanged(const QString &text);
    void slotEditFinished();
    void showValue();

    double m_value = 0;
    double m_minimum = 0;
    double m_maximum = 100.0;
    QLineEdit *m_pEdit = nullptr;
    QPushButton *m_pBtnAdd = nullptr;
    QPushButton *m_pBtnSubtract = nullptr;
};
