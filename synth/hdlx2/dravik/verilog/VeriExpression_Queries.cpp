// Queries the resolve walk asks of expressions: whether a hierarchical name lies inside,
// the state value an expression gives an assigned variable (one-hot candidates), whether
// two event controls name the same event, and whether a reference counts as a use before
// its declaration.
#include "Array.h"
#include "LineFile.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriResolve_Util.h"
#include "VeriScope.h"
#include "VeriVisitor.h"

namespace {

class SelectedNameFinder : public VeriVisitor {
public:
    unsigned _found = 0;
    void VisitSelectedName(VeriSelectedName &) override { _found = 1; }
    void VisitScopeName(VeriScopeName &) override { _found = 1; }
};

} // namespace

unsigned VeriExpression::ContainsHierarchicalName() const
{
    if (IsHierarchicalName()) return 1;
    SelectedNameFinder finder;
    finder.TraverseNode(const_cast<VeriExpression *>(this));
    return finder._found;
}

// ---- State values ----

void VeriIdRef::RecordStateValue(VeriIdDef *target)
{
    VeriIdDef *id = Id();
    if (!target || !id) return;
    if (target->CanBeOnehot() && target->IsVar()) {
        if (id->IsVar() && id->CanBeOnehot()) {
            id->MergeVariableInfo(target);
            return;
        }
        if (id->IsParam()) {
            target->SetValueExpression(this);
            return;
        }
    }
    if (id->IsVar() && id->CanBeOnehot() && target->IsParam()) return;
    id->ClearOnehotCandidate();
    target->ClearOnehotCandidate();
}

void VeriQuestionColon::RecordStateValue(VeriIdDef *target)
{
    if (_then_expr) _then_expr->RecordStateValue(target);
    if (_else_expr) _else_expr->RecordStateValue(target);
}

// ---- Events ----

unsigned VeriEventExpression::IsSameEvent(const VeriExpression *other) const
{
    if (!other) return 0;
    if (other == this) return 1;
    if (other->IsEventExpression()) return CalculateSignature() == other->CalculateSignature() ? 1 : 0;
    if (other->IsDelayOrEventControl()) {
        const Array *events = other->GetEventControl();
        if (!events || events->Size() != 1) return 0;
        return IsSameEvent(static_cast<const VeriExpression *>(events->At(0)));
    }
    return 0;
}

unsigned VeriDelayOrEventControl::IsSameEvent(const VeriExpression *other) const
{
    if (!other) return 0;
    if (other == this) return 1;
    if (other->IsDelayOrEventControl()) {
        const Array *theirs = other->GetEventControl();
        if (!theirs || !_event_control) return 1;
        if (theirs->Size() != _event_control->Size()) return 0;
        for (unsigned i = 0; i < theirs->Size(); i++) {
            const VeriExpression *a = static_cast<const VeriExpression *>(_event_control->At(i));
            const VeriExpression *b = static_cast<const VeriExpression *>(theirs->At(i));
            if (!a || !b) {
                if (a != b) return 0;
                continue;
            }
            if (!a->IsSameEvent(b)) return 0;
        }
        return 1;
    }
    if (other->IsEventExpression() && _event_control && _event_control->Size() == 1) {
        const VeriExpression *only = static_cast<const VeriExpression *>(_event_control->At(0));
        return only && only->IsSameEvent(other) ? 1 : 0;
    }
    return 0;
}

// ---- Use before declaration ----

unsigned VeriIdRef::IsUsedBeforeDeclaration(VeriScope *scope, unsigned context, unsigned flag) const
{
    VeriIdDef *id = Id();
    if (!scope || !id || flag) return 0;
    if (VeriResolve::InCodes<1, 17, 19, 23, 37, 38, 39, 40>(context)) return 0;
    if (context == 8 && !id->IsParam()) return 0;
    // The places first (most names stand after their declarations), then the kinds.
    const LineFileWord here = GetLinefile();
    const LineFileWord there = id->GetLinefile();
    if (!LineFile::LineNumber(here) || !LineFile::LineNumber(there)) return 0;
    if (LineFile::FileId(here) != LineFile::FileId(there)) return 0;
    if (!LineFile::Precedes(here, there, 0) &&
        !(LineFile::Same(here, there) && VeriResolve::TypeOfDeclaration::DeclaresAfter(id)))
        return 0;
    if (id->IsPort() || id->IsFunction() || id->IsClockingId() || id->IsIteratorVariable() || id->IsImplicitlyDeclared())
        return 0;
    if (!id->IsVar() && !id->IsParam() && !id->IsTypeParam()) return 0;
    // Enumeration literals and class members are declared where the type is.
    if (id->IsEnumLiteral()) return 0;
    if (scope->GetContainingClass() || scope->GetContainingSequenceOrProperty()) return 0;
    VeriIdDef *unit_id = scope->GetContainingModule();
    VeriModule *unit = unit_id ? unit_id->GetModule() : nullptr;
    if (!unit || unit->IsProcessed()) return 0;
    // A name standing before its unit begins is not in the unit's text: an actual of a bind
    // instance placed ahead of its target, resolved in the target's scope.
    const LineFileWord start = unit_id->GetLinefile();
    if (LineFile::FileId(start) == LineFile::FileId(here) && LineFile::Precedes(here, start, 0)) return 0;
    return 1;
}
