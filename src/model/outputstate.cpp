// An output state of an element's output configuration, its JSON form and its display text.
#include "model/outputstate.h"

#include "model/jsonvalue.h"

#include <QCoreApplication>
#include <QJsonArray>

// Turns an output state into its protocol object and back, and builds the text shown for it. Tool
// records are held in toolAttrs and post entries refer to them by name; a record's type picks the
// converter from toolProtocolMap. pstEnable selects between two layouts throughout: one protocol
// post per postList entry, or a single post made from toolAttrs itself. Equality covers the
// members of both layouts, whichever one is in use.
bool OutputStatePost::operator==(const OutputStatePost &other) const
{
    return toolsList == other.toolsList && pstType == other.pstType && range0 == other.range0 && range1 == other.range1
        && okng == other.okng && measureAttrs == other.measureAttrs;
}

bool OutputStateData::operator==(const OutputStateData &other) const
{
    return stName == other.stName && stateDefs == other.stateDefs && toolAttrs == other.toolAttrs && spe == other.spe
        && postList == other.postList && pstEnable == other.pstEnable && outputEn == other.outputEn
        && combinType == other.combinType;
}

namespace {

// The protocol form of one tool record, or an empty object for a type without a protocol.
QJsonObject toolObject(const ToolAttrData &data)
{
    BaseToolProtocol *protocol = toolProtocolMap.value(data.type, nullptr);
    return protocol ? protocol->toJson(data) : QJsonObject();
}

} // namespace

QJsonObject OutputStateData::toProtocol() const
{
    QJsonObject object;
    object.insert("state_name", stName);
    object.insert("state_defs", stateDefs);
    object.insert("pst_enable", pstEnable);
    object.insert("outputEn", outputEn);
    object.insert("spe", spe);

    QJsonArray posts;
    if (pstEnable) {
        for (const OutputStatePost &post : postList) {
            QJsonArray tools;
            // A name missing from toolAttrs yields a default-constructed record, whose type then
            // decides the converter. The record's enable flag is not consulted in this branch.
            for (const QString &name : post.toolsList)
                tools.append(toolObject(toolAttrs.value(name)));
            QJsonArray attrs;
            for (int attr : post.measureAttrs)
                attrs.append(attr);
            QJsonObject postObject;
            postObject.insert("tools_list", tools);
            postObject.insert("combin_type", combinType);
            postObject.insert("pst_type", post.pstType);
            postObject.insert("range0", post.range0);
            postObject.insert("range1", post.range1);
            postObject.insert("okng", post.okng);
            postObject.insert("measure_attr", attrs);
            posts.append(postObject);
        }
    } else {
        // The map iterates in key order, so tools come out sorted by name. A disabled tool leaves
        // an empty object in its place: A, B and C with B off give three elements, the second one
        // empty.
        QJsonArray tools;
        for (const ToolAttrData &data : toolAttrs)
            tools.append(data.enable ? toolObject(data) : QJsonObject());
        QJsonObject postObject;
        postObject.insert("tools_list", tools);
        postObject.insert("combin_type", combinType);
        postObject.insert("pst_type", 0);
        postObject.insert("range0", 0);
        postObject.insert("range1", 0);
        posts.append(postObject);
    }
    object.insert("post_list", posts);
    return object;
}

// Scalars are overwritten, but toolAttrs and postList are only added to, so entries of a used
// record would survive. pst_enable has to be read before the posts, because it decides whether
// they are stored as postList entries.
OutputStateData OutputStateData::fromProtocol(const QJsonObject &object)
{
    stName = JsonValue::toString(object.value("state_name"));
    stateDefs = JsonValue::toString(object.value("state_defs"));
    spe = JsonValue::toString(object.value("spe"));
    pstEnable = JsonValue::toBool(object.value("pst_enable"));
    outputEn = JsonValue::toBool(object.value("outputEn"));

    const QJsonArray posts = object.value("post_list").toArray();
    for (const QJsonValue &postValue : posts) {
        const QJsonObject postObject = postValue.toObject();
        QStringList names;
        const QJsonArray tools = postObject.value("tools_list").toArray();
        for (const QJsonValue &toolValue : tools) {
            const QJsonObject toolObject = toolValue.toObject();
            BaseToolProtocol *protocol = toolProtocolMap.value(JsonValue::toInt(toolObject.value("type")), nullptr);
            const ToolAttrData data = protocol ? protocol->fromProtocol(toolObject) : ToolAttrData();
            // Insertion replaces an equal key: a tool named in several posts ends up once in the
            // map, with the record read last, while each post keeps its own name list.
            toolAttrs.insert(data.toolName, data);
            names.append(data.toolName);
        }
        if (pstEnable) {
            OutputStatePost post;
            post.toolsList = names;
            post.pstType = JsonValue::toInt(postObject.value("pst_type"));
            post.range0 = JsonValue::toDouble(postObject.value("range0"));
            post.range1 = JsonValue::toDouble(postObject.value("range1"));
            post.okng = JsonValue::toInt(postObject.value("okng"));
            const QJsonArray attrs = postObject.value("measure_attr").toArray();
            for (const QJsonValue &attr : attrs)
                post.measureAttrs.append(JsonValue::toInt(attr));
            postList.append(post);
        }
        // toProtocol repeats the state-wide value in each post, so the last one read stands.
        // Without posts the member keeps its earlier value.
        combinType = JsonValue::toInt(postObject.value("combin_type"));
    }
    return *this;
}

// With stName "S", spe "," and a usable tool T1 holding items X and Y, the flat form gives
// "S,T1X,T1Y,". As a post of type 2 the same tool gives that text followed by another "," and the
// label.
QString OutputStateData::toString() const
{
    QString text = stName + spe;
    if (pstEnable) {
        for (const OutputStatePost &post : postList) {
            // Posts of type 0 add no text, not even a separator, though toProtocol still writes
            // them.
            if (post.pstType == 0)
                continue;
            for (const QString &name : post.toolsList) {
                const auto it = toolAttrs.constFind(name);
                if (it == toolAttrs.constEnd())
                    continue;
                const ToolAttrData &data = it.value();
                if (data.toolName != name || !data.enable || !data.useAttr || data.exceptStatus != 1)
                    continue;
                for (const QString &item : data.attrItems)
                    text += name + item + spe;
            }
            const QString label
                = post.pstType == 2 ? QCoreApplication::translate("OutputStateData", "距离") : QString();
            text += spe + label;
        }
    } else {
        for (const ToolAttrData &data : toolAttrs) {
            if (!data.enable || !data.useAttr || data.exceptStatus != 1)
                continue;
            for (const QString &item : data.attrItems) {
                if (!item.isEmpty())
                    text += data.toolName + item + spe;
            }
        }
    }
    return text;
}
