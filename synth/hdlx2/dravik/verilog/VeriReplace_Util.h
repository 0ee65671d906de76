// The two steps of every child replacement: one pointer link, or one element of an Array.
#ifndef DRAVIK_VERI_REPLACE_UTIL_H
#define DRAVIK_VERI_REPLACE_UTIL_H

#include "Array.h"

namespace veri_replace {

// When the link holds the old child: the old child is deleted (with the flag, unless it is
// the new one as well) and the link takes the new child; answers 1. Otherwise 0.
template <class L, class T> unsigned ReplaceLink(L *&link, T *old_node, T *new_node, unsigned delete_old)
{
    if (static_cast<const void *>(link) != static_cast<const void *>(old_node)) return 0;
    if (old_node == new_node) return 1;
    if (delete_old && old_node) delete old_node;
    link = static_cast<L *>(new_node);
    return 1;
}

// The same for the first element of the Array that holds the old child; the element is
// overwritten in place, so the Array keeps its size and order.
template <class T> unsigned ReplaceInArray(Array *nodes, T *old_node, T *new_node, unsigned delete_old)
{
    for (unsigned i = 0; nodes && i < nodes->Size(); i++) {
        if (nodes->At(i) != static_cast<const void *>(old_node)) continue;
        if (old_node == new_node) return 1;
        if (delete_old && old_node) delete old_node;
        nodes->Insert(i, new_node);
        return 1;
    }
    return 0;
}

} // namespace veri_replace

#endif
