// Grabs the hand-eye calibration file panel in each arrangement, and busy, to PNG files for a look by eye
// (set KAVRIN_GALLERY_DIR), with the program's style sheet, once per language.
#include "appstyle.h"

#include "calibration/formimportcoordinatefile.h"
#include "model/configdata.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

TEST(CalibrationGallery, grabsThePanelInEachArrangement)
{
    QTemporaryDir fallback;
    const QString root = kittest::galleryRoot(fallback);
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    for (const char *language : { "zh", "en", "jp" }) {
        ASSERT_TRUE(kittest::installTranslation(QString::fromLatin1(language)));
        const QString folder = QDir(root).filePath(QString::fromLatin1(language));
        QDir().mkpath(folder);
        auto config = std::make_shared<ConfigData>(QStringLiteral("192.0.2.7"));
        // The panel lies on the output page's dark body.
        QWidget host;
        host.setStyleSheet(QStringLiteral("background:#1B222B;"));
        host.resize(307, 491);
        FormImportCoordinateFile panel(config, nullptr, &host);
        panel.resize(307, 491);
        for (const int mode : { -1, 0, 1, 2 }) {
            config->currentProjectConfig().Calibration.HandEyeTransformMode = mode;
            config->setProjectModel(XEnum::ProjectModel::EditProject);
            panel.hide();
            panel.show();
            EXPECT_TRUE(kittest::saveGrab(&host, folder, QStringLiteral("handeye_mode_%1").arg(mode + 1)));
            // The file row's icon buttons have names a screen reader says.
            EXPECT_EQ(kavrin::test::unnamedIconButtons(&panel).join('\n').toStdString(), "") << language << " " << mode;
        }
        panel.showWaitingSpin(QCoreApplication::translate("FormImportCoordinateFile", "导入中"), true);
        EXPECT_TRUE(kittest::saveGrab(&host, folder, QStringLiteral("handeye_busy")));
        panel.showWaitingSpin(QString(), false);
    }
}
