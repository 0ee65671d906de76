// Helpers shared by the identifier files: answering under an identifier's recursion mark.
#ifndef DRAVIK_VERI_ID_UTIL_H
#define DRAVIK_VERI_ID_UTIL_H

#include "VeriId.h"

namespace VeriIdUtil {

// Answers a query under the identifier's recursion mark: 'none' while the mark is set.
template <class Result, class Query> Result Guarded(const VeriIdDef *id, Result none, Query query)
{
    VeriIdDef *self = const_cast<VeriIdDef *>(id);
    if (self->HasRecursionGuard()) return none;
    self->SetRecursionGuard();
    Result result = query();
    self->ClearRecursionGuard();
    return result;
}

// Sets an identifier's recursion mark for the life of the object.
class GuardScope {
public:
    explicit GuardScope(const VeriIdDef *id) : _id(const_cast<VeriIdDef *>(id)) { _id->SetRecursionGuard(); }
    ~GuardScope() { _id->ClearRecursionGuard(); }
    GuardScope(const GuardScope &) = delete;
    GuardScope &operator=(const GuardScope &) = delete;

private:
    VeriIdDef *_id;
};

} // namespace VeriIdUtil

#endif
