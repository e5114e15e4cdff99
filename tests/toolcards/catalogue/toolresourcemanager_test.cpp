// The tool catalogue: its entries, its pictures, copies that leave it alone, one object for racing first calls, and
// names in the language of the moment.
#include "model/xenum.h"
#include "toolcards/toolresourcemanager.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace {

using Type = XEnum::ToolType;

// Runs first in the program, so that both threads make the first call.
TEST(ToolCatalogue, firstCallsFromTwoThreadsGetOneObject)
{
    // Both threads block on the same shared future until set_value opens it, so their calls to
    // instance() fall as close together as the scheduler allows. Started without this gate, the
    // first thread could be done before the second even exists.
    std::promise<void> go;
    const std::shared_future<void> start = go.get_future().share();
    // Each thread writes its own element, so the array needs no lock, and the two joins make both
    // writes visible to the checks below.
    ToolResourceManager *seen[2] = {};
    std::thread first([&] {
        start.wait();
        seen[0] = ToolResourceManager::instance();
    });
    std::thread second([&] {
        start.wait();
        seen[1] = ToolResourceManager::instance();
    });
    go.set_value();
    first.join();
    second.join();
    // The null check comes first because two null pointers would also compare equal.
    ASSERT_NE(seen[0], nullptr);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(ToolResourceManager::instance(), seen[0]);
    EXPECT_EQ(seen[0]->getToolResourceMap().size(), 21);
}

TEST(ToolCatalogue, holdsExactlyTheCataloguedTypesEachWithItsPictures)
{
    const QMap<int, ToolResourceInfo> catalogue = ToolResourceManager::instance()->getToolResourceMap();
    // QMap hands out its keys in ascending order, so this list must stay ascending too. Comparing
    // whole lists catches a missing type as well as an added one.
    const QList<int> expected { 1, 2, 3, 4, 7, 8, 9, 14, 15, 18, 19, 20, 21, 22, 23, 24, 25, 26, 29, 30, 31 };
    EXPECT_EQ(catalogue.keys(), expected);
    for (auto entry = catalogue.cbegin(); entry != catalogue.cend(); ++entry) {
        EXPECT_FALSE(entry->name.isEmpty()) << entry.key();
        EXPECT_TRUE(entry->icon.startsWith(":/image/resources/image/SettingPages/")) << entry.key();
        EXPECT_TRUE(QFile::exists(entry->icon)) << entry->icon.toStdString();
        EXPECT_TRUE(QFile::exists(entry->picture)) << entry->picture.toStdString();
        EXPECT_TRUE(entry->category >= 0 && entry->category <= 5) << entry.key();
    }

    struct Case
    {
        Type type;
        const char *name;
        const char *icon;
        int category;
    };
    const Case cases[] = {
        { Type::FigureHasOrNot, "图案有无", "icon_pic_exist.png", 0 },
        { Type::WidthDetection, "宽度检测", "width_detect_icon.png", 1 },
        { Type::EdgeCounter, "边缘计数", "icon_edg_count.png", 2 },
        { Type::MultiClassification, "异常识别", "icon_char_identify.png", 3 },
        { Type::ShapeFindLine, "直线查找", "tool_shape_find_line.png", 4 },
        { Type::PositionCorrection, "位置修正", "tool_position_correction.png", 5 },
    };
    for (const Case &c : cases) {
        // value() gives back an empty entry for a key that is absent and adds nothing to the map,
        // so a lost type shows up here as a wrong name.
        const ToolResourceInfo info = catalogue.value(int(c.type));
        EXPECT_EQ(info.name, QString::fromUtf8(c.name)) << c.name;
        EXPECT_TRUE(info.icon.endsWith(QLatin1String(c.icon))) << c.name;
        EXPECT_EQ(info.category, c.category) << c.name;
    }
    EXPECT_EQ(catalogue.value(int(Type::MultiClassification)).picture,
              catalogue.value(int(Type::CharIdentify)).picture);
    EXPECT_TRUE(catalogue.value(int(Type::PositionCorrection)).description.isEmpty());
    EXPECT_EQ(catalogue.value(int(Type::WidthDetection)).description,
              QStringLiteral("宽度检测: 通过边缘对比度设置检测目标宽度。"));
    const ToolResourceInfo scanCode = catalogue.value(int(Type::ScanCode));
    EXPECT_FALSE(scanCode.description.startsWith(scanCode.name + QStringLiteral("：")));
    EXPECT_TRUE(scanCode.description.startsWith(QStringLiteral("读码支持")));
}

TEST(ToolCatalogue, aTypeLookedUpInACopyLeavesTheCatalogueAlone)
{
    QMap<int, ToolResourceInfo> copy = ToolResourceManager::instance()->getToolResourceMap();
    // operator[] on a map that is not const inserts an empty entry for an absent key. FigureLocate
    // is not catalogued, so this lookup grows the copy from 21 entries to 22.
    const ToolResourceInfo missing = copy[int(Type::FigureLocate)];
    EXPECT_TRUE(missing.name.isEmpty());
    EXPECT_TRUE(missing.icon.isEmpty());
    EXPECT_TRUE(missing.description.isEmpty());
    EXPECT_EQ(missing.category, 0);
    EXPECT_EQ(copy.size(), 22);
    // This changes an entry the catalogue does hold, while the lookup above added a new one. The
    // second read below must show neither: 21 entries and the old name.
    copy[int(Type::ScanCode)].name = QStringLiteral("changed");

    const QMap<int, ToolResourceInfo> again = ToolResourceManager::instance()->getToolResourceMap();
    EXPECT_EQ(again.size(), 21);
    EXPECT_FALSE(again.contains(int(Type::FigureLocate)));
    EXPECT_EQ(again.value(int(Type::ScanCode)).name, QStringLiteral("读码"));
}

// Stands for an interface language chosen after the catalogue was first read: every text of the catalogue's context
// comes back with a tag in front.
class TaggingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string tells Qt that this translator has nothing for the text, so texts of other
        // contexts come out as they would without it.
        if (qstrcmp(context, "ToolResourceManager") != 0)
            return QString();
        return QStringLiteral("en:") + QString::fromUtf8(source);
    }
};

TEST(ToolCatalogue, namesAndDescriptionsFollowALanguageChosenAfterTheFirstCall)
{
    // Reading a name first makes sure the catalogue exists before the translator does. A catalogue
    // that kept its texts from that first read would still answer "读码" below, without the tag.
    ASSERT_EQ(ToolResourceManager::instance()->getToolResourceMap().value(int(Type::ScanCode)).name,
              QStringLiteral("读码"));
    TaggingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const QMap<int, ToolResourceInfo> shown = ToolResourceManager::instance()->getToolResourceMap();
    // The translator leaves before the checks, yet the map in shown keeps its tagged strings. The
    // last check then reads the catalogue afresh and must find the plain name again.
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(shown.value(int(Type::ScanCode)).name, QStringLiteral("en:读码"));
    EXPECT_EQ(shown.value(int(Type::WidthDetection)).description,
              QStringLiteral("en:宽度检测: 通过边缘对比度设置检测目标宽度。"));
    // An empty description has to stay empty: sending an empty source text through this translator
    // would give "en:" instead.
    EXPECT_TRUE(shown.value(int(Type::PositionCorrection)).description.isEmpty());
    EXPECT_EQ(ToolResourceManager::instance()->getToolResourceMap().value(int(Type::ScanCode)).name,
              QStringLiteral("读码"));
}

} // namespace
