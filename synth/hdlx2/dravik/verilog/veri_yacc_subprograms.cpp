// Functions, tasks, their prototypes and DPI declarations, and their port lists for the
// parser's actions: the identifier and scope a subprogram name gets, the declaration nodes
// built at the end of a header or body, and the DPI legality checks.
#include "veri_yacc.h"

#include "Array.h"
#include "Map.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"
#include "veri_yacc_values.h"

// Turns a parsed subprogram name, header and body into a declaration node that owns its scope. The
// Begin methods save the present scope, let DeclareSubprogramId pick or create the identifier and
// open the subprogram's scope, and record both scopes in a region. Ports and statements are then
// parsed inside that scope, until the matching End method takes it back out of the region,
// restores the saved one and builds the node. Flags set in between tell the port actions whether
// they are in a header or a prototype, so each Begin needs its End. DPI imports wrap a finished
// prototype, while DPI exports open and close a scope in one step.
void VeriYaccRegionScopeTaken(void *region);
VeriScope *VeriYaccRegionScope(void *region);
VeriScope *VeriYaccRegionEnclosing(void *region);
void VeriYaccRegionSetEnclosing(void *region, VeriScope *scope);

namespace {

// Opens the subprogram's scope under the present one, owned by the identifier (or by none).
void OpenSubprogramScope(VeriIdDef *owner)
{
    veri_yacc::OpenScope(owner, 0, 0, 0);
}

// The identifier of the name in the present scope itself; a name only an import made visible
// does not count (the new declaration hides it).
VeriIdDef *FindHere(const char *name, const VeriTreeNode *from)
{
    VeriScope *scope = veri_yacc::GetPresentScope();
    if (!scope || !name) return nullptr;
    VeriIdDef *found = scope->FindLocal(name, from);
    if (!found || found->GetDeclaringScope() != scope) return nullptr;
    return found;
}

// A simple subprogram name: an earlier export or body may already hold the identifier. The
// name was read as a reference: a package item of the name only a wildcard import answered
// is hidden by the new declaration, not imported.
void DeclareSimpleSubprogramId(VeriName *name, unsigned task, unsigned dpi_export)
{
    // This copy is freed on the two paths that reuse an existing identifier; otherwise it goes to
    // the new identifier built at the end.
    char *text = Strings::dup(name->GetName());
    veri_yacc::WithdrawImplicitImport(text, name);
    VeriIdDef *existing = FindHere(text, name);
    // An identifier that is no task and has neither a function declaration nor a module item, such
    // as a plain variable, skips this block and is left to DeclareId below.
    if (existing && (existing->IsTask() || existing->GetFunctionDecl() || existing->GetModuleItem())) {
        // A kind mismatch is only reported. The paths below still run, so a scope is opened for
        // the subprogram in either case.
        if (task && !existing->IsTask() && existing->GetFunctionDecl())
            name->Error("'%s' is not a task", text);
        else if (!task && existing->IsTask())
            name->Error("'%s' is not a function", text);
        VeriModuleItem *item = existing->GetModuleItem();
        if (item && !dpi_export && item->IsDPIDecl() && item->GetDPIKind() == VERI_EXPORT) {
            // This body completes what an earlier export declared.
            if (VeriScope *scope = item->LocalScope()) scope->SetOwner(nullptr);
            // The body reuses the export's identifier, so references already bound to it stay
            // valid. The export's scope has just lost its owner because the scope opened here
            // takes the identifier over.
            name->SetReferencedVariable(existing);
            existing->SetLinefile(name->GetLinefile());
            OpenSubprogramScope(existing);
            Strings::free(text);
            return;
        }
        if (item && dpi_export && !item->IsDPIDecl() && (item->IsFunctionDecl() || item->IsTaskDecl())) {
            // The export names a subprogram declared before it.
            name->SetReferencedVariable(existing);
            // The identifier already belongs to the scope of the subprogram itself, so the export
            // gets a scope without owner. MakeDpiExport closes it right after this returns.
            OpenSubprogramScope(nullptr);
            // The signature is known here because the subprogram came first. In the opposite
            // order, export before body, CheckSubprogramBody makes the same check once the body
            // has been read.
            veri_yacc::CheckDpiSubprogram(item->GetPortDecls(), item->GetDataType(), 1, 0);
            // Ports declared in the body (no port list in the header) are judged one by one.
            if (!item->GetPortDecls()) veri_yacc::CheckDpiFormalTypes(item->GetPorts(), 1);
            Strings::free(text);
            return;
        }
    }
    VeriScope *present = veri_yacc::GetPresentScope();
    VeriIdDef *owner = present ? present->Owner() : nullptr;
    VeriIdDef *id;
    // The modport test comes first: inside a modport, tasks and functions alike get a prototype
    // identifier, whatever the other flags say.
    if (owner && owner->IsModportId()) id = new VeriPrototypeId(text);
    else if (task && veri_yacc::_in_extern_prototype) id = new VeriExternForkjoinTaskId(text);
    else if (task) id = new VeriTaskId(text);
    else id = new VeriFunctionId(text);
    id->SetLinefile(name->GetLinefile());
    // The result of DeclareId replaces the identifier built above and can be null, as
    // MakeDotPattern also allows for. The name and the scope's owner then follow that result.
    id = veri_yacc::DeclareId(id);
    name->SetReferencedVariable(id);
    OpenSubprogramScope(id);
}

// A dotted name a.f declares the identifier named "a f".
void DeclareDottedSubprogramId(VeriName *name, unsigned task)
{
    VeriExpression *prefix = name->GetPrefix();
    VeriIdDef *id = nullptr;
    // Exactly one prefix is accepted: a.f passes, while a.b.f is refused because its prefix a.b is
    // itself hierarchical.
    if (!prefix || prefix->IsHierarchicalName() || !prefix->GetName() || !name->GetSuffix()) {
        name->ReportSyntaxErrorNearName();
    } else {
        char *text = Strings::concat(prefix->GetName(), " ", name->GetSuffix());
        id = task ? static_cast<VeriIdDef *>(new VeriTaskId(text)) : new VeriFunctionId(text);
        id->SetLinefile(name->GetLinefile());
        id = veri_yacc::DeclareId(id);
    }
    name->SetReferencedVariable(id);
    // A scope is opened for a refused name too, with no owner. The code that ends the subprogram
    // closes one scope regardless and would otherwise close the enclosing one.
    OpenSubprogramScope(id);
}

// C::m: the identifier of the extern prototype of m in class C; the body's scope hangs
// under the class's scope. outer::inner::m names the prototype in the class nested in outer.
void DeclareClassMethodId(VeriName *name, unsigned task)
{
    const char *kind = task ? "task" : "function";
    const char *method = name->GetSuffix();
    VeriIdDef *id = nullptr;
    VeriScope *class_scope = nullptr;
    unsigned depth = 0;
    // The walk starts at the prefix next to the method name and goes outward. A continue tries the
    // next outer prefix after a failed lookup, and a break ends the search. If no prefix yields an
    // extern prototype, id stays null and the body is parsed into a scope without owner. The depth
    // limit bounds the walk.
    for (VeriExpression *prefix = name->GetPrefix(); prefix && method && depth < 10000;
         prefix = prefix->GetPrefix(), depth++) {
        if (prefix->IsHierarchicalName() && !prefix->IsScopeName()) {
            prefix->ReportSyntaxErrorNearName();
            break;
        }
        const char *prefix_name = prefix->GetName() ? prefix->GetName() : "";
        VeriScope *present = veri_yacc::GetPresentScope();
        VeriIdDef *cls = present ? present->FindLocal(prefix_name, prefix) : nullptr;
        // A prefix that is itself a scope name, such as outer::inner, may name a class that is not
        // visible from the present scope, so it is resolved link by link from the outermost class.
        if (!cls && prefix->IsScopeName()) cls = veri_yacc::NestedClass(prefix);
        if (!cls) {
            // Last resort is the identifier the reference already holds. Such a class exists but
            // is not in the present scope, so the placement error is given and the method is still
            // looked up in it.
            cls = prefix->GetId();
            // Class declarations do not declare their names yet: a method of a class that
            // is not known is parsed into a scope without owner, without a message.
            if (!cls) continue;
            prefix->Error("out-of-block %s declaration '%s' must be in the same scope as the class '%s'", kind,
                          method, cls->Name() ? cls->Name() : "");
        }
        if (!cls->IsClassOrInterfaceType()) {
            prefix->Error("'%s' is not a type", prefix_name);
            continue;
        }
        VeriScope *scope = cls->ScopeOfDeclaredItem();
        VeriIdDef *found = scope ? scope->FindLocal(method, name) : nullptr;
        if (!found) {
            name->Error("'%s' is not declared", method);
            name->SetReferencedVariable(nullptr);
            continue;
        }
        if (task && !found->IsTask()) {
            name->Error("'%s' is not a task", method);
            name->SetReferencedVariable(nullptr);
            continue;
        }
        if (!task && found->IsTask()) {
            prefix->Error("'%s' is not a function", method);
            name->SetReferencedVariable(nullptr);
            continue;
        }
        VeriModuleItem *item = found->GetModuleItem();
        // Only an extern prototype can be completed outside its class; for other members the name
        // counts as already declared. The prototype's scope gives up its owner because the body's
        // scope, opened below, receives the same identifier.
        if (item && item->GetQualifier(VERI_EXTERN)) {
            if (VeriScope *old = found->ScopeOfDeclaredItem()) old->SetOwner(nullptr);
            prefix->SetReferencedVariable(cls);
            id = found;
            class_scope = scope;
        } else {
            name->Error("'%s' is already declared", method);
            found->Info("previous declaration of '%s' is from here", found->Name() ? found->Name() : "");
            name->SetReferencedVariable(nullptr);
        }
        break;
    }
    name->SetReferencedVariable(id);
    OpenSubprogramScope(id);
    // After this, the body scope's upper scope is the class, not the scope in which the body is
    // written. Following Upper() therefore does not lead back there, which is why the Begin
    // methods save the enclosing scope separately.
    if (id && class_scope) veri_yacc::GetPresentScope()->SetUpper(class_scope);
}

// The scope of a finished header or body: handed to its node; the scope present before the
// name is present again.
VeriScope *TakeSubprogramScope(void *region)
{
    // Both scopes are read before the region is closed, and the subprogram's scope is marked as
    // taken first because the caller's node receives it. The present scope is set last, so it
    // overrides whatever closing the region left.
    VeriScope *scope = VeriYaccRegionScope(region);
    VeriScope *enclosing = VeriYaccRegionEnclosing(region);
    VeriYaccRegionScopeTaken(region);
    veri_yacc::CloseRegion(region);
    if (scope) veri_yacc::ApplyPendingAttributePragmas(scope, 0);
    veri_yacc::SetPresentScope(enclosing);
    return scope;
}

// The token of a built-in type a DPI return value may have.
unsigned IsDpiReturnToken(unsigned token)
{
    // Token 0, which the caller passes when there is no built-in base type, falls to the default
    // and is refused. VERI_VOID is not in the list because the caller handles it beforehand.
    switch (token) {
    case VERI_REAL: case VERI_STRING: case VERI_TYPE: case VERI_BIT: case VERI_BYTE: case VERI_INT:
    case VERI_LOGIC: case VERI_LONGINT: case VERI_SHORTINT: case VERI_SHORTREAL: case VERI_CHANDLE:
        return 1;
    default: return 0;
    }
}

// The built-in type a DPI return value stands for: an enumeration for its base type, then a
// packed array for its element type, one level each; null when that is not a built-in type
// (an unpacked array, a structure, a class, an unknown name).
const VeriTypeInfo *DpiReturnBase(const VeriTypeInfo *type)
{
    // The order matters: an enumeration whose base is a packed array is reduced to that base first
    // and then to the array's element. The result points to a type reached from the argument, so
    // it must not be used once that is deleted.
    if (type && type->IsEnumType()) type = type->GetEnumBaseType();
    if (type && type->IsPackedArrayType()) type = type->GetElementType();
    return type && type->IsBuiltInType() ? type : nullptr;
}

} // namespace

// For a name that is not null, every path leaves a newly opened scope present, even after an
// error, and the caller must close it. A null name opens nothing.
void veri_yacc::DeclareSubprogramId(VeriName *name, unsigned task, unsigned dpi_export)
{
    if (!name) return;
    if (!name->IsHierarchicalName()) DeclareSimpleSubprogramId(name, task, dpi_export);
    else if (!name->IsScopeName()) DeclareDottedSubprogramId(name, task);
    else DeclareClassMethodId(name, task);
}

void veri_yacc::CheckSubprogramBody(VeriName *name, VeriScope *scope, Array *ports, Array * /*items*/,
                                    VeriDataType *return_type)
{
    // This runs before the body's node is built, so a module item found on the identifier comes
    // from an earlier export or prototype. A name declared for the first time has none and needs
    // no check.
    VeriIdDef *id = name ? name->GetId() : nullptr;
    VeriModuleItem *prototype = id ? id->GetModuleItem() : nullptr;
    if (!scope || !prototype) return;
    if (prototype->IsDPIDecl() && prototype->GetDPIKind() == VERI_EXPORT) {
        // The export was read before the ports and return type were known, so its DPI check is
        // made now against those of the body.
        CheckDpiSubprogram(ports, return_type, 1, 0);
        return;
    }
    // The body's own declaration sets the type anew.
    id->ResetDataType();
}

VeriIdDef *veri_yacc::NestedClass(VeriExpression *prefix)
{
    // The chain is collected from the inside out and resolved from the outside in. For a::b::c it
    // holds c, b, a; then a is looked up in the present scope, b in the scope of a and c in the
    // scope of b.
    Array chain(2);
    VeriExpression *p = prefix;
    for (; p && chain.Size() < 64; p = p->GetPrefix()) chain.InsertLast(p);
    if (p) return nullptr;  // deeper than any nesting of classes written
    VeriScope *scope = GetPresentScope();
    VeriIdDef *cls = nullptr;
    // The index is compared before it is decremented, so the unsigned counter visits Size() - 1
    // down to 0 without wrapping in the body.
    for (unsigned i = chain.Size(); i-- > 0 && scope;) {
        VeriExpression *link = static_cast<VeriExpression *>(chain.At(i));
        cls = link->GetName() ? scope->FindLocal(link->GetName(), link) : nullptr;
        if (!cls || !cls->IsClassOrInterfaceType()) return nullptr;
        // Only the outer links are bound here. The innermost, at index 0, is left to
        // DeclareClassMethodId, which binds it once the method's extern prototype is found.
        if (i) link->SetReferencedVariable(cls);
        scope = cls->ScopeOfDeclaredItem();
    }
    return cls;
}

unsigned veri_yacc::MoveNestedClassMethod(VeriModuleItem *decl)
{
    // Returns 1 when the declaration now sits in the outer class's item list; the caller must then
    // drop its own pointer, or the node would be listed twice. With 0 the declaration is unchanged
    // and stays with the caller.
    VeriName *name = decl ? decl->GetSubprogramName() : nullptr;
    if (!name || !name->IsScopeName()) return 0;
    VeriExpression *inner = name->GetPrefix();
    VeriIdDef *inner_class = inner ? inner->GetId() : nullptr;
    // `c#(P)::m` names the parameterised class c itself (a scope name without a suffix), no
    // class nested in another.
    if (!inner_class || !inner->IsScopeName() || !inner->GetSuffix()) return 0;
    VeriExpression *outer = inner->GetPrefix();
    // Both class identifiers come from the name lookup done at the start of the subprogram. If
    // either was not resolved, the declaration stays where it was written.
    VeriIdDef *outer_class = outer ? outer->GetId() : nullptr;
    VeriModuleItem *container = outer_class ? outer_class->GetModuleItem() : nullptr;
    if (!container || !container->IsClass() || !container->GetItems()) return 0;
    // The name loses its outermost class: outer::inner::m becomes inner::m, which is the right
    // form once the declaration is an item of outer.
    VeriIdRef *ref = new VeriIdRef(inner_class);
    ref->SetLinefile(inner->GetLinefile());
    name->SetPrefix(ref);
    container->GetItems()->InsertLast(decl);
    name->Info("moving out-of-block method '%s' to container class '%s'", name->GetSuffix() ? name->GetSuffix() : "",
               outer_class->Name() ? outer_class->Name() : "");
    return 1;
}

void veri_yacc::CheckDpiFormalTypes(const Array *ids, unsigned export_flag)
{
    for (unsigned i = 0; ids && i < ids->Size(); i++) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(ids->At(i));
        VeriTypeInfo *type = id ? id->CreateTypeInfo() : nullptr;
        if (type) type->CheckFormalArgumentType(id, export_flag);
        // CreateTypeInfo gives a new object for each port, which is deleted after the check;
        // deleting null is harmless.
        delete type;
    }
}

void veri_yacc::CheckDpiSubprogram(Array *ports, VeriDataType *return_type, unsigned export_flag, unsigned pure)
{
    // A null return type, as for tasks and functions with an implicit type, skips this part and
    // only the ports are checked.
    if (return_type) {
        VeriTypeInfo *type = return_type->CreateTypeInfo(nullptr);
        const VeriTypeInfo *base = DpiReturnBase(type);
        // A structure has no built-in base, so its token is 0 and the error below is given. A void
        // return passes silently unless the function is also declared pure.
        const unsigned token = base ? base->Type() : 0;
        if (token == VERI_VOID) {
            if (pure) return_type->Warning("only non-void DPI functions can be specified as pure");
        } else if (!IsDpiReturnToken(token)) {
            return_type->Error("illegal DPI function return value detected");
        }
        // The type is deleted only here because base may point into it.
        delete type;
    }
    for (unsigned i = 0; ports && i < ports->Size(); i++) {
        VeriExpression *port = static_cast<VeriExpression *>(ports->At(i));
        VeriAnsiPortDecl *decl = port && port->IsAnsiPortDecl() ? port->AsAnsiPortDecl() : nullptr;
        // Entries that are no ANSI declarations carry no direction or type to judge and are
        // skipped.
        if (!decl) continue;
        unsigned dir = decl->GetDir();
        if (dir == VERI_REF) decl->Error("ref mode is not a legal mode for a DPI argument");
        else if (pure && (dir == VERI_OUTPUT || dir == VERI_INOUT))
            decl->Warning("output/inout argument cannot be specified in a pure DPI function");
        CheckDpiFormalTypes(decl->GetIds(), export_flag);
    }
}

// ---- Function and task declarations ----

void *veri_yacc::BeginSubprogram(VeriExpression *name, unsigned task)
{
    // Saved before the name is declared, since DeclareSubprogramId leaves the subprogram's own
    // scope present. The region is opened afterwards and has to be told the real enclosing scope.
    VeriScope *enclosing = GetPresentScope();
    DeclareSubprogramId(static_cast<VeriName *>(name), task, 0);
    _in_subprogram_header = 1;
    void *region = OpenRegion(GetPresentScope(), 0);
    VeriYaccRegionSetEnclosing(region, enclosing);
    return region;
}

VeriDataType *veri_yacc::MakeReturnType(unsigned signing, VeriRange *dims)
{
    // Null stands for a return type that was not written at all. With only a sign or a range, the
    // type is built with token 0 because no keyword was given.
    if (!signing && !dims) return nullptr;
    return new VeriDataType(0, signing, dims);
}

VeriDataType *veri_yacc::MakeNamedType(VeriExpression *name, Array *params, unsigned signing, VeriRange *dims,
                                       unsigned is_virtual)
{
    VeriName *type_name = static_cast<VeriName *>(name);
    // The parameter list is either handed to the scope name made from the type name or deleted
    // here when there is no name. The dimensions are likewise deleted when no type can be built,
    // so the caller keeps neither.
    if (params) {
        if (type_name) {
            type_name = type_name->CreateScopeName(params);
        } else {
            VeriParserEngine::DeleteNodeArray(params);
        }
    }
    if (!type_name) {
        delete dims;
        return nullptr;
    }
    VeriTypeRef *type = new VeriTypeRef(type_name, signing, dims);
    if (is_virtual) type->SetVirtualInterface();
    return type;
}

VeriModuleItem *veri_yacc::EndFunctionDecl(void *region, unsigned lifetime, unsigned signing, unsigned form,
                                           VeriDataType *return_type, VeriExpression *name, Map *pragmas1,
                                           Array *ports, Map *pragmas2, Array *items, Array *stmts)
{
    _in_subprogram_header = 0;
    VeriScope *scope = TakeSubprogramScope(region);
    VeriName *subprogram_name = static_cast<VeriName *>(name);
    CheckSubprogramBody(subprogram_name, scope, ports, items, return_type);
    // Worked out before the type is handed to the declaration node, as the sign checks below need
    // it after that.
    unsigned is_void = return_type && return_type->GetTypeKeyword() == VERI_VOID;
    if (form == 1 && signing && is_void) return_type->SetSigning(signing);
    VeriModuleItem *decl =
        new VeriFunctionDecl(lifetime, return_type, subprogram_name, ports, items, stmts, scope, 0);
    AddPragmas(decl, pragmas1);
    AddPragmas(decl, pragmas2);
    if (MoveNestedClassMethod(decl)) decl = nullptr;
    // With form 1, a sign on a void function was put on the type above and is accepted, while on
    // another return type it is an error. With form 2 a sign is always an error. If the
    // declaration was moved, a temporary node carries the message.
    if (signing && ((form == 1 && !is_void) || form == 2)) {
        if (decl) {
            decl->Error("illegal %s qualifier specified for function declaration", VeriNode::PrintToken(signing));
        } else {
            VeriTreeNode here;
            here.Error("illegal %s qualifier specified for function declaration", VeriNode::PrintToken(signing));
        }
    }
    return decl;
}

VeriModuleItem *veri_yacc::EndTaskDecl(void *region, unsigned lifetime, VeriExpression *name, Map *pragmas1,
                                       Array *ports, Map *pragmas2, Array *items, Array *stmts)
{
    _in_subprogram_header = 0;
    VeriScope *scope = TakeSubprogramScope(region);
    VeriName *subprogram_name = static_cast<VeriName *>(name);
    // A task has no return type, so null is passed and only its ports are checked against an
    // earlier export.
    CheckSubprogramBody(subprogram_name, scope, ports, items, nullptr);
    VeriModuleItem *decl = new VeriTaskDecl(lifetime, subprogram_name, ports, items, stmts, scope);
    AddPragmas(decl, pragmas1);
    AddPragmas(decl, pragmas2);
    // Null tells the caller that the task is already in its container class and must not be added
    // again.
    if (MoveNestedClassMethod(decl)) decl = nullptr;
    return decl;
}

VeriModuleItem *veri_yacc::ApplyLifetime(unsigned lifetime, VeriModuleItem *decl)
{
    // A lifetime of zero means none was written. Otherwise it is warned about but still applied,
    // and automatic is also marked on the identifier so that both agree.
    if (!lifetime || !decl) return decl;
    decl->Warning("%s is not allowed here", VeriNode::PrintToken(lifetime));
    decl->SetLifetime(lifetime);
    if (lifetime == VERI_AUTOMATIC)
        if (VeriIdDef *id = decl->GetId()) id->SetAutomatic();
    return decl;
}

VeriModuleItem *veri_yacc::MakeFunctionItemDecl(VeriModuleItem *item, Array *attributes, Array *pre_comments,
                                                Array *comments)
{
    // The attributes go to the item or are deleted when there is none, so the caller gives them up
    // either way.
    if (attributes && item) item->AddAttributeInstances(attributes, 0);
    else DeleteAttributeInstances(attributes);
    if (attributes) StampLineInStartingMode(item, nullptr);
    AddCommentsBefore(item, pre_comments);
    AddTrailingComments(item, comments);
    return item;
}

// ---- Prototypes ----

void *veri_yacc::BeginPrototype(VeriExpression *name, unsigned task)
{
    VeriScope *enclosing = GetPresentScope();
    DeclareSubprogramId(static_cast<VeriName *>(name), task, 0);
    // While this flag is set, MakeTfPort accepts ports without a name, as in a prototype f(int,
    // int). The End methods for prototypes clear it. Modport subprograms written by name come
    // through here as well.
    _in_prototype_ports = 1;
    void *region = OpenRegion(GetPresentScope(), 0);
    VeriYaccRegionSetEnclosing(region, enclosing);
    return region;
}

VeriModuleItem *veri_yacc::EndFunctionPrototype(void *region, unsigned lifetime, VeriDataType *return_type,
                                                VeriExpression *name, Array *ports)
{
    _in_prototype_ports = 0;
    VeriScope *scope = TakeSubprogramScope(region);
    // A prototype has null items and statements. It goes through neither the check against an
    // earlier export nor the move into a container class.
    return new VeriFunctionDecl(lifetime, return_type, static_cast<VeriName *>(name), ports, nullptr, nullptr, scope,
                                0);
}

VeriModuleItem *veri_yacc::EndTaskPrototype(void *region, unsigned lifetime, VeriExpression *name, Array *ports)
{
    _in_prototype_ports = 0;
    VeriScope *scope = TakeSubprogramScope(region);
    return new VeriTaskDecl(lifetime, static_cast<VeriName *>(name), ports, nullptr, nullptr, scope);
}

// ---- DPI ----

VeriModuleItem *veri_yacc::MakeDpiImport(unsigned task, char *spec_string, unsigned property, char *c_name,
                                         VeriModuleItem *prototype)
{
    VeriModuleItem *decl = nullptr;
    if (task && property == VERI_PURE) {
        VeriTreeNode here;
        here.Warning("illegal DPI task import property 'pure'");
    }
    // The prototype must be of the kind the import names. On a mismatch it is deleted and the
    // import yields null.
    if (prototype && task && prototype->IsTaskDecl()) {
        decl = new VeriDPITaskDecl(VERI_IMPORT, spec_string, property, c_name, static_cast<VeriTaskDecl *>(prototype));
    } else if (prototype && !task && prototype->IsFunctionDecl()) {
        decl = new VeriDPIFunctionDecl(VERI_IMPORT, spec_string, property, c_name,
                                       static_cast<VeriFunctionDecl *>(prototype));
        // The export flag is 0 for an import, and only the pure property turns on the checks for
        // void returns and output arguments.
        CheckDpiSubprogram(decl->GetPortDecls(), decl->GetDataType(), 0, property == VERI_PURE);
    } else {
        delete prototype;
    }
    // Both strings are freed here whether or not a node was built, so the caller must not use them
    // afterwards.
    Strings::free(spec_string);
    Strings::free(c_name);
    return decl;
}

VeriModuleItem *veri_yacc::MakeDpiExport(unsigned task, char *spec_string, char *c_name, VeriExpression *name)
{
    VeriName *subprogram_name = static_cast<VeriName *>(name);
    VeriModuleItem *decl = nullptr;
    if (subprogram_name) {
        DeclareSubprogramId(subprogram_name, task, 1);
        // DeclareSubprogramId has just opened this scope. It is closed at once, as an export has
        // no ports or body of its own to parse, and goes to the declaration node.
        VeriScope *scope = CloseScope(0);
        if (task) decl = new VeriDPITaskDecl(VERI_EXPORT, spec_string, 0, c_name, subprogram_name, scope);
        else decl = new VeriDPIFunctionDecl(VERI_EXPORT, spec_string, 0, c_name, subprogram_name, scope);
    }
    Strings::free(spec_string);
    Strings::free(c_name);
    return decl;
}

// ---- Labels ----

char *veri_yacc::ClosingLabel(char *label)
{
    // The label is returned in either case; outside SystemVerilog it only draws a warning.
    if (label && !VeriNode::IsSystemVerilog()) {
        VeriTreeNode here;
        here.Warning("closing label :%s is only allowed in SystemVerilog mode", label);
    }
    return label;
}

// ---- Subprogram port lists ----

Array *veri_yacc::ContinuePortDecl(Array *decls, VeriIdDef *id)
{
    // A further name shares the declaration before it: in "input int a, b" the identifier b is
    // added to the declaration that holds a, with its direction and type.
    VeriAnsiPortDecl *last = LastAnsiDecl(decls);
    if (!id || !last) return decls;
    unsigned dir = last->GetDir();
    if (!id->IsSeqPropertyFormal() && (dir == VERI_REF || dir == VERI_CONST)) {
        // A port of a ref declaration is a formal, not a variable.
        VeriSeqPropertyFormal *formal = new VeriSeqPropertyFormal(Strings::dup(id->Name()), nullptr);
        // Type and line are copied while the old identifier still exists, since it is deleted
        // below.
        formal->SetDataType(id->GetEffectiveDataType());
        formal->SetLinefile(id->GetLinefile());
        VeriScope *scope = GetPresentScope();
        // The variable must leave the scope before the formal of the same name can be declared. If
        // it was not declared in this scope, it is kept as the port and the formal is discarded.
        // If the formal is refused, no port is added.
        if (scope && scope->Undeclare(id)) {
            delete id;
            if (!scope->Declare(formal)) {
                delete formal;
                formal = nullptr;
            }
            id = formal;
        } else {
            delete formal;
        }
    }
    if (id) last->AddPortId(id);
    return decls;
}

VeriExpression *veri_yacc::MakeTfPort(unsigned dir, unsigned var, VeriDataType *type, VeriIdDef *id)
{
    VeriAnsiPortDecl *decl = new VeriAnsiPortDecl(dir, type, id);
    if (var) decl->SetKind(VERI_VAR);
    // The declaration is returned even after this error, so the port keeps its position in the
    // list.
    if (!id && !_in_prototype_ports) decl->Error("cannot omit port identifier for this declaration");
    return decl;
}

Array *veri_yacc::JoinPortLists(Array *ids, Array *decls)
{
    Array *list = new Array(2);
    // The leading bare names share one declaration with direction 0 and no type. Names a and b
    // followed by two full declarations give a list of three entries.
    if (ids) list->InsertLast(new VeriAnsiPortDecl(0, nullptr, ids));
    for (unsigned i = 0; decls && i < decls->Size(); i++) list->InsertLast(decls->At(i));
    // Only the array is deleted; its elements now belong to the new list. The result is never
    // null, though it may be empty.
    delete decls;
    return list;
}

VeriDataType *veri_yacc::SignedType(VeriDataType *type, unsigned signing)
{
    if (type && signing) type->SetSigning(signing);
    return type;
}

// ---- Property, sequence and checker port lists ----

Array *veri_yacc::AddPsPortDecl(Array *decls, VeriExpression *decl, Array *attributes, unsigned local,
                                const VeriParseLocation *attribute_location)
{
    if (decl && attributes) {
        decl->AddAttributeInstances(attributes, 0);
        StampLineInStartingMode(decl, attribute_location);
    } else {
        DeleteAttributeInstances(attributes);
    }
    if (decl && local) decl->SetLocal();
    // Overwritten on each call, so it describes only the declaration just before. DeclarePsPort
    // reads it for a name that continues that declaration.
    _local_port_carry = local ? 1 : 0;
    if (!decls) decls = new Array(2);
    if (decl) decls->InsertLast(decl);
    return decls;
}

void veri_yacc::NotePsDirection(unsigned dir)
{
    // Any direction other than output ends the output state. An output sets it only when the
    // present scope belongs to a checker; elsewhere the flag is left as it was.
    if (dir != VERI_OUTPUT) {
        _checker_output_port = 0;
        return;
    }
    VeriScope *scope = GetPresentScope();
    VeriIdDef *owner = scope ? scope->Owner() : nullptr;
    if (owner && owner->GetClassId() == ID_VeriCheckerId) _checker_output_port = 1;
}

VeriIdDef *veri_yacc::DeclarePsPort(VeriExpression *name, VeriRange *dims, VeriExpression *init, unsigned continued)
{
    // A name continuing a local declaration is a local variable too.
    if (continued && _local_port_carry) _local_port = 1;
    VeriIdDef *id = DeclareVariableFromName(static_cast<VeriName *>(name), dims, init);
    // For "local int a, b", the carry left by a sets the flag while b is declared, and it is
    // cleared here so that it does not reach the next port. For a name that starts a declaration
    // the flag is not touched.
    if (continued) _local_port = 0;
    return id;
}
