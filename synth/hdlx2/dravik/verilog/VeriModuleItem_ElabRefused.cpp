// Module items that RTL elaboration refuses (an error, the unit becomes a black box) or
// drops with a warning, from the table in VeriRefusedConstructs.def.
#include "VeriElab_Util.h"
#include "VeriModuleItem.h"
#include "VeriTokens.h"

namespace {

// NONSYNTH and BUILT report the same way and differ only in what ReportRefusedConstruct returns.
enum RefusalKind { NONSYNTH, BUILT, UNSUPPORTED, IGNORED };

struct Refusal {
    unsigned class_id;
    unsigned qualifier;
    RefusalKind kind;
    const char *argument;
};

constexpr Refusal kRefusals[] = {
#define VERI_REFUSED(id, qualifier, kind, argument) {id, qualifier, kind, argument},
#include "VeriRefusedConstructs.def"
#undef VERI_REFUSED
};

// Only the pair must be unique: a row with qualifier 0 may share its class with a qualified row.
// The lookup stops at the first match, so the qualified row has to come first to be reached.
constexpr bool ClassIdsUnique()
{
    constexpr unsigned n = sizeof kRefusals / sizeof kRefusals[0];
    for (unsigned i = 0; i < n; i++)
        for (unsigned j = i + 1; j < n; j++)
            if (kRefusals[i].class_id == kRefusals[j].class_id && kRefusals[i].qualifier == kRefusals[j].qualifier) return false;
    return true;
}

// Adding or removing a row in the .def file means changing this count too.
static_assert(sizeof kRefusals / sizeof kRefusals[0] == 22, "one row per refused construct");
static_assert(ClassIdsUnique(), "one row per class and qualifier");

} // namespace

unsigned elab_util::ReportRefusedConstruct(const VeriModuleItem *item)
{
    for (const Refusal &refusal : kRefusals) {
        if (item->GetClassId() != refusal.class_id) continue;
        // Qualifier 0 matches every item of the class; any other value may be a qualifier or a
        // gate type.
        if (refusal.qualifier && !item->GetQualifier(refusal.qualifier) && item->GetGateType() != refusal.qualifier) continue;
        if (refusal.kind == UNSUPPORTED)
            item->Error("%s is not supported for synthesis", refusal.argument);
        else if (refusal.kind != IGNORED)
            elab_util::RefuseNonSynthesizable(item, refusal.argument);
        else item->Warning("%s is ignored for synthesis", refusal.argument);
        // BUILT returns 0, as for an item without a row, although its message has been given.
        return refusal.kind != BUILT;
    }
    return 0;
}
