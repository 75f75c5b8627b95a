#include "framework/umlPathUtil.h"

#include <wx/filename.h>

#include "framework/myTextConv.h"

namespace {

wxFileName NativeFileName(const std::string& path) {
    return wxFileName(myToGui(path), wxPATH_NATIVE);
}

// Splits at dots into at most three parts, skipping runs of dots; missing parts stay empty.
void SplitVersion(const std::string& v, std::string parts[3]) {
    size_t pos = 0;
    for (int i = 0; i < 3; ++i) {
        if (pos >= v.size())
            continue;
        const size_t start = v.find_first_not_of('.', pos);
        if (start == std::string::npos) {
            pos = v.size();
            continue;
        }
        size_t end = v.find('.', start);
        if (end == std::string::npos)
            end = v.size();
        parts[i] = v.substr(start, end - start);
        pos = end;
    }
}

} // namespace

std::string umlFileDir(const std::string& path) {
    return myFromGui(
        NativeFileName(path).GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR, wxPATH_NATIVE));
}

std::string umlFileName(const std::string& path) {
    return myFromGui(NativeFileName(path).GetFullName());
}

bool umlVersionAtLeast(const std::string& version, const std::string& minimum) {
    std::string v[3], m[3];
    SplitVersion(version, v);
    SplitVersion(minimum, m);
    for (int i = 0; i < 3; ++i) {
        if (v[i].size() != m[i].size())
            return v[i].size() > m[i].size();
        const int c = v[i].compare(m[i]);
        if (c != 0)
            return c > 0;
    }
    return true;
}
