// Static elaboration of instantiations: arrays of module instances and of gates break into
// element instances (u[3], u[2], ... in range order), each with its own slice of every
// actual; the actual of a port is cut by StaticElaborateActual.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "Array.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriConstVal.h"
#include "VeriElab_Util.h"
#include "VeriCopy.h"
#include "VeriExpression.h"
#include "VeriGenElab_Stat.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriMisc.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStaticElaborator.h"
#include "VeriTokens.h"
#include "VeriVisitor.h"

namespace {

// Widths and counts past this bound are a mismatch, never a wrap.
const uint64_t kSizeBound = 0x7fffffffull;
// Actuals wider than this are not cut bit by bit (an input's value goes through a temporary
// net instead).
const uint64_t kSplitBits = 1u << 16;

int Shown(uint64_t value) { return (int)(value > kSizeBound ? kSizeBound : value); }

uint64_t Width(const VeriTreeNode *node)
{
    const int64_t size = node ? node->SizeSign(nullptr, nullptr) : 0;
    return size < 0 ? (uint64_t)-size : (uint64_t)size;
}

// The width rule: the whole actual to every instance (W = F) or one slice of F bits each
// (W = F * C); anything else is reported.
unsigned WidthAccepted(const VeriExpression *actual, uint64_t w, uint64_t f, uint64_t c, const VeriIdDef *formal)
{
    const uint64_t product = f && c > kSizeBound / f ? kSizeBound + 1 : f * c;
    if (w == f || (w == product && product <= kSizeBound)) return 1;
    if (formal && formal->Name())
        actual->Error("width of actual %d differs from expected width of formal %d or %d for port '%s'", Shown(w), Shown(f),
                      Shown(product), formal->Name());
    else
        actual->Error("width of actual %d differs from expected width of formal %d or %d", Shown(w), Shown(f), Shown(product));
    return 0;
}

Array *Copies(const VeriExpression *actual, uint64_t count)
{
    Array *result = new Array(count ? (unsigned)count : 1);
    for (uint64_t i = 0; i < count; i++) {
        VeriMapForCopy copies(POINTER_HASH, 2);
        result->InsertLast(actual->CopyExpr(copies));
    }
    return result;
}

void DeleteExpressions(Array *list)
{
    for (unsigned i = 0; list && i < list->Size(); i++) delete static_cast<VeriExpression *>(list->At(i));
    delete list;
}

// Groups of f consecutive pieces (taken over), each a new concatenation at the location.
Array *Group(Array *bits, uint64_t f, const VeriTreeNode *at)
{
    Array *result = new Array(bits->Size() / (unsigned)f + 1);
    for (unsigned i = 0; i + f <= bits->Size(); i += (unsigned)f) {
        Array *members = new Array((unsigned)f);
        for (unsigned j = 0; j < f; j++) members->InsertLast(bits->At(i + j));
        VeriConcat *concat = new VeriConcat(members);
        concat->SetLinefile(at->GetLinefile());
        result->InsertLast(concat);
    }
    delete bits;
    return result;
}

// The bit (hi == lo) or part select of the name from hi to lo.
VeriExpression *Select(const VeriName *name, int64_t hi, int64_t lo, const VeriTreeNode *at)
{
    VeriMapForCopy copies(POINTER_HASH, 2);
    VeriName *prefix = name->CopyName(copies);
    VeriExpression *index = nullptr;
    if (hi == lo) {
        index = new VeriIntVal((int)hi);
    } else {
        index = new VeriRange(new VeriIntVal((int)hi), new VeriIntVal((int)lo));
    }
    index->SetLinefile(at->GetLinefile());
    VeriIndexedId *select = new VeriIndexedId(prefix, index);
    select->SetLinefile(at->GetLinefile());
    return select;
}

// Slices of a packed range msb..lsb of width w: slice i (from the most significant end) of f
// bits, as selects of the name.
Array *SliceName(const VeriName *name, int64_t msb, int64_t lsb, uint64_t f, uint64_t c, const VeriTreeNode *at)
{
    Array *result = new Array((unsigned)c);
    const int64_t step = msb >= lsb ? -1 : 1;
    for (uint64_t i = 0; i < c; i++) {
        const int64_t hi = msb + step * (int64_t)(i * f);
        const int64_t lo = hi + step * (int64_t)(f - 1);
        result->InsertLast(Select(name, hi, lo, at));
    }
    return result;
}

// The width rule's first steps on an actual: no formal width answers null; the whole
// actual for every instance (W = F) is the answer; a refused width answers null. 1 when the
// caller cuts the actual into *c slices of F bits.
unsigned NeedsSlices(const VeriExpression *actual, uint64_t f, unsigned count, const VeriIdDef *formal, uint64_t *c,
                     Array **answer)
{
    *answer = nullptr;
    if (!f) return 0;
    const uint64_t w = Width(actual);
    *c = count ? count : w;
    if (w == f) {
        *answer = Copies(actual, *c);
        return 0;
    }
    return WidthAccepted(actual, w, f, *c, formal);
}

// A temporary net holding a copy of the expression, cut into count slices of f bits.
Array *SliceTemporary(const VeriExpression *actual, uint64_t f, unsigned count, VeriScope *scope, Array *decls)
{
    VeriMapForCopy copies(POINTER_HASH, 2);
    VeriIdDef *net = nullptr;
    const int64_t size = actual->SizeSign(nullptr, nullptr);
    if (!VeriGenElab_Stat::CreateTemporaryNet(scope, (unsigned)(f * count), size < 0, actual->CopyExpr(copies), &net, decls))
        return nullptr;
    VeriIdRef ref(net);
    ref.SetLinefile(actual->GetLinefile());
    const int64_t msb = (int64_t)(f * count) - 1;
    return f * count == 1 ? Copies(&ref, count) : SliceName(&ref, msb, 0, f, count, actual);
}

// Every element split into single bits, most significant first, in one list; null when an
// element cannot be split.
Array *SplitIntoBits(const Array *elements, VeriPseudoTreeNode *node, void *c1, void *c2, int interface_mode,
                     VeriPseudoTreeNode *resolve)
{
    Array *bits = new Array(8);
    for (unsigned i = 0; elements && i < elements->Size(); i++) {
        const VeriExpression *element = static_cast<const VeriExpression *>(elements->At(i));
        Array *split = element ? element->StaticElaborateActual(1, nullptr, 0, 0, node, c1, c2, nullptr, interface_mode, resolve) : nullptr;
        if (!split) {
            DeleteExpressions(bits);
            return nullptr;
        }
        for (unsigned j = 0; j < split->Size(); j++) bits->InsertLast(split->At(j));
        delete split;
    }
    return bits;
}

} // namespace

// ---- Actuals ----

Array *VeriExpression::StaticElaborateActual(unsigned, VeriIdDef *, unsigned, int, VeriPseudoTreeNode *, void *, void *,
                                             int *, int, VeriPseudoTreeNode *) const
{
    return nullptr;
}

Array *VeriConst::StaticElaborateActual(unsigned formal_width, VeriIdDef *formal, unsigned count, int, VeriPseudoTreeNode *,
                                        void *, void *, int *, int, VeriPseudoTreeNode *) const
{
    const uint64_t f = formal_width;
    uint64_t c = 0;
    Array *answer = nullptr;
    if (!NeedsSlices(this, f, count, formal, &c, &answer)) return answer;
    const uint64_t w = f * c;
    VeriBaseValue *value = StaticEvaluate(0, nullptr, nullptr, 1);
    if (!value || value->Type() == VeriBaseValue::REAL) {
        delete value;
        return nullptr;
    }
    unsigned is_signed = 0;
    char *bits = value->GetBinaryString(&is_signed);
    delete value;
    if (!bits || strlen(bits) != w) {
        Strings::free(bits);
        return nullptr;
    }
    Array *result = new Array((unsigned)c);
    char *piece = Strings::allocate(f + 1);
    for (uint64_t i = 0; i < c; i++) {
        memcpy(piece, bits + i * f, f);
        piece[f] = 0;
        for (char *p = piece; *p; p++) *p = *p == 'X' ? 'x' : *p == 'Z' ? 'z' : *p;
        VeriConstVal *literal = new VeriConstVal((int)f, is_signed ? "'sb" : "'b", piece);
        literal->SetLinefile(GetLinefile());
        result->InsertLast(literal);
    }
    Strings::free(piece);
    Strings::free(bits);
    return result;
}

namespace {

// The dimensions of a name's identifier, unpacked (its own) first, then packed, outermost
// first, with their bounds; false when a bound is not constant or the sizes pass the bound.
struct Dimensions {
    std::vector<int64_t> lefts, rights;
    std::vector<uint64_t> sizes;
    unsigned unpacked = 0;
    uint64_t elements = 1;
};

bool DimensionsOf(const VeriIdDef *id, Dimensions *dims)
{
    Array ranges(4);
    id->CollectDimensions(&ranges);
    for (const VeriRange *own = id->GetDimensions(); own; own = own->GetNext()) dims->unpacked++;
    const unsigned levels = ranges.Size();
    dims->lefts.assign(levels, 0);
    dims->rights.assign(levels, 0);
    dims->sizes.assign(levels, 0);
    for (unsigned k = 0; k < levels; k++) {
        const VeriRange *range = static_cast<const VeriRange *>(ranges.At(k));
        if (!range || !range->EvaluateBounds(&dims->lefts[k], &dims->rights[k], nullptr)) return false;
        dims->sizes[k] = (uint64_t)(dims->lefts[k] >= dims->rights[k] ? dims->lefts[k] - dims->rights[k]
                                                                       : dims->rights[k] - dims->lefts[k]) + 1;
        if (dims->sizes[k] > kSizeBound || dims->elements > kSizeBound / dims->sizes[k]) return false;
        dims->elements *= dims->sizes[k];
    }
    return true;
}

// Warns of the first index of the select [msb, lsb] outside the identifier's outermost
// dimension ("index 8 is out of range [0:7] for 'a'" for a[6 +: 4]), found from the bounds
// (a select of 2^31 indices costs no more than one of two); 1 when one was outside.
unsigned CheckIndexRange(const VeriTreeNode *at, const VeriIdDef *id, int64_t msb, int64_t lsb)
{
    Dimensions dims;
    if (!at || !id || !id->Name() || !DimensionsOf(id, &dims) || dims.sizes.empty()) return 0;
    const int64_t left = dims.lefts[0], right = dims.rights[0];
    const int64_t low = msb < lsb ? msb : lsb, high = msb < lsb ? lsb : msb;
    const int64_t bound_low = left < right ? left : right, bound_high = left < right ? right : left;
    int64_t outside = 0;
    if (low < bound_low) outside = low;
    else if (high > bound_high) outside = bound_high + 1;
    else return 0;
    at->Warning("index %d is out of range [%d:%d] for '%s'", (int)outside, (int)left, (int)right, id->Name());
    return 1;
}

// The sizes of the formal's unpacked dimensions, outermost first; false when a bound is not
// constant.
bool UnpackedSizesOf(const VeriIdDef *formal, std::vector<uint64_t> *sizes)
{
    sizes->clear();
    if (!formal || !formal->DimensionCount()) return true;
    Dimensions dims;
    if (!DimensionsOf(formal, &dims)) return false;
    sizes->assign(dims.sizes.begin(), dims.sizes.begin() + dims.unpacked);
    return true;
}

// 1 when a slice at level k (one element, or a run of elements) keeps the unpacked
// dimensions the formal declares: an element's port takes a value of its own shape.
bool KeepsFormalShape(const Dimensions &dims, unsigned k, uint64_t run, const std::vector<uint64_t> &formal_sizes)
{
    std::vector<uint64_t> kept;
    if (k < dims.unpacked) {
        if (run > 1) kept.push_back(run);
        kept.insert(kept.end(), dims.sizes.begin() + k + 1, dims.sizes.begin() + dims.unpacked);
    }
    return kept == formal_sizes;
}

// The c slices of f bits of a name of w bits with the dimensions: each slice is one element
// (an index) of the outermost dimension whose elements fit, or a run of them (a part select
// of a packed dimension, a slice of an unpacked one the formal has the shape of), after the
// index tuples of the dimensions above it, left to right, all after the fixed leading
// indices. Null when no dimension fits.
Array *SliceDimensions(const VeriName *name, const Dimensions &dims, uint64_t w, uint64_t f, uint64_t c, const VeriTreeNode *at,
                       const VeriIdDef *formal, const std::vector<int64_t> &fixed = {})
{
    const unsigned levels = (unsigned)dims.sizes.size();
    std::vector<uint64_t> formal_sizes;
    if (!levels || w % dims.elements || !UnpackedSizesOf(formal, &formal_sizes)) return nullptr;
    uint64_t element_width = w;
    for (unsigned k = 0; k < levels; k++) {
        element_width /= dims.sizes[k];
        if (f % element_width) continue;
        const uint64_t run = f / element_width;
        if (!run || dims.sizes[k] % run || !KeepsFormalShape(dims, k, run, formal_sizes)) continue;
        if (levels == 1 && fixed.empty()) return SliceName(name, dims.lefts[0], dims.rights[0], f, c, at);
        Array *result = new Array((unsigned)c);
        std::vector<uint64_t> tuple(k, 0);
        for (;;) {
            const int64_t step = dims.lefts[k] >= dims.rights[k] ? -1 : 1;
            for (uint64_t j = 0; j < dims.sizes[k] / run; j++) {
                Array *indexes = new Array(k + 1 + (unsigned)fixed.size());
                for (const int64_t index : fixed) {
                    VeriExpression *literal = new VeriIntVal((int)index);
                    literal->SetLinefile(at->GetLinefile());
                    indexes->InsertLast(literal);
                }
                for (unsigned d = 0; d < k; d++) {
                    const int64_t index = dims.lefts[d] + (dims.lefts[d] >= dims.rights[d] ? -1 : 1) * (int64_t)tuple[d];
                    VeriExpression *literal = new VeriIntVal((int)index);
                    literal->SetLinefile(at->GetLinefile());
                    indexes->InsertLast(literal);
                }
                const int64_t hi = dims.lefts[k] + step * (int64_t)(j * run);
                const int64_t lo = hi + step * (int64_t)(run - 1);
                VeriExpression *last = nullptr;
                if (run == 1) last = new VeriIntVal((int)hi);
                else last = new VeriRange(new VeriIntVal((int)hi), new VeriIntVal((int)lo));
                last->SetLinefile(at->GetLinefile());
                indexes->InsertLast(last);
                VeriMapForCopy copies(POINTER_HASH, 2);
                VeriName *prefix = name->CopyName(copies);
                VeriName *select = nullptr;
                if (indexes->Size() == 1) {
                    select = new VeriIndexedId(prefix, static_cast<VeriExpression *>(indexes->At(0)));
                    delete indexes;
                } else {
                    select = new VeriIndexedMemoryId(prefix, indexes);
                }
                select->SetLinefile(at->GetLinefile());
                result->InsertLast(select);
            }
            // The next index tuple of the dimensions above k.
            unsigned d = k;
            while (d > 0 && ++tuple[d - 1] == dims.sizes[d - 1]) tuple[--d] = 0;
            if (d == 0) break;
        }
        if (result->Size() == c) return result;
        DeleteExpressions(result);
        return nullptr;
    }
    return nullptr;
}

} // namespace

Array *VeriIdRef::StaticElaborateActual(unsigned formal_width, VeriIdDef *formal, unsigned count, int, VeriPseudoTreeNode *,
                                        void *, void *, int *, int, VeriPseudoTreeNode *) const
{
    const uint64_t f = formal_width;
    uint64_t c = 0;
    Array *answer = nullptr;
    if (!NeedsSlices(this, f, count, formal, &c, &answer)) return answer;
    const uint64_t w = f * c;
    const VeriIdDef *id = GetId();
    Dimensions dims;
    if (!id || !DimensionsOf(id, &dims)) return nullptr;
    // A packed value without dimensions of its own (a struct, an integer): bits w-1 .. 0.
    if (dims.sizes.empty())
        return dims.unpacked || (formal && formal->DimensionCount()) ? nullptr : SliceName(this, (int64_t)w - 1, 0, f, c, this);
    return SliceDimensions(this, dims, w, f, c, this, formal);
}

Array *VeriIndexedId::StaticElaborateActual(unsigned formal_width, VeriIdDef *formal, unsigned count, int,
                                            VeriPseudoTreeNode *, void *, void *, int *, int, VeriPseudoTreeNode *) const
{
    const uint64_t f = formal_width;
    uint64_t c = 0;
    Array *answer = nullptr;
    if (!GetPrefix() || !NeedsSlices(this, f, count, formal, &c, &answer)) return answer;
    const uint64_t w = f * c;
    int64_t msb = 0, lsb = 0;
    const VeriExpression *index = GetDimensions();
    const VeriName *prefix = GetPrefix()->AsName();
    if (!index || !prefix) return nullptr;
    if (!index->IsRange()) {
        VeriBaseValue *value = index->StaticEvaluateSized(0, nullptr, nullptr, 1);
        if (!value) return nullptr;
        msb = lsb = value->Integer();
        delete value;
    } else if (!index->EvaluateBounds(&msb, &lsb, nullptr)) {
        return nullptr;
    }
    const uint64_t span = (uint64_t)(msb >= lsb ? msb - lsb : lsb - msb) + 1;
    const VeriIdDef *id = GetPrefix()->GetClassId() == ID_VeriIdRef ? GetPrefix()->GetId() : nullptr;
    CheckIndexRange(index, id, msb, lsb);
    // A run of the outer elements of a name of several dimensions (x[3:2] of logic [3:0][7:0]):
    // the outer dimension narrowed to the run.
    Dimensions dims;
    if (id && DimensionsOf(id, &dims) && dims.sizes.size() > 1) {
        if (!index->IsRange()) {
            // One outer element (x[1] of logic [1:0][7:0]): the dimensions below it.
            if (dims.unpacked) dims.unpacked--;
            dims.elements /= dims.sizes[0];
            dims.lefts.erase(dims.lefts.begin());
            dims.rights.erase(dims.rights.begin());
            dims.sizes.erase(dims.sizes.begin());
            return SliceDimensions(prefix, dims, w, f, c, this, formal, {msb});
        }
        if ((msb >= lsb) != (dims.lefts[0] >= dims.rights[0])) return nullptr;
        dims.elements = dims.elements / dims.sizes[0] * span;
        dims.sizes[0] = span;
        dims.lefts[0] = msb;
        dims.rights[0] = lsb;
        return SliceDimensions(prefix, dims, w, f, c, this, formal);
    }
    if (span != w) return nullptr;
    return SliceName(prefix, msb, lsb, f, c, this);
}

Array *VeriConcat::StaticElaborateActual(unsigned formal_width, VeriIdDef *formal, unsigned count, int,
                                         VeriPseudoTreeNode *node, void *c1, void *c2, int *, int interface_mode,
                                         VeriPseudoTreeNode *resolve) const
{
    const uint64_t f = formal_width;
    if (!f || Width(this) > kSplitBits) return nullptr;
    Array *bits = SplitIntoBits(_exprs, node, c1, c2, interface_mode, resolve);
    if (!bits) return nullptr;
    const uint64_t w = Width(this);
    const uint64_t c = count ? count : w;
    if (!WidthAccepted(this, w, f, c, formal) || bits->Size() != w) {
        DeleteExpressions(bits);
        return nullptr;
    }
    if (w == f) {
        DeleteExpressions(bits);
        return Copies(this, c);
    }
    if (f == 1) return bits;
    return Group(bits, f, this);
}

Array *VeriMultiConcat::StaticElaborateActual(unsigned formal_width, VeriIdDef *formal, unsigned count, int,
                                              VeriPseudoTreeNode *node, void *c1, void *c2, int *, int interface_mode,
                                              VeriPseudoTreeNode *resolve) const
{
    const uint64_t f = formal_width;
    if (!f || !_repeat || !_exprs || !_exprs->Size()) return nullptr;
    VeriBaseValue *times = _repeat->StaticEvaluate(0, nullptr, nullptr, 1);
    if (!times) return nullptr;
    int64_t r = times->Integer();
    delete times;
    if (r <= 0) {
        Warning("repetition multiplier must be positive");
        r = 0;
    }
    // Slices made of whole repetitions are replications themselves: {R{p}} cut into slices
    // of k repetitions gives {k{p}} for each, whatever R.
    const uint64_t w = Width(this);
    const uint64_t once_width = r ? w / (uint64_t)r : 0;
    if (r && f != w && once_width && once_width * (uint64_t)r == w && f % once_width == 0) {
        const uint64_t c = count ? count : w / f;
        if (!count && c > kSplitBits) return nullptr;
        if (!WidthAccepted(this, w, f, c, formal)) return nullptr;
        Array *result = new Array((unsigned)c);
        for (uint64_t i = 0; i < c; i++) {
            VeriMapForCopy copies(POINTER_HASH, 2);
            VeriExpression *times = new VeriIntVal((int)(f / once_width));
            times->SetLinefile(GetLinefile());
            VeriMultiConcat *slice = new VeriMultiConcat(times, VeriExpression::CopyExpressionArray(_exprs, copies));
            slice->SetLinefile(GetLinefile());
            result->InsertLast(slice);
        }
        return result;
    }
    // Past this many bits a replication is not cut bit by bit.
    if (w > kSplitBits) return nullptr;
    Array *bits = SplitIntoBits(_exprs, node, c1, c2, interface_mode, resolve);
    if (!bits) return nullptr;
    const uint64_t c = count ? count : w;
    if (!WidthAccepted(this, w, f, c, formal)) {
        DeleteExpressions(bits);
        return nullptr;
    }
    if (!r || f == w || bits->Size() * (uint64_t)r != w) {
        DeleteExpressions(bits);
        return Copies(this, c);
    }
    const unsigned once = bits->Size();
    for (int64_t k = 1; k < r; k++)
        for (unsigned j = 0; j < once; j++) {
            VeriMapForCopy copies(POINTER_HASH, 2);
            bits->InsertLast(static_cast<VeriExpression *>(bits->At(j))->CopyExpr(copies));
        }
    if (f == 1) return bits;
    return Group(bits, f, this);
}

// ---- Instance arrays ----

namespace {

// The element indices of the instance array, in element order (left to right in every
// dimension, outer dimension first), as the texts "[i]" and "[i][j]"; false (reported) when
// a range is not constant or the array is larger than the copy budget.
bool ElementNames(const VeriIdDef *inst, std::vector<std::string> &names)
{
    names.assign(1, "");
    for (unsigned level = 0;; level++) {
        const VeriRange *range = inst->GetDimensionAt(level);
        if (!range) break;
        int64_t left = 0, right = 0;
        if (!range->EvaluateBounds(&left, &right, nullptr)) {
            range->Error("constant expression is required here");
            return false;
        }
        const uint64_t size = (uint64_t)(left >= right ? left - right : right - left) + 1;
        const uint64_t budget = VeriGenerateElaborator::CopyBudget();
        const uint64_t total = names.size() * size;
        if ((budget && total > budget) || total > kSizeBound) {
            char text[64];
            snprintf(text, sizeof text, "%" PRId64 ":%" PRId64, left, right);
            inst->Error("illegal range [%s] in array instance '%s'", text, inst->Name() ? inst->Name() : "");
            return false;
        }
        std::vector<std::string> longer;
        longer.reserve(total);
        const int64_t step = left >= right ? -1 : 1;
        for (const std::string &prefix : names)
            for (uint64_t i = 0; i < size; i++) longer.push_back(prefix + "[" + std::to_string(left + step * (int64_t)i) + "]");
        names.swap(longer);
    }
    return true;
}

// The formal of a connection: by name, else by position among the unit's ports.
VeriIdDef *FormalOf(const VeriModule *unit, const VeriExpression *connection, unsigned position)
{
    if (!unit) return nullptr;
    if (const char *name = connection ? connection->GetNamedFormal() : nullptr)
        return unit->LocalScope() ? unit->LocalScope()->FindLocal(name) : nullptr;
    const Array *ports = unit->GetPorts();
    return ports && position < ports->Size() ? static_cast<VeriIdDef *>(ports->At(position)) : nullptr;
}

} // namespace

// The actuals of one connection for the elements of an instance array: one per element,
// or null (reported) when the connection cannot be split.
// Temporary nets that hold an expression's value go into decls.
// The element names ("[3]", "[1][0]") come in element order.
using ActualsOf = std::function<Array *(const VeriExpression *connection, unsigned position,
                                        const std::vector<std::string> &elements, const VeriIdDef *inst, VeriScope *scope,
                                        Array *decls)>;
// The single-instance item of one element, holding the element's identifier.
using SingleItem = std::function<VeriModuleItem *(VeriInstId *element)>;
// A declaration that stands for a broken array (its element identifiers in element order)
// once the array's identifier is gone, or null for none.
using ArrayHandle = std::function<VeriModuleItem *(const VeriIdDef *inst, const std::vector<VeriIdDef *> &elements)>;

namespace {

// Breaks every array instance of the item into elements named after their indices, each
// in an item of its own with its slice of every actual, and installs them in place of the
// item (which is deleted). Nothing changes when a range or an actual is refused.
unsigned ExpandInstanceArray(VeriModuleItem *item, const Array &insts, VeriModuleItem *container, const ActualsOf &actuals_of,
                             const SingleItem &single_item, const ArrayHandle &handle_of = nullptr)
{
    VeriScope *scope = container ? container->LocalScope() : nullptr;
    unsigned arrays = 0;
    for (unsigned i = 0; i < insts.Size(); i++) {
        const VeriIdDef *inst = static_cast<const VeriIdDef *>(insts.At(i));
        if (inst && inst->GetDimensionAt(0)) arrays = 1;
    }
    if (!arrays || !scope || RuntimeVariables::GetInt("veri_preserve_array_instances")) return 1;
    const unsigned errors_before = MessagePrinter::ErrorCount();
    Array produced(4);
    Array made_ids(4);
    Array temporaries(1);  // net declarations of temporary nets, first of the new items
    Array kept(1);  // single instances beside the arrays: they move to items of their own
    std::vector<std::pair<const VeriIdDef *, unsigned>> broken;  // array, index of its first element in made_ids
    unsigned ok = 1;
    for (unsigned i = 0; i < insts.Size() && ok; i++) {
        VeriIdDef *inst = static_cast<VeriIdDef *>(insts.At(i));
        if (!inst) continue;
        std::vector<std::string> names;
        if (!inst->GetDimensionAt(0)) {
            // The identifier itself, with its connections, in an item of its own (the scope
            // owns it and keeps its declaration).
            VeriModuleItem *single = single_item(static_cast<VeriInstId *>(inst));
            single->SetLinefile(item->GetLinefile());
            produced.InsertLast(single);
            kept.InsertLast(inst);
            continue;
        }
        if (!ElementNames(inst, names)) {
            ok = 0;
            break;
        }
        const unsigned count = (unsigned)names.size();
        broken.emplace_back(inst, made_ids.Size());
        // One actual per element for every connection.
        const Array *connects = inst->GetPortConnects();
        std::vector<Array *> actuals;
        for (unsigned p = 0; connects && p < connects->Size() && ok; p++) {
            const VeriExpression *connection = static_cast<const VeriExpression *>(connects->At(p));
            const VeriExpression *actual = connection ? connection->GetConnection() : nullptr;
            Array *pieces = nullptr;
            // A replication is divided also when it names nothing ({0{arr}} of interfaces).
            if (actual && inst->GetDimensionAt(0) && (Width(actual) || actual->GetClassId() == ID_VeriMultiConcat)) {
                pieces = actuals_of(connection, p, names, inst, scope, &temporaries);
                if (!pieces) ok = 0;
            } else if (actual) {
                pieces = Copies(actual, count);
            }
            actuals.push_back(pieces);
        }
        for (unsigned e = 0; e < count && ok; e++) {
            Array *element_connects = new Array(connects && connects->Size() ? connects->Size() : 1);
            for (unsigned p = 0; p < actuals.size(); p++) {
                const VeriExpression *connection = static_cast<const VeriExpression *>(connects->At(p));
                VeriExpression *actual = actuals[p] ? static_cast<VeriExpression *>(actuals[p]->At(e)) : nullptr;
                if (actuals[p]) actuals[p]->Insert(e, nullptr);
                const char *formal_name = connection ? connection->GetNamedFormal() : nullptr;
                if (formal_name) {
                    VeriPortConnect *named = new VeriPortConnect(Strings::dup(formal_name), actual);
                    named->SetLinefile(connection->GetLinefile());
                    element_connects->InsertLast(named);
                } else {
                    element_connects->InsertLast(actual);
                }
            }
            const std::string name = std::string(inst->Name() ? inst->Name() : "") + names[e];
            VeriInstId *element = new VeriInstId(Strings::dup(name.c_str()), nullptr, element_connects);
            element->SetLinefile(inst->GetLinefile());
            if (inst->GetDimensionAt(0)) {
                element->AddAttribute(" gen_elab_created", nullptr);
                element->AddAttribute(" orig_array_name", new VeriIdRef(Strings::dup(inst->Name() ? inst->Name() : "")));
            }
            made_ids.InsertLast(element);
            VeriModuleItem *single = single_item(element);
            single->SetLinefile(item->GetLinefile());
            produced.InsertLast(single);
            if (!VeriGenerateElaborator::CountCopy(item)) ok = 0;
        }
        for (Array *pieces : actuals) DeleteExpressions(pieces);
    }
    // A name taken already installs nothing.
    for (unsigned i = 0; i < made_ids.Size() && ok; i++) {
        VeriIdDef *element = static_cast<VeriIdDef *>(made_ids.At(i));
        VeriIdDef *existing = scope->FindLocal(element->Name());
        unsigned own = 0;
        for (unsigned j = 0; existing && j < insts.Size(); j++) own |= insts.At(j) == existing;
        if (existing && !own) {
            element->Error("illegal duplicate name created during elaboration; '%s' cannot have multiple declarations", element->Name());
            ok = 0;
        }
    }
    if (!ok || MessagePrinter::ErrorCount() != errors_before) {
        for (unsigned i = 0; i < produced.Size(); i++) delete static_cast<VeriModuleItem *>(produced.At(i));
        for (unsigned i = 0; i < kept.Size(); i++) static_cast<VeriIdDef *>(kept.At(i))->SetInstantiation(item);
        for (unsigned i = 0; i < temporaries.Size(); i++) {
            VeriModuleItem *decl = static_cast<VeriModuleItem *>(temporaries.At(i));
            const Array *ids = decl->GetIds();
            for (unsigned j = 0; ids && j < ids->Size(); j++) scope->Undeclare(static_cast<VeriIdDef *>(ids->At(j)));
            delete decl;
        }
        return 0;
    }
    for (unsigned i = temporaries.Size(); i-- > 0;) produced.InsertFirst(temporaries.At(i));
    Array handles(1);
    for (unsigned b = 0; handle_of && b < broken.size(); b++) {
        const unsigned first = broken[b].second;
        const unsigned end = b + 1 < broken.size() ? broken[b + 1].second : made_ids.Size();
        std::vector<VeriIdDef *> elements;
        for (unsigned e = first; e < end; e++) elements.push_back(static_cast<VeriIdDef *>(made_ids.At(e)));
        if (VeriModuleItem *handle = handle_of(broken[b].first, elements)) handles.InsertLast(handle);
    }
    for (unsigned i = 0; i < handles.Size(); i++) produced.InsertLast(handles.At(i));
    // The item goes with its identifiers; the elements and handles take their places in the scope.
    // A re-pointed instantiation (one instance of a split one, given its own unit) hands what a
    // failed run puts back to its elements.
    if (VeriStaticElaborator *elaborator = VeriStaticElaborator::GetCurrent()) elaborator->ReplacedByElements(item, produced);
    const unsigned replaced = container->ReplaceModuleItemWithList(item, &produced);
    for (unsigned i = 0; i < made_ids.Size(); i++) scope->Declare(static_cast<VeriIdDef *>(made_ids.At(i)));
    for (unsigned i = 0; i < handles.Size(); i++) {
        const Array *ids = static_cast<VeriModuleItem *>(handles.At(i))->GetIds();
        // The array's identifier stays for the references still bound to it; the handle goes
        // in beside it.
        for (unsigned j = 0; ids && j < ids->Size(); j++) scope->Declare(static_cast<VeriIdDef *>(ids->At(j)), 1);
    }
    return replaced;
}

} // namespace

namespace {

// What an implicit connection of the formal name reaches: with a generate prefix
// (g[1].h[0].), the names under the prefix cut back one block at a time, then the name.
VeriIdDef *FindImplicitActual(VeriScope *scope, Map *name_map, const std::string &prefix, const char *name)
{
    std::string path = prefix;
    for (;;) {
        const std::string candidate = path + name;
        if (VeriIdDef *id = scope ? scope->FindLocal(candidate.c_str()) : nullptr) return id;
        if (VeriIdDef *id = name_map ? static_cast<VeriIdDef *>(name_map->GetValue(candidate.c_str())) : nullptr) return id;
        if (path.empty()) return nullptr;
        // Cut the last block: g[1].h[0]. -> g[1].
        path.pop_back();
        const std::string::size_type dot = path.rfind('.');
        path = dot == std::string::npos ? std::string() : path.substr(0, dot + 1);
    }
}

VeriExpression *ReferenceTo(VeriIdDef *id, const char *name, unsigned by_name, const VeriTreeNode *at)
{
    VeriExpression *ref = by_name || !id ? new VeriIdRef(Strings::dup(id ? id->Name() : name)) : new VeriIdRef(id);
    ref->SetLinefile(at->GetLinefile());
    return ref;
}

} // namespace

void VeriModuleInstantiation::ExpandImplicitPorts(VeriScope *scope, unsigned by_name, Map *name_map, VeriIdDef *instance)
{
    if (!scope && !by_name) return;
    VeriModule *unit = GetInstantiatedUnit();
    if (!unit) return;
    const Array *ports = unit->GetPorts();
    // Configurations, paramsets and extern declarations are not checked for port names.
    const bool check_names = !unit->IsConfiguration() && !unit->IsParamset() && !unit->GetQualifier(VERI_EXTERN);
    if (!ports && !check_names) return;
    for (unsigned i = 0; i < _insts.Size(); i++) {
        VeriIdDef *inst = static_cast<VeriIdDef *>(_insts.At(i));
        if (!inst || (instance && inst != instance)) continue;
        Array *connects = inst->GetPortConnects();
        if (!connects) continue;
        // The generate prefix of a generated instance: its name less the name before copying.
        std::string prefix;
        if (const VeriExpression *orig = inst->GetAttribute(" orig_id_name")) {
            const char *before = orig->GetName();
            const std::string name = inst->Name() ? inst->Name() : "";
            if (before && name.size() > strlen(before)) prefix = name.substr(0, name.size() - strlen(before));
        }
        // The formals no connection named yet, by position: a short list on the stack.
        const unsigned port_count = ports ? ports->Size() : 0;
        VeriIdDef *few[16];
        std::vector<VeriIdDef *> many;
        if (port_count > sizeof few / sizeof few[0]) many.resize(port_count);
        const std::span<VeriIdDef *> open(many.empty() ? few : many.data(), port_count);
        for (unsigned p = 0; p < port_count; p++) open[p] = static_cast<VeriIdDef *>(ports->At(p));
        auto take = [&open](const char *name) {
            for (VeriIdDef *&formal : open)
                if (formal && formal->Name() && name && !strcmp(formal->Name(), name)) {
                    formal = nullptr;
                    return true;
                }
            return false;
        };
        int star = -1;
        for (unsigned p = connects->Size(); p-- > 0;) {
            VeriExpression *connection = static_cast<VeriExpression *>(connects->At(p));
            if (!connection) {
                if (p < open.size()) open[p] = nullptr;
                continue;
            }
            if (connection->IsDotStar()) {
                if (star >= 0) {
                    delete static_cast<VeriExpression *>(connects->At((unsigned)star));
                    connects->Remove((unsigned)star);
                }
                star = (int)p;
                continue;
            }
            const char *name = connection->GetNamedFormal();
            if (!name) {
                if (p < open.size()) open[p] = nullptr;
                continue;
            }
            if (!take(name) && check_names && !unit->GetPort(name)) {
                connection->Error("cannot find port '%s' on this module", name);
                if (const VeriIdDef *unit_id = unit->GetId()) unit_id->Info("'%s' is declared here", unit_id->Name() ? unit_id->Name() : "");
                continue;
            }
            if (connection->GetConnection()) continue;
            VeriIdDef *found = FindImplicitActual(scope, name_map, prefix, name);
            if (!found && !by_name) {
                connection->Error("'%s' is not found for implicit %s port connection", name, ".name");
                continue;
            }
            connection->SetActual(ReferenceTo(found, name, by_name, connection));
        }
        if (star < 0) continue;
        VeriExpression *dot_star = static_cast<VeriExpression *>(connects->At((unsigned)star));
        unsigned first = 1;
        for (VeriIdDef *formal : open) {
            if (!formal || !formal->Name()) continue;
            VeriIdDef *found = FindImplicitActual(scope, name_map, prefix, formal->Name());
            VeriExpression *actual = nullptr;
            if (found || by_name) {
                actual = ReferenceTo(found, formal->Name(), by_name, dot_star);
            } else {
                actual = new VeriPortOpen();
                actual->SetLinefile(dot_star->GetLinefile());
                if (!formal->GetInitialValue())
                    dot_star->Error("'%s' is not found for implicit %s port connection", formal->Name(), ".*");
            }
            VeriPortConnect *named = new VeriPortConnect(Strings::dup(formal->Name()), actual);
            named->SetLinefile(dot_star->GetLinefile());
            if (first) connects->Insert((unsigned)star, named);
            else connects->InsertLast(named);
            first = 0;
        }
        if (first) connects->Remove((unsigned)star);
        delete dot_star;
    }
}

namespace {

// Finds a use of the named array other than a select of one element (arr[k]): the array
// passed whole to a port, or a slice of it.
class WholeArrayUse : public VeriVisitor {
public:
    explicit WholeArrayUse(const char *name) : _name(name) {}
    void VisitIdRef(VeriIdRef &node) override
    {
        if (node.GetName() && Strings::equal(node.GetName(), _name)) found = true;
    }
    // An implicit connection (.name, .*) may pass it whole.
    void VisitDotStar(VeriDotStar &) override { found = true; }
    void VisitPortConnect(VeriPortConnect &node) override
    {
        if (!node.GetConnection() && node.GetNamedFormal() && Strings::equal(node.GetNamedFormal(), _name)) found = true;
        VeriVisitor::VisitPortConnect(node);
    }
    void VisitIndexedId(VeriIndexedId &node) override
    {
        const VeriExpression *prefix = node.GetPrefix();
        const VeriExpression *index = node.GetDimensions();
        if (prefix && prefix->GetClassId() == ID_VeriIdRef && index && !index->IsRange()) {
            TraverseNode(const_cast<VeriExpression *>(index));
            return;
        }
        VeriVisitor::VisitIndexedId(node);
    }
    bool found = false;

private:
    const char *_name;
};

// 1 when the actual names an unpacked array or a slice of one, not one of its elements.
bool NamesUnpacked(const VeriExpression *actual)
{
    unsigned indexes = 0;
    const VeriExpression *last = nullptr;
    if (actual && actual->IsIndexedMemoryId()) {
        const Array *list = actual->GetIndexes();
        indexes = list ? list->Size() : 0;
        last = indexes ? static_cast<const VeriExpression *>(list->GetLast()) : nullptr;
        actual = actual->GetPrefix();
    } else if (actual && actual->IsIndexedId()) {
        indexes = 1;
        last = actual->GetDimensions();
        actual = actual->GetPrefix();
    }
    const VeriIdDef *id = actual && actual->GetClassId() == ID_VeriIdRef ? actual->GetId() : nullptr;
    const unsigned unpacked = id ? id->DimensionCount() : 0;
    return unpacked > indexes || (unpacked && unpacked == indexes && last && last->IsRange());
}

// An unpacked array divided over an instance array: each of its unpacked dimensions should
// be as wide as the instance array's dimension of the same rank.
void WarnArrayDimensions(const VeriExpression *actual, const VeriIdDef *formal, const VeriIdDef *inst)
{
    const VeriIdDef *id = actual->GetClassId() == ID_VeriIdRef ? actual->GetId() : nullptr;
    Dimensions own, array;
    if (!id || !DimensionsOf(id, &own) || !DimensionsOf(inst, &array)) return;
    for (unsigned k = 0; k < own.unpacked && k < array.unpacked; k++) {
        if (own.sizes[k] == array.sizes[k]) continue;
        actual->Warning("connection to port '%s' has dimension of width %d, but instance array dimension is %d",
                        formal && formal->Name() ? formal->Name() : "expression", Shown(own.sizes[k]), Shown(array.sizes[k]));
        return;
    }
}

// The element list of a broken array of interface instances from dimension `level` on, the
// elements taken in element order from `next`: an assignment pattern per dimension (a
// concatenation before SystemVerilog).
VeriExpression *ElementList(const std::vector<uint64_t> &sizes, unsigned level, const std::vector<VeriIdDef *> &elements,
                            size_t *next, const VeriTreeNode *at)
{
    Array *list = new Array((unsigned)sizes[level]);
    for (uint64_t i = 0; i < sizes[level]; i++) {
        VeriExpression *part = level + 1 < sizes.size() ? ElementList(sizes, level + 1, elements, next, at)
                                                        : new VeriIdRef(elements[(*next)++]);
        part->SetLinefile(at->GetLinefile());
        list->InsertLast(part);
    }
    VeriExpression *result = VeriNode::IsSystemVerilog() ? static_cast<VeriExpression *>(new VeriAssignmentPattern(nullptr, list))
                                                         : new VeriConcat(list);
    result->SetLinefile(at->GetLinefile());
    return result;
}

// A broken array of interface instances stays reachable by its name (from other units, by
// hierarchical names) through a virtual interface variable of the array's name and
// dimensions whose initial value lists the element instances, unless interface array ports
// are broken into element ports or the handle is switched off.
VeriModuleItem *InterfaceArrayHandle(const VeriIdDef *inst, VeriModule *iface, const std::vector<VeriIdDef *> &elements)
{
    if (RuntimeVariables::GetInt("veri_expand_interface_array_ports") ||
        RuntimeVariables::GetInt("veri_do_not_create_virtual_interface_for_interface_array_instance"))
        return nullptr;
    VeriIdDef *iface_id = iface ? iface->GetId() : nullptr;
    if (!iface_id || !inst->Name() || elements.empty()) return nullptr;
    std::vector<uint64_t> sizes;
    uint64_t total = 1;
    for (unsigned level = 0; const VeriRange *range = inst->GetDimensionAt(level); level++) {
        int64_t left = 0, right = 0;
        if (!range->EvaluateBounds(&left, &right, nullptr)) return nullptr;
        sizes.push_back((uint64_t)(left >= right ? left - right : right - left) + 1);
        total *= sizes.back();
        if (total > elements.size()) return nullptr;
    }
    if (sizes.empty() || total != elements.size()) return nullptr;
    VeriMapForCopy copies(POINTER_HASH, 2);
    const VeriRange *dims = inst->GetDimensions();
    VeriVariable *handle = new VeriVariable(Strings::dup(inst->Name()), dims ? dims->CopyRange(copies) : nullptr);
    handle->SetLinefile(inst->GetLinefile());
    size_t next = 0;
    handle->SetInitialValue(ElementList(sizes, 0, elements, &next, inst));
    VeriTypeRef *type = new VeriTypeRef(iface_id, 0, nullptr);
    type->SetVirtualInterface();
    type->SetLinefile(inst->GetLinefile());
    VeriDataDecl *decl = new VeriDataDecl(VERI_REG, type, handle);
    decl->SetLinefile(inst->GetLinefile());
    return decl;
}

// A replication of interface instances given to an array of interface ports names its list
// as many times as its count says (none for a count of 0 or less): together as many
// instances as the elements' ports take, f each, or "array port is of size" is reported. The
// count is multiplied in 64 bits, never expanded. Other actuals pass.
bool ReplicationFits(const VeriExpression *actual, const VeriIdDef *formal, uint64_t f, unsigned count)
{
    if (!actual || actual->GetClassId() != ID_VeriMultiConcat) return true;
    const VeriExpression *repeat = actual->GetRepeat();
    VeriBaseValue *times = repeat ? repeat->StaticEvaluate(0, nullptr, nullptr, 1) : nullptr;
    if (!times) return true;
    const int64_t r = times->Integer();
    delete times;
    uint64_t once = 0;
    const Array *exprs = actual->GetExpressions();
    for (unsigned i = 0; exprs && i < exprs->Size(); i++) once += Width(static_cast<const VeriExpression *>(exprs->At(i)));
    const uint64_t expected = f * count;
    const uint64_t named = r <= 0 || !once ? 0 : (uint64_t)r > kSizeBound / once ? kSizeBound + 1 : (uint64_t)r * once;
    if (named == expected) return true;
    actual->Error("array port '%s' is of size %u; expected an array of identical size", formal->Name() ? formal->Name() : "",
                  (unsigned)f);
    return false;
}

bool UsedWhole(VeriModuleItem *container, const VeriIdDef *array)
{
    const Array *items = container ? container->GetItems() : nullptr;
    WholeArrayUse use(array->Name());
    for (unsigned i = 0; items && i < items->Size() && !use.found; i++)
        if (VeriTreeNode *item = static_cast<VeriTreeNode *>(items->At(i))) use.TraverseNode(item);
    return use.found;
}

} // namespace

unsigned VeriModuleInstantiation::StaticElaborateItem(VeriModuleItem *container, VeriLibrary *, Array *, void *, void *, Set *)
{
    // An array of interface instances used whole (passed to an interface-array port) stays
    // whole: its elements could not stand for it. So do all of them when they are kept.
    VeriModule *unit = GetInstantiatedUnit();
    if (unit && unit->IsInterface()) {
        if (RuntimeVariables::GetInt("veri_preserve_interface_array_instances")) return 1;
        for (unsigned i = 0; i < _insts.Size(); i++) {
            const VeriIdDef *inst = static_cast<const VeriIdDef *>(_insts.At(i));
            if (inst && inst->Name() && inst->GetDimensionAt(0) && UsedWhole(container, inst)) return 1;
        }
    }
    ExpandImplicitPorts(container ? container->LocalScope() : nullptr, 0, nullptr, nullptr);
    // Without an array instance there is nothing to break up.
    unsigned arrays = 0;
    for (unsigned i = 0; i < _insts.Size() && !arrays; i++) {
        const VeriIdDef *inst = static_cast<const VeriIdDef *>(_insts.At(i));
        arrays = inst && inst->GetDimensionAt(0);
    }
    if (!arrays) return 1;
    // An override list or a defparam can change the port widths: the connections of an
    // array are divided against the ports of the unit copy each element's values choose.
    VeriStaticElaborator *elaborator = VeriStaticElaborator::GetCurrent();
    const VeriIdDef *units_of = nullptr;  // the array instance the element units are for
    std::vector<VeriModule *> element_units;
    const ActualsOf actuals_of = [this, unit, elaborator, &units_of, &element_units](
                                     const VeriExpression *connection, unsigned position,
                                     const std::vector<std::string> &elements, const VeriIdDef *inst, VeriScope *scope,
                                     Array *decls) -> Array * {
        const unsigned count = (unsigned)elements.size();
        const VeriExpression *actual = connection->GetConnection();
        if (units_of != inst) {
            units_of = inst;
            element_units.assign(count, unit);
            for (unsigned e = 0; elaborator && unit && e < count; e++) {
                const std::string name = std::string(inst->Name() ? inst->Name() : "") + elements[e];
                element_units[e] = elaborator->UnitForArrayPorts(const_cast<VeriIdDef *>(inst), name.c_str(), this, unit);
                if (!element_units[e]) return nullptr;
            }
        }
        for (VeriModule *element_unit : element_units)
            if (!element_unit) return nullptr;
        VeriIdDef *formal = FormalOf(count ? element_units[0] : unit, connection, position);
        const uint64_t f = Width(formal);
        for (unsigned e = 1; e < count; e++) {
            if (Width(FormalOf(element_units[e], connection, position)) == f) continue;
            connection->Error("port has different sizes in different instances of this array");
            return nullptr;
        }
        if (f && formal && elab_interface::IsInterfacePort(formal) && !ReplicationFits(actual, formal, f, count)) return nullptr;
        if (!f || !Width(actual)) return Copies(actual, count);
        const unsigned errors_before = MessagePrinter::ErrorCount();
        Array *pieces = actual->StaticElaborateActual((unsigned)f, formal, count, (int)inst->DimensionCount(), nullptr,
                                                      nullptr, nullptr, nullptr, 0, nullptr);
        if (pieces && NamesUnpacked(actual) && Width(actual) != f) WarnArrayDimensions(actual, formal, inst);
        if (pieces || MessagePrinter::ErrorCount() != errors_before) return pieces;
        // An expression that cannot be cut goes whole to every element, where its width allows,
        // or an input's value is held by a temporary net that is cut instead.
        const uint64_t w = Width(actual);
        if (w == f) return Copies(actual, count);
        if (!WidthAccepted(actual, w, f, count, formal)) return nullptr;
        // An unpacked value divides only into elements or slices of the formal's shape; bits
        // of a packed temporary net would not stand for it.
        if (NamesUnpacked(actual) || (formal && formal->DimensionCount())) {
            actual->Error("widths of the corresponding unpacked dimensions do not match");
            return nullptr;
        }
        if (formal && (formal->GetDir() == VERI_OUTPUT || formal->GetDir() == VERI_INOUT)) {
            // What the elements drive cannot be divided: the array stays whole.
            actual->Warning("the actual is illegally connected to inout/output port of %s '%s', instance '%s'",
                            unit && unit->GetKeyword() ? PrintToken(unit->GetKeyword()) : "module",
                            unit && unit->Name() ? unit->Name() : "", inst->Name() ? inst->Name() : "");
            return nullptr;
        }
        if (!formal || formal->GetDir() != VERI_INPUT) return nullptr;
        return SliceTemporary(actual, f, count, scope, decls);
    };
    const SingleItem single_item = [this](VeriInstId *element) -> VeriModuleItem * {
        VeriMapForCopy copies(POINTER_HASH, 2);
        VeriModuleInstantiation *single = new VeriModuleInstantiation(
            _module_name ? _module_name->CopyName(copies) : nullptr, _strength ? _strength->Copy(copies) : nullptr,
            VeriExpression::CopyExpressionArray(_param_values, copies), element, nullptr);
        single->SetLibrary(_library);
        return single;
    };
    // With parameter values the elements' interface is a copy made later, which the handle's
    // type could not name: no handle.
    ArrayHandle handle_of = nullptr;
    if (unit && unit->IsInterface() && (!_param_values || !_param_values->Size()))
        handle_of = [unit](const VeriIdDef *inst, const std::vector<VeriIdDef *> &elements) -> VeriModuleItem * {
            return InterfaceArrayHandle(inst, unit, elements);
        };
    return ExpandInstanceArray(this, _insts, container, actuals_of, single_item, handle_of);
}

// A gate terminal is one bit: an actual of one bit goes to every gate, one of as many bits
// as gates gives each gate its bit; any other width leaves the array whole.
unsigned VeriGateInstantiation::StaticElaborateItem(VeriModuleItem *container, VeriLibrary *, Array *, void *, void *, Set *)
{
    if (!_insts) return 1;
    const unsigned gate = _inst_type;
    const ActualsOf actuals_of = [gate](const VeriExpression *connection, unsigned position,
                                        const std::vector<std::string> &elements, const VeriIdDef *inst, VeriScope *scope,
                                        Array *decls) -> Array * {
        const unsigned count = (unsigned)elements.size();
        const VeriExpression *actual = connection->GetConnection();
        const uint64_t w = Width(actual);
        if (w == 1 || !w) return Copies(actual, count);
        if (w != count) {
            actual->Warning("actual bit length %d differs from formal bit length %d", Shown(w), 1);
            return nullptr;
        }
        const unsigned errors_before = MessagePrinter::ErrorCount();
        Array *bits = actual->StaticElaborateActual(1, nullptr, count, (int)inst->DimensionCount(), nullptr, nullptr,
                                                    nullptr, nullptr, 0, nullptr);
        if (bits || MessagePrinter::ErrorCount() != errors_before) return bits;
        // An expression: an input takes its bits from a temporary net, an output cannot.
        if (!position) {
            actual->Warning("actual is illegally connected to an inout/output port of gate '%s'", PrintToken(gate));
            return nullptr;
        }
        return SliceTemporary(actual, 1, count, scope, decls);
    };
    const SingleItem single_item = [this](VeriInstId *element) -> VeriModuleItem * {
        VeriMapForCopy copies(POINTER_HASH, 2);
        return new VeriGateInstantiation(_inst_type, _strength ? _strength->Copy(copies) : nullptr,
                                         VeriExpression::CopyExpressionArray(_delay, copies), element, nullptr);
    };
    return ExpandInstanceArray(this, *_insts, container, actuals_of, single_item);
}

// ---- Temporary nets ----

unsigned VeriGenElab_Stat::CreateTemporaryNet(VeriScope *scope, unsigned width, unsigned is_signed, VeriExpression *expr,
                                              VeriIdDef **id, Array *decls)
{
    if (!expr || !scope) {
        delete expr;
        return 0;
    }
    VeriRange *range = nullptr;
    if (width != 1) {
        range = new VeriRange(new VeriIntVal((int)width - 1), new VeriIntVal(0));
        range->SetLinefile(expr->GetLinefile());
    }
    std::string name = "tmp";
    for (unsigned n = 0; scope->FindLocal(name.c_str()); n++) name = "tmp" + std::to_string(n);
    VeriVariable *net = new VeriVariable(Strings::dup(name.c_str()));
    net->SetLinefile(expr->GetLinefile());
    scope->Declare(net);
    net->SetInitialValue(expr);
    *id = net;
    Array *ids = new Array(1);
    ids->InsertLast(net);
    VeriNetDecl *decl = new VeriNetDecl(VERI_WIRE, nullptr, range, nullptr, ids, is_signed ? VERI_SIGNED : 0);
    decl->SetLinefile(expr->GetLinefile());
    if (decls) decls->InsertLast(decl);
    return 1;
}
