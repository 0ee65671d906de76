// Helpers shared by the identifier files: answering under an identifier's marks,
// and the language mode and default net type that declarations are read under.
#ifndef DRAVIK_VERI_ID_UTIL_H
#define DRAVIK_VERI_ID_UTIL_H

#include "VeriId.h"
#include "VeriResolve_Util.h"
#include "VeriTokens.h"
#include "veri_file.h"

namespace VeriIdUtil {

// Answers a query under the identifier's recursion mark: 'none' while the mark is set.
// Each identifier a query passes through (a typedef of a chain) is a level of the depth
// guard: a chain too deep for the stack is reported and answers 'none'.
// Counts the refused queries: an answer computed while some query was refused (a cycle,
// the depth limit) may be cut short and is not kept.
inline unsigned guard_refusals = 0;

template <class Result, class Query> Result Guarded(const VeriIdDef *id, Result none, Query query)
{
    VeriIdDef *self = const_cast<VeriIdDef *>(id);
    if (self->HasRecursionGuard() || !VeriResolve::Enter(id)) {
        guard_refusals++;
        return none;
    }
    self->SetRecursionGuard();
    Result result = query();
    self->ClearRecursionGuard();
    VeriResolve::Leave();
    return result;
}

// Sets one of an identifier's marks for the life of the object.
template <void (VeriIdDef::*Set)(), void (VeriIdDef::*Clear)()> class MarkScope {
public:
    explicit MarkScope(const VeriIdDef *id) : _id(const_cast<VeriIdDef *>(id)) { (_id->*Set)(); }
    ~MarkScope() { (_id->*Clear)(); }
    MarkScope(const MarkScope &) = delete;
    MarkScope &operator=(const MarkScope &) = delete;

private:
    VeriIdDef *_id;
};

// The recursion mark, and the mark of an identifier whose value is being evaluated.
using GuardScope = MarkScope<&VeriIdDef::SetRecursionGuard, &VeriIdDef::ClearRecursionGuard>;
using EvaluatingScope = MarkScope<&VeriIdDef::SetEvaluating, &VeriIdDef::ClearEvaluating>;

// Verilog 95 or 2000: the modes without data types of their own.
inline unsigned IsLegacyMode() { return VeriNode::IsVerilog95() || VeriNode::IsVerilog2000(); }

// The default net type in force, wire when no directive set one.
inline unsigned DefaultNetType()
{
    const unsigned n = veri_file::GetDefaultNetType();
    return n ? n : static_cast<unsigned>(VERI_WIRE);
}

} // namespace VeriIdUtil

#endif
