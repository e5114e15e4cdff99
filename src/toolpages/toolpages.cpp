// The page table entries of the tool parameter pages.
#include "toolpages/toolpages.h"

#include "model/xenum.h"
#include "tooledit/toolpagefactory.h"
#include "toolpages/algblobarea.h"
#include "toolpages/algcolorblobarea.h"
#include "toolpages/algfigurecounter.h"
#include "toolpages/algfigurehasornot.h"
#include "toolpages/blobclassification.h"
#include "toolpages/blobhasornot.h"
#include "toolpages/charidentify.h"
#include "toolpages/circlecorrect.h"
#include "toolpages/circlehasornot.h"
#include "toolpages/circlelocate.h"
#include "toolpages/colorrecognition.h"
#include "toolpages/edgecounter.h"
#include "toolpages/edgehasornot.h"
#include "toolpages/figuredetect.h"
#include "toolpages/figurelocate.h"
#include "toolpages/figurepagesresources.h"
#include "toolpages/grayclassification.h"
#include "toolpages/linecorrect.h"
#include "toolpages/multiclassification.h"
#include "toolpages/offsetcompensation.h"
#include "toolpages/positioncorrection.h"
#include "toolpages/scancode.h"
#include "toolpages/shapecountblob.h"
#include "toolpages/shapefindblob.h"
#include "toolpages/shapefindcircle.h"
#include "toolpages/shapefindline.h"
#include "toolpages/widthdetection.h"
#include "widgets/panelfit.h"

namespace {

// Fills the tool page table: registerToolPages links each tool type number to a function that
// makes the matching page. This template produces those functions, one for each page class, so the
// pages differ only in their type and must all accept the same four constructor arguments.
// Registering builds no page; a page is made when its creator is called, gets PanelFit installed
// while still unused, and is handed to the caller as a shared pointer. The resources have to be
// registered ahead of that, which is why it is the first step.
template<typename Page> ToolPageFactory::Creator creator()
{
    return [](std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link, IToolImagePage *imagePage,
              QWidget *parent) {
        // config and link arrive by value and are moved on, so the page takes over the creator's
        // references without another count change.
        auto page = std::make_shared<Page>(std::move(config), std::move(link), imagePage, parent);
        // The forms were drawn for a wider panel than the workspace's page column.
        PanelFit::install(page.get());
        return page;
    };
}

} // namespace

void registerToolPages()
{
    // The forms load their pictures (the pick buttons' icons among them) from this static library's resources while
    // they are set up: register them before any page is made.
    initFigurePagesResources();
    // The key is the tool type as an int, the same form in which the pages shown here store it in
    // tool_type. A new page needs its header above and one line in this list.
    ToolPageFactory::registerPage(int(XEnum::ToolType::EdgeCounter), creator<EdgeCounter>());
    ToolPageFactory::registerPage(int(XEnum::ToolType::EdgeHasOrNot), creator<EdgeHasOrNot>());
    ToolPageFactory::registerPage(int(XEnum::ToolType::WidthDetection), creator<WidthDetection>());
    // The class name does not always follow the type name. FigureCounter opens AlgFigureCounter,
    // so look pages up through this list and not by name.
    ToolPageFactory::registerPage(int(XEnum::ToolType::FigureCounter), creator<AlgFigureCounter>());
    ToolPageFactory::registerPage(int(XEnum::ToolType::FigureHasOrNot), creator<AlgFigureHasOrNot>());
    ToolPageFactory::registerPage(int(XEnum::ToolType::CircleHasOrNot), creator<CircleHasOrNot>());
    ToolPageFactory::registerPage(int(XEnum::ToolType::CircleLocate), creator<CircleLocate>());
    ToolPageFactory::registerPage(int(XEnum::ToolType::PositionCorrection), creator<PositionCorrection>());
    ToolPageFactory::registerPage(int(XEnum::ToolType::FigureDetect), creator<FigureDetect>());
    ToolPageFactory::registerPage(int(XEnum::ToolType::FigureLocate), creator<FigureLocate>());
    ToolPageFactory::registerPage(int(XEnum::ToolType::OffsetCompensation), creator<OffsetCompensation>());
    ToolPageFactory::registerPage(int(XEnum::ToolType::BlobHasOrNot), creator<BlobHasOrNot>());
    // Here the words are also in another order: ColorShapeAreaBlob is served by AlgColorBlobArea.
    ToolPageFactory::registerPage(int(XEnum::ToolType::ColorShapeAreaBlob), creator<AlgColorBlobArea>());
    ToolPageFactory::registerPage(int(XEnum::ToolType::ShapeFindCircle), creator<ShapeFindCircle>());
    ToolPageFactory::registerPage(int(XEnum::ToolType::CircleCorrect), creator<CircleCorrect>());
    ToolPageFactory::registerPage(int(XEnum::ToolType::ShapeFindLine), creator<ShapeFindLine>());
    ToolPageFactory::registerPage(int(XEnum::ToolType::LineCorrect), creator<LineCorrect>());
    // BlobCounter maps to ShapeCountBlob, not to be mixed up with ShapeFindBlob on the next line.
    ToolPageFactory::registerPage(int(XEnum::ToolType::BlobCounter), creator<ShapeCountBlob>());
    ToolPageFactory::registerPage(int(XEnum::ToolType::ShapeFindBlob), creator<ShapeFindBlob>());
    // BlobGrayArea maps to AlgBlobArea, the page without colour in its name.
    ToolPageFactory::registerPage(int(XEnum::ToolType::BlobGrayArea), creator<AlgBlobArea>());
    ToolPageFactory::registerPage(int(XEnum::ToolType::BlobClassification), creator<BlobClassification>());
    ToolPageFactory::registerPage(int(XEnum::ToolType::GrayClassification), creator<GrayClassification>());
    ToolPageFactory::registerPage(int(XEnum::ToolType::ColorRecognition), creator<ColorRecognition>());
    ToolPageFactory::registerPage(int(XEnum::ToolType::MultiClassification), creator<MultiClassification>());
    ToolPageFactory::registerPage(int(XEnum::ToolType::ScanCode), creator<ScanCode>());
    ToolPageFactory::registerPage(int(XEnum::ToolType::CharIdentify), creator<CharIdentify>());
}
