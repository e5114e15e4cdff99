// The main window's toast: a coloured strip with an icon and one line of text near its top.
#pragma once

#include "widgets/toastlevel.h"
#include "widgets/toasttext.h"

#include <QPixmap>
#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

class Toast : public QWidget
{
    Q_OBJECT
public:
    Toast();

    // Shows the notice on parent (a top-level window when parent is null). A timeout of 0 keeps
    // it until its close button is pressed; otherwise it hides itself timeoutMs + 10 ms later. A text made in the
    // language of the moment is made again when the language changes while the notice shows.
    void showToast(QWidget *parent, ToastLevel level, const ToastText &text, int timeoutMs);

    // The style sheet of a level's look.
    static QString styleSheetForLevel(ToastLevel level);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Sets the text, sizes the strip to it and centres it near the top of its window.
    void showText();

    ToastText m_text = QString();
    QPixmap m_infoPixmap;
    QPixmap m_successPixmap;
    QPixmap m_warningPixmap;
    QPixmap m_errorPixmap;
    QLabel *m_textLabel;
    QLabel *m_iconLabel;
    QPushButton *m_closeButton;
    QTimer *m_hideTimer;
};
