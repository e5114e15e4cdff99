// The program's setting wizard on its output step over the emulated sensor, with the custom logic, number sorting and
// image naming editors set through their widgets as the user does it, and what the sensor receives checked against
// them. The project's template holds a circle tool, whose diameter a sorting and whose result a file name can take.
#pragma once

#include "wizardstepfixture.h"

#include "model/ruleblocks.h"
#include "output/mzoutputmidware.h"
#include "outputformat/customwidget.h"
#include "outputformat/imagerenamewidget.h"
#include "outputformat/installutils.h"
#include "outputmodel/formatview.h"
#include "wizard/wizardsteps.h"

#include <QAction>
#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTableWidget>

namespace kavrin::test {

namespace om = dravel::om;

// Follows menu titles down from the last menu the editor owns; null when an entry is missing.
inline QAction *editorMenuAction(QWidget *editor, const QStringList &path)
{
    const auto menus = editor->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
    QMenu *menu = menus.isEmpty() ? nullptr : menus.last();
    QAction *found = nullptr;
    for (const QString &text : path) {
        found = nullptr;
        for (QAction *action : menu ? menu->actions() : QList<QAction *>()) {
            if (QString(action->text()).replace(QLatin1String("&&"), QLatin1String("&")) == text)
                found = action;
        }
        if (!found)
            return nullptr;
        menu = found->menu();
    }
    return found;
}

inline QRadioButton *cellRadio(QTableWidget *table, int row, int column, const char *name = nullptr)
{
    QWidget *cell = table->cellWidget(row, column);
    if (!cell)
        return nullptr;
    return name ? cell->findChild<QRadioButton *>(QLatin1String(name)) : cell->findChild<QRadioButton *>();
}

class OutputEditorsTest : public WizardStepTest
{
protected:
    template<class T> T *shown(const char *name) const
    {
        T *found = m_content ? m_content->findChild<T *>(QLatin1String(name)) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QPushButton *previousButton() const { return wizard->findChild<QPushButton *>("pushButton_previous"); }

    // Connects and opens the wizard on its output step.
    bool openStep()
    {
        openOutputStep();
        return takeShownStep();
    }

    // Looks at the output step the wizard shows now.
    bool takeShownStep()
    {
        auto *page = wizard ? dynamic_cast<MZOutputMidWare *>(wizard->outputStep()->page()) : nullptr;
        m_content = page ? page->contentWidget() : nullptr;
        return m_content != nullptr;
    }

    // On the custom logic page: the kind's switch, its first row's switch, then that row's detail page.
    void openFirstRowDetail(const char *kindSwitch, const char *rows)
    {
        shown<QRadioButton>(kindSwitch)->click();
        auto *table = shown<QTableWidget>(rows);
        ASSERT_NE(cellRadio(table, 0, 2), nullptr);
        cellRadio(table, 0, 2)->click();
        om::cellButton(table, 0, 1)->click();
    }

    // Logic 1 on, OR over the first tool used and the second inverted, through the custom logic page.
    void setCustomLogic()
    {
        shown<QPushButton>("pushButton_extension_setting_1")->click();
        openFirstRowDetail("radButton_custom_logical", "tableWidget_custom_logic");
        ASSERT_FALSE(HasFatalFailure());
        shown<QPushButton>("pushButton_custom_logical_or")->click();
        auto *associations = shown<QTableWidget>("tableWidget_associate_tools");
        ASSERT_GE(associations->rowCount(), 2);
        cellRadio(associations, 0, 3, "radioNormalUse")->click();
        cellRadio(associations, 1, 4, "radioReverseUse")->click();
        for (int row : { 0, 1 })
            m_associated << cellRadio(associations, row, 2, "radioNotUse")->property("row_uuid").toString();
        shown<QPushButton>("pushButton_custom_logical_ok")->click();
    }

    // Sorting 1 on, descending, over the circle's diameter and a fixed value, with its rank list.
    void setNumberSorting()
    {
        openFirstRowDetail("radButton_number_sorting", "tableWidget_number_sort");
        ASSERT_FALSE(HasFatalFailure());
        auto *editor = m_content->findChild<om::CustomWidget *>();
        for (const QStringList &path : { QStringList { CircleName, "直径" }, QStringList { "固定数值" } }) {
            QAction *source = editorMenuAction(editor, path);
            ASSERT_NE(source, nullptr) << path.join('/').toStdString();
            source->trigger();
        }
        auto *fixed
            = qobject_cast<QLineEdit *>(shown<QTableWidget>("tableWidget_number_sorting_source")->cellWidget(1, 1));
        ASSERT_NE(fixed, nullptr);
        QTest::keyClicks(fixed, "2.5");
        Q_EMIT fixed->editingFinished();
        shown<QComboBox>("comboBox_sort_order")->setCurrentIndex(1);
        QTest::keyClicks(shown<QLineEdit>("lineEdit_standard_order"), "2,1");
        shown<QPushButton>("pushButton_number_sorting_ok")->click();
    }

    // The rule on, "_" between the parts, and the circle's result as a sixth part.
    void setImageRename()
    {
        shown<QPushButton>("pushButton_extension_setting_2")->click();
        shown<QRadioButton>("radioButton_imageRenameEnable")->click();
        shown<QComboBox>("comboBox_imageRenameSeparator")->setCurrentIndex(1);
        QAction *part = editorMenuAction(m_content->findChild<om::ImageRenameWidget *>(), { CircleName, "运行结果" });
        ASSERT_NE(part, nullptr);
        part->trigger();
    }

    // The three editors one after the other, without a message box on the way.
    void setEveryEditor()
    {
        setCustomLogic();
        if (HasFatalFailure())
            return;
        setNumberSorting();
        if (HasFatalFailure())
            return;
        setImageRename();
        if (HasFatalFailure())
            return;
        EXPECT_EQ(boxes, QStringList());
    }

    // Everything the editors were given, as the sensor's element carries it.
    void expectElementCarriesTheEdits(const QJsonObject &element) const
    {
        EXPECT_TRUE(element.value("EnableCustomLogical").toBool());
        XStruct::CustomLogicRules logics;
        bool changed = false;
        XStruct::readCustomLogicRules(element, logics, changed);
        EXPECT_TRUE(logics[0].Enable);
        EXPECT_EQ(logics[0].LogicalType, 1);
        ASSERT_GE(logics[0].AssociateTools.size(), 2);
        EXPECT_EQ(logics[0].AssociateTools[0].Uuid, m_associated.value(0));
        EXPECT_EQ(logics[0].AssociateTools[0].UseType, 1);
        EXPECT_EQ(logics[0].AssociateTools[1].Uuid, m_associated.value(1));
        EXPECT_EQ(logics[0].AssociateTools[1].UseType, 2);

        EXPECT_TRUE(element.value("EnabelNumberSorting").toBool());
        XStruct::NumberSortingRules sortings;
        XStruct::readNumberSortingRules(element, sortings, changed);
        EXPECT_TRUE(sortings[0].Enable);
        EXPECT_EQ(sortings[0].OrderType, 1);
        EXPECT_EQ(sortings[0].StandardOrder, "2,1");
        ASSERT_EQ(sortings[0].SourceList.size(), 2);
        EXPECT_EQ(sortings[0].SourceList[0].ToolUuid, CircleUuid);
        EXPECT_EQ(sortings[0].SourceList[1].CustomNumber, "2.5");

        EXPECT_TRUE(element.value("ImageRenameEnable").toBool());
        EXPECT_EQ(element.value("ImageRenameSeparator").toInt(-1), 1);
        QVector<XStruct::ImageRenameItem> parts;
        XStruct::readImageRenameItems(element, parts, changed);
        ASSERT_EQ(parts.size(), 6);
        EXPECT_EQ(parts.last().ToolUuid, CircleUuid);
    }

    // Everything the editors were given, in the element of every template of a request's template list.
    void expectEveryElementCarriesTheEdits(const QJsonObject &request) const
    {
        const QJsonArray templates = request.value("TemplateList").toArray();
        ASSERT_FALSE(templates.isEmpty());
        for (const QJsonValue &templ : templates) {
            SCOPED_TRACE(templ.toObject().value("Uuid").toString().toStdString());
            expectElementCarriesTheEdits(templ.toObject().value("ElementList").toArray().first().toObject());
        }
    }

    // Everything the editors were given, in every template's element of the project the sensor received and in its
    // ViewData.
    void expectProjectCarriesTheEdits(const QJsonObject &saved) const
    {
        expectEveryElementCarriesTheEdits(saved);
        const om::FormatViewData stored = om::formatViewDataFromText(saved.value("ViewData").toString().toStdString());
        EXPECT_TRUE(stored.customLogicData.isLogicSelect);
        EXPECT_TRUE(stored.customLogicData.listCustomLogicalData[0].enable);
        EXPECT_EQ(static_cast<int>(stored.customLogicData.listCustomLogicalData[0].logicalType), 1);
        const auto &associated = stored.customLogicData.listCustomLogicalData[0].assiociateToolList;
        ASSERT_GE(associated.size(), 2);
        EXPECT_EQ(QString::fromStdString(associated[0].toolUuid), m_associated.value(0));
        EXPECT_EQ(associated[0].useType, om::UseType::Used);
        EXPECT_EQ(QString::fromStdString(associated[1].toolUuid), m_associated.value(1));
        EXPECT_EQ(associated[1].useType, om::UseType::UsedInverted);
        EXPECT_TRUE(stored.customLogicData.isNumberSortingSelect);
        EXPECT_EQ(stored.customLogicData.listNumberSortingData[0].standardOrder, "2,1");
        EXPECT_TRUE(stored.imageRenameData.isRenameSelect);
        EXPECT_EQ(stored.imageRenameData.imageRenameSeparator, 1);
        EXPECT_EQ(stored.imageRenameData.listImageRenameFormatData.size(), 6);
    }

    // "完成" on the output step saves everything the editors were given; disconnected and connected again, the output
    // step shows what the sensor now holds.
    void finishAndExpectTheEditsSavedAndShownAfterAReconnect()
    {
        ASSERT_TRUE(finishOnTheOutputStep()) << boxes.join('|').toStdString();
        expectProjectCarriesTheEdits(sensor->receivedWithOrder("UpdateProject").first());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !maskShown() && !wizard->isVisible(); }, 10000))
            << boxes.join('|').toStdString();
        window->slotConnectDevice(sensorRecord(), false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->deviceTabKeys().size() == 1; }, 5000))
            << boxes.join('|').toStdString();
        ASSERT_TRUE(openStep()) << boxes.join('|').toStdString();
        expectEditorsShowTheEdits();
    }

    // The output step shows everything the editors were given.
    void expectEditorsShowTheEdits() const
    {
        EXPECT_TRUE(shown<QRadioButton>("radButton_custom_logical")->isChecked());
        EXPECT_TRUE(cellRadio(shown<QTableWidget>("tableWidget_custom_logic"), 0, 2)->isChecked());
        EXPECT_TRUE(shown<QRadioButton>("radButton_number_sorting")->isChecked());
        EXPECT_TRUE(cellRadio(shown<QTableWidget>("tableWidget_number_sort"), 0, 2)->isChecked());
        EXPECT_TRUE(shown<QRadioButton>("radioButton_imageRenameEnable")->isChecked());
        EXPECT_EQ(shown<QComboBox>("comboBox_imageRenameSeparator")->currentIndex(), 1);
        EXPECT_EQ(shown<QTableWidget>("tableWidget_imageRename")->rowCount(), 6);
    }

    // The project's template holds a circle tool, whose diameter a sorting and whose result a file name can take.
    void prepareConfiguration(QJsonObject &configuration) override
    {
        appendTemplateTools(configuration,
                            { QJsonObject { { "Uuid", CircleUuid },
                                            { "Name", CircleName },
                                            { "Type", int(XEnum::ToolType::ShapeFindCircle) } } });
    }

    static inline const QString CircleUuid = QStringLiteral("{circle-1}");
    static inline const QString CircleName = QStringLiteral("圆1");

    QWidget *m_content = nullptr;
    QStringList m_associated;
};

} // namespace kavrin::test
