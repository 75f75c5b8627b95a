/*
 * Keeps the program's nine lists of predefined values and the record format they are saved in.
 * Each umlValues holds distinct strings in display order, and every change that alters the list
 * sets gValuesModified so the save code knows to write. Write and Read exchange one record per
 * list: a "type:" line, the kind, a "num:" line, the count, then one value per line. A file-scope
 * umlValuesLists builds every list with its defaults and clears the flag; umlGetValues hands the
 * lists out by kind.
 */
#include "classdiagram/umlValues.h"

#include <algorithm>
#include <array>
#include <istream>
#include <memory>
#include <ostream>
#include <sstream>

bool gValuesModified = false;

bool umlValues::Add(const std::string& value) {
    // The count is checked first, so a full list answers false even for a value it already holds.
    if (values.size() >= static_cast<std::size_t>(maxCount))
        return false;
    // A duplicate counts as success but changes neither the list nor the modified flag.
    if (Find(value) >= 0)
        return true;
    // The file holds one value per line and reads back at most maxLength characters of it.
    if (value.size() > maxLength || value.find_first_of("\r\n") != std::string::npos)
        return false;
    values.push_back(value);
    gValuesModified = true;
    return true;
}

void umlValues::Remove(const std::string& value) {
    const int i = Find(value);
    if (i < 0)
        return;
    values.erase(values.begin() + i);
    gValuesModified = true;
}

void umlValues::MoveUp(const std::string& value) {
    const int i = Find(value);
    // The first value (index 0) and an absent one (-1) leave the order as it is.
    if (i > 0)
        Swap(i, i - 1);
}

void umlValues::MoveDown(const std::string& value) {
    const int i = Find(value);
    // The last value and an absent one stay where they are.
    if (i >= 0 && i + 1 < static_cast<int>(values.size()))
        Swap(i, i + 1);
}

int umlValues::IndexOf(const std::string& value) const {
    return Find(value);
}

// out needs room for size() + 1 pointers; an empty list writes only the null pointer and answers
// 0.
int umlValues::GetArray(const char** out) const {
    int n = 0;
    for (const std::string& value : values)
        out[n++] = value.c_str();
    out[n] = nullptr;
    return n;
}

void umlValues::Clear() {
    values.clear();
}

void umlValues::AddDefaults(std::initializer_list<const char*> defaults) {
    // Defaults go through Add, so they are deduplicated and set gValuesModified; umlValuesLists
    // clears the flag again after building the lists.
    Clear();
    for (const char* value : defaults)
        Add(value);
}

int umlValues::Find(const std::string& value) const {
    const auto it = std::find(values.begin(), values.end(), value);
    // Answers the zero-based position, or -1 when the value is absent.
    return it == values.end() ? -1 : static_cast<int>(it - values.begin());
}

void umlValues::Swap(int a, int b) {
    std::swap(values[a], values[b]);
    gValuesModified = true;
}

void umlValues::Write(std::ostream& out) const {
    // Example: kind 6 holding "call" and "uses" writes the lines type:, 6, num:, 2, call, uses.
    out << "type:\n" << kind << "\nnum:\n" << values.size() << '\n';
    for (const std::string& value : values)
        out << value << '\n';
}

namespace {

// One line without its end (LF, or CR LF as files from Windows have it). False when the data
// ends before the line starts or the line is longer than a value may be.
bool ReadLine(std::istream& in, std::string& line) {
    line.clear();
    char c;
    bool ended = false;
    while (in.get(c)) {
        if (c == '\n') {
            ended = true;
            break;
        }
        // The size is checked before appending, so a line may grow to maxLength + 1 characters.
        // That leaves room for a maxLength value followed by the CR of a CR LF end.
        if (line.size() > umlValues::maxLength)
            return false;
        line += c;
    }
    // A last line without LF is still accepted; only data that ends before any character counts as
    // the end.
    if (!ended && line.empty())
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    // After the CR is dropped, a line of 1024 real characters is rejected here.
    return line.size() <= umlValues::maxLength;
}

// A line that holds nothing but a decimal number (blanks around it aside).
bool ReadNumber(std::istream& in, int& number) {
    std::string line;
    if (!ReadLine(in, line))
        return false;
    std::istringstream text(line);
    if (!(text >> number))
        return false;
    text >> std::ws;
    // Leading and trailing blanks pass, as in " 12 ", but trailing text such as "12x" does not.
    return text.eof();
}

} // namespace

bool umlValues::Read(std::istream& in, std::vector<std::string>& read) {
    read.clear();
    std::string line;
    // The kind line is not compared: the n-th record always belongs to the list of kind n.
    int recordKind = 0;
    int count = 0;
    // The "type:" and "num:" labels are read but never checked, and a negative count makes the
    // record malformed.
    if (!ReadLine(in, line) || !ReadNumber(in, recordKind) || !ReadLine(in, line) ||
        !ReadNumber(in, count) || count < 0)
        return false;
    for (int i = 0; i < count; ++i) {
        if (!ReadLine(in, line))
            return false;
        // Values are kept as read; Assign later filters them through Add, which drops duplicates
        // and anything past maxCount.
        read.push_back(line);
    }
    return true;
}

void umlValues::Assign(const std::vector<std::string>& read) {
    Clear();
    for (const std::string& value : read)
        Add(value);
}

void umlClassConstraints::SetDefaults() {
    AddDefaults({"singleton", "persistent", "frozen"});
}

void umlClassStereotypes::SetDefaults() {
    AddDefaults({"interface", "virtual"});
}

void umlAssConstraints::SetDefaults() {
    AddDefaults({"derived"});
}

void umlAssStereotypes::SetDefaults() {
    AddDefaults({"history"});
}

void umlDepConstraints::SetDefaults() {
    AddDefaults({});
}

void umlDepStereotypes::SetDefaults() {
    AddDefaults({"call", "proxy", "refinement", "uses"});
}

void umlGenConstraints::SetDefaults() {
    AddDefaults({"public", "private", "protected"});
}

void umlGenStereotypes::SetDefaults() {
    AddDefaults({"extends", "implements"});
}

void umlGenericTypes::SetDefaults() {
    AddDefaults(
        {"int", "short", "long", "char", "float", "double", "bool", "char*", "void*", "string"});
}

namespace {

// The program's nine lists, in kind order, with their defaults in place and nothing modified.
class umlValuesLists {
public:
    umlValuesLists()
        : lists{Make<umlClassConstraints>(), Make<umlClassStereotypes>(), Make<umlAssConstraints>(),
                Make<umlAssStereotypes>(),   Make<umlDepConstraints>(),   Make<umlDepStereotypes>(),
                Make<umlGenConstraints>(),   Make<umlGenStereotypes>(),   Make<umlGenericTypes>()} {
        // The Add calls made while building the defaults set the flag; clearing it here means the
        // defaults alone never call for a save.
        gValuesModified = false;
    }

    umlValues* Get(int kind) const {
        // Kind 1 maps to lists[0]; 0, negative numbers and anything above umlValuesKinds give
        // null.
        return kind >= 1 && kind <= umlValuesKinds ? lists[kind - 1].get() : nullptr;
    }

private:
    template <class List> static std::unique_ptr<umlValues> Make() {
        auto list = std::make_unique<List>();
        list->SetDefaults();
        return list;
    }

    std::array<std::unique_ptr<umlValues>, umlValuesKinds> lists;
};

const umlValuesLists gValuesLists;

} // namespace

umlValues* umlGetValues(int kind) {
    return gValuesLists.Get(kind);
}
