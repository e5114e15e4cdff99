// Runs the kit's modal dialogs; tests install an answer provider instead of a user.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

// What is about to be asked. The dialog is fully built (texts, buttons) but not shown.
struct ModalRequest
{
    QDialog *dialog = nullptr;
    QWidget *parent = nullptr;
    QString kind; // "message", "question" or the dialog's class name
    QString title; // the title line ("" for a question)
    QString text;
    int icon = -1; // message and question boxes only
    int buttons = -1;
    QStringList visibleButtons; // object names of the visible buttons, left to right
};

class ModalExec
{
public:
    using Request = ModalRequest;

    // Returns the dialog result that the user's answer would have given (for a message box:
    // 1 "pbOK", -1 "pbCancel"/Esc/close, 0 "pbThrid", 2 "pbFunc").
    using AnswerProvider = std::function<int(const Request &)>;

    // Installs the provider for every later modal run of the kit; an empty function removes it.
    static void setAnswerProviderForTesting(AnswerProvider provider);
    static bool hasAnswerProvider();

    // Runs the dialog modally and returns its result. With a provider installed the dialog is
    // not shown: it ends with the provider's answer (QDialog::done), and a dialog with
    // Qt::WA_DeleteOnClose is deleted as exec() would.
    static int exec(QDialog *dialog, Request request = Request());
};
