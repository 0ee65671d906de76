// Net aliases in RTL elaboration: the nets of every member are joined with the nets of the
// first member, bit by bit, so that all names stand for the same nets.
#include "Array.h"
#include "Message.h"
#include "Net.h"
#include "Set.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriValue_Elab.h"

namespace {

const Net *Traced(const Net *net)
{
    Set visited(POINTER_HASH, 4);
    const Net *traced = net->TraceThroughBuffers(&visited);
    return traced ? traced : net;
}

unsigned SameSignal(const Net *a, const Net *b)
{
    if (!a || !b) return 0;
    return a == b || Traced(a) == Traced(b) || Traced(a) == b || a == Traced(b);
}

} // namespace

void elab_util::ElaborateNetAlias(const VeriNetAlias *alias)
{
    const VeriExpression *first = alias ? alias->GetLeft() : nullptr;
    const Array *members = alias ? alias->GetMembers() : nullptr;
    if (!first || MessagePrinter::ErrorCount()) return;
    VeriNonConstVal *value = Nets(first->Evaluate(0, nullptr, nullptr, nullptr));
    if (!value) return;
    const unsigned width = first->ElaboratedSize(nullptr);
    for (unsigned i = 0; members && i < members->Size(); i++) {
        const VeriExpression *member = static_cast<const VeriExpression *>(members->At(i));
        if (!member) continue;
        const unsigned member_width = member->ElaboratedSize(nullptr);
        if (width && member_width && width != member_width) {
            member->Error("alias bit length %d differs from actual bit length %d", (int)width, (int)member_width);
            continue;
        }
        VeriNonConstVal *nets = Nets(member->Evaluate(0, nullptr, nullptr, nullptr));
        if (!nets) continue;
        // A net that is one of the first member's already, also through the buffers of an
        // earlier join, is aliased to itself.
        const Net *same = nullptr;
        for (unsigned k = 0; k < nets->Size() && !same; k++)
            for (unsigned j = 0; j < value->Size() && !same; j++)
                if (nets->GetNet(k) && SameSignal(nets->GetNet(k), value->GetNet(j))) same = nets->GetNet(k);
        delete nets;
        if (same) {
            member->Error("aliasing an individual signal '%s' to itself is not allowed", same->DisplayName());
            continue;
        }
        const VeriIdDef *id = member->GetReferencedId();
        member->EvaluateTarget(nullptr, value->Copy(), id && id->IsNet() ? id->GetNetType() : 0);
    }
    delete value;
}
