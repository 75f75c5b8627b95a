#ifndef TESTS_TEMPFILES_H
#define TESTS_TEMPFILES_H

#include <string>

class wxConfigBase;

// A fresh folder for one test, removed with everything in it when the test ends.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path; }
    // The path of a file in the folder (the file is not created).
    std::string File(const std::string& name) const;
    // Writes bytes to a file in the folder and returns its path.
    std::string Write(const std::string& name, const std::string& bytes) const;

private:
    std::string path;
};

// Reads a whole file as bytes; empty when it cannot be read.
std::string ReadBytes(const std::string& path);

// The path of a fixture file under tests/data.
std::string TestData(const std::string& relative);

// An environment variable set (or, with a null value, removed) for the lifetime of this object;
// its previous state is restored afterwards.
class TempEnv {
public:
    TempEnv(const char* name, const char* value);
    ~TempEnv();
    TempEnv(const TempEnv&) = delete;
    TempEnv& operator=(const TempEnv&) = delete;

private:
    std::string m_name;
    bool m_was;
    std::string m_previous;
};

// The program's settings file (umlSettingsFile) on a temporary file, current for the lifetime of
// this object; the previous configuration is restored afterwards. Keeps tests away from the
// developer's own settings.
class TempConfig {
public:
    TempConfig();
    ~TempConfig();
    TempConfig(const TempConfig&) = delete;
    TempConfig& operator=(const TempConfig&) = delete;

    wxConfigBase* Config() const { return config; }
    const std::string& Path() const { return file; }

private:
    TempDir dir;
    std::string file;
    wxConfigBase* config;
    wxConfigBase* previous;
};

#endif
