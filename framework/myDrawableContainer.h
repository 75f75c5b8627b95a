#ifndef MYDRAWABLECONTAINER_H
#define MYDRAWABLECONTAINER_H

#include <istream>
#include <list>
#include <string>
#include <string_view>

#include <wx/gdicmn.h>

#include "framework/myDrawableList.h"
#include "framework/mySafeFile.h"

class TiXmlDocument;
class TiXmlElement;
class myDrawable;
class myXmlRecordSource;

// The document of one diagram: its objects in drawing order (later ones on top), its file name
// and title, the modified and read-only flags, and the core of the diagram file. A diagram kind
// supplies its file header and the reading of its elements.
class myDrawableContainer {
public:
    myDrawableContainer();
    myDrawableContainer(const myDrawableContainer&) = delete;
    myDrawableContainer& operator=(const myDrawableContainer&) = delete;
    virtual ~myDrawableContainer();

    virtual void New();
    // A failed write keeps the file name the document had; errno then tells why it failed.
    virtual bool SaveAs(const char* path);
    virtual bool Save();
    // Always starts from an empty document. A failed load leaves no file name behind, so that a
    // later Save cannot overwrite the file that failed to load; GetLoadFailure tells why it
    // failed. A file of another kind loads as an empty document, but keeps no file name either
    // and counts as a failure there.
    virtual bool Load(const char* path);
    // Writes only when modified; the old file stays as it was when writing fails.
    virtual bool WriteFile();
    // Takes the title and the element list of a parsed document; the list's records come from
    // `records` when they are read one at a time, otherwise from the document.
    bool ReadXml(TiXmlDocument* document, myXmlRecordSource* records = nullptr);

    virtual void Add(myDrawable* object);
    virtual void Remove(myDrawable* object);
    virtual void DeleteSelected();

    virtual void DrawAll(bool onlySelected);
    virtual void Paint(bool onlySelected);
    virtual void DrawForExport(bool onlySelected);
    virtual void DrawPlain(bool onlySelected);
    virtual void EraseSelected();
    virtual void DrawSelectedOutlines();

    // The first object in list order under the point: the bottom-most one.
    virtual myDrawable* ObjectAt(const wxPoint& p);
    virtual myDrawable* ObjectAtEx(const wxPoint& p, bool* onBorder);
    virtual int Count(bool onlySelected);
    virtual void CreateViews();
    virtual void DeleteViews();
    virtual void MoveBy(int dx, int dy, bool onlySelected);
    virtual void MoveSelection(const wxPoint& from, const wxPoint& to);
    virtual void SelectAll(bool select, bool redraw);
    virtual int SelectInRect(const wxPoint& p1, const wxPoint& p2, myDrawable** single,
                             bool redraw);
    virtual int GetSelection(std::list<myDrawable*>& selection);

    virtual int Copy();
    virtual int Paste(myDrawable** single, const wxPoint* at);
    virtual int Cut();
    virtual bool CanPaste() const;

    virtual void GetExtent(int* left, int* right, int* top, int* bottom, bool onlySelected);
    virtual void SetModified(bool m);
    virtual bool IsModified();
    virtual bool AllSelected() const;
    virtual void RecalcSizes();
    virtual void BringToFront(myDrawable* object);
    virtual void SetReadOnly(bool r);
    virtual bool IsReadOnly();

    virtual void SpareHook() = 0;
    virtual void LoadTextObjects(std::istream& in) = 0;
    virtual void SaveXmlHeader(TiXmlElement* diagram) = 0;
    // Reads the element list, whose records `records` yields in file order.
    virtual void LoadXmlObjects(TiXmlElement* diagram, myXmlRecordSource& records) = 0;

    // The kind the clipboard records for objects copied from here; 0 for no particular kind.
    virtual int GetDiagramType() const;

    // How XML is read: its element list record by record wherever the scan understands the
    // text (otherwise whole), or always as one tree of the whole document. Both read the same.
    enum class XmlReading { byRecord, whole };

    // Reads the content of a diagram file: XML when its first non-blank byte (after an
    // optional UTF-8 byte order mark) is '<', the legacy text form when it begins with that
    // form's title line ("Title:"), and nothing else. Malformed XML is a failure, not legacy
    // text. Starts from an empty document.
    bool ReadContent(const std::string& bytes, XmlReading reading = XmlReading::byRecord);

    // Why the last Load or ReadContent did not give the file's document; none when it did.
    const myReadFailure& GetLoadFailure() const { return loadFailure; }
    const std::string& GetFileName() const { return fileName; }
    const std::string& GetTitle() const { return title; }
    void SetTitle(const std::string& t) { title = t; }
    const myDrawableList& GetObjects() const { return objects; }

protected:
    // Called when the kind has taken a file's elements (the end of its reading): a file whose
    // elements no reader took is of another kind and keeps no file name.
    void ContentTaken() { contentTaken = true; }

    myDrawableList objects{true};
    bool modified = false;
    bool readOnly = false;
    std::string fileName;
    std::string title;

private:
    // ReadContent of bytes followed by a NUL. Given the file they are, it gives back the memory
    // of the records read; should the text then have to be read again, it fails with the file
    // Released.
    bool ReadText(std::string_view bytes, XmlReading reading, myFileBytes* file = nullptr);
    bool ReadLegacyText(std::string_view bytes);

    bool contentTaken = false;
    myReadFailure loadFailure;
};

#endif
