#ifndef TESTS_RECORDINGVIEW_H
#define TESTS_RECORDINGVIEW_H

#include <string>
#include <vector>

#include "framework/myDrawable.h"
#include "framework/myDrawableView.h"

// A view that draws nothing and logs what its model asks of it: "<name> begin", then
// "<name>:<mode>" for the shape, then "<name> end".
class RecordingView : public myDrawableView {
public:
    RecordingView(myDrawable* model, std::string name, std::vector<std::string>* log)
        : myDrawableView(model), name(std::move(name)), log(log) {}

    void BeginDraw() override { log->push_back(name + " begin"); }
    void DrawShape() override { log->push_back(name + ":" + std::to_string(GetMode())); }
    void EndDraw() override { log->push_back(name + " end"); }

private:
    std::string name;
    std::vector<std::string>* log;
};

// Gives the drawable a recording view; the drawable owns it.
inline void Record(myDrawable& d, const std::string& name, std::vector<std::string>& log) {
    d.SetView(new RecordingView(&d, name, &log));
}

// The log without the begin and end entries: which shapes were drawn, in which mode.
inline std::vector<std::string> Shapes(const std::vector<std::string>& log) {
    std::vector<std::string> shapes;
    for (const std::string& entry : log) {
        if (entry.find(':') != std::string::npos)
            shapes.push_back(entry);
    }
    return shapes;
}

#endif
