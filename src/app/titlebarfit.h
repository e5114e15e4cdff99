// Keeps the title bar's menu buttons whole at every window width and in every language.
#pragma once

#include <QList>
#include <QObject>

class QPushButton;
class QWidget;

// Each menu button is at least as wide as its text and icon. When the bar is too narrow for every shown button with
// its icon, the buttons show their texts alone. Applied when installed, when the bar is resized or laid out again
// (a button shown or hidden, a new text) and after a language change.
class TitleBarFit : public QObject
{
    Q_OBJECT

public:
    // The fit lives as long as the bar.
    static TitleBarFit *install(QWidget *bar, const QList<QPushButton *> &buttons);
    void apply();
    bool showsIcons() const { return m_iconsShown; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TitleBarFit(QWidget *bar, const QList<QPushButton *> &buttons);

    QWidget *m_bar;
    QList<QPushButton *> m_buttons;
    bool m_iconsShown = true;
    bool m_applying = false;
};
