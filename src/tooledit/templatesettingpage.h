// The template step of the setting wizard: the template picture's tile, its registration and deletion, and the
// tool the template needs first.
#pragma once

#include "model/templatedata.h"
#include "model/tooldata.h"
#include "workspace/isettingpage.h"

#include <QMap>
#include <QMetaObject>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <map>
#include <memory>

class ClickableLabel;
class ClickableWidget;
class CommuniManager;
class ConfigData;
class FormTemplateItem;
class ITemplateImagePage;
class ITemplateStepWorkspace;
class QComboBox;
class QLabel;
class QPushButton;

namespace Ui {
class TemplateSettingPage;
}

// GUI thread only. Device requests wait in nested event loops, so the page's slots may run during them.
class TemplateSettingPage : public ISettingPage
{
    Q_OBJECT
public:
    // One tool a combo box offers: its name, picture resource and description.
    struct ToolEntry
    {
        QString name;
        QString picture;
        QString description;
    };
    using ToolTable = std::map<int, ToolEntry>;

    // imagePage may be null: then nothing is registered from the live picture or a file.
    TemplateSettingPage(std::shared_ptr<ConfigData> config, std::shared_ptr<CommuniManager> hub,
                        ITemplateImagePage *imagePage, QWidget *parent = nullptr);
    ~TemplateSettingPage() override;

    // Null is ignored. Takes the workspace's image size.
    void setEquipment(std::shared_ptr<ITemplateStepWorkspace> workspace);
    // false: a click on the position correction edit button shows the workspace's warning; true: it does not.
    void setUnableWarningEnabled(bool templateReady);

    void refreshPage() override;
    void updateToolCombox();
    void layoutTiles();
    void loadTemplates(const QVector<XStruct::TemplateData> &templates);
    void openTool(int toolType);
    void updateEditButton(QComboBox *combo, QPushButton *button, int toolType);
    void showToolInfo(int toolType, const ToolTable &table);

    void onAddTemplateClicked();
    void switchTemplateImage(QPixmap picture);
    void registerTemplate(const QString &base64Raw, bool restartCapture);
    bool storeTemplate(FormTemplateItem *tile, bool replace);
    void deleteTemplate(int tileNumber, bool ask);

    // The tiles by tile number, for the wizard and tests.
    const QMap<int, FormTemplateItem *> &tiles() const { return m_tiles; }
    QWidget *addPlaceholder() const;
    // Shortens the page's request waits; tests only.
    void setRequestTimeoutsForTesting(int requestMs, int longRequestMs);

public Q_SLOTS:
    void slotDeletePic(int nIndex);
    void slotRegisterTempleteFromRuntime();

Q_SIGNALS:
    void signalTemplateImageDeleted();

private Q_SLOTS:
    void slotSwitchTemplateImage(QPixmap picture);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildTables();
    void scrollStandardArea();
    void nameMenus();
    void initTemplateArea();
    void fillCombo(QComboBox *combo, const ToolTable &table);
    void retitleCombo(QComboBox *combo, const ToolTable &table);
    void selectData(QComboBox *combo, int toolType);
    FormTemplateItem *createTile();
    void importTemplateFile();
    void registerLivePicture();
    // A warning box parented to the workspace.
    void warn(const QString &text);
    bool hasTemplate() const;
    QString devicePictureFile(const QString &templateUuid) const;

    Ui::TemplateSettingPage *ui = nullptr;
    std::shared_ptr<ConfigData> m_config;
    std::shared_ptr<CommuniManager> m_hub;
    ITemplateImagePage *m_imagePage = nullptr;
    std::shared_ptr<ITemplateStepWorkspace> m_workspace;
    QSize m_imageSize { 1280, 800 };
    int m_tileCounter = 0;
    QMap<int, FormTemplateItem *> m_tiles;
    ClickableWidget *m_addPlaceholder = nullptr;
    ClickableLabel *m_addPicture = nullptr;
    QLabel *m_addCaption = nullptr;
    QMetaObject::Connection m_unableWarning;

    ToolTable m_correctionTools;
    ToolTable m_locateTools;
    ToolTable m_classifyTools;
    QMap<int, QString> m_projectDescriptions;
};
