// The Verilog parser's context: the state that the grammar's actions, the engine and the
// scanner share while one text is parsed (present scope, locations and line stamps, nesting
// counts, mode flags, pending attribute pragmas, the port-scope stack) and the routines the
// actions call (declarations, units, expressions, items and statements live in the
// veri_yacc_*.cpp files beside the engine).
#ifndef DRAVIK_VERI_YACC_H
#define DRAVIK_VERI_YACC_H

#include "LineFile.h"

class Array;
class Map;
class VeriScope;
class VeriTreeNode;
class VeriIdDef;
class VeriExpression;
class VeriName;
class VeriRange;
class VeriModuleItem;
class VeriModule;
struct VeriParseLocation;
class VeriStatement;
class VeriDataType;
class VeriMapForCopy;
struct VeriParseLocation;
struct VeriParseValue;

class veri_yacc {
public:
    veri_yacc() = delete;

    // ---- Locations ----
    // The scanner's location with the parser's own line and file where those are set;
    // reduced to its file part inside a macro expansion; 0 without a location.
    static LineFileWord GetCurrentLinefile();
    static LineFileWord GetPresentLinefile() { return GetCurrentLinefile(); }
    static unsigned IsInMacroExpansion();
    // Set by the scanner while the current text comes from a macro expansion.
    static void SetInMacroExpansion(unsigned flag);
    // The parser's own line and file outside a parse (0 clears each); while the parser
    // runs, the location of the production it reduces stands in their place.
    static void SetParserLine(unsigned line) { _parser_line = line; }
    static void SetParserFileId(unsigned file_id) { _parser_file_id = file_id; }
    // The line of the last module item made.
    static unsigned GetLastItemLine();
    static void SetLastItemLine(unsigned line);
    // For tests that build nodes without a scanner: while set (non-zero), the location that
    // GetCurrentLinefile answers in place of the scanner's; 0 clears it.
    static void SetTestLinefile(LineFileWord linefile);
    // Line stamps of a node from a location (null: the present location).
    static void StampLine(VeriTreeNode *node, const VeriParseLocation *location);
    static void StampLineInEndingMode(VeriTreeNode *node, const VeriParseLocation *location,
                                      unsigned use_first = 0);
    static void StampLineInStartingMode(VeriTreeNode *node, const VeriParseLocation *location,
                                        unsigned use_last = 0);
    static unsigned UseStartingLinefileInfo();
    // The scanner's macro line count, remembered for the item being made.
    static unsigned RememberLine();

    // ---- Parse control ----
    static void StartParse(unsigned use_compilation_unit, const char *unit_name);
    static void EndParse();
    static void ResetToCompilationUnitScope(const char *unit_name);
    // The entries the parser stack grows to: nesting deeper fills it ("memory exhausted"),
    // reported as a stack overflow at the token read last.
    static constexpr int kStackLimit = 100000;

    // ---- Scopes ----
    static VeriScope *GetPresentScope();
    static void SetPresentScope(VeriScope *scope);
    static unsigned HasPresentScope();
    static VeriScope *OpenScope(VeriIdDef *owner, unsigned anonymous, unsigned struct_scope,
                                unsigned generate);
    static VeriScope *CloseScope(unsigned skip_checks = 0);
    static VeriScope *CloseScopeAndRestore(VeriScope *scope, unsigned skip_checks = 0);

    // ---- Regions the error recovery may abandon ----
    // A region opened by a unit or block header: its scope, and the depths of the context
    // stacks and counts at its opening. Discarding the header's value (Discard) puts the
    // enclosing scope back, deletes the scope when nothing took it, and unwinds the port-scope,
    // design-stack and label stacks and the depth counts to their opening values.
    static void *OpenRegion(VeriScope *scope, unsigned kind);
    static void CloseRegion(void *region);
    static unsigned DiscardRegion(void *region);
    static void DiscardAllRegions();
    // The region's scope, handed over; the region ends without touching the present scope.
    static VeriScope *TakeRegionScope(void *region);
    // 1 when the scope, or a scope around it, is the scope of a region still open: the
    // region deletes it if nothing takes it, so no one else may.
    static unsigned InOpenRegion(const VeriScope *scope);

    // ---- Nesting counts the scanner asks about ----
    static unsigned GetUnitDepth();
    static unsigned GetModuleDepth();
    static unsigned GetClassDepth();
    static void EnterUnit(unsigned is_module);
    static void LeaveUnit(unsigned is_module);
    static void EnterClass();
    static void LeaveClass();

    // ---- Port-scope and design stacks ----
    static void PushPortScope();
    static VeriScope *GetPortScope();
    static VeriScope *PopPortScope();
    static unsigned PortScopeDepth();
    static void PushDesignUnit(VeriIdDef *unit_id, unsigned named_in_path);
    static void PopDesignUnit();

    // ---- Mode flags ----
    static unsigned _resolve_references;
    static unsigned _in_bins;
    static unsigned _in_subprogram_header;
    static unsigned _in_property_header;
    static unsigned _checker_output_port;
    static unsigned _in_tf_port_direction;
    static unsigned _io_direction;
    static unsigned _udp_edge_seen;
    static unsigned _in_package;
    static unsigned _in_package_export;
    static unsigned _implicit_net_context;
    static unsigned _in_struct_union;
    static unsigned _in_prototype_ports;
    static unsigned _in_extern_prototype;  // an interface's extern prototype: its task is extern fork-join
    static unsigned _local_port;
    static unsigned _local_port_carry;
    static unsigned _in_generate_for;
    static unsigned _in_generate_if;
    static unsigned _param_keyword;
    static unsigned _in_ref_port;
    static unsigned _decl_type;       // the declaration token of the data declaration being parsed
    static unsigned _in_unit_header;  // between a module, interface or program name and its header's ';'
    static unsigned _virtual_ansi_port;  // the ANSI port made next has a virtual interface type

    // ---- Pending attribute pragmas ----
    static void AddPendingAttributePragma(const char *target, const char *name, const char *value);
    static void ApplyPendingAttributePragmas(VeriScope *scope, unsigned drop_others);

    // ---- Comments, pragmas and attributes ----
    static void AddComments(VeriTreeNode *node, Array *comments);
    // The comments of a place before the node (they stand before its text) and of a place
    // after it: those read after the node's text (its span, by default the symbol just
    // reduced) stand after it, those read before it before it.
    static void AddCommentsBefore(VeriTreeNode *node, Array *comments);
    static void AddCommentsAfter(VeriTreeNode *node, Array *comments, const VeriParseLocation *span = nullptr);
    // The comments of the place after a declared name (and its unpacked dimensions): those
    // read between the name and the dimensions stand after the name.
    static void AddDeclaredIdComments(VeriTreeNode *id, Array *comments, const VeriParseLocation *name,
                                      const VeriParseLocation *dimensions);
    // The pending comments read after the end of one location and before the start of another
    // (between two symbols of a rule) go to the node, with the placement given.
    static void ClaimComments(VeriTreeNode *node, unsigned placement, const VeriParseLocation *after,
                              const VeriParseLocation *before);
    // The pending comments between the symbols of a list in parentheses: after the opening
    // (when given) before the first element, before the closing (or the separator) after the
    // last.
    static void ClaimListComments(Array *elements, const VeriParseLocation *open, const VeriParseLocation *list,
                                  const VeriParseLocation *close);
    // The pending comments of an infix form (an assignment, a binary operator): between the
    // left side and the operator after the left side, between the operator and the right side
    // before the right side, between the right side and the end (when given) after it.
    static void ClaimInfixComments(VeriTreeNode *target, VeriTreeNode *value, const VeriParseLocation *at_target,
                                        const VeriParseLocation *at_operator, const VeriParseLocation *at_value,
                                        const VeriParseLocation *at_end);
    // The same for a list of parameter declarations (of a unit header): the comments after
    // the last one go after the text that ends it (its last name or that name's value).
    static void ClaimParameterComments(Array *decls, const VeriParseLocation *open, const VeriParseLocation *list,
                                       const VeriParseLocation *close);
    // The comments of the first name a declaration declares that stood before the declaration's
    // start go to another node: after it (its text ending at after) or, without after, before it.
    static void ReclaimLeadingComments(VeriTreeNode *decl, const VeriParseLocation *start, VeriTreeNode *to,
                                       const VeriParseLocation *after);
    // The comments before the first and after the last member declaration of a list in braces.
    static void ClaimMemberComments(Array *members, const VeriParseLocation *open, const VeriParseLocation *list,
                                    const VeriParseLocation *close);
    static void AddTrailingComments(VeriTreeNode *node, Array *comments);
    static Array *TakeComments();
    static Map *TakePragmas();
    // The pragmas as attribute instances of the node (the map is consumed).
    static void AddPragmas(VeriTreeNode *node, Map *pragmas);
    static void AddAttributes(VeriTreeNode *node, Array *attributes);
    static void DeleteAttributeInstances(Array *attributes);
    // A warning without location.
    static void Warn(const char *format, ...) __attribute__((format(printf, 1, 2)));

    // ---- Fragment results ----
    static void SetParsedExpression(VeriExpression *expr);
    static VeriExpression *TakeParsedExpression();
    static void SetParsedModuleItem(VeriModuleItem *item);
    static VeriModuleItem *TakeParsedModuleItem();
    static void SetParsedStatement(VeriStatement *stmt);
    static VeriStatement *TakeParsedStatement();

    // ---- Declaration routines (veri_yacc_decls.cpp) ----
    static VeriIdDef *DeclareId(VeriIdDef *id);
    static VeriIdDef *DeclareVariable(VeriIdDef *id, VeriExpression *init, unsigned port,
                                      const VeriTreeNode *from);
    static VeriIdDef *DeclareVariableFromName(VeriName *name, VeriRange *dims, VeriExpression *init);
    static VeriIdDef *DeclareParamId(VeriName *name, VeriRange *dims, VeriExpression *init);
    static VeriIdDef *DeclareTypeId(VeriName *name, VeriRange *dims);
    static char *CopySimpleName(const VeriName *name);
    // CopySimpleName for a name deleted next: a reference's own text is taken over, not copied.
    static char *TakeSimpleName(VeriName *name);
    static VeriIdDef *DeclareBlockId(VeriIdDef *id);
    // The parser reads the name of a declaration as a reference before it knows that a
    // declaration follows; when only a wildcard import made the name visible, that lookup
    // recorded it as imported. The record is withdrawn (answers whether there was one): the
    // new declaration hides the name.
    static unsigned WithdrawImplicitImport(const char *name, const VeriTreeNode *from);
    // A new name node for the identifier text (taken), bound to its declaration when
    // references are resolved now.
    // scanned: name is an identifier token's text as the scanner gave it (its hash may be known).
    static VeriName *MakeIdRef(char *name, unsigned scanned = 0);
    // Name used as a value or target: may declare an implicit net (lvalue asks too).
    static VeriExpression *NameAsValue(VeriExpression *name, unsigned lvalue);
    static void DeleteIds(Array *ids);

    // ---- Labels ----
    static void PushLabel(VeriIdDef *label);
    static VeriIdDef *PopLabel();
    static VeriIdDef *TopLabel();

    // ---- Units (veri_yacc_units.cpp) ----
    static VeriModuleItem *AddRootItem(VeriModuleItem *item);
    static void FinishRootItem(VeriModuleItem *item, Array *pre_comments, Array *comments,
                               unsigned had_attributes, char *closing_label);
    static VeriModuleItem *CheckRootModuleCommonItem(VeriModuleItem *item);
    // A unit declared inside another: its identifier joins the present scope (always; a
    // name declared before is reported unless it names an extern unit).
    static void DeclareNestedUnitId(VeriTreeNode *unit);
    static void CheckRootAssertion(VeriModuleItem *assertion);
    static void AddDescriptionTimeUnit(VeriModuleItem *item);
    // Header actions of module, interface and program declarations; unit kind: 0 module,
    // 1 interface, 2 program, 3 checker.
    static void *BeginUnit(unsigned kind);
    // The unit region keeps a copy of the compiler directives in force for its unit.
    static void CopyDirectivesInForce(void *region);
    static void *OpenUnitScope(VeriIdDef *id, unsigned kind, unsigned is_extern, void *region);
    static VeriModuleItem *EndUnit(unsigned kind, void *directives, void *region, unsigned lifetime,
                                   VeriIdDef *id, Map *pragmas1, Array *imports, Array *params,
                                   Array *ports, Array *header_comments, Map *pragmas2, Array *items);
    static VeriModuleItem *EndExternUnit(unsigned kind, void *region, unsigned lifetime, VeriIdDef *id,
                                         Map *pragmas, Array *imports, Array *params, Array *ports,
                                         Array *comments, Array *attributes);
    // A unit whose header ports hold ".*" takes the ports and parameters of its extern
    // declaration: after the header its identifiers are copied into the unit's scope (the
    // map kept in the unit's region), at the end keyword the lists are copied through them.
    static void ImportExternDeclarationIds(void *region, VeriIdDef *id, Array *params, Array *ports);
    // The header's ';': the unit's port list is over.
    static void EndUnitHeader();
    static void MergeExternDeclarationLists(VeriIdDef *id, Array **params, Array **ports, VeriMapForCopy &copy_map);
    // The header's package imports, or the extern declaration's when the header has none.
    static Array *TakeHeaderImports(VeriIdDef *id, Array *imports);
    // The id of a unit name; kind as above, 4 package, 5 udp, 6 config.
    static VeriIdDef *MakeUnitId(char *name, unsigned kind);
    static VeriModuleItem *MakeTimeUnit(unsigned token, VeriExpression *literal, VeriExpression *precision);
    static VeriExpression *MakeSpacedTimeLiteral(int number, char *unit);

    // ---- Items, declarations, instantiations, generate constructs, statements (veri_yacc_items.cpp) ----
    static VeriModuleItem *WrapItem(VeriModuleItem *item, Array *attributes, Array *pre_comments, Map *pragmas,
                                    Array *comments, char *closing_label);
    static VeriModuleItem *MakeNullItem(Array *attributes, unsigned warn);
    static VeriModuleItem *MakeElaborationTask(VeriStatement *stmt);
    // A parameter declaration among the items of a checker; an alias among those of a program.
    static VeriModuleItem *CheckCheckerParameter(VeriModuleItem *decl);
    static VeriModuleItem *CheckProgramAlias(VeriModuleItem *alias);
    static VeriModuleItem *MakeAnalogInitial(VeriStatement *stmt);
    // An overloaded operator's identifier, declared in the present scope beside every other
    // overload of the same operator.
    static VeriIdDef *DeclareOperatorId(VeriIdDef *id);
    static VeriModuleItem *MakeOperatorBinding(VeriIdDef *oper, VeriDataType *return_type, VeriExpression *name,
                                               Array *formal_types);
    // The extern prototype of an interface's subprogram (forkjoin: "extern forkjoin task").
    static void BeginExternSubprogram();
    static VeriModuleItem *EndExternSubprogram(VeriModuleItem *prototype, unsigned forkjoin);
    static unsigned ParamKeyword();
    static void AddIdToLastDecl(Array *decls, VeriIdDef *id);
    static class VeriAnsiPortDecl *LastAnsiDecl(Array *decls);
    static VeriExpression *MakeAnsiPort(unsigned dir, unsigned var, VeriDataType *type, VeriIdDef *id);
    static VeriDataType *CombineNetAndDataType(VeriDataType *port_type, VeriDataType *type);
    static VeriModuleItem *MakeNetDecl(VeriDataType *type, VeriTreeNode *strength, Array *delay, Array *ids,
                                       unsigned vec_scal);
    static VeriModuleItem *MakeParamDecl(unsigned token, VeriDataType *type, Array *ids);
    static VeriIdDef *DeclarePortFromName(VeriName *name, VeriRange *dims, VeriExpression *init);
    static void AllowImplicitNets();
    static void BeginNetAssignTarget();
    static VeriIdDef *MakeInstId(VeriName *name, VeriRange *dims, Array *connections);
    static VeriIdDef *DeclareInstance(VeriIdDef *id);
    static Array *DeclareInstances(Array *ids);
    static Array *DelayList(VeriTreeNode *delay);
    static VeriIdDef *DeclareLabelId(VeriIdDef *id);
    static void *OpenBlock(VeriIdDef *label);
    static VeriScope *CloseBlock(void *region);
    static VeriScope *CloseLoopScope();
    static VeriModuleItem *MakeGenerateBlock(VeriParseValue &label, Array *items);
    static void *BeginGenerateFor();
    static VeriModuleItem *MakeGenerateFor(void *region, void *body_region, VeriModuleItem *init, VeriExpression *cond,
                                           VeriModuleItem *rep, VeriModuleItem *body);
    // With region, the region of the label's own scope (see OpenLabelScope) or null.
    static VeriIdDef *DeclareStatementLabel(char *name, void **region = nullptr);
    static VeriStatement *LabelStatement(VeriIdDef *label, VeriStatement *stmt);
    static VeriStatement *WrapStatement(VeriTreeNode *node, Array *attributes, Array *pre_comments, Array *comments);
    // Bind directives: the directive's own scope in a region, with references left unresolved
    // while the bound instantiation is parsed (they resolve in the target unit); the directive
    // (unit name null: the form with one target instance; the strings and Array are taken).
    static void *BeginBindDirective();
    static VeriModuleItem *MakeBindDirective(void *region, char *unit_name, VeriExpression *target, Array *targets,
                                             VeriModuleItem *instantiation);

    // ---- Generate loop bodies and block labels, implicit port connections (veri_yacc_generate.cpp) ----
    // After a loop generate's header: the body's scope in a region, with the loop index as an
    // implicit localparam in SystemVerilog.
    static void *BeginGenerateForBody(VeriModuleItem *init);
    static void DeclareLoopIndexParam(VeriModuleItem *init);
    // The value of opt_block_label: the label (or null) and the block's region (or null when
    // the block adopts a loop body's scope or gets none).
    static void GenerateBlockLabel(VeriParseValue &value, VeriIdDef *label);
    // The loop index named without "genvar": the genvar found, or one declared after an error.
    static VeriModuleItem *MakeGenvarInit(char *name, VeriExpression *value);
    // "genvar i = value" in a loop header: a genvar declaration whose identifier holds the value.
    static VeriModuleItem *MakeGenvarDeclInit(VeriIdDef *id, VeriExpression *value);
    // ".name": a named connection without actual.
    static VeriExpression *MakeImplicitPortConnect(char *name);

    // ---- Foreach loops (veri_yacc_foreach.cpp) ----
    // A written identifier as a declared loop variable; anything else is reported. Consumes it.
    static VeriIdDef *DeclareLoopVariable(VeriExpression *expr);
    // loop_variables: the next position, declared when given.
    static Array *AppendLoopVariable(Array *vars, VeriExpression *name, unsigned given);
    // The list of a comma select, the first position in front; held until a foreach claims it.
    static Array *MakeLoopVariableList(VeriExpression *first, Array *rest);
    // Drops a list (not its variables) that is refused.
    static void DropLoopVariables(void *vars);
    // Drops every list nothing claimed, with report set a syntax error near "[" for each.
    static void ReportUnclaimedLoopVariables(unsigned report);
    // The array name and loop variables of "array selects" (value: name, second: the list).
    static void MakeForeachArrayRef(VeriParseValue &value, VeriExpression *array, VeriParseValue &dims);
    // prefix[(args)][selects].member as a foreach array reference.
    static VeriExpression *MakeForeachMemberRef(VeriExpression *prefix, Array *call_args, unsigned has_call,
                                                Array *attributes, VeriParseValue *dims, char *member);
    static VeriStatement *MakeForeach(void *region, VeriParseValue &array_and_vars, VeriStatement *stmt);

    // ---- Modport subprogram ports continued by name (veri_yacc_modports.cpp) ----
    // The prototype's region, of the kind of the list's last item.
    static void *BeginContinuedModportSubprogram(const Array *list, VeriExpression *name);
    // The prototype with the last item's qualifier, appended to the list (with a warning).
    static Array *AddContinuedModportSubprogram(Array *list, void *region, VeriExpression *name, Array *ports);

    // ---- Statement labels (veri_yacc_labels.cpp) ----
    // SystemVerilog 2009 and later, outside a loop generate's body: a scope owned by the label,
    // present until the labelled construct is complete; the region that undoes it, or null.
    static void *OpenLabelScope(VeriIdDef *label);
    // The label's scope against the scope of the item it labels: an empty label scope gives
    // way to the item's; the scope before the label is present again.
    static void CloseLabelScope(VeriIdDef *label, VeriTreeNode *item);
    // After a labelled construct: CloseLabelScope, the region closed, the label popped.
    static void EndStatementLabel(VeriParseValue &label_value, VeriTreeNode *item);

    // ---- Pattern matching (veri_yacc_patterns.cpp) ----
    // The scope of a "matches" pattern or a case pattern item, in a region.
    static void *OpenPatternScope();
    // expr matches pattern, owning the region's scope (which stays present).
    static VeriExpression *MakePatternMatch(VeriExpression *expr, VeriExpression *pattern, void *region);
    // ".name": the pattern identifier declared, referenced by a VeriDotName.
    static VeriExpression *MakeDotPattern(char *name);
    static Array *AppendPatternElement(Array *list, VeriExpression *element);
    static VeriExpression *MakeTypeKeyedPattern(unsigned type_token, VeriExpression *pattern);
    // After the first branch of "(predicate) ? a : b": the scope before its patterns is present.
    static void EndPredicateBranch(VeriExpression *predicate);
    // Recovery is about to delete the node: a pattern scope of it that is present (or holds
    // the present scope) is left first.
    static void LeavePatternScopes(VeriTreeNode *node);
    // The if statement; the scope saved before its condition is present again.
    static VeriStatement *MakeConditional(VeriScope *saved, VeriExpression *cond, VeriStatement *then_stmt,
                                          VeriStatement *else_stmt, Map *pragmas);
    // An else-if chain read from the left: the conditional of an "else if" part (its node
    // takes the location of its "if"), made the else part of the last conditional of the
    // chain; answers it, the chain's new last conditional.
    static void *ContinueIfChain(void *last, const VeriParseLocation &if_location, VeriScope *saved,
                                 VeriExpression *cond, VeriStatement *then_stmt, Map *pragmas);
    // The end of a chain from first to last: else_stmt (may be null) is the last one's else
    // part, and every conditional of the chain ends where the whole statement ends, as if
    // each had been read with the rest of the chain as its else part. Answers first.
    static VeriStatement *EndIfChain(VeriTreeNode *first, void *last, VeriStatement *else_stmt);
    // style: 0, or the token of "matches" or "inside".
    static VeriStatement *MakeCaseStatement(unsigned case_token, VeriExpression *cond, unsigned style, Map *pragmas,
                                            Array *items);
    static VeriTreeNode *MakeCasePatternItem(VeriExpression *pattern, VeriExpression *guard, VeriStatement *stmt,
                                             unsigned is_default);
    static Array *AppendCasePatternItem(Array *items, void *region, VeriTreeNode *item);

    // ---- Data types, typedefs, packages and modports (veri_yacc_types.cpp) ----
    // A struct or union member scope: the region to hand to MakeStructUnion.
    static void *OpenStructUnionScope();
    static VeriDataType *MakeStructUnion(void *region, unsigned token, unsigned tagged, unsigned packed,
                                         unsigned signing, Array *members, VeriRange *dimensions);
    static VeriModuleItem *MakeStructMember(Array *attributes, unsigned qualifier, VeriDataType *type, Array *ids);
    // The name with class parameter values (a scope name) and a trailing '.name' (both optional).
    static VeriName *MakeParameterizedName(VeriExpression *name, Array *params, VeriExpression *dot_name);
    // A type named by the name (with parameter values when given); the subprogram form below
    // with no signing and not virtual.
    static VeriDataType *MakeNamedType(VeriExpression *name, Array *params, VeriRange *dimensions);
    // A virtual interface type of the name (with parameter values and a '.modport' when given).
    static VeriDataType *MakeVirtualType(VeriExpression *name, Array *params, VeriExpression *dot_name);
    // The qualifiers of a data declaration, in the order written ("const " after a
    // lifetime is reported).
    static void QualifyDecl(VeriModuleItem *item, unsigned constant, unsigned lifetime, unsigned var,
                            unsigned const_after_lifetime);
    // A "var" declaration; with logic_ids its identifiers become logic variables.
    static VeriModuleItem *MakeVarDecl(VeriDataType *type, Array *ids, unsigned logic_ids, unsigned lifetime);
    // A net over a named type with its strength or vectored/scalared keyword after the name.
    static VeriModuleItem *MakeNamedNetDecl(unsigned net_type, VeriTreeNode *first_strength, unsigned first_vec_scal,
                                            VeriExpression *name, VeriTreeNode *strength, unsigned vec_scal,
                                            unsigned signing, VeriRange *dimensions, Array *delay, Array *ids);
    // A variable or net of a data or net declaration (not a port): declared at once.
    static VeriIdDef *DeclareDataId(VeriExpression *name, VeriRange *dimensions, VeriExpression *init);
    // Enumerations: an item of the list (name, name[range], either = value), a name or an
    // operator folded in a literal range, the literals of the list, and the enum type. Form:
    // 0 no base, 1 simple type, 2 dimensions only, 3 named base, 4 signing only.
    static VeriExpression *MakeEnumItem(VeriExpression *name, VeriRange *range, VeriExpression *init);
    static VeriExpression *EnumRangeName(VeriExpression *name);
    static VeriExpression *FoldEnumRange(unsigned token, VeriExpression *first, VeriExpression *second,
                                         VeriExpression *third);
    static Array *CreateEnumIds(Array *items);
    // The literals of one item (init is taken over; name and range are not).
    static Array *ExpandEnumItem(VeriExpression *name, VeriRange *range, VeriExpression *init);
    static VeriIdDef *DeclareEnumId(VeriIdDef *id);
    static VeriDataType *MakeEnum(unsigned form, unsigned base_token, unsigned signing, VeriRange *base_dimensions,
                                  VeriExpression *base_name, Array *items, VeriRange *packed_dimensions);
    // A typedef of the identifier; kind: the forward kind token or 0.
    static VeriModuleItem *MakeTypedef(VeriDataType *type, VeriIdDef *id, unsigned kind);
    // A type parameter of the name with its default type (taken; null: none written).
    static VeriIdDef *DeclareTypeParam(char *name, const VeriParseLocation *location, VeriExpression *type,
                                       unsigned system_call);
    // Packages: the header region, the scope (answers the enclosing scope), the package.
    static void *BeginPackage();
    static VeriScope *OpenPackageScope(VeriIdDef *id, void *region);
    static VeriModuleItem *EndPackageDecl(void *region, VeriScope *enclosing, unsigned lifetime, VeriIdDef *id,
                                          Map *pragmas1, Map *pragmas2, Array *items);
    static VeriModuleItem *CheckPackageItem(VeriModuleItem *item, unsigned is_final);
    static VeriModuleItem *MakeExportAll();
    // An import item pkg::name (null name: pkg::*), resolved and recorded in the present scope.
    static VeriExpression *MakeImportItem(VeriExpression *package_name, char *name);
    // Modports: the view's scope region, the view, its ports.
    static void *OpenModportScope(VeriIdDef *id);
    static VeriModuleItem *MakeModportDecl(void *region, VeriIdDef *id, Array *ports);
    static VeriModuleItem *MakeModportPort(unsigned direction, VeriIdDef *id, unsigned qualifier);
    static Array *AddBareModportPort(Array *list, VeriIdDef *id, unsigned first);
    // A prototype continuing a list takes the import or export qualifier of the list's last item.
    static VeriModuleItem *InheritModportQualifier(Array *list, VeriModuleItem *proto);
    static Array *AddModportItem(Array *list, VeriModuleItem *item, Array *attributes,
                                 const VeriParseLocation *attribute_location);
    static Array *AddModportItems(Array *list, Array *items, Array *attributes,
                                  const VeriParseLocation *attribute_location);
    // Ports taken from a clocking block (member null: all its signals).
    static Array *ModportClockingPorts(unsigned direction, unsigned is_import_export, VeriExpression *block,
                                       char *member);
    // ---- Functions, tasks, prototypes, DPI declarations and their port lists (veri_yacc_subprograms.cpp) ----
    // Gives a subprogram name its identifier (new, or the one an earlier export or prototype
    // made) and opens the subprogram's scope, which is the present scope afterwards.
    static void DeclareSubprogramId(VeriName *name, unsigned task, unsigned dpi_export);
    static void CheckSubprogramBody(VeriName *name, VeriScope *scope, Array *ports, Array *items,
                                    VeriDataType *return_type);
    // 1 when the out-of-block method of a nested class went into its container class.
    static unsigned MoveNestedClassMethod(VeriModuleItem *decl);
    // The class a scope name such as outer::inner names through the classes enclosing it,
    // from the present scope inward (the outer names bound on the way), or null.
    static VeriIdDef *NestedClass(VeriExpression *prefix);
    static void CheckDpiSubprogram(Array *ports, VeriDataType *return_type, unsigned export_flag, unsigned pure);
    // The type of each identifier against what a DPI formal may carry; an export also refuses
    // dynamic arrays and queues.
    static void CheckDpiFormalTypes(const Array *ids, unsigned export_flag);
    // Header actions: the name declared, its scope opened in a region; the end actions build
    // the node and make the scope present before the name present again.
    static void *BeginSubprogram(VeriExpression *name, unsigned task);
    static VeriDataType *MakeReturnType(unsigned signing, VeriRange *dims);
    static VeriDataType *MakeNamedType(VeriExpression *name, Array *params, unsigned signing, VeriRange *dims,
                                       unsigned is_virtual);
    // form: 0 no or implicit type, 1 data type or void, 2 named type.
    // The type with the signing stored in it (a void type's constructor check then reports).
    static VeriDataType *SignedType(VeriDataType *type, unsigned signing);
    static VeriModuleItem *EndFunctionDecl(void *region, unsigned lifetime, unsigned signing, unsigned form,
                                           VeriDataType *return_type, VeriExpression *name, Map *pragmas1,
                                           Array *ports, Map *pragmas2, Array *items, Array *stmts);
    static VeriModuleItem *EndTaskDecl(void *region, unsigned lifetime, VeriExpression *name, Map *pragmas1,
                                       Array *ports, Map *pragmas2, Array *items, Array *stmts);
    static VeriModuleItem *ApplyLifetime(unsigned lifetime, VeriModuleItem *decl);
    static VeriModuleItem *MakeFunctionItemDecl(VeriModuleItem *item, Array *attributes, Array *pre_comments,
                                                Array *comments);
    static void *BeginPrototype(VeriExpression *name, unsigned task);
    static VeriModuleItem *EndFunctionPrototype(void *region, unsigned lifetime, VeriDataType *return_type,
                                                VeriExpression *name, Array *ports);
    static VeriModuleItem *EndTaskPrototype(void *region, unsigned lifetime, VeriExpression *name, Array *ports);
    // The strings are taken.
    static VeriModuleItem *MakeDpiImport(unsigned task, char *spec_string, unsigned property, char *c_name,
                                         VeriModuleItem *prototype);
    static VeriModuleItem *MakeDpiExport(unsigned task, char *spec_string, char *c_name, VeriExpression *name);
    static char *ClosingLabel(char *label);
    // A bare port name continues the last declaration of the list.
    static Array *ContinuePortDecl(Array *decls, VeriIdDef *id);
    static VeriExpression *MakeTfPort(unsigned dir, unsigned var, VeriDataType *type, VeriIdDef *id);
    // One declaration of the identifier list, then the declarations (their Array deleted).
    static Array *JoinPortLists(Array *ids, Array *decls);
    // Property, sequence and checker ports: a declaration joins the list with its attributes
    // and "local" mark; the direction steers the kind of the checker's output formals.
    static Array *AddPsPortDecl(Array *decls, VeriExpression *decl, Array *attributes, unsigned local,
                                const VeriParseLocation *attribute_location);
    static void NotePsDirection(unsigned dir);
    static VeriIdDef *DeclarePsPort(VeriExpression *name, VeriRange *dims, VeriExpression *init, unsigned continued);

    // ---- User-defined primitives and statements (veri_yacc_procedural.cpp) ----
    // The primitive's items: the port declarations, the initial statement (refused in a
    // combinational UDP), the table.
    static Array *UdpItems(Array *port_decls, VeriModuleItem *initial, VeriModuleItem *table);
    static VeriModuleItem *MakeUdpRegDecl(VeriExpression *discipline, VeriExpression *name);
    // Table rows: input symbols gather in a kernel string (taken); a row joins the table.
    static char *AppendUdpSymbol(char *inputs, char symbol);
    static long UdpEdgeSymbol(char symbol, unsigned parenthesised);
    static void AddUdpRow(VeriModuleItem *table, char *inputs, char current, char output);

    // The syntax error near the text at the present location.
    static void ReportSyntaxErrorHere(const char *text);
    static VeriStatement *VoidCast(VeriStatement *stmt);
    // always statement: a construct whose statement is empty is warned.
    static VeriModuleItem *MakeAlwaysConstruct(VeriStatement *stmt);
    static VeriStatement *MakeArrayMethodCall(VeriStatement *call, Array *with_exprs);
    // primary with (expr): an array method call's with clause in an expression.
    static VeriExpression *MakeWithExpr(VeriExpression *left, Array *with_exprs);
    static VeriStatement *MakeWithConstraint(VeriStatement *call, Array *with_exprs, Array *constraints);
    static VeriExpression *MakeEventOr(VeriExpression *left, VeriExpression *right);
    static VeriExpression *MakeEventItem(VeriExpression *expr);
    static VeriIdDef *DeclareForLoopVariable(VeriExpression *name, VeriRange *dims, VeriExpression *init);
    static VeriStatement *MakeSequentialInstantiation(VeriExpression *unit_name, VeriIdDef *first, Array *more);
    // A generate block named by a statement label before "begin".
    static VeriModuleItem *MakeLabelledGenerateBlock(VeriIdDef *label, VeriParseValue &block_label, Array *items);
    // The scope of one case branch of a case generate, in a region until the branch is built.
    static void *OpenGenerateBranch();
    static VeriScope *CloseGenerateBranch(void *region);
    // kind: the token of "assert ", "assume " or "cover "; has_else: an "else" was written.
    static VeriStatement *MakeImmediateAssertion(unsigned kind, VeriExpression *cond, VeriStatement *pass,
                                                 VeriStatement *fail, unsigned deferred, Array *attributes,
                                                 unsigned has_else);

    // ---- Assertions, properties, sequences and let declarations (veri_yacc_assertions.cpp) ----
    // A labelled concurrent assertion: the label (the name is taken) declared and set.
    static VeriStatement *LabelAssertion(char *name, const VeriParseLocation *name_location, VeriStatement *stmt);
    // Property, sequence and let headers: the declaration's scope (owned by the identifier
    // when there is one) opened in a region, the property header flag set; the end actions
    // close both and build the declaration.
    static void *BeginAssertionDecl(VeriIdDef *id);
    static VeriModuleItem *EndPropertyDecl(void *region, VeriIdDef *id, Array *ports, Array *decls,
                                           VeriExpression *spec, unsigned has_semi);
    static VeriModuleItem *EndSequenceDecl(void *region, VeriIdDef *id, Array *ports, Array *decls,
                                           VeriExpression *sequence);
    static VeriModuleItem *EndLetDecl(void *region, VeriIdDef *id, Array *ports, VeriExpression *body);
    static Array *AddLetPortDecl(Array *decls, VeriExpression *decl, Array *attributes, unsigned first,
                                 const VeriParseLocation *attribute_location);
    // A bare formal name joins the last declaration of the list.
    static Array *ContinueLetPortDecl(Array *decls, VeriIdDef *id);
    // A "virtual" assertion variable declaration.
    static VeriModuleItem *QualifyVirtual(VeriModuleItem *decl);
    // keyword: "assert ", "assume ", "cover ", "restrict " or "expect"; second: the token of
    // "property ", "final" or "sequence ", or 0.
    static VeriStatement *MakeConcurrentAssertion(unsigned keyword, unsigned second, VeriExpression *spec,
                                                  VeriStatement *pass, VeriStatement *fail, Array *attributes);
    // "disable iff" (cond) prop, under the clock when one is given.
    static VeriExpression *MakeDisableIff(VeriExpression *clock, VeriExpression *cond, VeriExpression *prop,
                                          const VeriParseLocation *disable_location);
    // A sequence or property operator outside SystemVerilog is reported (and kept).
    static VeriExpression *CheckSequenceDialect(VeriExpression *node);
    static VeriExpression *MakeSequenceUnary(unsigned token, VeriExpression *arg);
    // Implications and followed-by operators over a clocked left operand go under its clock.
    static VeriExpression *MakeSequenceBinary(unsigned token, VeriExpression *left, VeriExpression *right);
    // s [*] / s [+] (token "*" or "+"), and the cycle delays ##[*] / ##[+].
    static VeriExpression *MakeShorthandRepetition(VeriExpression *sequence, unsigned token);
    static VeriExpression *MakeShorthandDelay(unsigned token);
    static VeriExpression *MakeSequenceConcat(VeriExpression *left, VeriExpression *delay, VeriExpression *right);
    static VeriExpression *MakeSequenceOrEdge(VeriExpression *left, unsigned edge, VeriExpression *expr);
    static VeriExpression *MakeClockedSequence(VeriExpression *event, VeriExpression *sequence);
    static VeriExpression *MakePropertyIf(VeriExpression *cond, VeriExpression *then_prop, VeriExpression *else_prop);
    static VeriExpression *MakePropertyCase(VeriExpression *cond, Array *items);
    static VeriTreeNode *MakePropertyCaseItem(Array *conditions, VeriExpression *prop);
    static VeriExpression *MakeAssignInSequence(VeriExpression *sequence, Array *items);
    // [left:right] of a repetition, delay or bracketed operand; a null right bound is "$".
    static VeriExpression *MakeSequenceRange(VeriExpression *left, VeriExpression *right);
    static VeriExpression *MakeClockingEvent(Array *events);
    // lvalue <= ##delay value, and ##delay statement.
    static VeriStatement *MakeClockingDrive(VeriExpression *lvalue, VeriExpression *delay, VeriExpression *value);
    static VeriStatement *MakeCycleDelayStatement(VeriExpression *delay, VeriStatement *stmt);
    // Forgets the nesting depths kept for the operator nodes of the last parse.
    static void ResetSequenceNesting();

    // ---- Expressions and names (veri_yacc_exprs.cpp) ----
    static VeriExpression *MakeNumber(int value);
    static VeriExpression *MakeBasedNumber(int size, char *base, char *digits);
    // The grammar's action between a base and its digits: nothing is left to do there.
    static void BeginBasedNumber(int, const char *) {}
    static VeriExpression *MakeReal(double value);
    static VeriExpression *MakeAmsReal(char *text);
    static VeriExpression *MakeUnsizedLiteral(char *text);
    static VeriExpression *MakeString(char *text);
    static VeriExpression *MakeTimeLiteral(char *text);
    static VeriExpression *MakeUnary(unsigned token, Array *attributes, VeriExpression *arg);
    static VeriExpression *MakeBinary(VeriExpression *left, unsigned token, Array *attributes, VeriExpression *right);
    static VeriExpression *MakeQuestionColon(VeriExpression *cond, Array *attributes, VeriExpression *then_expr,
                                             VeriExpression *else_expr);
    static VeriExpression *MakeParenthesized(VeriExpression *expr);
    // The name with the range chain turned into index selects; null when rejected.
    static VeriExpression *MakeIndexedName(VeriExpression *name, VeriRange *dims);
    // A keyed item of an assignment pattern. A simple name as key is mostly a member's name,
    // read as a reference before the pattern is known: it imports no package item.
    static VeriExpression *MakePatternItem(VeriExpression *key, VeriExpression *value);
    static VeriExpression *MakeIndexedExpr(VeriExpression *expr, VeriRange *range);
    static VeriExpression *MakeSelectedName(VeriExpression *prefix, char *suffix);
    static VeriExpression *MakeScopeName(VeriExpression *prefix, char *suffix, Array *params);
    // The actuals of a specialisation before '::': `#()` (one open entry) becomes the one null
    // entry that stands for the specialisation with every parameter at its default.
    static Array *SpecializationValues(Array *values);
    // local::this and local::super: the keyword is kept as the suffix of a scope name under local.
    static VeriExpression *MakeLocalKeywordScope(const char *keyword);
    // prefix.suffix where the suffix is a keyword (potential, flow, branch), not a member name.
    static VeriExpression *MakeKeywordSuffixName(VeriExpression *prefix, char *suffix);
    // The text of a coverage event's class scope: the scope so far, the name and "::" (both taken).
    static char *AppendClassScope(char *scope, char *name);
    static void WarnUnsupportedFeature();
    static VeriExpression *MakeKeywordName(unsigned token);
    // this.super: the base class of the current one, the same handle as super alone. Any other
    // prefix of "super" is a syntax error.
    static VeriExpression *MakeThisSuper(VeriExpression *prefix);
    static VeriExpression *MakeFunctionCall(VeriExpression *name, Array *attributes, Array *args);
    // The name of a call, read as a reference: a subprogram of the name may still be declared
    // later in the scope, hiding a package item that a wildcard import shows. When only that
    // import answered the read, the import is withdrawn and the name is left to be bound when
    // the unit closes. Returns the name.
    static VeriExpression *CallName(VeriExpression *name);
    static VeriExpression *MakeSystemCall(char *name, Array *args);
    static VeriExpression *MakeConcat(Array *elements, unsigned multi, VeriExpression *count);
    static VeriExpression *MakeAssignmentPattern(VeriExpression *type, VeriExpression *count, Array *elements);
    static VeriExpression *MakeCast(VeriExpression *type, VeriExpression *expr);
    static VeriExpression *MakePortConnect(char *name, VeriExpression *expr);
    static VeriExpression *DimensionsToRange(VeriParseValue &dims);
    static VeriRange *UnpackedDimensions(VeriParseValue &dims);
    static Array *Append(Array *list, void *element);
    static Array *AppendNonNull(Array *list, void *element);
    static Array *ListOf(void *element);
    static Array *ListOfNonNull(void *element);

    // ---- Streaming, randsequence, randcase, covergroups, C functions (veri_yacc_verif.cpp) ----
    static VeriExpression *MakeStreamingConcat(unsigned stream_operator, VeriExpression *slice_size, Array *elements);
    // A slice size of a built-in type (a signing is an error) or of a struct, union or enum type.
    static VeriExpression *MakeSliceType(unsigned type, unsigned signing);
    static VeriExpression *TypeAsSliceSize(VeriExpression *type);
    // Randsequence regions: the statement's scope, a production's (owned by its id), a code
    // block's and a repeat's; each end routine builds the node over the closed scope.
    static void *BeginRandsequence();
    static VeriStatement *EndRandsequence(void *region, VeriExpression *start, Array *productions);
    static VeriIdDef *DeclareProductionId(char *name);
    static void *BeginProduction(VeriIdDef *id);
    static VeriTreeNode *EndProduction(void *region, VeriDataType *type, VeriIdDef *id, Array *ports, Array *rules);
    static void *BeginCodeBlock();
    static VeriStatement *EndCodeBlock(Array *decls, Array *stmts);
    static VeriTreeNode *MakeProductionItem(unsigned rand_join, VeriExpression *expr, Array *items);
    // The rule's weight and code block (either may be null); the rule's line is re-stamped.
    static VeriTreeNode *SetProductionWeight(VeriTreeNode *rule, VeriExpression *weight, VeriStatement *code_block);
    static VeriStatement *MakeProductionCall(VeriExpression *name, Array *args);
    static void *BeginProductionRepeat();
    static VeriStatement *EndProductionRepeat(void *region, VeriExpression *count, VeriStatement *item);
    // Production lists: the first element always starts the list, later ones only when not null.
    static Array *AppendProductionElement(Array *list, void *element, unsigned first);
    static VeriTreeNode *MakeRandcaseItem(VeriExpression *weight, VeriStatement *stmt);
    // Appends when the list exists; otherwise the item is dropped.
    static Array *AppendRandcaseItem(Array *list, VeriTreeNode *item);
    // Covergroups: built-in option structures declared into the present scope.
    static void AddOptionMember(unsigned type, const char *name, Array *members);
    static void DeclareTypeOption();
    static void DeclareCovergroupOptions();
    static void DeclareCoverpointOptions();
    static void DeclareCrossBuiltIns();
    static void DeclareCoverpointItem(VeriDataType *type, VeriExpression *expr);
    static VeriIdDef *DeclareCovergroupId(char *name);
    static void *BeginCovergroup(VeriIdDef *id);
    static VeriModuleItem *EndCovergroup(void *region, VeriIdDef *id, Array *ports, VeriExpression *event,
                                         VeriTreeNode *sample, Array *items);
    static VeriExpression *MakeCoverageEvent(VeriExpression *event, unsigned edge);
    static void *BeginSampleFunction(VeriExpression *name);
    static VeriTreeNode *EndSampleFunction(void *region, VeriExpression *name, Array *ports);
    // The attribute instances go to the item, whose start moves to the location.
    static VeriModuleItem *AttachCoverageItem(VeriModuleItem *item, Array *attributes,
                                              const VeriParseLocation *location);
    static VeriModuleItem *MakeCoverageOption(VeriExpression *name, VeriExpression *value);
    static VeriIdDef *DeclareCoverSpecLabel(char *name, const VeriParseLocation *location);
    // The opening of a coverpoint or cross body may run again when the recovery re-reads the
    // header; the region the first run left (abandoned, or null) is discarded first.
    static void *BeginCoverpoint(VeriIdDef *label, VeriDataType *type, VeriExpression *expr, void *abandoned);
    static VeriModuleItem *EndCoverpoint(void *region, VeriIdDef *label, VeriExpression *expr, VeriExpression *iff,
                                         Array *bins, VeriDataType *type);
    static void *BeginCross(VeriIdDef *label, void *abandoned);
    static VeriModuleItem *EndCross(void *region, VeriIdDef *label, Array *points, VeriExpression *iff, Array *bins);
    static VeriDataType *MakeImplicitCoverType(unsigned signing, VeriParseValue &dims);
    static Array *AttachBinsAttributes(Array *list, Array *attributes, const VeriParseLocation *location);
    // dimension: 0 none, 1 [size], 2 [].
    static VeriModuleItem *MakeBinDecl(unsigned wildcard, unsigned bins_keyword, char *name, unsigned dimension,
                                       VeriExpression *size, VeriExpression *value);
    static VeriModuleItem *MakeSelectBinDecl(Array *attributes, const VeriParseLocation *location, unsigned wildcard,
                                             unsigned bins_keyword, char *name, VeriExpression *select,
                                             VeriExpression *iff);
    // Of the value ranges, or (ranges null) of one expression.
    static VeriExpression *MakeOpenRangeBinValue(Array *ranges, VeriExpression *single, VeriExpression *with_expr,
                                                 VeriExpression *iff);
    static VeriExpression *MakeRepeatItem(unsigned token, VeriExpression *range);
    static VeriExpression *MakeBinsExpr(VeriExpression *name, VeriParseValue &dims);
    // C functions of the early extern form.
    static unsigned CheckAccessMode(char *text);
    static unsigned DirectCType(char *text);
    static void CheckArrayKeyword(char *text);
    // The dimension without a loop-variable list (one is reported and deleted).
    static VeriRange *PlainDimension(VeriParseValue &dim);
    static VeriDataType *MakeCArgType(unsigned type, VeriParseValue *dim);
    static VeriExpression *MakeExternFuncArg(unsigned dir, VeriDataType *type, char *name, VeriRange *dims);
    static void *BeginExternFunction(VeriExpression *name);
    static VeriModuleItem *EndExternFunction(void *region, VeriDataType *return_type, VeriExpression *name,
                                             Array *args);

    // ---- Verilog-AMS constructs (veri_yacc_ams.cpp) ----
    static VeriExpression *MakeBranchTerminal(VeriExpression *name, VeriParseValue &dims);
    static VeriIdDef *DeclareBranchId(char *name, VeriRange *range);
    // The analog function whose header BeginSubprogram opened; type: a type token or 0.
    static VeriModuleItem *EndAnalogFunction(void *region, unsigned type, VeriExpression *name, Map *pragmas,
                                             Array *items, Array *stmts);
    // Connect modules and paramsets: the region of the scope the unit's identifier owns.
    static void *BeginAmsUnit(VeriIdDef *id);
    static VeriModuleItem *EndConnectModule(void *region, VeriIdDef *id, Map *pragmas1, Array *params, Array *ports,
                                            Map *pragmas2, Array *items);
    static VeriModuleItem *EndParamset(void *region, VeriIdDef *id, VeriExpression *module_name, Array *items,
                                       Array *stmts);
    static VeriModuleItem *MakeParamsetItem(VeriModuleItem *item, Array *attributes, Array *pre_comments,
                                            Array *comments, const VeriParseLocation *location);
    // Value ranges: a bounded range, then its kind ("from" or "exclude"); without a range,
    // one of the single expression.
    static VeriTreeNode *MakeRangeSpec(unsigned low_open, VeriExpression *low, VeriExpression *high,
                                       unsigned high_open);
    static VeriTreeNode *MakeValueRange(unsigned kind, VeriTreeNode *range, VeriExpression *single);
    // A parameter that keeps its value ranges (dims may be null).
    static VeriIdDef *DeclareParamWithRanges(VeriExpression *name, VeriParseValue *dims, VeriExpression *init,
                                             Array *ranges);
    // The strings are taken.
    static VeriTreeNode *MakeAttrOverride(char *pot_or_flow, char *attribute, VeriExpression *value);
    static VeriExpression *MakeNatureAccess(VeriExpression *discipline, char *pot_or_flow);
    // Declarations whose type names a discipline: an ANSI port, a port declaration and a
    // variable declaration, with the checks of their forms.
    static VeriExpression *MakeAmsAnsiPort(unsigned dir, unsigned var, VeriExpression *discipline, unsigned port_type,
                                           unsigned signing, VeriRange *dims, VeriIdDef *id);
    static VeriModuleItem *MakeAmsIoDecl(unsigned dir, unsigned var, VeriDataType *port_type,
                                         VeriExpression *discipline, unsigned ams_type, unsigned signing,
                                         VeriRange *dims, Array *ids);
    static VeriModuleItem *MakeAmsVariableDecl(VeriDataType *type, VeriExpression *discipline, unsigned signing,
                                               VeriRange *dims, Array *ids);
    // 'name(args) <+ value;', or with an equation 'name(args) : value == equation;'.
    static VeriStatement *MakeBranchContribution(VeriExpression *name, Array *args, const VeriParseLocation *paren,
                                                 VeriExpression *value, VeriExpression *equation,
                                                 const VeriParseLocation *equation_location);
    // ---- Classes, class items and constraints (veri_yacc_classes.cpp) ----
    // The class name declared as a type (a forward typedef's identifier is reused); the class
    // nesting count goes up.
    static VeriIdDef *DeclareClassId(char *name);
    // The class scope, owned by the identifier, in a region until the class is built.
    static void *OpenClassScope(VeriIdDef *id);
    static VeriModuleItem *EndClassDecl(void *region, unsigned is_virtual, unsigned lifetime, VeriIdDef *id,
                                        Map *pragmas1, Array *params, VeriExpression *base, Array *implements,
                                        Map *pragmas2, Array *items, const VeriParseLocation *class_location);
    static VeriModuleItem *EndInterfaceClassDecl(void *region, unsigned is_static, VeriIdDef *id, Map *pragmas1,
                                                 Array *params, Array *extends, Map *pragmas2, Array *items);
    // The base of "extends": the name with its parameter values and constructor arguments;
    // its class scope becomes the present class scope's base.
    static VeriExpression *MakeExtendsClass(VeriExpression *name, unsigned has_params, Array *params, Array *args);
    static void LinkBaseClassScope(VeriExpression *base);
    // Forgets which class scopes this parse linked as bases (the end of a parse).
    static void ForgetBaseClassScopes();
    static VeriExpression *MakeInterfaceClassType(VeriExpression *name, Array *params);
    static VeriModuleItem *ClassTimeUnit(VeriModuleItem *item);
    static VeriModuleItem *ClassPackageImport(VeriModuleItem *item);
    // A qualifier written before a class item: checked, then set (a virtual property marks
    // its type instead).
    static VeriModuleItem *QualifyClassItem(unsigned qualifier, VeriModuleItem *item);
    // "const ", "extern" or "pure" before a class item or prototype.
    static VeriModuleItem *QualifyClassMethod(unsigned qualifier, VeriModuleItem *item);
    static VeriModuleItem *QualifyPrototype(unsigned qualifier, VeriModuleItem *item);
    static VeriModuleItem *MakePureVirtualPrototype(VeriModuleItem *item);
    static void CheckClassItemQualifier(VeriModuleItem *item, unsigned qualifier);
    // Constraints: the qualifier of opt_static_local_default (with its warning), the
    // declaration of a constraint's name, the block's region opened at "{".
    static unsigned ConstraintQualifier(unsigned token);
    static VeriScope *DeclareConstraintId(VeriName *name, unsigned outside, unsigned qualified);
    static void *BeginConstraintBlock();
    static void EnterConstraintBody(VeriExpression *name, unsigned outside, unsigned qualifier);
    static VeriModuleItem *EndConstraintDecl(void *region, VeriExpression *name, Array *blocks, unsigned qualifier);
    // kind: 0, or "extern" / "pure" written before the prototype.
    static VeriModuleItem *MakeConstraintPrototype(unsigned kind, unsigned qualifier, VeriExpression *name);
    // Nesting of implications, ifs and foreach loops in constraints is bounded: a value's
    // depth rides in its second word; a part nested beyond the limit is dropped (one error).
    static VeriExpression *NestedConstraint(VeriExpression *part, const void *depth);
    static void *ConstraintDepthAbove(const void *depth, const void *other = nullptr);
    static void *ConstraintDepthMax(const void *depth, const void *other);
    static Array *AppendBracketedBlocks(Array *outer, Array *inner);
    static VeriExpression *MakeSolveBefore(Array *solve, Array *before, char *word, unsigned in_foreach);
    static Array *AddToIdList(Array *list, VeriExpression *primary);
    static Array *AddConstraintSetItem(Array *list, VeriExpression *block);
    static Array *ExtraBracedConstraints(Array *list);
    static VeriExpression *MakeConstraintSet(Array *blocks, unsigned warn_empty);
    static VeriExpression *MakeEmptyConstraint();
    static VeriExpression *MakeUniqueConstraint(Array *ranges);
    static VeriExpression *MakeDistItem(VeriExpression *range, unsigned token, VeriExpression *weight,
                                        unsigned spaced);
    static VeriExpression *MakeValueRange(VeriExpression *left, VeriExpression *right);
    // The foreach of a constraint: its loop variables' scope opened at "foreach", then the
    // operator of the array name and loop variables (word 2) and the constraint.
    static void *BeginConstraintForeach();
    static VeriExpression *MakeConstraintForeach(void *region, VeriParseValue &array_and_vars,
                                                 VeriExpression *constraint);
    // ---- Clocking blocks, specify blocks and timing checks (veri_yacc_timing.cpp) ----
    // The clocking identifier of the name (taken): a new one declared in the present scope,
    // or the earlier identifier of the name (reported when it is no clocking identifier).
    static VeriIdDef *DeclareClockingId(char *name);
    // The block's scope opened under the present scope, in a region until the block is built.
    static void *BeginClockingBlock(VeriIdDef *id, const VeriParseLocation *id_location);
    // qualifier: 0, the token of "default" or that of "global".
    static VeriModuleItem *EndClockingBlock(void *region, unsigned qualifier, VeriIdDef *id, VeriExpression *event,
                                            Array *items);
    static VeriModuleItem *MakeClockingReference(unsigned qualifier, VeriIdDef *id);
    // Recovery threw the block away: the identifier forgets the scope, the region goes.
    static void DiscardClockingRegion(VeriIdDef *id, void *region);
    // 0 when the declaration became the default clocking of the present scope, 1 when refused.
    static unsigned RegisterDefaultClocking(VeriModuleItem *decl);
    // The default clocking registered for the scope, or null.
    static VeriModuleItem *GetDefaultClocking(const VeriScope *scope);
    // Entries of the scope (null: all entries) leave the registry; a declaration being
    // deleted leaves it too.
    static void ForgetDefaultClockings(const VeriScope *scope);
    static void ForgetDefaultClockingDecl(const VeriModuleItem *decl);
    static VeriModuleItem *MakeDefaultDisableIff(VeriExpression *expr);
    // Clocking items: skews are VeriClockingDirection nodes.
    static VeriTreeNode *MakeDirectionSkew(unsigned direction, VeriTreeNode *skew);
    static VeriTreeNode *MakeClockingSkew(unsigned edge, VeriExpression *delay);
    static VeriModuleItem *MakeClockingSigDecl(unsigned is_default, VeriTreeNode *first, VeriTreeNode *second,
                                               Array *ids);
    static VeriIdDef *SetClockSignalValue(VeriIdDef *id, VeriExpression *value);
    static VeriModuleItem *MakeClockingAssertionItem(Array *attributes, VeriModuleItem *decl, char *label);
    // Specify blocks.
    static VeriModuleItem *MakeSpecifyBlock(Array *items);
    static VeriModuleItem *MakeSpecifyItem(Array *attributes, Array *pre_comments, VeriModuleItem *item,
                                           Array *comments);
    static void WarnSpecifyParameter(VeriModuleItem *decl);
    // Error recovery popping the specify keyword (why: the parser's message) throws the block
    // away: the rest of its items, up to its endspecify, are skipped, so that they are not
    // read as module items. Answers the lookahead code the parser goes on with (empty: read
    // the next token); a token that ends or starts a design unit stops the skip and stays.
    static int SkipAbandonedSpecify(const char *why, int lookahead, int empty);
    static VeriModuleItem *MakePulseControl(unsigned style, Array *terminals);
    static VeriModuleItem *MakeSpecparamDecl(VeriRange *dimension, Array *ids);
    // pulse: a (reject, error) limit pair.
    static VeriIdDef *SetSpecparamValue(VeriIdDef *id, VeriExpression *value, VeriExpression *error_limit,
                                        unsigned pulse);
    static VeriModuleItem *MakePathDecl(unsigned ifnone, VeriExpression *cond, VeriTreeNode *path, Array *delay);
    // split: written as +=> or -=> (no parallel-path check; polarity always reported with a
    // data source).
    static VeriTreeNode *MakePath(unsigned edge, Array *in, unsigned polarity, unsigned connection, Array *out,
                                  unsigned data_polarity, VeriExpression *data_source, unsigned split);
    static Array *AppendEdgeTerm(Array *list, unsigned edge, VeriExpression *term);
    static Array *AppendPathDelay(Array *list, VeriExpression *value);
    // "edge" outside SystemVerilog is a syntax error.
    static void CheckEdgeKeyword();
    static VeriModuleItem *MakeTimingCheck(char *name, Array *args);
    static VeriExpression *MakeTimingCheckArg(unsigned edge, char *edge_descriptor, VeriExpression *terminal,
                                              VeriExpression *condition);

    // ---- Configurations and library map text (veri_yacc_config.cpp) ----
    static void *BeginConfiguration();
    static void *OpenConfigurationScope(VeriIdDef *id, void *region);
    static VeriModuleItem *EndConfiguration(void *region, VeriIdDef *id, Array *local_params, Array *designs,
                                            Array *rules);
    // kind: the token of "default", "instance" or "cell"; a rule has a library list or a use clause.
    static VeriTreeNode *MakeConfigRule(unsigned kind, VeriExpression *name, Array *liblist, VeriTreeNode *use_clause);
    // library.cell (library null: the cell alone); the strings are taken.
    static VeriExpression *MakeCellName(char *library, char *cell);
    static VeriTreeNode *MakeUseClause(VeriExpression *cell, unsigned is_config, Array *params);
    // The declaration goes to the reader; name and arrays are taken.
    static void MakeLibraryDecl(char *name, Array *patterns, Array *include_dirs);
    // The scanner reads the named library map next; the path is taken.
    static void IncludeLibraryMap(char *path);

    // ---- Top units of elaboration ----
    // Appends the unit (not owned); null and a unit already listed are ignored.
    static void AddTopUnit(VeriModule *unit);
    // The first listed unit of that name; a second match gives a warning (VERI-1409) and
    // the first is kept. Null for a null name or an empty list.
    static VeriModule *FindTopUnit(const char *name);
    // The units in registration order; null when none was added.
    static const Array *GetTopUnits();
    // A unit being destroyed leaves the list.
    static void RemoveTopUnit(const VeriModule *unit);
    static void ResetTopUnits();
private:
    // The parser's own line and file outside a parse.
    static inline unsigned _parser_line = 0;
    static inline unsigned _parser_file_id = 0;
};

#endif
