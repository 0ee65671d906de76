// Modport subprogram ports written by name with a port list after an import or export list
// ("import function f(int a), g(int b)"): the name continues the list's kind and qualifier.
#include "veri_yacc.h"

#include "Array.h"
#include "VeriExpression.h"
#include "VeriModuleItem.h"
#include "VeriTokens.h"
#include "VeriTreeNode.h"

namespace {

VeriModuleItem *LastModportItem(const Array *list)
{
    return list && list->Size() ? static_cast<VeriModuleItem *>(list->GetLast()) : nullptr;
}

} // namespace

void *veri_yacc::BeginContinuedModportSubprogram(const Array *list, VeriExpression *name)
{
    const VeriModuleItem *last = LastModportItem(list);
    return BeginPrototype(name, last && last->IsTaskDecl() ? 1 : 0);
}

Array *veri_yacc::AddContinuedModportSubprogram(Array *list, void *region, VeriExpression *name, Array *ports)
{
    const VeriModuleItem *last = LastModportItem(list);
    const unsigned task = last && last->IsTaskDecl() ? 1 : 0;
    VeriModuleItem *proto = task ? EndTaskPrototype(region, 0, name, ports)
                                 : EndFunctionPrototype(region, 0, nullptr, name, ports);
    const unsigned qualifier = !last                          ? 0
                               : last->GetQualifier(VERI_EXPORT) ? VERI_EXPORT
                               : last->GetQualifier(VERI_IMPORT) ? VERI_IMPORT
                                                                 : 0;
    if (qualifier) proto->SetQualifier(qualifier);
    VeriTreeNode here;
    here.Warning("modport cannot have continuous %s %s declarations", qualifier ? VeriNode::PrintToken(qualifier) : "",
                 task ? "task" : "function");
    return AddModportItem(list, proto, nullptr, nullptr);
}
