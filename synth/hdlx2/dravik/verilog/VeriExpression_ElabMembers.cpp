// RTL elaboration of names that stand for a part of a packed net or variable: members of
// packed structures and unions and of unpacked structures of bit vectors (s.m, nested),
// elements of arrays of multi-bit elements (a[i], a[i].m) and selects of those (s.m[3],
// s.m[i], s.m[5:2], s.m[i +: 2]). The name is walked from its base identifier outwards; each
// step narrows the bits of the identifier's value that the name covers. A variable index
// selects (or writes) through the index value, among the same bits of every element (a[i].m
// reads only m of each element); a second one (a[i].m[j]) selects among the bits the first
// selected, and so on for further ones; a write through several writes the element each
// chooses in the element the one before it chose.
#include <vector>

#include "Array.h"
#include "Net.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriConstraint.h"
#include "VeriDataFlow.h"
#include "VeriElab_Ram.h"
#include "VeriElab_SysTasks.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"

using elab_util::IdShape;

namespace {

void Refuse(const VeriExpression *at, const char *what) { at->Error("%s is not yet supported for synthesis", what); }

// The bits of the base identifier a name covers, and their type (owned; null after a bit or a
// slice, which take no further steps). offset < 0: outside the identifier (reads x).
struct Part {
    VeriIdDef *id = nullptr;
    long long offset = 0;
    unsigned width = 0;
    VeriConstraint *type = nullptr;
    // A step with a variable index: the select expression, the element indices of the part
    // before it (word: the width of one element) and that part's offset and width. The
    // steps after it are taken in the element of index 0, from the part's least significant end.
    const VeriExpression *variable = nullptr;
    const VeriExpression *variable_index = nullptr;
    IdShape shape;
    long long array_offset = 0;
    unsigned array_width = 0;
    // A second variable index, taken among the bits that the first one selects: the select
    // expression, the element indices of the part before it, and that part's offset (in the
    // element of index 0 of the first) and width.
    const VeriExpression *second = nullptr;
    const VeriExpression *second_index = nullptr;
    IdShape second_shape;
    long long second_offset = 0;
    unsigned second_width = 0;
    // The base is a net or variable of a generated scope, named from outside it: its kept value
    // (forward: fresh nets of a scope elaborated later).
    const VeriValue *kept = nullptr;
    unsigned forward = 0;
    // The base is a name out of the unit: kept is the input port carrying it.
    unsigned upward = 0;
    // Variable steps after the second, each recorded as the second is.
    struct Step {
        const VeriExpression *at;
        const VeriExpression *index;
        IdShape shape;
        long long offset;
        unsigned width;
    };
    std::vector<Step> more;
    // The part is read (not written): a parameter may be its base. The base's width.
    unsigned reading = 0;
    unsigned base_width = 0;
    // The kept value of a parameter of a type without bits (real, string), read whole.
    unsigned whole_constant = 0;
    // The base is the result of a function call (f(x).m): the call, read as the function's
    // return type; id is the function.
    const VeriExpression *call = nullptr;
    // A member step reached a member of a two-state type: x and z bits read as 0 (the other
    // member of a union may have written them).
    unsigned two_state = 0;
};

// Takes a select step with a variable index (an element or bit, or a +:/-: part-select of
// bits of the given width; 0 for one element): the first reads through the index among the
// same bits of every element, a second among the bits the first selected.
unsigned VariableStep(const VeriExpression *at, const VeriExpression *index, const IdShape &shape, unsigned width,
                      const VeriConstraint *element, Part *part)
{
    if (part->offset < 0) {
        Refuse(at, "a third variable index in one name");
        return 0;
    }
    IdShape step = shape;
    step.is_memory = width ? 0 : 1;
    if (part->second) {
        part->more.push_back({at, index, step, part->offset, part->width});
    } else if (part->variable) {
        part->second = at;
        part->second_index = index;
        part->second_shape = step;
        part->second_offset = part->offset;
        part->second_width = part->width;
    } else {
        part->variable = at;
        part->variable_index = index;
        part->shape = step;
        part->array_offset = part->offset;
        part->array_width = part->width;
    }
    part->width = width ? width : shape.word;
    VeriConstraint *next = !width && element ? element->CopyWithElements() : nullptr;
    delete part->type;
    part->type = next;
    return 1;
}

struct PartGuard {
    Part &part;
    ~PartGuard() { delete part.type; }
};

unsigned IsPackedType(const VeriConstraint *type);

// An unpacked structure all of whose members are bit vectors, such structures or unpacked
// arrays of them: its nets are laid out as those of the packed structure of the same members.
unsigned IsFlatUnpackedStruct(const VeriConstraint *type, unsigned depth = 0)
{
    if (!type || !type->IsRecordConstraint() || type->IsPacked() || type->GetRecordToken() == VERI_UNION || depth > 64)
        return 0;
    const Array *members = type->GetMembers();
    if (!members || !members->Size()) return 0;
    for (unsigned i = 0; i < members->Size(); i++) {
        const VeriConstraint *member = type->GetElementConstraintAt(i);
        if (!member) return 0;
        // An unpacked array member is laid out as the packed array of its elements.
        while (member->IsArrayConstraint() && !member->IsPacked() && member->GetElementConstraint())
            member = member->GetElementConstraint();
        if (member->IsRecordConstraint() && !member->IsPacked()) {
            if (!IsFlatUnpackedStruct(member, depth + 1)) return 0;
        } else if (!IsPackedType(member)) {
            return 0;
        }
    }
    return 1;
}

unsigned IsPackedType(const VeriConstraint *type)
{
    return type && !type->IsRealType() && !type->IsString() && (!type->IsArrayConstraint() || type->IsPacked()) &&
           (!type->IsRecordConstraint() || type->IsPacked() || IsFlatUnpackedStruct(type)) && type->NumOfBits();
}

// The element range of a type the way a select indexes it: an array's own range and element
// width; any other packed type as a vector [w-1:0] of bits.
void IndexShape(const VeriConstraint *type, unsigned width, IdShape *shape)
{
    *shape = IdShape();
    const VeriConstraint *element = type && type->IsArrayConstraint() ? type->GetElementConstraint() : nullptr;
    if (element) {
        shape->left = type->Left();
        shape->right = type->Right();
        shape->word = element->NumOfBits() ? element->NumOfBits() : 1;
    } else {
        shape->left = (int)width - 1;
        shape->right = 0;
    }
    shape->width = width;
    shape->has_range = 1;
    shape->is_memory = shape->word > 1;
}

// The member step: the bits of member `name` of a packed structure or union.
unsigned MemberStep(const VeriExpression *at, const char *name, Part *part)
{
    const VeriConstraint *type = part->type;
    // A net or variable of a plain vector type has no members at all (a name the analysis
    // left to elaboration, into a generate block, tells by its value's type).
    const VeriExpression *prefix = at->GetPrefix();
    const unsigned named = prefix && (prefix->GetClassId() == ID_VeriIdRef || prefix->GetClassId() == ID_VeriSelectedName);
    const VeriIdDef *prefix_id = named ? prefix->GetId() : nullptr;
    const unsigned plain = prefix_id ? elab_util::HasNoMembers(prefix_id)
                                     : type && !type->IsRecordOrHasRecordElement() && !type->IsEnumConstraint() &&
                                           (type->IsScalarType() || (type->IsArrayConstraint() && type->IsPacked()));
    if (name && named && plain) {
        const char *shown = prefix->GetClassId() == ID_VeriSelectedName ? prefix->GetSuffix() : prefix->GetName();
        at->Error("'%s' is not declared under prefix '%s'", name, shown ? shown : "");
        return 0;
    }
    const VeriConstraint *member = type && type->IsRecordConstraint() && name ? type->GetMemberConstraintByName(name) : nullptr;
    // A member of an unpacked structure may be an unpacked array of packed elements.
    const VeriConstraint *base = member;
    while (base && !type->IsPacked() && base->IsArrayConstraint() && !base->IsPacked()) base = base->GetElementConstraint();
    if (!member || (!type->IsPacked() && !IsFlatUnpackedStruct(type)) || !IsPackedType(base)) {
        Refuse(at, "this member of a value that is not a packed structure");
        return 0;
    }
    // Members of a structure are laid out from the most significant end; those of a packed
    // union all start at the least significant bit.
    unsigned long long below = 0;
    if (type->GetRecordToken() != VERI_UNION) {
        const Array *members = type->GetMembers();
        const unsigned position = type->GetMemberPosition(name);
        for (unsigned i = position + 1; members && i < members->Size(); i++) {
            const VeriConstraint *later = type->GetElementConstraintAt(i);
            below += later ? later->NumOfBits() : 0;
        }
    }
    if (part->offset >= 0) part->offset += (long long)below;
    part->width = member->NumOfBits();
    if (member->IsTwoState()) part->two_state = 1;
    VeriConstraint *next = member->CopyWithElements();
    delete part->type;
    part->type = next;
    return 1;
}

// The data flow whose constants (loop indices) count as constant select indices while a
// write's span is measured; null otherwise.
VeriDataFlow *s_constant_flow = nullptr;

// An index that is constant, or holds a constant in that data flow.
unsigned StepConstant(const VeriExpression *index, long long *out)
{
    if (elab_util::ConstantInteger(index, out)) return 1;
    if (!s_constant_flow || !index) return 0;
    VeriValue *value = index->Evaluate(0, s_constant_flow, nullptr, nullptr);
    const unsigned ok = value && value->IsConstant() && !value->HasXZ();
    if (ok) *out = value->IsSigned() ? (long long)value->LongInteger() : (long long)(uint64_t)value->LongInteger();
    delete value;
    return ok;
}

// A constant select step: an element, a bit, or a slice of the part's elements.
unsigned SelectStep(const VeriExpression *at, const VeriExpression *index, Part *part)
{
    IdShape shape;
    IndexShape(part->type, part->width, &shape);
    const VeriConstraint *element = part->type && part->type->IsArrayConstraint() ? part->type->GetElementConstraint() : nullptr;
    long long low = 0, high = 0;
    if (!index->IsRange()) {
        long long i = 0;
        if (!StepConstant(index, &i)) return VariableStep(at, index, shape, 0, element, part);
        low = high = i;
    } else {
        const unsigned token = index->GetRangeToken();
        long long a = 0, b = 0;
        // A part-select of elements (bits or multi-bit elements) from a variable position, of a
        // constant width.
        if ((token == VERI_PARTSELECT_UP || token == VERI_PARTSELECT_DOWN) && StepConstant(index->GetRight(), &b) &&
            !StepConstant(index->GetLeft(), &a)) {
            if (b < 1 || !elab_util::WidthFits(at, (unsigned long long)b) ||
                !elab_util::WidthFits(at, (unsigned long long)b * shape.word))
                return 0;
            return VariableStep(at, index, shape, (unsigned)b * shape.word, nullptr, part);
        }
        if (!StepConstant(index->GetLeft(), &a) || !StepConstant(index->GetRight(), &b)) {
            Refuse(at, "a part-select with a variable index");
            return 0;
        }
        if (token == VERI_PARTSELECT_UP || token == VERI_PARTSELECT_DOWN) {
            if (b < 1 || !elab_util::WidthFits(at, (unsigned long long)b)) return 0;
            low = token == VERI_PARTSELECT_UP ? a : a - b + 1;
            high = low + b - 1;
        } else {
            if ((a >= b) != (shape.left >= shape.right) && a != b) {
                at->Error("part-select direction is opposite from prefix index direction");
                return 0;
            }
            low = a < b ? a : b;
            high = a < b ? b : a;
        }
    }
    const long long far = 0x7fffffffll;
    if (low < -far || low > far || high < -far || high > far) {
        Refuse(at, "a select this far out of range");
        return 0;
    }
    // The element offsets of both ends, from the least significant element.
    const long long lo_off = shape.left >= shape.right ? low - shape.right : shape.right - high;
    const long long hi_off = shape.left >= shape.right ? high - shape.right : shape.right - low;
    const long long count = (long long)shape.width / shape.word;
    if (lo_off < 0 || hi_off >= count) {
        const long long outside = lo_off < 0 ? (shape.left >= shape.right ? low : high) : (shape.left >= shape.right ? high : low);
        const VeriIdDef *id = part->id;
        at->Warning("index %d is out of range [%d:%d] for '%s'", (int)outside, shape.left, shape.right, id->Name());
        // Reaching outside the part: all of it x (written nowhere); partly inside is not built.
        if (hi_off >= 0 && lo_off < count) {
            Refuse(at, "a part-select reaching outside its member or element");
            return 0;
        }
    }
    if (!elab_util::WidthFits(at, (unsigned long long)(hi_off - lo_off + 1) * shape.word)) return 0;
    if (part->offset >= 0) part->offset = lo_off < 0 || hi_off >= count ? -1 : part->offset + lo_off * shape.word;
    part->width = (unsigned)((hi_off - lo_off + 1) * shape.word);
    VeriConstraint *next = !index->IsRange() && element ? element->CopyWithElements() : nullptr;
    delete part->type;
    part->type = next;
    return 1;
}

// One step of a name: a member (index null) or one select of an indexed name.
struct Step {
    const VeriExpression *at;
    const VeriExpression *index;
};

// The steps of a name from its base identifier outwards, into part; 0 after an error (a
// name that is not one of a packed net or variable is refused).
// A memory of packed words held as word nets (no RAM), of which the name's first step selects
// one word: its nets are laid out as a packed array of the words, the word of the left index
// most significant, so the walk takes its selects as a packed array's.
// With several unpacked dimensions, the first steps choose one in each; a parameter read is
// laid out the same way (its value is checked against the type's width when read).
unsigned IsWordNetMemory(const VeriIdDef *id, const VeriConstraint *type, const std::vector<Step> &steps,
                         const VeriDataFlow *flow, const VeriValue *kept, unsigned reading)
{
    if (!type || !type->IsArrayConstraint() || type->IsPacked() || steps.empty()) return 0;
    const VeriConstraint *element = type;
    size_t dims = 0;
    while (element && element->IsArrayConstraint() && !element->IsPacked()) {
        if (dims >= steps.size()) return 0;
        const VeriExpression *index = steps[steps.size() - 1 - dims].index;
        if (!index || index->IsRange() || steps[steps.size() - 1 - dims].at->GetClassId() == ID_VeriSelectedName)
            return 0;
        element = element->GetElementConstraint();
        dims++;
    }
    if (!IsPackedType(element)) return 0;
    if (id->IsParam()) return reading ? 1 : 0;
    if (!kept && elab_ram::RamNetOf(id)) return 0;
    const VeriValue *value = kept ? kept : flow && flow->GetValue(id) ? flow->GetValue(id) : id->GetElaboratedValue();
    return value && value->IsNonConst() && value->Size() == type->NumOfBits() ? 1 : 0;
}

// A name through generated scopes (g[s].x) whose branch index (an index a member name
// follows) has no constant value, not even in the flow (a loop variable has one): VERI-1306
// at the index nearest the base, 1; else 0. Names into instances are refused apart.
unsigned NonConstantBranchIndex(const VeriIdDef *base, const std::vector<Step> &steps, const VeriDataFlow *flow)
{
    if (!base || base->IsNet() || base->IsVar() || base->IsParam() || base->IsInst()) return 0;
    for (size_t i = steps.size(); i-- > 1;) {
        const VeriExpression *index = steps[i].index;
        if (!index || steps[i].at->GetClassId() == ID_VeriSelectedName || index->IsRange()) continue;
        const VeriExpression *member = steps[i - 1].at;
        if (member->GetClassId() != ID_VeriSelectedName || member->GetPrefix() != steps[i].at) continue;
        VeriValue *value = index->Evaluate(0, const_cast<VeriDataFlow *>(flow), nullptr, nullptr);
        const unsigned constant = value && value->IsConstant() && !value->HasXZ();
        delete value;
        if (constant) continue;
        index->Error("hierarchical branch index should be a constant");
        return 1;
    }
    return 0;
}

// The steps of a name from its base outwards (the last first), narrowing the part; 0 after an
// error.
unsigned TakeSteps(const std::vector<Step> &steps, Part *part)
{
    for (size_t k = steps.size(); k-- > 0;) {
        const VeriExpression *step = steps[k].at;
        if (!part->type && step->GetClassId() == ID_VeriSelectedName) {
            Refuse(step, "a member of a bit or a slice");
            return 0;
        }
        if (!part->type && k + 1 < steps.size() && steps[k + 1].at == step) {
            Refuse(step, "a select of a bit or a slice");
            return 0;
        }
        if (step->GetClassId() == ID_VeriSelectedName) {
            if (!MemberStep(step, step->GetSuffix(), part)) return 0;
        } else if (!steps[k].index || !SelectStep(step, steps[k].index, part)) {
            return 0;
        }
    }
    return 1;
}

unsigned Walk(const VeriExpression *name, Part *part, const VeriDataFlow *flow)
{
    std::vector<Step> steps;
    const VeriExpression *base = name;
    // The base: a plain name, or a member of an interface port or instance.
    VeriIdDef *id = nullptr;
    const VeriConstraint *kept_type = nullptr;
    // A branch index into generated scopes may be a loop variable of the flow (g[i].x in a
    // procedural loop). Only names from a scope label read indices in the flow: evaluating the
    // index of an element of a variable there would build its logic twice.
    const VeriExpression *root = name;
    while (root && root->GetPrefix()) root = root->GetPrefix();
    const VeriIdDef *root_id = root ? root->GetReferencedId() : nullptr;
    VeriDataFlow *index_flow = root_id && !root_id->IsNet() && !root_id->IsVar() && !root_id->IsParam() &&
                                       !root_id->IsInst()
                                   ? const_cast<VeriDataFlow *>(flow)
                                   : nullptr;
    while (base && base->GetClassId() != ID_VeriIdRef) {
        const unsigned cls = base->GetClassId();
        if (cls != ID_VeriSelectedName && cls != ID_VeriIndexedId && cls != ID_VeriIndexedMemoryId) break;
        if ((id = elab_interface::MemberOf(base, const_cast<VeriDataFlow *>(flow), 0))) break;
        {
            elab_interface::LoopIndices indices(index_flow, 0);
            if ((part->kept = elab_interface::FindScopeValue(base, &id, &kept_type, &part->forward))) break;
        }
        // A select of a name out of the unit: the bits of the port that carries it whole.
        if (base != name && cls == ID_VeriSelectedName) {
            const VeriIdDef *outer = nullptr;
            if ((part->kept = elab_hier::UpwardSelected(base, &outer, &kept_type))) {
                id = const_cast<VeriIdDef *>(outer);
                part->upward = 1;
                break;
            }
        }
        if (cls == ID_VeriSelectedName) {
            steps.push_back({base, nullptr});
        } else if (const Array *indexes = base->GetIndexes()) {
            // Several selects (a[1][2]): the last is the outermost step.
            for (unsigned i = indexes->Size(); i-- > 0;)
                steps.push_back({base, static_cast<const VeriExpression *>(indexes->At(i))});
        } else {
            steps.push_back({base, base->GetDimensions()});
        }
        base = base->GetPrefix();
    }
    // A member or select of a function's result (dec(w).ra): the steps run through the return
    // type of the call, whose value is read.
    if (base && base != name && base->GetClassId() == ID_VeriFunctionCall && part->reading && !part->kept) {
        VeriIdDef *function = base->GetPrefix() ? base->GetPrefix()->GetReferencedId() : nullptr;
        if (function && function->IsFunction()) {
            part->id = function;
            part->call = base;
            part->type = base->EvaluateTypeInNewFrame();
            if (!IsPackedType(part->type)) {
                Refuse(name, "a member or element of this type");
                return 0;
            }
            part->width = part->base_width = part->type->NumOfBits();
            return TakeSteps(steps, part);
        }
    }
    if (!id) id = base && base->GetClassId() == ID_VeriIdRef ? base->GetReferencedId() : nullptr;
    // A name from the unit's own name (`top.x` in top) is the unit's identifier.
    // (Static elaboration may leave that first name unresolved in the units it rewrote.)
    VeriIdDef *present = VeriNode::_present_scope ? VeriNode::_present_scope->GetContainingModule() : nullptr;
    if (!id && present && !part->kept && base && base->GetClassId() == ID_VeriIdRef && !base->GetReferencedId() &&
        Strings::equal(base->GetName(), present->Name()))
        id = present;
    if (id && id->IsModuleId() && !part->kept && !steps.empty() && steps.back().at->GetClassId() == ID_VeriSelectedName &&
        id == present && id->GetModule() && id->GetModule()->LocalScope()) {
        VeriIdDef *local = id->GetModule()->LocalScope()->FindLocal(steps.back().at->GetSuffix());
        if (local && (local->IsNet() || local->IsVar() || local->IsParam())) {
            id = local;
            steps.pop_back();
        }
    }
    // A parameter of a package named through it (pkg::T[i]).
    if (!id && base && base->IsScopeName() && base->GetReferencedId() && base->GetReferencedId()->IsParam())
        id = base->GetReferencedId();
    if (!part->kept && NonConstantBranchIndex(id, steps, flow)) return 0;
    if (id && id->IsInst() && !part->kept) {
        // Read before the instance is elaborated, or through a variable index.
        Refuse(name, "this name into an instance");
        return 0;
    }
    // A variable of a subprogram call lives only in the call's data flow; a parameter is read
    // from its value.
    const unsigned param = id && id->IsParam() && part->reading;
    // A static variable of a block of an always construct that this path has not given a
    // value (`p.hi = a;` before any write of p) holds what the previous activation left.
    if (id && !param && id->IsVar() && !part->kept && !id->GetElaboratedValue() && !(flow && flow->GetValue(id)))
        elab_process::GiveStaticLocalNets(id);
    if (!id || (id->IsParam() && !param) || (!param && !id->IsNet() && !id->IsVar()) ||
        (!param && !part->kept && !id->GetElaboratedValue() && !(flow && flow->GetValue(id)))) {
        if (!elab_interface::IsThroughReportedPort(name) && !elab_interface::ReportUndeclaredInScope(name))
            Refuse(name, "this name");
        return 0;
    }
    part->id = id;
    // A name into a generated scope takes the type the scope gave the identifier.
    part->type = part->kept ? (kept_type ? kept_type->CopyWithElements() : nullptr)
                            : id->CreateConstraintDispatch(nullptr, nullptr, 0);
    if (part->kept && param && steps.empty() && part->kept->IsConstant() && !IsPackedType(part->type)) {
        part->whole_constant = 1;
        return 1;
    }
    if (!IsPackedType(part->type) && !IsWordNetMemory(id, part->type, steps, flow, part->kept, part->reading)) {
        Refuse(name, "a member or element of this type");
        return 0;
    }
    part->width = part->base_width = part->type->NumOfBits();
    return TakeSteps(steps, part);
}

// The nets of the part of a value (the whole identifier's); bits outside it are x.
VeriNonConstVal *PartOf(const VeriValue *value, long long offset, unsigned width)
{
    Array *nets = new Array(width);
    for (unsigned k = width; k-- > 0;) {
        const long long bit = offset < 0 ? -1 : offset + (long long)k;
        nets->InsertLast(bit >= 0 && bit < (long long)value->Size() ? value->GetNet((unsigned)bit) : VeriNode::X());
    }
    return new VeriNonConstVal(nets);
}


// The bits of a read of a two-state member: constant x and z bits become 0.
VeriNonConstVal *TwoStateRead(VeriNonConstVal *value)
{
    for (unsigned k = 0; value && k < value->Size(); k++) {
        const Net *bit = value->GetNet(k);
        if (bit && (bit->IsX() || bit->IsZ())) value->SetNet(k, VeriNode::Gnd());
    }
    return value;
}

// The variable steps of a walked part, outermost first, each with the offset and width of the
// part it indexes.
struct Link {
    const VeriExpression *at;
    const VeriExpression *index;
    const IdShape *shape;
    long long offset;
    unsigned width;
};

std::vector<Link> VariableChain(const Part &part)
{
    std::vector<Link> chain;
    chain.push_back({part.variable, part.variable_index, &part.shape, part.array_offset, part.array_width});
    if (part.second)
        chain.push_back({part.second, part.second_index, &part.second_shape, part.second_offset, part.second_width});
    for (const Part::Step &step : part.more) chain.push_back({step.at, step.index, &step.shape, step.offset, step.width});
    return chain;
}

// The value a walked part reads from the whole value of its base.
VeriValue *ReadOfPart(const VeriExpression *name, const Part &part, const VeriValue *whole, VeriDataFlow *flow)
{
    // Under a variable index, the bits of every element from the part's offset in it (from
    // the offset of the part a second variable index indexes, then the first selects that).
    const long long start = part.second ? part.second_offset : part.offset;
    const unsigned span = part.variable ? part.array_width - (unsigned)(start - part.array_offset) : part.width;
    VeriNonConstVal *value = PartOf(whole, start, part.variable && part.offset < 0 ? part.width : span);
    // (Under a variable index the bits of the other members of each element are read too, but
    // only bits of the member are selected.)
    if (part.two_state) TwoStateRead(value);
    if (part.variable && part.offset >= 0) {
        // Each variable step selects among the bits the one before it selected: from the
        // offset of the next step's part (the name's part after the last) to the end of its
        // own part.
        const std::vector<Link> chain = VariableChain(part);
        VeriValue *selected = nullptr;
        for (size_t k = 0; k < chain.size(); k++) {
            const long long next_offset = k + 1 < chain.size() ? chain[k + 1].offset : part.offset;
            const unsigned next_width = k + 1 < chain.size() ? chain[k + 1].width : part.width;
            VeriNonConstVal *rest = value;
            if (k) {
                const long long inner = next_offset - chain[k].offset;
                rest = PartOf(selected, inner, chain[k].width - (unsigned)inner);
                delete selected;
            }
            selected = elab_util::SelectByIndex(chain[k].at, *chain[k].shape, rest, next_width, flow, chain[k].index);
            delete rest;
            if (!selected) break;
        }
        if (selected && part.type && part.type->IsSigned()) selected->SetSigned();
        if (!selected) return nullptr;
        if (!part.call) elab_util::CheckIdRead(name, part.id, selected, flow);
        return selected;
    }
    // A member or element takes its type's sign; a bit or a slice is unsigned.
    if (part.type && part.type->IsSigned()) value->SetSigned();
    if (!part.call) elab_util::CheckIdRead(name, part.id, value, flow);
    return value;
}

// Writes the value (consumed) into the bits of a walked part, base bits above the start of
// its identifier's nets; 0 when refused.
unsigned AssignWalked(const VeriExpression *name, const Part &part, unsigned base, VeriValue *value,
                      VeriDataFlow *flow, unsigned net_type)
{
    if (part.second && !flow) {
        delete value;
        Refuse(name, "an assignment target with two variable indices");
        return 0;
    }
    if (part.second) {
        // Each index but the last: the element it chooses is read and put in the place of its
        // element 0 (whose nets are put back after), where the next index writes; then, from
        // the innermost outwards, the changed element is written through that index.
        const std::vector<Link> chain = VariableChain(part);
        std::vector<unsigned long long> starts(chain.size());
        std::vector<std::vector<Net *>> kept(chain.size());
        const size_t outer = chain.size() - 1;
        VeriValue *local = flow->GetLocalValue(part.id);
        size_t placed = 0;
        for (; placed < outer; placed++) {
            const Link &level = chain[placed];
            const Link &next = chain[placed + 1];
            const unsigned long long start = (unsigned long long)base + (unsigned long long)next.offset;
            const unsigned span = level.width - (unsigned)(next.offset - level.offset);
            if (!local || start + next.width > local->Size() || start + span > local->Size()) {
                Refuse(name, "an assignment target with two variable indices");
                break;
            }
            VeriNonConstVal *elements = PartOf(local, (long long)start, span);
            VeriValue *chosen = elab_util::SelectByIndex(level.at, *level.shape, elements, next.width, flow, level.index);
            delete elements;
            if (!chosen) break;
            starts[placed] = start;
            kept[placed].resize(next.width);
            for (unsigned k = 0; k < next.width; k++) {
                kept[placed][k] = local->GetNet((unsigned)start + k);
                local->SetNet((unsigned)start + k, chosen->GetNet(k));
            }
            delete chosen;
        }
        unsigned done = 0;
        if (placed == outer) {
            const Link &last = chain[outer];
            done = elab_util::AssignByIndex(last.at, part.id, *last.shape, part.width, base + (unsigned)part.offset,
                                            value, flow, last.index);
            value = nullptr;
        }
        delete value;
        while (placed-- > 0) {
            const Link &level = chain[placed];
            const unsigned long long start = starts[placed];
            const unsigned width = chain[placed + 1].width;
            local = flow->GetLocalValue(part.id);
            if (!local || local->Size() < start + width) return 0;
            Array *written = new Array(width);
            for (unsigned k = width; k-- > 0;) written->InsertLast(local->GetNet((unsigned)start + k));
            for (unsigned k = 0; k < width; k++) local->SetNet((unsigned)start + k, kept[placed][k]);
            if (!done) {
                delete written;
                continue;
            }
            done = elab_util::AssignByIndex(level.at, part.id, *level.shape, width, (unsigned)start,
                                            new VeriNonConstVal(written), flow, level.index);
        }
        return done;
    }
    if (part.variable) {
        if (!flow) {
            delete value;
            Refuse(name, "an assignment target with a variable index");
            return 0;
        }
        return elab_util::AssignByIndex(part.variable, part.id, part.shape, part.width, base + (unsigned)part.offset,
                                        value, flow, part.variable_index);
    }
    value->Resize(part.width);
    if (flow) return flow->Assign(part.id, value, part.width, base + (unsigned)part.offset);
    return elab_util::DriveBits(name, part.id, (long long)base + part.offset, part.width, value, net_type);
}

// The select steps indexes[first..] of a packed value of the type (a word of a memory, a
// packed variable) of the identifier, into part; 0 after an error.
unsigned WalkSelects(const VeriExpression *name, VeriIdDef *id, const VeriConstraint *type, const Array *indexes,
                     unsigned first, Part *part)
{
    part->id = id;
    part->type = type ? type->CopyWithElements() : nullptr;
    if (!IsPackedType(part->type)) {
        Refuse(name, "a select of this type");
        return 0;
    }
    part->width = part->type->NumOfBits();
    for (unsigned i = first; indexes && i < indexes->Size(); i++) {
        const VeriExpression *index = static_cast<const VeriExpression *>(indexes->At(i));
        if (!index || !part->type) {
            Refuse(name, "a select of a bit or a slice");
            return 0;
        }
        if (!SelectStep(name, index, part)) return 0;
    }
    return 1;
}

} // namespace

VeriValue *elab_members::ReadSelects(const VeriExpression *name, VeriIdDef *id, const VeriConstraint *type,
                                     const VeriValue *whole, const Array *indexes, unsigned first, VeriDataFlow *flow)
{
    Part part;
    PartGuard guard{part};
    part.reading = 1;
    if (!WalkSelects(name, id, type, indexes, first, &part)) return nullptr;
    return ReadOfPart(name, part, whole, flow);
}

unsigned elab_members::SpanOfSelects(const VeriExpression *name, VeriIdDef *id, const VeriConstraint *type,
                                     const Array *indexes, unsigned first, long long *offset, unsigned *width,
                                     unsigned *variable, VeriDataFlow *flow)
{
    Part part;
    PartGuard guard{part};
    VeriDataFlow *outer = s_constant_flow;
    s_constant_flow = flow;
    const unsigned walked = WalkSelects(name, id, type, indexes, first, &part);
    s_constant_flow = outer;
    if (!walked) return 0;
    *offset = part.offset;
    *width = part.width;
    *variable = part.variable ? 1 : 0;
    return 1;
}

unsigned elab_members::AssignSelects(const VeriExpression *name, VeriIdDef *id, const VeriConstraint *type,
                                     unsigned base, const Array *indexes, unsigned first, VeriValue *value,
                                     VeriDataFlow *flow, unsigned net_type)
{
    Part part;
    PartGuard guard{part};
    // Indices holding constants in the process (loop indices) are constant steps of a write.
    VeriDataFlow *outer = s_constant_flow;
    s_constant_flow = flow;
    const unsigned walked = WalkSelects(name, id, type, indexes, first, &part);
    s_constant_flow = outer;
    if (!walked || part.offset < 0) {
        delete value;
        return 0;
    }
    return AssignWalked(name, part, base, value, flow, net_type);
}

VeriValue *elab_members::MembersOfValue(const VeriExpression *name, const VeriExpression *base, VeriValue *whole,
                                        const VeriConstraint *type, int context)
{
    std::vector<const VeriExpression *> steps;
    for (const VeriExpression *step = name; step && step != base; step = step->GetPrefix()) {
        if (step->GetClassId() != ID_VeriSelectedName) break;
        steps.push_back(step);
    }
    Part part;
    PartGuard guard{part};
    part.type = type ? type->CopyWithElements() : nullptr;
    part.width = whole ? whole->Size() : 0;
    unsigned ok = whole && type && type->NumOfBits() == whole->Size() && !steps.empty() && steps.back()->GetPrefix() == base;
    if (!ok) Refuse(name, "this member of a value that is not a packed structure");
    for (size_t i = steps.size(); ok && i-- > 0;) ok = MemberStep(steps[i], steps[i]->GetSuffix(), &part);
    if (!ok || part.offset < 0 || part.offset + part.width > whole->Size()) {
        delete whole;
        return nullptr;
    }
    VeriValue *member = whole->SelectRange(part.width, (unsigned)part.offset, VeriNode::X());
    delete whole;
    if (!member) return nullptr;
    if (part.type && part.type->IsSigned()) member->SetSigned();
    else member->ClearSigned();
    return elab_util::Fit(member, context);
}

unsigned elab_members::IsScopePartName(const VeriExpression *name)
{
    for (const VeriExpression *prefix = name ? name->GetPrefix() : nullptr; prefix; prefix = prefix->GetPrefix()) {
        const unsigned cls = prefix->GetClassId();
        if (cls != ID_VeriSelectedName && cls != ID_VeriIndexedId && cls != ID_VeriIndexedMemoryId) return 0;
        if (elab_interface::ScopeTypeOf(prefix)) return 1;
    }
    return 0;
}

unsigned elab_members::UpwardPartSize(const VeriExpression *name)
{
    unsigned upward = 0;
    for (const VeriExpression *prefix = name ? name->GetPrefix() : nullptr; prefix && !upward; prefix = prefix->GetPrefix()) {
        const unsigned cls = prefix->GetClassId();
        if (cls != ID_VeriSelectedName && cls != ID_VeriIndexedId && cls != ID_VeriIndexedMemoryId) return 0;
        const VeriIdDef *id = nullptr;
        const VeriConstraint *type = nullptr;
        upward = cls == ID_VeriSelectedName && elab_hier::UpwardSelected(prefix, &id, &type);
    }
    if (!upward) return 0;
    Part part;
    PartGuard guard{part};
    part.reading = 1;
    return Walk(name, &part, nullptr) && part.upward ? part.width : 0;
}

unsigned elab_members::IsPartName(const VeriExpression *name)
{
    if (!name) return 0;
    const unsigned cls = name->GetClassId();
    if (cls == ID_VeriSelectedName) return name->GetPrefix() && name->GetSuffix() ? 1 : 0;
    if (cls != ID_VeriIndexedId) return 0;
    const VeriExpression *prefix = name->GetPrefix();
    if (!prefix) return 0;
    if (prefix->GetClassId() != ID_VeriIdRef) return 1;
    // A select of a whole identifier of a structure or of an array of multi-bit elements.
    IdShape shape;
    return elab_util::ShapeOf(prefix->GetReferencedId(), &shape) && shape.flat;
}

VeriValue *elab_members::EvaluatePart(const VeriExpression *name, VeriDataFlow *flow)
{
    Part part;
    PartGuard guard{part};
    part.reading = 1;
    if (!Walk(name, &part, flow)) return nullptr;
    if (part.forward) elab_interface::NoteForwardRead(part.kept);
    if (part.whole_constant) return part.kept->Copy();
    VeriValue *whole = part.call   ? part.call->Evaluate(0, flow, nullptr, nullptr)
                       : part.kept ? part.kept->Copy()
                                   : part.id->EvaluateRead(flow);
    if (part.call && !whole) return nullptr;
    // A parameter's value is laid out as its type.
    if (whole && part.id->IsParam() && whole->Size() != part.base_width) {
        delete whole;
        Refuse(name, "this name");
        return nullptr;
    }
    if (!whole) {
        if (!elab_util::NamesRefusedDeclaration(name)) Refuse(name, "this kind of identifier");
        return nullptr;
    }
    VeriValue *value = ReadOfPart(name, part, whole, flow);
    delete whole;
    return value;
}

unsigned elab_members::AssignPart(const VeriExpression *name, VeriDataFlow *flow, VeriValue *value, unsigned net_type)
{
    Part part;
    PartGuard guard{part};
    // Indices holding constants in the process (loop indices) are constant steps of a write.
    VeriDataFlow *outer = s_constant_flow;
    s_constant_flow = flow;
    const unsigned walked = Walk(name, &part, flow);
    s_constant_flow = outer;
    if (!walked || part.offset < 0) {
        delete value;
        return 0;
    }
    if (part.kept) {
        // A continuous assignment drives the nets the scope gave the identifier; a process
        // holds one value per identifier, not one per iteration of its scope.
        if (flow || part.forward || part.variable || part.upward) {
            delete value;
            Refuse(name, part.upward ? "an assignment to a select of a name out of this unit"
                         : flow      ? "an assignment in a process to a name in a generated scope from outside it"
                         : part.forward ? "an assignment to a name in a generated scope elaborated later"
                                        : "an assignment target with a variable index");
            return 0;
        }
        VeriValue *nets = elab_util::Nets(value);
        if (!nets) return 0;
        nets->Resize(part.width);
        const_cast<VeriValue *>(part.kept)->DriveNets(nets, net_type ? net_type : part.id->GetNetType(), part.width,
                                                     (unsigned)part.offset, 0, name);
        return 1;
    }
    return AssignWalked(name, part, 0, value, flow, net_type);
}

// ---- Selected names ----

namespace {

// Whether a name is an end point of a sequence instance (s.ended, s.matched, s.triggered,
// also of s(args)).
unsigned IsSequenceEndPoint(const VeriExpression *name)
{
    const char *suffix = name->GetSuffix();
    if (!suffix || (!Strings::equal(suffix, "ended") && !Strings::equal(suffix, "matched") && !Strings::equal(suffix, "triggered")))
        return 0;
    const VeriExpression *prefix = name->GetPrefix();
    const VeriExpression *called = prefix && prefix->GetClassId() == ID_VeriFunctionCall ? prefix->GetPrefix() : prefix;
    const VeriIdDef *id = called ? called->GetReferencedId() : nullptr;
    const VeriModuleItem *decl = id ? id->GetModuleItem() : nullptr;
    return decl && decl->GetClassId() == ID_VeriSequenceDecl;
}

// The value of a sequence end point outside assertions: one net, the output of the cell of
// that kind on the sequence's net.
VeriValue *SequenceEndPoint(const VeriExpression *name, int context, VeriDataFlow *flow)
{
    if (Strings::equal(name->GetSuffix(), "ended") && VeriNode::IsSystemVerilog2009OrLater())
        name->Warning("%s %s is deprecated in this mode of Verilog", "method", "ended");
    Net *net = elab_sva::Property(name, nullptr, flow, nullptr);
    if (!net) {
        Refuse(name, "this sequence end point");
        return nullptr;
    }
    Array *nets = new Array(1);
    nets->InsertLast(net);
    return elab_util::Fit(new VeriNonConstVal(nets), context);
}

} // namespace

VeriValue *VeriSelectedName::Evaluate(int context, VeriDataFlow *flow, VeriIdDef *context_id,
                                      const VeriConstraint *target) const
{
    if (GetClassId() == ID_VeriSelectedName && elab_methods::IsArrayReduction(this))
        return elab_methods::EvaluateArrayReduction(this, nullptr, context, flow);
    if (elab_methods::IsIteratorIndex(this)) return elab_methods::EvaluateIteratorIndex(this, context);
    // An enumeration method without parentheses (e.name, s.e.next).
    if (GetClassId() == ID_VeriSelectedName && !_id && elab_methods::IsEnumStep(this))
        return elab_methods::EvaluateEnumStep(this, context, flow);
    if (GetClassId() == ID_VeriSelectedName && IsSequenceEndPoint(this)) return SequenceEndPoint(this, context, flow);
    if (GetClassId() == ID_VeriSelectedName) {
        const VeriExpression *base = _prefix;
        while (base && base->GetClassId() == ID_VeriSelectedName) base = base->GetPrefix();
        if (base && base->GetClassId() == ID_VeriIdRef && elab_util::IsLetFormal(base->GetReferencedId()))
            return elab_util::EvaluateLetFormalMember(this, base->GetReferencedId(), context, flow);
    }
    // A parameter of an interface instance: the instance's value.
    if (VeriIdDef *param = GetClassId() == ID_VeriSelectedName ? elab_interface::ParameterOf(this) : nullptr) {
        VeriIdRef ref(param);
        ref.SetLinefile(GetLinefile());
        return ref.Evaluate(context, flow, context_id, target);
    }
    // A net or variable inside an instance of this unit.
    if (GetClassId() == ID_VeriSelectedName && elab_hier::IsThroughInstance(this)) return elab_hier::Read(this);
    if (GetClassId() == ID_VeriSelectedName && !IsConstExpr()) return elab_members::EvaluatePart(this, flow);
    if (GetClassId() == ID_VeriScopeName && !_id && elab_util::IsClassConstant(this)) {
        VeriBaseValue *constant = StaticEvaluateSized(context, nullptr, nullptr, 0);
        VeriValue *value = elab_util::FromConstant(constant, 0);
        delete constant;
        return value ? value : RefuseEvaluation("this expression");
    }
    return VeriExpression::Evaluate(context, flow, context_id, target);
}

unsigned VeriSelectedName::EvaluateTarget(VeriDataFlow *flow, VeriValue *value, unsigned net_type) const
{
    if (GetClassId() == ID_VeriSelectedName && elab_hier::IsThroughInstance(this))
        return elab_hier::RefuseTarget(this, value, flow);
    if (GetClassId() == ID_VeriSelectedName) return elab_members::AssignPart(this, flow, value, net_type);
    return VeriExpression::EvaluateTarget(flow, value, net_type);
}

