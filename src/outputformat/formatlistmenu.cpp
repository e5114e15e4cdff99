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

// The targets a multi-target tool reports, each a submenu titled label + number.
struct TargetKind
{
    QString label;
    bool coordinates = false;
    OutputItemList items;
};

std::optional<TargetKind> targetKind(const QString &toolType)
{
    const std::optional<ToolTypes::OutputTargetGroup> &group = ToolTypes::record(toolType).targetGroup;
    if (!group)
        return std::nullopt;
    return TargetKind { targetLabelText(group->label), group->coordinates,
                        CoordinateOutputField::instance()->targetItemsByToolType.value(toolType) };
}

int itemValue(const QString &name)
{
    const auto value = XEnum::findValue<Item>(name);
    return value ? static_cast<int>(*value) : -1;
}

void setToolProperties(QMenu *menu, const QString &name, const ToolItem &tool, const QString &address)
{
    menu->setProperty("tool_uuid", QString::fromStdString(tool.uuid));
    menu->setProperty("tool_name", name);
    menu->setProperty("tool_type", QString::fromStdString(tool.type));
    menu->setProperty("tool_ip", address);
}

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
    clearMenu(menu);
    menu->setStyleSheet(QStringLiteral("background-color:#1D2835;"));
    QList<QAction *> actions;

    const auto addFixed = [&actions](QMenu *into, const QString &text, Item kind) {
        QAction *action = into->addAction(text);
        action->setProperty("tool_uuid", XEnum::toQString(kind));
        action->setProperty("tool_type", XEnum::toQString(kind));
        actions.append(action);
        return action;
    };
    addFixed(menu, QCoreApplication::translate("dravel::om::FormatWidget", "状态定义"), Item::ProjectResultOutput);
    QMenu *symbols = menu->addMenu(QCoreApplication::translate("dravel::om::FormatWidget", "符号"));
    const OriginalToolOutputField *original = OriginalToolOutputField::instance();
    addFixed(symbols, original->lineEndItems.value(0).first, Item::CarriageReturn);
    addFixed(symbols, original->lineEndItems.value(1).first, Item::LineFeed);

    QLOG_DEBUG() << "updateFormatOutputMenuData once";
    const std::vector<ToolItem> noTools;
    const std::vector<ToolItem> &tools = currentDevice() ? currentDevice()->tools : noTools;
    const QString address = currentDevice() ? QString::fromStdString(currentDevice()->devIP) : QString();
    QLOG_DEBUG() << "items.size() :" << static_cast<int>(tools.size());
    for (const ToolItem &tool : tools) {
        const QString name = QString::fromStdString(tool.name);
        const QString type = QString::fromStdString(tool.type);
        QLOG_DEBUG() << "tool_data.name is:" << name << "tool_data.type" << type;
        QMenu *toolMenu = menu->addMenu(literalMenuTitle(shownToolName(tool.name)));
        setToolProperties(toolMenu, name, tool, address);
        toolMenu->setProperty("tool_mode", tool.mode);

        for (const auto &[display, key] : original->itemsByToolType.value(type))
            actions.append(addValueAction(toolMenu, display, itemValue(key), display));

        if (const std::optional<TargetKind> kind = targetKind(type)) {
            for (int target = 0; target < tool.targetNumHigh; ++target) {
                const QString title = kind->label + QString::number(target + 1);
                const QString targetName = QStringLiteral("%1(%2)").arg(name, title);
                QMenu *targetMenu = toolMenu->addMenu(title);
                setToolProperties(targetMenu, targetName, tool, address);
                for (const auto &[display, key] : kind->items) {
                    if (!kind->coordinates || key == XEnum::toQString(Item::SubStatus)) {
                        QAction *action = addValueAction(targetMenu, display, itemValue(key), display);
                        action->setProperty("subitem_index", target);
                        actions.append(action);
                        continue;
                    }
                    QMenu *attrMenu = targetMenu->addMenu(literalMenuTitle(display));
                    setToolProperties(attrMenu, targetName, tool, address);
                    const CoordinateOutputField *coordinates = CoordinateOutputField::instance();
                    for (int coordinate = 0; coordinate < 3; ++coordinate) {
                        QAction *action = addValueAction(attrMenu, coordinates->coordinateTypeNames.value(coordinate),
                                                         itemValue(key), display);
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
            setToolProperties(rankMenu, QStringLiteral("%1(%2)").arg(name, title), tool, address);
            for (int check = 0; check < tool.sortingSourceNum; ++check) {
                const QString text
                    = QCoreApplication::translate("dravel::om::FormatWidget", "第%1项校验结果").arg(check);
                QAction *action = addValueAction(rankMenu, text, static_cast<int>(Item::ResultOrder), text);
                action->setProperty("subitem_index", check);
                actions.append(action);
            }
        }
    }

    QAction *custom
        = addFixed(menu, QCoreApplication::translate("dravel::om::FormatWidget", "自定义字符串"), Item::CustomString);
    custom->setProperty("format_type", static_cast<int>(Item::CustomString));

    for (QAction *action : qAsConst(actions))
        connect(action, &QAction::triggered, page(), [this, action] { addFormatItemFromMenu(action); });
}

void FormatListController::addFormatItemFromMenu(QAction *action)
{
    std::vector<FormatDataItem> *list = formatList();
    if (!list || !action || refusedAtLimit(list->size(), XStruct::MaxOutputFormatItems, messageParent()))
        return;
    FormatDataItem item;
    item.formatUuid = QUuid::createUuid().toString().toStdString();
    const QString kind = action->property("tool_type").toString();
    if (m_context.outputItemNames.contains(kind)) {
        item.toolUuid = action->property("tool_uuid").toString().toStdString();
        item.tool_type = kind.toStdString();
        item.toolName = action->text().toStdString();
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
    item.formatSubitemIndex = action->property("subitem_index").toInt();
    item.coordinateIndex = action->property("coordinate_type").toInt();
    item.attrName = action->property("attrName").toString().toStdString();
    const ShowTypeInfo info = showTypeInfo(item.formatItemType, item.formatItemShowTypeIndex,
                                           QString::fromStdString(item.tool_type), false);
    addRow(item, info);
    list->push_back(item);
}

} // namespace dravel::om
