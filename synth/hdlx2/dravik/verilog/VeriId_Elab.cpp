// Values of identifiers during RTL elaboration: the nets of a net or variable, the constant
// of a parameter. The values live in one table keyed by identifier for the span of a unit's
// elaboration.
#include <cstdio>
#include <cstring>

#include "Map.h"
#include "Net.h"
#include "Netlist.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriDataFlow.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriScope.h"
#include "VeriValue_Elab.h"
#include "VeriElab_Util.h"

namespace {

Map *s_values = nullptr;
unsigned long s_values_generation = 0;
// The tables of the units around the present one, taken away while it is elaborated; the
// innermost last.
Map *s_taken[256];
unsigned s_taken_depth = 0;

} // namespace

unsigned long elab_util::IdValueGeneration() { return s_values_generation; }

void VeriIdDef::AssignValue(VeriValue *value)
{
    s_values_generation++;
    if (!s_values) s_values = new Map(POINTER_HASH);
    MapItem *item = s_values->GetItem(this);
    if (item) {
        delete static_cast<VeriValue *>(const_cast<void *>(item->Value()));
        s_values->Remove(this);
    }
    if (value) s_values->Insert(this, value);
}

VeriValue *VeriIdDef::GetElaboratedValue() const
{
    return s_values ? static_cast<VeriValue *>(const_cast<void *>(s_values->GetValue(this))) : nullptr;
}

VeriValue *VeriIdDef::TakeElaboratedValue()
{
    MapItem *item = s_values ? s_values->GetItem(this) : nullptr;
    if (!item) return nullptr;
    s_values_generation++;
    VeriValue *value = static_cast<VeriValue *>(const_cast<void *>(item->Value()));
    s_values->Remove(this);
    return value;
}

VeriValue *VeriIdDef::EvaluateRead(VeriDataFlow *flow) const
{
    if (flow && elab_process::ReferenceActual(this)) return elab_process::ReadThroughReference(this, flow);
    if (flow && !IsParam()) return flow->GetReadValue(this, nullptr);
    if (const VeriValue *value = GetElaboratedValue()) return value->Copy();
    if (IsParam()) return EvaluateValueOnDemand();
    return nullptr;
}

const VeriValue *VeriIdDef::ReadInPlace(VeriDataFlow *flow, VeriValue **made) const
{
    *made = nullptr;
    if (flow && elab_process::ReferenceActual(this)) return *made = elab_process::ReadThroughReference(this, flow);
    if (flow && !IsParam()) return flow->FindReadValue(this, nullptr);
    if (const VeriValue *value = GetElaboratedValue()) return value;
    if (IsParam()) return *made = EvaluateValueOnDemand();
    return nullptr;
}

VeriValue *VeriIdDef::EvaluateValueOnDemand() const
{
    if (!IsParam() || IsTypeParam()) return nullptr;
    VeriIdRef ref(const_cast<VeriIdDef *>(this));
    ref.SetLinefile(GetLinefile());
    const int64_t own = StaticSizeSign(nullptr, nullptr);
    const int size = own > 0x7fffffff ? 0x7fffffff : own < -0x7fffffff ? -0x7fffffff : (int)own;
    VeriBaseValue *constant = ref.StaticEvaluateSized(size, nullptr, nullptr, 0);
    constant = ref.FitValueToId(constant, const_cast<VeriIdDef *>(this), size, nullptr);
    VeriValue *value = elab_util::FromConstant(constant, 0);
    delete constant;
    return value;
}

void VeriIdDef::ClearValues()
{
    s_values_generation++;
    if (!s_values) return;
    MapIterator iter;
    for (iter.First(s_values); MapItem *item = iter.Item(); iter.Next())
        delete static_cast<VeriValue *>(const_cast<void *>(item->Value()));
    delete s_values;
    s_values = nullptr;
}

void *elab_util::TakeIdValues()
{
    s_values_generation++;
    Map *saved = s_values;
    s_values = nullptr;
    // Past the depth kept, the units around are not looked into.
    if (s_taken_depth < sizeof s_taken / sizeof *s_taken) s_taken[s_taken_depth] = saved;
    s_taken_depth++;
    return saved;
}

const VeriValue *elab_util::OuterIdValue(const VeriIdDef *id)
{
    const unsigned kept = sizeof s_taken / sizeof *s_taken;
    for (unsigned k = s_taken_depth < kept ? s_taken_depth : kept; id && k-- > 0;) {
        const void *value = s_taken[k] ? s_taken[k]->GetValue(id) : nullptr;
        if (value) return static_cast<const VeriValue *>(value);
    }
    return nullptr;
}

void elab_util::PutBackIdValues(void *saved)
{
    s_values_generation++;
    VeriIdDef::ClearValues();
    s_values = static_cast<Map *>(saved);
    if (s_taken_depth) s_taken_depth--;
}

unsigned elab_util::ElaborateMemoryDecl(Netlist *netlist, VeriIdDef *id, const IdShape &shape)
{
    unsigned b = 0;
    const unsigned long long limit = WidthLimit(&b);
    if (!shape.width || shape.width > limit) {
        id->Error("memory size is larger than 2**%d bits", (int)b);
        return 0;
    }
    const char *name = id->Name();
    Array *nets = new Array(shape.width);
    netlist->ReserveNets((unsigned)shape.width);
    // The indices of the word named, one per unpacked dimension, stepped from the left
    // bounds with the last dimension fastest.
    int at[IdShape::kMaxDims];
    for (unsigned d = 0; d < shape.dims; d++) at[d] = shape.dims == 1 ? shape.left : shape.dim_left[d];
    const unsigned long long words = shape.width / shape.word;
    for (unsigned long long w = 0; w < words; w++) {
        char *prefix = Strings::dup(name);
        for (unsigned d = 0; d < shape.dims; d++) {
            char *number = Strings::itoa(at[d]);
            char *longer = Strings::concat(prefix, "[", number, "]");
            Strings::free(number);
            Strings::free(prefix);
            prefix = longer;
        }
        // Each bit's name is the word's name and "[k]", written in place (the net keeps a copy).
        const size_t length = Strings::len(prefix);
        char *bit = Strings::allocate(length + 16);
        std::memcpy(bit, prefix, length + 1);
        for (unsigned k = shape.word; k-- > 0;) {
            if (shape.word > 1) std::snprintf(bit + length, 16, "[%u]", k);
            nets->InsertLast(netlist->AddNet(new Net(bit, id->GetLinefile())));
        }
        Strings::free(bit);
        Strings::free(prefix);
        for (unsigned d = shape.dims; d-- > 0;) {
            const int left = shape.dims == 1 ? shape.left : shape.dim_left[d];
            const int right = shape.dims == 1 ? shape.right : shape.dim_right[d];
            if (at[d] != right) {
                at[d] += left >= right ? -1 : 1;
                break;
            }
            at[d] = left;
        }
    }
    id->AssignValue(new VeriNonConstVal(nets));
    return 1;
}

unsigned elab_util::InitialValueUse(const VeriIdDef *id)
{
    IdShape shape;
    if (!MemoryShapeOf(id, &shape)) return 0;
    // The declaration's own assignment sets the first assigned flag; the others mark
    // assignments by statements.
    if (!id->IsVariableBit28() && (id->IsAssignedSecondBit() || id->IsAssignedBit18() || id->IsAssignedBit19()))
        return 0;
    const unsigned read = id->IsUsed() || id->IsUsedSecondBit();
    // The table of a user-defined primitive drives its output: an initial value is its
    // power-up value only.
    const VeriScope *scope = id->GetDeclaringScope();
    if (scope && scope->Owner() && scope->Owner()->IsUdpId()) return 0;
    // An output no statement assigns holds its initial value for good.
    if (!id->IsVariableBit28() && id->IsPort() && id->IsOutput() && !id->IsInout()) return 2;
    if (!id->IsVariableBit28() && (!read || id->IsPort())) return read ? 0 : 1;
    if (!id->IsVariableBit28()) id->Warning("using initial value of '%s' since it is never assigned", id->Name());
    return 2;
}
