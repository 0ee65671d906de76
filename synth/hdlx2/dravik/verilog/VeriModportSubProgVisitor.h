// Whether a task or function that an interface offers through a modport touches only the
// interface items the modport lists: the subprogram's body, and whatever it calls or
// depends on, is walked for a reference to an identifier the modport does not make
// visible.
#ifndef DRAVIK_VERI_MODPORT_SUBPROG_VISITOR_H
#define DRAVIK_VERI_MODPORT_SUBPROG_VISITOR_H

#include "VeriVisitor.h"

class Set;
class VeriIdDef;
class VeriModuleItem;

class ModportSubProgVisitor : public VeriVisitor {
public:
    explicit ModportSubProgVisitor(const VeriModuleItem *modport_decl);
    ~ModportSubProgVisitor() override;

    // The identifiers the modport makes visible (a new Set, POINTER_HASH), or null when it
    // lists none.
    static Set *CollectModportIds(const VeriModuleItem *modport_decl);
    // 1 when the subprogram (its declaring item) refers to an identifier outside the
    // modport, directly or through what it calls; the identifier the subprogram names goes
    // to offending (when given). Each item is walked once: a second call with it answers
    // 0, and once something was found every new item answers 1 without a walk.
    unsigned CheckSubprogram(VeriModuleItem *item, VeriIdDef **offending);

    void VisitIdRef(VeriIdRef &node) override;
    void VisitScopeName(VeriScopeName &node) override;
    void VisitConcatItem(VeriConcatItem &node) override;
    void VisitTaskEnable(VeriTaskEnable &node) override;
    void VisitFunctionCall(VeriFunctionCall &node) override;

private:
    // Walks the item with its own declarations added to the visible ones.
    void Walk(VeriModuleItem *item);
    void CheckCalled(const VeriIdDef *id);

    Set *_allowed_ids;
    Set *_visited;
    VeriIdDef *_offending_id;
    unsigned _found;
};

#endif
