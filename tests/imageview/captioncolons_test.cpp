// The grab check for captions ended by a half-width colon in Japanese, on a label, a button, a table cell and the
// texts an image view draws.
#include "support/captioncolons.h"
#include "viewfixture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTranslator>
#include <QVBoxLayout>

#include <memory>

namespace kavrin::test {
namespace {

// The words of the Japanese translation the check goes by: the full-width separators of a caption and its value, the
// common one and the communication result line's own.
class WideSeparator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const bool common = QLatin1String(context) == QLatin1String("CaptionValue")
            && QLatin1String(source) == QLatin1String("%1: %2");
        const bool line = QLatin1String(context) == QLatin1String("CaptionValue")
            && QLatin1String(source) == QLatin1String("%1:%2");
        return common || line ? QStringLiteral("%1：%2") : QString();
    }
};

} // namespace

TEST(LookChecks, aCaptionEndedByAHalfWidthColonIsFoundInJapanese)
{
    const struct
    {
        const char *text;
        const char *found; // the caption reported, or nothing
    } cases[] = {
        { "スコア: 0.93", "スコア:" },
        { "中心座標X: 12", "中心座標X:" },
        { "実行結果: ", "実行結果:" },
        { "通信結果:", "通信結果:" },
        { "通信結果:OK", "通信結果:" },
        { "面積：5 角度: 3", "角度:" },
        { "スコア：0.93", "" },
        { "X: 0.000", "" },
        { "時刻 12:30", "" },
        { "時刻12:30", "" },
        { "C:/データ/a.projs: 読めません", "" },
    };
    WideSeparator japanese;
    QCoreApplication::installTranslator(&japanese);
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QString found = QString::fromUtf8(c.found);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(text));
        layout->addWidget(new QPushButton(text));
        auto *table = new QTableWidget(1, 1);
        table->setItem(0, 0, new QTableWidgetItem(text));
        layout->addWidget(table);
        window.show();
        const QStringList faults = halfWidthCaptionColons(&window);
        ASSERT_EQ(faults.size(), found.isEmpty() ? 0 : 3) << c.text << ": " << faults.join('\n').toStdString();
        for (const QString &fault : faults)
            EXPECT_TRUE(fault.endsWith(QStringLiteral("a half-width colon after ") + found)) << fault.toStdString();
    }
    QCoreApplication::removeTranslator(&japanese);
    QLabel chinese(QStringLiteral("得分: 0.93"));
    chinese.show();
    EXPECT_EQ(halfWidthCaptionColons(&chinese).join('\n').toStdString(), "");
}

class ViewTextColons : public ViewFixture
{
};

// The texts a result overlay gives its found shapes are read as the picture shows them, a hidden one not; the line
// of the communication result joins its caption as the language does.
TEST_F(ViewTextColons, anImageViewsTextsAreRead)
{
    WideSeparator japanese;
    QCoreApplication::installTranslator(&japanese);
    makeView(QSize(64, 48));
    view->setParsedData({}, {}, filled(QSize(64, 48), Qt::black), { { "HasImage", "Yes" }, { "OutputString", "OK" } },
                        {});
    PaintItem score;
    score.text = QStringLiteral("スコア: 0.93");
    view->setPaintItem(QStringLiteral("t1-result-0"), score, false);
    PaintItem hidden = score;
    hidden.visible = false;
    view->setPaintItem(QStringLiteral("t1-result-1"), hidden, false);
    view->show();
    ASSERT_TRUE(waitForRenders());
    const QStringList faults = halfWidthCaptionColons(view.get());
    EXPECT_EQ(faults.size(), 1) << faults.join('\n').toStdString();
    EXPECT_TRUE(view->drawnTexts().contains(QStringLiteral("通讯结果：OK")))
        << view->drawnTexts().join('|').toStdString();
    QCoreApplication::removeTranslator(&japanese);
    // In Chinese the line is the caption and the result with no space between.
    EXPECT_TRUE(view->drawnTexts().contains(QStringLiteral("通讯结果:OK")))
        << view->drawnTexts().join('|').toStdString();
}

} // namespace kavrin::test
