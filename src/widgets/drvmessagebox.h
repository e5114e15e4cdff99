// The application-wide message and question boxes.
#pragma once

#include <QString>

class QWidget;
class MessageBox;

class DrvMessageBox
{
public:
    DrvMessageBox() = delete;

    // Shows a message; true means not confirmed (cancel, the third button, Esc, closing, or the
    // message went to a toast because the parent workspace's device link is down). A modeless
    // box is only shown and gives false.
    static bool showMessage(QWidget *parent, const QString &text, int icon, int buttons,
                            const QString &title = QString(), bool modal = true);

    // Asks a question; returns 2 for "pbOK", 3 for "pbThrid", 4 for "pbFunc", 1 for "pbCancel",
    // Esc or closing, and 1 for a modeless box. Either box without a title shows the title of its icon's kind.
    static int showQuestion(QWidget *parent, const QString &text, int icon, int buttons,
                            const QString &title = QString(), bool modal = true);

    // Maps a message box's dialog result to the value showQuestion returns.
    static int questionResult(int dialogResult);

private:
    static void placeBox(MessageBox *box, QWidget *parent);
};
