// Fuzz target: a pushed test result, a single test or training reply and a paused online run's last result, handed
// to every registered tool page through its tool edit host as the program hands them.
//
// Input: one byte picks the tool type (a registered type itself, any other byte one of them by its place in type
// order), one byte picks the run state and the paused test mode; the rest is the JSON object the sensor pushes
// ("Success", "Score", "OriginResult", "ResultList", ...). The tool is "tool-1" of template "T1".
#include "core/jsonparse.h"
#include "imageview/renderscheduler.h"
#include "imageview/roigraphicsview.h"
#include "model/configdata.h"
#include "model/xenum.h"
#include "support/fuzz_support.h"
#include "tooledit/custrequesthandler.h"
#include "tooledit/imagepagesignals.h"
#include "tooledit/roigraphicsviewadapter.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolimagepage.h"
#include "tooledit/toolpagefactory.h"
#include "tooledit/toolpageofflinecycle.h"
#include "tooledit/toolwidget.h"
#include "toolpages/toolpages.h"
#include "widgets/modalexec.h"

#include <QCoreApplication>
#include <QImage>
#include <QJsonObject>
#include <QMap>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

namespace {

const QSize PictureSize(64, 48);
const QString TemplateUuid = QStringLiteral("T1");
const QString ToolUuid = QStringLiteral("tool-1");

// The image page as the program gives it to the pages: a real view showing a grey template picture.
class FuzzImagePage : public IToolImagePage
{
public:
    explicit FuzzImagePage(std::shared_ptr<ConfigData> config)
        : m_view(nullptr, PictureSize, std::move(config))
        , m_adapter(&m_view, &m_relay)
    {
        m_view.resize(PictureSize);
        QImage picture(PictureSize, QImage::Format_RGB32);
        picture.fill(QColor(96, 96, 96));
        m_view.setImage(picture);
    }

    IToolRoiView *imageView() override { return &m_adapter; }
    const RoiGraphicsView &view() const { return m_view; }
    QSize imageSize() const override { return PictureSize; }
    bool checkRoiInfo() override
    {
        XStruct::RoiDataList rois;
        m_adapter.getRoiDataList(rois);
        return !rois.isEmpty();
    }
    void setThumbnailWidgetEnable(bool) override { }
    void showTemplateImage() override { }
    void clearImageSelection() override { }
    void hideGrayHistogram() override { }
    void setShowItemInfo(bool) override { }
    void updateItemInfo(bool, const XStruct::RoiData &, const QRectF &) override { }
    void updateOkNgResult(bool) override { }
    void setTimeCost(const ToolCost &) override { }
    OfflineImageInfo selectedTemplateImage() const override { return {}; }
    void setOcrInteraction(bool, bool, bool) override { }
    void setMultiClsInteraction(bool, bool, bool) override { }
    ImagePageSignals *signalSource() override { return &m_relay; }

private:
    ImagePageSignals m_relay;
    RoiGraphicsView m_view;
    RoiGraphicsViewAdapter m_adapter;
};

// A project of one template "T1" whose one element holds the edited tool.
ProjectConfig projectWith(const XStruct::ToolData &tool)
{
    ProjectConfig project;
    project.Uuid = QStringLiteral("project-1");
    project.Name = QStringLiteral("P");
    XStruct::TemplateData templ;
    templ.Uuid = TemplateUuid;
    templ.Name = QStringLiteral("Template 1");
    XStruct::ElementData element;
    element.ToolDataList.append(tool);
    templ.ElementList.append(element);
    project.TemplateList.append(templ);
    project.CurrentTemplateId = TemplateUuid;
    return project;
}

// The tool edit host of one page type, made on the first input of that type and kept: making all of them at once
// takes longer than one input may.
struct TypeHost
{
    explicit TypeHost(const std::shared_ptr<ConfigData> &config, int type)
        : imagePage(std::make_unique<FuzzImagePage>(config))
    {
        // The host makes a page of every registered type: only this one is registered while it is made.
        const QMap<int, ToolPageFactory::Creator> all = ToolPageFactory::creators();
        for (auto it = all.cbegin(); it != all.cend(); ++it) {
            if (it.key() != type)
                ToolPageFactory::registerPage(it.key(), {});
        }
        // No link: requests go nowhere, and the host's waits for their replies end at once.
        host = std::make_unique<ToolEditPage>(config, nullptr, imagePage.get());
        for (auto it = all.cbegin(); it != all.cend(); ++it)
            ToolPageFactory::registerPage(it.key(), it.value());
        host->setLongRequestTimeoutMs(0);
        host->setTestRequestTimeoutMs(0);
        host->setStopSpinnerMs(0);
        host->slotCurrentTemplateUuidChanged(TemplateUuid);
        ToolWidget *page = host->toolPage(type);
        page->request_timeout_ms = 0;
        page->offlineCycle().setRetryMs(0);
    }

    std::unique_ptr<FuzzImagePage> imagePage;
    std::unique_ptr<ToolEditPage> host;
};

struct Fixture
{
    Fixture()
    {
        // Boxes answer at once; nothing waits for a user.
        ModalExec::setAnswerProviderForTesting([](const ModalRequest &) { return 1; });
        registerToolPages();
        types = ToolPageFactory::creators().keys();
        DeviceInfo info;
        info.img_width = PictureSize.width();
        info.img_height = PictureSize.height();
        info.channels = 1;
        info.sizeTimes = 1.0;
        config->setDeviceInfo(info);
    }

    // The tool with one tool ROI of the page's default, in the project and opened.
    ToolWidget *open(int type)
    {
        std::unique_ptr<TypeHost> &made = hosts[type];
        if (!made)
            made = std::make_unique<TypeHost>(config, type);
        host = made->host.get();
        ToolWidget *page = host->toolPage(type);
        XStruct::ToolData tool;
        tool.Uuid = ToolUuid;
        tool.Name = QStringLiteral("Tool 1");
        tool.Type = type;
        tool.PatternPath = QStringLiteral("/usr/scanner/projects/temporary/tool-1.pattern");
        tool.PatternMd5 = QStringLiteral("0123456789abcdef0123456789abcdef");
        XStruct::RoiData roi;
        if (page->getDefaultToolRoi(roi, int(XEnum::RoiShape::RotatedRect)))
            tool.RoiDataList.append(roi);
        config->setCurrentProjectConfig(projectWith(tool));
        made->imagePage->imageView()->setRoiDataList(tool.RoiDataList);
        host->updateWindows(type, tool);
        page->stopLiveTestTimer();
        return page;
    }

    // Every render of this input ends before the next input: one still painting in the pool when the
    // last input returns would paint on while the process's globals are destroyed.
    void finishRenders()
    {
        for (const auto &entry : hosts) {
            const RoiGraphicsView &view = entry.second->imagePage->view();
            while (view.renderScheduler().lastShownJob() < view.renderScheduler().lastScheduledJob())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
    }

    std::shared_ptr<ConfigData> config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
    std::map<int, std::unique_ptr<TypeHost>> hosts;
    ToolEditPage *host = nullptr; // the host of the type now open
    QList<int> types;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Never destroyed: at exit, Qt's own globals may go before them.
    static Fixture &fixture = *new Fixture;
    const unsigned typeByte = kavrin::fuzz::selector(data, size);
    const unsigned modeByte = kavrin::fuzz::selector(data, size);
    const int type = fixture.types.contains(int(typeByte))
        ? int(typeByte)
        : fixture.types.at(int(typeByte % unsigned(fixture.types.size())));
    fixture.config->setRunningState((modeByte & 1) ? int(XEnum::RunState::Cycle) : 0);
    ToolWidget *page = fixture.open(type);
    const QJsonObject pushed = core::parseJson(kavrin::fuzz::bytes(data, size)).object();

    // A pushed test result, parsed as the program's request handler parses it.
    fixture.host->updateTestResult(CustRequestHandler::parseTestResult(pushed, true));
    // The reply to a single test or a training.
    (void)fixture.host->getTemplateSourceResultAndCheck(pushed);
    // The last result of a paused online run.
    page->setOnceTestMode((modeByte & 2) ? 2 : 0);
    page->setLastResultContent(pushed);
    // What the results scheduled (the next step of an offline cycle, deferred drawing) runs now.
    QCoreApplication::processEvents();
    page->stopLiveTestTimer();
    fixture.finishRenders();
    return 0;
}
