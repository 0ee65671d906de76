/* Grammar of VHDL source text (VHDL-1987 to 2019, every construct in every edition: the
   actions report a construct newer than the edition in force and build it all the same), and
   of the text fragments that begin with an entry token (an expression, a design unit, a
   sequential or a concurrent statement).

   The token codes are those of VhdlTokens.def, in code order; their names in the generated
   header carry the prefix YYTOKEN_ so that the header and VhdlTokens.h can be included
   together. Rule order decides default reductions: the sections stay in the order written.
   Mid-rule actions are written inline (never as helper nonterminals) so that the symbol and
   rule counts stay as they are; a mid-rule value is typed where a later action reads it.

   Ownership: a value that is a node, a list or a kernel string belongs to its grammar symbol
   until an action takes it; whatever error recovery or the end of a parse leaves on the stack
   is discarded by the destructors below. Actions longer than a few lines are routines of
   vhdl_yacc (vhdl_yacc_actions.cpp). */

%define api.prefix {vhdl_yy}
%define api.token.prefix {YYTOKEN_}
%define parse.error verbose
%define lr.type lalr
%locations

/* The one conflict: after prefix "'" attribute_designator, a "(" is shifted: the parameter
   or argument list of the attribute name, not an index of the attribute's value. With
   %expect, any reduce/reduce conflict fails the build as well. */
%expect 1

/* The generated parser's own types are renamed so that they stand apart from the Verilog
   parser's of the same names. */
%code top {
#define yysymbol_kind_t vhdl_yysymbol_kind_t
#define yypcontext_t vhdl_yypcontext_t
#define yyalloc vhdl_yyalloc
}

%code requires {
#include <cstdint>

#include "LineFile.h"

class Array;
class VhdlDeclaration;
class VhdlDesignUnit;
class VhdlDiscreteRange;
class VhdlExpression;
class VhdlIdDef;
class VhdlIdRef;
class VhdlIterScheme;
class VhdlName;
class VhdlScope;
class VhdlSpecification;
class VhdlStatement;
class VhdlSubtypeIndication;
class VhdlTreeNode;
class VhdlTypeDef;

/* The records below are held in a value by pointer, so that a value is one word: the stack
   entries stay small, and a shift or a reduction copies one word. Each is made by the action of
   its symbol and deleted by the action that takes it (or by the symbol's destructor).

   The return part of a function specification: return type mark and (VHDL-2019) return
   identifier; a null value for none. */
struct VhdlReturnPart {
    VhdlName *type_mark;
    VhdlIdRef *id;
};

/* The body of a generate statement or alternative; a null value for an empty one. */
struct VhdlGenerateBody {
    Array *decls;
    Array *stmts;
    VhdlScope *scope;
    LineFileWord linefile;
};

/* The path of an external name: "@" with count 0 (package path), "." with count 0 (absolute
   path), "^" with the number of "^" marks or 0 (relative path). */
struct VhdlExternalPath {
    unsigned kind;
    unsigned count;
    VhdlName *name;
};

/* A location holds the lines a symbol spans: the actions read no columns (the scanner keeps
   its own for its messages). */
#define VHDL_YYLTYPE_IS_DECLARED 1
typedef struct VHDL_YYLTYPE {
    int first_line;
    int last_line;
} VHDL_YYLTYPE;
}

%union {
    VhdlTreeNode *node;
    VhdlExpression *expr;
    VhdlDiscreteRange *range;
    VhdlName *name;
    VhdlSubtypeIndication *subtype;
    VhdlIdDef *id;
    VhdlDeclaration *decl;
    VhdlDesignUnit *unit;
    VhdlStatement *stmt;
    VhdlSpecification *spec;
    VhdlIterScheme *scheme;
    VhdlTypeDef *tdef;
    VhdlScope *scope;
    Array *list;
    Array *comments;
    char *str;
    int64_t ival;
    double dval;
    unsigned code;
    unsigned saved;
    VhdlIdDef *suppressed;
    VhdlReturnPart *ret;
    VhdlGenerateBody *body;
    VhdlExternalPath *path;
}

%code {
#include "Array.h"
#include "Strings.h"
#include "VhdlDeclaration.h"
#include "VhdlExpression.h"
#include "VhdlIdDef.h"
#include "VhdlMisc.h"
#include "VhdlName.h"
#include "VhdlScope.h"
#include "VhdlSpecification.h"
#include "VhdlStatement.h"
#include "VhdlTreeNode.h"
#include "VhdlUnits.h"
#include "vhdl_yacc.h"

int vhdl_yylex();
void vhdl_yyerror(const char *message);

/* The stacks start with room for 200 entries and grow to at most 100,000. */
#define YYINITDEPTH 200
#define YYMAXDEPTH vhdl_yacc::kStackLimit

/* Expected-token names are shown without their quotes. */
#define yytnamerr vhdl_yacc::TokenNameForMessage

/* The present scope, short. */
#define SCOPE VhdlNode::_present_scope
#define Y vhdl_yacc
}

%token VHDL_EOF 0 "end of file"
%token VHDL_AMPERSAND 257 "&"
%token VHDL_TICK 258 "'"
%token VHDL_LPAREN 259 "("
%token VHDL_RPAREN 260 ")"
%token VHDL_STAR 261 "*"
%token VHDL_PLUS 262 "+"
%token VHDL_COMMA 263 ","
%token VHDL_MINUS 264 "-"
%token VHDL_DOT 265 "."
%token VHDL_SLASH 266 "/"
%token VHDL_COLON 267 ":"
%token VHDL_SEMI 268 ";"
%token VHDL_LT 269 "<"
%token VHDL_EQUAL 270 "="
%token VHDL_GT 271 ">"
%token VHDL_BAR 272 "|"
%token VHDL_EXCLAM 273 "!"
%token VHDL_LBRACKET 274 "["
%token VHDL_RBRACKET 275 "]"
%token VHDL_ARROW 276 "=>"
%token VHDL_EXPONENT 277 "**"
%token VHDL_VARASSIGN 278 ":="
%token VHDL_NEQUAL 279 "/="
%token VHDL_GTE 280 ">="
%token VHDL_SEQUAL 281 "<="
%token VHDL_BOX 282 "<>"
%token VHDL_ABS 283 "abs"
%token VHDL_ACCESS 284 "access"
%token VHDL_AFTER 285 "after"
%token VHDL_ALIAS 286 "alias"
%token VHDL_ALL 287 "all"
%token VHDL_AND 288 "and"
%token VHDL_ARCHITECTURE 289 "architecture"
%token VHDL_ARRAY 290 "array"
%token VHDL_ASSERT 291 "assert"
%token VHDL_ATTRIBUTE 292 "attribute"
%token VHDL_BEGIN 293 "begin"
%token VHDL_BLOCK 294 "block"
%token VHDL_BODY 295 "body"
%token VHDL_BUFFER 296 "buffer"
%token VHDL_BUS 297 "bus"
%token VHDL_CASE 298 "case"
%token VHDL_COMPONENT 299 "component"
%token VHDL_CONFIGURATION 300 "configuration"
%token VHDL_CONSTANT 301 "constant"
%token VHDL_DISCONNECT 302 "disconnect"
%token VHDL_DOWNTO 303 "downto"
%token VHDL_ELSE 304 "else"
%token VHDL_ELSIF 305 "elsif"
%token VHDL_END 306 "end"
%token VHDL_ENTITY 307 "entity"
%token VHDL_EXIT 308 "exit"
%token VHDL_FILE 309 "file"
%token VHDL_FOR 310 "for"
%token VHDL_FUNCTION 311 "function"
%token VHDL_GENERATE 312 "generate"
%token VHDL_GENERIC 313 "generic"
%token VHDL_GROUP 314 "group"
%token VHDL_GUARDED 315 "guarded"
%token VHDL_IF 316 "if"
%token VHDL_IMPURE 317 "impure"
%token VHDL_IN 318 "in"
%token VHDL_INERTIAL 319 "inertial"
%token VHDL_INOUT 320 "inout"
%token VHDL_IS 321 "is"
%token VHDL_LABEL 322 "label"
%token VHDL_LIBRARY 323 "library"
%token VHDL_LINKAGE 324 "linkage"
%token VHDL_LITERAL 325 "literal"
%token VHDL_LOOP 326 "loop"
%token VHDL_MAP 327 "map"
%token VHDL_MOD 328 "mod"
%token VHDL_NAND 329 "nand"
%token VHDL_NEW 330 "new"
%token VHDL_NEXT 331 "next"
%token VHDL_NOR 332 "nor"
%token VHDL_NOT 333 "not"
%token VHDL_NULL 334 "null"
%token VHDL_OF 335 "of"
%token VHDL_ON 336 "on"
%token VHDL_OPEN 337 "open"
%token VHDL_OR 338 "or"
%token VHDL_OTHERS 339 "others"
%token VHDL_OUT 340 "out"
%token VHDL_PACKAGE 341 "package"
%token VHDL_PORT 342 "port"
%token VHDL_POSTPONED 343 "postponed"
%token VHDL_PROCEDURE 344 "procedure"
%token VHDL_PROCESS 345 "process"
%token VHDL_PURE 346 "pure"
%token VHDL_RANGE 347 "range"
%token VHDL_RECORD 348 "record"
%token VHDL_REGISTER 349 "register"
%token VHDL_REJECT 350 "reject"
%token VHDL_REM 351 "rem"
%token VHDL_REPORT 352 "report"
%token VHDL_RETURN 353 "return"
%token VHDL_ROL 354 "rol"
%token VHDL_ROR 355 "ror"
%token VHDL_SELECT 356 "select"
%token VHDL_SEVERITY 357 "severity"
%token VHDL_SIGNAL 358 "signal"
%token VHDL_SHARED 359 "shared"
%token VHDL_SLA 360 "sla"
%token VHDL_SLL 361 "sll"
%token VHDL_SRA 362 "sra"
%token VHDL_SRL 363 "srl"
%token VHDL_SUBTYPE 364 "subtype"
%token VHDL_THEN 365 "then"
%token VHDL_TO 366 "to"
%token VHDL_TRANSPORT 367 "transport"
%token VHDL_TYPE 368 "type"
%token VHDL_UNAFFECTED 369 "unaffected"
%token VHDL_UNITS 370 "units"
%token VHDL_UNTIL 371 "until"
%token VHDL_USE 372 "use"
%token VHDL_VARIABLE 373 "variable"
%token VHDL_WAIT 374 "wait"
%token VHDL_WHEN 375 "when"
%token VHDL_WHILE 376 "while"
%token VHDL_WITH 377 "with"
%token VHDL_XNOR 378 "xnor"
%token VHDL_XOR 379 "xor"
%token <ival> VHDL_INTEGER 380 "<integer>"
%token <dval> VHDL_REAL 381 "<real>"
%token <str> VHDL_STRING 382 "<string>"
%token <str> VHDL_BIT_STRING 383 "<bit string>"
%token <str> VHDL_IDENTIFIER 384 "<identifier>"
%token VHDL_EXTENDED_IDENTIFIER 385 "<extended identifier>"
%token <str> VHDL_CHARACTER 386 "<character>"
%token VHDL_BLANK 387 " "
%token VHDL_ASSUME 413 "assume"
%token VHDL_ASSUME_GUARANTEE 414 "assume_guarantee"
%token VHDL_COVER 422 "cover"
%token VHDL_FAIRNESS 431 "fairness"
%token VHDL_PROPERTY 451 "property"
%token VHDL_RESTRICT 452 "restrict"
%token VHDL_RESTRICT_GUARANTEE 453 "restrict_guarantee"
%token VHDL_SEQUENCE 455 "sequence"
%token VHDL_STRONG 456 "strong"
%token VHDL_VMODE 463 "vmode"
%token VHDL_VPROP 464 "vprop"
%token VHDL_VUNIT 465 "vunit"
%token VHDL_OPT_COMMENT 484
%token VHDL_NO_COMMENT 485
%token VHDL_NO_OPAREN 486
%token VHDL_implicit_guard 492
%token VHDL_PROTECTED 493 "protected"
%token VHDL_interfacerange 494
%token VHDL_interfaceread 495
%token VHDL_interfaceprefixread 496
%token VHDL_subtyperange 497
%token VHDL_subtyperangebound 498
%token VHDL_indextyperange 499
%token VHDL_minimum 550
%token VHDL_maximum 551
%token VHDL_CONDITION 552 "??"
%token VHDL_MATCH_EQUAL 553 "?="
%token VHDL_MATCH_NEQUAL 554 "?/="
%token VHDL_MATCH_GT 555 "?>"
%token VHDL_MATCH_LT 556 "?<"
%token VHDL_MATCH_GTE 557 "?>="
%token VHDL_MATCH_LTE 558 "?<="
%token VHDL_CONTEXT 559 "context"
%token VHDL_end_generate 560
%token VHDL_PARAMETER 561 "parameter"
%token VHDL_DEFAULT 562 "default "
%token VHDL_QUESTION 563 "?"
%token VHDL_to_string 564
%token VHDL_FORCE 565 "force"
%token VHDL_RELEASE 566 "release"
%token VHDL_DOUBLE_LT 567 "<<"
%token VHDL_DOUBLE_GT 568 ">>"
%token VHDL_AT 569 "@"
%token VHDL_CARET 570 "^"
%token VHDL_BEGIN_EXPR 571
%token VHDL_to_bstring 572
%token VHDL_to_binary_string 573
%token VHDL_to_ostring 574
%token VHDL_to_octal_string 575
%token VHDL_to_hstring 576
%token VHDL_to_hex_string 577
%token VHDL_recordrange 578
%token VHDL_BEGIN_UNIT 579
%token VHDL_BEGIN_SEQUENTIAL_STMT 580
%token VHDL_BEGIN_CONCURRENT_STMT 581
%token VHDL_VIEW 582 "view"
%token VHDL_VPKG 583 "vpkg"
%token VHDL_PRIVATE 584 "private"

/* ---- Values of the grammar symbols ---- */
%type <unit> vhdl_parse_design_unit design_unit library_unit plain_library_unit primary_unit secondary_unit
%type <unit> context_decl entity_decl architecture_body configuration_decl
%type <decl> package_decl package_instantiation_decl package_body
%type <list> context_item_list library_id_def_list selected_name_list
%type <decl> context_item plain_context_item library_clause use_clause commented_use_clause
%type <id> library_id_def context_id_def entity_id_def architecture_id_def configuration_id_def package_id_def
%type <id> package_body_id_def
%type <list> context_clause
%type <list> generic_clause_wo_semi generic_clause port_clause opt_generic_clause opt_port_clause
%type <list> entity_decl_part opt_entity_statement_part entity_statement_part architecture_decl_part
%type <list> architecture_statement_part configuration_decl_part use_clause_list configuration_item_list
%type <list> opt_package_header package_decl_part package_body_decl_part
%type <decl> entity_decl_item plain_entity_decl_item block_decl_item plain_block_decl_item configuration_decl_item
%type <decl> plain_configuration_decl_item package_decl_item plain_package_decl_item package_body_decl_item
%type <decl> plain_package_body_decl_item
%type <stmt> entity_statement
%type <node> block_configuration plain_block_configuration configuration_item component_configuration
%type <node> plain_component_configuration opt_binding_indication binding_indication component_spec
%type <name> block_spec entity_aspect uninstantiated_package_name entity_name opt_id
%type <code> opt_VHDL_entity opt_VHDL_architecture opt_VHDL_configuration opt_VHDL_package opt_VHDL_context
%type <code> opt_VHDL_package_body
%type <comments> pre_comment opt_comment

%type <spec> subprogram_spec interface_subprogram_spec
%type <list> opt_subprogram_header opt_formal_parameter_list subprogram_decl_part subprogram_statement_part
%type <ret> opt_return
%type <code> opt_parameter_keyword opt_subprogram_kind
%type <decl> subprogram_decl subprogram_body subprogram_decl_item plain_subprogram_decl_item subtype_decl type_decl
%type <name> opt_designator designator
%type <tdef> type_def scalar_type_def composite_type_def array_type_def record_type_def file_type_def
%type <tdef> enumeration_type_def physical_type_def access_type_def protected_type_def protected_type_def_body
%type <tdef> protected_type_instantiation_def
%type <list> element_decl_list element_id_def_list enumeration_literal_list physical_unit_decl_list
%type <decl> element_decl base_unit_declaration physical_unit_decl
%type <list> protected_type_header protected_type_declarative_part protected_type_body_declarative_part
%type <decl> protected_type_declarative_item plain_protected_type_declarative_item
%type <decl> protected_type_body_declarative_item plain_protected_type_body_declarative_item
%type <decl> mode_view_decl constant_decl signal_decl variable_decl file_decl alias_decl component_decl
%type <decl> attribute_decl attribute_spec configuration_spec disconnection_spec group_template_decl group_decl
%type <list> mode_view_element_def_list record_element_list
%type <node> mode_view_element_def
%type <name> record_element_simple_name group_template_name mode_view_name
%type <subtype> element_mode_view_indication
%type <node> opt_file_open_info file_open_info entity_spec guarded_signal_spec entity_class_entry
%type <expr> opt_file_open file_logical_name opt_init_assign
%type <subtype> opt_colon_subtype_indication
%type <list> entity_class_entry_list interface_list interface_id_def_list
%type <code> entity_class opt_interface_kind opt_mode mode opt_force_mode
%type <decl> interface_decl plain_interface_decl interface_object_decl interface_type_decl
%type <decl> interface_subprogram_decl interface_package_decl
%type <subtype> interface_type_indication mode_view_indication record_mode_view_indication
%type <subtype> array_mode_view_indication opt_unresolved_subtype_indication unresolved_subtype_indication
%type <name> opt_interface_subprogram_default interface_subprogram_default
%type <list> interface_package_generic_map_aspect
%type <subtype> subtype_indication subtype_indication_subset1 subtype_indication_subset2
%type <name> resolution_indication array_resolution_indication record_resolution_indication
%type <list> record_resolution_element_list index_constraint
%type <expr> record_resolution_element
%type <range> range_constraint
%type <node> signature opt_signature
%type <list> opt_type_mark_list type_mark_list
%type <name> opt_return_type
%type <code> opt_signal_kind opt_VHDL_shared opt_VHDL_is opt_VHDL_BOX opt_pure_impure
%type <id> subprogram_id_def procedure_id_def subtype_id_def type_id_def generic_type_id_def mode_view_id_def
%type <id> enumeration_id_def physical_unit_id_def record_element_id_def constant_id_def signal_id_def
%type <id> variable_id_def file_id_def component_id_def attribute_id_def group_template_id_def group_id_def
%type <id> alias_id_def interface_id_def
%type <list> constant_id_def_list signal_id_def_list variable_id_def_list file_id_def_list

%type <stmt> concurrent_statement plain_concurrent_statement unlabeled_cc_statement
%type <stmt> concurrent_procedure_call_statement component_instantiation_statement generate_statement
%type <stmt> plain_generate_statement for_generate_statement if_generate_statement if_generate_statement_part
%type <stmt> else_elsif_generate_statement elsif_generate_statement else_generate_statement
%type <stmt> case_generate_statement case_generate_alternative block_statement process_statement
%type <stmt> cc_conditional_signal_assignment cc_selected_signal_assignment
%type <name> instantiated_unit
%type <scheme> for_scheme if_scheme elsif_scheme else_scheme case_scheme
%type <list> case_generate_alternatives gen_block_decl_list gen_block_statement_list
%type <body> generate_statement_body generate_statement_body_int
%type <expr> opt_guard_expression
%type <node> block_generics block_ports options delay_mechanism opt_delay_mechanism
%type <list> block_decl_part block_statement_part opt_sensitivity_list sensitivity_list process_decl_part
%type <list> process_statement_part conditional_waveforms else_when_waveform_list selected_waveforms waveform
%type <list> waveform_element_list
%type <decl> process_decl_item plain_process_decl_item
%type <expr> target waveform_element
%type <node> else_with_waveform
%type <code> opt_VHDL_guarded opt_VHDL_postponed
%type <id> label

%type <stmt> sequential_statement plain_sequential_statement unlabeled_statement sequential_block_statement
%type <stmt> assertion_statement report_statement wait_statement signal_assignment_statement
%type <stmt> simple_signal_assignment conditional_signal_assignment selected_signal_assignment
%type <stmt> variable_assignment_statement simple_assignment_statement conditional_assignment_statement
%type <stmt> selected_assignment_statement procedure_call_statement if_statement case_statement loop_statement
%type <stmt> next_statement exit_statement return_statement null_statement
%type <expr> opt_report_expression opt_severity_expression opt_condition_clause opt_timeout_clause
%type <list> opt_sensitivity_clause selected_expressions conditional_expressions
%type <list> conditional_expressions_or_unaffected else_when_list else_when_list_unaffected
%type <expr> conditional_expression conditional_expression_or_unaffected expression_or_unaffected return_expr
%type <node> else_with_expr else_with_expr_or_unaffected elsif_statement case_statement_alternative
%type <list> elsif_list else_statements sequence_of_statements case_statement_alternatives
%type <code> opt_matching opt_VHDL_block
%type <scheme> opt_iteration_scheme
%type <expr> opt_when_condition

%type <expr> vhdl_parse_expression expression AND_expression OR_expression XOR_expression XNOR_expression
%type <expr> relation shift_expression simple_expression term factor primary literal abstract_literal
%type <expr> aggregate element_assoc allocator qualified_expression
%type <expr> physical_literal
%type <name> character_literal string_literal bit_string_literal name id selected_name suffix
%type <name> operator_symbol indexed_name attribute_name attribute_designator prefix simple_prefix
%type <name> signatured_prefix type_mark external_name formal_part
%type <code> relational_oper shift_operator adding_operator multiplying_operator logical_operator direction
%type <list> element_assoc_list choices name_list discrete_range_list generic_map_aspect port_map_aspect
%type <list> opt_generic_map_aspect opt_port_map_aspect opt_generic_map_aspect_with_semi assoc_list
%type <list> opt_accent_list accent_list entity_designator_list
%type <range> choice discrete_range discrete_range_subset1 range range_subset1 assoc_element plain_assoc_element
%type <range> actual_part actual_designator entity_designator
%type <path> external_path_name package_pathname absolute_pathname relative_pathName

/* ---- Discarding what recovery or the end of a parse leaves on the stack ---- */
%destructor { Strings::free($$); } <str>
%destructor { VhdlTreeNode::DeleteNode($$); } <node> <expr> <range> <name> <subtype> <decl> <unit> <stmt> <spec> <scheme> <tdef>
%destructor { vhdl_yacc::DiscardId($$); } <id>
%destructor { VhdlTreeNode::DeleteNodes($$); } <list>
%destructor { VhdlTreeNode::DeleteCommentArray($$); } <comments>
%destructor { vhdl_yacc::DiscardReturnPart($$); } <ret>
%destructor { vhdl_yacc::DiscardGenerateBody($$); } <body>
%destructor { vhdl_yacc::DiscardExternalPath($$); } <path>
%destructor { vhdl_yacc::EndSuppressionOf($$); } <suppressed>
%destructor { vhdl_yacc::DiscardContextClause($$); } context_clause
%destructor { vhdl_yacc::DiscardHeaderPair($$); } opt_package_header opt_subprogram_header protected_type_header
%destructor { vhdl_yacc::DiscardTypeId($$); } subtype_id_def type_id_def enumeration_id_def
%destructor { vhdl_yacc::DiscardStatementList($$); } entity_statement_part architecture_statement_part subprogram_statement_part process_statement_part
%destructor { vhdl_yacc::DiscardDeclarationList($$); } entity_decl_part architecture_decl_part
%destructor { vhdl_yacc::DiscardIdList($$); } enumeration_literal_list element_id_def_list library_id_def_list interface_id_def_list signal_id_def_list constant_id_def_list variable_id_def_list file_id_def_list

%start source_text

%%
/* ==== Design files, context clauses and library units ==== */

source_text
    : %empty
    | source_text design_unit { (void)$2; }
    | VHDL_BEGIN_EXPR vhdl_parse_expression { Y::SetResultExpression($2); }
    | VHDL_BEGIN_UNIT vhdl_parse_design_unit { Y::SetResultUnit($2); }
    | VHDL_BEGIN_SEQUENTIAL_STMT sequential_statement { Y::SetResultSequentialStatement($2); }
    | VHDL_BEGIN_CONCURRENT_STMT concurrent_statement { Y::SetResultConcurrentStatement($2); }
    | error { Y::RecoverAtUnitLevel(); }  /* resumes at the next design unit */
    ;

vhdl_parse_expression
    : expression
    | choices "=>" expression { $$ = new VhdlElementAssoc($1, $3); }
    | "open" { $$ = new VhdlOpen(); }
    ;

vhdl_parse_design_unit
    : context_clause library_unit { (void)$1; $$ = $2; }
    ;

design_unit
    : context_clause library_unit { (void)$1; $$ = $2; }
    ;

context_clause
    : %empty { $$ = Y::StartContextClause(); }
    | context_clause context_item { $$ = Y::AppendContextItem($1, $2); }
    ;

context_item
    : pre_comment plain_context_item opt_comment { $$ = $2; Y::AttachComments($$, $1, $3); }
    ;

context_item_list
    : %empty { $$ = nullptr; }
    | context_item_list context_item { $$ = Y::Append($1, $2); }
    ;

plain_context_item
    : library_clause
    | use_clause
    | "context" selected_name_list ";" { $$ = new VhdlContextReference($2); }
    ;

library_clause
    : "library" library_id_def_list ";" { $$ = new VhdlLibraryClause($2, 0); }
    ;

use_clause
    : "use" selected_name_list ";" { $$ = new VhdlUseClause($2, 0); }
    ;

library_id_def_list
    : library_id_def { $$ = Y::Append(nullptr, $1); }
    | library_id_def_list "," library_id_def { $$ = Y::Append($1, $3); }
    ;

library_id_def
    : "<identifier>" { $$ = Y::Declared(new VhdlLibraryId($1)); }
    ;

selected_name_list
    : selected_name { $$ = Y::Append(nullptr, $1); }
    | selected_name_list "," selected_name { $$ = Y::Append($1, $3); }
    | error { $$ = nullptr; }  /* resumes at the next name */
    ;

library_unit
    : pre_comment plain_library_unit opt_comment { $$ = $2; Y::AttachComments($$, $1, $3); }
    ;

plain_library_unit
    : primary_unit
    | secondary_unit
    ;

primary_unit
    : entity_decl
    | configuration_decl
    | package_decl { $$ = (VhdlDesignUnit *)$1; }
    | package_instantiation_decl { $$ = (VhdlDesignUnit *)$1; }
    | context_decl
    ;

secondary_unit
    : architecture_body
    | package_body { $$ = (VhdlDesignUnit *)$1; }
    ;

context_decl
    : "context" context_id_def "is" { Y::ContextHeader($2); }
      context_item_list "end" opt_VHDL_context opt_id ";"
      { $$ = Y::ContextEnd($5, $2, $8); if (Y::Abandoned()) YYABORT; }
    ;

context_id_def
    : "<identifier>" { $$ = new VhdlContextId($1); }
    ;

entity_decl
    : "entity" entity_id_def "is" { Y::EntityHeader($2); }
      opt_generic_clause opt_port_clause entity_decl_part opt_entity_statement_part "end" opt_VHDL_entity opt_id ";"
      { $$ = Y::EntityEnd($2, $5, $6, $7, $8, $11); if (Y::Abandoned()) YYABORT; }
    ;

generic_clause_wo_semi
    : "generic" "(" { Y::_in_generic_clause = 1; } interface_list ")" { $$ = Y::GenericClauseEnd($4); }
    ;

generic_clause
    : generic_clause_wo_semi ";" { $$ = $1; }
    ;

port_clause
    : "port" "(" interface_list ")" ";" { $$ = Y::PortClauseEnd($3); }
    ;

opt_generic_clause
    : %empty { $$ = nullptr; }
    | generic_clause
    ;

opt_port_clause
    : %empty { $$ = nullptr; }
    | port_clause
    ;

entity_decl_part
    : %empty { $$ = nullptr; }
    | entity_decl_part entity_decl_item { $$ = Y::AppendDeclaration($1, $2); }
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next declaration */
    ;

entity_decl_item
    : pre_comment plain_entity_decl_item opt_comment { $$ = Y::DeclarativeItem($2, $1, $3); }
    ;

plain_entity_decl_item
    : subprogram_decl
    | subprogram_body
    | type_decl
    | subtype_decl
    | mode_view_decl
    | constant_decl
    | signal_decl
    | variable_decl
    | file_decl
    | alias_decl
    | attribute_decl
    | attribute_spec
    | disconnection_spec
    | use_clause
    | group_template_decl
    | group_decl
    | package_instantiation_decl
    | package_decl
    | package_body
    ;

opt_entity_statement_part
    : %empty { $$ = nullptr; }
    | "begin" entity_statement_part { $$ = $2; }
    ;

entity_statement_part
    : %empty { $$ = new Array(2); }
    | entity_statement_part entity_statement { $$ = Y::Append($1, $2); }
    ;

entity_statement
    : concurrent_statement { $$ = $1; Y::CreateImplicitLabel($$); }
    ;

architecture_body
    : "architecture" architecture_id_def "of" entity_name "is" { Y::ArchitectureHeader($2, $4); }
      architecture_decl_part "begin" architecture_statement_part "end" opt_VHDL_architecture opt_id ";"
      { $$ = Y::ArchitectureEnd($2, $4, $7, $9, $12); }
    ;

architecture_decl_part
    : %empty { $$ = nullptr; }
    | architecture_decl_part block_decl_item { $$ = Y::AppendDeclaration($1, $2); }
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next declaration */
    ;

block_decl_item
    : pre_comment plain_block_decl_item opt_comment { $$ = Y::DeclarativeItem($2, $1, $3); }
    ;

plain_block_decl_item
    : subprogram_decl
    | subprogram_body
    | type_decl
    | subtype_decl
    | mode_view_decl
    | constant_decl
    | signal_decl
    | variable_decl
    | file_decl
    | alias_decl
    | component_decl
    | attribute_decl
    | attribute_spec
    | configuration_spec
    | disconnection_spec
    | use_clause
    | group_template_decl
    | group_decl
    | package_instantiation_decl
    | package_decl
    | package_body
    ;

architecture_statement_part
    : %empty { $$ = nullptr; }
    | architecture_statement_part concurrent_statement { $$ = Y::Append($1, $2); Y::CreateImplicitLabel($2); }
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next statement */
    ;

configuration_decl
    : "configuration" configuration_id_def "of" { Y::ConfigurationHeader($2); }
      entity_name "is" { Y::ConfigurationEntity($2, $5); }
      configuration_decl_part block_configuration "end" opt_VHDL_configuration opt_id ";"
      { $$ = Y::ConfigurationEnd($2, $5, $8, $9, $12); if (Y::Abandoned()) YYABORT; }
    ;

configuration_decl_part
    : %empty { $$ = nullptr; }
    | configuration_decl_part configuration_decl_item { $$ = Y::Append($1, $2); }
    ;

configuration_decl_item
    : pre_comment plain_configuration_decl_item opt_comment { $$ = Y::DeclarativeItem($2, $1, $3); }
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next declaration */
    ;

plain_configuration_decl_item
    : use_clause
    | attribute_spec
    | group_decl
    ;

block_configuration
    : pre_comment plain_block_configuration opt_comment { $$ = $2; Y::AttachComments($$, $1, $3); }
    ;

plain_block_configuration
    : "for" block_spec { Y::BlockConfigurationStart($2); }
      use_clause_list configuration_item_list "end" "for" ";"
      { $$ = new VhdlBlockConfiguration($2, $4, $5, VhdlScope::Pop()); }
    ;

block_spec
    : name
    ;

use_clause_list
    : %empty { $$ = nullptr; }
    | use_clause_list commented_use_clause { $$ = Y::Append($1, $2); }
    ;

commented_use_clause
    : pre_comment use_clause opt_comment { $$ = $2; Y::AttachComments($$, $1, $3); }
    ;

configuration_item_list
    : %empty { $$ = nullptr; }
    | configuration_item_list configuration_item { $$ = Y::Append($1, $2); }
    ;

configuration_item
    : block_configuration
    | component_configuration
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next item */
    ;

component_configuration
    : pre_comment plain_component_configuration opt_comment { $$ = $2; Y::AttachComments($$, $1, $3); }
    ;

plain_component_configuration
    : "for" component_spec opt_binding_indication { Y::ComponentConfigurationStart($2, $3); } "end" "for" ";"
      { $$ = new VhdlComponentConfiguration((VhdlComponentSpec *)$2, (VhdlBindingIndication *)$3, nullptr, VhdlScope::Pop()); }
    | "for" component_spec opt_binding_indication <suppressed>{ $$ = Y::BoundComponentConfigurationStart($2, $3); }
      block_configuration "end" "for" ";"
      { $$ = Y::BoundComponentConfigurationEnd($2, $3, $4, $5); }
    ;

opt_binding_indication
    : %empty { $$ = nullptr; }
    | binding_indication ";" { $$ = $1; }
    ;

binding_indication
    : opt_generic_map_aspect opt_port_map_aspect { $$ = new VhdlBindingIndication(nullptr, $1, $2); }
    | "use" entity_aspect opt_generic_map_aspect opt_port_map_aspect { $$ = Y::Binding($2, $3, $4); }
    ;

entity_aspect
    : "entity" name { $$ = new VhdlEntityAspect(307, $2); }
    | "configuration" name { $$ = new VhdlEntityAspect(300, $2); }
    | "open" { $$ = new VhdlOpen(); }
    ;

component_spec
    : entity_designator_list ":" name { $$ = new VhdlComponentSpec($1, $3); }
    ;

package_decl
    : "package" package_id_def "is" { Y::PackageHeader($2); }
      opt_package_header package_decl_part "end" opt_VHDL_package opt_id ";"
      { $$ = Y::PackageEnd($2, $5, $6, $9); if (Y::Abandoned()) YYABORT; }
    ;

opt_package_header
    : %empty { $$ = nullptr; }
    | generic_clause { $$ = Y::PackageGenerics($1, nullptr); }
    | generic_clause generic_map_aspect ";" { $$ = Y::PackageGenerics($1, $2); }
    ;

package_decl_part
    : %empty { $$ = nullptr; }
    | package_decl_part package_decl_item { $$ = Y::AppendDeclaration($1, $2); }
    ;

package_decl_item
    : pre_comment plain_package_decl_item opt_comment { $$ = Y::DeclarativeItem($2, $1, $3); }
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next declaration */
    ;

plain_package_decl_item
    : subprogram_decl
    | type_decl
    | subtype_decl
    | mode_view_decl
    | constant_decl
    | signal_decl
    | variable_decl
    | file_decl
    | alias_decl
    | component_decl
    | attribute_decl
    | attribute_spec
    | disconnection_spec
    | use_clause
    | group_template_decl
    | group_decl
    | subprogram_body
    | package_instantiation_decl
    | package_decl
    ;

package_body
    : "package" "body" package_body_id_def "is" { Y::PackageBodyHeader($3); }
      package_body_decl_part "end" opt_VHDL_package_body opt_id ";"
      { $$ = Y::PackageBodyEnd($3, $6, $9); }
    ;

package_body_decl_part
    : %empty { $$ = nullptr; }
    | package_body_decl_part package_body_decl_item { $$ = Y::AppendDeclaration($1, $2); }
    ;

package_body_decl_item
    : pre_comment plain_package_body_decl_item opt_comment { $$ = Y::DeclarativeItem($2, $1, $3); }
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next declaration */
    ;

plain_package_body_decl_item
    : subprogram_decl
    | subprogram_body
    | type_decl
    | subtype_decl
    | mode_view_decl
    | constant_decl
    | attribute_decl { $$ = $1; Y::Check2008($$); }
    | attribute_spec { $$ = $1; Y::Check2008($$); }
    | variable_decl
    | file_decl
    | alias_decl
    | use_clause
    | group_template_decl
    | group_decl
    | package_instantiation_decl
    | package_decl
    | package_body
    ;

package_instantiation_decl
    : "package" package_id_def "is" "new" { Y::PackageInstantiationHeader($2); }
      uninstantiated_package_name opt_generic_map_aspect ";"
      { $$ = Y::PackageInstantiationEnd($2, $6, $7); if (Y::Abandoned()) YYABORT; }
    ;

uninstantiated_package_name
    : name
    ;

entity_name
    : id
    | id "." id { $$ = Y::EntityNameInWorkLibrary($1, $3); }
    ;

entity_id_def
    : "<identifier>" { $$ = new VhdlEntityId($1); }
    ;

architecture_id_def
    : "<identifier>" { $$ = new VhdlArchitectureId($1); }
    ;

configuration_id_def
    : "<identifier>" { $$ = new VhdlConfigurationId($1); }
    ;

package_id_def
    : "<identifier>" { $$ = new VhdlPackageId($1); }
    ;

package_body_id_def
    : "<identifier>" { $$ = new VhdlPackageBodyId($1); }
    ;

opt_VHDL_entity
    : %empty { $$ = 0; }
    | "entity" { $$ = 307; }
    ;

opt_VHDL_architecture
    : %empty { $$ = 0; }
    | "architecture" { $$ = 289; }
    ;

opt_VHDL_configuration
    : %empty { $$ = 0; }
    | "configuration" { $$ = 300; }
    ;

opt_VHDL_package
    : %empty { $$ = 0; }
    | "package" { $$ = 341; }
    ;

opt_VHDL_context
    : %empty { $$ = 0; }
    | "context" { $$ = 559; }
    ;

opt_VHDL_package_body
    : %empty { $$ = 0; }
    | "package" "body" { $$ = 295; }
    ;

opt_id
    : %empty { $$ = nullptr; }
    | id
    ;

/* The parser's loop reduces the empty rules of these two symbols itself, with this action
   (vhdl_yacc_driver.cpp). */
pre_comment
    : %empty { $$ = Y::TakeComments(); }
    ;

opt_comment
    : %empty { $$ = Y::TakeComments(); }
    | VHDL_OPT_COMMENT { $$ = nullptr; Y::NeverReached(); }
    ;

/* ==== Declarations and types ==== */

subprogram_spec
    : "procedure" procedure_id_def { Y::SubprogramScope($2, 1); } opt_subprogram_header
      <spec>{ $$ = Y::ProcedureSpecStart($2, $4); $2 = nullptr; $4 = nullptr; } opt_parameter_keyword opt_formal_parameter_list
      { $$ = $5; Y::SubprogramSpecEnd($$, $7, $6, nullptr, @$); }
    | opt_pure_impure "function" subprogram_id_def { Y::SubprogramScope($3, 0); } opt_subprogram_header
      <spec>{ $$ = Y::FunctionSpecStart($1, $3, $5); $3 = nullptr; $5 = nullptr; } opt_parameter_keyword opt_formal_parameter_list opt_return
      { $$ = $6; Y::SubprogramSpecEnd($$, $8, $7, $9, @$); }
    ;

opt_subprogram_header
    : %empty { $$ = nullptr; }
    | generic_clause_wo_semi opt_generic_map_aspect { $$ = Y::Pair($1, $2); }
    ;

opt_return
    : %empty { $$ = nullptr; }
    | "return" type_mark { $$ = new VhdlReturnPart{$2, nullptr}; }
    | "return" id "of" type_mark { $$ = new VhdlReturnPart{$4, (VhdlIdRef *)$2}; Y::Check2019($2); }
    ;

opt_parameter_keyword
    : %empty { $$ = 0; }
    | "parameter" { $$ = 561; }
    ;

opt_formal_parameter_list
    : %empty { $$ = nullptr; }
    | "(" interface_list ")" { $$ = Y::FormalListEnd($2); }
    ;

subprogram_decl
    : subprogram_spec ";" { $$ = Y::SubprogramDecl($1); }
    ;

sequential_stmts_begin
    : "begin" { Y::_loop_label_count = 0; }
    ;

subprogram_body
    : subprogram_spec "is" subprogram_decl_part sequential_stmts_begin subprogram_statement_part "end"
      opt_subprogram_kind opt_designator ";"
      { $$ = Y::SubprogramBody($1, $3, $5, $7, $8); }
    | subprogram_spec "is" "new" name opt_signature opt_generic_map_aspect ";"
      { $$ = Y::SubprogramInstantiation($1, $4, $5, $6); }
    ;

subprogram_decl_part
    : %empty { $$ = nullptr; }
    | subprogram_decl_part subprogram_decl_item { $$ = Y::AppendDeclaration($1, $2); }
    ;

subprogram_decl_item
    : pre_comment plain_subprogram_decl_item opt_comment { $$ = Y::DeclarativeItem($2, $1, $3); }
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next declaration */
    ;

plain_subprogram_decl_item
    : subprogram_decl
    | subprogram_body
    | type_decl
    | subtype_decl
    | mode_view_decl
    | constant_decl
    | signal_decl
    | variable_decl
    | file_decl
    | alias_decl
    | attribute_decl
    | attribute_spec
    | use_clause
    | group_template_decl
    | group_decl
    | package_instantiation_decl
    | package_decl
    | package_body
    ;

subprogram_statement_part
    : %empty { $$ = nullptr; }
    | subprogram_statement_part sequential_statement { $$ = Y::Append($1, $2); }
    ;

opt_subprogram_kind
    : %empty { $$ = 0; }
    | "procedure" { $$ = 344; }
    | "function" { $$ = 311; }
    ;

opt_designator
    : %empty { $$ = nullptr; }
    | designator
    ;

designator
    : id
    | operator_symbol
    | character_literal
    ;

subtype_decl
    : "subtype" subtype_id_def "is" subtype_indication ";" { $$ = new VhdlSubtypeDecl($2, $4); }
    ;

type_decl
    : "type" type_id_def { Y::_last_label = $2; } "is" type_def ";" { $$ = Y::FullTypeDecl($2, $5); }
    | "type" type_id_def ";" { $$ = Y::IncompleteTypeDecl($2); }
    ;

type_def
    : scalar_type_def
    | composite_type_def
    | access_type_def
    | file_type_def
    ;

scalar_type_def
    : enumeration_type_def
    | range_constraint { $$ = new VhdlScalarTypeDef($1); }
    | physical_type_def
    ;

composite_type_def
    : array_type_def
    | record_type_def
    | protected_type_def
    | protected_type_def_body
    | protected_type_instantiation_def
    ;

array_type_def
    : "array" index_constraint "of" subtype_indication { $$ = new VhdlArrayTypeDef($2, $4); }
    ;

record_type_def
    : "record" { VhdlScope::Push(Y::_last_label, 0); } element_decl_list "end" "record" opt_id
      { VhdlScope *scope = VhdlScope::Pop(); Y::CheckTypeClosingLabel($6, scope); $$ = new VhdlRecordTypeDef($3, scope); }
    ;

element_decl_list
    : element_decl { $$ = Y::Append(nullptr, $1); }
    | element_decl_list element_decl { $$ = Y::Append($1, $2); }
    ;

element_decl
    : element_id_def_list ":" subtype_indication ";" { $$ = new VhdlElementDecl($1, $3); }
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next element */
    ;

element_id_def_list
    : record_element_id_def { $$ = Y::Append(nullptr, $1); }
    | element_id_def_list "," record_element_id_def { $$ = Y::Append($1, $3); }
    ;

file_type_def
    : "file" "of" type_mark { $$ = new VhdlFileTypeDef($3); }
    ;

enumeration_type_def
    : "(" enumeration_literal_list ")" { $$ = new VhdlEnumerationTypeDef($2); }
    ;

enumeration_literal_list
    : enumeration_id_def { $$ = Y::Append(nullptr, $1); }
    | enumeration_literal_list "," enumeration_id_def { $$ = Y::Append($1, $3); }
    ;

physical_type_def
    : range_constraint "units" base_unit_declaration physical_unit_decl_list "end" "units" opt_id
      { $$ = Y::PhysicalTypeDef($1, $3, $4, $7); }
    ;

base_unit_declaration
    : physical_unit_id_def ";" { $$ = new VhdlPhysicalUnitDecl($1, nullptr); }
    ;

physical_unit_decl_list
    : %empty { $$ = nullptr; }
    | physical_unit_decl_list physical_unit_decl { $$ = Y::Append($1, $2); }
    ;

physical_unit_decl
    : physical_unit_id_def "=" physical_literal ";" { $$ = new VhdlPhysicalUnitDecl($1, static_cast<VhdlPhysicalLiteral *>($3)); }
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next unit */
    ;

access_type_def
    : "access" subtype_indication opt_generic_map_aspect { $$ = Y::AccessTypeDef($2, $3); }
    ;

protected_type_def
    : "protected" { Y::ProtectedTypeStart(); } protected_type_header protected_type_declarative_part "end"
      "protected" opt_id
      { $$ = Y::ProtectedTypeEnd($3, $4, $7); }
    ;

protected_type_header
    : %empty { $$ = nullptr; }
    | generic_clause opt_generic_map_aspect_with_semi { $$ = Y::ProtectedTypeGenerics($1, $2); }
    ;

protected_type_declarative_part
    : %empty { $$ = nullptr; }
    | protected_type_declarative_part protected_type_declarative_item { $$ = Y::AppendDeclaration($1, $2); }
    ;

protected_type_declarative_item
    : pre_comment plain_protected_type_declarative_item opt_comment { $$ = Y::DeclarativeItem($2, $1, $3); }
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next declaration */
    ;

plain_protected_type_declarative_item
    : subprogram_decl
    | use_clause
    | attribute_spec
    | subprogram_spec "is" "new" name opt_signature opt_generic_map_aspect ";"
      { $$ = Y::SubprogramInstantiation($1, $4, $5, $6); }
    | "private" variable_decl { $$ = $2; if ($$) $$->MakePrivate(); }
    | alias_decl
    ;

protected_type_def_body
    : "protected" "body" { Y::ProtectedBodyStart(); } protected_type_body_declarative_part "end" "protected" "body"
      opt_id
      { VhdlScope *scope = VhdlScope::Pop(); Y::CheckTypeClosingLabel($8, scope); $$ = new VhdlProtectedTypeDefBody($4, scope); }
    ;

protected_type_body_declarative_part
    : %empty { $$ = nullptr; }
    | protected_type_body_declarative_part protected_type_body_declarative_item { $$ = Y::AppendDeclaration($1, $2); }
    ;

protected_type_body_declarative_item
    : pre_comment plain_protected_type_body_declarative_item opt_comment { $$ = Y::DeclarativeItem($2, $1, $3); }
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next declaration */
    ;

plain_protected_type_body_declarative_item
    : subprogram_decl
    | subprogram_body
    | type_decl
    | subtype_decl
    | mode_view_decl
    | constant_decl
    | variable_decl
    | file_decl
    | alias_decl
    | attribute_decl
    | attribute_spec
    | use_clause
    | group_template_decl
    | group_decl
    | package_instantiation_decl
    | package_decl
    | package_body
    ;

protected_type_instantiation_def
    : "new" subtype_indication opt_generic_map_aspect { $$ = Y::ProtectedTypeInstantiation($2, $3); }
    ;

mode_view_decl
    : "view" mode_view_id_def "of" unresolved_subtype_indication "is" mode_view_element_def_list "end" "view" opt_id
      ";"
      { Y::CheckClosingName($9, $2); $$ = new VhdlModeViewDecl($2, $4, $6); $$->CheckClosingLabel($9); }
    ;

mode_view_element_def_list
    : mode_view_element_def { $$ = Y::Append(nullptr, $1); }
    | mode_view_element_def_list mode_view_element_def { $$ = Y::Append($1, $2); }
    ;

mode_view_element_def
    : record_element_list ":" element_mode_view_indication ";"
      { $$ = new VhdlModeViewElement($1, (VhdlModeViewIndication *)$3); }
    ;

record_element_list
    : record_element_simple_name { $$ = Y::Append(nullptr, $1); }
    | record_element_list "," record_element_simple_name { $$ = Y::Append($1, $3); }
    ;

record_element_simple_name
    : name
    ;

element_mode_view_indication
    : mode { $$ = new VhdlModeViewIndication($1, nullptr); }
    | "view" mode_view_name { $$ = new VhdlRecordModeViewIndication($2, nullptr); }
    | "view" "(" mode_view_name ")" { $$ = new VhdlArrayModeViewIndication($3, nullptr); }
    ;

constant_decl
    : "constant" constant_id_def_list ":" subtype_indication opt_init_assign ";"
      { $$ = new VhdlConstantDecl($2, $4, $5); }
    ;

signal_decl
    : "signal" signal_id_def_list ":" subtype_indication opt_signal_kind opt_init_assign ";"
      { $$ = new VhdlSignalDecl($2, $4, $5, $6); }
    ;

variable_decl
    : opt_VHDL_shared "variable" variable_id_def_list ":" subtype_indication opt_generic_map_aspect opt_init_assign ";"
      { $$ = Y::VariableDecl($1, $3, $5, $6, $7); }
    ;

file_decl
    : "file" file_id_def_list ":" subtype_indication opt_file_open_info ";"
      { $$ = new VhdlFileDecl($2, $4, (VhdlFileOpenInfo *)$5); }
    ;

constant_id_def_list
    : constant_id_def { $$ = Y::Append(nullptr, $1); }
    | constant_id_def_list "," constant_id_def { $$ = Y::Append($1, $3); }
    ;

signal_id_def_list
    : signal_id_def { $$ = Y::Append(nullptr, $1); }
    | signal_id_def_list "," signal_id_def { $$ = Y::Append($1, $3); }
    ;

variable_id_def_list
    : variable_id_def { $$ = Y::Append(nullptr, $1); }
    | variable_id_def_list "," variable_id_def { $$ = Y::Append($1, $3); }
    ;

file_id_def_list
    : file_id_def { $$ = Y::Append(nullptr, $1); }
    | file_id_def_list "," file_id_def { $$ = Y::Append($1, $3); }
    ;

opt_file_open_info
    : %empty { $$ = nullptr; }
    | file_open_info
    ;

file_open_info
    : opt_file_open "is" opt_mode file_logical_name { $$ = new VhdlFileOpenInfo($1, $3, $4); }
    ;

opt_file_open
    : %empty { $$ = nullptr; }
    | "open" expression { $$ = $2; }
    ;

file_logical_name
    : expression
    ;

alias_decl
    : "alias" alias_id_def opt_colon_subtype_indication "is" name opt_signature ";"
      { $$ = Y::AliasDecl($2, $3, $5, $6); }
    ;

opt_colon_subtype_indication
    : %empty { $$ = nullptr; }
    | ":" subtype_indication { $$ = $2; }
    ;

component_decl
    : "component" component_id_def opt_VHDL_is { VhdlScope::Push($2, 0); } opt_generic_clause opt_port_clause
      "end" "component" opt_id ";"
      { Y::CheckClosingName($9, $2); $$ = new VhdlComponentDecl($2, $5, $6, VhdlScope::Pop()); $$->CheckClosingLabel($9); }
    ;

attribute_decl
    : "attribute" attribute_id_def ":" type_mark ";" { $$ = new VhdlAttributeDecl($2, $4); }
    ;

attribute_spec
    : "attribute" attribute_designator "of" entity_spec "is" conditional_expression ";"
      { $$ = new VhdlAttributeSpec($2, (VhdlEntitySpec *)$4, $6); }
    ;

entity_spec
    : entity_designator_list ":" entity_class { $$ = new VhdlEntitySpec($1, $3); }
    ;

configuration_spec
    : "for" component_spec binding_indication ";"
      { $$ = new VhdlConfigurationSpec((VhdlComponentSpec *)$2, (VhdlBindingIndication *)$3); }
    ;

disconnection_spec
    : "disconnect" guarded_signal_spec "after" expression ";"
      { $$ = new VhdlDisconnectionSpec((VhdlGuardedSignalSpec *)$2, $4); }
    ;

guarded_signal_spec
    : entity_designator_list ":" type_mark { $$ = new VhdlGuardedSignalSpec($1, $3); }
    ;

group_template_decl
    : "group" group_template_id_def "is" "(" entity_class_entry_list ")" ";"
      { $$ = new VhdlGroupTemplateDecl($2, $5); }
    ;

entity_class_entry_list
    : entity_class_entry { $$ = Y::Append(nullptr, $1); }
    | entity_class_entry_list "," entity_class_entry { $$ = Y::Append($1, $3); }
    ;

entity_class_entry
    : entity_class opt_VHDL_BOX { $$ = new VhdlEntityClassEntry($1, $2); }
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next entry */
    ;

entity_class
    : "entity" { $$ = 307; }
    | "architecture" { $$ = 289; }
    | "configuration" { $$ = 300; }
    | "procedure" { $$ = 344; }
    | "function" { $$ = 311; }
    | "package" { $$ = 341; }
    | "type" { $$ = 368; }
    | "subtype" { $$ = 364; }
    | "constant" { $$ = 301; }
    | "signal" { $$ = 358; }
    | "variable" { $$ = 373; }
    | "component" { $$ = 299; }
    | "label" { $$ = 322; }
    | "literal" { $$ = 325; }
    | "units" { $$ = 370; }
    | "group" { $$ = 314; }
    | "file" { $$ = 309; }
    ;

group_decl
    : "group" group_id_def ":" group_template_name ";" { $$ = new VhdlGroupDecl($2, $4); }
    ;

group_template_name
    : name
    ;

interface_list
    : interface_decl { $$ = Y::Append(nullptr, $1); }
    | interface_list ";" interface_decl { $$ = Y::AppendListElement($1, $3); }
    ;

interface_decl
    : opt_comment plain_interface_decl opt_comment { $$ = $2; Y::AttachComments($$, $1, $3); }
    ;

plain_interface_decl
    : interface_object_decl
    | interface_type_decl
    | interface_subprogram_decl
    | interface_package_decl
    ;

interface_object_decl
    : opt_interface_kind interface_id_def_list ":" opt_mode interface_type_indication opt_signal_kind opt_init_assign
      { $$ = Y::DeclareGenerics(new VhdlInterfaceDecl($1, $2, $4, $5, $6, $7)); }
    | opt_interface_kind interface_id_def_list ":" mode_view_indication
      { $$ = Y::DeclareGenerics(new VhdlInterfaceDecl($1, $2, 582, $4, 0, nullptr)); }
    ;

opt_interface_kind
    : %empty { $$ = 0; }
    | "constant" { $$ = 301; }
    | "signal" { $$ = 358; }
    | "variable" { $$ = 373; }
    | "file" { $$ = 309; }
    ;

opt_mode
    : %empty { $$ = 0; }
    | mode
    ;

mode
    : "in" { $$ = 318; }
    | "out" { $$ = 340; }
    | "inout" { $$ = 320; }
    | "buffer" { $$ = 296; }
    | "linkage" { $$ = 324; }
    ;

opt_force_mode
    : %empty { $$ = 0; }
    | "in" { $$ = 318; }
    | "out" { $$ = 340; }
    ;

interface_id_def_list
    : interface_id_def { $$ = Y::Append(nullptr, $1); }
    | interface_id_def_list "," interface_id_def { $$ = Y::Append($1, $3); }
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next name */
    ;

interface_type_indication
    : subtype_indication
    | unspecified_type_indication { $$ = nullptr; }
    ;

mode_view_indication
    : record_mode_view_indication
    | array_mode_view_indication
    ;

record_mode_view_indication
    : "view" mode_view_name opt_unresolved_subtype_indication { $$ = new VhdlRecordModeViewIndication($2, $3); }
    ;

array_mode_view_indication
    : "view" "(" mode_view_name ")" opt_unresolved_subtype_indication
      { $$ = new VhdlArrayModeViewIndication($3, $5); }
    ;

mode_view_name
    : name
    ;

opt_unresolved_subtype_indication
    : %empty { $$ = nullptr; }
    | "of" unresolved_subtype_indication { $$ = $2; }
    ;

unresolved_subtype_indication
    : name { $$ = $1; }
    | subtype_indication_subset2
    ;

interface_type_decl
    : "type" generic_type_id_def opt_classified_genric_type
      { $$ = new VhdlInterfaceTypeDecl($2); Y::Check2008($$); }
    ;

opt_classified_genric_type
    : %empty
    | "is" incomplete_type_definition
    ;

interface_subprogram_decl
    : interface_subprogram_spec opt_interface_subprogram_default
      { VhdlScope::Pop(); $$ = new VhdlInterfaceSubprogDecl($1, $2); Y::Check2008($$); }
    ;

interface_subprogram_spec
    : "procedure" procedure_id_def <saved>{ $$ = Y::InterfaceSubprogramStart($2, 1); } opt_parameter_keyword
      opt_formal_parameter_list
      { $$ = Y::InterfaceProcedureSpec($2, $3, $4, $5, @$); }
    | opt_pure_impure "function" subprogram_id_def <saved>{ $$ = Y::InterfaceSubprogramStart($3, 0); }
      opt_parameter_keyword opt_formal_parameter_list "return" type_mark
      { $$ = Y::InterfaceFunctionSpec($1, $3, $4, $5, $6, $8, @$); }
    ;

opt_interface_subprogram_default
    : %empty { $$ = nullptr; }
    | "is" interface_subprogram_default { $$ = $2; }
    ;

interface_subprogram_default
    : name
    | "<>" { $$ = new VhdlBox(); }
    ;

interface_package_decl
    : "package" package_id_def "is" "new" { Y::InterfacePackageStart($2); } name interface_package_generic_map_aspect
      { $$ = new VhdlInterfacePackageDecl($2, $6, $7, VhdlScope::Pop()); Y::Check2008($$); }
    ;

interface_package_generic_map_aspect
    : generic_map_aspect
    | "generic" "map" "(" "<>" ")" { $$ = Y::Append(nullptr, new VhdlBox()); }
    | "generic" "map" "(" "default " ")" { $$ = Y::Append(nullptr, new VhdlDefault()); }
    ;

unspecified_type_indication
    : "type" "is" incomplete_type_definition
    ;

incomplete_type_definition
    : private_incomplete_type_definition
    | scalar_incomplete_type_definition
    | discrete_incomplete_type_definition
    | integer_incomplete_type_definition
    | physical_incomplete_type_definition
    | floating_incomplete_type_definition
    | array_incomplete_type_definition
    | access_incomplete_type_definition
    | file_incomplete_type_definition
    ;

private_incomplete_type_definition
    : "private"
    ;

scalar_incomplete_type_definition
    : "<>"
    ;

discrete_incomplete_type_definition
    : "(" "<>" ")"
    ;

integer_incomplete_type_definition
    : "range" "<>"
    ;

physical_incomplete_type_definition
    : "units" "<>"
    ;

floating_incomplete_type_definition
    : "range" "<>" "." "<>"
    ;

array_incomplete_type_definition
    : "array" "(" array_index_incomplete_type_list ")" "of" element_incomplete_subtype_indication
    ;

access_incomplete_type_definition
    : "access" access_incomplete_subtype_indication
    ;

file_incomplete_type_definition
    : "file" "of" file_incomplete_type_mark
    ;

array_index_incomplete_type_list
    : array_index_incomplete_type
    | array_index_incomplete_type_list "," array_index_incomplete_type
    ;

array_index_incomplete_type
    : index_constraint { VhdlTreeNode::DeleteNodes($1); }
    | index_subtype_definition
    | unspecified_type_indication
    ;

index_subtype_definition
    : type_mark "range" "<>" { VhdlTreeNode::DeleteNode($1); }
    ;

element_incomplete_subtype_indication
    : incomplete_subtype_indication
    ;

access_incomplete_subtype_indication
    : incomplete_subtype_indication
    ;

incomplete_subtype_indication
    : subtype_indication { VhdlTreeNode::DeleteNode($1); }
    | unspecified_type_indication
    ;

file_incomplete_type_mark
    : incomplete_type_mark
    ;

incomplete_type_mark
    : type_mark { VhdlTreeNode::DeleteNode($1); }
    | unspecified_type_indication
    ;

subtype_indication
    : name { $$ = $1; }
    | subtype_indication_subset1
    | subtype_indication_subset2
    ;

subtype_indication_subset1
    : resolution_indication type_mark range_constraint { $$ = new VhdlExplicitSubtypeIndication($1, $2, $3); }
    | resolution_indication type_mark { $$ = new VhdlExplicitSubtypeIndication($1, $2, nullptr); }
    ;

subtype_indication_subset2
    : type_mark range_constraint { $$ = new VhdlExplicitSubtypeIndication(nullptr, $1, $2); }
    ;

resolution_indication
    : id
    | array_resolution_indication
    | record_resolution_indication
    ;

array_resolution_indication
    : "(" resolution_indication ")" { $$ = new VhdlArrayResFunction($2); Y::Check2008($$); }
    ;

record_resolution_indication
    : "(" record_resolution_element_list ")" { $$ = new VhdlRecordResFunction($2); Y::Check2008($$); }
    ;

record_resolution_element_list
    : record_resolution_element { $$ = Y::Append(nullptr, $1); }
    | record_resolution_element_list "," record_resolution_element { $$ = Y::Append($1, $3); }
    ;

record_resolution_element
    : id resolution_indication { $$ = new VhdlRecResFunctionElement($1, $2); }
    ;

index_constraint
    : "(" discrete_range_list ")" { $$ = $2; }
    ;

range_constraint
    : "range" range { $$ = $2; }
    | "range" "<>" { $$ = new VhdlBox(); }
    ;

signature
    : "[" opt_type_mark_list opt_return_type "]" { $$ = new VhdlSignature($2, $3); }
    ;

opt_signature
    : %empty { $$ = nullptr; }
    | signature
    ;

opt_type_mark_list
    : %empty { $$ = nullptr; }
    | type_mark_list
    ;

type_mark_list
    : type_mark { $$ = Y::Append(nullptr, $1); }
    | type_mark_list "," type_mark { $$ = Y::Append($1, $3); }
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next type mark */
    ;

opt_return_type
    : %empty { $$ = nullptr; }
    | "return" type_mark { $$ = $2; }
    ;

opt_init_assign
    : %empty { $$ = nullptr; }
    | ":=" conditional_expression { $$ = $2; }
    ;

opt_signal_kind
    : %empty { $$ = 0; }
    | "bus" { $$ = 297; }
    | "register" { $$ = 349; }
    ;

opt_VHDL_shared
    : %empty { $$ = 0; }
    | "shared" { $$ = 359; }
    ;

opt_VHDL_is
    : %empty { $$ = 0; }
    | "is" { $$ = 321; }
    ;

opt_VHDL_BOX
    : %empty { $$ = 0; }
    | "<>" { $$ = 282; }
    ;

opt_pure_impure
    : %empty { $$ = 0; }
    | "pure" { $$ = 346; }
    | "impure" { $$ = 317; }
    ;

/* ---- Identifier definitions: each makes its identifier and declares it where it is read ---- */

subprogram_id_def
    : "<identifier>" { $$ = Y::Declared(new VhdlSubprogramId($1)); }
    | "<string>" { $$ = Y::Declared(new VhdlSubprogramId($1)); }
    ;

procedure_id_def
    : "<identifier>" { $$ = Y::Declared(new VhdlSubprogramId($1)); }
    ;

subtype_id_def
    : "<identifier>" { $$ = Y::Declared(new VhdlSubtypeId($1)); }
    ;

type_id_def
    : "<identifier>" { $$ = Y::TypeIdDef($1); }
    ;

generic_type_id_def
    : "<identifier>" { $$ = Y::Declared(new VhdlGenericTypeId($1)); }
    ;

mode_view_id_def
    : "<identifier>" { $$ = Y::Declared(new VhdlModeViewId($1)); }
    ;

enumeration_id_def
    : "<identifier>" { $$ = Y::Declared(new VhdlEnumerationId($1)); }
    | "<character>" { $$ = Y::Declared(new VhdlEnumerationId($1)); }
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next literal */
    ;

physical_unit_id_def
    : "<identifier>" { $$ = Y::Declared(new VhdlPhysicalUnitId($1)); }
    ;

record_element_id_def
    : "<identifier>" { $$ = Y::Declared(new VhdlElementId($1)); }
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next element */
    ;

constant_id_def
    : "<identifier>" { $$ = Y::Declared(new VhdlConstantId($1)); }
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next name */
    ;

signal_id_def
    : "<identifier>" { $$ = Y::Declared(new VhdlSignalId($1)); }
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next name */
    ;

variable_id_def
    : "<identifier>" { $$ = Y::Declared(new VhdlVariableId($1)); }
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next name */
    ;

file_id_def
    : "<identifier>" { $$ = Y::Declared(new VhdlFileId($1)); }
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next name */
    ;

component_id_def
    : "<identifier>" { $$ = Y::Declared(new VhdlComponentId($1)); }
    ;

attribute_id_def
    : "<identifier>" { $$ = Y::Declared(new VhdlAttributeId($1)); }
    ;

group_template_id_def
    : "<identifier>" { $$ = Y::Declared(new VhdlGroupTemplateId($1)); }
    ;

group_id_def
    : "<identifier>" { $$ = Y::Declared(new VhdlGroupId($1)); }
    ;

alias_id_def
    : "<identifier>" { $$ = new VhdlAliasId($1); }
    | "<string>" { $$ = new VhdlAliasId($1); }
    | "<character>" { $$ = new VhdlAliasId($1); }
    ;

interface_id_def
    : "<identifier>" { $$ = Y::InterfaceIdDef($1); }
    ;

/* ==== Concurrent statements ==== */

concurrent_statement
    : pre_comment plain_concurrent_statement opt_comment { $$ = $2; Y::AttachComments($$, $1, $3); }
    ;

plain_concurrent_statement
    : unlabeled_cc_statement { $$ = $1; Y::CheckUnlabeled($$); }
    | "postponed" unlabeled_cc_statement { $$ = $2; Y::CheckUnlabeled($$); Y::Label($$, nullptr, 343, @$); }
    | label ":" unlabeled_cc_statement { $$ = $3; Y::Label($$, $1, 0, @$); }
    | label ":" "postponed" unlabeled_cc_statement { $$ = $4; Y::Label($$, $1, 343, @$); }
    | block_statement
    | component_instantiation_statement
    | generate_statement
    | concurrent_procedure_call_statement
    ;

unlabeled_cc_statement
    : process_statement
    | assertion_statement
    | cc_conditional_signal_assignment
    | cc_selected_signal_assignment
    ;

concurrent_procedure_call_statement
    : name ";" { $$ = new VhdlProcedureCallStatement($1); }
    | "postponed" name ";" { $$ = new VhdlProcedureCallStatement($2); Y::Label($$, nullptr, 343, @$); }
    | label ":" "postponed" name ";" { $$ = new VhdlProcedureCallStatement($4); Y::Label($$, $1, 343, @$); }
    ;

component_instantiation_statement
    : label ":" instantiated_unit opt_generic_map_aspect opt_port_map_aspect ";"
      { $$ = Y::InstantiationOrCall($3, $4, $5); Y::Label($$, $1, 0, @$); }
    ;

instantiated_unit
    : name
    | "component" name { $$ = new VhdlInstantiatedUnit(299, $2); }
    | "entity" name { $$ = new VhdlInstantiatedUnit(307, $2); }
    | "configuration" name { $$ = new VhdlInstantiatedUnit(300, $2); }
    ;

generate_statement
    : label ":" plain_generate_statement { $$ = $3; Y::Label($$, $1, 0, @$); }
    ;

plain_generate_statement
    : for_generate_statement
    | if_generate_statement { $$ = $1; Y::DeclareAlternativeLabels($$); }
    | case_generate_statement { $$ = $1; Y::Check2008($$); Y::DeclareAlternativeLabels($$); }
    ;

for_generate_statement
    : for_scheme "generate" generate_statement_body "end" "generate" opt_id ";"
      { $$ = Y::GenerateStatement($1, $3); $$->CheckClosingLabel($6); }
    | for_scheme "generate" generate_statement_body "end" ";" "end" "generate" opt_id ";"
      { $$ = Y::GenerateStatement($1, $3); $$->CheckClosingLabel($8); }
    ;

for_scheme
    : "for" { VhdlScope::Push(Y::_last_label, 0); Y::_last_label = nullptr; } id "in" discrete_range
      { $$ = new VhdlForScheme((VhdlIdRef *)$3, $5, 1); }
    ;

if_generate_statement
    : if_generate_statement_part "end" "generate" opt_id ";"
      { $$ = $1; $$->CheckClosingLabel($4); Y::Relocate($$, @$); }
    | if_generate_statement_part "end" opt_id ";" "end" "generate" opt_id ";"
      { $$ = $1; Y::CheckAlternativeEndLabel($$, $3); VhdlTreeNode::DeleteNode($7); Y::Relocate($$, @$); Y::Check2008($$); }
    ;

if_generate_statement_part
    : if_scheme "generate" generate_statement_body { $$ = Y::GenerateStatement($1, $3); }
    | if_generate_statement_part else_elsif_generate_statement { $$ = Y::AddAlternative($1, $2); }
    | if_generate_statement_part "end" opt_id ";" else_elsif_generate_statement
      { Y::CheckAlternativeEndLabel($1, $3); $$ = Y::AddAlternative($1, $5); }
    ;

else_elsif_generate_statement
    : elsif_generate_statement
    | else_generate_statement
    ;

elsif_generate_statement
    : elsif_scheme "generate" generate_statement_body { $$ = Y::GenerateStatement($1, $3); }
    ;

else_generate_statement
    : else_scheme "generate" generate_statement_body { $$ = Y::GenerateStatement($1, $3); }
    ;

if_scheme
    : "if" expression { $$ = Y::AlternativeScheme(new VhdlIfScheme($2, nullptr)); }
    | "if" id ":" expression { $$ = Y::LabelledAlternativeScheme(new VhdlIfScheme($4, (VhdlIdRef *)$2)); Y::Check2008($$); }
    ;

elsif_scheme
    : "elsif" expression { $$ = Y::AlternativeScheme(new VhdlElsifElseScheme($2, nullptr)); }
    | "elsif" id ":" expression { $$ = Y::LabelledAlternativeScheme(new VhdlElsifElseScheme($4, (VhdlIdRef *)$2)); }
    ;

else_scheme
    : "else" { $$ = Y::AlternativeScheme(new VhdlElsifElseScheme(nullptr, nullptr)); }
    | "else" id ":" { $$ = Y::LabelledAlternativeScheme(new VhdlElsifElseScheme(nullptr, (VhdlIdRef *)$2)); }
    ;

case_generate_statement
    : "case" expression "generate" case_generate_alternatives "end" "generate" opt_id ";"
      { Y::CheckCaseGenerateChoices($4); $$ = new VhdlCaseGenerateStatement($2, $4); $$->CheckClosingLabel($7); }
    | "case" expression "generate" case_generate_alternatives "end" opt_id ";" "end" "generate" opt_id ";"
      { Y::CheckCaseGenerateChoices($4); $$ = new VhdlCaseGenerateStatement($2, $4); Y::CheckLastAlternativeEndLabel($4, $6);
        $$->CheckClosingLabel($10); }
    ;

case_generate_alternatives
    : case_generate_alternative { $$ = Y::Append(nullptr, $1); }
    | case_generate_alternatives case_generate_alternative { $$ = Y::Append($1, $2); }
    | case_generate_alternatives "end" opt_id ";" case_generate_alternative
      { $$ = $1; Y::CheckLastAlternativeEndLabel($$, $3); $$ = Y::Append($$, $5); }
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next alternative */
    ;

case_generate_alternative
    : case_scheme generate_statement_body { $$ = Y::GenerateStatement($1, $2); }
    ;

case_scheme
    : "when" choices "=>" { $$ = Y::AlternativeScheme(new VhdlCaseItemScheme($2, nullptr)); }
    | "when" id ":" choices "=>" { $$ = Y::LabelledAlternativeScheme(new VhdlCaseItemScheme($4, (VhdlIdRef *)$2)); }
    ;

generate_statement_body
    : <saved>{ $$ = Y::StartStatementRegion(); } generate_statement_body_int
      { $$ = $2; Y::EndStatementRegion($1); }
    ;

generate_statement_body_int
    : gen_block_statement_list { $$ = Y::GenerateBody(nullptr, $1, @1); }
    | gen_block_decl_list "begin" gen_block_statement_list { $$ = Y::GenerateBody($1, $3, @2); }
    | error { $$ = Y::EmptyGenerateBody(); }  /* resumes at the end of the alternative */
    ;

gen_block_decl_list
    : %empty { $$ = nullptr; }
    | gen_block_decl_list block_decl_item { $$ = Y::AppendDeclaration($1, $2); }
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next declaration */
    ;

gen_block_statement_list
    : %empty { $$ = nullptr; }
    | gen_block_statement_list concurrent_statement { $$ = Y::Append($1, $2); Y::CreateImplicitLabel($2); }
    ;

block_statement
    : label ":" "block" opt_guard_expression opt_VHDL_is <id>{ $$ = Y::BlockStart($1); $1 = nullptr; }
      block_generics block_ports <saved>{ $$ = Y::BlockHeaderEnd($4); }
      block_decl_part "begin" block_statement_part "end" "block" opt_id ";"
      { $$ = Y::BlockEnd($6, $4, $7, $8, $9, $10, $12, $15, @$); }
    ;

opt_guard_expression
    : %empty { $$ = nullptr; }
    | "(" expression ")" { $$ = $2; }
    ;

block_generics
    : %empty { $$ = nullptr; }
    | generic_clause { $$ = new VhdlBlockGenerics($1, nullptr); }
    | generic_clause generic_map_aspect ";" { $$ = new VhdlBlockGenerics($1, $2); }
    ;

block_ports
    : %empty { $$ = nullptr; }
    | port_clause { $$ = new VhdlBlockPorts($1, nullptr); }
    | port_clause port_map_aspect ";" { $$ = new VhdlBlockPorts($1, $2); }
    ;

block_decl_part
    : %empty { $$ = nullptr; }
    | block_decl_part block_decl_item { $$ = Y::AppendDeclaration($1, $2); }
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next declaration */
    ;

block_statement_part
    : %empty { $$ = nullptr; }
    | block_statement_part concurrent_statement { $$ = Y::Append($1, $2); Y::CreateImplicitLabel($2); }
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next statement */
    ;

process_statement
    : "process" opt_sensitivity_list opt_VHDL_is { Y::ProcessStart($2); } process_decl_part sequential_stmts_begin
      process_statement_part "end" opt_VHDL_postponed "process" opt_id ";"
      { $$ = new VhdlProcessStatement($2, $5, $7, VhdlScope::Pop()); $$->CheckClosingLabel($11); }
    ;

opt_sensitivity_list
    : %empty { $$ = nullptr; }
    | "(" sensitivity_list ")" { $$ = $2; }
    | "(" "all" ")" { $$ = Y::Append(nullptr, new VhdlAll()); Y::Check2008((VhdlTreeNode *)$$->At(0)); }
    ;

sensitivity_list
    : name_list
    ;

process_decl_part
    : %empty { $$ = nullptr; }
    | process_decl_part process_decl_item { $$ = Y::AppendDeclaration($1, $2); }
    ;

process_decl_item
    : pre_comment plain_process_decl_item opt_comment { $$ = Y::DeclarativeItem($2, $1, $3); }
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next declaration */
    ;

plain_process_decl_item
    : subprogram_decl
    | subprogram_body
    | type_decl
    | subtype_decl
    | mode_view_decl
    | constant_decl
    | variable_decl
    | file_decl
    | alias_decl
    | attribute_decl
    | attribute_spec
    | use_clause
    | group_template_decl
    | group_decl
    | package_decl
    | package_instantiation_decl
    | package_body
    ;

process_statement_part
    : %empty { $$ = nullptr; }
    | process_statement_part sequential_statement { $$ = Y::Append($1, $2); }
    ;

cc_conditional_signal_assignment
    : target "<=" options conditional_waveforms ";"
      { $$ = Y::Assignment(new VhdlConditionalSignalAssignment($1, (VhdlOptions *)$3, $4, nullptr), $1, 1); }
    | target "<=" options waveform ";"
      { $$ = Y::Assignment(new VhdlConditionalSignalAssignment($1, (VhdlOptions *)$3, Y::Append(nullptr, new VhdlConditionalWaveform($4, nullptr)), nullptr), $1, 1); }
    ;

cc_selected_signal_assignment
    : "with" expression "select" opt_matching target "<=" options selected_waveforms ";"
      { $$ = Y::Assignment(new VhdlSelectedSignalAssignment($2, $5, (VhdlOptions *)$7, Y::SelectedChoices($8, 1, $4), nullptr, $4 ? 1 : 0), $5, 1); }
    ;

target
    : name { $$ = $1; }
    | aggregate
    ;

options
    : opt_VHDL_guarded opt_delay_mechanism
      { $$ = ($1 || $2) ? new VhdlOptions($1, (VhdlDelayMechanism *)$2) : nullptr; }
    ;

opt_VHDL_guarded
    : %empty { $$ = 0; }
    | "guarded" { $$ = 315; }
    ;

opt_VHDL_postponed
    : %empty { $$ = 0; }
    | "postponed" { $$ = 343; }
    ;

opt_delay_mechanism
    : %empty { $$ = nullptr; }
    | delay_mechanism
    ;

delay_mechanism
    : "transport" { $$ = new VhdlTransport(); }
    | "inertial" { $$ = new VhdlInertialDelay(nullptr, 319); }
    | "reject" expression "inertial" { $$ = new VhdlInertialDelay($2, 319); }
    ;

conditional_waveforms
    : waveform "when" expression else_when_waveform_list else_with_waveform
      { $$ = Y::ConditionalList(new VhdlConditionalWaveform($1, $3), $4, $5); }
    ;

else_when_waveform_list
    : %empty { $$ = nullptr; }
    | else_when_waveform_list "else" waveform "when" expression
      { $$ = Y::Append($1, new VhdlConditionalWaveform($3, $5)); }
    ;

else_with_waveform
    : %empty { $$ = nullptr; }
    | "else" waveform { $$ = new VhdlConditionalWaveform($2, nullptr); }
    ;

selected_waveforms
    : waveform "when" choices { $$ = Y::Append(nullptr, new VhdlSelectedWaveform($1, $3)); }
    | selected_waveforms "," waveform "when" choices { $$ = Y::Append($1, new VhdlSelectedWaveform($3, $5)); }
    ;

waveform
    : waveform_element_list
    | "unaffected" { $$ = Y::Append(nullptr, new VhdlUnaffected()); }
    ;

waveform_element_list
    : waveform_element { $$ = Y::Append(nullptr, $1); }
    | waveform_element_list "," waveform_element { $$ = Y::Append($1, $3); }
    ;

waveform_element
    : expression
    | expression "after" expression { $$ = new VhdlWaveformElement($1, $3); }
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next element */
    ;

label
    : "<identifier>" { $$ = Y::MakeLabel($1); }
    ;

/* ==== Sequential statements ==== */

sequential_statement
    : pre_comment plain_sequential_statement opt_comment { $$ = $2; Y::AttachComments($$, $1, $3); }
    ;

plain_sequential_statement
    : unlabeled_statement { $$ = $1; Y::CheckUnlabeled($$); }
    | label ":" unlabeled_statement { $$ = $3; Y::SequentialLabel($$, $1, @$); }
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next statement */
    ;

unlabeled_statement
    : wait_statement
    | assertion_statement
    | report_statement
    | signal_assignment_statement
    | variable_assignment_statement
    | procedure_call_statement
    | if_statement
    | case_statement
    | loop_statement
    | next_statement
    | exit_statement
    | return_statement
    | null_statement
    | sequential_block_statement
    ;

sequential_block_statement
    : "block" opt_VHDL_is { VhdlScope::Push(Y::_last_label, 0); Y::_last_label = nullptr; } process_decl_part "begin"
      process_statement_part "end" opt_VHDL_block opt_id ";"
      { $$ = Y::SequentialBlock($4, $6, $9); }
    ;

assertion_statement
    : "assert" expression opt_report_expression opt_severity_expression ";"
      { $$ = new VhdlAssertionStatement($2, $3, $4); }
    ;

report_statement
    : "report" expression opt_severity_expression ";" { $$ = new VhdlReportStatement($2, $3); }
    ;

opt_report_expression
    : %empty { $$ = nullptr; }
    | "report" expression { $$ = $2; }
    ;

opt_severity_expression
    : %empty { $$ = nullptr; }
    | "severity" expression { $$ = $2; }
    ;

wait_statement
    : "wait" opt_sensitivity_clause opt_condition_clause opt_timeout_clause ";"
      { $$ = new VhdlWaitStatement($2, $3, $4); }
    ;

opt_sensitivity_clause
    : %empty { $$ = nullptr; }
    | "on" sensitivity_list { $$ = $2; }
    ;

opt_condition_clause
    : %empty { $$ = nullptr; }
    | "until" expression { $$ = $2; }
    ;

opt_timeout_clause
    : %empty { $$ = nullptr; }
    | "for" expression { $$ = $2; }
    ;

signal_assignment_statement
    : simple_signal_assignment
    | conditional_signal_assignment { $$ = $1; Y::Check2008($$); }
    | selected_signal_assignment { $$ = $1; Y::Check2008($$); }
    ;

simple_signal_assignment
    : target "<=" opt_delay_mechanism waveform ";"
      { $$ = Y::Assignment(new VhdlSignalAssignmentStatement($1, (VhdlDelayMechanism *)$3, $4), $1, 1); }
    | target "<=" "force" opt_force_mode expression ";"
      { $$ = Y::Assignment(new VhdlForceAssignmentStatement($1, $4, $5), $1, 1); Y::Check2008($$); }
    | target "<=" "release" opt_force_mode ";"
      { $$ = Y::Assignment(new VhdlReleaseAssignmentStatement($1, $4), $1, 1); Y::Check2008($$); }
    ;

conditional_signal_assignment
    : target "<=" opt_delay_mechanism conditional_waveforms ";"
      { $$ = Y::Assignment(new VhdlConditionalSignalAssignment($1, nullptr, $4, (VhdlDelayMechanism *)$3), $1, 1); }
    | target "<=" "force" opt_force_mode conditional_expressions_or_unaffected ";"
      { $$ = Y::Assignment(new VhdlConditionalForceAssignmentStatement($1, $4, $5), $1, 1); }
    ;

selected_signal_assignment
    : "with" expression "select" "?" target "<=" opt_delay_mechanism selected_waveforms ";"
      { $$ = Y::Assignment(new VhdlSelectedSignalAssignment($2, $5, nullptr, Y::SelectedChoices($8, 1, 1), (VhdlDelayMechanism *)$7, 1), $5, 1); }
    | "with" expression "select" target "<=" opt_delay_mechanism selected_waveforms ";"
      { $$ = Y::Assignment(new VhdlSelectedSignalAssignment($2, $4, nullptr, Y::SelectedChoices($7, 1, 0), (VhdlDelayMechanism *)$6, 0), $4, 1); }
    | "with" expression "select" target "<=" "force" opt_force_mode selected_expressions ";"
      { $$ = Y::Assignment(new VhdlSelectedForceAssignment($2, 0, $4, $7, Y::SelectedChoices($8, 0, 0)), $4, 1); }
    | "with" expression "select" "?" target "<=" "force" opt_force_mode selected_expressions ";"
      { $$ = Y::Assignment(new VhdlSelectedForceAssignment($2, 1, $5, $8, $9), $5, 1); }
    ;

variable_assignment_statement
    : simple_assignment_statement
    | conditional_assignment_statement { $$ = $1; Y::Check2008($$); }
    | selected_assignment_statement { $$ = $1; Y::Check2008($$); }
    ;

simple_assignment_statement
    : target ":=" expression_or_unaffected ";" { $$ = Y::Assignment(new VhdlVariableAssignmentStatement($1, $3), $1, 0); }
    ;

conditional_assignment_statement
    : target ":=" conditional_expressions_or_unaffected ";"
      { $$ = Y::Assignment(new VhdlConditionalVariableAssignmentStatement($1, $3), $1, 0); }
    ;

selected_assignment_statement
    : "with" expression "select" "?" target ":=" selected_expressions ";"
      { $$ = Y::Assignment(new VhdlSelectedVariableAssignmentStatement($2, $5, $7, 1), $5, 0); }
    | "with" expression "select" target ":=" selected_expressions ";"
      { $$ = Y::Assignment(new VhdlSelectedVariableAssignmentStatement($2, $4, Y::SelectedChoices($6, 0, 0), 0), $4, 0); }
    ;

selected_expressions
    : expression "when" choices { $$ = Y::Append(nullptr, new VhdlSelectedExpression($1, $3)); }
    | selected_expressions "," expression "when" choices { $$ = Y::Append($1, new VhdlSelectedExpression($3, $5)); }
    ;

conditional_expression
    : expression
    | conditional_expressions { $$ = new VhdlConditionalExpressions($1); Y::Check2019($$); }
    ;

conditional_expression_or_unaffected
    : expression_or_unaffected
    | conditional_expressions_or_unaffected { $$ = new VhdlConditionalExpressions($1); }
    ;

expression_or_unaffected
    : expression
    | "unaffected" { $$ = new VhdlUnaffected(); }
    ;

conditional_expressions
    : expression "when" expression else_when_list else_with_expr
      { $$ = Y::ConditionalList(new VhdlConditionalExpression($1, $3), $4, $5); }
    ;

conditional_expressions_or_unaffected
    : expression_or_unaffected "when" expression else_when_list_unaffected else_with_expr_or_unaffected
      { $$ = Y::ConditionalList(new VhdlConditionalExpression($1, $3), $4, $5); }
    ;

else_when_list
    : %empty { $$ = nullptr; }
    | else_when_list "else" expression "when" expression { $$ = Y::Append($1, new VhdlConditionalExpression($3, $5)); }
    ;

else_when_list_unaffected
    : %empty { $$ = nullptr; }
    | else_when_list_unaffected "else" expression_or_unaffected "when" expression
      { $$ = Y::Append($1, new VhdlConditionalExpression($3, $5)); }
    ;

else_with_expr
    : %empty { $$ = nullptr; }
    | "else" expression { $$ = new VhdlConditionalExpression($2, nullptr); }
    ;

else_with_expr_or_unaffected
    : %empty { $$ = nullptr; }
    | "else" expression_or_unaffected { $$ = new VhdlConditionalExpression($2, nullptr); }
    ;

procedure_call_statement
    : name ";" { $$ = new VhdlProcedureCallStatement($1); }
    ;

if_statement
    : "if" expression "then" sequence_of_statements elsif_list else_statements "end" "if" opt_id ";"
      { $$ = new VhdlIfStatement($2, $4, $5, $6); $$->CheckClosingLabel($9); }
    ;

elsif_list
    : %empty { $$ = nullptr; }
    | elsif_list elsif_statement { $$ = Y::Append($1, $2); }
    ;

elsif_statement
    : "elsif" expression "then" sequence_of_statements { $$ = new VhdlElsif($2, $4); }
    ;

else_statements
    : %empty { $$ = nullptr; }
    | "else" sequence_of_statements { $$ = $2 ? $2 : new Array(1); }
    ;

sequence_of_statements
    : %empty { $$ = nullptr; }
    | sequence_of_statements sequential_statement { $$ = Y::Append($1, $2); }
    ;

case_statement
    : "case" opt_matching expression "is" case_statement_alternatives "end" "case" opt_matching opt_id ";"
      { $$ = Y::CaseStatement($2, $3, $5, $8, $9); }
    ;

opt_matching
    : %empty { $$ = 0; }
    | "?" { $$ = 563; }
    ;

case_statement_alternatives
    : case_statement_alternative { $$ = Y::Append(nullptr, $1); }
    | case_statement_alternatives case_statement_alternative { $$ = Y::Append($1, $2); }
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next alternative */
    ;

case_statement_alternative
    : "when" choices "=>" sequence_of_statements { $$ = new VhdlCaseStatementAlternative($2, $4); }
    ;

loop_statement
    : <id>{ $$ = Y::LoopStart(); } opt_iteration_scheme "loop" sequence_of_statements "end" "loop" opt_id ";"
      { $$ = Y::LoopEnd($1, $2, $4, $7); }
    ;

opt_iteration_scheme
    : %empty { $$ = new VhdlWhileScheme(nullptr); }
    | "while" expression { $$ = new VhdlWhileScheme($2); }
    | "for" id "in" discrete_range { $$ = new VhdlForScheme((VhdlIdRef *)$2, $4, 0); }
    | "for" error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at "loop" */
    ;

next_statement
    : "next" opt_id opt_when_condition ";" { $$ = Y::LoopControl(new VhdlNextStatement($2, $3), $2, 0); }
    ;

exit_statement
    : "exit" opt_id opt_when_condition ";" { $$ = Y::LoopControl(new VhdlExitStatement($2, $3), $2, 1); }
    ;

opt_when_condition
    : %empty { $$ = nullptr; }
    | "when" expression { $$ = $2; }
    ;

return_statement
    : "return" return_expr ";"
      { $$ = Y::Return($2, nullptr); }
    | "return" "when" expression ";"
      { $$ = Y::Return(nullptr, $3); Y::Check2019($$); }
    ;

return_expr
    : %empty { $$ = nullptr; }
    | conditional_expression_or_unaffected { $$ = $1; if ($$ && $$->IsConditionalExpressions()) Y::Check2019($$); }
    ;

null_statement
    : "null" ";" { $$ = new VhdlNullStatement(); }
    ;

opt_VHDL_block
    : %empty { $$ = 0; }
    | "block" { $$ = 294; }
    ;

/* ==== Names and expressions ==== */

expression
    : relation
    | AND_expression
    | OR_expression
    | XOR_expression
    | XNOR_expression
    | relation "nand" relation { $$ = new VhdlOperator($1, 329, $3); }
    | relation "nor" relation { $$ = new VhdlOperator($1, 332, $3); }
    ;

AND_expression
    : relation "and" relation { $$ = new VhdlOperator($1, 288, $3); }
    | AND_expression "and" relation { $$ = new VhdlOperator($1, 288, $3); }
    ;

OR_expression
    : relation "or" relation { $$ = new VhdlOperator($1, 338, $3); }
    | OR_expression "or" relation { $$ = new VhdlOperator($1, 338, $3); }
    ;

XOR_expression
    : relation "xor" relation { $$ = new VhdlOperator($1, 379, $3); }
    | XOR_expression "xor" relation { $$ = new VhdlOperator($1, 379, $3); }
    ;

XNOR_expression
    : relation "xnor" relation { $$ = new VhdlOperator($1, 378, $3); }
    | XNOR_expression "xnor" relation { $$ = new VhdlOperator($1, 378, $3); }
    ;

relation
    : shift_expression
    | shift_expression relational_oper shift_expression { $$ = new VhdlOperator($1, $2, $3); }
    ;

relational_oper
    : "=" { $$ = 270; }
    | "/=" { $$ = 279; }
    | ">" { $$ = 271; }
    | "<" { $$ = 269; }
    | ">=" { $$ = 280; }
    | "<=" { $$ = 281; }
    | "?=" { $$ = 553; }
    | "?/=" { $$ = 554; }
    | "?>" { $$ = 555; }
    | "?<" { $$ = 556; }
    | "?>=" { $$ = 557; }
    | "?<=" { $$ = 558; }
    ;

shift_expression
    : simple_expression
    | simple_expression shift_operator simple_expression { $$ = new VhdlOperator($1, $2, $3); }
    ;

shift_operator
    : "sll" { $$ = 361; }
    | "srl" { $$ = 363; }
    | "sla" { $$ = 360; }
    | "sra" { $$ = 362; }
    | "rol" { $$ = 354; }
    | "ror" { $$ = 355; }
    ;

simple_expression
    : term
    | "+" term { $$ = new VhdlOperator($2, 262, nullptr); }
    | "-" term { $$ = new VhdlOperator($2, 264, nullptr); }
    | simple_expression adding_operator term { $$ = new VhdlOperator($1, $2, $3); }
    ;

adding_operator
    : "+" { $$ = 262; }
    | "-" { $$ = 264; }
    | "&" { $$ = 257; }
    ;

term
    : factor
    | term multiplying_operator factor { $$ = new VhdlOperator($1, $2, $3); }
    ;

multiplying_operator
    : "*" { $$ = 261; }
    | "/" { $$ = 266; }
    | "mod" { $$ = 328; }
    | "rem" { $$ = 351; }
    ;

factor
    : primary
    | primary "**" primary { $$ = new VhdlOperator($1, 277, $3); }
    | "abs" primary { $$ = new VhdlOperator($2, 283, nullptr); }
    | "not" primary { $$ = new VhdlOperator($2, 333, nullptr); }
    | "??" primary { $$ = new VhdlOperator($2, 552, nullptr); }
    | logical_operator primary { $$ = new VhdlOperator($2, $1, nullptr); Y::Check2008($$); }
    ;

logical_operator
    : "and" { $$ = 288; }
    | "or" { $$ = 338; }
    | "xor" { $$ = 379; }
    | "xnor" { $$ = 378; }
    | "nand" { $$ = 329; }
    | "nor" { $$ = 332; }
    ;

primary
    : name { $$ = $1; }
    | literal
    | aggregate
    | allocator
    | qualified_expression
    ;

literal
    : abstract_literal
    | abstract_literal name { $$ = new VhdlPhysicalLiteral($1, $2); }
    | bit_string_literal { $$ = $1; }
    | character_literal { $$ = $1; }
    | "null" { $$ = new VhdlNull(); }
    ;

abstract_literal
    : "<integer>" { $$ = new VhdlInteger($1); }
    | "<real>" { $$ = new VhdlReal($1); }
    ;

physical_literal
    : name { $$ = new VhdlPhysicalLiteral(nullptr, $1); }
    | abstract_literal name { $$ = new VhdlPhysicalLiteral($1, $2); }
    ;

character_literal
    : "<character>" { $$ = new VhdlCharacterLiteral($1); }
    ;

string_literal
    : "<string>" { $$ = new VhdlStringLiteral($1); }
    ;

bit_string_literal
    : "<bit string>" { $$ = Y::BitString($1); }
    ;

aggregate
    : "(" element_assoc "," element_assoc_list ")" { $$ = Y::Aggregate($2, $4); }
    | "(" element_assoc opt_when_condition else_when_list else_with_expr ")" { $$ = Y::Parenthesized($2, $3, $4, $5); }
    ;

element_assoc_list
    : element_assoc { $$ = Y::Append(nullptr, $1); }
    | element_assoc_list "," element_assoc { $$ = Y::Append($1, $3); }
    ;

element_assoc
    : choices "=>" expression { $$ = new VhdlElementAssoc($1, $3); }
    | expression
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next element */
    ;

choices
    : choice { $$ = Y::Append(nullptr, $1); }
    | choices "|" choice { $$ = Y::Append($1, $3); }
    | choices "!" choice { $$ = Y::Append($1, $3); }
    ;

choice
    : simple_expression { $$ = $1; }
    | discrete_range_subset1
    | "others" { $$ = new VhdlOthers(); }
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next choice */
    ;

allocator
    : "new" name { $$ = new VhdlAllocator($2); }
    | "new" qualified_expression { $$ = new VhdlAllocator($2); }
    ;

qualified_expression
    : prefix "'" aggregate { $$ = new VhdlQualifiedExpression($1, $3); }
    ;

name
    : id
    | string_literal
    | selected_name
    | attribute_name
    | indexed_name
    | external_name
    ;

id
    : "<identifier>" { $$ = VhdlIdRef::Make($1); }
    ;

selected_name
    : simple_prefix "." suffix { $$ = new VhdlSelectedName($1, $3); }
    ;

suffix
    : id
    | character_literal
    | operator_symbol
    | "all" { $$ = new VhdlAll(); }
    ;

operator_symbol
    : string_literal
    ;

indexed_name
    : prefix "(" assoc_list ")" { $$ = new VhdlIndexedName($1, $3); }
    ;

attribute_name
    : prefix "'" attribute_designator { Y::CheckAttributeEdition($3); $$ = new VhdlAttributeName($1, $3, nullptr); }
    | prefix "'" attribute_designator "(" assoc_list ")" { Y::CheckAttributeEdition($3); $$ = Y::AttributeWithArguments($1, $3, $5); }
    ;

attribute_designator
    : id
    | "range" { $$ = VhdlIdRef::Make(Strings::dup("range")); }
    | "subtype" { $$ = VhdlIdRef::Make(Strings::dup("subtype")); }
    ;

prefix
    : simple_prefix
    | signatured_prefix
    ;

simple_prefix
    : name
    ;

signatured_prefix
    : name signature { $$ = new VhdlSignaturedName($1, (VhdlSignature *)$2); }
    ;

type_mark
    : name
    ;

external_name
    : "<<" "constant" external_path_name ":" interface_type_indication ">>"
      { $$ = Y::ExternalName(301, $3, $5); }
    | "<<" "signal" external_path_name ":" interface_type_indication ">>"
      { $$ = Y::ExternalName(358, $3, $5); }
    | "<<" "variable" external_path_name ":" interface_type_indication ">>"
      { $$ = Y::ExternalName(373, $3, $5); }
    ;

external_path_name
    : package_pathname
    | absolute_pathname
    | relative_pathName
    ;

package_pathname
    : "@" name { $$ = new VhdlExternalPath{569, 0, $2}; }
    ;

absolute_pathname
    : "." name { $$ = new VhdlExternalPath{265, 0, $2}; }
    ;

relative_pathName
    : opt_accent_list name { $$ = Y::RelativePath($1, $2); }
    ;

opt_accent_list
    : %empty { $$ = nullptr; }
    | accent_list "."
    ;

accent_list
    : "^" { $$ = new Array(2); $$->InsertLast(nullptr); }
    | accent_list "." "^" { $$ = $1; $$->InsertLast(nullptr); }
    ;

name_list
    : name { $$ = Y::Append(nullptr, $1); }
    | name_list "," name { $$ = Y::Append($1, $3); }
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next name */
    ;

discrete_range
    : name { $$ = $1; }
    | subtype_indication_subset2 { $$ = $1; }
    | range_subset1
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next range */
    ;

discrete_range_list
    : discrete_range { $$ = Y::Append(nullptr, $1); }
    | discrete_range_list "," discrete_range { $$ = Y::Append($1, $3); }
    ;

discrete_range_subset1
    : subtype_indication_subset2 { $$ = $1; }
    | range_subset1
    ;

range
    : attribute_name { $$ = $1; }
    | range_subset1
    ;

range_subset1
    : simple_expression direction simple_expression { $$ = new VhdlRange($1, $2, $3); }
    ;

direction
    : "to" { $$ = 366; }
    | "downto" { $$ = 303; }
    ;

generic_map_aspect
    : "generic" "map" "(" assoc_list ")" { $$ = $4; }
    ;

port_map_aspect
    : "port" "map" "(" assoc_list ")" { $$ = $4; }
    ;

opt_generic_map_aspect
    : %empty { $$ = nullptr; }
    | generic_map_aspect
    ;

opt_port_map_aspect
    : %empty { $$ = nullptr; }
    | port_map_aspect
    ;

opt_generic_map_aspect_with_semi
    : %empty { $$ = nullptr; }
    | generic_map_aspect ";" { $$ = $1; }
    ;

assoc_list
    : assoc_element { $$ = Y::Append(nullptr, $1); }
    | assoc_list "," assoc_element { $$ = Y::AppendListElement($1, $3); }
    ;

assoc_element
    : pre_comment plain_assoc_element opt_comment { $$ = $2; Y::AttachComments($$, $1, $3); }
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next association */
    ;

plain_assoc_element
    : actual_part
    | formal_part "=>" actual_part { $$ = new VhdlAssocElement($1, $3); }
    | discrete_range_subset1
    | formal_part "=>" discrete_range_subset1 { $$ = Y::FormalRange($1, $3); }
    ;

formal_part
    : name
    ;

actual_part
    : actual_designator
    | "inertial" actual_part { $$ = new VhdlInertialElement($2); }
    ;

actual_designator
    : expression { $$ = $1; }
    | conditional_expressions { $$ = new VhdlConditionalExpressions($1); Y::Check2019($$); }
    | "open" { $$ = new VhdlOpen(); }
    ;

entity_designator_list
    : entity_designator { $$ = Y::Append(nullptr, $1); }
    | entity_designator_list "," entity_designator { $$ = Y::Append($1, $3); }
    ;

entity_designator
    : name opt_signature { $$ = Y::WithSignature($1, $2); }
    | "others" { $$ = new VhdlOthers(); }
    | "all" { $$ = new VhdlAll(); }
    | error { $$ = nullptr; Y::_last_label = nullptr; }  /* resumes at the next designator */
    ;
