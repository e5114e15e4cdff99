// The main window's help menu: about box, language choice and the batch firmware upgrade.
#pragma once

class MainForm;
class QMenu;
class QWidget;

// The menu is a child of the window. GUI thread.
class MainFormHelpMenu
{
public:
    // languageIndex: the language checked in the menu.
    MainFormHelpMenu(MainForm &window, int languageIndex);

    // Pops the menu up under anchor; the batch upgrade is offered only while the device list is on show.
    void popup(const QWidget &anchor, bool deviceListShown);
    void retranslate();

private:
    void openBatchUpgrade();

    MainForm &m_window;
    QMenu *m_menu = nullptr;
};
