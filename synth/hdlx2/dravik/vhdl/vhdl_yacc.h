// The VHDL parser: the driver the reader calls (vhdl_yacc.cpp), the parser's state, and the
// routines that the grammar's actions call (vhdl_yacc_actions.cpp). The grammar is
// vhdl_yacc.y; bison turns it into the tables and the parse loop.
#ifndef DRAVIK_VHDL_YACC_H
#define DRAVIK_VHDL_YACC_H

#include <cstddef>

#include "LineFile.h"

class Array;
class VhdlDeclaration;
class VhdlDesignUnit;
class VhdlDiscreteRange;
class VhdlExpression;
class VhdlIdDef;
class VhdlIdRef;
class VhdlInterfaceDecl;
class VhdlIterScheme;
class VhdlName;
class VhdlPrimaryUnit;
class VhdlSecondaryUnit;
class VhdlScope;
class VhdlSpecification;
class VhdlStatement;
class VhdlSubtypeIndication;
class VhdlTreeNode;
class VhdlTypeDef;
struct VHDL_YYLTYPE;
struct VhdlExternalPath;
struct VhdlGenerateBody;
struct VhdlReturnPart;

class vhdl_yacc {
public:
    vhdl_yacc() = delete;

    // ---- The driver ----
    // Clears the parser state before a parse (the present scope included).
    static void ResetParser();
    // Parses the scanner's input: 0 when it was accepted, 1 when the parse was abandoned, 2
    // when the parser stack would have exceeded its limit.
    static int Run();
    // Frees what a parse left behind (a pending context clause, scopes left open) and ends
    // the message suppressions the parse began.
    static void EndParse();
    // Design units whose headers have been read and whose ends have not.
    static unsigned GetUnitDepth();
    // The scanner's file with the line of the production being reduced (its last line, or its
    // first under vhdl_use_starting_linefile_info); 0 when the scanner has no file.
    static LineFileWord GetLineFile();
    // Gives a concurrent statement without label an implicit label (vhdl_create_implicit_labels).
    static void CreateImplicitLabel(VhdlStatement *statement);
    // Whether vhdl_create_implicit_labels is set.
    static unsigned CreatesImplicitLabels();
    // Opens the scope and the context clause of a new design unit; answers the clause.
    static Array *StartContextClause();
    static void PushDesignStack(const char *name, unsigned secondary, unsigned package);
    // Deletes the pending context clause.
    static void DeleteContextClause();
    // The results of the entry forms other than the expression (the caller takes them).
    static VhdlDesignUnit *TakeResultUnit();
    static VhdlStatement *TakeResultStatement();

    // ---- Scopes the parse opened and has not closed ----
    static void RememberScope(VhdlScope *scope);
    static void ForgetScope(VhdlScope *scope);
    // A scope being deleted: the open scopes above it are linked to the one below it.
    static void ScopeDeleted(VhdlScope *scope);

    // ---- Locations and syntax errors ----
    // The location of a production of length symbols: from its first symbol to its last; an
    // empty one from the lookahead to the end of the symbol below it (or to line 1 before the
    // parse's first reduction). Also records it as the location that nodes built by the
    // production's action take.
    static void ProductionLocation(VHDL_YYLTYPE &current, const VHDL_YYLTYPE &below, const VHDL_YYLTYPE &first,
                                   const VHDL_YYLTYPE &last, int length, unsigned after_a_reduction);
    // The name of a terminal as the expected-token text shows it: without its quotes, a
    // doubled backslash single. Copies into result unless it is null; answers the length.
    static std::ptrdiff_t TokenNameForMessage(char *result, const char *name);
    // Reports a syntax error (through the scanner), also while messages are suppressed.
    static void ReportSyntaxError(const char *message);
    // Copies the scanner's value and lines of the token read last into the parser's yylval
    // and yylloc (the parse loop shifts tokens straight from the scanner's).
    static void LookaheadToParser();
    // The entries the parser stacks grow to: nesting deeper fills them ("memory exhausted"),
    // reported as a stack overflow at the token read last.
    static constexpr int kStackLimit = 100000;

    // ---- Parser state the actions share ----
    static Array *_context_clause;
    static unsigned _unit_nesting_level;
    static unsigned _in_generic_clause;
    static VhdlIdDef *_last_label;
    static VhdlIdDef *_existing_type_id;
    static unsigned _implicit_label_count;
    static unsigned _loop_label_count;

    // ---- Lists and comments ----
    // Appends a non-null item, making the list at the first one.
    static Array *Append(Array *list, VhdlTreeNode *item);
    // Append for interface and association lists, which hand comments over between elements.
    static Array *AppendListElement(Array *list, VhdlTreeNode *item);
    // Append for declarative parts: a nested package records the part it is declared in.
    static Array *AppendDeclaration(Array *list, VhdlDeclaration *decl);
    // A two-entry list (generic clause, generic map), nulls kept.
    static Array *Pair(Array *first, Array *second);
    static Array *TakeComments();
    static void AttachComments(VhdlTreeNode *node, Array *before, Array *after);
    // The item of a declarative part with its comments; a nested package body gives null.
    static VhdlDeclaration *DeclarativeItem(VhdlDeclaration *decl, Array *before, Array *after);
    static void NeverReached();
    static void Check2008(VhdlTreeNode *node);
    static void CheckAttributeEdition(VhdlName *designator);
    static void Check2019(VhdlTreeNode *node);
    // A bit-string literal; a length, a U/S sign or the D base is refused before VHDL-2008.
    static VhdlName *BitString(char *text);
    static void CheckBitStringTruncation(VhdlTreeNode *literal, const char *text);
    // Declares the identifier in the present scope; answers it.
    static VhdlIdDef *Declared(VhdlIdDef *id);

    // ---- Design units ----
    static Array *AppendContextItem(Array *clause, VhdlDeclaration *item);
    static void RecoverAtUnitLevel();
    static unsigned Abandoned();
    static void SetResultExpression(VhdlExpression *expression);
    static void SetResultUnit(VhdlDesignUnit *unit);
    static void SetResultSequentialStatement(VhdlStatement *statement);
    static void SetResultConcurrentStatement(VhdlStatement *statement);
    static void ContextHeader(VhdlIdDef *id);
    static VhdlDesignUnit *ContextEnd(Array *items, VhdlIdDef *id, VhdlName *closing);
    static void EntityHeader(VhdlIdDef *id);
    static VhdlDesignUnit *EntityEnd(VhdlIdDef *id, Array *generics, Array *ports, Array *decls, Array *stmts,
                                     VhdlName *closing);
    static Array *GenericClauseEnd(Array *interfaces);
    static Array *PortClauseEnd(Array *interfaces);
    static void ArchitectureHeader(VhdlIdDef *id, VhdlName *entity_name);
    static VhdlDesignUnit *ArchitectureEnd(VhdlIdDef *id, VhdlName *entity_name, Array *decls, Array *stmts,
                                           VhdlName *closing);
    static void ConfigurationHeader(VhdlIdDef *id);
    static void ConfigurationEntity(VhdlIdDef *id, VhdlName *entity_name);
    static VhdlDesignUnit *ConfigurationEnd(VhdlIdDef *id, VhdlName *entity_name, Array *decls,
                                            VhdlTreeNode *block_configuration, VhdlName *closing);
    static void BlockConfigurationStart(VhdlName *block_spec);
    static void ComponentConfigurationStart(VhdlTreeNode *spec, VhdlTreeNode *binding);
    static VhdlIdDef *BoundComponentConfigurationStart(VhdlTreeNode *spec, VhdlTreeNode *binding);
    static VhdlTreeNode *BoundComponentConfigurationEnd(VhdlTreeNode *spec, VhdlTreeNode *binding, VhdlIdDef *bound,
                                                        VhdlTreeNode *block_configuration);
    static void EndSuppressionOf(VhdlIdDef *bound);
    static VhdlTreeNode *Binding(VhdlName *entity_aspect, Array *generic_map, Array *port_map);
    static void PackageHeader(VhdlIdDef *id);
    static Array *PackageGenerics(Array *generic_clause, Array *generic_map);
    static VhdlDeclaration *PackageEnd(VhdlIdDef *id, Array *header, Array *decls, VhdlName *closing);
    static void PackageBodyHeader(VhdlIdDef *id);
    static VhdlDeclaration *PackageBodyEnd(VhdlIdDef *id, Array *decls, VhdlName *closing);
    static void PackageInstantiationHeader(VhdlIdDef *id);
    static VhdlDeclaration *PackageInstantiationEnd(VhdlIdDef *id, VhdlName *name, Array *generic_map);
    static VhdlName *EntityNameInWorkLibrary(VhdlName *library, VhdlName *entity);

    // ---- Declarations and types ----
    static void SubprogramScope(VhdlIdDef *id, unsigned procedure);
    static VhdlSpecification *ProcedureSpecStart(VhdlIdDef *id, Array *header);
    static VhdlSpecification *FunctionSpecStart(unsigned pure_impure, VhdlIdDef *id, Array *header);
    // Takes the return part (null: none).
    static void SubprogramSpecEnd(VhdlSpecification *spec, Array *formals, unsigned parameter,
                                  VhdlReturnPart *return_part, const VHDL_YYLTYPE &location);
    static Array *FormalListEnd(Array *interfaces);
    static VhdlDeclaration *SubprogramDecl(VhdlSpecification *spec);
    static VhdlDeclaration *SubprogramBody(VhdlSpecification *spec, Array *decls, Array *stmts, unsigned end_kind,
                                           VhdlName *designator);
    static VhdlDeclaration *SubprogramInstantiation(VhdlSpecification *spec, VhdlName *name, VhdlTreeNode *signature,
                                                    Array *generic_map);
    static VhdlIdDef *TypeIdDef(char *name);
    static VhdlDeclaration *FullTypeDecl(VhdlIdDef *type_id, VhdlTypeDef *type_def);
    static VhdlDeclaration *IncompleteTypeDecl(VhdlIdDef *type_id);
    // The name after the end of a record, physical or protected type definition names the type
    // (that of the definition's scope, else the type being declared); the name is deleted.
    static void CheckTypeClosingLabel(VhdlName *closing, const VhdlScope *scope);
    // A name after end that does not name the declaration is "mismatch on label" (basic names
    // in any letter case).
    static void CheckClosingName(const VhdlName *closing, const VhdlIdDef *id);
    static VhdlTypeDef *PhysicalTypeDef(VhdlDiscreteRange *range, VhdlDeclaration *base_unit, Array *units,
                                        VhdlName *closing);
    static VhdlTypeDef *AccessTypeDef(VhdlSubtypeIndication *subtype, Array *generic_map);
    static void ProtectedTypeStart();
    static Array *ProtectedTypeGenerics(Array *generic_clause, Array *generic_map);
    static VhdlTypeDef *ProtectedTypeEnd(Array *header, Array *decls, VhdlName *closing);
    static void ProtectedBodyStart();
    static VhdlTypeDef *ProtectedTypeInstantiation(VhdlSubtypeIndication *subtype, Array *generic_map);
    static VhdlDeclaration *VariableDecl(unsigned shared, Array *ids, VhdlSubtypeIndication *subtype,
                                         Array *generic_map, VhdlExpression *init);
    // The name, or the signatured name of the name and the signature when there is one.
    static VhdlName *WithSignature(VhdlName *name, VhdlTreeNode *signature);
    static VhdlDeclaration *AliasDecl(VhdlIdDef *id, VhdlSubtypeIndication *subtype, VhdlName *name,
                                      VhdlTreeNode *signature);
    static VhdlIdDef *InterfaceIdDef(char *name);
    // The identifiers of a generic declaration just read are declared, at its end.
    static VhdlInterfaceDecl *DeclareGenerics(VhdlInterfaceDecl *decl);
    static unsigned InterfaceSubprogramStart(VhdlIdDef *id, unsigned procedure);
    static VhdlSpecification *InterfaceProcedureSpec(VhdlIdDef *id, unsigned saved, unsigned parameter,
                                                     Array *formals, const VHDL_YYLTYPE &location);
    static VhdlSpecification *InterfaceFunctionSpec(unsigned pure_impure, VhdlIdDef *id, unsigned saved,
                                                    unsigned parameter, Array *formals, VhdlName *return_type,
                                                    const VHDL_YYLTYPE &location);
    static void InterfacePackageStart(VhdlIdDef *id);

    // ---- Concurrent statements ----
    static VhdlIdDef *MakeLabel(char *name);
    static void CheckUnlabeled(VhdlStatement *statement);
    static void Label(VhdlStatement *statement, VhdlIdDef *label, unsigned postponed, const VHDL_YYLTYPE &location);
    static void Relocate(VhdlTreeNode *node, const VHDL_YYLTYPE &location);
    static VhdlStatement *InstantiationOrCall(VhdlName *unit, Array *generic_map, Array *port_map);
    static void DeclareAlternativeLabels(VhdlStatement *statement);
    // Takes the body (null: an empty one).
    static VhdlStatement *GenerateStatement(VhdlIterScheme *scheme, VhdlGenerateBody *body);
    static VhdlStatement *AddAlternative(VhdlStatement *generate, VhdlStatement *alternative);
    static void CheckAlternativeEndLabel(VhdlStatement *generate, VhdlName *end_label);
    static void CheckLastAlternativeEndLabel(Array *alternatives, VhdlName *end_label);
    // No choice of a case generate is given twice.
    static void CheckCaseGenerateChoices(const Array *alternatives);
    static VhdlIterScheme *AlternativeScheme(VhdlIterScheme *scheme);
    static VhdlIterScheme *LabelledAlternativeScheme(VhdlIterScheme *scheme);
    static unsigned StartStatementRegion();
    static void EndStatementRegion(unsigned saved);
    static VhdlGenerateBody *GenerateBody(Array *decls, Array *stmts, const VHDL_YYLTYPE &location);
    // The body recovery leaves: null.
    static VhdlGenerateBody *EmptyGenerateBody();
    static VhdlIdDef *BlockStart(VhdlIdDef *label);
    static unsigned BlockHeaderEnd(VhdlExpression *guard);
    static VhdlStatement *BlockEnd(VhdlIdDef *block_id, VhdlExpression *guard, VhdlTreeNode *generics,
                                   VhdlTreeNode *ports, unsigned saved, Array *decls, Array *stmts, VhdlName *closing,
                                   const VHDL_YYLTYPE &location);
    static void ProcessStart(Array *sensitivity_list);
    static Array *ConditionalList(VhdlTreeNode *first, Array *middle, VhdlTreeNode *last);

    // ---- Sequential statements ----
    static void SequentialLabel(VhdlStatement *statement, VhdlIdDef *label, const VHDL_YYLTYPE &location);
    static VhdlStatement *SequentialBlock(Array *decls, Array *stmts, VhdlName *closing);
    static VhdlStatement *CaseStatement(unsigned matching, VhdlExpression *expr, Array *alternatives,
                                        unsigned end_matching, VhdlName *closing);
    static VhdlIdDef *LoopStart();
    static VhdlStatement *LoopEnd(VhdlIdDef *implicit_label, VhdlIterScheme *scheme, Array *stmts,
                                  VhdlName *closing);
    // next and exit: inside a loop of the present process or subprogram, the one their label
    // names when they have one.
    static VhdlStatement *LoopControl(VhdlStatement *statement, VhdlName *label, unsigned is_exit);
    // return: inside a subprogram, with an expression exactly in a function.
    static VhdlStatement *Return(VhdlExpression *expr, VhdlExpression *condition);
    // The object a target names (as far as its text tells) may be assigned in that way.
    static VhdlStatement *Assignment(VhdlStatement *statement, VhdlExpression *target, unsigned signal);
    // The alternatives of a selected assignment (waveforms or expressions), checked as a case's
    // (a matching one's too: a choice written twice is refused in both).
    static Array *SelectedChoices(Array *alternatives, unsigned waveforms, unsigned matching);

    // ---- Names and expressions ----
    static VhdlExpression *Aggregate(VhdlExpression *first, Array *rest);
    static VhdlExpression *Parenthesized(VhdlExpression *element, VhdlExpression *condition, Array *else_when,
                                         VhdlTreeNode *else_value);
    static VhdlName *AttributeWithArguments(VhdlName *prefix, VhdlName *designator, Array *arguments);
    static VhdlExternalPath *RelativePath(Array *marks, VhdlName *name);
    // An external name of the object class (a token code) with the path, which it takes.
    static VhdlName *ExternalName(unsigned object_class, VhdlExternalPath *path, VhdlSubtypeIndication *subtype);
    static VhdlDiscreteRange *FormalRange(VhdlName *formal, VhdlDiscreteRange *range);

    // ---- Discarding (error recovery and the end of a parse) ----
    static void DiscardId(VhdlIdDef *id);
    static void DiscardTypeId(VhdlIdDef *id);
    static void DiscardIdList(Array *ids);
    static void DiscardDeclarationList(Array *decls);
    static void DiscardStatementList(Array *stmts);
    static void DiscardHeaderPair(Array *pair);
    static void DiscardReturnPart(VhdlReturnPart *part);
    static void DiscardGenerateBody(VhdlGenerateBody *body);
    static void DiscardExternalPath(VhdlExternalPath *path);
    static void DiscardContextClause(Array *clause);

private:
    // Files a finished primary unit into the work library.
    static VhdlDesignUnit *FilePrimaryUnit(VhdlPrimaryUnit *unit, unsigned pop_design_stack);
    // Files an architecture or package body into its primary unit (deletes it when there is
    // none) and pops the design stack; answers 1 when the unit was added.
    static unsigned FileSecondaryUnit(VhdlPrimaryUnit *primary, VhdlSecondaryUnit *unit);
    static void AppendImplicitUseClause();
};

#endif
