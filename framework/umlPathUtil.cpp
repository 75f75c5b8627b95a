#include "framework/umlPathUtil.h"

namespace {

constexpr char kSeparator = '/';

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

// A path is split as bytes: a folder or file name that is not valid UTF-8 (a Latin-1 name, say)
// must name the same file after the split, which no conversion to text can promise.
std::string umlFileDir(const std::string& path) {
    const size_t last = path.rfind(kSeparator);
    if (last == std::string::npos)
        return std::string();
    // As the toolkit's file names read a path: empty folder names (doubled separators) vanish,
    // "." and ".." stay as written.
    std::string dir(path[0] == kSeparator ? 1 : 0, kSeparator);
    for (size_t start = 0; start < last;) {
        const size_t end = path.find(kSeparator, start);
        if (end > start) {
            dir.append(path, start, end - start);
            dir += kSeparator;
        }
        start = end + 1;
    }
    return dir;
}

std::string umlFileName(const std::string& path) {
    const size_t last = path.rfind(kSeparator);
    return last == std::string::npos ? path : path.substr(last + 1);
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
