/*
 * Tests how a class box turns its attributes and operations into display lines on its
 * umlClassView, and when a long constraint moves to a line of its own. They also check how
 * RecalcSize fits the box to those lines, what Clone copies, and how superclasses and inherited
 * operations are gathered by following generalization links. Tests that read lines call CreateView
 * first, because UpdateText writes the lines into the view that GetView returns and ViewOf reads
 * them back from it. Hierarchy owns classes, notes and umlGen links without a document, so the
 * superclass walks run on bare objects. Some tests change the globals gShowParamsDefault and
 * gShowParamTypesDefault and set them back to true.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "cdCanvas.h"
#include "classdiagram/umlCdTypes.h"
#include "classdiagram/umlClass.h"
#include "classdiagram/umlClassView.h"
#include "classdiagram/umlNote.h"
#include "classdiagram/umlRelations.h"

namespace {

// Type and defValue default to empty, so a bare name with visUnspec shows as just the two-blank
// prefix and the name, as in "  x".
umlAttribute Attribute(const char* name, int visibility, const char* type = "",
                       const char* defValue = "") {
    umlAttribute a(name);
    a.visibility = visibility;
    a.type = type;
    a.defValue = defValue;
    return a;
}

// clear(a:int=1, b) with the given flags.
umlOperation Clear(bool showP, bool showPT) {
    umlOperation op("clear");
    op.visibility = visProtected;
    umlParameter a("a");
    a.type = "int";
    a.defValue = "1";
    // Parameter a has a type and a default and b has neither, so the expected lines show what each
    // flag drops: both flags give "clear(a:int=1,b)", no types give "clear(a,b)", and no
    // parameters give "clear(...)".
    op.params = {a, umlParameter("b")};
    op.showP = showP;
    op.showPT = showPT;
    return op;
}

// The dynamic_cast gives nullptr when no view was created or it is of another kind, and callers
// dereference the result, so CreateView must come first.
umlClassView* ViewOf(umlClass& c) {
    return dynamic_cast<umlClassView*>(c.GetView());
}

// Keeps only the member text of each line, so comparisons ignore the constraint text and the
// wrapped and italic flags.
std::vector<std::string> Texts(const std::vector<umlClassLine>& lines) {
    std::vector<std::string> texts;
    for (const umlClassLine& line : lines)
        texts.push_back(line.text);
    return texts;
}

} // namespace

TEST(umlClass, NewClassDefaultsAndPlacement) {
    umlClass c;
    c.PlaceAt(wxPoint(100, 100));
    int left, right, top, bottom;
    c.GetBounds(&left, &right, &top, &bottom);
    // PlaceAt centres the default 90 by 25 box on the point with integer halving: left 100 - 45 =
    // 55, top 100 - 12 = 88, right 55 + 90 = 145, bottom 88 + 25 = 113.
    EXPECT_EQ(std::vector<int>({left, top, right, bottom}), std::vector<int>({55, 88, 145, 113}));
    EXPECT_EQ(c.name, "NewClass");
    EXPECT_EQ(c.type, cdClass);
    EXPECT_EQ(*c.GetBackgroundColour(), myColor(128, 255, 128));
    EXPECT_EQ(*c.GetForegroundColour(), myColor(0, 0, 0));
    EXPECT_TRUE(c.showAttributes && c.showMethods);
    EXPECT_TRUE(c.IsEditable());
}

TEST(umlClass, MemberDisplayLines) {
    umlAttribute derived = Attribute("size", visPublic, "int", "0");
    derived.derived = true;
    umlAttribute stereotyped = Attribute("id", visPrivate);
    stereotyped.stereotype = "key";
    umlOperation abstractOp("draw");
    abstractOp.abstract = true;
    abstractOp.type = "void";
    umlOperation hiddenNoParams("f");
    hiddenNoParams.showP = false;

    umlClass c;
    c.CreateView();
    c.attributes = {derived,
                    Attribute("x", visUnspec),
                    Attribute("p", visProtected, "", "2"),
                    Attribute("odd", 7),
                    Attribute("", visUnspec),
                    stereotyped};
    c.operations = {Clear(true, true),   Clear(true, false), Clear(false, true),
                    Clear(false, false), hiddenNoParams,     abstractOp};
    // The lines are built only here, from the member lists as they stand; assigning the lists
    // alone leaves the view unchanged.
    c.UpdateText();

    // The prefix is "+ ", "- " or "# " by visibility, and two blanks for visUnspec or the unknown
    // value 7. A derived name gets "/" in front, the type follows ": " and the default follows
    // "=". A stereotype goes before the prefix, as in "<<key>> - id", and an empty name leaves
    // only the prefix.
    EXPECT_EQ(Texts(ViewOf(c)->attributeLines),
              std::vector<std::string>(
                  {"+ /size: int=0", "  x", "# p=2", "  odd", "  ", "<<key>> - id"}));
    // When showP is false the parameters collapse to "(...)" whatever showPT says, yet an
    // operation without parameters still shows "f()". A return type follows ":" with no blank,
    // unlike GetSignature.
    EXPECT_EQ(Texts(ViewOf(c)->operationLines),
              std::vector<std::string>({"# clear(a:int=1,b)", "# clear(a,b)", "# clear(...)",
                                        "# clear(...)", "  f()", "  draw():void"}));
    // Streaming the index names the failing operation; only the abstract one is drawn italic.
    for (size_t i = 0; i < c.operations.size(); ++i)
        EXPECT_EQ(ViewOf(c)->operationLines[i].italic, c.operations[i].abstract) << i;
}

// Each show flag is read only by UpdateText, so it has to run again after a flag changes. Hiding
// attributes leaves the operation lines as they were.
TEST(umlClass, HiddenListsHaveNoLines) {
    umlClass c;
    c.CreateView();
    c.attributes = {Attribute("a", 0)};
    c.operations = {umlOperation("f")};
    c.showAttributes = false;
    c.UpdateText();
    EXPECT_TRUE(ViewOf(c)->attributeLines.empty());
    EXPECT_EQ(ViewOf(c)->operationLines.size(), 1u);
    c.showMethods = false;
    c.UpdateText();
    EXPECT_TRUE(ViewOf(c)->operationLines.empty());
}

TEST(umlClass, LongConstraintWrapsOnlyOnTheWidestLineSoFar) {
    const std::string c20(20, 'c'), c21(21, 'c');
    std::string e20; // twenty characters of two bytes each
    for (int i = 0; i < 20; ++i)
        e20 += "\xC3\xA9";
    // Each case lists attribute names in order, their constraints, and whether each line is
    // expected to wrap. The first four put the limit at 20 characters counted as characters: e20
    // is 40 bytes and still stays on its line.
    struct Case {
        std::vector<std::string> names; // attributes, in order
        std::vector<std::string> constraints;
        std::vector<bool> wrapped;
    } cases[] = {
        {{"a"}, {c21}, {true}},
        {{"a"}, {c20}, {false}},
        {{"a"}, {e20}, {false}},
        {{"a"}, {e20 + "e"}, {true}},
        // The second line is not longer than the first, so its long constraint stays behind.
        {{"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "b"}, {"", c21}, {false, false}},
        // A wrapped line counts with its longer half only.
        {{"a", "bbbbb"}, {c21, c21}, {true, true}},
        {{"a", "bb"}, {c21, c21}, {true, false}},
        {{"a", "b"}, {c21, "short"}, {true, false}},
    };
    for (const Case& tc : cases) {
        umlClass c;
        c.CreateView();
        for (size_t i = 0; i < tc.names.size(); ++i) {
            umlAttribute a = Attribute(tc.names[i].c_str(), visPublic);
            a.constraint = tc.constraints[i];
            c.attributes.push_back(a);
        }
        c.UpdateText();
        // Example for {"a", "bb"}: the first line wraps and counts as its longer half, "    {"
        // plus 21 plus "}" = 28 characters. "+ bb {c21}" is 4 + 24 = 28, not more, so it stays.
        // With "bbbbb" it is 7 + 24 = 31 and wraps.
        for (size_t i = 0; i < tc.names.size(); ++i) {
            const umlClassLine& line = ViewOf(c)->attributeLines[i];
            EXPECT_EQ(line.wrapped, tc.wrapped[i]) << tc.names[i] << " " << tc.constraints[i];
            const std::string braced =
                tc.constraints[i].empty() ? "" : " {" + tc.constraints[i] + "}";
            // A wrapped constraint keeps its leading blank and braces and gains four blanks of
            // indent; an empty constraint gives empty text.
            EXPECT_EQ(line.constraintText, (line.wrapped ? "    " : "") + braced);
        }
    }
}

// The width test spans both lists, so a wide attribute line stops an operation's long constraint
// from wrapping.
TEST(umlClass, OperationsAreComparedWithTheAttributeLines) {
    umlClass c;
    c.CreateView();
    c.attributes = {Attribute("aVeryLongAttributeNameThatIsWiderThanAnyOperation", visPublic)};
    umlOperation op("f");
    op.constraint = std::string(25, 'k');
    c.operations = {op};
    c.UpdateText();
    // "  f() {" plus 25 "k" plus "}" is 33 characters, fewer than the 52-character attribute line.
    EXPECT_FALSE(ViewOf(c)->operationLines[0].wrapped);
    c.showAttributes = false;
    c.UpdateText();
    // With attributes hidden the operation line is the only one and so the widest, and its
    // 25-character constraint wraps.
    EXPECT_TRUE(ViewOf(c)->operationLines[0].wrapped);
}

// IsWidestLine counts characters, not bytes, and needs strictly more than every held line in both
// lists. A plain line counts as text plus constraintText, and a wrapped line counts as the longer
// of the two.
TEST(umlClassView, WidestLineCountsCharactersAgainstEveryHeldLine) {
    umlClass c;
    c.CreateView();
    umlClassView* view = ViewOf(c);
    // A view with no lines accepts any text, even an empty one.
    EXPECT_TRUE(view->IsWidestLine(""));
    view->attributeLines.push_back({"abc", " {de}", false, false});
    EXPECT_FALSE(view->IsWidestLine("12345678")); // as long as text plus constraint
    EXPECT_TRUE(view->IsWidestLine("123456789"));
    // This wrapped line counts as max(10, 7) = 10, so 9 characters fail where they passed before
    // and 11 pass.
    view->operationLines.push_back({"abcdefghij", "    {x}", true, false});
    EXPECT_FALSE(view->IsWidestLine("123456789"));
    EXPECT_TRUE(view->IsWidestLine("12345678901"));
    // Two-byte characters count once.
    EXPECT_FALSE(view->IsWidestLine("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"));
}

// GetSignature appends to its argument and ignores showP and showPT. It leaves out defaults and
// separates with ", " and ": ".
TEST(umlClassMembers, SignatureLeavesOutDefaultsAndFlags) {
    umlOperation noParams("reset");
    EXPECT_EQ(
        [&] {
            std::string s;
            noParams.GetSignature(s);
            return s;
        }(),
        "reset()");
    umlOperation op = Clear(false, false);
    op.type = "bool";
    std::string out = "kept ";
    // The existing text "kept " stays in front of the appended signature.
    op.GetSignature(out);
    EXPECT_EQ(out, "kept clear(a:int, b): bool");
}

// An operation copies the global show defaults when it is constructed, so later changes to them do
// not reach it. Each global is set back to true straight after use, for the tests that follow.
TEST(umlClassMembers, NewOperationTakesTheCurrentDefaultsAndCopiesAreDeep) {
    gShowParamsDefault = false;
    umlOperation hidden("f");
    gShowParamsDefault = true;
    gShowParamTypesDefault = false;
    umlOperation untyped("g");
    gShowParamTypesDefault = true;
    EXPECT_FALSE(hidden.showP);
    EXPECT_TRUE(hidden.showPT);
    EXPECT_TRUE(untyped.showP);
    EXPECT_FALSE(untyped.showPT);

    umlOperation original = Clear(false, true);
    // Changing the copy's parameter leaves the original's, so the parameter list is not shared.
    umlOperation copy = original;
    copy.params[0].name = "changed";
    EXPECT_EQ(original.params[0].name, "a");
    EXPECT_EQ(copy.showP, false);
    // A null name gives an empty name.
    EXPECT_EQ(umlParameter(nullptr).name, "");
}

TEST(umlClass, CopyHasMembersButNoView) {
    umlClass c;
    c.CreateView();
    c.stereotype = "entity";
    c.attributes = {Attribute("a", visPublic)};
    c.operations = {Clear(true, true)};
    c.showMethods = false;
    // Clone returns a new drawable owned here by the unique_ptr. The model fields and the object
    // id carry over, but the copy has no view until one is created.
    std::unique_ptr<myDrawable> clone(c.Clone());
    umlClass* copy = dynamic_cast<umlClass*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetView(), nullptr);
    EXPECT_EQ(copy->stereotype, "entity");
    EXPECT_EQ(copy->attributes.size(), 1u);
    EXPECT_EQ(copy->operations[0].params.size(), 2u);
    EXPECT_FALSE(copy->showMethods);
    EXPECT_EQ(copy->GetObjId(), c.GetObjId());
}

TEST(umlClass, FitsTheBoxToItsLines) {
    CdCanvas canvas;
    umlClass c;
    c.PlaceAt(wxPoint(200, 100));
    c.CreateView();
    c.RecalcSize();
    int left, right, top, bottom;
    c.GetBounds(&left, &right, &top, &bottom);
    const int boldLine = umlLineHeight(true, true);
    const int line = umlLineHeight(true, false);
    // The box grows right and down from its top-left, which stays at 200 - 45 = 155 and 100 - 12 =
    // 88 through every resize below.
    EXPECT_EQ(std::make_pair(left, top), std::make_pair(155, 88));
    EXPECT_EQ(right - left, 90); // "NewClass" is narrower than the minimum
    // An empty class is the name line plus a 5-pixel margin above and below, but never less than
    // 25 high.
    EXPECT_EQ(bottom - top, std::max(25, boldLine + 10));

    c.attributes = {Attribute(std::string(40, 'w').c_str(), visPublic)};
    c.RecalcSize();
    c.GetBounds(&left, &right, &top, &bottom);
    // The width is the measured widest line plus 5 on each side.
    EXPECT_EQ(right - left, umlTextWidth("+ " + std::string(40, 'w'), true, false, false) + 10);
    EXPECT_EQ(bottom - top, boldLine + line + 15); // one margin more below the attributes

    c.operations = {umlOperation("f")};
    c.stereotype = "entity";
    c.RecalcSize();
    c.GetBounds(&left, &right, &top, &bottom);
    // Three plain lines: stereotype, attribute and operation. Each shown section adds one 5-pixel
    // margin.
    EXPECT_EQ(bottom - top, boldLine + 3 * line + 20); // two margins more with operations
    EXPECT_EQ(std::make_pair(left, top), std::make_pair(155, 88));

    c.showAttributes = c.showMethods = false;
    c.RecalcSize();
    c.GetBounds(&left, &right, &top, &bottom);
    // With both sections hidden only the stereotype and name lines remain, and no section margins
    // are added.
    EXPECT_EQ(bottom - top, std::max(25, boldLine + line + 10)); // no extra margin
}

TEST(umlClass, WrappedConstraintAndItalicsWidenTheBox) {
    CdCanvas canvas;
    umlClass c;
    c.CreateView();
    umlAttribute a = Attribute("a", visPublic);
    a.constraint = std::string(60, 'm');
    c.attributes = {a};
    c.RecalcSize();
    int left, right, top, bottom;
    c.GetBounds(&left, &right, &top, &bottom);
    const int line = umlLineHeight(true, false);
    ASSERT_TRUE(ViewOf(c)->attributeLines[0].wrapped);
    EXPECT_EQ(bottom - top, umlLineHeight(true, true) + 2 * line + 15);
    // The wrapped constraint takes its own line, and the width comes from that line: four blanks
    // of indent, the blank before the brace, and the braced constraint.
    EXPECT_EQ(right - left, umlTextWidth("     {" + a.constraint + "}", true, false, false) + 10);
}

namespace {

// Classes and the generalizations between them, connected as the document connects them.
class Hierarchy {
public:
    // Each new node sits 100 pixels right of the one before it, at y 300. The raw pointer returned
    // stays valid while the Hierarchy lives.
    umlClass* Add(const char* name) {
        auto* c = new umlClass;
        c->name = name;
        c->PlaceAt(wxPoint(100 * static_cast<int>(nodes.size()), 300));
        nodes.emplace_back(static_cast<myLoNode*>(c));
        return c;
    }
    umlNote* AddNote() {
        auto* n = new umlNote;
        n->PlaceAt(wxPoint(100 * static_cast<int>(nodes.size()), 300));
        nodes.emplace_back(n);
        return n;
    }
    // From the subclass to the superclass.
    void Derive(myLoNode* sub, myLoNode* super) {
        // Both ends are the centres of the nodes' bounds, so Connect finds each node under its
        // point.
        auto* gen = new umlGen;
        int l, r, t, b;
        sub->GetBounds(&l, &r, &t, &b);
        const wxPoint from((l + r) / 2, (t + b) / 2);
        super->GetBounds(&l, &r, &t, &b);
        gen->Connect(sub, super, from, wxPoint((l + r) / 2, (t + b) / 2));
        links.emplace_back(static_cast<myLoLink*>(gen));
    }

private:
    // Own every node and link; links is declared later so it is destroyed first.
    std::vector<std::unique_ptr<myLoNode>> nodes;
    std::vector<std::unique_ptr<myLoLink>> links; // destroyed first: links detach from nodes
};

std::vector<std::string> Names(const std::vector<umlClass*>& classes) {
    std::vector<std::string> names;
    for (const umlClass* c : classes)
        names.push_back(c->name);
    return names;
}

// Returns the names GetSuperclasses appends, in the order it appends them.
std::vector<std::string> Supers(umlClass* c, bool recursive) {
    std::vector<umlClass*> out;
    c->GetSuperclasses(out, recursive);
    return Names(out);
}

} // namespace

TEST(umlClassSuperclasses, DiamondListsSharedAncestorTwiceAndItsOperationsOnce) {
    Hierarchy h;
    umlClass* a = h.Add("A");
    umlClass* b = h.Add("B");
    umlClass* c = h.Add("C");
    umlClass* d = h.Add("D");
    h.Derive(d, b);
    h.Derive(d, c);
    h.Derive(b, a);
    h.Derive(c, a);
    umlOperation hidden("secret");
    hidden.visibility = visPrivate;
    a->operations = {Clear(true, true), hidden};
    c->operations = {umlOperation("paint")};

    // The recursive walk is depth first in the order the links were drawn: D to B to A, then D to
    // C to A, so a shared ancestor appears once per path.
    EXPECT_EQ(Supers(d, true), std::vector<std::string>({"B", "A", "C", "A"}));
    EXPECT_EQ(Supers(d, false), std::vector<std::string>({"B", "C"}));
    EXPECT_TRUE(Supers(a, true).empty());

    std::vector<umlOperation*> ops;
    std::vector<std::string> signatures;
    // A's operations come once although A is reached twice, and the private "secret" is left out
    // while the last argument is false. Signatures follow GetSignature's form.
    d->GetInheritedOperations(ops, signatures, false);
    EXPECT_EQ(ops, std::vector<umlOperation*>({&a->operations[0], &c->operations[0]}));
    EXPECT_EQ(signatures, std::vector<std::string>({"clear(a:int, b)", "paint()"}));
    ops.clear();
    signatures.clear();
    d->GetInheritedOperations(ops, signatures, true);
    EXPECT_EQ(signatures, std::vector<std::string>({"clear(a:int, b)", "secret()", "paint()"}));

    EXPECT_TRUE(umlCdIsDerivedFrom(d, a));
    EXPECT_TRUE(umlCdIsDerivedFrom(b, a));
    EXPECT_FALSE(umlCdIsDerivedFrom(a, d));
    EXPECT_FALSE(umlCdIsDerivedFrom(b, c));
    // Without a self-generalization a class is not derived from itself.
    EXPECT_FALSE(umlCdIsDerivedFrom(a, a));
}

// Files can hold what the editor refuses: cycles and generalizations to other elements.
TEST(umlClassSuperclasses, EndOnCyclesAndSkipEndsThatAreNoClass) {
    Hierarchy h;
    umlClass* a = h.Add("A");
    umlClass* b = h.Add("B");
    umlClass* c = h.Add("C");
    umlNote* note = h.AddNote();
    h.Derive(a, b);
    h.Derive(b, c);
    h.Derive(c, a);
    h.Derive(a, note);
    h.Derive(a, a);
    a->operations = {umlOperation("fa")};
    b->operations = {umlOperation("fb")};

    // From A the walk goes to B, then C, then A, where it stops instead of going round again. Next
    // the note end is skipped and the self-link adds A once more.
    EXPECT_EQ(Supers(a, true), std::vector<std::string>({"B", "C", "A", "A"}));
    EXPECT_EQ(Supers(a, false), std::vector<std::string>({"B", "A"}));
    std::vector<umlOperation*> ops;
    std::vector<std::string> signatures;
    // Each class's operations are listed once, however often the cycle reaches that class.
    c->GetInheritedOperations(ops, signatures, true);
    EXPECT_EQ(signatures, std::vector<std::string>({"fa()", "fb()"}));
    EXPECT_TRUE(umlCdIsDerivedFrom(a, c));
    EXPECT_TRUE(umlCdIsDerivedFrom(c, a));
    // True here because A reaches itself through the cycle and the self-link.
    EXPECT_TRUE(umlCdIsDerivedFrom(a, a));
}
