#ifndef MYXMLSTREAM_H
#define MYXMLSTREAM_H

#include <cstddef>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TiXmlDocument;
class TiXmlElement;

// A diagram file's element list (the `element` records of `elements` in `diagram`), read and
// written one record at a time, so that no tree of a whole large document is ever held. What is
// read and written is exactly what TinyXML makes of, and prints for, the whole document.

// Yields the records of an element list in file order. A record stays valid until the next call;
// null after the last.
class myXmlRecordSource {
public:
    virtual ~myXmlRecordSource() = default;
    virtual TiXmlElement* NextRecord() = 0;
};

// The records of a diagram element parsed whole.
class myXmlTreeRecords : public myXmlRecordSource {
public:
    explicit myXmlTreeRecords(TiXmlElement* diagram);
    TiXmlElement* NextRecord() override;

private:
    TiXmlElement* next = nullptr;
};

// Where a diagram file's element list lies, found by a scan that understands a strict subset of
// XML (elements, attributes in quotes, text, character references, one leading declaration) and
// reads it as TinyXML does. Anything else (comments, CDATA, a DOCTYPE, a NUL byte, an element list
// that is missing or empty, a reference TinyXML would look for beyond its own text) is not
// understood, and the document is then parsed whole.
struct myXmlSplit {
    enum Verdict { notUnderstood, tooDeep, understood };
    Verdict verdict = notUnderstood;
    // The list's content: from just after the `elements` start tag to its end tag.
    std::size_t listBegin = 0, listEnd = 0;
    // The `element` records in the list, as offsets into the text.
    struct Range {
        std::size_t begin, end;
    };
    std::vector<Range> records;
};

// Elements nested deeper than depthLimit make the verdict tooDeep, as myXmlNestsDeeperThan would
// tell of the same text.
myXmlSplit myXmlSplitElementList(std::string_view text, int depthLimit);

// The records of a split text, each parsed by TinyXML where it lies in the text (which must stay
// alive and end with a NUL, as a std::string's data does) when it is asked for, and freed at the
// next call. Before it parses a record it tells `passed` (when given) the offset before which it
// will read no more of the text.
class myXmlStreamRecords : public myXmlRecordSource {
public:
    myXmlStreamRecords(std::string_view text, const myXmlSplit& split,
                       std::function<void(std::size_t)> passed = nullptr);
    ~myXmlStreamRecords() override;
    myXmlStreamRecords(const myXmlStreamRecords&) = delete;
    myXmlStreamRecords& operator=(const myXmlStreamRecords&) = delete;

    // False when TinyXML rejects the document without its list, which it would then reject whole.
    bool ParseShell(TiXmlDocument* shell) const;
    TiXmlElement* NextRecord() override;
    // Whether a record did not parse as the scan foresaw; what was read is then not the file's,
    // and the document must be parsed whole to learn what it holds.
    bool Failed() const { return failed; }

private:
    std::string_view text;
    const myXmlSplit& split;
    const std::function<void(std::size_t)> passed;
    std::unique_ptr<TiXmlElement> current;
    std::size_t next = 0;
    bool failed = false;
};

// Prints `document` exactly as TiXmlDocument::SaveFile(FILE*) would if `list`, a childless
// element in it, held `count` elements named `tag`: each is filled by `fill` in order, printed
// with TinyXML's own printer at its depth and freed before the next is made.
bool myXmlPrintStreamed(FILE* file, const TiXmlDocument& document, const TiXmlElement* list,
                        const char* tag, std::size_t count,
                        const std::function<void(TiXmlElement*)>& fill);

#endif
