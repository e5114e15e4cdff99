// Reader of the colour-render parameter file: strict YAML, JSON and XML forms of Save's keys.
#include "param_file.h"

#include <cctype>
#include <climits>
#include <cstring>
#include <set>
#include <vector>

namespace color_render_detail {
namespace {

// Turns the text of a parameter file into a map from key to integer, and accepts only a narrow
// subset of each format. readParamFile picks a reader from the first characters; the JSON and XML
// readers first split the text into tokens, the YAML reader into lines. All three hand their
// findings to one Collector, which checks keys and numbers and stores range values under names
// such as "hsv_range.h_min". The first violation ends the reading and leaves the map empty.
// Neither missing keys nor the limits of a particular parameter are checked here.
const char *const RangeKeys[] = { "h_min", "h_max", "s_min", "s_max", "v_min", "v_max" };
const char *const TopKeys[] = { "count_", "reverse_", "h_reverse", "morph_type", "morph_size", "points_count_" };
const char RangeMap[] = "hsv_range";

// The parameter binds only to arrays of exactly six names, so a table that gains a key needs a
// change here as well.
bool isOneOf(const std::string &key, const char *const (&keys)[6])
{
    for (const char *k : keys) {
        if (key == k)
            return true;
    }
    return false;
}

// A whole number: an optional minus sign and 1 to 10 digits, within int's range.
bool parseInt(const std::string &text, int &value)
{
    // An empty text or a lone "-" leaves no digits and is refused, so text[0] exists in the code
    // below.
    std::size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
    const std::size_t digits = text.size() - i;
    if (digits == 0 || digits > 10)
        return false;
    // Ten digits cannot overflow long long, so the range check can wait until the sign is applied:
    // -2147483648 passes and 2147483648 does not.
    long long v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        v = v * 10 + (text[i] - '0');
    }
    if (text[0] == '-')
        v = -v;
    if (v < INT_MIN || v > INT_MAX)
        return false;
    value = int(v);
    return true;
}

// Collects the values, refusing unknown and repeated keys. parent is "" or "hsv_range".
class Collector
{
public:
    explicit Collector(std::map<std::string, int> &values)
        : m_values(values)
    { }

    bool value(const std::string &parent, const std::string &key, const std::string &text)
    {
        const bool known = parent.empty() ? isOneOf(key, TopKeys) : isOneOf(key, RangeKeys);
        int v = 0;
        if (!known || !parseInt(text, v))
            return false;
        const std::string path = parent.empty() ? key : parent + "." + key;
        // emplace does not overwrite, so a repeated key returns false. The map must therefore
        // start out empty.
        return m_values.emplace(path, v).second;
    }
    // The range map may appear once.
    bool openRange(const std::string &key) { return key == RangeMap && m_rangeSeen++ == 0; }

private:
    // Refers to the caller's map, which must outlive the collector. Values stored before a failure
    // stay until readParamFile clears them.
    std::map<std::string, int> &m_values;
    // Goes up only when the key matches, so a second range map finds 1 and is refused.
    int m_rangeSeen = 0;
};

std::vector<std::string> splitLines(const std::string &text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // Lets files with CRLF line ends pass the exact comparisons in readYaml.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        // After a final newline start equals the size, so no empty last line is added.
        start = end + 1;
    }
    return lines;
}

// The white space that cv::FileStorage writes between tokens.
bool isBlank(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool isKeyChar(char c)
{
    // isalnum is undefined for negative values, which a plain char may hold; hence the cast.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// "%YAML:1.0", "---", then "key: value" lines, the range's own lines indented by three spaces.
bool readYaml(const std::vector<std::string> &lines, Collector &collector)
{
    if (lines.size() < 2 || lines[0] != "%YAML:1.0" || lines[1] != "---")
        return false;
    bool inRange = false;
    for (std::size_t n = 2; n < lines.size(); ++n) {
        const std::string &line = lines[n];
        if (line.empty())
            continue;
        // Any other indentation fails, because the key scan then meets a space first. In "
        // h_min: 5" the key starts at 3, the colon is at 8 and the value at 10.
        const bool indented = line.compare(0, 3, "   ") == 0;
        const std::size_t keyStart = indented ? 3 : 0;
        std::size_t colon = keyStart;
        while (colon < line.size() && isKeyChar(line[colon]))
            ++colon;
        if (colon == keyStart || colon >= line.size() || line[colon] != ':')
            return false;
        const std::string key = line.substr(keyStart, colon - keyStart);
        if (colon + 1 == line.size()) { // a map opens
            // An indented map is refused, so the range cannot nest.
            if (indented || !collector.openRange(key))
                return false;
            inRange = true;
            continue;
        }
        if (line[colon + 1] != ' ')
            return false;
        if (indented && !inRange)
            return false;
        // A top-level key ends the range for good, as openRange does not accept it twice.
        if (!indented)
            inRange = false;
        // The value is the whole rest of the line, so a trailing space or remark makes parseInt
        // fail. After "key: " the rest is empty and is refused too.
        if (!collector.value(indented ? RangeMap : "", key, line.substr(colon + 2)))
            return false;
    }
    return true;
}

// Tokens of a JSON text: punctuation, strings (key characters only) and bare numbers.
bool jsonTokens(const std::string &text, std::vector<std::string> &tokens)
{
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (isBlank(c)) {
            ++i;
        } else if (c == '{' || c == '}' || c == ':' || c == ',') {
            tokens.emplace_back(1, c);
            ++i;
        } else if (c == '"') {
            std::size_t end = i + 1;
            while (end < text.size() && isKeyChar(text[end]))
                ++end;
            if (end >= text.size() || text[end] != '"')
                return false;
            // The quotes stay in the token, which lets isJsonKey tell a key from a number and
            // makes a quoted number fail in parseInt.
            tokens.push_back(text.substr(i, end + 1 - i));
            i = end + 1;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            std::size_t end = i + 1;
            while (end < text.size() && text[end] >= '0' && text[end] <= '9')
                ++end;
            tokens.push_back(text.substr(i, end - i));
            i = end;
        } else {
            // Also refuses fractions, escapes and words: 1.5 stops at the point.
            return false;
        }
    }
    return true;
}

bool isJsonKey(const std::string &token)
{
    return token.size() >= 2 && token.front() == '"';
}

// An object of integers in which "hsv_range" holds an object of integers.
bool readJson(const std::string &text, Collector &collector)
{
    std::vector<std::string> t;
    if (!jsonTokens(text, t))
        return false;
    // Past the end this gives an empty token, which matches nothing expected, so the lookahead
    // needs no bounds checks.
    const auto at = [&t](std::size_t i) { return i < t.size() ? t[i] : std::string(); };
    if (at(0) != "{")
        return false;
    std::string parent;
    std::size_t i = 1;
    // Each pass reads the members of one object. Opening the range restarts the loop with parent
    // set, and closing it clears parent and resumes the outer object.
    for (;;) {
        // a member list: nothing, or members separated by commas, then "}"
        if (at(i) != "}") {
            for (;;) {
                const std::string key = at(i);
                if (!isJsonKey(key) || at(i + 1) != ":")
                    return false;
                const std::string name = key.substr(1, key.size() - 2);
                if (at(i + 2) == "{") {
                    if (!parent.empty() || !collector.openRange(name))
                        return false;
                    parent = RangeMap;
                    // Skips the key, the colon and the brace, so that i is at the first member of
                    // the range.
                    i += 3;
                    break; // read the range's members next
                }
                if (!collector.value(parent, name, at(i + 2)))
                    return false;
                i += 3;
                if (at(i) != ",")
                    break;
                ++i;
            }
            // Tells the two ways out of the member loop apart: after "{" the range has just been
            // opened, while after a value the token before i is a number.
            if (parent == RangeMap && at(i - 1) == "{")
                continue;
        }
        if (at(i) != "}")
            return false;
        ++i;
        // The outer brace must be the last token; anything after it is refused.
        if (parent.empty())
            return i == t.size();
        parent.clear();
        // after the range: a comma and more members, or the end of the object
        if (at(i) == ",") {
            ++i;
            // Without this check the next pass would take the brace for an empty member list and
            // accept a trailing comma.
            if (at(i) == "}")
                return false;
        } else if (at(i) != "}") {
            return false;
        }
    }
}

// Tags and texts of an XML text between the declaration and the end, whitespace dropped.
bool xmlTokens(const std::string &text, std::vector<std::string> &tokens)
{
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (isBlank(c)) {
            ++i;
        } else if (c == '<') {
            const std::size_t end = text.find('>', i);
            if (end == std::string::npos)
                return false;
            // A tag is kept whole up to its ">", including the blanks in the XML declaration.
            tokens.push_back(text.substr(i, end + 1 - i));
            i = end + 1;
        } else {
            std::size_t end = i + 1; // c is neither blank nor '<': the token holds at least it
            while (end < text.size() && text[end] != '<' && !isBlank(text[end]))
                ++end;
            // Text splits at blanks, so "1 2" becomes two tokens and readXml then misses the
            // closing tag it expects.
            tokens.push_back(text.substr(i, end - i));
            i = end;
        }
    }
    return true;
}

// "<name>" gives name; "</name>" gives name with closing set.
bool xmlTag(const std::string &token, std::string &name, bool &closing)
{
    if (token.size() < 3 || token.front() != '<' || token.back() != '>')
        return false;
    closing = token[1] == '/';
    const std::size_t start = closing ? 2 : 1;
    name = token.substr(start, token.size() - 1 - start);
    // Reached by "</>", which is long enough for the check above but has no name.
    if (name.empty())
        return false;
    for (const char c : name) {
        // Refuses attributes and self-closing tags, since blanks, "=" and "/" are not key
        // characters.
        if (!isKeyChar(c))
            return false;
    }
    return true;
}

// <?xml version="1.0"?> <opencv_storage> elements </opencv_storage>; an element is
// <key>value</key>, or <hsv_range> with such elements inside.
bool readXml(const std::string &text, Collector &collector)
{
    std::vector<std::string> t;
    if (!xmlTokens(text, t) || t.size() < 3 || t[0] != "<?xml version=\"1.0\"?>")
        return false;
    if (t[1] != "<opencv_storage>" || t.back() != "</opencv_storage>")
        return false;
    std::string parent;
    // Stops before the last token, the closing storage tag already checked above.
    for (std::size_t i = 2; i + 1 < t.size();) {
        std::string name;
        bool closing = false;
        if (!xmlTag(t[i], name, closing))
            return false;
        if (closing) {
            // A value's closing tag is consumed together with its value, so a closing tag met here
            // can only end the open range.
            if (parent.empty() || name != parent)
                return false;
            parent.clear();
            ++i;
            continue;
        }
        // Tokens are never empty, so front() is valid. A tag followed by text must be a complete
        // value of three tokens.
        if (i + 2 < t.size() && t[i + 1].front() != '<') {
            std::string endName;
            bool endClosing = false;
            if (!xmlTag(t[i + 2], endName, endClosing) || !endClosing || endName != name)
                return false;
            if (!collector.value(parent, name, t[i + 1]))
                return false;
            i += 3;
            continue;
        }
        // A tag without text can only open the range, so an empty element such as <h_min></h_min>
        // is refused.
        if (!parent.empty() || !collector.openRange(name))
            return false;
        parent = RangeMap;
        ++i;
    }
    // False if the range was never closed.
    return parent.empty();
}

} // namespace

// Returns true only if the whole text was accepted. An empty object "{}" succeeds with no values,
// so the caller has to check which keys are present.
bool readParamFile(const std::string &text, std::map<std::string, int> &values)
{
    values.clear();
    if (text.size() > MaxParamFileBytes || text.find('\0') != std::string::npos)
        return false;
    Collector collector(values);
    bool ok = false;
    // The format is recognised at the very first character; leading blanks match no prefix, and
    // neither does an empty text.
    if (text.compare(0, 5, "%YAML") == 0)
        ok = readYaml(splitLines(text), collector);
    else if (text.compare(0, 5, "<?xml") == 0)
        ok = readXml(text, collector);
    else if (text.compare(0, 1, "{") == 0)
        ok = readJson(text, collector);
    // Removes what the collector stored before the failure, so a caller never sees a partial set.
    if (!ok)
        values.clear();
    return ok;
}

} // namespace color_render_detail
