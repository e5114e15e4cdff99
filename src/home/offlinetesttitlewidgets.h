// The two title bars of the home page's offline test faces, each with a return button.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

class OfflineTestTitleWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OfflineTestTitleWidget(QWidget *parent = nullptr);

public Q_SLOTS:
    void slotSetReturnBtnEnabled(bool enabled);

Q_SIGNALS:
    void signalReturnToMainPage();

protected:
    void changeEvent(QEvent *event) override;

private:
    QPushButton *m_returnButton = nullptr;
    QLabel *m_label = nullptr;
};

class OfflineTestHistoryTitleWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OfflineTestHistoryTitleWidget(QWidget *parent = nullptr);

Q_SIGNALS:
    void signalReturnToMainPage();

protected:
    void changeEvent(QEvent *event) override;

private:
    QLabel *m_label = nullptr;
};
