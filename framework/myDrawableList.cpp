#include "framework/myDrawableList.h"

#include <algorithm>
#include <utility>

#include "framework/myDrawable.h"

void myDrawableList::push_back(myDrawable* object) {
    m_items.push_back(object);
    m_index.emplace(object, std::prev(m_items.end()));
}

myDrawableList::iterator myDrawableList::erase(iterator position) {
    myDrawable* object = *position;
    m_index.erase(object);
    iterator next = m_items.erase(position);
    if (m_owns)
        delete object;
    return next;
}

void myDrawableList::clear() {
    // Unlink first: a destructor may look the list up (a link leaving its nodes).
    std::list<myDrawable*> items;
    items.swap(m_items);
    m_index.clear();
    if (m_owns)
        for (myDrawable* object : items)
            delete object;
}

void myDrawableList::release() {
    m_items.clear();
    m_index.clear();
}

myDrawableList::iterator myDrawableList::find(const myDrawable* object) {
    auto found = m_index.find(object);
    return found == m_index.end() ? m_items.end() : found->second;
}

void myDrawableList::swap_entries(iterator a, iterator b) {
    std::swap(*a, *b);
    m_index[*a] = a;
    m_index[*b] = b;
}

void myDrawableList::GetExtent(int* left, int* right, int* top, int* bottom,
                               bool onlySelected) const {
    *left = *right = *top = *bottom = -1;
    bool first = true;
    for (myDrawable* object : m_items) {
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
