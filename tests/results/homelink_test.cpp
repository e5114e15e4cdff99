// The home page reaches the image page by name: every name it uses must find the real page.
#include "pagefixture.h"

#include "home/imagepagelink.h"

#include <QCheckBox>
#include <QTimer>

using kavrin::test::PageFixture;

namespace {

class HomeLinkTest : public PageFixture
{
protected:
    void SetUp() override { makePage(); }
};

} // namespace

TEST_F(HomeLinkTest, everySignalTheHomePageListensToIsFound)
{
    const ImagePageLink link(page.get());
    // The SIGNAL macro turns each signature into a string with a leading digit, which is why the
    // failure messages print from the second character on. A signature that differs from the
    // page's own is not found at run time, and the compiler does not notice.
    const char *names[] = {
        SIGNAL(signalEnterOfflineTestMode()),
        SIGNAL(signalExitOfflineTestMode()),
        SIGNAL(signalOfflineImageChanged(QVector<OfflineImageInfo>)),
        SIGNAL(signalOfflineImageSelectedInMainPage()),
        SIGNAL(signalCurrentRunImageID(QString)),
    };
    // One stopped timer per signal: the signal starts it.
    std::vector<std::unique_ptr<QTimer>> heard;
    for (const char *signal : names) {
        heard.push_back(std::make_unique<QTimer>());
        heard.back()->setInterval(60000);
        // A Qt slot may take fewer arguments than the signal, so start() can listen to all five
        // signals whatever they carry. With an interval of a minute, a started timer is still
        // active when it is checked.
        EXPECT_TRUE(link.connectFrom(signal, heard.back().get(), SLOT(start()))) << signal + 1;
    }
    // The mode signals come from the page's own slots, entering before leaving. The two signals
    // emitted directly below test the connection alone.
    page->slotEnterOfflineTestMode();
    page->slotExitOfflineTestMode();
    Q_EMIT page->signalOfflineImageChanged({});
    Q_EMIT page->signalOfflineImageSelectedInMainPage();
    page->slotCurrentRunImageID(QStringLiteral("a.png"));
    for (size_t i = 0; i < heard.size(); ++i)
        EXPECT_TRUE(heard[i]->isActive()) << names[i] + 1;
}

TEST_F(HomeLinkTest, everySlotTheHomePageCallsIsReached)
{
    const ImagePageLink link(page.get());

    // Slots the home page connects its own signals to.
    QPushButton enter;
    QPushButton leave;
    QCheckBox hasScheme;
    // The connections are asserted because the clicks below would have no effect without them.
    ASSERT_TRUE(link.connectTo(&enter, SIGNAL(clicked()), SLOT(slotEnterOfflineTestMode())));
    ASSERT_TRUE(link.connectTo(&leave, SIGNAL(clicked()), SLOT(slotExitOfflineTestMode())));
    enter.click();
    EXPECT_TRUE(page->isOfflineTestMode());
    leave.click();
    EXPECT_FALSE(page->isOfflineTestMode());
    ASSERT_TRUE(link.connectTo(&hasScheme, SIGNAL(toggled(bool)), SLOT(slotHasScheme(bool))));
    // A new check box is unchecked, so this is a real change and toggled(true) is emitted.
    hasScheme.setChecked(true);
    EXPECT_TRUE(child<QPushButton>("loadOfflineImagePushButton")->isVisible());

    // Operations the home page invokes.
    auto *badge = child<QLabel>("ImageView_OK_NG");
    // Q_ARG passes the type's name along with the value, and it has to match the parameter type of
    // the page's method for the call to be found.
    ASSERT_TRUE(link.invoke("updateOkNgResult", Q_ARG(bool, false)));
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->property("status").toString(), QStringLiteral("ng"));

    MeaRes gap;
    gap.measureName = QStringLiteral("gap");
    gap.success = true;
    auto *measures = child<QWidget>("Measure_Result");
    ASSERT_TRUE(link.invoke("updateMeasureResults", Q_ARG(QVector<MeaRes>, { gap }), Q_ARG(bool, true)));
    EXPECT_TRUE(measures->isVisible());
    QStringList texts;
    for (QLabel *label : measures->findChildren<QLabel *>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("gap :"))) << texts.join('|').toStdString();
    ASSERT_TRUE(link.invoke("setMeasureResultVisible", Q_ARG(bool, false)));
    EXPECT_FALSE(measures->isVisible());

    ASSERT_TRUE(link.invoke("setThumbnailWidgetEnable", Q_ARG(bool, false)));
    EXPECT_FALSE(child<QPushButton>("loadOfflineImagePushButton")->isEnabled());
    // The template tile ignores the mouse, while the load button is disabled.
    EXPECT_TRUE(page->templateTile()->testAttribute(Qt::WA_TransparentForMouseEvents));

    // NG keep on, an NG result kept; the home page drops it before a cyclic offline run and lets the
    // processor take up its state again before a single one.
    page->ngKeep()->setNgKeepEnabled(true);
    feed(10, false);
    ASSERT_TRUE(page->ngKeep()->isKeeping());
    ASSERT_TRUE(link.invoke("clearNgKeep"));
    EXPECT_FALSE(page->ngKeep()->isKeeping());
    // An OK result after the drop must be shown as itself; the NG result of grey 10 may not
    // return.
    feed(20, true);
    EXPECT_FALSE(page->ngKeep()->showedKept()) << "the dropped NG result is not shown again";
    feed(30, false);
    // The processor is reset after a new NG result, then updateNgKeep has to bring the keeping
    // state back without another result being fed.
    page->ngKeep()->reset();
    ASSERT_TRUE(link.invoke("updateNgKeep"));
    EXPECT_TRUE(page->ngKeep()->isKeeping());

    // Only the lookup by name is tested here: the return value tells that the method was found and
    // called.
    EXPECT_TRUE(link.invoke("setCurUuid", Q_ARG(QString, QStringLiteral("tool-1"))));
    EXPECT_TRUE(link.invoke("startAutoContinuousSave"));
    EXPECT_FALSE(page->isSaving()) << "automatic saving is off";
}
