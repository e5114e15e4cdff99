// Row widget of the project list: thumbnail, state dot, title, time and the row's two buttons or check box.
#include "projects/schemeitems.h"

#include "core/utils_image.h"
#include "model/projecttitle.h"
#include "projects/projectsresources.h"

#include "ui_schemeitems.h"

#include <QDateTime>
#include <QEvent>

namespace {

// Draws one project as a row widget and reports clicks on its two buttons as signals. The row
// keeps its own copy of the project; setProjectIndex() replaces the copy and updateView() redraws
// from it, ending in applyCurrentLook(), which sets the dot, button and border by m_current. The
// three styles select the widget by the object name schemeItem, which updateView() sets.
const char *const PlainStyle = "QWidget#schemeItem{background-color: #18202D; border-radius: 10px;}";
const char *const CurrentStyle
    = "QWidget#schemeItem{background-color: #18202D; border-radius: 10px; border: 2px solid #0EBD72}";
const char *const SelectedStyle
    = "QWidget#schemeItem{background-color: #18202D; border-radius: 10px; border: 2px solid #066fbd}";

// A grey thumbnail has one byte per pixel of 96 x 60.
constexpr int ThumbnailGreyBytes = 96 * 60;

} // namespace

SchemeItems::SchemeItems(ProjectIndex project, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::SchemeItems)
    , m_project(std::move(project))
{
    // The pictures must be registered before setupUi() and the two pixmaps below look them up.
    initProjectsResources();
    ui->setupUi(this);
    // A plain QWidget subclass does not paint a style sheet's background and border without this
    // attribute.
    setAttribute(Qt::WA_StyledBackground);
    m_dotInUse = QPixmap(QStringLiteral(":/image/resources/image/s_using.png"));
    m_dotIdle = QPixmap(QStringLiteral(":/image/resources/image/s_outline.png"));
    updateView();
    // The uuid is read at the click, so after setProjectIndex() the signal carries the new
    // project's.
    connect(ui->pb_set_current_project_use, &QPushButton::clicked, this,
            [this] { Q_EMIT signalActiveItem(m_project.Uuid); });
    connect(ui->pb_outside_comm_switch, &QPushButton::clicked, this, [this] { Q_EMIT signalSwitchSettingItem(this); });
}

SchemeItems::~SchemeItems()
{
    delete ui;
}

void SchemeItems::updateView()
{
    ui->lb_project_state->setPixmap(m_dotIdle);
    // A row without a uuid stands for no project: both buttons are hidden and the time reads "-".
    const bool hasUuid = !m_project.Uuid.isEmpty();
    ui->pb_outside_comm_switch->setVisible(hasUuid);
    ui->pb_set_current_project_use->setVisible(hasUuid);

    const QString title = projectTitle(m_project);
    ui->lb_project_name->setText(title);
    // The batch mode's check box beside the name is read out by the row's project.
    ui->checkBox->setAccessibleName(title);
    ui->lb_project_name->setToolTip(title);
    ui->lb_project_last_modify_time->setText(
        hasUuid ? QDateTime::fromSecsSinceEpoch(m_project.Time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                : QStringLiteral("-"));

    // Starting from the empty picture clears the previous project's thumbnail when the new one has
    // none or it cannot be decoded.
    QPixmap thumbnail = m_emptyPicture;
    if (!m_project.ThumbnailRawData.isEmpty()) {
        const QByteArray raw = QByteArray::fromBase64(m_project.ThumbnailRawData.toLocal8Bit());
        // The division is between integers and yields bytes per pixel: 5760 bytes give 1, 17280
        // give 3.
        const QImage image = Utils::rawImageToQImage(raw, 60, 96, double(raw.size() / ThumbnailGreyBytes));
        if (!image.isNull())
            thumbnail = QPixmap::fromImage(image).scaled(ui->pic_current_templete_src->size(), Qt::IgnoreAspectRatio,
                                                         Qt::FastTransformation);
    }
    ui->pic_current_templete_src->setPixmap(thumbnail);

    setObjectName(QStringLiteral("schemeItem"));
    setStyleSheet(QLatin1String(PlainStyle));
    applyCurrentLook();
    ui->pb_outside_comm_switch->setText(m_project.ProjectSwitch.Type != 0 ? tr("外部通讯切换") : tr("切换配置:未启用"));
}

void SchemeItems::setProjectIndex(const ProjectIndex &project)
{
    m_project = project;
    updateView();
}

void SchemeItems::setCurrent(bool current)
{
    m_current = current;
    applyCurrentLook();
}

void SchemeItems::applyCurrentLook()
{
    ui->lb_project_state->setPixmap(m_current ? m_dotInUse : m_dotIdle);
    ui->pb_set_current_project_use->setEnabled(!m_current);
    setStyleSheet(QLatin1String(m_current ? CurrentStyle : PlainStyle));
}

// The highlight is not stored, so a later updateView() or setCurrent() replaces the blue border
// with the current or plain look.
void SchemeItems::setHighlighted(bool highlighted)
{
    if (highlighted)
        setStyleSheet(QLatin1String(SelectedStyle));
    else
        setStyleSheet(QLatin1String(m_current ? CurrentStyle : PlainStyle));
}

void SchemeItems::setBatchMode(bool on)
{
    ui->stackedWidget->setCurrentIndex(on ? 1 : 0);
}

bool SchemeItems::isChecked() const
{
    return ui->checkBox->isChecked();
}

void SchemeItems::setChecked(bool checked)
{
    ui->checkBox->setChecked(checked);
}

void SchemeItems::changeEvent(QEvent *event)
{
    // The form's texts are reset first; updateView() then puts back the title, time and switch
    // caption that come from the project.
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        updateView();
    }
    QWidget::changeEvent(event);
}
