// The home page's project view: project name, current template with its picture, and one card per tool.
#include "core/logger.h"
#include "core/utils_image.h"
#include "home/mainpage.h"
#include "home/mainpagetoolcards.h"
#include "model/configdata.h"
#include "model/tooltyperecord.h"
#include "toolcards/toolshowitems.h"
#include "ui_mainpage.h"
#include "widgets/drvtooltip.h"
#include "widgets/sensortextlabel.h"
#include "workspace/deviceworkspace.h"
#include "workspace/imagepage.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QResizeEvent>

// Builds the home page's view of the current project and feeds run results into its tool cards.
// The cards live in m_cards; refreshProjectView empties and refills that store from the current
// template, while the other methods only look cards up in it. Results arrive as a TemplateRes for
// measurements and verdicts, or as parsed JSON for character and code tools, and are matched to
// cards by tool uuid. A rebuild replaces the card list, so card pointers must be fetched anew
// rather than kept across a refresh.
QList<ToolShowItems *> MainPage::toolCards() const
{
    return m_cards->cards();
}

void MainPage::refreshProjectView()
{
    ProjectConfig &project = m_config->currentProjectConfig();
    m_projectNameTip->setText(project.Name);
    const QFontMetrics metrics(ui->label_scheme->font());
    const int width = ui->label_scheme->width();
    // Only what a label can show is measured: a name of thousands of characters is cut before it is laid out.
    const QString shown = project.Name.left(MaxLabelTextLength);
    ui->label_scheme->setText(
        metrics.horizontalAdvance(shown) > width ? metrics.elidedText(shown, Qt::ElideRight, width) : shown);

    // A project without templates gets a fully blank view, so no picture or card of the previously
    // shown project stays behind.
    if (project.TemplateList.isEmpty()) {
        ui->label_current_template_name->setText(QStringLiteral("---"));
        ui->label_template_src->setPixmap(QPixmap());
        ui->label_template_src->setScaledContents(true);
        m_cards->clear();
        ui->label_toolName->clear();
        return;
    }
    const XStruct::TemplateData *current = nullptr;
    for (const XStruct::TemplateData &templ : project.TemplateList) {
        if (templ.Uuid == project.CurrentTemplateId) {
            current = &templ;
            break;
        }
    }
    // An unknown current template leaves the previous view in place.
    if (!current)
        return;
    setSensorText(ui->label_current_template_name, current->Name);
    // The first() below needs a non-empty list; only the first element of the template is shown on
    // this page.
    if (current->ElementList.isEmpty())
        return;
    const XStruct::ElementData &element = current->ElementList.first();
    if (!element.SrcRawData.isEmpty()) {
        // Without a device workspace the picture is decoded as 1280 x 800. The decoder takes
        // height before width, so here it receives 800, 1280.
        const QSize size = m_equipment ? m_equipment->imageSize() : QSize(1280, 800);
        const QImage image = Utils::rawImageToQImage(QByteArray::fromBase64(element.SrcRawData.toLatin1()),
                                                     size.height(), size.width(), m_config->deviceInfo().sizeTimes);
        ui->label_template_src->setPixmap(QPixmap::fromImage(image).scaled(
            ui->label_template_src->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    } else {
        ui->label_template_src->setPixmap(QPixmap());
        ui->label_template_src->setScaledContents(true);
    }
    m_cards->clear();
    QLOG_DEBUG() << "------test------";
    ui->label_toolName->clear();
    // Tools with a negative Level get no card, so the card list can be shorter than the tool list
    // and positions in the two must not be equated. Each new card is told the present lock state.
    for (const XStruct::ToolData &tool : element.ToolDataList) {
        if (tool.Level >= 0)
            m_cards->add(tool, m_locked);
    }
    const QList<ToolShowItems *> cards = toolCards();
    if (cards.isEmpty())
        return;
    // A rebuilt list starts with its first card selected. The click signal is emitted by hand so
    // that its listeners react as they would to a user's click.
    ToolShowItems *first = cards.first();
    first->setSelected(true);
    Q_EMIT first->signalItemClicked(first);
    const XStruct::ToolData tool = first->toolData();
    m_currentToolUuid = tool.Uuid;
    setSensorText(ui->label_toolName, tool.Name);
}

void MainPage::resizeEvent(QResizeEvent *event)
{
    ISettingPage::resizeEvent(event);
    m_cards->fitRows();
}

void MainPage::showTemplateResult(const TemplateRes &result)
{
    m_imagePage.invoke("updateOkNgResult", Q_ARG(bool, result.ok));
    m_imagePage.invoke("updateMeasureResults", Q_ARG(QVector<MeaRes>, result.measureResultList),
                       Q_ARG(bool, ui->radioButton_extensionTool->isChecked()));
    // The uuid index is built once per result, which avoids a search through the cards for each
    // tool. Results whose tool has no card are passed over.
    const QHash<QString, ToolShowItems *> cards = m_cards->byUuid();
    for (const ToolRes &toolRes : result.toolResList) {
        if (ToolShowItems *card = cards.value(toolRes.uuid)) {
            card->updateResult(toolRes);
            card->setTimeCost(toolRes.cost);
        }
        // The empty check matters before any card is selected: m_currentToolUuid is then empty and
        // would otherwise equal a result that carries no uuid.
        if (!toolRes.uuid.isEmpty() && toolRes.uuid == m_currentToolUuid) {
            if (IImagePage *page = m_imagePage.page())
                page->setTimeCost(toolRes.cost);
        }
    }
}

void MainPage::setCodePass(const QString &toolUuid, const CodePassCondition &codePass)
{
    m_cards->setCodePass(toolUuid, codePass);
}

void MainPage::slotGetParsedData(QImage, QByteArray, QJsonObject content, QJsonArray, bool)
{
    const QString resultListKey = QStringLiteral("ResultList");
    // Data without a result list is ignored, so the cards keep what they last showed.
    if (!content.contains(resultListKey))
        return;
    const QJsonArray results = content.value(resultListKey).toArray();
    const QHash<QString, ToolShowItems *> cards = m_cards->byUuid();
    for (const QJsonValue &value : results) {
        const QJsonObject entry = value.toObject();
        // The character and code cards take their verdict, and the code card its pass text, from the result list.
        const ToolTypes::CardPage page = ToolTypes::record(entry.value(QStringLiteral("AlgType")).toString()).cardPage;
        if (page != ToolTypes::CardPage::Characters && page != ToolTypes::CardPage::Codes)
            continue;
        const QString success = entry.value(QStringLiteral("Success")).toString();
        const QString toolUuid = entry.value(QStringLiteral("ToolUuid")).toString();
        ToolShowItems *card = cards.value(toolUuid);
        if (!card)
            continue;
        // The verdict is handed over as the text found in the Success entry, not as a bool; a
        // missing entry yields an empty string.
        card->setOkNgStyle(success);
        if (page == ToolTypes::CardPage::Codes)
            card->setCodeResultText(entry.value(QStringLiteral("JudgmentCondition")).toInt(),
                                    entry.value(QStringLiteral("CodeCountRangeMin")).toInt(),
                                    entry.value(QStringLiteral("CodeCountRangeMax")).toInt());
    }
}
