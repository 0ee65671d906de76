// The values of the enumeration literals of a unit under the parameter values of its node:
// explicit values evaluated, implicit ones counted on from the previous literal (from 0 for the
// first ones), each checked against the enumeration's base type (width, two-state, range,
// duplicates).
#include "VeriStaticElaborator.h"

#include "Array.h"
#include "Map.h"
#include "Set.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriTokens.h"
#include "VeriVisitor.h"

namespace {

// Collects the enum declarations found in a unit's items with a visitor, then checks the literals
// of each one in declaration order. HoldsEnums only asks whether an enum turns up, while
// CheckEnumValues gathers them all and hands each to CheckEnum. There the value of one literal is
// kept as the start for the next, so the order of the walk matters, and problems are reported as
// errors on the literal concerned.
class EnumCollector : public VeriVisitor {
public:
    Array enums{4};
    void VisitEnum(VeriEnum &node) override
    {
        enums.InsertLast(&node);
        // Carries on with the default traversal, so enums nested below this one are reached too.
        VeriVisitor::VisitEnum(node);
    }
};

// A size carries signedness in its sign: -32 means 32 signed bits and gives 32 here.
uint64_t Magnitude(int64_t size) { return size < 0 ? (uint64_t)(-size) : (uint64_t)size; }

void CheckEnum(const VeriEnum *type)
{
    const VeriDataType *base = type->GetEnumBaseType();
    // With no base type the enum is a signed 32-bit int, which the token default below matches.
    const int64_t width = base ? base->SizeSign(nullptr, nullptr) : -32;
    const unsigned token = base && base->GetType() ? base->GetType() : (unsigned)VERI_INT;
    const uint64_t w = Magnitude(width);
    const unsigned is_signed = width < 0 ? 1 : 0;
    const unsigned four_state = token == VERI_INTEGER || token == VERI_REG || token == VERI_LOGIC;
    const Array *ids = type->GetEnumIds();
    Set seen(STRING_HASH, 8);
    // Holds each computed value until the end, because previous points at one of them across
    // iterations.
    Array owned(8);
    VeriBaseValue *previous = nullptr;
    for (unsigned i = 0; ids && i < ids->Size(); i++) {
        VeriIdDef *literal = static_cast<VeriIdDef *>(ids->At(i));
        if (!literal) continue;
        const char *name = literal->Name() ? literal->Name() : "";
        const VeriExpression *given = literal->GetInitialValue();
        VeriBaseValue *value = nullptr;
        if (given) {
            const int64_t own = given->SizeSign(nullptr, nullptr);
            // Takes the wider of the two sizes, so excess bits survive until the range test: an
            // 8-bit 20 in an unsigned 4-bit enum stays 20 and is reported.
            const uint64_t size = Magnitude(own) > w ? Magnitude(own) : w;
            value = given->StaticEvaluateSized(is_signed ? -(int)size : (int)size, nullptr, nullptr, 0);
        } else if (previous) {
            // An x or z cannot be counted on from, so the rest of this enum goes unchecked; the
            // cleanup after the loop still runs.
            if (previous->HasXZ()) {
                literal->Error("cannot create implicit enum value for '%s' because previous value contains 'x' or 'z'", name);
                break;
            }
            // Works on a copy, since the previous value is read again in the range test.
            value = previous->Copy()->AddInteger(1);
        } else {
            // The first literals without a value count from 0.
            value = new VeriInteger(0);
        }
        if (!value) break;
        owned.InsertLast(value);
        unsigned width_error = 0;
        // Only sized literals must match the width exactly: 3'd1 in a 4-bit enum is an error, a
        // plain 1 is not. A mismatch also skips the range test, sparing a second error.
        if (given && given->GetClassId() == ID_VeriConstVal && !given->IsUnsized() && !given->IsStringLiteral() &&
            Magnitude(given->SizeSign(nullptr, nullptr)) != w) {
            literal->Error("enum literal '%s' width (%d) must match enum width (%d)", name,
                           (int)Magnitude(given->SizeSign(nullptr, nullptr)), (int)w);
            width_error = 1;
        }
        const unsigned xz = value->HasXZ();
        unsigned out_of_range = 0;
        if (xz && !four_state) literal->Error("'x' or 'z' value in 2-state enum '%s' is not allowed", name);
        // Widths above 63 are skipped because the limits are computed in 64-bit integers.
        if (!xz && w && w <= 63 && !width_error) {
            const int64_t number = value->Long();
            // For 4 bits the limits are -8 to 7 signed and 0 to 15 unsigned.
            const int64_t low = is_signed ? -((int64_t)1 << (w - 1)) : 0;
            const int64_t high = is_signed ? ((int64_t)1 << (w - 1)) - 1 : (int64_t)(((uint64_t)1 << w) - 1);
            // An implicit value counts on from the previous one, past the base type's range too.
            const bool past = !given && previous && previous->Long() >= high;
            if (number < low || number > high || past) {
                literal->Error("enum member '%s' has a value that is outside the representable range of the enum", name);
                out_of_range = 1;
            }
        }
        // A value out of range is not compared with the others: fitted to the width it would
        // repeat an earlier one.
        if (!out_of_range && (!xz || given)) {
            // Fitting to the base width gives equal values equal text, whatever width they were
            // evaluated at.
            VeriBaseValue *fitted = value->Copy()->Adjust((unsigned)w, is_signed, 0, 0);
            char *bits = fitted ? fitted->GetBinaryString() : nullptr;
            delete fitted;
            if (bits && seen.Get(bits)) {
                literal->Error("duplicate member values in enum definition for enum literal '%s'", name);
                Strings::free(bits);
            } else if (bits) {
                // The set keeps this string as its key, so it is freed only after the loop; a
                // duplicate's string is freed at once.
                seen.Insert(bits);
            }
        }
        previous = value;
    }
    SetIterator it;
    for (it.First(&seen); SetItem *item = it.Item(); it.Next()) Strings::free(static_cast<char *>(item->Key()));
    for (unsigned i = 0; i < owned.Size(); i++) delete static_cast<VeriBaseValue *>(owned.At(i));
}

} // namespace

// Stops at the first item that yields an enum. The unit must not be null.
unsigned VeriStaticElaborator::HoldsEnums(VeriModule *unit)
{
    EnumCollector collector;
    const Array *items = unit->GetItems();
    for (unsigned i = 0; items && i < items->Size() && !collector.enums.Size(); i++)
        if (VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i))) item->Accept(collector);
    return collector.enums.Size() ? 1 : 0;
}

void VeriStaticElaborator::CheckEnumValues(VeriModule *unit)
{
    if (!unit) return;
    EnumCollector collector;
    const Array *items = unit->GetItems();
    for (unsigned i = 0; items && i < items->Size(); i++)
        if (VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i))) item->Accept(collector);
    for (unsigned i = 0; i < collector.enums.Size(); i++) CheckEnum(static_cast<const VeriEnum *>(collector.enums.At(i)));
}
