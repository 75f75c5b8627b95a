/*
 * Builds one table row for each of the ten use case element kinds and hands the table to the
 * shared element contract suite. Each row pairs a name and a type code with a factory that fills
 * an element's own fields and puts it into the document it is given. Nodes go in through
 * PlacedNode at a point, and links through JoinedLink between two new nodes of the kinds named in
 * its template arguments, with the lambda filling the link's own fields. The rectangle is the
 * exception and is added with its corners. ELEMENT_CONTRACT_ROWS takes the table under the
 * UseCaseDiagram name.
 */
#include "framework/elementContract.h"
#include "framework/kindDocTest.h"
#include "usecase/umlDiagUseCase.h"
#include "usecase/umlUdAnnotations.h"
#include "usecase/umlUdLinks.h"
#include "usecase/umlUdNodes.h"

namespace {

int UdType(myDrawable* element) {
    umlUdObj* obj = umlToUdObj(element);
    return obj ? obj->type : 0;
}

// Every row uses a fresh umlDiagUseCase as its document, UdType to read the type code back and
// gUdStyle as its style.
ElementContractRow Row(const char* name, int code, std::function<myDrawable*(UmlDiagram&)> make) {
    return {name, [] { return new umlDiagUseCase; }, std::move(make), code, UdType, &gUdStyle};
}

const ElementContractRow kUseCaseRows[] = {
    Row("Actor", udActor,
        [](UmlDiagram& doc) -> myDrawable* {
            auto* actor = new umlUdActor;
            actor->name = "Customer";
            actor->descr = "Buys\ngoods";
            actor->SetBackgroundColour(myColor(10, 20, 30));
            return PlacedNode(doc, actor, {100, 100});
        }),
    Row("ActorSys", udActorSys,
        [](UmlDiagram& doc) -> myDrawable* {
            auto* actor = new umlUdActorSys;
            actor->name = "Bank";
            actor->descr = "pays";
            return PlacedNode(doc, actor, {100, 100});
        }),
    Row("Generalization", udGen,
        [](UmlDiagram& doc) {
            return JoinedLink<umlUdGen, umlUdActor, umlUdActor>(doc, [](umlUdGen&) {});
        }),
    Row("UseCase", udUseCase,
        [](UmlDiagram& doc) -> myDrawable* {
            auto* useCase = new umlUdUseCase;
            useCase->name = "Place Order";
            useCase->activities = "Select items\nPay";
            return PlacedNode(doc, useCase, {200, 100});
        }),
    Row("UseCaseLink", udUseCaseLink,
        [](UmlDiagram& doc) {
            return JoinedLink<umlUdUseCaseLink, umlUdActor, umlUdUseCase>(
                doc, [](umlUdUseCaseLink& l) { l.action = "starts & stops"; });
        }),
    Row("UseCaseRel", udUseCaseRel,
        [](UmlDiagram& doc) {
            return JoinedLink<umlUdUseCaseRel, umlUdUseCase, umlUdUseCase>(doc,
                                                                           [](umlUdUseCaseRel& r) {
                                                                               r.relType = udExtend;
                                                                               r.descr = "if late";
                                                                           });
        }),
    Row("Note", udNote,
        [](UmlDiagram& doc) -> myDrawable* {
            auto* note = new umlUdNote;
            note->description = "two\nremarks";
            return PlacedNode(doc, note, {80, 80});
        }),
    Row("NoteLink", udNoteLink,
        [](UmlDiagram& doc) {
            return JoinedLink<umlUdNoteLink, umlUdNote, umlUdUseCase>(
                doc, [](umlUdNoteLink& l) { l.description = "why"; });
        }),
    Row("Text", udText,
        [](UmlDiagram& doc) -> myDrawable* {
            auto* text = new umlUdText;
            text->description = "Caption & more";
            text->SetForegroundColour(myColor(10, 20, 30));
            return PlacedNode(doc, text, {50, 20});
        }),
    Row("Rectangle", udRect,
        [](UmlDiagram& doc) -> myDrawable* {
            auto* frame = new umlUdRect;
            frame->description = "group";
            // The rectangle has no placement point; its corners give it 300 by 200 at (10, 10),
            // and it goes into the document with Add.
            frame->SetRect(wxPoint(10, 10), wxPoint(310, 210));
            doc.Add(frame);
            return frame;
        }),
};

} // namespace

ELEMENT_CONTRACT_ROWS(UseCaseDiagram, kUseCaseRows)
