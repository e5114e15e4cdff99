// Grabs the project management page and its dialogs to PNG files for a look by eye (in KAVRIN_GALLERY_DIR when it
// is set), with the program's style sheet, once per language; every grab fails for a text cut or hard to read, or
// for an icon button a screen reader cannot name.
#include "appstyle.h"
#include "projectfixtures.h"

#include "projects/formprojectswitchsetting.h"
#include "projects/importdetaildialog.h"
#include "projects/importprojectdialog.h"
#include "projects/newprojectdialog.h"
#include "projects/projectmanagepage.h"
#include "projects/projectnamedialog.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace kavrin::test;

namespace {

// Shows the widget, grabs it to name.png in the folder and runs both checks on the same state.
// Each check is an EXPECT that carries the path, so one bad grab is reported by its picture and
// the remaining grabs still run.
void save(QWidget *widget, const QString &folder, const QString &name)
{
    widget->show();
    // The window must be on screen before the grab; layouts and style are settled by then, and
    // text cut by a half-finished layout would be reported wrongly.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(widget->window()));
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    EXPECT_TRUE(saveReadableGrab(widget, path)) << path.toStdString();
    EXPECT_EQ(unnamedIconButtons(widget).join('\n').toStdString(), "") << path.toStdString();
}

// Builds the list that the page and the dialogs are shown with: four projects with gaps between
// their serial numbers, so that rows with and without a project appear together.
std::shared_ptr<ConfigData> sampleModel()
{
    QVector<ProjectIndex> entries;
    QByteArray grey(5760, '\0');
    // The bytes form 60 rows of 96, a slanted grey ramp. Byte 100 is column 4 of row 1 and gets 4
    // * 2 + 1 = 9; the largest value is 95 * 2 + 59 = 249, which still fits into one byte.
    for (int i = 0; i < grey.size(); ++i)
        grey[i] = char((i % 96) * 2 + (i / 96));
    for (int serial : { 0, 1, 4, 12 }) {
        ProjectIndex entry = projectEntry(QStringLiteral("{g%1}").arg(serial), QStringLiteral("检测%1").arg(serial),
                                          serial, 1765900000u + quint32(serial) * 3600);
        entry.ThumbnailRawData = QString::fromLatin1(grey.toBase64());
        // Only serial 1 is odd and gets type 1; 0, 4 and 12 get type 0, so both kinds of row are
        // in the picture.
        entry.ProjectSwitch.Type = serial % 2;
        entries.append(entry);
    }
    auto config = modelWith(entries);
    config->setCurrentProjectUuid(QStringLiteral("{g1}"));
    return config;
}

} // namespace

TEST(ProjectsGallery, grabsThePageAndItsDialogs)
{
    // Declared before all grabs because the directory is removed when this object goes out of
    // scope.
    QTemporaryDir fallback;
    const QString root = kittest::galleryRoot(fallback);
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    RecordedBoxes boxes; // warnings are answered, not shown
    for (const char *language : { "zh", "en", "jp" }) {
        // The translation goes in before the widgets are built, so that texts set in their
        // constructors are already in this language.
        ASSERT_TRUE(kittest::installTranslation(QLatin1String(language))) << language;
        const QString folder = QDir(root).filePath(QLatin1String(language));
        QDir().mkpath(folder);
        // A new model for each language keeps changes made through one page or dialog out of the
        // next round.
        auto config = sampleModel();

        ProjectManagePage page(config, nullptr);
        page.initData();
        save(&page, folder, "projectmanagepage");
        page.findChild<QPushButton *>("pb_batch")->setChecked(true);
        save(&page, folder, "projectmanagepage_batch");
        // Each round starts in batch mode, set above or by the end of the previous round. It grabs
        // that mode, then the single mode, and switches batch mode on again for the next size.
        for (const QSize &screen : { QSize(1366, 768), QSize(1920, 1080) }) {
            page.resize(screen);
            save(&page, folder, QStringLiteral("projectmanagepage_%1x%2").arg(screen.width()).arg(screen.height()));
            page.findChild<QPushButton *>("pb_batch")->setChecked(false);
            save(&page, folder,
                 QStringLiteral("projectmanagepage_single_%1x%2").arg(screen.width()).arg(screen.height()));
            page.findChild<QPushButton *>("pb_batch")->setChecked(true);
        }

        NewProjectDialog created(config, NewProjectDialog::NewMode);
        save(&created, folder, "newprojectdialog");
        NewProjectDialog copied(config, NewProjectDialog::CopyMode);
        save(&copied, folder, "newprojectdialog_copy");
        ProjectNameDialog renamed;
        save(&renamed, folder, "projectnamedialog");
        // A copy of the entry with serial 1: changing its switch settings here leaves the model as
        // it was.
        ProjectIndex switching = config->getProjectIndexList().at(1);
        switching.ProjectSwitch.Type = 2;
        switching.ProjectSwitch.Keyword = QStringLiteral("P1");
        FormProjectSwitchSetting form(config, switching);
        save(&form, folder, "formprojectswitchsetting");
        form.findChild<QComboBox *>("comboBox_switch_type")->setCurrentIndex(1);
        save(&form, folder, "formprojectswitchsetting_io");

        ImportProjectDialog importing(config);
        importing.chooseFiles({ QStringLiteral("/data/P001-line.projs") });
        save(&importing, folder, "importprojectdialog");
        // A file deep in the user's folders: its path stays inside the dialog, beside the browse button.
        importing.chooseFiles(
            { QStringLiteral("/home/operator/Documents/line-3/exported-projects/P012-outer-ring-inspection.projs") });
        save(&importing, folder, "importprojectdialog_long_path");
        // The list is joined and compared with an empty string, so a failure prints the offending
        // widgets and not just a count.
        EXPECT_EQ(cutTexts(&importing).join('\n').toStdString(), "");
        EXPECT_EQ(overlappingWidgets(&importing).join('\n').toStdString(), "");
        // Of the three files, b and c stand under one failure reason each and a under none, so the
        // dialog has to show a mixed result.
        ImportDetailDialog details({ { "/data/a.projs", -1 }, { "/data/b.projs", -1 }, { "/data/c.projs", -1 } },
                                   { { QString::fromUtf8("导入失败，非法文件或文件已损坏"), { "/data/b.projs" } },
                                     { QString::fromUtf8("暂时不支持导入AI方案"), { "/data/c.projs" } } });
        save(&details, folder, "importdetaildialog");
    }
    // The style sheet belongs to the application object and would otherwise stay on for tests that
    // run later in the same process.
    qApp->setStyleSheet(QString());
}
