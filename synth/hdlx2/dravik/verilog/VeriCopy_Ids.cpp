// Identifier copies: the copy constructors of the identifier classes, CopyId and
// CopyWithName, the copy under a free name, and the operations through which a copied
// declaration completes its identifiers (data type, linked variable, connections).
#include <cstdio>

#include "Array.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Strings.h"
#include "VeriAms.h"
#include "VeriCopy.h"
#include "VeriCopy_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriScope.h"
#include "VeriTokens.h"

using namespace veri_copy;

namespace {

// Bit of the recursion guard in the second flag word of a variable.
const unsigned kVariableGuard = 1u << 26;
// Bit of the recursion guard in a parameter's flag word.
const unsigned kParamGuard = 1u << 28;

// Deep copies a string-to-string table, so the copy shares no key or value storage with the
// source. A null table gives null, which lets callers pass an optional table without testing it
// first.
Map *CopyStringTable(const Map *table)
{
    if (!table) return nullptr;
    // An empty table reports size 0, so a capacity of 2 is requested instead of zero.
    Map *copy = new Map(STRING_HASH, table->Size() ? table->Size() : 2);
    MapIterator iter;
    for (iter.First(table); MapItem *item = iter.Item(); iter.Next())
        copy->Insert(Dup(static_cast<const char *>(item->Key())), Dup(static_cast<const char *>(item->Value())), 0, 1);
    return copy;
}

} // namespace

// ---- The identifier part ----

VeriIdDef::VeriIdDef(const VeriIdDef &old, VeriMapForCopy &id_map, const char *name)
    : VeriTreeNode(old, id_map), _name(Dup(name ? name : old._name)), _declaring_scope(nullptr)
{
    // From here on _name holds this object's own duplicate, taken from the given name or, when
    // that is null, from the old identifier.
    NoteName(_name);
    // The pair is registered while the base part is being built, before a derived constructor
    // copies its own members. Expressions copied in those later initializers can therefore already
    // resolve the old identifier to this one, even when an initial value refers to the identifier
    // being declared. The value is stored as a VeriIdDef pointer, and readers must cast it back to
    // that same type.
    id_map.Insert(&old, this);
}

// The flag is ignored because the base part holds no declaration parts to copy or leave out.
VeriIdDef *VeriIdDef::CopyId(VeriMapForCopy &id_map, unsigned) const { return new VeriIdDef(*this, id_map, nullptr); }

// A null name is accepted and falls back to the old name in the constructor, so the result is then
// an ordinary copy.
VeriIdDef *VeriIdDef::CopyWithName(const char *name, VeriMapForCopy &id_map) const
{
    return new VeriIdDef(*this, id_map, name);
}

// Copies an identifier under the given name, or under the first free name of the form name_copyN.
// With id "foo" and "foo_copy1" already taken, the loop rejects N = 1 and settles on "foo_copy2".
// A name passed in by the caller is used as it stands, without a test for collisions. A null id
// gives null.
VeriIdDef *VeriIdDef::CopyWithUniqueName(const VeriIdDef *id, const char *name, VeriLibrary *library,
                                         VeriMapForCopy &id_map)
{
    if (!id) return nullptr;
    char *chosen = nullptr;
    if (name) {
        chosen = Strings::dup(name);
    } else {
        // Names are tested against the library when there is one, otherwise against the scope
        // enclosing the item that id declares. If neither is available, nothing counts as taken
        // and the suffix _copy1 is accepted at once.
        VeriScope *scope = nullptr;
        if (!library) {
            VeriScope *own = id->ScopeOfDeclaredItem();
            scope = own ? own->Upper() : nullptr;
        }
        for (unsigned n = 1;; n++) {
            // Sixteen characters hold the ten digits of the largest 32-bit unsigned value and the
            // terminator with room to spare.
            char number[16];
            snprintf(number, sizeof number, "%u", n);
            char *candidate = Strings::concat(id->Name(), "_copy", number);
            const unsigned taken = (library && library->GetModule(candidate, 1, 1)) || (scope && scope->FindLocal(candidate));
            if (!taken) {
                // Ownership of the candidate passes to chosen, so the break has to skip the free
                // at the end of the loop body. Rejected candidates are released there before the
                // next number is tried.
                chosen = candidate;
                break;
            }
            Strings::free(candidate);
        }
    }
    VeriIdDef *copy = id->CopyWithName(chosen, id_map);
    // The base constructor stored its own duplicate of the name, so the working string can be
    // released once the copy exists.
    Strings::free(chosen);
    if (copy) copy->SetLinefile(id->Linefile());
    return copy;
}

// ---- Variables ----

VeriVariable::VeriVariable(const VeriVariable &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name)
    : VeriIdDef(old, id_map, name), _rare(nullptr),
      _initial_value(copy_decl_parts ? Expr(old._initial_value, id_map) : nullptr), _flags(old._flags),
      _flags2(old._flags2 & ~kVariableGuard), _data_type(nullptr),
      _dimensions(copy_decl_parts ? Range(old._dimensions, id_map) : nullptr)
{
    // The data type starts out null and arrives later through SetCopiedValue. The guard bit is
    // cleared in the copied flag word, so a copy taken while the old variable is being visited
    // does not look as if it were being visited too. The rarely used fields are carried over one
    // by one below, since _rare itself starts out null and is not shared with the old variable.
    const Rare &old_rare = old.Seen();
    // The constants table is duplicated whatever copy_decl_parts says, as are the two fields after
    // it. Only the initial value, the dimensions and the link depend on that flag.
    SetRare(&Rare::fsm_constants, CopyStringTable(old_rare.fsm_constants));
    if (old_rare.replacement_ref) SetRare(&Rare::replacement_ref, NameAs(old_rare.replacement_ref, id_map));
    if (old_rare.covergroup_formal) SetCovergroupFormal();
    // A link is kept only to a copy: the old ring belongs to the old tree.
    if (copy_decl_parts && old_rare.linked_variable) {
        // The link depends on copying order. If A and B are linked and A is copied first, B is not
        // in the map yet and A's copy stays unlinked. When B is copied afterwards, A is found and
        // the link is made from that side.
        MapItem *item = id_map.GetItem(old_rare.linked_variable);
        VeriIdDef *linked = item ? static_cast<VeriIdDef *>(item->Value()) : nullptr;
        // An entry that maps the old variable to itself is rejected, as it would tie the copy back
        // into the old ring. The cast yields null if the mapped identifier is not a variable.
        if (linked && linked != old_rare.linked_variable) SetLinkedVariable(dynamic_cast<VeriVariable *>(linked));
    }
}

// The caller decides here whether the initial value, dimensions and link come along.
VeriIdDef *VeriVariable::CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const
{
    return new VeriVariable(*this, id_map, copy_decl_parts, nullptr);
}

// The zero flag makes a renamed variable start without initial value, dimensions or link.
VeriIdDef *VeriVariable::CopyWithName(const char *name, VeriMapForCopy &id_map) const
{
    return new VeriVariable(*this, id_map, 0, name);
}

// Merges a data type from a copied declaration into what the variable already has, because a net
// may be declared once for its type and once for its discipline. The order of the tests matters:
// the ground case comes first, then the AMS combinations, then the general rule that an existing
// type wins. Pointers are only stored or replaced here, and no data type is deleted.
void VeriVariable::SetCopiedValue(VeriDataType *data_type)
{
    VeriDataType *current = _data_type;
    // A ground declaration adds nothing to a variable that already has a discipline, so the data
    // type carrying the discipline stays.
    if (current && current->HasDiscipline(0) && data_type && data_type->GetType() == VERI_GROUND) return;
    if (IsAms()) {
        // The type came first and the discipline follows. The net type is saved in the identifier
        // itself before the pointer is overwritten, since otherwise it would be lost with the old
        // data type.
        if (current && current->GetType() && data_type && data_type->HasDiscipline(0)) {
            SetType(current->GetType());
            SetNetKind(current->GetType());
            _data_type = data_type;
            return;
        }
        // The discipline came first. An incoming type is recorded in the identifier while the
        // pointer keeps the discipline. An incoming data type without a type replaces the current
        // one only if that has no type either.
        if (current && current->HasDiscipline(0)) {
            if (!data_type) return;
            if (data_type->GetType()) {
                SetType(data_type->GetType());
                SetNetKind(data_type->GetType());
                return;
            }
            if (!current->GetType()) _data_type = data_type;
            return;
        }
    }
    if (!data_type) return;
    // A data type whose type is zero counts as incomplete and may be replaced, while one with a
    // real type is kept.
    if (current && current->GetType()) return;
    _data_type = data_type;
}

// The unnamed flag is ignored and the variable part receives 1, so dimensions and initial value
// are copied even under a new name. Scope and declaration start null instead of pointing into the
// old tree.
VeriFunctionId::VeriFunctionId(const VeriFunctionId &old, VeriMapForCopy &id_map, unsigned, const char *name)
    : VeriVariable(old, id_map, 1, name), _scope(nullptr), _decl(nullptr), _function_flags(old._function_flags)
{
}

// Only the low four type flags survive. Scope, declaration and the library and unit names start
// empty, so they have to be set again for the copy.
VeriTypeId::VeriTypeId(const VeriTypeId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name)
    : VeriVariable(old, id_map, copy_decl_parts, name), _scope(nullptr), _decl(nullptr),
      _type_flags(old._type_flags & 0xfu), _decl_library_name(nullptr), _decl_unit_name(nullptr)
{
}

// Unlike the variable version, a later non-null data type replaces the earlier one. The
// identifier's type is filled in only if GetType still reports zero after the new pointer is in
// place.
void VeriTypeId::SetCopiedValue(VeriDataType *data_type)
{
    if (!data_type) return;
    _data_type = data_type;
    if (!GetType()) SetType(data_type->GetType());
}

VeriClockingId::VeriClockingId(const VeriClockingId &old, VeriMapForCopy &id_map, unsigned, const char *name)
    : VeriVariable(old, id_map, 1, name), _scope(nullptr), _decl(nullptr), _is_default(old._is_default)
{
}

// The flag governs only the port expression, because the variable part receives 1 regardless. A
// copy made with flag 0 thus has its dimensions and initial value but a null port expression.
VeriNamedPort::VeriNamedPort(const VeriNamedPort &old, VeriMapForCopy &id_map, unsigned copy_decl_parts,
                             const char *name)
    : VeriVariable(old, id_map, 1, name), _port_expr(copy_decl_parts ? Expr(old._port_expr, id_map) : nullptr)
{
}

// Supplies the port expression after construction, replacing any present one. A null old_id, or
// one without an expression, leaves the current expression untouched. The old expression is
// deleted before the copy is made, so old_id must be a different identifier from this one.
void VeriNamedPort::CopyNamedPortExpr(const VeriIdDef *old_id, VeriMapForCopy &id_map)
{
    const VeriExpression *old_expr = old_id ? old_id->GetNamedPortItem() : nullptr;
    if (!old_expr) return;
    delete _port_expr;
    _port_expr = old_expr->CopyExpr(id_map);
}

// The actual type is not carried over, even when the declaration parts are.
VeriSeqPropertyFormal::VeriSeqPropertyFormal(const VeriSeqPropertyFormal &old, VeriMapForCopy &id_map,
                                             unsigned copy_decl_parts, const char *name)
    : VeriVariable(old, id_map, copy_decl_parts, name), _actual_type(nullptr)
{
}

VeriBinsId::VeriBinsId(const VeriBinsId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name)
    : VeriVariable(old, id_map, copy_decl_parts, name)
{
}

// The variable part receives 0 whatever the caller asks for, so initial value, dimensions and link
// are left out.
VeriCoverageSpecId::VeriCoverageSpecId(const VeriCoverageSpecId &old, VeriMapForCopy &id_map, unsigned,
                                       const char *name)
    : VeriVariable(old, id_map, 0, name), _scope(nullptr), _decl(nullptr)
{
}

// The branch declaration pointer is taken over unchanged, so right after construction both
// identifiers refer to the same declaration.
VeriAmsBranchId::VeriAmsBranchId(const VeriAmsBranchId &old, VeriMapForCopy &id_map, unsigned, const char *name)
    : VeriVariable(old, id_map, 1, name), _branch_decl(old._branch_decl)
{
}

// ---- Parameters ----

VeriParamId::VeriParamId(const VeriParamId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name)
    : VeriIdDef(old, id_map, name), _data_type(nullptr),
      _dimensions(copy_decl_parts ? Range(old._dimensions, id_map) : nullptr),
      _initial_value(copy_decl_parts ? Expr(old._initial_value, id_map) : nullptr),
      _param_flags(old._param_flags & ~kParamGuard), _scope_value(nullptr), _actual_type(nullptr),
      _constraint(nullptr), _value_ranges(nullptr), _decl_library_name(Dup(old._decl_library_name)),
      _decl_unit_name(Dup(old._decl_unit_name))
{
    // Ranges are copied one by one when declaration parts are wanted, otherwise the array stays
    // null. The requested capacity is at least 1, even for an empty source array.
    if (copy_decl_parts && old._value_ranges) {
        _value_ranges = new Array(old._value_ranges->Size() ? old._value_ranges->Size() : 1);
        for (unsigned i = 0; i < old._value_ranges->Size(); i++) {
            const VeriAmsRangeConstraint *range = static_cast<const VeriAmsRangeConstraint *>(old._value_ranges->At(i));
            // Null entries are kept as null, so each range stays at the index it had in the old
            // array.
            _value_ranges->InsertLast(range ? range->Copy(id_map) : nullptr);
        }
    }
}

// The first data type wins. ValuesChanged belongs to the same condition through the comma, so it
// runs only when the assignment does.
void VeriParamId::SetCopiedValue(VeriDataType *data_type)
{
    if (!_data_type) _data_type = data_type, ValuesChanged();
}

// ---- Design units, subprograms, blocks ----

VeriModuleId::VeriModuleId(const VeriModuleId &old, VeriMapForCopy &id_map, unsigned, const char *name)
    : VeriIdDef(old, id_map, name), _scope(nullptr), _module(nullptr), _unit_flags(old._unit_flags & 7u)
{
}

// These unit identifiers add no state to be copied, so one macro forwards everything to
// VeriModuleId, which keeps the low three unit flags and starts with null scope and module. A
// class that gains a field needs its own constructor, as VeriInterfaceId has for its member map.
#define VERI_UNIT_ID_COPY(cls)                                                                       \
    cls::cls(const cls &old, VeriMapForCopy &id_map, unsigned flag, const char *name)                 \
        : VeriModuleId(old, id_map, flag, name)                                                      \
    {                                                                                                \
    }
VERI_UNIT_ID_COPY(VeriUdpId)
VERI_UNIT_ID_COPY(VeriConfigurationId)
VERI_UNIT_ID_COPY(VeriProgramId)
VERI_UNIT_ID_COPY(VeriCheckerId)
VERI_UNIT_ID_COPY(VeriAmsConnectModuleId)
VERI_UNIT_ID_COPY(VeriAmsParamsetId)
#undef VERI_UNIT_ID_COPY

VeriInterfaceId::VeriInterfaceId(const VeriInterfaceId &old, VeriMapForCopy &id_map, unsigned flag, const char *name)
    : VeriModuleId(old, id_map, flag, name), _member_map(nullptr)
{
}

// The task flags are kept whole, while scope and declaration start null so that the copy does not
// point at the old body.
VeriTaskId::VeriTaskId(const VeriTaskId &old, VeriMapForCopy &id_map, unsigned, const char *name)
    : VeriIdDef(old, id_map, name), _scope(nullptr), _decl(nullptr), _task_flags(old._task_flags)
{
}

VeriExternForkjoinTaskId::VeriExternForkjoinTaskId(const VeriExternForkjoinTaskId &old, VeriMapForCopy &id_map,
                                                   unsigned flag, const char *name)
    : VeriTaskId(old, id_map, flag, name), _implementations(nullptr)
{
}

// The instantiation pointer is shared with the old identifier at this point, and only bit 0 of the
// instance flags is kept. The connection array is sized from the old one, with at least 1 slot,
// even if it then stays empty.
VeriInstId::VeriInstId(const VeriInstId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name)
    : VeriIdDef(old, id_map, name), _dimensions(copy_decl_parts ? Range(old._dimensions, id_map) : nullptr),
      _port_connects(old._port_connects.Size() ? old._port_connects.Size() : 1),
      _instantiation(old._instantiation), _scope_value(nullptr), _inst_flags(old._inst_flags & 1u),
      _constraint(nullptr)
{
    // Without declaration parts the instance has no connections until CopyPortConnects fills them
    // in.
    if (!copy_decl_parts) return;
    for (unsigned i = 0; i < old._port_connects.Size(); i++)
        _port_connects.InsertLast(Expr(static_cast<const VeriExpression *>(old._port_connects.At(i)), id_map));
}

// Completes an instance that was copied without its declaration parts, or replaces the parts it
// has. A null old_id changes nothing.
void VeriInstId::CopyPortConnects(const VeriIdDef *old_id, VeriMapForCopy &id_map)
{
    if (!old_id) return;
    // Dimensions are replaced only if the source has some, whereas the connections below are
    // replaced in every case.
    if (VeriRange *dimensions = old_id->GetDimensions()) {
        delete _dimensions;
        _dimensions = Range(dimensions, id_map);
    }
    // The new connections are built before the present ones are deleted, so the source expressions
    // are still intact while they are read.
    Array *copies = VeriExpression::CopyExpressionArray(old_id->GetPortConnects(), id_map);
    for (unsigned i = 0; i < _port_connects.Size(); i++) delete static_cast<VeriExpression *>(_port_connects.At(i));
    _port_connects.Reset();
    // With no copied array the instance ends up with an empty connection list, because the
    // previous entries are already gone.
    if (!copies) return;
    for (unsigned i = 0; i < copies->Size(); i++) _port_connects.InsertLast(copies->At(i));
    // Only the container goes away. The expressions it listed now belong to _port_connects.
    delete copies;
}

// Only bit 0 of the block flags is kept. The original name is duplicated separately, so it
// survives a copy under a new name.
VeriBlockId::VeriBlockId(const VeriBlockId &old, VeriMapForCopy &id_map, unsigned, const char *name)
    : VeriIdDef(old, id_map, name), _scope(nullptr), _decl(nullptr), _scope_value(nullptr), _constraint(nullptr),
      _block_flags(old._block_flags & 1u), _original_name(Dup(old._original_name))
{
}

VeriLabelId::VeriLabelId(const VeriLabelId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts, const char *name)
    : VeriBlockId(old, id_map, copy_decl_parts, name), _local_scope(nullptr)
{
    // The local scope is copied with the same id_map, after the base part has registered the
    // label. Without declaration parts the label has no local scope.
    if (copy_decl_parts && old._local_scope) _local_scope = VeriScope::CopyScope(old._local_scope, id_map);
}

// The initial value is copied unconditionally, so the flag passed in has no effect here.
VeriGenVarId::VeriGenVarId(const VeriGenVarId &old, VeriMapForCopy &id_map, unsigned, const char *name)
    : VeriIdDef(old, id_map, name), _initial_value(Expr(old._initial_value, id_map)), _scope_value(nullptr),
      _constraint(nullptr)
{
}

// Bit 0 of the let flags is cleared and the others are kept, for example 7 becomes 6.
VeriLetId::VeriLetId(const VeriLetId &old, VeriMapForCopy &id_map, unsigned, const char *name)
    : VeriIdDef(old, id_map, name), _scope(nullptr), _decl(nullptr), _let_flags(old._let_flags & ~1u)
{
}

VeriModportId::VeriModportId(const VeriModportId &old, VeriMapForCopy &id_map, unsigned, const char *name)
    : VeriIdDef(old, id_map, name), _scope(nullptr), _decl(nullptr), _member_map(nullptr)
{
}

// The operator token is a plain value and is kept, while the declaration has to be attached
// afterwards.
VeriOperatorId::VeriOperatorId(const VeriOperatorId &old, VeriMapForCopy &id_map, unsigned, const char *name)
    : VeriIdDef(old, id_map, name), _operator_token(old._operator_token), _decl(nullptr)
{
}

VeriProductionId::VeriProductionId(const VeriProductionId &old, VeriMapForCopy &id_map, unsigned, const char *name)
    : VeriIdDef(old, id_map, name), _production(nullptr)
{
}

VeriCovgOptionId::VeriCovgOptionId(const VeriCovgOptionId &old, VeriMapForCopy &id_map, unsigned, const char *name)
    : VeriIdDef(old, id_map, name),
      _type_or_value(AnyNode(old._type_or_value, id_map))
{
}

// The type or value node is copied in every case, and only the dimensions depend on the flag.
VeriPatternId::VeriPatternId(const VeriPatternId &old, VeriMapForCopy &id_map, unsigned copy_decl_parts,
                             const char *name)
    : VeriIdDef(old, id_map, name),
      _type_or_value(AnyNode(old._type_or_value, id_map)),
      _dimensions(copy_decl_parts ? Range(old._dimensions, id_map) : nullptr)
{
}

// The prototype node is copied, but the actual identifier is passed through Repoint with the id
// map, as it is a reference and not a part of this identifier. Only the low four flags are kept.
VeriPrototypeId::VeriPrototypeId(const VeriPrototypeId &old, VeriMapForCopy &id_map, unsigned, const char *name)
    : VeriIdDef(old, id_map, name), _proto_flags(old._proto_flags & 0xfu),
      _proto_node(AnyNode(old._proto_node, id_map)),
      _actual_id(Repoint(old._actual_id, id_map))
{
}

// The nature pointer is shared with the old identifier and not copied.
VeriAmsNatureId::VeriAmsNatureId(const VeriAmsNatureId &old, VeriMapForCopy &id_map, unsigned, const char *name)
    : VeriIdDef(old, id_map, name), _nature(old._nature)
{
}

VeriAmsDisciplineId::VeriAmsDisciplineId(const VeriAmsDisciplineId &old, VeriMapForCopy &id_map, unsigned,
                                         const char *name)
    : VeriIdDef(old, id_map, name), _discipline(old._discipline)
{
    // Copying also creates a discipline identifier, so it is noted in the same way for each copy
    // made here.
    NoteDisciplineMade();
}

VeriAmsConnectRuleId::VeriAmsConnectRuleId(const VeriAmsConnectRuleId &old, VeriMapForCopy &id_map, unsigned,
                                           const char *name)
    : VeriIdDef(old, id_map, name)
{
}

// ---- CopyId and CopyWithName, per class ----
// ID_FLAG is what CopyId hands the copy constructor, NAME_FLAG what CopyWithName hands it.

#define VERI_ID_COPIES(cls, ID_FLAG, NAME_FLAG)                                                           \
    VeriIdDef *cls::CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const                         \
    {                                                                                                     \
        (void)copy_decl_parts;                                                                            \
        return new cls(*this, id_map, ID_FLAG, nullptr);                                                 \
    }                                                                                                     \
    VeriIdDef *cls::CopyWithName(const char *name, VeriMapForCopy &id_map) const                          \
    {                                                                                                     \
        return new cls(*this, id_map, NAME_FLAG, name);                                                  \
    }
// Defines CopyId alone, for classes that get no CopyWithName from this table. ID_FLAG may be a
// constant or the parameter copy_decl_parts, and the void cast keeps the constant case free of an
// unused parameter warning.
#define VERI_ID_COPY_ONLY(cls, ID_FLAG)                                                                   \
    VeriIdDef *cls::CopyId(VeriMapForCopy &id_map, unsigned copy_decl_parts) const                         \
    {                                                                                                     \
        (void)copy_decl_parts;                                                                            \
        return new cls(*this, id_map, ID_FLAG, nullptr);                                                 \
    }

// Passing copy_decl_parts leaves the choice to the caller, while 0 or 1 fixes it.
// VeriSeqPropertyFormal, for instance, copies its declaration parts in CopyId and drops them in
// CopyWithName. The name flag must be a constant, because CopyWithName has no such parameter. For
// constructors that leave the flag unnamed, such as VeriGenVarId, the value given here changes
// nothing.
VERI_ID_COPIES(VeriFunctionId, 1, 1)
VERI_ID_COPIES(VeriTypeId, copy_decl_parts, 0)
VERI_ID_COPIES(VeriClockingId, 1, 1)
VERI_ID_COPIES(VeriNamedPort, copy_decl_parts, 0)
VERI_ID_COPIES(VeriSeqPropertyFormal, 1, 0)
VERI_ID_COPIES(VeriBinsId, copy_decl_parts, 0)
VERI_ID_COPIES(VeriCoverageSpecId, 0, 0)
VERI_ID_COPY_ONLY(VeriAmsBranchId, 1)
VERI_ID_COPIES(VeriParamId, copy_decl_parts, 0)
VERI_ID_COPIES(VeriModuleId, 0, 0)
VERI_ID_COPIES(VeriUdpId, 0, 0)
VERI_ID_COPIES(VeriConfigurationId, 0, 0)
VERI_ID_COPIES(VeriInterfaceId, 0, 0)
VERI_ID_COPIES(VeriProgramId, 0, 0)
VERI_ID_COPIES(VeriCheckerId, 0, 0)
VERI_ID_COPIES(VeriAmsConnectModuleId, 0, 0)
VERI_ID_COPIES(VeriAmsParamsetId, 0, 0)
VERI_ID_COPIES(VeriTaskId, 0, 0)
VERI_ID_COPIES(VeriExternForkjoinTaskId, 0, 0)
VERI_ID_COPIES(VeriInstId, copy_decl_parts, 0)
VERI_ID_COPIES(VeriBlockId, 0, 0)
VERI_ID_COPIES(VeriLabelId, copy_decl_parts, 0)
VERI_ID_COPIES(VeriGenVarId, 1, 1)
VERI_ID_COPIES(VeriLetId, 0, 0)
VERI_ID_COPIES(VeriModportId, 0, 0)
VERI_ID_COPIES(VeriOperatorId, 0, 0)
VERI_ID_COPIES(VeriProductionId, 0, 0)
VERI_ID_COPIES(VeriCovgOptionId, 1, 1)
VERI_ID_COPIES(VeriPatternId, copy_decl_parts, 0)
VERI_ID_COPIES(VeriPrototypeId, 0, 0)
VERI_ID_COPY_ONLY(VeriAmsNatureId, 0)
VERI_ID_COPY_ONLY(VeriAmsDisciplineId, 0)
VERI_ID_COPY_ONLY(VeriAmsConnectRuleId, 0)
#undef VERI_ID_COPIES
#undef VERI_ID_COPY_ONLY
