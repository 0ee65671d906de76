// Copies of module items and of the small nodes they hold: declarations, subprograms,
// instantiations, generate constructs, classes, covergroups, clocking blocks, modports,
// specify items, configuration rules and the Verilog-AMS items.
#include "Array.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Strings.h"
#include "VeriAms.h"
#include "VeriCopy.h"
#include "VeriCopy_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibraryDecl.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"

using namespace veri_copy;

// Deep copies of syntax tree nodes: a constructor takes the old node and the shared id_map of
// old-to-new pairs, copies the children and re-points identifiers through that map. This macro
// supplies the virtual entry, so copying through a VeriModuleItem pointer builds the concrete
// class. Constructs with their own scope mostly follow one order: scope, children, then
// CopyDeclarationDetails, which needs both in place. New identifiers are then told which construct
// now declares them, while identifiers still shared with the old tree are mostly left alone. The
// map also carries state between constructors, such as the nested-block flag and the lists of
// copied declarations and classes.
#define VERI_COPY_ITEM(cls) \
    VeriModuleItem *cls::CopyModuleItem(VeriMapForCopy &id_map) const { return new cls(*this, id_map); }

namespace veri_copy {

// The hidden label of that name in the new scope is told the new construct.
void TellHiddenLabel(VeriScope *scope, const char *name, VeriModuleItem *item)
{
    // A scope that never got a declaration table has no label to tell, so this is a no-op rather
    // than an error.
    if (!scope || !scope->GetDeclarations()) return;
    // The lookup is by name in the new scope, so the label found belongs to the copy. Hidden
    // labels start with a space, which a plain identifier cannot, and the test on the first
    // character keeps ordinary declarations out even if a caller passes an ordinary name.
    if (VeriIdDef *label = static_cast<VeriIdDef *>(scope->GetDeclarations()->GetValue(name)))
        if (label->Name() && label->Name()[0] == ' ') label->SetModuleItem(item);
}

// Identifiers re-pointed into the embedded Array of an item.
void RepointInto(Array &into, const Array &from, const VeriMapForCopy &id_map)
{
    // Entries are appended in order, so with an empty target index i of the copy corresponds to
    // index i of the source. Callers depend on this when they compare the two arrays position by
    // position to tell new identifiers from shared ones.
    for (unsigned i = 0; i < from.Size(); i++) into.InsertLast(id_map.Repoint(from.At(i)));
}

} // namespace veri_copy

// ---- Roots ----

VeriModuleItem::VeriModuleItem(const VeriModuleItem &node, VeriMapForCopy &id_map)
    : VeriTreeNode(node, id_map), _qualifiers(node._qualifiers & ~SIDE_LINK_BIT)
{
}

// The default is null, meaning that this kind of item cannot be split into one declaration per
// identifier. VeriDataDecl and VeriNetDecl override it.
Array *VeriModuleItem::CopyDeclWithNewIds(VeriMapForCopy &) const { return nullptr; }

// ---- Small nodes ----

VeriStrength::VeriStrength(const VeriStrength &node, VeriMapForCopy &id_map)
    : VeriTreeNode(node, id_map), _lval(node._lval), _rval(node._rval)
{
}
VeriStrength *VeriStrength::Copy(VeriMapForCopy &id_map) const { return new VeriStrength(*this, id_map); }

// The edge and direction are plain values, while the control expression is an owned child and may
// be absent.
VeriClockingDirection::VeriClockingDirection(const VeriClockingDirection &node, VeriMapForCopy &id_map)
    : VeriTreeNode(node, id_map), _direction(node._direction), _edge(node._edge),
      _control(node._control ? node._control->Copy(id_map) : nullptr)
{
}
VeriClockingDirection *VeriClockingDirection::Copy(VeriMapForCopy &id_map) const
{
    return new VeriClockingDirection(*this, id_map);
}

VeriNetRegAssign::VeriNetRegAssign(const VeriNetRegAssign &node, VeriMapForCopy &id_map)
    : VeriTreeNode(node, id_map), _lval(Expr(node._lval, id_map)), _val(Expr(node._val, id_map))
{
}
VeriNetRegAssign *VeriNetRegAssign::Copy(VeriMapForCopy &id_map) const { return new VeriNetRegAssign(*this, id_map); }

// The left side goes through Name rather than Expr because a defparam target is a name, possibly a
// hierarchical one. There is no Copy method for this class here; VeriDefParam calls this
// constructor directly.
VeriDefParamAssign::VeriDefParamAssign(const VeriDefParamAssign &node, VeriMapForCopy &id_map)
    : VeriTreeNode(node, id_map), _lval(Name(node._lval, id_map)), _val(Expr(node._val, id_map))
{
}

// Polarity, path and edge tokens are carried over by value. The terminal lists and the data source
// are copied as trees, so the two paths share no expression nodes.
VeriPath::VeriPath(const VeriPath &node, VeriMapForCopy &id_map)
    : VeriTreeNode(node, id_map), _polarity(node._polarity), _path_token(node._path_token), _edge(node._edge),
      _in_terminals(Exprs(node._in_terminals, id_map)), _out_terminals(Exprs(node._out_terminals, id_map)),
      _data_polarity(node._data_polarity), _data_source(Expr(node._data_source, id_map))
{
}

// _extra is not carried over: the copy starts with it null whatever the old item held.
VeriCaseItem::VeriCaseItem(const VeriCaseItem &node, VeriMapForCopy &id_map)
    : VeriTreeNode(node, id_map), _conditions(nullptr), _stmt(nullptr), _extra(nullptr), _scope(nullptr)
{
    // The scope comes before the conditions and the statement so that references to its
    // declarations can be re-pointed while those children are copied.
    _scope = VeriScope::CopyScope(node._scope, id_map);
    _conditions = Exprs(node._conditions, id_map);
    _stmt = Stmt(node._stmt, id_map);
    // The details come last because they belong to declarations whose surrounding nodes must
    // already have been copied.
    VeriScope::CopyDeclarationDetails(_scope, node._scope, id_map);
}

VeriGenerateCaseItem::VeriGenerateCaseItem(const VeriGenerateCaseItem &node, VeriMapForCopy &id_map)
    : VeriTreeNode(node, id_map), _conditions(nullptr), _item(nullptr), _scope(nullptr)
{
    _conditions = Exprs(node._conditions, id_map);
    // The owner of the old scope is the label of the generate block. Its new identifier is fetched
    // before the scope is copied and kept for the fallback at the end.
    VeriIdDef *block_id = node._scope ? DeclaredId(node._scope->Owner(), id_map) : nullptr;
    _scope = VeriScope::CopyScope(node._scope, id_map);
    // The generate mark is set explicitly on the new scope, before the item inside it is copied.
    if (_scope) _scope->SetGenerateScope();
    _item = Item(node._item, id_map);
    VeriScope::CopyDeclarationDetails(_scope, node._scope, id_map);
    // This is a fallback for an item that did not register itself. A VeriGenerateBlock tells its
    // own block identifier in its constructor, so an identifier it has claimed is left as it is; a
    // bare instantiation does not do so, and the label then gets that instantiation.
    if (block_id && _item && !block_id->GetModuleItem()) block_id->SetModuleItem(_item);
}

VeriUseClause::VeriUseClause(const VeriUseClause &node, VeriMapForCopy &id_map)
    : VeriTreeNode(node, id_map), _cell_name(Name(node._cell_name, id_map)), _is_config(node._is_config),
      _param_assigns(Exprs(node._param_assigns, id_map))
{
}
VeriUseClause *VeriUseClause::Copy(VeriMapForCopy &id_map) const { return new VeriUseClause(*this, id_map); }

VeriConfigRule::VeriConfigRule(const VeriConfigRule &node, VeriMapForCopy &id_map)
    : VeriTreeNode(node, id_map), _liblist(StringArray(node._liblist))
{
}
// The base rule has no concrete form to build and gives null. A new kind of rule must override
// Copy, as the default, cell and instance rules do, or it will vanish from a copied configuration.
VeriConfigRule *VeriConfigRule::Copy(VeriMapForCopy &) const { return nullptr; }

VeriDefaultConfig::VeriDefaultConfig(const VeriDefaultConfig &node, VeriMapForCopy &id_map)
    : VeriConfigRule(node, id_map)
{
}
VeriConfigRule *VeriDefaultConfig::Copy(VeriMapForCopy &id_map) const { return new VeriDefaultConfig(*this, id_map); }

// The base constructor copies the library list, and the use clause is optional, so a rule with
// only a liblist ends up with a null _use_clause.
VeriCellConfig::VeriCellConfig(const VeriCellConfig &node, VeriMapForCopy &id_map)
    : VeriConfigRule(node, id_map), _cell_name(Name(node._cell_name, id_map)),
      _use_clause(node._use_clause ? node._use_clause->Copy(id_map) : nullptr)
{
}
VeriConfigRule *VeriCellConfig::Copy(VeriMapForCopy &id_map) const { return new VeriCellConfig(*this, id_map); }

// Same shape as the cell rule, but selected by an instance name, which may be a hierarchical path.
VeriInstanceConfig::VeriInstanceConfig(const VeriInstanceConfig &node, VeriMapForCopy &id_map)
    : VeriConfigRule(node, id_map), _inst_name(Name(node._inst_name, id_map)),
      _use_clause(node._use_clause ? node._use_clause->Copy(id_map) : nullptr)
{
}
VeriConfigRule *VeriInstanceConfig::Copy(VeriMapForCopy &id_map) const { return new VeriInstanceConfig(*this, id_map); }

// The name is duplicated and both string lists are copied, so the texts do not depend on the
// lifetime of the old declaration.
VeriLibraryDecl::VeriLibraryDecl(const VeriLibraryDecl &node, VeriMapForCopy &id_map)
    : VeriTreeNode(node, id_map), _name(Dup(node._name)), _patterns(StringArray(node._patterns)),
      _include_dirs(StringArray(node._include_dirs))
{
}

// ---- Declarations ----

VeriDataDecl::VeriDataDecl(const VeriDataDecl &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _decl_type(node._decl_type), _data_type(Type(node._data_type, id_map)),
      _ids(node._ids.Size() ? node._ids.Size() : 1)
{
    // The embedded array was given a capacity of at least 1 in the initializer, but it is still
    // empty here, so the re-pointed identifiers land at the same indexes as in the old node.
    RepointInto(_ids, node._ids, id_map);
    for (unsigned i = 0; i < _ids.Size(); i++) {
        VeriIdDef *id = static_cast<VeriIdDef *>(_ids.At(i));
        // An entry equal to the old one had no new counterpart and still belongs to the old
        // declaration; redirecting its module item would break the original tree.
        if (!id || id == node._ids.At(i)) continue;
        id->SetModuleItem(this);
        // Without an explicit data type there is nothing to hand on, and the identifier keeps
        // whatever its own copy gave it.
        if (_data_type) id->SetCopiedValue(_data_type);
    }
    // Declarations copied while the nested-block flag is off are listed in the map, in copy order,
    // for later use by the owner of the map. Those inside generate constructs run with the flag
    // set and stay out of the list. The list is created on first use, so it remains null when no
    // declaration qualifies.
    if (!id_map.IsNestedBlock()) {
        if (!id_map._copied_data_decls) id_map._copied_data_decls = new Array(2);
        id_map._copied_data_decls->InsertLast(this);
    }
    // The base constructor masked SIDE_LINK_BIT out of the copied qualifiers, so the copy begins
    // without a side link. The resolution function is copied here and attached as the copy's own
    // link.
    SetSideLink(Name(node.GetResolutionFunction(), id_map));
}
VERI_COPY_ITEM(VeriDataDecl)

Array *VeriDataDecl::CopyDeclWithNewIds(VeriMapForCopy &id_map) const
{
    // Splits one declaration into single-identifier ones: "int a, b, c" gives three declarations,
    // for the new a, b and c in that order. The new identifiers must already be paired with the
    // old ones in id_map. The array and the declarations are freshly allocated and pass to the
    // caller.
    Array *result = new Array(_ids.Size() ? _ids.Size() : 1);
    for (unsigned i = 0; i < _ids.Size(); i++) {
        const VeriIdDef *old_id = static_cast<const VeriIdDef *>(_ids.At(i));
        // A fresh map for every identifier gives each resulting declaration its own data type
        // tree, and keeps the pairs made while copying that type out of id_map, where the next
        // round would find them.
        VeriMapForCopy local(POINTER_HASH, 2);
        VeriDataType *data_type = _data_type ? _data_type->CopyWithNewDecls(local) : nullptr;
        MapItem *item = old_id ? id_map.GetItem(old_id) : nullptr;
        // A null identifier or one without a pair breaks the precondition and fails here.
        DRAVIK_ASSERT(item);
        VeriIdDef *new_id = item ? static_cast<VeriIdDef *>(item->Value()) : nullptr;
        DRAVIK_ASSERT(new_id);
        // If the assertion does not stop the program, the identifier is dropped and the type built
        // for it is deleted, so the result can hold fewer entries than _ids.
        if (!new_id) {
            delete data_type;
            continue;
        }
        // The identifier may still carry the item and type from an earlier copy. Both links are
        // cleared before the new declaration takes it over.
        new_id->ResetModuleItem();
        new_id->ResetDataType();
        VeriDataDecl *decl = new VeriDataDecl(_decl_type, data_type, new_id);
        decl->SetLinefile(Linefile());
        // Attributes apply to the whole old declaration, so every split declaration receives its
        // own copies. They go through id_map, not the local map, so that names in them are
        // re-pointed to the new identifiers.
        if (Array *attributes = GetAttributes()) {
            Array *copies = new Array(attributes->Size() ? attributes->Size() : 1);
            for (unsigned j = 0; j < attributes->Size(); j++) {
                const VeriAttributeInstance *a = static_cast<const VeriAttributeInstance *>(attributes->At(j));
                // A null entry stays null, which keeps the positions equal to those in the old
                // list.
                copies->InsertLast(a ? a->Copy(id_map) : nullptr);
            }
            decl->AddAttributeInstances(copies, 0);
        }
        result->InsertLast(decl);
    }
    return result;
}

// The base constructor has already re-pointed the identifiers and, outside nested blocks, put this
// object in the map's list of data declarations. Strength and delay are the parts that only a net
// has.
VeriNetDecl::VeriNetDecl(const VeriNetDecl &node, VeriMapForCopy &id_map)
    : VeriDataDecl(node, id_map), _strength(node._strength ? node._strength->Copy(id_map) : nullptr),
      _delay(Exprs(node._delay, id_map))
{
}
VERI_COPY_ITEM(VeriNetDecl)

Array *VeriNetDecl::CopyDeclWithNewIds(VeriMapForCopy &id_map) const
{
    // The net form of the split follows the same steps and the same precondition as
    // VeriDataDecl::CopyDeclWithNewIds, but builds VeriNetDecl objects. "wire #2 a, b" gives two
    // net declarations, each with its own copy of the delay.
    Array *result = new Array(_ids.Size() ? _ids.Size() : 1);
    for (unsigned i = 0; i < _ids.Size(); i++) {
        const VeriIdDef *old_id = static_cast<const VeriIdDef *>(_ids.At(i));
        VeriMapForCopy local(POINTER_HASH, 2);
        VeriDataType *data_type = _data_type ? _data_type->CopyWithNewDecls(local) : nullptr;
        MapItem *item = old_id ? id_map.GetItem(old_id) : nullptr;
        DRAVIK_ASSERT(item);
        VeriIdDef *new_id = item ? static_cast<VeriIdDef *>(item->Value()) : nullptr;
        DRAVIK_ASSERT(new_id);
        if (!new_id) {
            delete data_type;
            // Dropped in the same way as in the data declaration: the result is then one entry
            // shorter, and no null is stored in its place.
            continue;
        }
        new_id->ResetModuleItem();
        new_id->ResetDataType();
        // The net constructor takes an array of identifiers, so a one-element array is made for
        // every declaration.
        Array *ids = new Array(1);
        ids->InsertLast(new_id);
        // Strength and delay are copied again in every round; sharing one tree among several
        // declarations would leave it with more than one owner.
        VeriNetDecl *decl = new VeriNetDecl(data_type, _strength ? _strength->Copy(local) : nullptr,
                                            Exprs(_delay, local), ids);
        decl->SetLinefile(Linefile());
        result->InsertLast(decl);
    }
    return result;
}

// Both directions are optional: a signal may have an input skew, an output skew or both, and a
// missing one stays null.
VeriClockingSigDecl::VeriClockingSigDecl(const VeriClockingSigDecl &node, VeriMapForCopy &id_map)
    : VeriDataDecl(node, id_map), _direction(node._direction ? node._direction->Copy(id_map) : nullptr),
      _output_direction(node._output_direction ? node._output_direction->Copy(id_map) : nullptr)
{
}
VERI_COPY_ITEM(VeriClockingSigDecl)

// ---- Subprograms ----

VeriSubprogramDecl::VeriSubprogramDecl(const VeriSubprogramDecl &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _id(nullptr), _name(nullptr), _flags(node._flags), _ansi_io_list(nullptr),
      _decls(nullptr), _stmts(nullptr), _scope(nullptr), _ports(nullptr), _prototype(nullptr), _body(nullptr)
{
    // The pair is entered before anything else is copied, so that the matching prototype or body,
    // when copied later with the same map, can find this object.
    id_map.Insert(&node, this);
    // The identifier: the map's copy; a pure virtual or extern fork-join subprogram keeps its own.
    if (node._id) {
        // The order of the tests matters: a pair in the map wins even for a task with several
        // implementations. Only without a pair is the old identifier shared, and otherwise a new
        // one is made. The later test of _id against node._id, here and in the derived
        // constructors, is how a shared identifier is recognised.
        if (MapItem *item = id_map.GetItem(node._id)) _id = static_cast<VeriIdDef *>(item->Value());
        else if (node._id->GetTaskImplementations() || node._id->GetClassId() == ID_VeriExternForkjoinTaskId) _id = node._id;
        else _id = node._id->CopyId(id_map, 1);
    }
    _name = Name(node._name, id_map);
    _scope = VeriScope::CopyScope(node._scope, id_map);
    // With a shared identifier the new scope is given its owner explicitly; the old scope is not
    // touched when CopyScope returned that same scope.
    if (_id == node._id && _scope && _scope != node._scope) _scope->SetOwner(_id);
    // The prototype and the body of one subprogram, both copied: linked again.
    if (node._prototype)
        if (VeriSubprogramDecl *prototype = static_cast<VeriSubprogramDecl *>(id_map.GetValue(node._prototype))) {
            // Whichever of the two is copied second makes the link in both directions, since the
            // first finds no pair for its partner yet. If only one of them is copied, its link
            // stays null instead of pointing into the old tree.
            _prototype = prototype;
            prototype->_body = this;
        }
    if (node._body)
        if (VeriSubprogramDecl *body = static_cast<VeriSubprogramDecl *>(id_map.GetValue(node._body))) {
            _body = body;
            body->_prototype = this;
        }
}

// The children of a subprogram, after its scope and the return type.
void CopySubprogramBody(const Array *io, const Array *decls, const Array *stmts, const Array *ports, Array *&new_io,
                        Array *&new_decls, Array *&new_stmts, Array *&new_ports, VeriMapForCopy &id_map)
{
    // The results go out through references because the members belong to the derived
    // constructors' object. The formals come first, since the declarations and statements may
    // refer to them.
    new_io = Exprs(io, id_map);
    // The nested-block flag is saved and put back around the declarations and statements, so a
    // change made while copying them cannot reach the items that follow the subprogram.
    const unsigned was = id_map.IsNestedBlock();
    new_decls = Items(decls, id_map);
    new_stmts = Stmts(stmts, id_map);
    id_map.SetNestedBlock(was);
    // The port list holds identifiers, not trees. It is translated last, when the formals and the
    // port declarations of the body have their new identifiers.
    new_ports = VeriMapForCopy::TranslateIdArray(ports, id_map);
}

VeriFunctionDecl::VeriFunctionDecl(const VeriFunctionDecl &node, VeriMapForCopy &id_map)
    : VeriSubprogramDecl(node, id_map), _data_type(nullptr), _non_constant(node._non_constant)
{
    // The return type is copied after the base constructor has copied the scope and before the
    // body, and it must exist before the identifier is told its type below.
    _data_type = Type(node._data_type, id_map);
    CopySubprogramBody(node._ansi_io_list, node._decls, node._stmts, node._ports, _ansi_io_list, _decls, _stmts, _ports,
                       id_map);
    // A new identifier is told the new declaration. Its data type is reset first, so that the type
    // in this declaration replaces the one left from copying the identifier.
    if (_id && _id != node._id) {
        _id->SetModuleItem(this);
        if (_data_type) {
            _id->ResetDataType();
            _id->SetDataType(_data_type);
        }
    } else if (_id && node._id && node._id->GetModuleItem() == &node) {
        // A shared identifier follows the copy only if it named the old declaration as its item;
        // if it names some other declaration, it is left alone.
        _id->SetModuleItem(this);
    }
    VeriScope::CopyDeclarationDetails(_scope, node._scope, id_map);
}
VERI_COPY_ITEM(VeriFunctionDecl)

VeriDPIFunctionDecl::VeriDPIFunctionDecl(const VeriDPIFunctionDecl &node, VeriMapForCopy &id_map)
    : VeriFunctionDecl(node, id_map), _dpi_kind(node._dpi_kind), _spec_string(Dup(node._spec_string)),
      _dpi_property(node._dpi_property), _c_name(Dup(node._c_name))
{
}
// Needed although VeriFunctionDecl has the same override: without it, copying through a base
// pointer would build a plain function and lose the DPI kind, property and C name.
VERI_COPY_ITEM(VeriDPIFunctionDecl)

VeriTaskDecl::VeriTaskDecl(const VeriTaskDecl &node, VeriMapForCopy &id_map) : VeriSubprogramDecl(node, id_map)
{
    // A shared identifier collects implementations, so the copy is added to them instead of
    // replacing the module item. This mirrors the case in the base constructor where the
    // identifier was not copied.
    if (_id && _id == node._id) _id->AddTaskImplementation(this);
    CopySubprogramBody(node._ansi_io_list, node._decls, node._stmts, node._ports, _ansi_io_list, _decls, _stmts, _ports,
                       id_map);
    VeriScope::CopyDeclarationDetails(_scope, node._scope, id_map);
    // Only an identifier of the copy's own is told this task; for a shared one the implementation
    // list above already has it.
    if (_id && _id != node._id) _id->SetModuleItem(this);
}
VERI_COPY_ITEM(VeriTaskDecl)

VeriDPITaskDecl::VeriDPITaskDecl(const VeriDPITaskDecl &node, VeriMapForCopy &id_map)
    : VeriTaskDecl(node, id_map), _dpi_kind(node._dpi_kind), _spec_string(Dup(node._spec_string)),
      _dpi_property(node._dpi_property), _c_name(Dup(node._c_name))
{
}
// The base constructors do all the work on identifier, scope and body; the DPI part adds values
// and its own duplicates of the two strings.
VERI_COPY_ITEM(VeriDPITaskDecl)

// ---- Let, properties and sequences ----

VeriAssertionDecl::VeriAssertionDecl(const VeriAssertionDecl &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _id(DeclaredId(node._id, id_map)), _ansi_io_list(nullptr), _scope(nullptr),
      _ports(nullptr)
{
    // This is the common part of let, property and sequence declarations: identifier, scope and
    // formals. Ports and declaration details are left to the derived constructors, because the
    // details must wait for the children that only those classes have.
    if (_id) _id->SetModuleItem(this);
    _scope = VeriScope::CopyScope(node._scope, id_map);
    _ansi_io_list = Exprs(node._ansi_io_list, id_map);
}

VeriLetDecl::VeriLetDecl(const VeriLetDecl &node, VeriMapForCopy &id_map)
    : VeriAssertionDecl(node, id_map), _expr(Expr(node._expr, id_map))
{
    // The base constructor has finished by the time _expr is copied, so the formals used in the
    // let expression already have their new counterparts.
    VeriScope::CopyDeclarationDetails(_scope, node._scope, id_map);
    _ports = VeriMapForCopy::TranslateIdArray(node._ports, id_map);
}
VERI_COPY_ITEM(VeriLetDecl)

VeriPropertyDecl::VeriPropertyDecl(const VeriPropertyDecl &node, VeriMapForCopy &id_map)
    : VeriAssertionDecl(node, id_map), _decls(Items(node._decls, id_map)), _spec(Expr(node._spec, id_map)), _flags(0),
      _elab_record(nullptr), _elab_map(nullptr)
{
    // _flags, _elab_record and _elab_map start empty instead of being taken over, so the results
    // of elaborating the old property are not attached to the copy.
    _ports = VeriMapForCopy::TranslateIdArray(node._ports, id_map);
    VeriScope::CopyDeclarationDetails(_scope, node._scope, id_map);
}
VERI_COPY_ITEM(VeriPropertyDecl)

VeriSequenceDecl::VeriSequenceDecl(const VeriSequenceDecl &node, VeriMapForCopy &id_map)
    : VeriPropertyDecl(node, id_map)
{
}
// A sequence adds no members and reuses the property constructor, but this override keeps its
// class: the inherited one would return a VeriPropertyDecl.
VERI_COPY_ITEM(VeriSequenceDecl)

// ---- Simple items ----

VeriImportDecl::VeriImportDecl(const VeriImportDecl &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _items(Exprs(node._items, id_map))
{
}
VERI_COPY_ITEM(VeriImportDecl)

VeriExportDecl::VeriExportDecl(const VeriExportDecl &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _items(Exprs(node._items, id_map))
{
}
VERI_COPY_ITEM(VeriExportDecl)

VeriDefParam::VeriDefParam(const VeriDefParam &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _defparam_assigns(nullptr)
{
    // An empty list stays an empty list and a missing one stays null, so code that tells the two
    // apart sees the same as before. The array capacity is raised to 1 when the old list is empty.
    if (node._defparam_assigns) {
        _defparam_assigns = new Array(node._defparam_assigns->Size() ? node._defparam_assigns->Size() : 1);
        for (unsigned i = 0; i < node._defparam_assigns->Size(); i++) {
            const VeriDefParamAssign *a = static_cast<const VeriDefParamAssign *>(node._defparam_assigns->At(i));
            _defparam_assigns->InsertLast(a ? new VeriDefParamAssign(*a, id_map) : nullptr);
        }
    }
    // The pair lets later steps of the copy find the new defparam from the old one.
    id_map.Insert(&node, this);
}
VERI_COPY_ITEM(VeriDefParam)

VeriTimeUnit::VeriTimeUnit(const VeriTimeUnit &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _type(node._type), _literal(Expr(node._literal, id_map)),
      _precision(Expr(node._precision, id_map))
{
}
VERI_COPY_ITEM(VeriTimeUnit)

VeriNetAlias::VeriNetAlias(const VeriNetAlias &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _left(Expr(node._left, id_map)), _members(Exprs(node._members, id_map))
{
}
VERI_COPY_ITEM(VeriNetAlias)

VeriContinuousAssign::VeriContinuousAssign(const VeriContinuousAssign &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _strength(node._strength ? node._strength->Copy(id_map) : nullptr),
      _delay(Exprs(node._delay, id_map)), _net_assigns(nullptr)
{
    // The array stays null when the old assignment has none. Otherwise null entries are kept, so
    // that index i of both lists refers to the same assignment.
    if (!node._net_assigns) return;
    _net_assigns = new Array(node._net_assigns->Size() ? node._net_assigns->Size() : 1);
    for (unsigned i = 0; i < node._net_assigns->Size(); i++) {
        const VeriNetRegAssign *a = static_cast<const VeriNetRegAssign *>(node._net_assigns->At(i));
        _net_assigns->InsertLast(a ? a->Copy(id_map) : nullptr);
    }
}
VERI_COPY_ITEM(VeriContinuousAssign)

VeriAlwaysConstruct::VeriAlwaysConstruct(const VeriAlwaysConstruct &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _stmt(Stmt(node._stmt, id_map))
{
}
VERI_COPY_ITEM(VeriAlwaysConstruct)

VeriInitialConstruct::VeriInitialConstruct(const VeriInitialConstruct &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _stmt(Stmt(node._stmt, id_map)), _is_analog(node._is_analog)
{
}
// The analog mark is carried over, as it distinguishes an analog initial block from a digital one
// that has the same statement.
VERI_COPY_ITEM(VeriInitialConstruct)

// ---- Instantiations ----

VeriModuleInstantiation::VeriModuleInstantiation(const VeriModuleInstantiation &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _module_name(nullptr), _strength(nullptr), _param_values(nullptr),
      _insts(node._insts.Size() ? node._insts.Size() : 1), _library(node._library)
{
    // A unit copied under a new name that instantiates itself keeps instantiating the
    // unit under its old name: the pair of the renamed unit is out of the map meanwhile (a
    // plain name of another unit cannot reach it).
    const VeriName *name = node._module_name;
    // This is true only for a plain VeriIdRef that refers to something other than the renamed
    // unit. Other kinds of names may mention the renamed unit somewhere inside, so they take the
    // slower way with the pair removed.
    const unsigned other_unit = name && name->GetClassId() == ID_VeriIdRef && name->GetId() != id_map._renamed_unit_id;
    MapItem *renamed = id_map._renamed_unit_id && !other_unit ? id_map.GetItem(id_map._renamed_unit_id) : nullptr;
    // The value is read before the removal, because the map item may not outlive its entry.
    void *renamed_to = renamed ? renamed->Value() : nullptr;
    // If unit top is copied as top_1 and instantiates top, the name copied on the next line finds
    // no pair for top and therefore does not turn into top_1.
    if (renamed) id_map.Remove(id_map._renamed_unit_id);
    _module_name = Name(node._module_name, id_map);
    // The pair goes back right after the name, so parameter values, instances and everything
    // copied later see the renamed unit again. An early exit between the two steps would leave the
    // map without it.
    if (renamed) id_map.Insert(id_map._renamed_unit_id, renamed_to, 1);
    // The old unit may go before the copy: the name is resolved by its text from then on.
    if (_module_name && id_map._renamed_unit_id && _module_name->GetId() == id_map._renamed_unit_id)
        _module_name->SetReferencedVariable(nullptr);
    _strength = node._strength ? node._strength->Copy(id_map) : nullptr;
    _param_values = Exprs(node._param_values, id_map);
    // The instance identifiers are re-pointed in order, which the comparison by index in the loop
    // below relies on.
    RepointInto(_insts, node._insts, id_map);
    // New instance identifiers are linked to this instantiation. Those that are still the old ones
    // keep their link to the old instantiation.
    for (unsigned i = 0; i < _insts.Size(); i++)
        if (VeriIdDef *inst = static_cast<VeriIdDef *>(_insts.At(i)))
            if (inst != node._insts.At(i)) inst->SetInstantiation(this);
}
VERI_COPY_ITEM(VeriModuleInstantiation)

VeriGateInstantiation::VeriGateInstantiation(const VeriGateInstantiation &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _inst_type(node._inst_type),
      _strength(node._strength ? node._strength->Copy(id_map) : nullptr), _delay(Exprs(node._delay, id_map)),
      _insts(VeriMapForCopy::TranslateIdArray(node._insts, id_map))
{
    // Here the list is a separate array that may be null, unlike the embedded array of a module
    // instantiation. The rule for linking is the same: only identifiers that differ from the old
    // ones are changed.
    for (unsigned i = 0; _insts && i < _insts->Size(); i++)
        if (VeriIdDef *inst = static_cast<VeriIdDef *>(_insts->At(i)))
            if (inst != node._insts->At(i)) inst->SetInstantiation(this);
}
VERI_COPY_ITEM(VeriGateInstantiation)

// ---- Generate constructs ----

VeriGenerateConstruct::VeriGenerateConstruct(const VeriGenerateConstruct &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _items(nullptr)
{
    // With the flag set, data declarations below this point are not entered in the map's list. The
    // previous value is put back afterwards instead of 0: an inner construct finds 1 and leaves 1,
    // and only the outermost one returns to 0.
    const unsigned was = id_map.SetNestedBlock(1);
    _items = Items(node._items, id_map);
    id_map.SetNestedBlock(was);
}
VERI_COPY_ITEM(VeriGenerateConstruct)

VeriGenerateConditional::VeriGenerateConditional(const VeriGenerateConditional &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _if_expr(nullptr), _then_item(nullptr), _else_item(nullptr), _then_scope(nullptr),
      _else_scope(nullptr)
{
    const unsigned was = id_map.SetNestedBlock(1);
    _if_expr = Expr(node._if_expr, id_map);
    // Both branches need the same steps in the same order: label, scope, generate mark, item,
    // details. A missing branch passes null for both the item and the scope.
    auto branch = [&id_map](const VeriModuleItem *old_item, const VeriScope *old_scope, VeriModuleItem *&item,
                            VeriScope *&scope) {
        VeriIdDef *owner = old_scope ? DeclaredId(old_scope->Owner(), id_map) : nullptr;
        scope = VeriScope::CopyScope(old_scope, id_map);
        if (scope) scope->SetGenerateScope();
        item = Item(old_item, id_map);
        VeriScope::CopyDeclarationDetails(scope, old_scope, id_map);
        // The label is given the item only if nothing has claimed it. A generate block in the
        // branch registers itself on its own label, and that link must not be overwritten.
        if (owner && item && !owner->GetModuleItem()) owner->SetModuleItem(item);
    };
    // The condition is already copied at this point, outside both branch scopes, as it cannot
    // refer to names declared inside them.
    branch(node._then_item, node._then_scope, _then_item, _then_scope);
    branch(node._else_item, node._else_scope, _else_item, _else_scope);
    id_map.SetNestedBlock(was);
}
VERI_COPY_ITEM(VeriGenerateConditional)

VeriGenerateCase::VeriGenerateCase(const VeriGenerateCase &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _case_style(node._case_style), _cond(nullptr), _case_items(nullptr)
{
    const unsigned was = id_map.SetNestedBlock(1);
    _cond = Expr(node._cond, id_map);
    if (node._case_items) {
        _case_items = new Array(node._case_items->Size() ? node._case_items->Size() : 1);
        for (unsigned i = 0; i < node._case_items->Size(); i++) {
            const VeriGenerateCaseItem *item = static_cast<const VeriGenerateCaseItem *>(node._case_items->At(i));
            // Null entries are kept. The item constructor handles its own scope and label and runs
            // with the nested flag set here.
            _case_items->InsertLast(item ? new VeriGenerateCaseItem(*item, id_map) : nullptr);
        }
    }
    id_map.SetNestedBlock(was);
}
VERI_COPY_ITEM(VeriGenerateCase)

VeriGenerateFor::VeriGenerateFor(const VeriGenerateFor &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _initial(nullptr), _cond(nullptr), _rep(nullptr), _block_id(nullptr),
      _items(nullptr), _scope(nullptr), _loop_scope(nullptr)
{
    const unsigned was = id_map.SetNestedBlock(1);
    // Two scopes are involved: the loop scope, which can hold a genvar declared in the loop
    // header, and the scope of the block. The loop scope is copied first so that the initial item,
    // the step and the condition can refer to its new genvar.
    _loop_scope = VeriScope::CopyScope(node._loop_scope, id_map);
    if (_loop_scope) _loop_scope->SetGenerateScope();
    _initial = Item(node._initial, id_map);
    _rep = Item(node._rep, id_map);
    _cond = Expr(node._cond, id_map);
    _block_id = DeclaredId(node._block_id, id_map);
    // The block scope follows the loop scope, which encloses it, and precedes the items, whose
    // declarations it holds.
    _scope = VeriScope::CopyScope(node._scope, id_map);
    if (_scope) {
        _scope->SetGenerateScope();
        // A loop without a written label still has a hidden one in its scope, and that one must
        // point to the new loop instead of the old.
        TellHiddenLabel(_scope, " gen_loop_label", this);
    }
    // The block label names the whole loop as its item, not the items inside, and it is set before
    // they are copied.
    if (_block_id) _block_id->SetModuleItem(this);
    _items = Items(node._items, id_map);
    // Details are filled in from the inside out, the block scope before the loop scope, and only
    // after all children are there.
    VeriScope::CopyDeclarationDetails(_scope, node._scope, id_map);
    VeriScope::CopyDeclarationDetails(_loop_scope, node._loop_scope, id_map);
    id_map.SetNestedBlock(was);
}
VERI_COPY_ITEM(VeriGenerateFor)

VeriGenerateBlock::VeriGenerateBlock(const VeriGenerateBlock &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _block_id(nullptr), _items(nullptr), _scope(nullptr),
      _is_processed(node._is_processed)
{
    // A block reached from an enclosing generate construct finds the flag already set and puts the
    // same value back at the end.
    const unsigned was = id_map.SetNestedBlock(1);
    _block_id = DeclaredId(node._block_id, id_map);
    _scope = VeriScope::CopyScope(node._scope, id_map);
    if (_scope) {
        _scope->SetGenerateScope();
        // Both the hidden label and a written one are told this block before the items are copied.
        TellHiddenLabel(_scope, " gen_block_label", this);
    }
    if (_block_id) _block_id->SetModuleItem(this);
    _items = Items(node._items, id_map);
    VeriScope::CopyDeclarationDetails(_scope, node._scope, id_map);
    id_map.SetNestedBlock(was);
}
VERI_COPY_ITEM(VeriGenerateBlock)

VeriBindDirective::VeriBindDirective(const VeriBindDirective &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _target_mod_name(Dup(node._target_mod_name)), _target_inst_list(nullptr),
      _instantiation(nullptr), _scope(nullptr), _is_processed(node._is_processed)
{
    _target_inst_list = Exprs(node._target_inst_list, id_map);
    _scope = VeriScope::CopyScope(node._scope, id_map);
    _instantiation = Item(node._instantiation, id_map);
    // The pair is entered after the target list and the instantiation are copied but before the
    // declaration details, so the details can already find this directive through the map.
    id_map.Insert(&node, this);
    VeriScope::CopyDeclarationDetails(_scope, node._scope, id_map);
    SharesTargetOf(node);
}
VERI_COPY_ITEM(VeriBindDirective)

// ---- Classes ----

VeriClass::VeriClass(const VeriClass &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _id(nullptr), _constructor(nullptr), _parameter_decls(nullptr),
      _base_class_name(nullptr), _interface_classes(nullptr), _items(nullptr), _scope(nullptr), _parameters(nullptr),
      _class_flags(node._class_flags & ~((1u << 1) | (1u << 0))), _elab_name(nullptr), _upper_scope(nullptr),
      _elab_info(nullptr), _class_link(nullptr)
{
    // The mark is taken before the body is copied, because nested classes run through this same
    // constructor with the same map and the mark is meant for this class.
    const unsigned one_shot = id_map.TakeOneShotClassMark();
    // Counted before DeclaredId and CopyScope can add pairs. At most one pair at this point means
    // that the class is not part of a larger copy: a map with 0 or 1 pairs counts as alone, one
    // with 40 from an enclosing module does not.
    const unsigned pairs_before = id_map.Size();
    _id = DeclaredId(node._id, id_map);
    _scope = VeriScope::CopyScope(node._scope, id_map);
    // The copy keeps the elaborated name if there is one and otherwise falls back to the name of
    // the old identifier, so it can be null only if neither gives a name.
    _elab_name = Dup(node._elab_name ? node._elab_name : (node._id ? node._id->Name() : nullptr));
    // A class copied alone refers to itself by its old identifier inside its body.
    const unsigned hide_self = node._id && _id != node._id && (one_shot || pairs_before <= 1);
    // With the pair gone, references to the class inside its own body find no new counterpart and
    // stay on the old identifier. The scope has been copied already, and the pair returns only
    // after the declaration details.
    if (hide_self) id_map.Remove(node._id);
    if (_id) _id->SetModuleItem(this);
    // The upper scope is not copied here; it is re-pointed if the enclosing scope has a pair in
    // the map.
    _upper_scope = Repoint(node._upper_scope, id_map);
    _parameter_decls = Items(node._parameter_decls, id_map);
    _items = Items(node._items, id_map);
    _parameters = VeriMapForCopy::TranslateIdArray(node._parameters, id_map);
    // _parameters is kept non-null even for a class without parameters, so its readers need no
    // null test.
    if (!_parameters) _parameters = new Array(1);
    _base_class_name = Name(node._base_class_name, id_map);
    _interface_classes = Exprs(node._interface_classes, id_map);
    // The new items are scanned, so the constructor found here belongs to the copy. It stays null
    // if the class has none.
    for (unsigned i = 0; _items && i < _items->Size(); i++) {
        const VeriModuleItem *item = static_cast<VeriModuleItem *>(_items->At(i));
        if (!item || !(item->IsFunctionDecl() || item->IsTaskDecl())) continue;
        VeriIdDef *sub_id = item->GetId();
        if (!sub_id) continue;
        // Methods of a class are automatic by default in SystemVerilog. Only those with the static
        // qualifier on the item keep the lifetime that their identifier has.
        if (!sub_id->IsAutomatic() && !item->GetQualifier(VERI_STATIC)) sub_id->SetAutomatic();
        // The first subprogram whose identifier has the function type of "new" is taken, and later
        // ones do not replace it.
        if (!_constructor && sub_id->GetFunctionType() == VERI_SYS_CALL_NEW) _constructor = sub_id;
    }
    VeriScope::CopyDeclarationDetails(_scope, node._scope, id_map);
    // The pair is put back so that code outside the class, copied later with the same map, refers
    // to the new class.
    if (hide_self) id_map.Insert(node._id, _id);
    if (node._id && _id) {
        // Every copied class with identifiers on both sides is recorded here, hidden or not, as
        // old identifier to new. Nested classes are entered before the class that holds them, as
        // their constructors finish first.
        if (!id_map._copied_classes) id_map._copied_classes = new Map(POINTER_HASH, 2);
        id_map._copied_classes->Insert(node._id, _id);
    }
    // Bits 0 and 1 were cleared in the initializer. Bit 0 gets its old value back once the copy is
    // complete, while bit 1 stays clear: old flags of binary 111 are 100 during the copy and 101
    // afterwards.
    _class_flags |= node._class_flags & 1u;
}

VeriModuleItem *VeriClass::CopyModuleItem(VeriMapForCopy &id_map) const
{
    // Written out instead of using the macro because the analysis mode, which is shared by all
    // nodes, must be 5 while the class is built. Afterwards the saved mode returns, except that a
    // value above 7 becomes 1: a saved 3 gives 3, a saved 9 gives 1.
    const unsigned mode = VeriNode::GetAnalysisMode();
    VeriNode::SetAnalysisMode(5);
    VeriModuleItem *copy = new VeriClass(*this, id_map);
    VeriNode::SetAnalysisMode(mode > 7 ? 1 : mode);
    return copy;
}

// ---- Covergroups and coverage ----

VeriCovergroup::VeriCovergroup(const VeriCovergroup &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _id(DeclaredId(node._id, id_map)), _port_decls(nullptr), _event(nullptr),
      _sample_func(nullptr), _items(nullptr), _scope(nullptr), _ports(nullptr), _implicit_coverpoints(nullptr)
{
    // The type is set again explicitly, so that the new identifier is known as a covergroup before
    // expressions that refer to it are copied.
    if (_id) {
        _id->SetModuleItem(this);
        _id->SetType(VERI_COVERGROUP);
    }
    _scope = VeriScope::CopyScope(node._scope, id_map);
    _port_decls = Exprs(node._port_decls, id_map);
    _event = Expr(node._event, id_map);
    _sample_func = Item(node._sample_func, id_map);
    // The formals of a custom sample function live in the function's own scope, and the covergroup
    // scope gets a link to it. This must come before the items, since the coverpoint expressions
    // may use those formals.
    if (_sample_func && _scope && _sample_func->LocalScope()) _scope->SetWithScope(_sample_func->LocalScope());
    _items = Items(node._items, id_map);
    // Coverpoints created implicitly are kept in a list apart from the written ones and copied
    // after them.
    _implicit_coverpoints = Items(node._implicit_coverpoints, id_map);
    _ports = VeriMapForCopy::TranslateIdArray(node._ports, id_map);
    VeriScope::CopyDeclarationDetails(_scope, node._scope, id_map);
}
VERI_COPY_ITEM(VeriCovergroup)

VeriCoverageSpec::VeriCoverageSpec(const VeriCoverageSpec &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _type(node._type), _id(DeclaredId(node._id, id_map)), _data_type(nullptr),
      _point_list(nullptr), _iff_expr(nullptr), _bins(nullptr), _scope(nullptr), _implicit_decls(nullptr)
{
    if (_id) _id->SetModuleItem(this);
    _data_type = Type(node._data_type, id_map);
    // The identifier receives the copied type only when the coverpoint has an explicit one.
    if (_id && _data_type) _id->SetCopiedValue(_data_type);
    // The scope comes before the point list, the iff condition and the bins, which may refer to
    // names declared in it.
    _scope = VeriScope::CopyScope(node._scope, id_map);
    _point_list = Exprs(node._point_list, id_map);
    _iff_expr = Expr(node._iff_expr, id_map);
    _bins = Items(node._bins, id_map);
    _implicit_decls = Items(node._implicit_decls, id_map);
    VeriScope::CopyDeclarationDetails(_scope, node._scope, id_map);
}
VERI_COPY_ITEM(VeriCoverageSpec)

VeriCoverageOption::VeriCoverageOption(const VeriCoverageOption &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _option(Expr(node._option, id_map)), _value(Expr(node._value, id_map))
{
}
VERI_COPY_ITEM(VeriCoverageOption)

VeriBinDecl::VeriBinDecl(const VeriBinDecl &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _wildcard(node._wildcard), _bins_type(node._bins_type),
      _id(Repoint(node._id, id_map))
{
    // The identifier is only re-pointed here, not newly declared, so it can still be the old one;
    // in that case the old bin keeps it.
    if (_id && _id != node._id) _id->SetModuleItem(this);
}
VERI_COPY_ITEM(VeriBinDecl)

// ---- Clocking blocks, constraints, modports ----

VeriClockingDecl::VeriClockingDecl(const VeriClockingDecl &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _id(DeclaredId(node._id, id_map)), _clocking_event(nullptr),
      _clocking_items(nullptr), _scope(nullptr)
{
    _scope = VeriScope::CopyScope(node._scope, id_map);
    _clocking_items = Items(node._clocking_items, id_map);
    _clocking_event = Expr(node._clocking_event, id_map);
    // Without a scope the identifier's module item is not changed.
    if (_id && _scope) _id->SetModuleItem(this);
    VeriScope::CopyDeclarationDetails(_scope, node._scope, id_map);
    // A clocking signal takes the data type of the signal it samples.
    for (unsigned i = 0; _clocking_items && i < _clocking_items->Size(); i++) {
        const VeriModuleItem *item = static_cast<VeriModuleItem *>(_clocking_items->At(i));
        const Array *ids = item ? item->GetIds() : nullptr;
        for (unsigned j = 0; ids && j < ids->Size(); j++) {
            VeriIdDef *signal = static_cast<VeriIdDef *>(ids->At(j));
            if (!signal || !signal->IsClockingId()) continue;
            // The initial value of a clocking signal names what it samples: for "input a = top.x"
            // the type comes from x.
            const VeriExpression *value = signal->GetInitialValue();
            VeriIdDef *sampled = value ? value->GetId() : nullptr;
            // Without such an expression the signal of the same name is searched for, starting one
            // scope above the clocking block. Starting in the block itself would find the clocking
            // signal again.
            if (!sampled && _scope && _scope->Upper()) sampled = _scope->Upper()->Find(signal->Name(), item);
            // A signal that resolves to itself or to something without a type keeps the type it
            // has.
            if (sampled && sampled != signal && sampled->GetEffectiveDataType())
                signal->SetDataType(sampled->GetEffectiveDataType());
        }
    }
}
VERI_COPY_ITEM(VeriClockingDecl)

VeriConstraintDecl::VeriConstraintDecl(const VeriConstraintDecl &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _id(DeclaredId(node._id, id_map)), _constraint_blocks(nullptr),
      _scope(Repoint(node._scope, id_map)), _name(nullptr)
{
    // The scope was re-pointed, not copied, so it needs a pair made elsewhere to lead to a new
    // scope. For the same reason no declaration details are filled in here.
    _constraint_blocks = Exprs(node._constraint_blocks, id_map);
    _name = Name(node._name, id_map);
    if (_id && _id != node._id) _id->SetModuleItem(this);
}
VERI_COPY_ITEM(VeriConstraintDecl)

VeriModport::VeriModport(const VeriModport &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _modport_decls(Items(node._modport_decls, id_map))
{
    // The map keeps track of copied modports. The declarations inside have been copied by the time
    // this one is added.
    id_map.AddModport(this);
}
VERI_COPY_ITEM(VeriModport)

VeriModportDecl::VeriModportDecl(const VeriModportDecl &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _id(DeclaredId(node._id, id_map)), _modport_port_decls(nullptr), _scope(nullptr),
      _ports(nullptr)
{
    _scope = VeriScope::CopyScope(node._scope, id_map);
    _modport_port_decls = Items(node._modport_port_decls, id_map);
    _ports = VeriMapForCopy::TranslateIdArray(node._ports, id_map);
    // A modport declaration has a port array even when it lists no ports, so readers can go
    // through it without a null test.
    if (!_ports) _ports = new Array(2);
    VeriScope::CopyDeclarationDetails(_scope, node._scope, id_map);
    // The identifier is told last, when scope, ports and details are complete.
    if (_id) _id->SetModuleItem(this);
}
VERI_COPY_ITEM(VeriModportDecl)

VeriDefaultDisableIff::VeriDefaultDisableIff(const VeriDefaultDisableIff &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _expr(Expr(node._expr, id_map))
{
}
VERI_COPY_ITEM(VeriDefaultDisableIff)

VeriOperatorBinding::VeriOperatorBinding(const VeriOperatorBinding &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _id(Repoint(node._id, id_map)), _data_type(nullptr), _func_name(nullptr),
      _formal_types(nullptr)
{
    // A binding that still holds the old identifier leaves it linked to the old item.
    if (_id && _id != node._id) _id->SetModuleItem(this);
    _data_type = Type(node._data_type, id_map);
    _func_name = Name(node._func_name, id_map);
    _formal_types = Exprs(node._formal_types, id_map);
}
VERI_COPY_ITEM(VeriOperatorBinding)

// ---- Specify blocks and UDP tables ----

VeriSpecifyBlock::VeriSpecifyBlock(const VeriSpecifyBlock &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _specify_items(nullptr), _scope(VeriScope::CopyScope(node._scope, id_map))
{
    // The scope is already copied in the initializer, so specparams declared in it can be referred
    // to by the items.
    _specify_items = Items(node._specify_items, id_map);
    VeriScope::CopyDeclarationDetails(_scope, node._scope, id_map);
}
VERI_COPY_ITEM(VeriSpecifyBlock)

VeriPathDecl::VeriPathDecl(const VeriPathDecl &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _ifnone(node._ifnone), _cond(Expr(node._cond, id_map)),
      _path(node._path ? new VeriPath(*node._path, id_map) : nullptr), _delay(Exprs(node._delay, id_map))
{
}
// The path is built directly, since VeriPath has no Copy method here, and it stays null when the
// old declaration has none.
VERI_COPY_ITEM(VeriPathDecl)

VeriSystemTimingCheck::VeriSystemTimingCheck(const VeriSystemTimingCheck &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _task_name(Dup(node._task_name)), _args(Exprs(node._args, id_map)),
      _function_type(node._function_type)
{
}
VERI_COPY_ITEM(VeriSystemTimingCheck)

VeriPulseControl::VeriPulseControl(const VeriPulseControl &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _pulse_control_style(node._pulse_control_style),
      _path_list(Exprs(node._path_list, id_map))
{
}
VERI_COPY_ITEM(VeriPulseControl)

VeriTable::VeriTable(const VeriTable &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _table_entries(StringArray(node._table_entries)), _primitive(nullptr),
      _flags(node._flags), _table_link(nullptr)
{
}
// The entries and flags are copied, but _primitive and _table_link start null, so the new table
// does not point back to the old primitive.
VERI_COPY_ITEM(VeriTable)

// ---- Verilog-AMS items ----

VeriAmsAliasParamDecl::VeriAmsAliasParamDecl(const VeriAmsAliasParamDecl &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _alias(Repoint(node._alias, id_map)), _target(Name(node._target, id_map))
{
}
VERI_COPY_ITEM(VeriAmsAliasParamDecl)

VeriAmsAnalogBlock::VeriAmsAnalogBlock(const VeriAmsAnalogBlock &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _stmt(Stmt(node._stmt, id_map))
{
}
VERI_COPY_ITEM(VeriAmsAnalogBlock)

VeriAmsBranchDecl::VeriAmsBranchDecl(const VeriAmsBranchDecl &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _terminals(Exprs(node._terminals, id_map)),
      _branch_ids(VeriMapForCopy::TranslateIdArray(node._branch_ids, id_map))
{
    // The array may be null. New branch identifiers are told this declaration, and ones still
    // shared with the old node are skipped.
    for (unsigned i = 0; _branch_ids && i < _branch_ids->Size(); i++)
        if (VeriIdDef *id = static_cast<VeriIdDef *>(_branch_ids->At(i)))
            if (id != node._branch_ids->At(i)) id->SetModuleItem(this);
}
VERI_COPY_ITEM(VeriAmsBranchDecl)

VeriAmsConnectRule::VeriAmsConnectRule(const VeriAmsConnectRule &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _id(Repoint(node._id, id_map)), _items(nullptr)
{
    if (!node._items) return;
    _items = new Array(node._items->Size() ? node._items->Size() : 1);
    for (unsigned i = 0; i < node._items->Size(); i++) {
        const VeriAmsConnectRuleItem *item = static_cast<const VeriAmsConnectRuleItem *>(node._items->At(i));
        // Copy is virtual, so insertions and resolutions can stand in one list and each comes back
        // as its own kind, in the old order.
        _items->InsertLast(item ? item->Copy(id_map) : nullptr);
    }
}
VERI_COPY_ITEM(VeriAmsConnectRule)

VeriAmsDiscipline::VeriAmsDiscipline(const VeriAmsDiscipline &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _id(Repoint(node._id, id_map)), _items(nullptr)
{
    // Done before the early return below, so that a discipline without items is linked to its new
    // identifier too. The link is the discipline one, not the module item.
    if (_id && _id != node._id) _id->SetDiscipline(this);
    if (!node._items) return;
    _items = new Array(node._items->Size() ? node._items->Size() : 1);
    for (unsigned i = 0; i < node._items->Size(); i++) {
        const VeriAmsDisciplineItem *item = static_cast<const VeriAmsDisciplineItem *>(node._items->At(i));
        _items->InsertLast(item ? item->Copy(id_map) : nullptr);
    }
}
VERI_COPY_ITEM(VeriAmsDiscipline)

VeriAmsNature::VeriAmsNature(const VeriAmsNature &node, VeriMapForCopy &id_map)
    : VeriModuleItem(node, id_map), _id(Repoint(node._id, id_map)), _parent(Name(node._parent, id_map)),
      _attributes(nullptr), _attribute_map(nullptr)
{
    // The same rule as for disciplines: only an identifier that is new is told the new nature.
    if (_id && _id != node._id) _id->SetNature(this);
    if (node._attributes) {
        _attributes = new Array(node._attributes->Size() ? node._attributes->Size() : 1);
        for (unsigned i = 0; i < node._attributes->Size(); i++) {
            const VeriAmsNatureAttr *a = static_cast<const VeriAmsNatureAttr *>(node._attributes->At(i));
            _attributes->InsertLast(a ? a->Copy(id_map) : nullptr);
        }
    }
    // The lookup map would refer to the old attributes if it were taken over, so it starts null
    // and is built again from the new array. This has to follow the loop above and also runs when
    // there are no attributes.
    RebuildAttributeMap();
}
VERI_COPY_ITEM(VeriAmsNature)

VeriAmsNatureAttr::VeriAmsNatureAttr(const VeriAmsNatureAttr &node, VeriMapForCopy &id_map)
    : VeriTreeNode(node, id_map), _name(Name(node._name, id_map)), _value(Expr(node._value, id_map))
{
}
VeriAmsNatureAttr *VeriAmsNatureAttr::Copy(VeriMapForCopy &id_map) const { return new VeriAmsNatureAttr(*this, id_map); }

VeriAmsRangeConstraint::VeriAmsRangeConstraint(const VeriAmsRangeConstraint &node, VeriMapForCopy &id_map)
    : VeriTreeNode(node, id_map), _low(Expr(node._low, id_map)), _high(Expr(node._high, id_map)), _flags(node._flags)
{
}
VeriAmsRangeConstraint *VeriAmsRangeConstraint::Copy(VeriMapForCopy &id_map) const
{
    return new VeriAmsRangeConstraint(*this, id_map);
}

// The base part only carries the tree node; the derived items add their content and override Copy
// to keep their own class.
VeriAmsDisciplineItem::VeriAmsDisciplineItem(const VeriAmsDisciplineItem &node, VeriMapForCopy &id_map)
    : VeriTreeNode(node, id_map)
{
}

VeriAmsNatureBinding::VeriAmsNatureBinding(const VeriAmsNatureBinding &node, VeriMapForCopy &id_map)
    : VeriAmsDisciplineItem(node, id_map), _keyword(Dup(node._keyword)), _nature(Name(node._nature, id_map))
{
}
VeriAmsDisciplineItem *VeriAmsNatureBinding::Copy(VeriMapForCopy &id_map) const
{
    return new VeriAmsNatureBinding(*this, id_map);
}

VeriAmsDomainBinding::VeriAmsDomainBinding(const VeriAmsDomainBinding &node, VeriMapForCopy &id_map)
    : VeriAmsDisciplineItem(node, id_map), _domain(node._domain)
{
}
VeriAmsDisciplineItem *VeriAmsDomainBinding::Copy(VeriMapForCopy &id_map) const
{
    return new VeriAmsDomainBinding(*this, id_map);
}

VeriAmsAttributeOverride::VeriAmsAttributeOverride(const VeriAmsAttributeOverride &node, VeriMapForCopy &id_map)
    : VeriAmsDisciplineItem(node, id_map), _name(Name(node._name, id_map)), _value(Expr(node._value, id_map))
{
}
VeriAmsDisciplineItem *VeriAmsAttributeOverride::Copy(VeriMapForCopy &id_map) const
{
    return new VeriAmsAttributeOverride(*this, id_map);
}

VeriAmsDisciplineAttr::VeriAmsDisciplineAttr(const VeriAmsDisciplineAttr &node, VeriMapForCopy &id_map)
    : VeriAmsDisciplineItem(node, id_map), _name(Name(node._name, id_map)), _value(Expr(node._value, id_map))
{
}
VeriAmsDisciplineItem *VeriAmsDisciplineAttr::Copy(VeriMapForCopy &id_map) const
{
    return new VeriAmsDisciplineAttr(*this, id_map);
}

VeriAmsConnectRuleItem::VeriAmsConnectRuleItem(const VeriAmsConnectRuleItem &node, VeriMapForCopy &id_map)
    : VeriTreeNode(node, id_map)
{
}

// Mode and directions are plain values. The module name, the parameter overrides and both
// disciplines are copied through the map, so they follow any of these that were copied along.
VeriAmsConnectInsertion::VeriAmsConnectInsertion(const VeriAmsConnectInsertion &node, VeriMapForCopy &id_map)
    : VeriAmsConnectRuleItem(node, id_map), _module_name(Name(node._module_name, id_map)), _mode(node._mode),
      _param_overrides(Exprs(node._param_overrides, id_map)), _first_discipline(Name(node._first_discipline, id_map)),
      _second_discipline(Name(node._second_discipline, id_map)), _first_direction(node._first_direction),
      _second_direction(node._second_direction)
{
}
VeriAmsConnectRuleItem *VeriAmsConnectInsertion::Copy(VeriMapForCopy &id_map) const
{
    return new VeriAmsConnectInsertion(*this, id_map);
}

// The list of disciplines and the one they resolve to are copied separately, as the resolved one
// need not be in the list.
VeriAmsConnectResolution::VeriAmsConnectResolution(const VeriAmsConnectResolution &node, VeriMapForCopy &id_map)
    : VeriAmsConnectRuleItem(node, id_map), _disciplines(Exprs(node._disciplines, id_map)),
      _resolved(Name(node._resolved, id_map))
{
}
VeriAmsConnectRuleItem *VeriAmsConnectResolution::Copy(VeriMapForCopy &id_map) const
{
    return new VeriAmsConnectResolution(*this, id_map);
}

// ---- Randsequence productions ----

VeriProduction::VeriProduction(const VeriProduction &node, VeriMapForCopy &id_map)
    : VeriTreeNode(node, id_map), _data_type(nullptr), _id(nullptr), _ports(nullptr), _rules(nullptr),
      _port_ids(nullptr), _scope(nullptr), _link(nullptr)
{
    _data_type = Type(node._data_type, id_map);
    _id = DeclaredId(node._id, id_map);
    // The scope precedes the ports and the rules, because code blocks and rule arguments may use
    // the formals declared in it.
    _scope = VeriScope::CopyScope(node._scope, id_map);
    _ports = Exprs(node._ports, id_map);
    if (node._rules) {
        _rules = new Array(node._rules->Size() ? node._rules->Size() : 1);
        for (unsigned i = 0; i < node._rules->Size(); i++) {
            const VeriProductionItem *rule = static_cast<const VeriProductionItem *>(node._rules->At(i));
            _rules->InsertLast(rule ? new VeriProductionItem(*rule, id_map) : nullptr);
        }
    }
    // Translated after the ports have been copied, in the order of the old list.
    _port_ids = VeriMapForCopy::TranslateIdArray(node._port_ids, id_map);
    VeriScope::CopyDeclarationDetails(_scope, node._scope, id_map);
    // Randsequence productions are not module items, so the new identifier is linked through
    // SetProduction.
    if (_id && _id != node._id) _id->SetProduction(this);
}

// The items of a rule can be nodes of different kinds, so they go through AnyNodes and not through
// one of the typed list helpers. Weight, join expression and code block are optional parts of the
// rule.
VeriProductionItem::VeriProductionItem(const VeriProductionItem &node, VeriMapForCopy &id_map)
    : VeriTreeNode(node, id_map), _is_rand_join(node._is_rand_join), _rand_join_expr(Expr(node._rand_join_expr, id_map)),
      _items(AnyNodes(node._items, id_map)), _weight(Expr(node._weight, id_map)), _code_block(Stmt(node._code_block, id_map))
{
}
