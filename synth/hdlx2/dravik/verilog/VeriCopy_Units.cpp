// Copies of design units (CopyUnit, in the dialect the unit was analysed in) and the
// copies of units and classes under new names, placed beside the originals.
#include "Array.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Set.h"
#include "Strings.h"
#include "VeriAms.h"
#include "VeriCopy.h"
#include "VeriCopy_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriMisc.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "veri_file.h"

using namespace veri_copy;

namespace {

// The dialect value in force during a copy: a recorded value above 7 counts as 1.
unsigned Dialect(unsigned mode) { return mode > 7 ? 1 : mode; }

// Holds the analysis mode at the given dialect for as long as the object lives. The destructor
// puts the earlier mode back on every way out of the block, and nested objects unwind in reverse
// order, as when a unit inside another unit is copied.
class DialectScope {
public:
    // The initializer reads the current mode before the body changes it, so _saved holds the mode
    // of the caller. A recorded mode of 9 sets mode 1, and a mode of 5 sets 5.
    explicit DialectScope(unsigned mode) : _saved(VeriNode::GetAnalysisMode()) { VeriNode::SetAnalysisMode(Dialect(mode)); }
    ~DialectScope() { VeriNode::SetAnalysisMode(Dialect(_saved)); }

private:
    unsigned _saved;
};

} // namespace

// ---- The unit part ----

VeriModule::VeriModule(const VeriModule &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _id(nullptr), _parameter_ports(nullptr), _ports(nullptr), _items(nullptr),
      _scope(nullptr), _bound_instantiations(nullptr), _bound_set(nullptr), _flags(node._flags & 0x3ffu), _library(nullptr),
      _port_scope(nullptr), _header_items(nullptr), _parameters(nullptr), _port_ids(nullptr),
      _compiler_directives(nullptr), _keywords_versions(node._keywords_versions), _serial(NextSerial()),
      _copied_from(Strings::dup(node._copied_from ? node._copied_from : node.Name()))
{
    // The identifier comes first, so that the scopes, ports and items copied below can refer to
    // it. The copy starts with no library, no bound instantiations and only the low ten flag bits.
    // Its _copied_from goes back to the first original: a copy of top records top, and a copy of
    // that copy records top as well.
    _id = DeclaredId(node._id, id_map);
    if (_id == node._id) _id = nullptr;   // a unit owns its identifier: never share it
    if (_id) _id->SetModule(this);
    _port_scope = VeriScope::CopyScope(node._port_scope, id_map);
    _scope = VeriScope::CopyScope(node._scope, id_map);
    // A scope that comes back as the original itself is dropped, here and for the port scope, so
    // that two units never hold the same scope.
    if (_scope == node._scope) _scope = nullptr;
    if (_port_scope == node._port_scope) _port_scope = nullptr;
    if (node._compiler_directives) _compiler_directives = veri_file::CopyDirectives(node._compiler_directives, id_map);
    _parameter_ports = Items(node._parameter_ports, id_map);
    // Leads from each port expression of the original to its copy. It is needed further down,
    // where the port identifiers are moved to the new expressions.
    Map port_copies(POINTER_HASH, 2);
    if (node._ports) {
        _ports = new Array(node._ports->Size());
        for (unsigned i = 0; i < node._ports->Size(); i++) {
            const VeriExpression *port = static_cast<const VeriExpression *>(node._ports->At(i));
            VeriExpression *copy = Expr(port, id_map);
            if (port) port_copies.Insert(port, copy);
            // Null ports are inserted too, so port positions stay the same; only the lookup table
            // leaves them out.
            _ports->InsertLast(copy);
        }
    }
    _items = Items(node._items, id_map);
    _port_ids = VeriMapForCopy::TranslateIdArray(node._port_ids, id_map);
    for (unsigned i = 0; _port_ids && i < _port_ids->Size(); i++) {
        VeriIdDef *port = static_cast<VeriIdDef *>(_port_ids->At(i));
        // A port identifier that is the same object in both lists still belongs to the original.
        // Changing its actual type would tie the original unit to expressions of the copy.
        if (!port || port == node._port_ids->At(i)) continue;
        // The copied identifier may still point at a port expression of the original. If that
        // expression is in the table, its copy takes its place; any other actual type is left
        // alone.
        if (VeriExpression *actual = port->GetActualType())
            if (MapItem *item = port_copies.GetItem(actual)) port->SetActualType(static_cast<VeriExpression *>(item->Value()));
    }
    _parameters = VeriMapForCopy::TranslateIdArray(node._parameters, id_map);
    _header_items = Items(node._header_items, id_map);
    // The post-pass runs after all members are copied, with the port scope first and the unit
    // scope second.
    VeriScope::CopyDeclarationDetails(_port_scope, node._port_scope, id_map);
    VeriScope::CopyDeclarationDetails(_scope, node._scope, id_map);
}

VeriModule *VeriModule::CopyUnit(VeriMapForCopy &id_map) const
{
    // This has to be a named local. A temporary would be destroyed at the end of its own
    // statement, and the unit would be built in the mode of the caller.
    DialectScope dialect(GetAnalysisMode());
    return new VeriModule(*this, id_map);
}

// A unit met as an item of another unit takes the same path, so it is also copied in its own
// dialect.
VeriModuleItem *VeriModule::CopyModuleItem(VeriMapForCopy &id_map) const { return CopyUnit(id_map); }

// For unit classes that add nothing to copy beyond the unit part. Each gets its own CopyUnit so
// that the new object has its exact class.
#define VERI_COPY_UNIT(cls)                                                     \
    cls::cls(const cls &node, VeriMapForCopy &id_map) : VeriModule(node, id_map) {} \
    VeriModule *cls::CopyUnit(VeriMapForCopy &id_map) const                     \
    {                                                                           \
        DialectScope dialect(GetAnalysisMode());                                \
        return new cls(*this, id_map);                                          \
    }
VERI_COPY_UNIT(VeriInterface)
VERI_COPY_UNIT(VeriProgram)
VERI_COPY_UNIT(VeriChecker)
VERI_COPY_UNIT(VeriAmsConnectModule)
#undef VERI_COPY_UNIT

VeriPackage::VeriPackage(const VeriPackage &node, VeriMapForCopy &id_map) : VeriModule(node, id_map) {}

VeriModule *VeriPackage::CopyUnit(VeriMapForCopy &id_map) const
{
    DialectScope dialect(GetAnalysisMode());
    return new VeriPackage(*this, id_map);
}

VeriPrimitive::VeriPrimitive(const VeriPrimitive &node, VeriMapForCopy &id_map) : VeriModule(node, id_map)
{
    // The base constructor has copied the tables as ordinary items. Each one is now tied to the
    // new primitive.
    for (unsigned i = 0; _items && i < _items->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(_items->At(i));
        if (item && item->IsTable()) static_cast<VeriTable *>(item)->SetPrimitive(this);
    }
}

// No dialect is set here: a primitive is copied in whatever mode is in force at the call.
VeriModule *VeriPrimitive::CopyUnit(VeriMapForCopy &id_map) const { return new VeriPrimitive(*this, id_map); }

// The call to Name is qualified because the member function Name of the unit would otherwise hide
// the one in the namespace.
VeriAmsParamSet::VeriAmsParamSet(const VeriAmsParamSet &node, VeriMapForCopy &id_map)
    : VeriModule(node, id_map), _target_name(veri_copy::Name(node._target_name, id_map)),
      _paramset_stmts(Items(node._paramset_stmts, id_map))
{
    // The base constructor has already called SetModule on the identifier; SetModuleItem is an
    // additional link to the same object.
    if (_id) _id->SetModuleItem(this);
}

VeriModule *VeriAmsParamSet::CopyUnit(VeriMapForCopy &id_map) const
{
    DialectScope dialect(GetAnalysisMode());
    return new VeriAmsParamSet(*this, id_map);
}

VeriConfiguration::VeriConfiguration(const VeriConfiguration &node, VeriMapForCopy &id_map)
    : VeriModule(node, id_map), _design_clauses(Exprs(node._design_clauses, id_map)), _rules(nullptr)
{
    // A configuration without a rule list keeps a null list, and a null rule keeps its position.
    if (node._rules) {
        _rules = new Array(node._rules->Size());
        for (unsigned i = 0; i < node._rules->Size(); i++) {
            const VeriConfigRule *rule = static_cast<const VeriConfigRule *>(node._rules->At(i));
            _rules->InsertLast(rule ? rule->Copy(id_map) : nullptr);
        }
    }
}

VeriModule *VeriConfiguration::CopyUnit(VeriMapForCopy &id_map) const
{
    DialectScope dialect(GetAnalysisMode());
    return new VeriConfiguration(*this, id_map);
}

// ---- Under a new name ----

VeriModuleItem *VeriModuleItem::CopyWithName(const char *, VeriMapForCopy &, unsigned) { return nullptr; }

// The name is a wish: if it is taken, null is passed on and CopyWithUniqueName has to find one.
// The result is null when no copy is made or the library refuses it. With add_copied_obj at 0 the
// copy is returned without being placed.
VeriModuleItem *VeriModule::CopyWithName(const char *name, VeriMapForCopy &id_map, unsigned add_copied_obj)
{
    VeriLibrary *library = GetLibrary();
    VeriScope *unit_scope = _id ? _id->ScopeOfDeclaredItem() : _scope;
    VeriScope *enclosing = unit_scope ? unit_scope->Upper() : nullptr;
    // 2. A wanted name taken by a unit of the same kind (or in the enclosing scope) is dropped.
    const VeriLibrary *checked = id_map.NameFreeIn();
    // The setting is read once and cleared, so it counts for this copy only. When it names the
    // library of this unit, the lookup in that library is skipped.
    id_map.SetNameFreeIn(nullptr);
    const char *wanted = name;
    if (wanted) {
        VeriModule *holder = library && library != checked ? library->GetModule(wanted, 1, 1) : nullptr;
        if (holder) {
            // Packages and other units do not block each other: a module p leaves the name p open
            // for a package. A holder of the other kind also ends the check, and the enclosing
            // scope is then not searched.
            if ((holder->IsPackage() ? 1 : 0) == (IsPackage() ? 1 : 0)) wanted = nullptr;
        } else if (enclosing && enclosing->FindLocal(wanted)) {
            wanted = nullptr;
        }
    }
    // 3. The new unit identifier.
    VeriIdDef *new_id = _id ? VeriIdDef::CopyWithUniqueName(_id, wanted, library, id_map) : nullptr;
    // 4. The units a compilation unit declares stay out of its copy.
    Set detached(POINTER_HASH, 2);
    if (IsCompilationUnit() && _scope && _scope->GetChildren()) {
        SetIterator iter;
        // The scopes are collected first and removed in a second loop, because removing them here
        // would change the set this iterator is walking.
        for (iter.First(_scope->GetChildren()); SetItem *item = iter.Item(); iter.Next()) {
            VeriScope *child = static_cast<VeriScope *>(item->Key());
            if (child->Owner() && child->Owner()->IsModuleId()) detached.Insert(child);
        }
        SetIterator d;
        for (d.First(&detached); SetItem *item = d.Item(); d.Next())
            _scope->RemoveChildScope(static_cast<VeriScope *>(item->Key()));
    }
    // 5, 6. The copy.
    id_map._renamed_unit_id = _id;
    void *earlier = nullptr;
    // A package may already have a scope copy recorded from an earlier copy. The entry is taken
    // out while this copy is built and then put back with its old value, so the record still leads
    // to the earlier copy afterwards.
    const unsigned hide_earlier = IsPackage() && _scope && id_map._earlier_scope_copies &&
                                  id_map._earlier_scope_copies->GetItem(_scope);
    if (hide_earlier) {
        earlier = id_map._earlier_scope_copies->GetValue(_scope);
        id_map._earlier_scope_copies->Remove(_scope);
    }
    VeriModule *copy = CopyUnit(id_map);
    if (hide_earlier) id_map._earlier_scope_copies->Insert(_scope, earlier);
    id_map._renamed_unit_id = nullptr;
    // 7. Class-prefix and base-class links of the new scopes.
    if (copy && copy->_scope) copy->_scope->UpdateScopeLinks(_scope, id_map);
    // 8. The detached unit scopes go back.
    SetIterator d;
    // This comes before the null test, so the original compilation unit has its child scopes again
    // even when no copy was made.
    for (d.First(&detached); SetItem *item = d.Item(); d.Next()) static_cast<VeriScope *>(item->Key())->SetUpper(_scope);
    if (!copy) return nullptr;
    // 9. Placement.
    if (add_copied_obj) {
        if (library) {
            if (!library->AddModule(copy, 1)) return nullptr;
        } else if (enclosing && copy->_id) {
            // Without a library the copy goes where the original is declared: its identifier into
            // the enclosing scope and, if a unit owns that scope and has an item list, the copy
            // itself at the end of that list.
            enclosing->Declare(copy->_id);
            VeriIdDef *owner = enclosing->Owner();
            VeriModuleItem *unit = owner && owner->IsModuleId() ? owner->GetModuleItem() : nullptr;
            if (unit && unit->GetItems()) unit->GetItems()->InsertLast(copy);
        }
        // The enclosing scope may have been copied with the same map, so the link is made to its
        // counterpart. The scope is added only if it already names that scope as its upper one and
        // is not yet among the children.
        VeriScope *upper = enclosing ? static_cast<VeriScope *>(id_map.Repoint(enclosing)) : nullptr;
        VeriScope *own = copy->LocalScope();
        if (upper && own && upper->GetChildren() && !upper->GetChildren()->GetItem(own) && own->Upper() == upper)
            upper->AddChildScope(own);
    }
    (void)new_id;
    return copy;
}

// Copies a class, places it in front of the original when add_copied_obj is set, and then copies
// the method bodies that stand outside the class. A name already declared in the target scope is
// dropped, as for units.
VeriModuleItem *VeriClass::CopyWithName(const char *name, VeriMapForCopy &id_map, unsigned add_copied_obj)
{
    VeriScope *declaring = _upper_scope;
    // If the scope around the class has an earlier copy, the new class is declared there and not
    // beside the original.
    if (declaring && id_map._earlier_scope_copies)
        if (VeriScope *earlier = static_cast<VeriScope *>(id_map._earlier_scope_copies->GetValue(declaring)))
            declaring = earlier;
    const char *wanted = name;
    if (wanted && declaring && declaring->FindLocal(wanted)) wanted = nullptr;
    if (!wanted && !declaring && _id) wanted = nullptr;
    VeriIdDef *new_id = _id ? VeriIdDef::CopyWithUniqueName(_id, wanted, nullptr, id_map) : nullptr;
    // Decided before the class is copied, because copying can add entries and change the size. The
    // entry stays only if bit 2 of the flags is clear and the map holds more than one entry.
    const unsigned entry_stays = !((id_map._flags >> 2) & 1u) && id_map.Size() > 1;
    VeriClass *copy = static_cast<VeriClass *>(CopyModuleItem(id_map));
    if (add_copied_obj && declaring && copy) {
        if (new_id) declaring->Declare(new_id);
        VeriIdDef *owner = declaring->Owner();
        VeriModuleItem *holder = owner ? owner->GetModuleItem() : nullptr;
        Array *items = holder ? holder->GetItems() : nullptr;
        if (items) {
            // A class with a forward typedef needs two positions: its own and that of the typedef,
            // which is recognised as another item whose only identifier is that of the class. The
            // search stops when the needed positions are found.
            const unsigned forward = _id && _id->IsForwardTypedef();
            int class_at = -1, typedef_at = -1;
            for (unsigned i = 0; i < items->Size(); i++) {
                const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
                if (!item) continue;
                if (item == this && class_at < 0) class_at = (int)i;
                if (forward && typedef_at < 0 && item != this) {
                    const Array *ids = item->GetIds();
                    if (ids && ids->Size() == 1 && ids->At(0) == _id) typedef_at = (int)i;
                }
                if (class_at >= 0 && (!forward || typedef_at >= 0)) break;
            }
            if (class_at >= 0) items->InsertBefore((unsigned)class_at, copy);
            else items->InsertFirst(copy);
            if (forward && new_id) {
                // Inserting the copy has moved everything from class_at onwards by one. With the
                // class at 2 and the typedef at 5, the typedef is now at 6. A typedef in front of
                // the class has not moved.
                if (typedef_at >= 0 && class_at >= 0 && typedef_at > class_at) typedef_at++;
                VeriDataDecl *fwd = new VeriDataDecl(VERI_TYPEDEF, nullptr, new_id);
                new_id->SetForwardTypedef();
                // Set after the typedef is built, so that the identifier ends up leading to the
                // class and not to its forward declaration.
                new_id->SetModuleItem(copy);
                const VeriModuleItem *old_fwd = typedef_at >= 0 ? static_cast<const VeriModuleItem *>(items->At(typedef_at)) : nullptr;
                fwd->SetLinefile(old_fwd ? old_fwd->Linefile() : Linefile());
                // The new typedef goes in front of the old one. A list of a, typedef, b, class
                // becomes a, new typedef, typedef, b, copy, class, so the name is still announced
                // before the class.
                if (typedef_at >= 0) items->InsertBefore((unsigned)typedef_at, fwd);
                else items->InsertFirst(fwd);
            }
        }
        VeriScope *own = copy->LocalScope();
        // If the upper link is already right, only the entry among the children is added.
        // Otherwise SetUpper makes the link.
        if (own && (!declaring->GetChildren() || !declaring->GetChildren()->GetItem(own))) {
            if (own->Upper() == declaring) declaring->AddChildScope(own);
            else own->SetUpper(declaring);
        }
    }
    // Without the entry, a later copy with the same map does not find this one under the class
    // identifier. The bodies below are then copied with no entry for the class, which is why their
    // prefixes are corrected by hand.
    if (!entry_stays && _id) id_map.Remove(_id);
    // 8. The out-of-class bodies of extern methods.
    for (unsigned i = 0; _items && i < _items->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(_items->At(i));
        VeriIdDef *method = item ? item->GetId() : nullptr;
        if (!method || !(method->IsFunction() || method->IsTask())) continue;
        VeriModuleItem *body = method->GetModuleItem();
        // When the identifier leads back to the item itself, the method is defined inside the
        // class and was copied with it. Only a different item is a body that stands outside.
        if (!body || body == item) continue;
        VeriIdDef *method_copy = static_cast<VeriIdDef *>(id_map.GetValue(method));
        // The prototype was copied with the class, so the new method may already have a data type.
        // It is cleared before the body is copied.
        if (method_copy) method_copy->ResetDataType();
        VeriModuleItem *body_copy = body->CopyModuleItem(id_map);
        if (!body_copy) continue;
        VeriName *scoped = body_copy->GetSubprogramName();
        VeriExpression *prefix = scoped ? scoped->GetPrefix() : nullptr;
        // A prefix that still refers to the old class is moved to the new one: for a class C
        // copied as C_1, the body of C::f is now named C_1::f.
        if (prefix && prefix->GetId() == _id && new_id) {
            static_cast<VeriName *>(scoped)->SetSuffixId(new_id);
            prefix->SetName(new_id->Name());
            prefix->SetReferencedVariable(new_id);
        }
        // A body is added at the end of the list of the declaring unit. If there is no such list,
        // or the copy is not to be placed, nothing would own the body, so it is deleted.
        if (add_copied_obj) {
            VeriIdDef *owner = declaring ? declaring->Owner() : nullptr;
            VeriModuleItem *holder = owner ? owner->GetModuleItem() : nullptr;
            if (holder && holder->GetItems()) holder->GetItems()->InsertLast(body_copy);
            else delete body_copy;
        } else {
            delete body_copy;
        }
    }
    return copy;
}
