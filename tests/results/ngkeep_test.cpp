// NG keep and the offline result store: which result the page shows after each sequence of results.
#include "results/ngkeepprocessor.h"
#include "results/offlinetestresultmanager.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>

#include <functional>
#include <string>
#include <vector>

namespace {

// One result, recognisable in all three parts by its number.
struct Shown
{
    // A value of -1 means that the part is missing.
    int image = -1;
    int result = -1;
    int outputs = -1; // -2: empty outputs
};

// In an 8-bit grey image fill() writes n as the pixel value, so n has to lie within 0 to 255.
QImage pictureOf(int n)
{
    QImage image(2, 2, QImage::Format_Grayscale8);
    image.fill(n);
    return image;
}

// Passes one result through the processor and returns what comes out. The three parts and the
// verdict go in first, then updateKeepState() settles what is kept, and the parts are taken last.
Shown feed(NgKeepProcessor &keep, int n, bool ok, bool emptyOutputs = false)
{
    keep.setImage(pictureOf(n));
    keep.setResult(QJsonObject { { "n", n } });
    keep.setOutputs(emptyOutputs ? QJsonArray() : QJsonArray { n });
    keep.setCurrentResultOk(ok);
    keep.updateKeepState();
    const QJsonArray outputs = keep.takeOutputs();
    const QJsonObject result = keep.takeResult();
    const QImage image = keep.takeImage();
    // qGray() of a grey pixel returns its value unchanged, so the picture yields the very n it was
    // filled with. A result without "n" reads as -1.
    return { image.isNull() ? -1 : qGray(image.pixel(0, 0)), result.value("n").toInt(-1),
             outputs.isEmpty() ? -2 : outputs.at(0).toInt() };
}

// A step: the result n (OK or NG) is fed, or an operation runs (n = 0).
struct Step
{
    int n;
    bool ok;
    int expectedShown; // the number every part of the shown result carries
    // Runs ahead of the step's own result, so { 2, true, 1, switchOn } switches on first and then
    // feeds OK number 2. Null means no operation.
    std::function<void(NgKeepProcessor &)> before = nullptr;
};

struct Sequence
{
    std::string name;
    std::vector<Step> steps;
    // Compared with isKeeping() after the last step. It tells a switched-on processor that still
    // waits for an NG from one that holds one.
    bool keepingAtEnd;
};

// Each operation takes the processor as an argument, because every sequence runs on one of its
// own.
const auto switchOn = [](NgKeepProcessor &k) { k.setNgKeepEnabled(true); };
const auto suspend = [](NgKeepProcessor &k) { k.suspend(); };
const auto resume = [](NgKeepProcessor &k) { k.resume(); };
const auto resetKeep = [](NgKeepProcessor &k) { k.reset(); };

} // namespace

TEST(NgKeep, showsTheKeptNgTripleInPlaceOfOkResultsOnlyWhileKeeping)
{
    // In the second row NG 1 arrives while the switch is off. Switching on before OK 2 still
    // brings out NG 1, as it was the latest result. In the last row the latest result was OK 2, so
    // OK 3 shows as itself and keeping does not begin.
    const std::vector<Sequence> sequences {
        { "off: every result shows", { { 1, true, 1 }, { 2, false, 2 }, { 3, true, 3 } }, false },
        { "on after an NG: later OKs show that NG",
          { { 1, false, 1 }, { 2, true, 1, switchOn }, { 3, true, 1 } },
          true },
        { "on after an OK: waits for the next NG",
          { { 1, true, 1 }, { 2, true, 2, switchOn }, { 3, false, 3 }, { 4, true, 3 } },
          true },
        { "keeping: a newer NG replaces the kept one",
          { { 1, false, 1, switchOn }, { 2, false, 2 }, { 3, true, 2 } },
          true },
        { "suspended OK shows but is never kept",
          { { 1, false, 1, switchOn },
            { 2, true, 2, suspend },
            { 3, true, 1, resume },
            { 4, false, 4 },
            { 5, true, 4 } },
          true },
        { "reset: OK shows, keeping again only after an NG",
          { { 1, false, 1, switchOn }, { 2, true, 2, resetKeep }, { 3, true, 3 }, { 4, false, 4 }, { 5, true, 4 } },
          true },
        { "off: the kept result follows the last NG, not the OK after it",
          { { 1, false, 1 }, { 2, true, 2 }, { 3, false, 3 }, { 4, true, 3, switchOn } },
          true },
        { "on right after an OK: that OK is not kept",
          { { 1, false, 1 }, { 2, true, 2 }, { 3, true, 3, switchOn } },
          false },
    };
    for (const Sequence &sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        // A fresh processor keeps an NG of one sequence from showing up in the next.
        NgKeepProcessor keep;
        for (size_t i = 0; i < sequence.steps.size(); ++i) {
            const Step &step = sequence.steps[i];
            if (step.before)
                step.before(keep);
            const Shown shown = feed(keep, step.n, step.ok);
            SCOPED_TRACE("step " + std::to_string(i));
            // The parts are compared one by one, so a mixture of two results fails even if one
            // part is right.
            EXPECT_EQ(shown.image, step.expectedShown);
            EXPECT_EQ(shown.result, step.expectedShown);
            EXPECT_EQ(shown.outputs, step.expectedShown);
        }
        EXPECT_EQ(keep.isKeeping(), sequence.keepingAtEnd);
    }
}

TEST(NgKeep, anNgWithEmptyOutputsIsShownWholeByTheOkAfterIt)
{
    NgKeepProcessor keep;
    keep.setNgKeepEnabled(true);
    // NG 1 goes in without outputs and OK 2 with [2]. Taking the empty array for "nothing kept"
    // would let the 2 through beside the picture and result of NG 1.
    feed(keep, 1, false, true);
    const Shown shown = feed(keep, 2, true);
    EXPECT_EQ(shown.image, 1);
    EXPECT_EQ(shown.result, 1);
    EXPECT_EQ(shown.outputs, -2) << "the OK result's own outputs must not mix into the kept NG";
}

TEST(NgKeep, switchingOffLeavesKeepingAtOnce)
{
    NgKeepProcessor keep;
    keep.setNgKeepEnabled(true);
    feed(keep, 1, false);
    ASSERT_TRUE(keep.isKeeping());
    // Switching off takes effect without waiting for another result, and the OK fed next comes out
    // as itself.
    keep.setNgKeepEnabled(false);
    EXPECT_FALSE(keep.isKeeping());
    EXPECT_EQ(feed(keep, 2, true).result, 2);
}

TEST(OfflineTestResultManager, storesOneResultPerImageAndNothingForAnEmptyId)
{
    OfflineTestResultManager store;
    OfflineTestResult first;
    first.resultType = 0;
    first.result = QJsonObject { { "n", 1 } };
    OfflineTestResult second = first;
    second.resultType = 1;
    second.result = QJsonObject { { "n", 2 } };

    // An empty id is ignored, not stored under an empty key.
    store.addTestResult(QString(), first);
    EXPECT_EQ(store.count(), 0);
    store.addTestResult("/a.png", first);
    // The second result replaces the first under the same id: the count stays 1 and "n" reads 2.
    store.addTestResult("/a.png", second);
    EXPECT_EQ(store.count(), 1);
    EXPECT_EQ(store.getTestResult("/a.png").result.value("n").toInt(), 2);
    EXPECT_EQ(store.getTestResult("/a.png").resultType, 1);

    // Looking up an unknown id gives a result of type -1 with a null pixmap. The type cannot be 0
    // here, since 0 is the type of a stored result.
    const OfflineTestResult missing = store.getTestResult("/b.png");
    EXPECT_EQ(missing.resultType, -1);
    EXPECT_TRUE(missing.pixmap.isNull());
    store.removeTestResult("/a.png");
    EXPECT_EQ(store.getTestResult("/a.png").resultType, -1);
}
