// A communication settings dialog over stored settings, on a hub that records every request it is handed.
#pragma once

#include "comm/communimanager.h"
#include "commsettings/communicationsettingpage.h"
#include "model/configdata.h"
#include "widgets/modalexec.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << "{ \"" << list.join("\", \"").toStdString() << "\" }";
}

namespace kavrin::test {

inline std::string json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

inline QJsonObject parse(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

class CommSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The hub is never started: what the page queues is read off its send signal.
        CommuniManager::Timing quiet;
        quiet.udpInitDelayMs = 3600 * 1000;
        quiet.heartbeatIntervalMs = 3600 * 1000;
        CommuniManager::setTiming(quiet);
        hub = std::make_shared<CommuniManager>(QJsonObject());
        QObject::connect(hub.get(), &CommPort::signalSendData, &recorder,
                         [this](const QJsonObject &envelope) { envelopes.append(envelope); });
        ModalExec::setAnswerProviderForTesting([this](const ModalRequest &request) {
            boxes.append(request.text);
            return 1;
        });
    }

    void TearDown() override
    {
        page.reset();
        hub.reset();
        ModalExec::setAnswerProviderForTesting({});
        CommuniManager::setTiming(CommuniManager::Timing());
    }

    // Sets the stored statuses by section name, e.g. {{"Net", "TcpStatus", 2}}.
    void storeStatuses(const QJsonObject &communication)
    {
        CommunicationConfig stored = config->communication();
        config->parseCommunication(stored, QJsonObject { { "Communication", communication } });
        config->setCommunication(stored);
    }

    CommunicationSettingPage *open()
    {
        page = std::make_unique<CommunicationSettingPage>(config, hub);
        return page.get();
    }

    // Shown and active, for the edits that act only on a focused widget.
    void showActive()
    {
        page->show();
        QApplication::setActiveWindow(page.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    }

    template<typename T> T *child(const char *name) const
    {
        T *found = page->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The "Communication" object of every request sent, in order; each is checked to be a "CommuniSet".
    QList<QJsonObject> sent() const
    {
        QList<QJsonObject> out;
        for (const QJsonObject &envelope : envelopes) {
            EXPECT_EQ(envelope.value("Order").toString(), "Transmit");
            const QJsonObject content = envelope.value("Content").toObject();
            EXPECT_EQ(content.value("Order").toString(), "CommuniSet");
            EXPECT_EQ(envelope.value("CommuniInfo").toObject().value("IpAddr").toString(), config->deviceIp());
            EXPECT_EQ(content.size(), 2) << json(content);
            out.append(content.value("Communication").toObject());
        }
        return out;
    }

    QStringList sentTexts() const
    {
        QStringList out;
        for (const QJsonObject &one : sent())
            out.append(QString::fromStdString(json(one)));
        return out;
    }

    QJsonObject lastSent() const
    {
        const QList<QJsonObject> all = sent();
        return all.isEmpty() ? QJsonObject() : all.last();
    }

    QJsonObject stored() const { return config->communicationToJson(config->communication()); }

    // Labels of the visible rows, top to bottom.
    QStringList visibleRows() const
    {
        QStringList out;
        auto *list = child<QListWidget>("listwidget_protocol_type");
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->isHidden())
                continue;
            const QList<QLabel *> labels = list->itemWidget(list->item(row))->findChildren<QLabel *>();
            out.append(labels.isEmpty() ? QString() : labels.first()->text());
        }
        return out;
    }

    // The switch of a protocol, by its radioStyle.
    QRadioButton *switchOf(const char *style) const
    {
        auto *list = child<QListWidget>("listwidget_protocol_type");
        QRadioButton *found = nullptr;
        for (int row = 0; row < list->count(); ++row) {
            for (QRadioButton *radio : list->itemWidget(list->item(row))->findChildren<QRadioButton *>()) {
                if (radio->property("radioStyle").toString() == QLatin1String(style))
                    found = radio;
            }
        }
        return found;
    }

    QString currentPage() const { return child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(); }

    // Chooses an entry of the add menu by its text.
    void add(const QString &menuText)
    {
        auto *button = child<QPushButton>("pushbutton_add_protocol");
        ASSERT_NE(button->menu(), nullptr);
        for (QAction *action : button->menu()->actions()) {
            if (action->text() == menuText) {
                action->trigger();
                return;
            }
        }
        FAIL() << "no menu entry " << menuText.toStdString();
    }

    void clearSent() { envelopes.clear(); }

    std::shared_ptr<ConfigData> config = std::make_shared<ConfigData>(QStringLiteral("192.0.2.7"));
    std::shared_ptr<CommuniManager> hub;
    std::unique_ptr<CommunicationSettingPage> page;
    QObject recorder;
    QList<QJsonObject> envelopes;
    QStringList boxes;
};

} // namespace kavrin::test
