// Grabs the sensor settings dialog, the unlock dialog and a tool result card of each threshold page to PNG
// files for a look by eye (set KAVRIN_GALLERY_DIR), with the program's style sheet, once per language.
#include "appstyle.h"
#include "support/emptyband.h"
#include "support/facecontrast.h"

#include "model/configdata.h"
#include "sensorsettings/sensorsetting.h"
#include "toolcards/toolshowitems.h"
#include "widgets/formunlock.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Fills one folder per language with pictures of the dialogs and tool cards, each built in a state
// worth looking at. The style sheet is applied once, then each language installs its translation
// before its widgets are made. Dialogs go through saveDialog(), which also tests readability and
// icon button names, while the card list goes through save(), which only asks that the picture was
// written. The states come from ConfigData, AuthorityInfo and ToolData records filled here, so no
// sensor is needed.
void save(QWidget *widget, const QString &folder, const QString &name)
{
    EXPECT_TRUE(kittest::saveGrab(widget, folder, name)) << QDir(folder).filePath(name).toStdString();
}

// A dialog's grab through the readability checks, with every icon button named for a screen reader.
void saveDialog(QWidget *dialog, const QString &folder, const QString &name)
{
    // The dialog has to be on screen before it is grabbed and its buttons are examined.
    dialog->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog)) << name.toStdString();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    EXPECT_TRUE(kavrin::test::saveReadableGrab(dialog, path)) << path.toStdString();
    // Joined into one text, so a failure names the buttons concerned.
    EXPECT_EQ(kavrin::test::unnamedIconButtons(dialog).join('\n').toStdString(), "") << name.toStdString();
}

} // namespace

TEST(SensorSettingsGallery, grabsBothDialogsAndTheCards)
{
    // Declared ahead of the loop because its folder is removed with it, and the root may lie
    // inside it.
    QTemporaryDir fallback;
    const QString root = kittest::galleryRoot(fallback);
    ASSERT_TRUE(kittest::applyAppStyleSheet());
    for (const char *language : { "zh", "en", "jp" }) {
        // Has to come before the widgets are built, so that the texts they set in their
        // constructors are in this language.
        ASSERT_TRUE(kittest::installTranslation(QString::fromLatin1(language)));
        const QString folder = QDir(root).filePath(QString::fromLatin1(language));
        QDir().mkpath(folder);

        // The second family's reader turns no picture: its dialog leaves the orientation out.
        for (const char *model : { "MXC", "MZA" }) {
            auto config = std::make_shared<ConfigData>(QStringLiteral("192.0.2.7"));
            DeviceInfo device;
            device.model = QLatin1String(model);
            device.img_width = 1280;
            device.img_height = 1024;
            config->setDeviceInfo(device);
            AuthorityInfo lock;
            // The lock is on while the password stays empty, the state in which the dialog asks
            // for one.
            lock.IsOpenLock = true;
            config->setAuthorityInfo(lock);
            SensorSetting settings(config, nullptr);
            saveDialog(&settings, folder, QStringLiteral("sensorsetting_%1_no_password").arg(QLatin1String(model)));
            // Whatever sections the model has, the dialog closes up around them: no stretch taller than a text line.
            EXPECT_EQ(kavrin::test::emptyBand(&settings, 16).toStdString(), "") << language << " " << model;
            // Three characters are too few and give the length note. The six in the second field
            // are enough but differ from the first, so that field gets the mismatch note and one
            // picture shows both.
            settings.findChild<QLineEdit *>("lineEdit_password")->setText(QStringLiteral("abc"));
            settings.findChild<QLineEdit *>("lineEdit_ConfirmPassword")->setText(QStringLiteral("abcdef"));
            saveDialog(&settings, folder, QStringLiteral("sensorsetting_%1_notes").arg(QLatin1String(model)));
            settings.close();
        }
        auto config = std::make_shared<ConfigData>(QStringLiteral("192.0.2.7"));
        DeviceInfo device;
        device.model = QStringLiteral("MXC");
        device.img_width = 1280;
        device.img_height = 1024;
        config->setDeviceInfo(device);
        AuthorityInfo lock;
        lock.IsOpenLock = true;
        // The attempt below differs only in its last letter, so it is refused for its content and
        // not for its length.
        lock.Password = QStringLiteral("abcdef");
        FormUnlock unlock(lock);
        unlock.findChild<QLineEdit *>("lineEdit_password")->setText(QStringLiteral("abcdeg"));
        // Called directly, so the dialog already shows the refusal when it is grabbed.
        unlock.slotCheckPassword();
        saveDialog(&unlock, folder, QStringLiteral("formunlock_wrong"));
        unlock.close();

        QWidget list;
        list.setStyleSheet(QStringLiteral("background:#1B222B;"));
        auto *column = new QVBoxLayout(&list);
        // What differs between the cards; the limits and the result's score are the same for all.
        struct Card
        {
            XEnum::ToolType type;
            const char *name;
            bool mainImage;
        };
        // The code reader's name holds markup, so the picture shows how a card draws a name with
        // tags. The last card is the only one that does not use the main image.
        for (const Card &c : { Card { XEnum::ToolType::FigureHasOrNot, "图案有无1", true },
                               Card { XEnum::ToolType::BlobCounter, "斑点计数1", true },
                               Card { XEnum::ToolType::BlobHasOrNot, "斑点有无1", true },
                               Card { XEnum::ToolType::ScanCode, "<b>读码1</b>", true },
                               Card { XEnum::ToolType::ColorShapeAreaBlob, "颜色面积1", false } }) {
            XStruct::ToolData tool;
            tool.Type = int(c.type);
            tool.Name = QString::fromUtf8(c.name);
            tool.UseMainImage = c.mainImage;
            tool.CounterConditionLeft = 1;
            tool.CounterConditionRight = 10;
            tool.TargetNumHigh = 60;
            tool.Similarity = 70;
            tool.AreaHigh = 5000;
            tool.AbsAreaHigh = 5000;
            // The list is the parent and deletes the cards when it goes out of scope at the end of
            // each language.
            auto *card = new ToolShowItems(config, tool, CodePassCondition(), &list);
            card->setFixedSize(390, 106);
            card->setThresholdWidgetEnabled(true);
            ToolRes result;
            // Only the counter fails, so passed and failed cards stand in one picture.
            result.ok = c.type != XEnum::ToolType::BlobCounter;
            result.currentScoreTimes.score = 87;
            card->updateResult(result);
            ToolCost cost;
            // Six digits, to see a long figure in the card's space.
            cost.algorCost = 123456;
            card->setTimeCost(cost);
            // One card selected among the others shows both looks side by side.
            card->setSelected(c.type == XEnum::ToolType::FigureHasOrNot);
            column->addWidget(card);
        }
        save(&list, folder, QStringLiteral("tool_cards"));
    }
}
