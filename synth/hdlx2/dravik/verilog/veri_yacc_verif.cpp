// Verification constructs for the parser's actions: streaming concatenations, randsequence
// productions and randcase, covergroups with their coverpoints, crosses, bins and built-in
// option structures, and the early "extern" C function declarations.
#include "veri_yacc.h"

#include "Array.h"
#include "Strings.h"
#include "VeriCopy.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "veri_yacc_values.h"

// Builds the parse-tree nodes for streaming concatenations, randsequence, randcase, covergroups
// and early C function declarations as the parser reduces them. For a construct with its own
// scope, a Begin function opens a region over a new scope and makes it present. Names met in
// between are declared there, and the matching End function takes the scope out, makes the
// enclosing scope present again and gives the scope to the new node. Begin and End must therefore
// pair up and nest. The functions also share the flags _in_bins and _in_subprogram_header, which
// the closing steps reset. Where an operand finds no node to hold it, it is usually deleted on the
// spot.
void VeriYaccRegionScopeTaken(void *region);
VeriScope *VeriYaccRegionScope(void *region);
VeriScope *VeriYaccRegionEnclosing(void *region);
void VeriYaccRegionSetEnclosing(void *region, VeriScope *scope);
void *VeriYaccInnermostRegion(unsigned kind);

namespace {

// The region kind of a randsequence code block.
constexpr unsigned kCodeBlockRegion = 5;

// The region's scope, taken from it; the region ends and the scope present before it is
// present again.
VeriScope *EndRegionScope(void *region)
{
    // Both scopes are read while the region is still open, because the handle is not used again
    // after CloseRegion.
    VeriScope *scope = VeriYaccRegionScope(region);
    VeriScope *enclosing = VeriYaccRegionEnclosing(region);
    VeriYaccRegionScopeTaken(region);
    veri_yacc::CloseRegion(region);
    if (scope) veri_yacc::ApplyPendingAttributePragmas(scope, 0);
    veri_yacc::SetPresentScope(enclosing);
    return scope;
}

// A region over a new scope (owned by the identifier, or without owner), present now.
void *OpenScopeRegion(VeriIdDef *owner)
{
    // Kind 0 keeps these regions apart from code blocks, which EndCodeBlock looks up by kind 5
    // instead of by a handle.
    return veri_yacc::OpenRegion(veri_yacc::OpenScope(owner, 0, 0, 0), 0);
}

// ---- Built-in option structures ----

struct OptionMember {
    // The type token is passed to VeriDataType for the member; the name is a literal that
    // AddOptionMember duplicates, so the tables are never handed to a node.
    unsigned type;
    const char *name;
};

// Row order matters: DeclareOption declares the members, and fills the structure's member array,
// in this order.
const OptionMember kCovergroupOption[] = {
    {VERI_STRING, "name"},          {VERI_INT, "weight"},       {VERI_INT, "goal"},
    {VERI_STRING, "comment"},       {VERI_INT, "at_least"},     {VERI_INT, "auto_bin_max"},
    {VERI_INT, "cross_num_print_missing"}, {VERI_BIT, "detect_overlap"}, {VERI_BIT, "per_instance"},
    {VERI_BIT, "get_inst_coverage"}};
const OptionMember kCovergroupTypeOption[] = {
    {VERI_INT, "weight"}, {VERI_INT, "goal"}, {VERI_STRING, "comment"},
    {VERI_BIT, "strobe"}, {VERI_BIT, "merge_instances"}, {VERI_BIT, "distribute_first"}};
const OptionMember kCoverpointOption[] = {
    {VERI_INT, "weight"},   {VERI_INT, "goal"},         {VERI_STRING, "comment"},
    {VERI_INT, "at_least"}, {VERI_INT, "auto_bin_max"}, {VERI_BIT, "detect_overlap"}};
const OptionMember kCrossOption[] = {
    {VERI_INT, "weight"}, {VERI_INT, "goal"}, {VERI_STRING, "comment"},
    {VERI_INT, "at_least"}, {VERI_INT, "cross_num_print_missing"}};
// Shared by coverpoints and crosses through DeclareTypeOption; a covergroup has its own, longer
// type_option table.
const OptionMember kTypeOption[] = {{VERI_INT, "weight"}, {VERI_INT, "goal"}, {VERI_STRING, "comment"}};

// Declares the option structure of the name with the members; 0 when the name clashes.
template <size_t N>
unsigned DeclareOption(const char *name, const OptionMember (&members)[N])
{
    // The identifier is declared before the structure's scope opens, so that "option" lands in the
    // surrounding scope and only the members land inside. A clash returns before OpenScope, so no
    // scope is left open.
    VeriIdDef *id = veri_yacc::DeclareId(new VeriCovgOptionId(Strings::dup(name)));
    if (!id) return 0;
    veri_yacc::OpenScope(nullptr, 0, 0, 0);
    // N is deduced from the table: kTypeOption has three rows, so the array is made for 3 and
    // receives three declarations.
    Array *decls = new Array(N);
    for (const OptionMember &member : members) veri_yacc::AddOptionMember(member.type, member.name, decls);
    // The member scope must be closed here, or names declared next would fall into the structure;
    // the VeriStructUnion then receives it along with the declarations.
    VeriScope *scope = veri_yacc::CloseScope();
    id->SetDataTypeOrValue(new VeriStructUnion(VERI_STRUCT, 0, nullptr, decls, scope));
    return 1;
}

// A function declared by the early "extern" C form.
unsigned IsExternCFunction(const VeriIdDef *id)
{
    // A null identifier, or one without a module item, counts as no C function, so callers can
    // pass a failed lookup directly.
    const VeriModuleItem *item = id ? id->GetModuleItem() : nullptr;
    if (!item || !item->IsFunctionDecl() || !item->GetQualifier(VERI_EXTERN)) return 0;
    // The extern qualifier alone does not decide: the subprogram flag must also be clear, which is
    // how EndExternFunction leaves the declarations it builds.
    return static_cast<const VeriSubprogramDecl *>(item)->IsSubprogramFlagSet() ? 0 : 1;
}

} // namespace

// ---- Streaming concatenation ----

VeriExpression *veri_yacc::MakeStreamingConcat(unsigned stream_operator, VeriExpression *slice_size, Array *elements)
{
    return new VeriStreamingConcat(stream_operator, slice_size, elements);
}

VeriExpression *veri_yacc::MakeSliceType(unsigned type, unsigned signing)
{
    // The type is built first so that the error can be reported at it; it is returned with its
    // signing even after the error, and parsing goes on.
    VeriDataType *data_type = new VeriDataType(type, signing, nullptr);
    if (signing) data_type->Error("illegal use of sign in the slice size of a streaming concatenation");
    return data_type;
}

VeriExpression *veri_yacc::TypeAsSliceSize(VeriExpression *type)
{
    // A temporary node serves only to place the warning: nodes made during a parse take the
    // present line and file. The type itself passes through unchanged.
    VeriTreeNode here;
    here.Warning("struct/union/enum cannot be used as slice size in a streaming concatenation");
    return type;
}

// ---- Randsequence ----

void *veri_yacc::BeginRandsequence() { return OpenScopeRegion(nullptr); }

VeriStatement *veri_yacc::EndRandsequence(void *region, VeriExpression *start, Array *productions)
{
    VeriScope *scope = EndRegionScope(region);
    return new VeriRandsequence(static_cast<VeriName *>(start), productions, scope);
}

VeriIdDef *veri_yacc::DeclareProductionId(char *name)
{
    // A redeclared name yields null here, and BeginProduction and EndProduction must cope with
    // that null identifier.
    VeriIdDef *id = new VeriProductionId(name);
    return DeclareId(id);
}

void *veri_yacc::BeginProduction(VeriIdDef *id) { return OpenScopeRegion(id); }

VeriTreeNode *veri_yacc::EndProduction(void *region, VeriDataType *type, VeriIdDef *id, Array *ports, Array *rules)
{
    VeriScope *scope = EndRegionScope(region);
    // Without an identifier (a redeclared name) the scope has no owner to name it.
    return new VeriProduction(type, id, ports, rules, scope);
}

void *veri_yacc::BeginCodeBlock()
{
    // The handle is returned, but EndCodeBlock takes no region argument and finds the region
    // through its kind, so the kind given here must match the one used there.
    return OpenRegion(OpenScope(nullptr, 0, 0, 0), kCodeBlockRegion);
}

VeriStatement *veri_yacc::EndCodeBlock(Array *decls, Array *stmts)
{
    // The block's region is the innermost one of its kind: the action before the block
    // opened it, and its holder (if any) no longer owns the scope once the block is built.
    VeriScope *scope = EndRegionScope(VeriYaccInnermostRegion(kCodeBlockRegion));
    return new VeriCodeBlock(decls, stmts, scope);
}

VeriTreeNode *veri_yacc::MakeProductionItem(unsigned rand_join, VeriExpression *expr, Array *items)
{
    return new VeriProductionItem(rand_join, expr, items);
}

VeriTreeNode *veri_yacc::SetProductionWeight(VeriTreeNode *rule, VeriExpression *weight, VeriStatement *code_block)
{
    VeriProductionItem *item = static_cast<VeriProductionItem *>(rule);
    // With no rule to attach to, the weight and the code block would have no owner, so both are
    // deleted; either may be null.
    if (!item) {
        delete weight;
        delete code_block;
        return nullptr;
    }
    if (weight) item->SetWeight(weight);
    if (code_block) item->SetCodeBlock(code_block);
    // The item got its line at an earlier reduction, before its weight and code block were known,
    // so it is stamped again now that they belong to it.
    StampLineInEndingMode(item, nullptr);
    return item;
}

VeriStatement *veri_yacc::MakeProductionCall(VeriExpression *name, Array *args)
{
    // A production call uses the same node class as a task enable, so code that walks
    // VeriTaskEnable nodes meets both.
    return new VeriTaskEnable(static_cast<VeriName *>(name), args);
}

void *veri_yacc::BeginProductionRepeat() { return OpenScopeRegion(nullptr); }

VeriStatement *veri_yacc::EndProductionRepeat(void *region, VeriExpression *count, VeriStatement *item)
{
    VeriScope *scope = EndRegionScope(region);
    return new VeriRepeat(count, item, scope);
}

Array *veri_yacc::AppendProductionElement(Array *list, void *element, unsigned first)
{
    // The first element starts the list even when it is null, while a later null leaves the list
    // as it is: for a, null, b, Append runs for a and b only.
    if (first) return Append(nullptr, element);
    if (!element) return list;
    return Append(list, element);
}

// ---- Randcase ----

VeriTreeNode *veri_yacc::MakeRandcaseItem(VeriExpression *weight, VeriStatement *stmt)
{
    // The weight becomes the only condition of an ordinary case item, so "3 : x = 1;" is stored as
    // the condition list [3] with its statement.
    Array *conditions = new Array(1);
    conditions->InsertLast(weight);
    return new VeriCaseItem(conditions, stmt);
}

Array *veri_yacc::AppendRandcaseItem(Array *list, VeriTreeNode *item)
{
    // Without a list the item cannot be stored, so it is deleted and the list stays null for the
    // items that follow.
    if (!list) {
        delete item;
        return nullptr;
    }
    list->InsertLast(item);
    return list;
}

// ---- Covergroups ----

void veri_yacc::AddOptionMember(unsigned type, const char *name, Array *members)
{
    if (!members) return;
    // The variable goes into the present scope, so this must run while the option structure's
    // scope is open, as DeclareOption arranges.
    VeriIdDef *variable = DeclareId(new VeriVariable(Strings::dup(name)));
    members->InsertLast(new VeriDataDecl(VERI_STRUCT, new VeriDataType(type, 0, nullptr), variable));
}

void veri_yacc::DeclareTypeOption() { (void)DeclareOption("type_option", kTypeOption); }

void veri_yacc::DeclareCovergroupOptions()
{
    // When "option" clashes, type_option is not attempted either.
    if (!DeclareOption("option", kCovergroupOption)) return;
    (void)DeclareOption("type_option", kCovergroupTypeOption);
}

void veri_yacc::DeclareCoverpointOptions()
{
    if (!DeclareOption("option", kCoverpointOption)) return;
    DeclareTypeOption();
}

void veri_yacc::DeclareCrossBuiltIns()
{
    // A clash on "option" also skips type_option and both cross types below.
    if (!DeclareOption("option", kCrossOption)) return;
    DeclareTypeOption();
    (void)DeclareId(new VeriTypeId(Strings::dup("CrossValType")));
    // A left bound of $ with no right bound stands for the queue dimension [$], the same shape
    // that MakeCArgType gives an open C dimension.
    VeriRange *queue = new VeriRange(new VeriDollar(), nullptr, VERI_NONE);
    (void)DeclareId(new VeriTypeId(Strings::dup("CrossQueueType"), queue));
}

void veri_yacc::DeclareCoverpointItem(VeriDataType *type, VeriExpression *expr)
{
    VeriIdDef *item = DeclareId(new VeriPatternId(Strings::dup("item"), nullptr));
    // The name "item" is declared even when neither a type nor an expression is known; it then
    // simply has no type.
    if (!item || (!type && !expr)) return;
    // The coverpoint's value: of the explicit type, else of the type of the expression.
    VeriMapForCopy copy_map(POINTER_HASH, 2);
    // The item gets copies because the coverpoint's own type and expression go to the
    // VeriCoverageSpec in EndCoverpoint; sharing them would give one node two owners.
    VeriDataType *item_type = nullptr;
    if (type) {
        item_type = type->CopyDataType(copy_map);
    } else {
        // With no explicit type, "coverpoint a + b" gives item the type type(a + b), built over a
        // copy of the expression.
        item_type = new VeriTypeOperator(expr->CopyExpr(copy_map));
        // A node made now would take the present line, so the operator is given the line and file
        // of the expression it was derived from.
        item_type->SetLinefile(expr->GetLinefile());
    }
    item->SetDataTypeOrValue(item_type);
}

VeriIdDef *veri_yacc::DeclareCovergroupId(char *name)
{
    VeriIdDef *id = DeclareTypeId(MakeIdRef(name), nullptr);
    return id;
}

void *veri_yacc::BeginCovergroup(VeriIdDef *id)
{
    // The region opens before the options are declared, so that option and type_option belong to
    // the covergroup and not to the scope around it.
    void *region = OpenScopeRegion(id);
    DeclareCovergroupOptions();
    return region;
}

VeriModuleItem *veri_yacc::EndCovergroup(void *region, VeriIdDef *id, Array *ports, VeriExpression *event,
                                         VeriTreeNode *sample, Array *items)
{
    VeriScope *scope = EndRegionScope(region);
    VeriFunctionDecl *sample_func = static_cast<VeriFunctionDecl *>(sample);
    // A clocking event and a sample function exclude each other. The error is placed at the sample
    // function, and the covergroup is still built with both.
    if (event && sample_func) VeriTreeNode::ReportSyntaxError(sample_func, "with");
    return new VeriCovergroup(id, ports, event, sample_func, items, scope);
}

VeriExpression *veri_yacc::MakeCoverageEvent(VeriExpression *event, unsigned edge)
{
    // Null is passed on instead of being wrapped, because EndCovergroup takes a non-null event to
    // mean that one was written.
    if (!event) return nullptr;
    return new VeriEventExpression(edge, event, nullptr);
}

void *veri_yacc::BeginSampleFunction(VeriExpression *name) { return BeginSubprogram(name, 0); }

VeriTreeNode *veri_yacc::EndSampleFunction(void *region, VeriExpression *name, Array *ports)
{
    _in_subprogram_header = 0;
    // These are the steps of EndRegionScope written out, because the enclosing scope is needed
    // once more after the region is closed.
    VeriScope *func_scope = VeriYaccRegionScope(region);
    // The covergroup's scope, present before the function's name was declared.
    VeriScope *covergroup_scope = VeriYaccRegionEnclosing(region);
    VeriYaccRegionScopeTaken(region);
    CloseRegion(region);
    if (func_scope) ApplyPendingAttributePragmas(func_scope, 0);
    SetPresentScope(covergroup_scope);
    // The formals of sample are visible in the covergroup after its own declarations.
    if (covergroup_scope && func_scope) covergroup_scope->SetBaseClassScope(func_scope);
    return new VeriFunctionDecl(0, nullptr, static_cast<VeriName *>(name), ports, nullptr, nullptr, func_scope, 1);
}

VeriModuleItem *veri_yacc::AttachCoverageItem(VeriModuleItem *item, Array *attributes,
                                              const VeriParseLocation *location)
{
    // Without an item the attributes have nowhere to go and are deleted.
    if (!item) {
        DeleteAttributeInstances(attributes);
        return nullptr;
    }
    // The line is stamped only when attributes were attached, since in starting-line mode the
    // item's text then begins with them.
    if (attributes) {
        AddAttributes(item, attributes);
        StampLineInStartingMode(item, location);
    }
    return item;
}

VeriModuleItem *veri_yacc::MakeCoverageOption(VeriExpression *name, VeriExpression *value)
{
    if (name && name->IsHierarchicalName()) {
        // The walk goes to the leftmost part of the name: for "option.weight" it ends at "option",
        // which is one of the two accepted prefixes.
        VeriExpression *prefix = name;
        while (prefix->GetPrefix()) prefix = prefix->GetPrefix();
        const char *prefix_name = prefix->GetName();
        if (!Strings::equal(prefix_name, "option") && !Strings::equal(prefix_name, "type_option"))
            VeriTreeNode::ReportSyntaxError(prefix, prefix_name ? prefix_name : "");
    } else if (name) {
        // A plain name such as "weight = 3" selects no option structure, so the error is reported
        // near "=". The option node is built all the same.
        VeriTreeNode::ReportSyntaxError(name, "=");
    }
    return new VeriCoverageOption(name, value);
}

VeriIdDef *veri_yacc::DeclareCoverSpecLabel(char *name, const VeriParseLocation *location)
{
    VeriIdDef *id = new VeriCoverageSpecId(name);
    // Stamped before the declaration, while the identifier certainly exists; DeclareId may answer
    // null for a clash.
    StampLineInEndingMode(id, location);
    return DeclareId(id);
}

void *veri_yacc::BeginCoverpoint(VeriIdDef *label, VeriDataType *type, VeriExpression *expr, void *abandoned)
{
    // The abandoned region goes first, so that the coverpoint's scope is not opened inside it.
    DiscardRegion(abandoned);
    void *region = OpenScopeRegion(label);
    // The built-in names are declared right after the region opens, before the bins are parsed, so
    // they are in scope for the whole body.
    DeclareCoverpointOptions();
    DeclareCoverpointItem(type, expr);
    return region;
}

VeriModuleItem *veri_yacc::EndCoverpoint(void *region, VeriIdDef *label, VeriExpression *expr, VeriExpression *iff,
                                         Array *bins, VeriDataType *type)
{
    VeriScope *scope = EndRegionScope(region);
    // Bin declarations reset this flag too; doing it here as well keeps it from outliving the
    // coverpoint, whatever the body contained.
    _in_bins = 0;
    return new VeriCoverageSpec(VERI_COVERPOINT, label, expr, iff, bins, scope, type);
}

void *veri_yacc::BeginCross(VeriIdDef *label, void *abandoned)
{
    DiscardRegion(abandoned);
    void *region = OpenScopeRegion(label);
    DeclareCrossBuiltIns();
    return region;
}

VeriModuleItem *veri_yacc::EndCross(void *region, VeriIdDef *label, Array *points, VeriExpression *iff, Array *bins)
{
    VeriScope *scope = EndRegionScope(region);
    _in_bins = 0;
    // The crossed points take the place of the single expression of a coverpoint, and a cross
    // passes no data type.
    return new VeriCoverageSpec(VERI_CROSS, label, points, iff, bins, scope);
}

VeriDataType *veri_yacc::MakeImplicitCoverType(unsigned signing, VeriParseValue &dims)
{
    VeriRange *range = static_cast<VeriRange *>(DimensionsToRange(dims));
    // Type 0 means that no type keyword was written: "signed [3:0]" keeps just its signing and its
    // range.
    return new VeriDataType(0, signing, range);
}

// Attribute instances written right after the "{" of a bins list go to its first item, where
// they stand in the text (the print writes them there, so the text reads back to the same tree).
Array *veri_yacc::AttachBinsAttributes(Array *list, Array *attributes, const VeriParseLocation *location)
{
    if (!attributes) return list;
    // A null or empty list has no first item to carry the attributes, so they are deleted and the
    // list is returned as it came.
    if (!list || !list->Size()) {
        DeleteAttributeInstances(attributes);
        return list;
    }
    VeriTreeNode *first = static_cast<VeriTreeNode *>(list->At(0));
    AddAttributes(first, attributes);
    StampLineInStartingMode(first, location);
    return list;
}

VeriModuleItem *veri_yacc::MakeBinDecl(unsigned wildcard, unsigned bins_keyword, char *name, unsigned dimension,
                                       VeriExpression *size, VeriExpression *value)
{
    VeriBinsId *id = static_cast<VeriBinsId *>(DeclareId(new VeriBinsId(name)));
    if (id) {
        id->SetInitialValueField(value);
        // The dimension code selects the form: 1 is "b[4]", with the size as left bound, and 2 is
        // "b[]", a range with neither bound; other codes leave the bin without a dimension.
        if (dimension == 1) id->SetDimensions(new VeriRange(size, nullptr, VERI_NONE));
        else if (dimension == 2) id->SetDimensions(new VeriRange(nullptr, nullptr, VERI_NONE));
    } else {
        // After a clash there is no identifier to hold the value and the size, so both are
        // deleted; the declaration is still built, with a null identifier.
        delete value;
        delete size;
    }
    _in_bins = 0;
    return new VeriBinDecl(wildcard, bins_keyword, id);
}

VeriModuleItem *veri_yacc::MakeSelectBinDecl(Array *attributes, const VeriParseLocation *location, unsigned wildcard,
                                             unsigned bins_keyword, char *name, VeriExpression *select,
                                             VeriExpression *iff)
{
    VeriBinsId *id = static_cast<VeriBinsId *>(DeclareId(new VeriBinsId(name)));
    if (id) {
        // The selection and its guard are wrapped into one value, so cross bins keep their value
        // in the same field as the bins of MakeBinDecl.
        id->SetInitialValueField(new VeriSelectBinValue(select, iff));
    } else {
        delete select;
        delete iff;
    }
    VeriModuleItem *decl = new VeriBinDecl(wildcard, bins_keyword, id);
    AttachCoverageItem(decl, attributes, location);
    // The warning follows the attributes, because attaching them can change the line the
    // declaration is reported at.
    if (wildcard) decl->Warning("illegal wildcard in cross coverage");
    _in_bins = 0;
    return decl;
}

VeriExpression *veri_yacc::MakeOpenRangeBinValue(Array *ranges, VeriExpression *single, VeriExpression *with_expr,
                                                 VeriExpression *iff)
{
    // The two constructors take the last two arguments in opposite order, iff before with for
    // ranges and with before iff for a single expression. Both have the same type, so a swap would
    // compile unnoticed.
    if (ranges) return new VeriOpenRangeBinValue(ranges, iff, with_expr);
    return new VeriOpenRangeBinValue(single, with_expr, iff);
}

VeriExpression *veri_yacc::MakeRepeatItem(unsigned token, VeriExpression *range)
{
    // The left operand is null: the node records only the kind of repetition and its range.
    return new VeriBinaryOperator(token, nullptr, range);
}

VeriExpression *veri_yacc::MakeBinsExpr(VeriExpression *name, VeriParseValue &dims)
{
    // An index can arrive as separate dimensions or already inside the name; the warning is the
    // same, placed at whichever of them holds it.
    if (dims.word.node) {
        static_cast<VeriTreeNode *>(dims.word.node)->Warning("illegal indexed name in bins expression");
    } else if (name && name->IsIndexedName()) {
        name->Warning("illegal indexed name in bins expression");
    }
    // Without a first dimension the name is returned as it is, and an array left in word 2 is
    // deleted because nothing will own it.
    if (!dims.word.node) {
        if (dims.second) VeriTreeNode::DeleteNodeArray(static_cast<Array *>(dims.second));
        return name;
    }
    return MakeIndexedName(name, static_cast<VeriRange *>(DimensionsToRange(dims)));
}

// ---- C function declarations ----

unsigned veri_yacc::CheckAccessMode(char *text)
{
    // Null, "A" and "C" pass silently. The text is freed on each path, after the message that
    // quotes it, and the answer is 0 in either case.
    if (text && !Strings::equal(text, "A") && !Strings::equal(text, "C")) VeriTreeNode::ReportSyntaxError(nullptr, text);
    Strings::free(text);
    return 0;
}

unsigned veri_yacc::DirectCType(char *text)
{
    // "pointer" is read as an int; another word is reported but also yields VERI_INT, so the
    // declaration still gets a type.
    if (!Strings::equal(text, "pointer")) VeriTreeNode::ReportSyntaxError(nullptr, text ? text : "");
    Strings::free(text);
    return VERI_INT;
}

void veri_yacc::CheckArrayKeyword(char *text)
{
    if (!Strings::equal(text, "array")) VeriTreeNode::ReportSyntaxError(nullptr, text ? text : "");
    Strings::free(text);
}

VeriRange *veri_yacc::PlainDimension(VeriParseValue &dim)
{
    // Word 2 holds an array of dimensions where only one plain range is accepted. It is reported
    // and deleted, and the field is cleared so that a later reader of the value cannot delete it
    // again.
    if (dim.second) {
        VeriTreeNode::ReportSyntaxError(nullptr, "[");
        VeriTreeNode::DeleteNodeArray(static_cast<Array *>(dim.second));
        dim.second = nullptr;
    }
    return static_cast<VeriRange *>(dim.word.node);
}

VeriDataType *veri_yacc::MakeCArgType(unsigned type, VeriParseValue *dim)
{
    // A null dim means that no dimension was written, and the type then has no range.
    VeriRange *range = dim ? PlainDimension(*dim) : nullptr;
    // An open C array dimension reads as [$].
    if (range && !range->GetLeft() && !range->GetRight()) range->SetLeft(new VeriDollar());
    return new VeriDataType(type, 0, range);
}

VeriExpression *veri_yacc::MakeExternFuncArg(unsigned dir, VeriDataType *type, char *name, VeriRange *dims)
{
    if (!dir) dir = VERI_INPUT;
    // The word "array" in the place of a name is not taken as one, so such an argument is unnamed.
    // With no variable to hold them, the name and the dimensions are released.
    if (!name || Strings::equal(name, "array")) {
        Strings::free(name);
        delete dims;
        // The cast selects the constructor that takes a single identifier.
        return new VeriAnsiPortDecl(dir, type, (VeriIdDef *)nullptr);
    }
    VeriIdDef *id = DeclareVariable(new VeriVariable(name, dims), nullptr, 1, nullptr);
    return new VeriAnsiPortDecl(dir, type, id);
}

void *veri_yacc::BeginExternFunction(VeriExpression *name)
{
    VeriName *func_name = static_cast<VeriName *>(name);
    VeriScope *present = GetPresentScope();
    // Only the present scope is searched, so a function of the same name further out does not
    // count as a repeat; a missing name or scope gives null, which leads to the ordinary path.
    VeriIdDef *existing = func_name && func_name->GetName() && present ? present->FindLocal(func_name->GetName()) : nullptr;
    if (!IsExternCFunction(existing)) return BeginSubprogram(name, 0);
    // A repeat of an earlier C function declaration: its arguments go to a scope of their
    // own, which is dropped with it.
    func_name->SetReferencedVariable(existing);
    // This path bypasses BeginSubprogram, so the flag is set by hand; EndExternFunction clears it
    // for both paths.
    _in_subprogram_header = 1;
    void *region = OpenRegion(OpenScope(nullptr, 1, 0, 0), 0);
    // The scope saved before OpenScope is recorded as the enclosing one, so that EndRegionScope
    // makes it present again.
    VeriYaccRegionSetEnclosing(region, present);
    return region;
}

VeriModuleItem *veri_yacc::EndExternFunction(void *region, VeriDataType *return_type, VeriExpression *name,
                                             Array *args)
{
    _in_subprogram_header = 0;
    VeriScope *scope = EndRegionScope(region);
    VeriName *func_name = static_cast<VeriName *>(name);
    // For a repeat, BeginExternFunction has pointed the name at the earlier declaration, so the
    // test below finds that one. A first declaration passes on, as its own node is only built
    // further down.
    VeriIdDef *id = func_name ? func_name->GetId() : nullptr;
    if (IsExternCFunction(id)) {
        // The same declaration again: dropped without a word.
        delete return_type;
        delete func_name;
        VeriTreeNode::DeleteNodeArray(args);
        // The scope goes last, after the argument nodes whose identifiers were declared in it.
        delete scope;
        return nullptr;
    }
    const char *text = func_name && func_name->GetName() ? func_name->GetName() : "<unknown>";
    Warn("illegal extern function declaration '%s'", text);
    VeriFunctionDecl *decl = new VeriFunctionDecl(0, return_type, func_name, args, nullptr, nullptr, scope, 0);
    // The qualifier and the cleared flag are the two marks that IsExternCFunction looks for;
    // without both, a later repeat would not be recognised and dropped.
    decl->SetQualifier(VERI_EXTERN);
    decl->ClearSubprogramFlag();
    return decl;
}
