// The template step's registration of a template picture (live, from a file or a switch) and its deletion.
#include "tooledit/templatesettingpage.h"

#include "comm/communimanager.h"
#include "comm/networkaccess.h"
#include "core/logger.h"
#include "core/utils_image.h"
#include "core/utils_text.h"
#include "model/configdata.h"
#include "tooledit/formtemplateitem.h"
#include "tooledit/templateimport.h"
#include "tooledit/templatestepworkspace.h"
#include "ui_templatesettingpage.h"
#include "widgets/drvmessagebox.h"
#include "widgets/filedialogcolumns.h"
#include "widgets/modalexec.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QUuid>

namespace {

// Registers one template picture with the sensor, either the live image or a file, and deletes it
// again. Registration runs through registerTemplate and deletion through deleteTemplate; both send
// a request with NetworkAccess::syncRequest, wait for the answer, and change the tiles and the
// project only once the sensor has accepted. The project's first template element, the tile map
// and m_tileCounter are the state that the two share. The page can be destroyed during a wait, so
// a QPointer to it is tested before a member is used again.
template<typename E> QString key(E value)
{
    return XEnum::toQString(value);
}

quint32 now()
{
    return quint32(QDateTime::currentSecsSinceEpoch());
}

// Kinds of message box icon and button rows of the kit.
const int IconInformation = 0;
const int IconWarning = 1;
const int IconQuestion = 2;
const int ButtonsOk = 0;
const int ButtonsClose = 2;
const int ButtonsRegister = 7; // "确定", "取消", "导入其他图像"
const int ButtonsDelete = 8; // "仅删除模板图" (the default), "取消", "删除模板及工具"

// What DrvMessageBox::showQuestion returns for each button.
const int AnswerOk = 2;
// In the delete row this is the button that removes the tools with the picture; deleteTemplate
// takes any value other than this one and AnswerOk as a cancel.
const int AnswerThird = 3;
const int AnswerFunc = 4;

} // namespace

void TemplateSettingPage::warn(const QString &text)
{
    DrvMessageBox::showMessage(m_workspace ? m_workspace->messageParent() : nullptr, text, IconWarning, ButtonsOk);
}

QString TemplateSettingPage::devicePictureFile(const QString &templateUuid) const
{
    // The two-string arg() fills both places in one pass, so a percent sign in the project path is
    // not taken for a place marker. No separator is added between the two parts.
    return QStringLiteral("%1%2.src").arg(m_config->getDeviceTempProjectPath(), Utils::plainUuid(templateUuid));
}

void TemplateSettingPage::onAddTemplateClicked()
{
    if (m_tiles.isEmpty()) {
        slotRegisterTempleteFromRuntime();
        return;
    }
    DrvMessageBox::showMessage(m_workspace ? m_workspace->messageParent() : nullptr,
                               tr("当前一个方案只支持添加一个模板"), IconInformation, ButtonsOk);
}

void TemplateSettingPage::slotRegisterTempleteFromRuntime()
{
    const int answer = DrvMessageBox::showQuestion(m_workspace ? m_workspace->messageParent() : nullptr,
                                                   tr("是否将当前图像设置为模板"), IconQuestion, ButtonsRegister);
    if (answer == AnswerFunc)
        importTemplateFile();
    else if (answer == AnswerOk)
        registerLivePicture();
    else
        layoutTiles();
}

// Stops the run before the dialog opens and asks for live capture again as soon as it closes, so
// the capture also comes back after a cancelled dialog.
void TemplateSettingPage::importTemplateFile()
{
    if (m_workspace)
        m_workspace->stopRun(false);
    QFileDialog dialog(this, tr("打开图像"), QDir::homePath(), tr("图像文件(*.png *.jpg *.bmp)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    filedialogs::useOwnDialog(dialog);
    ModalRequest request;
    request.dialog = &dialog;
    request.parent = this;
    request.kind = QStringLiteral("QFileDialog");
    request.title = dialog.windowTitle();
    const bool chosen = ModalExec::exec(&dialog, request) == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    const QString file = chosen ? dialog.selectedFiles().first() : QString();
    if (m_workspace)
        m_workspace->requestImageCapture();
    if (file.isEmpty() || !m_imagePage)
        return;

    // The file is checked against the picture size of the image page and the colour kind of the
    // device: with a 1280 x 800 page, a 640 x 480 file fails on its size and the message names
    // 1280×800.
    const QSize size = m_imagePage->imageSize();
    const bool colour = m_config->deviceInfo().channels > 1;
    TemplateImport::Error error = TemplateImport::Error::None;
    const QString text = TemplateImport::readRawBase64(file, size, colour, error);
    if (text.isEmpty()) {
        if (error == TemplateImport::Error::Unreadable) {
            warn(tr("解析图像失败!"));
            return;
        }
        QString message;
        if (error == TemplateImport::Error::Size)
            message = tr("导入图像分辨率必须为%1×%2").arg(size.width()).arg(size.height());
        else if (error == TemplateImport::Error::GreyOnColour)
            message = tr("彩色相机不可导入灰度图片！");
        else
            message = tr("黑白相机不可导入彩色图片！");
        DrvMessageBox::showMessage(nullptr, message, IconWarning, ButtonsClose, tr("警告"));
        return;
    }
    registerTemplate(text, true);
}

// Takes the picture at once when the project is stopped. Otherwise it sends StopRun first and
// reads currentImageData() after the answer, so the picture registered is the one shown last once
// the run has stopped. Without an answer nothing is registered.
void TemplateSettingPage::registerLivePicture()
{
    if (!m_config || m_config->getRunningState() == int(XEnum::RunState::Stop)) {
        if (m_imagePage)
            registerTemplate(m_imagePage->currentImageData(), true);
        return;
    }
    const QPointer<TemplateSettingPage> self(this);
    bool answered = false;
    NetworkAccess::instance()->syncRequest(
        m_hub, { key(XEnum::RequestParamKey::ProjectUuid), { key(XEnum::OrderKey::StopRun) } }, m_longRequestTimeoutMs,
        [&] {
            if (m_workspace)
                m_workspace->showWaitingSpin(tr("暂停中"), true);
            m_hub->slotControlToCommuniManager(m_config->makeRequestEnvelope(
                QJsonObject { { key(XEnum::RequestParamKey::ProjectUuid), m_config->getCurrentProjectUuid() } },
                key(XEnum::OrderKey::StopRun)));
        },
        [&](const QJsonObject &) { answered = true; }, [] {}, [] {});
    if (!self)
        return;
    // The live capture starts again below, whatever the registration's outcome: once.
    if (answered) {
        if (m_imagePage)
            registerTemplate(m_imagePage->currentImageData(), false);
    } else {
        warn(tr("获取实时模板图像超时"));
    }
    if (m_workspace) {
        m_workspace->showWaitingSpin(QString(), false);
        m_workspace->requestImageCapture();
    }
}

// When the project's first template has an element, its Uuid and tools are taken over, so a
// template keeps its identity through a change of picture; otherwise a new Uuid is made. The
// sensor gets the Uuid, the raw picture and the target path, and its answer must carry an MD5.
// restartCapture asks for live capture after a success, and has an effect only in the Stop state.
void TemplateSettingPage::registerTemplate(const QString &base64Raw, bool restartCapture)
{
    if (base64Raw.isEmpty()) {
        warn(tr("模板参数不能为空"));
        return;
    }
    if (!m_config || !m_hub)
        return;
    ProjectConfig &project = m_config->currentProjectConfig();
    QString uuid;
    QVector<XStruct::ToolData> tools;
    if (!project.TemplateList.isEmpty() && !project.TemplateList.first().ElementList.isEmpty()) {
        uuid = project.TemplateList.first().Uuid;
        tools = project.TemplateList.first().ElementList.first().ToolDataList;
    } else {
        uuid = QUuid::createUuid().toString();
    }
    const QString path = devicePictureFile(uuid);
    // The Uuid can come from the stored project and becomes part of a file name on the device, so
    // both it and the finished path must pass before a request goes out. A failure here leaves
    // tiles and project as they were.
    if (!Utils::isPathSafeUuid(uuid) || !ConfigData::isSafeDevicePath(path, false)) {
        QLOG_WARN() << "invalid device path:" << path;
        warn(tr("保存模板失败"));
        return;
    }

    const QPointer<TemplateSettingPage> self(this);
    bool replied = false;
    QString md5;
    bool refused = false;
    NetworkAccess::instance()->syncRequest(
        m_hub, { key(XEnum::RequestParamKey::TemplateUuid), { key(XEnum::OrderKey::NewTemplateImage) } },
        m_requestTimeoutMs,
        [&] {
            if (m_workspace)
                m_workspace->showWaitingSpin(tr("注册中"), true);
            const QJsonObject content { { key(XEnum::RequestParamKey::TemplateUuid), uuid },
                                        { key(XEnum::TemplateImageKey::ImageSourceData), base64Raw },
                                        { key(XEnum::TemplateImageKey::ImageSourcePath), path } };
            m_hub->slotControlToCommuniManager(
                m_config->makeRequestEnvelope(content, key(XEnum::OrderKey::NewTemplateImage)));
        },
        [&](const QJsonObject &reply) {
            // replied separates a timeout from an answer. A missing content object or MD5 key
            // yields an empty string, which counts as a failure below.
            replied = true;
            refused = NetworkAccess::isRefused(reply);
            md5 = reply.value(key(XEnum::MessageKey::Content))
                      .toObject()
                      .value(key(XEnum::RequestParamKey::MD5))
                      .toString();
        },
        [] {}, [] {});
    if (!self)
        return;
    if (!replied) {
        warn(tr("请求保存模板超时"));
    } else if (refused || md5.isEmpty()) {
        QLOG_WARN() << "template picture refused by the sensor" << (refused ? "" : "(no MD5)");
        warn(tr("保存模板失败"));
    } else {
        FormTemplateItem *tile = createTile();
        // The counter is raised before it is used, so from 0 the tile gets number 1 as index,
        // title and map key. switchTemplateImage relies on that number when it deletes tile 1.
        ++m_tileCounter;
        TemplateImageInfo info;
        info.index = m_tileCounter;
        info.title = tr("模板%1图像").arg(m_tileCounter);
        info.imageData = base64Raw;
        info.path = path;
        info.md5 = md5;
        info.time = now();
        info.templateUuid = uuid;
        info.tools = tools;
        tile->setTemplateInfo(info);
        m_tiles.insert(m_tileCounter, tile);
        layoutTiles();
        storeTemplate(tile, true);
        if (m_workspace) {
            if (restartCapture && m_config->getRunningState() == int(XEnum::RunState::Stop))
                m_workspace->requestImageCapture();
            m_workspace->setHasTemplateImage(true);
        }
    }
    if (m_workspace)
        m_workspace->showWaitingSpin(tr("注册中"), false);
}

// Writes the tile's picture into the project held in memory. An existing first element gets new
// picture data, path, MD5 and time in place and so keeps its tools; otherwise a whole template
// with one element is built from the tile. Returns false only for a missing tile or config.
bool TemplateSettingPage::storeTemplate(FormTemplateItem *tile, bool replace)
{
    if (!tile || !m_config)
        return false;
    const TemplateImageInfo &info = tile->templateInfo();
    ProjectConfig &project = m_config->currentProjectConfig();
    if (!project.TemplateList.isEmpty() && !project.TemplateList.first().ElementList.isEmpty()) {
        XStruct::ElementData &element = project.TemplateList.first().ElementList.first();
        element.SrcRawData = info.imageData;
        element.SrcSavePath = info.path;
        element.SrcRawMd5 = info.md5;
        element.Time = now();
        return true;
    }
    XStruct::ElementData element;
    element.SrcRawData = info.imageData;
    element.SrcSavePath = info.path;
    element.SrcRawMd5 = info.md5;
    element.ImgWidth = m_imageSize.width();
    element.ImgHeight = m_imageSize.height();
    element.ImgChannel = m_config->deviceInfo().channels;
    element.Time = now();
    element.ToolDataList = info.tools;
    XStruct::TemplateData templ;
    templ.Uuid = info.templateUuid;
    templ.Name = tr("模板%1").arg(info.index);
    templ.Time = info.time;
    templ.ElementList.append(element);
    project.CurrentTemplateId = info.templateUuid;
    if (replace)
        project.TemplateList.clear();
    project.TemplateList.append(templ);
    return true;
}

// Deletes the present picture without a question, which keeps the tools, and then registers the
// new one. The deletion waits for its answer, so after a success the registration finds the
// emptied element and fills it under the same Uuid.
void TemplateSettingPage::switchTemplateImage(QPixmap picture)
{
    QLOG_DEBUG() << "Switch template image";
    deleteTemplate(1, false);
    const int channels = m_config ? m_config->deviceInfo().channels : 1;
    // Red and blue change places for a three-channel device: a pure red pixel (255, 0, 0) is
    // handed to pixmapToRawBase64 as (0, 0, 255).
    if (channels == 3)
        picture = QPixmap::fromImage(picture.toImage().rgbSwapped());
    registerTemplate(Utils::pixmapToRawBase64(picture, channels == 3), false);
}

void TemplateSettingPage::slotDeletePic(int nIndex)
{
    deleteTemplate(nIndex, true);
}

// Asks the sensor to delete the picture and then updates project and tile. ask is true for a
// deletion by the user, who may keep or drop the tools, and false for a picture switch, which
// keeps them. A refusal or a timeout leaves the project and the tile untouched.
void TemplateSettingPage::deleteTemplate(int tileNumber, bool ask)
{
    if (!m_workspace || !m_config || !m_hub)
        return;
    FormTemplateItem *tile = m_tiles.value(tileNumber);
    if (!tile)
        return;
    // Copied, because the tile and its info may be gone after the message box or the wait, while
    // the template must still be found by its Uuid.
    const QString templateUuid = tile->templateInfo().templateUuid;
    const auto findTemplate = [this, templateUuid]() -> int {
        const QVector<XStruct::TemplateData> &list = m_config->currentProjectConfig().TemplateList;
        for (int i = 0; i < list.size(); ++i) {
            if (list.at(i).Uuid == templateUuid)
                return i;
        }
        return -1;
    };
    int templateIndex = findTemplate();
    if (templateIndex < 0)
        return;

    // A switch starts with true and keeps the tools. A user deletion of a template without tools
    // stays false, so the whole entry is removed without a question. With tools the answer
    // decides: 2 for the picture alone, 3 for both.
    bool onlyPicture = !ask;
    if (ask) {
        const XStruct::TemplateData &templ = m_config->currentProjectConfig().TemplateList.at(templateIndex);
        if (!templ.ElementList.isEmpty() && !templ.ElementList.first().ToolDataList.isEmpty()) {
            const QString text
                = tr("由于一些工具是基于此图像配置的，后续替换模板图，可能会使得已配置工具不再适用。如重新注册新"
                     "模板图，需要检查和调整方案中原有工具。")
                + QStringLiteral("\n\n") + tr("确认删除当前模板图？");
            const int answer
                = DrvMessageBox::showQuestion(m_workspace->messageParent(), text, IconQuestion, ButtonsDelete);
            if (answer == AnswerOk)
                onlyPicture = true;
            else if (answer != AnswerThird)
                return;
        }
    }

    const XStruct::TemplateData &templ = m_config->currentProjectConfig().TemplateList.at(templateIndex);
    const QString path = templ.ElementList.isEmpty() ? QString() : templ.ElementList.first().SrcSavePath;
    if (!ConfigData::isSafeDevicePath(path)) {
        QLOG_WARN() << "invalid device path:" << path;
        warn(tr("删除模板失败"));
        return;
    }
    const QPointer<TemplateSettingPage> self(this);
    bool replied = false;
    bool refused = false;
    NetworkAccess::instance()->syncRequest(
        m_hub, { key(XEnum::RequestParamKey::TemplateUuid), { key(XEnum::OrderKey::DeleteTemplateImage) } },
        m_requestTimeoutMs,
        [&] {
            QLOG_DEBUG() << "src " << path;
            m_workspace->showWaitingSpin(tr("删除中"), true);
            const QJsonObject content { { key(XEnum::RequestParamKey::TemplateUuid), templateUuid },
                                        { key(XEnum::TemplateImageKey::ImageSourcePath), path },
                                        { key(XEnum::TemplateImageKey::OnlyRemoveTemplate), onlyPicture } };
            m_hub->slotControlToCommuniManager(
                m_config->makeRequestEnvelope(content, key(XEnum::OrderKey::DeleteTemplateImage)));
        },
        [&](const QJsonObject &reply) {
            replied = true;
            refused = NetworkAccess::isRefused(reply);
        },
        [] {}, [] {});
    if (!self)
        return;
    if (!replied) {
        warn(tr("删除模板超时"));
    } else if (refused) {
        QLOG_WARN() << "template deletion refused by the sensor";
        warn(tr("删除模板失败"));
    } else {
        // The project may have changed during the wait: find the template again.
        templateIndex = findTemplate();
        if (templateIndex >= 0) {
            QVector<XStruct::TemplateData> &list = m_config->currentProjectConfig().TemplateList;
            if (!list[templateIndex].ElementList.isEmpty()) {
                XStruct::ElementData &element = list[templateIndex].ElementList.first();
                // With onlyPicture the element stays in the list, emptied of path and data but
                // with its tools. registerTemplate finds that element later and reuses its Uuid
                // and tools.
                element.SrcSavePath.clear();
                element.SrcRawData.clear();
                if (!onlyPicture)
                    element.ToolDataList.clear();
            }
            if (!onlyPicture)
                list.remove(templateIndex);
        }
        if (onlyPicture)
            m_workspace->setHasTemplateImage(false);
        // take() removes the tile from the map and gives null for an unknown number. deleteLater()
        // leaves the destruction to the event loop, so a signal handler of the tile that led here
        // can still return. The counter goes back too: from 1 to 0, and the next tile is number 1
        // again.
        if (FormTemplateItem *gone = m_tiles.take(tileNumber)) {
            gone->hide();
            gone->deleteLater();
            --m_tileCounter;
        }
        layoutTiles();
        // The image page's template tile goes with the picture.
        Q_EMIT signalTemplateImageDeleted();
        if (!self)
            return;
        if (ask)
            m_workspace->requestImageCapture();
        m_config->setProjectModel(XEnum::ProjectModel::NewProject);
    }
    m_workspace->showWaitingSpin(tr("删除中"), false);
}
