// The grouping dialog's rows, boxes and refusals for hosts, members and standalone sensors.
#include "discovery/formsetnetworking.h"
#include "widgets/modalexec.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

struct Group
{
    QString groupId;
    int number = 0; // the member number (groupDeviceSn); 0 for the host
    int connect = 0; // groupConnect
    bool host = false;
    QString hostIp;
};

EquipmentInfo sensor(int n, const Group &group = Group())
{
    EquipmentInfo info;
    info.setId(QStringLiteral("S%1").arg(n));
    info.setType(QStringLiteral("Sensor"));
    info.setIp(QStringLiteral("192.0.2.%1").arg(10 + n));
    info.setExSerialNumber(QStringLiteral("EX%1").arg(n));
    if (!group.groupId.isEmpty()) {
        info.setGroupEn(true);
        info.setGroupId(group.groupId);
        info.setGroupDeviceSn(group.number);
        info.setGroupConnect(group.connect);
        info.setGroupHost(group.host);
        info.setGroupHostIp(group.hostIp);
    }
    return info;
}

class GroupingDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ModalExec::setAnswerProviderForTesting([this](const ModalRequest &request) {
            boxes.append(request.text);
            return 1;
        });
    }
    void TearDown() override
    {
        dialog.reset();
        ModalExec::setAnswerProviderForTesting({});
    }

    void open(const EquipmentInfo &chosen, const QList<EquipmentInfo> &devices)
    {
        dialog = std::make_unique<FormSetNetworking>(nullptr, chosen, devices);
        table = dialog->findChild<QTableWidget *>(QStringLiteral("tableWidget_SlaveList"));
        ASSERT_NE(table, nullptr);
    }

    // Each row as "address number ticked/unticked enabled/disabled".
    QStringList rows() const
    {
        QStringList texts;
        for (int row = 0; row < table->rowCount(); ++row) {
            QCheckBox *box = dialog->rowBox(row);
            texts << QStringLiteral("%1 %2 %3%4")
                         .arg(table->item(row, 3)->text(), table->item(row, 4)->text(),
                              box->isChecked() ? QStringLiteral("x") : QStringLiteral("-"),
                              box->isEnabled() ? QString() : QStringLiteral(" disabled"));
        }
        return texts;
    }

    bool partlyTicked() const { return dialog->headerBox()->property("isSonChecked").toBool(); }

    std::unique_ptr<FormSetNetworking> dialog;
    QTableWidget *table = nullptr;
    QStringList boxes;
};

TEST_F(GroupingDialogTest, standaloneSensorOffersTheOthersAndRefusesMoreThanTwoMembers)
{
    open(sensor(1), { sensor(1), sensor(2), sensor(3), sensor(4) });
    EXPECT_EQ(dialog->findChild<QLabel *>("label_MasterInfo")->text(), "S1/192.0.2.11");
    EXPECT_EQ(rows(), (QStringList { "192.0.2.12 -- -", "192.0.2.13 -- -", "192.0.2.14 -- -" }));
    EXPECT_FALSE(dialog->headerBox()->isChecked());

    dialog->headerBox()->click();
    EXPECT_EQ(rows(), (QStringList { "192.0.2.12 -- x", "192.0.2.13 -- x", "192.0.2.14 -- x" }));
    EXPECT_FALSE(partlyTicked());
    dialog->findChild<QPushButton *>("pushButton_Enter")->click();
    EXPECT_EQ(boxes, QStringList { "组网数量大于2,请减少组员至<=2" });
    EXPECT_TRUE(dialog->memberMap().isEmpty());

    // Unticking one row leaves the header unticked but drawn partly ticked.
    dialog->rowBox(1)->click();
    EXPECT_FALSE(dialog->headerBox()->isChecked());
    EXPECT_TRUE(partlyTicked());
}

TEST_F(GroupingDialogTest, hostListsItsConnectedMembersFirstAndTicked)
{
    const Group host { "G1", 0, 1, true, QString() };
    open(sensor(1, host),
         { sensor(1, host), sensor(3, { "G1", 2, 1, false, "192.0.2.11" }), sensor(4),
           sensor(2, { "G1", 1, 1, false, "192.0.2.11" }) });
    EXPECT_EQ(rows(), (QStringList { "192.0.2.12 1 x", "192.0.2.13 2 x", "192.0.2.14 -- -" }));
    EXPECT_FALSE(dialog->headerBox()->isChecked());
    EXPECT_TRUE(partlyTicked());
}

TEST_F(GroupingDialogTest, memberOpenedFromItsRowMayOnlyLeaveTheGroup)
{
    const Group host { "EX1", 0, 1, true, QString() };
    const EquipmentInfo member = sensor(2, { "EX1", 1, 1, false, "192.0.2.11" });
    open(member, { sensor(1, host), member, sensor(3, { "EX1", 2, 1, false, "192.0.2.11" }), sensor(4) });
    EXPECT_TRUE(dialog->isFromMember());
    EXPECT_EQ(dialog->findChild<QLabel *>("label_MasterInfo")->text(), "S1/192.0.2.11");
    EXPECT_EQ(rows(), (QStringList { "192.0.2.12 1 x", "192.0.2.13 2 x disabled" }));
    EXPECT_FALSE(dialog->headerBox()->isEnabled());
}

TEST_F(GroupingDialogTest, sensorsWithoutExtendedSerialAreNoCandidatesOfSuchAMaster)
{
    EquipmentInfo master = sensor(1);
    master.setExSerialNumber(QString());
    EquipmentInfo blank = sensor(2);
    blank.setExSerialNumber(QString());
    open(master, { master, blank, sensor(3) });
    EXPECT_EQ(rows(), QStringList { "192.0.2.13 -- -" });
}

TEST_F(GroupingDialogTest, confirmingNumbersTheTickedMembersFromOne)
{
    open(sensor(1), { sensor(1), sensor(2), sensor(3), sensor(4) });
    dialog->rowBox(2)->click();
    dialog->findChild<QPushButton *>("pushButton_Enter")->click();
    EXPECT_EQ(boxes, QStringList { "是否确认设置为该组网配置?" });
    EXPECT_EQ(dialog->memberMap(), (QMap<int, QString> { { 0, "EX1" }, { 1, "EX4" } }));
    EXPECT_EQ(rows(), (QStringList { "192.0.2.14 1 x", "192.0.2.12 -- -", "192.0.2.13 -- -" }));
}

} // namespace
