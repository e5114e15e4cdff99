// The request envelope: exact wire form, caller's content untouched, device address only difference.
#include "model/configdata.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// QJsonObject keeps its keys sorted, so the compact text depends only on the content and not on
// the order of inserts. The expected texts in this file must therefore list keys alphabetically.
QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

TEST(RequestEnvelope, wrapsToolTestContentForTheDevice)
{
    ConfigData config(QStringLiteral("192.168.1.10"));
    QJsonObject content;
    content.insert(QStringLiteral("ToolUuid"), QStringLiteral("{t-1}"));
    content.insert(QStringLiteral("TestContent"), QJsonObject { { QStringLiteral("Level"), 2 } });

    // The order argument ends up inside "Content", while the outer "Order" is "Transmit".
    const QJsonObject envelope = config.makeRequestEnvelope(content, QStringLiteral("AlgorTemplateSourceOnce"));

    EXPECT_EQ(
        compact(envelope),
        QByteArray(R"({"CommuniInfo":{"IpAddr":"192.168.1.10"},)"
                   R"("Content":{"Order":"AlgorTemplateSourceOnce","TestContent":{"Level":2},"ToolUuid":"{t-1}"},)"
                   R"("Order":"Transmit"})"));
    // The envelope's "Content" gains an "Order" key; this checks that the key was added to a copy.
    EXPECT_FALSE(content.contains(QStringLiteral("Order"))) << "the caller's content must stay unchanged";
}

TEST(RequestEnvelope, orderArgumentReplacesCallersOrderAndEmptyInputsStillGiveTheShape)
{
    ConfigData config(QStringLiteral("10.0.0.2"));
    const QJsonObject replaced = config.makeRequestEnvelope(
        QJsonObject { { QStringLiteral("Order"), QStringLiteral("Get") } }, QStringLiteral("StopRun"));
    EXPECT_EQ(compact(replaced),
              QByteArray(R"({"CommuniInfo":{"IpAddr":"10.0.0.2"},"Content":{"Order":"StopRun"},"Order":"Transmit"})"));

    // A null QString still gives an "Order" key with an empty text, and empty content still gives
    // a "Content" object, so the shape is the same for all inputs here.
    const QJsonObject empty = config.makeRequestEnvelope(QJsonObject(), QString());
    EXPECT_EQ(compact(empty),
              QByteArray(R"({"CommuniInfo":{"IpAddr":"10.0.0.2"},"Content":{"Order":""},"Order":"Transmit"})"));
}

TEST(RequestEnvelope, twoDevicesDifferOnlyInTheirAddress)
{
    ConfigData first(QStringLiteral("10.0.0.2"));
    ConfigData second(QStringLiteral("10.0.0.3"));
    const QJsonObject content { { QStringLiteral("ProjectUuid"), QStringLiteral("{p}") } };

    QJsonObject a = first.makeRequestEnvelope(content, QStringLiteral("SwitchProject"));
    QJsonObject b = second.makeRequestEnvelope(content, QStringLiteral("SwitchProject"));
    // The envelopes must differ first; otherwise the equality after removing "CommuniInfo" would
    // also hold if the address were missing from both.
    EXPECT_NE(a, b);
    a.remove(QStringLiteral("CommuniInfo"));
    b.remove(QStringLiteral("CommuniInfo"));
    EXPECT_EQ(a, b);
}

} // namespace
