// Module items, declarations, instantiations, generate constructs and statements for the
// parser's actions.
#include "veri_yacc.h"

#include "Array.h"
#include "Map.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "veri_file.h"
#include "veri_lex.h"
#include "veri_yacc_values.h"

void VeriYaccRegionScopeTaken(void *region);
VeriScope *VeriYaccRegionScope(void *region);

// ---- Items ----

VeriModuleItem *veri_yacc::WrapItem(VeriModuleItem *item, Array *attributes, Array *pre_comments, Map *pragmas,
                                    Array *comments, char *closing_label)
{
    // This runs before the null test, so lists left by an item that came to nothing are reported
    // as well and do not carry over to the next item.
    ReportUnclaimedLoopVariables(1);
    _in_extern_prototype = 0;
    if (!item) {
        DeleteAttributeInstances(attributes);
        AddComments(nullptr, pre_comments);
        if (pragmas) VeriParserEngine::DeletePragmaMap(pragmas);
        AddTrailingComments(nullptr, comments);
        Strings::free(closing_label);
        return nullptr;
    }
    if (attributes) {
        item->AddAttributeInstances(attributes, 0);
        StampLineInStartingMode(item, nullptr);
    }
    AddCommentsBefore(item, pre_comments);
    AddPragmas(item, pragmas);
    AddTrailingComments(item, comments);
    if (closing_label) {
        item->CheckClosingLabel(closing_label, nullptr);
        StampLineInEndingMode(item, nullptr);
    }
    return item;
}

VeriModuleItem *veri_yacc::MakeNullItem(Array *attributes, unsigned warn)
{
    VeriStatement *stmt = new VeriNullStatement();
    if (attributes) {
        stmt->AddAttributeInstances(attributes, 0);
        StampLineInStartingMode(stmt, nullptr);
    }
    // The semicolon is kept as a null statement in every dialect; only the warning depends on the
    // mode.
    if (warn && !VeriNode::IsSystemVerilog()) {
        VeriTreeNode here;
        here.Warning("extra semicolon is not allowed here in this dialect; use SystemVerilog mode instead");
    }
    return stmt;
}

VeriModuleItem *veri_yacc::MakeElaborationTask(VeriStatement *stmt)
{
    if (!stmt) return nullptr;
    // $error, $fatal, $info and $warning run at elaboration from SystemVerilog 2009 on. Other
    // system tasks among the items (the $attribute of older designs) are kept as they are.
    const VeriSystemTaskEnable *task =
        stmt->GetClassId() == ID_VeriSystemTaskEnable ? static_cast<const VeriSystemTaskEnable *>(stmt) : nullptr;
    // Any other class of statement gives code 0, which matches none of the four codes below, so it
    // is marked as an elaboration task without a warning.
    const unsigned code = task ? task->GetFunctionType() : 0;
    const unsigned elaboration = code == 1208 || code == 1210 || code == 1214 || code == 1231;
    if (elaboration && !VeriNode::IsSystemVerilog2009OrLater())
        VeriTreeNode(GetPresentLinefile()).Warning("illegal elaboration system task %s", VeriNode::PrintToken(code));
    stmt->SetElaborationTask();
    return stmt;
}

VeriModuleItem *veri_yacc::CheckCheckerParameter(VeriModuleItem *decl)
{
    if (!decl) return decl;
    // Both branches only report. The declaration is returned either way, so the checker's later
    // references to the parameter can still find it in the tree.
    if (!RuntimeVariables::GetInt("veri_allow_parameter_in_checker")) {
        decl->Error("checker cannot have parameter declarations");
    } else {
        const VeriDataType *type = decl->GetDataType();
        if (type && type->GetTypeKeyword() == VERI_TYPE) decl->Error("type parameter is not allowed inside checker");
    }
    return decl;
}

VeriModuleItem *veri_yacc::CheckProgramAlias(VeriModuleItem *alias)
{
    if (alias) alias->Warning("alias declaration cannot be inside a program");
    return alias;
}

VeriModuleItem *veri_yacc::MakeAnalogInitial(VeriStatement *stmt)
{
    VeriInitialConstruct *block = new VeriInitialConstruct(stmt);
    block->SetAnalog();
    return block;
}

// ---- Operator overloads and extern subprograms of interfaces ----

VeriIdDef *veri_yacc::DeclareOperatorId(VeriIdDef *id)
{
    VeriScope *scope = GetPresentScope();
    if (scope && id) scope->Declare(id, 1);
    return id;
}

VeriModuleItem *veri_yacc::MakeOperatorBinding(VeriIdDef *oper, VeriDataType *return_type, VeriExpression *name,
                                               Array *formal_types)
{
    return new VeriOperatorBinding(oper, return_type, static_cast<VeriName *>(name), formal_types);
}

void veri_yacc::BeginExternSubprogram() { _in_extern_prototype = 1; }

VeriModuleItem *veri_yacc::EndExternSubprogram(VeriModuleItem *prototype, unsigned forkjoin)
{
    // This ends the state that BeginExternSubprogram started. WrapItem clears the flag too, which
    // covers a prototype that never got this far.
    _in_extern_prototype = 0;
    if (!prototype) return nullptr;
    prototype->SetQualifier(VERI_EXTERN);
    if (forkjoin) prototype->SetQualifier(VERI_FORKJOIN);
    StampLineInStartingMode(prototype, nullptr);
    return prototype;
}

// ---- Declarations ----

unsigned veri_yacc::ParamKeyword() { return _param_keyword ? _param_keyword : (unsigned)VERI_PARAMETER; }

void veri_yacc::AddIdToLastDecl(Array *decls, VeriIdDef *id)
{
    VeriDataDecl *last = decls && decls->Size() ? (VeriDataDecl *)decls->GetLast() : nullptr;
    if (!id) return;
    if (last) last->AddId(id);
}

VeriAnsiPortDecl *veri_yacc::LastAnsiDecl(Array *decls)
{
    // Callers get null for a missing or empty list and also when the last entry is not an ANSI
    // declaration, so they must test the result before adding to it.
    if (!decls || !decls->Size()) return nullptr;
    VeriExpression *last = (VeriExpression *)decls->GetLast();
    return last && last->IsAnsiPortDecl() ? static_cast<VeriAnsiPortDecl *>(last) : nullptr;
}

VeriExpression *veri_yacc::MakeAnsiPort(unsigned dir, unsigned var, VeriDataType *type, VeriIdDef *id)
{
    VeriAnsiPortDecl *decl = new VeriAnsiPortDecl(dir, type, id);
    if (var) decl->SetKind(VERI_VAR);
    // "virtual" ["interface"] before the type (dropped by the token source): a variable port
    // holding a virtual interface handle.
    if (_virtual_ansi_port) {
        // The flag is cleared before the check, so it affects one port only, even when the
        // qualifier is refused. Only a type reference can name an interface; a built-in type or a
        // missing type gets the error.
        _virtual_ansi_port = 0;
        if (type && type->IsTypeRef()) type->SetVirtualInterface();
        else decl->Error("use of virtual qualifier is not allowed here");
    }
    return decl;
}

VeriDataType *veri_yacc::CombineNetAndDataType(VeriDataType *port_type, VeriDataType *type)
{
    if (!port_type) return type;
    // The net keyword is read before port_type is deleted, as this method owns it. With 0, reg or
    // logic there is no net to record and the data type stands alone; any other keyword wraps the
    // data type in a VeriNetDataType.
    unsigned net = port_type->GetType();
    delete port_type;
    if (!net || net == VERI_REG || net == VERI_LOGIC) return type;
    return new VeriNetDataType(net, type);
}

VeriModuleItem *veri_yacc::MakeNetDecl(VeriDataType *type, VeriTreeNode *strength, Array *delay, Array *ids,
                                       unsigned vec_scal)
{
    VeriNetDecl *decl = new VeriNetDecl(type, (VeriStrength *)strength, delay, ids);
    // A vec_scal of 0 means that neither keyword was written.
    if (vec_scal) decl->SetQualifier(vec_scal);
    return decl;
}

VeriModuleItem *veri_yacc::MakeParamDecl(unsigned token, VeriDataType *type, Array *ids)
{
    VeriDataDecl *decl = new VeriDataDecl(token, type, ids);
    // Refused ids leave null entries, so the size of the list says nothing about what was
    // declared. A list of three with one id left counts 1 and is kept; a list of two nulls counts
    // 0 and the declaration is dropped. Type parameters are exempt and are kept even at 0.
    Array *kept = decl->GetIds();
    unsigned count = 0;
    for (unsigned i = 0; kept && i < kept->Size(); i++)
        if (kept->At(i)) count++;
    if (!count && !(type && type->GetType() == VERI_TYPE)) {
        delete decl;
        return nullptr;
    }
    return decl;
}

VeriIdDef *veri_yacc::DeclarePortFromName(VeriName *name, VeriRange *dims, VeriExpression *init)
{
    // A direction of 0 is replaced by 1 for this one declaration, while a direction already set is
    // used as it is. The old value is put back afterwards, so later declarations do not inherit
    // the substitute.
    unsigned saved = _io_direction;
    if (!_io_direction) _io_direction = 1;
    VeriIdDef *id = DeclareVariableFromName(name, dims, init);
    _io_direction = saved;
    return id;
}

VeriRange *veri_yacc::UnpackedDimensions(VeriParseValue &dims)
{
    VeriRange *range = (VeriRange *)DimensionsToRange(dims);
    // Each dimension is a separate link in the chain, so all of them must be marked and not just
    // the first.
    for (VeriRange *r = range; r; r = r->GetNext()) r->SetUnpackedDimension();
    return range;
}

// ---- Instantiations ----

// Names in the port connections of an instance and in the nets of an alias declare implicit
// nets (in every mode), unless implicit nets are disallowed.
namespace {
// Read for each instantiation and assignment target: read again only after a write.
RuntimeInt s_disallow_implicit_nets("veri_disallow_implicit_nets");
} // namespace

void veri_yacc::AllowImplicitNets() { _implicit_net_context = s_disallow_implicit_nets.Get() ? 0 : 1; }

void veri_yacc::BeginNetAssignTarget()
{
    // Unlike AllowImplicitNets, this also depends on the dialect: in Verilog 95 an assignment
    // target declares no implicit net, whatever the runtime switch says.
    _implicit_net_context = (VeriNode::IsVerilog95() || s_disallow_implicit_nets.Get()) ? 0 : 1;
}

VeriIdDef *veri_yacc::MakeInstId(VeriName *name, VeriRange *dims, Array *connections)
{
    char *text = TakeSimpleName(name);
    if (name) {
        // The instance's name hides a package item of the name a wildcard import showed.
        WithdrawImplicitImport(text, name);
        // The location is copied out before the name is deleted. When it is zero, the id keeps the
        // location its constructor gave it.
        LineFileWord lf = name->GetLinefile();
        delete name;
        VeriInstId *id = new VeriInstId(text, dims, connections);
        if (lf) id->SetLinefile(lf);
        return id;
    }
    return new VeriInstId(text, dims, connections);
}

VeriIdDef *veri_yacc::DeclareInstance(VeriIdDef *id)
{
    if (!id) return nullptr;
    // An instance without a name (gates, primitives) is entered under the empty name.
    if (!id->Name() || !*id->Name()) {
        VeriScope *scope = GetPresentScope();
        // Here, as in DeclareId below, a null result means the id was not declared, and
        // DeclareInstances relies on that to skip it.
        if (!scope || !scope->Declare(id, 1)) {
            delete id;
            return nullptr;
        }
        return id;
    }
    return DeclareId(id);
}

Array *veri_yacc::DeclareInstances(Array *ids)
{
    if (!ids) return nullptr;
    // An empty list still asks for room for one entry.
    Array *kept = new Array(ids->Size() ? ids->Size() : 1);
    for (unsigned i = 0; i < ids->Size(); i++) {
        VeriIdDef *id = DeclareInstance((VeriIdDef *)ids->At(i));
        // Refused instances are left out, so the new list has no null entries and keeps the
        // written order. Four ids with one refused give a list of three.
        if (id) kept->InsertLast(id);
    }
    // Only the container goes; the ids it held now sit in the new list or were refused.
    delete ids;
    return kept;
}

Array *veri_yacc::DelayList(VeriTreeNode *delay)
{
    // No delay gives a null list, not a list with a null entry, so the two cases stay distinct for
    // the declaration that takes it.
    if (!delay) return nullptr;
    return ListOf(delay);
}


// ---- Blocks and labels ----

VeriIdDef *veri_yacc::DeclareLabelId(VeriIdDef *id) { return DeclareBlockId(id); }

void *veri_yacc::OpenBlock(VeriIdDef *label)
{
    // A null label also covers one that was refused as a duplicate, so the block gets a scope in
    // any case and every OpenBlock has a region for CloseBlock to close.
    VeriScope *scope = label ? OpenScope(label, 0, 0, 0) : OpenScope(nullptr, 1, 0, 0);
    if (label) label->SetScopeOfDeclaredItem(scope);
    return OpenRegion(scope, 0);
}

VeriScope *veri_yacc::CloseBlock(void *region)
{
    // The order matters. The scope is fetched while the region still exists, closed so that the
    // surrounding one becomes present again, and marked as taken before the region is closed. It
    // outlives the region and passes to the caller, which hands it to the tree node being built.
    VeriScope *scope = VeriYaccRegionScope(region);
    CloseScopeAndRestore(scope);
    VeriYaccRegionScopeTaken(region);
    CloseRegion(region);
    return scope;
}

VeriScope *veri_yacc::CloseLoopScope() { return CloseScope(0); }

VeriModuleItem *veri_yacc::MakeGenerateBlock(VeriParseValue &label, Array *items)
{
    VeriIdDef *id = (VeriIdDef *)label.word.node;
    // No region: the block lives in a loop body's scope (which the loop closes) or in the
    // enclosing scope.
    VeriScope *scope = label.second ? CloseBlock(label.second) : nullptr;
    // The region is closed by now, so the pointer is cleared to keep the parser value from leading
    // to it again.
    label.second = nullptr;
    return new VeriGenerateBlock(id, items, scope);
}

void *veri_yacc::BeginGenerateFor()
{
    // This is the outer of the two scopes of a loop generate. It is opened before the
    // initialisation, so a genvar declared there is local to the loop; BeginGenerateForBody opens
    // the body's scope inside it.
    VeriScope *scope = OpenScope(nullptr, 1, 0, 1);
    return OpenRegion(scope, 0);
}

VeriModuleItem *veri_yacc::MakeGenerateFor(void *region, void *body_region, VeriModuleItem *init, VeriExpression *cond,
                                           VeriModuleItem *rep, VeriModuleItem *body)
{
    // GenerateBlockLabel normally clears this flag. A body without begin/end never gets there, and
    // a flag left up would make the next generate block take the present scope for a loop body.
    _in_generate_for = 0;
    if ((VeriNode::IsVerilog95() || VeriNode::IsVerilog2000()) && body && !body->IsGenerateBlock())
        body->Warning("begin/end is required for %s in this mode of Verilog", "generate-for");
    // The body's scope was opened last and so must be closed first; swapping these two calls would
    // break the nesting of the scopes.
    VeriScope *body_scope = CloseBlock(body_region);
    VeriScope *loop_scope = CloseBlock(region);
    return new VeriGenerateFor(init, cond, rep, nullptr, ListOfNonNull(body), body_scope, loop_scope);
}

VeriIdDef *veri_yacc::DeclareStatementLabel(char *name, void **region)
{
    // The class of the label follows the language version, and both classes take over the name.
    VeriIdDef *label = VeriNode::IsSystemVerilog2009OrLater() ? static_cast<VeriIdDef *>(new VeriLabelId(name))
                                                              : new VeriBlockId(name);
    VeriScope *present = GetPresentScope();
    if (_in_generate_for && present) {
        // A generate loop has just opened its body's scope: the label names the body in the
        // scope around it.
        VeriScope *upper = present->Upper();
        // The label cannot go into the present scope, because that scope is the very thing it
        // names. This mirrors the loop case of GenerateBlockLabel, except that the flag stays up
        // for a block that may follow the label.
        VeriIdDef *existing = nullptr;
        if (upper && !upper->DeclareBlockId(label, 0, &existing)) {
            label->Error("'%s' is already declared", label->Name());
            if (existing) existing->Info("previous declaration of '%s' is from here", existing->Name());
            delete label;
            label = nullptr;
        }
    } else {
        label = DeclareLabelId(label);
    }
    // The region goes below the label, so that abandoning it pops the label.
    if (region) *region = OpenLabelScope(label);
    // A refused label is null and is not pushed, though its region has been opened all the same
    // and must still be closed.
    if (label) PushLabel(label);
    // Labels before statements came with SystemVerilog. In older dialects the error is reported,
    // but the label is still returned so that parsing can go on.
    if (label && !VeriNode::IsSystemVerilog()) VeriTreeNode::ReportSyntaxError(label, ":");
    return label;
}

VeriStatement *veri_yacc::LabelStatement(VeriIdDef *label, VeriStatement *stmt)
{
    if (!label || !stmt) return stmt;
    // In both refused cases the statement comes back unchanged, with the label or block name it
    // already had, and only the new label is left off.
    if (stmt->GetLabel()) {
        VeriTreeNode::ReportSyntaxError(stmt, label->Name());
        return stmt;
    }
    if (stmt->GetId()) {
        stmt->Error("statement label and block identifier are not allowed together");
        return stmt;
    }
    stmt->SetLabel(label);
    return stmt;
}

VeriStatement *veri_yacc::WrapStatement(VeriTreeNode *node, Array *attributes, Array *pre_comments, Array *comments)
{
    ReportUnclaimedLoopVariables(1);
    // A construct whose statement form is not built yet yields no statement.
    VeriStatement *stmt = node ? node->AsStatement() : nullptr;
    // Nothing else refers to the refused node, so it is freed here; the attributes and comments
    // meant for it are disposed of below.
    if (node && !stmt) delete node;
    if (!stmt) {
        DeleteAttributeInstances(attributes);
        AddComments(nullptr, pre_comments);
        AddTrailingComments(nullptr, comments);
        return nullptr;
    }
    if (attributes) {
        stmt->AddAttributeInstances(attributes, 0);
        StampLineInStartingMode(stmt, nullptr);
    }
    AddCommentsBefore(stmt, pre_comments);
    AddTrailingComments(stmt, comments);
    return stmt;
}

// ---- Bind directives ----

void *veri_yacc::BeginBindDirective()
{
    void *region = OpenRegion(OpenScope(nullptr, 0, 0, 0), 0);
    // Names in the bound instantiation belong to the scope of the bind target, not to the place
    // where the directive is written, so they must not be resolved while it is parsed.
    // MakeBindDirective turns resolving back on, so the two calls have to be paired.
    _resolve_references = 0;
    return region;
}

VeriModuleItem *veri_yacc::MakeBindDirective(void *region, char *unit_name, VeriExpression *target, Array *targets,
                                             VeriModuleItem *instantiation)
{
    VeriScope *scope = CloseBlock(region);
    // This sets the flag to 1 and does not restore a saved value, so resolving is on after every
    // bind directive.
    _resolve_references = 1;
    // A target that is not a name (the name-with-selects routine refused it) has already
    // been reported; the directive keeps the names it has.
    VeriName *name = target ? target->AsName() : nullptr;
    if (target && !name) delete target;
    // There are two forms: a unit name with an optional list of target instances, or a single
    // target name. In the second form the name may be null when the target was refused.
    VeriBindDirective *bind = unit_name ? new VeriBindDirective(unit_name, targets, instantiation, scope)
                                        : new VeriBindDirective(name, instantiation, scope);
    // The directive is built even when binds are to be ignored, so that deleting it also disposes
    // of the parts it took over. The null result then leaves no item behind.
    if (!RuntimeVariables::GetInt("veri_ignore_bind_constructs")) return bind;
    delete bind;
    return nullptr;
}
