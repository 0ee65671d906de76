// Identifier classes: construction, the links they keep and the links their destructors cut.
#include "VeriId.h"

#include <cstdint>

#include "KernelAssert.h"
#include "VeriAms.h"
#include "Map.h"
#include "Set.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriExpression.h"
#include "VeriId_Util.h"
#include "VeriLibrary.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"
#include "veri_file.h"

using VeriIdUtil::Guarded;

namespace {

// Marks every range of a dimension chain as an unpacked dimension.
void MarkUnpacked(VeriRange *dimensions)
{
    for (VeriRange *range = dimensions; range; range = range->GetNext()) range->SetUnpackedDimension();
}

// The scope that names 'id' as owner forgets it.
void ReleaseOwnedScope(VeriScope *scope, const VeriIdDef *id)
{
    if (scope && scope->Owner() == id) scope->SetOwner(nullptr);
}

// Cuts both links of a region identifier that is going: its scope forgets it as owner and
// its declaring item forgets it as identifier; the identifier keeps neither pointer.
template <class Item>
void CutRegionLinks(VeriScope *&scope, Item *&decl, const VeriIdDef *id)
{
    ReleaseOwnedScope(scope, id);
    scope = nullptr;
    Item *item = decl;
    decl = nullptr;
    if (item) item->ResetId();
}

// Port direction codes of the flag words: 0 none, 1 input, 2 output, 3 inout, 4 ref,
// 5 interface, 6 const ref.
const unsigned kDirectionTokens[] = {0, VERI_INPUT, VERI_OUTPUT, VERI_INOUT, VERI_REF, VERI_INTERFACE, VERI_CONST};

unsigned DirectionCode(unsigned token)
{
    for (unsigned code = 0; code < sizeof kDirectionTokens / sizeof kDirectionTokens[0]; code++)
        if (kDirectionTokens[code] == token) return code;
    DRAVIK_ASSERT(0);   // not a direction token
    return 0;
}

unsigned DirectionToken(unsigned code) { return code < 7 ? kDirectionTokens[code] : 0; }

unsigned CountRanges(const VeriRange *ranges)
{
    unsigned count = 0;
    for (const VeriRange *range = ranges; range; range = range->GetNext()) count++;
    return count;
}

// Range 'level' of a chain, or null past its end.
VeriRange *RangeAt(VeriRange *ranges, unsigned level)
{
    for (VeriRange *range = ranges; range; range = range->GetNext(), level--)
        if (!level) return range;
    return nullptr;
}

unsigned AppendRanges(VeriRange *ranges, Array *dimensions)
{
    for (VeriRange *range = ranges; range; range = range->GetNext()) dimensions->InsertLast(range);
    return dimensions->Size();
}

// The dimension at a level: own unpacked dimensions first, then the data type's.
VeriRange *DimensionAt(VeriRange *own, const VeriDataType *data_type, unsigned level)
{
    unsigned own_count = CountRanges(own);
    if (level < own_count) return RangeAt(own, level);
    return data_type ? data_type->GetDimensionAt(level - own_count) : nullptr;
}

// An enum literal that is deleted leaves its enum's literal list and name map.
void LeaveEnum(VeriDataType *data_type, const VeriIdDef *literal)
{
    if (!data_type || !data_type->IsEnum()) return;
    if (Array *ids = data_type->GetIds()) {
        for (unsigned i = 0; i < ids->Size(); i++)
            if (ids->At(i) == literal) ids->Insert(i, nullptr);
    }
    Map *names = data_type->GetEnumLiterals();
    if (!names || !literal->Name()) return;
    for (MapItem *item = names->GetItem(literal->Name()); item;) {
        MapItem *next = names->GetNextSameKeyItem(item);
        if (item->Value() == literal) names->RemoveItem(item);
        item = next;
    }
}

// The dimension questions of an identifier with own unpacked dimensions and a data type
// (variables, parameters), answered under its recursion mark.
unsigned OwnAndTypeDimensionCount(const VeriIdDef *id, const VeriRange *own)
{
    return Guarded(id, 0u, [id, own] {
        VeriDataType *data_type = id->GetEffectiveDataType();
        return CountRanges(own) + (data_type ? data_type->UnpackedDimensionCount() : 0);
    });
}

unsigned TypePackedDimensionCount(const VeriIdDef *id)
{
    return Guarded(id, 0u, [id] {
        VeriDataType *data_type = id->GetEffectiveDataType();
        return data_type ? data_type->PackedDimensionCount() : 0;
    });
}

unsigned CollectOwnAndTypeDimensions(const VeriIdDef *id, VeriRange *own, Array *dimensions)
{
    if (!dimensions) return 0;
    return Guarded(id, 0u, [id, own, dimensions] {
        AppendRanges(own, dimensions);
        VeriDataType *data_type = id->GetEffectiveDataType();
        if (data_type) data_type->CollectDimensions(dimensions);
        return dimensions->Size();
    });
}

VeriRange *OwnOrTypeDimensionAt(const VeriIdDef *id, VeriRange *own, unsigned level)
{
    return Guarded(id, (VeriRange *)nullptr,
                   [id, own, level] { return DimensionAt(own, id->GetEffectiveDataType(), level); });
}

unsigned OwnOrTypeUnpacked(const VeriIdDef *id, const VeriRange *own)
{
    if (own) return 1;
    VeriDataType *data_type = id->GetEffectiveDataType();
    if (!data_type) return 0;
    return Guarded(id, 0u, [data_type] { return data_type->IsUnpackedDimension(); });
}

unsigned OwnAndTypeScalar(const VeriIdDef *id, const VeriRange *own)
{
    if (own) return 0;
    VeriDataType *data_type = id->GetEffectiveDataType();
    if (!data_type) return 1;
    return Guarded(id, 0u, [data_type] { return data_type->IsPacked(); });
}

// A type parameter keeps its recursion marks here: parameter -> its type at the time the
// mark was set, one entry per mark.
Map *type_param_guards = nullptr;

} // namespace

// ---- VeriIdDef ----

namespace {

// One bit for each group of name hashes, set when an identifier is given a name of the
// group and never cleared: a clear bit proves that no identifier has or had a name of any
// hash of the group. The table costs one bit operation a name, however many names the
// design holds.
constexpr unsigned kNameHashBits = 22;
uint64_t s_names_given[(size_t(1) << kNameHashBits) / 64];

// The group of a hash: its high bits after a Fibonacci multiplication, so that names
// that differ only in their last characters fall apart.
unsigned NameGroup(unsigned hash) { return (unsigned)((hash * 0x9e3779b1u) >> (32 - kNameHashBits)); }

// A second table of groups over an independent hash of the name (FNV-1a). The first hash
// is weak on names that differ in a few characters ("a12345" and "c23456" can share it
// exactly), and a look-up that a false hit lets through may walk a chain of base classes as
// long as the design (tens of thousands of classes, a new member's name looked up in each):
// such a walk is taken only when both tables hold the name's group.
uint64_t s_names_given_fnv[(size_t(1) << kNameHashBits) / 64];

unsigned SecondNameGroup(const char *name)
{
    unsigned h = 2166136261u;
    for (const unsigned char *p = (const unsigned char *)name; *p; p++) h = (h ^ *p) * 16777619u;
    return h >> (32 - kNameHashBits);
}

// The name string last given to an identifier and its StringKeyHash (NameHash). Every
// string an identifier holds as its name went through NoteName when it was given, so the
// string of a live identifier equal to the one kept is the one that was hashed.
const char *s_noted_name = nullptr;
unsigned s_noted_hash = 0;

} // namespace

void VeriIdDef::NoteName(const char *name)
{
    if (!name) return;
    const unsigned hash = StringKeyHash(name);
    s_noted_name = name;
    s_noted_hash = hash;
    const unsigned group = NameGroup(hash);
    s_names_given[group / 64] |= uint64_t(1) << (group % 64);
    const unsigned second = SecondNameGroup(name);
    s_names_given_fnv[second / 64] |= uint64_t(1) << (second % 64);
}

unsigned VeriIdDef::WasEverNamed(const char *name)
{
    if (!name || !MayBeNamed(StringKeyHash(name))) return 0;
    const unsigned second = SecondNameGroup(name);
    return (unsigned)(s_names_given_fnv[second / 64] >> (second % 64)) & 1u;
}

unsigned VeriIdDef::NameHash(const VeriIdDef *id)
{
    return id->_name == s_noted_name ? s_noted_hash : StringKeyHash(id->_name);
}

unsigned VeriIdDef::MayBeNamed(unsigned name_hash)
{
    const unsigned group = NameGroup(name_hash);
    return (unsigned)(s_names_given[group / 64] >> (group % 64)) & 1u;
}

VeriIdDef::VeriIdDef(char *name) : VeriTreeNode(0), _name(name), _declaring_scope(nullptr) { NoteName(_name); }

VeriIdDef::~VeriIdDef()
{
    // Kept parameter types may name this identifier.
    VeriParamId::ValuesChanged();
    // An identifier deleted while still declared leaves no entry (and no freed key) behind.
    if (VeriScope *scope = _declaring_scope) {
        scope->Undeclare(this);
        VeriScope::ForgetUndeclaredKeys(this, scope);
        scope->RekeyImportedName(_name, nullptr);
    }
    // Users of scopes it was undeclared from may still key on its name.
    VeriScope::RekeyUndeclared(this, _name, nullptr);
    if (_name == s_noted_name) s_noted_name = nullptr;
    Strings::free(_name);
    _name = nullptr;
}

const char *VeriIdDef::SetName(const char *name)
{
    TakeName(Strings::dup(name));
    return _name;
}

unsigned VeriIdDef::ReplaceName(char *name)
{
    // The scope the identifier opens is known by that name.
    if (ScopeOfDeclaredItem()) return 0;
    TakeName(name);
    return 1;
}

void VeriIdDef::TakeName(char *name)
{
    VeriScope *scope = _declaring_scope;
    // The scope keys its map on the name string itself: take the entry out before the
    // old string is freed and put it back under the new one.
    if (scope) {
        scope->Undeclare(this);
        scope->RekeyImportedName(_name, name);
    } else {
        VeriScope::RekeyUndeclared(this, _name, name);
    }
    Strings::free(_name);
    _name = name;
    NoteName(_name);
    if (scope) scope->DeclareHere(this, 1, nullptr);
}

void VeriIdDef::SetDataTypeOrValue(VeriTreeNode *node) { delete node; }

unsigned VeriIdDef::IsInput() const { return GetDir() == VERI_INPUT; }

unsigned VeriIdDef::IsOutput() const { return GetDir() == VERI_OUTPUT; }

unsigned VeriIdDef::IsInout() const { return GetDir() == VERI_INOUT; }

unsigned VeriIdDef::IsRef() const { return GetDir() == VERI_REF; }

unsigned VeriIdDef::IsConstRef() const { return GetDir() == VERI_CONST; }

void VeriIdDef::DetachFromItem()
{
    ResetDataType();
    ResetModuleItem();
}

void VeriIdDef::SetDimensions(VeriRange *dimensions)
{
    if (!dimensions) return;
    delete dimensions;
    Error("'%s' does not accept dimensions", _name ? _name : "");
}

// ---- VeriVariable and the typed identifiers ----

const VeriVariable::Rare VeriVariable::kNoRare;

VeriVariable::VeriVariable(char *name, VeriRange *dimensions)
    : VeriIdDef(name), _rare(nullptr), _initial_value(nullptr), _flags(0), _flags2(0),
      _data_type(nullptr), _dimensions(dimensions)
{
    MarkUnpacked(_dimensions);
}

VeriVariable::~VeriVariable()
{
    DeleteNode(_initial_value);
    _initial_value = nullptr;
    DeleteNode(_dimensions);
    _dimensions = nullptr;
    _data_type = nullptr;
    if (!_rare) return;
    if (_rare->fsm_constants) {
        MapIterator iter;
        for (iter.First(_rare->fsm_constants); MapItem *item = iter.Item(); iter.Next()) {
            Strings::free(static_cast<char *>(item->Key()));
            Strings::free(static_cast<char *>(item->Value()));
        }
        delete _rare->fsm_constants;
        _rare->fsm_constants = nullptr;
    }
    // With secondary flag 22 the elaboration values are borrowed.
    if (!IsSecondaryFlag22()) {
        DeleteNode(_rare->scope_value);
        DeleteNode(_rare->constraint);
    }
    _rare->scope_value = nullptr;
    _rare->constraint = nullptr;
    DeleteNode(_rare->replacement_ref);
    _rare->replacement_ref = nullptr;
    UnlinkFromRing();
    delete _rare;
    _rare = nullptr;
}

VeriDataType *VeriVariable::GetActualDataType() const
{
    return Guarded(this, (VeriDataType *)nullptr,
                   [this] { return _data_type ? _data_type->GetActualDataType() : nullptr; });
}

void VeriVariable::SetDimensions(VeriRange *dimensions)
{
    if (!dimensions || dimensions == _dimensions) return;
    delete _dimensions;
    _dimensions = dimensions;
    MarkUnpacked(_dimensions);
    // Typedefs keep dimension counts.
    VeriParamId::ValuesChanged();
}

VeriExpression *VeriVariable::TakeInitialValue()
{
    VeriExpression *value = _initial_value;
    _initial_value = nullptr;
    return value;
}

void VeriVariable::ResetDataType()
{
    _flags &= ~0x3ffu;
    _data_type = nullptr;
    VeriParamId::ValuesChanged();
}

void VeriVariable::RemoveDataType(const VeriDataType *data_type)
{
    if (data_type && data_type == _data_type) ResetDataType();
}

unsigned VeriVariable::IsNet() const { return IsNetToken(GetNetKind() ? GetNetKind() : GetType()); }

unsigned VeriVariable::DimensionCount() const { return OwnAndTypeDimensionCount(this, _dimensions); }

unsigned VeriVariable::PackedDimensionCount() const { return TypePackedDimensionCount(this); }

unsigned VeriVariable::CollectDimensions(Array *dimensions) const
{
    return CollectOwnAndTypeDimensions(this, _dimensions, dimensions);
}

VeriRange *VeriVariable::GetDimensionAt(unsigned level) const
{
    return OwnOrTypeDimensionAt(this, _dimensions, level);
}

unsigned VeriVariable::HasUnpackedDimensions() const { return OwnOrTypeUnpacked(this, _dimensions); }

unsigned VeriVariable::IsScalar() const { return OwnAndTypeScalar(this, _dimensions); }

void VeriVariable::SetDir(unsigned token)
{
    _flags = (_flags & ~(7u << 10)) | (DirectionCode(token) << 10);
}

unsigned VeriVariable::GetDir() const { return DirectionToken((_flags >> 10) & 7u); }

unsigned VeriVariable::IsInterfacePort() const
{
    if (!IsPort()) return 0;
    VeriDataType *data_type = GetEffectiveDataType();
    if (!data_type) return 0;
    if (GetDir() == VERI_INTERFACE) return 1;
    if (data_type->GetTypeKeyword() == VERI_INTERFACE) {
        VeriIdDef *type_id = data_type->GetId();
        return type_id && type_id->IsClassOrInterfaceType() ? 0 : 1;
    }
    VeriName *type_name = data_type->GetTypeName();
    if (!type_name) return 0;
    VeriIdDef *type_id = type_name->GetId();
    if (!type_id) {
        // An unresolved type name: an interface of the work library by that name (the
        // prefix's name for intf.modport).
        const VeriExpression *unit_name = type_name->IsHierarchicalName() && type_name->GetPrefix()
                                              ? type_name->GetPrefix()
                                              : type_name;
        VeriLibrary *library = veri_file::GetWorkLibrary();
        VeriModule *unit = library && unit_name->GetName() ? library->GetModule(unit_name->GetName(), 1, 0) : nullptr;
        return unit && unit->IsInterface() ? 1 : 0;
    }
    return Guarded(this, 0u, [type_id] {
        return type_id->IsInterfaceId() || type_id->IsModportId() || type_id->IsInterfaceInstance() ||
                       type_id->IsInterfacePort()
                   ? 1u
                   : 0u;
    });
}

VeriFunctionId::VeriFunctionId(char *name)
    : VeriVariable(name), _scope(nullptr), _decl(nullptr), _function_flags(0)
{
    if (IsSystemVerilog()) _function_flags = GetSystemFunctionId(_name) & 0x3fffffffu;
}

VeriFunctionId::~VeriFunctionId()
{
    CutRegionLinks(_scope, _decl, this);
}

VeriTypeId::VeriTypeId(char *name, VeriRange *dimensions)
    : VeriVariable(name, dimensions), _scope(nullptr), _decl(nullptr), _type_flags(0),
      _decl_library_name(nullptr), _decl_unit_name(nullptr)
{
}

// Each answer is kept on its own (asking for all three at each link would ask the next link
// three times): 'kept' holds the answers of the present epoch. An answer cut short (a cycle,
// the depth limit) or asked while some value changed is not kept.
namespace {

// With 'table' the answer also follows the table of given parameter values: bits 'table_bits'
// are dropped when its generation moves on.
constexpr unsigned table_bits = 16u | 32u;

template <class Result, class Query>
Result KeepAnswer(unsigned &epoch, unsigned &kept, unsigned bit, Result &slot, Query query, unsigned long *table = nullptr)
{
    const unsigned now = VeriParamId::ValuesEpoch();
    if (epoch != now) epoch = now, kept = 0;
    const unsigned long given = table ? VeriParamValueTable::Generation() : 0;
    if (table && *table != given) *table = given, kept &= ~table_bits;
    if (kept & bit) return slot;
    const unsigned refusals = VeriIdUtil::guard_refusals;
    Result result = query();
    if (refusals != VeriIdUtil::guard_refusals || now != VeriParamId::ValuesEpoch()) return result;
    if (table && given != VeriParamValueTable::Generation()) return result;
    slot = result;
    kept |= bit;
    return result;
}

} // namespace

unsigned VeriTypeId::KeptDimensionCount(unsigned packed) const
{
    if (packed) return KeepAnswer(_kept_epoch, _kept, 1u, _packed_count, [this] { return PackedDimensionCount(); });
    return KeepAnswer(_kept_epoch, _kept, 2u, _unpacked_count, [this] { return DimensionCount(); });
}

VeriDataType *VeriTypeId::KeptActualDataType() const
{
    return KeepAnswer(_kept_epoch, _kept, 4u, _actual_type, [this] { return GetActualDataType(); });
}

unsigned VeriTypeId::KeptVirtualInterface(const VeriTypeRef *ref, unsigned (*ask)(const VeriTypeRef *)) const
{
    return KeepAnswer(_kept_epoch, _kept, 8u, _virtual_interface, [ref, ask] { return ask(ref); });
}

unsigned VeriTypeId::KeptUnpackedDimensions() const
{
    return KeepAnswer(_kept_epoch, _kept, 16u, _has_unpacked, [this] { return HasUnpackedDimensions(); }, &_kept_table);
}

unsigned VeriTypeId::KeptSigned(const VeriTypeRef *ref, unsigned (*ask)(const VeriTypeRef *)) const
{
    return KeepAnswer(_kept_epoch, _kept, 32u, _signed, [ref, ask] { return ask(ref); }, &_kept_table);
}

VeriTypeId::~VeriTypeId()
{
    CutRegionLinks(_scope, _decl, this);
    Strings::free(_decl_library_name);
    Strings::free(_decl_unit_name);
}

unsigned VeriTypeId::IsClassOrInterfaceType() const { return _decl && _decl->IsClass() ? 1 : 0; }

unsigned VeriTypeId::IsCovergroupType() const { return GetType() == VERI_COVERGROUP; }

VeriClockingId::VeriClockingId(char *name) : VeriVariable(name), _scope(nullptr), _decl(nullptr), _is_default(0) {}

VeriClockingId::~VeriClockingId()
{
    CutRegionLinks(_scope, _decl, this);
}

VeriNamedPort::VeriNamedPort(char *name, VeriExpression *port_expr) : VeriVariable(name), _port_expr(port_expr) {}

VeriNamedPort::~VeriNamedPort()
{
    DeleteNode(_port_expr);
    _port_expr = nullptr;
}

VeriSeqPropertyFormal::VeriSeqPropertyFormal(char *name, VeriRange *dimensions)
    : VeriVariable(name, dimensions), _actual_type(nullptr)
{
}

VeriSeqPropertyFormal::~VeriSeqPropertyFormal() { _actual_type = nullptr; }

unsigned VeriSeqPropertyFormal::HasConstantActual() const
{
    return Guarded(this, 0u, [this] {
        const VeriExpression *actual = _actual_type ? _actual_type : GetInitialValue();
        if (!actual) return 0u;
        if (actual->IsConstExpr()) return 1u;
        // A formal passed on as the actual of another formal.
        const VeriIdDef *id = actual->GetId();
        return id && id->IsSeqPropertyFormal() ? id->HasConstantActual() : 0u;
    });
}

VeriCoverageSpecId::VeriCoverageSpecId(char *name) : VeriVariable(name), _scope(nullptr), _decl(nullptr) {}

VeriCoverageSpecId::~VeriCoverageSpecId()
{
    CutRegionLinks(_scope, _decl, this);
}

VeriDataType *VeriCoverageSpecId::GetEffectiveDataType() const
{
    if (_data_type) return _data_type;
    // The type of the coverpoint's 'item'.
    VeriIdDef *item = _scope ? _scope->FindLocal("item") : nullptr;
    if (!item || item == this) return nullptr;
    return Guarded(this, (VeriDataType *)nullptr, [item] { return item->GetEffectiveDataType(); });
}

VeriAmsBranchId::VeriAmsBranchId(char *name, VeriRange *dimensions)
    : VeriVariable(name, dimensions), _branch_decl(nullptr)
{
}

// ---- VeriParamId ----

VeriParamId::VeriParamId(char *name)
    : VeriIdDef(name), _data_type(nullptr), _dimensions(nullptr), _initial_value(nullptr), _param_flags(0),
      _scope_value(nullptr), _actual_type(nullptr), _constraint(nullptr), _value_ranges(nullptr),
      _decl_library_name(nullptr), _decl_unit_name(nullptr)
{
}

VeriParamId::~VeriParamId()
{
    // An enum literal leaves its enum's identifier list and name map, so that no lookup
    // finds it once it is gone.
    LeaveEnum(_data_type, this);
    _data_type = nullptr;
    _actual_type = nullptr;
    DeleteNode(_dimensions);
    DeleteNode(_initial_value);
    DeleteNode(_scope_value);
    DeleteNode(_constraint);
    _dimensions = nullptr;
    _initial_value = nullptr;
    _scope_value = nullptr;
    _constraint = nullptr;
    DeleteNodeArray(_value_ranges);
    _value_ranges = nullptr;
    Strings::free(_decl_library_name);
    Strings::free(_decl_unit_name);
    delete _value_type;
    _value_type = nullptr;
}

unsigned VeriParamId::IsEnumLiteral() const
{
    if (GetKind()) return 0;
    VeriDataType *data_type = GetEffectiveDataType();
    Map *names = data_type && data_type->IsEnum() ? data_type->GetEnumLiterals() : nullptr;
    if (!names || !_name) return 0;
    for (MapItem *item = names->GetItem(_name); item; item = names->GetNextSameKeyItem(item))
        if (item->Value() == this) return 1;
    return 0;
}

VeriDataType *VeriParamId::GetEffectiveDataType() const
{
    if (!_data_type) return nullptr;
    if (!IsTypeParam()) return _data_type;
    if (_actual_type && _actual_type->AsDataType()) return _actual_type->AsDataType();
    if (_initial_value && _initial_value->AsDataType()) return _initial_value->AsDataType();
    return _data_type;
}

VeriDataType *VeriParamId::GetActualDataType() const
{
    return Guarded(this, (VeriDataType *)nullptr,
                   [this] { return _data_type ? _data_type->GetActualDataType() : nullptr; });
}

void VeriParamId::SetKind(unsigned token)
{
    _param_flags = (_param_flags & ~0xfffu) | (token & 0xfffu);
    if (token == VERI_LOCALPARAM && !_initial_value && !IsGenerateLoopIndexParam())
        Error("localparam '%s' cannot be declared without a default value", _name ? _name : "");
}

void VeriParamId::SetDimensions(VeriRange *dimensions)
{
    if (!dimensions || dimensions == _dimensions) return;
    delete _dimensions;
    _dimensions = dimensions;
    ValuesChanged();
    MarkUnpacked(_dimensions);
    CheckUnpackedDimensions(_dimensions);
}

VeriExpression *VeriParamId::TakeInitialValue()
{
    VeriExpression *value = _initial_value;
    _initial_value = nullptr;
    ValuesChanged();
    return value;
}

void VeriParamId::SetGenerateLoopIndexParam(unsigned flag)
{
    _param_flags = flag ? (_param_flags | (1u << 29)) : (_param_flags & ~(1u << 29));
}

void VeriParamId::ResetDataType()
{
    SetType(0);
    _data_type = nullptr;
}

void VeriParamId::RemoveDataType(const VeriDataType *data_type)
{
    if (data_type && data_type == _data_type) ResetDataType();
}

// The dimension queries of a parameter answer from its own dimensions and its effective
// data type, like those of a variable.
unsigned VeriParamId::DimensionCount() const { return OwnAndTypeDimensionCount(this, _dimensions); }

unsigned VeriParamId::PackedDimensionCount() const { return TypePackedDimensionCount(this); }

unsigned VeriParamId::CollectDimensions(Array *dimensions) const
{
    return CollectOwnAndTypeDimensions(this, _dimensions, dimensions);
}

VeriRange *VeriParamId::GetDimensionAt(unsigned level) const
{
    return OwnOrTypeDimensionAt(this, _dimensions, level);
}

unsigned VeriParamId::HasUnpackedDimensions() const { return OwnOrTypeUnpacked(this, _dimensions); }

unsigned VeriParamId::IsScalar() const { return OwnAndTypeScalar(this, _dimensions); }

void VeriParamId::SetRecursionGuard()
{
    if (!IsTypeParam()) {
        _param_flags |= 1u << 28;
        return;
    }
    if (!type_param_guards) type_param_guards = new Map(POINTER_HASH, 2);
    const void *current = _actual_type ? (const void *)_actual_type : (const void *)_initial_value;
    type_param_guards->Insert(this, current, 0, 1);
}

void VeriParamId::ClearRecursionGuard()
{
    if (!IsTypeParam()) {
        _param_flags &= ~(1u << 28);
        return;
    }
    // Of the parameter's marks (newest first) the last one found goes.
    MapItem *last_item = nullptr;
    for (MapItem *item = type_param_guards ? type_param_guards->GetItem(this) : nullptr; item;
         item = type_param_guards->GetNextSameKeyItem(item))
        last_item = item;
    DRAVIK_ASSERT(last_item);
    if (last_item) type_param_guards->RemoveItem(last_item);
}

unsigned VeriParamId::HasRecursionGuard() const
{
    if (!IsTypeParam()) return (_param_flags >> 28) & 1;
    if (!type_param_guards) return 0;
    const void *current = _actual_type ? (const void *)_actual_type : (const void *)_initial_value;
    for (MapItem *item = type_param_guards->GetItem(this); item; item = type_param_guards->GetNextSameKeyItem(item))
        if (item->Value() == current) return 1;
    return 0;
}

// ---- Design-unit identifiers ----

VeriModuleId::VeriModuleId(char *name) : VeriIdDef(name), _scope(nullptr), _module(nullptr), _unit_flags(0) {}

VeriModuleId::~VeriModuleId()
{
    CutRegionLinks(_scope, _module, this);
}

VeriModuleItem *VeriModuleId::GetModuleItem() const { return _module; }

void VeriModuleId::SetModuleItem(VeriModuleItem *item)
{
    SetModule(item && item->IsModule() ? static_cast<VeriModule *>(item) : nullptr);
}

unsigned VeriModuleId::IsCompilationUnitId() const { return _module && _module->IsCompilationUnit() ? 1 : 0; }

unsigned VeriModuleId::IsInterfaceId() const { return _module && _module->IsInterface() ? 1 : 0; }

void VeriModuleId::SetModule(VeriModule *module)
{
    if (module != _module) VeriScope::LinksChanged();
    _module = module;
}

unsigned VeriModuleId::IsUnitIdOfPackage() const
{
    if (_unit_flags & 2u) return 1;
    return _module && _module->IsPackage() ? 1 : 0;
}

unsigned VeriInterfaceId::GetType() const { return VERI_INTERFACE; }

VeriInterfaceId::~VeriInterfaceId()
{
    delete _member_map;
    _member_map = nullptr;
}

// ---- Task identifiers ----

VeriTaskId::VeriTaskId(char *name) : VeriIdDef(name), _scope(nullptr), _decl(nullptr), _task_flags(0) {}

VeriTaskId::~VeriTaskId()
{
    CutRegionLinks(_scope, _decl, this);
}

VeriExternForkjoinTaskId::~VeriExternForkjoinTaskId()
{
    if (!_implementations) return;
    for (unsigned i = 0; i < _implementations->Size(); i++) {
        VeriModuleItem *implementation = static_cast<VeriModuleItem *>(_implementations->At(i));
        if (!implementation) continue;
        implementation->ResetId();
        ReleaseOwnedScope(implementation->LocalScope(), this);
    }
    delete _implementations;
    _implementations = nullptr;
}

void VeriExternForkjoinTaskId::AddTaskImplementation(VeriModuleItem *task_decl)
{
    if (!task_decl) return;
    if (!_implementations) _implementations = new Array(1);
    _implementations->InsertLast(task_decl);
}

// ---- VeriInstId ----

void VeriInstId::SetDimensions(VeriRange *dimensions)
{
    if (!dimensions || dimensions == _dimensions) return;
    delete _dimensions;
    _dimensions = dimensions;
    MarkUnpacked(_dimensions);
}

VeriInstId::VeriInstId(char *name, VeriRange *dimensions, Array *port_connects)
    : VeriIdDef(name), _dimensions(dimensions), _port_connects(port_connects ? port_connects->Size() : 1),
      _instantiation(nullptr), _scope_value(nullptr), _inst_flags(0), _constraint(nullptr)
{
    if (port_connects) {
        _port_connects.Append(port_connects);
        delete port_connects;
    }
    // 'm u()' has no connections.
    if (_port_connects.Size() == 1) {
        VeriExpression *only = static_cast<VeriExpression *>(_port_connects.At(0));
        if (!only || only->IsPortOpen()) {
            _port_connects.Remove(0);
            delete only;
        }
    }

    unsigned ordered_seen = 0, named_seen = 0, dot_stars = 0, mixed = 0;
    const VeriExpression *last_open = nullptr;
    for (unsigned i = 0; i < _port_connects.Size(); i++) {
        const VeriExpression *connection = static_cast<VeriExpression *>(_port_connects.At(i));
        if (!connection) continue;
        if (connection->IsPortOpen()) {
            last_open = connection;
        } else if (connection->GetNamedFormal()) {
            named_seen = 1;
        } else if (connection->IsDotStar()) {
            named_seen = 1;
            dot_stars++;
        } else {
            ordered_seen = 1;
        }
        if (ordered_seen && named_seen) {
            Error("port connections cannot be mixed ordered and named");
            if (last_open) last_open->Error("extra comma in port association list is not allowed");
            mixed = 1;
            break;
        }
        if (dot_stars > 1) Warning(".* token can only appear at most once in port list");
    }
    if (!mixed && named_seen && last_open) last_open->Error("extra comma in port association list is not allowed");

    for (VeriRange *range = _dimensions; range; range = range->GetNext()) {
        range->SetUnpackedDimension();
        if (!range->IsDynamicRange() && !range->IsAssociative() && !range->HasDollar()) continue;
        char *text = range->PrettyPrintToString();
        range->Error("illegal range [%s] in array instance '%s'", text ? text : "", _name ? _name : "");
        Strings::free(text);
    }
}

unsigned VeriInstId::DimensionCount() const { return CountRanges(_dimensions); }

unsigned VeriInstId::CollectDimensions(Array *dimensions) const
{
    return dimensions ? AppendRanges(_dimensions, dimensions) : 0;
}

VeriRange *VeriInstId::GetDimensionAt(unsigned level) const { return RangeAt(_dimensions, level); }

VeriInstId::~VeriInstId()
{
    DeleteNode(_dimensions);
    _dimensions = nullptr;
    for (unsigned i = 0; i < _port_connects.Size(); i++) delete static_cast<VeriExpression *>(_port_connects.At(i));
    _port_connects.Reset();
    DeleteNode(_scope_value);
    DeleteNode(_constraint);
    _scope_value = nullptr;
    _constraint = nullptr;
    _instantiation = nullptr;
}

// ---- Blocks, labels, genvars, lets, modports ----

VeriBlockId::VeriBlockId(char *name)
    : VeriIdDef(name), _scope(nullptr), _decl(nullptr), _scope_value(nullptr), _constraint(nullptr),
      _block_flags(0), _original_name(nullptr)
{
}

VeriBlockId::~VeriBlockId()
{
    CutRegionLinks(_scope, _decl, this);
    DeleteNode(_scope_value);
    DeleteNode(_constraint);
    _scope_value = nullptr;
    _constraint = nullptr;
    Strings::free(_original_name);
    _original_name = nullptr;
}

void VeriBlockId::SetOriginalName(const char *name)
{
    Strings::free(_original_name);
    _original_name = Strings::dup(name);
}

namespace {
// The regions of labels whose deletion waits for the label region being deleted.
Array *waiting_label_scopes = nullptr;
unsigned deleting_label_scope = 0;
} // namespace

VeriLabelId::~VeriLabelId()
{
    // A statement still labelled by this one (its owner's scope goes first) lets go of it; a
    // region of the statement's own stays with the statement, which deletes it.
    VeriModuleItem *item = GetModuleItem();
    if (item && item->IsStatement() && item->GetLabel() == this) item->DetachBeforePostponedDeletion();
    VeriScope *scope = _local_scope;
    _local_scope = nullptr;
    if (!scope || scope->Owner() != this) return;
    if (_scope == scope) _scope = nullptr;
    // A label's region may declare the label of a block inside it, and so on: deeply nested,
    // the regions are deleted one after the other, not inside one another. A waiting region
    // has left its upper one already and loses its owner, which goes now.
    if (deleting_label_scope) {
        scope->SetOwner(nullptr);
        if (!waiting_label_scopes) waiting_label_scopes = new Array(16);
        waiting_label_scopes->InsertLast(scope);
        return;
    }
    deleting_label_scope = 1;
    delete scope;
    while (waiting_label_scopes && waiting_label_scopes->Size()) delete static_cast<VeriScope *>(waiting_label_scopes->RemoveLast());
    delete waiting_label_scopes;
    waiting_label_scopes = nullptr;
    deleting_label_scope = 0;
}

VeriGenVarId::VeriGenVarId(char *name)
    : VeriIdDef(name), _initial_value(nullptr), _scope_value(nullptr), _constraint(nullptr)
{
}

VeriGenVarId::~VeriGenVarId()
{
    DeleteNode(_initial_value);
    DeleteNode(_scope_value);
    DeleteNode(_constraint);
    _initial_value = nullptr;
    _scope_value = nullptr;
    _constraint = nullptr;
}

VeriLetId::VeriLetId(char *name) : VeriIdDef(name), _scope(nullptr), _decl(nullptr), _let_flags(0) {}

VeriLetId::~VeriLetId()
{
    CutRegionLinks(_scope, _decl, this);
}

VeriModportId::VeriModportId(char *name) : VeriIdDef(name), _scope(nullptr), _decl(nullptr), _member_map(nullptr) {}

unsigned VeriModportId::GetType() const { return VERI_MODPORT; }

VeriModportId::~VeriModportId()
{
    CutRegionLinks(_scope, _decl, this);
    delete _member_map;
    _member_map = nullptr;
}

// ---- Operators, productions, coverage options, patterns, prototypes ----

VeriOperatorId::VeriOperatorId(unsigned oper_token)
    : VeriIdDef(Strings::dup(PrintToken(oper_token))), _operator_token(static_cast<int>(oper_token)), _decl(nullptr)
{
}

VeriOperatorId::~VeriOperatorId() { _decl = nullptr; }

VeriProductionId::VeriProductionId(char *name) : VeriIdDef(name), _production(nullptr) {}

VeriProductionId::~VeriProductionId()
{
    VeriProduction *production = _production;
    _production = nullptr;
    if (production && production->GetId() == this) production->ResetId();
}

VeriCovgOptionId::VeriCovgOptionId(char *name) : VeriIdDef(name), _type_or_value(nullptr) {}

VeriCovgOptionId::~VeriCovgOptionId()
{
    DeleteNode(_type_or_value);
    _type_or_value = nullptr;
}

void VeriCovgOptionId::SetDataTypeOrValue(VeriTreeNode *node)
{
    if (node == _type_or_value) return;
    delete _type_or_value;
    _type_or_value = node;
}

namespace {

// The data type a coverage option or pattern variable holds, when it holds one (the node
// is the data type or a typed expression).
VeriDataType *HeldDataType(VeriTreeNode *type_or_value)
{
    return type_or_value ? static_cast<VeriExpression *>(type_or_value)->AsDataType() : nullptr;
}

} // namespace

VeriDataType *VeriCovgOptionId::GetEffectiveDataType() const { return HeldDataType(_type_or_value); }

VeriPatternId::VeriPatternId(char *name, VeriTreeNode *type_or_value)
    : VeriIdDef(name), _type_or_value(type_or_value), _dimensions(nullptr)
{
}

VeriPatternId::~VeriPatternId()
{
    DeleteNode(_type_or_value);
    DeleteNode(_dimensions);
    _type_or_value = nullptr;
    _dimensions = nullptr;
}

void VeriPatternId::SetDataTypeOrValue(VeriTreeNode *node)
{
    if (node == _type_or_value) return;
    delete _type_or_value;
    _type_or_value = node;
}

VeriDataType *VeriPatternId::GetEffectiveDataType() const { return HeldDataType(_type_or_value); }

unsigned VeriPatternId::DimensionCount() const
{
    VeriDataType *data_type = GetEffectiveDataType();
    return CountRanges(_dimensions) + (data_type ? data_type->UnpackedDimensionCount() : 0);
}

unsigned VeriPatternId::PackedDimensionCount() const
{
    VeriDataType *data_type = GetEffectiveDataType();
    return data_type ? data_type->PackedDimensionCount() : 0;
}

VeriRange *VeriPatternId::GetDimensionAt(unsigned level) const
{
    return DimensionAt(_dimensions, GetEffectiveDataType(), level);
}

VeriPrototypeId::VeriPrototypeId(char *name) : VeriIdDef(name), _proto_flags(0), _proto_node(nullptr), _actual_id(nullptr) {}

VeriPrototypeId::VeriPrototypeId(VeriExpression *proto_node)
    : VeriIdDef(Strings::dup(proto_node ? proto_node->GetName() : nullptr)), _proto_flags(0), _proto_node(proto_node),
      _actual_id(nullptr)
{
}

VeriExpression *VeriPrototypeId::GetPrototypeExpression() const { return static_cast<VeriExpression *>(_proto_node); }

VeriPrototypeId::~VeriPrototypeId()
{
    DeleteNode(_proto_node);
    _proto_node = nullptr;
    _actual_id = nullptr;
}

void VeriPrototypeId::SetDir(unsigned token) { _proto_flags = (_proto_flags & ~7u) | DirectionCode(token); }

unsigned VeriPrototypeId::GetDir() const { return DirectionToken(_proto_flags & 7u); }

unsigned VeriAmsDisciplineId::IsContinuousDiscipline() const
{
    const VeriAmsDiscipline *discipline = _discipline && _discipline->GetClassId() == ID_VeriAmsDiscipline
                                              ? static_cast<const VeriAmsDiscipline *>(_discipline)
                                              : nullptr;
    const Array *items = discipline ? discipline->GetDisciplineItems() : nullptr;
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriAmsDisciplineItem *item = static_cast<const VeriAmsDisciplineItem *>(items->At(i));
        if (item && item->IsDomainBinding()) return item->GetDomainKind() == VERI_CONTINUOUS ? 1 : 0;
    }
    return 1;
}

// ---- Extern declarations of units ----

VeriModule *VeriIdDef::FindExternDeclaration() const
{
    // Nested units would each walk all the scopes around them (quadratic in the depth).
    if (!VeriModuleItem::ExternUnitSeen()) return nullptr;
    VeriScope *scope = LocalScope();
    if (!scope || !_name || !IsModuleId()) return nullptr;
    for (VeriScope *s = scope->Upper(); s; s = s->Upper()) {
        VeriModule *unit = s->FindLocalExternUnit(_name);
        if (unit && unit->GetId() != this) return unit;
    }
    LineFileWord lf = Linefile();
    VeriLibrary *library = veri_file::GetWorkLibrary(lf ? LineFile::GetFileName(lf) : nullptr);
    VeriModule *unit = library ? library->GetExternModule(_name, 1, 0) : nullptr;
    return unit && unit->GetId() != this ? unit : nullptr;
}
