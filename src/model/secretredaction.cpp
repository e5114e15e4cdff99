// Secret-free copies of sensor JSON for log statements.
#include "model/secretredaction.h"

#include "model/xenum_device.h"

#include <QJsonDocument>
#include <QJsonValue>

namespace {

// Recurses together with the two redactSecrets overloads, so the password key is found at whatever
// level of objects and arrays it sits. Plain values come back as they are.
QJsonValue redactValue(const QJsonValue &value)
{
    if (value.isObject())
        return redactSecrets(value.toObject());
    if (value.isArray())
        return redactSecrets(value.toArray());
    return value;
}

} // namespace

// Builds a new object and leaves the argument untouched.
QJsonObject redactSecrets(const QJsonObject &object)
{
    static const QString passwordKey = XEnum::toQString(XEnum::AuthorityInfoKey::Password);
    QJsonObject result;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        // The key decides, not the value: a password that is a number or a whole object is also
        // replaced by the three stars and is not descended into.
        if (it.key() == passwordKey)
            result.insert(it.key(), QStringLiteral("***"));
        else
            result.insert(it.key(), redactValue(it.value()));
    }
    return result;
}

QJsonArray redactSecrets(const QJsonArray &array)
{
    QJsonArray result;
    for (const QJsonValue &value : array)
        result.append(redactValue(value));
    return result;
}

namespace {

// Past this depth the text shows "..." in place of nested values.
constexpr int TextDepth = 32;

// Writes the redacted text directly while walking the JSON, so a large object is not copied first
// and the walk can stop once the text is long enough.
class RedactedWriter
{
public:
    // Full means past the limit, not at it. A text of exactly MaxLoggedJsonLength characters is
    // complete and gets no "..."; one character more triggers the cut in finish.
    bool full() const { return m_text.size() > MaxLoggedJsonLength; }

    void write(const QJsonValue &value, int depth)
    {
        if (full())
            return;
        // The root has depth 0, so containers at depths 0 to 31 are opened and one at depth 32
        // becomes "...". This bounds the recursion; plain values at that depth are still written.
        if ((value.isObject() || value.isArray()) && depth >= TextDepth) {
            m_text += QLatin1String("...");
        } else if (value.isObject()) {
            static const QString passwordKey = XEnum::toQString(XEnum::AuthorityInfoKey::Password);
            const QJsonObject object = value.toObject();
            m_text += QLatin1Char('{');
            // The loop ends early once the text is full. The bracket added afterwards does no
            // harm, as finish cuts the surplus.
            for (auto it = object.constBegin(); it != object.constEnd() && !full(); ++it) {
                if (it != object.constBegin())
                    m_text += QLatin1Char(',');
                writeString(it.key());
                m_text += QLatin1Char(':');
                if (it.key() == passwordKey)
                    writeString(QStringLiteral("***"));
                else
                    write(it.value(), depth + 1);
            }
            m_text += QLatin1Char('}');
        } else if (value.isArray()) {
            const QJsonArray array = value.toArray();
            m_text += QLatin1Char('[');
            for (auto it = array.constBegin(); it != array.constEnd() && !full(); ++it) {
                if (it != array.constBegin())
                    m_text += QLatin1Char(',');
                write(*it, depth + 1);
            }
            m_text += QLatin1Char(']');
        } else if (value.isString()) {
            writeString(value.toString());
        } else {
            // a scalar as Qt writes it, without the brackets of its one-element array
            const QByteArray scalar = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
            // Removes the two brackets: "[true]" has 6 bytes, and mid(1, 4) leaves "true".
            m_text += QString::fromUtf8(scalar.mid(1, scalar.size() - 2));
        }
    }

    QString finish()
    {
        if (!full())
            return m_text;
        m_text.truncate(MaxLoggedJsonLength);
        // The cut may fall between the two halves of a surrogate pair; the lone first half is
        // dropped so the text stays valid UTF-16. Reading the last character needs a limit of at
        // least 1.
        if (m_text.at(m_text.size() - 1).isHighSurrogate())
            m_text.chop(1);
        return m_text + QLatin1String("...");
    }

private:
    void writeString(const QString &text)
    {
        m_text += QLatin1Char('"');
        // Limits the work on a huge string. The opening quote and MaxLoggedJsonLength + 1
        // characters already exceed the limit, so a shortened string makes the text full and
        // finish marks it with "...".
        for (const QChar c : text.left(MaxLoggedJsonLength + 1)) {
            if (c == QLatin1Char('"') || c == QLatin1Char('\\')) {
                m_text += QLatin1Char('\\');
                m_text += c;
            } else if (c.unicode() < 0x20) {
                m_text += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
            } else {
                m_text += c;
            }
        }
        m_text += QLatin1Char('"');
    }

    QString m_text;
};

} // namespace

// The result has at most MaxLoggedJsonLength + 3 characters, the three being the dots. A shortened
// text is meant for reading and need not parse as JSON.
QString redactedJsonText(const QJsonObject &object)
{
    RedactedWriter writer;
    writer.write(object, 0);
    return writer.finish();
}
