// Clocking blocks, specify blocks and timing checks for the parser's actions: clocking
// declarations with their scopes and the default-clocking registry, clocking items, skews
// and cycle-delayed drives; specify items, specparams, module paths and timing checks.
#include "veri_yacc.h"

#include "Array.h"
#include "Map.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "veri_lex.h"
#include "veri_yacc_parser.hh"
#include "veri_yacc_values.h"
#include "HashKinds.h"
#include "KernelAssert.h"

#include <cstring>

// The parser's token source (veri_yacc_engine.cpp).
int veri_yylex();

// A region carries the clocking block's scope from BeginClockingBlock to EndClockingBlock or
// DiscardClockingRegion, which get it back from the region pointer alone.
void VeriYaccRegionSetScope(void *region, VeriScope *scope);
VeriScope *VeriYaccRegionScope(void *region);
void VeriYaccRegionScopeTaken(void *region);

namespace {

// Scope -> the clocking declaration registered as its default clocking (not owned).
Map *default_clockings = nullptr;

// A node at the location, to carry a message where no node of the construct exists yet.
struct HereNode : VeriTreeNode {
    explicit HereNode(const VeriParseLocation *location)
    {
        if (location) veri_yacc::StampLine(this, location);
    }
};

// Goes by the class id, so null means either no node or a node of another class. Callers that own
// the node must delete it in the second case, as the cast result no longer leads to it.
VeriClockingDirection *AsDirection(VeriTreeNode *node)
{
    return node && node->GetClassId() == ID_VeriClockingDirection ? static_cast<VeriClockingDirection *>(node) : nullptr;
}

} // namespace

// ---- Clocking declarations ----

VeriIdDef *veri_yacc::DeclareClockingId(char *name)
{
    if (!name) return nullptr;
    VeriScope *scope = GetPresentScope();
    VeriIdDef *earlier = scope ? scope->FindLocal(name) : nullptr;
    if (earlier) {
        // An earlier clocking identifier is reused without a message, which lets "default clocking
        // cb;" name a block declared before. Another kind of identifier draws an error but is
        // still returned, so callers must test IsClockingId() before treating the result as a
        // clocking.
        if (!earlier->IsClockingId()) {
            VeriTreeNode here;
            here.Error("'%s' is already declared", name);
            earlier->Info("previous declaration of '%s' is from here", name);
        }
        Strings::free(name);
        return earlier;
    }
    VeriIdDef *id = new VeriClockingId(name);
    // With no present scope the identifier is returned undeclared, and later lookups will not find
    // it.
    if (!scope) return id;
    VeriIdDef *existing = nullptr;
    if (scope->Declare(id, 0, &existing)) return id;
    // Only an earlier identifier the lookup did not see refuses it: that one stands.
    delete id;
    return existing;
}

// Opens a region and then the block's scope. Each call must be matched by EndClockingBlock on
// success or DiscardClockingRegion on failure, with the returned region passed back.
void *veri_yacc::BeginClockingBlock(VeriIdDef *id, const VeriParseLocation *id_location)
{
    void *region = OpenRegion(nullptr, 0);
    VeriScope *scope = OpenScope(id, 0, 0, 0);
    VeriYaccRegionSetScope(region, scope);
    // A module item on the identifier means that its declaration was already completed, so this is
    // a second body for the same name. After the error the block is still opened, and parsing goes
    // on.
    if (id && id->GetModuleItem()) {
        HereNode here(id_location);
        here.Error("'%s' is already declared", id->Name());
        id->Info("previous declaration of '%s' is from here", id->Name());
    }
    // The test matters because DeclareClockingId can hand back an identifier of another kind,
    // whose own scope link must not be overwritten.
    if (id && id->IsClockingId()) id->SetScopeOfDeclaredItem(scope);
    return region;
}

void veri_yacc::DiscardClockingRegion(VeriIdDef *id, void *region)
{
    VeriScope *scope = VeriYaccRegionScope(region);
    // The identifier may outlive the abandoned block, so its link is cleared before the region is
    // discarded. The comparison leaves the link alone if it points to a different scope.
    if (id && scope && id->IsClockingId() && id->ScopeOfDeclaredItem() == scope) id->SetScopeOfDeclaredItem(nullptr);
    DiscardRegion(region);
}

// The "default" or "global" qualifier of a finished declaration.
static VeriModuleItem *Qualify(VeriClockingDecl *decl, unsigned qualifier)
{
    if (qualifier == VERI_DEFAULT) {
        // RegisterDefaultClocking returns 0 on success. A refused duplicate is still returned to
        // the parser as a declaration, but without the default qualifier.
        if (!veri_yacc::RegisterDefaultClocking(decl)) decl->SetQualifier(VERI_DEFAULT);
    } else if (qualifier == VERI_GLOBAL) {
        decl->SetQualifier(VERI_GLOBAL);
        VeriExpression *event = decl->GetClockingEvent();
        // The class test guards the cast: an event of another class, or none, leaves the global
        // clocking event as it was.
        if (event && event->GetClassId() == ID_VeriDelayOrEventControl)
            VeriNode::SetGlobalClockingEvent(static_cast<VeriDelayOrEventControl *>(event));
    }
    return decl;
}

// The order matters. The block's scope is closed first, so that Qualify registers a default
// clocking under the enclosing scope and not under the block's own. The scope is marked as taken
// before the region closes, because the new declaration receives it.
VeriModuleItem *veri_yacc::EndClockingBlock(void *region, unsigned qualifier, VeriIdDef *id, VeriExpression *event,
                                            Array *items)
{
    VeriScope *scope = VeriYaccRegionScope(region);
    if (scope) CloseScopeAndRestore(scope);
    VeriYaccRegionScopeTaken(region);
    CloseRegion(region);
    return Qualify(new VeriClockingDecl(id, event, items, scope), qualifier);
}

// Builds a declaration with an identifier but no event, items or scope, for a qualifier applied to
// a clocking named elsewhere.
VeriModuleItem *veri_yacc::MakeClockingReference(unsigned qualifier, VeriIdDef *id)
{
    return Qualify(new VeriClockingDecl(id, nullptr, nullptr, nullptr), qualifier);
}

// ---- The default-clocking registry ----

unsigned veri_yacc::RegisterDefaultClocking(VeriModuleItem *decl)
{
    DRAVIK_ASSERT(decl);
    if (!decl) return 1;
    // The map is created on first use and keyed by scope address. An entry must therefore be
    // forgotten when its scope goes away, or a new scope at the same address would appear to have
    // a default already.
    if (!default_clockings) default_clockings = new Map(POINTER_HASH);
    VeriScope *scope = GetPresentScope();
    VeriModuleItem *registered = scope ? static_cast<VeriModuleItem *>(default_clockings->GetValue(scope)) : nullptr;
    if (registered) {
        VeriIdDef *old_id = registered->GetId();
        VeriIdDef *new_id = decl->GetId();
        // Naming the same clocking again is accepted: with cb registered, a second cb returns 0
        // and the first entry stays. Registering cb2 after cb1 puts the error on cb2 and the note
        // on cb1, and returns 1. An unnamed registered default conflicts with whatever follows,
        // since there is no identifier to match.
        if (!old_id || old_id != new_id) {
            if (new_id) new_id->Error("default clocking is specified multiple times");
            else registered->Error("default clocking is specified multiple times");
            if (old_id) old_id->Info("another default clocking is specified here");
            else registered->Info("another default clocking is specified here");
            return 1;
        }
    }
    // Without a present scope nothing is recorded, yet 0 is returned, so the declaration still
    // gets its qualifier.
    if (scope && !registered) default_clockings->Insert(scope, decl);
    return 0;
}

// Looks at the given scope alone; a default registered for an enclosing scope is not found here.
VeriModuleItem *veri_yacc::GetDefaultClocking(const VeriScope *scope)
{
    if (!default_clockings || !scope) return nullptr;
    return static_cast<VeriModuleItem *>(default_clockings->GetValue(scope));
}

// With a scope, drops that entry and frees the map once it is empty. With null, frees the whole
// map whatever it holds. The declarations themselves are not deleted, as the map does not own
// them.
void veri_yacc::ForgetDefaultClockings(const VeriScope *scope)
{
    if (!default_clockings) return;
    if (scope) default_clockings->Remove(scope);
    if (scope && default_clockings->Size()) return;
    delete default_clockings;
    default_clockings = nullptr;
}

void veri_yacc::ForgetDefaultClockingDecl(const VeriModuleItem *decl)
{
    if (!default_clockings || !decl) return;
    // Counts down so that removing an entry does not disturb the indexes still to be visited: size
    // 3 visits 2, 1, 0, and size 0 visits none. The walk continues after a match because one
    // declaration may be registered under several scopes.
    for (unsigned i = default_clockings->Size(); i-- > 0;) {
        MapItem *item = default_clockings->GetItemAt(i);
        if (item && item->Value() == decl) default_clockings->RemoveItem(item);
    }
    if (default_clockings->Size()) return;
    delete default_clockings;
    default_clockings = nullptr;
}

VeriModuleItem *veri_yacc::MakeDefaultDisableIff(VeriExpression *expr) { return new VeriDefaultDisableIff(expr); }

// ---- Clocking items ----

// Only "input" skews may stand first and only "output" skews second; "inout" has none.
static void CheckDirection(VeriClockingDirection *skew, unsigned required)
{
    if (!skew) return;
    unsigned direction = skew->GetDirection();
    if (direction == required) return;
    VeriTreeNode::ReportSyntaxError(skew, VeriNode::PrintToken(direction));
}

// Fills in the direction that MakeClockingSkew left at 0. With no usable skew node it builds one
// with no edge and no delay, so the result is non-null either way.
VeriTreeNode *veri_yacc::MakeDirectionSkew(unsigned direction, VeriTreeNode *skew)
{
    VeriClockingDirection *result = AsDirection(skew);
    if (!result) {
        delete skew;
        return new VeriClockingDirection(direction, 0, nullptr);
    }
    result->SetDirection(direction);
    // Reaching this point means that a skew was written, which "inout" does not accept. The node
    // is still returned after the report.
    if (direction == VERI_INOUT) VeriTreeNode::ReportSyntaxError(result, "inout");
    return result;
}

VeriTreeNode *veri_yacc::MakeClockingSkew(unsigned edge, VeriExpression *delay)
{
    VeriDelayOrEventControl *control = delay ? new VeriDelayOrEventControl(delay, nullptr, nullptr) : nullptr;
    return new VeriClockingDirection(0, edge, control);
}

VeriModuleItem *veri_yacc::MakeClockingSigDecl(unsigned is_default, VeriTreeNode *first, VeriTreeNode *second,
                                               Array *ids)
{
    VeriClockingDirection *one = AsDirection(first);
    VeriClockingDirection *two = AsDirection(second);
    if (first && !one) delete first;
    if (second && !two) delete second;
    if (two) {
        // At most one error is reported per declaration. "output" followed by "output" faults the
        // first; "input" followed by "input" passes the first test and faults the second. A
        // missing first skew leaves just the second to be checked.
        if (one && one->GetDirection() != VERI_INPUT) CheckDirection(one, VERI_INPUT);
        else CheckDirection(two, VERI_OUTPUT);
    } else if (is_default && one && one->GetDirection() == VERI_INOUT) {
        VeriTreeNode::ReportSyntaxError(one, "inout");
    }
    return new VeriClockingSigDecl(one, two, ids);
}

VeriIdDef *veri_yacc::SetClockSignalValue(VeriIdDef *id, VeriExpression *value)
{
    _resolve_references = 1;
    // Takes ownership of the value: it is deleted when there is no variable to hold it. Otherwise
    // it replaces the old initial value, which is freed first.
    if (!id || !id->IsVar()) {
        delete value;
        return id;
    }
    VeriVariable *variable = static_cast<VeriVariable *>(id);
    delete variable->GetInitialValue();
    variable->SetInitialValueField(value);
    return id;
}

VeriModuleItem *veri_yacc::MakeClockingAssertionItem(Array *attributes, VeriModuleItem *decl, char *label)
{
    if (!decl) {
        DeleteAttributeInstances(attributes);
        Strings::free(label);
        return nullptr;
    }
    // Attributes are written before the declaration and the label after it, so each one present
    // has the matching end of the item's line range stamped again.
    if (attributes) {
        AddAttributes(decl, attributes);
        StampLineInStartingMode(decl, nullptr);
    }
    if (label) {
        decl->CheckClosingLabel(label, nullptr);
        StampLineInEndingMode(decl, nullptr);
    }
    return decl;
}

// ---- Specify blocks ----

VeriModuleItem *veri_yacc::MakeSpecifyBlock(Array *items)
{
    // An empty block gets an empty array, so the node is built with a non-null item list.
    return new VeriSpecifyBlock(items ? items : new Array(1), nullptr);
}

VeriModuleItem *veri_yacc::MakeSpecifyItem(Array *attributes, Array *pre_comments, VeriModuleItem *item,
                                           Array *comments)
{
    if (!item) {
        DeleteAttributeInstances(attributes);
        AddComments(nullptr, pre_comments);
        AddComments(nullptr, comments);
        return nullptr;
    }
    if (attributes) {
        AddAttributes(item, attributes);
        StampLineInStartingMode(item, nullptr);
    }
    AddCommentsBefore(item, pre_comments);
    AddTrailingComments(item, comments);
    return item;
}

void veri_yacc::WarnSpecifyParameter(VeriModuleItem *decl)
{
    if (decl) decl->Warning("parameter declaration cannot be inside a specify block");
}

namespace {

// A token that cannot stand in a specify block but ends or starts a design unit (or the
// input's end): a block that lost its endspecify gives up no unit after it.
unsigned EndsUnitText(int code)
{
    static const int kCodes[] = {VERI_ENDMODULE, VERI_MODULE,    VERI_MACROMODULE, VERI_PRIMITIVE, VERI_ENDPRIMITIVE,
                                 VERI_INTERFACE, VERI_ENDINTERFACE, VERI_PROGRAM,  VERI_ENDPROGRAM, VERI_PACKAGE,
                                 VERI_CHECKER,   VERI_CONFIG};
    if (code <= 0) return 1;
    for (int known : kCodes)
        if (code == known) return 1;
    return 0;
}

// Frees the kernel string a skipped token carries.
void DropTokenValue(int code)
{
    // Skipped tokens do not reach a parser action that would free their string, so it is freed
    // here. The value is then reset so that no stale pointer stays in veri_yylval.
    if (code > 0 && veri_lex::TokenHasString(code)) Strings::free(veri_yylval.word.str);
    veri_yylval = VeriParseValue();
}

} // namespace

// Called with the parser's reason for dropping a symbol; the 14 characters compared are the whole
// of "Error: popping", the text Bison uses when error recovery pops its stack. For other reasons
// the lookahead comes back untouched. The result is the lookahead the parser must continue with.
int veri_yacc::SkipAbandonedSpecify(const char *why, int lookahead, int empty)
{
    if (!why || strncmp(why, "Error: popping", 14) != 0) return lookahead;
    for (int code = lookahead;; code = veri_yylex()) {
        // The empty code means that no token has been read ahead, so there is nothing to drop and
        // the loop goes to the lexer.
        if (code == empty) continue;
        if (code == VERI_ENDSPECIFY) {
            DropTokenValue(code);
            // The endspecify is consumed, so the parser must fetch a fresh token. From "a = 1
            // endspecify endmodule", everything through endspecify is dropped and endmodule is
            // read next.
            return empty;
        }
        // The token that ends the skip is handed back with its value still in veri_yylval, since
        // the parser has yet to use it.
        if (EndsUnitText(code)) return code;
        DropTokenValue(code);
    }
}

VeriModuleItem *veri_yacc::MakePulseControl(unsigned style, Array *terminals)
{
    return new VeriPulseControl(style, terminals);
}

VeriModuleItem *veri_yacc::MakeSpecparamDecl(VeriRange *dimension, Array *ids)
{
    VeriDataType *type = dimension ? new VeriDataType(0, 0, dimension) : nullptr;
    return new VeriDataDecl(VERI_SPECPARAM, type, ids);
}

VeriIdDef *veri_yacc::SetSpecparamValue(VeriIdDef *id, VeriExpression *value, VeriExpression *error_limit,
                                        unsigned pulse)
{
    // A pulse value combines both limits in one node, so the parameter holds a single initial
    // value in either form; error_limit is not used when pulse is 0.
    VeriExpression *init = pulse ? new VeriPathPulseVal(value, error_limit) : value;
    if (!id || !id->IsParam()) {
        delete init;
        return id;
    }
    VeriParamId *param = static_cast<VeriParamId *>(id);
    delete param->GetInitialValue();
    param->SetInitialValueField(init);
    return id;
}

VeriModuleItem *veri_yacc::MakePathDecl(unsigned ifnone, VeriExpression *cond, VeriTreeNode *path, Array *delay)
{
    VeriPath *built = path && path->GetClassId() == ID_VeriPath ? static_cast<VeriPath *>(path) : nullptr;
    // A node of another class cannot be stored as a path, so it is freed and the declaration is
    // built with a null path.
    if (path && !built) delete path;
    return new VeriPathDecl(ifnone, cond, built, delay);
}

VeriTreeNode *veri_yacc::MakePath(unsigned edge, Array *in, unsigned polarity, unsigned connection, Array *out,
                                  unsigned data_polarity, VeriExpression *data_source, unsigned split)
{
    VeriPath *path = new VeriPath(edge, in, polarity, connection, out, data_polarity, data_source);
    // These checks give warnings and the path is built regardless. A data source together with a
    // polarity before the connection gives the first; an edge without a data source gives the
    // second.
    if (data_source && (split || polarity))
        path->Warning("polarity is not allowed before %s in edge-sensitive paths", VeriNode::PrintToken(connection));
    else if (edge && !data_source)
        path->Warning("illegal edge path description");
    // Applies to parallel connections: "(a, b => q)" has two sources and is warned about, while
    // "(a => q)" is not. A nonzero split turns the check off.
    if (!split && connection == VERI_LEADTO && ((in && in->Size() > 1) || (out && out->Size() > 1)))
        path->Warning("only one terminal allowed as the source or destination of parallel paths");
    return path;
}

// The edge is kept with its terminal by wrapping both in an event expression, so one list can hold
// terminals with different edges.
Array *veri_yacc::AppendEdgeTerm(Array *list, unsigned edge, VeriExpression *term)
{
    return Append(list, new VeriEventExpression(edge, term, nullptr));
}

Array *veri_yacc::AppendPathDelay(Array *list, VeriExpression *value)
{
    // A null list is not replaced by a new one: the value is freed and null is passed on, so a
    // delay list that failed earlier stays failed.
    if (!list) {
        delete value;
        return nullptr;
    }
    list->InsertLast(value);
    return list;
}

// The bare "edge" keyword is accepted in SystemVerilog mode and reported as a syntax error in the
// other language modes.
void veri_yacc::CheckEdgeKeyword()
{
    if (!VeriNode::IsSystemVerilog()) ReportSyntaxErrorHere("edge");
}

// ---- System timing checks ----

VeriModuleItem *veri_yacc::MakeTimingCheck(char *name, Array *args) { return new VeriSystemTimingCheck(name, args); }

VeriExpression *veri_yacc::MakeTimingCheckArg(unsigned edge, char *edge_descriptor, VeriExpression *terminal,
                                              VeriExpression *condition)
{
    return new VeriTimingCheckEvent(terminal, edge, condition, edge_descriptor);
}
