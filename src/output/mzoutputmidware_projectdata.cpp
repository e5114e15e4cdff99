// The output step's view of the running project: its stored configuration, tool items, device lists, state
// templates and the group members' configurations.
#include "output/mzoutputmidware.h"

#include "comm/communimanager.h"
#include "comm/networkaccess.h"
#include "model/configdata.h"
#include "model/tooltyperecord.h"
#include "model/xenum.h"
#include "outputmodel/algop.h"
#include "outputmodel/measureindex.h"
#include "outputmodel/optionlist.h"
#include "outputmodel/storedconfigs.h"
#include "outputmodel/toolitems.h"
#include "workspace/deviceworkspace.h"

#include "core/logger.h"

#include <QJsonObject>

namespace om = dravel::om;

// Builds the data the output pages show from the current project and, on a group host, from the
// other group members. getRealTimeToolItems turns the project's tools into items; the
// getRealTimeDeviceOf functions wrap such items into the data of one page each, three of them
// through deviceList. deviceList puts this device first and adds the members, whose views come
// from m_groupViewsOfRefresh when it is set and otherwise from a request that waits for the
// answer. The stored view itself is read back from the project's ViewData text.
om::FormatViewData MZOutputMidWare::loadProjectFormatViewData()
{
    const QString text = m_configData->currentProjectConfig().ViewData;
    QLOG_DEBUG() << "viewDataQStr " << text;
    return om::readStoredFormatViewData(text.toStdString());
}

// Works in two passes over the first element of each template: the first finds the target count of
// the locating tool, the second builds the items that may need it. The count stays in
// figureLocateTargetCount after the call.
std::vector<om::ToolItem> MZOutputMidWare::getRealTimeToolItems(bool left)
{
    const QVector<XStruct::TemplateData> &templates = m_configData->currentProjectConfig().TemplateList;
    using ToolTypes::OutputTargets;
    // Holds when the project has no locating tool, and resets what an earlier call left behind.
    figureLocateTargetCount = 1;
    for (const XStruct::TemplateData &templ : templates) {
        if (templ.ElementList.isEmpty())
            continue;
        for (const XStruct::ToolData &tool : templ.ElementList.front().ToolDataList) {
            if (ToolTypes::record(tool.Type).outputTargets == OutputTargets::Locating)
                figureLocateTargetCount = tool.TargetNumHigh;
        }
    }
    std::vector<om::ToolItem> items;
    for (const XStruct::TemplateData &templ : templates) {
        if (templ.ElementList.isEmpty())
            continue;
        for (const XStruct::ToolData &tool : templ.ElementList.front().ToolDataList) {
            // Tools with a negative level get no item, though the pass above still counts them if
            // they locate.
            if (tool.Level < 0)
                continue;
            const std::optional<QString> typeName = XEnum::findName(static_cast<XEnum::ToolType>(tool.Type));
            if (!typeName) {
                QLOG_WARN() << "tool" << tool.Name << "has no known type:" << tool.Type;
                continue;
            }
            QLOG_DEBUG() << "Tool is " << *typeName;
            const std::shared_ptr<BaseAlgOp> op = getAlgOp(typeName->toStdString());
            if (!op)
                continue;
            om::ToolItem item;
            item.name = tool.Name.toStdString();
            item.left = left;
            item.used = true;
            item.type = op->getTypeName();
            item.uuid = tool.Uuid.toStdString();
            // Both pairs of arguments name this same tool on this device.
            item.meaIndex = om::makeMeasureIndex(localDeviceId, item.uuid, localDeviceId, item.uuid);
            item.useAttr = true;
            item.measure = false;
            const OutputTargets targets = ToolTypes::record(tool.Type).outputTargets;
            if (targets == OutputTargets::Locating) {
                QLOG_DEBUG() << "toolData.targetNumLow is:" << tool.TargetNumLow;
                // Only locating tools get a range from the project; for other tools it keeps the
                // default of ToolItem.
                item.range = { static_cast<double>(tool.TargetNumLow), static_cast<double>(tool.TargetNumHigh) };
            }
            item.mode = tool.FindMode;
            // One bound above 1 is enough: 0 to 1 gives false, 1 to 4 gives true.
            item.isMultiCircle = tool.TargetNumHigh > 1 || tool.TargetNumLow > 1;
            item.isStatusTool = false;
            switch (targets) {
            case OutputTargets::CounterUpper:
                item.targetNumHigh = tool.CounterConditionRight;
                break;
            case OutputTargets::TargetNumUpper:
                item.targetNumHigh = tool.TargetNumHigh;
                break;
            default:
                // Tools without an upper count of their own follow the locating tool: if it finds
                // up to 5 targets, they get 5 too.
                item.targetNumHigh = figureLocateTargetCount;
                break;
            }
            item.outputToolType = 0;
            item.sortingSourceNum = 0;
            items.push_back(std::move(item));
        }
    }
    return items;
}

bool MZOutputMidWare::deviceIsGroupHost() const
{
    return m_equipment && m_equipment->isGroupHost();
}

// The result is never empty: entry 0 is this device with the given items. Members follow in the
// order of an unordered map, so look them up by address and not by position.
std::vector<om::DeviceTools> MZOutputMidWare::deviceList(const std::vector<om::ToolItem> &items, bool withMeasures)
{
    std::vector<om::DeviceTools> devices { om::DeviceTools { localDeviceId, items, false } };
    if (!deviceIsGroupHost())
        return devices;
    // The set kept for a refresh saves one request per page. Without it each call on a group host
    // asks the group again and waits up to m_groupQueryTimeoutMs.
    const std::unordered_map<std::string, om::FormatViewData> members
        = m_groupViewsOfRefresh ? *m_groupViewsOfRefresh : queryGroupFormatViewData();
    for (const auto &[address, member] : members) {
        // This device is already entry 0 and would otherwise be listed twice; a member without
        // devices has no front entry to take.
        if (address == localDeviceId || member.deviceData.devices.empty())
            continue;
        om::DeviceTools entry = member.deviceData.devices.front();
        // The member's measurements are appended to its tools as further items, but only for the
        // caller that asks for them and only if that member's project measures.
        if (withMeasures && member.extensionToolData.isMeasure) {
            for (const om::MeasureData &measure : member.extensionToolData.measures)
                entry.tools.push_back(om::toolItemFromMeasure(measure, true));
        }
        devices.push_back(std::move(entry));
    }
    return devices;
}

om::DeviceData MZOutputMidWare::getRealTimeDeviceOfDeviceData(std::vector<om::ToolItem> items)
{
    om::DeviceData data;
    data.devices = deviceList(items, true);
    return data;
}

om::OutputFormatData MZOutputMidWare::getRealTimeDeviceOfOutputFormatData(std::vector<om::ToolItem> items)
{
    om::OutputFormatData data;
    data.devices = deviceList(items, false);
    return data;
}

om::ExtensionToolData MZOutputMidWare::getRealTimeDeviceOfExtensionToolData(std::vector<om::ToolItem> items)
{
    om::ExtensionToolData data;
    data.devices = deviceList(items, false);
    const int type = m_configData->currentProjectConfig().Type;
    QLOG_DEBUG() << "in getRealTimeDeviceOfExtensionToolData the projType is:" << type;
    // Every project type except AutoLoc counts as measuring.
    data.isMeasure = type != static_cast<int>(XEnum::ProjectType::AutoLoc);
    if (!data.isMeasure) {
        QLOG_DEBUG() << "is AutoLocation";
    }
    return data;
}

om::CompensationViewData MZOutputMidWare::getRealTimeDeviceOfCompensationViewData(std::vector<om::ToolItem> items)
{
    om::CompensationViewData data;
    // This page identifies the device by its IP and not by localDeviceId; without a device widget
    // the address is empty.
    const std::string address = m_equipment ? m_equipment->deviceIp().toStdString() : std::string();
    data.devices = { om::DeviceTools { address, std::move(items), false } };
    return data;
}

om::StateViewData MZOutputMidWare::getRealTimeStateViewData(bool ok)
{
    om::StateViewData data;
    data.toolItems = getRealTimeToolItems(ok);
    data.combinCondition = om::toCheckedList(om::combineConditionNames());
    // The flag plays two parts: it is passed on as the left mark of the tool items and selects
    // entry 1 or entry 0 of the combine conditions.
    om::setCheckedByIndex(data.combinCondition, ok ? 1 : 0, false);
    data.hasPost = false;
    std::vector<std::string> names;
    for (const om::ToolItem &item : data.toolItems)
        names.push_back(item.name);
    data.outputItems = om::toCheckedList(names);
    data.leftMeasureItems = data.outputItems;
    data.rightMeasureItems = data.outputItems;
    return data;
}

// Sends the request through the communication manager and parses the content of the answer. If no
// answer is taken in, reply is still an empty object and that is what gets parsed.
std::unordered_map<std::string, om::FormatViewData> MZOutputMidWare::queryGroupFormatViewData()
{
    QJsonObject reply;
    // The send callback holds its own shared pointers, so both objects live as long as the
    // callback does, whatever happens to the members.
    const std::shared_ptr<CommuniManager> hub = m_communiManager;
    const std::shared_ptr<ConfigData> config = m_configData;
    NetworkAccess::instance()->syncRequest(
        hub, { XEnum::toQString(XEnum::MessageKey::OutputReq), { XEnum::toQString(XEnum::OrderKey::OutputConfig) } },
        m_groupQueryTimeoutMs,
        [hub, config] {
            if (!hub)
                return;
            const QJsonObject content { { XEnum::toQString(XEnum::OutputConfigQueryKey::GroupFVD), true } };
            hub->slotControlToCommuniManager(
                config->makeRequestEnvelope(content, XEnum::toQString(XEnum::OrderKey::OutputConfig)));
        },
        [&reply](const QJsonObject &message) { reply = message.value(QStringLiteral("Content")).toObject(); }, nullptr,
        nullptr);
    return om::readGroupFormatViews(reply);
}
