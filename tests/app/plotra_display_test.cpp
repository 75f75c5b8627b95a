// The real program as a user meets it: started on a diagram file, driven with the mouse and the
// keyboard through xdotool, and judged by the file it saves.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <tinyxml.h>
#include <wx/filename.h>
#include <wx/image.h>

#include "app/umlRunProgram.h"
#include "classdiagram/umlDiagClass.h"
#include "support/tempFiles.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

// The fixture's class is filled in this colour and nothing else on the screen is.
const wxColour kClassFill(255, 0, 0);

// Runs xdotool; its output, or empty when it failed.
std::string Xdotool(const TempDir& dir, std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    const std::string output = dir.File("xdotool.out");
    if (umlRunProgram(args, output) != 0)
        return std::string();
    return ReadBytes(output);
}

// The bounding box of the pixels of one colour on the whole screen, as a screenshot shows it.
wxRect FindOnScreen(const TempDir& dir, const wxColour& colour) {
    const std::string shot = dir.File("screen.png");
    if (umlRunProgram({"import", "-window", "root", shot}, "/dev/null") != 0)
        return wxRect();
    wxImage image;
    if (!image.LoadFile(wxString::FromUTF8(shot), wxBITMAP_TYPE_PNG))
        return wxRect();
    const wxSize size = image.GetSize();
    int left = size.x, top = size.y, right = -1, bottom = -1;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (image.GetRed(x, y) == colour.Red() && image.GetGreen(x, y) == colour.Green() &&
                image.GetBlue(x, y) == colour.Blue()) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? wxRect() : wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

// A diagram file as text without its element numbers and with its elements sorted; the class
// is described as if it stood the given offset higher and further left.
std::string Described(const std::string& bytes, const wxPoint& classOffset) {
    TiXmlDocument document;
    document.Parse(bytes.c_str());
    TiXmlElement* diagram = document.FirstChildElement("diagram");
    TiXmlElement* elements = diagram ? diagram->FirstChildElement("elements") : nullptr;
    if (!elements)
        return "not a diagram";
    std::vector<std::string> described;
    for (TiXmlElement* element = elements->FirstChildElement("element"); element;
         element = element->NextSiblingElement("element")) {
        TiXmlElement copy(*element);
        copy.RemoveChild(copy.FirstChildElement("objId"));
        const TiXmlElement* type = copy.FirstChildElement("type");
        if (type && type->GetText() && std::string(type->GetText()) == "UMLCLASS")
            for (const char* corner : {"ptul", "ptdr"})
                if (TiXmlElement* point = copy.FirstChildElement(corner)) {
                    int x = 0, y = 0;
                    point->QueryIntAttribute("X", &x);
                    point->QueryIntAttribute("Y", &y);
                    point->SetAttribute("X", x - classOffset.x);
                    point->SetAttribute("Y", y - classOffset.y);
                }
        TiXmlPrinter printer;
        copy.Accept(&printer);
        described.push_back(printer.Str());
    }
    std::sort(described.begin(), described.end());
    diagram->RemoveChild(elements);
    TiXmlPrinter printer;
    document.Accept(&printer);
    std::string text = printer.Str();
    for (const std::string& element : described)
        text += element;
    return text;
}

template <class Condition> bool WaitFor(Condition condition, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

class PlotraProgram : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string config = dir.File("config");
        wxFileName::Mkdir(wxString::FromUTF8(config + "/plotra"), wxS_DIR_DEFAULT,
                          wxPATH_MKDIR_FULL);
        // No tip of the day in the way of the clicks.
        dir.Write("config/plotra/plotra.conf", "[General]\nShow Tips=0\n");
        configHome = std::make_unique<TempEnv>("XDG_CONFIG_HOME", config.c_str());
        dataHome = std::make_unique<TempEnv>("XDG_DATA_HOME", dir.File("data").c_str());
    }

    void TearDown() override {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    void StartProgram(const std::string& file) {
        std::vector<char*> argv = {const_cast<char*>(PLOTRA_EXECUTABLE),
                                   const_cast<char*>(file.c_str()), nullptr};
        ASSERT_EQ(posix_spawn(&pid, PLOTRA_EXECUTABLE, nullptr, nullptr, argv.data(), environ), 0);
    }

    // Waits for the program to end by itself; its exit status, or -1.
    int WaitForExit() {
        int status = 0;
        const bool ended = WaitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, 15s);
        if (!ended)
            return -1;
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TempDir dir;
    std::unique_ptr<TempEnv> configHome;
    std::unique_ptr<TempEnv> dataHome;
    pid_t pid = -1;
};

TEST_F(PlotraProgram, MovesAClassWithTheMouseAndSavesItThroughTheMenus) {
    // The fixture as the program itself writes it, so that a save changes only what moved.
    const std::string file = dir.File("shop.kcd");
    {
        umlDiagClass diagram;
        ASSERT_TRUE(diagram.Load(TestData("app/shop.kcd").c_str()));
        ASSERT_TRUE(diagram.SaveAs(file.c_str()));
    }
    const std::string original = ReadBytes(file);
    ASSERT_NE(original.find("<ptul X=\"100\" Y=\"80\" />"), std::string::npos);
    StartProgram(file);

    std::string window;
    ASSERT_TRUE(WaitFor(
        [&] {
            window = Xdotool(dir, {"search", "--name", "^Plotra - Class Diagram: Shop$"});
            return !window.empty();
        },
        20s))
        << "the main window did not appear";
    window = window.substr(0, window.find('\n'));
    wxRect box;
    ASSERT_TRUE(WaitFor(
        [&] {
            box = FindOnScreen(dir, kClassFill);
            return box.width > 10 && box.height > 10;
        },
        10s))
        << "the class is not on the screen";

    // Drag the class by (60, 40) in small steps, as a hand would.
    const wxPoint start(box.x + box.width / 2, box.y + box.height / 2);
    std::vector<std::string> drag = {
        "mousemove", std::to_string(start.x), std::to_string(start.y), "sleep", "0.3", "mousedown",
        "1"};
    for (int step = 1; step <= 6; ++step)
        for (const std::string& word :
             {std::string("sleep"), std::string("0.1"), std::string("mousemove"),
              std::to_string(start.x + 10 * step), std::to_string(start.y + 40 * step / 6)})
            drag.push_back(word);
    for (const char* word : {"sleep", "0.3", "mouseup", "1", "sleep", "0.5"})
        drag.push_back(word);
    Xdotool(dir, drag);
    const wxRect moved = FindOnScreen(dir, kClassFill);
    // The selected class is drawn without its border, a pixel wider on each side.
    EXPECT_NEAR(moved.x - box.x, 60, 1);
    EXPECT_NEAR(moved.y - box.y, 40, 1);

    // File > Save, then File > Exit: a click opens the File menu, the arrow keys choose in it.
    const std::vector<std::string> openFileMenu = {
        "mousemove", "--window", window, "18", "12", "sleep", "0.2", "click", "1", "sleep", "0.5"};
    std::vector<std::string> save = openFileMenu;
    for (const char* word :
         {"key", "--delay", "150", "Down", "Down", "Down", "Down", "Down", "Return"})
        save.push_back(word);
    Xdotool(dir, save);
    ASSERT_TRUE(WaitFor([&] { return ReadBytes(file) != original; }, 10s))
        << "File > Save wrote nothing";
    std::vector<std::string> exit = openFileMenu;
    for (const char* word : {"key", "--delay", "150", "Up", "Return"})
        exit.push_back(word);
    Xdotool(dir, exit);
    EXPECT_EQ(WaitForExit(), 0) << "File > Exit did not end the program";

    // Only the class's corners moved, by exactly the drag. Selecting it brought it to the
    // front, and the program numbers the elements afresh: order and numbers do not count.
    EXPECT_EQ(Described(ReadBytes(file), wxPoint(60, 40)), Described(original, wxPoint(0, 0)));
}

} // namespace
