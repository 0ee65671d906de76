// The parser's declaration routines: names enter the present scope, with the rules for a
// second declaration of a name (port merge, implicit nets, wildcard-import withdrawal), and
// name references bound as they are read.
#include "veri_yacc.h"

#include "Array.h"
#include "Map.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriVisitor.h"
#include "veri_file.h"
#include "veri_lex.h"

namespace {

// The identifier already holding the name (of StringKeyHash hash) in the present scope,
// after the withdrawal of a name that only a wildcard import made visible (it is then hidden
// by the new declaration). *absent, when given, is set to 1 when the scope answers nothing
// for the name (VeriScope::DeclareAbsent).
VeriIdDef *FindClash(const char *name, unsigned hash, const VeriTreeNode *from, unsigned *absent)
{
    VeriScope *scope = veri_yacc::GetPresentScope();
    if (!scope || !name) return nullptr;
    veri_yacc::WithdrawImplicitImport(name, from);
    VeriIdDef *found = scope->FindLocalHashed(name, hash, from, nullptr);
    if (!found) {
        if (absent) *absent = 1;
        return nullptr;
    }
    // A name found only through an import is not a local declaration: it is hidden.
    if (found->GetDeclaringScope() != scope) return nullptr;
    return found;
}

// The names of an initial value are bound when its declaration is resolved, not while
// they are read; a name that a wildcard import answers is still recorded as imported now,
// as for a name read elsewhere, so that a later local declaration of it is reported.
class WildcardAnswers : public VeriVisitor {
public:
    explicit WildcardAnswers(VeriScope *scope) : _scope(scope) {}
    void VisitIdRef(VeriIdRef &node) override
    {
        if (!node.GetId() && node.GetName()) (void)_scope->Find(node.GetName(), &node);
    }
    // A called simple name may be a subprogram the scope declares later (subprogram names
    // bind to the whole scope): it is bound when the unit closes, importing nothing now.
    void VisitFunctionCall(VeriFunctionCall &node) override
    {
        VeriExpression *prefix = node.GetPrefix();
        if (prefix && !prefix->IsIdRef()) TraverseNode(prefix);
        TraverseArray(node.GetArguments());
    }
    // A simple name as key of an assignment pattern is mostly a member's name: not read.
    void VisitConcatItem(VeriConcatItem &node) override
    {
        VeriExpression *key = node.GetMemberLabel();
        if (key && !key->IsIdRef()) TraverseNode(key);
        TraverseNode(node.GetExpr());
    }

private:
    VeriScope *_scope;
};

void NoteWildcardAnswers(VeriExpression *init)
{
    VeriScope *scope = veri_yacc::GetPresentScope();
    if (!init || !scope) return;
    WildcardAnswers visitor(scope);
    init->Accept(visitor);
}

unsigned IsUnitScope(const VeriScope *scope)
{
    VeriIdDef *owner = scope ? scope->Owner() : nullptr;
    return owner && owner->IsModuleId() ? 1 : 0;
}

// The type keyword an earlier declaration gave the identifier: its own, else its data
// type's (a direction-only port has none, nor has one declared with dimensions only).
unsigned TypeKeyword(const VeriIdDef *id)
{
    if (id->GetType()) return id->GetType();
    const VeriDataType *type = id->GetDataType();
    return type ? type->GetType() : 0;
}

} // namespace

unsigned veri_yacc::WithdrawImplicitImport(const char *name, const VeriTreeNode *from)
{
    if (!name) return 0;
    Map *names = veri_file::TakeImplicitImport(from);
    if (!names) return 0;
    names->Remove(name);
    return 1;
}

VeriIdDef *veri_yacc::DeclareId(VeriIdDef *id)
{
    if (!id) return nullptr;
    VeriScope *scope = GetPresentScope();
    if (!scope) return id;
    VeriIdDef *existing = nullptr;
    if (scope->Declare(id, 0, &existing)) return id;
    if (existing && existing->IsGenVar() && id->IsGenVar() &&
        RuntimeVariables::GetInt("veri_ignore_duplicate_genvar_decl")) {
        id->Warning("genvar '%s' is already declared", id->Name());
        id->Warning("second declaration of '%s' is ignored", id->Name());
    } else {
        id->Error("'%s' is already declared", id->Name());
    }
    if (existing) existing->Info("previous declaration of '%s' is from here", existing->Name());
    delete id;
    return nullptr;
}

VeriIdDef *veri_yacc::DeclareBlockId(VeriIdDef *id)
{
    if (!id) return nullptr;
    VeriScope *scope = GetPresentScope();
    if (!scope) return id;
    VeriIdDef *existing = nullptr;
    if (scope->DeclareBlockId(id, 0, &existing)) return id;
    id->Error("'%s' is already declared", id->Name());
    if (existing) existing->Info("previous declaration of '%s' is from here", existing->Name());
    delete id;
    return nullptr;
}

VeriIdDef *veri_yacc::DeclareVariable(VeriIdDef *n, VeriExpression *init, unsigned port, const VeriTreeNode *from)
{
    if (!n) {
        delete init;
        return nullptr;
    }
    // The name's hash and whether the present scope answers anything for it serve the
    // declaration below as well.
    const unsigned hash = n->Name() ? VeriIdDef::NameHash(n) : 0;
    unsigned absent = 0;
    VeriIdDef *e = FindClash(n->Name(), hash, from, &absent);
    if (e) {
        unsigned merged = 0, refused = 0;
        VeriIdDef *result = e;
        if (!e->IsVar()) {
            n->Error("'%s' is already declared", n->Name());
            e->Info("previous declaration of '%s' is from here", e->Name());
            refused = 1;
            result = nullptr;
        } else if (e->IsImplicitlyDeclared()) {
            n->Warning("'%s' is already implicitly declared on line %d", n->Name(),
                       (int)LineFile::LineNumber(e->GetLinefile()));
            refused = 1;
        } else if (e->IsAnsiPort()) {
            if (port) n->Error("ANSI port '%s' cannot be redeclared", n->Name());
            else n->Warning("redeclaration of ANSI port '%s' is not allowed", n->Name());
            refused = 1;
        } else if (e->IsPort() && port) {
            n->Error("port '%s' is already defined", n->Name());
            refused = 1;
        } else if (port || !TypeKeyword(e)) {
            merged = 1;
        } else if (_in_struct_union) {
            n->Error("struct/union element '%s' is already declared", n->Name());
            n->Warning("second declaration of '%s' is ignored", n->Name());
            e->Info("'%s' is declared here", e->Name());
            refused = 1;
        } else if (VeriNode::IsAms() && !e->GetDiscipline()) {
            refused = 1;
        } else {
            n->Warning("data object '%s' is already declared", n->Name());
            e->Info("previous declaration of '%s' is from here", e->Name());
            n->Warning("second declaration of '%s' is ignored", n->Name());
            refused = 1;
        }
        // Unpacked dimensions on one side only.
        if (result && ((n->GetDimensions() != nullptr) != (e->GetDimensions() != nullptr)) &&
            (e->PackedDimensionCount() || e->DimensionCount()) && !(merged && !e->GetDimensions())) {
            if (VeriNode::IsAms()) {
                n->Warning("inconsistent dimensions in declaration; only allowing in AMS mode");
            } else {
                n->Error("inconsistent dimension in declaration");
                refused = 1;
                merged = 0;
            }
        }
        if (result && e->IsImplicitlyDeclared() && e->IsVar()) static_cast<VeriVariable *>(e)->ClearImplicitlyDeclared();
        if (result && (merged || e->IsAnsiPort())) {
            if (n->GetDimensions() && !e->GetDimensions()) {
                VeriRange *dims = n->GetDimensions();
                static_cast<VeriVariable *>(n)->ReleaseDimensions();
                e->SetDimensions(dims);
            }
            if (init && !e->GetInitialValue() && e->IsVar()) {
                static_cast<VeriVariable *>(e)->SetInitialValueField(init);
                init = nullptr;
            }
        }
        (void)refused;
        delete init;
        delete n;
        return result;
    }
    if (from) n->SetLinefile(from->GetLinefile());
    if (init && n->IsVar()) {
        static_cast<VeriVariable *>(n)->SetInitialValueField(init);
    } else {
        delete init;
        init = nullptr;
    }
    VeriScope *scope = GetPresentScope();
    VeriScope *port_scope = GetPortScope();
    if (port && n->GetNamedPortItem() && IsUnitScope(scope) && port_scope) {
        VeriIdDef *existing = nullptr;
        if (port_scope->Declare(n, 0, &existing)) {
            NoteWildcardAnswers(init);
            return n;
        }
        n->Error("explicitly declared port '%s' cannot be redeclared", n->Name());
        if (existing) existing->Info("previous declaration of '%s' is from here", existing->Name());
        delete n;
        return nullptr;
    }
    if (!scope) return n;
    // What is left to clash with is an imported name: an explicit import, or one a
    // wildcard import made visible by an earlier reference.
    VeriIdDef *existing = nullptr;
    if (!(absent ? scope->DeclareAbsent(n, hash, &existing) : scope->Declare(n, 0, &existing))) {
        n->Error("'%s' is already declared", n->Name());
        if (existing) existing->Info("previous declaration of '%s' is from here", existing->Name());
        delete n;
        return nullptr;
    }
    NoteWildcardAnswers(init);
    return n;
}

VeriIdDef *veri_yacc::DeclareVariableFromName(VeriName *name, VeriRange *dims, VeriExpression *init)
{
    if (!name) {
        delete dims;
        delete init;
        return nullptr;
    }
    char *text = TakeSimpleName(name);
    if (!text) {
        delete name;
        delete dims;
        delete init;
        return nullptr;
    }
    VeriIdDef *id;
    if ((_in_property_header && !_checker_output_port && !_local_port) || _in_ref_port)
        id = new VeriSeqPropertyFormal(text, dims);
    else
        id = new VeriVariable(text, dims);
    id->SetLinefile(name->GetLinefile());
    VeriIdDef *result = DeclareVariable(id, init, 1, name);
    delete name;
    return result;
}

VeriIdDef *veri_yacc::DeclareParamId(VeriName *name, VeriRange *dims, VeriExpression *init)
{
    if (!name) {
        delete dims;
        delete init;
        return nullptr;
    }
    if (name->IsHierarchicalName() || !name->GetName()) {
        name->ReportSyntaxErrorNearName();
        delete name;
        delete dims;
        delete init;
        return nullptr;
    }
    WithdrawImplicitImport(name->GetName(), name);
    VeriParamId *id = new VeriParamId(Strings::dup(name->GetName()));
    id->SetLinefile(name->GetLinefile());
    if (!DeclareId(id)) {
        delete dims;
        delete init;
        delete name;
        return nullptr;
    }
    if (dims) id->SetDimensions(dims);
    NoteWildcardAnswers(init);
    if (init) {
        VeriIdDef *ref = init->IsIdRef() ? init->GetId() : nullptr;
        if (ref && ref->IsTypeParam() && !ref->IsCovergroupType()) {
            VeriTypeRef *type = new VeriTypeRef(static_cast<VeriName *>(init), 0, nullptr);
            type->SetLinefile(init->GetLinefile());
            init = type;
        }
        id->SetInitialValueField(init);
    } else if (VeriNode::IsVerilog95() || VeriNode::IsVerilog2000() || VeriNode::IsSystemVerilog2005()) {
        id->Error("parameter initial value cannot be omitted in this mode of Verilog");
    } else {
        id->Warning("initial value of parameter '%s' is omitted", id->Name());
    }
    delete name;
    return id;
}

VeriIdDef *veri_yacc::DeclareTypeId(VeriName *name, VeriRange *dims)
{
    if (!name) {
        delete dims;
        return nullptr;
    }
    if (name->IsHierarchicalName() || !name->GetName()) {
        name->ReportSyntaxErrorNearName();
        delete name;
        delete dims;
        return nullptr;
    }
    VeriIdDef *e = FindClash(name->GetName(), name->GetName() ? StringKeyHash(name->GetName()) : 0, name, nullptr);
    if (e) {
        if (!(e->IsTypeParam() && !e->IsParam())) {
            name->Error("'%s' is already declared", name->GetName());
            e->Info("previous declaration of '%s' is from here", e->Name());
        }
        delete name;
        if (dims) e->SetDimensions(dims);
        return e;
    }
    VeriTypeId *id = new VeriTypeId(Strings::dup(name->GetName()), dims);
    id->SetLinefile(name->GetLinefile());
    delete name;
    VeriScope *scope = GetPresentScope();
    VeriIdDef *existing = nullptr;
    if (scope && !scope->Declare(id, 0, &existing)) {
        id->Error("'%s' is already declared", id->Name());
        if (existing) existing->Info("previous declaration of '%s' is from here", existing->Name());
        delete id;
        return nullptr;
    }
    return id;
}

char *veri_yacc::CopySimpleName(const VeriName *name)
{
    if (!name) return nullptr;
    if (name->IsHierarchicalName() || !name->GetName()) {
        name->ReportSyntaxErrorNearName();
        return nullptr;
    }
    return Strings::dup(name->GetName());
}

char *veri_yacc::TakeSimpleName(VeriName *name)
{
    if (name && name->IsIdRef())
        if (char *text = static_cast<VeriIdRef *>(name)->ReleaseOwnName()) return text;
    return CopySimpleName(name);
}

VeriName *veri_yacc::MakeIdRef(char *name, unsigned scanned)
{
    VeriIdRef *ref;
    if (VeriNode::IsSystemVerilog() && name && VeriNode::GetClassMethodId(name)) ref = new VeriBuiltInMethodName(name);
    else ref = new VeriIdRef(name);
    // The reference holds the text it was given, so its name is the text itself.
    VeriScope *scope = GetPresentScope();
    if (scope && _resolve_references && name) {
        VeriScope *from = scope;
        VeriIdDef *owner = scope->Owner();
        if ((_in_bins || (owner && owner->IsModportId())) && scope->Upper()) from = scope->Upper();
        // The scanner's hash of the token's text, when it made one, saves hashing it again.
        unsigned hash = 0;
        if (!(scanned && veri_lex::NameHashOf(name, &hash))) hash = StringKeyHash(name);
        unsigned keyed = 0;
        VeriIdDef *id = from->FindHashed(name, hash, ref, nullptr, &keyed);
        if (id && !id->IsModuleId()) ref->BindParsed(id, keyed);
    }
    return ref;
}

VeriExpression *veri_yacc::NameAsValue(VeriExpression *name, unsigned lvalue)
{
    if (!name || !_implicit_net_context || !_resolve_references) return name;
    if (name->GetId() || name->IsHierarchicalName() || !name->GetName()) return name;
    VeriScope *scope = GetPresentScope();
    (void)lvalue;
    unsigned net_type = veri_file::GetDefaultNetType();
    if (net_type == VERI_NONE) return name;
    VeriIdDef *net = name->DeclareImplicitNet(scope, net_type);
    if (net) {
        net->SetLinefile(name->GetLinefile());
        net->Info("undeclared symbol '%s', assumed default net type '%s'", net->Name(), VeriNode::PrintToken(net_type));
    }
    return name;
}

void veri_yacc::DeleteIds(Array *ids) { delete ids; }
