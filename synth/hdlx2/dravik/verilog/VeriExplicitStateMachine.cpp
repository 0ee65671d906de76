// Names rewritten for explicitly coded state machines: a reference to a state register
// names another identifier while the selections around it stay (state[3] with one level
// stripped becomes the replacement itself; a.state becomes a.replacement).
#include "Strings.h"
#include "VeriCopy.h"
#include "VeriExpression.h"
#include "VeriId.h"

VeriName *VeriIdRef::MergeSelectNameForFsm(unsigned merge_cnt, VeriIdDef *id) const
{
    // A plain name has no level left to strip.
    if (merge_cnt || !id) return nullptr;
    VeriIdRef *ref = new VeriIdRef(id);
    ref->SetLinefile(GetLinefile());
    return ref;
}

VeriName *VeriIndexedId::MergeSelectNameForFsm(unsigned merge_cnt, VeriIdDef *id) const
{
    // The index is the level stripped.
    return _prefix && merge_cnt ? _prefix->MergeSelectNameForFsm(merge_cnt - 1, id) : nullptr;
}

VeriName *VeriIndexedMemoryId::MergeSelectNameForFsm(unsigned merge_cnt, VeriIdDef *id) const
{
    // All indexes of the name count as one level.
    return _prefix && merge_cnt ? _prefix->MergeSelectNameForFsm(merge_cnt - 1, id) : nullptr;
}

VeriName *VeriSelectedName::MergeSelectNameForFsm(unsigned merge_cnt, VeriIdDef *id) const
{
    VeriName *prefix = PrefixName();
    if (!prefix) return nullptr;
    if (merge_cnt) return prefix->MergeSelectNameForFsm(merge_cnt - 1, id);
    if (!id || !id->Name()) return nullptr;
    VeriMapForCopy copies(POINTER_HASH, 2);
    VeriSelectedName *merged = new VeriSelectedName(prefix->CopyName(copies), Strings::dup(id->Name()));
    merged->SetReferencedVariable(id);
    merged->SetLinefile(GetLinefile());
    return merged;
}
