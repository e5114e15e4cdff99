// Operations on the option lists of the output configuration.
#include "outputmodel/optionlist.h"

#include <algorithm>
#include <iterator>

namespace dravel::om {

namespace {

// Edits and queries option lists in place, keeping the entries in order because callers also
// address them by position. Lookup, removal and add-if-absent go through this helper and so act on
// the first entry with the text, while the functions that set checks by text visit every entry.
// Nothing prevents duplicates or several checked entries.
CheckedList::const_iterator findName(const CheckedList &list, const std::string &text)
{
    return std::find_if(list.begin(), list.end(), [&](const CheckedItem &item) { return item.text == text; });
}

} // namespace

CheckedList toCheckedList(const std::vector<std::string> &texts)
{
    CheckedList list;
    list.reserve(texts.size());
    for (const std::string &text : texts)
        list.push_back({ text, false });
    return list;
}

void appendName(CheckedList &list, const std::string &text)
{
    list.push_back({ text, false });
}

// An entry already present keeps its position and its check.
void addNameIfAbsent(CheckedList &list, const std::string &text)
{
    if (findName(list, text) == list.end())
        appendName(list, text);
}

void removeName(CheckedList &list, const std::string &text)
{
    // Only the first of several equal entries goes, and the entries after it move down by one.
    const auto it = findName(list, text);
    if (it != list.end())
        list.erase(it);
}

int indexOfName(const CheckedList &list, const std::string &text)
{
    const auto it = findName(list, text);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// Without keepOthers, a text that is not in the list leaves every entry unchecked.
void setCheckedByName(CheckedList &list, const std::string &text, bool keepOthers)
{
    for (CheckedItem &item : list) {
        if (item.text == text)
            item.checked = true;
        else if (!keepOthers)
            item.checked = false;
    }
}

void setCheckedByIndex(CheckedList &list, int index, bool keepOthers)
{
    // Tested before anything is unchecked, so the -1 of indexOfName cannot clear the list.
    if (index < 0 || index >= static_cast<int>(list.size()))
        return;
    if (!keepOthers)
        for (CheckedItem &item : list)
            item.checked = false;
    list[static_cast<size_t>(index)].checked = true;
}

void setCheckedNames(CheckedList &list, const std::vector<std::string> &texts)
{
    // An empty list of texts unchecks everything.
    for (CheckedItem &item : list)
        item.checked = std::find(texts.begin(), texts.end(), item.text) != texts.end();
}

CheckedList checkedItems(const CheckedList &list)
{
    CheckedList checked;
    std::copy_if(list.begin(), list.end(), std::back_inserter(checked),
                 [](const CheckedItem &item) { return item.checked; });
    return checked;
}

int firstCheckedIndex(const CheckedList &list)
{
    const auto it = std::find_if(list.begin(), list.end(), [](const CheckedItem &item) { return item.checked; });
    // With nothing checked the iterator is the end: three unchecked entries give 3 and an empty
    // list gives 0, so compare with the size before indexing.
    return static_cast<int>(it - list.begin());
}

std::string firstCheckedName(const CheckedList &list)
{
    const int index = firstCheckedIndex(list);
    return index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].text : std::string();
}

} // namespace dravel::om
