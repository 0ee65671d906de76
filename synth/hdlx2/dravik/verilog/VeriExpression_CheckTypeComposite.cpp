// Type checks of the composite values: concatenations, replications, assignment patterns
// and their keyed items, unpacked-array concatenations, and the shape check of two named
// unpacked objects. In the quiet context (14) the pattern checks print nothing.
#include "VeriExpression_CheckType.h"

#include <cstdint>

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriConstraint.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriResolve_Util.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"
#include "VeriVisitor.h"

using namespace VeriTypeCheck;

namespace {

VeriExpression *ItemAt(const Array *items, unsigned i) { return static_cast<VeriExpression *>(items->At(i)); }

unsigned IsTargetContext(unsigned context) { return context == TC_TARGET || context == TC_PORT_OUTPUT; }

unsigned IsUnpackedContainer(const VeriTypeInfo *type)
{
    return type && (type->IsFixedSizeArray() || type->IsDynamicArray() || type->IsQueue());
}

// Messages of a check are dropped while this is alive in the quiet context.
class QuietIn {
public:
    explicit QuietIn(unsigned context) : _quiet(context == TC_QUIET)
    {
        if (_quiet) MessagePrinter::BeginSuppression();
    }
    ~QuietIn()
    {
        if (_quiet) MessagePrinter::EndSuppression();
    }
    QuietIn(const QuietIn &) = delete;
    QuietIn &operator=(const QuietIn &) = delete;

private:
    unsigned _quiet;
};

// The type after one unspecified index, or null when the type cannot be indexed.
VeriTypeInfo *ElementAfterOneIndex(const VeriTypeInfo *type)
{
    VeriTypeInfo *copy = type ? type->Copy() : nullptr;
    if (!copy) return nullptr;
    Array selects(1);
    selects.InsertLast(nullptr);
    return copy->GetSelectedType(&selects, nullptr);
}

// The innermost element of an unpacked array, the type itself otherwise.
const VeriTypeInfo *Innermost(const VeriTypeInfo *type)
{
    while (type && type->IsUnpackedArray() && type->GetElementType()) type = type->GetElementType();
    return type;
}

unsigned IsStructOrUnpackedArray(const VeriTypeInfo *type)
{
    return type && (type->IsStruct() || type->IsUnpackedArray());
}

// The element type of the '{...} and '{n{...}} forms for an array target: packed or
// unpacked dimensions.
unsigned IsArrayTarget(const VeriTypeInfo *type) { return type->NumOfUnpackedDims() || type->NumOfPackedDims(); }

} // namespace

// ===================================================================================
// ---- Concatenation bodies ----
// ===================================================================================

VeriTypeInfo *VeriTypeCheck::CheckConcatItems(Array *items, VeriTypeInfo *target, unsigned context)
{
    if (target && target->IsFromVhdl()) return target->Copy();
    const unsigned count = items ? items->Size() : 0;
    if (target && target->IsQueue()) {
        const VeriTypeInfo *element = target->GetElementType();
        unsigned accepted = 1;
        for (unsigned i = 0; i < count && accepted; i++) {
            VeriTypeInfo *type = Child(ItemAt(items, i), nullptr, context);
            if (Usable(type) && !type->IsEquivalent(target, 0, nullptr, 0) && !(element && type->IsTypeCompatible(element)))
                accepted = 0;
            delete type;
        }
        if (accepted) return target->Copy();
        if (context != TC_QUIET && count) ItemAt(items, 0)->Warning("expression should be of type queue or element of queue");
        return nullptr;
    }
    const VeriTypeInfo *target_element = Innermost(target);
    const unsigned reals_allowed = VeriNode::IsAms() && target && target->IsUnpackedArray() && target_element &&
                                   target_element->IsReal();
    unsigned invalid = 0;
    VeriTypeInfo *kept_typeless = nullptr;
    unsigned any_string = 0;
    unsigned all_string_literals = 1;
    unsigned all_two_state = 1;
    unsigned net_keyword = 0;
    unsigned net_kind = 0;
    for (unsigned i = 0; i < count; i++) {
        VeriExpression *item = ItemAt(items, i);
        if (!item) continue;
        const unsigned item_context = context == TC_SET_MEMBER && item->IsConcat() ? TC_VALUE : context;
        VeriTypeInfo *type = Child(item, nullptr, item_context);
        if (!type || type->IsTypeType() || type->IsTypeless()) {
            if (type && !kept_typeless) kept_typeless = type->Copy();
            delete type;
            invalid = 1;
            continue;
        }
        if (context == TC_SET_MEMBER) {
            const VeriTypeInfo *element = Innermost(type);
            if (Usable(type) && element && !element->IsSingular()) item->Error("bad operand to set membership operator");
        } else {
            unsigned bad = 0;
            if (type->IsReal() && !reals_allowed) {
                item->Error("illegal concatenation of real expression");
                bad = 1;
            } else if (item->IsConcatItem()) {
                item->Error("invalid target for field:value initialization");
                bad = 1;
            } else if (Usable(type) && ((type->IsString() && IsTargetContext(context)) || type->IsEvent() ||
                                          type->IsChandle() || IsUnpackedAggregate(type))) {
                if (type->IsEvent() || type->IsChandle()) {
                    item->Error("expression of '%s' type is not allowed in concatenation", type->IsEvent() ? "event" : "chandle");
                } else {
                    item->Error("illegal concatenation of unpacked value");
                }
                bad = 1;
            } else if (!reals_allowed && item->IsUnsized() && !item->IsUnbasedUnsized()) {
                item->Warning("concatenation with an unsized literal will be treated as 32 bits");
            }
            if (bad) invalid = 1;
        }
        if (type->IsString()) any_string = 1;
        if (!type->IsArrayFlag29()) all_string_literals = 0;
        if (!type->IsTwoState()) all_two_state = 0;
        if (type->IsNetType()) {
            // A net declared by its net keyword alone ('wire [3:0] w') has the keyword as type.
            const VeriTypeInfo *base = type->GetBaseType();
            const unsigned base_token = base ? base->Type() : 0;
            net_kind = type->GetNetTypeToken();
            if (!net_kind) net_kind = base_token ? base_token : unsigned{VERI_WIRE};
            net_keyword = base_token ? base_token : unsigned{VERI_REG};
        }
        delete type;
    }
    if (invalid) return kept_typeless;
    if (any_string) return BuiltIn(VERI_STRING);
    if (!count || all_string_literals) {
        VeriTypeInfo *literal = PackedOf(VERI_REG);
        literal->SetArrayFlag29();
        return literal;
    }
    if (reals_allowed) return target->Copy();
    const unsigned keyword = net_keyword ? net_keyword : unsigned{VERI_REG};
    VeriTypeInfo *element = BuiltIn(all_two_state && !net_kind ? unsigned{VERI_BIT} : keyword);
    VeriTypeInfo *result = new VeriArrayType(element, 1);
    if (net_kind) result->SetNetType(net_kind);
    return result;
}

// ===================================================================================
// ---- Assignment-pattern items ----
// ===================================================================================

namespace {

// The member of a struct that a keyed item's plain-name key names, or null.
VeriIdDef *MemberOfKey(const VeriTypeInfo *target, const VeriExpression *key)
{
    const char *name = key && (key->IsIdRef() || key->IsSelectedName()) ? key->GetName() : nullptr;
    return name && target ? target->FindMember(name) : nullptr;
}

// A key that names a type: a data type, a type parameter or a typedef.
unsigned IsTypeKey(const VeriExpression *key)
{
    if (!key) return 0;
    if (key->IsDataType()) return 1;
    const VeriIdDef *id = key->GetId();
    return id && id->IsTypeParam() && !id->IsVar();
}

// The pattern-item rules against an array, struct or other target; 1 when every item
// gave a type. Items that gave a type are replaced by their conversions for it.
unsigned CheckPatternItems(Array *items, VeriTypeInfo *target, unsigned context, const VeriExpression *pattern)
{
    if (!target || !Usable(target)) return 1;
    const unsigned count = items ? items->Size() : 0;
    const unsigned as_target = IsTargetContext(context);
    unsigned answer = 1;
    if (target->IsBuiltInType() && target->BaseWidth() == 1 && count > 1 && pattern) {
        pattern->Error("non-array or non-structure context is not legal for assignment-pattern");
    }
    if (IsArrayTarget(target)) {
        VeriTypeInfo *element = ElementAfterOneIndex(target);
        for (unsigned i = 0; i < count; i++) {
            VeriExpression *item = ItemAt(items, i);
            if (!item) continue;
            const unsigned keyed = item->IsConcatItem();
            if (keyed && as_target) item->Error("illegal concat label for %s", "array");
            if (target->IsAssociativeArray()) {
                if (keyed && item->GetMemberLabel()) {
                    VeriTypeInfo *key_type = Child(item->GetMemberLabel(), nullptr, TC_EXPRESSION);
                    target->CheckAssocIndex(key_type, item->GetMemberLabel());
                    delete key_type;
                } else if (!keyed) {
                    item->Error("use '{index : value} syntax in associative array literal");
                }
            }
            VeriTypeInfo *type = Child(item, keyed ? target : element, context);
            if (as_target && Usable(type)) {
                if (!type->IsBitStream()) {
                    item->Error("each member expression of assignment pattern should have a bitstream datatype");
                } else if (element && !type->IsTypeCompatible(element)) {
                    item->Error("incompatible assignment");
                }
            }
            if (!type) answer = 0;
            else ConvertElement(items, i, type);
            delete type;
        }
        delete element;
        return answer;
    }
    if (target->IsStruct()) {
        const unsigned members = target->NumOfMembers();
        Array covered(members ? members : 1);
        for (unsigned m = 0; m < members; m++) covered.InsertLast(nullptr);
        unsigned has_default = 0;
        unsigned covered_aggregate = 0;
        auto cover = [&](unsigned m) {
            covered.Insert(m, reinterpret_cast<void *>(1));
            if (IsStructOrUnpackedArray(target->GetMemberTypeAt(m))) covered_aggregate = 1;
        };
        // Position (plus one) of each member, made at the first member key: a scan of the
        // members for each key is quadratic in a wide structure.
        Map positions(POINTER_HASH, 1);
        for (unsigned i = 0; i < count; i++) {
            VeriExpression *item = ItemAt(items, i);
            if (!item) continue;
            VeriTypeInfo *type = nullptr;
            if (item->IsConcatItem()) {
                if (as_target) item->Error("illegal concat label for %s", "struct");
                VeriExpression *key = item->GetMemberLabel();
                type = Child(item, target, context);
                if (!key) {
                    has_default = 1;
                } else if (IsTypeKey(key)) {
                    VeriTypeInfo *key_type = Child(key, nullptr, TC_EXPRESSION);
                    for (unsigned m = 0; key_type && m < members; m++) {
                        const VeriTypeInfo *member_type = target->GetMemberTypeAt(m);
                        if (member_type && member_type->IsEquivalent(key_type, 0, nullptr, 0)) cover(m);
                    }
                    delete key_type;
                } else if (const VeriIdDef *member = MemberOfKey(target, key)) {
                    if (!positions.Size()) {
                        for (unsigned m = 0; m < members; m++) {
                            const VeriIdDef *at = target->GetMemberAt(m);
                            if (at) positions.Insert(at, reinterpret_cast<void *>(uintptr_t(m) + 1));
                        }
                    }
                    const uintptr_t at = reinterpret_cast<uintptr_t>(positions.GetValue(member));
                    if (at) cover(unsigned(at - 1));
                }
            } else {
                VeriTypeInfo *member_type = i < members ? target->GetMemberTypeAt(i) : nullptr;
                if (i >= members && members != count) {
                    item->Error("number of elements does not match with the type");
                    answer = 0;
                }
                type = Child(item, member_type, context);
                if (i < members) cover(i);
            }
            if (!type) answer = 0;
            else ConvertElement(items, i, type);
            delete type;
        }
        // A default value fills every member no key covers, and every member of a struct
        // held in such a member: an enumeration member takes it only when it is of the
        // member's own type. Nested structs are walked with a worklist, not recursion.
        if (has_default && !as_target && members > 1) {
            for (unsigned i = 0; i < count; i++) {
                VeriExpression *item = ItemAt(items, i);
                if (!item || !item->IsConcatItem() || item->GetMemberLabel()) continue;
                VeriExpression *value = item->GetExpr();
                if (!value || value->IsAssignmentPattern() || value->IsMultiAssignmentPattern()) break;
                Array filled(members);
                // Pushed last member first, so that members are met in declaration order.
                for (unsigned m = members; m-- > 0;) {
                    if (!covered.At(m)) filled.InsertLast(target->GetMemberTypeAt(m));
                }
                while (filled.Size()) {
                    VeriTypeInfo *member_type = static_cast<VeriTypeInfo *>(filled.RemoveLast());
                    if (!member_type) continue;
                    if (member_type->IsStruct() && !IsArrayTarget(member_type)) {
                        for (unsigned m = member_type->NumOfMembers(); m-- > 0;) {
                            filled.InsertLast(member_type->GetMemberTypeAt(m));
                        }
                        continue;
                    }
                    if (!member_type->IsEnumType()) continue;
                    VeriTypeInfo *checked = Child(value, member_type, context);
                    delete checked;
                    if (!checked) {
                        answer = 0;
                        break;
                    }
                }
                break;
            }
        }
        if (!has_default && pattern && !covered_aggregate) {
            for (unsigned m = 0; m < members; m++) {
                if (covered.At(m)) continue;
                const VeriTypeInfo *member_type = target->GetMemberTypeAt(m);
                if (member_type && member_type->IsString()) continue;
                const VeriIdDef *member = target->GetMemberAt(m);
                pattern->Error("incomplete structure literal; no value is specified for field '%s'",
                               member && member->Name() ? member->Name() : "<unknown>");
            }
        }
        return answer;
    }
    for (unsigned i = 0; i < count; i++) {
        VeriExpression *item = ItemAt(items, i);
        if (!item) continue;
        VeriTypeInfo *type = Child(item, target, context);
        if (!type) answer = 0;
        else ConvertElement(items, i, type);
        delete type;
    }
    return answer;
}

// The elements of '{n{...}} against their target; 1 when every element gave a type.
unsigned CheckMultiPatternItems(Array *items, VeriTypeInfo *target, unsigned context, const VeriExpression *pattern)
{
    if (!target || !Usable(target)) return 1;
    VeriTypeInfo *element = nullptr;
    if (IsArrayTarget(target) || target->IsBuiltInType()) {
        element = ElementAfterOneIndex(target);
    } else if (target->IsStruct() || target->IsUnion()) {
        if (!target->HasEquivalentMembers() && pattern) {
            pattern->Error("not all elements of the structure are type equivalent; cannot use multi-assignment pattern");
        }
        const VeriTypeInfo *first = target->GetMemberTypeAt(0);
        element = first ? first->Copy() : nullptr;
    }
    if (!element) {
        if (pattern) pattern->Error("illegal context for %s", "multi-assignment pattern");
        return 1;
    }
    unsigned answer = 1;
    for (unsigned i = 0; items && i < items->Size(); i++) {
        VeriExpression *item = ItemAt(items, i);
        if (!item) continue;
        if (item->IsConcatItem()) {
            item->Error("concatenation member label is not allowed in a multiple assignment pattern");
            continue;
        }
        if (target->IsAssociativeArray()) item->Error("use '{index : value} syntax in associative array literal");
        VeriTypeInfo *type = Child(item, element, context);
        if (!type) answer = 0;
        else ConvertElement(items, i, type);
        delete type;
    }
    delete element;
    return answer;
}

// The '{}' form for a target that is not a queue.
void CheckEmptyPattern(const VeriExpression *node, const VeriTypeInfo *target)
{
    if (!Usable(target) || target->IsQueue()) return;
    if (!target->IsDynamicArray()) node->Error("illegal use of empty queue operation");
    else if (!VeriNode::IsSystemVerilog2017()) node->Warning("'{}' may only be used with a queue");
}

// Contexts where a pattern without any type stands where no target type can be known.
unsigned MayLackTarget(unsigned context)
{
    return context == TC_VALUE || context == TC_INTERFACE_ACTUAL || IsTargetContext(context) ||
           context == TC_PARAMETER || context == TC_QUIET || context == TC_VIRTUAL_INTERFACE ||
           context == TC_SEQUENCE_ACTUAL || context == TC_PORT_INPUT || context >= TC_TASK_ARGUMENT;
}

} // namespace

// ===================================================================================
// ---- Concatenations and patterns ----
// ===================================================================================

unsigned VeriConcat::CanBeAssignmentPattern(const VeriTypeInfo *target) const
{
    const VeriExpression *first = _exprs && _exprs->Size() ? ItemAt(_exprs, 0) : nullptr;
    if (first && first->IsConcatItem()) return 1;
    return target && (target->IsUnpackedArray() || (target->IsStruct() && target->IsNonIntegral())) ? 1 : 0;
}

unsigned VeriMultiConcat::CanBeAssignmentPattern(const VeriTypeInfo *target) const
{
    const VeriExpression *first = _exprs && _exprs->Size() ? ItemAt(_exprs, 0) : nullptr;
    if (first && first->IsConcatItem()) return 1;
    return target && (target->IsUnpackedArray() || (target->IsStruct() && target->IsNonIntegral())) ? 1 : 0;
}

namespace {

// {a, b} for a fixed-size array, a dynamic array or a queue: each item is an element or
// an array of elements.
VeriTypeInfo *CheckUnpackedArrayConcat(Array *items, VeriTypeInfo *target, unsigned context)
{
    if (!target) return nullptr;
    if (target->IsFromVhdl()) return target->Copy();
    QuietIn quiet(context);
    VeriTypeInfo *element = ElementAfterOneIndex(target);
    const unsigned non_integral = element && element->IsNonIntegral();
    for (unsigned i = 0; items && i < items->Size(); i++) {
        VeriExpression *item = ItemAt(items, i);
        if (!item) continue;
        if (item->IsConcatItem()) {
            item->Error("invalid target for field:value initialization");
            continue;
        }
        if (item->IsMultiConcat() && !item->IsMultiAssignmentPattern() && non_integral) {
            item->Error("replication is not allowed in an unpacked array concatenation");
            continue;
        }
        VeriTypeInfo *type = nullptr;
        const unsigned untyped_pattern = (item->IsAssignmentPattern() || item->IsMultiAssignmentPattern()) && !item->GetTargetType();
        if (untyped_pattern || (!item->IsAssignmentPattern() && element && item->CanBeAssignmentPattern(element))) {
            if (item->IsConcat() && !item->IsAssignmentPattern() && non_integral) {
                char *text = item->PrettyPrintToString();
                item->Warning("concatenation '%s' cannot be used within unpacked array concatenation for unpacked type target",
                              text ? text : "");
                Strings::free(text);
            }
            type = Child(item, element, context);
            item = ConvertElement(items, i, element);
        } else {
            type = Child(item, nullptr, context);
        }
        if (!type) {
            const unsigned accepted = (item->IsNull() && element &&
                                       (element->IsClassType() || element->IsEvent() || element->IsInterfaceClass() ||
                                        element->IsChandle())) ||
                                      target->IsVirtualInterface() || !element || element->IsTypeType() ||
                                      element->IsTypeless();
            if (!accepted && !item->ContainsHierarchicalName()) item->Error("wrong element type in unpacked array concatenation");
        } else if (Usable(type) && element && Usable(element) && !type->IsTypeCompatible(element)) {
            unsigned accepted = 0;
            if (!target->IsQueue()) {
                const VeriTypeInfo *item_element = type->IsUnpackedArray() ? type->GetElementType() : nullptr;
                accepted = item_element && item_element->IsTypeCompatible(element);
            } else {
                accepted = type->IsUnpackedArray() && type->IsTypeCompatible(target);
            }
            if (!accepted) item->Error("wrong element type in unpacked array concatenation");
        }
        delete type;
    }
    delete element;
    return target->Copy();
}

} // namespace

VeriTypeInfo *VeriConcat::CheckType(VeriTypeInfo *expected, unsigned context)
{
    if (VeriNode::IsSystemVerilog() && IsUnpackedContainer(expected))
        return CheckUnpackedArrayConcat(_exprs, expected, context);
    VeriTypeInfo *type = nullptr;
    if (VeriNode::IsSystemVerilog() && CanBeAssignmentPattern(expected)) {
        QuietIn quiet(context);
        if (CheckPatternItems(_exprs, expected, context, nullptr) && expected) type = expected->Copy();
        return type;
    }
    if (IsEmptyConcat() && Usable(expected) && !expected->IsQueue()) {
        if (!expected->IsDynamicArray()) Error("illegal use of empty queue operation");
        else if (!VeriNode::IsSystemVerilog2017()) Warning("'{}' may only be used with a queue");
    }
    {
        QuietIn quiet(context);
        type = CheckConcatItems(_exprs, expected, context);
    }
    return Tail(type, expected, this, context);
}

VeriTypeInfo *VeriMultiConcat::CheckType(VeriTypeInfo *expected, unsigned context)
{
    if (!expected && IsTargetContext(context)) return nullptr;
    delete Child(_repeat, nullptr, IsTargetContext(context) ? TC_VALUE : context);
    if (VeriNode::IsSystemVerilog() && context != TC_QUIET && IsUnpackedContainer(expected)) {
        Error("replication is not allowed in an unpacked array concatenation");
        return nullptr;
    }
    VeriTypeInfo *type = nullptr;
    {
        QuietIn quiet(context);
        type = CheckConcatItems(_exprs, expected, context);
    }
    return Tail(type, expected, this, context);
}

namespace {
// The answer of a pattern whose items were checked against its own type, or the target
// without one: the own type when it does not fit the target, else a copy of what the items
// were checked against, or null when an item failed.
VeriTypeInfo *PatternAnswer(VeriTypeInfo *own, const VeriTypeInfo *expected, unsigned items_ok,
                            const VeriExpression *pattern, unsigned context)
{
    if (own && expected && !own->CheckAssignment(expected, pattern, context)) return own;
    VeriTypeInfo *result = items_ok ? (own ? own : expected)->Copy() : nullptr;
    delete own;
    return result;
}
} // namespace

VeriTypeInfo *VeriAssignmentPattern::CheckType(VeriTypeInfo *expected, unsigned context)
{
    QuietIn quiet(context);
    VeriTypeInfo *own = Child(_target_type, nullptr, context);
    if ((expected && expected->IsUnion() && !own) || (own && own->IsUnion())) {
        Error("illegal assignment of structure literals to union");
        return own;
    }
    if (expected && expected->IsEnumType() && !(own && own->IsEnumType())) {
        Warning("target of assignment pattern cannot be an enumeration type");
    } else if (expected && expected->IsString() && !(own && own->IsString())) {
        Warning("target of assignment pattern cannot be a string type; expected an array or structure");
    }
    if (IsEmptyConcat()) CheckEmptyPattern(this, own ? own : expected);
    if (expected && expected->IsFromVhdl()) return own ? own : expected->Copy();
    if (!expected && !own) {
        if (!MayLackTarget(context)) Error("illegal context for %s", "assignment pattern");
        return nullptr;
    }
    return PatternAnswer(own, expected, CheckPatternItems(_exprs, own ? own : expected, context, this), this, context);
}

VeriTypeInfo *VeriMultiAssignmentPattern::CheckType(VeriTypeInfo *expected, unsigned context)
{
    QuietIn quiet(context);
    VeriTypeInfo *own = Child(_target_type, nullptr, TC_EXPRESSION);
    if (expected && expected->IsUnion()) {
        Error("illegal assignment of structure literals to union");
        return own;
    }
    if (expected && expected->IsEnumType() && !(own && own->IsEnumType()))
        Warning("target of assignment pattern cannot be an enumeration type");
    if (expected && expected->IsFromVhdl()) return own ? own : expected->Copy();
    if (!expected && !own) {
        if (!MayLackTarget(context)) Error("illegal context for %s", "multi-assignment pattern");
        return nullptr;
    }
    delete Child(_repeat, nullptr, TC_VALUE);
    return PatternAnswer(own, expected, CheckMultiPatternItems(_exprs, own ? own : expected, context, this), this,
                         context);
}

VeriTypeInfo *VeriConcatItem::CheckType(VeriTypeInfo *expected, unsigned context)
{
    if (!_expr) return nullptr;
    QuietIn quiet(context);
    VeriExpression *key = _member_label;
    if (key && expected && expected->IsStruct() && key->IsIdRef() &&
        RuntimeVariables::GetInt("veri_prefer_field_name_key_over_type_for_struct_assignment_pattern")) {
        if (VeriIdDef *member = MemberOfKey(expected, key)) static_cast<VeriIdRef *>(key)->SetId(member);
    }
    if (IsTypeKey(key)) {
        VeriTypeInfo *key_type = Child(key, nullptr, TC_EXPRESSION);
        const unsigned quiet_value = key_type && key_type->IsEnumType();
        VeriTypeInfo *value = Child(_expr, key_type, quiet_value ? TC_QUIET : context);
        delete key_type;
        return value;
    }
    if (expected && expected->IsStruct() && key) {
        VeriIdDef *member = MemberOfKey(expected, key);
        if (!member) {
            const char *name = key->GetName();
            if (name) key->Error("'%s' is not declared", name);
            else key->Error("illegal concat label for %s", "struct");
            delete Child(_expr, nullptr, context);
            return nullptr;
        }
        if (key->IsIdRef()) static_cast<VeriIdRef *>(key)->SetId(member);
        VeriTypeInfo *member_type = expected->GetMemberType(member->Name());
        return Child(_expr, member_type, context);
    }
    VeriTypeInfo *element = nullptr;
    if (expected && IsArrayTarget(expected)) {
        element = ElementAfterOneIndex(expected);
        if (key) {
            const unsigned constant = key->IsConstExpr();
            if (expected->IsAssociativeArray()) {
                if (!constant) {
                    key->Warning("non-constant expressions are not allowed as array assignment pattern keys");
                } else {
                    VeriTypeInfo *key_type = Child(key, nullptr, TC_EXPRESSION);
                    expected->CheckAssocIndex(key_type, key);
                    delete key_type;
                }
            } else if (!constant) {
                key->Error("illegal concat label for %s", "array");
            }
        }
    } else if (expected && expected->IsStruct() && expected->NumOfMembers() == 1 && expected->GetMemberTypeAt(0)) {
        element = expected->GetMemberTypeAt(0)->Copy();
    }
    if (key || !element) {
        VeriTypeInfo *value = Child(_expr, element, context);
        delete element;
        return value;
    }
    // default: the value fits the element, its innermost base type, or a packed vector.
    VeriTypeInfo *own = nullptr;
    {
        QuietIn probe(TC_QUIET);
        own = Child(_expr, nullptr, TC_EXPRESSION);
    }
    VeriTypeInfo *against = nullptr;
    const VeriTypeInfo *base = element->GetBaseType();
    if (_expr->IsAssignmentPattern() || _expr->IsMultiAssignmentPattern() || !own || own->IsTypeCompatible(element)) {
        against = element;
        element = nullptr;
    } else if (base && own->IsTypeCompatible(base) && !base->IsStruct() && !base->IsUnion()) {
        against = base->Copy();
    } else {
        against = PackedOf(VERI_REG);
    }
    delete own;
    delete element;
    VeriTypeInfo *value = Child(_expr, against, context);
    delete against;
    return value;
}

// ===================================================================================
// ---- Unpacked shapes ----
// ===================================================================================

namespace {

// A plain reference to a declared object: an identifier or a member, without selects.
const VeriIdDef *NamedObject(const VeriExpression *expr)
{
    if (!expr || (!expr->IsIdRef() && !(expr->IsSelectedName() && !expr->IsScopeName()))) return nullptr;
    const VeriIdDef *id = expr->GetReferencedId();
    return id && !id->IsInst() ? id : nullptr;
}

// Whether a tree names a parameter that an override may change, so that the widths it
// gives are not known before elaboration. Typedefs are followed to their types and
// localparams to their values, which fix the width when they name no such parameter; so
// is a parameter that a class specialisation binds for the question (`C#(8)::f(a)`).
class ChangeableParameterVisit : public VeriVisitor {
public:
    void VisitIdRef(VeriIdRef &node) override
    {
        Check(node.GetId());
        VeriVisitor::VisitIdRef(node);
    }
    void VisitSelectedName(VeriSelectedName &node) override
    {
        Check(node.GetId());
        VeriVisitor::VisitSelectedName(node);
    }
    void Follow(VeriTreeNode *node)
    {
        // Unknown, or too deep to follow: counts as changeable.
        if (!node || _depth >= 32) {
            _found = 1;
            return;
        }
        _depth++;
        TraverseNode(node);
        _depth--;
    }
    unsigned _found = 0;

private:
    void Check(const VeriIdDef *ref)
    {
        if (!ref || _found || ref->IsClassOrInterfaceType()) return;
        const unsigned bound =
            ref->GetClassId() == ID_VeriParamId && static_cast<const VeriParamId *>(ref)->IsTemporarilyBound();
        if (bound) {
            if (ref->IsTypeParam()) Follow(ref->GetDataType());
            else Follow(ref->GetInitialValue());
        } else if (ref->IsParam()) {
            const unsigned fixed =
                ref->GetKind() == VERI_LOCALPARAM && !ref->IsTypeParam() && !ref->IsGenerateLoopIndexParam();
            if (!fixed) _found = 1;
            else Follow(ref->GetInitialValue());
        } else if (ref->IsTypeParam()) {
            Follow(ref->GetDataType());
        }
    }
    unsigned _depth = 0;
};

// The declared data type of an identifier names a changeable parameter.
unsigned MentionsParameter(const VeriIdDef *id)
{
    ChangeableParameterVisit visit;
    VeriDataType *data_type = id->GetDataType();
    if (data_type) data_type->Accept(visit);
    return visit._found;
}

// Width of one unpacked dimension ([N] counts N); bounds other than literals are evaluated
// when they name no changeable parameter. 0 when unknown.
unsigned DimensionWidth(const VeriRange *range)
{
    if (!range) return 0;
    const VeriExpression *left = range->GetLeft();
    if (left && !range->GetRight() && left->IsConst() && range->GetRangeToken() == 0) {
        const int size = left->Integer();
        return size > 0 ? static_cast<unsigned>(size) : 0;
    }
    if (const unsigned width = range->GetConstantWidth()) return width;
    if (!left || range->GetRangeToken() || range->HasDollar() || range->IsAssociative()) return 0;
    ChangeableParameterVisit visit;
    visit.Follow(const_cast<VeriExpression *>(left));
    if (range->GetRight()) visit.Follow(range->GetRight());
    if (visit._found) return 0;
    MessagePrinter::BeginSuppression();
    VeriConstraint *evaluated = range->EvaluateType(nullptr, nullptr, nullptr);
    MessagePrinter::EndSuppression();
    const unsigned width = evaluated && evaluated->IsRangeConstraint() ? evaluated->Length() : 0;
    delete evaluated;
    return width;
}

// The bit width of one element of an identifier declared with its unpacked dimensions;
// 0 when unknown.
uint64_t ElementWidth(const VeriIdDef *id)
{
    MessagePrinter::BeginSuppression();
    VeriConstraint *element = id->CreateConstraint(nullptr, nullptr, 1);
    MessagePrinter::EndSuppression();
    const uint64_t width = element ? element->NumOfBits() : 0;
    delete element;
    return width;
}

constexpr uint64_t kMaxCount = 0x7fffffffu;

unsigned ChainLength(const VeriRange *range)
{
    unsigned n = 0;
    for (; range; range = range->GetNext()) n++;
    return n;
}

// The unpacked dimensions of an identifier in order: its own, then those of the typedefs
// its data type names in turn (typedef int h4[4]; h4 a[2] gives [2][4]). The walk stops at
// a type that is not a plain typedef (a type parameter, a reference with dimensions of its
// own); the caller compares the count with that of the identifier's type. *parameter is set
// when a typedef on the way names a changeable parameter.
void UnpackedChain(const VeriIdDef *id, Array &dims, unsigned *parameter)
{
    for (const VeriRange *range = id->GetDimensions(); range; range = range->GetNext()) dims.InsertLast(range);
    const VeriDataType *data_type = id->GetDataType();
    // A typedef chain is finite, but a bound keeps an ill-formed one from looping.
    for (unsigned depth = 0; data_type && data_type->IsTypeRef() && depth < 256; depth++) {
        const VeriIdDef *type_id = data_type->GetId();
        if (!type_id || type_id->GetClassId() != ID_VeriTypeId || data_type->GetDimensions()) return;
        for (const VeriRange *range = type_id->GetDimensions(); range; range = range->GetNext()) dims.InsertLast(range);
        if (MentionsParameter(type_id)) *parameter = 1;
        data_type = type_id->GetDataType();
    }
}

// The bit width of one element of an identifier whose unpacked dimensions hold count
// elements in all; 0 when unknown.
uint64_t ElementWidthOf(const VeriIdDef *id, uint64_t count)
{
    MessagePrinter::BeginSuppression();
    VeriConstraint *whole = id->CreateConstraint(nullptr, nullptr, 0);
    MessagePrinter::EndSuppression();
    const uint64_t bits = whole ? whole->NumOfBits() : 0;
    delete whole;
    return count && bits % count == 0 ? bits / count : 0;
}

// A struct or union target given a concatenation or a positional pattern: each member is
// checked against the item it pairs with in declaration order, through a reference to the
// member standing at the item.
void CheckMemberShapes(const VeriIdDef *target_id, VeriExpression *value)
{
    const unsigned class_id = value ? value->GetClassId() : 0;
    if (class_id != ID_VeriConcat && class_id != ID_VeriAssignmentPattern) return;
    const Array *items = value->GetExpressions();
    const VeriExpression *first = items && items->Size() ? static_cast<const VeriExpression *>(items->At(0)) : nullptr;
    if (!first || first->IsConcatItem()) return;
    VeriTypeInfo *type = target_id->CreateTypeInfo();
    const unsigned aggregate = Usable(type) && (type->IsStruct() || type->IsUnion());
    if (aggregate && !type->IsPackedIntegral() && !type->NumOfUnpackedDims()) {
        const unsigned count = type->NumOfMembers() < items->Size() ? type->NumOfMembers() : items->Size();
        for (unsigned i = 0; i < count; i++) {
            VeriExpression *item = static_cast<VeriExpression *>(items->At(i));
            VeriIdDef *member = type->GetMemberAt(i);
            if (!item || !member || !VeriResolve::Enter(item)) continue;
            VeriIdRef member_ref(member);
            member_ref.SetLinefile(item->GetLinefile());
            member_ref.CheckArrayShapes(item, TC_EXPRESSION);
            VeriResolve::Leave();
        }
    }
    delete type;
}

} // namespace

void VeriExpression::CheckArrayShapes(VeriExpression *value, unsigned context) const
{
    const VeriIdDef *target_id = NamedObject(this);
    const VeriIdDef *value_id = NamedObject(value);
    if (target_id && !value_id && context != TC_AGGREGATE_COMPARE) CheckMemberShapes(target_id, value);
    if (!target_id || !value_id) return;
    // The value's type is built only for an unpacked target (most targets are packed); a
    // plain variable's keyword type is unpacked only as a non-integral keyword without packed
    // dimensions (real, string, ...).
    unsigned token = 0, packed = 0;
    if (VeriCheck::PlainVariableType(target_id, &token, &packed) && (packed || !VeriBuiltInType(token).IsNonIntegral()))
        return;
    VeriTypeInfo *target_type = target_id->CreateTypeInfo();
    const unsigned unpacked_target = Usable(target_type) && !target_type->IsPackedIntegral();
    VeriTypeInfo *value_type = unpacked_target ? value_id->CreateTypeInfo() : nullptr;
    const unsigned checked = unpacked_target && Usable(value_type) && !value_type->IsPackedIntegral();
    const unsigned target_dims = checked ? target_type->NumOfUnpackedDims() : 0;
    const unsigned value_dims = checked ? value_type->NumOfUnpackedDims() : 0;
    delete target_type;
    delete value_type;
    // Two objects without unpacked dimensions (reals of two widths, say) have no shape to compare.
    if (!checked || (!target_dims && !value_dims)) return;
    const unsigned compare = context == TC_AGGREGATE_COMPARE;
    if (target_dims != value_dims) {
        if (compare) value->Error("illegal aggregate comparison because the aggregates to be compared must be type equivalent");
        else value->Error("incompatible unpacked dimensions in assignment");
        return;
    }
    // The widths are known from the identifiers' own dimensions and those of the typedefs
    // they are declared with, when those are all of them.
    Array target_chain, value_chain;
    unsigned typedef_parameter = 0;
    UnpackedChain(target_id, target_chain, &typedef_parameter);
    UnpackedChain(value_id, value_chain, &typedef_parameter);
    if (target_chain.Size() != target_dims || value_chain.Size() != value_dims) return;
    // Element counts in 64 bits: a product beyond 2^31-1 counts as unknown.
    uint64_t target_count = 1, value_count = 1;
    for (unsigned i = 0; i < target_dims; i++) {
        const unsigned target_width = DimensionWidth(static_cast<const VeriRange *>(target_chain.At(i)));
        const unsigned value_width = DimensionWidth(static_cast<const VeriRange *>(value_chain.At(i)));
        target_count = target_count > kMaxCount ? 0 : target_count * target_width;
        value_count = value_count > kMaxCount ? 0 : value_count * value_width;
        if (target_width && value_width && target_width != value_width) {
            if (compare) {
                value->Error("illegal aggregate comparison because the aggregates to be compared must be type equivalent");
            } else {
                value->Error("unpacked array widths (%d versus %d) do not match", target_width, value_width);
            }
            return;
        }
    }
    // Equal element counts: the elements must be of one width (unless a parameter may
    // still change a declared width).
    if (!target_count || target_count != value_count || target_count > kMaxCount) return;
    if (typedef_parameter || MentionsParameter(target_id) || MentionsParameter(value_id)) return;
    // An identifier with dimensions of its own only: its element's constraint; through a
    // typedef's dimensions: its whole width shared among its elements.
    const uint64_t target_element = ChainLength(target_id->GetDimensions()) == target_dims
                                        ? ElementWidth(target_id)
                                        : ElementWidthOf(target_id, target_count);
    const uint64_t value_element = ChainLength(value_id->GetDimensions()) == value_dims
                                       ? ElementWidth(value_id)
                                       : ElementWidthOf(value_id, value_count);
    if (!target_element || !value_element || target_element == value_element) return;
    if (compare) {
        value->Error("illegal aggregate comparison because the aggregates to be compared must be type equivalent");
    } else {
        value->Error("array element widths (%d versus %d) do not match", (int)target_element, (int)value_element);
    }
}
