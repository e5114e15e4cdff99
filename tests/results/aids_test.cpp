// Editing aids of the image page: the region histogram, the OCR and multi-class item limits, the colour swatches and
// unlocking.
#include "pagefixture.h"

#include "core/utils_image.h"
#include "model/listlimits.h"
#include "model/ocrdata_json.h"
#include "model/roidata_json.h"
#include "results/roihistogram.h"

#include <QLineEdit>

using kavrin::test::PageFixture;

namespace {

// The tests here pass shape 4 for an axis-parallel rectangle and 0 for a rotated one; both read x,
// y, width and height from the first four parameters. The other parameters keep RoiData's
// defaults.
XStruct::RoiData rectRoi(int shape, double x, double y, double w, double h, bool exclude = false)
{
    XStruct::RoiData roi;
    roi.shape = shape;
    roi.isExclude = exclude;
    roi.shapeParams[0] = x;
    roi.shapeParams[1] = y;
    roi.shapeParams[2] = w;
    roi.shapeParams[3] = h;
    return roi;
}

// The grey values with a non-zero count.
QVector<int> peaks(const GrayHistogramPoints &points)
{
    QVector<int> values;
    // The order of the points is kept, so a comparison with { 30, 100 } also requires grey 30 to
    // come before grey 100.
    for (const auto &point : points) {
        if (point.second > 0)
            values.append(point.first);
    }
    return values;
}

} // namespace

TEST(RoiHistogram, countsGreyInsideTheToolRegion)
{
    // The grey 100 block covers x 20 to 69 and y 10 to 49. The test region, 25 to 55 by 15 to 35,
    // lies wholly inside it, so a count at grey 30 would mean that pixels outside the region were
    // taken in.
    QImage picture(100, 80, QImage::Format_RGB32);
    picture.fill(QColor(30, 30, 30));
    for (int y = 10; y < 50; ++y)
        for (int x = 20; x < 70; ++x)
            picture.setPixelColor(x, y, QColor(100, 100, 100));
    QImage red(100, 80, QImage::Format_RGB32);
    // The weights decide the expected grey: 0.299 × 255 = 76.2 gives 76, while Qt's qGray weights
    // red by 11/32 and would give 87.
    red.fill(QColor(255, 0, 0));
    // The same picture as a grey sensor's result shows it: over the received bytes.
    QByteArray received(100 * 80, char(30));
    // One byte is one pixel and a row is 100 bytes, so row 10 is changed from byte 1020 to 1069.
    // Replacing 50 bytes by 50 keeps the array's length.
    for (int y = 10; y < 50; ++y)
        received.replace(y * 100 + 20, 50, QByteArray(50, char(100)));
    // The height is passed before the width. The received bytes live until the end of the test, so
    // they outlast every copy of this image in the table below.
    const QImage sensorGrey = Utils::greyImageSharing(received, 80, 100);

    const struct
    {
        const char *name;
        QImage picture;
        XStruct::RoiDataList rois;
        QVector<int> peaks;
    } cases[] = {
        { "axis-parallel rectangle over grey 100", picture, { rectRoi(4, 25, 15, 30, 20) }, { 100 } },
        { "rotated rectangle over grey 100", picture, { rectRoi(0, 25, 15, 30, 20) }, { 100 } },
        { "only an exclude region: the whole picture", picture, { rectRoi(4, 25, 15, 30, 20, true) }, { 30, 100 } },
        { "no regions: the whole picture", picture, {}, { 30, 100 } },
        { "a pure red picture is grey 76", red, {}, { 76 } },
        { "a grey sensor's picture, rotated rectangle", sensorGrey, { rectRoi(0, 25, 15, 30, 20) }, { 100 } },
        { "a grey sensor's picture, no regions", sensorGrey, {}, { 30, 100 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(peaks(roiHistogramPoints(c.picture, c.rois)), c.peaks);
    }
    // A null picture gives no points at all, rather than a list of zero counts.
    EXPECT_TRUE(roiHistogramPoints(QImage(), {}).isEmpty());

    // The filled rectangle includes its edges: 31 × 21 pixels of grey 100, 651 × 230 / 256 = 584.9 → 585.
    const GrayHistogramPoints points = roiHistogramPoints(picture, { rectRoi(4, 25, 15, 30, 20) });
    EXPECT_EQ(points.first().first, 1) << "bin 0 holds the pixels outside the region";
    // The list starts at grey 1, so index 99 is grey 100.
    EXPECT_EQ(points[99].second, 585u);
}

class AidsTest : public PageFixture
{
protected:
    void SetUp() override { makePage(); }
};

TEST_F(AidsTest, addButtonStopsAtTwentyOcrItemsPerLine)
{
    auto *add = child<QPushButton>("pushButton_add");
    // The second argument decides whether the add button is shown: true shows it here, false hides
    // it at the end of the test.
    page->slotIsSelectableOcr(true, true);
    EXPECT_TRUE(add->isVisible());
    page->slotOcrLinesChanged(2);
    // Two lines at twenty items each give a limit of 40. With 39 items there is room for one more;
    // at 40 the button is disabled and its tooltip names the limit.
    Q_EMIT page->view()->signalOcrItemCountChanged(39);
    EXPECT_TRUE(add->isEnabled());
    EXPECT_TRUE(add->toolTip().isEmpty());
    Q_EMIT page->view()->signalOcrItemCountChanged(40);
    EXPECT_FALSE(add->isEnabled());
    EXPECT_EQ(add->toolTip(), QStringLiteral("最多编辑40个字符"));

    auto *remove = child<QPushButton>("pushButton_delete");
    Q_EMIT page->view()->signalOcrSelectedItemChanged(1);
    EXPECT_TRUE(remove->isVisible());
    // The view has not taken back its selection, yet the delete button must disappear together
    // with the add button.
    page->slotIsSelectableOcr(true, false);
    EXPECT_FALSE(add->isVisible());
    EXPECT_FALSE(remove->isVisible());
}

TEST_F(AidsTest, swatchesShowTheResultColourOnlyAfterATimedResult)
{
    auto *testSwatch = child<QLabel>("ImageView_Result_rgb")->parentWidget();
    // 300 is outside the 0 to 255 range of a colour component, and the style sheet expected below
    // holds a border only, with no background colour.
    page->setResultRgb(300, 0, 0);
    // A default ToolCost counts as no timing, so the swatch stays hidden although a result colour
    // has been set.
    page->setTimeCost(ToolCost());
    EXPECT_FALSE(testSwatch->isVisible()) << "no timing record yet";
    page->setTimeCost(ToolCost { 10, 0, 5, 2, 0 });
    EXPECT_TRUE(testSwatch->isVisible());
    EXPECT_EQ(child<QLabel>("ImageView_Result_rgb")->styleSheet(),
              QStringLiteral("border-width: 1px;border-style: solid;border-color: rgb(120, 120, 120);"));
    // Colour picking hides the swatch even though the timed result is still the current one.
    page->setColorPickingActive(true);
    page->refreshStatusLabels();
    EXPECT_FALSE(testSwatch->isVisible());
}

TEST_F(AidsTest, unlockingNeedsTheSensorPassword)
{
    AuthorityInfo authority;
    authority.IsOpenLock = true;
    authority.Password = QStringLiteral("abc123");
    authority.IsLocked = true;
    // The record is stored before the lock button is clicked, because the password typed later has
    // to match the one in it.
    config->setAuthorityInfo(authority);
    auto *lock = child<QPushButton>("pushButton_lock");
    Q_EMIT config->signalIsOpenLock(true);
    EXPECT_TRUE(lock->isVisible());
    Q_EMIT config->signalIsLocked(true);
    EXPECT_TRUE(lock->isChecked());
    // The two reports are not handled alike: "locked" checks the button, "unlocked" leaves it as
    // it is. If both were followed, a config signal could unlock the page without the password.
    Q_EMIT config->signalIsLocked(false);
    EXPECT_TRUE(lock->isChecked()) << "only the user unlocks";

    // The user types a wrong password, then closes the dialog.
    QString note;
    // The provider stands in for the user and runs within lock->click(), so the note is filled
    // when that call returns.
    ModalExec::setAnswerProviderForTesting([&](const ModalRequest &request) {
        request.dialog->findChild<QLineEdit *>("lineEdit_password")->setText("wrong1");
        request.dialog->findChild<QPushButton *>("pushButton_ok")->click();
        // The note is read between the two clicks, after the password has been refused and before
        // the dialog is closed.
        note = request.dialog->findChild<QLabel *>("label_note")->text();
        request.dialog->findChild<QPushButton *>("pb_close")->click();
        return 0;
    });
    lock->click();
    EXPECT_EQ(note, QStringLiteral("密码错误,请重新输入"));
    // A click toggles a checkable button by itself, so after a refused password the page has to
    // restore the checked state. The tooltip names what the next click would do: unlock while
    // locked, lock while unlocked.
    EXPECT_TRUE(lock->isChecked());
    EXPECT_EQ(lock->toolTip(), QStringLiteral("解锁"));

    ModalExec::setAnswerProviderForTesting([&](const ModalRequest &request) {
        // The wrong password from the first attempt must not be left in the field.
        EXPECT_TRUE(request.dialog->findChild<QLineEdit *>("lineEdit_password")->text().isEmpty());
        request.dialog->findChild<QLineEdit *>("lineEdit_password")->setText("abc123");
        request.dialog->findChild<QPushButton *>("pushButton_ok")->click();
        return 1;
    });
    lock->click();
    EXPECT_FALSE(lock->isChecked());
    EXPECT_EQ(lock->toolTip(), QStringLiteral("锁定"));
}

// The image page's "+" adds character boxes for a character-reading tool and sample regions for a multi-class tool.
// It stops where the record's readers stop, so that every item it made is read back from the saved record.
TEST_F(AidsTest, theAddButtonStopsEachKindOfItemWhereTheSavedRecordIsStillReadBackWhole)
{
    const struct
    {
        const char *what;
        XEnum::ToolType tool;
        int limit;
        QString refusal;
    } cases[] = {
        { "character boxes of five read lines", XEnum::ToolType::CharIdentify, XStruct::MaxOcrCharacterBoxes,
          QStringLiteral("最多编辑%1个字符").arg(XStruct::MaxOcrCharacterBoxes) },
        { "sample regions of a multi-class tool", XEnum::ToolType::MultiClassification, XStruct::MaxMultiClassRegions,
          QStringLiteral("最多编辑%1个区域").arg(XStruct::MaxMultiClassRegions) },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh page, so items added for one tool do not count towards the
        // other's limit. The button is looked up afterwards because it belongs to the new page.
        makePage();
        auto *add = child<QPushButton>("pushButton_add");
        config->setViewToolType(int(c.tool));
        const bool ocr = c.tool == XEnum::ToolType::CharIdentify;
        if (ocr) {
            // The limit grows with the number of lines, as tested above, so the largest line count
            // is set before the clicking starts.
            page->slotOcrLinesChanged(XStruct::MaxOcrReadLines);
            page->slotIsSelectableOcr(true, true);
        } else {
            page->slotIsSelectableMultiCls(true, true);
        }
        ASSERT_TRUE(add->isVisible());
        // A button that stops correctly ends the loop after exactly c.limit clicks. The guard
        // allows one click more, so a button that never stops fails the checks below instead of
        // looping forever.
        for (int guard = 0; add->isEnabled() && guard <= c.limit; ++guard)
            add->click();
        // Clicking a disabled button does nothing in Qt, so the item count below must still be the
        // limit.
        add->click();
        EXPECT_FALSE(add->isEnabled());
        EXPECT_EQ(add->toolTip(), c.refusal);

        XStruct::RoiDataList items;
        page->view()->getRoiDataList(items);
        ASSERT_EQ(items.size(), c.limit);
        XStruct::OcrData ocrData;
        // Only the list sizes matter for this round trip; the entries keep their default contents.
        ocrData.JudgmentParamList.resize(XStruct::MaxOcrReadLines);
        ocrData.TempleateInfoList.resize(items.size());
        bool changed = false;
        // A reader that cuts a long list would return fewer entries than were written. The sizes
        // show this; the changed flag is passed along but not checked.
        EXPECT_EQ(XStruct::roiDataListFromJson(XStruct::roiDataListToJson(items), changed).size(), c.limit);
        // This runs for the multi-class tool as well, so the OCR reader must also keep as many
        // template entries as that tool may have regions.
        const XStruct::OcrData read = XStruct::ocrDataFromJson(XStruct::ocrDataToJson(ocrData), changed);
        EXPECT_EQ(read.TempleateInfoList.size(), c.limit);
        EXPECT_EQ(read.JudgmentParamList.size(), XStruct::MaxOcrReadLines);

        // A record that names more read lines than the page offers gets no more boxes than are read back.
        if (ocr) {
            // At twenty boxes a line, four more lines would make room for 80 more boxes. The
            // button must stay disabled all the same, since the page already holds as many as the
            // reader returns.
            page->slotOcrLinesChanged(XStruct::MaxOcrReadLines + 4);
            page->slotIsSelectableOcr(true, true);
            EXPECT_FALSE(add->isEnabled());
        }
    }
}
