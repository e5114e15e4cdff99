// A language switch on the setting wizard left open on each of its steps, in the program over the emulated
// sensor: the wizard's tip, step captions and buttons name the current step in the new language, and no text of
// the previous language stays on the step, its tables, choice lists or the menus of its buttons; nor on the
// communication and sensor settings dialogs held open across the switches.
#include "wizardstepfixture.h"

#include "builttranslations.h"
#include "imageview/baseroi.h"
#include "imageview/roigraphicsscene.h"
#include "languageleftovers.h"
#include "output/mzoutputmidware.h"
#include "outputformat/customwidget.h"
#include "outputformat/installutils.h"
#include "support/emptyband.h"
#include "support/facecontrast.h"
#include "tooledit/tooleditpage.h"
#include "widgets/appstyle.h"
#include "wizard/wizardsteps.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMap>
#include <QMenu>
#include <QTableWidget>

#include <algorithm>
#include <functional>

namespace kavrin::test {
namespace {

const char *const languageNames[] = { "zh", "en", "jp" };

class LanguageSwitchTest : public WizardStepTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kittest::applyAppStyleSheet());
        WizardStepTest::SetUp();
    }
    void TearDown() override
    {
        if (window)
            switchTo(0);
        WizardStepTest::TearDown();
        qApp->setStyleSheet(QString());
    }

    void switchTo(int language)
    {
        ASSERT_TRUE(window->switchLanguage(language, false)) << languageNames[language];
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCoreApplication::processEvents();
    }

    // "下一步" from the template step until the wizard shows step (fatal failures on the way).
    void nextUntil(int step)
    {
        while (wizard->currentStep() < step) {
            const int next = wizard->currentStep() + 1;
            ASSERT_TRUE(wizardTakesAClick());
            button("pushButton_next")->click();
            ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == next; }, 5000))
                << boxes.join('|').toStdString();
        }
    }

    // The output step's page, reached from the template step with "下一步"; nullptr after a failure on the way.
    QWidget *openOutputStep()
    {
        openTemplateStep();
        nextUntil(3);
        auto *output = dynamic_cast<MZOutputMidWare *>(wizard->outputStep()->page());
        if (HasFatalFailure() || !output) {
            ADD_FAILURE() << "the output step did not open";
            return nullptr;
        }
        return output->contentWidget();
    }

    QPushButton *button(const char *name) const { return wizard->findChild<QPushButton *>(QLatin1String(name)); }

    // On the output step's first extension page: the page switched on by pageSwitch, and the first row of its table
    // switched on too; nullptr after a failure on the way.
    QTableWidget *switchOnFirstRow(QWidget *content, const char *pageSwitch, const char *tableName)
    {
        content->findChild<QPushButton *>(QStringLiteral("pushButton_extension_setting_1"))->click();
        auto *enable = content->findChild<QAbstractButton *>(QLatin1String(pageSwitch));
        if (!enable || !enable->isVisible()) {
            ADD_FAILURE() << "no switch " << pageSwitch;
            return nullptr;
        }
        if (!enable->isChecked())
            enable->click();
        auto *table = content->findChild<QTableWidget *>(QLatin1String(tableName));
        QAbstractButton *use = table && table->rowCount() > 0 && table->cellWidget(0, 2)
            ? table->cellWidget(0, 2)->findChild<QAbstractButton *>()
            : nullptr;
        if (!use) {
            ADD_FAILURE() << "no row to switch on in " << tableName;
            return nullptr;
        }
        if (!use->isChecked())
            use->click();
        return table;
    }
    QString tip() const { return wizard->findChild<QLabel *>(QStringLiteral("label_tip"))->text(); }

    // The names the project and the sensor gave: data, the same in every language.
    QSet<QString> projectData() const
    {
        const ProjectConfig &project = workspace(1)->config()->currentProjectConfig();
        QSet<QString> names { project.Name };
        for (const XStruct::TemplateData &templ : project.TemplateList) {
            names.insert(templ.Name);
            for (const XStruct::ElementData &element : templ.ElementList) {
                for (const XStruct::ToolData &tool : element.ToolDataList)
                    names.insert(tool.Name);
            }
        }
        return names;
    }

    // Through Chinese, English and Japanese and back: after every switch nothing of the previous language is
    // shown on the wizard, and check() holds for the texts the step sets itself.
    void switchThroughEveryLanguage(const std::function<void(int language)> &check)
    {
        switchThroughEveryLanguage({ wizard }, check);
    }

    void switchThroughEveryLanguage(const QList<QWidget *> &windows, const std::function<void(int language)> &check)
    {
        const LanguageTexts texts = languageTexts();
        ASSERT_FALSE(texts.jp.isEmpty());
        int previous = 0;
        for (const int language : { 1, 2, 0, 2, 1, 0 }) {
            switchTo(language);
            EXPECT_EQ(leftoverTexts(everyShownText(windows), texts, previous, language, projectData())
                          .join('\n')
                          .toStdString(),
                      "")
                << languageNames[previous] << " -> " << languageNames[language] << " on step " << wizard->currentStep();
            if (language == 1) {
                EXPECT_EQ(chineseTexts(everyShownText(windows)).join('\n').toStdString(), "")
                    << "on English step " << (wizard ? wizard->currentStep() : -1);
            }
            check(language);
            expectReadableAfterTheSwitch(windows, previous, language);
            previous = language;
        }
    }

    // Connects the sensor and runs open(); every dialog it opens stays open across the switches, with check() on it
    // after each. The kinds of the dialogs opened; empty after a failure on the way.
    QStringList dialogsThroughEveryLanguage(const std::function<void()> &open,
                                            const std::function<void(QWidget *dialog, int language)> &check)
    {
        window->slotConnectDevice(sensorRecord(), true);
        if (!QTest::qWaitFor([&] { return workspace(1) && workspace(1)->isConnected() && !maskShown(); }, 60000)) {
            ADD_FAILURE() << "the workspace did not open";
            return {};
        }
        QStringList dialogs;
        answer = [&](const ModalRequest &request) {
            if (!request.dialog)
                return 0;
            dialogs << request.kind;
            request.dialog->show();
            runQueuedWork();
            switchThroughEveryLanguage({ request.dialog }, [&](int language) { check(request.dialog, language); });
            request.dialog->hide();
            return 0;
        };
        open();
        answer = nullptr;
        return dialogs;
    }

    // The texts with Chinese characters that are not the project's or the sensor's names, nor made of them. A tool's
    // target as the output configuration stores it, "计数1(图案5)", is the tool's name too.
    QStringList chineseTexts(const QStringList &shown) const
    {
        const QSet<QString> data = projectData();
        QStringList chinese;
        for (const QString &text : shown) {
            QString rest = text;
            for (const QString &name : data) {
                if (rest.startsWith(name + QLatin1Char('(')) && rest.endsWith(QLatin1Char(')')))
                    rest.clear();
                rest.remove(name);
            }
            if (std::any_of(rest.begin(), rest.end(), [](QChar c) { return c.script() == QChar::Script_Han; }))
                chinese << text;
        }
        return chinese;
    }

    // Each window as the user sees it after the switch, in the main window's size on a 1366 x 768 screen and on a
    // 1920 x 1080 one: a page grabbed alone would lack the background its window paints.
    void expectReadableAfterTheSwitch(const QList<QWidget *> &windows, int previous, int language)
    {
        const QSize before = window->size();
        for (const QSize size : { QSize(1024, 640), QSize(1920, 1080) }) {
            window->resize(size);
            // The new size reaches the pages' scroll areas over a few turns of the event loop.
            [[maybe_unused]] const bool settled = QTest::qWaitFor(
                [&] {
                    return window->size() == size && unreadableParts(window.get(), window->grab().toImage()).isEmpty();
                },
                1500);
            QSet<QWidget *> seen;
            for (QWidget *shown : windows) {
                if (seen.contains(shown->window()))
                    continue;
                seen.insert(shown->window());
                expectReadableWindow(
                    shown->window(),
                    QStringLiteral("languageswitch/%1_step%2_%3x%4_%5_from_%6.png")
                        .arg(shown->window()->objectName())
                        .arg(wizard ? wizard->currentStep() : -1)
                        .arg(size.width())
                        .arg(size.height())
                        .arg(QLatin1String(languageNames[language]), QLatin1String(languageNames[previous])));
            }
        }
        window->resize(before);
    }

    // source's rendering in language, as the translation files give it.
    static QString in(int language, const char *source)
    {
        static const LanguageTexts texts = languageTexts();
        return texts.of(language).value(QString::fromUtf8(source), QString::fromUtf8(source));
    }

    const BuiltTranslations translations;
};

TEST_F(LanguageSwitchTest, theTemplateStepNamesItselfInEachLanguage)
{
    openTemplateStep();
    switchThroughEveryLanguage([&](int language) {
        EXPECT_EQ(tip(), in(language, "第2步：添加基准图像。")) << languageNames[language];
        EXPECT_EQ(button("pushButton_next")->text(), in(language, "下一步")) << languageNames[language];
        EXPECT_EQ(button("pushButton_previous")->text(), in(language, "上一步")) << languageNames[language];
    });
}

TEST_F(LanguageSwitchTest, theCameraStepNamesItselfInEachLanguage)
{
    openTemplateStep();
    ASSERT_TRUE(wizardTakesAClick());
    button("pushButton_previous")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wizard->currentStep() == 0; }, 5000)) << boxes.join('|').toStdString();
    switchThroughEveryLanguage([&](int language) {
        EXPECT_EQ(tip(), in(language, "第1步：设置图像采集参数及相机触发方式。")) << languageNames[language];
        EXPECT_EQ(button("pushButton_next")->text(), in(language, "下一步")) << languageNames[language];
    });
}

TEST_F(LanguageSwitchTest, aToolPageOpenOnTheToolStepFollowsEachLanguage)
{
    ToolSettingPage *tools = addToolOnTheToolStep(int(XEnum::ToolType::EdgeCounter));
    ASSERT_NE(tools, nullptr) << boxes.join('|').toStdString();
    // The captions the picture shows on the tool's areas.
    RoiGraphicsView *view = viewOf(tools->toolEditor()->toolPage(int(XEnum::ToolType::EdgeCounter)));
    ASSERT_NE(view, nullptr);
    const auto captions = [view] {
        QStringList shown;
        for (BaseRoi *item : view->roiScene()->roiItems()) {
            if (!item->label().isEmpty())
                shown.append(item->label());
        }
        return shown;
    };
    ASSERT_FALSE(captions().isEmpty()) << "no area caption to follow the switch";
    switchThroughEveryLanguage([&](int language) {
        EXPECT_EQ(tip(), in(language, "第3步：选择模板并添加工具，进行任务设定。")) << languageNames[language];
        for (const QString &caption : captions())
            EXPECT_TRUE(caption == in(language, "搜索") || caption == in(language, "模板"))
                << caption.toStdString() << " in " << languageNames[language];
    });
}

// The second sensor family pauses a running tool test to look at one picture: the pause button keeps naming what
// its next click does, in each language.
class MzaLanguageSwitchTest : public LanguageSwitchTest
{
protected:
    MzaLanguageSwitchTest() { sensorModel = QStringLiteral("MZA"); }
};

TEST_F(MzaLanguageSwitchTest, aPausedToolTestKeepsOfferingToGoOnInEachLanguage)
{
    ToolSettingPage *tools = addToolOnTheToolStep(int(XEnum::ToolType::ShapeFindCircle));
    ASSERT_NE(tools, nullptr) << boxes.join('|').toStdString();
    ToolEditPage *host = tools->toolEditor();
    hostButton(host, "pushButton_test")->click();
    QPushButton *pause = hostButton(host, "pushButton_display");
    ASSERT_TRUE(QTest::qWaitFor([&] { return pause->isVisible(); }, 5000)) << boxes.join('|').toStdString();
    EXPECT_EQ(pause->text(), "暂停查看");
    pause->click();
    ASSERT_EQ(pause->text(), "继续运行");
    switchThroughEveryLanguage({ wizard }, [&](int language) {
        EXPECT_EQ(pause->text().toStdString(), in(language, "继续运行").toStdString()) << languageNames[language];
        EXPECT_EQ(hostButton(host, "pushButton_test")->text().toStdString(), in(language, "停止运行").toStdString())
            << languageNames[language];
    });
    pause->click();
    EXPECT_EQ(pause->text(), "暂停查看");
    hostButton(host, "pushButton_test")->click();
}

// The output step's insert menu and the rows it adds, then its output format editor, which borrows the wizard's
// buttons as "取消" and "确定"; back on the main page the next button reads "完成" in the language of the moment.
TEST_F(LanguageSwitchTest, theOutputStepItsMenusAndBorrowedButtonsFollowEachLanguage)
{
    QWidget *content = openOutputStep();
    ASSERT_NE(content, nullptr);
    const auto check = [&](int language) {
        EXPECT_EQ(tip(), in(language, "第4步：配置方案内模板和工具的输出相关参数。")) << languageNames[language];
        EXPECT_EQ(button("pushButton_previous")->isVisible(), true);
    };

    // The main page: "完成" and "上一步".
    switchThroughEveryLanguage([&](int language) {
        check(language);
        EXPECT_EQ(button("pushButton_next")->text(), in(language, "完成")) << languageNames[language];
        EXPECT_EQ(button("pushButton_previous")->text(), in(language, "上一步")) << languageNames[language];
    });

    // The output format editor, opened as the user does, with one tool value added through the insert menu.
    auto *mode = content->findChild<QComboBox *>(QStringLiteral("speCbx_toolsoutput_mode"));
    ASSERT_NE(mode, nullptr);
    mode->setCurrentIndex(1);
    content->findChild<QPushButton *>(QStringLiteral("btn_toolsOutput_edit"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return button("pushButton_next")->text() == in(0, "确定"); }, 5000))
        << button("pushButton_next")->text().toStdString();
    QAction *value = nullptr;
    for (QMenu *menu : content->findChildren<QMenu *>()) {
        for (QAction *tool : menu->actions()) {
            if (tool->menu() && !tool->menu()->actions().isEmpty() && !tool->menu()->actions().first()->menu())
                value = tool->menu()->actions().first();
        }
    }
    ASSERT_NE(value, nullptr) << "no tool value in the insert menu";
    value->trigger();
    auto *rows = content->findChild<QTableWidget *>(QStringLiteral("tableWidget_output_format_list"));
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->rowCount(), 1);

    switchThroughEveryLanguage([&](int language) {
        check(language);
        EXPECT_EQ(button("pushButton_next")->text(), in(language, "确定")) << languageNames[language];
        EXPECT_EQ(button("pushButton_previous")->text(), in(language, "取消")) << languageNames[language];
        ASSERT_EQ(rows->rowCount(), 1) << languageNames[language];
    });

    // Back on the main page after a switch: the step's own texts, not those of the language the editor opened in.
    switchTo(1);
    ASSERT_TRUE(wizardTakesAClick());
    button("pushButton_next")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return button("pushButton_next")->text() == in(1, "完成"); }, 5000))
        << button("pushButton_next")->text().toStdString();
    EXPECT_EQ(button("pushButton_previous")->text(), in(1, "上一步"));
}

// The image naming page of the output step with a part added through its insert menu, as the user does it.
TEST_F(LanguageSwitchTest, theImageNamingPageItsMenuAndRowsFollowEachLanguage)
{
    QWidget *content = openOutputStep();
    ASSERT_NE(content, nullptr);
    content->findChild<QPushButton *>(QStringLiteral("pushButton_extension_setting_2"))->click();
    auto *enable = content->findChild<QAbstractButton *>(QStringLiteral("radioButton_imageRenameEnable"));
    ASSERT_NE(enable, nullptr);
    if (!enable->isChecked())
        enable->click();
    auto *add = content->findChild<QPushButton *>(QStringLiteral("pushButton_imageRenameAddFormat"));
    ASSERT_TRUE(add && add->isVisible());
    QMenu *menu = nullptr;
    for (QMenu *candidate : add->parentWidget()->window()->findChildren<QMenu *>()) {
        if (candidate->parent() && candidate->parent()->inherits("dravel::om::ImageRenameWidget"))
            menu = candidate;
    }
    ASSERT_TRUE(menu && !menu->actions().isEmpty());
    auto *rows = content->findChild<QTableWidget *>(QStringLiteral("tableWidget_imageRename"));
    ASSERT_NE(rows, nullptr);
    const int before = rows->rowCount();
    menu->actions().first()->trigger(); // the first system item
    ASSERT_EQ(rows->rowCount(), before + 1);
    switchThroughEveryLanguage([&](int language) {
        ASSERT_EQ(rows->rowCount(), before + 1) << languageNames[language];
        EXPECT_EQ(rows->item(before, 0)->text(), in(language, "系统时间(年月日)")) << languageNames[language];
    });
}

// The custom logic and number sorting pages of the output step switched on, with a row of each opened in its
// editor: the rows' names and the editors' captions follow every switch.
TEST_F(LanguageSwitchTest, theCustomLogicAndSortingRowsFollowEachLanguage)
{
    QWidget *content = openOutputStep();
    ASSERT_NE(content, nullptr);
    content->findChild<QPushButton *>(QStringLiteral("pushButton_extension_setting_1"))->click();
    QTableWidget *logics = nullptr;
    QTableWidget *sortings = nullptr;
    for (const char *name : { "radButton_custom_logical", "radButton_number_sorting" }) {
        auto *enable = content->findChild<QAbstractButton *>(QLatin1String(name));
        ASSERT_TRUE(enable && enable->isVisible()) << name;
        if (!enable->isChecked())
            enable->click();
    }
    logics = content->findChild<QTableWidget *>(QStringLiteral("tableWidget_custom_logic"));
    sortings = content->findChild<QTableWidget *>(QStringLiteral("tableWidget_number_sort"));
    ASSERT_TRUE(logics && logics->isVisible() && logics->rowCount() > 0);
    ASSERT_TRUE(sortings && sortings->isVisible() && sortings->rowCount() > 0);
    // The editor of the rules itself; the output states elsewhere on the step list a switched-on logic by its name.
    QWidget *editor = content->findChild<dravel::om::CustomWidget *>();
    ASSERT_NE(editor, nullptr);
    switchThroughEveryLanguage({ editor }, [&](int language) {
        EXPECT_EQ(logics->item(0, 0)->text(), in(language, "逻辑") + "1") << languageNames[language];
        EXPECT_EQ(sortings->item(0, 0)->text(), in(language, "排名") + "1") << languageNames[language];
    });

    // The first logic switched on and opened in its editor: its caption names it in each language too.
    auto *use = logics->cellWidget(0, 2)->findChild<QAbstractButton *>();
    ASSERT_NE(use, nullptr);
    if (!use->isChecked())
        use->click();
    QPushButton *edit = dravel::om::cellButton(logics, 0, 1);
    ASSERT_NE(edit, nullptr);
    edit->click();
    auto *caption = content->findChild<QLabel *>(QStringLiteral("label_logical_name"));
    ASSERT_TRUE(caption && caption->isVisible());
    switchThroughEveryLanguage({ editor }, [&](int language) {
        EXPECT_EQ(caption->text(), in(language, "逻辑") + "1") << languageNames[language];
    });
}

// A number sorting opened on its detail page with a source of each kind its menu offers: a tool's value, a target's
// coordinate and a fixed value. The sources' rows and the menu name them in each language after every switch, and
// come back to the same words in a language shown before.
TEST_F(LanguageSwitchTest, aSortingsDetailPageNamesItsSourcesInEachLanguage)
{
    QWidget *content = openOutputStep();
    ASSERT_NE(content, nullptr);
    QTableWidget *sortings = switchOnFirstRow(content, "radButton_number_sorting", "tableWidget_number_sort");
    ASSERT_NE(sortings, nullptr);
    QPushButton *edit = dravel::om::cellButton(sortings, 0, 1);
    ASSERT_NE(edit, nullptr);
    edit->click();
    auto *sources = content->findChild<QTableWidget *>(QStringLiteral("tableWidget_number_sorting_source"));
    ASSERT_TRUE(sources && sources->isVisible()) << boxes.join('|').toStdString();

    auto *editor = content->findChild<dravel::om::CustomWidget *>();
    ASSERT_NE(editor, nullptr);
    // The source menu, its tools' submenus below it; a target's coordinate lies three menus down.
    QMenu *menu = nullptr;
    for (QMenu *candidate : editor->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly))
        menu = candidate;
    ASSERT_TRUE(menu && !menu->actions().isEmpty());
    QAction *toolValue = nullptr;
    QAction *coordinate = nullptr;
    const std::function<void(QMenu *, int)> look = [&](QMenu *in, int depth) {
        for (QAction *action : in->actions()) {
            if (action->menu())
                look(action->menu(), depth + 1);
            else if (depth == 1 && !toolValue)
                toolValue = action;
            else if (depth == 3 && !coordinate)
                coordinate = action;
        }
    };
    look(menu, 0);
    ASSERT_TRUE(toolValue && coordinate) << "no tool value or target coordinate in the source menu";
    toolValue->trigger();
    coordinate->trigger();
    menu->actions().last()->trigger(); // a fixed value
    ASSERT_EQ(sources->rowCount(), 3);

    const auto named = [sources] {
        QStringList texts;
        for (int row = 0; row < sources->rowCount(); ++row) {
            if (const QTableWidgetItem *item = sources->item(row, 1))
                texts << item->text();
        }
        return texts;
    };
    QMap<int, QStringList> seen { { 0, named() } };
    ASSERT_EQ(seen[0].size(), 2);
    switchThroughEveryLanguage({ editor }, [&](int language) {
        ASSERT_EQ(sources->rowCount(), 3) << languageNames[language];
        if (!seen.contains(language))
            seen[language] = named();
        EXPECT_EQ(named(), seen[language]) << languageNames[language];
    });
    EXPECT_NE(seen[1], seen[0]);
    EXPECT_NE(seen[2], seen[0]);
    EXPECT_NE(seen[2], seen[1]);
}

// A logic switched on in the program started in English joins the output states' tool tables: the state opened from
// the state list names it in English, and in each language after every switch, as the logic's own rows do.
TEST_F(LanguageSwitchTest, aSwitchedOnLogicIsNamedInTheStatesToolTableInEachLanguage)
{
    switchTo(1);
    QWidget *content = openOutputStep();
    ASSERT_NE(content, nullptr);
    ASSERT_NE(switchOnFirstRow(content, "radButton_custom_logical", "tableWidget_custom_logic"), nullptr);

    content->findChild<QPushButton *>(QStringLiteral("pushButton_basic_setting"))->click();
    auto *states = content->findChild<QTableWidget *>(QStringLiteral("tableWidget_format_list"));
    ASSERT_TRUE(states && states->isVisible() && states->rowCount() > 0);
    QPushButton *edit = dravel::om::cellButton(states, 0, 2);
    ASSERT_TRUE(edit && edit->isVisible());
    edit->click();
    QTableWidget *tools = nullptr;
    for (QTableWidget *table : content->findChildren<QTableWidget *>(QStringLiteral("toolsTable"))) {
        if (table->isVisible())
            tools = table;
    }
    ASSERT_NE(tools, nullptr) << "no state tab on show";
    const auto names = [tools] {
        QStringList shown;
        for (int row = 0; row < tools->rowCount(); ++row)
            shown << tools->item(row, 0)->text();
        return shown;
    };
    ASSERT_TRUE(names().contains(in(1, "逻辑") + "1")) << names().join(',').toStdString();
    switchThroughEveryLanguage([&](int language) {
        EXPECT_TRUE(names().contains(in(language, "逻辑") + "1"))
            << languageNames[language] << ": " << names().join(',').toStdString();
    });
}

// The sensor's dialogs, created on first use and kept: open across the switches, each follows every one.
TEST_F(LanguageSwitchTest, theCommunicationAndSensorSettingsDialogsFollowEachLanguage)
{
    const QStringList dialogs = dialogsThroughEveryLanguage(
        [&] {
            workspace(1)->showCommunicationSettings();
            workspace(1)->showSensorSettings();
        },
        [](QWidget *, int) {});
    EXPECT_EQ(dialogs.size(), 2) << dialogs.join('|').toStdString();
}

// The second family's sensor settings have no orientation choice: opened from the window's button, the dialog closes
// up around what the sensor has, in every language.
TEST_F(MzaLanguageSwitchTest, theSensorSettingsDialogClosesUpAroundWhatTheSensorHas)
{
    const QStringList dialogs = dialogsThroughEveryLanguage(
        [&] {
            QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("pushButton_SensorSetting")),
                              Qt::LeftButton);
        },
        [](QWidget *dialog, int language) {
            EXPECT_EQ(emptyBand(dialog, 16).toStdString(), "") << languageNames[language];
        });
    EXPECT_EQ(dialogs, QStringList { "SensorSetting" });
}

} // namespace
} // namespace kavrin::test
