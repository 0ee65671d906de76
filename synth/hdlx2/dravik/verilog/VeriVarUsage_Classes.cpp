// The variable-usage pass at classes: a pure virtual method belongs to an abstract class.
#include "VeriVarUsage.h"

#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriTokens.h"

void VeriVarUsageClass(VeriModuleItem *class_item)
{
    if (!class_item || !class_item->IsClass()) return;
    // Virtual and interface classes may hold pure virtual methods.
    if (class_item->GetQualifier(VERI_VIRTUAL) || class_item->GetQualifier(VERI_INTERFACE)) return;
    const Array *items = class_item->GetItems();
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
        if (!item || !(item->IsFunctionDecl() || item->IsTaskDecl()) || !item->GetQualifier(VERI_PURE)) continue;
        const VeriIdDef *method = item->GetId();
        VeriVarUsageState::Error(item, "pure virtual method '%s' can only exist in an abstract class",
                                 method && method->Name() ? method->Name() : "");
    }
}
