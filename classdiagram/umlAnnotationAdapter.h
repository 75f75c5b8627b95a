#ifndef UMLANNOTATIONADAPTER_H
#define UMLANNOTATIONADAPTER_H

#include <istream>
#include <utility>

#include "framework/myRecordIo.h"

class TiXmlElement;
class myDrawable;

// How a diagram kind takes over a class-diagram annotation (note, note link, text, rectangle):
// the element is the kind's element interface (which carries the kind's type code) joined to
// the annotation, which keeps its data, its drawing, its size rule and its records (its own
// class-diagram tag among them, which every kind's tag table maps back to its own code). Self
// is the kind's adapter class, View the kind's view of it.
template <class Self, class KindObj, class Annotation, class View, int Code>
class umlAnnotationAdapter : public KindObj, public Annotation {
public:
    umlAnnotationAdapter() { KindObj::type = Code; }
    umlAnnotationAdapter(const umlAnnotationAdapter&) = default;

    void CreateView() override { this->SetView(new View(static_cast<Self*>(this))); }
    // The kinds' old records put a number of their own before the annotation's record.
    void LoadText(std::istream& in) override {
        mySkipLegacy(in, 7);
        int unused = 0;
        in >> unused;
        Annotation::LoadText(in);
    }
    void SaveXml(TiXmlElement* element) override { Annotation::SaveXml(element); }
    void LoadXml(TiXmlElement* element) override { Annotation::LoadXml(element); }
    myDrawable* Clone() const override { return new Self(static_cast<const Self&>(*this)); }
    void RecalcSize() override { Annotation::RecalcSize(); }
    // The kind decides which of its elements have a dialog.
    bool IsEditable() const override { return KindObj::IsEditable(); }
};

// The view of such an element: the kind's view interface joined to the annotation's view, whose
// drawing it keeps. The constructor's arguments go to the annotation's view (a note view takes
// the kind's drawing style for its fonts).
template <class KindView, class AnnotationView>
class umlAnnotationViewAdapter : public KindView, public AnnotationView {
public:
    template <class... Args>
    explicit umlAnnotationViewAdapter(Args&&... args)
        : AnnotationView(std::forward<Args>(args)...) {}

    void BeginDraw() override { AnnotationView::BeginDraw(); }
    void EndDraw() override { AnnotationView::EndDraw(); }
};

#endif
