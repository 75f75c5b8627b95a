#ifndef MYDRAWABLELIST_H
#define MYDRAWABLELIST_H

#include <cstddef>
#include <list>
#include <unordered_map>

class myDrawable;

// An ordered list of drawables that may own them. An owning list deletes what clear() and
// erase() remove; a non-owning one only unlinks. Each object is held at most once: the list
// keeps an index from object to position, so find and erase do not scan.
class myDrawableList {
public:
    using iterator = std::list<myDrawable*>::iterator;
    using const_iterator = std::list<myDrawable*>::const_iterator;

    explicit myDrawableList(bool owning) : owns(owning) {}
    ~myDrawableList() { clear(); }
    myDrawableList(const myDrawableList&) = delete;
    myDrawableList& operator=(const myDrawableList&) = delete;

    iterator begin() { return items.begin(); }
    iterator end() { return items.end(); }
    const_iterator begin() const { return items.begin(); }
    const_iterator end() const { return items.end(); }
    std::size_t size() const { return items.size(); }
    bool empty() const { return items.empty(); }
    myDrawable* front() const { return items.front(); }

    void push_back(myDrawable* object);
    // Removes the entry (deleting its object when the list owns it); returns the next position.
    iterator erase(iterator position);
    void clear();
    // Empties the list without deleting anything: the objects now belong to the caller.
    void release();

    iterator find(const myDrawable* object);
    bool contains(const myDrawable* object) const { return index.count(object) != 0; }
    // Exchanges the objects held at two positions; every other entry stays where it is.
    void swap_entries(iterator a, iterator b);

    // The smallest left and top and the largest right and bottom of the objects' bounds (only
    // the selected ones when asked); -1 for all four when there are none.
    void GetExtent(int* left, int* right, int* top, int* bottom, bool onlySelected) const;

private:
    std::list<myDrawable*> items;
    std::unordered_map<const myDrawable*, iterator> index;
    bool owns;
};

#endif
