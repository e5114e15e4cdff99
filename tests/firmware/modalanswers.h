// Answers the modal boxes and file pickers of the upgrade tests and keeps what they showed.
#pragma once

#include "widgets/modalexec.h"

#include <QDialog>
#include <QFileDialog>
#include <QList>
#include <QString>

#include <functional>

namespace kavrin::test {

class ModalAnswers
{
public:
    struct Shown
    {
        QString kind;
        QString text;
        int icon;
    };

    ModalAnswers()
    {
        ModalExec::setAnswerProviderForTesting([this](const ModalRequest &request) {
            shown.append({ request.kind, request.text, request.icon });
            if (request.kind == QLatin1String("QFileDialog")) {
                if (pickedFile.isEmpty())
                    return int(QDialog::Rejected);
                qobject_cast<QFileDialog *>(request.dialog)->selectFile(pickedFile);
                return int(QDialog::Accepted);
            }
            if (onDialog && request.kind != QLatin1String("message") && request.kind != QLatin1String("question"))
                return onDialog(request);
            return 1;
        });
    }
    ~ModalAnswers() { ModalExec::setAnswerProviderForTesting(nullptr); }

    // The texts of the message boxes shown so far.
    QStringList messages() const
    {
        QStringList texts;
        for (const Shown &s : shown) {
            if (s.kind == QLatin1String("message"))
                texts.append(s.text);
        }
        return texts;
    }

    QList<Shown> shown;
    QString pickedFile; // what the file picker answers; empty: cancelled
    std::function<int(const ModalRequest &)> onDialog; // other dialogs run modally
};

} // namespace kavrin::test
