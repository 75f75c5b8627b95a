#include "support/tempFiles.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/filefn.h>
#include <wx/filename.h>

TempDir::TempDir() {
    std::string pattern = wxFileName::GetTempDir().utf8_string() + "/plotra-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        ADD_FAILURE() << "cannot create a temporary folder from " << pattern;
    path = pattern;
}

TempDir::~TempDir() {
    if (!path.empty())
        wxFileName::Rmdir(wxString::FromUTF8(path), wxPATH_RMDIR_RECURSIVE);
}

std::string TempDir::File(const std::string& name) const {
    return path + "/" + name;
}

std::string TempDir::Write(const std::string& name, const std::string& bytes) const {
    const std::string file = File(name);
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    EXPECT_TRUE(out.good()) << "cannot write " << file;
    return file;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string TestData(const std::string& relative) {
    return std::string(PLOTRA_TEST_DATA) + "/" + relative;
}

TempConfig::TempConfig()
    : file(dir.File("plotra.ini")),
      config(new wxFileConfig("Plotra", "", wxString::FromUTF8(file), "", wxCONFIG_USE_LOCAL_FILE)),
      previous(wxConfigBase::Set(config)) {}

TempConfig::~TempConfig() {
    wxConfigBase::Set(previous);
    delete config;
}
