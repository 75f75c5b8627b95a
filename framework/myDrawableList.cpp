/*
 * Keeps drawables in a std::list, with a hash map from each object to its list position.
 * push_back, erase, clear, release and swap_entries each update both, so find and contains answer
 * without a scan. Whether erase and clear delete objects depends on the owning flag; release never
 * does.
 */
#include "framework/myDrawableList.h"

#include <algorithm>
#include <utility>

#include "framework/myDrawable.h"

void myDrawableList::push_back(myDrawable* object) {
    items.push_back(object);
    // std::list positions stay valid when other entries are added or erased, so the stored
    // iterator holds until this entry is erased.
    index.emplace(object, std::prev(items.end()));
}

myDrawableList::iterator myDrawableList::erase(iterator position) {
    myDrawable* object = *position;
    index.erase(object);
    iterator next = items.erase(position);
    // Deleted only after it is unlinked from both the map and the list, so its destructor sees a
    // list without it.
    if (owns)
        delete object;
    return next;
}

void myDrawableList::clear() {
    // Unlink first: a destructor may look the list up (a link leaving its nodes).
    std::list<myDrawable*> leaving;
    // The swap empties the list before any destructor runs; the objects are deleted from the local
    // copy.
    leaving.swap(items);
    index.clear();
    if (owns)
        for (myDrawable* object : leaving)
            delete object;
}

void myDrawableList::release() {
    items.clear();
    index.clear();
}

myDrawableList::iterator myDrawableList::find(const myDrawable* object) {
    auto found = index.find(object);
    return found == index.end() ? items.end() : found->second;
}

void myDrawableList::swap_entries(iterator a, iterator b) {
    std::swap(*a, *b);
    // The two objects have changed places, so each index entry must point at its object's new
    // position.
    index[*a] = a;
    index[*b] = b;
}

void myDrawableList::GetExtent(int* left, int* right, int* top, int* bottom,
                               bool onlySelected) const {
    *left = *right = *top = *bottom = -1;
    // The first counted object sets all four values, so the initial -1s never enter min or max.
    // For bounds (10,50,20,60) and (30,80,5,40) the result is left 10, right 80, top 5, bottom 60.
    bool first = true;
    for (myDrawable* object : items) {
        if (onlySelected && !object->IsSelected())
            continue;
        int l, r, t, b;
        object->GetBounds(&l, &r, &t, &b);
        if (first) {
            *left = l, *right = r, *top = t, *bottom = b;
            first = false;
            continue;
        }
        *left = std::min(*left, l);
        *right = std::max(*right, r);
        *top = std::min(*top, t);
        *bottom = std::max(*bottom, b);
    }
}
