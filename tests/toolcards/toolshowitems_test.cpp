// The tool result card: what it shows per tool kind, its debounced limits, clicks and result texts.
#include "model/configdata.h"
#include "toolcards/toolshowitems.h"
#include "widgets/doubleslider.h"
#include "widgets/editablenumberwidget.h"
#include "widgets/singleslider.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTranslator>
#include <QtTest/QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

namespace {

using Type = XEnum::ToolType;

class ToolCardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The picture size sets the largest area a tool can ask for: 1280 * 1024 = 1310720 pixels,
        // which the tests below expect as the maximum of the area editors.
        DeviceInfo info;
        info.img_width = 1280;
        info.img_height = 1024;
        config->setDeviceInfo(info);
    }

    // The tool is taken by value so that a missing uuid can be filled in without touching the
    // caller's record. Leaving out codePass stands for a code tool whose page has filed no
    // condition.
    std::unique_ptr<ToolShowItems> card(XStruct::ToolData tool, const CodePassCondition &codePass = {})
    {
        if (tool.Uuid.isEmpty())
            tool.Uuid = QStringLiteral("t1");
        return std::make_unique<ToolShowItems>(config, tool, codePass);
    }

    // The label is found by its object name, and findChild returns null when no child has it, so
    // renaming the label in the form breaks every test that reads the pass text.
    static QString tips(ToolShowItems &item) { return item.findChild<QLabel *>("label_tips")->text(); }

    // GoogleTest builds a new fixture for each test, so each one starts with its own
    // configuration. The cards of one test share it.
    std::shared_ptr<ConfigData> config = std::make_shared<ConfigData>(QStringLiteral("127.0.0.1"));
};

TEST_F(ToolCardTest, kindChoosesPageLimitsAndPassText)
{
    XStruct::ToolData counter;
    counter.Type = int(Type::BlobCounter);
    // The two pairs of limits go to different places: the condition, 1 and 10, makes up the pass
    // text, while the target numbers, 3 and 7, place the slider's handles. Different numbers show
    // at once if the pairs are mixed up.
    counter.CounterConditionLeft = 1;
    counter.CounterConditionRight = 10;
    counter.TargetNumLow = 3;
    counter.TargetNumHigh = 7;
    auto blobCounter = card(counter);
    EXPECT_EQ(blobCounter->currentPage(), ToolShowItems::DoubleSliderPage);
    EXPECT_EQ(tips(*blobCounter), "OK描述：1~10");
    auto *range = blobCounter->findChild<DoubleSlider *>();
    EXPECT_EQ(range->minimum(), 0);
    EXPECT_EQ(range->maximum(), 100);
    EXPECT_EQ(range->minValue(), 3);
    EXPECT_EQ(range->maxValue(), 7);

    XStruct::ToolData circle;
    circle.Type = int(Type::CircleHasOrNot);
    // The record holds its limits the wrong way round, 150 as the low one and 90 as the high one.
    // The card must put them in order, with the handles at 90 and 150.
    circle.RadiusThresholdLow = 150;
    circle.RadiusThresholdHigh = 90;
    auto circleCard = card(circle);
    EXPECT_EQ(circleCard->findChild<DoubleSlider *>()->minValue(), 90);
    EXPECT_EQ(circleCard->findChild<DoubleSlider *>()->maxValue(), 150);

    XStruct::ToolData presence;
    presence.Type = int(Type::BlobHasOrNot);
    auto blobPresence = card(presence);
    EXPECT_EQ(blobPresence->currentPage(), ToolShowItems::NumberEditorPage);
    const QList<EditableNumberWidget *> editors = blobPresence->findChildren<EditableNumberWidget *>();
    ASSERT_EQ(editors.size(), 2);
    EXPECT_EQ(editors[0]->maximum(), 1280 * 1024);
    EXPECT_EQ(editors[1]->maximum(), 10000000);

    XStruct::ToolData score;
    score.Type = int(Type::ShapeFindLine);
    // Both fields could feed a single slider. The line tool must take its score of 66, and the
    // similarity of 12 is there to expose a card that reads the other one.
    score.ScoreThreshold = 66;
    score.Similarity = 12;
    auto lineCard = card(score);
    EXPECT_EQ(lineCard->currentPage(), ToolShowItems::SingleSliderPage);
    EXPECT_EQ(lineCard->findChild<SingleSlider *>()->value(), 66);

    XStruct::ToolData code;
    code.Type = int(Type::ScanCode);
    auto codeCard = card(code);
    EXPECT_EQ(tips(*codeCard), "码存在OK");
    // The arguments are the mode, then the lowest and highest count. Mode 1 shows the range 2-5,
    // the unknown mode 7 with 1 and 1 changes nothing, and mode 0 goes back to the text for any
    // code at all.
    codeCard->setCodeResultText(1, 2, 5);
    EXPECT_EQ(tips(*codeCard), "码数量在2-5个范围内OK");
    codeCard->setCodeResultText(7, 1, 1);
    EXPECT_EQ(tips(*codeCard), "码数量在2-5个范围内OK");
    codeCard->setCodeResultText(0, 0, 0);
    EXPECT_EQ(tips(*codeCard), "码存在OK");
}

// Stands for an interface language chosen while the card is shown: every text of the card's context comes back with
// a tag in front.
class CardTaggingTranslator : public QTranslator
{
public:
    // Qt tells the application of a language change only when the installed translator is not
    // empty. A QTranslator that has loaded no file counts as empty, so without this override the
    // card would get no event.
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "ToolShowItems") != 0)
            return QString();
        return QStringLiteral("en:") + QString::fromUtf8(source);
    }
};

TEST_F(ToolCardTest, aCodeCardsPassTextFollowsALanguageChosenAfterItWasShown)
{
    XStruct::ToolData code;
    code.Type = int(Type::ScanCode);
    struct Case
    {
        const char *what;
        CodePassCondition filed; // by the tool's page before the card was made
        int resultMode; // -1: no result yet
        const char *shown; // after the switch
    };
    const Case cases[] = {
        { "no condition filed", {}, -1, "en:码存在OK" },
        { "a range filed by the page", { CodePassCondition::CountInRange, 3, 9 }, -1, "en:码数量在3-9个范围内OK" },
        { "a range from a result", {}, CodePassCondition::CountInRange, "en:码数量在2-5个范围内OK" },
        { "a result's unknown mode", { CodePassCondition::CountInRange, 3, 9 }, 7, "en:码数量在3-9个范围内OK" },
    };
    for (const Case &c : cases) {
        // The card is built before the translator is installed, so its first text is plain. Any
        // tag seen later must come from the card setting its text again.
        auto item = card(code, c.filed);
        if (c.resultMode >= 0)
            item->setCodeResultText(c.resultMode, 2, 5);
        CardTaggingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // On a language change QApplication posts an event to each top-level widget instead of
        // sending it at once. Delivering the posted event here lets the card renew its text before
        // it is read.
        QCoreApplication::sendPostedEvents(item.get(), QEvent::LanguageChange);
        const QString shown = tips(*item);
        // Removing the translator posts another language change. It is delivered while the card
        // still exists, and shown already holds the text that is checked, so going back to the
        // plain text does no harm.
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(item.get(), QEvent::LanguageChange);
        EXPECT_EQ(shown, QString::fromUtf8(c.shown)) << c.what;
    }
}

TEST_F(ToolCardTest, limitsOutsideTheSliderRangeShowAtItsEndsAndStayInTheRecord)
{
    // An area tool on the template picture: percentages 0 to 200, and a record holding pixel areas.
    XStruct::ToolData area;
    area.Type = int(Type::BlobGrayArea);
    // With the main image in use the tool gets the percentage slider. Both recorded areas, 8192
    // and 32768, lie above its end at 200, so both handles stand at 200 while toolData() must
    // still return the areas as they were filed.
    area.UseMainImage = true;
    area.AreaLow = 8192;
    area.AreaHigh = 32768;
    auto areaCard = card(area);
    auto *range = areaCard->findChild<DoubleSlider *>();
    EXPECT_EQ(range->minValue(), 200);
    EXPECT_EQ(range->maxValue(), 200);
    EXPECT_EQ(areaCard->toolData().AreaLow, 8192);
    EXPECT_EQ(areaCard->toolData().AreaHigh, 32768);

    XStruct::ToolData below;
    below.Type = int(Type::CircleLocate);
    // The edge slider runs from 1 to 255, so -5 is shown as 1.
    below.EdgeThreshold = -5;
    EXPECT_EQ(card(below)->findChild<SingleSlider *>()->value(), 1);

    // A counter whose right limit lies beyond what it searches for.
    XStruct::ToolData counter;
    counter.Type = int(Type::FigureCounter);
    // The search maximum is the slider's upper end. With 3 there, the left limit of 2 fits and
    // keeps its place, and the right limit of 4 is shown as 3.
    counter.CounterSearchMax = 3;
    counter.CounterConditionLeft = 2;
    counter.CounterConditionRight = 4;
    auto counterCard = card(counter);
    EXPECT_EQ(counterCard->findChild<DoubleSlider *>()->minValue(), 2);
    EXPECT_EQ(counterCard->findChild<DoubleSlider *>()->maxValue(), 3);
}

TEST_F(ToolCardTest, sliderReportsOnceAfterItStandsStillAndEditorsAtOnce)
{
    // The delay is set through a static method, so it is not tied to one card. It is passed again
    // as 0 at the end so that the 40 ms do not carry over into later tests.
    ToolShowItems::setSliderDelayForTesting(40);
    XStruct::ToolData counter;
    counter.Type = int(Type::BlobCounter);
    auto item = card(counter);
    QSignalSpy lows(item.get(), &ToolShowItems::signalSliderMinValueChanged);
    QSignalSpy highs(item.get(), &ToolShowItems::signalSliderMaxValueChanged);
    EXPECT_EQ(lows.count() + highs.count(), 0) << "building the card reports nothing";
    auto *range = item->findChild<DoubleSlider *>();
    // The three changes follow one another without returning to the event loop, well within the
    // delay. Each must start the wait anew, so that only the last value, 6, is reported.
    for (int value : { 4, 5, 6 })
        range->setMinValue(value);
    ASSERT_TRUE(lows.wait(1000));
    QTest::qWait(80); // the three changes are reported once: no second report within this time
    ASSERT_EQ(lows.count(), 1);
    EXPECT_EQ(lows.at(0).at(0).toDouble(), 6.0);

    XStruct::ToolData presence;
    presence.Type = int(Type::BlobHasOrNot);
    auto editorsCard = card(presence);
    QSignalSpy editorHighs(editorsCard.get(), &ToolShowItems::signalSliderMaxValueChanged);
    // The signal is emitted by hand, as if the user had entered 900 in the second editor, which
    // stands for the upper limit. The count is checked with no wait in between, so the card has to
    // pass the value on within the same call.
    Q_EMIT editorsCard->findChildren<EditableNumberWidget *>().at(1)->signalValueChanged(900);
    ASSERT_EQ(editorHighs.count(), 1);
    EXPECT_EQ(editorHighs.at(0).at(0).toInt(), 900);
    ToolShowItems::setSliderDelayForTesting(0);
}

TEST_F(ToolCardTest, clickNeedsReleaseWhereItWasPressedAndResultsShowScoreAndTime)
{
    XStruct::ToolData tool;
    tool.Type = int(Type::FigureCounter);
    auto item = card(tool);
    // A fixed size makes sure that both points used below lie inside the card.
    item->resize(390, 106);
    QSignalSpy clicks(item.get(), &ToolShowItems::signalItemClicked);
    // The first pair releases one pixel to the right of the press and must not count. The second
    // releases on the very spot and gives the one click.
    QTest::mousePress(item.get(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(item.get(), Qt::LeftButton, {}, QPoint(21, 20));
    EXPECT_EQ(clicks.count(), 0);
    QTest::mousePress(item.get(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(item.get(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(clicks.count(), 1);

    ToolRes result;
    result.ok = true;
    // For this kind of tool label_runtime shows the score, whatever its name suggests. The time
    // has a label of its own, lb_algorCost.
    result.currentScoreTimes.score = 8;
    item->updateResult(result);
    EXPECT_EQ(item->findChild<QLabel *>("label_runtime")->text(), "8");
    // The verdict reaches the badge and the score label as a dynamic property named "ok", so both
    // have to be updated together.
    EXPECT_TRUE(item->findChild<QWidget *>("widget_ok_ng")->property("ok").toBool());
    EXPECT_EQ(item->findChild<QLabel *>("label_runtime")->property("ok"), true);
    ToolCost cost;
    cost.algorCost = 123456;
    item->setTimeCost(cost);
    EXPECT_EQ(item->findChild<QLabel *>("lb_algorCost")->text(), "123456 ms")
        << "the whole time, never its last digits";

    QSignalSpy edits(item.get(), &ToolShowItems::signalEditItem);
    item->findChild<QPushButton *>("pb_item_show_edit")->click();
    EXPECT_EQ(edits.count(), 1);
}

// Counts the style sheet changes of the widgets it watches.
class RestyleCounter : public QObject
{
public:
    int restyles = 0;

protected:
    // The event is only counted and then left to the base class, which does not consume it, so the
    // watched widget still restyles as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange || event->type() == QEvent::Polish)
            ++restyles;
        return QObject::eventFilter(watched, event);
    }
};

TEST_F(ToolCardTest, aResultRestylesTheCardOnlyWhenItsVerdictChanges)
{
    XStruct::ToolData tool;
    tool.Type = int(Type::FigureCounter);
    auto item = card(tool);
    // Qt polishes a widget when it is first shown. Showing the card before the filters are
    // installed keeps those events out of the count.
    item->show();
    ToolRes result;
    result.ok = true;
    result.currentScoreTimes.score = 8;
    // The first result takes the card from no verdict to OK, which is a real change. It is applied
    // before the counting starts, so the count covers repeated verdicts only.
    item->updateResult(result);
    RestyleCounter counter;
    auto *badge = item->findChild<QWidget *>("widget_ok_ng");
    auto *score = item->findChild<QLabel *>("label_runtime");
    badge->installEventFilter(&counter);
    score->installEventFilter(&counter);
    for (int i = 0; i < 5; ++i) {
        // The score runs from 8 to 12 while the verdict stays OK. The label must follow it to 12
        // with no restyling at all, and neither may setOkNgStyle cause any when it repeats the
        // verdict.
        result.currentScoreTimes.score = 8 + i;
        item->updateResult(result);
        item->setOkNgStyle(QStringLiteral("OK"));
    }
    EXPECT_EQ(counter.restyles, 0);
    EXPECT_EQ(score->text(), "12");

    // A card that simply never restyled would pass the check above, so a changed verdict must
    // still reach the badge and the score.
    result.ok = false;
    item->updateResult(result);
    EXPECT_FALSE(badge->property("ok").toBool());
    EXPECT_EQ(score->property("ok"), false);
}

// One row per kind of card: the threshold page it shows, its pass text, and what its threshold control offers.
TEST_F(ToolCardTest, everyKindOfToolShowsItsOwnPageAndLimits)
{
    struct Case
    {
        Type type;
        int page;
        const char *tips; // null: the form's "存在即为OK"
        bool tipsShown;
        int low, high; // of the page's control: slider range or the editors' maxima
        int value; // the single slider's value, or the double slider's low handle; -1 not checked
        // An area tool takes its slider only when it works on the main image. Rows that set this
        // to false expect the two number editors instead.
        bool mainImage = true;
    };
    // Every number in this record is different, so the value a control shows tells which field it
    // was read from: 70 can only be Similarity, and 11 only WidthThresholdLeft.
    XStruct::ToolData base;
    base.CounterConditionLeft = 2;
    base.CounterConditionRight = 9;
    base.CounterSearchMax = 40;
    base.WidthThresholdLeft = 11;
    base.WidthThresholdRight = 33;
    base.Similarity = 70;
    base.EdgeThreshold = 120;
    base.ScoreThreshold = 55;
    base.Sensitivity = 30;
    base.TargetNumLow = 4;
    base.AreaLow = 6;
    base.GrayLow = 7;
    // The radius limits are reversed on purpose. The CircleHasOrNot row expects its low handle at
    // 8, the smaller of the two.
    base.RadiusThresholdLow = 12;
    base.RadiusThresholdHigh = 8;
    base.ConfidenceThreshold = 65;
    const int area = 1280 * 1024;
    // BlobGrayArea has two rows: on the main image it gets the double slider from 0 to 200, and
    // off it two editors that each go up to 1310720. A page of 3 with both limits 0 stands for a
    // tool that has no editors at all.
    const Case cases[] = {
        { Type::FigureCounter, 1, "OK描述：2~9", true, 1, 40, 2 },
        { Type::EdgeCounter, 1, "OK描述：2~9", true, 1, 40, 2 },
        { Type::WidthDetection, 1, "OK描述：11~33", true, 0, 200, 11 },
        { Type::ShapeFindBlob, 1, nullptr, true, 0, 100, 4 },
        { Type::BlobGrayArea, 1, nullptr, true, 0, 200, 6 },
        { Type::BlobGrayArea, 3, nullptr, true, area, area, -1, false },
        { Type::ColorShapeAreaBlob, 3, nullptr, true, area, area, -1, false },
        { Type::BlobHasOrNot, 3, nullptr, true, area, 10000000, -1 },
        { Type::FigureDetect, 0, nullptr, true, 0, 100, 70 },
        { Type::CircleCorrect, 0, nullptr, true, 1, 255, 120 },
        { Type::ShapeFindCircle, 0, nullptr, true, 0, 100, 55 },
        { Type::EdgeHasOrNot, 0, nullptr, true, 0, 100, 30 },
        { Type::CharIdentify, 0, nullptr, false, 0, 100, -1 },
        { Type::MeasureTool, 3, nullptr, true, 0, 0, -1 },
        { Type::StatusTool, 3, nullptr, true, 0, 0, -1 },
        { Type::BlobCounter, 1, "OK描述：2~9", true, 0, 100, 4 },
        { Type::BlobClassification, 1, nullptr, true, 0, 255, 7 },
        { Type::CircleHasOrNot, 1, nullptr, true, 0, 200, 8 },
        { Type::FigureLocate, 0, nullptr, true, 0, 100, 70 },
        { Type::MultiClassification, 0, nullptr, false, 0, 100, 65 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.type));
        XStruct::ToolData tool = base;
        tool.Type = int(c.type);
        tool.UseMainImage = c.mainImage;
        auto item = card(tool);
        // isVisible() is true only while the parents are shown as well, so the card must be on
        // screen before the visibility of its pass text can be checked.
        item->show();
        EXPECT_EQ(item->currentPage(), c.page);
        EXPECT_EQ(tips(*item), c.tips ? QString::fromUtf8(c.tips) : QStringLiteral("存在即为OK"));
        EXPECT_EQ(item->findChild<QLabel *>("label_tips")->isVisible(), c.tipsShown);
        // A language change sets the texts again and keeps the page and the pass text.
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers at once, and no translator is installed, so the renewed texts must
        // equal the earlier ones. A card that merely reloaded its form's texts would lose a pass
        // text such as "OK描述：2~9" here.
        QCoreApplication::sendEvent(item.get(), &change);
        EXPECT_EQ(item->currentPage(), c.page) << "after a language change";
        EXPECT_EQ(tips(*item), c.tips ? QString::fromUtf8(c.tips) : QStringLiteral("存在即为OK"))
            << "after a language change";
        EXPECT_EQ(item->findChild<QLabel *>("label_tips")->isVisible(), c.tipsShown) << "after a language change";
        if (c.page == ToolShowItems::DoubleSliderPage) {
            auto *range = item->findChild<DoubleSlider *>();
            EXPECT_EQ(range->minimum(), c.low);
            EXPECT_EQ(range->maximum(), c.high);
            EXPECT_EQ(range->minValue(), c.value);
        } else if (c.page == ToolShowItems::SingleSliderPage) {
            auto *slider = item->findChild<SingleSlider *>();
            EXPECT_EQ(slider->minimum(), c.low);
            EXPECT_EQ(slider->maximum(), c.high);
            // The character tool's row has -1 here, so its slider is checked for its range alone.
            if (c.value >= 0) {
                EXPECT_EQ(slider->value(), c.value);
            }
        } else {
            const QList<EditableNumberWidget *> editors = item->findChildren<EditableNumberWidget *>();
            // The measuring and status tools show the same page with no editors on it. The rest of
            // the loop body would index an empty list, so their rows end here.
            if (c.low == 0) {
                EXPECT_TRUE(editors.isEmpty()) << "only the area tools have editors";
                continue;
            }
            ASSERT_EQ(editors.size(), 2);
            EXPECT_EQ(editors[0]->maximum(), c.low);
            EXPECT_EQ(editors[1]->maximum(), c.high);
            // The editors start out locked, and one call must open both of them.
            EXPECT_FALSE(editors[0]->isEnabled());
            item->setThresholdWidgetEnabled(true);
            EXPECT_TRUE(editors[0]->isEnabled());
            EXPECT_TRUE(editors[1]->isEnabled());
        }
    }
}

TEST_F(ToolCardTest, showsTheCatalogueIconAndTheNameLiterally)
{
    XStruct::ToolData tool;
    tool.Type = int(Type::FigureHasOrNot);
    // By default QLabel guesses from the text whether it is markup, and would show this name as a
    // bold A. With the plain text format the user sees the name exactly as it was typed.
    tool.Name = QStringLiteral("<b>A</b>");
    auto item = card(tool);
    auto *name = item->findChild<QLabel *>("label_name");
    EXPECT_EQ(name->text(), "<b>A</b>");
    EXPECT_EQ(name->textFormat(), Qt::PlainText);
    const QPixmap icon = item->findChild<QLabel *>("label_pic")->pixmap(Qt::ReturnByValue);
    EXPECT_EQ(icon.size(), QSize(40, 40));

    XStruct::ToolData unlisted;
    // FigureLocate has no entry in the catalogue, so there is no icon to show and the label's
    // pixmap stays null.
    unlisted.Type = int(Type::FigureLocate);
    auto plain = card(unlisted);
    EXPECT_TRUE(plain->findChild<QLabel *>("label_pic")->pixmap(Qt::ReturnByValue).isNull());
}

TEST_F(ToolCardTest, resultsColourTheScoreWhereThePageShowsIt)
{
    struct Case
    {
        Type type;
        bool ok;
        const char *runtime; // label_runtime afterwards
        const char *colour;
    };
    // A null colour marks a page that does not show the score: the label keeps its text, empty or
    // "--", even though a score of 42 came in. The badge still has to take the verdict in those
    // rows.
    const Case cases[] = {
        { Type::BlobCounter, false, "42", "#FF5A5F" },
        { Type::FigureHasOrNot, true, "42", "#00ff00" },
        { Type::ShapeFindLine, true, "", nullptr },
        { Type::CharIdentify, true, "--", nullptr },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.type));
        XStruct::ToolData tool;
        tool.Type = int(c.type);
        auto item = card(tool);
        ToolRes result;
        result.ok = c.ok;
        result.currentScoreTimes.score = 42;
        item->updateResult(result);
        auto *runtime = item->findChild<QLabel *>("label_runtime");
        EXPECT_EQ(runtime->text(), QString::fromUtf8(c.runtime));
        if (c.colour) {
            // The digits are painted in the verdict's colour, and nowhere in the other one.
            runtime->resize(runtime->maximumWidth(), 20);
            const QImage face = runtime->grab().toImage();
            // A pixel matches when each channel is less than 40 away from the wanted colour, which
            // leaves room for the blended edges of the letters. The two verdict colours differ by
            // 255 in red, so no pixel can match both.
            const auto shows = [&face](const QColor &colour) {
                for (int y = 0; y < face.height(); ++y) {
                    for (int x = 0; x < face.width(); ++x) {
                        const QColor p = face.pixelColor(x, y);
                        if (std::abs(p.red() - colour.red()) < 40 && std::abs(p.green() - colour.green()) < 40
                            && std::abs(p.blue() - colour.blue()) < 40)
                            return true;
                    }
                }
                return false;
            };
            EXPECT_TRUE(shows(QColor(QLatin1String(c.colour))));
            EXPECT_FALSE(shows(QColor(QLatin1String(c.ok ? "#FF5A5F" : "#00ff00"))));
            EXPECT_EQ(runtime->property("ok").toBool(), c.ok);
        }
        EXPECT_EQ(item->findChild<QWidget *>("widget_ok_ng")->property("ok").toBool(), c.ok);
    }

    XStruct::ToolData presence;
    presence.Type = int(Type::BlobHasOrNot);
    auto editors = card(presence);
    ToolRes result;
    result.ok = true;
    result.currentScoreTimes.score = 512;
    editors->updateResult(result);
    // The presence tool shows its score on the editor page. The label is searched for by its text,
    // so the test does not depend on the label's name.
    const QList<QLabel *> labels = editors->findChild<QWidget *>("page_numEdit")->findChildren<QLabel *>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel *label) { return label->text() == "512"; }));
    editors->setOkNgStyle(QStringLiteral("NG"));
    EXPECT_EQ(editors->findChild<QWidget *>("widget_ok_ng")->property("ok"), false);
}

// The badge as the card shows it: a card that has had no result shows no verdict at all, and a verdict fills the
// badge's width in one piece of its colour, at the narrow and the wide card.
TEST_F(ToolCardTest, theBadgeShowsOnlyAVerdictThatCameAndShowsItWhole)
{
    // Red needs a red channel above 150 and green one below 60, so a pixel can never be counted
    // for both verdicts.
    const auto isRed = [](QRgb p) { return qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90; };
    const auto isGreen = [](QRgb p) { return qGreen(p) > 110 && qRed(p) < 60; };
    for (const int width : { 330, 460 }) {
        SCOPED_TRACE(width);
        XStruct::ToolData tool;
        tool.Type = int(Type::FigureHasOrNot);
        auto item = card(tool);
        item->resize(width, 106);
        item->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(item.get()));
        auto *badge = item->findChild<QWidget *>("widget_ok_ng");
        const auto badgePixels = [&] {
            // The picture is taken from the card and cut to the badge's place, so anything drawn
            // over the badge is in it too. Grabbing the badge alone would miss siblings that cover
            // it. mapTo turns the badge's corner into the card's coordinates.
            return item->grab(QRect(badge->mapTo(item.get(), QPoint(0, 0)), badge->size()))
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        const auto count = [](const QImage &image, auto colour) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    n += colour(image.pixel(x, y)) ? 1 : 0;
            return n;
        };
        const QImage before = badgePixels();
        EXPECT_EQ(count(before, isRed) + count(before, isGreen), 0) << "a verdict before any run";

        // NG comes first and OK second on the same card, so the second pass also proves that the
        // old colour gives way to the new one.
        for (const bool ok : { false, true }) {
            ToolRes result;
            result.ok = ok;
            item->updateResult(result);
            const QImage after = badgePixels();
            const auto colour = ok ? std::function<bool(QRgb)>(isGreen) : std::function<bool(QRgb)>(isRed);
            // Along a row above the edit button the colour runs unbroken from one edge to the other.
            const int y = 24;
            // A run begins at a coloured pixel whose left neighbour is not coloured. A row of off,
            // on, on, off, on has three coloured pixels in two runs, which would mean a badge in
            // two pieces.
            int runs = 0;
            bool inside = false;
            int coloured = 0;
            for (int x = 0; x < after.width(); ++x) {
                const bool on = colour(after.pixel(x, y));
                coloured += on ? 1 : 0;
                runs += on && !inside ? 1 : 0;
                inside = on;
            }
            EXPECT_EQ(runs, 1) << (ok ? "OK" : "NG") << " badge drawn in pieces";
            // At most 8 pixels of the row may lack the colour, so a badge 60 pixels wide needs at
            // least 52 coloured ones.
            EXPECT_GE(coloured, after.width() - 8) << (ok ? "OK" : "NG") << " badge narrower than its place";
        }
    }
}

} // namespace
