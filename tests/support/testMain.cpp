// GoogleTest entry point that starts wx once per process, before any test runs.
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

namespace {

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

class WxEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "plotra_tests";
        static char* argv[] = {name, nullptr};
        if (!wxEntryStart(argc, argv) || !wxTheApp || !wxTheApp->CallOnInit()) {
            std::fprintf(stderr, "Cannot start wxWidgets: no X display? Run the tests with "
                                 "scripts/test, scripts/private-display or xvfb-run -a.\n");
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
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new WxEnvironment);
    const int failed = RUN_ALL_TESTS();
    // A skipped test checked nothing; a run that shows one is not a pass.
    if (const int skipped = ::testing::UnitTest::GetInstance()->skipped_test_count()) {
        std::fprintf(stderr, "%d test(s) skipped: a test runs or is not there.\n", skipped);
        return 1;
    }
    return failed;
}
