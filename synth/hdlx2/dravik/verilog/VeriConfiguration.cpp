// Configurations: construction with the checks of their rules and local parameters,
// destruction.
#include "VeriModule.h"

#include "Array.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriScope.h"

namespace {

// A literal, an assignment pattern, or a name of a parameter or of an identifier declared
// in the configuration itself.
unsigned IsLiteralValue(const VeriExpression *value, const VeriScope *scope)
{
    if (!value) return 1;
    if (value->IsConst()) return 1;
    unsigned id = value->GetClassId();
    if (id == ID_VeriAssignmentPattern || id == ID_VeriMultiAssignmentPattern) return 1;
    if (!value->IsIdRef()) return 0;
    const VeriIdDef *ref = value->GetId();
    if (!ref) return 0;
    return ref->IsParam() || (scope && ref->GetDeclaringScope() == scope) ? 1 : 0;
}

} // namespace

VeriConfiguration::VeriConfiguration(VeriIdDef *id, Array *local_params, Array *design_clauses, Array *rules,
                                     VeriScope *scope)
    : VeriModule(id, nullptr, nullptr, local_params, scope), _design_clauses(design_clauses), _rules(rules)
{
    unsigned defaults = 0;
    for (unsigned i = 0; _rules && i < _rules->Size(); i++) {
        const VeriConfigRule *rule = static_cast<VeriConfigRule *>(_rules->At(i));
        if (!rule) continue;
        if (rule->IsDefaultConfig()) {
            // Reported at the clause: each further clause has a location of its own.
            if (defaults++) rule->Error("multiple configuration default clauses are not allowed");
            continue;
        }
        rule->CheckInstancePath(_design_clauses);
    }
    for (unsigned i = 0; _items && i < _items->Size(); i++) {
        const VeriModuleItem *item = static_cast<VeriModuleItem *>(_items->At(i));
        if (!item) continue;
        if (!item->IsLocalparamDecl()) {
            item->Error("only local parameter declarations are allowed in a configuration");
            continue;
        }
        const Array *ids = item->GetIds();
        for (unsigned j = 0; ids && j < ids->Size(); j++) {
            const VeriIdDef *param = static_cast<VeriIdDef *>(ids->At(j));
            if (!param || param->IsTypeParam()) continue;
            if (!IsLiteralValue(param->GetInitialValue(), _scope))
                param->Error("local parameter declared in a configuration must be assigned a literal value");
        }
    }
}

VeriConfiguration::~VeriConfiguration()
{
    DestroyUnit();
    DeleteNodeArray(_design_clauses);
    _design_clauses = nullptr;
    DeleteNodeArray(_rules);
    _rules = nullptr;
}
