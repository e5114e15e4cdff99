// The home page's icons: the buttons' own, their hover faces and the run button's running and idle look.
#pragma once

#include <QIcon>
#include <QPixmap>

class QObject;
class QPushButton;

namespace Ui {
class MainPage;
}

// GUI thread.
class MainPageLook
{
public:
    explicit MainPageLook(Ui::MainPage &ui);

    // Gives the form's buttons and the idle point their icons.
    void apply();
    void showRunButton(bool running);
    // The hover face of watched, when it is one of the buttons that have one.
    void hover(QObject *watched, bool enter);

private:
    Ui::MainPage &ui;
    QIcon m_deleteIcon, m_runIcon, m_runOnceIcon, m_stopIcon, m_editIcon, m_editSelectedIcon, m_copyIcon,
        m_copySelectedIcon, m_adjustIcon;
    QPixmap m_idlePixmap;
};
