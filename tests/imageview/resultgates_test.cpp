// Which device results the view takes: display switch, tool editing, results without a list, previews.
#include "viewfixture.h"

#include <QPixmap>

namespace {

using kavrin::test::ViewFixture;

// The view and its pictures share this size, so the pixel (1, 1) that shownColour() reads lies
// inside the picture.
const QSize Size(16, 12);

QPixmap picture(QColor colour)
{
    QPixmap pixmap(Size);
    pixmap.fill(colour);
    return pixmap;
}

// Tag and OutputString carry the same string, so a test can tell from the drawn result, the stored
// content or the communication text which result was taken. The one list entry names tool "t1".
QJsonObject resultWithList(const QString &tag)
{
    return { { "Tag", tag },
             { "HasImage", "Yes" },
             { "OutputString", tag },
             { "ResultList", QJsonArray { QJsonObject { { "ToolUuid", "t1" } } } } };
}

class ResultGatesTest : public ViewFixture
{
protected:
    // Each test starts with a red picture and the result "first" already taken. A refused result
    // therefore shows as red and "first" still being there.
    void SetUp() override
    {
        makeView(Size);
        view->setParsedData({}, {}, picture(Qt::red), resultWithList("first"), {});
    }

    QColor shownColour() const { return view->currentImage().pixelColor(1, 1); }
    // Reads the result the next render would draw, so no test has to wait for the pool before
    // checking it.
    QString drawnTag() const { return view->takeRenderState().result.value("Tag").toString(); }
};

TEST_F(ResultGatesTest, displayOffIgnoresResultsAndClearsTheDrawnResult)
{
    PaintItem item;
    // The item also lands in the edit map, which the size check below counts. Switching the
    // display off empties the live map and leaves this one.
    view->setPaintItem("a-result-0", item, false);
    view->setResultShowStatus(false);
    EXPECT_TRUE(view->takeRenderState().result.isEmpty());
    EXPECT_TRUE(view->paintItemStore().live().isEmpty());
    EXPECT_EQ(view->paintItemStore().edit().size(), 1) << "the edit map stays";

    // While the display is off, the green picture is refused together with its result. The
    // picture, the stored content and the output text all keep the values of "first".
    view->setParsedData({}, {}, picture(Qt::green), resultWithList("second"), {});
    EXPECT_EQ(shownColour(), QColor(Qt::red));
    EXPECT_EQ(view->resultContent().value("Tag").toString(), "first");
    EXPECT_EQ(view->renderSettings().outputString, "first") << "the communication text stays";

    view->setResultShowStatus(true);
    view->setParsedData({}, {}, picture(Qt::green), resultWithList("second"), {});
    EXPECT_EQ(shownColour(), QColor(Qt::green));
}

TEST_F(ResultGatesTest, toolEditingTakesResultsOnlyWhileThePageAllowsIt)
{
    config->setIsToolEditing(true);
    // The flag is written straight into the config member, and the second half of the test expects
    // it to count for the very next result.
    config->m_showResultWhileEditing = false;
    view->setParsedData({}, {}, picture(Qt::green), resultWithList("second"), {});
    EXPECT_EQ(shownColour(), QColor(Qt::red));
    EXPECT_EQ(drawnTag(), "first");

    config->m_showResultWhileEditing = true;
    view->setParsedData({}, {}, picture(Qt::green), resultWithList("second"), {});
    EXPECT_EQ(shownColour(), QColor(Qt::green));
    EXPECT_EQ(drawnTag(), "second");
}

TEST_F(ResultGatesTest, whileAToolIsEditedAResultOfOtherToolsOnlyIsLeftOut)
{
    config->setIsToolEditing(true);
    config->m_showResultWhileEditing = true;
    // The braces, dash and capitals matter: the list below names the same tool as "ab12", and the
    // two must compare equal.
    view->setCurUuid("{AB-12}");
    // The previous tool's late test picture.
    view->setParsedData({}, {}, picture(Qt::green), resultWithList("late"), {});
    EXPECT_EQ(shownColour(), QColor(Qt::red));
    EXPECT_EQ(drawnTag(), "first");
    EXPECT_EQ(view->renderSettings().outputString, "first");

    // A result that holds the edited tool's entry, its uuid written otherwise, or an entry naming no tool.
    const QJsonArray lists[]
        = { QJsonArray { QJsonObject { { "ToolUuid", "t1" } }, QJsonObject { { "ToolUuid", "ab12" } } },
            QJsonArray { QJsonObject { { "ToolType", "MeasureTool" } } } };
    // The first list has the edited tool behind "t1", so one matching entry anywhere is enough.
    // The second has an entry without a ToolUuid, which must not count as another tool's.
    for (int i = 0; i < 2; ++i) {
        const QString tag = QStringLiteral("own %1").arg(i);
        QJsonObject content = resultWithList(tag);
        // insert() replaces the value already stored under the key, so the "t1" list of
        // resultWithList() is gone.
        content.insert("ResultList", lists[i]);
        view->setParsedData({}, {}, picture(Qt::green), content, {});
        EXPECT_EQ(drawnTag(), tag);
    }

    // Outside the tool editor every result is shown.
    config->setIsToolEditing(false);
    // This result names "t1" alone while "{AB-12}" is still the current uuid, so it is taken
    // because editing has ended.
    view->setParsedData({}, {}, picture(Qt::green), resultWithList("run"), {});
    EXPECT_EQ(drawnTag(), "run");
}

TEST_F(ResultGatesTest, resultWithoutListStillReplacesPictureAndResult)
{
    view->setParsedData({}, {}, picture(Qt::blue), QJsonObject { { "Tag", "bare" } }, {});
    EXPECT_EQ(shownColour(), QColor(Qt::blue));
    EXPECT_EQ(drawnTag(), "bare");
    EXPECT_EQ(view->resultContent().value("Tag").toString(), "bare");
    // A result without OutputString empties the text; "first" must not linger beside the new
    // picture.
    EXPECT_TRUE(view->renderSettings().outputString.isEmpty());
    EXPECT_TRUE(waitForRenders());
    EXPECT_FALSE(view->renderedPixmap().isNull());
}

class PreviewTest : public ViewFixture
{
protected:
    void SetUp() override
    {
        // The model given here is one for which previews are handled; the last test changes it to
        // "MXA" and expects plain results.
        makeView(Size, 1, "MZA");
        PaintItem roi;
        roi.shape = QJsonObject {
            { "Shape", "Rect" }, { "RoiLeftTopX", 1 }, { "RoiLeftTopY", 1 }, { "RoiWidth", 4 }, { "RoiHeight", 4 }
        };
        view->setPaintItem("t1-tool-roi", roi, false);
    }

    void take(const QJsonObject &content) { view->setParsedData({}, {}, picture(Qt::gray), content, {}); }
};

// Follows one item through the maps: live with a normal result, spare during both previews, live
// again after them. A swap on every preview result, rather than on entering and leaving, would
// bring the item back at "preview-2".
TEST_F(PreviewTest, previewWithoutImageDrawsTheLastPreviewAndRendersAgreeOnItems)
{
    take({ { "Tag", "live" }, { "HasImage", "Yes" } });
    EXPECT_EQ(view->paintItemStore().live().size(), 1);

    take({ { "Tag", "preview-1" }, { "IsPreview", true }, { "HasImage", "Yes" } });
    // Entering preview swaps the maps once; every render of that result draws the same items.
    const PaintItemMap first = view->takeRenderState().liveItems;
    const PaintItemMap second = view->takeRenderState().liveItems;
    EXPECT_TRUE(first.isEmpty());
    EXPECT_EQ(first.keys(), second.keys());
    EXPECT_EQ(view->paintItemStore().spare().size(), 1);

    take({ { "Tag", "preview-2" }, { "IsPreview", true }, { "HasImage", "No" } });
    // A preview without an image has nothing new to draw, so the drawn result stays at "preview-1"
    // while resultContent() already moves on to "preview-2".
    EXPECT_EQ(view->takeRenderState().result.value("Tag").toString(), "preview-1");
    EXPECT_EQ(view->resultContent().value("Tag").toString(), "preview-2");
    EXPECT_TRUE(view->takeRenderState().liveItems.isEmpty()) << "still in preview: no second swap";

    take({ { "Tag", "live-2" }, { "HasImage", "Yes" } });
    EXPECT_EQ(view->paintItemStore().live().size(), 1) << "leaving preview brings the items back";
}

TEST_F(PreviewTest, previewStateIsIgnoredForOtherModels)
{
    // The model changes after SetUp built the view, so the preview decision has to follow the
    // current device info.
    config->setDeviceInfo([] {
        DeviceInfo info;
        info.model = "MXA";
        return info;
    }());
    take({ { "Tag", "preview-1" }, { "IsPreview", true }, { "HasImage", "Yes" } });
    take({ { "Tag", "preview-2" }, { "IsPreview", true }, { "HasImage", "No" } });
    // For this model the missing image makes no difference: "preview-2" is drawn, and the item was
    // never swapped out of the live map.
    EXPECT_EQ(view->takeRenderState().result.value("Tag").toString(), "preview-2");
    EXPECT_EQ(view->paintItemStore().live().size(), 1);
}

} // namespace
