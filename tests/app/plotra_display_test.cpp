// The real program as a user meets it: started on a diagram file, driven with the mouse and the
// keyboard through xdotool, and judged by the files it writes.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <tinyxml.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

#include "app/umlRunProgram.h"
#include "classdiagram/umlDiagClass.h"
#include "resources/umlImages.h"
#include "support/tempFiles.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

// The fixture's class is filled in this colour and nothing else in the program's window is.
const wxColour kClassFill(255, 0, 0);
const wxColour kNoteFill(255, 255, 200);

// Runs xdotool; its output, or empty when it failed.
std::string Xdotool(const TempDir& dir, std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    const std::string output = dir.File("xdotool.out");
    if (umlRunProgram(args, output) != 0)
        return std::string();
    return ReadBytes(output);
}

// A window's place and size on the screen; empty when xdotool cannot tell.
wxRect WindowArea(const TempDir& dir, const std::string& window) {
    std::istringstream lines(Xdotool(dir, {"getwindowgeometry", "--shell", window}));
    std::map<std::string, int> values;
    for (std::string line; std::getline(lines, line);)
        if (const std::string::size_type equals = line.find('='); equals != std::string::npos)
            values[line.substr(0, equals)] = std::atoi(line.c_str() + equals + 1);
    return wxRect(values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]);
}

// What the screen shows now; not OK when it cannot be taken.
wxImage Screenshot(const TempDir& dir) {
    const std::string shot = dir.File("screen.png");
    wxImage image;
    if (umlRunProgram({"import", "-window", "root", shot}, "/dev/null") == 0)
        image.LoadFile(wxString::FromUTF8(shot), wxBITMAP_TYPE_PNG);
    return image;
}

// The bounding box of the pixels of one colour within an area of the screen, as a screenshot
// shows it.
wxRect FindOnScreen(const TempDir& dir, const wxColour& colour, const wxRect& area) {
    const wxImage image = Screenshot(dir);
    if (!image.IsOk())
        return wxRect();
    const wxRect searched = area.Intersect(wxRect(image.GetSize()));
    int left = searched.GetRight() + 1, top = searched.GetBottom() + 1, right = -1, bottom = -1;
    for (int y = searched.y; y <= searched.GetBottom(); ++y)
        for (int x = searched.x; x <= searched.GetRight(); ++x)
            if (image.GetRed(x, y) == colour.Red() && image.GetGreen(x, y) == colour.Green() &&
                image.GetBlue(x, y) == colour.Blue()) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? wxRect() : wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

// Where the screen shows the program's picture of that name whole within an area (its opaque
// pixels exactly, as a tool bar button that is not pressed shows it); empty when it does not.
wxRect FindPictureOnScreen(const TempDir& dir, const char* name, const wxRect& area) {
    const wxImage screen = Screenshot(dir);
    const wxImage picture = gImages.Get(name).ConvertToImage();
    if (!screen.IsOk() || !picture.IsOk())
        return wxRect();
    const auto opaque = [&](int x, int y) {
        return !(picture.HasMask() && picture.IsTransparent(x, y)) &&
               !(picture.HasAlpha() && picture.GetAlpha(x, y) < 255);
    };
    const wxRect searched = area.Intersect(wxRect(screen.GetSize()));
    for (int top = searched.y; top + picture.GetHeight() <= searched.GetBottom() + 1; ++top)
        for (int left = searched.x; left + picture.GetWidth() <= searched.GetRight() + 1; ++left) {
            bool same = true;
            for (int y = 0; same && y < picture.GetHeight(); ++y)
                for (int x = 0; same && x < picture.GetWidth(); ++x)
                    same = !opaque(x, y) ||
                           (screen.GetRed(left + x, top + y) == picture.GetRed(x, y) &&
                            screen.GetGreen(left + x, top + y) == picture.GetGreen(x, y) &&
                            screen.GetBlue(left + x, top + y) == picture.GetBlue(x, y));
            if (same)
                return wxRect(left, top, picture.GetWidth(), picture.GetHeight());
        }
    return wxRect();
}

// The type tags of a diagram file's elements, in file order.
std::vector<std::string> ElementTypes(const std::string& bytes) {
    TiXmlDocument document;
    document.Parse(bytes.c_str());
    std::vector<std::string> types;
    const TiXmlElement* diagram = document.FirstChildElement("diagram");
    const TiXmlElement* elements = diagram ? diagram->FirstChildElement("elements") : nullptr;
    for (const TiXmlElement* element = elements ? elements->FirstChildElement("element") : nullptr;
         element; element = element->NextSiblingElement("element")) {
        const TiXmlElement* type = element->FirstChildElement("type");
        types.push_back(type && type->GetText() ? type->GetText() : "");
    }
    std::sort(types.begin(), types.end());
    return types;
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

// The text on the clipboard; empty when it holds none.
wxString ClipboardText() {
    wxTextDataObject text;
    if (wxTheClipboard->Open()) {
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT))
            wxTheClipboard->GetData(text);
        wxTheClipboard->Close();
    }
    return text.GetText();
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
        // What the file chooser remembers stays with the program instead of the desktop's
        // settings.
        settings = std::make_unique<TempEnv>("GSETTINGS_BACKEND", "memory");
    }

    void TearDown() override {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    // The fixture as the program itself writes it, so that a save changes only what moved.
    void WriteShop() {
        umlDiagClass diagram;
        ASSERT_TRUE(diagram.Load(TestData("app/shop.kcd").c_str()));
        ASSERT_TRUE(diagram.SaveAs(file.c_str()));
    }

    // Starts the program on the fixture and waits until its window shows the class.
    void StartOnShop() {
        ASSERT_NO_FATAL_FAILURE(StartProgram({file}, "^Plotra - Class Diagram: Shop$"));
        ASSERT_TRUE(WaitFor(
            [&] {
                classBox = FindOnScreen(dir, kClassFill, area);
                return classBox.width > 10 && classBox.height > 10;
            },
            10s))
            << "the class is not on the screen";
    }

    // Starts the program with the arguments and waits for its window, titled as the pattern
    // says. Windows of the tests that run beside this one open in the screen's top left corner;
    // the program's window goes to the bottom left, out of their way, with room on its right for
    // popup menus.
    void StartProgram(const std::vector<std::string>& arguments, const std::string& title) {
        std::vector<char*> argv = {const_cast<char*>(PLOTRA_EXECUTABLE)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ASSERT_EQ(posix_spawn(&pid, PLOTRA_EXECUTABLE, nullptr, nullptr, argv.data(), environ), 0);
        ASSERT_TRUE(WaitForWindow(title, &window)) << "the main window did not appear";
        std::istringstream screen(Xdotool(dir, {"getdisplaygeometry"}));
        int screenWidth = 0, screenHeight = 0;
        screen >> screenWidth >> screenHeight;
        const int top = std::max(0, screenHeight - WindowArea(dir, window).height);
        Xdotool(dir, {"windowmove", window, "0", std::to_string(top)});
        ASSERT_TRUE(WaitFor(
            [&] {
                area = WindowArea(dir, window);
                return area.x == 0 && area.y == top;
            },
            10s))
            << "the main window did not move";
    }

    // Waits for a shown window with a name that matches the pattern; false when none came.
    bool WaitForWindow(const std::string& pattern, std::string* found) {
        return WaitFor(
            [&] {
                const std::string windows =
                    Xdotool(dir, {"search", "--onlyvisible", "--name", pattern});
                *found = windows.substr(0, windows.find('\n'));
                return !found->empty();
            },
            20s);
    }

    // Waits for a dialog, types the text over what its focused field holds, and presses Enter.
    bool TypeIntoDialog(const std::string& pattern, const std::string& text) {
        return AnswerDialog(
            pattern,
            [&] {
                Xdotool(dir, {"key", "ctrl+a", "sleep", "0.1"});
                Xdotool(dir, {"type", "--delay", "50", text});
            },
            "Return");
    }

    // Waits for a dialog, sends it the keys, then the key that closes it. The keys go to the
    // dialog wherever the pointer is. A window that a parallel test shows can take the focus
    // for a moment and swallow a key; the keys are then sent again, until the dialog kept the
    // focus through all of them and was closed. False when that never happened.
    bool AnswerDialog(const std::string& pattern, const std::function<void()>& keys,
                      const char* closingKey) {
        std::string dialog;
        if (!WaitForWindow(pattern, &dialog))
            return false;
        const auto focused = [&] {
            const std::string focus = Xdotool(dir, {"getwindowfocus"});
            return focus.substr(0, focus.find('\n')) == dialog;
        };
        // Asked of this window alone: a search through all windows fails now and then while
        // another test's windows come and go.
        const auto closed = [&] { return Xdotool(dir, {"getwindowname", dialog}).empty(); };
        return WaitFor(
            [&] {
                if (closed())
                    return true;
                Xdotool(dir, {"windowfocus", dialog, "sleep", "0.3"});
                if (!focused())
                    return false;
                keys();
                if (!focused())
                    return false;
                Xdotool(dir, {"key", closingKey});
                return WaitFor(closed, 5s);
            },
            30s);
    }

    // Waits for the program's message box and answers it, its text selected (Tab to it) and
    // copied first; the text, empty when no message was answered.
    std::string AnswerMessage() {
        wxString message;
        EXPECT_TRUE(AnswerDialog(
            "^Plotra$",
            [&] {
                Xdotool(dir, {"key", "--delay", "150", "Tab", "ctrl+a", "ctrl+c", "sleep", "0.3"});
                message = ClipboardText();
            },
            "Return"))
            << "no message was answered";
        return message.utf8_string();
    }

    // A click with the button at the screen point opens a menu, the keys choose in it. Keys sent
    // before the menu shows would reach the window under it instead: they wait for the menu's
    // own window.
    void ChooseInMenu(const wxPoint& at, const char* button, const std::vector<std::string>& keys) {
        const auto shownWindows = [&] {
            return Xdotool(dir, {"search", "--onlyvisible", "--class", "."});
        };
        const std::string before = shownWindows();
        Xdotool(dir, {"mousemove", std::to_string(at.x), std::to_string(at.y), "sleep", "0.2",
                      "click", button});
        ASSERT_TRUE(WaitFor([&] { return shownWindows() != before; }, 10s))
            << "the menu did not open";
        std::vector<std::string> args = {"key", "--delay", "150"};
        args.insert(args.end(), keys.begin(), keys.end());
        Xdotool(dir, args);
    }

    void UseFileMenu(const std::vector<std::string>& keys) {
        ChooseInMenu(area.GetPosition() + wxPoint(18, 12), "1", keys);
    }

    // Clicks the palette tool that shows the picture of that name.
    void ClickTool(const char* picture) {
        const wxRect toolBar(area.x, area.y, area.width, 120);
        wxRect tool;
        ASSERT_TRUE(WaitFor(
            [&] {
                tool = FindPictureOnScreen(dir, picture, toolBar);
                return !tool.IsEmpty();
            },
            10s))
            << "no tool shows the picture " << picture;
        const wxPoint centre = tool.GetPosition() + tool.GetSize() / 2;
        Xdotool(dir, {"mousemove", std::to_string(centre.x), std::to_string(centre.y), "sleep",
                      "0.2", "click", "1", "sleep", "0.3"});
    }

    void ClickAt(const wxPoint& p) {
        Xdotool(dir, {"mousemove", std::to_string(p.x), std::to_string(p.y), "sleep", "0.2",
                      "click", "1", "sleep", "0.3"});
    }

    // Drags with the left button in small steps, as a hand would.
    void DragFromTo(const wxPoint& from, const wxPoint& to) {
        std::vector<std::string> drag = {"mousemove",
                                         std::to_string(from.x),
                                         std::to_string(from.y),
                                         "sleep",
                                         "0.3",
                                         "mousedown",
                                         "1"};
        for (int step = 1; step <= 6; ++step) {
            const wxPoint p = from + (to - from) * step / 6;
            for (const std::string& word :
                 {std::string("sleep"), std::string("0.1"), std::string("mousemove"),
                  std::to_string(p.x), std::to_string(p.y)})
                drag.push_back(word);
        }
        for (const char* word : {"sleep", "0.3", "mouseup", "1", "sleep", "0.5"})
            drag.push_back(word);
        Xdotool(dir, drag);
    }

    void ExitThroughTheMenu() {
        ASSERT_NO_FATAL_FAILURE(UseFileMenu({"Up", "Return"}));
        ASSERT_NO_FATAL_FAILURE(ExpectExited());
    }

    void ExpectExited() {
        int status = 0;
        ASSERT_TRUE(WaitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, 15s))
            << "File > Exit did not end the program";
        pid = -1;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
    }

    TempDir dir;
    const std::string file = dir.File("shop.kcd");
    std::unique_ptr<TempEnv> configHome;
    std::unique_ptr<TempEnv> dataHome;
    std::unique_ptr<TempEnv> settings;
    pid_t pid = -1;
    std::string window;
    // The program's window and the class's fill on the screen.
    wxRect area;
    wxRect classBox;
};

TEST_F(PlotraProgram, MovesAClassWithTheMouseAndSavesItThroughTheMenus) {
    ASSERT_NO_FATAL_FAILURE(WriteShop());
    const std::string original = ReadBytes(file);
    ASSERT_NE(original.find("<ptul X=\"100\" Y=\"80\" />"), std::string::npos);
    ASSERT_NO_FATAL_FAILURE(StartOnShop());

    // Drag the class by (60, 40).
    const wxPoint start(classBox.x + classBox.width / 2, classBox.y + classBox.height / 2);
    DragFromTo(start, start + wxPoint(60, 40));
    const wxRect moved = FindOnScreen(dir, kClassFill, area);
    // The selected class is drawn without its border, a pixel wider on each side.
    EXPECT_NEAR(moved.x - classBox.x, 60, 1);
    EXPECT_NEAR(moved.y - classBox.y, 40, 1);

    // File > Save, then File > Exit.
    ASSERT_NO_FATAL_FAILURE(UseFileMenu({"Down", "Down", "Down", "Down", "Down", "Return"}));
    ASSERT_TRUE(WaitFor([&] { return ReadBytes(file) != original; }, 10s))
        << "File > Save wrote nothing";
    ASSERT_NO_FATAL_FAILURE(ExitThroughTheMenu());

    // Only the class's corners moved, by exactly the drag. Selecting it brought it to the
    // front, and the program numbers the elements afresh: order and numbers do not count.
    EXPECT_EQ(Described(ReadBytes(file), wxPoint(60, 40)), Described(original, wxPoint(0, 0)));
}

TEST_F(PlotraProgram, ExportsTheDiagramAsAJpegPictureThroughTheCanvasMenu) {
    ASSERT_NO_FATAL_FAILURE(WriteShop());
    ASSERT_NO_FATAL_FAILURE(StartOnShop());

    // A right click on the canvas beside the class opens the canvas menu with its corner at the
    // pointer, so that only the keys choose in it: "Export Diagram Image" > "jpeg".
    const wxPoint beside(classBox.GetRight() + 40, classBox.GetBottom() - 5);
    ASSERT_NO_FATAL_FAILURE(ChooseInMenu(beside, "3", {"Down", "Down", "Down", "Right", "Return"}));
    // The chooser opens in the diagram's folder with the diagram's name proposed; a new name is
    // typed over it.
    ASSERT_TRUE(TypeIntoDialog("^Export Diagram Image$", "picture.jpg"))
        << "the file chooser did not take the name";
    const std::string picture = dir.File("picture.jpg");
    wxImage image;
    ASSERT_TRUE(WaitFor(
        [&] {
            wxLogNull quiet;
            return image.LoadFile(wxString::FromUTF8(picture), wxBITMAP_TYPE_JPEG);
        },
        20s))
        << "no picture was written";
    ASSERT_NO_FATAL_FAILURE(ExitThroughTheMenu());

    // The whole diagram is pictured from its origin to the note's far corner (480, 110) and the
    // class's bottom (150), with a margin of one line of text all round.
    const int margin = (image.GetWidth() - 481) / 2;
    ASSERT_EQ(image.GetWidth() - 481, 2 * margin);
    ASSERT_EQ(image.GetHeight() - 151, 2 * margin);
    ASSERT_GE(margin, 5);
    ASSERT_LE(margin, 40);

    // JPEG shifts colours a little and blurs a line into its neighbours.
    const auto near = [&](const wxPoint& p, const wxColour& colour) {
        return std::abs(image.GetRed(p.x, p.y) - colour.Red()) < 40 &&
               std::abs(image.GetGreen(p.x, p.y) - colour.Green()) < 40 &&
               std::abs(image.GetBlue(p.x, p.y) - colour.Blue()) < 40;
    };
    const auto dark = [&](const wxPoint& p) {
        return std::max({image.GetRed(p.x, p.y), image.GetGreen(p.x, p.y),
                         image.GetBlue(p.x, p.y)}) < 100;
    };
    const wxPoint origin(margin, margin);
    const int right = image.GetWidth() - 1, bottom = image.GetHeight() - 1;
    const struct {
        const char* what;
        wxPoint point; // in the picture
        wxColour colour;
    } fills[] = {
        {"the class's fill", origin + wxPoint(160, 135), kClassFill},
        {"the note's fill", origin + wxPoint(320, 100), kNoteFill},
        {"the space before the class", origin + wxPoint(50, 40), *wxWHITE},
        {"the space between class and note", origin + wxPoint(260, 130), *wxWHITE},
        {"the margin's top left corner", wxPoint(1, 1), *wxWHITE},
        {"the margin's bottom right corner", wxPoint(right - 1, bottom - 1), *wxWHITE},
        {"the margin right of the note", wxPoint(right - margin / 2, margin + 85), *wxWHITE},
        {"the margin under the class", wxPoint(margin + 160, bottom - margin / 2), *wxWHITE},
    };
    for (const auto& fill : fills)
        EXPECT_TRUE(near(fill.point, fill.colour))
            << fill.what << " at " << fill.point.x << "," << fill.point.y;
    const struct {
        const char* what;
        wxPoint point;
    } lines[] = {
        {"the class's left edge", origin + wxPoint(100, 120)},
        {"the class's right edge", origin + wxPoint(220, 120)},
        {"the class's top edge", origin + wxPoint(110, 80)},
        {"the class's bottom edge", origin + wxPoint(160, 150)},
        {"the note's right edge", origin + wxPoint(480, 95)},
        {"the note's bottom edge", origin + wxPoint(400, 110)},
    };
    for (const auto& line : lines) {
        bool drawn = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                drawn = drawn || dark(line.point + wxPoint(dx, dy));
        EXPECT_TRUE(drawn) << line.what << " at " << line.point.x << "," << line.point.y;
    }

    // The class's name is written in its top compartment.
    int darkPixels = 0;
    for (int y = margin + 82; y < margin + 100; ++y)
        for (int x = margin + 105; x < margin + 215; ++x)
            darkPixels += dark(wxPoint(x, y));
    EXPECT_GT(darkPixels, 20) << "no name in the class";
}

TEST_F(PlotraProgram, ExitsNormallyAfterTellingOnceThatItsSettingsCannotBeSaved) {
    // The settings file is a folder: no save can replace it. Without settings, the tip of the
    // day shows first.
    const std::string settings = dir.File("config/plotra/plotra.conf");
    ASSERT_EQ(unlink(settings.c_str()), 0);
    ASSERT_EQ(mkdir(settings.c_str(), 0755), 0);
    ASSERT_NO_FATAL_FAILURE(StartProgram({}, "^Plotra - Class Diagram: "));
    const auto noKeys = [] {};
    ASSERT_TRUE(AnswerDialog("^Tip of the Day$", noKeys, "Escape")) << "the tip did not close";

    // File > Exit tells why the settings were not saved.
    ASSERT_NO_FATAL_FAILURE(UseFileMenu({"Up", "Return"}));
    EXPECT_EQ(AnswerMessage(), "The settings could not be saved to " + settings + ":\n" +
                                   wxSysErrorMsgStr(EISDIR).utf8_string());
    // Once: a second message would keep the program from ending.
    ASSERT_NO_FATAL_FAILURE(ExpectExited());
    EXPECT_FALSE(wxDir(wxString::FromUTF8(dir.File("config/plotra"))).HasFiles())
        << "temporary files left beside the settings";
}

// A named pipe given on the command line neither blocks the start nor opens: the window shows,
// and over it the message says why, before the tip of the day; the program then ends normally.
TEST_F(PlotraProgram, TellsOverItsWindowWhyAPipeOnTheCommandLineDoesNotOpen) {
    dir.Write("config/plotra/plotra.conf", "[General]\nShow Tips=1\n");
    const std::string pipe = dir.File("pipe.kcd");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_NO_FATAL_FAILURE(StartProgram({pipe}, "^Plotra - Class Diagram: Untitled$"));
    std::string box;
    ASSERT_TRUE(WaitForWindow("^Plotra$", &box)) << "no message";
    EXPECT_EQ(Xdotool(dir, {"search", "--onlyvisible", "--name", "^Tip of the Day$"}), "")
        << "the tip came first";
    EXPECT_EQ(AnswerMessage(), pipe + " could not be opened:\nIt is a named pipe, not a file.");
    ASSERT_TRUE(AnswerDialog(
        "^Tip of the Day$", [] {}, "Escape"))
        << "the tip did not close";
    ASSERT_NO_FATAL_FAILURE(UseFileMenu({"Up", "Return"}));
    ASSERT_NO_FATAL_FAILURE(ExpectExited());
}

// One diagram kind as a user draws it: File > New of the kind, two nodes placed with the
// palette, a link drawn from the first to the second, File > Save into a new file.
struct KindDrawing {
    const char* kindName; // as the title and the Save chooser name it
    int newMenuRow;       // the kind's row in File > New, from 0
    const char* extension;
    const char* firstNode; // the palette's pictures
    const char* secondNode;
    const char* link;
    const char* savedTypes; // sorted, separated by blanks
    // Where the link is drawn below the nodes' points. A link drawn there (a message between
    // lifelines) is released lower still and must be saved level, as time synchronisation
    // draws it: the link's type.
    int linkBelow = 0;
    const char* levelType = nullptr;
};

// The y of each point of the first element of the type in a diagram file.
std::vector<int> PointsYOf(const std::string& bytes, const std::string& wanted) {
    TiXmlDocument document;
    document.Parse(bytes.c_str());
    std::vector<int> ys;
    const TiXmlElement* diagram = document.FirstChildElement("diagram");
    const TiXmlElement* elements = diagram ? diagram->FirstChildElement("elements") : nullptr;
    for (const TiXmlElement* element = elements ? elements->FirstChildElement("element") : nullptr;
         element && ys.empty(); element = element->NextSiblingElement("element")) {
        const TiXmlElement* type = element->FirstChildElement("type");
        const TiXmlElement* points = element->FirstChildElement("points");
        if (!type || !type->GetText() || type->GetText() != wanted || !points)
            continue;
        for (const TiXmlElement* point = points->FirstChildElement("pt"); point;
             point = point->NextSiblingElement("pt")) {
            int y = 0;
            point->QueryIntAttribute("y", &y);
            ys.push_back(y);
        }
    }
    return ys;
}

void PrintTo(const KindDrawing& kind, std::ostream* out) {
    *out << kind.kindName;
}

class PlotraDrawing : public PlotraProgram, public ::testing::WithParamInterface<KindDrawing> {};

TEST_P(PlotraDrawing, DrawsTwoNodesAndALinkWithThePaletteSavesAndReopensThem) {
    const KindDrawing& kind = GetParam();
    const std::string title = std::string("^Plotra - ") + kind.kindName + ": ";
    if (!gImages.Get("floppy").IsOk())
        umlLoadImages();
    ASSERT_NO_FATAL_FAILURE(StartProgram({}, "^Plotra - Class Diagram: "));
    if (kind.newMenuRow != 1) {
        std::vector<std::string> keys = {"Down", "Right"};
        keys.insert(keys.end(), kind.newMenuRow, "Down");
        keys.push_back("Return");
        ASSERT_NO_FATAL_FAILURE(UseFileMenu(keys));
        ASSERT_TRUE(WaitForWindow(title, &window)) << "File > New made no " << kind.kindName;
    }

    // Two points on the canvas, right of the document tree and below the tool bar.
    const wxPoint first = area.GetPosition() + wxPoint(300, 250);
    const wxPoint second = area.GetPosition() + wxPoint(650, 250);
    ASSERT_NO_FATAL_FAILURE(ClickTool(kind.firstNode));
    ClickAt(first);
    ASSERT_NO_FATAL_FAILURE(ClickTool(kind.secondNode));
    ClickAt(second);
    ASSERT_NO_FATAL_FAILURE(ClickTool(kind.link));
    const wxPoint below(0, kind.linkBelow);
    DragFromTo(first + below, second + below + wxPoint(0, kind.linkBelow ? 20 : 0));

    // File > Save asks for a name for a diagram never saved.
    ASSERT_NO_FATAL_FAILURE(UseFileMenu({"Down", "Down", "Down", "Down", "Down", "Return"}));
    // The chooser opens in the program's working folder: the whole path is typed.
    const std::string saved = dir.File(std::string("drawn.") + kind.extension);
    ASSERT_TRUE(TypeIntoDialog(std::string("^Save ") + kind.kindName + "$", saved))
        << "the file chooser did not take the name";
    ASSERT_TRUE(WaitFor([&] { return !ReadBytes(saved).empty(); }, 10s)) << "nothing was saved";
    ASSERT_NO_FATAL_FAILURE(ExitThroughTheMenu());
    const std::string bytes = ReadBytes(saved);
    std::string types;
    for (const std::string& type : ElementTypes(bytes))
        types += (types.empty() ? "" : " ") + type;
    EXPECT_EQ(types, kind.savedTypes);
    if (kind.linkBelow) {
        const std::vector<int> ys = PointsYOf(bytes, kind.levelType);
        ASSERT_EQ(ys.size(), 2u);
        EXPECT_EQ(ys[0], ys[1]) << "the link is not level";
    }

    // Opened again, the diagram shows in its kind's window; leaving asks nothing and changes
    // nothing.
    ASSERT_NO_FATAL_FAILURE(StartProgram({saved}, title));
    ASSERT_NO_FATAL_FAILURE(ExitThroughTheMenu());
    EXPECT_EQ(ReadBytes(saved), bytes);
}

// Kind, its row in File > New, extension, the pictures of the tools for the first node, the
// second node and the link, the element types saved.
const KindDrawing kKindDrawings[] = {
    {"Class Diagram", 1, "kcd", "class", "class", "ass", "UMLASS UMLCLASS UMLCLASS"},
    {"Use Case Diagram", 0, "kud", "actor", "usecase", "uclink",
     "UMDUDUCLINK UMLUDACTOR UMLUDUSECASE"},
    {"State Diagram", 3, "kss", "state", "state", "trans", "UMLSSSTATE UMLSSSTATE UMLSSTRANS"},
    {"Activity Diagram", 4, "kad", "state", "state", "trans", "UMLADACTION UMLADACTION UMLADTRANS"},
    // A new sequence diagram draws under time synchronisation.
    {"Sequence Diagram", 2, "ksd", "obj", "obj", "mess",
     "UMLSDACTBOX UMLSDACTBOX UMLSDMESS UMLSDOBJ UMLSDOBJ", 150, "UMLSDMESS"},
};

INSTANTIATE_TEST_SUITE_P(EveryKind, PlotraDrawing, ::testing::ValuesIn(kKindDrawings));

} // namespace
