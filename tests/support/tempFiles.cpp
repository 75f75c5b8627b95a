/*
 * Implements the temporary folder, file, environment and settings helpers. Each scoped helper
 * keeps what it replaces in its constructor and puts it back in its destructor.
 */
#include "support/tempFiles.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "app/umlSettingsFile.h"

TempDir::TempDir() {
    std::string pattern = wxFileName::GetTempDir().utf8_string() + "/plotra-test-XXXXXX";
    // mkdtemp fills in the XXXXXX in place, so pattern then holds the created folder's path.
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
    // When the file cannot be opened, nothing is streamed and the result is empty.
    bytes << in.rdbuf();
    return bytes.str();
}

std::string TestData(const std::string& relative) {
    return std::string(PLOTRA_TEST_DATA) + "/" + relative;
}

TempEnv::TempEnv(const char* name, const char* value) : m_name(name) {
    const char* previous = std::getenv(name);
    // Remembering whether the variable existed lets the destructor tell an unset variable from one
    // set to an empty string.
    m_was = previous != nullptr;
    if (previous)
        m_previous = previous;
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

TempEnv::~TempEnv() {
    if (m_was)
        setenv(m_name.c_str(), m_previous.c_str(), 1);
    else
        unsetenv(m_name.c_str());
}

// Members start in declaration order: the folder, the file path inside it, the settings object on
// that file, and then the previous configuration that Set returns.
TempConfig::TempConfig()
    : file(dir.File("plotra.ini")), config(new umlSettingsFile(wxString::FromUTF8(file))),
      previous(wxConfigBase::Set(config)) {}

TempConfig::~TempConfig() {
    // The previous configuration is made current before this one is deleted, so wx never holds a
    // deleted object.
    wxConfigBase::Set(previous);
    delete config;
}
