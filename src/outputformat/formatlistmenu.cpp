// The output format page's insert menu: fixed elements, each tool's values, targets and rank checks, and adding the
// chosen entry as a row of the output format list.
#include "outputformat/formatlistcontroller.h"

#include "outputformat/addlimit.h"
#include "outputformat/editorcells.h"
#include "outputformat/shownnames.h"
#include "outputformat/targetgroups.h"

#include "outputmodel/catalogues.h"
#include "outputmodel/outputitemcatalogue.h"

#include "model/listlimits.h"
#include "model/tooltyperecord.h"
#include "model/xenum_output.h"

#include "core/logger.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QUuid>

#include <optional>

namespace dravel::om {

namespace {

using Item = XEnum::OutputItem;

// The literal plays two parts: it is the key for the translated menu text, and it is what a new
// row stores as its name. QT_TRANSLATE_NOOP only marks it for extraction and leaves it
// untranslated, so editing the literal changes both the translation lookup and the name stored in
// rows added from then on.
const char *const stateDefinitionWords = QT_TRANSLATE_NOOP("dravel::om::FormatWidget", "状态定义");
const char *const customStringWords = QT_TRANSLATE_NOOP("dravel::om::FormatWidget", "自定义字符串");

// The targets a multi-target tool reports, each a submenu titled label + number.
struct TargetKind
{
    QString label;
    QString ownLabel; // the label in the program's own words
    bool coordinates = false;
    OutputItemList items;
};

// Gives nullopt for a tool type without a target group, and the menu then gets no target submenus
// for that tool. The label is carried twice because the submenu title follows the language while
// the stored target name must not.
std::optional<TargetKind> targetKind(const QString &toolType)
{
    const std::optional<ToolTypes::OutputTargetGroup> &group = ToolTypes::record(toolType).targetGroup;
    if (!group)
        return std::nullopt;
    return TargetKind { targetLabelText(group->label), QString::fromUtf8(targetLabelSource(group->label)),
                        group->coordinates, CoordinateOutputField::instance()->targetItemsByToolType.value(toolType) };
}

// Turns a catalogue key into the number kept as format_type. A key that names no output item gives
// -1 rather than stopping the menu from being built.
int itemValue(const QString &name)
{
    const auto value = XEnum::findValue<Item>(name);
    return value ? static_cast<int>(*value) : -1;
}

// addFormatItemFromMenu reads these from the menu that directly holds the chosen action and looks
// no higher. Every menu that gets value actions therefore needs its own call, even when the menu
// around it already carries the same tool.
void setToolProperties(QMenu *menu, const QString &name, const ToolItem &tool, const QString &address)
{
    menu->setProperty("tool_uuid", QString::fromStdString(tool.uuid));
    menu->setProperty("tool_name", name);
    menu->setProperty("tool_type", QString::fromStdString(tool.type));
    menu->setProperty("tool_ip", address);
}

// addAction makes the menu the parent of the new action, and that is how addFormatItemFromMenu
// finds the tool again. The action itself carries only what tells it apart from others in the same
// menu.
QAction *addValueAction(QMenu *menu, const QString &text, int formatType, const QString &attrName)
{
    QAction *action = menu->addAction(literalMenuTitle(text));
    action->setProperty("format_type", formatType);
    action->setProperty("attrName", attrName);
    return action;
}

} // namespace

void FormatListController::updateFormatOutputMenuData()
{
    QMenu *menu = m_outputFormatMenu;
    // The menu is filled again on each language change, so the old entries have to go first or
    // every entry would appear twice.
    clearMenu(menu);
    menu->setStyleSheet(QStringLiteral("background-color:#1D2835;"));
    QList<QAction *> actions;

    // A fixed element shows its word translated and is stored under it in the program's own words.
    const auto addFixed = [&actions](QMenu *into, const QString &text, const QString &ownWord, Item kind) {
        // A fixed element puts its own kind in both tool_uuid and tool_type. The tool_type on the
        // action itself is the mark by which addFormatItemFromMenu tells it from a tool's value.
        QAction *action = into->addAction(text);
        action->setProperty("tool_uuid", XEnum::toQString(kind));
        action->setProperty("tool_type", XEnum::toQString(kind));
        action->setProperty("stored_name", ownWord);
        actions.append(action);
        return action;
    };
    addFixed(menu, QCoreApplication::translate("dravel::om::FormatWidget", stateDefinitionWords),
             QString::fromUtf8(stateDefinitionWords), Item::ProjectResultOutput);
    QMenu *symbols = menu->addMenu(QCoreApplication::translate("dravel::om::FormatWidget", "符号"));
    const OriginalToolOutputField *original = OriginalToolOutputField::instance();
    // The position in lineEndItems decides the kind: entry 0 becomes CarriageReturn and any later
    // entry LineFeed. Reordering that catalogue would swap the two without any error.
    for (int end = 0; end < original->lineEndItems.size(); ++end) {
        const QString shown = original->lineEndItems.at(end).first;
        addFixed(symbols, shown, original->ownName(shown), end == 0 ? Item::CarriageReturn : Item::LineFeed);
    }

    QLOG_DEBUG() << "updateFormatOutputMenuData once";
    // With no device the loop below runs over this empty list, so the menu still offers the state
    // definition, the symbols and the custom string.
    const std::vector<ToolItem> noTools;
    const std::vector<ToolItem> &tools = currentDevice() ? currentDevice()->tools : noTools;
    const QString address = currentDevice() ? QString::fromStdString(currentDevice()->devIP) : QString();
    QLOG_DEBUG() << "items.size() :" << static_cast<int>(tools.size());
    for (const ToolItem &tool : tools) {
        const QString name = QString::fromStdString(tool.name);
        const QString type = QString::fromStdString(tool.type);
        QLOG_DEBUG() << "tool_data.name is:" << name << "tool_data.type" << type;
        // Only the title uses the shown name. The tool_name property set next keeps the device's
        // own name, which is what a new row stores.
        QMenu *toolMenu = menu->addMenu(literalMenuTitle(shownToolName(tool.name)));
        setToolProperties(toolMenu, name, tool, address);
        toolMenu->setProperty("tool_mode", tool.mode);

        for (const auto &[display, key] : original->itemsByToolType.value(type))
            actions.append(addValueAction(toolMenu, display, itemValue(key), original->ownName(display)));

        if (const std::optional<TargetKind> kind = targetKind(type)) {
            // Targets count from 1 in titles and stored names but from 0 in subitem_index. With
            // targetNumHigh at 3, the titles end in 1, 2 and 3 while the rows store 0, 1 and 2.
            for (int target = 0; target < tool.targetNumHigh; ++target) {
                const QString title = kind->label + QString::number(target + 1);
                const QString targetName = storedTargetName(name, kind->ownLabel, target + 1);
                QMenu *targetMenu = toolMenu->addMenu(title);
                setToolProperties(targetMenu, targetName, tool, address);
                const CoordinateOutputField *coordinates = CoordinateOutputField::instance();
                for (const auto &[display, key] : kind->items) {
                    const QString ownName = coordinates->ownName(display);
                    // An item becomes a direct entry when the group has no coordinates, and
                    // SubStatus does so even in a group that has them. Any other item gets one
                    // more submenu to choose the coordinate.
                    if (!kind->coordinates || key == XEnum::toQString(Item::SubStatus)) {
                        QAction *action = addValueAction(targetMenu, display, itemValue(key), ownName);
                        action->setProperty("subitem_index", target);
                        actions.append(action);
                        continue;
                    }
                    QMenu *attrMenu = targetMenu->addMenu(literalMenuTitle(display));
                    setToolProperties(attrMenu, targetName, tool, address);
                    // The three entries share the same format_type and attrName, so
                    // coordinate_type alone tells them apart. Choosing the third entry under the
                    // second target stores subitem index 1 and coordinate index 2.
                    for (int coordinate = 0; coordinate < 3; ++coordinate) {
                        QAction *action = addValueAction(attrMenu, coordinates->coordinateTypeNames.value(coordinate),
                                                         itemValue(key), ownName);
                        action->setProperty("subitem_index", target);
                        action->setProperty("coordinate_type", coordinate);
                        actions.append(action);
                    }
                }
            }
        }

        if (ToolTypes::record(type).outputRankChecks) {
            const QString title = QCoreApplication::translate("dravel::om::FormatWidget", "名次校验");
            QMenu *rankMenu = toolMenu->addMenu(title);
            setToolProperties(rankMenu, storedRankChecksName(name), tool, address);
            // Every rank check has the type ResultOrder. The check is identified by its zero-based
            // subitem_index and its stored name, and a tool with no sorting sources gets an empty
            // submenu.
            for (int check = 0; check < tool.sortingSourceNum; ++check) {
                QAction *action = addValueAction(rankMenu, shownRankCheckName(check),
                                                 static_cast<int>(Item::ResultOrder), storedRankCheckName(check));
                action->setProperty("subitem_index", check);
                actions.append(action);
            }
        }
    }

    QAction *custom = addFixed(menu, QCoreApplication::translate("dravel::om::FormatWidget", customStringWords),
                               QString::fromUtf8(customStringWords), Item::CustomString);
    custom->setProperty("format_type", static_cast<int>(Item::CustomString));

    // Only collected actions are connected, so an action that is created but not appended to the
    // list shows in the menu and does nothing when chosen.
    for (QAction *action : qAsConst(actions))
        connect(action, &QAction::triggered, page(), [this, action] { addFormatItemFromMenu(action); });
}

void FormatListController::addFormatItemFromMenu(QAction *action)
{
    std::vector<FormatDataItem> *list = formatList();
    // The null test has to come before the limit test, which reads the list's size. At the limit
    // nothing is added, neither a row nor an item.
    if (!list || !action || refusedAtLimit(list->size(), XStruct::MaxOutputFormatItems, messageParent()))
        return;
    FormatDataItem item;
    // A fresh id for each addition lets the same menu entry be added several times while each row
    // still finds its own item.
    item.formatUuid = QUuid::createUuid().toString().toStdString();
    const QString kind = action->property("tool_type").toString();
    // A value action has no tool_type of its own, so its kind is empty here and it goes on to the
    // branch that reads the parent menu.
    if (m_context.outputItemNames.contains(kind)) {
        item.toolUuid = action->property("tool_uuid").toString().toStdString();
        item.tool_type = kind.toStdString();
        item.toolName = action->property("stored_name").toString().toStdString();
        item.formatItemShowTypeIndex = 0;
        addFixedRow(item);
        list->push_back(item);
        return;
    }
    const auto *toolMenu = qobject_cast<const QMenu *>(action->parent());
    if (!toolMenu)
        return;
    item.toolName = toolMenu->property("tool_name").toString().toStdString();
    item.toolUuid = toolMenu->property("tool_uuid").toString().toStdString();
    item.tool_type = toolMenu->property("tool_type").toString().toStdString();
    item.tool_ip = toolMenu->property("tool_ip").toString().toStdString();
    item.toolMode = toolMenu->property("tool_mode").toInt();
    item.formatItemType = action->property("format_type").toInt();
    // A property that was never set reads as 0. A plain tool value therefore gets subitem index 0
    // and coordinate index 0, the same numbers as a first target or first coordinate.
    item.formatSubitemIndex = action->property("subitem_index").toInt();
    item.coordinateIndex = action->property("coordinate_type").toInt();
    item.attrName = action->property("attrName").toString().toStdString();
    const ShowTypeInfo info = showTypeInfo(item.formatItemType, item.formatItemShowTypeIndex,
                                           QString::fromStdString(item.tool_type), false);
    addRow(item, info);
    // Growing the list can move its items in memory, so a pointer to an item taken before this
    // line must not be used after it. The row above is built from the local item for the same
    // reason.
    list->push_back(item);
}

} // namespace dravel::om
