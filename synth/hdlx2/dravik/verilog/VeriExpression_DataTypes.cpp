// Data-type expressions: written types, net data types, type references, structures and
// unions, enumerations and type operators, with their data-type queries.
#include <ostream>

#include "Array.h"
#include "KernelAssert.h"
#include "Map.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriConstraint.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriId_Util.h"
#include "VeriMisc.h"
#include "VeriModuleItem.h"
#include "VeriResolve_Util.h"
#include "VeriScope.h"
#include "VeriTokens.h"

namespace {

unsigned ConsiderExplicitSignedness()
{
    // The setting is read anew on each call, so a change takes effect at once, and any nonzero
    // value counts as 1. The sign queries of type references and structures use it to treat a type
    // with ranges as unsigned.
    return RuntimeVariables::GetInt("verilog_consider_explicitly_specified_signedness") ? 1 : 0;
}

// The ranges of a chain, the packed ones (unpacked: the unpacked ones).
unsigned CountRanges(const VeriRange *ranges, unsigned unpacked)
{
    // The whole chain is walked because packed and unpacked ranges may be mixed in it. A null
    // chain counts 0.
    unsigned count = 0;
    for (const VeriRange *range = ranges; range; range = range->GetNext())
        if ((range->IsUnpackedDimension() ? 1u : 0u) == unpacked) count++;
    return count;
}

// Range n of a chain in chain order, or null.
VeriRange *ChainRangeAt(VeriRange *ranges, unsigned n, unsigned *length)
{
    // The walk goes on after the match so that *length is the full length. For a chain of two and
    // n = 3 the result is null and *length is 2, which lets the caller continue with n - 2 in the
    // next type.
    unsigned i = 0;
    VeriRange *found = nullptr;
    for (VeriRange *range = ranges; range; range = range->GetNext(), i++)
        if (i == n) found = range;
    if (length) *length = i;
    return found;
}

// Dimension n numbering the packed ranges first, then the unpacked ones, each in chain order;
// *count receives the number of ranges.
VeriRange *DimensionOfChain(VeriRange *ranges, unsigned n, unsigned *count)
{
    // Two passes over one chain give the numbering. For packed [7:0], unpacked [0:3], packed
    // [1:0], the first pass numbers [7:0] as 0 and [1:0] as 1, and the second numbers [0:3] as 2.
    unsigned i = 0;
    VeriRange *found = nullptr;
    for (unsigned unpacked = 0; unpacked < 2; unpacked++)
        for (VeriRange *range = ranges; range; range = range->GetNext()) {
            if ((range->IsUnpackedDimension() ? 1u : 0u) != unpacked) continue;
            // The counter advances on each range of the wanted kind, found or not, so it ends as
            // the total that *count reports.
            if (i++ == n) found = range;
        }
    if (count) *count = i;
    return found;
}

unsigned AppendChain(VeriRange *ranges, Array *dimensions)
{
    // The array only borrows the ranges, which stay owned by their chain. The result is the size
    // of the whole array: adding a chain of three to an array that already holds two returns 5.
    for (VeriRange *range = ranges; range; range = range->GetNext()) dimensions->InsertLast(range);
    return dimensions->Size();
}

} // namespace

// ---- VeriDataType ----

unsigned VeriDataType::_virtual_interfaces_marked = 0;

VeriDataType::VeriDataType(unsigned type, unsigned signing, VeriRange *dimensions)
    : _type(type & 0xfffu), _signing(signing & 0x7fffu), _is_virtual_interface(0), _type_word_bit28(0),
      _type_implied(0), _from_vhdl(0), _type_word_bit31(0), _dimensions(dimensions)
{
    // Only a warning: the unsigned mark is stored all the same. The test uses the argument as
    // passed, while the field keeps its low 15 bits and the type token its low 12, so tokens must
    // not exceed 4095.
    if (!IsSystemVerilog() && signing == VERI_UNSIGNED)
        Warning("keyword '%s' is not allowed here in this mode of Verilog", PrintToken(VERI_UNSIGNED));
}

VeriDataType::~VeriDataType()
{
    DeleteChild(_dimensions);
    _dimensions = nullptr;
}

// Answers whether the type as a whole is unpacked. Types such as real, string and event are so
// without any range; other types are only if their chain holds an unpacked range.
unsigned VeriDataType::IsUnpackedDimension() const
{
    switch (_type) {
    case VERI_EVENT:
    case VERI_REAL:
    case VERI_REALTIME:
    case VERI_STRING:
    case VERI_SHORTREAL:
    case VERI_CHANDLE:
    case VERI_WREAL: return 1;
    default: return UnpackedDimensionCount() ? 1 : 0;
    }
}

unsigned VeriDataType::PackedDimensionCount() const { return CountRanges(_dimensions, 0); }

unsigned VeriDataType::UnpackedDimensionCount() const { return CountRanges(_dimensions, 1); }

unsigned VeriDataType::IsSignedExpr() const
{
    // A written signing keyword wins over the type's default: byte alone answers 1, byte unsigned
    // answers 0, and a type outside the list below is unsigned until marked signed.
    if (_signing == VERI_SIGNED) return 1;
    if (_signing == VERI_UNSIGNED) return 0;
    switch (_type) {
    case VERI_INTEGER:
    case VERI_REAL:
    case VERI_REALTIME:
    case VERI_BYTE:
    case VERI_INT:
    case VERI_LONGINT:
    case VERI_SHORTINT:
    case VERI_SHORTREAL: return 1;
    default: return 0;
    }
}

unsigned VeriDataType::SetDecls(Array *decls)
{
    // A plain type has no place for member declarations, so it consumes the array and returns 0.
    // The caller must not use the array after the call.
    DeleteNodeArray(decls);
    return 0;
}

unsigned VeriDataType::IsIntegerType() const { return _type == VERI_INTEGER; }

unsigned VeriDataType::IsInterconnectType() const { return _type == VERI_INTERCONNECT; }

// The width of one element, before any range is applied. An implicit type, such as a bare [7:0],
// has no type token and counts as one bit per element.
unsigned VeriDataType::BaseWidth() const { return _type ? GetBuiltInTypeSize(_type) : 1; }

unsigned VeriDataType::IsNet() const { return IsNetToken(_type); }

VeriRange *VeriDataType::GetDimensionAt(unsigned n) const { return DimensionOfChain(_dimensions, n, nullptr); }

unsigned VeriDataType::CollectDimensions(Array *dimensions) const
{
    // The result is the array's total size, including what it held before; a null array gives 0.
    return dimensions ? AppendChain(_dimensions, dimensions) : 0;
}

VeriModuleItem *VeriDataType::GetTypeDeclaration() const
{
    const VeriIdDef *id = GetId();
    return id ? id->GetModuleItem() : nullptr;
}

// An implicit type has a sign or ranges but no type token. With none of the three the answer is 0,
// since nothing was written at all.
unsigned VeriDataType::IsImplicitType() const { return !_type && (_signing || _dimensions) ? 1 : 0; }

unsigned VeriDataType::IsUntyped() const { return _type == VERI_UNTYPED; }

void VeriDataType::SetDimensions(VeriRange *dimensions)
{
    if (!dimensions || dimensions == _dimensions) return;
    // Dimensions may be attached only to a type that has none. A caller that wants to replace or
    // extend them first calls TakeDimensions, as the conversion of type names does.
    DRAVIK_ASSERT(!_dimensions);
    if (_dimensions) {
        // The type takes ownership even when it refuses the chain: the new ranges are freed and
        // the existing ones kept.
        DeleteChild(dimensions);
        return;
    }
    _dimensions = dimensions;
}

VeriRange *VeriDataType::TakeDimensions()
{
    VeriRange *dimensions = _dimensions;
    // The field is cleared because the caller now owns the chain; otherwise the destructor would
    // free it a second time.
    _dimensions = nullptr;
    return dimensions;
}

// Unlike SetDimensions this merges with ranges that are already there. It also takes ownership,
// and null or the type's own chain changes nothing.
void VeriDataType::AddDimensions(VeriRange *dimensions)
{
    if (!dimensions || dimensions == _dimensions) return;
    if (!_dimensions) {
        _dimensions = dimensions;
        return;
    }
    // Only the first range of each chain decides the case. If either is unpacked, the new ranges
    // go to the end of the chain.
    if (_dimensions->IsUnpackedDimension() || dimensions->IsUnpackedDimension()) {
        _dimensions->Append(dimensions);
    } else {
        // Both packed: the new ranges are the outer ones.
        dimensions->Append(_dimensions);
        // The new chain becomes the head: adding [3:0] to a type with [7:0] gives [3:0][7:0].
        _dimensions = dimensions;
    }
}

// ---- VeriNetDataType ----

VeriNetDataType::VeriNetDataType(unsigned net_type, VeriDataType *data_type)
    : VeriDataType(net_type, 0, nullptr), _data_type(data_type)
{
    // The error is only a report. The data type is still stored, so it is freed by the destructor
    // and still answers the queries below.
    if (_data_type && net_type == VERI_INTERCONNECT) Error("generic interconnect must not specify any data type");
}

VeriNetDataType::~VeriNetDataType()
{
    DeleteChild(_data_type);
    _data_type = nullptr;
}

// The constructor gives the base no ranges and no sign, so questions about shape and sign go to
// the data type. A net without one answers 0.
unsigned VeriNetDataType::IsUnpackedDimension() const { return _data_type ? _data_type->IsUnpackedDimension() : 0; }

unsigned VeriNetDataType::PackedDimensionCount() const { return _data_type ? _data_type->PackedDimensionCount() : 0; }

unsigned VeriNetDataType::UnpackedDimensionCount() const
{
    return _data_type ? _data_type->UnpackedDimensionCount() : 0;
}

unsigned VeriNetDataType::IsSignedExpr() const { return _data_type ? _data_type->IsSignedExpr() : 0; }

VeriScope *VeriNetDataType::GetStructScope() const { return _data_type ? _data_type->GetStructScope() : nullptr; }

unsigned VeriNetDataType::IsStructType() const { return _data_type ? _data_type->IsStructType() : 0; }

unsigned VeriNetDataType::IsUnionType() const { return _data_type ? _data_type->IsUnionType() : 0; }

unsigned VeriNetDataType::IsIntegerType() const { return _data_type ? _data_type->IsIntegerType() : 0; }

unsigned VeriDataType::HasDiscipline(unsigned continuous_only) const
{
    const VeriIdDef *discipline = GetDisciplineId();
    // With continuous_only at 0 any discipline counts; otherwise it must also be a continuous one.
    return discipline && (!continuous_only || discipline->IsContinuousDiscipline()) ? 1 : 0;
}

unsigned VeriNetDataType::HasDiscipline(unsigned continuous_only) const
{
    return _data_type ? _data_type->HasDiscipline(continuous_only) : 0;
}

// Here and in BaseWidth a net without a data type falls back to the base class, since 0 would be
// wrong as the width of a bare net.
unsigned VeriNetDataType::IsPacked() const { return _data_type ? _data_type->IsPacked() : VeriDataType::IsPacked(); }

unsigned VeriNetDataType::BaseWidth() const { return _data_type ? _data_type->BaseWidth() : VeriDataType::BaseWidth(); }

VeriIdDef *VeriNetDataType::FindMember(const char *name) const
{
    return _data_type ? _data_type->FindMember(name) : nullptr;
}

VeriScope *VeriNetDataType::GetMemberScope() const { return _data_type ? _data_type->GetMemberScope() : nullptr; }

Array *VeriNetDataType::GetEnumIds() const { return _data_type ? _data_type->GetEnumIds() : nullptr; }

VeriRange *VeriNetDataType::GetDimensionAt(unsigned n) const
{
    return _data_type ? _data_type->GetDimensionAt(n) : nullptr;
}

unsigned VeriNetDataType::CollectDimensions(Array *dimensions) const
{
    if (!dimensions) return 0;
    // With no data type nothing is added, but the size is still returned, because callers get the
    // array's total and not the number added.
    return _data_type ? _data_type->CollectDimensions(dimensions) : dimensions->Size();
}

VeriRange *VeriNetDataType::GetPackedDimensions() const
{
    return _data_type ? _data_type->GetPackedDimensions() : nullptr;
}

VeriName *VeriNetDataType::GetResolutionFunction() const
{
    return _data_type ? _data_type->GetResolutionFunction() : nullptr;
}

VeriIdDef *VeriNetDataType::GetDisciplineId() const { return _data_type ? _data_type->GetDisciplineId() : nullptr; }

// ---- VeriTypeRef ----

VeriTypeRef::VeriTypeRef(unsigned virtual_token, VeriName *type_name)
    : VeriDataType(0, 0, nullptr), _type_name(type_name), _virtual_token(virtual_token), _names_virtual_interface(0),
      _id(nullptr)
{
    // This form does not take the binding of the name, so _id is null until SetReferencedVariable
    // is called. Until then most queries answer null or 0.
    if (virtual_token) MarkVirtualInterface();
}

VeriTypeRef::VeriTypeRef(char *type_name, unsigned signing, VeriRange *dimensions)
    : VeriDataType(0, signing, dimensions), _type_name(new VeriIdRef(type_name)), _virtual_token(0),
      _names_virtual_interface(0), _id(nullptr)
{
}

VeriTypeRef::VeriTypeRef(VeriIdDef *id, unsigned signing, VeriRange *dimensions)
    : VeriDataType(0, signing, dimensions), _type_name(new VeriIdRef(id)), _virtual_token(0),
      _names_virtual_interface(0), _id(id)
{
}

VeriTypeRef::VeriTypeRef(VeriName *type_name, unsigned signing, VeriRange *dimensions)
    : VeriDataType(0, signing, dimensions), _type_name(type_name), _virtual_token(0),
      _names_virtual_interface(0), _id(type_name ? type_name->GetId() : nullptr)
{
}

VeriTypeRef::~VeriTypeRef()
{
    DeleteChild(_type_name);
    _type_name = nullptr;
    // The reference owns its name node but not the identifier, which is only forgotten here.
    _id = nullptr;
}

// No recursion mark is taken here, so a caller that follows the result further must have its own
// stop for cycles, as ContainsMember has with its set.
VeriDataType *VeriTypeRef::ReferencedType() const { return _id ? _id->GetEffectiveDataType() : nullptr; }

namespace {

// Asks the type a reference names, under the type identifier's recursion mark, so that
// a typedef cycle answers 'none'. Through a class specialisation (`C#(byte)::T`) the class
// parameters stand for the actuals while the question is asked. Each typedef of a chain
// is a level of the depth guard: a chain too deep for the stack is reported and answers 'none'.
template <class Result, class Query>
Result AskReferenced(const VeriTypeRef *ref, Result none, Query query, unsigned type_params_only = 0)
{
    VeriIdDef *id = ref->GetId();
    if (!id) return none;
    // The mark is tested first, so Enter is not called for a type already being asked and no Leave
    // is owed. Both refusals are counted; an unresolved reference is not.
    if (id->HasRecursionGuard() || !VeriResolve::Enter(ref)) {
        VeriIdUtil::guard_refusals++;
        return none;
    }
    // With typedefs a and b naming each other, asking a marks a, asks b, marks b and comes back to
    // a. The mark is found there, and 'none' travels back up.
    id->SetRecursionGuard();
    Result result = none;
    const VeriName *name = ref->GetTypeName();
    if (VeriParamBindings::Specialises(name)) {
        // The bindings must live until the query has returned, so they are declared in the same
        // block and end with it.
        VeriParamBindings bindings;
        name->ResolveSpecializationScope(bindings, type_params_only);
        if (VeriDataType *data_type = id->GetEffectiveDataType()) result = query(data_type);
    } else if (VeriDataType *data_type = id->GetEffectiveDataType()) {
        result = query(data_type);
    }
    // The mark and the guard level are given back on the single way out. A return added between
    // setting and clearing them would make later questions about this type answer 'none'.
    id->ClearRecursionGuard();
    VeriResolve::Leave();
    return result;
}

unsigned AskSigned(const VeriTypeRef *ref)
{
    // A named function instead of a lambda at the call, because IsSignedExpr both calls it
    // directly and passes it to KeptSigned.
    return AskReferenced(ref, 0u, [](VeriDataType *type) { return type->IsSignedExpr(); });
}

} // namespace

// A typedef keeps the answer, so that each link of a chain asks the one below it once.
unsigned VeriTypeRef::IsUnpackedDimension() const
{
    // An unresolved reference counts as packed. The cast on the next line is valid only because
    // the class id is tested first.
    if (!_id) return 0;
    return _id->GetClassId() == ID_VeriTypeId ? static_cast<const VeriTypeId *>(_id)->KeptUnpackedDimensions()
                                              : _id->HasUnpackedDimensions();
}

unsigned VeriTypeRef::GetType() const { return _id ? _id->GetType() : 0; }

Map *VeriTypeRef::GetEnumLiterals() const
{
    // The final 1 sets type_params_only for the class specialisation; the other questions leave it
    // at 0.
    return AskReferenced(
        this, (Map *)nullptr, [](VeriDataType *type) { return type->GetEnumLiterals(); }, 1);
}

const char *VeriTypeRef::GetName() const { return _type_name ? _type_name->GetName() : nullptr; }

// A typedef answers from its kept counts; other identifiers (type parameters, classes) ask.
unsigned VeriTypeRef::PackedDimensionCount() const
{
    // Without a binding only the ranges written on the reference itself can be counted.
    if (!_id) return CountRanges(_dimensions, 0);
    const unsigned named = _id->GetClassId() == ID_VeriTypeId ? static_cast<const VeriTypeId *>(_id)->KeptDimensionCount(1)
                                                               : _id->PackedDimensionCount();
    // Both levels add up: with a typedef of logic [7:0] named t, the reference t [3:0] has 1 + 1 =
    // 2 packed dimensions.
    return CountRanges(_dimensions, 0) + named;
}

unsigned VeriTypeRef::UnpackedDimensionCount() const
{
    // Only the named type is asked here; ranges written on the reference enter just the packed
    // count above.
    if (!_id) return 0;
    return _id->GetClassId() == ID_VeriTypeId ? static_cast<const VeriTypeId *>(_id)->KeptDimensionCount(0)
                                              : _id->DimensionCount();
}

VeriDataType *VeriTypeRef::GetActualDataType() const
{
    // The query is const, but the result may be this very node, handed out as a type the caller
    // can change.
    VeriTypeRef *self = const_cast<VeriTypeRef *>(this);
    // An unresolved virtual interface can still stand for itself; any other unresolved reference
    // has no actual type.
    if (!_id) return _is_virtual_interface ? self : nullptr;
    // Interface, modport and class types stay references.
    if (!_dimensions && !_id->GetDimensions() &&
        (_is_virtual_interface || _id->IsClassOrInterfaceType() || _id->IsInterfaceId() || _id->IsModportId()))
        return self;
    return _id->GetClassId() == ID_VeriTypeId ? static_cast<const VeriTypeId *>(_id)->KeptActualDataType()
                                              : _id->GetActualDataType();
}

unsigned VeriTypeRef::IsSignedExpr() const
{
    // The order of the tests matters: a keyword on the reference settles the sign before the named
    // type, its ranges or the runtime setting is looked at.
    if (_signing == VERI_SIGNED) return 1;
    if (_signing == VERI_UNSIGNED) return 0;
    // Ranges on the typedef's own identifier make it an array, as in typedef int t [4], and an
    // array has no sign.
    if (_id && _id->GetDimensions()) return 0;
    // With the setting on, ranges on the reference make the result unsigned even if the named type
    // is signed.
    if (ConsiderExplicitSignedness() && _dimensions) return 0;
    // A type parameter given a type for the elaboration under way has that type's sign.
    if (const VeriConstraint *given = _id && _id->IsTypeParam() ? VeriParamValueTable::GetConstraint(_id) : nullptr)
        return _dimensions ? 0 : given->IsSigned();
    // A type of an interface port or instance being elaborated (b.data_t).
    if (!_id && _type_name && elab_interface::TypeOf(_type_name)) return _dimensions ? 0 : _type_name->IsSignedExpr();
    // A typedef keeps the sign of the type it declares (one named with parameter values asks).
    if (!_id || _id->GetClassId() != ID_VeriTypeId || VeriParamBindings::Specialises(_type_name))
        return AskSigned(this);
    // Only a typedef named without parameter values gets here, so one kept answer fits all its
    // references. C#(byte)::T and C#(int)::T share an identifier yet may differ in sign, so they
    // are asked each time.
    return static_cast<const VeriTypeId *>(_id)->KeptSigned(this, AskSigned);
}

void VeriTypeRef::SetReferencedVariable(VeriIdDef *id)
{
    // Kept dimension counts of typedefs naming this type follow the new binding.
    if (id != _id) VeriParamId::ValuesChanged();
    _id = id;
    // The name node gets the same binding, so that asking the name or the reference for its
    // identifier gives one answer.
    if (_type_name) _type_name->SetReferencedVariable(id);
    // This must come after _id is stored, because it reads the new binding.
    NoteReferencedVirtualInterface();
}

// A user net type is recorded on its typedef identifier by the nettype declaration.
unsigned VeriTypeRef::IsNetType() const { return _id && _id->IsTypeIdFlag2() ? 1 : 0; }

unsigned VeriTypeRef::IsTagged() const
{
    return AskReferenced(this, 0u, [](VeriDataType *type) { return type->IsTagged(); });
}

unsigned VeriTypeRef::IsEnumType() const
{
    // Like its neighbours this passes the question along the typedef chain. The final type
    // answers, and a cycle or a missing binding gives 0.
    return AskReferenced(this, 0u, [](VeriDataType *type) { return type->IsEnumType(); });
}

unsigned VeriTypeRef::IsUnionType() const
{
    return AskReferenced(this, 0u, [](VeriDataType *type) { return type->IsUnionType(); });
}

unsigned VeriTypeRef::IsStructType() const
{
    return AskReferenced(this, 0u, [](VeriDataType *type) { return type->IsStructType(); });
}

unsigned VeriTypeRef::IsIntegerType() const
{
    return AskReferenced(this, 0u, [](VeriDataType *type) { return type->IsIntegerType(); });
}

unsigned VeriTypeRef::HasInterfacePrefix() const
{
    // A reference without a name counts as having the prefix. Otherwise only the prefixes are
    // tested, from the nearest outwards, and not the name itself.
    if (!_type_name) return 1;
    for (const VeriExpression *name = _type_name->GetPrefix(); name; name = name->GetPrefix())
        if (name->GetKeywordToken() == VERI_INTERFACE) return 1;
    return 0;
}

unsigned VeriTypeRef::IsPacked() const { return _id ? _id->IsScalar() : 0; }

unsigned VeriTypeRef::BaseWidth() const
{
    // Ranges are not included. An unresolved or cyclic reference answers 0, unlike a plain type
    // without a token, which answers 1.
    return AskReferenced(this, 0u, [](VeriDataType *type) { return type->BaseWidth(); });
}

// A user net type is reported as a wire, whatever its data type; other references have no net
// type.
unsigned VeriTypeRef::GetNetType() const { return IsNetType() ? (unsigned)VERI_WIRE : 0; }

VeriIdDef *VeriTypeRef::FindMember(const char *name) const
{
    // The mark is tested here as well because the scope search below runs before AskReferenced
    // does its own test.
    if (!_id || _id->HasRecursionGuard()) return nullptr;
    // The scope the type opens (a class) is searched first, base classes included.
    if (VeriScope *scope = _id->ScopeOfDeclaredItem()) {
        // A class is searched together with its bases; any other scope only for names declared
        // directly in it. If the name is missing there, the type itself is asked at the end.
        VeriIdDef *member = _id->IsClassOrInterfaceType() ? scope->FindInClassHierarchy(name, nullptr, nullptr, 1)
                                                          : scope->FindLocal(name);
        if (member) return member;
    }
    return AskReferenced(this, (VeriIdDef *)nullptr, [name](VeriDataType *type) { return type->FindMember(name); });
}

VeriScope *VeriTypeRef::GetMemberScope() const
{
    if (!_id || _id->HasRecursionGuard()) return nullptr;
    // A scope opened by the identifier itself wins; only without one is the named type asked.
    if (VeriScope *scope = _id->ScopeOfDeclaredItem()) return scope;
    return AskReferenced(this, (VeriScope *)nullptr, [](VeriDataType *type) { return type->GetMemberScope(); });
}

Array *VeriTypeRef::GetEnumIds() const
{
    return AskReferenced(this, (Array *)nullptr, [](VeriDataType *type) { return type->GetEnumIds(); });
}

VeriRange *VeriTypeRef::GetDimensionAt(unsigned n) const
{
    unsigned own = 0;
    if (VeriRange *range = DimensionOfChain(_dimensions, n, &own)) return range;
    // DimensionOfChain fills own even when it finds nothing, and then n is at least own, so the
    // subtraction can't wrap. With one range here, n = 2 asks the named type for its dimension 1.
    return _id ? _id->GetDimensionAt(n - own) : nullptr;
}

unsigned VeriTypeRef::CollectDimensions(Array *dimensions) const
{
    if (!dimensions) return 0;
    // The reference's own ranges go in before those of the named type, the same precedence that
    // GetDimensionAt uses.
    AppendChain(_dimensions, dimensions);
    if (_id) _id->CollectDimensions(dimensions);
    return dimensions->Size();
}

unsigned VeriTypeRef::ContainsMember(Set *visiting) const
{
    VeriDataType *type = ReferencedType();
    if (!visiting || !type) return 0;
    // The set holds the identifiers on the current path, so meeting one again means the type
    // contains itself.
    if (visiting->Get(_id)) return 1;
    visiting->Insert(_id);
    unsigned found = type->ContainsMember(visiting);
    // Removed on the way back, so a type used by two members side by side is not taken for a
    // cycle.
    visiting->Remove(_id);
    return found;
}

namespace {

unsigned AskVirtualInterface(const VeriTypeRef *ref)
{
    return AskReferenced(ref, 0u, [](VeriDataType *type) { return type->IsVirtualInterface(); });
}

} // namespace

unsigned VeriTypeRef::IsVirtualInterface() const
{
    // Its own mark (virtual intf), or that of the type it names (a typedef of one). Until
    // some type is marked, a chain of typedefs answers 0 without a walk along it.
    if (_is_virtual_interface || _names_virtual_interface) return 1;
    if (!AnyVirtualInterfaceMarked()) return 0;
    // A typedef keeps the answer: each link of a chain asks the one below it once.
    if (!_id || _id->GetClassId() != ID_VeriTypeId || VeriParamBindings::Specialises(_type_name))
        return AskVirtualInterface(this);
    return static_cast<const VeriTypeId *>(_id)->KeptVirtualInterface(this, AskVirtualInterface);
}

void VeriTypeRef::NoteReferencedVirtualInterface()
{
    // Only a typedef settles the answer: a type parameter follows its actual.
    const VeriDataType *type = _id && _id->GetClassId() == ID_VeriTypeId ? _id->GetDataType() : nullptr;
    // Written on each call and not only when true, so binding the reference to an ordinary type
    // clears an earlier mark.
    _names_virtual_interface = type && type->IsMarkedVirtualInterface() ? 1 : 0;
}

void VeriTypeRef::SetVirtualInterface()
{
    MarkVirtualInterface();
    _virtual_token = VERI_VIRTUAL;
}

VeriIdDef *VeriTypeRef::GetDisciplineId() const
{
    // Once the reference is bound, its identifier alone decides, even if it is no discipline. The
    // name's own binding counts only while _id is null.
    if (_id) return _id->IsAmsDisciplineId() ? _id : nullptr;
    VeriIdDef *name_id = _type_name ? _type_name->GetId() : nullptr;
    return name_id && name_id->IsAmsDisciplineId() ? name_id : nullptr;
}

VeriName *VeriTypeRef::GetBaseTypeName() const
{
    // A scoped name is returned as written, without following the typedef behind it.
    if (_type_name && _type_name->IsScopeName()) return _type_name;
    VeriModuleItem *decl = _id ? _id->GetModuleItem() : nullptr;
    VeriDataType *type = decl && decl->IsTypedefDecl() ? decl->GetDataType() : nullptr;
    // When the typedef is already being followed, the test fails and the reference's own name is
    // returned, so a cycle ends with a name and not with null.
    if (type && !_id->HasRecursionGuard()) {
        _id->SetRecursionGuard();
        VeriName *name = type->GetBaseTypeName();
        _id->ClearRecursionGuard();
        return name;
    }
    return _type_name;
}

VeriModuleItem *VeriTypeRef::GetTypeDeclaration() const
{
    VeriModuleItem *decl = _id ? _id->GetModuleItem() : nullptr;
    VeriDataType *type = decl && decl->IsTypedefDecl() ? decl->GetDataType() : nullptr;
    // A declaration that is not a typedef is itself the answer; a typedef is followed to what it
    // names.
    if (!type) return decl;
    // Here a cycle gives null, unlike GetBaseTypeName, because none of its typedefs leads to a
    // real declaration.
    if (_id->HasRecursionGuard()) return nullptr;
    _id->SetRecursionGuard();
    VeriModuleItem *found = type->GetTypeDeclaration();
    _id->ClearRecursionGuard();
    return found;
}

// ---- VeriStructUnion ----

VeriStructUnion::VeriStructUnion(unsigned type, unsigned signing, VeriRange *dimensions, Array *decls,
                                 VeriScope *scope)
    : VeriDataType(type, signing, dimensions), _decls(decls), _scope(scope), _ids(new Array(2)), _is_packed(0),
      _is_tagged(0), _has_param_member(0), _building(0), _member_types(nullptr), _members(nullptr)
{
    DRAVIK_ASSERT(type==487 || type==491);
    if (_scope) _scope->SetFlagBits(1u << 2);   // a struct scope
    // The map is sized by the number of declarations, with at least 1 for a missing or empty list.
    _members = new Map(STRING_HASH, _decls && _decls->Size() ? _decls->Size() : 1);
    if (!_decls) return;
    for (unsigned i = 0; i < _decls->Size(); i++) {
        const VeriModuleItem *decl = static_cast<VeriModuleItem *>(_decls->At(i));
        const Array *ids = decl ? decl->GetIds() : nullptr;
        if (!ids) continue;
        for (unsigned j = 0; j < ids->Size(); j++) {
            VeriIdDef *id = static_cast<VeriIdDef *>(ids->At(j));
            // Null entries are kept too, so positions match the declarations. Code that walks _ids
            // must therefore test each element.
            _ids->InsertLast(id);
            if (!id) continue;
            id->SetVariableBit25();   // a member
            // A name enters the map only if the member's effective type is the declaration's own
            // type node. Other members are found through _ids alone.
            if (id->Name() && id->GetEffectiveDataType() == decl->GetDataType()) _members->Insert(id->Name(), id);
        }
    }
}

VeriStructUnion::~VeriStructUnion()
{
    DeleteNodeArray(_decls);
    _decls = nullptr;
    // Only the array is freed: the identifiers in it are borrowed from the declarations and not
    // deleted here.
    delete _ids;
    _ids = nullptr;
    // This map owns its values, and deleting the map would not free them, so each one is deleted
    // first. It stays null until something fills it.
    if (_member_types) {
        MapIterator iter;
        for (iter.First(_member_types); MapItem *item = iter.Item(); iter.Next())
            delete static_cast<VeriTypeInfo *>(item->Value());
        delete _member_types;
        _member_types = nullptr;
    }
    delete _members;
    _members = nullptr;
    delete _scope;
    _scope = nullptr;
}

unsigned VeriStructUnion::IsSignedExpr() const
{
    // The setting is tested before the signing keyword, the reverse of a type reference. With it
    // on, a signed structure with a packed range answers 0; with it off, 1.
    if (ConsiderExplicitSignedness() && PackedDimensionCount()) return 0;
    return _signing == VERI_SIGNED;
}

unsigned VeriStructUnion::SetDecls(Array *decls)
{
    // Setting the array that is already held is a success, while null is refused with 0.
    if (!decls || decls == _decls) return decls ? 1 : 0;
    // Old declarations have to be removed with TakeDecls first. If some are still there, the new
    // array is freed, so after a 0 the caller no longer owns it.
    DRAVIK_ASSERT(!_decls);
    if (_decls) {
        DeleteNodeArray(decls);
        return 0;
    }
    // Only the declarations change: _ids and _members keep what the constructor collected.
    _decls = decls;
    return 1;
}

Array *VeriStructUnion::TakeDecls()
{
    Array *decls = _decls;
    // The caller becomes the owner; without the reset the destructor would free the declarations
    // as well.
    _decls = nullptr;
    return decls;
}

unsigned VeriStructUnion::IsUnionType() const { return _type == VERI_UNION; }

unsigned VeriStructUnion::IsStructType() const { return _type == VERI_STRUCT; }

// The lookup goes through the scope and not through _members, so a structure built without a scope
// finds nothing.
VeriIdDef *VeriStructUnion::FindMember(const char *name) const { return _scope ? _scope->FindLocal(name) : nullptr; }

unsigned VeriStructUnion::ContainsMember(Set *visiting) const
{
    if (!visiting || !_ids) return 0;
    for (unsigned i = 0; i < _ids->Size(); i++) {
        VeriIdDef *id = static_cast<VeriIdDef *>(_ids->At(i));
        VeriDataType *type = id ? id->GetEffectiveDataType() : nullptr;
        if (!type) continue;
        // For a structure s with a member x of type s, x enters the set, the reference to s leads
        // back to this structure, and x is met again, which gives 1.
        if (visiting->Get(id)) return 1;
        visiting->Insert(id);
        unsigned found = type->ContainsMember(visiting);
        // Removed before the result is tested, so the caller's set is back to its earlier state on
        // success too.
        visiting->Remove(id);
        if (found) return 1;
    }
    return 0;
}

// ---- VeriEnum ----

VeriEnum::VeriEnum(unsigned base_type, unsigned base_signing, VeriRange *base_dimensions, Array *ids,
                   VeriRange *dimensions)
    : VeriDataType(0, 0, dimensions), _base_type(nullptr), _ids(ids), _enum_ids(nullptr)
{
    // A base type is made only if some part of it was written. For a plain enum it stays null,
    // which the queries below read as int.
    if (base_type || base_signing || base_dimensions)
        _base_type = new VeriDataType(base_type, base_signing, base_dimensions);
    TakeLiterals(0);
}

VeriEnum::VeriEnum(VeriDataType *base_type, Array *ids, VeriRange *dimensions, unsigned keep_literal_types)
    : VeriDataType(0, 0, dimensions), _base_type(base_type), _ids(ids), _enum_ids(nullptr)
{
    TakeLiterals(keep_literal_types);
}

void VeriEnum::TakeLiterals(unsigned keep_literal_types)
{
    _enum_ids = new Map(STRING_HASH, _ids && _ids->Size() ? _ids->Size() : 1);
    if (!_ids) return;
    for (unsigned i = 0; i < _ids->Size(); i++) {
        VeriIdDef *id = static_cast<VeriIdDef *>(_ids->At(i));
        if (!id) continue;
        // Normally each literal takes this enum as its type. With keep_literal_types the literals
        // are only entered in the map and keep the type they have.
        if (!keep_literal_types) id->SetDataType(this);
        // A second literal of a name does not replace the first.
        if (id->Name()) _enum_ids->Insert(id->Name(), id);
    }
}

VeriEnum::~VeriEnum()
{
    // The literals are not deleted here and may outlive the enum, so each must drop its pointer to
    // this type while the array still exists.
    if (_ids) {
        for (unsigned i = 0; i < _ids->Size(); i++)
            if (VeriIdDef *id = static_cast<VeriIdDef *>(_ids->At(i))) id->RemoveDataType(this);
    }
    DeleteChild(_base_type);
    _base_type = nullptr;
    delete _ids;
    _ids = nullptr;
    delete _enum_ids;
    _enum_ids = nullptr;
}

unsigned VeriEnum::GetType() const
{
    unsigned base = _base_type ? _base_type->GetType() : 0;
    // A base without a type token, such as a bare [3:0], counts as no base type here, and the enum
    // token is returned.
    return base ? base : (unsigned)VERI_ENUM;
}

unsigned VeriEnum::PackedDimensionCount() const
{
    // With a base of logic [1:0] and one packed range after the literals, the count is 1 + 1 = 2.
    return CountRanges(_dimensions, 0) + (_base_type ? _base_type->PackedDimensionCount() : 0);
}

// Without a base type the enum is signed, as an int is.
unsigned VeriEnum::IsSignedExpr() const { return _base_type ? _base_type->IsSignedExpr() : 1; }

unsigned VeriEnum::IsIntegerType() const { return _base_type ? _base_type->IsIntegerType() : 0; }

unsigned VeriEnum::BaseWidth() const
{
    // Without a base type the enum is an int.
    if (_base_type && _base_type->GetType()) return _base_type->BaseWidth();
    // A base made only of ranges, as in enum [3:0], has one-bit elements; the ranges supply the
    // rest of the width.
    if (_base_type && _base_type->GetPackedDimensions()) return 1;
    return 32;
}

VeriRange *VeriEnum::GetDimensionAt(unsigned n) const
{
    unsigned own = 0;
    // The enum's own ranges are numbered in plain chain order, then the base type continues. With
    // one own range, n = 1 asks the base for its dimension 0.
    if (VeriRange *range = ChainRangeAt(_dimensions, n, &own)) return range;
    return _base_type ? _base_type->GetDimensionAt(n - own) : nullptr;
}

unsigned VeriEnum::CollectDimensions(Array *dimensions) const
{
    if (!dimensions) return 0;
    AppendChain(_dimensions, dimensions);
    if (_base_type) _base_type->CollectDimensions(dimensions);
    return dimensions->Size();
}

// ---- VeriTypeOperator ----

VeriTypeOperator::VeriTypeOperator(VeriExpression *expr) : VeriDataType(0, 0, nullptr), _expr(expr) {}

VeriTypeOperator::~VeriTypeOperator()
{
    DeleteChild(_expr);
    _expr = nullptr;
}

VeriDataType *VeriTypeOperator::OperandType() const
{
    // Tells the two uses apart: for type(T) with a data type inside, the result is that type; for
    // an ordinary expression it is null, and callers fall back to the expression or give up.
    return _expr && _expr->IsDataType() ? _expr->GetActualDataType() : nullptr;
}

VeriIdDef *VeriTypeOperator::GetId() const
{
    // When the operand is a type, its answer is final even if it is null; the expression is asked
    // only in the other case. GetName and GetPrefix follow the same rule.
    if (VeriDataType *type = OperandType()) return type->GetId();
    return _expr ? _expr->GetId() : nullptr;
}

const char *VeriTypeOperator::GetName() const
{
    if (VeriDataType *type = OperandType()) return type->GetName();
    return _expr ? _expr->GetName() : nullptr;
}

VeriExpression *VeriTypeOperator::GetPrefix() const
{
    if (VeriDataType *type = OperandType()) return type->GetPrefix();
    return _expr ? _expr->GetPrefix() : nullptr;
}

unsigned VeriTypeOperator::IsVirtualInterface() const
{
    // type(virtual intf) names a virtual interface type.
    return _expr && _expr->IsDataType() && static_cast<const VeriDataType *>(_expr)->IsVirtualInterface() ? 1 : 0;
}

// Unlike OperandType this does not require the operand to be a type, so an ordinary expression is
// asked for the type it has.
VeriDataType *VeriTypeOperator::GetActualDataType() const { return _expr ? _expr->GetActualDataType() : nullptr; }

VeriName *VeriTypeOperator::GetTypeName() const
{
    VeriDataType *type = OperandType();
    return type ? type->GetTypeName() : nullptr;
}

VeriScope *VeriTypeOperator::GetStructScope() const { return _expr ? _expr->GetStructScope() : nullptr; }

const char *VeriTypeOperator::SetName(const char *name)
{
    VeriDataType *type = OperandType();
    // The operator holds no name of its own, so a new name goes to the operand type. For an
    // ordinary expression nothing is changed and null is returned.
    return type ? type->SetName(name) : nullptr;
}

void VeriTypeOperator::SetReferencedVariable(VeriIdDef *id)
{
    // A binding is passed on only to an operand that is a type; for an ordinary expression the
    // call has no effect.
    if (VeriDataType *type = OperandType()) type->SetReferencedVariable(id);
}

unsigned VeriTypeOperator::ContainsMember(Set *visiting) const
{
    VeriDataType *type = OperandType();
    // The comparison with this stops an operand that resolves to the operator itself from calling
    // this method without end.
    return type && type != this ? type->ContainsMember(visiting) : 0;
}

// One of the two tokens is returned in every case, never 0 for an unwritten sign as a plain type
// can hold.
unsigned VeriTypeOperator::GetSigning() const { return IsSignedExpr() ? (unsigned)VERI_SIGNED : (unsigned)VERI_UNSIGNED; }

unsigned VeriTypeOperator::CollectDimensions(Array *dimensions) const
{
    // Only ranges attached to the operator itself are added; those of the operand are left out.
    return dimensions ? AppendChain(_dimensions, dimensions) : 0;
}
