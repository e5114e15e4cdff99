// Fuzz target: the setting wizard over the sensor's answers: the project an edit or a new project opens with (the
// "EditProject" reply's configuration, the "NewProject" reply's base project), then the template picture's
// registration, the steps walked with 下一步 and the save ("UpdateProject" and the line levels after it), each answered
// by a hub whose answers are the input.
//
// Input: one byte picks a new project (bit 0, else an edit), whether a template picture is registered (bit 1), how
// many times 下一步 is clicked (bits 2-3) and whether the project is saved (bit 4); the rest is a JSON array: the
// opening reply's project, then the answers to the wizard's requests in the order it sends them.
#include "app/formimagepageadapter.h"
#include "model/configdata.h"
#include "support/answeringhub.h"
#include "support/fuzz_support.h"
#include "tooledit/templatesettingpage.h"
#include "tooledit/wizardimagepage.h"
#include "widgets/modalexec.h"
#include "wizard/settingmanagepage.h"
#include "workspace/equipment.h"

#include <QCoreApplication>
#include <QPushButton>

#include <cstddef>
#include <cstdint>

namespace {

const QString ProjectUuid = QStringLiteral("{0a0b0c0d-1111-4222-8333-444455556666}");

struct Wizard
{
    Wizard()
    {
        // Boxes answer at once; nothing waits for a user.
        ModalExec::setAnswerProviderForTesting([](const ModalRequest &) { return 1; });
        DeviceInfo info;
        info.img_width = 32;
        info.img_height = 24;
        info.channels = 1;
        info.sizeTimes = 1.0;
        // The workspace the wizard walks in: without a page factory it makes no pages of its own, and its own
        // link never comes up, so that its requests end at their time-outs and its reconnects never start.
        Equipment::Timing timing;
        timing.requestTimeoutMs = timing.stopTimeoutMs = timing.configurationTimeoutMs = 5;
        timing.firstReconnectMs = timing.reconnectPeriodMs = timing.heartbeatCheckMs = 3600 * 1000;
        timing.teardownDelayMs = timing.previewButtonDelayMs = timing.projectListRefreshMs = 0;
        Equipment::setTiming(timing);
        workspace = new Equipment(QStringLiteral("192.0.2.11"), 0, info, false, nullptr);
        // The wizard shares the workspace's model, as in the program.
        config = workspace->config();
        config->setDeviceInfo(info);
        // The program's image page without a view, as the wizard gets it where no picture is shown.
        wizard = new SettingManagePage(config, answers.hub(), makeWizardImagePage(nullptr));
        wizard->setEquipment(workspace);
        wizard->setRequestTimeoutsForTesting(5, 5);
        wizard->templatePage()->setRequestTimeoutsForTesting(5, 5);
    }

    kavrin::fuzz::AnsweringHub answers;
    Equipment *workspace = nullptr;
    std::shared_ptr<ConfigData> config;
    SettingManagePage *wizard = nullptr;
};

// The working project as the project page leaves it after an accepted "NewProject" or "EditProject".
void open(ConfigData &config, const QJsonObject &reply, bool newProject)
{
    config.resetCurrentProjectConfig();
    config.setCurrentProjectUuid(ProjectUuid);
    if (newProject) {
        config.setProjectModel(XEnum::ProjectModel::NewProject);
        ProjectConfig project;
        config.parseProjectConfig(reply, project);
        project.TemplateList.clear();
        project.Uuid = ProjectUuid;
        project.Name = QStringLiteral("New");
        project.Time = 1765900000;
        config.setCurrentProjectConfig(project);
    } else {
        config.setProjectModel(XEnum::ProjectModel::EditProject);
        config.loadData(reply);
        config.setTemporaryFilePaths(config.currentProjectConfig());
    }
    config.setBackupProjectConfig(config.currentProjectConfig());
    config.setEditSourcePage(2);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Wizard *state = new Wizard;
    const unsigned mode = kavrin::fuzz::selector(data, size);
    const QJsonValue record = state->answers.setRecordAndAnswers(kavrin::fuzz::bytes(data, size));
    if (record.isNull())
        return 0;
    open(*state->config, record.toObject(), mode & 1);

    SettingManagePage *wizard = state->wizard;
    wizard->resetPage(SettingManagePage::CameraStep);
    wizard->refreshPage();
    if (mode & 2)
        wizard->templatePage()->registerTemplate(QString::fromLatin1(QByteArray(32 * 24, '\x40').toBase64()), false);
    QPushButton *next = wizard->findChild<QPushButton *>(QStringLiteral("pushButton_next"));
    for (unsigned clicks = (mode >> 2) & 3; clicks > 0 && next; --clicks) {
        next->click();
        // The turn of the event loop that ends the click guard.
        QCoreApplication::processEvents();
    }
    if (mode & 16)
        wizard->saveProjectConfig();
    // Answers nobody waited for reach the wizard as link messages.
    kavrin::fuzz::settle();
    return 0;
}
