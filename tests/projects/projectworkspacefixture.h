// A workspace with the real project management page, its other pages recording, on an emulated sensor with
// three projects (the default one at P000, "one" at P001 and "five" at P005).
#pragma once

#include "projectfixtures.h"
#include "workspacefixture.h"

#include "projects/projectmanagepage.h"
#include "projects/schemeitems.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace kavrin::test {

class ProjectPagesFactory : public RecordingFactory
{
public:
    IProjectManager *createProjectManager(const WorkspacePageContext &context, QWidget *parent) override
    {
        page = new ProjectManagePage(context.config, context.hub, parent);
        return page;
    }
    ProjectManagePage *page = nullptr;
};

const QString DefaultUuid = QString::fromLatin1(kavrin::emulator::DefaultProject::Uuid);

class ProjectOperationsTest : public WorkspaceTest
{
protected:
    void SetUp() override
    {
        WorkspaceTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        Equipment::Timing timing = Equipment::timing();
        timing.stopTimeoutMs = 5000; // the storage query waits a tenth of it
        adjustTiming(timing);
        Equipment::setTiming(timing);
        projects = std::make_shared<ProjectPagesFactory>();
        factory = projects;
        WorkspacePageFactory::install(factory);
        host = std::make_unique<RecordingHost>(factory->log);
        responder->addProject("{p1}", "one", 1, 1765900100);
        responder->addProject("{p5}", "five", 5, 1765900200);
        open();
        connectAndLoad();
        page = projects->page;
        ASSERT_NE(page, nullptr);
        // A heartbeat gap while the fixture connects may have disabled the page; the recording request
        // handler does not report the reload that enables it again.
        page->setContentEnabled(true);
        list = page->findChild<QListWidget *>("listWidget_items");
        config = workspace->config();
        ASSERT_EQ(config->getProjectIndexList().size(), 3);
    }

    // Lets a suite change the workspace's waits before the workspace is made.
    virtual void adjustTiming(Equipment::Timing &) { }

    SchemeItems *row(const QString &uuid) const
    {
        for (int i = 0; i < list->count(); ++i) {
            auto *widget = qobject_cast<SchemeItems *>(list->itemWidget(list->item(i)));
            if (widget && widget->projectIndex().Uuid == uuid)
                return widget;
        }
        return nullptr;
    }
    SchemeItems *rowOfSerial(int serial) const
    {
        for (int i = 0; i < list->count(); ++i) {
            auto *widget = qobject_cast<SchemeItems *>(list->itemWidget(list->item(i)));
            if (widget && widget->projectIndex().SerialNumber == serial)
                return widget;
        }
        return nullptr;
    }
    void select(const QString &uuid)
    {
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->text() == uuid)
                list->setCurrentItem(list->item(i));
        }
    }
    QStringList sensorProjects() const
    {
        QStringList uuids;
        for (const QJsonValue &entry : responder->projectIndexList())
            uuids.append(entry.toObject().value("Uuid").toString());
        return uuids;
    }
    void setRunning()
    {
        config->setIsRunning(true);
        config->setRunningState(2);
        config->setRunningModel(3);
    }
    // Answers the new-project dialog with a serial number and a name; message boxes with accept.
    void answerNewProject(const QString &serial, const QString &name, QString *proposed = nullptr)
    {
        answer = [=](const ModalRequest &request) {
            if (request.kind != "NewProjectDialog")
                return 1;
            auto *serials = request.dialog->findChild<QComboBox *>("cb_serial_number");
            serials->setCurrentIndex(serials->findText(serial));
            auto *edit = request.dialog->findChild<QLineEdit *>("lineEdit_project_name");
            if (proposed)
                *proposed = edit->text();
            edit->setText(name);
            request.dialog->findChild<QPushButton *>("pushButton_ok")->click();
            return 1;
        };
    }

    std::shared_ptr<ProjectPagesFactory> projects;
    ProjectManagePage *page = nullptr;
    QListWidget *list = nullptr;
    std::shared_ptr<ConfigData> config;
};

} // namespace kavrin::test
