// Runs the kit's modal dialogs; tests install an answer provider instead of a user.
#include "widgets/modalexec.h"

#include <QDialog>

namespace {
ModalExec::AnswerProvider &answerProvider()
{
    static ModalExec::AnswerProvider provider;
    return provider;
}
} // namespace

void ModalExec::setAnswerProviderForTesting(AnswerProvider provider)
{
    answerProvider() = std::move(provider);
}

bool ModalExec::hasAnswerProvider()
{
    return bool(answerProvider());
}

int ModalExec::exec(QDialog *dialog, Request request)
{
    if (!answerProvider())
        return dialog->exec();
    request.dialog = dialog;
    if (request.kind.isEmpty())
        request.kind = QString::fromLatin1(dialog->metaObject()->className());
    // Copy: the provider may replace itself while it answers.
    const AnswerProvider provider = answerProvider();
    QPointer<QDialog> guard(dialog);
    const int result = provider(request);
    if (!guard)
        return result;
    const bool deleteOnClose = dialog->testAttribute(Qt::WA_DeleteOnClose); // done() may clear it
    dialog->done(result);
    if (deleteOnClose && guard)
        delete dialog;
    return result;
}
