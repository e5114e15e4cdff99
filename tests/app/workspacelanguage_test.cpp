// The connected workspace in three languages: at 1366×768 every control of the home page and of the image
// toolbar lies inside the window and is tall enough for its text, and a language switch leaves no text of
// the previous language on the workspace, its open dialogs or the main window. Grabs go to KAVRIN_GALLERY_DIR.
#include "app/appresources.h"
#include "app/kavrinpages.h"
#include "builttranslations.h"
#include "discovery/formnetworkadapterconfigure.h"
#include "firmware/firmupgragebox.h"
#include "languageleftovers.h"
#include "model/commondata.h"
#include "projects/importdetaildialog.h"
#include "sensornetworkfixture.h"
#include "support/emulator/sensorconfiguration.h"
#include "support/facecontrast.h"
#include "support/textfit.h"
#include "toolcards/toolshowitems.h"
#include "widgets/dialogsaven.h"
#include "widgets/doubleslider.h"
#include "widgets/editablenumberwidget.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>

#include <QTableWidget>
#include <algorithm>

namespace kavrin::test {
namespace {

const char *const languageNames[] = { "zh", "en", "jp" };

class WorkspaceLanguageTest : public SensorNetworkTest
{
protected:
    void SetUp() override
    {
        SensorNetworkTest::SetUp();
        if (HasFatalFailure())
            return;
        // A sensor with the picture size of the small models, pushing results with a picture.
        responder.reset();
        responder = std::make_unique<emulator::WorkspaceResponder>(*sensor, QSize(1280, 1024));
        prepareConfiguration(responder->configuration());
        // Its pictures are kept for a look: results that stay the same from one to the next.
        responder->setResultsConstant(true);
        installKavrinPages();
        initAppResources();
        QFile style(QStringLiteral(":/style/resources/style/stylesheet.qss"));
        ASSERT_TRUE(style.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
        translations = std::make_unique<BuiltTranslations>();

        window->resize(1366, 768);
        window->slotConnectDevice(sensorRecord(), true);
        ASSERT_NE(workspace(1), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !maskShown(); }, 15000));
        responder->pushResult();
        image = window->findChild<QWidget *>(QStringLiteral("FormImage"));
        home = window->findChild<QWidget *>(QStringLiteral("MainPage"));
        ASSERT_TRUE(image && home);
        QLabel *status
            = image->findChild<QLabel *>(QStringLiteral("Label_FormImage")); // the status line, renamed by the page
        ASSERT_TRUE(status);
        ASSERT_TRUE(QTest::qWaitFor([&] { return status->isVisible(); }, 5000)) << "no result reached the page";
    }

    void TearDown() override
    {
        if (window)
            window->switchLanguage(0, false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        qApp->setStyleSheet(QString());
        SensorNetworkTest::TearDown();
        translations.reset();
        CommonData::instance().setLanguageIndex(0);
    }

    // What the sensor reports before the window connects to it.
    virtual void prepareConfiguration(QJsonObject &) { }

    void switchTo(int language)
    {
        ASSERT_TRUE(window->switchLanguage(language, false)) << languageNames[language];
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<BuiltTranslations> translations;
    QWidget *image = nullptr;
    QWidget *home = nullptr;
};

// The part of a widget the user can see along one axis: the window, narrowed by every scroll area around it.
QRect visibleArea(QWidget *widget, QWidget *window)
{
    QRect area = window->rect();
    for (QWidget *p = widget->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (auto *scroll = qobject_cast<QAbstractScrollArea *>(p)) {
            const QWidget *viewport = scroll->viewport();
            const QRect shown(viewport->mapTo(window, QPoint(0, 0)), viewport->size());
            // Scrolled content may lie below the fold; it must not lie beside it unless it scrolls sideways.
            if (!scroll->horizontalScrollBar()->isVisible()) {
                area.setLeft(std::max(area.left(), shown.left()));
                area.setRight(std::min(area.right(), shown.right()));
            }
            return area;
        }
    }
    return area;
}

QString shownText(QWidget *w)
{
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    return QString();
}

QString describe(QWidget *w)
{
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QLatin1String(w->metaObject()->className()), w->objectName(), shownText(w));
}

// Buttons, inputs and boxes shown inside a page.
QList<QWidget *> controlsOf(QWidget *page)
{
    QList<QWidget *> controls;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->width() <= 0)
            continue;
        if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
            || qobject_cast<QAbstractSpinBox *>(w)) {
            if (w->parentWidget() && qobject_cast<QAbstractSpinBox *>(w->parentWidget()))
                continue; // the spin box's own editor
            controls.append(w);
        }
    }
    return controls;
}

TEST_F(WorkspaceLanguageTest, homePageAndImageToolbarFitAt1366x768InEveryLanguage)
{
    QWidget *toolbar = image->findChild<QWidget *>(QStringLiteral("widget_image_toolbar"));
    ASSERT_NE(toolbar, nullptr);
    for (int language = 0; language < 3; ++language) {
        switchTo(language);
        ASSERT_TRUE(settleAfterTimer(window.get(), "fitTimer")); // the page fits the picture after a pause
        const QString name = QString::fromLatin1(languageNames[language]);
        for (QWidget *page : { home, toolbar }) {
            for (QWidget *w : controlsOf(page)) {
                const QRect at(w->mapTo(window.get(), QPoint(0, 0)), w->size());
                const QRect area = visibleArea(w, window.get());
                EXPECT_TRUE(at.left() >= area.left() && at.right() <= area.right())
                    << name.toStdString() << ": " << describe(w).toStdString() << " at " << at.x() << "," << at.y()
                    << " " << at.width() << "x" << at.height() << " outside " << area.left() << ".." << area.right();
                if (!shownText(w).isEmpty() || qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w)) {
                    EXPECT_GE(w->height(), w->fontMetrics().height())
                        << name.toStdString() << ": " << describe(w).toStdString() << " is " << w->height()
                        << " px tall for text of " << w->fontMetrics().height() << " px";
                }
                // A button is as wide as its text and icon, so no word is cut.
                if (auto *button = qobject_cast<QPushButton *>(w); button && !button->text().isEmpty()) {
                    const int needed = button->fontMetrics().horizontalAdvance(button->text())
                        + (button->icon().isNull() ? 0 : button->iconSize().width());
                    EXPECT_GE(button->contentsRect().width(), needed)
                        << name.toStdString() << ": " << describe(w).toStdString() << " is " << button->width()
                        << " px wide for " << needed << " px of text and icon";
                }
            }
        }
        // The picture opens fitted into the view, not cropped at 100 %.
        auto *zoom = toolbar->findChild<QComboBox *>(QStringLiteral("comboBox_rate"));
        ASSERT_NE(zoom, nullptr);
        EXPECT_NE(zoom->currentText(), QStringLiteral("100%")) << name.toStdString();
        expectReadableWindow(&*window, QStringLiteral("workspace_1366x768_%1.png").arg(name));
    }
}

// The dialogs named in the look review, in each language at the 1366×768 and 1920×1080 windows: the project
// management dialog no taller than the window with its rows as wide as its list, and the picture-saving dialog
// no taller than the page it shows. Each readable, and grabbed for a look by eye when KAVRIN_GALLERY_DIR is set.
TEST_F(WorkspaceLanguageTest, workspaceDialogsFitTheWindowAndWhatTheyShow)
{
    for (const QSize screen : { QSize(1366, 768), QSize(1920, 1080) }) {
        window->resize(screen.width(), screen.height());
        for (int language = 0; language < 3; ++language) {
            switchTo(language);
            const std::string at = QStringLiteral("%1x%2 %3")
                                       .arg(screen.width())
                                       .arg(screen.height())
                                       .arg(QLatin1String(languageNames[language]))
                                       .toStdString();
            const QString suffix = QStringLiteral("_%1x%2_%3.png")
                                       .arg(screen.width())
                                       .arg(screen.height())
                                       .arg(QLatin1String(languageNames[language]));
            const auto grab = [&](QWidget *dialog, const QString &name) {
                dialog->show();
                runQueuedWork();
                expectReadableWindow(&*dialog, name + suffix);
            };
            answer = [&](const ModalRequest &request) {
                QWidget *dialog = request.dialog;
                if (!dialog)
                    return 0;
                grab(dialog, dialog->objectName());
                EXPECT_LE(dialog->height(), window->height()) << at << ": " << dialog->objectName().toStdString();
                if (auto *list = dialog->findChild<QListWidget *>(QStringLiteral("listWidget_items"))) {
                    for (int i = 0; i < list->count(); ++i) {
                        const QRect row = list->visualItemRect(list->item(i));
                        EXPECT_GE(row.right(), list->viewport()->width() - 2 * list->spacing() - 1)
                            << at << ": row " << i << " ends at " << row.right() << " in a list "
                            << list->viewport()->width() << " px wide";
                    }
                    EXPECT_FALSE(list->horizontalScrollBar()->isVisible()) << at;
                    // Every caption of the project management dialog whole, the batch button in both states.
                    auto *batch = dialog->findChild<QPushButton *>(QStringLiteral("pb_batch"));
                    for (const bool on : { false, true }) {
                        batch->setChecked(on);
                        runQueuedWork();
                        EXPECT_EQ(cutTexts(dialog).join('\n').toStdString(), "") << at;
                        EXPECT_LE(dialog->width(), window->width()) << at;
                    }
                    batch->setChecked(false);
                }
                if (auto *settings = dialog->findChild<QWidget *>(QStringLiteral("page_savePicSetting"));
                    settings && settings->isVisible()) {
                    auto *last = dialog->findChild<QWidget *>(QStringLiteral("groupBox_captureImageSetting"));
                    const int below = dialog->height() - last->mapTo(dialog, QPoint(0, last->height())).y();
                    EXPECT_LE(below, 60) << at << ": " << below << " px empty below the settings";
                }
                dialog->hide();
                return 0;
            };
            workspace(1)->showProjectManager();
            workspace(1)->showImageSaveSettings();
            answer = nullptr;
            FormNetworkAdapterConfigure ip({ SensorIp }, PcIp, SensorIp, QStringLiteral("255.255.255.0"), true,
                                           window.get());
            grab(&ip, QStringLiteral("ipdialog_dhcp"));
            ip.findChild<QRadioButton *>(QStringLiteral("rdStatic"))->setChecked(true);
            grab(&ip, QStringLiteral("ipdialog_static"));
            FirmUpgrageBox firmware(SensorIp, { QStringLiteral("V3.2.1"), QStringLiteral("MXC"), identity.name },
                                    window.get());
            grab(&firmware, QStringLiteral("firmware"));
            DialogSaveN saved(window.get());
            grab(&saved, QStringLiteral("savednotice"));
            ImportDetailDialog details({ { QStringLiteral("a.projs"), 1 } }, {}, window.get());
            grab(&details, QStringLiteral("importdetails"));
            expectReadableWindow(&*window, QStringLiteral("workspace") + suffix);
        }
    }
}

TEST_F(WorkspaceLanguageTest, aLanguageSwitchLeavesNoTextOfThePreviousLanguage)
{
    const LanguageTexts texts = languageTexts();
    ASSERT_FALSE(texts.en.isEmpty());
    // A dialog that stays open across the switch: the picture-saving settings, shown beside the workspace.
    QWidget *settings = nullptr;
    for (QWidget *w : workspace(1)->findChildren<QWidget *>(QStringLiteral("FormSaveImageSetting")))
        settings = w;
    ASSERT_NE(settings, nullptr);
    settings->show();

    // The emulated sensor's project is called "Default", an English word of the interface too.
    const QString projectName = workspace(1)->config()->currentProjectConfig().Name;
    int previous = 0;
    for (const int language : { 1, 2, 0, 2, 1, 0 }) {
        switchTo(language);
        const QSet<QString> nowTexts(texts.of(language).cbegin(), texts.of(language).cend());
        EXPECT_EQ(leftoverTexts(shownTexts({ window.get(), settings }), texts, previous, language, { projectName })
                      .join('\n')
                      .toStdString(),
                  "")
            << languageNames[previous] << " -> " << languageNames[language] << ": still shown";
        // The device list behind the workspace names the sensor's state in the new language too.
        const auto states = window->deviceList()->findChildren<QLabel *>(QStringLiteral("labStatusScript"));
        EXPECT_FALSE(states.isEmpty());
        for (QLabel *state : states)
            EXPECT_TRUE(nowTexts.contains(state->text()))
                << languageNames[previous] << " -> " << languageNames[language] << ": device state \""
                << state->text().toStdString() << "\"";
        previous = language;
    }
}

// The demo project, its area tool measuring on its own picture rather than the main one: its card has number editors
// for the absolute area, beside a counting card with the double slider and a presence card with the single one.
class AreaCardLanguageTest : public WorkspaceLanguageTest
{
protected:
    static constexpr int AreaLow = 1200;
    static constexpr int AreaHigh = 48000;

    void prepareConfiguration(QJsonObject &configuration) override
    {
        configuration = emulator::demoConfiguration(identity, responder->imageSize());
        emulator::editFirstTemplateTools(configuration, [](QJsonArray &tools) {
            for (int i = 0; i < tools.size(); ++i) {
                QJsonObject tool = tools.at(i).toObject();
                if (tool.value("Uuid").toString() != QLatin1String(emulator::DefaultProject::AreaToolUuid))
                    continue;
                tool.insert("UseMainImage", false);
                tool.insert("AbsAreaLow", AreaLow);
                tool.insert("AbsAreaHigh", AreaHigh);
                tool.insert("CounterSearchMax", 10);
                tools.replace(i, tool);
            }
        });
    }

    ToolShowItems *card(const char *toolUuid) const
    {
        for (ToolShowItems *one : home->findChildren<ToolShowItems *>()) {
            if (one->toolData().Uuid == QLatin1String(toolUuid))
                return one;
        }
        return nullptr;
    }
};

TEST_F(AreaCardLanguageTest, aLanguageChosenInTheMenuKeepsTheThresholdControlEachCardShows)
{
    const struct
    {
        const char *uuid;
        ToolShowItems::Page page;
    } cards[] = { { emulator::DefaultProject::AreaToolUuid, ToolShowItems::NumberEditorPage },
                  { emulator::DefaultProject::SecondToolUuid, ToolShowItems::DoubleSliderPage },
                  { emulator::DefaultProject::FirstToolUuid, ToolShowItems::SingleSliderPage } };
    const auto expectShown = [&](const char *when) {
        for (const auto &c : cards) {
            ToolShowItems *shown = card(c.uuid);
            ASSERT_NE(shown, nullptr) << when << ": " << c.uuid;
            EXPECT_EQ(shown->currentPage(), c.page) << when << ": " << c.uuid;
        }
        ToolShowItems *area = card(emulator::DefaultProject::AreaToolUuid);
        const QList<EditableNumberWidget *> editors = area->findChildren<EditableNumberWidget *>();
        ASSERT_EQ(editors.size(), 2) << when;
        EXPECT_TRUE(editors[0]->isVisible() && editors[1]->isVisible()) << when;
        EXPECT_EQ(editors[0]->value(), AreaLow) << when;
        EXPECT_EQ(editors[1]->value(), AreaHigh) << when;
        EXPECT_FALSE(area->findChild<DoubleSlider *>()->isVisible()) << when;
    };
    expectShown("connected");
    for (const auto &[action, index] : { std::pair { "language_setting_en", 1 }, std::pair { "language_setting_jp", 2 },
                                         std::pair { "language_setting_cn", 0 } }) {
        auto *choice = window->findChild<QAction *>(QLatin1String(action));
        ASSERT_NE(choice, nullptr) << action;
        choice->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCoreApplication::processEvents();
        ASSERT_EQ(CommonData::instance().getLanguageIndex(), index) << action;
        expectShown(action);
        expectReadableWindow(&*home, QStringLiteral("toolcards_%1.png").arg(QLatin1String(action)));
    }
}

} // namespace
} // namespace kavrin::test
