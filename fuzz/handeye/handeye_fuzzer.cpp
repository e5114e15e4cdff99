// Fuzz target: the sensor's answers to the hand-eye calibration file panel: the file's validation, its upload
// and its deletion, and the VGR link messages the panel reads, each through the real panel and a hub whose
// answers are the input.
#include "calibration/formimportcoordinatefile.h"
#include "model/configdata.h"
#include "support/answeringhub.h"
#include "support/fuzz_support.h"
#include "widgets/filechooser.h"
#include "widgets/modalexec.h"

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

struct Panel
{
    Panel()
    {
        const QString file = folder.filePath(QStringLiteral("hand_eye.json"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write("{\"matrix\": [1, 0, 0, 1]}") < 0)
            std::abort();
        out.close();
        FileChooser::setProviderForTesting([file](const FileChoiceRequest &) { return QStringList { file }; });
        ModalExec::setAnswerProviderForTesting([](const ModalRequest &) { return 1; });
        config->currentProjectConfig().Uuid = QStringLiteral("{11111111-2222-4333-8444-555555555555}");
        panel = new FormImportCoordinateFile(config, answers.hub());
        panel->setRequestTimeoutMs(5);
    }

    QTemporaryDir folder;
    kavrin::fuzz::AnsweringHub answers;
    std::shared_ptr<ConfigData> config = std::make_shared<ConfigData>(QStringLiteral("192.0.2.11"));
    FormImportCoordinateFile *panel = nullptr;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Panel *state = new Panel;
    const unsigned mode = kavrin::fuzz::selector(data, size);
    state->answers.setAnswers(kavrin::fuzz::bytes(data, size));
    FormImportCoordinateFile *panel = state->panel;
    state->config->currentProjectConfig().Calibration = XStruct::CalibrationConfig();
    panel->resetCalibrationConfig();
    // An arrangement registered before, or none: a replacement asks first (the answer is yes).
    panel->setCalibMode(mode & 1 ? 1 : -1);
    panel->findChild<QPushButton *>(QStringLiteral("btn_import"))->click();
    // Then the file just registered, if any, is deleted again.
    if (mode & 2)
        panel->findChild<QPushButton *>(QStringLiteral("btn_delete"))->click();
    // Answers nobody waited for reach the panel as link messages.
    QCoreApplication::processEvents();
    return 0;
}
