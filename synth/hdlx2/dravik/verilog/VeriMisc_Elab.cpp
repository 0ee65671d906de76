// RTL elaboration of the type constraints: the nets and net buses of declared
// identifiers (with one-hot state nets), values of a type made from nets, default values,
// x and z of two-state types, the netlist's type ranges and index range tests.
#include <cstdint>
#include <cstring>

#include "Array.h"
#include "DatabaseUtil.h"
#include "DesignObj.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Net.h"
#include "Netlist.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "TypeRange.h"
#include "VeriConstraint.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriUtil_Stat.h"
#include "VeriValue_Elab.h"
#include "VeriValue_Util.h"

using namespace rtl_value;

namespace {

// ---- Net creation ----

// Depth of the CreateNets calls under way: the sizes are checked once, at the outermost.
unsigned g_nets_depth = 0;

// Counts one CreateNets call for as long as it runs. The destructor lowers the depth on whichever
// return is taken, so a nested call sees a nonzero depth and the next outermost one sees 0 again.
struct NetsDepth {
    NetsDepth() { g_nets_depth++; }
    ~NetsDepth() { g_nets_depth--; }
    // A copied guard would lower the counter twice for one increment, so copying is ruled out.
    NetsDepth(const NetsDepth &) = delete;
    NetsDepth &operator=(const NetsDepth &) = delete;
};

// An explicit name wins, which is how nested calls hand down element and member names while still
// passing the outermost identifier for its location and attributes.
const char *NameOf(VeriIdDef *id, const char *name) { return name ? name : id ? id->Name() : nullptr; }

LineFileWord LocationOf(const VeriIdDef *id) { return id ? id->Linefile() : 0; }

// The number of elements between two bounds.
uint64_t BoundsLength(int left, int right)
{
    // The difference is taken in 64 bits because the bounds may span the whole int range:
    // 2147483647 down to -2147483648 gives 4294967296, which 32 bits cannot hold. The usual [7:0]
    // gives 8, and [0:7] gives 8 too.
    const int64_t d = (int64_t)left - right;
    return (uint64_t)(d < 0 ? -d : d) + 1;
}

// The bits of a type over all dimensions (saturating).
uint64_t TotalBits(const VeriConstraint *constraint)
{
    // The cap leaves headroom: two numbers of at most 2^62 add up to at most 2^63, so the sums
    // below cannot wrap before they are compared with it.
    constexpr uint64_t kMax = (uint64_t)1 << 62;
    if (!constraint) return 0;
    if (constraint->IsArrayConstraint()) {
        const VeriConstraint *index = constraint->GetIndexConstraint();
        const uint64_t count = index ? BoundsLength(index->Left(), index->Right()) : 1;
        const VeriConstraint *element = constraint->GetElementConstraint();
        const uint64_t each = element ? TotalBits(element) : 1;
        // The division tests for overflow before the product is formed. With 2^32 elements of 2^31
        // bits, kMax / each is 2^31, less than the count, so the cap is returned. An element of 0
        // bits skips the division and makes the total 0.
        return each && count > kMax / each ? kMax : count * each;
    }
    if (constraint->IsRecordConstraint()) {
        const Array *members = constraint->GetMembers();
        uint64_t total = 0;
        for (unsigned i = 0; members && i < members->Size(); i++) {
            const uint64_t bits = TotalBits(static_cast<const VeriConstraint *>(members->At(i)));
            // Union members overlay each other, so the widest one counts; other records add theirs
            // up. Members of 8 and 32 bits give 32 for a union and 40 for a struct.
            if (constraint->GetRecordToken() == VERI_UNION) total = bits > total ? bits : total;
            else total = total + bits > kMax ? kMax : total + bits;
        }
        return total;
    }
    if (constraint->IsEnumConstraint()) return TotalBits(constraint->GetEnumBaseConstraint());
    return constraint->NumOfBits();
}

// The dimension checks before any net exists: 1 when the nets may be made. Every
// dimension of 65536 elements or more warns (16); 2^20 or more is an error (20), and so is
// a total above 2^min(veri_max_array_size, 31) bits.
unsigned CheckNetSizes(const VeriConstraint *constraint, const VeriIdDef *id)
{
    unsigned exponent = RuntimeVariables::GetInt("veri_max_array_size");
    // The cap keeps the limit at 2^31 bits at most, so accepted totals still fit the 32-bit widths
    // and positions used when nets and values are made.
    if (exponent > 31) exponent = 31;
    const VeriTreeNode *at = id;
    // The total is tested first, over all dimensions and members. Exactly 2^exponent bits still
    // pass. Without an identifier there is nowhere to report, but the refusal stands.
    if (TotalBits(constraint) > ((uint64_t)1 << exponent)) {
        if (at) at->Error("vector size is larger than 2**%d bits", exponent);
        return 0;
    }
    // The walk follows array elements and enum bases down to a leaf. It stops at a record, whose
    // members are covered by the total above but get no dimension test of their own.
    for (const VeriConstraint *c = constraint; c;) {
        if (c->IsArrayConstraint()) {
            const VeriConstraint *index = c->GetIndexConstraint();
            // This is the distance between the bounds, one less than the number of elements:
            // [65535:0] gives 65535 and stays quiet, [65536:0] gives 65536 and warns.
            const uint64_t d = index ? BoundsLength(index->Left(), index->Right()) - 1 : 0;
            if (d >= ((uint64_t)1 << 20)) {
                if (at) at->Error("vector size is larger than 2**%d bits", 20);
                return 0;
            }
            if (d >= 65536 && at) at->Warning("vector size is larger than 2**%d bits", 16);
            c = c->GetElementConstraint();
        } else if (c->IsEnumConstraint()) {
            c = c->GetEnumBaseConstraint();
        } else {
            c = nullptr;
        }
    }
    return 1;
}

// A new net of the present netlist (of none without one), appended to nets.
Net *NewNet(const char *name, const VeriIdDef *id, Array *nets)
{
    Net *net = new Net(name, LocationOf(id));
    if (Netlist *netlist = VeriNode::PresentNetlist()) netlist->AddNet(net);
    // The order of these appends is the bit order of the type: left index first, first member
    // first. CreateValueFromNets cuts its stretches by the same order, so a change here has to be
    // made there as well.
    nets->InsertLast(net);
    return net;
}

// The name of an element: db_array_naming_style when it takes a name and a number, else
// "%s[%d]".
char *ElementName(const char *name, int index)
{
    const char *style = RuntimeVariables::GetString("db_array_naming_style");
    // The style is user text used as a format, so it is tested for taking a string and a number
    // before any arguments are passed to it. The result is an allocated string that the caller
    // frees.
    if (style && DbFormatTakes(style, "sd")) return DbFormat(style, name, index);
    return DbFormat("%s[%d]", name, index);
}

// The netlist direction of a port direction token (none: 3).
unsigned NetlistDirection(unsigned token)
{
    switch (token) {
    case VERI_INOUT:
    case VERI_REF: return 0;
    case VERI_INPUT: return 1;
    case VERI_OUTPUT: return 2;
    default: return 3;
    }
}

// A bus of the present netlist named name over the indices left..right; records the type
// when the netlist renamed the bus of an identifier that is no port.
NetBus *NewBus(const char *name, int left, int right, const VeriIdDef *id, const VeriConstraint *type)
{
    Netlist *netlist = VeriNode::PresentNetlist();
    // Without a present netlist there is no bus, and the callers still make their nets; that is
    // why they test the bus before adding to it.
    if (!netlist) return nullptr;
    NetBus *bus = netlist->AddNetBus(new NetBus(name, left, right, LocationOf(id)));
    // The netlist's bus is used from here on, and its name may differ from the one asked for. The
    // type range is filed under the final name, so that a lookup by bus name finds the type.
    if (id && !id->IsPort() && !Strings::equal(bus->Name(), name)) {
        if (TypeRange *range = type->CreateTypeRange(NetlistDirection(id->GetDir()), 0, nullptr))
            netlist->AddTypeRange(bus->Name(), range);
    }
    return bus;
}

// One net per index from left to right, named as elements, in a bus of those bounds.
void CreateBitVector(Array *nets, VeriIdDef *id, const char *name, int left, int right, const VeriConstraint *type)
{
    NetBus *bus = NewBus(name, left, right, id, type);
    // Steps towards right in whichever direction it lies and leaves after handling it, so both
    // bounds are included: [3:0] makes 3, 2, 1, 0, and equal bounds make a single net.
    for (int64_t index = left;; index += left <= right ? 1 : -1) {
        char *element = ElementName(name, (int)index);
        Net *net = NewNet(element, id, nets);
        Strings::free(element);
        if (bus) bus->AddNet(net);
        if (index == right) break;
    }
}

} // namespace

// Replaces the usual nets of a state variable by one net per constant assigned to it. A result of
// 1 tells the CreateNets caller that the nets exist and it must return; 0, for an identifier that
// does not qualify or has no recorded constants, means the usual nets are still to be made.
unsigned VeriConstraint::CreateOneHotStateNets(Array *nets, VeriIdDef *id, const char *name) const
{
    if (!nets || !id || !id->CanBeOnehot()) return 0;
    Map *constants = id->GetAssignedConstants();
    if (!constants) return 0;
    const char *base = NameOf(id, name);
    // The code width is the identifier's size, the width of its type.
    const unsigned width = NumOfBits();
    // Parameter names recorded with the constants are looked up in the module around the present
    // scope. Without one, the constants' own texts are used.
    VeriIdDef *unit_id = _present_scope ? _present_scope->GetContainingModule() : nullptr;
    VeriModule *unit = unit_id ? unit_id->GetModule() : nullptr;
    Map seen(STRING_HASH);  // key text -> parameter name (or the empty text)
    MapIterator iter;
    for (iter.First(constants); MapItem *item = iter.Item(); iter.Next()) {
        const char *key = static_cast<const char *>(item->Key());
        const char *param_name = static_cast<const char *>(item->Value());
        // The recorded key is a decimal text and serves as the state by default. If the constant
        // came from a parameter that has a value, that value replaces it below, so the code
        // follows what the parameter currently holds.
        uint32_t state = Strings::dec_to_uint32(key);
        char *key_text = Strings::dup(key);
        VeriIdDef *param = unit && param_name ? unit->GetParameter(param_name) : nullptr;
        const VeriValue *param_value = param && param->GetActualType() && param->GetClassId() == ID_VeriParamId
                                           ? static_cast<VeriParamId *>(param)->GetScopeValueField()
                                           : nullptr;
        if (param_value) {
            state = (uint32_t)param_value->Integer();
            Strings::free(key_text);
            key_text = Strings::itoa((int)state);
        }
        // Two constants that end up with one value, for example two parameters both equal to 2,
        // are reported as a conflict. A net is still made for the second one, since this branch
        // does not leave the loop.
        if (MapItem *known = seen.GetItem(key_text)) {
            const char *via = param_name ? param_name : static_cast<const char *>(known->Value());
            char *text = via && *via ? Strings::concat(" via parameter '", via, "'") : Strings::dup("");
            id->Error("conflicting FSM state value %d for '%s'%s", (int)state, id->Name(), text);
            Strings::free(text);
            // A key text that went into the map is kept until the final loop frees it; a repeated
            // one is not stored and has to be freed here.
            Strings::free(key_text);
        } else {
            seen.Insert(key_text, param_name ? param_name : "");
        }
        char *code = Strings::allocate(width);
        // Writes the state in binary, most significant bit first: state 5 at width 4 gives 0101.
        // The test i + 32 >= width keeps the shift below 32; at width 40 the first 8 characters
        // are plain zeros.
        for (unsigned i = 0; i < width; i++) code[i] = i + 32 >= width && ((state >> (width - 1 - i)) & 1u) ? '1' : '0';
        code[width] = 0;
        // The net is named after the parameter when there is one, such as st.IDLE, else after its
        // code, such as st.0101.
        char *net_name = Strings::concat(base, ".", param_name ? param_name : code);
        Net *net = NewNet(net_name, id, nets);
        Strings::free(net_name);
        // The binary code travels with the net as an attribute, because a net named after a
        // parameter does not show which state value it stands for.
        net->AddAtt(new Att(" enum_encoding", code));
        Strings::free(code);
    }
    MapIterator keys;
    for (keys.First(&seen); MapItem *item = keys.Item(); keys.Next()) Strings::free(static_cast<char *>(item->Key()));
    return 1;
}

void VeriScalarTypeConstraint::CreateNets(Array *nets, VeriIdDef *id, const char *name) const
{
    // The size check runs at depth 0 and before the guard raises the depth. Nested calls skip it,
    // since the outermost total already includes them; the other CreateNets versions open in the
    // same way.
    if (!nets || (!g_nets_depth && !CheckNetSizes(this, id))) return;
    NetsDepth depth;
    if (CreateOneHotStateNets(nets, id, name)) return;
    name = NameOf(id, name);
    const unsigned n = NumOfBits();
    if (!n) return;
    // A single bit takes the plain name, with no index and no bus.
    if (n == 1) {
        NewNet(name, id, nets);
        return;
    }
    NetBus *bus = NewBus(name, (int)n - 1, 0, id, this);
    // Counts from n - 1 down to 0, matching the bus bounds. An 8-bit type named a makes a[7] to
    // a[0], in that order, so the most significant bit comes first in nets.
    for (unsigned i = n; i-- > 0;) {
        char *bit = DbFormat("%s[%d]", name, (int)i);
        Net *net = NewNet(bit, id, nets);
        Strings::free(bit);
        if (bus) bus->AddNet(net);
    }
}

void VeriEnumConstraint::CreateNets(Array *nets, VeriIdDef *id, const char *name) const
{
    if (!nets || (!g_nets_depth && !CheckNetSizes(this, id))) return;
    NetsDepth depth;
    if (CreateOneHotStateNets(nets, id, name)) return;
    // An enum has the nets of its base type under its own name. Without a base no nets are made.
    if (_base_constraint) _base_constraint->CreateNets(nets, id, NameOf(id, name));
}

void VeriArrayConstraint::CreateNets(Array *nets, VeriIdDef *id, const char *name) const
{
    if (!nets || (!g_nets_depth && !CheckNetSizes(this, id))) return;
    NetsDepth depth;
    if (CreateOneHotStateNets(nets, id, name)) return;
    name = NameOf(id, name);
    // An array without an index constraint is handled as one element with index 0.
    const int left = _index_constraint ? _index_constraint->Left() : 0;
    const int right = _index_constraint ? _index_constraint->Right() : 0;
    const VeriConstraint *element = _element_constraint;
    // One-bit scalar elements end the recursion and share one bus. Wider elements make their own
    // nets: for m [0:1] of logic [7:0] this level hands down m[0] and m[1], and the next level
    // makes a bus of eight nets for each.
    if (!element || (element->IsScalarType() && element->NumOfBits() == 1)) {
        CreateBitVector(nets, id, name, left, right, this);
        return;
    }
    for (int64_t index = left;; index += left <= right ? 1 : -1) {
        char *element_name = ElementName(name, (int)index);
        element->CreateNets(nets, id, element_name);
        Strings::free(element_name);
        if (index == right) break;
    }
}

void VeriRecordConstraint::CreateNets(Array *nets, VeriIdDef *id, const char *name) const
{
    if (!nets || (!g_nets_depth && !CheckNetSizes(this, id))) return;
    NetsDepth depth;
    if (CreateOneHotStateNets(nets, id, name)) return;
    name = NameOf(id, name);
    const unsigned is_union = _token == VERI_UNION;
    // A union normally gets the nets of its base type under its own name. Naming them after a
    // member needs both the setting and a packed union, whose members share the same bits.
    if (is_union && (!RuntimeVariables::GetInt("veri_union_member_naming") || !_is_packed)) {
        if (_base_constraint) _base_constraint->CreateNets(nets, id, name);
        return;
    }
    const unsigned interface_like = _token == VERI_INTERFACE || _token == VERI_MODPORT;
    const char *separator = RuntimeVariables::GetString("db_interface_modport_field_separator");
    const char *style = RuntimeVariables::GetString("db_record_naming_style");
    // A style that does not take two strings is dropped, and the choice below goes on as if none
    // were set.
    if (style && !DbFormatTakes(style, "ss")) style = nullptr;
    for (unsigned i = 0; _member_ids && i < _member_ids->Size(); i++) {
        const VeriIdDef *member_id = static_cast<const VeriIdDef *>(_member_ids->GetValueAt(i));
        const char *member_name = member_id ? member_id->Name() : static_cast<const char *>(_member_ids->GetKeyAt(i));
        const VeriConstraint *member = MemberAt(i);
        if (!member) continue;
        char *full = nullptr;
        // The ways to join the names are tried in order: the interface separator, the record
        // style, the bracket form, the dot. For member a of r the last two give r[a] and r.a. An
        // interface or modport ignores the record style.
        if (interface_like) full = Strings::concat(name, separator ? separator : ".", member_name);
        else if (style) full = DbFormat(style, name, member_name);
        else if (RuntimeVariables::GetInt("db_synopsys_register_names")) full = Strings::concat(name, "[", member_name, "]");
        else full = Strings::concat(name, ".", member_name);
        member->CreateNets(nets, id, full);
        Strings::free(full);
        // The members of a union cover the same bits, so the first one with a constraint supplies
        // all the nets; going on would create them again.
        if (is_union) break;
    }
}

// ---- Values from nets ----

VeriValue *VeriConstraint::CreateValueFromNets(Array *nets) const
{
    DRAVIK_ASSERT(nets && nets->Size() == NumOfBits());
    if (!nets) return nullptr;
    // The value gets its own copy of the array. The array and record versions pass local stretches
    // that end with the loop step, so the value must not hold on to the caller's Array.
    VeriNonConstVal *value = new VeriNonConstVal(new Array(*nets));
    if (IsSigned()) value->SetSigned();
    const unsigned type = GetType();
    // A constant int or integer without x or z becomes a plain integer value, and the net-based
    // one is deleted. With an x or z the bits have to be kept, so the value stays as it is.
    if ((type == VERI_INT || type == VERI_INTEGER) && value->IsConstant() && !value->HasXZ()) {
        VeriValue *number = new VeriIntValue(value->Integer());
        delete value;
        return number;
    }
    if (type == VERI_STRING) value->SetString();
    return value;
}

VeriValue *VeriArrayConstraint::CreateValueFromNets(Array *nets) const
{
    if (!_element_constraint) return nullptr;
    // A packed array is one vector and takes the flat way; an unpacked one becomes a composite
    // with one value per element.
    if (IsPacked()) return VeriConstraint::CreateValueFromNets(nets);
    DRAVIK_ASSERT(nets && nets->Size() == NumOfBits());
    const unsigned e = _element_constraint->NumOfBits();
    if (!e || !nets) return nullptr;
    const unsigned k = _index_constraint ? _index_constraint->Length() : 1;
    Array *elements = new Array(k);
    // Element i covers nets i * e to i * e + e - 1: with 8-bit elements, element 2 gets nets 16 to
    // 23. The bound test ends the loop if the nets run out.
    for (unsigned i = 0; i < k && (i + 1) * e <= nets->Size(); i++) {
        Array stretch(*nets, i * e, i * e + e - 1);
        elements->InsertLast(_element_constraint->CreateValueFromNets(&stretch));
    }
    return new VeriCompositeValue(elements, IsSigned());
}

VeriValue *VeriRecordConstraint::CreateValueFromNets(Array *nets) const
{
    if (_token == VERI_UNION) return _base_constraint ? _base_constraint->CreateValueFromNets(nets) : nullptr;
    if (!_members) return nullptr;
    DRAVIK_ASSERT(nets && nets->Size() == NumOfBits());
    Array *elements = new Array(MemberCount());
    unsigned position = 0;
    for (unsigned i = 0; i < MemberCount(); i++) {
        const VeriConstraint *member = MemberAt(i);
        const unsigned bits = member ? member->NumOfBits() : 0;
        // A member without a constraint or without bits owns no nets, so it neither moves the
        // position nor adds a value. For members of 1 and 8 bits the stretches are net 0 and nets
        // 1 to 8.
        if (!bits) continue;
        if (!nets || position + bits > nets->Size()) break;
        Array stretch(*nets, position, position + bits - 1);
        position += bits;
        elements->InsertLast(member->CreateValueFromNets(&stretch));
    }
    return new VeriCompositeValue(elements, IsSigned());
}

// ---- Default values ----

VeriValue *VeriConstraint::CreateDefaultValue() const
{
    const unsigned type = GetType();
    if (type == VERI_REAL || type == VERI_REALTIME || type == VERI_SHORTREAL) return new VeriRealValue(0.0);
    const uint64_t bits = TotalBits(this);
    // The total is computed in 64 bits and saturates, so a huge type is caught here instead of
    // wrapping to a small width. Callers have to expect a null value.
    if (bits > BitStrings::WidthLimit()) return nullptr;
    // Two-state types start at 0 and others at x, as the language defines for uninitialised
    // variables.
    VeriNonConstVal *value = ValueOf(IsTwoState() ? Gnd() : X(), NumOfBits());
    if (IsSigned()) value->SetSigned();
    if (type == VERI_STRING) value->SetString();
    return value;
}

VeriValue *VeriArrayConstraint::CreateDefaultValue() const
{
    if (!_element_constraint) return nullptr;
    if (IsPacked()) return VeriConstraint::CreateDefaultValue();
    // Tested over the whole array before the loop, so an oversized type does not first build a
    // long list of element values.
    if (TotalBits(this) > BitStrings::WidthLimit()) return nullptr;
    const unsigned k = _index_constraint ? _index_constraint->Length() : 1;
    Array *elements = new Array(k);
    for (unsigned i = 0; i < k; i++) elements->InsertLast(_element_constraint->CreateDefaultValue());
    return new VeriCompositeValue(elements, IsSigned());
}

VeriValue *VeriRecordConstraint::CreateDefaultValue() const
{
    // A union has one storage for all members, so its default is that of the base type and not a
    // composite.
    if (_token == VERI_UNION) return _base_constraint ? _base_constraint->CreateDefaultValue() : nullptr;
    if (!_members) return nullptr;
    if (TotalBits(this) > BitStrings::WidthLimit()) return nullptr;
    Array *elements = new Array(MemberCount());
    for (unsigned i = 0; i < MemberCount(); i++) {
        const VeriConstraint *member = MemberAt(i);
        if (!member) continue;
        // Members with an initial value take it once expression elaboration evaluates it;
        // until then every member takes its type's default.
        elements->InsertLast(member->CreateDefaultValue());
    }
    return new VeriCompositeValue(elements, IsSigned());
}

// ---- x and z of two-state types ----

unsigned VeriConstraint::ReplaceXZWithZero(Array *nets) const
{
    // A type that is not two-state may hold x and z, so its nets are left alone and the count is
    // 0. Otherwise the caller's Array is changed in place and the number of changes returned.
    if (!nets || !IsTwoState()) return 0;
    unsigned count = 0;
    for (unsigned i = 0; i < nets->Size(); i++) {
        if (!IsXOrZNet(static_cast<const Net *>(nets->At(i)))) continue;
        nets->Insert(i, Gnd());
        count++;
    }
    return count;
}

namespace {

// Hands stretches of the Array to the element types in turn, writing them back.
unsigned ReplaceInStretches(Array *nets, unsigned count, const VeriConstraint *const *parts, unsigned stride)
{
    unsigned replaced = 0, position = 0;
    for (unsigned i = 0; i < count; i++) {
        // With stride 0 the index stays 0, so one element type serves all elements of an array;
        // with stride 1 a different type is taken for each record member.
        const VeriConstraint *part = parts[i * stride];
        const unsigned bits = part ? part->NumOfBits() : 0;
        if (!bits) continue;
        if (position + bits > nets->Size()) break;
        Array stretch(*nets, position, position + bits - 1);
        replaced += part->ReplaceXZWithZero(&stretch);
        // The stretch is a copy of part of the Array, so changes made in it would be lost without
        // writing them back at the same position.
        nets->SetSlice(&stretch, position);
        position += bits;
    }
    return replaced;
}

} // namespace

unsigned VeriArrayConstraint::ReplaceXZWithZero(Array *nets) const
{
    if (!nets) return 0;
    const unsigned e = _element_constraint ? _element_constraint->NumOfBits() : 0;
    // When the nets fit the type they are handled per element, so an array of records can clear
    // its two-state members and keep x in the others. Nets of another size cannot be cut up this
    // way and are treated flat, provided the whole type is two-state.
    if (nets->Size() == NumOfBits() && e) {
        const unsigned k = _index_constraint ? _index_constraint->Length() : 1;
        const VeriConstraint *element = _element_constraint;
        return ReplaceInStretches(nets, k, &element, 0);
    }
    if (nets->Size() != NumOfBits() && IsTwoState()) return VeriConstraint::ReplaceXZWithZero(nets);
    return 0;
}

unsigned VeriRecordConstraint::ReplaceXZWithZero(Array *nets) const
{
    // Nets that do not match the record's width cannot be assigned to members, so nothing is
    // changed.
    if (!nets || nets->Size() != NumOfBits()) return 0;
    if (_token == VERI_UNION) return _base_constraint ? _base_constraint->ReplaceXZWithZero(nets) : 0;
    const unsigned count = MemberCount();
    if (!count) return 0;
    const VeriConstraint **members = new const VeriConstraint *[count];
    // Going member by member keeps four-state parts intact: in a struct of an int and a logic, an
    // x in the first 32 nets becomes 0, while one in the last net stays.
    for (unsigned i = 0; i < count; i++) members[i] = MemberAt(i);
    const unsigned replaced = ReplaceInStretches(nets, count, members, 1);
    delete[] members;
    return replaced;
}

// ---- Type ranges ----

namespace {

// The element's type range, left out for a one-bit scalar when asked.
TypeRange *ElementRange(const VeriConstraint *element, unsigned direction, unsigned flag, const VeriValue *context)
{
    if (!element) return nullptr;
    if (flag && element->IsScalarType() && !element->IsEnumConstraint() && element->NumOfBits() == 1) return nullptr;
    return element->CreateTypeRange(direction, flag, context);
}

// The array rule of the type ranges, with make building the dimension's range.
template <class Make>
TypeRange *ArrayRange(const VeriConstraint *c, unsigned direction, unsigned flag, const VeriValue *context, Make make)
{
    const VeriConstraint *index = c->GetIndexConstraint();
    TypeRange *element = c->IsEnumConstraint() ? nullptr : ElementRange(c->GetElementConstraint(), direction, flag, context);
    TypeRange *range = nullptr;
    // Three shapes are possible. With neither element nor index the type's own bounds are used;
    // with an element but no index the element's range is passed on unchanged; with an index a new
    // range wraps the element, which may be null.
    if (!element && !index) range = make(c->Left(), c->Right(), (TypeRange *)nullptr, 0u);
    else if (!index) return element;
    else range = make(index->Left(), index->Right(), element, 1u);
    range->SetPacked(index ? index->IsPacked() : c->IsPacked());
    range->SetSigned(c->IsSigned());
    return range;
}

// The text of an enumeration literal's value: from the context scope values, else the
// value the literal holds; the empty text without one.
char *LiteralValueText(const VeriIdDef *literal, const VeriValue *context)
{
    // Scopes are searched from the innermost outwards through their owners, and the first value
    // found wins. A value from the context thus takes precedence over the one stored in the
    // literal.
    for (const VeriValue *scope = context; scope; scope = scope->GetOwnerValue()) {
        if (const VeriValue *value = scope->GetValue(literal)) return value->Image();
    }
    if (literal->GetClassId() == ID_VeriParamId) {
        if (const VeriValue *value = static_cast<const VeriParamId *>(literal)->GetScopeValueField()) return value->Image();
    }
    return Strings::dup("");
}

} // namespace

TypeRange *VeriConstraint::CreateTypeRange(unsigned direction, unsigned flag, const VeriValue *context) const
{
    return ArrayRange(this, direction, flag, context, [&](int left, int right, TypeRange *element, unsigned) -> TypeRange * {
        return new TypeRangeArray(direction, left, right, GetName(), element);
    });
}

TypeRange *VeriArrayConstraint::CreateTypeRange(unsigned direction, unsigned flag, const VeriValue *context) const
{
    return VeriConstraint::CreateTypeRange(direction, flag, context);
}

TypeRange *VeriEnumConstraint::CreateTypeRange(unsigned direction, unsigned flag, const VeriValue *context) const
{
    Map *values = new Map(STRING_HASH);
    for (unsigned i = 0; _literals && i < _literals->Size(); i++) {
        const VeriIdDef *literal = static_cast<const VeriIdDef *>(_literals->At(i));
        if (!literal || !literal->Name()) continue;
        // Maps the literal's name to the text of its value. The name is copied because the map
        // goes into the type range, apart from the literal's own identifier.
        values->Insert(Strings::dup(literal->Name()), LiteralValueText(literal, context));
    }
    // Bounds and packing come from the base type, or from the enum itself if it has none. The
    // signing set at the end is the enum's own.
    const VeriConstraint *base = _base_constraint ? _base_constraint : this;
    const VeriConstraint *index = base->GetIndexConstraint();
    TypeRange *element = ElementRange(base->GetElementConstraint(), direction, flag, context);
    const int left = index ? index->Left() : base->Left();
    const int right = index ? index->Right() : base->Right();
    TypeRange *range = new TypeRangeEnum(direction, left, right, index ? 1 : 0, GetName(), values, element);
    range->SetPacked(index ? index->IsPacked() : base->IsPacked());
    range->SetSigned(IsSigned());
    return range;
}

TypeRange *VeriRecordConstraint::CreateTypeRange(unsigned direction, unsigned flag, const VeriValue *context) const
{
    Map *members = new Map(STRING_HASH);
    for (unsigned i = 0; _member_ids && i < _member_ids->Size(); i++) {
        const char *member_name = static_cast<const char *>(_member_ids->GetKeyAt(i));
        const VeriConstraint *member = MemberAt(i);
        if (!member_name || !member) continue;
        // A member whose type gives no range is left out of the map, not entered as null.
        if (TypeRange *range = member->CreateTypeRange(direction, flag, context))
            members->Insert(Strings::dup(member_name), range);
    }
    unsigned kind = TYPE_RANGE_RECORD;
    switch (_token) {
    case VERI_STRUCT: kind = TYPE_RANGE_STRUCT; break;
    case VERI_UNION: kind = TYPE_RANGE_UNION; break;
    case VERI_INTERFACE:
    // A class shares the interface kind. Tokens not listed here keep the general record kind set
    // above.
    case VERI_CLASS: kind = TYPE_RANGE_INTERFACE; break;
    case VERI_MODPORT: kind = TYPE_RANGE_MODPORT; break;
    default: break;
    }
    TypeRange *range = new TypeRangeStruct(members, kind, direction, GetName());
    range->SetPacked(_is_packed);
    range->SetSigned(_is_signed);
    return range;
}

TypeRange *VeriScalarTypeConstraint::CreateTypeRange(unsigned direction, unsigned, const VeriValue *) const
{
    // The type's declared name is preferred; an unnamed type shows its token's text.
    const char *name = GetName() ? GetName() : PrintToken((unsigned)_type);
    TypeRange *range = new TypeRangeScalar(direction, Left(), Right(), name);
    range->SetSigned(IsSigned());
    range->SetScalarType((unsigned)_type);
    return range;
}

// ---- Index ranges ----

unsigned VeriScalarTypeConstraint::IsIndexInRange(const VeriValue *index, const VeriValue *) const
{
    if (!index) return 0;
    const int64_t i = index->Integer();
    // Bits are numbered from 0: a 32-bit type accepts 0 to 31. The subtraction is done in 64 bits,
    // so a type of 0 bits has the upper limit -1 and accepts no index, where unsigned arithmetic
    // would wrap to a huge limit.
    return i >= 0 && i <= (int64_t)NumOfBits() - 1;
}

unsigned VeriEnumConstraint::IsIndexInRange(const VeriValue *index, const VeriValue *context) const
{
    return _base_constraint ? _base_constraint->IsIndexInRange(index, context) : 0;
}

unsigned VeriRangeConstraint::IsIndexInRange(const VeriValue *index, const VeriValue *) const
{
    if (!index) return 0;
    const int i = index->Integer();
    // Both orders of the bounds are tried, so [7:0] and [0:7] both accept 0 to 7, ends included.
    return (i >= _left && i <= _right) || (i >= _right && i <= _left);
}

unsigned VeriArrayConstraint::IsIndexInRange(const VeriValue *index, const VeriValue *context) const
{
    // Tests this dimension alone; an index into the element has to be asked of the element
    // constraint. Without an index constraint no index is in range.
    return _index_constraint ? _index_constraint->IsIndexInRange(index, context) : 0;
}
