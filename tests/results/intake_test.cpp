// Result intake on the image page: the read-out line, link state, count, area, badge, measurements and NG keep.
#include "pagefixture.h"

using kavrin::test::PageFixture;

class IntakeTest : public PageFixture
{
protected:
    void SetUp() override { makePage(); }

    // Reads the picture on screen, which can differ from the last received one while an NG result
    // is kept.
    QColor shownPixel() const { return page->view()->currentPixmap().toImage().pixelColor(0, 0); }
};

TEST_F(IntakeTest, statusLineShowsTimingsAndPixelOrPlaceholders)
{
    const QString gap(8, QLatin1Char(' '));
    const struct
    {
        // The line shows the first value as total time, the third as algorithm time and the fourth
        // as capture time; 7 and 3 do not appear. A zero is shown as "--", as the third case does
        // for the algorithm time alone.
        ToolCost cost;
        bool pixel;
        QString line;
    } cases[] = {
        { ToolCost(), false,
          " 总体耗时: -- ms" + gap + "总算法耗时: -- ms" + gap + "采图耗时: -- ms" + gap + "RGB:- - -" + gap
              + "位置：-,-" },
        { ToolCost { 41, 7, 23, 12, 3 }, true,
          " 总体耗时: 41 ms" + gap + "总算法耗时: 23 ms" + gap + "采图耗时: 12 ms" + gap + "RGB:1 2 3" + gap
              + "位置：3,4" },
        { ToolCost { 41, 7, 0, 12, 3 }, false,
          " 总体耗时: 41 ms" + gap + "总算法耗时: -- ms" + gap + "采图耗时: 12 ms" + gap + "RGB:- - -" + gap
              + "位置：-,-" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        // Position and colour are sent in every case, but with the flag false the line must show
        // placeholders. All cases share one page, so the last one also checks that the pixel
        // values of the second are cleared.
        Q_EMIT page->view()->signalSenPosAndColor(QPoint(3, 4), QColor(1, 2, 3), c.pixel);
        page->setTimeCost(c.cost);
        auto *line = child<QLabel>("Label_FormImage");
        EXPECT_EQ(line->text(), c.line);
        EXPECT_TRUE(line->isVisible());
    }
}

TEST_F(IntakeTest, linkStateShowsOnlyWhileTheLinkIsDown)
{
    auto *state = child<QLabel>("label_runStatus");
    EXPECT_FALSE(state->isVisible());
    // 1 means that the link is down and 0 that it is up, while the bRunStatus property is the
    // other way round: true when up.
    page->slotChangeRunStatus(1);
    EXPECT_TRUE(state->isVisible());
    EXPECT_EQ(state->text(), QStringLiteral("网络断开,重连中..."));
    EXPECT_FALSE(state->property("bRunStatus").toBool());
    page->slotChangeRunStatus(0);
    EXPECT_FALSE(state->isVisible());
    EXPECT_TRUE(state->property("bRunStatus").toBool());
    // The text is updated even though the label is hidden by now.
    EXPECT_EQ(state->text(), QStringLiteral("网络连接正常"));
}

TEST_F(IntakeTest, countAndAreaLabelsFollowTheViewSignals)
{
    auto *count = child<QLabel>("ImageView_Result_No");
    // The count changes with the picture: when the view's render is on screen.
    Q_EMIT page->view()->signalShowResultNumber(0);
    Q_EMIT page->view()->signalRenderShown();
    EXPECT_TRUE(count->isVisible());
    EXPECT_EQ(count->text(), QStringLiteral("检测个数：0"));
    // Zero is a real count and is shown; -1 means that there is none and hides the label.
    Q_EMIT page->view()->signalShowResultNumber(-1);
    Q_EMIT page->view()->signalRenderShown();
    EXPECT_FALSE(count->isVisible());

    auto *area = child<QLabel>("ImageView_Result_area");
    // The area too changes with the picture.
    Q_EMIT page->view()->signalShowArea(0.5, 10);
    Q_EMIT page->view()->signalRenderShown();
    EXPECT_TRUE(area->text().isEmpty()) << "nothing before the first timing record";
    page->setTimeCost(ToolCost { 20, 0, 10, 5, 0 });
    // The signal is sent again after the timing record. When both areas are given the relative one
    // wins, so 0.5 is shown and 10 is not.
    Q_EMIT page->view()->signalShowArea(0.5, 10);
    Q_EMIT page->view()->signalRenderShown();
    EXPECT_EQ(area->text(), QStringLiteral(" 相对面积：0.5"));
    // A negative value means that the area is absent: without a relative area the absolute one is
    // shown, and without either the label is empty.
    Q_EMIT page->view()->signalShowArea(-1, 1234.5);
    Q_EMIT page->view()->signalRenderShown();
    EXPECT_EQ(area->text(), QStringLiteral(" 面积：1234.5"));
    Q_EMIT page->view()->signalShowArea(-1, -1);
    Q_EMIT page->view()->signalRenderShown();
    EXPECT_TRUE(area->text().isEmpty());
}

TEST_F(IntakeTest, badgeShowsOkNgAndTheKeptState)
{
    auto *badge = child<QLabel>("ImageView_OK_NG");
    page->updateOkNgResult(true);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->property("status").toString(), QStringLiteral("ok"));
    page->updateOkNgResult(false);
    EXPECT_EQ(badge->property("status").toString(), QStringLiteral("ng"));

    page->ngKeep()->setNgKeepEnabled(true);
    feed(30, false);
    // The result is OK, but with an NG picture kept the badge shows the third state instead of
    // "ok".
    page->updateOkNgResult(true);
    EXPECT_EQ(badge->property("status").toString(), QStringLiteral("ngKeep"));
    // Clearing hides the badge in the kept state too.
    page->clearResultLabels();
    EXPECT_FALSE(badge->isVisible());
}

TEST_F(IntakeTest, ngKeepSwitchAsksFirstAndKeepsTheNgPictureWhileOkResultsArrive)
{
    QString asked;
    // The provider captures this by reference, so setting it to 1 further down changes the reply
    // without installing a new provider.
    int answer = -1; // the user closes the question
    ModalExec::setAnswerProviderForTesting([&](const ModalRequest &request) {
        asked = request.text;
        return answer;
    });
    auto *keepSwitch = child<QRadioButton>("ngKeepRadioButton");
    keepSwitch->click();
    EXPECT_EQ(asked, QStringLiteral("打开NG保持功能,将在方案运行时常显示最新的NG图片。请确认是否继续操作。"));
    // The click checks the radio button before the question is answered, so the page has to
    // uncheck it when the user does not confirm.
    EXPECT_FALSE(keepSwitch->isChecked());
    EXPECT_FALSE(page->ngKeep()->isEnabled());

    answer = 1;
    keepSwitch->click();
    ASSERT_TRUE(page->ngKeep()->isEnabled());
    QSignalSpy taken(page.get(), &FormImage::signalGetResult);
    feed(50, false);
    feed(200, true);
    // Both results are taken in; keeping the NG picture affects what is shown, not what is
    // received.
    EXPECT_EQ(taken.count(), 2);
    EXPECT_EQ(shownPixel(), QColor(50, 50, 50)) << "the OK result must not replace the kept NG picture";
    EXPECT_EQ(CommonData::instance().getCurrentResultType(), 1) << "the received type is recorded all the same";
    // currentImage() follows the last received picture, grey 200, while the view still shows the
    // kept grey 50.
    EXPECT_EQ(page->currentImage().pixelColor(0, 0), QColor(200, 200, 200));

    // While suspended, an OK result of grey 120 reaches the view. After resuming, the next OK
    // result brings back grey 50, so suspending must not discard the kept picture.
    page->suspendNgKeep();
    feed(120, true);
    EXPECT_EQ(shownPixel(), QColor(120, 120, 120));
    page->resumeNgKeep();
    feed(130, true);
    EXPECT_EQ(shownPixel(), QColor(50, 50, 50));
}

TEST_F(IntakeTest, measurementListShowsNamesAsPlainText)
{
    // The first name contains markup on purpose: with Qt's automatic text format it would be drawn
    // as a bold x instead of as typed.
    page->updateMeasureResults({ { {}, 0, "<b>x</b>", true }, { {}, 0, "gap", false } }, true);
    auto *area = child<QWidget>("Measure_Result");
    EXPECT_TRUE(area->isVisible());
    EXPECT_EQ(area->size(), QSize(150, 100));
    QStringList names;
    for (QLabel *label : area->findChildren<QLabel *>()) {
        // The " :" ending picks out the name labels from the other labels of the list.
        if (label->text().endsWith(" :")) {
            names << label->text();
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        }
    }
    EXPECT_EQ(names, QStringList({ "<b>x</b> :", "gap :" }));
    page->updateMeasureResults({}, false);
    EXPECT_FALSE(area->isVisible());
}

TEST_F(IntakeTest, offlineResultsAreStoredPerImageAndShownWithRedAndBlueSwapped)
{
    page->slotEnterOfflineTestMode();
    QPixmap tile(8, 8);
    Q_EMIT page->signalOfflineImageOpened({ { "/pictures/a.png", tile, false } });
    // The image ID has to be set before its result arrives, because the result is stored under the
    // ID that is current at that moment.
    page->slotCurrentRunImageID(QStringLiteral("/pictures/a.png"));

    QImage red(page->imageSize(), QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    page->slotGetParsedData(red, QByteArray(), QJsonObject { { "n", 1 } }, QJsonArray(), false);
    const OfflineTestResult stored = page->offlineResults()->getTestResult("/pictures/a.png");
    // The false verdict is stored as type 0; the true one for the template picture below is stored
    // as 1.
    EXPECT_EQ(stored.resultType, 0);
    EXPECT_EQ(stored.result.value("n").toInt(), 1);
    EXPECT_EQ(page->thumbnailWidget()->tiles()[0]->resultText(), QStringLiteral("NG"));
    // The received red (255, 0, 0) appears as blue (0, 0, 255) for an offline image; the template
    // ID below is the exception and stays red.
    EXPECT_EQ(shownPixel(), QColor(0, 0, 255));

    page->slotCurrentRunImageID(FormImage::TemplateImageId);
    page->slotGetParsedData(red, QByteArray(), QJsonObject(), QJsonArray(), true);
    EXPECT_EQ(shownPixel(), QColor(255, 0, 0)) << "the template picture is shown as received";
    EXPECT_EQ(page->offlineResults()->getTestResult(FormImage::TemplateImageId).resultType, 1);
}

TEST_F(IntakeTest, pictureTextForTemplateRegistrationIsTheLastResultsBytesInBase64)
{
    const QImage picture(page->imageSize(), QImage::Format_RGB32);
    EXPECT_TRUE(page->currentImageData().isEmpty());
    // The length is given because the first byte is zero, where a plain C string would end. In
    // Base64 the bytes 00 FF 10 become "AP8Q" and "raw" becomes "cmF3".
    page->slotGetParsedData(picture, QByteArray("\x00\xff\x10raw", 6), QJsonObject(), QJsonArray(), true);
    EXPECT_EQ(page->currentImageData(), QStringLiteral("AP8QcmF3"));
    page->slotGetParsedData(picture, QByteArray(), QJsonObject(), QJsonArray(), true);
    EXPECT_TRUE(page->currentImageData().isEmpty()) << "a result without a picture leaves nothing to register";
}

namespace {

// Counts the style sheet changes and layout requests of the widgets it watches.
class RestyleCounter : public QObject
{
public:
    int restyles = 0;
    int layoutRequests = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // One style change may raise more than one of these events, so the total is not a number
        // of changes. It serves for the comparison with zero.
        if (event->type() == QEvent::StyleChange || event->type() == QEvent::Polish)
            ++restyles;
        if (event->type() == QEvent::LayoutRequest)
            ++layoutRequests;
        // The base class returns false, so the events are counted and still reach their widgets.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

TEST_F(IntakeTest, anUnchangedResultRestylesRebuildsAndLaysOutNothing)
{
    const QVector<MeaRes> measures { { {}, 0, "gap", true }, { {}, 0, "width", false } };
    // Feeds one complete result with the same values each time, so that from the second call on
    // the page has nothing to change.
    const auto oneResult = [&] {
        page->updateOkNgResult(true);
        page->updateMeasureResults(measures, true);
        page->setTimeCost(ToolCost { 20, 0, 10, 5, 0 });
        Q_EMIT page->view()->signalShowArea(-1, 1234.5);
        Q_EMIT page->view()->signalRenderShown();
        Q_EMIT page->view()->signalShowResultNumber(3);
        Q_EMIT page->view()->signalRenderShown();
        // Qt posts layout requests instead of sending them at once; they must be delivered here or
        // the counter would miss them.
        QCoreApplication::processEvents();
    };
    // The first result builds the rows and sets the styles, so it runs before the counter is
    // installed.
    oneResult();
    auto *list = child<QWidget>("Measure_Result");
    const QList<QLabel *> rows = list->findChildren<QLabel *>();
    ASSERT_FALSE(rows.isEmpty());

    RestyleCounter counter;
    // An event filter does not see the events of child widgets, so each label of interest is
    // watched itself.
    for (QWidget *watched : { static_cast<QWidget *>(page.get()), child<QWidget>("ImageView_OK_NG"),
                              child<QWidget>("ImageView_Result_area"), child<QWidget>("ImageView_Result_No"), list })
        watched->installEventFilter(&counter);
    for (int i = 0; i < 5; ++i)
        oneResult();
    EXPECT_EQ(counter.restyles, 0);
    EXPECT_EQ(counter.layoutRequests, 0);
    // The label pointers are compared, not their texts, so rows rebuilt with equal contents would
    // fail.
    EXPECT_EQ(list->findChildren<QLabel *>(), rows) << "the measurement list was rebuilt";

    // A changed verdict changes the badge's state; a changed list is rebuilt.
    page->updateOkNgResult(false);
    EXPECT_EQ(child<QLabel>("ImageView_OK_NG")->property("status").toString(), QStringLiteral("ng"));
    page->updateMeasureResults({ { {}, 0, "gap", false } }, true);
    // One measurement makes two labels. The list is read without processing events first, so the
    // labels of the old rows must be gone from it as soon as the update returns.
    EXPECT_EQ(list->findChildren<QLabel *>().size(), 2);
}
