// Identifier reference checks: whether a declared name may stand where a reference found
// it (an expression, a target, a port list, a type position ...), and the usage marks a
// reference leaves; with the kind queries these checks ask and the answers that come
// through the declaring item (formals, extern methods without body).
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "Strings.h"
#include "VeriTokens.h"

unsigned VeriNode::_in_fork_join_any_none = 0;

namespace {

const char *NameOf(const VeriIdDef *id) { return id->Name() ? id->Name() : ""; }

// The variable types: a net-kind field holding one of these (or none) is of a variable kind.
unsigned IsVariableKindToken(unsigned token)
{
    switch (token) {
    case 0:
    case VERI_EVENT:
    case VERI_INTEGER:
    case VERI_REAL:
    case VERI_REALTIME:
    case VERI_REG:
    case VERI_TIME:
    case VERI_STRING:
    case VERI_TYPE:
    case VERI_BIT:
    case VERI_BYTE:
    case VERI_CHAR:
    case VERI_ENUM:
    case VERI_INT:
    case VERI_INTERFACE:
    case VERI_LOGIC:
    case VERI_LONGINT:
    case VERI_MODPORT:
    case VERI_SHORTINT:
    case VERI_SHORTREAL:
    case VERI_STRUCT:
    case VERI_UNION:
    case VERI_CHANDLE:
    case VERI_CLASS:
    case VERI_VAR:
    case VERI_COVERGROUP: return 1;
    default: return 0;
    }
}

// An extern subprogram declaration in an interface, outside any class: its body may still come.
unsigned IsExternInInterface(const VeriModuleItem *decl)
{
    if (!decl->GetQualifier(VERI_EXTERN)) return 0;
    const VeriScope *scope = decl->LocalScope();
    return scope && !scope->GetContainingClass() && scope->GetContainingInterface() ? 1 : 0;
}

// A covergroup declared inside a class: it names no type.
unsigned IsEmbeddedCovergroup(const VeriIdDef *id)
{
    if (id->GetClassId() != ID_VeriTypeId || !id->IsCovergroupType()) return 0;
    const VeriScope *scope = id->GetDeclaringScope();
    const VeriIdDef *owner = scope ? scope->Owner() : nullptr;
    return owner && owner->IsClassOrInterfaceType() ? 1 : 0;
}

} // namespace

// ---- Kind queries of variables ----

unsigned VeriVariable::IsEvent() const { return GetType() == VERI_EVENT ? 1 : 0; }

unsigned VeriVariable::IsReg() const { return IsVariableKindToken(GetNetKind()); }

unsigned VeriIdDef::_disciplines_made = 0;

unsigned VeriVariable::IsAnalogNet() const
{
    // The discipline question may lead back to this identifier through its data type.
    if (!_data_type || !DisciplinesMade() || HasRecursionGuard()) return 0;
    VeriVariable *self = const_cast<VeriVariable *>(this);
    self->SetRecursionGuard();
    const unsigned analog = _data_type->HasDiscipline(1);
    self->ClearRecursionGuard();
    return analog;
}

unsigned VeriVariable::IsVirtualInterface() const { return _data_type && _data_type->IsVirtualInterface() ? 1 : 0; }

unsigned VeriParamId::IsVirtualInterface() const { return _data_type && _data_type->IsVirtualInterface() ? 1 : 0; }

// ---- Through the declaring item ----

unsigned VeriFunctionId::IsExternMethodWithoutBody() const { return _decl ? IsExternInInterface(_decl) : 1; }

unsigned VeriTaskId::IsExternMethodWithoutBody() const { return _decl ? IsExternInInterface(_decl) : 1; }

unsigned VeriExternForkjoinTaskId::IsExternMethodWithoutBody() const
{
    if (_implementations && _implementations->Size()) return 0;
    return VeriTaskId::IsExternMethodWithoutBody();
}

Array *VeriFunctionId::GetPortIds() const { return _decl ? _decl->GetPorts() : nullptr; }

Array *VeriTaskId::GetPortIds() const { return _decl ? _decl->GetPorts() : nullptr; }

Array *VeriLetId::GetPortIds() const { return _decl ? _decl->GetPorts() : nullptr; }

Array *VeriModuleId::GetPortIds() const { return _module ? _module->GetPorts() : nullptr; }

unsigned VeriFunctionId::IsSequenceDeclId() const { return _decl && _decl->IsSequenceDecl() ? 1 : 0; }

unsigned VeriFunctionId::IsPropertyDeclId() const { return _decl && _decl->IsPropertyDecl() ? 1 : 0; }

unsigned VeriFunctionId::IsAccessibleOutsideModport() const { return IsSequenceDeclId() || IsPropertyDeclId() ? 1 : 0; }

// ---- Calls without arguments ----

unsigned VeriIdDef::CanBeCalledWithoutArgs() const
{
    if (!IsFunction() && !IsTask() && !IsSequenceDeclId() && !IsPropertyDeclId() && !IsLetId()) return 1;
    const Array *formals = GetPortIds();
    if (!formals || !formals->Size()) return 1;
    if (GetFunctionType() && GetFunctionType() == GetSystemFunctionId("randomize")) return 1;
    for (unsigned i = 0; i < formals->Size(); i++) {
        const VeriIdDef *formal = static_cast<VeriIdDef *>(formals->At(i));
        if (formal && !formal->GetInitialValue()) return 0;
    }
    return 1;
}

// ---- The reference check ----

void VeriIdDef::CheckReference(unsigned context, const VeriTreeNode *at, unsigned no_mark)
{
    // A subprogram whose body may still come is not checked.
    if (IsExternMethodWithoutBody()) return;
    const VeriTreeNode *report = at ? at : this;
    const char *name = NameOf(this);
    // References inside a modport never mark.
    const VeriIdDef *owner = _present_scope ? _present_scope->Owner() : nullptr;
    if (owner && owner->IsModportId()) no_mark = 1;
    // Asked only by the contexts that need them (most uses are reads, which need none).
    auto untyped_port = [this] { return IsPort() && !GetEffectiveDataType() && !GetType() && !GetNetKind(); };
    if (_in_fork_join_any_none == 1 && (IsRef() || IsConstRef()))
        report->Error("arguments passed by reference cannot be used within fork-join_any or fork_join_none blocks");
    if (context > 64) return;

    // Expression use: the value of the identifier is read.
    auto expression = [&](unsigned skip_kind_test) {
        unsigned complain = 0;
        if (!skip_kind_test) {
            // The name of a covergroup declared in a class is also its instance variable
            // (compared with null before sampling).
            if (IsTypeParam()) complain = !IsEmbeddedCovergroup(this);
            else
                complain = !(IsVar() || IsParam() || IsEvent() || IsGenVar() || IsCovergroupType() || IsProductionId() ||
                             IsCovgOptionId() || IsLetId() || IsPatternId());
        }
        if (complain) {
            if (!IsAmsBranchId()) report->Error("'%s' is not valid in an expression", name);
        } else if (IsAnalogNet()) {
            report->Error("analog net '%s' is not valid in an expression", name);
        }
        if (!no_mark) SetUsed();
    };
    auto coverpoint_item = [this] {
        const VeriModuleItem *item = GetModuleItem();
        return item && item->IsCoverpoint();
    };
    // Target use: the identifier is written.
    auto target = [&]() {
        if (!IsVar() && !IsGenVar() && !IsGenerateLoopIndexParam() && !IsCovergroupType() && !IsCovgOptionId() &&
            !coverpoint_item())
            report->Error("cannot assign to non-variable '%s'", name);
        if (IsAnalogNet()) report->Error("cannot assign to analog net '%s'", name);
        if (context == 20 || context == 53) {
            // A generate loop steps its genvar in a context of its own; only the AMS mode lets
            // a procedural statement write one.
            if (!untyped_port() && !IsReg() && !IsCovergroupType() && !(IsAms() && IsGenVar()) &&
                !IsAssertionLocalVariable() && !IsCovgOptionId() && !IsVirtualInterface() && !coverpoint_item())
                report->Error("procedural assignment to a non-register '%s' is not permitted", name);
        } else if (context == 18 || context == 19) {
            if (!untyped_port() && !IsNet() && !IsVariableBit25() && !IsVariableBit26() && !IsSystemVerilog())
                report->Error("concurrent assignment to a non-net '%s' is not permitted", name);
        } else if (context == 22) {
            if (!IsGenVar() && !IsGenerateLoopIndexParam()) report->Error("only genvar can be assigned here");
        }
        if (IsInput() && (IsUnitPort() || IsVariableBit26())) report->Warning("assignment to input '%s'", name);
        if (GetNetKind() == VERI_SUPPLY0 || GetNetKind() == VERI_SUPPLY1)
            report->Warning("illegal assignment to constant '%s'", name);
        if (IsVariableBit28() && !IsForeachIndexVariable() && (GetInitialValue() || context != 53))
            report->Error("illegal assignment to const variable '%s'", name);
        if (IsForeachIndexVariable() && IsVariableBit28())
            report->Warning("assignment to foreach-loop index variable '%s' is not allowed", name);
        if (!no_mark) SetAssigned();
    };
    auto constant_formal = [this] { return IsSeqPropertyFormal() && IsVariableBit28(); };

    switch (context) {
    case 0:
    case 1:
    case 2:    // let_expression
    case 3:    // abort_expression
    case 4:    // expression
    case 39:
    case 40:   // constraint_expression
    case 58:
    case 59:   // select_expr
        expression(0);
        return;
    case 33:
        if (IsEvent()) report->Error("event type variable '%s' is not allowed here", name);
        expression(0);
        return;
    case 57:
        if (IsAutomatic()) report->Error("automatic variable '%s' is not allowed in procedural continuous assignments", name);
        expression(0);
        return;
    case 64:   // delay_or_param_expression
        expression(IsTypeParam() || IsClassOrInterfaceType() || IsVariableBit25());
        return;
    case 5:    // lvalue
    case 18:
    case 19:   // net_lvalue
    case 20:   // reg_lvalue
    case 21:   // force_lvalue
    case 22:   // loop_idx_assign_lvalue
    case 53:   // constructor_lvalue
        target();
        return;
    case 6:    // port_expression
    case 7:
        if (!IsPort()) {
            if (context == 6) report->Error("no definition could be found for port '%s'", name);
            else report->Warning("illegal reference to '%s' in path description; expected port", name);
        }
        if (no_mark) return;
        MarkUsageOfDirection();
        return;
    case 8:    // port_connection
        if (IsTypeParam()) report->Error("type identifier '%s' used in illegal context", name);
        return;
    case 28:   // gate_inout_port_connection
        if (!untyped_port() && !IsNet()) report->Error("illegal expression in target");
        if (!no_mark) {
            SetUsed();
            SetAssigned();
        }
        return;
    case 25:   // param_expression
        if (!IsParam() && !IsGenVar() && !IsTypeParam() && !IsClassOrInterfaceType() && !IsFunction() &&
            !IsVariableBit25() && !IsLetId() && !constant_formal())
            report->Error("'%s' is not a constant", name);
        if (!no_mark) SetUsed();
        return;
    case 9:    // constant_expression
    case 10:   // param_initial_expression
    case 11:   // param_initial_expression_from_command
        if (!IsParam() && !IsGenVar() && !IsFunction() && !IsLetId() && !IsVariableBit25() && !constant_formal())
            report->Error("'%s' is not a constant", name);
        if (GetKind() == VERI_SPECPARAM && (context == 10 || context == 11))
            report->Warning("specparam '%s' is not allowed here", name);
        if (IsTypeParam() && context == 9) report->Error("type identifier '%s' used in illegal context", name);
        if (!no_mark) SetUsed();
        return;
    case 13: { // integral_constant
        const unsigned formal_ok = (IsSeqPropertyFormal() || IsPropertyFormal()) && HasConstantActual();
        // A sequence or property formal counts as untyped unless its actual's type says
        // otherwise; that type is not known before the type model answers it.
        unsigned untyped_ok = IsSeqPropertyFormal() || IsPropertyFormal() ? 1 : 0;
        unsigned covergroup_ok = 0;
        if (IsCovergroupFormal()) {
            untyped_ok = 0;
            covergroup_ok = !IsRef() && !IsConstRef();
        }
        if (!IsParam() && !IsGenVar() && !IsFunction() && !IsLetId() && !formal_ok && !untyped_ok && !covergroup_ok)
            report->Error("'%s' is not a constant", name);
        if (GetType() == VERI_REAL) report->Error("illegal context for real expression");
        if (!no_mark) SetUsed();
        return;
    }
    case 14:   // delay_control
        if (!no_mark) SetUsed();
        return;
    case 15:
    case 16:
    case 17:   // event_control
    case 56: { // sequence_property_default_actual_argument
        unsigned accepted = IsVar() || IsParam() || IsEvent() || IsGenVar() || IsSequenceDeclId() || IsLetId();
        if (context == 16 && IsClockingId()) accepted = 0;
        if (!accepted && !IsAmsBranchId()) report->Error("'%s' is not valid in an expression", name);
        return;
    }
    case 51:   // property_argument
    case 52:
        if (!IsVar() && !IsParam() && !IsEvent() && !IsGenVar() && !IsSequenceDeclId() &&
            !(context == 51 && IsPropertyDeclId()) && !IsLetId() && !IsAmsBranchId())
            report->Error("'%s' is not valid in an expression", name);
        return;
    case 12:
    case 27:   // data_type
    case 61:   // typedef
        if (IsEmbeddedCovergroup(this)) {
            report->Error("embedded covergroup '%s' cannot be used as type", name);
        } else if (!IsTypeParam() && !IsInterfaceId() && !IsModportId() && !IsClassOrInterfaceType() &&
                   !IsCovergroupType() && !IsAmsDisciplineId()) {
            report->Error("'%s' is not a type", name);
            ResetDataType();
        }
        if (!no_mark && IsParam()) SetUsed();
        return;
    case 38:   // sequence
        if (IsPropertyDeclId()) report->Error("property instance '%s' is not allowed in a sequence expression", name);
        [[fallthrough]];
    case 37:   // property
        if (IsBlockId()) report->Error("'%s' is not valid in an expression", name);
        return;
    case 42:   // bin_value
        if (IsSystemVerilog2012OrLater()) return;
        if (!IsParam() && !IsGenVar() && !IsFunction() && !IsVariableBit28() && !IsPort())
            report->Error("'%s' is not a constant", name);
        return;
    case 54:   // branch_terminal
        // A net of a discrete discipline is refused by the branch's discipline check.
        if (!IsAnalogNet() && !GetTypeScopeOwner()) report->Error("'%s' is not valid in a branch terminal", name);
        return;
    default: return;
    }
}

// ---- Other answers through the declaring item ----

unsigned VeriIdDef::IsLocalParam() const { return GetKind() == VERI_LOCALPARAM ? 1 : 0; }

unsigned VeriFunctionId::IsStatic() const { return _decl && _decl->GetQualifier(VERI_STATIC) ? 1 : 0; }

unsigned VeriTaskId::IsStatic() const { return _decl && _decl->GetQualifier(VERI_STATIC) ? 1 : 0; }

unsigned VeriCovgOptionId::IsStatic() const { return Strings::equal(_name, "type_option"); }

unsigned VeriInstId::HasNamedConnection() const
{
    for (unsigned i = 0; i < _port_connects.Size(); i++) {
        const VeriExpression *c = static_cast<VeriExpression *>(_port_connects.At(i));
        if (c && c->GetNamedFormal()) return 1;
    }
    return 0;
}

unsigned VeriInstId::HasPositionalConnection() const
{
    for (unsigned i = 0; i < _port_connects.Size(); i++) {
        const VeriExpression *c = static_cast<VeriExpression *>(_port_connects.At(i));
        if (!c || !c->GetNamedFormal()) return 1;
    }
    return 0;
}
