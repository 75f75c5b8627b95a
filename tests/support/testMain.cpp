// GoogleTest entry point that starts wx once per process, before any test runs.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

namespace {

// The command line as it was given (gtest removes its own flags from argv), for a restart.
std::vector<std::string> gArgs;

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// Under a busy shared X server, GTK now and then fails to open the display at start-up
// although the server is there. GTK cannot be started twice in one process, so the test
// process starts itself afresh, a few times at most.
void RestartOnce() {
    const char* tries = std::getenv("PLOTRA_TEST_START_TRIES");
    const int done = tries ? std::atoi(tries) : 0;
    if (!std::getenv("DISPLAY") || done >= 3)
        return;
    setenv("PLOTRA_TEST_START_TRIES", std::to_string(done + 1).c_str(), 1);
    usleep(100000 * (done + 1));
    std::vector<char*> argv;
    for (std::string& arg : gArgs)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv("/proc/self/exe", argv.data());
}

class WxEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "plotra_tests";
        static char* argv[] = {name, nullptr};
        if (!wxEntryStart(argc, argv) || !wxTheApp || !wxTheApp->CallOnInit()) {
            RestartOnce();
            std::fprintf(stderr, "Cannot start wxWidgets: no X display? Run the tests with "
                                 "scripts/test, or under xvfb-run.\n");
            std::exit(2);
        }
        wxInitAllImageHandlers();
        // A wx assert is a defect; without this handler it opens a dialog that blocks the run.
        wxSetAssertHandler([](const wxString& file, int line, const wxString& func,
                              const wxString& cond, const wxString& msg) {
            ADD_FAILURE_AT(file.utf8_str(), line) << "wx assert in " << func.utf8_str() << ": "
                                                  << cond.utf8_str() << " " << msg.utf8_str();
        });
        delete wxLog::SetActiveTarget(new wxLogStderr);
    }

    void TearDown() override {
        wxTheApp->OnExit();
        wxEntryCleanup();
    }
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(TestApp);

int main(int argc, char** argv) {
    gArgs.assign(argv, argv + argc);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new WxEnvironment);
    return RUN_ALL_TESTS();
}
