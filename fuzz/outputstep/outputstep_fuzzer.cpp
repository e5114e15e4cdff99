// Fuzz target: the output step over a sensor's project and answers: the project's stored output configuration
// ("ViewData") and tools shown by the real step, then one of its test runs, its transform or the group host's query
// answered by a hub whose answers are the input, and the configuration saved and shown again.
//
// Input: one byte picks the action (bits 0-2: test run, measurement, compensation, photo position, number sorting,
// transform, apply only, none), whether the group members are asked (bit 3), whether the edit is saved and reloaded
// (bit 4) and the number sorting's place (bits 5-6); the rest is a JSON array: the project record as the sensor
// sends it, then the answers to the step's requests in the order it sends them.
#include "model/configdata.h"
#include "output/mzoutputmidware.h"
#include "outputformat/formatwidget.h"
#include "outputmodel/customlogic.h"
#include "support/answeringhub.h"
#include "support/fuzz_support.h"
#include "widgets/modalexec.h"

#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <string>

namespace om = dravel::om;

namespace {

const QString ProjectUuid = QStringLiteral("{0a0b0c0d-1111-4222-8333-444455556666}");

struct Step
{
    Step()
    {
        // Boxes answer at once; nothing waits for a user.
        ModalExec::setAnswerProviderForTesting([](const ModalRequest &) { return 1; });
        page = new MZOutputMidWare(config, answers.hub(), nullptr, &wizard);
        page->setRequestTimeoutForTesting(5);
        page->setGroupQueryTimeoutForTesting(5);
    }

    kavrin::fuzz::AnsweringHub answers;
    std::shared_ptr<ConfigData> config = std::make_shared<ConfigData>(QStringLiteral("192.0.2.11"));
    QWidget wizard;
    MZOutputMidWare *page = nullptr;
};

// Three sources picked and a photo position run, as the compensation page leaves them for its runs and the
// transform.
void pickCompensationSources(MZOutputMidWare &page)
{
    om::CompensationTransformData &inputs = page.controller().displayFormatView().data().compensationTransformData;
    inputs.compensationSourceDataItemList.clear();
    for (int i = 0; i < 3; ++i) {
        om::CompensationSourceDataItem source;
        source.sourceUuid = "tool-" + std::to_string(i);
        source.toolUuid = source.sourceUuid;
        source.value = 10.0 + i;
        inputs.compensationSourceDataItemList.push_back(source);
    }
    inputs.templatePos = { 1.0, 2.0, 3.0 };
}

void press(MZOutputMidWare &page, unsigned action, int sortingPlace)
{
    om::FormatWidget *format = page.controller().formatWidget();
    if (action == 2 || action == 3 || action == 5)
        pickCompensationSources(page);
    switch (action) {
    case 0:
        Q_EMIT format->signalBtnTestRunOnce(true);
        break;
    case 1:
        Q_EMIT format->signalMeasureRunOnce();
        break;
    case 2:
        Q_EMIT format->signalCompensationRunOnce();
        break;
    case 3:
        Q_EMIT format->signalCompensationTransformRunOnce();
        break;
    case 4: {
        om::NumberSortingData sorting;
        sorting.index = sortingPlace;
        Q_EMIT format->signalNumberSortingRunOnce(sorting);
        break;
    }
    case 5:
        Q_EMIT format->signalTransformOnce();
        break;
    case 6:
        page.applyOutputConfiguration();
        break;
    default:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Step *state = new Step;
    const unsigned mode = kavrin::fuzz::selector(data, size);
    const QJsonValue record = state->answers.setRecordAndAnswers(kavrin::fuzz::bytes(data, size));
    if (record.isNull())
        return 0;

    ProjectConfig project;
    state->config->parseProjectConfig(record.toObject(), project);
    project.Uuid = ProjectUuid;
    state->config->setCurrentProjectConfig(project);
    state->config->setCurrentProjectUuid(ProjectUuid);
    state->config->setProjectModel(XEnum::ProjectModel::EditProject);

    MZOutputMidWare &page = *state->page;
    page.refreshView(0);
    press(page, mode & 7, 1 + int((mode >> 5) & 3));
    if (mode & 8)
        page.queryGroupFormatViewData();
    if (mode & 16) {
        page.saveSettings();
        page.refreshView(0);
    }
    // Answers nobody waited for reach the step as link messages.
    kavrin::fuzz::settle();
    return 0;
}
