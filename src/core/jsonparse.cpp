// The one reader of JSON text that comes from outside: the streaming check, then Qt's parser.
#include "core/jsonparse.h"

#include "core/jsonquickcheck.h"

#include <QJsonParseError>

#include <nlohmann/json.hpp>

#include <string>
#include <unordered_set>
#include <vector>

namespace core {
namespace {

using Json = nlohmann::json;

// Sees every token once and stops at too deep a nesting or, when asked to, at the first duplicate key.
class StructureCheck : public nlohmann::json_sax<Json>
{
public:
    explicit StructureCheck(bool refuseDuplicateKeys)
        : m_refuseDuplicateKeys(refuseDuplicateKeys)
    { }

    QString error;
    bool tooDeep = false;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t &) override { return true; }
    bool string(string_t &) override { return true; }
    bool binary(binary_t &) override { return true; }

    bool start_object(std::size_t) override
    {
        if (m_refuseDuplicateKeys)
            m_keys.emplace_back();
        return enter();
    }
    bool key(string_t &key) override
    {
        if (!m_refuseDuplicateKeys || m_keys.back().insert(key).second)
            return true;
        error = QStringLiteral("duplicate key \"%1\"").arg(QString::fromUtf8(key.data(), int(key.size())));
        return false;
    }
    bool end_object() override
    {
        if (m_refuseDuplicateKeys)
            m_keys.pop_back();
        --m_depth;
        return true;
    }
    bool start_array(std::size_t) override { return enter(); }
    bool end_array() override
    {
        --m_depth;
        return true;
    }
    bool parse_error(std::size_t position, const std::string &, const nlohmann::detail::exception &ex) override
    {
        error = QStringLiteral("%1 (byte %2)").arg(QString::fromUtf8(ex.what())).arg(qulonglong(position));
        return false;
    }

private:
    bool enter()
    {
        if (++m_depth <= MaxJsonDepth)
            return true;
        tooDeep = true;
        error = QStringLiteral("nesting deeper than %1").arg(MaxJsonDepth);
        return false;
    }

    const bool m_refuseDuplicateKeys;
    int m_depth = 0;
    // the keys seen so far in each open object, innermost last
    std::vector<std::unordered_set<std::string>> m_keys;
};

} // namespace

QString jsonDepthError(const char *text, std::size_t size)
{
    StructureCheck check(false);
    if (Json::sax_parse(text, text + size, &check) || !check.tooDeep)
        return QString();
    return check.error;
}

QJsonDocument parseJson(const QByteArray &text, QString *errorText)
{
    StructureCheck check(true);
    const char *begin = text.constData();
    if (!isPlainJson(begin, std::size_t(text.size())) && !Json::sax_parse(begin, begin + text.size(), &check)) {
        if (errorText)
            *errorText = check.error.isEmpty() ? QStringLiteral("not JSON") : check.error;
        return {};
    }
    QJsonParseError error {};
    QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        if (errorText)
            *errorText = QStringLiteral("%1 (byte %2)").arg(error.errorString()).arg(error.offset);
        return {};
    }
    if (errorText)
        errorText->clear();
    return document;
}

} // namespace core
