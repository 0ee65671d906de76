// The static elaborator's least part: one top node whose parameters take their default
// values, and the static elaboration of the top unit's items under it; units below the
// top stay as analysed.
#include "VeriStaticElaborator.h"

#include "Array.h"
#include "DesignStack.h"
#include "Map.h"
#include "Message.h"
#include "Strings.h"
#include "VeriAms.h"
#include "VeriBaseValue.h"
#include "VeriExpression.h"
#include "VeriGenElab_Stat.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriPseudoTreeNode.h"
#include "VeriScope.h"
#include "VeriTypeInfo.h"

// Elaborates one unit in place as the top of a design. StaticElaborate makes a single pseudo-tree
// node, which evaluates the unit's parameters into VeriParamValueTable, and then has
// ElaborateItemUnderNodes run over the unit's items while those values are in force. The table and
// _instance_depth are shared static state: each step that changes them saves what was there and
// puts it back. Deleting the node ends the run, since its destructor restores the outer parameter
// values. Success is judged by whether the message printer's error count rose.
unsigned VeriStaticElaborator::_instance_depth = 0;

// ---- Pseudo-tree nodes ----

VeriPseudoTreeNode::VeriPseudoTreeNode(VeriModule *unit, const char *name, VeriPseudoTreeNode *parent)
    : _unit(unit), _name(name ? Strings::dup(name) : nullptr), _parent(parent), _children(2),
      _depth(parent ? parent->_depth + 1 : 0)
{
    // The parent owns the child from here on, as its destructor deletes everything in _children.
    if (parent) parent->_children.InsertLast(this);
}

VeriPseudoTreeNode::~VeriPseudoTreeNode()
{
    RestoreParameterValues();
    for (unsigned i = 0; i < _children.Size(); i++) delete static_cast<VeriPseudoTreeNode *>(_children.At(i));
    Strings::free(_name);
}

// Starts with the node's own name and puts each ancestor's name in front: c below b below a goes
// from "c" to "b.c" to "a.b.c". The caller frees the result. A nameless ancestor still adds its
// dot.
char *VeriPseudoTreeNode::GetHierarchicalPath() const
{
    char *path = _name ? Strings::dup(_name) : Strings::dup("");
    for (const VeriPseudoTreeNode *up = _parent; up; up = up->_parent) {
        char *longer = Strings::concat(up->_name ? up->_name : "", ".", path);
        Strings::free(path);
        path = longer;
    }
    return path;
}

unsigned VeriPseudoTreeNode::RegisterParameterValues()
{
    const VeriScope *scope = _unit ? _unit->LocalScope() : nullptr;
    // A second registration would save this node's own values as the outer ones, and the real
    // outer values would be lost.
    if (!scope || _registered) return 1;
    _registered = 1;
    _saved_values = VeriParamValueTable::GetLocalValues();
    _saved_constraints = VeriParamValueTable::GetLocalConstraints();
    VeriParamValueTable::Clear(0);
    _values = new Array(4);
    unsigned ok = 1;
    MapIterator ids;
    for (ids.First(scope->GetDeclarations()); MapItem *item = ids.Item(); ids.Next()) {
        VeriIdDef *id = static_cast<VeriIdDef *>(const_cast<void *>(item->Value()));
        // Parameters visible here but declared in another scope are left out, as are enumeration
        // literals and type parameters, which hold no value of this kind.
        if (!id || !id->IsParam() || id->IsEnumLiteral() || id->IsTypeParam() || id->GetDeclaringScope() != scope)
            continue;
        VeriIdRef ref(id);
        ref.SetLinefile(id->GetLinefile());
        const int64_t own = id->StaticSizeSign(nullptr, nullptr);
        // The 64-bit size is clamped to the int range with its sign kept: 0x80000000 becomes
        // 0x7fffffff. The lower limit is -0x7fffffff, so negating the result cannot overflow.
        const int size = own > 0x7fffffff ? 0x7fffffff : own < -0x7fffffff ? -0x7fffffff : (int)own;
        VeriBaseValue *value = ref.StaticEvaluateSized(size, nullptr, nullptr, 0);
        value = ref.FitValueToId(value, id, size, nullptr);
        if (!value) {
            // One failure makes the answer 0, but the remaining parameters are still evaluated and
            // registered.
            ok = 0;
            continue;
        }
        VeriParamValueTable::Register(id, value, nullptr, 0);
        // The node keeps the value so that RestoreParameterValues can delete it.
        _values->InsertLast(value);
    }
    return ok;
}

void VeriPseudoTreeNode::RestoreParameterValues()
{
    if (!_registered) return;
    _registered = 0;
    // The outer tables return before the values are deleted, so the table in force never points at
    // freed values.
    VeriParamValueTable::Restore(_saved_values, _saved_constraints);
    _saved_values = nullptr;
    _saved_constraints = nullptr;
    for (unsigned i = 0; _values && i < _values->Size(); i++) delete static_cast<VeriBaseValue *>(_values->At(i));
    delete _values;
    _values = nullptr;
}

// ---- The elaborator ----

VeriPseudoTreeNode *VeriStaticElaborator::CreateTopNodes(VeriModule *top)
{
    return top ? new VeriPseudoTreeNode(top, top->Name(), nullptr) : nullptr;
}

unsigned VeriStaticElaborator::ElaborateItemUnderNodes(VeriModuleItem *container, Array *nodes)
{
    Array *items = container ? container->GetItems() : nullptr;
    if (!items) return 1;
    const VeriPseudoTreeNode *node = nodes && nodes->Size() ? static_cast<VeriPseudoTreeNode *>(nodes->At(0)) : nullptr;
    const unsigned saved_depth = _instance_depth;
    // The depth comes from the first node alone, though the items receive the whole array.
    _instance_depth = node ? node->GetDepth() : 0;
    unsigned ok = 1;
    // The items in their live order: an item that is replaced leaves a null place followed by
    // what it produced, which is elaborated next (the instance arrays of generated code
    // break up; generated items hold no generate construct any more).
    for (unsigned i = 0; i < items->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
        if (item && !item->StaticElaborateItem(container, container->GetLibrary(), nodes, nullptr, nullptr, nullptr)) ok = 0;
    }
    // Null places left by replaced items go.
    for (unsigned i = items->Size(); i-- > 0;)
        if (!items->At(i)) items->Remove(i);
    _instance_depth = saved_depth;
    return ok;
}

// ---- The unit's entry ----

namespace {

// Every parameter of the unit with permissible values is checked against its value.
void CheckParameterValueRanges(const VeriScope *scope)
{
    MapIterator ids;
    for (ids.First(scope ? scope->GetDeclarations() : nullptr); MapItem *item = ids.Item(); ids.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Value());
        // The class id is tested before the downcast, since IsParam alone does not prove the
        // object is a VeriParamId.
        const VeriParamId *param = id && id->IsParam() && id->GetClassId() == ID_VeriParamId ? static_cast<const VeriParamId *>(id) : nullptr;
        const Array *ranges = param ? param->GetValueRanges() : nullptr;
        if (!ranges || !ranges->Size()) continue;
        VeriTypeInfo *type = param->CreateTypeInfo(nullptr);
        for (unsigned i = 0; i < ranges->Size(); i++) {
            const VeriAmsRangeConstraint *range = static_cast<const VeriAmsRangeConstraint *>(ranges->At(i));
            if (!VeriGenElab_Stat::CheckParameterValueRange(range, param, param->GetInitialValue(), type)) {
                param->Warning("value of parameter '%s' is not in the permissible range of values", param->Name() ? param->Name() : "");
                // The first range that fails ends the check, so a parameter gets at most one
                // warning.
                break;
            }
        }
        delete type;
    }
}

} // namespace

unsigned VeriModule::StaticElaborate()
{
    const unsigned errors_before = MessagePrinter::ErrorCount();
    VeriPseudoTreeNode *top = VeriStaticElaborator::CreateTopNodes(this);
    if (!top) return 0;
    // The values must be registered before the range check and the item walk, which run under
    // them.
    top->RegisterParameterValues();
    CheckParameterValueRanges(LocalScope());
    VeriGenerateElaborator::StartCopyBudget();
    DesignStack::PushModule(GetLibrary() && GetLibrary()->GetName() ? GetLibrary()->GetName() : "work", Name(),
                            GetLinefile(), 1);
    Array nodes(1);
    nodes.InsertLast(top);
    VeriStaticElaborator::ElaborateItemUnderNodes(this, &nodes);
    // With every generate expanded the genvars have no use left (after an error a construct
    // may remain that still refers to them).
    const unsigned expanded = MessagePrinter::ErrorCount() == errors_before;
    // After an error the count starts at 0 and nothing is removed. Going backwards, a removal
    // cannot shift an item still to be visited.
    for (unsigned i = expanded && _items ? _items->Size() : 0; i-- > 0;) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(_items->At(i));
        if (item && item->IsGenvarDecl()) ReplaceChildModuleItem(item, nullptr, 1);
    }
    DesignStack::PopModule();
    delete top;
    return MessagePrinter::ErrorCount() == errors_before ? 1 : 0;
}
