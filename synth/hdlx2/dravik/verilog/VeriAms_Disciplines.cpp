// Verilog-AMS natures and disciplines as the checks see them: parent and base natures,
// compatibility of natures and of disciplines, the discipline of a net or branch and the
// access functions a discipline allows.
#include "Array.h"
#include "Strings.h"
#include "VeriAms.h"
#include "VeriId.h"
#include "VeriTokens.h"
#include "VeriVarUsage.h"

namespace {

// A ring of parent names ends the walk up the chain after this many steps.
const unsigned kMaxNatureDepth = 64;

// The text of an attribute value (an access function is written as a name).
char *ValueText(const VeriExpression *value)
{
    // The caller owns the returned text in both cases, a copied name or a printed expression, and
    // must release it with Strings::free. A null value gives null.
    if (!value) return nullptr;
    if (const char *name = value->GetName()) return Strings::dup(name);
    return value->PrettyPrintToString();
}

// Compares the values as written, without evaluating them. A missing value on either side counts
// as different, so two nulls do not match. Both texts belong to this function and are freed before
// it returns.
unsigned SameText(const VeriExpression *one, const VeriExpression *other)
{
    char *text_one = ValueText(one);
    char *text_other = ValueText(other);
    const unsigned same = text_one && text_other && Strings::equal(text_one, text_other) ? 1 : 0;
    Strings::free(text_one);
    Strings::free(text_other);
    return same;
}

// Only an access attribute written as a name can match. Any other expression, a missing attribute
// or a null name gives 0.
unsigned AccessIs(const VeriExpression *access, const char *name)
{
    const char *written = access ? access->GetName() : nullptr;
    return written && name && Strings::equal(written, name) ? 1 : 0;
}

} // namespace

// Gives null unless the identifier is a nature and its declaration has the matching class id,
// which is the check the static_cast depends on. The walks up the parent chain use this null as
// their end.
const VeriAmsNature *VeriAmsNature::Of(const VeriIdDef *id)
{
    const VeriModuleItem *decl = id && id->IsAmsNatureId() ? id->GetNature() : nullptr;
    return decl && decl->GetClassId() == ID_VeriAmsNature ? static_cast<const VeriAmsNature *>(decl) : nullptr;
}

// The same checked cast for disciplines. A null identifier is accepted, so callers can pass the
// result of a lookup straight in.
const VeriAmsDiscipline *VeriAmsDiscipline::Of(const VeriIdDef *id)
{
    const VeriModuleItem *decl = id && id->IsAmsDisciplineId() ? id->GetDiscipline() : nullptr;
    return decl && decl->GetClassId() == ID_VeriAmsDiscipline ? static_cast<const VeriAmsDiscipline *>(decl) : nullptr;
}

// A non-zero argument asks for the potential binding and 0 for the flow binding. The first binding
// of that kind decides: if its nature name is absent or not resolved the result is null, and later
// items are not tried.
VeriIdDef *VeriAmsDiscipline::GetBoundNatureId(unsigned potential) const
{
    for (unsigned i = 0; _items && i < _items->Size(); i++) {
        const VeriAmsDisciplineItem *item = static_cast<const VeriAmsDisciplineItem *>(_items->At(i));
        if (!item || !item->IsNatureBinding()) continue;
        if (Strings::equal(item->GetBoundNatureName(), "potential") != (potential ? 1 : 0)) continue;
        return item->GetBoundNature() ? item->GetBoundNature()->GetId() : nullptr;
    }
    return nullptr;
}

// A plain parent name yields whatever it is bound to, with no check that this is a nature, so
// callers pass the result through Of. A name with a prefix is looked up as a binding of that
// discipline.
VeriIdDef *VeriAmsNature::GetParentNature() const
{
    if (!_parent) return nullptr;
    const VeriExpression *prefix = _parent->GetPrefix();
    if (!prefix) return _parent->GetId();
    // discipline.potential or discipline.flow
    // A prefix that names nothing (yet) is not reported here.
    const VeriIdDef *discipline = prefix->GetId();
    if (!discipline) return nullptr;
    if (!discipline->IsAmsDisciplineId()) {
        _parent->Error("'%s' is not a discipline identifier", discipline->Name() ? discipline->Name() : "");
        return nullptr;
    }
    const VeriAmsDiscipline *decl = VeriAmsDiscipline::Of(discipline);
    return decl ? decl->GetBoundNatureId(Strings::equal(_parent->GetSuffix(), "potential")) : nullptr;
}

// Null means that the nature has no resolved parent; callers then treat the nature as its own
// base. With C derived from B and B from A, the walk on C records B, then A, and returns A.
VeriIdDef *VeriAmsNature::GetBaseNature() const
{
    VeriIdDef *base = nullptr;
    const VeriAmsNature *nature = this;
    for (unsigned depth = 0; nature && depth < kMaxNatureDepth; depth++) {
        VeriIdDef *parent = nature->GetParentNature();
        if (!parent) break;
        base = parent;
        nature = Of(parent);
    }
    return base;
}

// The relation is strict: a nature does not derive from itself. Identifiers are compared, not
// declarations, so each parent is tested before its declaration is fetched for the next step.
unsigned VeriAmsNature::DerivesFrom(const VeriAmsNature *other) const
{
    if (!other || other == this) return 0;
    const VeriAmsNature *nature = this;
    for (unsigned depth = 0; nature && depth < kMaxNatureDepth; depth++) {
        const VeriIdDef *parent = nature->GetParentNature();
        if (!parent) return 0;
        if (parent == other->GetId()) return 1;
        nature = Of(parent);
    }
    return 0;
}

// The tests run from cheap to costly: the same nature, one derived from the other, a shared base,
// and last equal units of the two bases. A null nature is compatible, so an unresolved one causes
// no error.
unsigned VeriAmsNature::IsCompatible(const VeriAmsNature *other) const
{
    if (!other || other == this || other->DerivesFrom(this) || DerivesFrom(other)) return 1;
    // A base nature is its own base: two natures share one when their chains end alike.
    const VeriAmsNature *base = Of(GetBaseNature());
    const VeriAmsNature *other_base = Of(other->GetBaseNature());
    if (!base) base = this;
    if (!other_base) other_base = other;
    if (base == other_base) return 1;
    const VeriExpression *units = base->GetNatureAttribute("units");
    const VeriExpression *other_units = other_base->GetNatureAttribute("units");
    // Two unrelated bases need units on both sides; if either lacks the attribute they are
    // incompatible.
    return units && other_units && SameText(units, other_units) ? 1 : 0;
}

// The nature itself is tried first and then each ancestor, so a derived nature without an access
// attribute still answers to the one it inherits.
unsigned VeriAmsNature::HasAccess(const char *name) const
{
    const VeriAmsNature *nature = this;
    for (unsigned depth = 0; nature && depth < kMaxNatureDepth; depth++) {
        if (AccessIs(nature->GetNatureAttribute("access"), name)) return 1;
        nature = Of(nature->GetParentNature());
    }
    return 0;
}

unsigned VeriAmsDiscipline::IsCompatible(const VeriAmsDiscipline *other) const
{
    if (!other) return 0;
    if (other == this) return 1;
    unsigned binds = 0;
    for (unsigned i = 0; _items && i < _items->Size(); i++) {
        const VeriAmsDisciplineItem *item = static_cast<const VeriAmsDisciplineItem *>(_items->At(i));
        if (item && item->IsNatureBinding()) binds = 1;
    }
    // A discipline that binds no nature is accepted here, before the domains are compared.
    if (!binds) return 1;
    const VeriIdDef *id = _id, *other_id = other->GetId();
    if (id && other_id && id->IsContinuousDiscipline() != other_id->IsContinuousDiscipline()) return 0;
    // The loop value is the argument of GetBoundNatureId: 0 compares the flow natures, 1 the
    // potential natures. A kind that only one side binds, or whose nature is not resolved, does
    // not count against compatibility.
    for (unsigned potential = 0; potential < 2; potential++) {
        const VeriAmsNature *mine = VeriAmsNature::Of(GetBoundNatureId(potential));
        const VeriAmsNature *theirs = VeriAmsNature::Of(other->GetBoundNatureId(potential));
        if (mine && theirs && !mine->IsCompatible(theirs)) return 0;
    }
    return 1;
}

// ---- The discipline of a net or branch ----

const VeriIdDef *VeriAmsBranchDecl::TerminalId(const VeriExpression *terminal)
{
    if (!terminal) return nullptr;
    if (const VeriIdDef *id = terminal->GetId()) return id;
    // <p>: the operand of the port-branch operator; p[0], p.q: the prefix.
    if (const VeriExpression *operand = terminal->GetArg()) return operand->GetId();
    if (const VeriExpression *prefix = terminal->GetPrefix()) return prefix->GetId();
    return nullptr;
}

// The argument selects only the reporting path. Zero, as passed when the declaration is resolved,
// reports on the node directly; non-zero sends the same messages through VeriVarUsageState.
void VeriAmsBranchDecl::CheckTerminalDisciplines(unsigned in_var_usage) const
{
    // The first terminal with a discipline is the reference: every discipline must be
    // continuous, and each later one compatible with the reference's.
    const VeriIdDef *reference = nullptr;
    for (unsigned i = 0; _terminals && i < _terminals->Size(); i++) {
        const VeriIdDef *net = TerminalId(static_cast<const VeriExpression *>(_terminals->At(i)));
        const VeriIdDef *discipline = net ? net->GetTypeScopeOwner() : nullptr;
        // Terminals without a known discipline are skipped and do not become the reference.
        if (!discipline) continue;
        if (reference) {
            const VeriAmsDiscipline *first = VeriAmsDiscipline::Of(reference), *later = VeriAmsDiscipline::Of(discipline);
            if (first && later && !first->IsCompatible(later)) {
                if (in_var_usage) VeriVarUsageState::Error(this, "disciplines for branch terminals should be compatible");
                else Error("disciplines for branch terminals should be compatible");
            }
        }
        if (!discipline->IsContinuousDiscipline()) {
            if (in_var_usage) VeriVarUsageState::Error(this, "branch terminal should belong to a continuous discipline");
            else Error("branch terminal should belong to a continuous discipline");
        }
        // Set after the checks, so the first discipline is not compared with itself. It becomes
        // the reference even when it has just been reported as not continuous.
        if (!reference) reference = discipline;
    }
}

VeriIdDef *VeriVariable::GetTypeScopeOwner() const
{
    // A default_discipline directive in force when the net was declared.
    if (const VeriIdRef *replacement = GetReplacementRef()) {
        VeriIdDef *discipline = replacement->GetId();
        if (discipline && discipline->IsAmsDisciplineId()) return discipline;
    }
    if (!VeriIdDef::DisciplinesMade() || !_data_type) return nullptr;
    VeriIdDef *discipline = _data_type->GetId();
    // The type name may itself be the discipline; otherwise the type is asked for a discipline it
    // carries. The final test drops anything that is not a discipline.
    if (!discipline || !discipline->IsAmsDisciplineId()) discipline = _data_type->GetDisciplineId();
    return discipline && discipline->IsAmsDisciplineId() ? discipline : nullptr;
}

// A branch takes its discipline from the first terminal that has one, in declaration order.
// Agreement between the terminals is checked separately, by CheckTerminalDisciplines.
VeriIdDef *VeriAmsBranchId::GetTypeScopeOwner() const
{
    const Array *terminals = _branch_decl ? _branch_decl->GetBranchTerminals() : nullptr;
    for (unsigned i = 0; terminals && i < terminals->Size(); i++) {
        const VeriIdDef *net = VeriAmsBranchDecl::TerminalId(static_cast<const VeriExpression *>(terminals->At(i)));
        // A branch of branches is not followed further.
        if (!net || net->IsAmsBranchId()) continue;
        if (VeriIdDef *discipline = net->GetTypeScopeOwner()) return discipline;
    }
    return nullptr;
}

// Answers 1 whenever there is nothing to judge by: no function name, no discipline or a discipline
// without items. An error is reported only when at least one bound nature is resolved and no
// access name matches.
unsigned VeriIdDef::IsValidAccessFunction(const char *function, const VeriTreeNode *at) const
{
    const VeriAmsDiscipline *discipline = VeriAmsDiscipline::Of(GetTypeScopeOwner());
    const Array *items = discipline ? discipline->GetDisciplineItems() : nullptr;
    if (!function || !items) return 1;
    // Natures are collected first and searched after the loop, so a match on a binding name or an
    // access override in a later item returns before any parent chain is walked.
    Array natures(2);
    for (unsigned i = 0; i < items->Size(); i++) {
        const VeriAmsDisciplineItem *item = static_cast<const VeriAmsDisciplineItem *>(items->At(i));
        if (!item) continue;
        if (item->IsNatureBinding()) {
            // potential(p) and flow(p) probe any discipline that binds them.
            if (Strings::equal(item->GetBoundNatureName(), function)) return 1;
            const VeriAmsNature *nature = VeriAmsNature::Of(item->GetBoundNature() ? item->GetBoundNature()->GetId() : nullptr);
            if (nature) natures.InsertLast(const_cast<VeriAmsNature *>(nature));
        } else if (item->IsAttributeOverride()) {
            const VeriName *name = item->GetAttributeName();
            if (name && Strings::equal(name->GetSuffix(), "access") && AccessIs(item->GetAttributeValue(), function)) return 1;
        }
    }
    for (unsigned i = 0; i < natures.Size(); i++)
        if (static_cast<const VeriAmsNature *>(natures.At(i))->HasAccess(function)) return 1;
    // Without a resolved nature the permitted access names are unknown, so the function is
    // accepted.
    if (!natures.Size()) return 1;
    (at ? at : this)->Error("invalid access function '%s' for node/branch '%s'", function, Name() ? Name() : "");
    return 0;
}
