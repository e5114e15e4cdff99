// The wizard drives the image page through its interface alone: a wizard over the recording image page.
#include "wizardfixture.h"

#include "support/toolpage/recordingimagepage.h"
#include "tooledit/toolsettingpage.h"

namespace kavrin::test {
namespace {

using WizardImagePageTest = WizardTest;

TEST_F(WizardImagePageTest, theToolStepsCodeTableChoiceReachesTheImagePage)
{
    auto owned = std::make_unique<RecordingImagePage>();
    RecordingImagePage *imagePage = owned.get();
    SettingManagePage recordingWizard(workspace->config(), workspace->hub(), std::move(owned));
    auto *toolStep = recordingWizard.findChild<ToolSettingPage *>();
    ASSERT_NE(toolStep, nullptr);
    Q_EMIT toolStep->signalIsShowCodeData(true);
    Q_EMIT toolStep->signalIsShowCodeData(false);
    EXPECT_EQ(imagePage->calls.filter("showCodeData"), (QStringList { "showCodeData(1)", "showCodeData(0)" }));
}

} // namespace
} // namespace kavrin::test
