// Two-part switch of which exactly one part is shown as chosen (for example OK / NG).
#pragma once

#include <QWidget>

class QPushButton;

class LRButton : public QWidget
{
    Q_OBJECT

public:
    // 0 chooses the left part; any other value the right part.
    enum Status { Left = 0, Right = 1 };
    Q_ENUM(Status)

    LRButton(const QString &leftText, const QString &rightText);

    int status() const { return m_status; }
    // Stores the status as given and styles the parts; emits nothing.
    void setStatus(int status);
    void setSwitchDisabled(bool disabled);

Q_SIGNALS:
    void clicked(LRButton::Status status);

private:
    void slotPartClicked();
    void applyStatusStyles();

    QString m_leftText;
    QString m_rightText;
    QPushButton *m_leftButton = nullptr;
    QPushButton *m_rightButton = nullptr;
    QString m_chosenStyle = QStringLiteral("background-color:#0e8b69;color:white;font-size:14px");
    QString m_notChosenStyle = QStringLiteral("background-color:white;color:black;font-size:14px");
    QString m_disabledStyle = QStringLiteral("background-color:gray;color:black;font-size:14px");
    int m_status = Left;
};
