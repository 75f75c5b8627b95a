#ifndef TESTS_LAYOUTHELPERS_H
#define TESTS_LAYOUTHELPERS_H

#include <memory>
#include <string>

#include <tinyxml.h>

#include "framework/myLoNode.h"

// A node of the given class placed at tl-br.
template <class Node = myLoNode>
std::unique_ptr<Node> NewNode(wxPoint tl, wxPoint br, bool resizable = false) {
    auto node = std::make_unique<Node>(resizable);
    node->SetRect(tl, br);
    return node;
}

// An element as compact XML text.
inline std::string Print(const TiXmlElement& element) {
    TiXmlPrinter printer;
    printer.SetStreamPrinting();
    element.Accept(&printer);
    return printer.CStr();
}

#endif
