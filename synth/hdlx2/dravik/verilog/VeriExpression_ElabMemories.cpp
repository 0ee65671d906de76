// RTL elaboration of names with several indices, m[i][j]...: the leading indices of a memory
// choose a word (one per unpacked dimension), the rest select in the packed word; a packed
// variable with several packed dimensions takes them all as selects. A word chosen by
// constant indices is the span of its nets; variable indices compare each word's indices
// and multiplex the words read, or write each word where they hit it. Memories extracted as
// RAMs go through their ports.
#include <vector>

#include "Array.h"
#include "Net.h"
#include "VeriConstraint.h"
#include "VeriDataFlow.h"
#include "VeriElab_Ram.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"

using elab_util::IdShape;

namespace {

void Refuse(const VeriExpression *at, const char *what) { at->Error("%s is not yet supported for synthesis", what); }

// The word that the leading indices of a name choose.
struct Word {
    VeriIdDef *id = nullptr;
    IdShape shape;
    // The unpacked dimensions the indices cover (0: a packed variable, its value the word).
    unsigned dims = 0;
    VeriConstraint *type = nullptr;
    // Constant indices: the word's position from the first word (-1: outside the memory).
    unsigned constant = 1;
    long long position = 0;
    // Variable indices: per dimension its index nets (null for a constant index) or the
    // constant index's position.
    std::vector<VeriNonConstVal *> nets;
    std::vector<long long> positions;
    std::vector<unsigned> is_signed;
    ~Word()
    {
        delete type;
        for (VeriNonConstVal *n : nets) delete n;
    }
};

int LeftOf(const IdShape &shape, unsigned d) { return shape.dims == 1 ? shape.left : shape.dim_left[d]; }
int RightOf(const IdShape &shape, unsigned d) { return shape.dims == 1 ? shape.right : shape.dim_right[d]; }
long long CountOf(const IdShape &shape, unsigned d)
{
    const long long left = LeftOf(shape, d), right = RightOf(shape, d);
    return (left >= right ? left - right : right - left) + 1;
}

// The position of an index value in dimension d from its left bound, -1 outside.
long long PositionOf(const IdShape &shape, unsigned d, long long v)
{
    const long long left = LeftOf(shape, d), right = RightOf(shape, d);
    const long long position = left >= right ? left - v : v - left;
    return position >= 0 && position < CountOf(shape, d) ? position : -1;
}

// The word's bits start this far above the least significant bit of the memory.
unsigned long long WordOffset(const IdShape &shape, unsigned long long position)
{
    const unsigned long long words = shape.width / shape.word;
    return (words - 1 - position) * shape.word;
}

// The net that is 1 where the index nets (minimized) hold v.
Net *Equals(const VeriExpression *name, const VeriNonConstVal *nets, unsigned is_signed, long long v)
{
    const unsigned bits = nets->Size();
    if (!bits) return v == 0 ? VeriNode::Pwr() : VeriNode::Gnd();
    if (!is_signed && (v < 0 || (bits < 63 && v >= (1ll << bits)))) return VeriNode::Gnd();
    if (is_signed && bits < 63 && (v < -(1ll << (bits - 1)) || v >= (1ll << (bits - 1)))) return VeriNode::Gnd();
    Net *hit = VeriNode::Pwr();
    for (unsigned b = 0; b < bits && hit != VeriNode::Gnd(); b++) {
        const unsigned one = b < 63 ? (unsigned)((v >> b) & 1) : (v < 0 ? 1u : 0u);
        Net *n = nets->GetNet(b);
        hit = name->AndNets(hit, one ? n : name->InvertNet(n));
    }
    return hit;
}

// The word of the name's leading indices: 1; 0 when the name is not one built here (its
// prefix is not a plain net or variable with nets, nor, for a read, a parameter of a packed
// type); 2 after an error.
unsigned ChooseWord(const VeriExpression *name, VeriDataFlow *flow, Word *word, unsigned reading = 0)
{
    const VeriExpression *prefix = name->GetPrefix();
    const Array *indexes = name->GetIndexes();
    VeriIdDef *id = prefix && prefix->GetClassId() == ID_VeriIdRef ? prefix->GetReferencedId() : nullptr;
    const unsigned param = reading && id && id->IsParam();
    if (!id || !indexes || (id->IsParam() && !param)) return 0;
    // A static variable of a block of an always construct that this path has not given a
    // value holds what the previous activation left.
    if (!param && id->IsVar() && !id->GetElaboratedValue() && flow && !flow->GetValue(id))
        elab_process::GiveStaticLocalNets(id);
    // A variable of a subprogram call lives only in the call's data flow.
    if (!param && ((!id->IsNet() && !id->IsVar()) || (!id->GetElaboratedValue() && !(flow && flow->GetValue(id)))))
        return 0;
    if (!elab_util::MemoryShapeOf(id, &word->shape) || !word->shape.width) return 0;
    word->id = id;
    VeriConstraint *constraint = id->CreateConstraintDispatch(nullptr, nullptr, 0);
    if (!constraint) return 0;
    word->dims = word->shape.is_memory ? word->shape.dims : 0;
    const VeriConstraint *element = constraint;
    for (unsigned d = 0; d < word->dims && element; d++) element = element->GetElementConstraint();
    word->type = element ? element->CopyWithElements() : nullptr;
    delete constraint;
    if (!word->type) return 0;
    if (indexes->Size() < word->dims) {
        Refuse(name, "a select of part of a memory");
        return 2;
    }
    word->position = 0;
    unsigned outside = 0;
    for (unsigned d = 0; d < word->dims; d++) {
        const VeriExpression *index = static_cast<const VeriExpression *>(indexes->At(d));
        if (!index || index->IsRange()) {
            Refuse(name, "a slice of a memory");
            return 2;
        }
        long long v = 0;
        unsigned known = elab_util::ConstantIndex(index, &v);
        VeriNonConstVal *nets = nullptr;
        if (!known) {
            nets = elab_util::Nets(index->Evaluate(0, flow, nullptr, nullptr));
            if (!nets) return 2;
            elab_util::CutIndexToInteger(nets);
            if (!index->IsSignedExpr()) nets->ClearSigned();
            if (nets->IsConstant()) {
                if (nets->HasXZ()) {
                    outside = 1;
                } else {
                    v = nets->IsSigned() ? (long long)nets->LongInteger() : (long long)(uint64_t)nets->LongInteger();
                    known = 1;
                }
                delete nets;
                nets = nullptr;
            }
        }
        long long position = 0;
        if (known) {
            position = PositionOf(word->shape, d, v);
            if (position < 0) {
                name->Warning("index %d is out of range [%d:%d] for '%s'", (int)v, LeftOf(word->shape, d),
                              RightOf(word->shape, d), id->Name());
                outside = 1;
            }
        } else if (nets) {
            nets->Minimize();
            word->constant = 0;
        }
        word->is_signed.push_back(nets ? nets->IsSigned() : 0);
        word->nets.push_back(nets);
        word->positions.push_back(position);
        word->position = word->position * CountOf(word->shape, d) + (position < 0 ? 0 : position);
    }
    if (outside) {
        // A constant index outside its dimension: no word (reads x, writes nothing).
        word->constant = 1;
        word->position = -1;
    }
    return 1;
}

// Calls visit(position, hit) for every word the variable indices can choose, hit the net that
// is 1 where they choose it.
template <class Visit>
void ForEachHit(const VeriExpression *name, const Word &word, Visit visit)
{
    const unsigned dims = word.dims;
    // Per dimension the hit net of every position (one entry for a constant index).
    std::vector<std::vector<Net *>> hits(dims);
    for (unsigned d = 0; d < dims; d++) {
        const long long count = CountOf(word.shape, d);
        for (long long p = 0; p < count; p++) {
            if (!word.nets[d]) {
                hits[d].push_back(p == word.positions[d] ? VeriNode::Pwr() : VeriNode::Gnd());
                continue;
            }
            const long long left = LeftOf(word.shape, d), right = RightOf(word.shape, d);
            const long long v = left >= right ? left - p : left + p;
            hits[d].push_back(Equals(name, word.nets[d], word.is_signed[d], v));
        }
    }
    const unsigned long long words = word.shape.width / word.shape.word;
    std::vector<long long> at(dims, 0);
    for (unsigned long long position = 0; position < words; position++) {
        Net *hit = VeriNode::Pwr();
        for (unsigned d = 0; d < dims && hit != VeriNode::Gnd(); d++) hit = name->AndNets(hit, hits[d][(size_t)at[d]]);
        if (hit != VeriNode::Gnd()) visit(position, hit);
        for (unsigned d = dims; d-- > 0;) {
            if (++at[d] < CountOf(word.shape, d)) break;
            at[d] = 0;
        }
    }
}

// The nets of the chosen word from the memory's value; x outside it.
VeriNonConstVal *WordValue(const VeriExpression *name, const Word &word, const VeriValue *whole)
{
    const unsigned width = word.dims ? word.shape.word : whole->Size();
    Array *nets = new Array(width);
    if (!word.dims) {
        for (unsigned k = width; k-- > 0;) nets->InsertLast(whole->GetNet(k));
    } else if (word.constant) {
        const unsigned long long base = word.position < 0 ? 0 : WordOffset(word.shape, (unsigned long long)word.position);
        for (unsigned k = width; k-- > 0;)
            nets->InsertLast(word.position < 0 ? VeriNode::X() : whole->GetNet((unsigned)(base + k)));
    } else {
        std::vector<Net *> bits(width, VeriNode::X());
        ForEachHit(name, word, [&](unsigned long long position, Net *hit) {
            const unsigned long long base = WordOffset(word.shape, position);
            for (unsigned k = 0; k < width; k++) bits[k] = name->MuxNets(bits[k], whole->GetNet((unsigned)(base + k)), hit);
        });
        for (unsigned k = width; k-- > 0;) nets->InsertLast(bits[k]);
    }
    return new VeriNonConstVal(nets);
}

// A write through variable word indices and a variable select in the word: the word the
// indices choose is read, the select written into it (in the place of the first word, whose
// nets are put back after), and every word the indices can choose takes the new word where
// they choose it.
unsigned WriteWordSelect(const VeriExpression *name, const Word &word, const Array *indexes, VeriValue *value,
                         VeriDataFlow *flow, unsigned net_type)
{
    VeriValue *local = flow->GetLocalValue(word.id);
    if (!local || local->Size() != word.shape.width) {
        delete value;
        name->Error("%s is not yet supported for synthesis", "a second variable index in one name");
        return 0;
    }
    const unsigned width = word.shape.word;
    const unsigned first = (unsigned)WordOffset(word.shape, 0);
    VeriNonConstVal *chosen = WordValue(name, word, local);
    std::vector<Net *> kept(width);
    for (unsigned k = 0; k < width; k++) {
        kept[k] = local->GetNet(first + k);
        local->SetNet(first + k, chosen->GetNet(k));
    }
    delete chosen;
    const unsigned done =
        elab_members::AssignSelects(name, word.id, word.type, first, indexes, word.dims, value, flow, net_type);
    local = flow->GetLocalValue(word.id);
    if (!local || local->Size() != word.shape.width) return 0;
    std::vector<Net *> written(width);
    for (unsigned k = 0; k < width; k++) {
        written[k] = local->GetNet(first + k);
        local->SetNet(first + k, kept[k]);
    }
    if (!done) return 0;
    ForEachHit(name, word, [&](unsigned long long position, Net *hit) {
        const unsigned long long base = WordOffset(word.shape, position);
        for (unsigned k = 0; k < width; k++) {
            Net *old = local->GetNet((unsigned)(base + k));
            local->SetNet((unsigned)(base + k), name->MuxNets(old, written[k], hit));
        }
    });
    return 1;
}

} // namespace

VeriValue *VeriIndexedMemoryId::Evaluate(int context, VeriDataFlow *flow, VeriIdDef *context_id,
                                         const VeriConstraint *target) const
{
    if (elab_ram::IsWordSelect(this)) return elab_ram::ReadPart(this, flow);
    if (elab_members::IsScopePartName(this)) return elab_members::EvaluatePart(this, flow);
    // Selects of a member (s[i].f[j][k]).
    if (GetPrefix() && GetPrefix()->GetClassId() == ID_VeriSelectedName) return elab_members::EvaluatePart(this, flow);
    if (elab_util::IsSubArraySelect(this)) return elab_util::ReadSubArray(this, flow);
    Word word;
    const unsigned chosen = ChooseWord(this, flow, &word, 1);
    if (chosen == 2) return nullptr;
    if (!chosen) return VeriExpression::Evaluate(context, flow, context_id, target);
    // The word's nets are taken from the memory's value in place (a copy of a whole memory
    // per word read would be quadratic in loops over its words).
    VeriValue *made = nullptr;
    const VeriValue *whole = word.id->ReadInPlace(flow, &made);
    if (!whole) return RefuseEvaluation("this kind of identifier");
    // A parameter's value (a subprogram variable's too) is laid out as its type.
    if (whole->Size() != word.shape.width) {
        delete made;
        return RefuseEvaluation("this name");
    }
    VeriNonConstVal *nets = WordValue(this, word, whole);
    delete made;
    VeriValue *value = elab_members::ReadSelects(this, word.id, word.type, nets, _indexes, word.dims, flow);
    delete nets;
    return value;
}

unsigned VeriIndexedMemoryId::EvaluateTarget(VeriDataFlow *flow, VeriValue *value, unsigned net_type) const
{
    if (elab_ram::IsWordSelect(this)) return elab_ram::WritePart(this, value, flow);
    if (elab_members::IsScopePartName(this)) return elab_members::AssignPart(this, flow, value, net_type);
    // Selects of a member (s[i].f[j][k]), as they are read.
    if (GetPrefix() && GetPrefix()->GetClassId() == ID_VeriSelectedName)
        return elab_members::AssignPart(this, flow, value, net_type);
    if (elab_util::IsSubArraySelect(this)) return elab_util::WriteSubArray(this, value, flow, net_type);
    Word word;
    const unsigned chosen = ChooseWord(this, flow, &word);
    if (chosen != 1) {
        if (!chosen) return VeriExpression::EvaluateTarget(flow, value, net_type);
        delete value;
        return 0;
    }
    if (word.constant) {
        if (word.position < 0) {
            delete value;
            return 1;
        }
        const unsigned long long base = word.dims ? WordOffset(word.shape, (unsigned long long)word.position) : 0;
        return elab_members::AssignSelects(this, word.id, word.type, (unsigned)base, _indexes, word.dims, value, flow,
                                           net_type);
    }
    long long offset = 0;
    unsigned width = 0, variable = 0;
    if (!elab_members::SpanOfSelects(this, word.id, word.type, _indexes, word.dims, &offset, &width, &variable,
                                     flow)) {
        delete value;
        return 0;
    }
    if (!flow) {
        delete value;
        Refuse(this, "an assignment target with a variable index");
        return 0;
    }
    if (variable) return WriteWordSelect(this, word, _indexes, value, flow, net_type);
    VeriNonConstVal *source = elab_util::Nets(value);
    VeriValue *local = source ? flow->GetLocalValue(word.id) : nullptr;
    if (!local || local->Size() != word.shape.width) {
        if (local) Refuse(this, "this assignment target");
        delete source;
        return 0;
    }
    if (offset < 0) {
        delete source;
        return 1;
    }
    source->Resize(width);
    if (source->GetFlagBit2()) local->SetFlagBit2();
    if (source->GetFlagBit3()) local->SetFlagBit3();
    ForEachHit(this, word, [&](unsigned long long position, Net *hit) {
        const unsigned long long base = WordOffset(word.shape, position) + (unsigned long long)offset;
        for (unsigned j = 0; j < width; j++) {
            Net *old = local->GetNet((unsigned)(base + j));
            local->SetNet((unsigned)(base + j), MuxNets(old, source->GetNet(j), hit));
        }
    });
    delete source;
    return 1;
}

// ---- Rows and slices of memories ----

namespace {

// The index expressions of a name, first to last.
std::vector<const VeriExpression *> IndexesOf(const VeriExpression *name)
{
    std::vector<const VeriExpression *> out;
    if (name->GetClassId() == ID_VeriIndexedMemoryId) {
        const Array *indexes = name->GetIndexes();
        for (unsigned i = 0; indexes && i < indexes->Size(); i++)
            out.push_back(static_cast<const VeriExpression *>(indexes->At(i)));
    } else if (name->GetClassId() == ID_VeriIndexedId) {
        out.push_back(name->GetDimensions());
    }
    return out;
}

// The memory a sub-array select names, with its shape; null when the name is none.
VeriIdDef *SubArrayMemory(const VeriExpression *name, IdShape *shape, std::vector<const VeriExpression *> *indexes)
{
    const VeriExpression *prefix = name->GetPrefix();
    VeriIdDef *id = prefix && prefix->GetClassId() == ID_VeriIdRef ? prefix->GetReferencedId() : nullptr;
    if (!id || id->IsParam() || (!id->IsNet() && !id->IsVar()) || !id->GetElaboratedValue()) return nullptr;
    if (!elab_util::MemoryShapeOf(id, shape) || !shape->is_memory || !shape->width || !shape->has_range) return nullptr;
    *indexes = IndexesOf(name);
    const size_t k = indexes->size();
    for (const VeriExpression *index : *indexes)
        if (!index) return nullptr;
    if (!k || k > shape->dims) return nullptr;
    // All but the last index choose one position; the last chooses one (fewer indices than
    // dimensions) or a run of positions.
    for (size_t i = 0; i + 1 < k; i++)
        if ((*indexes)[i]->IsRange()) return nullptr;
    if (k == shape->dims && !(*indexes)[k - 1]->IsRange()) return nullptr;
    return id;
}

// The run of words a sub-array select covers: for each choice of the leading indices the
// offset of its bits above the least significant bit of the memory, and the width.
struct Run {
    VeriIdDef *id = nullptr;
    IdShape shape;
    unsigned width = 0;
    // Per choice of the variable indices: the bit offset and the net that is 1 where they
    // make it (Pwr for constant indices; offset -1 for a choice outside the memory).
    std::vector<long long> offsets;
    std::vector<Net *> hits;
};

// The run of the name; 0 after an error.
unsigned RunOf(const VeriExpression *name, VeriDataFlow *flow, Run *run)
{
    std::vector<const VeriExpression *> indexes;
    run->id = SubArrayMemory(name, &run->shape, &indexes);
    if (!run->id) return 0;
    const IdShape &shape = run->shape;
    if (elab_ram::RamNetOf(run->id)) {
        Refuse(name, "this select of a RAM");
        return 0;
    }
    const size_t k = indexes.size();
    const unsigned slice = indexes[k - 1]->IsRange();
    const size_t leading = slice ? k - 1 : k;
    // The words below the dimensions the indices choose in.
    unsigned long long below = 1;
    for (unsigned d = (unsigned)k; d < shape.dims; d++) below *= (unsigned long long)CountOf(shape, d);
    // The positions of the slice in its dimension: first .. first + count - 1; with a
    // variable base (+: and -:), each first position with the net that is 1 where the base
    // gives it.
    long long first = 0, count = 1;
    std::vector<long long> firsts;
    std::vector<Net *> first_hits;
    unsigned variable_base = 0;
    if (slice) {
        const VeriExpression *range = indexes[k - 1];
        const unsigned d = (unsigned)k - 1;
        const unsigned token = range->GetRangeToken();
        long long a = 0, b = 0;
        const unsigned indexed = token == VERI_PARTSELECT_UP || token == VERI_PARTSELECT_DOWN;
        if (indexed && elab_util::ConstantInteger(range->GetRight(), &b) && !elab_util::ConstantInteger(range->GetLeft(), &a)) {
            const long long n = b, positions = CountOf(shape, d);
            VeriNonConstVal *base = n >= 1 && n <= positions
                                        ? elab_util::Nets(range->GetLeft()->Evaluate(0, flow, nullptr, nullptr))
                                        : nullptr;
            if (!base) {
                if (n < 1 || n > positions) Refuse(name, "a slice of a memory of this width");
                return 0;
            }
            if (!range->GetLeft()->IsSignedExpr()) base->ClearSigned();
            base->Minimize();
            const long long left = LeftOf(shape, d);
            const unsigned up = left <= RightOf(shape, d);
            for (long long p = 0; p + n <= positions; p++) {
                // The base value whose slice starts at position p.
                const long long v = up ? (token == VERI_PARTSELECT_UP ? left + p : left + p + n - 1)
                                       : (token == VERI_PARTSELECT_UP ? left - p - n + 1 : left - p);
                Net *hit = Equals(name, base, base->IsSigned(), v);
                if (hit == VeriNode::Gnd()) continue;
                firsts.push_back(p);
                first_hits.push_back(hit);
            }
            delete base;
            count = n;
            variable_base = 1;
        } else if (!elab_util::ConstantInteger(range->GetLeft(), &a) || !elab_util::ConstantInteger(range->GetRight(), &b)) {
            Refuse(name, "a slice of a memory with a variable index");
            return 0;
        }
    }
    if (slice && !variable_base) {
        const VeriExpression *range = indexes[k - 1];
        const unsigned d = (unsigned)k - 1;
        const unsigned token = range->GetRangeToken();
        long long a = 0, b = 0;
        elab_util::ConstantInteger(range->GetLeft(), &a);
        elab_util::ConstantInteger(range->GetRight(), &b);
        if (token == VERI_PARTSELECT_UP || token == VERI_PARTSELECT_DOWN) {
            if (b < 1) {
                Refuse(name, "a slice of a memory of this width");
                return 0;
            }
            // The slice's ends in the order of the dimension.
            const long long low = token == VERI_PARTSELECT_UP ? a : a - b + 1, high = low + b - 1;
            const unsigned up = LeftOf(shape, d) <= RightOf(shape, d);
            a = up ? low : high;
            b = up ? high : low;
        }
        const long long pa = PositionOf(shape, d, a), pb = PositionOf(shape, d, b);
        if (pa < 0 || pb < 0) {
            name->Error("index %d is out of range [%d:%d] for '%s'", (int)(pa < 0 ? a : b), LeftOf(shape, d),
                        RightOf(shape, d), run->id->Name());
            return 0;
        }
        if (pb < pa && a != b) {
            name->Error("part-select direction is opposite from prefix index direction");
            return 0;
        }
        first = pa;
        count = pb - pa + 1;
    }
    if (variable_base && firsts.empty()) {
        // No base value puts the slice inside the memory: reads x, writes nothing.
        run->width = (unsigned)(below * (unsigned long long)count * shape.word);
        run->offsets.push_back(-1);
        run->hits.push_back(VeriNode::Pwr());
        return 1;
    }
    if (firsts.empty()) {
        firsts.push_back(first);
        first_hits.push_back(VeriNode::Pwr());
    }
    const unsigned long long words = shape.width / shape.word;
    const unsigned long long row = below * (unsigned long long)count;
    run->width = (unsigned)(row * shape.word);
    // Per leading dimension: the index nets, or the constant position.
    std::vector<VeriNonConstVal *> nets(leading, nullptr);
    std::vector<long long> positions(leading, 0);
    std::vector<unsigned> is_signed(leading, 0);
    auto release = [&]() {
        for (VeriNonConstVal *n : nets) delete n;
    };
    unsigned outside = 0;
    for (size_t d = 0; d < leading; d++) {
        long long v = 0;
        unsigned known = elab_util::ConstantIndex(indexes[d], &v);
        if (!known) {
            VeriNonConstVal *value = elab_util::Nets(indexes[d]->Evaluate(0, flow, nullptr, nullptr));
            if (!value) {
                release();
                return 0;
            }
            elab_util::CutIndexToInteger(value);
            if (!indexes[d]->IsSignedExpr()) value->ClearSigned();
            if (value->IsConstant()) {
                if (value->HasXZ()) outside = 1;
                else v = value->IsSigned() ? (long long)value->LongInteger() : (long long)(uint64_t)value->LongInteger();
                known = !value->HasXZ();
                delete value;
            } else {
                value->Minimize();
                is_signed[d] = value->IsSigned();
                nets[d] = value;
            }
        }
        if (known) {
            positions[d] = PositionOf(shape, (unsigned)d, v);
            if (positions[d] < 0) {
                name->Warning("index %d is out of range [%d:%d] for '%s'", (int)v, LeftOf(shape, (unsigned)d),
                              RightOf(shape, (unsigned)d), run->id->Name());
                outside = 1;
            }
        }
    }
    if (outside) {
        release();
        run->offsets.push_back(-1);
        run->hits.push_back(VeriNode::Pwr());
        return 1;
    }
    // Every choice of the leading positions, row-major; constant ones have one choice.
    std::vector<long long> at(leading, 0);
    for (size_t d = 0; d < leading; d++) at[d] = nets[d] ? 0 : positions[d];
    for (;;) {
        Net *hit = VeriNode::Pwr();
        long long position = 0;
        for (size_t d = 0; d < leading; d++) {
            position = position * CountOf(shape, (unsigned)d) + at[d];
            if (!nets[d] || hit == VeriNode::Gnd()) continue;
            const long long left = LeftOf(shape, (unsigned)d), right = RightOf(shape, (unsigned)d);
            const long long v = left >= right ? left - at[d] : left + at[d];
            hit = name->AndNets(hit, Equals(name, nets[d], is_signed[d], v));
        }
        for (size_t f = 0; f < firsts.size() && hit != VeriNode::Gnd(); f++) {
            Net *both = name->AndNets(hit, first_hits[f]);
            if (both == VeriNode::Gnd()) continue;
            // The first word of the run and the words after it, from the left.
            const unsigned long long start =
                ((unsigned long long)position * (slice ? (unsigned long long)CountOf(shape, (unsigned)leading) : 1) +
                 (unsigned long long)firsts[f]) * below;
            run->offsets.push_back((long long)((words - start - row) * shape.word));
            run->hits.push_back(both);
        }
        size_t d = leading;
        while (d-- > 0) {
            if (!nets[d]) continue;
            if (++at[d] < CountOf(shape, (unsigned)d)) break;
            at[d] = 0;
        }
        if (d == (size_t)-1) break;
    }
    release();
    return 1;
}

unsigned IsConstantRun(const Run &run) { return run.hits.size() == 1 && run.hits[0] == VeriNode::Pwr(); }

} // namespace

unsigned elab_util::IsSubArraySelect(const VeriExpression *name)
{
    IdShape shape;
    std::vector<const VeriExpression *> indexes;
    return name && SubArrayMemory(name, &shape, &indexes) ? 1 : 0;
}

VeriValue *elab_util::ReadSubArray(const VeriExpression *name, VeriDataFlow *flow)
{
    Run run;
    if (!RunOf(name, flow, &run)) return nullptr;
    VeriValue *made = nullptr;
    const VeriValue *whole = run.id->ReadInPlace(flow, &made);
    if (!whole) return name->RefuseEvaluation("this kind of identifier");
    std::vector<Net *> bits(run.width, VeriNode::X());
    for (size_t c = 0; c < run.offsets.size(); c++) {
        if (run.offsets[c] < 0) continue;
        for (unsigned k = 0; k < run.width; k++) {
            Net *net = whole->GetNet((unsigned)(run.offsets[c] + k));
            bits[k] = IsConstantRun(run) ? net : name->MuxNets(bits[k], net, run.hits[c]);
        }
    }
    elab_util::CheckIdRead(name, run.id, whole, flow);
    delete made;
    Array *nets = new Array(run.width);
    for (unsigned k = run.width; k-- > 0;) nets->InsertLast(bits[k]);
    return new VeriNonConstVal(nets);
}

unsigned elab_util::WriteSubArray(const VeriExpression *name, VeriValue *value, VeriDataFlow *flow, unsigned net_type)
{
    Run run;
    if (!RunOf(name, flow, &run)) {
        delete value;
        return 0;
    }
    if (IsConstantRun(run)) {
        if (run.offsets[0] < 0) {
            delete value;
            return 1;
        }
        if (flow) return flow->Assign(run.id, value, run.width, (unsigned)run.offsets[0]);
        return elab_util::DriveBits(name, run.id, run.offsets[0], run.width, value, net_type);
    }
    if (!flow) {
        delete value;
        Refuse(name, "an assignment target with a variable index");
        return 0;
    }
    VeriNonConstVal *source = elab_util::Nets(value);
    VeriValue *local = source ? flow->GetLocalValue(run.id) : nullptr;
    if (!local) {
        delete source;
        return 0;
    }
    source->Resize(run.width);
    if (source->GetFlagBit2()) local->SetFlagBit2();
    if (source->GetFlagBit3()) local->SetFlagBit3();
    for (size_t c = 0; c < run.offsets.size(); c++) {
        if (run.offsets[c] < 0) continue;
        for (unsigned k = 0; k < run.width; k++) {
            const unsigned bit = (unsigned)(run.offsets[c] + k);
            local->SetNet(bit, name->MuxNets(local->GetNet(bit), source->GetNet(k), run.hits[c]));
        }
    }
    delete source;
    return 1;
}
