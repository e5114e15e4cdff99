// Shared pieces of the project tests: a model with a project list and recorded message boxes.
#pragma once

#include "model/configdata.h"
#include "widgets/modalexec.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace kavrin::test {

inline ProjectIndex projectEntry(const QString &uuid, const QString &name, int serial, quint32 time = 0)
{
    ProjectIndex entry;
    entry.Uuid = uuid;
    entry.Name = name;
    entry.SerialNumber = serial;
    entry.Time = time;
    return entry;
}

// A model whose list holds the given entries.
inline std::shared_ptr<ConfigData> modelWith(const QVector<ProjectIndex> &entries)
{
    auto config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    config->updateProjectIndexList(entries);
    return config;
}

// Records the text of every modal box and answers with answer (1: accept) or the given function.
class RecordedBoxes
{
public:
    RecordedBoxes()
    {
        ModalExec::setAnswerProviderForTesting([this](const ModalRequest &request) {
            texts.append(request.text.isEmpty() ? request.kind : request.text);
            return answer ? answer(request) : 1;
        });
    }
    ~RecordedBoxes() { ModalExec::setAnswerProviderForTesting({}); }

    QStringList texts;
    std::function<int(const ModalRequest &)> answer;
};

} // namespace kavrin::test
