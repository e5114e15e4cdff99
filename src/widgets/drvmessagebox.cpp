// The application-wide message and question boxes.
#include "widgets/drvmessagebox.h"

#include "core/logger.h"
#include "widgets/dialogplacement.h"
#include "widgets/messagebox.h"
#include "widgets/messageworkspace.h"
#include "widgets/modalexec.h"

namespace {
// Builds message boxes, or hands a message to a toast, and turns the outcome into plain values for
// the caller. Messages and questions follow one path: configure a box, size it, place it, then
// either show it and return at once, or run it through ModalExec with a request that describes it.
// A message's result shrinks to a bool, while a question's is mapped to 1 to 4.
ToastLevel toastLevelForIcon(int icon)
{
    if (icon == 0)
        return ToastLevels::Info;
    if (icon == 6)
        return ToastLevels::Success;
    return ToastLevels::Warning;
}

// Call this once the box has its button type, because the visible button names are read from the
// box itself.
ModalExec::Request boxRequest(const MessageBox *box, QWidget *parent, const char *kind, const QString &title,
                              const QString &text, int icon, int buttons)
{
    ModalExec::Request request;
    request.parent = parent;
    request.kind = QString::fromLatin1(kind);
    request.title = title;
    request.text = text;
    request.icon = icon;
    request.buttons = buttons;
    request.visibleButtons = box->visibleButtonNames();
    return request;
}
} // namespace

void DrvMessageBox::placeBox(MessageBox *box, QWidget *parent)
{
    placeDialogOverParent(box, parent);
}

bool DrvMessageBox::showMessage(QWidget *parent, const QString &text, int icon, int buttons, const QString &title,
                                bool modal)
{
    // A null parent or another kind of widget makes the cast null, and a connected workspace falls
    // through to the box as well.
    if (auto *workspace = dynamic_cast<MessageWorkspace *>(parent)) {
        if (!workspace->isConnected()) {
            workspace->showToast(toastLevelForIcon(icon), text, 3000);
            return true;
        }
    }

    auto *box = new MessageBox(parent);
    box->setTitle(title);
    box->setMessage(text);
    box->setIconType(icon);
    box->setButtonType(buttons);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The size has to be settled before placing, since the contents determine it.
    box->adjustSize();
    placeBox(box, parent);
    QLOG_DEBUG() << "show message:" << text;

    if (!modal) {
        box->show();
        return false;
    }
    const int result = ModalExec::exec(box, boxRequest(box, parent, "message", title, text, icon, buttons));
    return result <= 0;
}

// A result without a case of its own gives 1, the same answer as a modeless question, so callers
// need to test only for 2, 3 or 4.
int DrvMessageBox::questionResult(int dialogResult)
{
    switch (dialogResult) {
    case MessageBox::ResultOk:
        return 2;
    case MessageBox::ResultThird:
        return 3;
    case MessageBox::ResultFunc:
        return 4;
    default:
        return 1;
    }
}

int DrvMessageBox::showQuestion(QWidget *parent, const QString &text, int icon, int buttons, const QString &title,
                                bool modal)
{
    auto *box = new MessageBox(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTitle(title);
    box->setMessage(text);
    box->setIconType(icon);
    box->setButtonType(buttons);
    box->adjustSize();
    placeBox(box, parent);
    QLOG_DEBUG() << "show question:" << text;

    if (!modal) {
        box->show();
        return 1;
    }
    return questionResult(ModalExec::exec(box, boxRequest(box, parent, "question", title, text, icon, buttons)));
}
