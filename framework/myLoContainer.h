#ifndef MYLOCONTAINER_H
#define MYLOCONTAINER_H

#include <vector>

#include "framework/myDrawableContainer.h"
#include "framework/myDrawableList.h"

class myLoLink;

// A document of nodes and links: a node leaves with its links, and the references that files and
// the clipboard hold as object numbers are turned back into pointers.
class myLoContainer : public myDrawableContainer {
public:
    // A node takes its links with it.
    void Remove(myDrawable* object) override;
    void DeleteSelected() override;
    // Copies, then ties the copied links to the copied nodes.
    int Copy() override;
    void SpareHook() override;
    void SaveXmlHeader(TiXmlElement* diagram) override;
    // Runs the post-load fix-up; a diagram kind calls it after reading its elements.
    void LoadTextObjects(std::istream& in) override;

protected:
    // Resolves the placeholders the readers left, keeps only links with two ends and at least
    // two points, makes node link lists agree with link ends, then renumbers in list order; a
    // diagram kind runs it after reading its elements.
    void FixLoadedRefs();

private:
    // Deletes the links (a link listed twice goes once), taking them off their nodes' lists.
    void DeleteLinks(const std::vector<myLoLink*>& going);
};

#endif
