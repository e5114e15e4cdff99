// The region a tool searches stays drawn during its cycle test on the tool step: the tool's ROI items are hidden
// while the test runs, so the search area of each result, in the result's colour, is all that shows where the tool
// looked when it finds nothing.
#include "tooljourneyfixture.h"

#include "imageview/roigraphicsview.h"
#include "model/roidata.h"
#include "tooledit/tooleditpage.h"
#include "tooledit/toolsettingpage.h"
#include "tooledit/toolwidget.h"

#include <QDir>
#include <QJsonArray>
#include <QPushButton>

namespace kavrin::test {
namespace {

struct RegionCase
{
    XEnum::ToolType type;
    // A new blob tool opens on its extraction editor, which hides the test button until the user confirms a level.
    bool extraction;
};

void PrintTo(const RegionCase &c, std::ostream *out)
{
    *out << XEnum::toQString(c.type).toStdString();
}

class ToolTestRegionTest : public ToolJourneyTest, public ::testing::WithParamInterface<RegionCase>
{
protected:
    // A grey level picked in the middle of the tool's ROI and the extraction confirmed (fatal failures on the way).
    void confirmAnExtraction(RoiGraphicsView *view)
    {
        QPushButton *pick = shownButton("pushButton_pick_color_add");
        ASSERT_NE(pick, nullptr) << "no extraction editor on show";
        pick->click();
        const QSize size = responder->imageSize();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->mapFromScene(QPointF(size.width() / 2.0, size.height() / 2.0)));
        QPushButton *confirm = shownButton("pushButton_blob_area_edit_confirm");
        ASSERT_NE(confirm, nullptr);
        confirm->click();
        ASSERT_FALSE(confirm->isVisible()) << boxes.join('|').toStdString();
    }

    // The bounding box of the tool's own region, as the user set it; empty without one.
    static QRect toolRegion(const RoiGraphicsView *view)
    {
        XStruct::RoiDataList records;
        view->getRoiDataList(records);
        for (const XStruct::RoiData &record : records) {
            if (record.isExclude || record.isSearchArea)
                continue;
            const auto &p = record.shapeParams;
            if (record.shape == int(XEnum::RoiShape::Circle))
                return QRectF(p[0] - p[2], p[1] - p[2], 2 * p[2], 2 * p[2]).toRect();
            return QRectF(p[0], p[1], p[2], p[3]).toRect();
        }
        return QRect();
    }

    // Whether the NG colour of the edited tool lies within two pixels of the point.
    static bool ngNear(const QImage &picture, QPoint at)
    {
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const QPoint p = at + QPoint(dx, dy);
                if (!picture.rect().contains(p))
                    continue;
                const QRgb pixel = picture.pixel(p);
                if (qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60)
                    return true;
            }
        }
        return false;
    }

    // The corners of box at which the picture shows no NG colour: a found circle or blob inside the region does not
    // reach them, its search area's outline does.
    static QStringList cornersWithoutNg(const QImage &picture, const QRect &box)
    {
        QStringList missing;
        const QPoint corners[] = { box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight() };
        for (const QPoint &corner : corners) {
            if (!ngNear(picture, corner))
                missing << QStringLiteral("(%1, %2)").arg(corner.x()).arg(corner.y());
        }
        return missing;
    }
};

TEST_P(ToolTestRegionTest, anNgResultOfItsCycleTestShowsTheRegionItSearchedInTheNgColour)
{
    const RegionCase c = GetParam();
    const int type = int(c.type);
    ToolSettingPage *tools = addToolOnTheToolStep(type);
    ASSERT_NE(tools, nullptr) << boxes.join('|').toStdString();
    ToolEditPage *host = tools->toolEditor();
    ToolWidget *page = host->toolPage(type);
    ASSERT_NE(page, nullptr);
    RoiGraphicsView *view = viewOf(page);
    ASSERT_NE(view, nullptr);
    QPushButton *test = hostButton(host, "pushButton_test");
    ASSERT_NE(test, nullptr);
    if (c.extraction) {
        EXPECT_FALSE(test->isVisible());
        ASSERT_NO_FATAL_FAILURE(confirmAnExtraction(view));
    }
    const QRect region = toolRegion(view);
    ASSERT_FALSE(region.isEmpty());

    // The part is missing from the picture: the tool finds nothing there, and no code is read.
    responder->setTestsFindTheirTarget(false);
    responder->setDecodedCodes(QJsonArray());
    const QString uuid = host->editedToolData().Uuid;
    ASSERT_TRUE(QTest::qWaitFor([&] { return test->isVisible() && test->isEnabled(); }, 5000));
    test->click();
    QStringList missing;
    const bool shown = QTest::qWaitFor(
        [&] {
            const QJsonObject entry = view->resultContent().value("ResultList").toArray().at(0).toObject();
            if (!showsTheTool(uuid) || entry.value("Success").toString() != QLatin1String("NG"))
                return false;
            missing = cornersWithoutNg(view->renderedPixmap().toImage(), region);
            return missing.isEmpty();
        },
        8000);
    const QString folder = qEnvironmentVariable("KAVRIN_GALLERY_DIR");
    if (!folder.isEmpty()) {
        QDir().mkpath(QDir(folder).filePath("tooltestregion"));
        EXPECT_TRUE(window->grab().save(
            QDir(folder).filePath(QStringLiteral("tooltestregion/%1_ng_cycle.png").arg(XEnum::toQString(c.type)))));
    }
    EXPECT_TRUE(shown) << "no NG outline at " << missing.join(' ').toStdString() << " of the region at (" << region.x()
                       << ", " << region.y() << ") " << region.width() << " x " << region.height()
                       << boxes.join('|').toStdString();
    test->click();
}

using T = XEnum::ToolType;
const RegionCase regionCases[] = {
    { T::ScanCode, false },
    { T::ShapeFindCircle, false },
    { T::BlobCounter, true },
    { T::BlobGrayArea, true },
};
INSTANTIATE_TEST_SUITE_P(NewTool, ToolTestRegionTest, ::testing::ValuesIn(regionCases));

} // namespace
} // namespace kavrin::test
