// What the grey blob area and blob classification pages share: their editor switch, write-back, picks and form.
#include "toolpages/blobareapage.h"

#include "core/logger.h"
#include "model/xenum.h"
#include "tooledit/toolimagepage.h"
#include "toolpages/blobareacontrols.h"
#include "toolpages/blobextractioneditor.h"
#include "toolpages/foldgroups.h"
#include "toolpages/toolpagestyle.h"
#include "widgets/foldpushbutton.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

// The controls and the editor stay null until the derived constructor calls setForm. They can't be
// made here, because the widgets they work on exist only after the derived page's setupUi.
BlobAreaPage::BlobAreaPage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> link,
                           IToolImagePage *imagePage, QWidget *parent)
    : ToolWidget(std::move(config), std::move(link), imagePage, parent)
{ }

void BlobAreaPage::setForm(const Form &form, BlobEditorVariant variant)
{
    // The form is kept because changeEvent needs its title and fold headers again. The controls
    // and the editor get the page as their argument, and the variant is moved on into the editor.
    m_form = form;
    m_controls = new BlobAreaControls(this);
    m_editor = new BlobExtractionEditor(this, std::move(variant));
    // Reads tool_type, so the derived constructor has to set it before calling setForm.
    setToolIcon(m_form.icon, tool_type);
    createLiveTestTimer();
    // Header and body are paired by index. Another fold group needs larger arrays in Form, an
    // entry in formOf and a higher bound here.
    for (int i = 0; i < 4; ++i)
        connectFoldGroup(m_form.foldHeaders[i], m_form.foldBodies[i]);
    connect(m_form.editEnter, &QPushButton::clicked, this, [this] { setEditorOpen(1); });
    for (QScrollArea *area : m_form.scrollAreas)
        styleToolPageScrollArea(area);
    setTitleLabel(m_form.title, m_form.title->text());
}

void BlobAreaPage::resetParamWidgets()
{
    QLOG_DEBUG() << metaObject()->className() << "::resetParamWidgets";
    m_editor->resetForNewTool();
    m_controls->resetForNewTool();
}

void BlobAreaPage::initUiState()
{
    setEditorOpen(is_new_tool ? 1 : 0);
}

void BlobAreaPage::setEditorOpen(int mode)
{
    QLOG_DEBUG() << metaObject()->className() << "blob-area editor" << mode;
    m_editor->setOpen(mode == 1);
}

bool BlobAreaPage::renderBlobPointsOnce()
{
    QLOG_DEBUG() << metaObject()->className() << "::renderBlobPointsOnce()";
    return m_editor->renderPreview();
}

void BlobAreaPage::slotColorPicked(QRgb color, bool add)
{
    // The grey value is for the log only; the editor receives the full colour.
    QLOG_DEBUG() << metaObject()->className() << "::slotColorPicked:" << pickedGrey(color) << ", " << add;
    m_editor->colorPicked(color, add);
}

void BlobAreaPage::slotRoiDataChanged()
{
    if (m_editor->isOpen())
        m_editor->renderPreview();
    else
        Q_EMIT signalRequestTrainOnce();
}

// The shared fields come first, then the derived page adds its judgement through the virtual
// writeJudgement. The editor is dereferenced, so setForm must have run.
void BlobAreaPage::writeBack(XStruct::ToolData &record, const XStruct::RoiDataList &rois)
{
    m_controls->writeBack(record, *m_editor, rois);
    writeJudgement(record);
}

void BlobAreaPage::setEditEnabled(bool enabled)
{
    edit_enabled = enabled;
    m_controls->setEditEnabled(enabled);
    m_editor->setEditEnabled(enabled);
}

void BlobAreaPage::updateRoiShapeSelector(const XStruct::RoiDataList &list)
{
    // An empty list falls back to the ROIs from readRoiList. The false lets a circle select its
    // own item.
    m_controls->selectShape(list.isEmpty() ? readRoiList() : list, false);
}

bool BlobAreaPage::getDefaultToolRoi(XStruct::RoiData &out, int roiType)
{
    // Without an image page an invalid QSize is passed on. The ROI is named after the tool type,
    // not after the user's tool name.
    out = defaultBlobRoi(imagePage() ? imagePage()->imageSize() : QSize(), roiType,
                         XEnum::toQString(XEnum::ToolType(tool_type)), default_circle_radius, default_roi_angle);
    return true;
}

void BlobAreaPage::changeEvent(QEvent *event)
{
    ToolWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The retranslation writes the form's own texts back, so it must come first. The fold
        // titles, shape items and the tool's name are then set over them; in the reverse order
        // they could be lost.
        retranslateForm();
        for (FoldPushButton *header : m_form.foldHeaders)
            applyFoldTitle(header);
        m_controls->fillShapeItems();
        setTitleLabel(m_form.title, tool_name);
    }
}
