// The sample entry dialog without exec: the input check and its messages, the label limit, what confirm returns and a
// second set of pictures replacing the rows.
#include "toolpages/ocraddsample.h"

#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

CharROI picture(int value, const std::string &label = {})
{
    // The whole picture has one grey, so reading its first pixel is enough to tell which picture
    // came back.
    return CharROI { cv::Mat(6, 4, CV_8UC1, cv::Scalar(value)), label };
}

class OcrAddSampleTest : public ::testing::Test
{
protected:
    OcrAddSampleTest()
    {
        // The dialog hands over its result by signal alone. The count shows whether confirm was
        // let through, and the copies outlive the emission.
        QObject::connect(&dialog, &OcrAddSample::signalUpdateSamples, &dialog,
                         [this](std::vector<CharROI> samples, QStringList inputs) {
                             ++emitted;
                             returned = std::move(samples);
                             returnedInputs = inputs;
                         });
    }

    QList<QLineEdit *> rows() const
    {
        QList<QLineEdit *> edits = dialog.findChildren<QLineEdit *>(QStringLiteral("lineEditObjectName"));
        // The "index" property gives the row order; the order of findChildren depends on the
        // object tree.
        std::sort(edits.begin(), edits.end(), [](QLineEdit *a, QLineEdit *b) {
            return a->property("index").toInt() < b->property("index").toInt();
        });
        return edits;
    }
    void type(int row, const QString &text)
    {
        // The rows are looked up anew on each call because setSamples replaces them. setText sends
        // only the text change, so the end of editing, which starts the input check, is emitted by
        // hand.
        rows().at(row)->setText(text);
        Q_EMIT rows().at(row)->editingFinished();
    }
    QLabel *warning() const { return dialog.findChild<QLabel *>(QStringLiteral("label_sampleTip")); }
    void confirm() { dialog.findChild<QPushButton *>(QStringLiteral("pushButton_confirm"))->click(); }
    void open(const std::vector<CharROI> &registered, int newPictures)
    {
        dialog.setCharRois(registered);
        std::vector<CharROI> crops;
        // The crops get greys 10, 20, 30 and so on, so a returned picture names its row.
        for (int i = 0; i < newPictures; ++i)
            crops.push_back(picture(10 * (i + 1)));
        dialog.setSamples(crops);
    }

    OcrAddSample dialog;
    int emitted = 0;
    std::vector<CharROI> returned;
    QStringList returnedInputs;
};

TEST_F(OcrAddSampleTest, refusedCharacterWarnsBlocksConfirmAndLeavesNothingBehind)
{
    open({ picture(1, "7") }, 2);
    type(0, "a");
    type(1, "b");
    // Row 0 already holds an accepted "a". The refusal must clear that too, so the input list
    // below starts with an empty string and not with "a".
    type(0, "#");
    EXPECT_TRUE(rows().at(0)->text().isEmpty());
    EXPECT_FALSE(warning()->isHidden());
    EXPECT_EQ(warning()->text(), QStringLiteral("输入仅支持英文0-9a-zA-Z.-:/！"));
    EXPECT_TRUE(rows().at(0)->styleSheet().contains("rgb(255,0,0)"));
    EXPECT_EQ(dialog.inputList(), QStringList({ "", "b" }));

    confirm(); // the warning blocks it
    EXPECT_EQ(emitted, 0);

    rows().at(1)->setText("c"); // a text change hides the warning; the input check then accepts it
    Q_EMIT rows().at(1)->editingFinished();
    EXPECT_TRUE(warning()->isHidden());
    confirm();
    ASSERT_EQ(emitted, 1);
    // The refused row gives no sample back: the registered one, then only row 2.
    ASSERT_EQ(returned.size(), 2u);
    EXPECT_EQ(returned[0].label, "7");
    EXPECT_EQ(returned[1].label, "c");
    // Grey 20 is the crop of the second row. The label "c" must stay with its own picture although
    // the row before it is left out.
    EXPECT_EQ(returned[1].image.at<uchar>(0, 0), 20);
    EXPECT_EQ(returnedInputs, QStringList({ "", "c" }));
}

TEST_F(OcrAddSampleTest, labelLimitCountsOnlySingleAllowedCharacters)
{
    // The allowed labels already fill the limit, so a single new one goes over it. They are all
    // the same "5", so samples are counted, not distinct labels.
    std::vector<CharROI> registered(OcrAddSample::SampleLimit, picture(1, "5"));
    // Neither counts against the limit.
    registered.push_back(picture(1, "ab"));
    registered.push_back(picture(1, "#"));
    open(registered, 1);
    type(0, "x");
    EXPECT_FALSE(warning()->isHidden());
    EXPECT_EQ(warning()->text(), QStringLiteral("已超过最大字符限制248！"));
    EXPECT_EQ(dialog.inputList(), QStringList({ "x" })); // the input is kept, confirm is blocked
    confirm();
    EXPECT_EQ(emitted, 0);

    // This shrinks the list from two above the limit to one below it: "ab", "#" and one "5" go,
    // and the fill value is not used. One new input then reaches the limit exactly, which is
    // allowed.
    registered.resize(OcrAddSample::SampleLimit - 1, picture(1, "5"));
    open(registered, 1);
    type(0, "x");
    EXPECT_TRUE(warning()->isHidden());
    confirm();
    EXPECT_EQ(emitted, 1);
}

TEST_F(OcrAddSampleTest, confirmReturnsRegisteredThenFilledRowsOrNothingWhenAllEmpty)
{
    open({ picture(1, "1"), picture(2, "2") }, 3);
    // The two registered samples alone are no reason to emit; at least one row has to be filled.
    confirm();
    EXPECT_EQ(emitted, 0);

    open({ picture(1, "1"), picture(2, "2") }, 3);
    type(0, "a");
    type(2, "Z");
    confirm();
    ASSERT_EQ(emitted, 1);
    // Two registered samples plus two filled rows. The empty middle row returns no sample but
    // keeps its place in the input list, so that list has three entries.
    ASSERT_EQ(returned.size(), 4u);
    EXPECT_EQ(returned[0].label, "1");
    EXPECT_EQ(returned[1].label, "2");
    EXPECT_EQ(returned[2].label, "a");
    EXPECT_EQ(returned[2].image.at<uchar>(0, 0), 10);
    EXPECT_EQ(returned[3].label, "Z");
    EXPECT_EQ(returned[3].image.at<uchar>(0, 0), 30);
    EXPECT_EQ(returnedInputs, QStringList({ "a", "", "Z" }));
}

TEST_F(OcrAddSampleTest, inputModeOneGivesRowsAnIntegerValidatorAfterwards)
{
    open({}, 1);
    // Without setInputMode a row takes free text; the validator is expected only on the rows built
    // after the mode is set.
    EXPECT_EQ(rows().at(0)->validator(), nullptr);
    dialog.setInputMode(1);
    open({}, 2);
    for (QLineEdit *row : rows())
        EXPECT_NE(qobject_cast<const QIntValidator *>(row->validator()), nullptr);
    EXPECT_EQ(rows().at(0)->maxLength(), 1);
}

TEST_F(OcrAddSampleTest, secondSetOfPicturesReplacesTheRows)
{
    open({ picture(1, "1") }, 3);
    // The text goes into the third row, which the next call removes. It must not turn up again in
    // the input list or in the result.
    type(2, "c");
    dialog.setSamples({ picture(99) });
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(dialog.inputList(), QStringList({ "" }));
    type(0, "q");
    confirm();
    ASSERT_EQ(emitted, 1);
    // setCharRois is not called again, so the registered "1" is still there: one registered sample
    // plus one from the new row.
    ASSERT_EQ(returned.size(), 2u);
    EXPECT_EQ(returned[1].label, "q");
    EXPECT_EQ(returned[1].image.at<uchar>(0, 0), 99);
}

} // namespace
