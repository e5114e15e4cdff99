// The output format galleries' fixture: one case per language and screen, the page in the width the workspace's
// page column gives the output step, and a grab that holds every picture to the look checks.
#pragma once

#include "outputformat/formatwidget.h"
#include "support/cellwords.h"
#include "support/facecontrast.h"
#include "support/settle.h"
#include "support/textfit.h"

#include "outputmodel/formatview.h"
#include "outputmodel/optionlist.h"

#include "appstyle.h"

#include "projects/projectsresources.h"
#include "widgets/kitdialogsresources.h"
#include "workspace/pagecolumn.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QSize>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace outputgallery {

namespace om = dravel::om;

using Screen = std::tuple<const char *, QSize>;

inline auto everyLanguageAndScreen()
{
    return testing::Combine(testing::Values("zh", "en", "jp"), testing::Values(QSize(1366, 768), QSize(1920, 1080)));
}

inline std::string screenName(const testing::TestParamInfo<Screen> &info)
{
    const QSize size = std::get<1>(info.param);
    return QStringLiteral("%1_%2x%3")
        .arg(QLatin1String(std::get<0>(info.param)))
        .arg(size.width())
        .arg(size.height())
        .toStdString();
}

// A view's sources with the named tools on device 192.0.2.11 and in both states, which combine by "AND".
inline om::FormatViewSources sourcesWithTools(const std::vector<std::pair<std::string, std::string>> &tools)
{
    om::FormatViewSources sources;
    om::DeviceData devices;
    om::DeviceTools device { "192.0.2.11", {}, false };
    for (const auto &[name, type] : tools) {
        om::ToolItem tool;
        tool.name = name;
        tool.type = type;
        tool.uuid = "{" + type + "}";
        tool.left = tool.used = true;
        tool.range = { 1.0, 20.0 };
        device.tools.push_back(tool);
    }
    devices.devices.push_back(device);
    sources.devices.setViewData(devices);
    for (om::StateView *state : { &sources.okTemplate, &sources.ngTemplate }) {
        om::StateViewData data;
        data.toolItems = device.tools;
        data.combinCondition = om::toCheckedList({ "AND", "OR" });
        data.combinCondition.front().checked = true;
        state->setViewData(data);
    }
    return sources;
}

class OutputGallery : public testing::TestWithParam<Screen>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kittest::applyAppStyleSheet());
        initProjectsResources(); // the edit icon
        initKitDialogsResources(); // the teaching pose hint
        ASSERT_TRUE(kittest::installTranslation(QLatin1String(language()))) << language();
        m_folder = QDir(kittest::galleryRoot(m_fallback))
                       .filePath(QStringLiteral("outputformat/%1").arg(QLatin1String(language())));
        QDir().mkpath(m_folder);
    }

    void TearDown() override
    {
        m_window.reset();
        EXPECT_TRUE(kittest::installTranslation(QStringLiteral("zh")));
        qApp->setStyleSheet(QString());
    }

    const char *language() const { return std::get<0>(GetParam()); }
    QSize screen() const { return std::get<1>(GetParam()); }

    // Where the program's window, filling the screen, puts the output step's page: as wide as the workspace's page
    // column lets it be, less the column's frame line, at the window's right beside the image area; below the title,
    // tab and menu bars and the wizard's steps, above the wizard's buttons.
    static constexpr int AbovePage = 210;
    static constexpr int BelowPage = 38;

    QWidget *makeColumn()
    {
        m_window = std::make_unique<QWidget>();
        m_window->setObjectName(QStringLiteral("galleryPage"));
        m_window->setAttribute(Qt::WA_StyledBackground);
        m_window->setStyleSheet(QStringLiteral("#galleryPage{background:#121820;}"));
        m_window->resize(screen());
        auto *layout = new QHBoxLayout(m_window.get());
        layout->setContentsMargins(0, AbovePage, 0, BelowPage);
        layout->addStretch(1);
        auto *column = new QWidget(m_window.get());
        column->setFixedWidth(pagecolumn::widthFor(screen().width()) - 1);
        m_column = column;
        auto *inside = new QHBoxLayout(column);
        inside->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(column);
        return column;
    }

    // Shows the window with the page in its column; the grabs hold the page and what lies on it to the checks.
    void showInColumn(QWidget *column, QWidget *page)
    {
        column->layout()->addWidget(page);
        m_page = page;
        m_window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // The format page in the column, installed with the view as the controller does it.
    om::FormatWidget *showPage(om::FormatView &view)
    {
        QWidget *column = makeColumn();
        auto *page = new om::FormatWidget(false, column);
        page->resetNavigation();
        page->clearWidgets();
        page->installStateViews(view);
        page->installFormatView(view);
        showInColumn(column, page);
        return page;
    }

    std::string at(const QString &what) const
    {
        return QStringLiteral("%1 %2x%3 %4")
            .arg(QLatin1String(language()))
            .arg(screen().width())
            .arg(screen().height())
            .arg(what)
            .toStdString();
    }

    // Saves the window's picture as <what>_<screen>.png and fails for every text the picture shows unreadable on its
    // face or a button cuts (saveReadableGrab), every text a widget of the page cuts, every table that scrolls
    // sideways or cuts a caption or cell, and everything of the page that ends beyond it. A table's cells are held to
    // their columns, not to the page.
    void grab(const QString &what)
    {
        kavrin::test::runQueuedWork();
        // As the workspace does it, the column widens for a page that asks for more than the column's share.
        // A new width can change what a page asks for (a scroll bar comes or goes): the column follows a few times.
        for (int pass = 0; m_column && m_page && pass < 4; ++pass) {
            // Every shown page inside the page may ask, with what lies around it.
            int wanted = 0;
            for (const QWidget *asking : pagecolumn::pagesAskingForWidth()) {
                const int pageWanted = asking->property(pagecolumn::WantedWidthProperty).toInt();
                if ((asking == m_page || m_page->isAncestorOf(asking)) && asking->isVisible() && pageWanted > 0)
                    wanted = std::max(wanted, pageWanted + m_page->width() - asking->width());
            }
            const int width
                = std::max(pagecolumn::widthFor(screen().width(), wanted + 1) - 1, m_page->minimumSizeHint().width());
            if (width == m_column->width())
                break;
            m_column->setFixedWidth(width);
            kavrin::test::runQueuedWork();
        }
        const QString name = QStringLiteral("%1_%2x%3.png").arg(what).arg(screen().width()).arg(screen().height());
        EXPECT_TRUE(kavrin::test::saveReadableGrab(m_window.get(), QDir(m_folder).filePath(name))) << at(what);
        QStringList faults = kavrin::test::cutTexts(m_page) + kavrin::test::cutComboTexts(m_page);
        for (QTableWidget *table : m_page->findChildren<QTableWidget *>())
            faults += kavrin::test::cutTableTexts(table);
        faults += kavrin::test::hiddenColumnsAndCaptions(m_page);
        // A column that could still widen leaves no cell wrapped.
        if (m_column && m_column->width() + 1 < pagecolumn::widthFor(screen().width(), screen().width())) {
            for (QTableWidget *table : m_page->findChildren<QTableWidget *>()) {
                if (table->isVisible())
                    faults += kavrin::test::cellsOnSeveralLines(table);
            }
        }
        faults.removeAll(QString());
        faults += kavrin::test::beyondPanel(m_page);
        faults.removeDuplicates();
        EXPECT_EQ(faults.join('\n').toStdString(), "") << at(what);
    }

    template<class T> T *child(const char *name) const
    {
        T *found = m_page->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QWidget *window() const { return m_window.get(); }
    const QString &folder() const { return m_folder; }

private:
    QTemporaryDir m_fallback;
    QString m_folder;
    std::unique_ptr<QWidget> m_window;
    QWidget *m_page = nullptr;
    QWidget *m_column = nullptr;
};

} // namespace outputgallery
