// The output step's save into the working project and the apply of the edited configuration to the sensor.
#include "output/mzoutputmidware.h"

#include "comm/communimanager.h"
#include "model/configdata.h"
#include "model/xenum_messages.h"
#include "model/xenum_project.h"
#include "output/outputrunner.h"
#include "outputformat/formatwidget.h"
#include "outputmodel/deviceconversion.h"
#include "outputmodel/elementoutput.h"
#include "outputmodel/optionlist.h"
#include "outputmodel/outputstates.h"
#include "workspace/deviceworkspace.h"

#include "core/logger.h"

#include <QJsonObject>

namespace om = dravel::om;

namespace {

// Writes the edited output settings to two places: into the current project, by saveSettings and
// saveViewData, and to the sensor, by applyOutputConfiguration. Saving first moves the editors'
// state into the saved view through m_ctrlPtr and then reads it back from there. Sending works on
// a copy of the project's templates from requestTemplates, which sendSetRequest wraps into a Set
// request, so the project itself stays as it was.
QString viewDataText(const om::FormatViewData &data)
{
    return QString::fromStdString(om::formatViewDataToText(data));
}

} // namespace

void MZOutputMidWare::saveSettings()
{
    // The page open for editing is confirmed first, so that its pending input is part of what the
    // calls after the switch store. Pages not listed have no confirm step here.
    const int code = m_ctrlPtr->formatWidget()->currentEditPage();
    QLOG_DEBUG() << "code is:" << code;
    switch (code) {
    case om::FormatWidget::ToolPairTab:
        m_ctrlPtr->confirmToolPage(true);
        break;
    case om::FormatWidget::FirstStateTab:
        m_ctrlPtr->confirmStatePage(true);
        break;
    case om::FormatWidget::OutputFormatTab:
        m_ctrlPtr->confirmOutputFormatPage(true);
        break;
    case om::FormatWidget::ExtensionToolTab:
        m_ctrlPtr->confirmExtensionToolPage(true);
        break;
    default:
        break;
    }
    m_ctrlPtr->storeEditorViews();
    m_ctrlPtr->storeDeviceData();
    m_ctrlPtr->commitDisplayView();

    // Read only after the three calls above, which bring the saved view up to date. It is a copy:
    // the changes made to it here reach the project through the elements and ViewData.
    om::FormatViewData saved = m_ctrlPtr->savedFormatView().data();
    om::applyDisplayItemsToChosenState(saved);
    om::OutputStateMap states;
    om::convertToOutputStates(saved, states);

    const om::IOItem &io = m_ctrlPtr->displayFormatView().data().ioItem;
    m_hardWare.CurrentOutlineIndex = om::firstCheckedIndex(io.outputIndex);
    m_hardWare.OutlineEnable = io.used;

    ProjectConfig &project = m_configData->currentProjectConfig();
    // Converted once, before the loop, because every template gets the same compensation list.
    const QVector<XStruct::CompensationData> compensation
        = om::convertToCompensationDataList({ saved.compensationViewData });
    for (XStruct::TemplateData &templ : project.TemplateList) {
        // The project reader drops templates without elements and every new template has one; one that has none
        // all the same has nothing to write into.
        if (templ.ElementList.isEmpty()) {
            QLOG_DEBUG() << "output settings not saved into template" << templ.Uuid << ": it has no element";
            continue;
        }
        XStruct::ElementData &element = templ.ElementList.first();
        om::writeOutputSettings(saved, states, element);
        element.FormatStringHidden = false;
        element.CompensationDataList = compensation;
    }
    // The text form that loadProjectFormatViewData reads back; it is written last and includes the
    // display items applied above.
    project.ViewData = viewDataText(saved);
    QLOG_DEBUG() << "formatViewData save:" << project.ViewData.toUtf8().size();
    QLOG_DEBUG() << "save:" << project.ViewData;
}

// Stores the view text alone. The output settings in the templates, the IO lines and the open
// page's confirm step are left to saveSettings.
void MZOutputMidWare::saveViewData()
{
    m_ctrlPtr->storeEditorViews();
    m_ctrlPtr->commitDisplayView();
    ProjectConfig &project = m_configData->currentProjectConfig();
    project.ViewData = viewDataText(m_ctrlPtr->savedFormatView().data());
    QLOG_DEBUG() << "save: " << project.ViewData;
}

QVector<XStruct::TemplateData>
MZOutputMidWare::requestTemplates(const std::function<void(XStruct::ElementData &)> &write) const
{
    // The copy is what keeps the project intact: the picture data cleared below and whatever write
    // changes are gone only from the request. QVector shares its data until the first change and
    // then detaches.
    QVector<XStruct::TemplateData> templates = m_configData->currentProjectConfig().TemplateList;
    for (XStruct::TemplateData &templ : templates) {
        if (templ.ElementList.isEmpty()) {
            QLOG_DEBUG() << "template" << templ.Uuid << "without an element sent without output settings";
            // The template still goes into the request, just unchanged.
            continue;
        }
        XStruct::ElementData &element = templ.ElementList.first();
        // A test or apply request carries no picture data.
        element.SrcRawData.clear();
        for (XStruct::ToolData &tool : element.ToolDataList)
            tool.PatternRawData.clear();
        // Runs after the picture data is cleared and before this function returns, so callers may
        // capture their locals by reference.
        write(element);
    }
    return templates;
}

void MZOutputMidWare::sendSetRequest(const QVector<XStruct::TemplateData> &templates, const QJsonObject &calibration)
{
    QJsonObject content;
    // The last template counts as the current one: with three templates the Uuid of the third is
    // sent, with none an empty string.
    content.insert(XEnum::toQString(XEnum::ProjectKey::CurrentTemplateId),
                   templates.isEmpty() ? QString() : templates.last().Uuid);
    content.insert(XEnum::toQString(XEnum::ProjectKey::TemplateList), m_configData->templateListToJson(templates));
    content.insert(XEnum::toQString(XEnum::ProjectKey::Calibration), calibration);
    m_runner->send(content, XEnum::toQString(XEnum::OrderKey::Set));
}

// Sends what is being edited without saving it; the calibration is the one held in m_calibConf.
void MZOutputMidWare::applyOutputConfiguration()
{
    om::FormatViewData data = m_runner->collectEditedFormat();
    om::OutputStateMap states;
    om::convertToOutputStates(data, states);
    om::applyDisplayItemsToChosenState(data);
    const QVector<XStruct::TemplateData> templates
        = requestTemplates([&](XStruct::ElementData &element) { om::writeOutputSettings(data, states, element); });
    sendSetRequest(templates, m_configData->calibrationToJson(m_calibConf));
}
