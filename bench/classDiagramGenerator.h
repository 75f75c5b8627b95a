#ifndef BENCH_CLASSDIAGRAMGENERATOR_H
#define BENCH_CLASSDIAGRAMGENERATOR_H

#include <string>
#include <vector>

#include "classdiagram/umlCdTypes.h"
#include "classdiagram/umlClass.h"
#include "classdiagram/umlDiagClass.h"
#include "classdiagram/umlRelations.h"

// Where the generated classes go: so many to a row, their top left corners so many pixels apart.
struct benchGrid {
    int columns = 100;
    int pitch = 200;
};

// n classes on a grid, each with five attributes and five operations of one parameter, and n
// associations joining each class to the next.
inline void benchGenerateClassDiagram(umlDiagClass& doc, int n, benchGrid grid = {}) {
    std::vector<umlClass*> classes;
    for (int i = 0; i < n; ++i) {
        auto* c = new umlClass;
        c->name = "Class" + std::to_string(i);
        const wxPoint topLeft(grid.pitch * (i % grid.columns), grid.pitch * (i / grid.columns));
        c->SetRect(topLeft, topLeft + wxPoint(120, 110));
        umlAttributeList attributes;
        umlOperationList operations;
        for (int m = 0; m < 5; ++m) {
            umlAttribute a(("attribute" + std::to_string(m)).c_str());
            a.type = "int";
            a.visibility = visPrivate;
            attributes.push_back(a);
            umlOperation o(("operation" + std::to_string(m)).c_str());
            o.type = "void";
            umlParameter p("value");
            p.type = "double";
            o.params.push_back(p);
            operations.push_back(o);
        }
        c->SetAttributes(attributes);
        c->SetOperations(operations);
        doc.Add(c);
        classes.push_back(c);
    }
    for (int i = 0; i < n; ++i) {
        auto* link = new umlAss;
        umlClass* a = classes[i];
        umlClass* b = classes[(i + 1) % n];
        link->Connect(a, b, a->GetTopLeft() + wxPoint(60, 55), b->GetTopLeft() + wxPoint(60, 55));
        doc.Add(link);
    }
}

#endif
