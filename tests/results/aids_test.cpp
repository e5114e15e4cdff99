// Editing aids of the image page: the region histogram, the OCR item limit, the colour swatches and unlocking.
#include "pagefixture.h"

#include "results/roihistogram.h"

#include <QLineEdit>

using kavrin::test::PageFixture;

namespace {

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
    for (const auto &point : points) {
        if (point.second > 0)
            values.append(point.first);
    }
    return values;
}

} // namespace

TEST(RoiHistogram, countsGreyInsideTheToolRegion)
{
    QImage picture(100, 80, QImage::Format_RGB32);
    picture.fill(QColor(30, 30, 30));
    for (int y = 10; y < 50; ++y)
        for (int x = 20; x < 70; ++x)
            picture.setPixelColor(x, y, QColor(100, 100, 100));
    QImage red(100, 80, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));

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
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(peaks(roiHistogramPoints(c.picture, c.rois)), c.peaks);
    }
    EXPECT_TRUE(roiHistogramPoints(QImage(), {}).isEmpty());

    // The filled rectangle includes its edges: 31 × 21 pixels of grey 100, 651 × 230 / 256 = 584.9 → 585.
    const GrayHistogramPoints points = roiHistogramPoints(picture, { rectRoi(4, 25, 15, 30, 20) });
    EXPECT_EQ(points.first().first, 1) << "bin 0 holds the pixels outside the region";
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
    page->slotIsSelectableOcr(true, true);
    EXPECT_TRUE(add->isVisible());
    page->slotOcrLinesChanged(2);
    Q_EMIT page->view()->signalOcrItemCountChanged(39);
    EXPECT_TRUE(add->isEnabled());
    EXPECT_TRUE(add->toolTip().isEmpty());
    Q_EMIT page->view()->signalOcrItemCountChanged(40);
    EXPECT_FALSE(add->isEnabled());
    EXPECT_EQ(add->toolTip(), QStringLiteral("最多编辑40个字符"));

    auto *remove = child<QPushButton>("pushButton_delete");
    Q_EMIT page->view()->signalOcrSelectedItemChanged(1);
    EXPECT_TRUE(remove->isVisible());
    page->slotIsSelectableOcr(true, false);
    EXPECT_FALSE(add->isVisible());
    EXPECT_FALSE(remove->isVisible());
}

TEST_F(AidsTest, swatchesShowTheResultColourOnlyAfterATimedResult)
{
    auto *testSwatch = child<QLabel>("ImageView_Result_rgb")->parentWidget();
    page->setResultRgb(300, 0, 0);
    page->setTimeCost(ToolCost());
    EXPECT_FALSE(testSwatch->isVisible()) << "no timing record yet";
    page->setTimeCost(ToolCost { 10, 0, 5, 2, 0 });
    EXPECT_TRUE(testSwatch->isVisible());
    EXPECT_EQ(child<QLabel>("ImageView_Result_rgb")->styleSheet(),
              QStringLiteral("border-width: 1px;border-style: solid;border-color: rgb(120, 120, 120);"));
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
    config->setAuthorityInfo(authority);
    auto *lock = child<QPushButton>("pushButton_lock");
    Q_EMIT config->signalIsOpenLock(true);
    EXPECT_TRUE(lock->isVisible());
    Q_EMIT config->signalIsLocked(true);
    EXPECT_TRUE(lock->isChecked());
    Q_EMIT config->signalIsLocked(false);
    EXPECT_TRUE(lock->isChecked()) << "only the user unlocks";

    // The user types a wrong password, then closes the dialog.
    QString note;
    ModalExec::setAnswerProviderForTesting([&](const ModalRequest &request) {
        request.dialog->findChild<QLineEdit *>("lineEdit_password")->setText("wrong1");
        request.dialog->findChild<QPushButton *>("pushButton_ok")->click();
        note = request.dialog->findChild<QLabel *>("label_note")->text();
        request.dialog->findChild<QPushButton *>("pb_close")->click();
        return 0;
    });
    lock->click();
    EXPECT_EQ(note, QStringLiteral("密码错误,请重新输入"));
    EXPECT_TRUE(lock->isChecked());
    EXPECT_EQ(lock->toolTip(), QStringLiteral("解锁"));

    ModalExec::setAnswerProviderForTesting([&](const ModalRequest &request) {
        EXPECT_TRUE(request.dialog->findChild<QLineEdit *>("lineEdit_password")->text().isEmpty());
        request.dialog->findChild<QLineEdit *>("lineEdit_password")->setText("abc123");
        request.dialog->findChild<QPushButton *>("pushButton_ok")->click();
        return 1;
    });
    lock->click();
    EXPECT_FALSE(lock->isChecked());
    EXPECT_EQ(lock->toolTip(), QStringLiteral("锁定"));
}
