// Menu helpers, and the custom logic and number sorting editor over a record and a device of its own, with every signal
// logged in order and the editor's message boxes answered and recorded.
#pragma once

#include "formatpagefixture.h"

#include "outputformat/customwidget.h"
#include "outputformat/installutils.h"

#include "widgets/modalexec.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTableWidget>
#include <QTranslator>

#include <memory>
#include <string>

namespace customeditor {

// Stands for an interface language: the coordinate types' names, and only they, come back with a tag in front.
class CoordinateNamesTagger : public QTranslator
{
public:
    // A QTranslator with no loaded file reports itself empty, and installTranslator then sends no
    // LanguageChange event. Answering false lets open widgets learn of the new language.
    bool isEmpty() const override { return false; }

    // Both context and text have to match, so 图像坐标 becomes en:图像坐标 there. Elsewhere the null
    // string makes Qt use the source text.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QString text = QString::fromUtf8(source);
        if (qstrcmp(context, "dravel::om::CoordinateOutputField") != 0
            || !QStringList { "图像坐标", "手眼坐标", "物理坐标" }.contains(text))
            return QString();
        return QStringLiteral("en:") + text;
    }
};

namespace om = dravel::om;

using formatpage::tool;

// A menu entry's text as the menu shows it: "&&" stands for "&".
inline QString shownText(const QAction *action)
{
    // The text is copied first, because replace works in place.
    return QString(action->text()).replace(QLatin1String("&&"), QLatin1String("&"));
}

// Follows menu titles down from a menu to an entry; null when one is missing.
inline QAction *menuAction(QMenu *menu, const QStringList &path)
{
    QAction *found = nullptr;
    for (const QString &text : path) {
        // Reset at each level, so that a match one level up is not taken for the entry itself.
        found = nullptr;
        if (!menu)
            return nullptr;
        for (QAction *action : menu->actions()) {
            if (shownText(action) == text) {
                found = action;
                break;
            }
        }
        if (!found)
            return nullptr;
        // Null for an entry without a submenu; a longer path then ends in null at the next step.
        // An empty path gives null as well.
        menu = found->menu();
    }
    return found;
}

// A null menu yields an empty list, just like a menu without entries.
inline QStringList menuTexts(QMenu *menu)
{
    QStringList texts;
    if (menu) {
        for (QAction *action : menu->actions())
            texts << shownText(action);
    }
    return texts;
}

class CustomEditorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Set before the widget is built, so that a box opened during construction is answered as
        // well. Every request is recorded and gets the answer 1.
        ModalExec::setAnswerProviderForTesting([this](const ModalRequest &request) {
            m_messages << request.text;
            return 1;
        });
        m_widget = std::make_unique<om::CustomWidget>(false);
        m_widget->resize(371, 700);
        logSignals();
    }

    void TearDown() override
    {
        // The widget goes first, while the log that its lambdas write to still exists: m_log is
        // declared after m_widget and would otherwise be destroyed before it. The provider
        // captures this, so it must not outlive the test.
        m_widget.reset();
        ModalExec::setAnswerProviderForTesting({});
    }

    // The editor gets pointers to the fixture's own record and device. Clearing the log last keeps
    // signals from the installation out of what a test compares.
    void install()
    {
        m_widget->initConnections(&m_data, &m_device);
        m_widget->setViewData(&m_data, &m_device);
        m_log.clear();
    }

    // Booleans are logged as 1 or 0, for example prevNext 1, so a test can compare signals and
    // their order as one list of strings.
    void logSignals()
    {
        om::CustomWidget *w = m_widget.get();
        QObject::connect(w, &om::CustomWidget::signalShowPrevNextButton,
                         [this](bool on) { m_log << QStringLiteral("prevNext %1").arg(on); });
        QObject::connect(w, &om::CustomWidget::signalUpdateOutputFormat, [this] { m_log << "format"; });
        QObject::connect(w, &om::CustomWidget::signalUpdateImageRename, [this] { m_log << "rename"; });
        QObject::connect(w, &om::CustomWidget::signalUpdateCustomLogic, [this] { m_log << "logic"; });
        QObject::connect(w, &om::CustomWidget::signalRemoveToolIntoStateView,
                         [this](const std::string &name) { m_log << "remove " + QString::fromStdString(name); });
        QObject::connect(w, &om::CustomWidget::signalAddToolIntoStateView, [this](const om::ToolItem &item) {
            m_log << QStringLiteral("add %1 %2").arg(QString::fromStdString(item.name)).arg(item.outputToolType);
        });
        QObject::connect(w, &om::CustomWidget::signalOutConfigEditing,
                         [this](bool on) { m_log << QStringLiteral("editing %1").arg(on); });
    }

    // A missing child fails the test but still returns null, so callers that use the result
    // directly would crash.
    template<class T> T *child(const char *name) const
    {
        T *found = m_widget->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QTableWidget *table(const char *name) const { return child<QTableWidget>(name); }

    // Null when the cell holds no widget; without a name the first radio button found is taken.
    static QRadioButton *cellRadio(QTableWidget *table, int row, int column, const char *name = nullptr)
    {
        QWidget *cell = table->cellWidget(row, column);
        if (!cell)
            return nullptr;
        return name ? cell->findChild<QRadioButton *>(QLatin1String(name)) : cell->findChild<QRadioButton *>();
    }

    // A cell without an item gives an empty string, so list index and row stay aligned.
    static QStringList columnTexts(QTableWidget *table, int column)
    {
        QStringList texts;
        for (int row = 0; row < table->rowCount(); ++row)
            texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
        return texts;
    }

    // Edit button of a main-table row.
    void openDetail(const char *tableName, int row) { om::cellButton(table(tableName), row, 1)->click(); }

    // Takes the last menu directly below the widget, or null when there is none yet.
    QMenu *sourceMenu() const
    {
        const auto menus = m_widget->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
        return menus.isEmpty() ? nullptr : menus.last();
    }

    int toolsOfKind(int outputToolType) const
    {
        int count = 0;
        // Each comparison adds 1 or 0 to the count.
        for (const om::ToolItem &item : m_device.tools)
            count += item.outputToolType == outputToolType;
        return count;
    }

    om::CustomLogicData m_data;
    om::DeviceTools m_device { "192.0.2.11", {}, false };
    std::unique_ptr<om::CustomWidget> m_widget;
    QStringList m_log;
    QStringList m_messages;
};

} // namespace customeditor
