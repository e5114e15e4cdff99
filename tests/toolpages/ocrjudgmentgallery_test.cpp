// Gallery: the OCR judgement panel in character, length-only and date mode, with their error lines and a master date,
// at the width the tool edit host has on two screens, with the program's style sheet, in every language.
#include "support/facecontrast.h"
#include "support/settle.h"
#include "support/toolpage/recordingimagepage.h"
#include "toolpages/ocrjudgmentsetting.h"
#include "widgets/appstyle.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using kavrin::test::RecordingImagePage;

TEST(OcrJudgmentGallery, rendersThePanelInEachMode)
{
    QTemporaryDir fallback;
    const QString root = qEnvironmentVariableIsSet("KAVRIN_GALLERY_DIR") ? qEnvironmentVariable("KAVRIN_GALLERY_DIR")
                                                                         : fallback.path();
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    RecordingImagePage imagePage;
    for (const char *language : { "zh", "en", "jp" }) {
        ASSERT_TRUE(kittest::installTranslation(QLatin1String(language))) << language;
        const QString folder = QDir(root).filePath(QStringLiteral("ocrjudgment/%1").arg(QLatin1String(language)));
        QDir().mkpath(folder);
        for (const QSize screen : { QSize(1366, 768), QSize(1920, 1080) }) {
            QWidget window;
            window.setObjectName(QStringLiteral("galleryPage"));
            window.setAttribute(Qt::WA_StyledBackground);
            window.setStyleSheet(QStringLiteral("#galleryPage{background:#121820;}"));
            // The host's width in the program, less the margins of the page's judgement group.
            window.setFixedWidth(screen.width() * 503 / 1440);
            auto *layout = new QVBoxLayout(&window);
            layout->setContentsMargins(10, 10, 10, 10);
            layout->setSpacing(10);

            XStruct::OcrJudgmentParam characters;
            characters.ContentRex = QStringLiteral("AB%%#");
            auto *charPanel = new OcrJudgmentSetting(1, &imagePage, &window);
            charPanel->setJudgmentParam(characters);
            layout->addWidget(charPanel);

            XStruct::OcrJudgmentParam lengthOnly;
            lengthOnly.ContentLengthCheckEnable = true;
            lengthOnly.ContentLengthMin = 4;
            lengthOnly.ContentLengthMax = 12;
            auto *lengthPanel = new OcrJudgmentSetting(2, &imagePage, &window);
            lengthPanel->setJudgmentParam(lengthOnly);
            layout->addWidget(lengthPanel);

            XStruct::OcrJudgmentParam date;
            date.IdentifyType = 1;
            date.UseSystemDate = true;
            date.DateDiffer = 30;
            auto *datePanel = new OcrJudgmentSetting(3, &imagePage, &window);
            datePanel->setJudgmentParam(date);
            layout->addWidget(datePanel);
            layout->addStretch();
            window.resize(window.width(), screen.height());
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

            // The error lines show what the checks say: a character outside the language, a date that is none.
            auto *charEdit = charPanel->findChild<QLineEdit *>(QStringLiteral("lineEdit_charMatch"));
            charEdit->clear();
            charEdit->setText(characters.ContentRex);
            auto *dateEdit = datePanel->findChild<QLineEdit *>(QStringLiteral("lineEdit_dateMatch"));
            QTest::keyClicks(dateEdit, QStringLiteral("(YYYYDD)AB"));
            QTest::keyClick(dateEdit, Qt::Key_Return);
            kavrin::test::runQueuedWork();
            const QString name = QStringLiteral("panels_%1x%2.png").arg(screen.width()).arg(screen.height());
            EXPECT_TRUE(kavrin::test::saveReadableGrab(&window, QDir(folder).filePath(name)));
        }
    }
    qApp->setStyleSheet(QString());
}
