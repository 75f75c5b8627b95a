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
    m_path = pattern;
}

TempDir::~TempDir() {
    if (!m_path.empty())
        wxFileName::Rmdir(wxString::FromUTF8(m_path), wxPATH_RMDIR_RECURSIVE);
}

std::string TempDir::File(const std::string& name) const {
    return m_path + "/" + name;
}

std::string TempDir::Write(const std::string& name, const std::string& bytes) const {
    const std::string path = File(name);
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    EXPECT_TRUE(out.good()) << "cannot write " << path;
    return path;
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
    : m_file(m_dir.File("plotra.ini")),
      m_config(
          new wxFileConfig("Plotra", "", wxString::FromUTF8(m_file), "", wxCONFIG_USE_LOCAL_FILE)),
      m_previous(wxConfigBase::Set(m_config)) {}

TempConfig::~TempConfig() {
    wxConfigBase::Set(m_previous);
    delete m_config;
}
