/* Grammar of Verilog, SystemVerilog and Verilog-AMS source text, library-map text and the
   text fragments that start with a start token.

   The token codes below are those of VeriTokens.def (the scanner's and the parse tree's
   codes); their names in the generated header carry the prefix YYTOKEN_ so that the header
   and VeriTokens.h can be included together.

   Rule order decides default reductions where two reductions have equally large lookahead
   sets: the sections stay in the order they are written in. Mid-rule actions are written
   inline, never as helper nonterminals, so that the rule and state counts stay as they are.
   Actions yield nothing yet: an alternative without an action passes on the value of its
   first symbol (null: no nonterminal holds a value yet), an empty alternative yields a null
   value, and an alternative that takes a token carrying a kernel string frees it and yields
   null, as does one that starts with a valued token or `error`. */

%define api.prefix {veri_yy}
%define api.token.prefix {YYTOKEN_}
%define api.value.type {VeriParseValue}
%define api.location.type {VeriParseLocation}
%define parse.error detailed
%locations

/* The shift/reduce conflicts left to the default shift: the dangling "else" of generate and
   constraint conditions, assertions, "expect" and "wait_order" (10); "if" after the "else" of
   a conditional statement, which continues its else-if chain (1); a
   closing label after a block or where a label may be empty (4); the "{" after "with"
   "(" ... ")" (1); "intersect" after "binsof" "(" ... ")" (1); ")" after an expression in
   a sequence context (1); the "<base>" after the number of a cycle delay, which makes it
   a sized literal (1); and the comment token that the scanner never delivers (10). An event
   list given as a positional actual ends at its "," (the next actual follows). */
%expect 29

%code requires {
#include "veri_yacc_values.h"

/* Compiled as C++ with a user location type: both types are plain records, so the stacks
   may be moved by memcpy when they grow. */
#define VERI_YYLTYPE_IS_DECLARED 1
#define VERI_YYLTYPE_IS_TRIVIAL 1
}

%code {
#include "Array.h"
#include "Map.h"
#include "Strings.h"
#include "VeriAms.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "veri_yacc.h"

/* Value words as the node classes the actions build. */
#define E(v) ((VeriExpression *)(v).word.node)
#define ID(v) ((VeriIdDef *)(v).word.node)
#define ITEM(v) ((VeriModuleItem *)(v).word.node)
#define STMT(v) ((VeriStatement *)(v).word.node)
#define DT(v) ((VeriDataType *)(v).word.node)
#define RANGE(v) ((VeriRange *)veri_yacc::DimensionsToRange(v))
#define UNPACKED(v) veri_yacc::UnpackedDimensions(v)

int veri_yylex();
void veri_yyerror(const char *message);
/* The lookahead code, defined further down by the parser, is read by a destructor. */
extern int veri_yychar;

#define YYMAXDEPTH veri_yacc::kStackLimit

/* The parse loop is our own (veri_yacc_driver.cpp): it computes the locations of reduced
   symbols and of the shifted error token (VeriParserEngine::ComputeLocation) and reduces a
   one-symbol rule without an action of its own by the state change alone. */
}

/* ---- Terminals ---- */
%token VERI_EOF 0 "end of file"
%token VERI_MODULE_ITEM_STRING 257 "module_item_string"
%token VERI_EXPRESSION_STRING 258 "expression_string"
%token VERI_LPAREN 259 "("
%token VERI_RPAREN 260 ")"
%token VERI_MOD 261 "%"
%token VERI_PLUS 262 "+"
%token VERI_MINUS 263 "-"
%token VERI_MUL 264 "*"
%token VERI_DIV 265 "/"
%token VERI_GT 266 ">"
%token VERI_LT 267 "<"
%token VERI_GEQ 268 ">="
%token VERI_LEQ 269 "<="
%token VERI_CASEEQ 270 "==="
%token VERI_CASENEQ 271 "!=="
%token VERI_LOGEQ 272 "=="
%token VERI_LOGNEQ 273 "!="
%token VERI_LOGNOT 274 "!"
%token VERI_LOGAND 275 "&&"
%token VERI_LOGOR 276 "||"
%token VERI_REDNOT 277 "~"
%token VERI_REDAND 278 "&"
%token VERI_REDOR 279 "|"
%token VERI_REDXOR 280 "^"
%token VERI_REDNAND 281 "~&"
%token VERI_REDNOR 282 "~|"
%token VERI_REDXNOR 283 "~^"
%token VERI_LSHIFT 284 "<<"
%token VERI_RSHIFT 285 ">>"
%token VERI_QUESTION 286 "?"
%token VERI_COLON 287 ":"
%token VERI_ALLPATH 288 "*>"
%token VERI_LEADTO 289 "=>"
%token VERI_NBASSIGN 290
%token VERI_RIGHTARROW 291 "-> "
%token VERI_ALWAYS 292 "always "
%token VERI_AND 293 "and"
%token VERI_ASSIGN 294 "assign"
%token VERI_BEGIN 295 "begin"
%token VERI_BUF 296 "buf"
%token VERI_BUFIF0 297 "bufif0"
%token VERI_BUFIF1 298 "bufif1"
%token VERI_CASE 299 "case"
%token VERI_CASEX 300 "casex"
%token VERI_CASEZ 301 "casez"
%token VERI_CMOS 302 "cmos"
%token VERI_DEASSIGN 303 "deassign"
%token VERI_DEFAULT 304 "default"
%token VERI_DEFPARAM 305 "defparam"
%token VERI_DISABLE 306 "disable"
%token VERI_EDGE 307 "edge"
%token VERI_EDGE_DESCRIPTOR 308 "[edge descriptor]"
%token VERI_ELSE 309 "else"
%token VERI_END 310 "end"
%token VERI_ENDCASE 311 "endcase"
%token VERI_ENDFUNCTION 312 "endfunction"
%token VERI_ENDMODULE 313 "endmodule"
%token VERI_ENDPRIMITIVE 314 "endprimitive"
%token VERI_ENDSPECIFY 315 "endspecify"
%token VERI_ENDTABLE 316 "endtable"
%token VERI_ENDTASK 317 "endtask"
%token VERI_EVENT 318 "event"
%token VERI_FOR 319 "for"
%token VERI_FORCE 320 "force"
%token VERI_FOREVER 321 "forever"
%token VERI_FORK 322 "fork"
%token VERI_FUNCTION 323 "function"
%token VERI_HIGHZ0 324 "highz0"
%token VERI_HIGHZ1 325 "highz1"
%token VERI_IF 326 "if"
%token VERI_IFNONE 327 "ifnone"
%token VERI_INITIAL 328 "initial"
%token VERI_INOUT 329 "inout"
%token VERI_INPUT 330 "input"
%token VERI_INTEGER 331 "integer"
%token VERI_JOIN 332 "join"
%token VERI_LARGE 333 "large"
%token VERI_MACROMODULE 334 "macromodule"
%token VERI_MEDIUM 335 "medium"
%token VERI_MODULE 336 "module"
%token VERI_NAND 337 "nand"
%token VERI_NEGEDGE 338 "negedge"
%token VERI_NMOS 339 "nmos"
%token VERI_NONE 340 "none"
%token VERI_NOR 341 "nor"
%token VERI_NOT 342 "not"
%token VERI_NOTIF0 343 "notif0"
%token VERI_NOTIF1 344 "notif1"
%token VERI_OR 345 "or"
%token VERI_OUTPUT 346 "output"
%token VERI_PARAMETER 347 "parameter"
%token VERI_PMOS 348 "pmos"
%token VERI_POSEDGE 349 "posedge"
%token VERI_PRIMITIVE 350 "primitive"
%token VERI_PULL0 351 "pull0"
%token VERI_PULL1 352 "pull1"
%token VERI_PULLDOWN 353 "pulldown"
%token VERI_PULLUP 354 "pullup"
%token VERI_RCMOS 355 "rcmos"
%token VERI_REAL 356 "real"
%token VERI_REALTIME 357 "realtime"
%token VERI_REG 358 "reg"
%token VERI_RELEASE 359 "release"
%token VERI_REPEAT 360 "repeat"
%token VERI_RNMOS 361 "rnmos"
%token VERI_RPMOS 362 "rpmos"
%token VERI_RTRAN 363 "rtran"
%token VERI_RTRANIF0 364 "rtranif0"
%token VERI_RTRANIF1 365 "rtranif1"
%token VERI_SCALARED 366 "scalared"
%token VERI_SMALL 367 "small"
%token VERI_SPECIFY 368 "specify"
%token VERI_SPECPARAM 369 "specparam"
%token VERI_STRONG0 370 "strong0"
%token VERI_STRONG1 371 "strong1"
%token VERI_SUPPLY0 372 "supply0"
%token VERI_SUPPLY1 373 "supply1"
%token VERI_TABLE 374 "table"
%token VERI_TASK 375 "task"
%token VERI_TIME 376 "time"
%token VERI_TRAN 377 "tran"
%token VERI_TRANIF0 378 "tranif0"
%token VERI_TRANIF1 379 "tranif1"
%token VERI_TRI 380 "tri"
%token VERI_TRI0 381 "tri0"
%token VERI_TRI1 382 "tri1"
%token VERI_TRIAND 383 "triand"
%token VERI_TRIOR 384 "trior"
%token VERI_TRIREG 385 "trireg"
%token VERI_VECTORED 386 "vectored"
%token VERI_WAIT 387 "wait"
%token VERI_WAND 388 "wand"
%token VERI_WEAK0 389 "weak0"
%token VERI_WEAK1 390 "weak1"
%token VERI_WHILE 391 "while"
%token VERI_WIRE 392 "wire"
%token VERI_WOR 393 "wor"
%token VERI_XNOR 394 "xnor"
%token VERI_XOR 395 "xor"
%token VERI_IDENTIFIER 396 "<identifier>"
%token VERI_NUM 397 "<number>"
%token VERI_BASE 398 "<base>"
%token VERI_BASED_NUM 399 "<based number>"
%token VERI_SIZED_BASED_NUM 400
%token VERI_REAL_NUM 401 "<real number>"
%token VERI_STRING_LITERAL 402 "<string>"
%token VERI_SYSTEM_TASK 403 "$<system task>"
%token VERI_LBRACE 404 "{"
%token VERI_RBRACE 405 "}"
%token VERI_LBRACK 406 "["
%token VERI_RBRACK 407 "]"
%token VERI_SEMI 408 ";"
%token VERI_DOT 409 "."
%token VERI_COMMA 410 ","
%token VERI_AT 411 "@"
%token VERI_EQUAL 412 "="
%token VERI_EQUAL_ASSIGN 413
%token VERI_POUND 414 "#"
%token VERI_TRIPLE_AND 415 "&&&"
%token VERI_UDP_EDGE 416 "<udp edge>"
%token VERI_UDP_WILD_EDGE 417 "<udp wild edge>"
%token VERI_UDP_IO_SEPARATOR 418 "<udp IO separator :>"
%token VERI_UDP_LINE_SEPARATOR 419 "<udp line separator ;>"
%token VERI_UDP_VALUE 420 "<udp value>"
%token VERI_PARTSELECT_UP 421 "+:"
%token VERI_PARTSELECT_DOWN 422 "-:"
%token VERI_ARITLSHIFT 423 "<<<"
%token VERI_ARITRSHIFT 424 ">>>"
%token VERI_POWER 425 "**"
%token VERI_ATTR_START 426 "(*"
%token VERI_ATTR_END 427 "*)"
%token VERI_CONFIG 428 "config"
%token VERI_ENDCONFIG 429 "endconfig"
%token VERI_DESIGN 430 "design"
%token VERI_INSTANCE 431 "instance"
%token VERI_INCDIR 432 "incdir"
%token VERI_INCLUDE 433 "include"
%token VERI_CELL 434 "cell"
%token VERI_USE 435 "use"
%token VERI_LIBRARY 436 "library"
%token VERI_LIBLIST 437 "liblist"
%token VERI_GENERATE 438 "generate"
%token VERI_ENDGENERATE 439 "endgenerate"
%token VERI_GENVAR 440 "genvar"
%token VERI_LOCALPARAM 441 "localparam"
%token VERI_SIGNED 442 "signed"
%token VERI_UNSIGNED 443 "unsigned"
%token VERI_AUTOMATIC 444 "automatic"
%token VERI_PULSESTYLE_ONEVENT 445 "pulsestyle_onevent"
%token VERI_PULSESTYLE_ONDETECT 446 "pulsestyle_ondetect"
%token VERI_SHOWCANCELLED 447 "showcancelled"
%token VERI_NOSHOWCANCELLED 448 "noshowcancelled"
%token VERI_TICK_PROTECTED 449
%token VERI_STRING 450 "string"
%token VERI_CROSS 451 "cross"
%token VERI_TICK 452 "'"
%token VERI_TYPE 453 "type"
%token VERI_UWIRE 454 "uwire"
%token VERI_ALWAYS_COMB 455 "always_comb"
%token VERI_ALWAYS_FF 456 "always_ff"
%token VERI_ALWAYS_LATCH 457 "always_latch"
%token VERI_ASSERT 458 "assert "
%token VERI_ASSERT_STROBE 459 "assert_strobe"
%token VERI_BIT 460 "bit"
%token VERI_BREAK 461 "break"
%token VERI_BYTE 462 "byte"
%token VERI_CHANGED 463 "changed"
%token VERI_CHAR 464 "char"
%token VERI_CONST 465 "const "
%token VERI_CONTINUE 466 "continue"
%token VERI_DO 467 "do"
%token VERI_ENDINTERFACE 468 "endinterface"
%token VERI_ENUM 469 "enum"
%token VERI_EXPORT 470 "export"
%token VERI_EXTERN 471 "extern"
%token VERI_FORKJOIN 472 "forkjoin"
%token VERI_RETURN 473 "return"
%token VERI_IFF 474 "iff"
%token VERI_IMPORT 475 "import"
%token VERI_INT 476 "int"
%token VERI_INTERFACE 477 "interface"
%token VERI_LOGIC 478 "logic"
%token VERI_LONGINT 479 "longint"
%token VERI_LONGREAL 480
%token VERI_MODPORT 481 "modport"
%token VERI_PACKED 482 "packed"
%token VERI_PRIORITY 483 "priority"
%token VERI_SHORTINT 484 "shortint"
%token VERI_SHORTREAL 485 "shortreal"
%token VERI_STATIC 486 "static"
%token VERI_STRUCT 487 "struct"
%token VERI_TIMEPRECISION 488 "timeprecision"
%token VERI_TIMEUNIT 489 "timeunit"
%token VERI_TYPEDEF 490 "typedef"
%token VERI_UNION 491 "union "
%token VERI_UNIQUE 492 "unique"
%token VERI_VOID 493 "void"
%token VERI_PROCESS 494
%token VERI_DOT_STAR 495 ".*"
%token VERI_DOLLAR_ROOT 496 "$root"
%token VERI_UNSIZED_LITERAL 497 "<unsized literal>"
%token VERI_INC_OP 498 "++"
%token VERI_DEC_OP 499 "--"
%token VERI_PLUS_ASSIGN 500 "+="
%token VERI_MINUS_ASSIGN 501 "-="
%token VERI_MUL_ASSIGN 502 "*="
%token VERI_DIV_ASSIGN 503 "/="
%token VERI_MOD_ASSIGN 504 "%="
%token VERI_AND_ASSIGN 505 "&="
%token VERI_OR_ASSIGN 506 "|="
%token VERI_XOR_ASSIGN 507 "^="
%token VERI_LSHIFT_ASSIGN 508 "<<="
%token VERI_RSHIFT_ASSIGN 509 ">>="
%token VERI_ALSHIFT_ASSIGN 510 "<<<="
%token VERI_ARSHIFT_ASSIGN 511 ">>>="
%token VERI_ALIAS 512 "alias"
%token VERI_BEFORE 513 "before "
%token VERI_BIND 514 "bind"
%token VERI_CHANDLE 515 "chandle"
%token VERI_CLASS 516 "class"
%token VERI_CLOCKING 517 "clocking"
%token VERI_COLON_COLON 518 "::"
%token VERI_COLON_EQUAL 519 ":="
%token VERI_COLON_SLASH 520 ":/"
%token VERI_CONSTRAINT 521 "constraint"
%token VERI_CONTEXT 522 "context"
%token VERI_DIST 523 "dist"
%token VERI_ENDCLASS 524 "endclass"
%token VERI_ENDCLOCKING 525 "endclocking"
%token VERI_ENDPROGRAM 526 "endprogram"
%token VERI_EXTENDS 527 "extends"
%token VERI_FINAL 528 "final"
%token VERI_INSIDE 529 "inside"
%token VERI_JOIN_ANY 530 "join_any"
%token VERI_JOIN_NONE 531 "join_none"
%token VERI_LOCAL 532 "local"
%token VERI_NEW 533 "new"
%token VERI_NULL 534 "null"
%token VERI_PROGRAM 535 "program"
%token VERI_PROTECTED 536 "protected"
%token VERI_PUBLIC 537 "public"
%token VERI_PURE 538 "pure"
%token VERI_RAND 539 "rand"
%token VERI_RANDC 540 "randc"
%token VERI_NB_RIGHTARROW 541 "->>"
%token VERI_REF 542 "ref"
%token VERI_SOLVE 543 "solve"
%token VERI_AT_AT 544 "@@"
%token VERI_SUPER 545 "super"
%token VERI_THIS 546 "this"
%token VERI_VAR 547 "var"
%token VERI_VIRTUAL 548 "virtual"
%token VERI_WAIT_ORDER 549 "wait_order"
%token VERI_WITH 550 "with"
%token VERI_WILDEQUALITY 551 "==?"
%token VERI_WILDINEQUALITY 552 "!=?"
%token VERI_PROPERTY 553 "property "
%token VERI_ENDPROPERTY 554 "endproperty"
%token VERI_COVER 555 "cover "
%token VERI_OVERLAPPED_IMPLICATION 556 "|-> "
%token VERI_NON_OVERLAPPED_IMPLICATION 557 "|=> "
%token VERI_OVERLAPPED_FOLLOWED_BY 558 "#-#"
%token VERI_NON_OVERLAPPED_FOLLOWED_BY 559 "#=#"
%token VERI_CYCLE_DELAY 560 "##"
%token VERI_DOLLAR 561 "$"
%token VERI_CONSECUTIVE_REPEAT 562 "[* "
%token VERI_ZERO_OR_MORE_REPEAT 563 "[*]"
%token VERI_ONE_OR_MORE_REPEAT 564 "[+]"
%token VERI_NON_CONSECUTIVE_REPEAT 565 "[*="
%token VERI_GOTO_REPEAT 566 "[*->"
%token VERI_INTERSECT 567 "intersect"
%token VERI_FIRST_MATCH 568 "first_match"
%token VERI_THROUGHOUT 569 "throughout"
%token VERI_WITHIN 570 "within "
%token VERI_ENDSEQUENCE 571 "endsequence"
%token VERI_SEQUENCE 572 "sequence "
%token VERI_LOG_EQUIVALENCE 573 "<-> "
%token VERI_ASSUME 574 "assume "
%token VERI_BINS 575 "bins"
%token VERI_BINSOF 576 "binsof"
%token VERI_COVERGROUP 577 "covergroup"
%token VERI_COVERPOINT 578 "coverpoint"
%token VERI_ENDGROUP 579 "endgroup"
%token VERI_ENDPACKAGE 580 "endpackage"
%token VERI_EXPECT 581 "expect"
%token VERI_FOREACH 582 "foreach"
%token VERI_IGNORE_BINS 583 "ignore_bins"
%token VERI_ILLEGAL_BINS 584 "illegal_bins"
%token VERI_MATCHES 585 "matches"
%token VERI_PACKAGE 586 "package"
%token VERI_RANDCASE 587 "randcase"
%token VERI_RANDSEQUENCE 588 "randsequence"
%token VERI_TAGGED 589 "tagged"
%token VERI_TIME_LITERAL 590 "<time literal>"
%token VERI_WILDCARD 591 "wildcard"
%token VERI_DOLLAR_UNIT 592 "$unit"
%token VERI_WITH_DEFAULT 593
%token VERI_LET 594 "let"
%token VERI_GLOBAL 595 "global"
%token VERI_CHECKER 596 "checker"
%token VERI_ENDCHECKER 597 "endchecker"
%token VERI_ACCEPT_ON 598 "accept_on"
%token VERI_REJECT_ON 599 "reject_on"
%token VERI_SYNC_ACCEPT_ON 600 "sync_accept_on"
%token VERI_SYNC_REJECT_ON 601 "sync_reject_on"
%token VERI_NEXTTIME 602 "nexttime"
%token VERI_S_NEXTTIME 603 "s_nexttime"
%token VERI_IMPLIES 604 "implies"
%token VERI_UNTIL 605 "until "
%token VERI_S_UNTIL 606 "s_until"
%token VERI_UNTIL_WITH 607 "until_with"
%token VERI_S_UNTIL_WITH 608 "s_until_with"
%token VERI_EVENTUALLY 609 "eventually"
%token VERI_RESTRICT 610 "restrict "
%token VERI_S_ALWAYS 611 "s_always"
%token VERI_S_EVENTUALLY 612 "s_eventually"
%token VERI_STRONG 613 "strong "
%token VERI_UNIQUE0 614 "unique0"
%token VERI_UNTYPED 615 "untyped"
%token VERI_WEAK 616 "weak"
%token VERI_NETTYPE 617 "nettype"
%token VERI_SOFT 618 "soft"
%token VERI_INTERCONNECT 619 "interconnect"
%token VERI_IMPLEMENTS 620 "implements"
%token VERI_NATURE 723 "nature"
%token VERI_ENDNATURE 724 "endnature"
%token VERI_INF 725 "inf "
%token VERI_DISCIPLINE 726 "discipline"
%token VERI_ENDDISCIPLINE 727 "enddiscipline"
%token VERI_GROUND 728 "ground"
%token VERI_WREAL 729 "wreal"
%token VERI_CONNECTMODULE 730 "connectmodule"
%token VERI_ANALOG 731 "analog"
%token VERI_FROM 732 "from"
%token VERI_EXCLUDE 733 "exclude"
%token VERI_BRANCH 734 "branch"
%token VERI_CONTRIBUTE 735 "<+"
%token VERI_ABOVE 736 "above"
%token VERI_INITIAL_STEP 737 "initial_step"
%token VERI_FINAL_STEP 738 "final_step"
%token VERI_TIMER 739 "timer"
%token VERI_POTENTIAL 740 "potential"
%token VERI_FLOW 741 "flow"
%token VERI_DOMAIN 742 "domain"
%token VERI_DISCRETE 743 "discrete"
%token VERI_CONTINUOUS 744 "continuous"
%token VERI_CONNECTRULES 745 "connectrules"
%token VERI_ENDCONNECTRULES 746 "endconnectrules"
%token VERI_CONNECT 747 "connect"
%token VERI_SPLIT 748 "split"
%token VERI_MERGED 749 "merged"
%token VERI_RESOLVETO 750 "resolveto"
%token VERI_AC_STIM 751 "ac_stim"
%token VERI_ANALYSIS 752 "analysis"
%token VERI_FLICKER_NOISE 753 "flicker_noise"
%token VERI_NOISE_TABLE 754 "noise_table"
%token VERI_WHITE_NOISE 755 "white_noise"
%token VERI_ABS 756 "abs"
%token VERI_CEIL 757 "ceil"
%token VERI_EXP 758 "exp"
%token VERI_FLOOR 759 "floor"
%token VERI_HYPOT 760 "hypot"
%token VERI_LN 761 "ln"
%token VERI_LOG 762 "log"
%token VERI_MAX 763 "max"
%token VERI_MIN 764 "min"
%token VERI_POW 765 "pow"
%token VERI_SQRT 766 "sqrt"
%token VERI_ACOS 767 "acos"
%token VERI_ACOSH 768 "acosh"
%token VERI_ASIN 769 "asin"
%token VERI_ASINH 770 "asinh"
%token VERI_ATAN 771 "atan"
%token VERI_ATANH 772 "atanh"
%token VERI_ATAN2 773 "atan2"
%token VERI_COS 774 "cos"
%token VERI_COSH 775 "cosh"
%token VERI_SIN 776 "sin"
%token VERI_SINH 777 "sinh"
%token VERI_TAN 778 "tan"
%token VERI_TANH 779 "tanh"
%token VERI_DDT 780 "ddt"
%token VERI_IDT 781 "idt"
%token VERI_IDTMOD 782 "idtmod"
%token VERI_DDX 783 "ddx"
%token VERI_LIMEXP 784 "limexp"
%token VERI_ABSDELAY 785 "absdelay"
%token VERI_LAPLACE_ND 786 "laplace_nd"
%token VERI_LAPLACE_NP 787 "laplace_np"
%token VERI_LAPLACE_ZD 788 "laplace_zd"
%token VERI_LAPLACE_ZP 789 "laplace_zp"
%token VERI_TRANSITION 790 "transition"
%token VERI_SLEW 791 "slew"
%token VERI_ZI_ND 792 "zi_nd"
%token VERI_ZI_NP 793 "zi_np"
%token VERI_ZI_ZD 794 "zi_zd"
%token VERI_ZI_ZP 795 "zi_zp"
%token VERI_LAST_CROSSING 796 "last_crossing"
%token VERI_PORT_ACCESS_OP 797
%token VERI_DRIVER_UPDATE 798 "driver_update"
%token VERI_NET_RESOLUTION 799 "net_resolution"
%token VERI_PARAMSET 800 "paramset"
%token VERI_ENDPARAMSET 801 "endparamset"
%token VERI_ALIASPARAM 802 "aliasparam"
%token VERI_AMS_REAL_NUM 803 "<AMS real number>"
%token VERI_DOT_IDENTIFIER 804 ".<identifier>"
%token VERI_NOISE_TABLE_LOG 813 "noise_table_log"
%token VERI_ABSDELTA 814 "absdelta"
%token VERI_OPT_PRAGMA 815
%token VERI_OPT_COMMENT 816
%token VERI_FORCE_READ 817
%token VERI_BLANK 819 " "
%token VERI_STATEMENT_STRING 834 "statement_string"
%token VERI_CONFIGURATION_RULE_STRING 835 "configuration_rule_string"
%token VERI_MODULE_IGNORED 1000
%token veri_no_ocur 1001
%token veri_no_else 1002
%token veri_no_comment 1003
%token veri_force_token_read 1004
%token veri_no_colon 1005
%token veri_no_cparen 1006
%token VERI_CLOCKING_EVENT 1007
%token veri_sv_implication 1008
%token VERI_UNARY_OPER 1009

/* ---- Operator precedence, loosest first ---- */

/* Sequence and property operators. Every expression operator binds tighter than all of
   them, so an expression operand is complete before a sequence operator applies. */
/* "if" without "else", so that an "else" belongs to the innermost open property "if". */
%precedence veri_no_else
%precedence "else"
/* Prefix operators whose operand extends as far to the right as possible (the abort
   operators through %prec "accept_on"). */
%precedence "always " "s_always" "eventually" "s_eventually" "accept_on" "reject_on" "sync_accept_on" "sync_reject_on"
%right "|-> " "|=> " "#-#" "#=#"
/* A clocking event governs its sequence up to the first implication. */
%precedence VERI_CLOCKING_EVENT
%right "until " "s_until" "until_with" "s_until_with" "implies"
%right "iff"
%left "or"
%left "and"
%precedence "not" "nexttime" "s_nexttime"
%left "intersect"
%left "within "
%right "throughout"
/* Cycle delays between sequences, and a leading delay over its operand. */
%left "##"
/* Postfix repetitions. */
%precedence "[* " "[*]" "[+]" "[*=" "[*->"

/* Expression operators. */
%right "-> " "<-> "
/* An expression at the start of a constraint is complete before "-> ", which then makes
   the constraint implication. */
%precedence veri_sv_implication
%right "?" ":"
%left "&&&"
%left "matches"
%left "||"
%left "&&"
%left "|"
%left "^" "~^"
%left "&"
%left "==" "!=" "===" "!==" "==?" "!=?"
%left "<" "<=" ">" ">=" "inside" "dist"
%left "<<" ">>" "<<<" ">>>"
%left "+" "-"
%left "*" "/" "%"
%left "**"
/* Unary operators take a primary operand, so they bind tighter than "**". */
%precedence VERI_UNARY_OPER "++" "--"

/* ---- Ownership of the values on the stack ----
   What error recovery ("Error: discarding", "Error: popping") and the end of a parse
   ("Cleanup: ...") do with a value they throw away is said per symbol in
   VeriParserValues.def: owned strings, nodes, node arrays and maps are freed; identifiers
   declared into a scope (the scope owns them), the scope of an open region, the scope of
   opt_block_label and the import record of open_paren are kept.

   In force now: the tokens that carry a new kernel string. The actions free each such token
   they drop, and every alternative that would pass on a token's value (or that of `error`)
   yields null instead, so no nonterminal holds an owned value yet. When the actions start to
   build the tree, the nonterminals join with
       %destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } <>
   and bison then names every action that drops a value it owns. */
/* The loop keyword of a generate loop carries the loop's region until the loop is built. */
%destructor { veri_yacc::DiscardRegion($$.second); } "for"
/* The foreach keyword of a constraint carries the loop variables' region until it is built. */
%destructor { veri_yacc::DiscardRegion($$.second); } "foreach"
/* The struct and union keywords carry the member scope's region until the type is built. */
%destructor { veri_yacc::DiscardRegion($$.second); } "struct" "union "
/* Error recovery that pops the specify keyword skips the rest of the block (veri_yacc_timing.cpp). */
%destructor { yychar = veri_yacc::SkipAbandonedSpecify(yymsg, yychar, YYTOKEN_VERI_YYEMPTY); } "specify"
/* Randsequence, coverage and paramset keywords carry the region of what they open. */
%destructor { veri_yacc::DiscardRegion($$.second); } "randsequence" "coverpoint" "cross" "paramset"
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } opt_production_id production_id covergroup_decl_id
/* A clocking block's identifier and a constraint body's opening carry the region they opened. */
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } opt_clocking_decl_id constraint_block_start
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } "<identifier>" "$<system task>" "<string>" "<base>" "<based number>" "<unsized literal>" "<time literal>" "[edge descriptor]" "library" "<AMS real number>" ".<identifier>"

%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } veri_expr_parser_expr veri_module_item_parser_item plain_root_item module_decl opt_list_of_package_imports list_of_package_imports interface_decl program_decl checker_decl class_decl opt_extends_class opt_list_of_arguments opt_implements_class interface_class_type_list interface_class_type opt_extends_classes
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } timeunits_decl opt_time_precision timeunit_literal opt_list_of_ports opt_list_of_parameters parameters ansi_parameter_decl ansi_port_decl_list ansi_port_decl plain_ansi_port_decl class_parameter_value_assignment ports port opt_port_expr port_refs port_ref module_items module_item plain_module_item
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } non_generic_port_decl non_port_module_item module_or_generate_item analog_construct module_or_checker_item checker_or_generate_item module_common_item module_or_chcker_common_item elaboration_system_task module_or_generate_item_decl module_or_checker_item_decl parameter_override bind_directive
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } overload_declaration overload_operator func_data_type_or_void func_data_type overload_proto_formals bind_target_instance_list bind_target_instance bind_instantiation interface_items interface_item plain_interface_item non_port_interface_item interface_or_generate_item extern_tf_decl program_items program_item
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } plain_program_item checker_items checker_item plain_checker_item class_items class_item plain_class_item interface_class_items interface_class_item plain_interface_class_item interface_class_method_prototype class_constraint class_property_method method_prototype class_qualifier constraint_decl
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } constraint_prototype extern_constraint_decl opt_static_local_default constraint_blocks real_constraint_blocks constraint_block constraint_expr foreach_array_ref_loop_vars foreach_array_ref loop_variables extended_constraint_set constraint_set if_constraint_set constraint_exprs id_list dist_list dist_item
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } value_range value_range_list data_decl opt_dot_name variable_decl named_type_var_decl simple_variable_decl genvar_decl net_decl parameter_decl local_parameter_decl list_of_param_decls plain_list_of_param_decls param_decl param_port_decl io_decl plain_io_decl port_type_opt port_type tf_port_type
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } list_of_io_decl_ids list_of_port_ids data_type data_type_without_type_ref struct_union enum_type data_type_or_void type_reference named_type casting_type enum_decl_list enum_identifier opt_range enum_range_expr struct_union_member_list struct_union_member type_decl net_type_decl forward_type_identifier type_identifier
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } list_of_type_assignments type_port_assignment list_of_defparam_assignments defparam_assignment list_of_variable_ids plain_list_of_variable_ids list_of_genvar_ids dimensions opt_dimensions wildcard_dimensions wildcard_dimension dimension opt_pkd_dims pkd_dims pkd_dim bound_expr indexed_range_with_spaces range
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } index opt_index_or_range opt_delay delay opt_strength strength list_of_net_ids plain_list_of_net_ids extended_function_decl extended_task_decl function_decl virtual_interface task_decl function_item_decls function_item_decl plain_function_item_decl dpi_import_export dpi_function_proto dpi_task_proto
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } opt_closing_label named_function_proto named_task_proto concurrent_assertion_item concurrent_assertion_item_decl property_decl sequence_decl assert_cover_property_statement expect_property_statement property_spec disable_iff_property_expr expression_or_dist property_expr sequence_spec sequence_expr
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } sequence_expr_wo_expr property_case_item_list property_case_item expression_or_dist_list bracket_expr bracket_range_expr bracket_range_dollar func_blocking_assignment_list sequence_item const_or_range_expr cycle_delay_const_range_expr cycle_delay_range assertion_variable_decl_list
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } assertion_variable_declaration clocking_event gate_instantiation module_instantiation udp_instantiation sequential_instantiation parameter_value_assignment list_of_param_assignments param_assignment inst unnamed_inst named_inst plain_named_inst additional_insts port_connection_list port_connection
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } plain_connection ordered_connection named_connection_actual expr_list mintypmax_expr_list delay_value_udp delay_value generate_item generate_item_or_null plain_generate_item generate_block generate_items generate_conditional if_scope then_scope generate_case generate_case_items generate_case_item generate_for_loop
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } genvar_decl_assignment genvar_assignment udp_decl opt_udp_port_decls udp_port_decls udp_port_decl opt_init_value list_of_udp_port_ids opt_udp_initial_statement udp_blocking_assign table table_entries symbol_list symbol continuous_assign list_of_net_assignments net_assignment net_reg_assignment
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } initial_construct always_construct generate_construct net_alias list_of_net_lvalues combinational_construct latch_construct ff_construct final_construct opt_statements_or_null statements_or_null statement statement_or_null statement_wo_end_comment plain_statement blocking_assignment new_expr
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } operator_assignment non_blocking_assignment procedural_continuous_assignment procedural_timing_control_statement task_enable task_enable_prefix system_task_enable delay_or_event_control delay_control event_control event_control_without_id event_control_expr event_expr ps_event_expr edge_id_expr ps_edge_id_expr
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } event_expr_item parenthesized_event_expr_item if_chain conditional_statement unique_priority_conditional_statement cond_predicate pattern_concat_label pattern match_pattern pattern_without_expr pattern_list pattern_element case_statement unique_priority_case_statement opt_case_items case_items case_item case_pattern_items matches_token statement_label
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } case_pattern_item case_inside_items case_inside_item loop_statement for_expr variable_decl_or_assignments loop_variable_assignments loop_init_assignment variable_assignments loop_var_assignment variable_decls loop_var_decl loop_var_decl_int jump_statement procedural_assertion_item immediate_assert_statement
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } deferred_assertion hash_zero wait_statement hier_id_list event_trigger disable_statement opt_block_label opt_seq_block_label seq_block plain_seq_block par_block plain_par_block block_statements block_item_decls block_item_decl plain_block_item_decl clocking_decl clocking_items clocking_item direction_skew
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } clocking_decl_assigns clocking_decl_assign clocking_skew clocking_drive cycle_delay specify_block specify_items specify_item plain_specify_item specparameter_decl list_of_specparam_decls path_decl path_description edge_term_list edge_pol path_desc term_list term path_delay_value system_timing_check
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } timing_check_args timing_check_arg edge_desc_list number lvalue extended_lvalue system_method_name system_call_member qc_cond_predicate cond_pattern cond_expr_chain expr expr_wo_primary extended_expr tagged_id_expr expr_or_tagged_id_expr operator_expr inc_or_dec_expr inc_or_dec_stmt primary primary_wo_href opt_exprs exprs function_call_prefix function_call
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } system_function_call list_of_arguments argument concatenation multi_concatenation mc_concat_elements multi_concat_elements concat_elements concat_label concat_element mintypmax_expr string time_literal analog_operator_call hier_ref delay_event_hier_ref delay_event_hier_ref_wo_end_dim param_value_hier_ref
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } system_task_id system_func_id class_scope opt_parameter_value_assignment attr_inst real_attr_inst plain_real_attr_inst attr_list plain_attr_list attr_list_item attr_decl_list attr_decl_list_item opt_pragma pre_pragma pre_comment opt_comment function_decl_id task_decl_id block_decl_id config_decl_id
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } module_decl_id udp_decl_id interface_decl_id program_decl_id checker_decl_id package_decl_id enum_decl_id modport_decl_id opt_expr constraint_decl_id id_ref task_id task_block_id package_decl package_items package_item plain_package_item package_export_decl anonymous_program_decl anonymous_program_items anonymous_program_item
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } plain_anonymous_program_item package_import_declaration package_import_items package_import_item let_declaration opt_let_port_decl_list plain_let_port_decl_list let_port_decl_list let_port_decl let_formal_type config_decl opt_local_param_decls local_param_decls design_statement design_id_ref_list
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } config_statements config_rule_statement liblist opt_config library_id_ref instance_id_ref cell_id_ref use_clause_rule include_statement file_path library_decl file_path_specs opt_incdirs streaming_concatenation stream_operator slice_size randsequence_statement production_list production rs_rule_list rs_rule
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } rs_production_list rs_prod_list production_item_list production_item rs_code_block rs_prod rs_case_item rs_case_item_list weight_spec randcase_statement randcase_item_list randcase_item covergroup_decl opt_coverage_spec_or_option_list coverage_spec_or_option coverage_spec coverage_option opt_coverage_event
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } opt_sample_func block_event_expr hierarchical_btf_identifier cover_point data_type_or_implicit opt_iff_expr bins_or_empty bins_or_options_list bins_or_options bin_value opt_with_covergroup_expr trans_list trans_set array_of_trans_range_list trans_range_list opt_repeat_item repeat_range cover_cross
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } select_bins_or_emtpy opt_bins_selection_or_option_list bins_selection_or_option bins_selection_or_option_int select_expr select_condition bins_expr built_in_function_call analog_event opt_analysis_list analysis_list connect_module_decl connect_module_id analog_block nexpr terminals branch_terminal branch_decl
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } list_of_branch_ids analog_function_decl opt_simple_type paramset_decl paramset_id list_of_paramset_item_decls paramset_item_decl plain_paramset_item_decl aliasparam_decl opt_array_range array_range param_value_range_list param_value_range value_range_spec end_paren expr2 list_of_paramset_statements
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } paramset_statement discipline_decl opt_list_of_discipline_desc list_of_discipline_desc discipline_desc nature_binding pot_or_flow attr_override domain_binding attr_decl nature_decl parent_id opt_list_of_nature_desc list_of_nature_desc nature_attr nature_attr_assign connect_spec list_of_connect_spec_items
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } connect_spec_item connect_insertion opt_connect_attrs connect_resolution list_of_discipline_id ams_port_type extern_function_declaration opt_access_mode extern_func_type direct_c_type opt_list_of_extern_func_args list_of_extern_func_args extern_func_arg opt_id_ref bit_or_reg_type veri_array
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } opt_tf_port_decl_list plain_tf_port_decl_list opt_property_tf_port_decl_list ps_port_decl_list plain_ps_port_decl ps_port_decl list_of_ps_port_ids ps_initial_expr ps_port_type tf_port_decl_list tf_port_decl modport_decl modport_item_list modport_item opt_modport_port_decl_list modport_port_decl_list
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } modport_port_decl modport_clocking_import_port_decl modport_tf_port
%destructor { VeriParserEngine::DestroySymbolValue(yymsg, yysymbol_name(yykind), &$$); } property_decl_id sequence_decl_id let_decl_id opt_colon
%%

/* ==== Start symbol and text fragments ==== */

source_text
    : %empty { $$ = VeriParseValue(); }
    | descriptions
    | "expression_string" veri_expr_parser_expr { veri_yacc::SetParsedExpression(E($2)); $$ = VeriParseValue(); }
    | "module_item_string" veri_module_item_parser_item { veri_yacc::SetParsedModuleItem((VeriModuleItem *)$2.word.node); $$ = VeriParseValue(); }
    | "statement_string" statement { veri_yacc::SetParsedStatement((VeriStatement *)$2.word.node); $$ = VeriParseValue(); }
    | "configuration_rule_string" config_rule_statement { VeriParserEngine::DeleteNode($2.word.node); $$ = $1; }
    ;

veri_expr_parser_expr
    : expr
    | data_type_without_type_ref
    | sequence_expr_wo_expr
    | disable_iff_property_expr
    | "$" { $$ = VeriParseValue(); $$.word.node = new VeriDollar(); }
    | hier_ref parameter_value_assignment { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeNamedType(E($1), $2.word.array, nullptr); }
    | "." "<identifier>" "(" named_connection_actual ")" { veri_yacc::ClaimInfixComments(nullptr, $4.word.node, nullptr, &@3, &@4, &@5); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePortConnect($2.word.str, E($4) ? E($4) : new VeriPortOpen()); }
    | "." "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeImplicitPortConnect($2.word.str); }
    | ".*" { $$ = VeriParseValue(); $$.word.node = new VeriDotStar(); }
    ;

veri_module_item_parser_item
    : module_item
    ;

/* ==== Design units ==== */

descriptions
    : description
    | descriptions description
    ;

description
    : root_item
    | timeunits_decl { veri_yacc::AddDescriptionTimeUnit(ITEM($1)); $$ = VeriParseValue(); }
    | library_decl { VeriParserEngine::DeleteNode($1.word.node); $$ = VeriParseValue(); }
    | include_statement { VeriParserEngine::DeleteNode($1.word.node); $$ = VeriParseValue(); }
    ;

root_item
    : attr_inst pre_comment plain_root_item { $$ = VeriParseValue(); VeriModuleItem *item = ITEM($3); $3 = VeriParseValue(); $$.second = $1.word.array ? (void *)1 : nullptr; veri_yacc::AddAttributes(item, $1.word.array); $1 = VeriParseValue(); $$.word.node = veri_yacc::AddRootItem(item); } opt_comment opt_closing_label { veri_yacc::FinishRootItem(ITEM($4), $2.word.array, $5.word.array, $4.second != nullptr, $6.word.str); $$ = VeriParseValue(); }
    ;

plain_root_item
    : module_decl
    | udp_decl
    | config_decl
    | interface_decl
    | program_decl
    | package_decl
    | checker_decl
    | parameter_decl
    | local_parameter_decl
    | class_decl
    | module_common_item { $$ = $1; veri_yacc::CheckRootModuleCommonItem(ITEM($1)); }
    | anonymous_program_decl
    | concurrent_assertion_item_decl
    | assert_cover_property_statement { $$ = $1; veri_yacc::CheckRootAssertion(ITEM($1)); }
    | statement_label assert_cover_property_statement { $$ = VeriParseValue(); $$.word.node = veri_yacc::LabelStatement(ID($1), STMT($2)); veri_yacc::CheckRootAssertion(ITEM($$)); veri_yacc::EndStatementLabel($1, $$.word.node); }
    | gate_instantiation { $$ = $1; if ($1.word.node) $1.word.node->Warning("gate instantiation cannot be in the root scope"); }
    | connect_module_decl
    | paramset_decl
    | discipline_decl
    | nature_decl
    | connect_spec
    | extern_function_declaration
    | ";" { veri_yacc::Warn("extra semicolon in $unit (global) scope"); $$ = VeriParseValue(); }
    | VERI_MODULE_IGNORED { $$ = VeriParseValue(); }
    ;

module_keyword
    : "module"
    | "macromodule"
    ;

module_decl
    : module_keyword { $$ = VeriParseValue(); $$.word.ptr = veri_yacc::BeginUnit(0); } opt_lifetime module_decl_id opt_pragma { $4.second = veri_yacc::OpenUnitScope(ID($4), 0, 0, $2.word.ptr); } opt_list_of_package_imports opt_list_of_parameters opt_list_of_ports opt_comment ";" { veri_yacc::ImportExternDeclarationIds($2.word.ptr, ID($4), $8.word.array, $9.word.array); } opt_pragma module_items "endmodule" { $4.second = nullptr; $$ = VeriParseValue(); $$.word.node = veri_yacc::EndUnit(0, $2.word.ptr, nullptr, (unsigned)$3.word.num, ID($4), $5.word.map, $7.word.array, $8.word.array, $9.word.array, $10.word.array, $13.word.map, $14.word.array); }
    | "extern" attr_inst module_keyword opt_lifetime module_decl_id opt_pragma { $$ = VeriParseValue(); $$.word.ptr = veri_yacc::OpenUnitScope(ID($5), 0, 1, nullptr); $5.second = $$.word.ptr; } opt_list_of_package_imports opt_list_of_parameters opt_list_of_ports opt_comment ";" { $5.second = nullptr; $$ = VeriParseValue(); $$.word.node = veri_yacc::EndExternUnit(0, $7.word.ptr, (unsigned)$4.word.num, ID($5), $6.word.map, $8.word.array, $9.word.array, $10.word.array, $11.word.array, $2.word.array); }
    ;

opt_list_of_package_imports
    : %empty { $$ = VeriParseValue(); }
    | list_of_package_imports
    ;

list_of_package_imports
    : package_import_declaration { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOfNonNull($1.word.node); }
    | list_of_package_imports package_import_declaration { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array, $2.word.node); }
    ;

interface_decl
    : "interface" { $$ = VeriParseValue(); $$.word.ptr = veri_yacc::BeginUnit(1); } opt_lifetime interface_decl_id opt_pragma { $4.second = veri_yacc::OpenUnitScope(ID($4), 1, 0, $2.word.ptr); } opt_list_of_package_imports opt_list_of_parameters opt_list_of_ports opt_comment ";" { veri_yacc::ImportExternDeclarationIds($2.word.ptr, ID($4), $8.word.array, $9.word.array); } opt_pragma interface_items "endinterface" { $4.second = nullptr; $$ = VeriParseValue(); $$.word.node = veri_yacc::EndUnit(1, $2.word.ptr, nullptr, (unsigned)$3.word.num, ID($4), $5.word.map, $7.word.array, $8.word.array, $9.word.array, $10.word.array, $13.word.map, $14.word.array); }
    | "extern" "interface" opt_lifetime interface_decl_id opt_pragma { $$ = VeriParseValue(); $$.word.ptr = veri_yacc::OpenUnitScope(ID($4), 1, 1, nullptr); $4.second = $$.word.ptr; } opt_list_of_package_imports opt_list_of_parameters opt_list_of_ports opt_comment ";" { $4.second = nullptr; $$ = VeriParseValue(); $$.word.node = veri_yacc::EndExternUnit(1, $6.word.ptr, (unsigned)$3.word.num, ID($4), $5.word.map, $7.word.array, $8.word.array, $9.word.array, $10.word.array, nullptr); }
    ;

program_decl
    : "program" { $$ = VeriParseValue(); $$.word.ptr = veri_yacc::BeginUnit(2); } opt_lifetime program_decl_id opt_pragma { $4.second = veri_yacc::OpenUnitScope(ID($4), 2, 0, $2.word.ptr); } opt_list_of_package_imports opt_list_of_parameters opt_list_of_ports opt_comment ";" { veri_yacc::ImportExternDeclarationIds($2.word.ptr, ID($4), $8.word.array, $9.word.array); } opt_pragma program_items "endprogram" { $4.second = nullptr; $$ = VeriParseValue(); $$.word.node = veri_yacc::EndUnit(2, $2.word.ptr, nullptr, (unsigned)$3.word.num, ID($4), $5.word.map, $7.word.array, $8.word.array, $9.word.array, $10.word.array, $13.word.map, $14.word.array); }
    | "extern" "program" opt_lifetime program_decl_id opt_pragma { $$ = VeriParseValue(); $$.word.ptr = veri_yacc::OpenUnitScope(ID($4), 2, 1, nullptr); $4.second = $$.word.ptr; } opt_list_of_package_imports opt_list_of_parameters opt_list_of_ports opt_comment ";" { $4.second = nullptr; $$ = VeriParseValue(); $$.word.node = veri_yacc::EndExternUnit(2, $6.word.ptr, (unsigned)$3.word.num, ID($4), $5.word.map, $7.word.array, $8.word.array, $9.word.array, $10.word.array, nullptr); }
    ;

checker_decl
    : "checker" { $$ = VeriParseValue(); $$.word.ptr = veri_yacc::BeginUnit(3); } opt_lifetime checker_decl_id opt_pragma { $4.second = veri_yacc::OpenUnitScope(ID($4), 3, 0, $2.word.ptr); } opt_property_tf_port_decl_list { veri_yacc::_in_property_header = 0; veri_yacc::_checker_output_port = 0; } opt_comment ";" opt_pragma checker_items "endchecker" { $4.second = nullptr; $$ = VeriParseValue(); $$.word.node = veri_yacc::EndUnit(3, $2.word.ptr, nullptr, (unsigned)$3.word.num, ID($4), $5.word.map, nullptr, nullptr, $7.word.array, $9.word.array, $11.word.map, $12.word.array); }
    ;

class_decl
    : opt_virtual "class" opt_lifetime class_decl_id opt_pragma { $5.second = veri_yacc::OpenClassScope(ID($4)); } opt_list_of_parameters opt_extends_class opt_implements_class ";" opt_pragma class_items "endclass" { $$ = VeriParseValue(); $$.word.node = veri_yacc::EndClassDecl($5.second, (unsigned)$1.word.num, (unsigned)$3.word.num, ID($4), $5.word.map, $7.word.array, E($8), $9.word.array, $11.word.map, $12.word.array, &@2); $5.second = nullptr; }
    | "interface" "class" opt_static class_decl_id opt_pragma { $5.second = veri_yacc::OpenClassScope(ID($4)); } opt_list_of_parameters opt_extends_classes ";" opt_pragma interface_class_items "endclass" { $$ = VeriParseValue(); $$.word.node = veri_yacc::EndInterfaceClassDecl($5.second, (unsigned)$3.word.num, ID($4), $5.word.map, $7.word.array, $8.word.array, $10.word.map, $11.word.array); $5.second = nullptr; }
    ;

opt_static
    : %empty { $$ = VeriParseValue(); }
    | "static"
    ;

opt_virtual
    : %empty { $$ = VeriParseValue(); }
    | "virtual"
    ;

opt_extends_class
    : %empty { $$ = VeriParseValue(); }
    | "extends" hier_ref opt_list_of_arguments { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeExtendsClass(E($2), 0, nullptr, $3.word.array); }
    | "extends" hier_ref parameter_value_assignment opt_list_of_arguments { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeExtendsClass(E($2), 1, $3.word.array, $4.word.array); }
    ;

opt_list_of_arguments
    : %empty { $$ = VeriParseValue(); }
    | "(" list_of_arguments ")" { veri_yacc::ClaimListComments($2.word.array, &@1, &@2, &@3); $$ = $2; }
    ;

opt_implements_class
    : %empty { $$ = VeriParseValue(); }
    | "implements" interface_class_type_list { $$ = $2; }
    ;

interface_class_type_list
    : interface_class_type { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | interface_class_type_list "," interface_class_type { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    ;

interface_class_type
    : hier_ref opt_parameter_value_assignment { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeInterfaceClassType(E($1), $2.word.array); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed interface_class_type */
    ;

opt_extends_classes
    : %empty { $$ = VeriParseValue(); }
    | "extends" interface_class_type_list { $$ = $2; }
    ;

timeunits_decl
    : "timeunit" timeunit_literal opt_time_precision ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTimeUnit(VERI_TIMEUNIT, E($2), E($3)); }
    | "timeprecision" timeunit_literal ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTimeUnit(VERI_TIMEPRECISION, E($2), nullptr); }
    ;

opt_time_precision
    : %empty { $$ = VeriParseValue(); }
    | "/" timeunit_literal { $$ = $2; }
    ;

timeunit_literal
    : time_literal
    | "<number>" "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSpacedTimeLiteral($1.word.ival, $2.word.str); }
    ;

/* ==== Unit header ports and parameters ==== */

opt_list_of_ports
    : %empty { $$ = VeriParseValue(); }
    | "(" ports ")" { $$ = $2; }
    | "(" ansi_port_decl_list ")" { $$ = $2; }
    | "(" ".*" ")" { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf(new VeriDotStar()); }
    ;

opt_list_of_parameters
    : %empty { $$ = VeriParseValue(); }
    | "#" "(" parameters ")" { veri_yacc::ClaimParameterComments($3.word.array, &@2, &@3, &@4); $$ = $3; veri_yacc::_param_keyword = 0; }
    | "#" "(" ")" { $$ = VeriParseValue(); $$.word.array = new Array(1); if (!VeriNode::IsSystemVerilog()) { VeriTreeNode here; here.Warning("empty parameter declaration is only allowed in SystemVerilog mode"); } }
    ;

parameters
    : ansi_parameter_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOfNonNull($1.word.node); }
    | param_port_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf(new VeriDataDecl(VERI_PARAMETER, nullptr, ID($1))); }
    | parameters "," param_port_decl { veri_yacc::ClaimParameterComments($1.word.array, nullptr, &@1, &@2); veri_yacc::ClaimComments($3.word.node, VeriCommentNode::PLACED_BEFORE, &@2, &@3); $$ = $1; veri_yacc::AddIdToLastDecl($1.word.array, ID($3)); }
    | parameters "," ansi_parameter_decl { veri_yacc::ClaimParameterComments($1.word.array, nullptr, &@1, &@2); veri_yacc::ClaimComments($3.word.node, VeriCommentNode::PLACED_BEFORE, &@2, &@3); $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array, $3.word.node); }
    ;

ansi_parameter_decl
    : param_type param_port_decl { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl((unsigned)$1.word.num, nullptr, ID($2)); }
    | param_type dimensions param_port_decl { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl((unsigned)$1.word.num, new VeriDataType(0, 0, RANGE($2)), ID($3)); }
    | param_type signing opt_dimensions param_port_decl { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl((unsigned)$1.word.num, new VeriDataType(0, (unsigned)$2.word.num, (VeriRange *)E($3)), ID($4)); }
    | param_type data_type param_port_decl { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl((unsigned)$1.word.num, DT($2), ID($3)); }
    | param_type hier_ref opt_dimensions param_port_decl { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl((unsigned)$1.word.num, new VeriTypeRef((VeriName *)E($2), 0, (VeriRange *)E($3)), ID($4)); }
    | param_type hier_ref parameter_value_assignment param_port_decl { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl((unsigned)$1.word.num, veri_yacc::MakeNamedType(E($2), $3.word.array, nullptr), ID($4)); }
    | param_type "type" type_port_assignment { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl((unsigned)$1.word.num, new VeriDataType(VERI_TYPE), ID($3)); }
    | data_type param_port_decl { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl(veri_yacc::ParamKeyword(), DT($1), ID($2)); }
    | hier_ref opt_dimensions param_port_decl { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl(veri_yacc::ParamKeyword(), new VeriTypeRef((VeriName *)E($1), 0, (VeriRange *)E($2)), ID($3)); }
    | hier_ref parameter_value_assignment param_port_decl { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl(veri_yacc::ParamKeyword(), veri_yacc::MakeNamedType(E($1), $2.word.array, nullptr), ID($3)); }
    | "type" type_port_assignment { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl(veri_yacc::ParamKeyword(), new VeriDataType(VERI_TYPE), ID($2)); }
    | signing opt_dimensions param_port_decl { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl(veri_yacc::ParamKeyword(), new VeriDataType(0, (unsigned)$1.word.num, (VeriRange *)E($2)), ID($3)); }
    | dimensions param_port_decl { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl(veri_yacc::ParamKeyword(), new VeriDataType(0, 0, RANGE($1)), ID($2)); }
    ;

param_type
    : "parameter" { $$ = $1; veri_yacc::_param_keyword = VERI_PARAMETER; }
    | "localparam" { $$ = $1; veri_yacc::_param_keyword = VERI_LOCALPARAM; }
    ;

ansi_port_decl_list
    : ansi_port_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | real_attr_inst ansi_port_decl { $$ = VeriParseValue(); veri_yacc::AddAttributes($2.word.node, $1.word.array); $$.word.array = veri_yacc::ListOf($2.word.node); }
    | ansi_port_decl_list "," pre_comment ansi_port_identifier opt_pragma opt_comment { $$ = $1; VeriAnsiPortDecl *last = veri_yacc::LastAnsiDecl($1.word.array); if (last) { if ($4.word.node) last->AddPortId(ID($4)); veri_yacc::AddPragmas(last, $5.word.map); veri_yacc::AddComments(last, $3.word.array); veri_yacc::AddCommentsAfter(last, $6.word.array); } else { VeriParserEngine::DeletePragmaMap($5.word.map); VeriTreeNode::DeleteNodeArray($3.word.array); VeriTreeNode::DeleteNodeArray($6.word.array); } }
    | ansi_port_decl_list "," ansi_port_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    | ansi_port_decl_list "," real_attr_inst ansi_port_decl { $$ = VeriParseValue(); veri_yacc::AddAttributes($4.word.node, $3.word.array); $$.word.array = veri_yacc::Append($1.word.array, $4.word.node); }
    ;

ansi_port_decl
    : pre_comment plain_ansi_port_decl opt_pragma opt_comment { $$ = $2; veri_yacc::AddPragmas($2.word.node, $3.word.map); veri_yacc::AddCommentsBefore($2.word.node, $1.word.array); veri_yacc::AddCommentsAfter($2.word.node, $4.word.array, &@2); }
    ;

plain_ansi_port_decl
    : direction opt_var ansi_port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAnsiPort((unsigned)$1.word.num, (unsigned)$2.word.num, nullptr, ID($3)); }
    | direction opt_var hier_ref ams_port_type opt_signing opt_dimensions ansi_port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAmsAnsiPort((unsigned)$1.word.num, (unsigned)$2.word.num, E($3), (unsigned)$4.word.num, (unsigned)$5.word.num, RANGE($6), ID($7)); }
    | direction opt_var port_type ansi_port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAnsiPort((unsigned)$1.word.num, (unsigned)$2.word.num, DT($3), ID($4)); }
    | opt_var port_type ansi_port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAnsiPort(0, (unsigned)$1.word.num, DT($2), ID($3)); }
    | "var" ansi_port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAnsiPort(0, VERI_VAR, nullptr, ID($2)); }
    | direction opt_var port_type hier_ref dimensions ansi_port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAnsiPort((unsigned)$1.word.num, (unsigned)$2.word.num, veri_yacc::CombineNetAndDataType(DT($3), new VeriTypeRef((VeriName *)E($4), 0, RANGE($5))), ID($6)); }
    | direction opt_var hier_ref dimensions ansi_port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAnsiPort((unsigned)$1.word.num, (unsigned)$2.word.num, new VeriTypeRef((VeriName *)E($3), 0, RANGE($4)), ID($5)); }
    | direction opt_var port_type hier_ref ansi_port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAnsiPort((unsigned)$1.word.num, (unsigned)$2.word.num, veri_yacc::CombineNetAndDataType(DT($3), new VeriTypeRef((VeriName *)E($4), 0, nullptr)), ID($5)); }
    | direction opt_var hier_ref ansi_port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAnsiPort((unsigned)$1.word.num, (unsigned)$2.word.num, new VeriTypeRef((VeriName *)E($3), 0, nullptr), ID($4)); }
    | direction opt_var port_type hier_ref class_parameter_value_assignment ansi_port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAnsiPort((unsigned)$1.word.num, (unsigned)$2.word.num, veri_yacc::CombineNetAndDataType(DT($3), veri_yacc::MakeNamedType(E($4), $5.word.array, nullptr)), ID($6)); }
    | direction opt_var hier_ref class_parameter_value_assignment ansi_port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAnsiPort((unsigned)$1.word.num, (unsigned)$2.word.num, veri_yacc::MakeNamedType(E($3), $4.word.array, nullptr), ID($5)); }
    | "interface" ansi_port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAnsiPort(VERI_INTERFACE, 0, new VeriTypeRef((VeriName *)nullptr, 0, nullptr), ID($2)); }
    | "interface" "." "<identifier>" ansi_port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAnsiPort(0, 0, new VeriTypeRef(new VeriSelectedName((VeriName *)veri_yacc::MakeKeywordName(VERI_INTERFACE), $3.word.str), 0, nullptr), ID($4)); }
    | hier_ref dimensions ansi_port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAnsiPort(0, 0, new VeriTypeRef((VeriName *)E($1), 0, RANGE($2)), ID($3)); }
    | opt_var port_type hier_ref dimensions ansi_port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAnsiPort(0, (unsigned)$1.word.num, veri_yacc::CombineNetAndDataType(DT($2), new VeriTypeRef((VeriName *)E($3), 0, RANGE($4))), ID($5)); }
    | "var" hier_ref dimensions ansi_port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAnsiPort(0, VERI_VAR, new VeriTypeRef((VeriName *)E($2), 0, RANGE($3)), ID($4)); }
    | hier_ref ansi_port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAnsiPort(0, 0, new VeriTypeRef((VeriName *)E($1), 0, nullptr), ID($2)); }
    | opt_var port_type hier_ref ansi_port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAnsiPort(0, (unsigned)$1.word.num, veri_yacc::CombineNetAndDataType(DT($2), new VeriTypeRef((VeriName *)E($3), 0, nullptr)), ID($4)); }
    | "var" hier_ref ansi_port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAnsiPort(0, VERI_VAR, new VeriTypeRef((VeriName *)E($2), 0, nullptr), ID($3)); }
    | hier_ref class_parameter_value_assignment ansi_port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAnsiPort(0, 0, veri_yacc::MakeNamedType(E($1), $2.word.array, nullptr), ID($3)); }
    | opt_var port_type hier_ref class_parameter_value_assignment ansi_port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAnsiPort(0, (unsigned)$1.word.num, veri_yacc::CombineNetAndDataType(DT($2), veri_yacc::MakeNamedType(E($3), $4.word.array, nullptr)), ID($5)); }
    | "var" hier_ref class_parameter_value_assignment ansi_port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAnsiPort(0, VERI_VAR, veri_yacc::MakeNamedType(E($2), $3.word.array, nullptr), ID($4)); }
    ;

class_parameter_value_assignment
    : "#" "(" list_of_param_assignments ")" { veri_yacc::ClaimListComments($3.word.array, &@2, &@3, &@4); $$ = $3; }
    ;

ports
    : port { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | ports "," port { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    ;

port
    : pre_comment opt_port_expr opt_comment { $$ = $2; veri_yacc::AddCommentsBefore($2.word.node, $1.word.array); veri_yacc::AddCommentsAfter($2.word.node, $3.word.array, &@2); }
    | pre_comment "." "<identifier>" "(" opt_port_expr ")" opt_comment { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePortConnect($3.word.str, E($5)); veri_yacc::StampLineInStartingMode($$.word.node, &@2); veri_yacc::StampLineInEndingMode($$.word.node, &@6); veri_yacc::AddCommentsBefore($$.word.node, $1.word.array); veri_yacc::AddCommentsAfter($$.word.node, $7.word.array); }
    ;

opt_port_expr
    : %empty { $$ = VeriParseValue(); $$.word.node = new VeriPortOpen(); }
    | port_ref
    | "{" port_refs "}" { $$ = VeriParseValue(); $$.word.node = new VeriConcat($2.word.array); }
    ;

port_refs
    : port_ref { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | port_refs "," port_ref { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed port_refs */
    ;

port_ref
    : hier_ref opt_dimensions { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeIndexedName(E($1), (VeriRange *)E($2)); }
    ;

/* ==== Module, interface, program and checker items ==== */

module_items
    : %empty { $$ = VeriParseValue(); }
    | module_items module_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array ? $1.word.array : new Array(4), $2.word.node); }
    ;

module_item
    : attr_inst pre_comment pre_pragma plain_module_item opt_comment opt_closing_label { $$ = VeriParseValue(); $$.word.node = veri_yacc::WrapItem(ITEM($4), $1.word.array, $2.word.array, $3.word.map, $5.word.array, $6.word.str); }
    | attr_inst ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeNullItem($1.word.array, 1); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed module_item */
    ;

plain_module_item
    : non_generic_port_decl
    | non_port_module_item
    | timeunits_decl
    | VERI_MODULE_IGNORED { $$ = VeriParseValue(); }
    ;

non_generic_port_decl
    : io_decl
    ;

non_port_module_item
    : module_or_generate_item
    | generate_construct
    | local_parameter_decl
    | parameter_decl
    | specify_block
    | specparameter_decl
    | program_decl { $$ = $1; veri_yacc::DeclareNestedUnitId($1.word.node); }
    | module_decl { $$ = $1; veri_yacc::DeclareNestedUnitId($1.word.node); }
    | interface_decl { $$ = $1; veri_yacc::DeclareNestedUnitId($1.word.node); }
    | checker_decl { $$ = $1; veri_yacc::DeclareNestedUnitId($1.word.node); }
    | aliasparam_decl
    ;

module_or_generate_item
    : module_or_checker_item
    | module_common_item
    | parameter_override
    | gate_instantiation
    | udp_instantiation
    | net_alias
    | class_decl
    | checker_or_generate_item
    | analog_construct
    ;

analog_construct
    : analog_block
    | "analog" "initial" statement_or_null { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAnalogInitial(STMT($3)); }
    ;

module_or_checker_item
    : initial_construct
    | always_construct
    | continuous_assign
    | final_construct
    | concurrent_assertion_item
    | combinational_construct
    | latch_construct
    | ff_construct
    ;

checker_or_generate_item
    : generate_conditional
    | generate_case
    | generate_for_loop
    | generate_block
    ;

module_common_item
    : module_or_generate_item_decl
    | module_instantiation
    | bind_directive
    | module_or_chcker_common_item
    ;

module_or_chcker_common_item
    : overload_declaration
    | clocking_decl
    | elaboration_system_task
    ;

elaboration_system_task
    : system_task_enable ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeElaborationTask(STMT($1)); }
    ;

module_or_generate_item_decl
    : module_or_checker_item_decl
    | net_decl
    | task_decl
    | extended_task_decl
    | extended_function_decl
    | dpi_import_export
    | extern_constraint_decl
    | branch_decl
    | analog_function_decl
    ;

module_or_checker_item_decl
    : data_decl
    | genvar_decl
    | function_decl
    | covergroup_decl
    ;

parameter_override
    : "defparam" list_of_defparam_assignments ";" { $$ = VeriParseValue(); $$.word.node = new VeriDefParam($2.word.array); }
    ;

bind_directive
    : "bind" bind_target_instance { $2.second = veri_yacc::BeginBindDirective(); } bind_instantiation { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBindDirective($2.second, nullptr, E($2), nullptr, ITEM($4)); $2.second = nullptr; }
    | "bind" "<identifier>" ":" bind_target_instance_list { $4.second = veri_yacc::BeginBindDirective(); } bind_instantiation { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBindDirective($4.second, $2.word.str, nullptr, $4.word.array, ITEM($6)); $4.second = nullptr; }
    ;

overload_declaration
    : "bind" overload_operator "function" func_data_type id_ref "(" overload_proto_formals ")" ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeOperatorBinding(ID($2), DT($4), E($5), $7.word.array); }
    ;

overload_operator
    : "+" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareOperatorId(new VeriOperatorId(VERI_PLUS)); }
    | "-" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareOperatorId(new VeriOperatorId(VERI_MINUS)); }
    | "*" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareOperatorId(new VeriOperatorId(VERI_MUL)); }
    | "/" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareOperatorId(new VeriOperatorId(VERI_DIV)); }
    | ">" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareOperatorId(new VeriOperatorId(VERI_GT)); }
    | "<" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareOperatorId(new VeriOperatorId(VERI_LT)); }
    | ">=" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareOperatorId(new VeriOperatorId(VERI_GEQ)); }
    | "<=" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareOperatorId(new VeriOperatorId(VERI_LEQ)); }
    | "==" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareOperatorId(new VeriOperatorId(VERI_LOGEQ)); }
    | "!=" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareOperatorId(new VeriOperatorId(VERI_LOGNEQ)); }
    | "%" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareOperatorId(new VeriOperatorId(VERI_MOD)); }
    | "++" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareOperatorId(new VeriOperatorId(VERI_INC_OP)); }
    | "--" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareOperatorId(new VeriOperatorId(VERI_DEC_OP)); }
    | "**" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareOperatorId(new VeriOperatorId(VERI_POWER)); }
    | "=" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareOperatorId(new VeriOperatorId(VERI_EQUAL)); }
    ;

func_data_type_or_void
    : func_data_type
    | "void" { $$ = VeriParseValue(); $$.word.node = new VeriDataType(VERI_VOID); }
    ;

func_data_type
    : data_type
    | hier_ref opt_dimensions { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeNamedType(E($1), nullptr, (VeriRange *)E($2)); }
    | hier_ref parameter_value_assignment { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeNamedType(E($1), $2.word.array, nullptr); }
    ;

overload_proto_formals
    : func_data_type { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | func_data_type "," func_data_type { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append(veri_yacc::ListOf($1.word.node), $3.word.node); }
    ;

bind_target_instance_list
    : bind_target_instance { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | bind_target_instance_list "," bind_target_instance { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array, $3.word.node); }
    ;

bind_target_instance
    : hier_ref opt_dimensions { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeIndexedName(E($1), (VeriRange *)E($2)); }
    ;

bind_instantiation
    : module_instantiation
    ;

interface_items
    : %empty { $$ = VeriParseValue(); }
    | interface_items interface_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array ? $1.word.array : new Array(4), $2.word.node); }
    ;

interface_item
    : attr_inst pre_comment plain_interface_item opt_comment opt_closing_label { $$ = VeriParseValue(); $$.word.node = veri_yacc::WrapItem(ITEM($3), $1.word.array, $2.word.array, nullptr, $4.word.array, $5.word.str); }
    | attr_inst ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeNullItem($1.word.array, 0); }
    | error { $$ = VeriParseValue(); veri_yacc::_in_extern_prototype = 0; } /* recovery: skips a malformed interface_item */
    ;

plain_interface_item
    : non_generic_port_decl
    | non_port_interface_item
    | timeunits_decl
    ;

non_port_interface_item
    : interface_or_generate_item
    | generate_construct
    | generate_conditional
    | generate_case
    | generate_for_loop
    | generate_block
    | class_decl
    | parameter_override
    | program_decl { $$ = $1; veri_yacc::DeclareNestedUnitId($1.word.node); }
    | interface_decl { $$ = $1; veri_yacc::DeclareNestedUnitId($1.word.node); }
    | checker_decl { $$ = $1; veri_yacc::DeclareNestedUnitId($1.word.node); }
    ;

interface_or_generate_item
    : module_common_item
    | continuous_assign
    | initial_construct
    | always_construct
    | local_parameter_decl
    | parameter_decl
    | combinational_construct
    | latch_construct
    | ff_construct
    | modport_decl
    | extern_tf_decl
    | final_construct
    | concurrent_assertion_item
    | net_alias
    | udp_instantiation
    ;

extern_tf_decl
    : "extern" { veri_yacc::BeginExternSubprogram(); } method_prototype { $$ = VeriParseValue(); $$.word.node = veri_yacc::EndExternSubprogram(ITEM($3), 0); }
    | "extern" "forkjoin" { veri_yacc::BeginExternSubprogram(); } named_task_proto ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::EndExternSubprogram(ITEM($4), 1); }
    ;

program_items
    : %empty { $$ = VeriParseValue(); }
    | program_items program_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array ? $1.word.array : new Array(4), $2.word.node); }
    ;

program_item
    : attr_inst pre_comment plain_program_item opt_comment opt_closing_label { $$ = VeriParseValue(); $$.word.node = veri_yacc::WrapItem(ITEM($3), $1.word.array, $2.word.array, nullptr, $4.word.array, $5.word.str); }
    | attr_inst ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeNullItem($1.word.array, 0); }
    | timeunits_decl
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed program_item */
    ;

plain_program_item
    : continuous_assign
    | module_or_generate_item_decl
    | specparameter_decl
    | local_parameter_decl
    | parameter_decl
    | initial_construct
    | concurrent_assertion_item
    | class_decl
    | clocking_decl
    | final_construct
    | generate_construct
    | generate_conditional
    | generate_case
    | generate_for_loop
    | generate_block
    | io_decl
    | checker_decl { $$ = $1; veri_yacc::DeclareNestedUnitId($1.word.node); }
    | net_alias { $$ = $1; veri_yacc::CheckProgramAlias(ITEM($1)); }
    | module_instantiation
    ;

checker_items
    : %empty { $$ = VeriParseValue(); $$.word.array = new Array(4); }
    | checker_items checker_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array ? $1.word.array : new Array(4), $2.word.node); }
    ;

checker_item
    : attr_inst pre_comment plain_checker_item opt_comment opt_closing_label { $$ = VeriParseValue(); $$.word.node = veri_yacc::WrapItem(ITEM($3), $1.word.array, $2.word.array, nullptr, $4.word.array, $5.word.str); }
    | attr_inst ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeNullItem($1.word.array, 0); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed checker_item */
    ;

plain_checker_item
    : module_or_checker_item
    | module_or_chcker_common_item
    | checker_or_generate_item
    | module_or_checker_item_decl
    | "rand" data_decl { $$ = $2; if ($2.word.node) ITEM($2)->SetQualifier(VERI_RAND); }
    | generate_construct
    | checker_decl { $$ = $1; veri_yacc::DeclareNestedUnitId($1.word.node); }
    | module_instantiation
    | parameter_decl { $$ = $1; veri_yacc::CheckCheckerParameter(ITEM($1)); }
    | local_parameter_decl { $$ = $1; veri_yacc::CheckCheckerParameter(ITEM($1)); }
    ;

/* ==== Class items and constraints ==== */

class_items
    : %empty { $$ = VeriParseValue(); }
    | class_items class_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array ? $1.word.array : new Array(4), $2.word.node); }
    ;

class_item
    : attr_inst pre_comment plain_class_item opt_comment opt_closing_label { $$ = VeriParseValue(); $$.word.node = veri_yacc::WrapItem(ITEM($3), $1.word.array, $2.word.array, nullptr, $4.word.array, $5.word.str); }
    | attr_inst ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeNullItem($1.word.array, 0); }
    | timeunits_decl { $$ = VeriParseValue(); $$.word.node = veri_yacc::ClassTimeUnit(ITEM($1)); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed class_item */
    ;

plain_class_item
    : class_property_method
    | class_constraint
    | class_decl
    | covergroup_decl
    | package_import_declaration { $$ = VeriParseValue(); $$.word.node = veri_yacc::ClassPackageImport(ITEM($1)); }
    | local_parameter_decl
    | parameter_decl
    ;

interface_class_items
    : %empty { $$ = VeriParseValue(); }
    | interface_class_items interface_class_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array ? $1.word.array : new Array(4), $2.word.node); }
    ;

interface_class_item
    : attr_inst pre_comment plain_interface_class_item opt_comment opt_closing_label { $$ = VeriParseValue(); $$.word.node = veri_yacc::WrapItem(ITEM($3), $1.word.array, $2.word.array, nullptr, $4.word.array, $5.word.str); }
    | attr_inst ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeNullItem($1.word.array, 0); }
    | timeunits_decl { $$ = VeriParseValue(); $$.word.node = veri_yacc::ClassTimeUnit(ITEM($1)); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed interface_class_item */
    ;

plain_interface_class_item
    : "pure" "virtual" interface_class_method_prototype { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePureVirtualPrototype(ITEM($3)); }
    | type_decl
    | local_parameter_decl
    | parameter_decl
    ;

interface_class_method_prototype
    : named_task_proto ";"
    | named_function_proto ";"
    ;

class_constraint
    : constraint_prototype
    | constraint_decl
    ;

class_property_method
    : simple_variable_decl
    | named_type_var_decl
    | "const " class_property_method { $$ = VeriParseValue(); $$.word.node = veri_yacc::QualifyClassMethod(VERI_CONST, ITEM($2)); }
    | "var" lifetime variable_decl { $$ = $3; veri_yacc::QualifyDecl(ITEM($3), 0, 0, VERI_VAR, 0); veri_yacc::QualifyClassItem((unsigned)$2.word.num, ITEM($3)); }
    | type_decl
    | task_decl
    | function_decl
    | "extern" method_prototype { $$ = VeriParseValue(); $$.word.node = veri_yacc::QualifyClassMethod(VERI_EXTERN, ITEM($2)); }
    | "pure" method_prototype { $$ = VeriParseValue(); $$.word.node = veri_yacc::QualifyClassMethod(VERI_PURE, ITEM($2)); }
    | class_qualifier class_property_method { $$ = VeriParseValue(); $$.word.node = veri_yacc::QualifyClassItem((unsigned)$1.word.num, ITEM($2)); }
    ;

method_prototype
    : named_task_proto ";"
    | named_function_proto ";"
    | class_qualifier method_prototype { $$ = VeriParseValue(); $$.word.node = veri_yacc::QualifyPrototype((unsigned)$1.word.num, ITEM($2)); }
    ;

class_qualifier
    : "virtual"
    | "virtual" "interface"
    | "protected"
    | "local"
    | "rand"
    | "randc"
    | "static"
    | "automatic"
    ;

constraint_decl
    : opt_static_local_default "constraint" constraint_decl_id constraint_block_start { veri_yacc::EnterConstraintBody(E($3), 0, (unsigned)$1.word.num); } constraint_blocks "}" { $$ = VeriParseValue(); $$.word.node = veri_yacc::EndConstraintDecl($4.second, E($3), $6.word.array, (unsigned)$1.word.num); $4.second = nullptr; }
    ;

constraint_block_start
    : "{" { $$ = VeriParseValue(); $$.second = veri_yacc::BeginConstraintBlock(); }
    ;

constraint_prototype
    : opt_static_local_default "constraint" constraint_decl_id ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeConstraintPrototype(0, (unsigned)$1.word.num, E($3)); }
    | "extern" opt_static_local_default "constraint" constraint_decl_id ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeConstraintPrototype(VERI_EXTERN, (unsigned)$2.word.num, E($4)); }
    | "pure" opt_static_local_default "constraint" constraint_decl_id ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeConstraintPrototype(VERI_PURE, (unsigned)$2.word.num, E($4)); }
    ;

extern_constraint_decl
    : opt_static_local_default "constraint" constraint_decl_id constraint_block_start { veri_yacc::EnterConstraintBody(E($3), 1, (unsigned)$1.word.num); } constraint_blocks "}" { $$ = VeriParseValue(); $$.word.node = veri_yacc::EndConstraintDecl($4.second, E($3), $6.word.array, (unsigned)$1.word.num); $4.second = nullptr; }
    ;

opt_static_local_default
    : %empty { $$ = VeriParseValue(); }
    | "static"
    | "local" { $$ = VeriParseValue(); $$.word.num = veri_yacc::ConstraintQualifier(VERI_LOCAL); }
    | "default" { $$ = VeriParseValue(); $$.word.num = veri_yacc::ConstraintQualifier(VERI_DEFAULT); }
    | "with" "default" { $$ = VeriParseValue(); $$.word.num = veri_yacc::ConstraintQualifier(VERI_WITH_DEFAULT); }
    ;

constraint_blocks
    : %empty { $$ = VeriParseValue(); $$.word.array = new Array(1); }
    | { veri_yacc::_resolve_references = 0; } real_constraint_blocks { $$ = $2; veri_yacc::_resolve_references = 1; }
    ;

real_constraint_blocks
    : constraint_block { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | real_constraint_blocks constraint_block { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $2.word.node); }
    | "{" real_constraint_blocks "}" { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendBracketedBlocks(nullptr, $2.word.array); }
    | real_constraint_blocks "{" real_constraint_blocks "}" { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendBracketedBlocks($1.word.array, $3.word.array); }
    ;

constraint_block
    : "solve" id_list "before " id_list opt_id_ref ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSolveBefore($2.word.array, $4.word.array, $5.word.str, 0); }
    | constraint_expr
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed constraint_block */
    ;

constraint_expr
    : expression_or_dist ";"
    | "{" "}" ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeEmptyConstraint(); }
    | "soft" expression_or_dist ";" { $$ = VeriParseValue(); $$.word.node = new VeriUnaryOperator(VERI_SOFT, E($2)); }
    | expr force_sv_implication "-> " constraint_set { $$ = VeriParseValue(); $$.word.node = new VeriBinaryOperator(VERI_RIGHTARROW, E($1), veri_yacc::NestedConstraint(E($4), $4.second)); $$.second = veri_yacc::ConstraintDepthAbove($4.second); }
    | expr force_sv_implication "-> " "{" "}" { $$ = VeriParseValue(); $$.word.node = new VeriBinaryOperator(VERI_RIGHTARROW, E($1), veri_yacc::MakeConstraintSet(nullptr, 1)); }
    | "if" "(" expr ")" if_constraint_set { $$ = VeriParseValue(); $$.word.node = new VeriIfOperator(E($3), veri_yacc::NestedConstraint(E($5), $5.second), nullptr); $$.second = veri_yacc::ConstraintDepthAbove($5.second); }
    | "if" "(" expr ")" if_constraint_set "else" if_constraint_set { $$ = VeriParseValue(); $$.word.node = new VeriIfOperator(E($3), veri_yacc::NestedConstraint(E($5), $5.second), veri_yacc::NestedConstraint(E($7), $7.second)); $$.second = veri_yacc::ConstraintDepthAbove($5.second, $7.second); }
    | "foreach" { $1.second = veri_yacc::BeginConstraintForeach(); } "(" foreach_array_ref_loop_vars ")" extended_constraint_set { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeConstraintForeach($1.second, $4, veri_yacc::NestedConstraint(E($6), $6.second)); $$.second = veri_yacc::ConstraintDepthAbove($6.second); $1.second = nullptr; }
    | "disable" "soft" hier_ref ";" { $$ = VeriParseValue(); $$.word.node = new VeriUnaryOperator(VERI_DISABLE, E($3)); }
    | "disable" "soft" hier_ref dimensions ";" { $$ = VeriParseValue(); $$.word.node = new VeriUnaryOperator(VERI_DISABLE, veri_yacc::MakeIndexedName(E($3), RANGE($4))); }
    | "unique" "{" value_range_list "}" ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeUniqueConstraint($3.word.array); }
    ;

force_sv_implication
    : %empty %prec veri_sv_implication { $$ = VeriParseValue(); }
    | VERI_FORCE_READ
    ;

foreach_array_ref_loop_vars
    : foreach_array_ref dimensions { veri_yacc::MakeForeachArrayRef($$, E($1), $2); }
    ;

foreach_array_ref
    : id_ref
    | "this" "." "<identifier>" { $$ = VeriParseValue(); $$.word.node = new VeriSelectedName((VeriName *)veri_yacc::MakeKeywordName(VERI_THIS), $3.word.str); }
    | "super" "." "<identifier>" { $$ = VeriParseValue(); $$.word.node = new VeriSelectedName((VeriName *)veri_yacc::MakeKeywordName(VERI_SUPER), $3.word.str); }
    | "this" "." "super" "." "<identifier>" { $$ = VeriParseValue(); $$.word.node = new VeriSelectedName((VeriName *)veri_yacc::MakeKeywordName(VERI_SUPER), $5.word.str); }
    | "$root" "." "<identifier>" { $$ = VeriParseValue(); $$.word.node = new VeriSelectedName((VeriName *)veri_yacc::MakeKeywordName(VERI_DOLLAR_ROOT), $3.word.str); if (veri_yacc::_in_package) $$.word.node->Error("references to the %s are not allowed in packages", "instance hierarchy"); }
    | "$unit" "::" "<identifier>" { $$ = VeriParseValue(); $$.word.node = new VeriScopeName((VeriName *)veri_yacc::MakeKeywordName(VERI_DOLLAR_UNIT), $3.word.str, nullptr); if (veri_yacc::_in_package) $$.word.node->Error("references to the %s are not allowed in packages", "compilation unit"); }
    | "local" "::" "<identifier>" { $$ = VeriParseValue(); $$.word.node = new VeriScopeName((VeriName *)veri_yacc::MakeKeywordName(VERI_LOCAL), $3.word.str, nullptr); }
    | foreach_array_ref "::" "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeScopeName(E($1), $3.word.str, nullptr); }
    | foreach_array_ref parameter_value_assignment "::" "<identifier>" { $$ = VeriParseValue(); $$.word.node = E($1) ? veri_yacc::MakeScopeName(((VeriName *)E($1))->CreateScopeName(veri_yacc::SpecializationValues($2.word.array)), $4.word.str, nullptr) : nullptr; if (!E($1)) { VeriParserEngine::DeleteNodeArray($2.word.array); Strings::free($4.word.str); } }
    | foreach_array_ref "(" list_of_arguments ")" "." "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeForeachMemberRef(E($1), $3.word.array, 1, nullptr, nullptr, $6.word.str); }
    | foreach_array_ref real_attr_inst "(" list_of_arguments ")" "." "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeForeachMemberRef(E($1), $4.word.array, 1, $2.word.array, nullptr, $7.word.str); }
    | foreach_array_ref "." "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeForeachMemberRef(E($1), nullptr, 0, nullptr, nullptr, $3.word.str); }
    | foreach_array_ref ".<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeForeachMemberRef(E($1), nullptr, 0, nullptr, nullptr, $2.word.str); }
    | foreach_array_ref dimensions ".<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeForeachMemberRef(E($1), nullptr, 0, nullptr, &$2, $3.word.str); }
    | foreach_array_ref dimensions "." "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeForeachMemberRef(E($1), nullptr, 0, nullptr, &$2, $4.word.str); }
    ;

loop_variables
    : %empty { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendLoopVariable(nullptr, nullptr, 0); }
    | id_ref { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendLoopVariable(nullptr, E($1), 1); }
    | loop_variables "," { $$ = $1; $$.word.array = veri_yacc::AppendLoopVariable($1.word.array, nullptr, 0); }
    | loop_variables "," id_ref { $$ = $1; $$.word.array = veri_yacc::AppendLoopVariable($1.word.array, E($3), 1); }
    ;

extended_constraint_set
    : constraint_set
    | "solve" id_list "before " id_list opt_id_ref ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSolveBefore($2.word.array, $4.word.array, $5.word.str, 1); }
    | "{" "}" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeConstraintSet(nullptr, 0); }
    ;

constraint_set
    : constraint_expr
    | "{" constraint_exprs "}" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeConstraintSet($2.word.array, 0); $$.second = $2.second; }
    ;

if_constraint_set
    : "{" "}" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeConstraintSet(nullptr, 1); }
    | constraint_set
    ;

constraint_exprs
    : constraint_block { $$ = VeriParseValue(); $$.word.array = veri_yacc::AddConstraintSetItem(nullptr, E($1)); $$.second = $1.second; }
    | constraint_exprs constraint_block { $$ = VeriParseValue(); $$.word.array = veri_yacc::AddConstraintSetItem($1.word.array, E($2)); $$.second = veri_yacc::ConstraintDepthMax($1.second, $2.second); }
    | "{" constraint_exprs "}" { $$ = VeriParseValue(); $$.word.array = veri_yacc::ExtraBracedConstraints($2.word.array); $$.second = $2.second; }
    ;

id_list
    : primary { $$ = VeriParseValue(); $$.word.array = veri_yacc::AddToIdList(nullptr, E($1)); }
    | id_list "," primary { $$ = VeriParseValue(); $$.word.array = veri_yacc::AddToIdList($1.word.array, E($3)); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed id_list */
    ;

dist_list
    : dist_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | dist_list "," dist_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    ;

dist_item
    : value_range ":=" expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeDistItem(E($1), VERI_COLON_EQUAL, E($3), 0); }
    | value_range ":" "=" expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeDistItem(E($1), VERI_COLON_EQUAL, E($4), 1); }
    | value_range ":" "/" expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeDistItem(E($1), VERI_COLON_SLASH, E($4), 0); }
    | value_range
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed dist_item */
    ;

value_range
    : expr
    | "[" expr ":" expr "]" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeValueRange(E($2), E($4)); }
    | "[" "$" ":" expr "]" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeValueRange(new VeriDollar(), E($4)); }
    | "[" expr ":" "$" "]" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeValueRange(E($2), new VeriDollar()); }
    | "[" "$" ":" "$" "]" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeValueRange(new VeriDollar(), new VeriDollar()); }
    ;

value_range_list
    : value_range { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | value_range_list "," value_range { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed value_range_list */
    ;

/* ==== Data, net, parameter and port declarations ==== */

data_decl
    : variable_decl
    | lifetime variable_decl { $$ = $2; if ($2.word.node) ITEM($2)->SetQualifier((unsigned)$1.word.num); }
    | "const " variable_decl { $$ = $2; if ($2.word.node) ITEM($2)->SetQualifier(VERI_CONST); }
    | "const " lifetime variable_decl { $$ = $3; veri_yacc::QualifyDecl(ITEM($3), VERI_CONST, (unsigned)$2.word.num, 0, 0); }
    | lifetime "const " variable_decl { $$ = $3; veri_yacc::QualifyDecl(ITEM($3), VERI_CONST, (unsigned)$1.word.num, 0, 1); }
    | "const " "var" lifetime variable_decl { $$ = $4; veri_yacc::QualifyDecl(ITEM($4), VERI_CONST, (unsigned)$3.word.num, VERI_VAR, 0); }
    | "var" lifetime variable_decl { $$ = $3; veri_yacc::QualifyDecl(ITEM($3), 0, (unsigned)$2.word.num, VERI_VAR, 0); }
    | type_decl
    | net_type_decl
    | package_import_declaration
    | "virtual" "interface" hier_ref list_of_variable_ids ";" { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl(VERI_REG, veri_yacc::MakeVirtualType(E($3), nullptr, nullptr), $4.word.array); }
    | "virtual" "interface" hier_ref class_parameter_value_assignment opt_dot_name list_of_variable_ids ";" { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl(VERI_REG, veri_yacc::MakeVirtualType(E($3), $4.word.array, E($5)), $6.word.array); }
    | "virtual" hier_ref list_of_variable_ids ";" { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl(VERI_REG, veri_yacc::MakeVirtualType(E($2), nullptr, nullptr), $3.word.array); }
    | "virtual" hier_ref class_parameter_value_assignment opt_dot_name list_of_variable_ids ";" { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl(VERI_REG, veri_yacc::MakeVirtualType(E($2), $3.word.array, E($4)), $5.word.array); }
    ;

opt_dot_name
    : %empty { $$ = VeriParseValue(); }
    | "." "<identifier>" { $$ = VeriParseValue(); $$.word.node = new VeriIdRef($2.word.str); }
    ;

variable_decl
    : simple_variable_decl
    | hier_ref parameter_value_assignment list_of_variable_ids ";" { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl(VERI_REG, new VeriTypeRef(((VeriName *)E($1))->CreateScopeName($2.word.array), 0, nullptr), $3.word.array); }
    ;

named_type_var_decl
    : hier_ref class_parameter_value_assignment opt_dot_name list_of_variable_ids ";" { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl(VERI_REG, new VeriTypeRef(veri_yacc::MakeParameterizedName(E($1), $2.word.array, E($3)), 0, nullptr), $4.word.array); }
    ;

simple_variable_decl
    : data_type list_of_variable_ids ";" { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl(VERI_REG, DT($1), $2.word.array); }
    | data_type hier_ref signing dimensions list_of_variable_ids ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAmsVariableDecl(DT($1), E($2), (unsigned)$3.word.num, RANGE($4), $5.word.array); }
    | data_type hier_ref signing list_of_variable_ids ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAmsVariableDecl(DT($1), E($2), (unsigned)$3.word.num, nullptr, $4.word.array); }
    | data_type hier_ref dimensions list_of_variable_ids ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAmsVariableDecl(DT($1), E($2), 0, RANGE($3), $4.word.array); }
    | data_type hier_ref list_of_variable_ids ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAmsVariableDecl(DT($1), E($2), 0, nullptr, $3.word.array); }
    | hier_ref list_of_variable_ids ";" { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl(VERI_REG, new VeriTypeRef((VeriName *)E($1), 0, nullptr), $2.word.array); }
    | hier_ref dimensions list_of_variable_ids ";" { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl(VERI_REG, new VeriTypeRef((VeriName *)E($1), 0, RANGE($2)), $3.word.array); }
    | "var" list_of_variable_ids ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeVarDecl(new VeriDataType(0), $2.word.array, 1, 0); }
    | "var" lifetime list_of_variable_ids ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeVarDecl(new VeriDataType(0), $3.word.array, 1, (unsigned)$2.word.num); }
    | "var" signing opt_dimensions list_of_variable_ids ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeVarDecl(new VeriDataType(0, (unsigned)$2.word.num, (VeriRange *)E($3)), $4.word.array, 1, 0); }
    | "var" dimensions list_of_variable_ids ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeVarDecl(new VeriDataType(0, 0, RANGE($2)), $3.word.array, 1, 0); }
    | "var" data_type list_of_variable_ids ";" { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl(VERI_REG, DT($2), $3.word.array); ITEM($$)->SetQualifier(VERI_VAR); }
    | "var" hier_ref dimensions list_of_variable_ids ";" { $$ = VeriParseValue(); VeriRange *dims = RANGE($3); $$.word.node = veri_yacc::MakeVarDecl(veri_yacc::MakeNamedType(E($2), nullptr, dims), $4.word.array, 0, 0); }
    | "var" hier_ref list_of_variable_ids ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeVarDecl(veri_yacc::MakeNamedType(E($2), nullptr, nullptr), $3.word.array, 0, 0); }
    | "var" hier_ref class_parameter_value_assignment list_of_variable_ids ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeVarDecl(veri_yacc::MakeNamedType(E($2), $3.word.array, nullptr), $4.word.array, 0, 0); }
    | opt_signing dimensions list_of_variable_ids ";" { $$ = VeriParseValue(); VeriDataType *type = new VeriDataType(VERI_LOGIC, (unsigned)$1.word.num, RANGE($2)); if (VeriNode::IsSystemVerilog()) type->Error("illegal declaration without an explicit type name; assuming type 'logic'"); else VeriTreeNode::ReportSyntaxError(type, $1.word.num ? VeriNode::PrintToken((unsigned)$1.word.num) : "["); $$.word.node = new VeriDataDecl(VERI_REG, type, $3.word.array); }
    ;

genvar_decl
    : "genvar" list_of_genvar_ids ";" { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl(VERI_GENVAR, nullptr, $2.word.array); }
    ;

net_decl
    : net_type opt_strength opt_vec_scal list_of_net_ids ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeNetDecl(new VeriDataType((unsigned)$1.word.num), $2.word.node, nullptr, $4.word.array, (unsigned)$3.word.num); }
    | net_type opt_strength opt_vec_scal signing opt_dimensions opt_delay list_of_net_ids ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeNetDecl(new VeriDataType((unsigned)$1.word.num, (unsigned)$4.word.num, (VeriRange *)E($5)), $2.word.node, $6.word.array, $7.word.array, (unsigned)$3.word.num); }
    | net_type opt_strength opt_vec_scal dimensions opt_delay list_of_net_ids ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeNetDecl(new VeriDataType((unsigned)$1.word.num, 0, RANGE($4)), $2.word.node, $5.word.array, $6.word.array, (unsigned)$3.word.num); }
    | net_type opt_strength opt_vec_scal delay list_of_net_ids ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeNetDecl(new VeriDataType((unsigned)$1.word.num), $2.word.node, $4.word.array, $5.word.array, (unsigned)$3.word.num); }
    | net_type opt_strength opt_vec_scal data_type opt_delay list_of_net_ids ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeNetDecl(new VeriNetDataType((unsigned)$1.word.num, DT($4)), $2.word.node, $5.word.array, $6.word.array, (unsigned)$3.word.num); }
    | net_type opt_strength opt_vec_scal named_type dimensions opt_delay list_of_net_ids ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeNetDecl(new VeriNetDataType((unsigned)$1.word.num, new VeriTypeRef((VeriName *)E($4), 0, RANGE($5))), $2.word.node, $6.word.array, $7.word.array, (unsigned)$3.word.num); }
    | net_type opt_strength opt_vec_scal named_type list_of_net_ids ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeNetDecl(new VeriNetDataType((unsigned)$1.word.num, new VeriTypeRef((VeriName *)E($4), 0, nullptr)), $2.word.node, nullptr, $5.word.array, (unsigned)$3.word.num); }
    | net_type opt_strength opt_vec_scal named_type delay list_of_net_ids ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeNetDecl(new VeriNetDataType((unsigned)$1.word.num, new VeriTypeRef((VeriName *)E($4), 0, nullptr)), $2.word.node, $5.word.array, $6.word.array, (unsigned)$3.word.num); }
    | net_type opt_strength opt_vec_scal named_type signing opt_dimensions opt_delay list_of_net_ids ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeNetDecl(new VeriNetDataType((unsigned)$1.word.num, new VeriTypeRef((VeriName *)E($4), (unsigned)$5.word.num, (VeriRange *)E($6))), $2.word.node, $7.word.array, $8.word.array, (unsigned)$3.word.num); }
    | net_type opt_strength opt_vec_scal named_type strength opt_vec_scal opt_signing opt_dimensions opt_delay list_of_net_ids ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeNamedNetDecl((unsigned)$1.word.num, $2.word.node, (unsigned)$3.word.num, E($4), $5.word.node, (unsigned)$6.word.num, (unsigned)$7.word.num, (VeriRange *)E($8), $9.word.array, $10.word.array); }
    | net_type opt_strength opt_vec_scal named_type vec_scal opt_signing opt_dimensions opt_delay list_of_net_ids ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeNamedNetDecl((unsigned)$1.word.num, $2.word.node, (unsigned)$3.word.num, E($4), nullptr, (unsigned)$5.word.num, (unsigned)$6.word.num, (VeriRange *)E($7), $8.word.array, $9.word.array); }
    ;

parameter_decl
    : "parameter" list_of_param_decls ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeParamDecl(VERI_PARAMETER, nullptr, $2.word.array); }
    | "parameter" dimensions list_of_param_decls ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeParamDecl(VERI_PARAMETER, new VeriDataType(0, 0, RANGE($2)), $3.word.array); }
    | "parameter" signing opt_dimensions list_of_param_decls ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeParamDecl(VERI_PARAMETER, new VeriDataType(0, (unsigned)$2.word.num, (VeriRange *)E($3)), $4.word.array); }
    | "parameter" data_type list_of_param_decls ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeParamDecl(VERI_PARAMETER, DT($2), $3.word.array); }
    | "parameter" hier_ref opt_dimensions list_of_param_decls ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeParamDecl(VERI_PARAMETER, new VeriTypeRef((VeriName *)E($2), 0, (VeriRange *)E($3)), $4.word.array); }
    | "parameter" hier_ref parameter_value_assignment list_of_param_decls ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeParamDecl(VERI_PARAMETER, veri_yacc::MakeNamedType(E($2), $3.word.array, nullptr), $4.word.array); }
    | "parameter" "type" list_of_type_assignments ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeParamDecl(VERI_PARAMETER, new VeriDataType(VERI_TYPE), $3.word.array); }
    ;

local_parameter_decl
    : "localparam" list_of_param_decls ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeParamDecl(VERI_LOCALPARAM, nullptr, $2.word.array); }
    | "localparam" dimensions list_of_param_decls ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeParamDecl(VERI_LOCALPARAM, new VeriDataType(0, 0, RANGE($2)), $3.word.array); }
    | "localparam" signing opt_dimensions list_of_param_decls ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeParamDecl(VERI_LOCALPARAM, new VeriDataType(0, (unsigned)$2.word.num, (VeriRange *)E($3)), $4.word.array); }
    | "localparam" data_type list_of_param_decls ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeParamDecl(VERI_LOCALPARAM, DT($2), $3.word.array); }
    | "localparam" hier_ref opt_dimensions list_of_param_decls ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeParamDecl(VERI_LOCALPARAM, new VeriTypeRef((VeriName *)E($2), 0, (VeriRange *)E($3)), $4.word.array); }
    | "localparam" hier_ref parameter_value_assignment list_of_param_decls ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeParamDecl(VERI_LOCALPARAM, veri_yacc::MakeNamedType(E($2), $3.word.array, nullptr), $4.word.array); }
    | "localparam" "type" list_of_type_assignments ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeParamDecl(VERI_LOCALPARAM, new VeriDataType(VERI_TYPE), $3.word.array); }
    ;

list_of_param_decls
    : plain_list_of_param_decls
    | real_attr_inst plain_list_of_param_decls { veri_yacc::DeleteAttributeInstances($1.word.array); $$ = $2; }
    ;

plain_list_of_param_decls
    : param_port_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOfNonNull($1.word.node); veri_yacc::AddCommentsAfter($1.word.node, veri_yacc::TakeComments(), &@1); }
    | plain_list_of_param_decls "," opt_comment param_port_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array, $4.word.node); veri_yacc::AddCommentsBefore($4.word.node, $3.word.array); }
    ;

param_decl
    : hier_ref decl_init mintypmax_expr { veri_yacc::_resolve_references = 1; $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareParamId((VeriName *)E($1), nullptr, E($3)); }
    | hier_ref dimensions decl_init mintypmax_expr param_value_range_list { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareParamWithRanges(E($1), &$2, E($4), $5.word.array); }
    | hier_ref decl_init mintypmax_expr param_value_range_list { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareParamWithRanges(E($1), nullptr, E($3), $4.word.array); }
    | hier_ref dimensions decl_init mintypmax_expr { veri_yacc::_resolve_references = 1; $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareParamId((VeriName *)E($1), UNPACKED($2), E($4)); }
    | hier_ref decl_init "$" { veri_yacc::_resolve_references = 1; $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareParamId((VeriName *)E($1), nullptr, new VeriDollar()); }
    | hier_ref decl_init data_type_without_type_ref { veri_yacc::_resolve_references = 1; $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareParamId((VeriName *)E($1), nullptr, E($3)); }
    | hier_ref decl_init hier_ref parameter_value_assignment { veri_yacc::_resolve_references = 1; $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareParamId((VeriName *)E($1), nullptr, veri_yacc::MakeNamedType(E($3), $4.word.array, nullptr)); }
    ;

param_port_decl
    : param_decl
    | hier_ref { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareParamId((VeriName *)E($1), nullptr, nullptr); }
    | hier_ref dimensions { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareParamId((VeriName *)E($1), UNPACKED($2), nullptr); }
    ;

io_decl
    : plain_io_decl { $$ = $1; veri_yacc::_in_ref_port = 0; }
    ;

plain_io_decl
    : plain_direction opt_var port_type_opt list_of_io_decl_ids ";" { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl((unsigned)$1.word.num, DT($3), $4.word.array); if ($2.word.num) ITEM($$)->SetQualifier(VERI_VAR); }
    | plain_direction opt_var port_type_opt hier_ref ams_port_type opt_signing opt_dimensions list_of_io_decl_ids ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAmsIoDecl((unsigned)$1.word.num, (unsigned)$2.word.num, DT($3), E($4), (unsigned)$5.word.num, (unsigned)$6.word.num, RANGE($7), $8.word.array); }
    | plain_direction opt_var port_type_opt hier_ref opt_dimensions list_of_io_decl_ids ";" { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl((unsigned)$1.word.num, veri_yacc::CombineNetAndDataType(DT($3), new VeriTypeRef((VeriName *)E($4), 0, (VeriRange *)E($5))), $6.word.array); if ($2.word.num) ITEM($$)->SetQualifier(VERI_VAR); }
    | plain_direction opt_var port_type_opt hier_ref class_parameter_value_assignment list_of_io_decl_ids ";" { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl((unsigned)$1.word.num, veri_yacc::CombineNetAndDataType(DT($3), veri_yacc::MakeNamedType(E($4), $5.word.array, nullptr)), $6.word.array); if ($2.word.num) ITEM($$)->SetQualifier(VERI_VAR); }
    | plain_direction "virtual" "interface" hier_ref list_of_io_decl_ids ";" { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl((unsigned)$1.word.num, veri_yacc::MakeVirtualType(E($4), nullptr, nullptr), $5.word.array); }
    | plain_direction "virtual" "interface" hier_ref class_parameter_value_assignment opt_dot_name list_of_io_decl_ids ";" { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl((unsigned)$1.word.num, veri_yacc::MakeVirtualType(E($4), $5.word.array, E($6)), $7.word.array); }
    | plain_direction "virtual" hier_ref list_of_io_decl_ids ";" { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl((unsigned)$1.word.num, veri_yacc::MakeVirtualType(E($3), nullptr, nullptr), $4.word.array); }
    | plain_direction "virtual" hier_ref class_parameter_value_assignment opt_dot_name list_of_io_decl_ids ";" { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl((unsigned)$1.word.num, veri_yacc::MakeVirtualType(E($3), $4.word.array, E($5)), $6.word.array); }
    ;

port_type_opt
    : %empty { $$ = VeriParseValue(); }
    | port_type
    ;

port_type
    : signing opt_dimensions { $$ = VeriParseValue(); $$.word.node = new VeriDataType(0, (unsigned)$1.word.num, (VeriRange *)E($2)); }
    | dimensions { $$ = VeriParseValue(); $$.word.node = new VeriDataType(0, 0, RANGE($1)); }
    | data_type
    | net_type opt_signing opt_dimensions { $$ = VeriParseValue(); $$.word.node = new VeriDataType((unsigned)$1.word.num, (unsigned)$2.word.num, (VeriRange *)E($3)); }
    | net_type data_type { $$ = VeriParseValue(); $$.word.node = new VeriNetDataType((unsigned)$1.word.num, DT($2)); }
    ;

tf_port_type
    : signing opt_dimensions { $$ = VeriParseValue(); $$.word.node = new VeriDataType(0, (unsigned)$1.word.num, (VeriRange *)E($2)); }
    | dimensions { $$ = VeriParseValue(); $$.word.node = new VeriDataType(0, 0, RANGE($1)); }
    | data_type
    ;

tf_port_direction
    : direction { $$ = $1; veri_yacc::_in_ref_port = ($1.word.num == VERI_REF || $1.word.num == VERI_CONST) ? 1 : 0; }
    ;

plain_direction
    : direction { $$ = $1; veri_yacc::_io_direction = (unsigned)$1.word.num; veri_yacc::_in_ref_port = ($1.word.num == VERI_REF || $1.word.num == VERI_CONST) ? 1 : 0; }
    ;

direction
    : "input"
    | "output"
    | "inout"
    | "ref"
    | "const " "ref" { $$ = $1; }
    ;

list_of_io_decl_ids
    : list_of_port_ids { $$ = $1; veri_yacc::_io_direction = 0; }
    | real_attr_inst list_of_port_ids { veri_yacc::DeleteAttributeInstances($1.word.array); $$ = $2; veri_yacc::_io_direction = 0; }
    ;

list_of_port_ids
    : port_identifier { $$ = VeriParseValue(); if ($1.word.node && veri_yacc::_io_direction) ID($1)->SetDir(veri_yacc::_io_direction); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | list_of_port_ids "," port_identifier { $$ = VeriParseValue(); if ($3.word.node && veri_yacc::_io_direction) ID($3)->SetDir(veri_yacc::_io_direction); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    ;

ansi_port_identifier
    : port_identifier
    | "." "<identifier>" "(" opt_expr ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareVariable(new VeriNamedPort($2.word.str, E($4)), nullptr, 1, nullptr); }
    ;

port_identifier
    : hier_ref opt_comment { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclarePortFromName((VeriName *)E($1), nullptr, nullptr); veri_yacc::AddDeclaredIdComments($$.word.node, $2.word.array, &@1, nullptr); }
    | hier_ref opt_comment "=" expr_or_tagged_id_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclarePortFromName((VeriName *)E($1), nullptr, E($4)); veri_yacc::AddDeclaredIdComments($$.word.node, $2.word.array, &@1, nullptr); }
    | hier_ref wildcard_dimensions opt_comment { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclarePortFromName((VeriName *)E($1), UNPACKED($2), nullptr); veri_yacc::AddDeclaredIdComments($$.word.node, $3.word.array, &@1, &@2); }
    | hier_ref wildcard_dimensions opt_comment "=" expr_or_tagged_id_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclarePortFromName((VeriName *)E($1), UNPACKED($2), E($5)); veri_yacc::AddDeclaredIdComments($$.word.node, $3.word.array, &@1, &@2); }
    ;

/* ==== Data types ==== */

data_type
    : data_type_without_type_ref
    | type_reference
    ;

data_type_without_type_ref
    : simple_type opt_signing opt_dimensions { $$ = VeriParseValue(); $$.word.node = new VeriDataType((unsigned)$1.word.num, (unsigned)$2.word.num, (VeriRange *)E($3)); }
    | "event" { $$ = VeriParseValue(); $$.word.node = new VeriDataType(VERI_EVENT); }
    | struct_union
    | enum_type
    | "chandle" { $$ = VeriParseValue(); $$.word.node = new VeriDataType(VERI_CHANDLE); }
    | "string" { $$ = VeriParseValue(); $$.word.node = new VeriDataType(VERI_STRING); }
    ;

struct_union
    : "struct" "packed" opt_signing { $1.second = veri_yacc::OpenStructUnionScope(); } "{" struct_union_member_list "}" opt_dimensions { veri_yacc::ClaimMemberComments($6.word.array, &@5, &@6, &@7); void *region = $1.second; $1.second = nullptr; $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeStructUnion(region, VERI_STRUCT, 0, 1, (unsigned)$3.word.num, $6.word.array, (VeriRange *)E($8)); }
    | "union " opt_tagged "packed" opt_signing { $1.second = veri_yacc::OpenStructUnionScope(); } "{" struct_union_member_list "}" opt_dimensions { veri_yacc::ClaimMemberComments($7.word.array, &@6, &@7, &@8); void *region = $1.second; $1.second = nullptr; $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeStructUnion(region, VERI_UNION, (unsigned)$2.word.num, 1, (unsigned)$4.word.num, $7.word.array, (VeriRange *)E($9)); }
    | "struct" opt_signing { $1.second = veri_yacc::OpenStructUnionScope(); } "{" struct_union_member_list "}" opt_dimensions { veri_yacc::ClaimMemberComments($5.word.array, &@4, &@5, &@6); void *region = $1.second; $1.second = nullptr; $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeStructUnion(region, VERI_STRUCT, 0, 0, (unsigned)$2.word.num, $5.word.array, (VeriRange *)E($7)); }
    | "union " opt_tagged opt_signing { $1.second = veri_yacc::OpenStructUnionScope(); } "{" struct_union_member_list "}" opt_dimensions { veri_yacc::ClaimMemberComments($6.word.array, &@5, &@6, &@7); void *region = $1.second; $1.second = nullptr; $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeStructUnion(region, VERI_UNION, (unsigned)$2.word.num, 0, (unsigned)$3.word.num, $6.word.array, (VeriRange *)E($8)); }
    ;

enum_type
    : "enum" "{" enum_decl_list "}" opt_pkd_dims { veri_yacc::ClaimListComments($3.word.array, &@2, &@3, &@4); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeEnum(0, 0, 0, nullptr, nullptr, $3.word.array, (VeriRange *)E($5)); }
    | "enum" simple_type opt_signing opt_dimensions "{" enum_decl_list "}" opt_pkd_dims { veri_yacc::ClaimListComments($6.word.array, &@5, &@6, &@7); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeEnum(1, (unsigned)$2.word.num, (unsigned)$3.word.num, (VeriRange *)E($4), nullptr, $6.word.array, (VeriRange *)E($8)); }
    | "enum" dimensions "{" enum_decl_list "}" opt_pkd_dims { veri_yacc::ClaimListComments($4.word.array, &@3, &@4, &@5); $$ = VeriParseValue(); VeriRange *base = RANGE($2); $$.word.node = veri_yacc::MakeEnum(2, 0, 0, base, nullptr, $4.word.array, (VeriRange *)E($6)); }
    | "enum" hier_ref opt_dimensions "{" enum_decl_list "}" opt_pkd_dims { veri_yacc::ClaimListComments($5.word.array, &@4, &@5, &@6); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeEnum(3, 0, 0, (VeriRange *)E($3), E($2), $5.word.array, (VeriRange *)E($7)); }
    | "enum" signing opt_dimensions "{" enum_decl_list "}" opt_pkd_dims { veri_yacc::ClaimListComments($5.word.array, &@4, &@5, &@6); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeEnum(4, 0, (unsigned)$2.word.num, (VeriRange *)E($3), nullptr, $5.word.array, (VeriRange *)E($7)); }
    ;

data_type_or_void
    : data_type
    | "void" { $$ = VeriParseValue(); $$.word.node = new VeriDataType(VERI_VOID); }
    ;

type_reference
    : "type" "(" expr ")" { $$ = VeriParseValue(); $$.word.node = new VeriTypeOperator(E($3)); }
    | "type" "(" data_type_without_type_ref ")" { $$ = VeriParseValue(); $$.word.node = new VeriTypeOperator(E($3)); }
    | "type" "(" hier_ref parameter_value_assignment ")" { $$ = VeriParseValue(); $$.word.node = new VeriTypeOperator(veri_yacc::MakeNamedType(E($3), $4.word.array, nullptr)); }
    | "type" "(" "virtual" hier_ref class_parameter_value_assignment opt_dot_name ")" { $$ = VeriParseValue(); $$.word.node = new VeriTypeOperator(veri_yacc::MakeVirtualType(E($4), $5.word.array, E($6))); }
    | "type" "(" "virtual" "interface" hier_ref class_parameter_value_assignment opt_dot_name ")" { $$ = VeriParseValue(); $$.word.node = new VeriTypeOperator(veri_yacc::MakeVirtualType(E($5), $6.word.array, E($7))); }
    | "type" "(" "virtual" "interface" hier_ref ")" { $$ = VeriParseValue(); $$.word.node = new VeriTypeOperator(veri_yacc::MakeVirtualType(E($5), nullptr, nullptr)); }
    | "type" "(" "virtual" hier_ref ")" { $$ = VeriParseValue(); $$.word.node = new VeriTypeOperator(veri_yacc::MakeVirtualType(E($4), nullptr, nullptr)); }
    ;

simple_type
    : "integer"
    | "shortint"
    | "int"
    | "longint"
    | "byte"
    | "char" { $$ = $1; VeriTreeNode here; here.Warning("illegal use of char as keyword"); }
    | "reg"
    | "logic"
    | "bit"
    | "time"
    | "real"
    | "realtime"
    | "shortreal"
    ;

named_type
    : id_ref
    | named_type "::" "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeScopeName(E($1), $3.word.str, nullptr); }
    | named_type "#" "(" list_of_param_assignments ")" "::" "<identifier>" { $$ = VeriParseValue(); $$.word.node = new VeriScopeName(veri_yacc::MakeParameterizedName(E($1), veri_yacc::SpecializationValues($4.word.array), nullptr), $7.word.str, nullptr); }
    | "$unit" "::" "<identifier>" { $$ = VeriParseValue(); $$.word.node = new VeriScopeName((VeriName *)veri_yacc::MakeKeywordName(VERI_DOLLAR_UNIT), $3.word.str, nullptr); if (veri_yacc::_in_package) $$.word.node->Error("references to the %s are not allowed in packages", "compilation unit"); }
    ;

opt_tagged
    : %empty { $$ = VeriParseValue(); }
    | "tagged"
    ;

casting_type
    : simple_type { $$ = VeriParseValue(); $$.word.node = new VeriDataType((unsigned)$1.word.num); }
    | hier_ref opt_dimensions { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeIndexedName(E($1), (VeriRange *)E($2)); }
    | number
    | "string" { $$ = VeriParseValue(); $$.word.node = new VeriDataType(VERI_STRING); }
    | "signed" { $$ = VeriParseValue(); $$.word.node = new VeriDataType(0, VERI_SIGNED); }
    | "unsigned" { $$ = VeriParseValue(); $$.word.node = new VeriDataType(0, VERI_UNSIGNED); }
    | "const " { $$ = VeriParseValue(); $$.word.node = new VeriDataType(VERI_CONST); }
    | type_reference
    | multi_concatenation
    | streaming_concatenation
    | casting_type "'" "(" expr ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeCast(E($1), E($4)); }
    | casting_type "'" "{" concat_elements "}" { $$ = VeriParseValue(); $$.word.node = new VeriAssignmentPattern(E($1), $4.word.array); }
    | casting_type "'" "{" expr "{" concat_elements "}" "}" { $$ = VeriParseValue(); $$.word.node = new VeriMultiAssignmentPattern(E($1), E($4), $6.word.array); }
    | "<unsized literal>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeUnsizedLiteral($1.word.str); }
    ;

enum_decl_list
    : enum_identifier { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | enum_decl_list "," enum_identifier { veri_yacc::ClaimListComments($1.word.array, nullptr, &@1, &@2); veri_yacc::ClaimComments($3.word.node, VeriCommentNode::PLACED_BEFORE, &@2, &@3); $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    ;

enum_identifier
    : enum_decl_id opt_range { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeEnumItem(E($1), (VeriRange *)E($2), nullptr); }
    | enum_decl_id opt_range "=" expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeEnumItem(E($1), (VeriRange *)E($2), E($4)); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed enum_identifier */
    ;

opt_range
    : %empty { $$ = VeriParseValue(); }
    | "[" enum_range_expr ":" enum_range_expr "]" { $$ = VeriParseValue(); $$.word.node = new VeriRange(E($2), E($4), 0); }
    | "[" enum_range_expr "]" { $$ = VeriParseValue(); $$.word.node = new VeriRange(E($2), nullptr, VERI_NONE); }
    ;

enum_range_expr
    : number
    | id_ref { $$ = VeriParseValue(); $$.word.node = veri_yacc::EnumRangeName(E($1)); }
    | enum_range_expr "?" enum_range_expr ":" enum_range_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::FoldEnumRange(VERI_QUESTION, E($1), E($3), E($5)); }
    | enum_range_expr "+" enum_range_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::FoldEnumRange(VERI_PLUS, E($1), E($3), nullptr); }
    | enum_range_expr "-" enum_range_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::FoldEnumRange(VERI_MINUS, E($1), E($3), nullptr); }
    | enum_range_expr "*" enum_range_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::FoldEnumRange(VERI_MUL, E($1), E($3), nullptr); }
    | enum_range_expr "/" enum_range_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::FoldEnumRange(VERI_DIV, E($1), E($3), nullptr); }
    ;

struct_union_member_list
    : struct_union_member { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | struct_union_member_list struct_union_member { veri_yacc::ReclaimLeadingComments($2.word.node, &@2, $1.word.array && $1.word.array->Size() ? (VeriTreeNode *)$1.word.array->GetLast() : nullptr, &@1); $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $2.word.node); }
    ;

struct_union_member
    : attr_inst opt_random_qualifier data_type_or_void list_of_variable_ids ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeStructMember($1.word.array, (unsigned)$2.word.num, DT($3), $4.word.array); }
    | attr_inst opt_random_qualifier hier_ref opt_dimensions list_of_variable_ids ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeStructMember($1.word.array, (unsigned)$2.word.num, veri_yacc::MakeNamedType(E($3), nullptr, (VeriRange *)E($4)), $5.word.array); }
    | attr_inst opt_random_qualifier hier_ref parameter_value_assignment list_of_variable_ids ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeStructMember($1.word.array, (unsigned)$2.word.num, veri_yacc::MakeNamedType(E($3), $4.word.array, nullptr), $5.word.array); }
    | attr_inst opt_random_qualifier "virtual" "interface" hier_ref list_of_variable_ids ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeStructMember($1.word.array, (unsigned)$2.word.num, veri_yacc::MakeVirtualType(E($5), nullptr, nullptr), $6.word.array); }
    | attr_inst opt_random_qualifier "virtual" "interface" hier_ref class_parameter_value_assignment opt_dot_name list_of_variable_ids ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeStructMember($1.word.array, (unsigned)$2.word.num, veri_yacc::MakeVirtualType(E($5), $6.word.array, E($7)), $8.word.array); }
    | attr_inst opt_random_qualifier "virtual" hier_ref list_of_variable_ids ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeStructMember($1.word.array, (unsigned)$2.word.num, veri_yacc::MakeVirtualType(E($4), nullptr, nullptr), $5.word.array); }
    | attr_inst opt_random_qualifier "virtual" hier_ref class_parameter_value_assignment opt_dot_name list_of_variable_ids ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeStructMember($1.word.array, (unsigned)$2.word.num, veri_yacc::MakeVirtualType(E($4), $5.word.array, E($6)), $7.word.array); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed struct_union_member */
    ;

opt_random_qualifier
    : %empty { $$ = VeriParseValue(); }
    | "rand"
    | "randc"
    ;

/* ==== Type declarations and type parameter assignments ==== */

type_decl
    : "typedef" forward_type_identifier ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTypedef(nullptr, ID($2), 0); }
    | "typedef" "class" forward_type_identifier ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTypedef(nullptr, ID($3), VERI_CLASS); }
    | "typedef" "interface" "class" forward_type_identifier ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTypedef(nullptr, ID($4), VERI_INTERFACE); }
    | "typedef" "enum" forward_type_identifier ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTypedef(nullptr, ID($3), VERI_ENUM); }
    | "typedef" "struct" forward_type_identifier ";" { (void)$2; $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTypedef(nullptr, ID($3), VERI_STRUCT); }
    | "typedef" "union " forward_type_identifier ";" { (void)$2; $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTypedef(nullptr, ID($3), VERI_UNION); }
    | "typedef" "covergroup" forward_type_identifier ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTypedef(nullptr, ID($3), VERI_COVERGROUP); }
    | "typedef" data_type type_identifier ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTypedef(DT($2), ID($3), 0); }
    | "typedef" "class" "<identifier>" type_identifier ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTypedef(new VeriTypeRef($3.word.str, 0, nullptr), ID($4), VERI_CLASS); }
    | "typedef" hier_ref opt_dimensions type_identifier ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTypedef(veri_yacc::MakeNamedType(E($2), nullptr, (VeriRange *)E($3)), ID($4), 0); }
    | "typedef" hier_ref parameter_value_assignment type_identifier ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTypedef(veri_yacc::MakeNamedType(E($2), $3.word.array, nullptr), ID($4), 0); }
    | "typedef" "virtual" "interface" hier_ref type_identifier ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTypedef(veri_yacc::MakeVirtualType(E($4), nullptr, nullptr), ID($5), 0); }
    | "typedef" "virtual" "interface" hier_ref class_parameter_value_assignment opt_dot_name type_identifier ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTypedef(veri_yacc::MakeVirtualType(E($4), $5.word.array, E($6)), ID($7), 0); }
    | "typedef" "virtual" hier_ref type_identifier ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTypedef(veri_yacc::MakeVirtualType(E($3), nullptr, nullptr), ID($4), 0); }
    | "typedef" "virtual" hier_ref class_parameter_value_assignment opt_dot_name type_identifier ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTypedef(veri_yacc::MakeVirtualType(E($3), $4.word.array, E($5)), ID($6), 0); }
    ;

net_type_decl
    : "nettype" data_type type_identifier ";" { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl(VERI_NETTYPE, DT($2), ID($3)); }
    | "nettype" data_type type_identifier "with" hier_ref ";" { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl(VERI_NETTYPE, DT($2), ID($3), (VeriName *)E($5)); }
    | "nettype" hier_ref type_identifier ";" { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl(VERI_NETTYPE, veri_yacc::MakeNamedType(E($2), nullptr, nullptr), ID($3)); }
    | "nettype" hier_ref type_identifier "with" hier_ref ";" { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl(VERI_NETTYPE, veri_yacc::MakeNamedType(E($2), nullptr, nullptr), ID($3), (VeriName *)E($5)); }
    ;

forward_type_identifier
    : hier_ref { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareTypeId((VeriName *)E($1), nullptr); }
    ;

type_identifier
    : hier_ref { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareTypeId((VeriName *)E($1), nullptr); }
    | hier_ref wildcard_dimensions { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareTypeId((VeriName *)E($1), (VeriRange *)E($2)); }
    ;

list_of_type_assignments
    : type_port_assignment { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | list_of_type_assignments "," type_port_assignment { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    ;

type_assignment
    : "<identifier>" "=" data_type { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareTypeParam($1.word.str, &@1, E($3), 0); }
    | "<identifier>" "=" hier_ref opt_dimensions { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareTypeParam($1.word.str, &@1, veri_yacc::MakeNamedType(E($3), nullptr, (VeriRange *)E($4)), 0); }
    | "<identifier>" "=" hier_ref parameter_value_assignment { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareTypeParam($1.word.str, &@1, veri_yacc::MakeNamedType(E($3), $4.word.array, nullptr), 0); }
    | "<identifier>" "=" system_function_call { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareTypeParam($1.word.str, &@1, E($3), 1); }
    | "<identifier>" "=" "virtual" hier_ref { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareTypeParam($1.word.str, &@1, veri_yacc::MakeVirtualType(E($4), nullptr, nullptr), 0); }
    | "<identifier>" "=" "virtual" "interface" hier_ref { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareTypeParam($1.word.str, &@1, veri_yacc::MakeVirtualType(E($5), nullptr, nullptr), 0); }
    | "<identifier>" "=" "virtual" hier_ref class_parameter_value_assignment opt_dot_name { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareTypeParam($1.word.str, &@1, veri_yacc::MakeVirtualType(E($4), $5.word.array, E($6)), 0); }
    | "<identifier>" "=" "virtual" "interface" hier_ref class_parameter_value_assignment opt_dot_name { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareTypeParam($1.word.str, &@1, veri_yacc::MakeVirtualType(E($5), $6.word.array, E($7)), 0); }
    ;

type_port_assignment
    : type_assignment
    | "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareTypeParam($1.word.str, nullptr, nullptr, 0); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed type_port_assignment */
    ;

/* ==== Dimensions, ranges, net types, strengths, delays and identifier lists ==== */

list_of_defparam_assignments
    : defparam_assignment { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOfNonNull($1.word.node); }
    | list_of_defparam_assignments "," defparam_assignment { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array, $3.word.node); }
    ;

defparam_assignment
    : hier_ref "=" mintypmax_expr { $$ = VeriParseValue(); $$.word.node = new VeriDefParamAssign((VeriName *)E($1), E($3)); }
    | hier_ref range "=" expr { $$ = VeriParseValue(); $$.word.node = new VeriDefParamAssign(new VeriIndexedId((VeriName *)E($1), E($2)), E($4)); }
    | hier_ref "=" "$" { $$ = VeriParseValue(); $$.word.node = new VeriDefParamAssign((VeriName *)E($1), new VeriDollar()); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed defparam_assignment */
    ;

list_of_variable_ids
    : plain_list_of_variable_ids
    | real_attr_inst plain_list_of_variable_ids { veri_yacc::DeleteAttributeInstances($1.word.array); $$ = $2; }
    ;

plain_list_of_variable_ids
    : variable_identifier { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | plain_list_of_variable_ids "," variable_identifier { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    ;

decl_init
    : "=" { $$ = $1; veri_yacc::_resolve_references = 0; }
    ;

variable_identifier
    : hier_ref opt_comment { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareDataId(E($1), nullptr, nullptr); veri_yacc::AddDeclaredIdComments($$.word.node, $2.word.array, &@1, nullptr); }
    | hier_ref opt_comment decl_init expr_or_tagged_id_expr { veri_yacc::_resolve_references = 1; $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareDataId(E($1), nullptr, E($4)); veri_yacc::AddDeclaredIdComments($$.word.node, $2.word.array, &@1, nullptr); }
    | hier_ref wildcard_dimensions opt_comment { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareDataId(E($1), UNPACKED($2), nullptr); veri_yacc::AddDeclaredIdComments($$.word.node, $3.word.array, &@1, &@2); }
    | hier_ref wildcard_dimensions opt_comment decl_init expr_or_tagged_id_expr { veri_yacc::_resolve_references = 1; $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareDataId(E($1), UNPACKED($2), E($5)); veri_yacc::AddDeclaredIdComments($$.word.node, $3.word.array, &@1, &@2); }
    | hier_ref opt_comment decl_init new_expr { veri_yacc::_resolve_references = 1; $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareDataId(E($1), nullptr, E($4)); veri_yacc::AddDeclaredIdComments($$.word.node, $2.word.array, &@1, nullptr); }
    | hier_ref wildcard_dimensions opt_comment decl_init new_expr { veri_yacc::_resolve_references = 1; $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareDataId(E($1), UNPACKED($2), E($5)); veri_yacc::AddDeclaredIdComments($$.word.node, $3.word.array, &@1, &@2); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed variable_identifier */
    ;

list_of_genvar_ids
    : genvar_decl_id { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | list_of_genvar_ids "," genvar_decl_id { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed list_of_genvar_ids */
    ;

dimensions
    : dimension
    | dimension dimensions { $$ = $1; if ($1.word.node) ((VeriRange *)$1.word.node)->Append((VeriRange *)$2.word.node); else $$.word.node = $2.word.node; if (!$$.second) $$.second = $2.second; else if ($2.second) veri_yacc::DropLoopVariables($2.second); }
    ;

opt_dimensions
    : %empty { $$ = VeriParseValue(); }
    | dimensions
    ;

wildcard_dimensions
    : dimension
    | dimension wildcard_dimensions { $$ = $1; if ($1.word.node) ((VeriRange *)$1.word.node)->Append((VeriRange *)$2.word.node); else $$.word.node = $2.word.node; }
    | wildcard_dimension
    | wildcard_dimension wildcard_dimensions { $$ = $1; if ($1.word.node) ((VeriRange *)$1.word.node)->Append((VeriRange *)$2.word.node); else $$.word.node = $2.word.node; }
    ;

wildcard_dimension
    : "[* " "]" { $$ = VeriParseValue(); $$.word.node = new VeriRange(nullptr, nullptr, VERI_MUL); }
    | "[*]" { $$ = VeriParseValue(); $$.word.node = new VeriRange(nullptr, nullptr, VERI_MUL); }
    | "[" "*" "]" { $$ = VeriParseValue(); $$.word.node = new VeriRange(nullptr, nullptr, VERI_MUL); }
    ;

dimension
    : "[" expr ":" expr "]" { $$ = VeriParseValue(); $$.word.node = new VeriRange(E($2), E($4)); }
    | "[" expr "+:" expr "]" { $$ = VeriParseValue(); $$.word.node = new VeriRange(E($2), E($4), VERI_PARTSELECT_UP); }
    | "[" expr "-:" expr "]" { $$ = VeriParseValue(); $$.word.node = new VeriRange(E($2), E($4), VERI_PARTSELECT_DOWN); }
    | "[" expr "]" { $$ = VeriParseValue(); $$.word.node = new VeriRange(E($2), nullptr); }
    | "[" bound_expr "]" { $$ = VeriParseValue(); $$.word.node = new VeriRange(E($2), nullptr); }
    | "[" bound_expr ":" expr "]" { $$ = VeriParseValue(); $$.word.node = new VeriRange(E($2), E($4)); }
    | "[" expr ":" bound_expr "]" { $$ = VeriParseValue(); $$.word.node = new VeriRange(E($2), E($4)); }
    | "[" bound_expr ":" bound_expr "]" { $$ = VeriParseValue(); $$.word.node = new VeriRange(E($2), E($4)); }
    | "[" "]" { $$ = VeriParseValue(); $$.word.node = new VeriRange(nullptr, nullptr, VERI_NONE); }
    | "[" hier_ref parameter_value_assignment "]" { $$ = VeriParseValue(); $$.word.node = new VeriRange(veri_yacc::MakeParameterizedName(E($2), $3.word.array, nullptr), nullptr, VERI_NONE); }
    | "[" data_type_without_type_ref "]" { $$ = VeriParseValue(); $$.word.node = new VeriRange(nullptr, E($2), VERI_NONE); }
    | "[" expr "," loop_variables "]" { $$ = VeriParseValue(); $$.second = veri_yacc::MakeLoopVariableList(E($2), $4.word.array); }
    | "[" "," loop_variables "]" { $$ = VeriParseValue(); $$.second = veri_yacc::MakeLoopVariableList(nullptr, $3.word.array); }
    | indexed_range_with_spaces
    ;

opt_pkd_dims
    : %empty { $$ = VeriParseValue(); }
    | pkd_dims
    ;

pkd_dims
    : pkd_dim
    | pkd_dim pkd_dims { $$ = $1; if ($1.word.node) ((VeriRange *)$1.word.node)->Append((VeriRange *)$2.word.node); else $$.word.node = $2.word.node; }
    ;

pkd_dim
    : "[" expr ":" expr "]" { $$ = VeriParseValue(); $$.word.node = new VeriRange(E($2), E($4)); }
    | "[" "]" { $$ = VeriParseValue(); $$.word.node = new VeriRange(nullptr, nullptr, VERI_NONE); }
    ;

operator
    : "+"
    | "-"
    ;

bound_expr
    : "$" { $$ = VeriParseValue(); $$.word.node = new VeriDollar(); }
    | "$" operator attr_inst expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(new VeriDollar(), (unsigned)$2.word.num, $3.word.array, E($4)); }
    | "(" bound_expr ")" { $$ = $2; }
    ;

indexed_range_with_spaces
    : "[" expr "+" ":" expr "]" { $$ = VeriParseValue(); $$.word.node = new VeriRange(E($2), E($5), VERI_PARTSELECT_UP); $$.word.node->Warning("indexed range expression contains whitespace between %s and :", "+"); }
    | "[" expr "-" ":" expr "]" { $$ = VeriParseValue(); $$.word.node = new VeriRange(E($2), E($5), VERI_PARTSELECT_DOWN); $$.word.node->Warning("indexed range expression contains whitespace between %s and :", "-"); }
    | "[" expr "+" "$" "]" { $$ = VeriParseValue(); $$.word.node = new VeriRange(new VeriBinaryOperator(VERI_PLUS, E($2), new VeriDollar()), nullptr, VERI_NONE); }
    | "[" expr "-" "$" "]" { $$ = VeriParseValue(); $$.word.node = new VeriRange(new VeriBinaryOperator(VERI_MINUS, E($2), new VeriDollar()), nullptr, VERI_NONE); }
    ;

range
    : "[" expr ":" expr "]" { $$ = VeriParseValue(); $$.word.node = new VeriRange(E($2), E($4)); }
    | "[" expr "+:" expr "]" { $$ = VeriParseValue(); $$.word.node = new VeriRange(E($2), E($4), VERI_PARTSELECT_UP); }
    | "[" expr "-:" expr "]" { $$ = VeriParseValue(); $$.word.node = new VeriRange(E($2), E($4), VERI_PARTSELECT_DOWN); }
    | indexed_range_with_spaces
    ;

index
    : "[" expr "]" { $$ = VeriParseValue(); $$.word.node = new VeriRange(E($2), nullptr); }
    ;

opt_index_or_range
    : %empty { $$ = VeriParseValue(); }
    | index
    | range
    ;

net_type
    : "wire"
    | "tri"
    | "tri1"
    | "supply0"
    | "wand"
    | "triand"
    | "trior"
    | "tri0"
    | "supply1"
    | "wor"
    | "trireg"
    | "uwire"
    | "wreal"
    | "ground"
    | "interconnect"
    ;

opt_vec_scal
    : %empty { $$ = VeriParseValue(); }
    | vec_scal
    ;

vec_scal
    : "vectored"
    | "scalared"
    ;

signing
    : "signed"
    | "unsigned"
    ;

opt_signing
    : %empty { $$ = VeriParseValue(); }
    | signing
    ;

opt_lifetime
    : %empty { $$ = VeriParseValue(); }
    | lifetime
    ;

lifetime
    : "automatic"
    | "static"
    ;

opt_delay
    : %empty { $$ = VeriParseValue(); }
    | delay
    ;

delay
    : "#" delay_value { $$ = VeriParseValue(); $$.word.array = veri_yacc::DelayList($2.word.node); }
    | "#" "(" list_of_param_assignments ")" { $$ = VeriParseValue(); $$.word.array = $3.word.array; }
    ;

opt_strength
    : %empty { $$ = VeriParseValue(); }
    | strength
    ;

strength
    : "(" drive_strength0 "," drive_strength1 ")" { $$ = VeriParseValue(); $$.word.node = new VeriStrength((unsigned)$2.word.num, (unsigned)$4.word.num); }
    | "(" drive_strength1 "," drive_strength0 ")" { $$ = VeriParseValue(); $$.word.node = new VeriStrength((unsigned)$2.word.num, (unsigned)$4.word.num); }
    | "(" drive_strength0 "," "highz1" ")" { $$ = VeriParseValue(); $$.word.node = new VeriStrength((unsigned)$2.word.num, VERI_HIGHZ1); }
    | "(" drive_strength1 "," "highz0" ")" { $$ = VeriParseValue(); $$.word.node = new VeriStrength((unsigned)$2.word.num, VERI_HIGHZ0); }
    | "(" "highz1" "," drive_strength0 ")" { $$ = VeriParseValue(); $$.word.node = new VeriStrength(VERI_HIGHZ1, (unsigned)$4.word.num); }
    | "(" "highz0" "," drive_strength1 ")" { $$ = VeriParseValue(); $$.word.node = new VeriStrength(VERI_HIGHZ0, (unsigned)$4.word.num); }
    | "(" drive_val ")" { $$ = VeriParseValue(); $$.word.node = new VeriStrength((unsigned)$2.word.num, 0); }
    | "(" charge_val ")" { $$ = VeriParseValue(); $$.word.node = new VeriStrength((unsigned)$2.word.num, 0); }
    ;

drive_strength0
    : "supply0"
    | "strong0"
    | "pull0"
    | "weak0"
    ;

drive_strength1
    : "supply1"
    | "strong1"
    | "pull1"
    | "weak1"
    ;

drive_val
    : drive_strength0
    | drive_strength1
    | "highz1"
    | "highz0"
    ;

charge_val
    : "small"
    | "medium"
    | "large"
    ;

list_of_net_ids
    : plain_list_of_net_ids
    | real_attr_inst plain_list_of_net_ids { veri_yacc::DeleteAttributeInstances($1.word.array); $$ = $2; }
    ;

plain_list_of_net_ids
    : net_identifier { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | plain_list_of_net_ids "," net_identifier { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    ;

net_identifier
    : named_type opt_comment { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareDataId(E($1), nullptr, nullptr); veri_yacc::AddDeclaredIdComments($$.word.node, $2.word.array, &@1, nullptr); }
    | named_type dimensions opt_comment { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareDataId(E($1), UNPACKED($2), nullptr); veri_yacc::AddDeclaredIdComments($$.word.node, $3.word.array, &@1, &@2); }
    | named_type opt_comment decl_init expr_or_tagged_id_expr { veri_yacc::_resolve_references = 1; $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareDataId(E($1), nullptr, E($4)); veri_yacc::AddDeclaredIdComments($$.word.node, $2.word.array, &@1, nullptr); }
    | named_type dimensions opt_comment decl_init expr_or_tagged_id_expr { veri_yacc::_resolve_references = 1; $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareDataId(E($1), UNPACKED($2), E($5)); veri_yacc::AddDeclaredIdComments($$.word.node, $3.word.array, &@1, &@2); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed net_identifier */
    ;

/* ==== Functions and tasks ==== */

extended_function_decl
    : lifetime function_decl { $$ = VeriParseValue(); $$.word.node = veri_yacc::ApplyLifetime((unsigned)$1.word.num, ITEM($2)); }
    ;

extended_task_decl
    : lifetime task_decl { $$ = VeriParseValue(); $$.word.node = veri_yacc::ApplyLifetime((unsigned)$1.word.num, ITEM($2)); }
    ;

function_decl
    : "function" opt_lifetime opt_signing function_decl_id opt_pragma { $5.second = veri_yacc::BeginSubprogram(E($4), 0); } opt_tf_port_decl_list ";" opt_pragma function_item_decls opt_statements_or_null "endfunction" { $$ = VeriParseValue(); $$.word.node = veri_yacc::EndFunctionDecl($5.second, (unsigned)$2.word.num, (unsigned)$3.word.num, 0, veri_yacc::MakeReturnType((unsigned)$3.word.num, nullptr), E($4), $5.word.map, $7.word.array, $9.word.map, $10.word.array, $11.word.array); $5.second = nullptr; }
    | "function" opt_lifetime opt_signing dimensions function_decl_id opt_pragma { $6.second = veri_yacc::BeginSubprogram(E($5), 0); } opt_tf_port_decl_list ";" opt_pragma function_item_decls opt_statements_or_null "endfunction" { $$ = VeriParseValue(); $$.word.node = veri_yacc::EndFunctionDecl($6.second, (unsigned)$2.word.num, (unsigned)$3.word.num, 0, veri_yacc::MakeReturnType((unsigned)$3.word.num, RANGE($4)), E($5), $6.word.map, $8.word.array, $10.word.map, $11.word.array, $12.word.array); $6.second = nullptr; }
    | "function" opt_lifetime opt_signing data_type_or_void function_decl_id opt_pragma { $6.second = veri_yacc::BeginSubprogram(E($5), 0); } opt_tf_port_decl_list ";" opt_pragma function_item_decls opt_statements_or_null "endfunction" { $$ = VeriParseValue(); $$.word.node = veri_yacc::EndFunctionDecl($6.second, (unsigned)$2.word.num, (unsigned)$3.word.num, 1, DT($4), E($5), $6.word.map, $8.word.array, $10.word.map, $11.word.array, $12.word.array); $6.second = nullptr; }
    | "function" opt_lifetime opt_signing hier_ref opt_dimensions function_decl_id opt_pragma { $7.second = veri_yacc::BeginSubprogram(E($6), 0); } opt_tf_port_decl_list ";" opt_pragma function_item_decls opt_statements_or_null "endfunction" { $$ = VeriParseValue(); $$.word.node = veri_yacc::EndFunctionDecl($7.second, (unsigned)$2.word.num, (unsigned)$3.word.num, 2, veri_yacc::MakeNamedType(E($4), nullptr, 0, (VeriRange *)E($5), 0), E($6), $7.word.map, $9.word.array, $11.word.map, $12.word.array, $13.word.array); $7.second = nullptr; }
    | "function" opt_lifetime opt_signing hier_ref parameter_value_assignment function_decl_id opt_pragma { $7.second = veri_yacc::BeginSubprogram(E($6), 0); } opt_tf_port_decl_list ";" opt_pragma function_item_decls opt_statements_or_null "endfunction" { $$ = VeriParseValue(); $$.word.node = veri_yacc::EndFunctionDecl($7.second, (unsigned)$2.word.num, (unsigned)$3.word.num, 2, veri_yacc::MakeNamedType(E($4), $5.word.array, (unsigned)$3.word.num, nullptr, 0), E($6), $7.word.map, $9.word.array, $11.word.map, $12.word.array, $13.word.array); $7.second = nullptr; }
    | "function" opt_lifetime opt_signing virtual_interface hier_ref opt_dimensions function_decl_id opt_pragma { $8.second = veri_yacc::BeginSubprogram(E($7), 0); } opt_tf_port_decl_list ";" opt_pragma function_item_decls opt_statements_or_null "endfunction" { $$ = VeriParseValue(); $$.word.node = veri_yacc::EndFunctionDecl($8.second, (unsigned)$2.word.num, (unsigned)$3.word.num, 2, veri_yacc::MakeNamedType(E($5), nullptr, (unsigned)$3.word.num, (VeriRange *)E($6), (unsigned)$4.word.num), E($7), $8.word.map, $10.word.array, $12.word.map, $13.word.array, $14.word.array); $8.second = nullptr; }
    | "function" opt_lifetime opt_signing virtual_interface hier_ref parameter_value_assignment function_decl_id opt_pragma { $8.second = veri_yacc::BeginSubprogram(E($7), 0); } opt_tf_port_decl_list ";" opt_pragma function_item_decls opt_statements_or_null "endfunction" { $$ = VeriParseValue(); $$.word.node = veri_yacc::EndFunctionDecl($8.second, (unsigned)$2.word.num, (unsigned)$3.word.num, 2, veri_yacc::MakeNamedType(E($5), $6.word.array, (unsigned)$3.word.num, nullptr, (unsigned)$4.word.num), E($7), $8.word.map, $10.word.array, $12.word.map, $13.word.array, $14.word.array); $8.second = nullptr; }
    ;

virtual_interface
    : "virtual" { $$ = VeriParseValue(); $$.word.num = VERI_VIRTUAL; }
    | "virtual" "interface" { $$ = VeriParseValue(); $$.word.num = VERI_VIRTUAL; }
    ;

task_decl
    : "task" opt_lifetime task_decl_id opt_pragma { $4.second = veri_yacc::BeginSubprogram(E($3), 1); } opt_tf_port_decl_list ";" opt_pragma function_item_decls opt_statements_or_null "endtask" { $$ = VeriParseValue(); $$.word.node = veri_yacc::EndTaskDecl($4.second, (unsigned)$2.word.num, E($3), $4.word.map, $6.word.array, $8.word.map, $9.word.array, $10.word.array); $4.second = nullptr; }
    ;

function_item_decls
    : %empty { $$ = VeriParseValue(); $$.word.array = new Array(2); }
    | function_item_decls function_item_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array ? $1.word.array : new Array(2), $2.word.node); }
    ;

function_item_decl
    : attr_inst pre_comment plain_function_item_decl opt_comment { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeFunctionItemDecl(ITEM($3), $1.word.array, $2.word.array, $4.word.array); }
    ;

plain_function_item_decl
    : plain_block_item_decl
    | io_decl
    ;

/* ==== DPI declarations, subprogram prototypes and labels ==== */

dpi_import_export
    : "import" "<string>" opt_dpi_import_property dpi_function_proto ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeDpiImport(0, $2.word.str, (unsigned)$3.word.num, nullptr, ITEM($4)); }
    | "import" "<string>" opt_dpi_import_property "<identifier>" "=" dpi_function_proto ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeDpiImport(0, $2.word.str, (unsigned)$3.word.num, $4.word.str, ITEM($6)); }
    | "export" "<string>" "function" id_ref ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeDpiExport(0, $2.word.str, nullptr, E($4)); }
    | "export" "<string>" "<identifier>" "=" "function" id_ref ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeDpiExport(0, $2.word.str, $3.word.str, E($6)); }
    | "import" "<string>" opt_dpi_import_property dpi_task_proto ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeDpiImport(1, $2.word.str, (unsigned)$3.word.num, nullptr, ITEM($4)); }
    | "import" "<string>" opt_dpi_import_property "<identifier>" "=" dpi_task_proto ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeDpiImport(1, $2.word.str, (unsigned)$3.word.num, $4.word.str, ITEM($6)); }
    | "export" "<string>" "task" id_ref ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeDpiExport(1, $2.word.str, nullptr, E($4)); }
    | "export" "<string>" "<identifier>" "=" "task" id_ref ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeDpiExport(1, $2.word.str, $3.word.str, E($6)); }
    ;

dpi_function_proto
    : named_function_proto
    ;

dpi_task_proto
    : named_task_proto
    ;

opt_dpi_import_property
    : %empty { $$ = VeriParseValue(); }
    | "context"
    | "pure"
    ;

opt_closing_label
    : %empty { $$ = VeriParseValue(); }
    | ":" "<identifier>" { $$ = VeriParseValue(); $$.word.str = veri_yacc::ClosingLabel($2.word.str); }
    | ":" "new" { $$ = VeriParseValue(); $$.word.str = veri_yacc::ClosingLabel(Strings::dup("new")); }
    ;

statement_label
    : "<identifier>" ":" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareStatementLabel($1.word.str, &$$.second); }
    ;

named_function_proto
    : "function" opt_lifetime opt_signing function_decl_id { $4.second = veri_yacc::BeginPrototype(E($4), 0); } opt_tf_port_decl_list { $$ = VeriParseValue(); $$.word.node = veri_yacc::EndFunctionPrototype($4.second, (unsigned)$2.word.num, veri_yacc::MakeReturnType((unsigned)$3.word.num, nullptr), E($4), $6.word.array); $4.second = nullptr; }
    | "function" opt_lifetime opt_signing dimensions function_decl_id { $5.second = veri_yacc::BeginPrototype(E($5), 0); } opt_tf_port_decl_list { $$ = VeriParseValue(); $$.word.node = veri_yacc::EndFunctionPrototype($5.second, (unsigned)$2.word.num, veri_yacc::MakeReturnType((unsigned)$3.word.num, RANGE($4)), E($5), $7.word.array); $5.second = nullptr; }
    | "function" opt_lifetime opt_signing data_type_or_void function_decl_id { $5.second = veri_yacc::BeginPrototype(E($5), 0); } opt_tf_port_decl_list { $$ = VeriParseValue(); $$.word.node = veri_yacc::EndFunctionPrototype($5.second, (unsigned)$2.word.num, veri_yacc::SignedType(DT($4), (unsigned)$3.word.num), E($5), $7.word.array); $5.second = nullptr; }
    | "function" opt_lifetime opt_signing hier_ref opt_dimensions function_decl_id { $6.second = veri_yacc::BeginPrototype(E($6), 0); } opt_tf_port_decl_list { $$ = VeriParseValue(); $$.word.node = veri_yacc::EndFunctionPrototype($6.second, (unsigned)$2.word.num, veri_yacc::MakeNamedType(E($4), nullptr, (unsigned)$3.word.num, (VeriRange *)E($5), 0), E($6), $8.word.array); $6.second = nullptr; }
    | "function" opt_lifetime opt_signing hier_ref parameter_value_assignment function_decl_id { $6.second = veri_yacc::BeginPrototype(E($6), 0); } opt_tf_port_decl_list { $$ = VeriParseValue(); $$.word.node = veri_yacc::EndFunctionPrototype($6.second, (unsigned)$2.word.num, veri_yacc::MakeNamedType(E($4), $5.word.array, (unsigned)$3.word.num, nullptr, 0), E($6), $8.word.array); $6.second = nullptr; }
    ;

named_task_proto
    : "task" opt_lifetime task_decl_id { $3.second = veri_yacc::BeginPrototype(E($3), 1); } opt_tf_port_decl_list { $$ = VeriParseValue(); $$.word.node = veri_yacc::EndTaskPrototype($3.second, (unsigned)$2.word.num, E($3), $5.word.array); $3.second = nullptr; }
    ;

/* ==== Assertions, properties and sequences ==== */

concurrent_assertion_item
    : assert_cover_property_statement
    | "<identifier>" ":" assert_cover_property_statement { $$ = VeriParseValue(); $$.word.node = veri_yacc::LabelAssertion($1.word.str, &@1, STMT($3)); }
    | concurrent_assertion_item_decl
    ;

concurrent_assertion_item_decl
    : property_decl
    | sequence_decl
    | let_declaration
    ;

property_decl
    : "property " property_decl_id { $2.second = veri_yacc::BeginAssertionDecl(ID($2)); } opt_property_tf_port_decl_list ";" assertion_variable_decl_list property_spec opt_semi "endproperty" { $$ = VeriParseValue(); $$.word.node = veri_yacc::EndPropertyDecl($2.second, ID($2), $4.word.array, $6.word.array, E($7), (unsigned)$8.word.num); $2.second = nullptr; }
    ;

sequence_decl
    : "sequence " sequence_decl_id { $2.second = veri_yacc::BeginAssertionDecl(ID($2)); } opt_property_tf_port_decl_list ";" assertion_variable_decl_list sequence_expr ";" "endsequence" { $$ = VeriParseValue(); $$.word.node = veri_yacc::EndSequenceDecl($2.second, ID($2), $4.word.array, $6.word.array, E($7)); $2.second = nullptr; }
    ;

assert_cover_property_statement
    : "assert " property_final "(" property_spec ")" attr_inst ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeConcurrentAssertion(VERI_ASSERT, (unsigned)$2.word.num, E($4), nullptr, nullptr, $6.word.array); }
    | "assert " property_final "(" property_spec ")" statement_wo_end_comment { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeConcurrentAssertion(VERI_ASSERT, (unsigned)$2.word.num, E($4), STMT($6), nullptr, nullptr); }
    | "assert " property_final "(" property_spec ")" statement_wo_end_comment "else" statement_or_null { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeConcurrentAssertion(VERI_ASSERT, (unsigned)$2.word.num, E($4), STMT($6), STMT($8), nullptr); }
    | "assert " property_final "(" property_spec ")" "else" statement_or_null { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeConcurrentAssertion(VERI_ASSERT, (unsigned)$2.word.num, E($4), nullptr, STMT($7), nullptr); }
    | "cover " property_final "(" property_spec ")" statement_or_null { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeConcurrentAssertion(VERI_COVER, (unsigned)$2.word.num, E($4), STMT($6), nullptr, nullptr); }
    | "assume " property_final "(" property_spec ")" attr_inst ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeConcurrentAssertion(VERI_ASSUME, (unsigned)$2.word.num, E($4), nullptr, nullptr, $6.word.array); }
    | "assume " property_final "(" property_spec ")" statement_wo_end_comment { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeConcurrentAssertion(VERI_ASSUME, (unsigned)$2.word.num, E($4), STMT($6), nullptr, nullptr); }
    | "assume " property_final "(" property_spec ")" statement_wo_end_comment "else" statement_or_null { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeConcurrentAssertion(VERI_ASSUME, (unsigned)$2.word.num, E($4), STMT($6), STMT($8), nullptr); }
    | "assume " property_final "(" property_spec ")" "else" statement_or_null { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeConcurrentAssertion(VERI_ASSUME, (unsigned)$2.word.num, E($4), nullptr, STMT($7), nullptr); }
    | deferred_assertion
    | "cover " "sequence " "(" sequence_spec ")" statement_or_null { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeConcurrentAssertion(VERI_COVER, VERI_SEQUENCE, E($4), STMT($6), nullptr, nullptr); }
    | "restrict " "property " "(" property_spec ")" ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeConcurrentAssertion(VERI_RESTRICT, VERI_PROPERTY, E($4), nullptr, nullptr, nullptr); }
    ;

property_final
    : "property "
    | "final"
    ;

expect_property_statement
    : "expect" "(" property_spec ")" attr_inst ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeConcurrentAssertion(VERI_EXPECT, 0, E($3), nullptr, nullptr, $5.word.array); }
    | "expect" "(" property_spec ")" statement_wo_end_comment { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeConcurrentAssertion(VERI_EXPECT, 0, E($3), STMT($5), nullptr, nullptr); }
    | "expect" "(" property_spec ")" statement_wo_end_comment "else" statement_or_null { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeConcurrentAssertion(VERI_EXPECT, 0, E($3), STMT($5), STMT($7), nullptr); }
    | "expect" "(" property_spec ")" "else" statement_or_null { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeConcurrentAssertion(VERI_EXPECT, 0, E($3), nullptr, STMT($6), nullptr); }
    ;

property_spec
    : property_expr
    | disable_iff_property_expr
    ;

disable_iff_property_expr
    : "disable" "iff" "(" expression_or_dist ")" property_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeDisableIff(nullptr, E($4), E($6), &@1); }
    | clocking_event "disable" "iff" "(" expression_or_dist ")" property_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeDisableIff(E($1), E($5), E($7), &@2); }
    ;

expression_or_dist
    : expr
    ;

property_expr
    : sequence_expr
    ;

sequence_spec
    : sequence_expr
    | "disable" "iff" "(" expression_or_dist ")" sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeDisableIff(nullptr, E($4), E($6), &@1); }
    | clocking_event "disable" "iff" "(" expression_or_dist ")" sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeDisableIff(E($1), E($5), E($7), &@2); }
    ;

sequence_expr
    : mintypmax_expr
    | sequence_expr_wo_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::CheckSequenceDialect(E($1)); }
    ;

sequence_expr_wo_expr
    : "(" sequence_expr ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeParenthesized(E($2)); }
    | "not" sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceUnary((unsigned)$1.word.num, E($2)); }
    | sequence_expr "|-> " sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$2.word.num, E($1), E($3)); }
    | sequence_expr "|=> " sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$2.word.num, E($1), E($3)); }
    | "if" "(" expression_or_dist ")" sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePropertyIf(E($3), E($5), nullptr); } %prec veri_no_else
    | "if" "(" expression_or_dist ")" sequence_expr "else" sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePropertyIf(E($3), E($5), E($7)); }
    | "case" "(" expression_or_dist ")" property_case_item_list "endcase" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePropertyCase(E($3), $5.word.array); }
    | cycle_delay_range sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceConcat(nullptr, E($1), E($2)); } %prec "##"
    | sequence_expr cycle_delay_range sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceConcat(E($1), E($2), E($3)); } %prec "##"
    | "(" sequence_expr "," func_blocking_assignment_list ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAssignInSequence(E($2), $4.word.array); }
    | sequence_expr "[* " const_or_range_expr "]" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$2.word.num, E($1), E($3)); }
    | expr "[*=" const_or_range_expr "]" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$2.word.num, E($1), E($3)); }
    | expr "[*->" const_or_range_expr "]" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$2.word.num, E($1), E($3)); }
    | sequence_expr "[*]" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeShorthandRepetition(E($1), VERI_MUL); }
    | sequence_expr "[+]" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeShorthandRepetition(E($1), VERI_PLUS); }
    | sequence_expr "or" sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$2.word.num, E($1), E($3)); }
    | sequence_expr "or" edge_id expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceOrEdge(E($1), (unsigned)$3.word.num, E($4)); }
    | sequence_expr "intersect" sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$2.word.num, E($1), E($3)); }
    | sequence_expr "and" sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$2.word.num, E($1), E($3)); }
    | "first_match" "(" sequence_expr ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceUnary((unsigned)$1.word.num, E($3)); }
    /* first_match (s, items): the match items kept on the sequence inside */
    | "first_match" "(" sequence_expr "," func_blocking_assignment_list ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceUnary((unsigned)$1.word.num, veri_yacc::MakeAssignInSequence(E($3), $5.word.array)); }
    | expr "throughout" sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$2.word.num, E($1), E($3)); }
    | sequence_expr "within " sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$2.word.num, E($1), E($3)); }
    | clocking_event sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeClockedSequence(E($1), E($2)); } %prec VERI_CLOCKING_EVENT
    | sequence_expr "#-#" sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$2.word.num, E($1), E($3)); }
    | sequence_expr "#=#" sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$2.word.num, E($1), E($3)); }
    | abort_properties "(" expression_or_dist ")" sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$1.word.num, E($3), E($5)); } %prec "accept_on"
    | "s_nexttime" sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$1.word.num, nullptr, E($2)); }
    | "nexttime" sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$1.word.num, nullptr, E($2)); }
    | "s_nexttime" bracket_expr sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$1.word.num, E($2), E($3)); }
    | "nexttime" bracket_expr sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$1.word.num, E($2), E($3)); }
    | sequence_expr "iff" sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$2.word.num, E($1), E($3)); }
    | sequence_expr "implies" sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$2.word.num, E($1), E($3)); }
    | sequence_expr "until " sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$2.word.num, E($1), E($3)); }
    | sequence_expr "s_until" sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$2.word.num, E($1), E($3)); }
    | sequence_expr "until_with" sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$2.word.num, E($1), E($3)); }
    | sequence_expr "s_until_with" sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$2.word.num, E($1), E($3)); }
    | "eventually" bracket_range_expr sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$1.word.num, E($2), E($3)); }
    | "eventually" bracket_range_dollar sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$1.word.num, E($2), E($3)); }
    | "s_eventually" sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$1.word.num, nullptr, E($2)); }
    | "s_eventually" bracket_range_expr sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$1.word.num, E($2), E($3)); }
    | "s_eventually" bracket_range_dollar sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$1.word.num, E($2), E($3)); }
    | "always " sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$1.word.num, nullptr, E($2)); }
    | "always " bracket_range_expr sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$1.word.num, E($2), E($3)); }
    | "always " bracket_range_dollar sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$1.word.num, E($2), E($3)); }
    | "s_always" bracket_range_expr sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$1.word.num, E($2), E($3)); }
    | "s_always" bracket_range_dollar sequence_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceBinary((unsigned)$1.word.num, E($2), E($3)); }
    | "strong " "(" sequence_expr ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceUnary((unsigned)$1.word.num, E($3)); }
    | "weak" "(" sequence_expr ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceUnary((unsigned)$1.word.num, E($3)); }
    ;

property_case_item_list
    : property_case_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | property_case_item_list property_case_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $2.word.node); }
    ;

property_case_item
    : expression_or_dist_list ":" property_spec ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePropertyCaseItem($1.word.array, E($3)); }
    | "default" opt_colon property_spec ";" { (void)$2; $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePropertyCaseItem(nullptr, E($3)); }
    ;

expression_or_dist_list
    : expression_or_dist { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | expression_or_dist_list "," expression_or_dist { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    ;

abort_properties
    : "accept_on"
    | "reject_on"
    | "sync_accept_on"
    | "sync_reject_on"
    ;

bracket_expr
    : "[" expr "]" { $$ = $2; }
    ;

bracket_range_expr
    : "[" expr ":" expr "]" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceRange(E($2), E($4)); }
    ;

bracket_range_dollar
    : "[" expr ":" "$" "]" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceRange(E($2), nullptr); }
    ;

func_blocking_assignment_list
    : sequence_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | func_blocking_assignment_list "," sequence_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    ;

sequence_item
    : operator_assignment
    | inc_or_dec_stmt
    | task_enable
    | system_task_enable
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed sequence_item */
    ;

const_or_range_expr
    : expr
    | cycle_delay_const_range_expr
    ;

cycle_delay_const_range_expr
    : expr ":" expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceRange(E($1), E($3)); }
    | expr ":" "$" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequenceRange(E($1), nullptr); }
    ;

cycle_delay_range
    : "##" number { $$ = $2; }
    | "##" id_ref { $$ = $2; }
    | "##" id_ref dimensions { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeIndexedName(E($2), RANGE($3)); }
    | "##" id_ref "::" "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeScopeName(E($2), $4.word.str, nullptr); }
    | "##" id_ref "::" "<identifier>" dimensions { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeIndexedName(veri_yacc::MakeScopeName(E($2), $4.word.str, nullptr), RANGE($5)); }
    | "##" "(" expr ")" { $$ = $3; }
    | "##" "[" cycle_delay_const_range_expr "]" { $$ = $3; }
    | "##" "[*]" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeShorthandDelay(VERI_MUL); }
    | "##" "[+]" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeShorthandDelay(VERI_PLUS); }
    ;

assertion_variable_decl_list
    : %empty { $$ = VeriParseValue(); }
    | assertion_variable_decl_list assertion_variable_declaration { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $2.word.node); }
    ;

assertion_variable_declaration
    : variable_decl
    | "virtual" "interface" named_type_var_decl { $$ = VeriParseValue(); $$.word.node = veri_yacc::QualifyVirtual(ITEM($3)); }
    | "virtual" named_type_var_decl { $$ = VeriParseValue(); $$.word.node = veri_yacc::QualifyVirtual(ITEM($2)); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed assertion_variable_declaration */
    ;

clocking_event
    : "@" delay_event_hier_ref { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeClockingEvent(veri_yacc::ListOf($2.word.node)); }
    | "@" "(" event_control_expr ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeClockingEvent($3.word.array); }
    | "@" system_func_id { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeClockingEvent(veri_yacc::ListOf(veri_yacc::MakeSystemCall($2.word.str, nullptr))); }
    ;

/* ==== Instantiations and port connections ==== */

inst_type
    : "and"
    | "nand"
    | "or"
    | "nor"
    | "xor"
    | "xnor"
    | "buf"
    | "not"
    | "bufif0"
    | "bufif1"
    | "notif0"
    | "notif1"
    | "nmos"
    | "pmos"
    | "rnmos"
    | "rpmos"
    | "tran"
    | "rtran"
    | "tranif0"
    | "tranif1"
    | "rtranif0"
    | "rtranif1"
    | "cmos"
    | "rcmos"
    | "pullup"
    | "pulldown"
    ;

gate_instantiation
    : inst_type inst additional_insts ";" { $$ = VeriParseValue(); $$.word.node = new VeriGateInstantiation((unsigned)$1.word.num, nullptr, nullptr, veri_yacc::DeclareInstance(ID($2)), veri_yacc::DeclareInstances($3.word.array)); }
    | inst_type delay inst additional_insts ";" { $$ = VeriParseValue(); $$.word.node = new VeriGateInstantiation((unsigned)$1.word.num, nullptr, $2.word.array, veri_yacc::DeclareInstance(ID($3)), veri_yacc::DeclareInstances($4.word.array)); }
    | inst_type strength opt_delay inst additional_insts ";" { $$ = VeriParseValue(); $$.word.node = new VeriGateInstantiation((unsigned)$1.word.num, (VeriStrength *)$2.word.node, $3.word.array, veri_yacc::DeclareInstance(ID($4)), veri_yacc::DeclareInstances($5.word.array)); }
    ;

module_instantiation
    : hier_ref named_inst additional_insts ";" { $$ = VeriParseValue(); $$.word.node = new VeriModuleInstantiation((VeriName *)E($1), nullptr, nullptr, veri_yacc::DeclareInstance(ID($2)), veri_yacc::DeclareInstances($3.word.array)); }
    | hier_ref parameter_value_assignment named_inst additional_insts ";" { $$ = VeriParseValue(); $$.word.node = new VeriModuleInstantiation((VeriName *)E($1), nullptr, $2.word.array, veri_yacc::DeclareInstance(ID($3)), veri_yacc::DeclareInstances($4.word.array)); }
    ;

udp_instantiation
    : hier_ref unnamed_inst additional_insts ";" { $$ = VeriParseValue(); $$.word.node = new VeriModuleInstantiation((VeriName *)E($1), nullptr, nullptr, veri_yacc::DeclareInstance(ID($2)), veri_yacc::DeclareInstances($3.word.array)); }
    | hier_ref parameter_value_assignment unnamed_inst additional_insts ";" { $$ = VeriParseValue(); $$.word.node = new VeriModuleInstantiation((VeriName *)E($1), nullptr, $2.word.array, veri_yacc::DeclareInstance(ID($3)), veri_yacc::DeclareInstances($4.word.array)); }
    | hier_ref strength opt_delay inst additional_insts ";" { $$ = VeriParseValue(); $$.word.node = new VeriModuleInstantiation((VeriName *)E($1), (VeriStrength *)$2.word.node, $3.word.array, veri_yacc::DeclareInstance(ID($4)), veri_yacc::DeclareInstances($5.word.array)); }
    ;

sequential_instantiation
    : hier_ref named_inst additional_insts ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSequentialInstantiation(E($1), ID($2), $3.word.array); }
    ;

parameter_value_assignment
    : "#" delay_value_udp { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($2.word.node); }
    | "#" "(" list_of_param_assignments ")" { $$ = $3; }
    ;

list_of_param_assignments
    : param_assignment { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | list_of_param_assignments "," param_assignment { veri_yacc::ClaimListComments($1.word.array, nullptr, &@1, &@2); veri_yacc::ClaimComments($3.word.node, VeriCommentNode::PLACED_BEFORE, &@2, &@3); $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    ;

param_assignment
    : mintypmax_expr
    | "." "<identifier>" "(" ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePortConnect($2.word.str, new VeriPortOpen()); }
    | "." "<identifier>" "(" expr ")" { veri_yacc::ClaimInfixComments(nullptr, $4.word.node, nullptr, &@3, &@4, &@5); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePortConnect($2.word.str, E($4)); }
    | data_type_without_type_ref
    | hier_ref parameter_value_assignment { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeNamedType(E($1), $2.word.array, 0, nullptr, 0); }
    | "virtual" hier_ref class_parameter_value_assignment opt_dot_name { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeVirtualType(E($2), $3.word.array, E($4)); }
    | "virtual" "interface" hier_ref class_parameter_value_assignment opt_dot_name { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeVirtualType(E($3), $4.word.array, E($5)); }
    | "virtual" "interface" hier_ref { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeVirtualType(E($3), nullptr, nullptr); }
    | "virtual" hier_ref { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeVirtualType(E($2), nullptr, nullptr); }
    | "." "<identifier>" "(" data_type_without_type_ref ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePortConnect($2.word.str, E($4)); }
    | "." "<identifier>" "(" hier_ref parameter_value_assignment ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePortConnect($2.word.str, veri_yacc::MakeNamedType(E($4), $5.word.array, 0, nullptr, 0)); }
    | "." "<identifier>" "(" "virtual" hier_ref class_parameter_value_assignment opt_dot_name ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePortConnect($2.word.str, veri_yacc::MakeVirtualType(E($5), $6.word.array, E($7))); }
    | "." "<identifier>" "(" "virtual" "interface" hier_ref class_parameter_value_assignment opt_dot_name ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePortConnect($2.word.str, veri_yacc::MakeVirtualType(E($6), $7.word.array, E($8))); }
    | "." "<identifier>" "(" "virtual" "interface" hier_ref ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePortConnect($2.word.str, veri_yacc::MakeVirtualType(E($6), nullptr, nullptr)); }
    | "." "<identifier>" "(" "virtual" hier_ref ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePortConnect($2.word.str, veri_yacc::MakeVirtualType(E($5), nullptr, nullptr)); }
    | "$" { $$ = VeriParseValue(); $$.word.node = new VeriDollar(); }
    | "." "<identifier>" "(" "$" ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePortConnect($2.word.str, new VeriDollar()); }
    | %empty { $$ = VeriParseValue(); $$.word.node = new VeriPortOpen(); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed param_assignment */
    ;

inst
    : unnamed_inst
    | named_inst
    ;

unnamed_inst
    : "(" { veri_yacc::AllowImplicitNets(); } port_connection_list { veri_yacc::_implicit_net_context = 0; } ")" { $$ = VeriParseValue(); $$.word.node = new VeriInstId(Strings::dup(""), nullptr, $3.word.array); }
    ;

named_inst
    : plain_named_inst
    | real_attr_inst plain_named_inst { $$ = $2; veri_yacc::AddAttributes($2.word.node, $1.word.array); }
    ;

plain_named_inst
    : hier_ref "(" { veri_yacc::AllowImplicitNets(); } port_connection_list { veri_yacc::_implicit_net_context = 0; } ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeInstId((VeriName *)E($1), nullptr, $4.word.array); }
    | hier_ref dimensions "(" { veri_yacc::AllowImplicitNets(); } port_connection_list { veri_yacc::_implicit_net_context = 0; } ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeInstId((VeriName *)E($1), RANGE($2), $5.word.array); }
    ;

additional_insts
    : %empty { $$ = VeriParseValue(); }
    | additional_insts "," inst { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array, $3.word.node); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed additional_insts */
    ;

port_connection_list
    : port_connection { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | port_connection_list "," port_connection { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    ;

port_connection
    : plain_connection opt_comment { $$ = $1; veri_yacc::AddCommentsAfter($1.word.node, $2.word.array, &@1); }
    | real_attr_inst { } plain_connection opt_comment { $$ = $3; veri_yacc::AddAttributes($3.word.node, $1.word.array); veri_yacc::AddCommentsAfter($3.word.node, $4.word.array, &@3); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed port_connection */
    ;

plain_connection
    : ordered_connection
    | "." "<identifier>" "(" named_connection_actual ")" { veri_yacc::ClaimInfixComments(nullptr, $4.word.node, nullptr, &@3, &@4, &@5); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePortConnect($2.word.str, E($4) ? E($4) : new VeriPortOpen()); }
    | "." "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeImplicitPortConnect($2.word.str); }
    | ".*" { $$ = VeriParseValue(); $$.word.node = new VeriDotStar(); }
    ;

ordered_connection
    : %empty { $$ = VeriParseValue(); }
    | tagged_id_expr
    | clocking_event
    | ps_edge_id_expr
    | "$" { $$ = VeriParseValue(); $$.word.node = new VeriDollar(); }
    | sequence_expr
    ;

/* The actual of a named connection: its parentheses end an event list, so commas may join its events. */
named_connection_actual
    : %empty { $$ = VeriParseValue(); }
    | tagged_id_expr
    | clocking_event
    | edge_id_expr
    | "$" { $$ = VeriParseValue(); $$.word.node = new VeriDollar(); }
    | sequence_expr
    ;

expr_list
    : expr_or_tagged_id_expr { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | expr_list "," expr_or_tagged_id_expr { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    | expr_list "," { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, nullptr); VeriTreeNode here; here.Warning("illegal empty item in case item list"); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed expr_list */
    ;

mintypmax_expr_list
    : mintypmax_expr { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | mintypmax_expr_list "," mintypmax_expr { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array ? $1.word.array : new Array(1), $3.word.node); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed mintypmax_expr_list */
    ;

delay_value_udp
    : "<number>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeNumber($1.word.ival); }
    | "<real number>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeReal($1.word.real); }
    | "<AMS real number>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAmsReal($1.word.str); }
    | param_value_hier_ref
    | time_literal
    ;

delay_value
    : "<number>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeNumber($1.word.ival); }
    | "<real number>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeReal($1.word.real); }
    | delay_event_hier_ref
    | "<AMS real number>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAmsReal($1.word.str); }
    | time_literal
    ;

/* ==== Generate constructs, UDPs and procedural constructs ==== */

generate_item
    : attr_inst pre_comment plain_generate_item opt_comment opt_closing_label { $$ = VeriParseValue(); $$.word.node = veri_yacc::WrapItem(ITEM($3), $1.word.array, $2.word.array, nullptr, $4.word.array, $5.word.str); }
    | attr_inst ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeNullItem($1.word.array, 1); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed generate_item */
    ;

generate_item_or_null
    : attr_inst pre_comment plain_generate_item opt_comment opt_closing_label { $$ = VeriParseValue(); $$.word.node = veri_yacc::WrapItem(ITEM($3), $1.word.array, $2.word.array, nullptr, $4.word.array, $5.word.str); }
    | attr_inst ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeNullItem($1.word.array, 0); }
    ;

plain_generate_item
    : module_or_generate_item
    | local_parameter_decl
    | modport_decl
    | parameter_decl
    | checker_decl
    ;

generate_block
    : "begin" opt_block_label generate_items "end" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeGenerateBlock($2, $3.word.array); }
    | statement_label "begin" opt_block_label generate_items "end" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeLabelledGenerateBlock(ID($1), $3, $4.word.array); veri_yacc::EndStatementLabel($1, $$.word.node); }
    ;

generate_items
    : %empty { $$ = VeriParseValue(); }
    | generate_items generate_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array ? $1.word.array : new Array(4), $2.word.node); }
    ;

generate_conditional
    : "if" if_scope "(" expr ")" generate_item_or_null { $$ = VeriParseValue(); VeriScope *then_scope = veri_yacc::CloseBlock($2.second); $$.word.node = new VeriGenerateConditional(E($4), ITEM($6), nullptr, then_scope, nullptr); }
    | "if" if_scope "(" expr ")" generate_item_or_null "else" then_scope generate_item_or_null { $$ = VeriParseValue(); VeriScope *else_scope = veri_yacc::CloseBlock($8.second); VeriScope *then_scope = veri_yacc::TakeRegionScope($2.second); $$.word.node = new VeriGenerateConditional(E($4), ITEM($6), ITEM($9), then_scope, else_scope); }
    ;

if_scope
    : %empty { $$ = VeriParseValue(); $$.second = veri_yacc::OpenRegion(veri_yacc::OpenScope(nullptr, 0, 0, 1), 0); }
    ;

then_scope
    : %empty { $$ = VeriParseValue(); veri_yacc::CloseScope(0); $$.second = veri_yacc::OpenRegion(veri_yacc::OpenScope(nullptr, 0, 0, 1), 0); }
    ;

generate_case
    : "case" "(" expr ")" generate_case_items "endcase" { $$ = VeriParseValue(); $$.word.node = new VeriGenerateCase(VERI_CASE, E($3), $5.word.array); }
    ;

generate_case_items
    : generate_case_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOfNonNull($1.word.node); }
    | generate_case_items generate_case_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array, $2.word.node); }
    ;

generate_case_item
    : expr_list ":" { $1.second = veri_yacc::OpenGenerateBranch(); } generate_item_or_null { $$ = VeriParseValue(); $$.word.node = new VeriGenerateCaseItem($1.word.array, ITEM($4), veri_yacc::CloseGenerateBranch($1.second)); $1.second = nullptr; }
    | "default" opt_colon { $2.second = veri_yacc::OpenGenerateBranch(); } generate_item_or_null { $$ = VeriParseValue(); $$.word.node = new VeriGenerateCaseItem(nullptr, ITEM($4), veri_yacc::CloseGenerateBranch($2.second)); $2.second = nullptr; }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed generate_case_item */
    ;

generate_for_loop
    : "for" { $1.second = veri_yacc::BeginGenerateFor(); } "(" genvar_decl_assignment ";" expr ";" genvar_assignment ")" { $$ = VeriParseValue(); $$.second = veri_yacc::BeginGenerateForBody(ITEM($4)); } generate_item { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeGenerateFor($1.second, $10.second, ITEM($4), E($6), ITEM($8), ITEM($11)); }
    ;

genvar_decl_assignment
    : "<identifier>" "=" expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeGenvarInit($1.word.str, E($3)); }
    | "genvar" genvar_decl_id "=" expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeGenvarDeclInit(ID($2), E($4)); }
    ;

genvar_assignment
    : "<identifier>" assignment_operator expr { $$ = VeriParseValue(); $$.word.node = new VeriGenVarAssign($1.word.str, E($3), (unsigned)$2.word.num); }
    | inc_or_dec_stmt
    ;

udp_decl
    : "primitive" { $$ = VeriParseValue(); $$.word.ptr = veri_yacc::BeginUnit(5); } udp_decl_id opt_pragma { $3.second = veri_yacc::OpenUnitScope(ID($3), 5, 0, $2.word.ptr); } opt_list_of_ports opt_comment ";" { veri_yacc::ImportExternDeclarationIds($2.word.ptr, ID($3), nullptr, $6.word.array); } opt_pragma opt_udp_port_decls opt_udp_initial_statement table "endprimitive" { $3.second = nullptr; $$ = VeriParseValue(); $$.word.node = veri_yacc::EndUnit(5, $2.word.ptr, nullptr, 0, ID($3), $4.word.map, nullptr, nullptr, $6.word.array, $7.word.array, $10.word.map, veri_yacc::UdpItems($11.word.array, ITEM($12), ITEM($13))); }
    | "extern" "primitive" udp_decl_id opt_pragma { $$ = VeriParseValue(); $$.word.ptr = veri_yacc::OpenUnitScope(ID($3), 5, 1, nullptr); $3.second = $$.word.ptr; } opt_list_of_ports opt_comment ";" { $3.second = nullptr; $$ = VeriParseValue(); $$.word.node = veri_yacc::EndExternUnit(5, $5.word.ptr, 0, ID($3), $4.word.map, nullptr, nullptr, $6.word.array, $7.word.array, nullptr); }
    ;

opt_udp_port_decls
    : %empty { $$ = VeriParseValue(); }
    | udp_port_decls
    ;

udp_port_decls
    : attr_inst udp_port_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOfNonNull(veri_yacc::MakeFunctionItemDecl(ITEM($2), $1.word.array, nullptr, nullptr)); }
    | udp_port_decls attr_inst udp_port_decl { $$ = VeriParseValue(); if ($2.word.array && $3.word.node) { veri_yacc::AddAttributes($3.word.node, $2.word.array); veri_yacc::StampLineInStartingMode($3.word.node, &@2); } else veri_yacc::DeleteAttributeInstances($2.word.array); $$.word.array = veri_yacc::AppendNonNull($1.word.array, $3.word.node); }
    ;

udp_port_decl
    : "output" id_ref ";" { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl(VERI_OUTPUT, nullptr, veri_yacc::DeclareVariableFromName((VeriName *)E($2), nullptr, nullptr)); }
    | "output" "reg" id_ref ";" { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl(VERI_OUTPUT, new VeriDataType(VERI_REG), veri_yacc::DeclareVariableFromName((VeriName *)E($3), nullptr, nullptr)); }
    | "output" "reg" id_ref "=" expr ";" { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl(VERI_OUTPUT, new VeriDataType(VERI_REG), veri_yacc::DeclareVariableFromName((VeriName *)E($3), nullptr, E($5))); }
    | "output" hier_ref "reg" id_ref opt_init_value ";" { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl(VERI_OUTPUT, new VeriDisciplinedType(VERI_REG, 0, nullptr, (VeriName *)E($2)), veri_yacc::DeclareVariableFromName((VeriName *)E($4), nullptr, E($5))); }
    | "reg" id_ref ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeUdpRegDecl(nullptr, E($2)); }
    | "reg" hier_ref id_ref ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeUdpRegDecl(E($2), E($3)); }
    | "input" list_of_udp_port_ids ";" { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl(VERI_INPUT, nullptr, $2.word.array); }
    ;

opt_init_value
    : %empty { $$ = VeriParseValue(); }
    | "=" expr { $$ = $2; }
    ;

list_of_udp_port_ids
    : id_ref { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOfNonNull(veri_yacc::DeclareVariableFromName((VeriName *)E($1), nullptr, nullptr)); }
    | list_of_udp_port_ids "," id_ref { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array, veri_yacc::DeclareVariableFromName((VeriName *)E($3), nullptr, nullptr)); }
    ;

opt_udp_initial_statement
    : %empty { $$ = VeriParseValue(); }
    | "initial" udp_blocking_assign { $$ = VeriParseValue(); $$.word.node = $2.word.node ? new VeriInitialConstruct(STMT($2)) : nullptr; }
    ;

udp_blocking_assign
    : id_ref "=" number ";" { $$ = VeriParseValue(); $$.word.node = new VeriBlockingAssign(E($1), nullptr, E($3), 0); }
    ;

table
    : %empty { $$ = VeriParseValue(); }
    | "table" table_entries "endtable" { $$ = $2; }
    ;

table_entries
    : %empty { $$ = VeriParseValue(); $$.word.node = new VeriTable(new Array(4)); }
    | table_entries symbol_list "<udp IO separator :>" "<udp value>" "<udp line separator ;>" { $$ = $1; veri_yacc::AddUdpRow(ITEM($1), $2.word.str, 0, $4.word.ch); }
    | table_entries symbol_list "<udp IO separator :>" "<udp value>" "<udp IO separator :>" "<udp value>" "<udp line separator ;>" { $$ = $1; veri_yacc::AddUdpRow(ITEM($1), $2.word.str, $4.word.ch, $6.word.ch); }
    ;

symbol_list
    : %empty { $$ = VeriParseValue(); $$.word.str = Strings::dup(""); veri_yacc::_udp_edge_seen = 0; }
    | symbol_list symbol { $$ = VeriParseValue(); $$.word.str = veri_yacc::AppendUdpSymbol($1.word.str, (char)$2.word.num); }
    ;

symbol
    : "<udp value>" { $$ = VeriParseValue(); $$.word.num = $1.word.ch; }
    | "<udp edge>" { $$ = VeriParseValue(); $$.word.num = veri_yacc::UdpEdgeSymbol($1.word.ch, 1); }
    | "<udp wild edge>" { $$ = VeriParseValue(); $$.word.num = veri_yacc::UdpEdgeSymbol($1.word.ch, 0); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed symbol */
    ;

continuous_assign
    : "assign" opt_strength opt_delay list_of_net_assignments ";" { $$ = VeriParseValue(); $$.word.node = new VeriContinuousAssign((VeriStrength *)$2.word.node, $3.word.array, $4.word.array); }
    ;

list_of_net_assignments
    : net_assignment { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOfNonNull($1.word.node); }
    | list_of_net_assignments "," net_assignment { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array, $3.word.node); }
    ;

net_assignment
    : { veri_yacc::BeginNetAssignTarget(); } lvalue { veri_yacc::_implicit_net_context = 0; } "=" expr_or_tagged_id_expr { veri_yacc::ClaimInfixComments($2.word.node, $5.word.node, &@2, &@4, &@5, nullptr); $$ = VeriParseValue(); $$.word.node = new VeriNetRegAssign(E($2), E($5)); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed net_assignment */
    ;

net_reg_assignment
    : lvalue "=" expr_or_tagged_id_expr { veri_yacc::ClaimInfixComments($1.word.node, $3.word.node, &@1, &@2, &@3, nullptr); $$ = VeriParseValue(); $$.word.node = new VeriNetRegAssign(E($1), E($3)); }
    ;

initial_construct
    : "initial" statement_or_null { $$ = VeriParseValue(); $$.word.node = new VeriInitialConstruct(STMT($2)); }
    ;

always_construct
    : "always " statement_or_null { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAlwaysConstruct(STMT($2)); }
    ;

generate_construct
    : "generate" generate_items "endgenerate" { $$ = VeriParseValue(); $$.word.node = new VeriGenerateConstruct($2.word.array); }
    ;

net_alias
    : "alias" { veri_yacc::AllowImplicitNets(); } lvalue "=" list_of_net_lvalues ";" { veri_yacc::_implicit_net_context = 0; $$ = VeriParseValue(); $$.word.node = new VeriNetAlias(E($3), $5.word.array); }
    ;

list_of_net_lvalues
    : lvalue { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull(new Array(2), $1.word.node); }
    | list_of_net_lvalues "=" lvalue { $$ = $1; $$.word.array = veri_yacc::AppendNonNull($1.word.array ? $1.word.array : new Array(2), $3.word.node); }
    ;

combinational_construct
    : "always_comb" statement_or_null { $$ = VeriParseValue(); $$.word.node = new VeriAlwaysConstruct(STMT($2)); ITEM($$)->SetQualifier(VERI_ALWAYS_COMB); }
    ;

latch_construct
    : "always_latch" statement_or_null { $$ = VeriParseValue(); $$.word.node = new VeriAlwaysConstruct(STMT($2)); ITEM($$)->SetQualifier(VERI_ALWAYS_LATCH); }
    ;

ff_construct
    : "always_ff" statement_or_null { $$ = VeriParseValue(); $$.word.node = new VeriAlwaysConstruct(STMT($2)); ITEM($$)->SetQualifier(VERI_ALWAYS_FF); }
    ;

final_construct
    : "final" statement_or_null { $$ = VeriParseValue(); $$.word.node = new VeriInitialConstruct(STMT($2)); ITEM($$)->SetQualifier(VERI_FINAL); }
    ;

/* ==== Procedural statements, assignments, timing and event control and subroutine calls ==== */

opt_statements_or_null
    : %empty { $$ = VeriParseValue(); }
    | statements_or_null
    ;

statements_or_null
    : statement_or_null { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull(new Array(2), $1.word.node); }
    | statements_or_null statement_or_null { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array, $2.word.node); }
    ;

statement
    : attr_inst pre_comment plain_statement opt_comment { $$ = VeriParseValue(); $$.word.node = veri_yacc::WrapStatement($3.word.node, $1.word.array, $2.word.array, $4.word.array); }
    ;

statement_or_null
    : attr_inst pre_comment plain_statement { $$ = VeriParseValue(); $$.word.node = veri_yacc::WrapStatement($3.word.node, $1.word.array, $2.word.array, veri_yacc::TakeComments()); }
    | attr_inst ";" { $$ = VeriParseValue(); VeriStatement *stmt = new VeriNullStatement(); veri_yacc::AddAttributes(stmt, $1.word.array); $$.word.node = stmt; }
    ;

statement_wo_end_comment
    : attr_inst pre_comment plain_statement { $$ = VeriParseValue(); $$.word.node = veri_yacc::WrapStatement($3.word.node, $1.word.array, $2.word.array, veri_yacc::TakeComments()); }
    ;

plain_statement
    : blocking_assignment
    | non_blocking_assignment
    | procedural_continuous_assignment
    | task_enable ";" { $$ = $1; }
    | system_task_enable ";" { $$ = $1; }
    | procedural_timing_control_statement
    | conditional_statement
    | case_statement
    | wait_statement
    | loop_statement
    | disable_statement
    | event_trigger
    | seq_block
    | par_block
    | unique_priority_case_statement
    | unique_priority_conditional_statement
    | "void" "'" "(" task_enable ")" ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::VoidCast(STMT($4)); }
    | "void" "'" "(" system_task_enable ")" ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::VoidCast(STMT($4)); }
    | "void" "'" "(" system_method_name open_paren list_of_arguments ")" ")" ";" { veri_yacc::ClaimListComments($6.word.array, &@5, &@6, &@7); $$ = VeriParseValue(); $$.word.node = veri_yacc::VoidCast(new VeriTaskEnable((VeriName *)E($4), $6.word.array)); }
    | "void" "'" "(" system_method_name ")" ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::VoidCast(new VeriTaskEnable((VeriName *)E($4), nullptr)); }
    | jump_statement
    | procedural_assertion_item
    | clocking_drive
    | inc_or_dec_stmt ";" { $$ = $1; }
    | expect_property_statement
    | statement_label plain_statement { $$ = VeriParseValue(); $$.word.node = veri_yacc::LabelStatement(ID($1), STMT($2)); veri_yacc::EndStatementLabel($1, $$.word.node); }
    | statement_label real_attr_inst plain_statement { $$ = VeriParseValue(); $$.word.node = veri_yacc::LabelStatement(ID($1), STMT($3)); veri_yacc::AddAttributes($$.word.node, $2.word.array); veri_yacc::EndStatementLabel($1, $$.word.node); }
    | randsequence_statement
    | randcase_statement
    | hier_ref open_paren list_of_arguments ")" "<+" expr ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBranchContribution(E($1), $3.word.array, &@4, E($6), nullptr, nullptr); }
    | hier_ref open_paren list_of_arguments ")" ":" nexpr "==" expr ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBranchContribution(E($1), $3.word.array, &@4, E($6), E($8), &@6); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed plain_statement */
    ;

blocking_assignment
    : lvalue assignment_operator expr_or_tagged_id_expr ";" { veri_yacc::ClaimInfixComments($1.word.node, $3.word.node, &@1, &@2, &@3, &@4); $$ = VeriParseValue(); $$.word.node = new VeriBlockingAssign(E($1), nullptr, E($3), (unsigned)$2.word.num); }
    | lvalue "=" delay_or_event_control expr_or_tagged_id_expr ";" { veri_yacc::ClaimInfixComments($1.word.node, $4.word.node, &@1, &@2, &@4, &@5); $$ = VeriParseValue(); $$.word.node = new VeriBlockingAssign(E($1), (VeriDelayOrEventControl *)$3.word.node, E($4), 0); }
    | lvalue "=" new_expr ";" { veri_yacc::ClaimInfixComments($1.word.node, nullptr, &@1, &@2, &@3, &@4); $$ = VeriParseValue(); $$.word.node = new VeriBlockingAssign(E($1), nullptr, E($3), 0); }
    ;

new_expr
    : "new" force_token_read { $$ = VeriParseValue(); $$.word.node = new VeriNew(nullptr, nullptr); }
    | "new" force_token_read "[" expr "]" { $$ = VeriParseValue(); $$.word.node = new VeriNew(E($4), nullptr); }
    | "new" force_token_read "[" expr "]" "(" list_of_arguments ")" { $$ = VeriParseValue(); $$.word.node = new VeriNew(E($4), $7.word.array); }
    | "new" force_token_read "(" argument "," list_of_arguments ")" { $$ = VeriParseValue(); Array *args = $6.word.array ? $6.word.array : new Array(2); args->InsertFirst($4.word.node); $$.word.node = new VeriNew(nullptr, args); }
    | "new" force_token_read expr { $$ = VeriParseValue(); VeriNew *node = new VeriNew(nullptr, veri_yacc::ListOf($3.word.node)); if ($2.word.num != YYTOKEN_VERI_LPAREN) node->SetCopyForm(); $$.word.node = node; }
    | "new" force_token_read "(" ")" { $$ = VeriParseValue(); $$.word.node = new VeriNew(nullptr, new Array(1)); }
    | "new" force_token_read "(" "." "<identifier>" "(" ")" ")" { $$ = VeriParseValue(); $$.word.node = new VeriNew(nullptr, veri_yacc::ListOf(veri_yacc::MakePortConnect($5.word.str, new VeriPortOpen()))); }
    | "new" force_token_read "(" "." "<identifier>" "(" expr_or_tagged_id_expr ")" ")" { $$ = VeriParseValue(); $$.word.node = new VeriNew(nullptr, veri_yacc::ListOf(veri_yacc::MakePortConnect($5.word.str, E($7)))); }
    ;

force_token_read
    : %empty { $$ = VeriParseValue(); $$.word.num = (unsigned)yychar; }
    | VERI_FORCE_READ
    ;

operator_assignment
    : lvalue assignment_operator expr { $$ = VeriParseValue(); $$.word.node = new VeriBlockingAssign(E($1), nullptr, E($3), (unsigned)$2.word.num); }
    ;

assignment_operator
    : "=" { $$ = VeriParseValue(); $$.word.num = VERI_EQUAL_ASSIGN; }
    | "+="
    | "-="
    | "*="
    | "/="
    | "%="
    | "&="
    | "|="
    | "^="
    | "<<="
    | "<<<="
    | ">>="
    | ">>>="
    ;

non_blocking_assignment
    : lvalue "<=" expr_or_tagged_id_expr ";" { veri_yacc::ClaimInfixComments($1.word.node, $3.word.node, &@1, &@2, &@3, &@4); $$ = VeriParseValue(); $$.word.node = new VeriNonBlockingAssign(E($1), nullptr, E($3)); }
    | lvalue "<=" delay_or_event_control expr_or_tagged_id_expr ";" { veri_yacc::ClaimInfixComments($1.word.node, $4.word.node, &@1, &@2, &@4, &@5); $$ = VeriParseValue(); $$.word.node = new VeriNonBlockingAssign(E($1), (VeriDelayOrEventControl *)$3.word.node, E($4)); }
    ;

procedural_continuous_assignment
    : "assign" net_reg_assignment ";" { $$ = VeriParseValue(); $$.word.node = new VeriAssign((VeriNetRegAssign *)$2.word.node); }
    | "deassign" lvalue ";" { $$ = VeriParseValue(); $$.word.node = new VeriDeAssign(E($2)); }
    | "force" net_reg_assignment ";" { $$ = VeriParseValue(); $$.word.node = new VeriForce((VeriNetRegAssign *)$2.word.node); }
    | "release" lvalue ";" { $$ = VeriParseValue(); $$.word.node = new VeriRelease(E($2)); }
    ;

procedural_timing_control_statement
    : delay_control statement_or_null { $$ = VeriParseValue(); $$.word.node = new VeriDelayControlStatement(E($1), STMT($2)); }
    | event_control statement_or_null { $$ = VeriParseValue(); $$.word.node = new VeriEventControlStatement($1.word.array, STMT($2)); }
    ;

task_enable
    : task_enable_prefix
    ;

task_enable_prefix
    : task_id { $$ = VeriParseValue(); $$.word.node = new VeriTaskEnable((VeriName *)veri_yacc::CallName(E($1)), nullptr); }
    | hier_ref open_paren list_of_arguments ")" { veri_yacc::ClaimListComments($3.word.array, &@2, &@3, &@4); $$ = VeriParseValue(); $$.word.node = new VeriTaskEnable((VeriName *)veri_yacc::CallName(E($1)), $3.word.array); }
    | hier_ref real_attr_inst open_paren list_of_arguments ")" { veri_yacc::ClaimListComments($4.word.array, &@3, &@4, &@5); $$ = VeriParseValue(); $$.word.node = new VeriTaskEnable((VeriName *)veri_yacc::CallName(E($1)), $4.word.array); veri_yacc::AddAttributes($$.word.node, $2.word.array); }
    | hier_ref open_paren list_of_arguments ")" "with" "{" constraint_blocks "}" { $$ = VeriParseValue(); $$.word.node = new VeriInlineConstraintStmt(new VeriTaskEnable((VeriName *)veri_yacc::CallName(E($1)), $3.word.array), $7.word.array); }
    | task_id "with" "{" constraint_blocks "}" { $$ = VeriParseValue(); $$.word.node = new VeriInlineConstraintStmt(new VeriTaskEnable((VeriName *)veri_yacc::CallName(E($1)), nullptr), $4.word.array); }
    | hier_ref open_paren list_of_arguments ")" "with" "(" opt_exprs ")" "{" constraint_blocks "}" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeWithConstraint(new VeriTaskEnable((VeriName *)veri_yacc::CallName(E($1)), $3.word.array), $7.word.array, $10.word.array); }
    | task_id "with" "(" opt_exprs ")" "{" constraint_blocks "}" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeWithConstraint(new VeriTaskEnable((VeriName *)veri_yacc::CallName(E($1)), nullptr), $4.word.array, $7.word.array); }
    | hier_ref open_paren list_of_arguments ")" "with" "(" opt_exprs ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeArrayMethodCall(new VeriTaskEnable((VeriName *)veri_yacc::CallName(E($1)), $3.word.array), $7.word.array); }
    | task_id "with" "(" opt_exprs ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeArrayMethodCall(new VeriTaskEnable((VeriName *)veri_yacc::CallName(E($1)), nullptr), $4.word.array); }
    | extended_lvalue { $$ = VeriParseValue(); $$.word.node = new VeriTaskEnable((VeriName *)veri_yacc::CallName(E($1)), nullptr); }
    | extended_lvalue open_paren list_of_arguments ")" { $$ = VeriParseValue(); $$.word.node = new VeriTaskEnable((VeriName *)veri_yacc::CallName(E($1)), $3.word.array); }
    ;

system_task_enable
    : system_task_id { $$ = VeriParseValue(); $$.word.node = new VeriSystemTaskEnable($1.word.str, nullptr); }
    | system_task_id "(" list_of_arguments ")" { veri_yacc::ClaimListComments($3.word.array, &@2, &@3, &@4); $$ = VeriParseValue(); $$.word.node = new VeriSystemTaskEnable($1.word.str, $3.word.array); }
    | system_task_id "(" data_type_without_type_ref ")" { $$ = VeriParseValue(); $$.word.node = new VeriSystemTaskEnable($1.word.str, veri_yacc::ListOf($3.word.node)); }
    | system_task_id "(" data_type_without_type_ref "," expr ")" { $$ = VeriParseValue(); $$.word.node = new VeriSystemTaskEnable($1.word.str, veri_yacc::Append(veri_yacc::ListOf($3.word.node), $5.word.node)); }
    ;

delay_or_event_control
    : delay_control { $$ = VeriParseValue(); $$.word.node = new VeriDelayOrEventControl(E($1), nullptr, nullptr); }
    | event_control { $$ = VeriParseValue(); $$.word.node = new VeriDelayOrEventControl(nullptr, nullptr, $1.word.array); }
    | "repeat" "(" expr ")" event_control { $$ = VeriParseValue(); $$.word.node = new VeriDelayOrEventControl(nullptr, E($3), $5.word.array); }
    ;

delay_control
    : "#" delay_value { $$ = $2; }
    | "#" "(" mintypmax_expr ")" { $$ = $3; }
    | "#" "<unsized literal>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeUnsizedLiteral($2.word.str); $$.word.node->Warning("unexpected <'>"); }
    ;

event_control
    : "@" delay_event_hier_ref { $$ = VeriParseValue(); VeriExpression *event = new VeriEventExpression(0, E($2), nullptr); event->SetLinefile($2.word.node ? $2.word.node->GetLinefile() : event->GetLinefile()); $$.word.array = veri_yacc::ListOf(event); }
    | event_control_without_id
    | "@" system_func_id { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf(new VeriEventExpression(0, veri_yacc::MakeSystemCall($2.word.str, nullptr), nullptr)); }
    ;

event_control_without_id
    : "@" "(" event_control_expr ")" { $$ = $3; }
    | "@" "*" { $$ = VeriParseValue(); $$.word.array = new Array(1); }
    | "@" "(" "*" ")" { $$ = VeriParseValue(); $$.word.array = new Array(1); }
    | "@" "(*" ")" { $$ = VeriParseValue(); $$.word.array = new Array(1); }
    | "@" "(" "*)" { $$ = VeriParseValue(); $$.word.array = new Array(1); }
    ;

event_control_expr
    : event_expr_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | event_control_expr "or" event_expr_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    | event_control_expr "," event_expr_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    ;

event_expr
    : event_expr_item
    | event_expr "or" event_expr_item { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeEventOr(E($1), E($3)); }
    | event_expr "," event_expr_item { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeEventOr(E($1), E($3)); }
    ;

ps_event_expr
    : event_expr_item
    | ps_event_expr "or" event_expr_item { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeEventOr(E($1), E($3)); }
    ;

edge_id_expr
    : edge_id expr { $$ = VeriParseValue(); $$.word.node = new VeriEventExpression((unsigned)$1.word.num, E($2), nullptr); }
    | edge_id expr "iff" expr { $$ = VeriParseValue(); $$.word.node = new VeriEventExpression((unsigned)$1.word.num, E($2), E($4)); }
    | edge_id expr "or" event_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeEventOr(new VeriEventExpression((unsigned)$1.word.num, E($2), nullptr), E($4)); }
    | edge_id expr "iff" expr "or" event_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeEventOr(new VeriEventExpression((unsigned)$1.word.num, E($2), E($4)), E($6)); }
    | edge_id expr "," event_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeEventOr(new VeriEventExpression((unsigned)$1.word.num, E($2), nullptr), E($4)); }
    | edge_id expr "iff" expr "," event_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeEventOr(new VeriEventExpression((unsigned)$1.word.num, E($2), E($4)), E($6)); }
    ;

ps_edge_id_expr
    : edge_id expr { $$ = VeriParseValue(); $$.word.node = new VeriEventExpression((unsigned)$1.word.num, E($2), nullptr); }
    | edge_id expr "iff" expr { $$ = VeriParseValue(); $$.word.node = new VeriEventExpression((unsigned)$1.word.num, E($2), E($4)); }
    | edge_id expr "or" ps_event_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeEventOr(new VeriEventExpression((unsigned)$1.word.num, E($2), nullptr), E($4)); }
    | edge_id expr "iff" expr "or" ps_event_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeEventOr(new VeriEventExpression((unsigned)$1.word.num, E($2), E($4)), E($6)); }
    ;

event_expr_item
    : expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeEventItem(E($1)); }
    | parenthesized_event_expr_item
    ;

parenthesized_event_expr_item
    : edge_id expr { $$ = VeriParseValue(); $$.word.node = new VeriEventExpression((unsigned)$1.word.num, E($2), nullptr); }
    | expr "iff" expr { $$ = VeriParseValue(); $$.word.node = new VeriEventExpression(0, E($1), E($3)); }
    | edge_id expr "iff" expr { $$ = VeriParseValue(); $$.word.node = new VeriEventExpression((unsigned)$1.word.num, E($2), E($4)); }
    | "driver_update" lvalue { $$ = VeriParseValue(); $$.word.node = new VeriEventExpression(VERI_DRIVER_UPDATE, E($2), nullptr); }
    | analog_event
    | "(" parenthesized_event_expr_item ")" { $$ = $2; if (!VeriNode::IsSystemVerilog2009OrLater()) veri_yacc::ReportSyntaxErrorHere("("); }
    ;

/* ==== Conditional, case, loop, jump and block statements ==== */

if_token
    : "if" { $$ = VeriParseValue(); $$.word.ptr = veri_yacc::GetPresentScope(); }
    ;

/* An else-if chain is read from the left: each "else if" part becomes the else part of the
   conditional before it as soon as its then part is read, so a chain holds a few stack entries
   however long it is ("else" then "if" continues the chain: the default shift). Word 1 is the
   first conditional, word 2 the last. */
if_chain
    : if_token "(" cond_predicate ")" opt_pragma statement_or_null { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeConditional((VeriScope *)$1.word.ptr, E($3), STMT($6), nullptr, $5.word.map); $$.second = $$.word.node; }
    | if_chain "else" if_token "(" cond_predicate ")" opt_pragma statement_or_null { $$ = $1; $$.second = veri_yacc::ContinueIfChain($1.second, @3, (VeriScope *)$3.word.ptr, E($5), STMT($8), $7.word.map); }
    ;

conditional_statement
    : if_chain %prec veri_no_else { $$ = VeriParseValue(); $$.word.node = veri_yacc::EndIfChain($1.word.node, $1.second, nullptr); }
    | if_chain "else" statement_or_null { $$ = VeriParseValue(); $$.word.node = veri_yacc::EndIfChain($1.word.node, $1.second, STMT($3)); }
    ;

unique_priority_conditional_statement
    : unique_priority conditional_statement { $$ = $2; if ($2.word.node) ITEM($2)->SetQualifier((unsigned)$1.word.num); }
    ;

matches_token
    : "matches" { $$ = VeriParseValue(); $$.second = veri_yacc::OpenPatternScope(); }
    ;

/* The chains are those of qc_cond_predicate, shared so that a chain starting with a pattern
   match is read the same way as the predicate of a conditional expression. */
cond_predicate
    : expr
    | qc_cond_predicate
    ;

pattern_concat_label
    : concat_label
    | tagged_id_expr
    | pattern_without_expr
    ;

pattern
    : expr_or_tagged_id_expr
    | pattern_without_expr
    ;

/* The pattern after "matches" ends before "?": `u matches 5 ? a : b` is the conditional on
   `u matches 5`. A conditional of tagged values is such a pattern only in parentheses. */
match_pattern
    : expr %prec "matches"
    | "tagged" id_ref { $$ = VeriParseValue(); $$.word.node = new VeriTaggedUnion(E($2), nullptr); }
    | "tagged" id_ref match_pattern { $$ = VeriParseValue(); $$.word.node = new VeriTaggedUnion(E($2), E($3)); }
    | "(" tagged_id_expr ")" { $$ = $2; }
    | "{" "}" { $$ = VeriParseValue(); $$.word.node = new VeriConcat(nullptr); }
    | pattern_without_expr
    ;

pattern_without_expr
    : "." "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeDotPattern($2.word.str); }
    | ".*" { $$ = VeriParseValue(); $$.word.node = new VeriDotStar(); }
    ;

pattern_list
    : pattern_element { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendPatternElement(nullptr, E($1)); }
    | pattern_list "," pattern_element { veri_yacc::ClaimListComments($1.word.array, nullptr, &@1, &@2); veri_yacc::ClaimComments($3.word.node, VeriCommentNode::PLACED_BEFORE, &@2, &@3); $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendPatternElement($1.word.array, E($3)); }
    ;

pattern_element
    : pattern
    | pattern_concat_label ":" pattern { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePatternItem(E($1), E($3)); }
    | simple_type ":" pattern { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTypeKeyedPattern((unsigned)$1.word.num, E($3)); }
    | "string" ":" pattern { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTypeKeyedPattern(VERI_STRING, E($3)); }
    | "default" ":" pattern { $$ = VeriParseValue(); $$.word.node = new VeriConcatItem(nullptr, E($3)); }
    | %empty { $$ = VeriParseValue(); }
    ;

unique_priority
    : "unique"
    | "unique0"
    | "priority"
    ;

case_statement
    : case_token "(" expr ")" opt_pragma opt_case_items "endcase" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeCaseStatement((unsigned)$1.word.num, E($3), 0, $5.word.map, $6.word.array); }
    | case_token "(" expr ")" "matches" opt_pragma case_pattern_items "endcase" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeCaseStatement((unsigned)$1.word.num, E($3), VERI_MATCHES, $6.word.map, $7.word.array); }
    | case_token "(" expr ")" "inside" opt_pragma case_inside_items "endcase" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeCaseStatement((unsigned)$1.word.num, E($3), VERI_INSIDE, $6.word.map, $7.word.array); }
    ;

unique_priority_case_statement
    : unique_priority case_statement { $$ = $2; if ($2.word.node) ITEM($2)->SetQualifier((unsigned)$1.word.num); }
    ;

case_token
    : "casex"
    | "casez"
    | "case"
    ;

opt_case_items
    : %empty { $$ = VeriParseValue(); }
    | case_items
    ;

case_items
    : case_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOfNonNull($1.word.node); }
    | case_items case_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array, $2.word.node); }
    ;

case_item
    : expr_list ":" statement_or_null { $$ = VeriParseValue(); $$.word.node = new VeriCaseItem($1.word.array, STMT($3)); }
    | "default" opt_colon statement_or_null { (void)$2; $$ = VeriParseValue(); $$.word.node = new VeriCaseItem(nullptr, STMT($3)); }
    ;

case_pattern_items
    : { $0.second = veri_yacc::OpenPatternScope(); } case_pattern_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendCasePatternItem(nullptr, $0.second, (VeriTreeNode *)$2.word.node); $0.second = nullptr; } /* the region rides on the opt_pragma before the items, which recovery discards */
    | case_pattern_items { $1.second = veri_yacc::OpenPatternScope(); } case_pattern_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendCasePatternItem($1.word.array, $1.second, (VeriTreeNode *)$3.word.node); $1.second = nullptr; }
    ;

case_pattern_item
    : pattern ":" statement_or_null { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeCasePatternItem(E($1), nullptr, STMT($3), 0); }
    | pattern "&&&" expr ":" statement_or_null { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeCasePatternItem(E($1), E($3), STMT($5), 0); }
    | "default" opt_colon statement_or_null { (void)$2; $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeCasePatternItem(nullptr, nullptr, STMT($3), 1); }
    ;

case_inside_items
    : case_inside_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOfNonNull($1.word.node); }
    | case_inside_items case_inside_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array, $2.word.node); }
    ;

case_inside_item
    : value_range_list ":" statement_or_null { $$ = VeriParseValue(); $$.word.node = new VeriCaseItem($1.word.array, STMT($3)); }
    | "default" opt_colon statement_or_null { (void)$2; $$ = VeriParseValue(); $$.word.node = new VeriCaseItem(nullptr, STMT($3)); }
    ;

opt_colon
    : %empty { $$ = VeriParseValue(); }
    | ":"
    ;

loop_statement
    : "forever" opt_pragma { $2.second = veri_yacc::OpenRegion(veri_yacc::OpenScope(nullptr, 1, 0, 0), 0); } statement_or_null { $$ = VeriParseValue(); $$.word.node = new VeriForever(STMT($4), veri_yacc::CloseBlock($2.second)); veri_yacc::AddPragmas($$.word.node, $2.word.map); }
    | "repeat" opt_pragma { $2.second = veri_yacc::OpenRegion(veri_yacc::OpenScope(nullptr, 1, 0, 0), 0); } "(" expr ")" statement_or_null { $$ = VeriParseValue(); $$.word.node = new VeriRepeat(E($5), STMT($7), veri_yacc::CloseBlock($2.second)); veri_yacc::AddPragmas($$.word.node, $2.word.map); }
    | "while" opt_pragma { $2.second = veri_yacc::OpenRegion(veri_yacc::OpenScope(nullptr, 1, 0, 0), 0); } "(" expr ")" statement_or_null { $$ = VeriParseValue(); $$.word.node = new VeriWhile(E($5), STMT($7), veri_yacc::CloseBlock($2.second)); veri_yacc::AddPragmas($$.word.node, $2.word.map); }
    | "for" opt_pragma { $1.second = nullptr; $2.second = veri_yacc::OpenRegion(veri_yacc::OpenScope(nullptr, 1, 0, 0), 0); } "(" variable_decl_or_assignments ";" for_expr ";" variable_assignments ")" statement_or_null { $$ = VeriParseValue(); $$.word.node = new VeriFor($5.word.array, E($7), $9.word.array, STMT($11), veri_yacc::CloseBlock($2.second)); veri_yacc::AddPragmas($$.word.node, $2.word.map); }
    | "do" opt_pragma { $2.second = veri_yacc::OpenRegion(veri_yacc::OpenScope(nullptr, 1, 0, 0), 0); } statement_or_null "while" "(" expr ")" ";" { $$ = VeriParseValue(); $$.word.node = new VeriDoWhile(E($7), STMT($4), veri_yacc::CloseBlock($2.second)); veri_yacc::AddPragmas($$.word.node, $2.word.map); }
    | "foreach" opt_pragma { $2.second = veri_yacc::OpenRegion(veri_yacc::OpenScope(nullptr, 0, 0, 0), 0); } "(" foreach_array_ref_loop_vars ")" statement { veri_yacc::DiscardRegion($1.second); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeForeach($2.second, $5, STMT($7)); veri_yacc::AddPragmas($$.word.node, $2.word.map); }
    ;

for_expr
    : %empty { $$ = VeriParseValue(); }
    | expr
    ;

variable_decl_or_assignments
    : loop_variable_assignments
    | variable_decls
    ;

loop_variable_assignments
    : loop_init_assignment { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOfNonNull($1.word.node); }
    | loop_variable_assignments "," loop_init_assignment { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array, $3.word.node); }
    ;

loop_init_assignment
    : operator_assignment
    | inc_or_dec_stmt
    | %empty { $$ = VeriParseValue(); }
    ;

variable_assignments
    : loop_var_assignment { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOfNonNull($1.word.node); }
    | variable_assignments "," loop_var_assignment { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array, $3.word.node); }
    ;

loop_var_assignment
    : operator_assignment
    | inc_or_dec_stmt
    | task_enable
    | system_task_enable
    | %empty { $$ = VeriParseValue(); }
    ;

variable_decls
    : loop_var_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOfNonNull($1.word.node); }
    | variable_decls "," loop_variable_identifier { $$ = $1; veri_yacc::AddIdToLastDecl($1.word.array, ID($3)); }
    | variable_decls "," loop_var_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array, $3.word.node); }
    ;

loop_var_decl
    : loop_var_decl_int
    | "var" loop_var_decl_int { $$ = $2; if ($2.word.node) ITEM($2)->SetQualifier(VERI_VAR); }
    ;

loop_var_decl_int
    : data_type loop_variable_identifier { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl(VERI_REG, DT($1), ID($2)); }
    | hier_ref opt_dimensions loop_variable_identifier { $$ = VeriParseValue(); $$.word.node = new VeriDataDecl(VERI_REG, new VeriTypeRef((VeriName *)E($1), 0, (VeriRange *)E($2)), ID($3)); }
    ;

loop_variable_identifier
    : hier_ref "=" expr_or_tagged_id_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareForLoopVariable(E($1), nullptr, E($3)); }
    | hier_ref dimensions "=" expr_or_tagged_id_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareForLoopVariable(E($1), UNPACKED($2), E($4)); }
    | hier_ref { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareForLoopVariable(E($1), nullptr, nullptr); }
    | hier_ref dimensions { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareForLoopVariable(E($1), UNPACKED($2), nullptr); }
    ;

jump_statement
    : "return" ";" { $$ = VeriParseValue(); $$.word.node = new VeriJumpStatement(VERI_RETURN, nullptr); }
    | "return" expr_or_tagged_id_expr ";" { $$ = VeriParseValue(); $$.word.node = new VeriJumpStatement(VERI_RETURN, E($2)); }
    | "break" ";" { $$ = VeriParseValue(); $$.word.node = new VeriJumpStatement(VERI_BREAK, nullptr); }
    | "continue" ";" { $$ = VeriParseValue(); $$.word.node = new VeriJumpStatement(VERI_CONTINUE, nullptr); }
    ;

procedural_assertion_item
    : assert_cover_property_statement
    | immediate_assert_statement
    | sequential_instantiation
    ;

immediate_assert_statement
    : "assert " "(" expr ")" statement_wo_end_comment { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeImmediateAssertion(VERI_ASSERT, E($3), STMT($5), nullptr, 0, nullptr, 0); }
    | "assert " "(" expr ")" attr_inst ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeImmediateAssertion(VERI_ASSERT, E($3), nullptr, nullptr, 0, $5.word.array, 0); }
    | "assert " "(" expr ")" statement_wo_end_comment "else" statement_or_null { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeImmediateAssertion(VERI_ASSERT, E($3), STMT($5), STMT($7), 0, nullptr, 1); }
    | "assert " "(" expr ")" "else" statement_or_null { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeImmediateAssertion(VERI_ASSERT, E($3), nullptr, STMT($6), 0, nullptr, 1); }
    | "assume " "(" expr ")" statement_wo_end_comment { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeImmediateAssertion(VERI_ASSUME, E($3), STMT($5), nullptr, 0, nullptr, 0); }
    | "assume " "(" expr ")" attr_inst ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeImmediateAssertion(VERI_ASSUME, E($3), nullptr, nullptr, 0, $5.word.array, 0); }
    | "assume " "(" expr ")" statement_wo_end_comment "else" statement_or_null { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeImmediateAssertion(VERI_ASSUME, E($3), STMT($5), STMT($7), 0, nullptr, 1); }
    | "assume " "(" expr ")" "else" statement_or_null { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeImmediateAssertion(VERI_ASSUME, E($3), nullptr, STMT($6), 0, nullptr, 1); }
    | "cover " "(" expr ")" statement_or_null { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeImmediateAssertion(VERI_COVER, E($3), STMT($5), nullptr, 0, nullptr, 0); }
    ;

deferred_assertion
    : "assert " hash_zero "(" expr ")" statement_wo_end_comment { (void)$2; $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeImmediateAssertion(VERI_ASSERT, E($4), STMT($6), nullptr, 1, nullptr, 0); }
    | "assert " hash_zero "(" expr ")" attr_inst ";" { (void)$2; $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeImmediateAssertion(VERI_ASSERT, E($4), nullptr, nullptr, 1, $6.word.array, 0); }
    | "assert " hash_zero "(" expr ")" statement_wo_end_comment "else" statement_or_null { (void)$2; $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeImmediateAssertion(VERI_ASSERT, E($4), STMT($6), STMT($8), 1, nullptr, 1); }
    | "assert " hash_zero "(" expr ")" "else" statement_or_null { (void)$2; $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeImmediateAssertion(VERI_ASSERT, E($4), nullptr, STMT($7), 1, nullptr, 1); }
    | "assume " hash_zero "(" expr ")" statement_wo_end_comment { (void)$2; $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeImmediateAssertion(VERI_ASSUME, E($4), STMT($6), nullptr, 1, nullptr, 0); }
    | "assume " hash_zero "(" expr ")" attr_inst ";" { (void)$2; $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeImmediateAssertion(VERI_ASSUME, E($4), nullptr, nullptr, 1, $6.word.array, 0); }
    | "assume " hash_zero "(" expr ")" statement_wo_end_comment "else" statement_or_null { (void)$2; $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeImmediateAssertion(VERI_ASSUME, E($4), STMT($6), STMT($8), 1, nullptr, 1); }
    | "assume " hash_zero "(" expr ")" "else" statement_or_null { (void)$2; $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeImmediateAssertion(VERI_ASSUME, E($4), nullptr, STMT($7), 1, nullptr, 1); }
    | "cover " hash_zero "(" expr ")" statement_or_null { (void)$2; $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeImmediateAssertion(VERI_COVER, E($4), STMT($6), nullptr, 1, nullptr, 0); }
    ;

hash_zero
    : "#" "<number>" { $$ = VeriParseValue(); if ($2.word.ival != 0) veri_yacc::ReportSyntaxErrorHere("#"); }
    ;

wait_statement
    : "wait" "(" expr ")" statement_or_null { $$ = VeriParseValue(); $$.word.node = new VeriWait(E($3), STMT($5)); }
    | "wait" "fork" ";" { $$ = VeriParseValue(); $$.word.node = new VeriWait(nullptr, nullptr); }
    | "wait_order" "(" hier_id_list ")" attr_inst ";" { $$ = VeriParseValue(); $$.word.node = new VeriWaitOrder($3.word.array, nullptr, nullptr); veri_yacc::AddAttributes($$.word.node, $5.word.array); }
    | "wait_order" "(" hier_id_list ")" statement_wo_end_comment { $$ = VeriParseValue(); $$.word.node = new VeriWaitOrder($3.word.array, STMT($5), nullptr); }
    | "wait_order" "(" hier_id_list ")" statement_wo_end_comment "else" statement_or_null { $$ = VeriParseValue(); $$.word.node = new VeriWaitOrder($3.word.array, STMT($5), STMT($7)); }
    | "wait_order" "(" hier_id_list ")" "else" statement_or_null { $$ = VeriParseValue(); $$.word.node = new VeriWaitOrder($3.word.array, nullptr, STMT($6)); }
    ;

hier_id_list
    : hier_ref opt_dimensions { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOfNonNull(veri_yacc::MakeIndexedName(E($1), (VeriRange *)E($2))); }
    | hier_id_list "," hier_ref opt_dimensions { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array, veri_yacc::MakeIndexedName(E($3), (VeriRange *)E($4))); }
    ;

event_trigger
    : "-> " hier_ref opt_dimensions ";" { $$ = VeriParseValue(); $$.word.node = new VeriEventTrigger(VERI_RIGHTARROW, (VeriName *)veri_yacc::MakeIndexedName(E($2), (VeriRange *)E($3)), nullptr); }
    | "->>" hier_ref opt_dimensions ";" { $$ = VeriParseValue(); $$.word.node = new VeriEventTrigger(VERI_NB_RIGHTARROW, (VeriName *)veri_yacc::MakeIndexedName(E($2), (VeriRange *)E($3)), nullptr); }
    | "->>" delay_or_event_control hier_ref opt_dimensions ";" { $$ = VeriParseValue(); $$.word.node = new VeriEventTrigger(VERI_NB_RIGHTARROW, (VeriName *)veri_yacc::MakeIndexedName(E($3), (VeriRange *)E($4)), (VeriDelayOrEventControl *)$2.word.node); }
    ;

disable_statement
    : "disable" task_block_id ";" { $$ = VeriParseValue(); $$.word.node = new VeriDisable((VeriName *)E($2)); }
    | "disable" "fork" ";" { $$ = VeriParseValue(); $$.word.node = new VeriDisable(nullptr); }
    ;

opt_block_label
    : %empty { veri_yacc::GenerateBlockLabel($$, nullptr); }
    | ":" block_decl_id { veri_yacc::GenerateBlockLabel($$, ID($2)); }
    ;

opt_seq_block_label
    : %empty { $$ = VeriParseValue(); $$.second = veri_yacc::OpenBlock(nullptr); }
    | ":" block_decl_id { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareLabelId(ID($2)); $$.second = veri_yacc::OpenBlock(ID($$)); }
    ;

seq_block
    : plain_seq_block
    | plain_seq_block ":" "<identifier>" { $$ = $1; if ($1.word.node) { veri_yacc::StampLineInEndingMode($1.word.node, nullptr); ITEM($1)->CheckClosingLabel($3.word.str, veri_yacc::TopLabel()); } else Strings::free($3.word.str); }
    ;

plain_seq_block
    : "begin" opt_seq_block_label block_item_decls block_statements "end" { $$ = VeriParseValue(); $$.word.node = new VeriSeqBlock(ID($2), $3.word.array, $4.word.array, veri_yacc::CloseBlock($2.second)); $2.second = nullptr; }
    | "begin" opt_seq_block_label block_item_decls "end" { $$ = VeriParseValue(); $$.word.node = new VeriSeqBlock(ID($2), $3.word.array, nullptr, veri_yacc::CloseBlock($2.second)); $2.second = nullptr; }
    | "begin" opt_seq_block_label block_statements "end" { $$ = VeriParseValue(); $$.word.node = new VeriSeqBlock(ID($2), nullptr, $3.word.array, veri_yacc::CloseBlock($2.second)); $2.second = nullptr; }
    | "begin" opt_seq_block_label "end" { $$ = VeriParseValue(); $$.word.node = new VeriSeqBlock(ID($2), nullptr, nullptr, veri_yacc::CloseBlock($2.second)); $2.second = nullptr; }
    ;

par_block
    : plain_par_block
    | plain_par_block ":" "<identifier>" { $$ = $1; if ($1.word.node) { veri_yacc::StampLineInEndingMode($1.word.node, nullptr); ITEM($1)->CheckClosingLabel($3.word.str, veri_yacc::TopLabel()); } else Strings::free($3.word.str); }
    ;

plain_par_block
    : "fork" opt_seq_block_label block_item_decls block_statements join_keyword { $$ = VeriParseValue(); $$.word.node = new VeriParBlock(ID($2), $3.word.array, $4.word.array, veri_yacc::CloseBlock($2.second), (unsigned)$5.word.num); $2.second = nullptr; }
    | "fork" opt_seq_block_label block_item_decls join_keyword { $$ = VeriParseValue(); $$.word.node = new VeriParBlock(ID($2), $3.word.array, nullptr, veri_yacc::CloseBlock($2.second), (unsigned)$4.word.num); $2.second = nullptr; }
    | "fork" opt_seq_block_label block_statements join_keyword { $$ = VeriParseValue(); $$.word.node = new VeriParBlock(ID($2), nullptr, $3.word.array, veri_yacc::CloseBlock($2.second), (unsigned)$4.word.num); $2.second = nullptr; }
    | "fork" opt_seq_block_label join_keyword { $$ = VeriParseValue(); $$.word.node = new VeriParBlock(ID($2), nullptr, nullptr, veri_yacc::CloseBlock($2.second), (unsigned)$3.word.num); $2.second = nullptr; }
    ;

join_keyword
    : "join"
    | "join_any"
    | "join_none"
    ;

block_statements
    : statement { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull(new Array(2), $1.word.node); }
    | attr_inst ";" { $$ = VeriParseValue(); VeriStatement *stmt = new VeriNullStatement(); veri_yacc::AddAttributes(stmt, $1.word.array); $$.word.array = veri_yacc::ListOf(stmt); }
    | block_statements statement { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array, $2.word.node); }
    | block_statements attr_inst ";" { $$ = VeriParseValue(); VeriStatement *stmt = new VeriNullStatement(); veri_yacc::AddAttributes(stmt, $2.word.array); $$.word.array = veri_yacc::Append($1.word.array, stmt); }
    ;

block_item_decls
    : block_item_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOfNonNull($1.word.node); }
    | block_item_decls block_item_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array, $2.word.node); }
    ;

block_item_decl
    : attr_inst pre_comment plain_block_item_decl opt_comment { $$ = VeriParseValue(); $$.word.node = veri_yacc::WrapItem(ITEM($3), $1.word.array, $2.word.array, nullptr, $4.word.array, nullptr); }
    ;

plain_block_item_decl
    : data_decl
    | local_parameter_decl
    | parameter_decl
    | overload_declaration
    | let_declaration
    ;

/* ==== Clocking blocks, specify blocks and timing checks ==== */

clocking_decl
    : opt_default "clocking" opt_clocking_decl_id clocking_event ";" { $$ = VeriParseValue(); $$.word.ptr = veri_yacc::BeginClockingBlock(ID($3), &@3); $3.second = $$.word.ptr; } clocking_items "endclocking" { $3.second = nullptr; $$ = VeriParseValue(); $$.word.node = veri_yacc::EndClockingBlock($6.word.ptr, (unsigned)$1.word.num, ID($3), E($4), $7.word.array); }
    | opt_default "clocking" opt_clocking_decl_id ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeClockingReference((unsigned)$1.word.num, ID($3)); }
    | "global" "clocking" opt_clocking_decl_id clocking_event ";" { $$ = VeriParseValue(); $$.word.ptr = veri_yacc::BeginClockingBlock(ID($3), &@3); $3.second = $$.word.ptr; } "endclocking" { $3.second = nullptr; $$ = VeriParseValue(); $$.word.node = veri_yacc::EndClockingBlock($6.word.ptr, VERI_GLOBAL, ID($3), E($4), nullptr); }
    | "default" "disable" "iff" expression_or_dist ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeDefaultDisableIff(E($4)); }
    ;

opt_default
    : %empty { $$ = VeriParseValue(); }
    | "default"
    ;

clocking_items
    : %empty { $$ = VeriParseValue(); }
    | clocking_items clocking_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $2.word.node); }
    ;

clocking_item
    : "default" direction_skew ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeClockingSigDecl(1, $2.word.node, nullptr, nullptr); }
    | "default" direction_skew direction_skew ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeClockingSigDecl(1, $2.word.node, $3.word.node, nullptr); }
    | direction_skew clocking_decl_assigns ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeClockingSigDecl(0, $1.word.node, nullptr, $2.word.array); }
    | direction_skew direction_skew clocking_decl_assigns ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeClockingSigDecl(0, $1.word.node, $2.word.node, $3.word.array); }
    | attr_inst concurrent_assertion_item_decl opt_closing_label { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeClockingAssertionItem($1.word.array, ITEM($2), $3.word.str); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed clocking_item */
    ;

direction_skew
    : clocking_direction { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeDirectionSkew((unsigned)$1.word.num, nullptr); }
    | clocking_direction clocking_skew { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeDirectionSkew((unsigned)$1.word.num, $2.word.node); }
    ;

clocking_decl_assigns
    : clocking_decl_assign { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | clocking_decl_assigns "," clocking_decl_assign { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    ;

clocking_decl_assign
    : clock_signal_decl_id
    | clock_signal_decl_id clock_var_assign expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::SetClockSignalValue(ID($1), E($3)); }
    ;

clock_var_assign
    : "=" { $$ = $1; veri_yacc::_resolve_references = 0; }
    ;

clocking_skew
    : delay_control { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeClockingSkew(0, E($1)); }
    | edge_id delay_control { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeClockingSkew((unsigned)$1.word.num, E($2)); }
    | edge_id { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeClockingSkew((unsigned)$1.word.num, nullptr); }
    ;

clocking_drive
    : lvalue "<=" cycle_delay expr ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeClockingDrive(E($1), E($3), E($4)); }
    | cycle_delay statement_or_null { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeCycleDelayStatement(E($1), STMT($2)); }
    ;

cycle_delay
    : cycle_delay_range
    ;

clocking_direction
    : "input"
    | "output"
    | "inout"
    ;

specify_block
    : "specify" { (void)$1; } specify_items "endspecify" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSpecifyBlock($3.word.array); }
    ;

specify_items
    : %empty { $$ = VeriParseValue(); $$.word.array = new Array(1); }
    | specify_items specify_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $2.word.node); }
    ;

specify_item
    : attr_inst pre_comment plain_specify_item opt_comment { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSpecifyItem($1.word.array, $2.word.array, ITEM($3), $4.word.array); }
    ;

plain_specify_item
    : specparameter_decl
    | path_decl
    | system_timing_check
    | "pulsestyle_onevent" term_list ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePulseControl(VERI_PULSESTYLE_ONEVENT, $2.word.array); }
    | "pulsestyle_ondetect" term_list ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePulseControl(VERI_PULSESTYLE_ONDETECT, $2.word.array); }
    | "showcancelled" term_list ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePulseControl(VERI_SHOWCANCELLED, $2.word.array); }
    | "noshowcancelled" term_list ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePulseControl(VERI_NOSHOWCANCELLED, $2.word.array); }
    | parameter_decl { $$ = $1; veri_yacc::WarnSpecifyParameter(ITEM($1)); }
    ;

specparameter_decl
    : "specparam" list_of_specparam_decls ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSpecparamDecl(nullptr, $2.word.array); }
    | "specparam" dimension list_of_specparam_decls ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSpecparamDecl((VeriRange *)RANGE($2), $3.word.array); }
    ;

list_of_specparam_decls
    : specparam_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | list_of_specparam_decls "," specparam_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    ;

specparam_decl
    : specparam_decl_id "=" mintypmax_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::SetSpecparamValue(ID($1), E($3), nullptr, 0); }
    | specparam_decl_id "=" "(" mintypmax_expr "," mintypmax_expr ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::SetSpecparamValue(ID($1), E($4), E($6), 1); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed specparam_decl */
    ;

path_decl
    : path_description "=" path_delay_value ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePathDecl(0, nullptr, $1.word.node, $3.word.array); }
    | "if" "(" expr ")" path_description "=" path_delay_value ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePathDecl(0, E($3), $5.word.node, $7.word.array); }
    | "ifnone" path_description "=" path_delay_value ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePathDecl(1, nullptr, $2.word.node, $4.word.array); }
    ;

path_description
    : "(" term_list opt_polarity path_desc term_list ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePath(0, $2.word.array, (unsigned)$3.word.num, (unsigned)$4.word.num, $5.word.array, 0, nullptr, 0); }
    | "(" term_list "+=" ">" term_list ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePath(0, $2.word.array, VERI_PLUS, VERI_LEADTO, $5.word.array, 0, nullptr, 1); }
    | "(" term_list "-=" ">" term_list ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePath(0, $2.word.array, VERI_MINUS, VERI_LEADTO, $5.word.array, 0, nullptr, 1); }
    | "(" term_list opt_polarity path_desc "(" term_list edge_pol expr ")" ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePath(0, $2.word.array, (unsigned)$3.word.num, (unsigned)$4.word.num, $6.word.array, (unsigned)$7.word.num, E($8), 0); }
    | "(" term_list "+=" ">" "(" term_list edge_pol expr ")" ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePath(0, $2.word.array, VERI_PLUS, VERI_LEADTO, $6.word.array, (unsigned)$7.word.num, E($8), 1); }
    | "(" term_list "-=" ">" "(" term_list edge_pol expr ")" ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePath(0, $2.word.array, VERI_MINUS, VERI_LEADTO, $6.word.array, (unsigned)$7.word.num, E($8), 1); }
    | "(" edge_id term_list opt_polarity path_desc "(" term_list edge_pol expr ")" ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePath((unsigned)$2.word.num, $3.word.array, (unsigned)$4.word.num, (unsigned)$5.word.num, $7.word.array, (unsigned)$8.word.num, E($9), 0); }
    | "(" edge_id term_list "+=" ">" "(" term_list edge_pol expr ")" ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePath((unsigned)$2.word.num, $3.word.array, VERI_PLUS, VERI_LEADTO, $7.word.array, (unsigned)$8.word.num, E($9), 1); }
    | "(" edge_id term_list "-=" ">" "(" term_list edge_pol expr ")" ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePath((unsigned)$2.word.num, $3.word.array, VERI_MINUS, VERI_LEADTO, $7.word.array, (unsigned)$8.word.num, E($9), 1); }
    | "(" edge_id term_list opt_polarity path_desc term_list ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePath((unsigned)$2.word.num, $3.word.array, (unsigned)$4.word.num, (unsigned)$5.word.num, $6.word.array, 0, nullptr, 0); }
    | "(" edge_id term_list "+=" ">" term_list ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePath((unsigned)$2.word.num, $3.word.array, VERI_PLUS, VERI_LEADTO, $6.word.array, 0, nullptr, 1); }
    | "(" edge_id term_list "-=" ">" term_list ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePath((unsigned)$2.word.num, $3.word.array, VERI_MINUS, VERI_LEADTO, $6.word.array, 0, nullptr, 1); }
    | "(" edge_id edge_term_list opt_polarity path_desc term_list ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePath((unsigned)$2.word.num, $3.word.array, (unsigned)$4.word.num, (unsigned)$5.word.num, $6.word.array, 0, nullptr, 0); }
    | "(" edge_id edge_term_list "+=" ">" term_list ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePath((unsigned)$2.word.num, $3.word.array, VERI_PLUS, VERI_LEADTO, $6.word.array, 0, nullptr, 1); }
    | "(" edge_id edge_term_list "-=" ">" term_list ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePath((unsigned)$2.word.num, $3.word.array, VERI_MINUS, VERI_LEADTO, $6.word.array, 0, nullptr, 1); }
    ;

edge_term_list
    : term_list "," edge_id term { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendEdgeTerm($1.word.array, (unsigned)$3.word.num, E($4)); }
    | edge_term_list "," term { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    | edge_term_list "," edge_id term { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendEdgeTerm($1.word.array, (unsigned)$3.word.num, E($4)); }
    ;

edge_pol
    : ":" { $$ = VeriParseValue(); }
    | "+:" { $$ = VeriParseValue(); $$.word.num = VERI_PLUS; }
    | "-:" { $$ = VeriParseValue(); $$.word.num = VERI_MINUS; }
    | "+" ":" { $$ = VeriParseValue(); $$.word.num = VERI_PLUS; }
    | "-" ":" { $$ = VeriParseValue(); $$.word.num = VERI_MINUS; }
    ;

edge_id
    : "posedge"
    | "negedge"
    | "edge" { $$ = $1; veri_yacc::CheckEdgeKeyword(); }
    ;

path_desc
    : "=>"
    | "*>"
    ;

term_list
    : term { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | term_list "," term { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    ;

term
    : port_ref
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed term */
    ;

opt_polarity
    : %empty { $$ = VeriParseValue(); }
    | "+"
    | "-"
    ;

path_delay_value
    : mintypmax_expr_list
    | "(" mintypmax_expr_list "," mintypmax_expr ")" { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendPathDelay($2.word.array, E($4)); }
    ;

system_timing_check
    : system_task_id "(" timing_check_args ")" ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTimingCheck($1.word.str, $3.word.array); }
    ;

timing_check_args
    : timing_check_arg { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | timing_check_args "," timing_check_arg { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    ;

timing_check_arg
    : %empty { $$ = VeriParseValue(); }
    | mintypmax_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTimingCheckArg(0, nullptr, E($1), nullptr); }
    | expr "&&&" expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTimingCheckArg(0, nullptr, E($1), E($3)); }
    | timing_check_event_control edge_desc_list term { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTimingCheckArg((unsigned)$1.word.num, $2.word.str, E($3), nullptr); }
    | timing_check_event_control edge_desc_list term "&&&" expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTimingCheckArg((unsigned)$1.word.num, $2.word.str, E($3), E($5)); }
    ;

timing_check_event_control
    : "posedge"
    | "negedge"
    | "edge"
    ;

edge_desc_list
    : %empty { $$ = VeriParseValue(); }
    | "[edge descriptor]"
    ;

/* ==== Expressions, operators and primaries ==== */

number
    : "<number>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeNumber($1.word.ival); }
    | "<number>" "<base>" { veri_yacc::BeginBasedNumber($1.word.ival, $2.word.str); } "<based number>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBasedNumber($1.word.ival, $2.word.str, $4.word.str); }
    | "<base>" { veri_yacc::BeginBasedNumber(-1, $1.word.str); } "<based number>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBasedNumber(-1, $1.word.str, $3.word.str); }
    | "<real number>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeReal($1.word.real); }
    | "<AMS real number>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAmsReal($1.word.str); }
    ;

lvalue
    : hier_ref { $$ = VeriParseValue(); $$.word.node = veri_yacc::NameAsValue(E($1), 1); }
    | hier_ref dimensions { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeIndexedName(E($1), RANGE($2)); }
    | concatenation
    | casting_type "'" "{" concat_elements "}" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAssignmentPattern(E($1), nullptr, $4.word.array); }
    | streaming_concatenation
    | extended_lvalue
    ;

extended_lvalue
    : hier_ref open_paren list_of_arguments ")" "." "<identifier>" opt_dimensions { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeIndexedName(veri_yacc::MakeSelectedName(veri_yacc::MakeFunctionCall(E($1), nullptr, $3.word.array), $6.word.str), (VeriRange *)E($7)); }
    | hier_ref real_attr_inst open_paren list_of_arguments ")" "." "<identifier>" opt_dimensions { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeIndexedName(veri_yacc::MakeSelectedName(veri_yacc::MakeFunctionCall(E($1), $2.word.array, $4.word.array), $7.word.str), (VeriRange *)E($8)); }
    | extended_lvalue "." "<identifier>" opt_dimensions { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeIndexedName(veri_yacc::MakeSelectedName(E($1), $3.word.str), (VeriRange *)E($4)); }
    | extended_lvalue open_paren list_of_arguments ")" "." "<identifier>" opt_dimensions { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeIndexedName(veri_yacc::MakeSelectedName(veri_yacc::MakeFunctionCall(E($1), nullptr, $3.word.array), $6.word.str), (VeriRange *)E($7)); }
    | extended_lvalue real_attr_inst open_paren list_of_arguments ")" "." "<identifier>" opt_dimensions { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeIndexedName(veri_yacc::MakeSelectedName(veri_yacc::MakeFunctionCall(E($1), $2.word.array, $4.word.array), $7.word.str), (VeriRange *)E($8)); }
    ;

/* A method of a system function's result, and methods of that method's result in turn, as
   the void cast of a statement calls them: $sformatf("%0d", x).substr(0, 1).len(). */
system_method_name
    : system_task_id "(" list_of_arguments ")" "." "<identifier>" opt_dimensions { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeIndexedName(veri_yacc::MakeSelectedName(veri_yacc::MakeSystemCall($1.word.str, $3.word.array), $6.word.str), (VeriRange *)E($7)); }
    | system_method_name open_paren list_of_arguments ")" "." "<identifier>" opt_dimensions { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeIndexedName(veri_yacc::MakeSelectedName(veri_yacc::MakeFunctionCall(E($1), nullptr, $3.word.array), $6.word.str), (VeriRange *)E($7)); }
    ;

/* The predicate of a conditional expression without parentheses: a chain that starts with a
   pattern match. "&&&" binds looser than every expression operator and tighter than "?", so
   `u matches tagged Valid .v &&& v > 2 ? v : 0` is the conditional on the whole chain. A
   later match is itself read as a cond_pattern (the one reading of `expr matches pattern`),
   which the chain then takes as its right operand. */
cond_pattern
    : expr matches_token match_pattern { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePatternMatch(E($1), E($3), $2.second); }
    | cond_pattern "&&&" expr { $$ = VeriParseValue(); $$.word.node = new VeriCondPredicate(E($1), E($3)); }
    | cond_pattern "&&&" cond_pattern { $$ = VeriParseValue(); $$.word.node = new VeriCondPredicate(E($1), E($3)); }
    ;

/* A chain that starts with a plain expression. */
cond_expr_chain
    : expr "&&&" expr { $$ = VeriParseValue(); $$.word.node = new VeriCondPredicate(E($1), E($3)); }
    | expr "&&&" cond_pattern { $$ = VeriParseValue(); $$.word.node = new VeriCondPredicate(E($1), E($3)); }
    | cond_expr_chain "&&&" expr { $$ = VeriParseValue(); $$.word.node = new VeriCondPredicate(E($1), E($3)); }
    | cond_expr_chain "&&&" cond_pattern { $$ = VeriParseValue(); $$.word.node = new VeriCondPredicate(E($1), E($3)); }
    ;

qc_cond_predicate
    : cond_pattern
    | cond_expr_chain
    ;

expr
    : primary
    | expr_wo_primary
    ;

expr_wo_primary
    : operator_expr
    | expr "?" attr_inst expr ":" expr { veri_yacc::ClaimInfixComments(E($1), E($4), &@1, &@2, &@4, &@5); veri_yacc::ClaimInfixComments(nullptr, E($6), &@4, &@5, &@6, nullptr); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeQuestionColon(E($1), $3.word.array, E($4), E($6)); }
    | "(" qc_cond_predicate ")" "?" attr_inst expr { veri_yacc::EndPredicateBranch(E($2)); } ":" expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeQuestionColon(E($2), $5.word.array, E($6), E($9)); }
    | cond_pattern "?" attr_inst expr { veri_yacc::EndPredicateBranch(E($1)); } ":" expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeQuestionColon(E($1), $3.word.array, E($4), E($7)); }
    | inc_or_dec_expr
    | "(" lvalue assignment_operator expr_or_tagged_id_expr ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(E($2), (unsigned)$3.word.num, nullptr, E($4)); E($$)->SetParenthesized(); }
    | expr "inside" instance_id_ref { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(E($1), VERI_INSIDE, nullptr, E($3)); $$.word.node->Warning("missing '{'"); }
    | expr "inside" "{" value_range_list "}" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(E($1), VERI_INSIDE, nullptr, new VeriConcat($4.word.array)); }
    | expr "dist" "{" dist_list "}" { $$ = VeriParseValue(); $$.word.node = new VeriDistOperator(E($1), $4.word.array); }
    | "interface" "::" "<identifier>" "(" ")" { $$ = VeriParseValue(); $$.word.node = new VeriFunctionCall((VeriName *)veri_yacc::MakeScopeName(new VeriKeyword(VERI_INTERFACE), $3.word.str, nullptr), new Array(1)); }
    ;

extended_expr
    : extended_lvalue
    | extended_lvalue open_paren list_of_arguments ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeFunctionCall(E($1), nullptr, $3.word.array); }
    | system_call_member
    | system_call_member open_paren list_of_arguments ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeFunctionCall(E($1), nullptr, $3.word.array); }
    ;

/* Members and methods of a system function's result ($sformatf(...).len()): values only,
   as a statement cannot start with them. */
system_call_member
    : system_function_call "." "<identifier>" opt_dimensions { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeIndexedName(veri_yacc::MakeSelectedName(E($1), $3.word.str), (VeriRange *)E($4)); }
    | system_call_member "." "<identifier>" opt_dimensions { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeIndexedName(veri_yacc::MakeSelectedName(E($1), $3.word.str), (VeriRange *)E($4)); }
    | system_call_member open_paren list_of_arguments ")" "." "<identifier>" opt_dimensions { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeIndexedName(veri_yacc::MakeSelectedName(veri_yacc::MakeFunctionCall(E($1), nullptr, $3.word.array), $6.word.str), (VeriRange *)E($7)); }
    ;

tagged_id_expr
    : "tagged" id_ref { $$ = VeriParseValue(); $$.word.node = new VeriTaggedUnion(E($2), nullptr); }
    | "tagged" id_ref pattern { $$ = VeriParseValue(); $$.word.node = new VeriTaggedUnion(E($2), E($3)); }
    | "(" tagged_id_expr ")" { $$ = $2; }
    | expr "?" attr_inst tagged_id_expr ":" expr_or_tagged_id_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeQuestionColon(E($1), $3.word.array, E($4), E($6)); }
    | expr "?" attr_inst expr ":" tagged_id_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeQuestionColon(E($1), $3.word.array, E($4), E($6)); }
    | "(" qc_cond_predicate ")" "?" attr_inst tagged_id_expr { veri_yacc::EndPredicateBranch(E($2)); } ":" expr_or_tagged_id_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeQuestionColon(E($2), $5.word.array, E($6), E($9)); }
    | "{" "}" { $$ = VeriParseValue(); $$.word.node = new VeriConcat(nullptr); }
    ;

expr_or_tagged_id_expr
    : expr
    | tagged_id_expr
    ;

operator_expr
    : "+" attr_inst primary { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeUnary(VERI_PLUS, $2.word.array, E($3)); }
    | "-" attr_inst primary { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeUnary(VERI_MINUS, $2.word.array, E($3)); }
    | "!" attr_inst primary { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeUnary(VERI_LOGNOT, $2.word.array, E($3)); }
    | "~" attr_inst primary { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeUnary(VERI_REDNOT, $2.word.array, E($3)); }
    | "&" attr_inst primary { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeUnary(VERI_REDAND, $2.word.array, E($3)); }
    | "~&" attr_inst primary { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeUnary(VERI_REDNAND, $2.word.array, E($3)); }
    | "|" attr_inst primary { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeUnary(VERI_REDOR, $2.word.array, E($3)); }
    | "~|" attr_inst primary { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeUnary(VERI_REDNOR, $2.word.array, E($3)); }
    | "^" attr_inst primary { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeUnary(VERI_REDXOR, $2.word.array, E($3)); }
    | "~^" attr_inst primary { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeUnary(VERI_REDXNOR, $2.word.array, E($3)); }
    | expr "+" attr_inst expr { veri_yacc::ClaimInfixComments(E($1), E($4), &@1, &@2, &@4, nullptr); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(E($1), VERI_PLUS, $3.word.array, E($4)); }
    | expr "-" attr_inst expr { veri_yacc::ClaimInfixComments(E($1), E($4), &@1, &@2, &@4, nullptr); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(E($1), VERI_MINUS, $3.word.array, E($4)); }
    | expr "*" attr_inst expr { veri_yacc::ClaimInfixComments(E($1), E($4), &@1, &@2, &@4, nullptr); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(E($1), VERI_MUL, $3.word.array, E($4)); }
    | expr "/" attr_inst expr { veri_yacc::ClaimInfixComments(E($1), E($4), &@1, &@2, &@4, nullptr); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(E($1), VERI_DIV, $3.word.array, E($4)); }
    | expr "%" attr_inst expr { veri_yacc::ClaimInfixComments(E($1), E($4), &@1, &@2, &@4, nullptr); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(E($1), VERI_MOD, $3.word.array, E($4)); }
    | expr "==" attr_inst expr { veri_yacc::ClaimInfixComments(E($1), E($4), &@1, &@2, &@4, nullptr); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(E($1), VERI_LOGEQ, $3.word.array, E($4)); }
    | expr "!=" attr_inst expr { veri_yacc::ClaimInfixComments(E($1), E($4), &@1, &@2, &@4, nullptr); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(E($1), VERI_LOGNEQ, $3.word.array, E($4)); }
    | expr "===" attr_inst expr { veri_yacc::ClaimInfixComments(E($1), E($4), &@1, &@2, &@4, nullptr); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(E($1), VERI_CASEEQ, $3.word.array, E($4)); }
    | expr "!==" attr_inst expr { veri_yacc::ClaimInfixComments(E($1), E($4), &@1, &@2, &@4, nullptr); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(E($1), VERI_CASENEQ, $3.word.array, E($4)); }
    | expr "&&" attr_inst expr { veri_yacc::ClaimInfixComments(E($1), E($4), &@1, &@2, &@4, nullptr); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(E($1), VERI_LOGAND, $3.word.array, E($4)); }
    | expr "||" attr_inst expr { veri_yacc::ClaimInfixComments(E($1), E($4), &@1, &@2, &@4, nullptr); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(E($1), VERI_LOGOR, $3.word.array, E($4)); }
    | expr "<" attr_inst expr { veri_yacc::ClaimInfixComments(E($1), E($4), &@1, &@2, &@4, nullptr); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(E($1), VERI_LT, $3.word.array, E($4)); }
    | expr ">" attr_inst expr { veri_yacc::ClaimInfixComments(E($1), E($4), &@1, &@2, &@4, nullptr); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(E($1), VERI_GT, $3.word.array, E($4)); }
    | expr ">=" attr_inst expr { veri_yacc::ClaimInfixComments(E($1), E($4), &@1, &@2, &@4, nullptr); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(E($1), VERI_GEQ, $3.word.array, E($4)); }
    | expr "<=" attr_inst expr { veri_yacc::ClaimInfixComments(E($1), E($4), &@1, &@2, &@4, nullptr); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(E($1), VERI_LEQ, $3.word.array, E($4)); }
    | expr "&" attr_inst expr { veri_yacc::ClaimInfixComments(E($1), E($4), &@1, &@2, &@4, nullptr); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(E($1), VERI_REDAND, $3.word.array, E($4)); }
    | expr "|" attr_inst expr { veri_yacc::ClaimInfixComments(E($1), E($4), &@1, &@2, &@4, nullptr); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(E($1), VERI_REDOR, $3.word.array, E($4)); }
    | expr "^" attr_inst expr { veri_yacc::ClaimInfixComments(E($1), E($4), &@1, &@2, &@4, nullptr); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(E($1), VERI_REDXOR, $3.word.array, E($4)); }
    | expr "~^" attr_inst expr { veri_yacc::ClaimInfixComments(E($1), E($4), &@1, &@2, &@4, nullptr); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(E($1), VERI_REDXNOR, $3.word.array, E($4)); }
    | expr "<<" attr_inst expr { veri_yacc::ClaimInfixComments(E($1), E($4), &@1, &@2, &@4, nullptr); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(E($1), VERI_LSHIFT, $3.word.array, E($4)); }
    | expr ">>" attr_inst expr { veri_yacc::ClaimInfixComments(E($1), E($4), &@1, &@2, &@4, nullptr); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(E($1), VERI_RSHIFT, $3.word.array, E($4)); }
    | expr "**" attr_inst expr { veri_yacc::ClaimInfixComments(E($1), E($4), &@1, &@2, &@4, nullptr); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(E($1), VERI_POWER, $3.word.array, E($4)); }
    | expr "<<<" attr_inst expr { veri_yacc::ClaimInfixComments(E($1), E($4), &@1, &@2, &@4, nullptr); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(E($1), VERI_ARITLSHIFT, $3.word.array, E($4)); }
    | expr ">>>" attr_inst expr { veri_yacc::ClaimInfixComments(E($1), E($4), &@1, &@2, &@4, nullptr); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(E($1), VERI_ARITRSHIFT, $3.word.array, E($4)); }
    | expr "==?" attr_inst expr { veri_yacc::ClaimInfixComments(E($1), E($4), &@1, &@2, &@4, nullptr); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(E($1), VERI_WILDEQUALITY, $3.word.array, E($4)); }
    | expr "!=?" attr_inst expr { veri_yacc::ClaimInfixComments(E($1), E($4), &@1, &@2, &@4, nullptr); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(E($1), VERI_WILDINEQUALITY, $3.word.array, E($4)); }
    | expr "-> " attr_inst expr { veri_yacc::ClaimInfixComments(E($1), E($4), &@1, &@2, &@4, nullptr); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(E($1), VERI_RIGHTARROW, $3.word.array, E($4)); }
    | expr "<-> " attr_inst expr { veri_yacc::ClaimInfixComments(E($1), E($4), &@1, &@2, &@4, nullptr); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(E($1), VERI_LOG_EQUIVALENCE, $3.word.array, E($4)); }
    ;

inc_or_dec_expr
    : lvalue "++" { $$ = VeriParseValue(); $$.word.node = new VeriBinaryOperator(VERI_INC_OP, E($1), nullptr); }
    | lvalue "--" { $$ = VeriParseValue(); $$.word.node = new VeriBinaryOperator(VERI_DEC_OP, E($1), nullptr); }
    | "++" attr_inst lvalue { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(nullptr, VERI_INC_OP, $2.word.array, E($3)); }
    | "--" attr_inst lvalue { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinary(nullptr, VERI_DEC_OP, $2.word.array, E($3)); }
    ;

inc_or_dec_stmt
    : lvalue "++" { $$ = VeriParseValue(); $$.word.node = new VeriBlockingAssign(E($1), nullptr, nullptr, VERI_INC_OP); }
    | lvalue "--" { $$ = VeriParseValue(); $$.word.node = new VeriBlockingAssign(E($1), nullptr, nullptr, VERI_DEC_OP); }
    | "++" attr_inst lvalue { $$ = VeriParseValue(); $$.word.node = new VeriBlockingAssign(nullptr, nullptr, E($3), VERI_INC_OP); veri_yacc::AddAttributes($$.word.node, $2.word.array); }
    | "--" attr_inst lvalue { $$ = VeriParseValue(); $$.word.node = new VeriBlockingAssign(nullptr, nullptr, E($3), VERI_DEC_OP); veri_yacc::AddAttributes($$.word.node, $2.word.array); }
    ;

primary
    : hier_ref { $$ = VeriParseValue(); $$.word.node = veri_yacc::NameAsValue(E($1), 0); }
    | primary_wo_href
    ;

primary_wo_href
    : hier_ref dimensions { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeIndexedName(E($1), RANGE($2)); }
    | number
    | string
    | concatenation opt_index_or_range { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeIndexedExpr(E($1), (VeriRange *)E($2)); }
    | multi_concatenation opt_index_or_range { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeIndexedExpr(E($1), (VeriRange *)E($2)); }
    | function_call
    | system_function_call
    | casting_type "'" "(" expr ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeCast(E($1), E($4)); }
    | simple_type "(" expr ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeCast(new VeriDataType((unsigned)$1.word.num), E($3)); $$.word.node->Warning("illegal cast without '"); }
    | "(" mintypmax_expr ")" "'" "(" expr ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeCast(E($2), E($6)); }
    | function_call "'" "(" expr ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeCast(E($1), E($4)); }
    | system_function_call "'" "(" expr ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeCast(E($1), E($4)); }
    | casting_type "'" "{" concat_elements "}" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAssignmentPattern(E($1), nullptr, $4.word.array); }
    | "(" mintypmax_expr ")" "'" "{" concat_elements "}" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAssignmentPattern(E($2), nullptr, $6.word.array); }
    | casting_type "'" "{" expr "{" concat_elements "}" "}" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAssignmentPattern(E($1), E($4), $6.word.array); }
    | "(" mintypmax_expr ")" "'" "{" expr "{" concat_elements "}" "}" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAssignmentPattern(E($2), E($6), $8.word.array); }
    | time_literal
    | "<unsized literal>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeUnsizedLiteral($1.word.str); }
    | "null" { $$ = VeriParseValue(); $$.word.node = new VeriNull(); }
    | streaming_concatenation
    | type_reference
    | "(" mintypmax_expr ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeParenthesized(E($2)); }
    | analog_operator_call
    | built_in_function_call
    | ".<identifier>" { $$ = VeriParseValue(); $$.word.node = new VeriDotName(new VeriIdRef($1.word.str)); }
    | primary "with" range { $$ = VeriParseValue(); $$.word.node = new VeriWithExpr(E($1), E($3)); }
    | primary "with" index { $$ = VeriParseValue(); $$.word.node = new VeriWithExpr(E($1), E($3)); }
    | primary "with" "{" { } constraint_blocks "}" { $$ = VeriParseValue(); $$.word.node = new VeriInlineConstraint(E($1), $5.word.array); }
    | primary "with" "(" opt_exprs ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeWithExpr(E($1), $4.word.array); }
    | primary "with" "(" opt_exprs ")" "{" { } constraint_blocks "}" { $$ = VeriParseValue(); $$.word.node = new VeriInlineConstraint(E($1), $4.word.array, $8.word.array); }
    | select_condition
    | extended_expr
    ;

opt_exprs
    : %empty { $$ = VeriParseValue(); }
    | exprs
    ;

exprs
    : expr { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | exprs "," expr { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    ;

function_call_prefix
    : hier_ref open_paren list_of_arguments ")" { veri_yacc::ClaimListComments($3.word.array, &@2, &@3, &@4); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeFunctionCall(E($1), nullptr, $3.word.array); }
    | hier_ref real_attr_inst open_paren list_of_arguments ")" { veri_yacc::ClaimListComments($4.word.array, &@3, &@4, &@5); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeFunctionCall(E($1), $2.word.array, $4.word.array); }
    ;

open_paren
    : "(" { $$ = VeriParseValue(); }
    ;

function_call
    : function_call_prefix
    ;

system_function_call
    : system_func_id { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSystemCall($1.word.str, nullptr); }
    | system_func_id "(" list_of_arguments ")" { veri_yacc::ClaimListComments($3.word.array, &@2, &@3, &@4); $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSystemCall($1.word.str, $3.word.array); }
    | system_func_id "(" data_type_without_type_ref ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSystemCall($1.word.str, veri_yacc::ListOf($3.word.node)); }
    | system_func_id "(" hier_ref parameter_value_assignment ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSystemCall($1.word.str, veri_yacc::ListOf(veri_yacc::MakeNamedType(E($3), $4.word.array, nullptr))); }
    | system_func_id "(" data_type_without_type_ref "," expr ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSystemCall($1.word.str, veri_yacc::Append(veri_yacc::ListOf($3.word.node), $5.word.node)); }
    ;

list_of_arguments
    : argument { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | list_of_arguments "," argument { veri_yacc::ClaimListComments($1.word.array, nullptr, &@1, &@2); veri_yacc::ClaimComments($3.word.node, VeriCommentNode::PLACED_BEFORE, &@2, &@3); $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    ;

argument
    : %empty { $$ = VeriParseValue(); }
    | "." "<identifier>" "(" ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePortConnect($2.word.str, new VeriPortOpen()); }
    | "." "<identifier>" "(" expr_or_tagged_id_expr ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePortConnect($2.word.str, E($4)); }
    | tagged_id_expr
    | "." "<identifier>" "(" clocking_event ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePortConnect($2.word.str, E($4)); }
    | "." "<identifier>" "(" edge_id_expr ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePortConnect($2.word.str, E($4)); }
    | "." "<identifier>" "(" sequence_expr_wo_expr ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePortConnect($2.word.str, E($4)); }
    | clocking_event
    | ps_edge_id_expr
    | "(" edge_id_expr ")" { $$ = $2; }
    | sequence_expr { $$ = $1; if ($$.word.node && E($$)->IsMinTypMaxExpr()) $$.word.node->Warning("illegal min-typ-max expression in argument"); }
    | "$" { $$ = VeriParseValue(); $$.word.node = new VeriDollar(); }
    | "." "<identifier>" "(" "$" ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePortConnect($2.word.str, new VeriDollar()); }
    | "<" hier_ref ">" { $$ = VeriParseValue(); $$.word.node = new VeriUnaryOperator(VERI_PORT_ACCESS_OP, E($2)); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed argument */
    ;

concatenation
    : "{" concat_elements "}" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeConcat($2.word.array, 0, nullptr); }
    | "'" "{" pattern_list "}" { veri_yacc::ClaimListComments($3.word.array, &@2, &@3, &@4); $$ = VeriParseValue(); $$.word.node = new VeriAssignmentPattern(nullptr, $3.word.array); }
    ;

multi_concatenation
    : "{" expr "{" multi_concat_elements "}" "}" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeConcat($4.word.array, 1, E($2)); }
    | "'" "{" expr "{" mc_concat_elements "}" "}" { $$ = VeriParseValue(); $$.word.node = new VeriMultiAssignmentPattern(nullptr, E($3), $5.word.array); }
    ;

mc_concat_elements
    : concat_element { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | %empty { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf(nullptr); }
    | mc_concat_elements "," concat_element { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    | mc_concat_elements "," { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, nullptr); }
    ;

multi_concat_elements
    : expr "{" multi_concat_elements "}" { $$ = VeriParseValue(); VeriExpression *inner = veri_yacc::MakeConcat($3.word.array, 1, E($1)); inner->Warning("illegal multiple concatenation without {"); $$.word.array = veri_yacc::ListOf(inner); }
    | concat_elements
    ;

concat_elements
    : concat_element opt_comment { $$ = VeriParseValue(); veri_yacc::AddCommentsAfter($1.word.node, $2.word.array, &@1); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | concat_elements "," concat_element opt_comment { $$ = VeriParseValue(); veri_yacc::AddCommentsAfter($3.word.node, $4.word.array, &@3); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    ;

concat_label
    : hier_ref
    | primary_wo_href
    | expr_wo_primary
    ;

concat_element
    : expr_or_tagged_id_expr
    | concat_label ":" expr_or_tagged_id_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakePatternItem(E($1), E($3)); }
    | simple_type ":" expr_or_tagged_id_expr { $$ = VeriParseValue(); $$.word.node = new VeriConcatItem(new VeriDataType((unsigned)$1.word.num), E($3)); }
    | "default" ":" expr_or_tagged_id_expr { $$ = VeriParseValue(); $$.word.node = new VeriConcatItem(nullptr, E($3)); }
    ;

mintypmax_expr
    : expr
    | expr ":" expr ":" expr { $$ = VeriParseValue(); $$.word.node = new VeriMinTypMaxExpr(E($1), E($3), E($5)); }
    ;

string
    : "<string>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeString($1.word.str); }
    ;

time_literal
    : "<time literal>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTimeLiteral($1.word.str); }
    ;

analog_operator_call
    : analog_operator "(" list_of_arguments ")" { $$ = VeriParseValue(); $$.word.node = new VeriAmsBuiltInFuncCall((unsigned)$1.word.num, $3.word.array); }
    ;

/* ==== Hierarchical references and names ==== */

hier_ref
    : id_ref
    | hier_ref "::" "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeScopeName(E($1), $3.word.str, nullptr); }
    | hier_ref "::" "new" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeScopeName(E($1), Strings::dup("new"), nullptr); }
    | hier_ref parameter_value_assignment "::" "new" { $$ = VeriParseValue(); $$.word.node = E($1) ? veri_yacc::MakeScopeName(((VeriName *)E($1))->CreateScopeName(veri_yacc::SpecializationValues($2.word.array)), Strings::dup("new"), nullptr) : nullptr; if (!E($1)) VeriParserEngine::DeleteNodeArray($2.word.array); }
    | hier_ref parameter_value_assignment "::" "<identifier>" { $$ = VeriParseValue(); $$.word.node = E($1) ? veri_yacc::MakeScopeName(((VeriName *)E($1))->CreateScopeName(veri_yacc::SpecializationValues($2.word.array)), $4.word.str, nullptr) : nullptr; if (!E($1)) { VeriParserEngine::DeleteNodeArray($2.word.array); Strings::free($4.word.str); } }
    | "this" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeKeywordName(VERI_THIS); }
    | "super" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeKeywordName(VERI_SUPER); }
    | "$root" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeKeywordName(VERI_DOLLAR_ROOT); if (veri_yacc::_in_package) $$.word.node->Error("references to the %s are not allowed in packages", "instance hierarchy"); }
    | "$unit" "::" "<identifier>" { $$ = VeriParseValue(); $$.word.node = new VeriScopeName((VeriName *)veri_yacc::MakeKeywordName(VERI_DOLLAR_UNIT), $3.word.str, nullptr); if (veri_yacc::_in_package) $$.word.node->Error("references to the %s are not allowed in packages", "compilation unit"); }
    | hier_ref "." "and" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSelectedName(E($1), Strings::dup("and")); }
    | hier_ref dimensions "." "and" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSelectedName(veri_yacc::MakeIndexedName(E($1), RANGE($2)), Strings::dup("and")); }
    | hier_ref "." "or" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSelectedName(E($1), Strings::dup("or")); }
    | hier_ref dimensions "." "or" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSelectedName(veri_yacc::MakeIndexedName(E($1), RANGE($2)), Strings::dup("or")); }
    | hier_ref "." "xor" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSelectedName(E($1), Strings::dup("xor")); }
    | hier_ref dimensions "." "xor" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSelectedName(veri_yacc::MakeIndexedName(E($1), RANGE($2)), Strings::dup("xor")); }
    | hier_ref "." "unique" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSelectedName(E($1), Strings::dup("unique")); }
    | hier_ref dimensions "." "unique" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSelectedName(veri_yacc::MakeIndexedName(E($1), RANGE($2)), Strings::dup("unique")); }
    | hier_ref "." "new" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSelectedName(E($1), Strings::dup("new")); }
    | hier_ref "." "super" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeThisSuper(E($1)); }
    | "local" "::" "<identifier>" { $$ = VeriParseValue(); $$.word.node = new VeriScopeName((VeriName *)veri_yacc::MakeKeywordName(VERI_LOCAL), $3.word.str, nullptr); }
    | "local" "::" "super" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeLocalKeywordScope("super"); }
    | "local" "::" "this" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeLocalKeywordScope("this"); }
    | hier_ref "." "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSelectedName(E($1), $3.word.str); }
    | hier_ref ".<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSelectedName(E($1), $2.word.str); }
    | hier_ref dimensions ".<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSelectedName(veri_yacc::MakeIndexedName(E($1), RANGE($2)), $3.word.str); }
    | hier_ref dimensions "." "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSelectedName(veri_yacc::MakeIndexedName(E($1), RANGE($2)), $4.word.str); }
    | hier_ref "." pot_or_flow { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeKeywordSuffixName(E($1), $3.word.str); }
    | "potential" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeKeywordName(VERI_POTENTIAL); }
    | "flow" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeKeywordName(VERI_FLOW); }
    | hier_ref "." "branch" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeKeywordSuffixName(E($1), Strings::dup("branch")); }
    ;

delay_event_hier_ref
    : delay_event_hier_ref_wo_end_dim
    | delay_event_hier_ref_wo_end_dim dimensions { $$ = VeriParseValue(); VeriRange *dims = RANGE($2); if (dims) dims->Warning("indexing without parentheses is illegal here"); $$.word.node = veri_yacc::MakeIndexedName(E($1), dims); }
    ;

delay_event_hier_ref_wo_end_dim
    : id_ref
    | delay_event_hier_ref_wo_end_dim "." "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSelectedName(E($1), $3.word.str); }
    | delay_event_hier_ref_wo_end_dim "." "super" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeThisSuper(E($1)); }
    | delay_event_hier_ref_wo_end_dim dimensions "." "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSelectedName(veri_yacc::MakeIndexedName(E($1), RANGE($2)), $4.word.str); }
    | "this" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeKeywordName(VERI_THIS); }
    | "$unit" "::" "<identifier>" { $$ = VeriParseValue(); $$.word.node = new VeriScopeName((VeriName *)veri_yacc::MakeKeywordName(VERI_DOLLAR_UNIT), $3.word.str, nullptr); }
    | "super" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeKeywordName(VERI_SUPER); }
    | delay_event_hier_ref_wo_end_dim "::" "<identifier>" { $$ = VeriParseValue(); $$.word.node = new VeriScopeName((VeriName *)E($1), $3.word.str, nullptr); }
    ;

param_value_hier_ref
    : id_ref
    | "this" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeKeywordName(VERI_THIS); }
    | param_value_hier_ref "." "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSelectedName(E($1), $3.word.str); }
    ;

system_task_id
    : "$<system task>"
    ;

system_func_id
    : "$<system task>"
    ;

class_scope
    : "<identifier>" opt_parameter_value_assignment "::" { VeriParserEngine::DeleteNodeArray($2.word.array); $$ = VeriParseValue(); $$.word.str = veri_yacc::AppendClassScope(nullptr, $1.word.str); }
    | class_scope "<identifier>" opt_parameter_value_assignment "::" { VeriParserEngine::DeleteNodeArray($3.word.array); $$ = VeriParseValue(); $$.word.str = veri_yacc::AppendClassScope($1.word.str, $2.word.str); }
    | "$unit" "::" { $$ = VeriParseValue(); veri_yacc::WarnUnsupportedFeature(); }
    ;

opt_parameter_value_assignment
    : %empty { $$ = VeriParseValue(); }
    | parameter_value_assignment
    ;

/* ==== Attributes, pragmas and comments ==== */

attr_inst
    : %empty { $$ = VeriParseValue(); }
    | real_attr_inst
    ;

real_attr_inst
    : plain_real_attr_inst
    ;

plain_real_attr_inst
    : "(*" attr_list "*)" { $$ = VeriParseValue(); $$.word.array = $2.word.map ? veri_yacc::ListOf(new VeriAttributeInstance($2.word.map)) : nullptr; }
    | plain_real_attr_inst "(*" attr_list "*)" { $$ = $1; if ($3.word.map) { VeriTreeNode *inst = new VeriAttributeInstance($3.word.map); veri_yacc::StampLineInStartingMode(inst, &@2); $$.word.array = veri_yacc::Append($1.word.array, inst); } }
    ;

attr_list
    : plain_attr_list
    | attr_decl_list { VeriParserEngine::DeleteNodeArray($1.word.array); $$ = VeriParseValue(); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed attr_list */
    ;

plain_attr_list
    : attr_list_item { $$ = VeriParseValue(); $$.word.map = new Map(STRING_HASH); $$.word.map->Insert(((VeriAttributeSpec *)$1.word.node)->GetAttributeName(), $1.word.node); }
    | plain_attr_list "," attr_list_item { $$ = $1; $$.word.map->Insert(((VeriAttributeSpec *)$3.word.node)->GetAttributeName(), $3.word.node, 0, 1); }
    ;

attr_list_item
    : "<identifier>" { $$ = VeriParseValue(); VeriIdRef *name = new VeriIdRef($1.word.str); veri_yacc::StampLineInEndingMode(name, &@1); $$.word.node = new VeriAttributeSpec(name, nullptr); }
    | "<identifier>" "=" expr { $$ = VeriParseValue(); VeriIdRef *name = new VeriIdRef($1.word.str); veri_yacc::StampLineInEndingMode(name, &@1); $$.word.node = new VeriAttributeSpec(name, E($3)); }
    ;

attr_decl_list
    : attr_decl_list_item { VeriParserEngine::DeleteNode($1.word.node); $$ = VeriParseValue(); }
    | attr_decl_list attr_decl_list_item { VeriParserEngine::DeleteNode($2.word.node); $$ = $1; }
    ;

attr_decl_list_item
    : simple_type "<identifier>" ";" { veri_yacc::Warn("ignoring illegal attribute '%s'", $2.word.str); Strings::free($2.word.str); $$ = VeriParseValue(); }
    | simple_type "<identifier>" "=" expr ";" { veri_yacc::Warn("ignoring illegal attribute '%s'", $2.word.str); VeriParserEngine::DeleteNode($4.word.node); Strings::free($2.word.str); $$ = VeriParseValue(); }
    ;

opt_pragma
    : %empty { $$ = VeriParseValue(); $$.word.map = veri_yacc::TakePragmas(); }
    | VERI_OPT_PRAGMA { $$ = VeriParseValue(); }
    ;

pre_pragma
    : %empty { $$ = VeriParseValue(); $$.word.map = veri_yacc::TakePragmas(); }
    ;

pre_comment
    : %empty { $$ = VeriParseValue(); $$.word.array = veri_yacc::TakeComments(); }
    ;

opt_comment
    : %empty { $$ = VeriParseValue(); $$.word.array = veri_yacc::TakeComments(); }
    | VERI_OPT_COMMENT { $$ = VeriParseValue(); }
    ;

/* ==== Declaration identifiers ==== */

function_decl_id
    : hier_ref
    | "new" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeKeywordName(VERI_NEW); }
    ;

task_decl_id
    : hier_ref
    ;

block_decl_id
    : "<identifier>" { $$ = VeriParseValue(); $$.word.node = new VeriBlockId($1.word.str); }
    ;

specparam_decl_id
    : "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareId(new VeriParamId($1.word.str)); }
    ;

genvar_decl_id
    : "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareId(new VeriGenVarId($1.word.str)); }
    ;

config_decl_id
    : "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeUnitId($1.word.str, 6); }
    ;

module_decl_id
    : "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeUnitId($1.word.str, 0); }
    ;

udp_decl_id
    : "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeUnitId($1.word.str, 5); }
    ;

interface_decl_id
    : "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeUnitId($1.word.str, 1); }
    ;

program_decl_id
    : "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeUnitId($1.word.str, 2); }
    ;

checker_decl_id
    : "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeUnitId($1.word.str, 3); }
    ;

package_decl_id
    : "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeUnitId($1.word.str, 4); }
    ;

class_decl_id
    : "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareClassId($1.word.str); }
    ;

clock_signal_decl_id
    : "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareId(new VeriVariable($1.word.str)); }
    ;

opt_clocking_decl_id
    : %empty { $$ = VeriParseValue(); }
    | "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareClockingId($1.word.str); }
    ;

property_decl_id
    : "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareId(new VeriFunctionId($1.word.str)); }
    ;

sequence_decl_id
    : "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareId(new VeriFunctionId($1.word.str)); }
    ;

enum_decl_id
    : "<identifier>" { $$ = VeriParseValue(); $$.word.node = new VeriIdRef($1.word.str); }
    ;

modport_decl_id
    : "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareId(new VeriModportId($1.word.str)); }
    ;

modport_port_decl_id
    : "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareId(new VeriPrototypeId($1.word.str)); }
    | "." "<identifier>" "(" opt_expr ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareId(new VeriNamedPort($2.word.str, E($4))); }
    ;

opt_expr
    : %empty { $$ = VeriParseValue(); }
    | expr
    ;

constraint_decl_id
    : hier_ref
    ;

let_decl_id
    : "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareId(new VeriLetId($1.word.str)); }
    ;

id_ref
    : "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeIdRef($1.word.str, 1); }
    ;

task_id
    : hier_ref
    ;

task_block_id
    : hier_ref
    ;

/* ==== Packages, imports and anonymous programs ==== */

package_decl
    : "package" { $1.second = veri_yacc::BeginPackage(); } opt_lifetime package_decl_id opt_pragma { void *region = $1.second; $1.second = nullptr; $4.second = region; $$ = VeriParseValue(); $$.word.scope = veri_yacc::OpenPackageScope(ID($4), region); } ";" opt_pragma package_items "endpackage" { void *region = $4.second; $4.second = nullptr; $$ = VeriParseValue(); $$.word.node = veri_yacc::EndPackageDecl(region, $6.word.scope, (unsigned)$3.word.num, ID($4), $5.word.map, $8.word.map, $9.word.array); }
    ;

package_items
    : %empty { $$ = VeriParseValue(); }
    | package_items package_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array ? $1.word.array : new Array(4), $2.word.node); }
    ;

package_item
    : attr_inst pre_comment plain_package_item opt_comment opt_closing_label { $$ = VeriParseValue(); $$.word.node = veri_yacc::WrapItem(ITEM($3), $1.word.array, $2.word.array, nullptr, $4.word.array, $5.word.str); }
    | attr_inst ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeNullItem($1.word.array, 0); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed package_item */
    ;

plain_package_item
    : anonymous_program_decl
    | timeunits_decl
    | module_or_generate_item_decl
    | class_decl
    | checker_decl { $$ = $1; veri_yacc::DeclareNestedUnitId($1.word.node); }
    | parameter_decl
    | local_parameter_decl
    | overload_declaration
    | concurrent_assertion_item_decl
    | final_construct { $$ = $1; veri_yacc::CheckPackageItem(ITEM($1), 1); }
    | package_export_decl
    ;

package_export_decl
    : "export" { veri_yacc::_in_package_export = 1; } package_import_items ";" { veri_yacc::_in_package_export = 0; $$ = VeriParseValue(); $$.word.node = new VeriExportDecl($3.word.array); }
    | "export" { veri_yacc::_in_package_export = 1; } "*" "::" "*" ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeExportAll(); }
    ;

anonymous_program_decl
    : "program" { veri_yacc::EnterUnit(1); } opt_pragma opt_comment ";" opt_pragma anonymous_program_items "endprogram" { veri_yacc::LeaveUnit(1); $$ = VeriParseValue(); VeriModule *unit = new VeriProgram(nullptr, nullptr, nullptr, $7.word.array, nullptr); veri_yacc::AddPragmas(unit, $3.word.map); veri_yacc::AddPragmas(unit, $6.word.map); veri_yacc::AddComments(unit, $4.word.array); $$.word.node = unit; }
    ;

anonymous_program_items
    : %empty { $$ = VeriParseValue(); }
    | anonymous_program_items anonymous_program_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array ? $1.word.array : new Array(4), $2.word.node); }
    ;

anonymous_program_item
    : attr_inst pre_comment plain_anonymous_program_item opt_comment opt_closing_label { $$ = VeriParseValue(); $$.word.node = veri_yacc::WrapItem(ITEM($3), $1.word.array, $2.word.array, nullptr, $4.word.array, $5.word.str); }
    | attr_inst ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeNullItem($1.word.array, 0); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed anonymous_program_item */
    ;

plain_anonymous_program_item
    : task_decl
    | extended_task_decl
    | extended_function_decl
    | function_decl
    | class_decl
    | covergroup_decl
    ;

package_import_declaration
    : "import" package_import_items ";" { $$ = VeriParseValue(); $$.word.node = new VeriImportDecl($2.word.array); }
    ;

package_import_items
    : package_import_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | package_import_items "," package_import_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    ;

package_import_item
    : id_ref "::" "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeImportItem(E($1), $3.word.str); }
    | id_ref "::" "*" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeImportItem(E($1), nullptr); }
    ;

/* ==== Let declarations ==== */

let_declaration
    : "let" let_decl_id { $2.second = veri_yacc::BeginAssertionDecl(ID($2)); } opt_let_port_decl_list "=" expr ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::EndLetDecl($2.second, ID($2), $4.word.array, E($6)); $2.second = nullptr; }
    ;

opt_let_port_decl_list
    : %empty { $$ = VeriParseValue(); }
    | plain_let_port_decl_list
    ;

plain_let_port_decl_list
    : "(" ")" { $$ = VeriParseValue(); $$.word.array = new Array(1); }
    | "(" let_port_decl_list ")" { $$ = $2; }
    | "(" list_of_port_ids ")" { $$ = VeriParseValue(); $$.word.array = veri_yacc::JoinPortLists($2.word.array, nullptr); }
    | "(" list_of_port_ids "," let_port_decl_list ")" { $$ = VeriParseValue(); $$.word.array = veri_yacc::JoinPortLists($2.word.array, $4.word.array); }
    ;

let_port_decl_list
    : let_port_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::AddLetPortDecl(nullptr, E($1), nullptr, 1, nullptr); }
    | real_attr_inst let_port_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::AddLetPortDecl(nullptr, E($2), $1.word.array, 1, nullptr); }
    | let_port_decl_list "," port_identifier { $$ = VeriParseValue(); $$.word.array = veri_yacc::ContinueLetPortDecl($1.word.array, ID($3)); }
    | let_port_decl_list "," let_port_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::AddLetPortDecl($1.word.array, E($3), nullptr, 0, nullptr); }
    | let_port_decl_list "," real_attr_inst let_port_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::AddLetPortDecl($1.word.array, E($4), $3.word.array, 0, &@3); }
    ;

let_port_decl
    : let_formal_type port_identifier { $$ = VeriParseValue(); $$.word.node = new VeriAnsiPortDecl(0, DT($1), ID($2)); }
    | hier_ref opt_dimensions port_identifier { $$ = VeriParseValue(); $$.word.node = new VeriAnsiPortDecl(0, veri_yacc::MakeNamedType(E($1), nullptr, (VeriRange *)E($2)), ID($3)); }
    | hier_ref parameter_value_assignment port_identifier { $$ = VeriParseValue(); $$.word.node = new VeriAnsiPortDecl(0, veri_yacc::MakeNamedType(E($1), $2.word.array, nullptr), ID($3)); }
    | "virtual" "interface" hier_ref class_parameter_value_assignment opt_dot_name port_identifier { $$ = VeriParseValue(); $$.word.node = new VeriAnsiPortDecl(0, veri_yacc::MakeVirtualType(E($3), $4.word.array, E($5)), ID($6)); }
    | "virtual" hier_ref port_identifier { $$ = VeriParseValue(); $$.word.node = new VeriAnsiPortDecl(0, veri_yacc::MakeVirtualType(E($2), nullptr, nullptr), ID($3)); }
    | "virtual" hier_ref class_parameter_value_assignment opt_dot_name port_identifier { $$ = VeriParseValue(); $$.word.node = new VeriAnsiPortDecl(0, veri_yacc::MakeVirtualType(E($2), $3.word.array, E($4)), ID($5)); }
    ;

let_formal_type
    : signing opt_dimensions { $$ = VeriParseValue(); $$.word.node = new VeriDataType(0, (unsigned)$1.word.num, (VeriRange *)E($2)); }
    | dimensions { $$ = VeriParseValue(); $$.word.node = new VeriDataType(0, 0, RANGE($1)); }
    | data_type
    | "untyped" { $$ = VeriParseValue(); $$.word.node = new VeriDataType(VERI_UNTYPED); }
    ;

/* ==== Configurations, library declarations and includes ==== */

config_decl
    : "config" { $$ = VeriParseValue(); $$.word.ptr = veri_yacc::BeginConfiguration(); } config_decl_id ";" { $3.second = veri_yacc::OpenConfigurationScope(ID($3), $2.word.ptr); } opt_local_param_decls design_statement config_statements "endconfig" { $3.second = nullptr; $$ = VeriParseValue(); $$.word.node = veri_yacc::EndConfiguration($2.word.ptr, ID($3), $6.word.array, $7.word.array, $8.word.array); }
    ;

opt_local_param_decls
    : %empty { $$ = VeriParseValue(); }
    | local_param_decls
    ;

local_param_decls
    : local_parameter_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull(new Array(1), $1.word.node); }
    | local_param_decls local_parameter_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $2.word.node); }
    ;

design_statement
    : "design" design_id_ref_list ";" { $$ = $2; }
    ;

design_id_ref_list
    : cell_id_ref { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | design_id_ref_list cell_id_ref { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $2.word.node); }
    ;

config_statements
    : %empty { $$ = VeriParseValue(); }
    | config_statements config_rule_statement opt_semi { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $2.word.node); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed config_statements */
    ;

opt_semi
    : %empty { $$ = VeriParseValue(); }
    | ";"
    ;

config_rule_statement
    : "default" "liblist" liblist { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeConfigRule(VERI_DEFAULT, nullptr, $3.word.array, nullptr); }
    | "instance" instance_id_ref "liblist" liblist { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeConfigRule(VERI_INSTANCE, E($2), $4.word.array, nullptr); }
    | "instance" instance_id_ref use_clause_rule { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeConfigRule(VERI_INSTANCE, E($2), nullptr, $3.word.node); }
    | "cell" cell_id_ref "liblist" liblist { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeConfigRule(VERI_CELL, E($2), $4.word.array, nullptr); }
    | "cell" cell_id_ref use_clause_rule { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeConfigRule(VERI_CELL, E($2), nullptr, $3.word.node); }
    ;

liblist
    : %empty { $$ = VeriParseValue(); $$.word.array = new Array(1); }
    | liblist library_id_ref { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $2.word.str); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed liblist */
    ;

opt_config
    : %empty { $$ = VeriParseValue(); }
    | ":" "config" { $$ = VeriParseValue(); $$.word.num = 1; }
    ;

library_id_ref
    : "<identifier>"
    ;

instance_id_ref
    : hier_ref
    | hier_ref dimensions { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeIndexedName(E($1), (VeriRange *)RANGE($2)); }
    ;

cell_id_ref
    : "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeCellName(nullptr, $1.word.str); }
    | "<identifier>" "." "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeCellName($1.word.str, $3.word.str); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed cell_id_ref */
    ;

use_clause_rule
    : "use" cell_id_ref opt_config { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeUseClause(E($2), (unsigned)$3.word.num, nullptr); }
    | "use" cell_id_ref parameter_value_assignment opt_config { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeUseClause(E($2), (unsigned)$4.word.num, $3.word.array); }
    | "use" parameter_value_assignment opt_config { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeUseClause(nullptr, (unsigned)$3.word.num, $2.word.array); }
    ;

include_statement
    : "include" file_path ";" { veri_yacc::IncludeLibraryMap($2.word.str); $$ = VeriParseValue(); }
    ;

file_path
    : "<string>"
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed file_path */
    ;

library_decl
    : "library" file_path_specs opt_incdirs ";" { veri_yacc::MakeLibraryDecl($1.word.str, $2.word.array, $3.word.array); $$ = VeriParseValue(); }
    ;

file_path_specs
    : file_path { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull(nullptr, $1.word.str); }
    | file_path_specs "," file_path { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array, $3.word.str); }
    ;

opt_incdirs
    : %empty { $$ = VeriParseValue(); }
    | "incdir" file_path_specs { $$ = $2; }
    ;

/* ==== Streaming concatenation, randsequence and randcase ==== */

streaming_concatenation
    : "{" stream_operator slice_size "{" concat_elements "}" "}" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeStreamingConcat((unsigned)$2.word.num, E($3), $5.word.array); }
    | "{" stream_operator "{" concat_elements "}" "}" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeStreamingConcat((unsigned)$2.word.num, nullptr, $4.word.array); }
    ;

stream_operator
    : "<<"
    | ">>"
    ;

slice_size
    : simple_type opt_signing { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSliceType((unsigned)$1.word.num, (unsigned)$2.word.num); }
    | expr
    | struct_union { $$ = VeriParseValue(); $$.word.node = veri_yacc::TypeAsSliceSize(E($1)); }
    | enum_type { $$ = VeriParseValue(); $$.word.node = veri_yacc::TypeAsSliceSize(E($1)); }
    ;

randsequence_statement
    : "randsequence" { $1.second = veri_yacc::BeginRandsequence(); } "(" opt_production_id ")" production_list "endsequence" { void *region = $1.second; $1.second = nullptr; $$ = VeriParseValue(); $$.word.node = veri_yacc::EndRandsequence(region, E($4), $6.word.array); }
    ;

opt_production_id
    : %empty { $$ = VeriParseValue(); }
    | id_ref
    ;

production_list
    : production { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendProductionElement(nullptr, $1.word.node, 1); }
    | production_list production { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendProductionElement($1.word.array, $2.word.node, 0); }
    ;

production_id
    : "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareProductionId($1.word.str); }
    ;

production
    : func_data_type_or_void production_id { $2.second = veri_yacc::BeginProduction(ID($2)); } opt_tf_port_decl_list ":" rs_rule_list ";" { void *region = $2.second; $2.second = nullptr; $$ = VeriParseValue(); $$.word.node = veri_yacc::EndProduction(region, DT($1), ID($2), $4.word.array, $6.word.array); }
    | production_id { $1.second = veri_yacc::BeginProduction(ID($1)); } opt_tf_port_decl_list ":" rs_rule_list ";" { void *region = $1.second; $1.second = nullptr; $$ = VeriParseValue(); $$.word.node = veri_yacc::EndProduction(region, nullptr, ID($1), $3.word.array, $5.word.array); }
    ;

rs_rule_list
    : rs_rule { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendProductionElement(nullptr, $1.word.node, 1); }
    | rs_rule_list "|" rs_rule { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendProductionElement($1.word.array, $3.word.node, 0); }
    ;

rs_rule
    : rs_production_list ":=" weight_spec { $3.second = veri_yacc::BeginCodeBlock(); } rs_code_block { $$ = VeriParseValue(); $$.word.node = veri_yacc::SetProductionWeight($1.word.node, E($3), STMT($5)); }
    | rs_production_list ":=" weight_spec { $$ = VeriParseValue(); $$.word.node = veri_yacc::SetProductionWeight($1.word.node, E($3), nullptr); }
    | rs_production_list { $$ = $1; }
    ;

rs_production_list
    : rs_prod_list { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeProductionItem(0, nullptr, $1.word.array); }
    | "rand" "join" "(" expr ")" production_item_list { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeProductionItem(1, E($4), $6.word.array); }
    | "rand" "join" production_item_list { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeProductionItem(1, nullptr, $3.word.array); }
    ;

rs_prod_list
    : rs_prod { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendProductionElement(nullptr, $1.word.node, 1); }
    | rs_prod_list rs_prod { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendProductionElement($1.word.array, $2.word.node, 0); }
    ;

production_item_list
    : production_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendProductionElement(nullptr, $1.word.node, 1); }
    | production_item_list production_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendProductionElement($1.word.array, $2.word.node, 0); }
    ;

production_item
    : id_ref opt_list_of_arguments { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeProductionCall(E($1), $2.word.array); }
    ;

rs_code_block
    : "{" block_item_decls block_statements "}" { $$ = VeriParseValue(); $$.word.node = veri_yacc::EndCodeBlock($2.word.array, $3.word.array); }
    | "{" block_item_decls "}" { $$ = VeriParseValue(); $$.word.node = veri_yacc::EndCodeBlock($2.word.array, nullptr); }
    | "{" block_statements "}" { $$ = VeriParseValue(); $$.word.node = veri_yacc::EndCodeBlock(nullptr, $2.word.array); }
    | "{" "}" { $$ = VeriParseValue(); $$.word.node = veri_yacc::EndCodeBlock(nullptr, nullptr); }
    ;

rs_prod
    : production_item
    | { veri_yacc::BeginCodeBlock(); } rs_code_block { $$ = $2; }
    | "if" "(" expr ")" production_item { $$ = VeriParseValue(); $$.word.node = new VeriConditionalStatement(E($3), STMT($5), nullptr); }
    | "if" "(" expr ")" production_item "else" production_item { $$ = VeriParseValue(); $$.word.node = new VeriConditionalStatement(E($3), STMT($5), STMT($7)); }
    | "repeat" { $$ = VeriParseValue(); $$.second = veri_yacc::BeginProductionRepeat(); } "(" expr ")" production_item { $$ = VeriParseValue(); $$.word.node = veri_yacc::EndProductionRepeat($2.second, E($4), STMT($6)); }
    | "case" "(" expr ")" rs_case_item_list "endcase" { $$ = VeriParseValue(); $$.word.node = new VeriCaseStatement(VERI_CASE, E($3), $5.word.array); }
    ;

rs_case_item
    : expr_list ":" production_item ";" { $$ = VeriParseValue(); $$.word.node = new VeriCaseItem($1.word.array, STMT($3)); }
    | "default" opt_colon production_item ";" { (void)$2; $$ = VeriParseValue(); $$.word.node = new VeriCaseItem(nullptr, STMT($3)); }
    ;

rs_case_item_list
    : rs_case_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendProductionElement(nullptr, $1.word.node, 1); }
    | rs_case_item_list rs_case_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendProductionElement($1.word.array, $2.word.node, 0); }
    ;

weight_spec
    : number
    | hier_ref
    | "(" expr ")" { $$ = VeriParseValue(); $$.word.node = $2.word.node; }
    ;

randcase_statement
    : "randcase" randcase_item_list "endcase" { $$ = VeriParseValue(); $$.word.node = new VeriCaseStatement(VERI_RANDCASE, nullptr, $2.word.array); }
    ;

randcase_item_list
    : randcase_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append(nullptr, $1.word.node); }
    | randcase_item_list randcase_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendRandcaseItem($1.word.array, $2.word.node); }
    ;

randcase_item
    : expr ":" statement_or_null { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeRandcaseItem(E($1), STMT($3)); }
    ;

/* ==== Covergroups ==== */

covergroup_decl
    : "covergroup" covergroup_decl_id { $2.second = veri_yacc::BeginCovergroup(ID($2)); } opt_tf_port_decl_list opt_coverage_event opt_sample_func ";" opt_coverage_spec_or_option_list "endgroup" { void *region = $2.second; $2.second = nullptr; $$ = VeriParseValue(); $$.word.node = veri_yacc::EndCovergroup(region, ID($2), $4.word.array, E($5), $6.word.node, $8.word.array); }
    ;

covergroup_decl_id
    : "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareCovergroupId($1.word.str); }
    ;

opt_coverage_spec_or_option_list
    : %empty { $$ = VeriParseValue(); }
    | opt_coverage_spec_or_option_list coverage_spec_or_option { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array, $2.word.node); }
    ;

coverage_spec_or_option
    : attr_inst coverage_spec { $$ = VeriParseValue(); $$.word.node = veri_yacc::AttachCoverageItem(ITEM($2), $1.word.array, &@$); }
    | attr_inst coverage_option ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::AttachCoverageItem(ITEM($2), $1.word.array, &@$); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed coverage_spec_or_option */
    ;

coverage_spec
    : cover_point
    | cover_cross
    ;

coverage_option
    : hier_ref "=" expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeCoverageOption(E($1), E($3)); }
    ;

opt_coverage_event
    : %empty { $$ = VeriParseValue(); }
    | clocking_event { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeCoverageEvent(E($1), 0); }
    | "@@" "(" block_event_expr ")" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeCoverageEvent(E($3), VERI_AT_AT); }
    ;

opt_sample_func
    : %empty { $$ = VeriParseValue(); }
    | "with" "function" id_ref { $$ = VeriParseValue(); $$.second = veri_yacc::BeginSampleFunction(E($3)); } opt_tf_port_decl_list { $$ = VeriParseValue(); $$.word.node = veri_yacc::EndSampleFunction($4.second, E($3), $5.word.array); }
    ;

block_event_expr
    : block_event_expr "or" block_event_expr { $$ = VeriParseValue(); $$.word.node = new VeriBinaryOperator(VERI_OR, E($1), E($3)); }
    | "begin" hierarchical_btf_identifier { $$ = VeriParseValue(); $$.word.node = new VeriUnaryOperator(VERI_BEGIN, E($2)); }
    | "end" hierarchical_btf_identifier { $$ = VeriParseValue(); $$.word.node = new VeriUnaryOperator(VERI_END, E($2)); }
    ;

hierarchical_btf_identifier
    : hier_ref
    | hier_ref "<identifier>" { Strings::free($2.word.str); $$ = $1; }
    | hier_ref class_scope "<identifier>" { Strings::free($2.word.str); Strings::free($3.word.str); $$ = $1; }
    ;

cover_point
    : data_type_or_implicit cover_point_id "coverpoint" expr { $3.second = veri_yacc::BeginCoverpoint(ID($2), DT($1), E($4), $3.second); } opt_iff_expr bins_or_empty { void *region = $3.second; $3.second = nullptr; $$ = VeriParseValue(); $$.word.node = veri_yacc::EndCoverpoint(region, ID($2), E($4), E($6), $7.word.array, DT($1)); }
    | opt_cover_point_id "coverpoint" expr { $2.second = veri_yacc::BeginCoverpoint(ID($1), nullptr, E($3), $2.second); } opt_iff_expr bins_or_empty { void *region = $2.second; $2.second = nullptr; $$ = VeriParseValue(); $$.word.node = veri_yacc::EndCoverpoint(region, ID($1), E($3), E($5), $6.word.array, nullptr); }
    ;

data_type_or_implicit
    : signing opt_dimensions { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeImplicitCoverType((unsigned)$1.word.num, $2); }
    | dimensions { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeImplicitCoverType(0, $1); }
    | data_type
    | hier_ref opt_dimensions { $$ = VeriParseValue(); $$.word.node = new VeriTypeRef((VeriName *)E($1), 0, RANGE($2)); }
    ;

opt_cover_point_id
    : %empty { $$ = VeriParseValue(); }
    | cover_point_id
    ;

cover_point_id
    : "<identifier>" ":" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareCoverSpecLabel($1.word.str, &@1); }
    ;

opt_iff_expr
    : %empty { $$ = VeriParseValue(); }
    | "iff" expr { $$ = VeriParseValue(); $$.word.node = $2.word.node; }
    ;

bins_or_empty
    : "{" attr_inst bins_or_options_list "}" { $$ = VeriParseValue(); $$.word.array = veri_yacc::AttachBinsAttributes($3.word.array, $2.word.array, &@2); }
    | ";" { $$ = VeriParseValue(); }
    ;

bins_or_options_list
    : %empty { $$ = VeriParseValue(); }
    | bins_or_options_list bins_or_options ";" { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array, $2.word.node); }
    ;

bins_or_options
    : coverage_option
    | opt_wildcard bins_keyword "<identifier>" "=" bin_value { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinDecl((unsigned)$1.word.num, (unsigned)$2.word.num, $3.word.str, 0, nullptr, E($5)); }
    | opt_wildcard bins_keyword "<identifier>" "[" expr "]" "=" bin_value { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinDecl((unsigned)$1.word.num, (unsigned)$2.word.num, $3.word.str, 1, E($5), E($8)); }
    | opt_wildcard bins_keyword "<identifier>" "[" "]" "=" bin_value { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinDecl((unsigned)$1.word.num, (unsigned)$2.word.num, $3.word.str, 2, nullptr, E($7)); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed bins_or_options */
    ;

opt_wildcard
    : %empty { $$ = VeriParseValue(); }
    | "wildcard"
    ;

bins_keyword
    : "bins" { $$ = $1; veri_yacc::_in_bins = 1; }
    | "illegal_bins" { $$ = $1; veri_yacc::_in_bins = 1; }
    | "ignore_bins" { $$ = $1; veri_yacc::_in_bins = 1; }
    ;

bin_value
    : "{" value_range_list "}" opt_with_covergroup_expr opt_iff_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeOpenRangeBinValue($2.word.array ? $2.word.array : new Array(1), nullptr, E($4), E($5)); }
    | casting_type "'" "{" concat_elements "}" opt_with_covergroup_expr opt_iff_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeOpenRangeBinValue(nullptr, new VeriAssignmentPattern(E($1), $4.word.array), E($6), E($7)); }
    | "'" "{" concat_elements "}" opt_with_covergroup_expr opt_iff_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeOpenRangeBinValue(nullptr, new VeriAssignmentPattern(nullptr, $3.word.array), E($5), E($6)); }
    | hier_ref opt_dimensions opt_with_covergroup_expr opt_iff_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeOpenRangeBinValue(nullptr, $2.word.node ? veri_yacc::MakeIndexedName(E($1), RANGE($2)) : E($1), E($3), E($4)); }
    | function_call opt_with_covergroup_expr opt_iff_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeOpenRangeBinValue(nullptr, E($1), E($2), E($3)); }
    | trans_list opt_iff_expr { $$ = VeriParseValue(); $$.word.node = new VeriTransBinValue($1.word.array, E($2)); }
    | "default" opt_iff_expr { $$ = VeriParseValue(); $$.word.node = new VeriDefaultBinValue(0, E($2)); }
    | "default" "sequence " opt_iff_expr { $$ = VeriParseValue(); $$.word.node = new VeriDefaultBinValue(VERI_SEQUENCE, E($3)); }
    ;

opt_with_covergroup_expr
    : %empty { $$ = VeriParseValue(); }
    | "with" "(" expr ")" { $$ = VeriParseValue(); $$.word.node = $3.word.node; }
    ;

trans_list
    : "(" trans_set ")" { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append(nullptr, $2.word.node); }
    | trans_list "," "(" trans_set ")" { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $4.word.node); }
    ;

trans_set
    : array_of_trans_range_list { $$ = VeriParseValue(); $$.word.node = new VeriTransSet($1.word.array); }
    ;

array_of_trans_range_list
    : trans_range_list { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append(nullptr, $1.word.node); }
    | array_of_trans_range_list "=>" trans_range_list { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    ;

trans_range_list
    : { } value_range_list opt_repeat_item { $$ = VeriParseValue(); $$.word.node = new VeriTransRangeList($2.word.array, E($3)); }
    ;

opt_repeat_item
    : %empty { $$ = VeriParseValue(); }
    | "[* " repeat_range "]" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeRepeatItem(VERI_CONSECUTIVE_REPEAT, E($2)); }
    | "[*->" repeat_range "]" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeRepeatItem(VERI_GOTO_REPEAT, E($2)); }
    | "[*=" repeat_range "]" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeRepeatItem(VERI_NON_CONSECUTIVE_REPEAT, E($2)); }
    ;

repeat_range
    : expr
    | expr ":" expr { $$ = VeriParseValue(); $$.word.node = new VeriRange(E($1), E($3), 0); }
    ;

cover_cross
    : opt_cover_point_id "cross" id_list { $2.second = veri_yacc::BeginCross(ID($1), $2.second); } opt_iff_expr select_bins_or_emtpy { void *region = $2.second; $2.second = nullptr; $$ = VeriParseValue(); $$.word.node = veri_yacc::EndCross(region, ID($1), $3.word.array, E($5), $6.word.array); }
    ;

select_bins_or_emtpy
    : "{" opt_bins_selection_or_option_list "}" { $$ = VeriParseValue(); $$.word.array = $2.word.array ? $2.word.array : new Array(1); }
    | ";" { $$ = VeriParseValue(); }
    ;

opt_bins_selection_or_option_list
    : %empty { $$ = VeriParseValue(); }
    | opt_bins_selection_or_option_list bins_selection_or_option { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array, $2.word.node); }
    ;

bins_selection_or_option
    : bins_selection_or_option_int ";"
    | function_decl opt_semi
    ;

bins_selection_or_option_int
    : attr_inst coverage_option { $$ = VeriParseValue(); $$.word.node = veri_yacc::AttachCoverageItem(ITEM($2), $1.word.array, &@$); }
    | attr_inst opt_wildcard bins_keyword "<identifier>" "=" select_expr opt_iff_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeSelectBinDecl($1.word.array, &@$, (unsigned)$2.word.num, (unsigned)$3.word.num, $4.word.str, E($6), E($7)); }
    ;

/* "matches" after a selection's operand is the selection's own, never a pattern match. */
select_expr
    : select_expr "matches" expr { $$ = VeriParseValue(); $$.word.node = new VeriBinaryOperator(VERI_MATCHES, E($1), E($3)); }
    | select_expr "matches" "$" { $$ = VeriParseValue(); $$.word.node = new VeriBinaryOperator(VERI_MATCHES, E($1), new VeriDollar()); }
    | expr %prec "matches"
    | expr ":" expr ":" expr %prec "matches" { $$ = VeriParseValue(); $$.word.node = new VeriMinTypMaxExpr(E($1), E($3), E($5)); }
    ;

select_condition
    : "binsof" "(" bins_expr ")" "intersect" "{" value_range_list "}" { $$ = VeriParseValue(); $$.word.node = new VeriSelectCondition(E($3), $7.word.array ? $7.word.array : new Array(1)); }
    | "binsof" "(" bins_expr ")" { $$ = VeriParseValue(); $$.word.node = new VeriSelectCondition(E($3), nullptr); }
    ;

bins_expr
    : hier_ref opt_dimensions { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBinsExpr(E($1), $2); }
    ;

/* ==== Verilog-AMS constructs ==== */

analog_operator
    : "ddt"
    | "idt"
    | "idtmod"
    | "ddx"
    | "limexp"
    | "absdelay"
    | "laplace_nd"
    | "laplace_np"
    | "laplace_zd"
    | "laplace_zp"
    | "transition"
    | "slew"
    | "zi_nd"
    | "zi_np"
    | "zi_zd"
    | "zi_zp"
    | "last_crossing"
    ;

built_in_function_call
    : built_in_function "(" list_of_arguments ")" { $$ = VeriParseValue(); $$.word.node = new VeriAmsBuiltInFuncCall((unsigned)$1.word.num, $3.word.array); }
    ;

built_in_function
    : "abs"
    | "ceil"
    | "exp"
    | "floor"
    | "hypot"
    | "ln"
    | "log"
    | "max"
    | "min"
    | "pow"
    | "sqrt"
    | "acos"
    | "acosh"
    | "asin"
    | "asinh"
    | "atan"
    | "atanh"
    | "atan2"
    | "cos"
    | "cosh"
    | "sin"
    | "sinh"
    | "tan"
    | "tanh"
    | "driver_update"
    | "net_resolution"
    | "ac_stim"
    | "analysis"
    | "flicker_noise"
    | "noise_table"
    | "white_noise"
    | "noise_table_log"
    ;

analog_event
    : "initial_step" opt_analysis_list { $$ = VeriParseValue(); $$.word.node = new VeriAmsAnalogEventExpr(VERI_INITIAL_STEP, $2.word.array); }
    | "final_step" opt_analysis_list { $$ = VeriParseValue(); $$.word.node = new VeriAmsAnalogEventExpr(VERI_FINAL_STEP, $2.word.array); }
    | "cross" "(" list_of_arguments ")" { (void)$1; $$ = VeriParseValue(); $$.word.node = new VeriAmsAnalogEventExpr(VERI_CROSS, $3.word.array); }
    | "above" "(" list_of_arguments ")" { $$ = VeriParseValue(); $$.word.node = new VeriAmsAnalogEventExpr(VERI_ABOVE, $3.word.array); }
    | "timer" "(" list_of_arguments ")" { $$ = VeriParseValue(); $$.word.node = new VeriAmsAnalogEventExpr(VERI_TIMER, $3.word.array); }
    | "absdelta" "(" list_of_arguments ")" { $$ = VeriParseValue(); $$.word.node = new VeriAmsAnalogEventExpr(VERI_ABSDELTA, $3.word.array); }
    ;

opt_analysis_list
    : %empty { $$ = VeriParseValue(); }
    | "(" analysis_list ")" { $$ = VeriParseValue(); $$.word.array = $2.word.array; }
    ;

analysis_list
    : string { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append(nullptr, $1.word.node); }
    | analysis_list "," string { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    ;

connect_module_decl
    : "connectmodule" connect_module_id opt_pragma { $3.second = veri_yacc::BeginAmsUnit(ID($2)); } opt_list_of_parameters opt_list_of_ports ";" opt_pragma module_items "endmodule" { void *region = $3.second; $3.second = nullptr; $$ = VeriParseValue(); $$.word.node = veri_yacc::EndConnectModule(region, ID($2), $3.word.map, $5.word.array, $6.word.array, $8.word.map, $9.word.array); }
    ;

connect_module_id
    : "<identifier>" { $$ = VeriParseValue(); $$.word.node = new VeriAmsConnectModuleId($1.word.str); }
    ;

analog_block
    : "analog" statement { $$ = VeriParseValue(); $$.word.node = new VeriAmsAnalogBlock(STMT($2)); }
    ;

nexpr
    : id_ref terminals { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeFunctionCall(E($1), nullptr, $2.word.array); }
    | analog_operator_call
    ;

terminals
    : "(" branch_terminal ")" { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append(nullptr, $2.word.node); }
    | "(" branch_terminal "," branch_terminal ")" { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append(veri_yacc::Append(nullptr, $2.word.node), $4.word.node); }
    ;

branch_terminal
    : hier_ref opt_dimensions { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeBranchTerminal(E($1), $2); }
    | "<" hier_ref ">" { $$ = VeriParseValue(); $$.word.node = new VeriUnaryOperator(VERI_PORT_ACCESS_OP, E($2)); }
    ;

branch_decl
    : "branch" terminals list_of_branch_ids ";" { $$ = VeriParseValue(); $$.word.node = new VeriAmsBranchDecl($2.word.array, $3.word.array); }
    ;

list_of_branch_ids
    : branch_id { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull(new Array(1), $1.word.node); }
    | list_of_branch_ids "," branch_id { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array, $3.word.node); }
    ;

branch_id
    : "<identifier>" opt_array_range { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareBranchId($1.word.str, (VeriRange *)E($2)); }
    ;

analog_function_decl
    : "analog" "function" opt_simple_type function_decl_id opt_pragma { $5.second = veri_yacc::BeginSubprogram(E($4), 0); } ";" function_item_decls statements_or_null "endfunction" { void *region = $5.second; $5.second = nullptr; $$ = VeriParseValue(); $$.word.node = veri_yacc::EndAnalogFunction(region, (unsigned)$3.word.num, E($4), $5.word.map, $8.word.array, $9.word.array); }
    ;

opt_simple_type
    : %empty { $$ = VeriParseValue(); }
    | simple_type
    ;

paramset_decl
    : "paramset" paramset_id id_ref { $1.second = veri_yacc::BeginAmsUnit(ID($2)); } ";" list_of_paramset_item_decls list_of_paramset_statements "endparamset" { void *region = $1.second; $1.second = nullptr; $$ = VeriParseValue(); $$.word.node = veri_yacc::EndParamset(region, ID($2), E($3), $6.word.array, $7.word.array); }
    ;

paramset_id
    : "<identifier>" { $$ = VeriParseValue(); $$.word.node = new VeriAmsParamsetId($1.word.str); }
    ;

list_of_paramset_item_decls
    : paramset_item_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull(new Array(1), $1.word.node); }
    | list_of_paramset_item_decls paramset_item_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array, $2.word.node); }
    ;

paramset_item_decl
    : attr_inst pre_comment plain_paramset_item_decl opt_comment { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeParamsetItem(ITEM($3), $1.word.array, $2.word.array, $4.word.array, &@1); }
    ;

plain_paramset_item_decl
    : parameter_decl
    | local_parameter_decl
    | aliasparam_decl
    | variable_decl
    ;

aliasparam_decl
    : "aliasparam" alias_param_id "=" id_ref ";" { $$ = VeriParseValue(); $$.word.node = new VeriAmsAliasParamDecl(ID($2), (VeriName *)E($4)); }
    ;

alias_param_id
    : "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareId(new VeriPrototypeId($1.word.str)); }
    ;

opt_array_range
    : %empty { $$ = VeriParseValue(); }
    | array_range
    ;

array_range
    : "[" expr ":" expr "]" { $$ = VeriParseValue(); $$.word.node = new VeriRange(E($2), E($4)); }
    ;

param_value_range_list
    : param_value_range { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append(nullptr, $1.word.node); }
    | param_value_range_list param_value_range { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $2.word.node); }
    ;

from_token
    : "from" { $$ = $1; veri_yacc::_resolve_references = 1; }
    ;

exclude_token
    : "exclude" { $$ = $1; veri_yacc::_resolve_references = 1; }
    ;

param_value_range
    : from_token value_range_spec { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeValueRange(VERI_FROM, $2.word.node, nullptr); }
    | from_token concatenation { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeValueRange(VERI_FROM, nullptr, E($2)); }
    | from_token multi_concatenation { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeValueRange(VERI_FROM, nullptr, E($2)); }
    | exclude_token value_range_spec { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeValueRange(VERI_EXCLUDE, $2.word.node, nullptr); }
    | exclude_token expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeValueRange(VERI_EXCLUDE, nullptr, E($2)); }
    ;

value_range_spec
    : "(" expr ":" expr2 end_paren { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeRangeSpec(1, E($2), E($4), (unsigned)$5.word.num); }
    | "[" expr ":" expr2 end_paren { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeRangeSpec(0, E($2), E($4), (unsigned)$5.word.num); }
    | "(" "-" "inf " ":" expr2 end_paren { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeRangeSpec(1, new VeriAmsInf(1), E($5), (unsigned)$6.word.num); }
    | "[" "-" "inf " ":" expr2 end_paren { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeRangeSpec(0, new VeriAmsInf(1), E($5), (unsigned)$6.word.num); }
    ;

end_paren
    : ")" { $$ = VeriParseValue(); $$.word.num = 1; }
    | "]" { $$ = VeriParseValue(); $$.word.num = 0; }
    ;

expr2
    : expr
    | "inf " { $$ = VeriParseValue(); $$.word.node = new VeriAmsInf(0); }
    ;

list_of_paramset_statements
    : paramset_statement { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append(nullptr, $1.word.node); }
    | list_of_paramset_statements paramset_statement { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array, $2.word.node); }
    ;

paramset_statement
    : "." "<identifier>" "=" expr ";" { $$ = VeriParseValue(); $$.word.node = new VeriAmsParamsetStmt($2.word.str, E($4)); }
    | ".<identifier>" "=" expr ";" { $$ = VeriParseValue(); $$.word.node = new VeriAmsParamsetStmt($1.word.str, E($3)); }
    | statement
    ;

discipline_decl
    : "discipline" discipline_decl_id opt_semi opt_list_of_discipline_desc "enddiscipline" { (void)$3; $$ = VeriParseValue(); $$.word.node = new VeriAmsDiscipline(ID($2), $4.word.array); }
    ;

discipline_decl_id
    : "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareId(new VeriAmsDisciplineId($1.word.str)); }
    ;

opt_list_of_discipline_desc
    : %empty { $$ = VeriParseValue(); }
    | list_of_discipline_desc
    ;

list_of_discipline_desc
    : discipline_desc { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append(nullptr, $1.word.node); }
    | list_of_discipline_desc discipline_desc { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $2.word.node); }
    ;

discipline_desc
    : nature_binding
    | attr_override
    | domain_binding
    | attr_decl
    ;

nature_binding
    : pot_or_flow id_ref ";" { $$ = VeriParseValue(); $$.word.node = new VeriAmsNatureBinding($1.word.str, (VeriName *)E($2)); }
    ;

pot_or_flow
    : "potential" { $$ = VeriParseValue(); $$.word.str = Strings::dup("potential"); }
    | "flow" { $$ = VeriParseValue(); $$.word.str = Strings::dup("flow"); }
    ;

attr_override
    : pot_or_flow "." "<identifier>" "=" expr ";" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeAttrOverride($1.word.str, $3.word.str, E($5)); }
    ;

domain_binding
    : "domain" domain_type ";" { $$ = VeriParseValue(); $$.word.node = new VeriAmsDomainBinding((unsigned)$2.word.num); }
    ;

domain_type
    : "discrete"
    | "continuous"
    ;

attr_decl
    : nature_attr "=" expr ";" { $$ = VeriParseValue(); $$.word.node = new VeriAmsDisciplineAttr((VeriName *)E($1), E($3)); }
    ;

nature_decl
    : "nature" nature_decl_id opt_semi opt_list_of_nature_desc "endnature" { (void)$3; $$ = VeriParseValue(); $$.word.node = new VeriAmsNature(ID($2), nullptr, $4.word.array); }
    | "nature" nature_decl_id ":" parent_id opt_semi opt_list_of_nature_desc "endnature" { (void)$5; $$ = VeriParseValue(); $$.word.node = new VeriAmsNature(ID($2), (VeriName *)E($4), $6.word.array); }
    ;

nature_decl_id
    : "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareId(new VeriAmsNatureId($1.word.str)); }
    ;

parent_id
    : id_ref
    | id_ref "." pot_or_flow { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeNatureAccess(E($1), $3.word.str); }
    ;

opt_list_of_nature_desc
    : %empty { $$ = VeriParseValue(); }
    | list_of_nature_desc
    ;

list_of_nature_desc
    : nature_attr_assign { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append(nullptr, $1.word.node); }
    | list_of_nature_desc nature_attr_assign { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array, $2.word.node); }
    ;

nature_attr
    : "<identifier>" { $$ = VeriParseValue(); $$.word.node = new VeriIdRef($1.word.str); }
    ;

nature_attr_assign
    : nature_attr "=" expr ";" { $$ = VeriParseValue(); $$.word.node = new VeriAmsNatureAttr((VeriName *)E($1), E($3)); }
    ;

connect_spec
    : "connectrules" connect_spec_decl_id ";" list_of_connect_spec_items "endconnectrules" { $$ = VeriParseValue(); $$.word.node = new VeriAmsConnectRule(ID($2), $4.word.array); }
    ;

connect_spec_decl_id
    : "<identifier>" { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclareId(new VeriAmsConnectRuleId($1.word.str)); }
    ;

list_of_connect_spec_items
    : connect_spec_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append(nullptr, $1.word.node); }
    | list_of_connect_spec_items connect_spec_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $2.word.node); }
    ;

connect_spec_item
    : connect_insertion
    | connect_resolution
    ;

connect_insertion
    : "connect" id_ref opt_connect_mode opt_connect_attrs ";" { $$ = VeriParseValue(); $$.word.node = new VeriAmsConnectInsertion((VeriName *)E($2), (int)$3.word.num, $4.word.array, 0, nullptr, 0, nullptr); }
    | "connect" id_ref opt_connect_mode opt_connect_attrs opt_dir id_ref "," opt_dir id_ref ";" { $$ = VeriParseValue(); $$.word.node = new VeriAmsConnectInsertion((VeriName *)E($2), (int)$3.word.num, $4.word.array, (unsigned)$5.word.num, (VeriName *)E($6), (unsigned)$8.word.num, (VeriName *)E($9)); }
    ;

opt_connect_mode
    : %empty { $$ = VeriParseValue(); }
    | "split"
    | "merged"
    ;

opt_connect_attrs
    : %empty { $$ = VeriParseValue(); }
    | parameter_value_assignment { $$ = $1; }
    ;

connect_resolution
    : "connect" list_of_discipline_id "resolveto" id_ref ";" { $$ = VeriParseValue(); $$.word.node = new VeriAmsConnectResolution($2.word.array, (VeriName *)E($4)); }
    | "connect" list_of_discipline_id "resolveto" "exclude" ";" { $$ = VeriParseValue(); $$.word.node = new VeriAmsConnectResolution($2.word.array, nullptr); }
    ;

list_of_discipline_id
    : id_ref { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append(nullptr, $1.word.node); }
    | list_of_discipline_id "," id_ref { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    ;

ams_port_type
    : net_type { $$ = $1; }
    | "reg" { $$ = $1; }
    ;

opt_dir
    : %empty { $$ = VeriParseValue(); }
    | direction
    ;

/* ==== C function declarations ==== */

extern_function_declaration
    : "extern" opt_access_mode extern_func_type function_decl_id { $4.second = veri_yacc::BeginExternFunction(E($4)); } "(" opt_list_of_extern_func_args ")" ";" { void *region = $4.second; $4.second = nullptr; (void)$2; $$ = VeriParseValue(); $$.word.node = veri_yacc::EndExternFunction(region, DT($3), E($4), $7.word.array); }
    ;

opt_access_mode
    : %empty { $$ = VeriParseValue(); }
    | "<string>" { $$ = VeriParseValue(); $$.word.num = veri_yacc::CheckAccessMode($1.word.str); }
    ;

extern_func_type
    : "void" { $$ = VeriParseValue(); $$.word.node = new VeriDataType(VERI_VOID); }
    | "reg" { $$ = VeriParseValue(); $$.word.node = new VeriDataType(VERI_REG); }
    | "bit" { $$ = VeriParseValue(); $$.word.node = new VeriDataType(VERI_BIT); }
    | direct_c_type { $$ = VeriParseValue(); $$.word.node = new VeriDataType((unsigned)$1.word.num); }
    | "bit" dimension { $$ = VeriParseValue(); $$.word.node = new VeriDataType(VERI_BIT, 0, veri_yacc::PlainDimension($2)); }
    ;

direct_c_type
    : "int"
    | "real"
    | "<identifier>" { $$ = VeriParseValue(); $$.word.num = veri_yacc::DirectCType($1.word.str); }
    | "string"
    ;

opt_list_of_extern_func_args
    : %empty { $$ = VeriParseValue(); $$.word.array = new Array(1); }
    | list_of_extern_func_args
    ;

list_of_extern_func_args
    : extern_func_arg { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append(nullptr, $1.word.node); }
    | list_of_extern_func_args "," extern_func_arg { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    ;

extern_func_arg
    : opt_dir bit_or_reg_type opt_id_ref { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeExternFuncArg((unsigned)$1.word.num, DT($2), $3.word.str, nullptr); }
    | opt_dir bit_or_reg_type veri_array "<identifier>" { (void)$3; $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeExternFuncArg((unsigned)$1.word.num, DT($2), $4.word.str, nullptr); }
    | opt_dir bit_or_reg_type veri_array dimension opt_id_ref { (void)$3; $$ = VeriParseValue(); VeriRange *dims = veri_yacc::PlainDimension($4); if (!$5.word.str) { delete dims; dims = nullptr; } $$.word.node = veri_yacc::MakeExternFuncArg((unsigned)$1.word.num, DT($2), $5.word.str, dims); }
    | opt_dir direct_c_type opt_id_ref { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeExternFuncArg((unsigned)$1.word.num, new VeriDataType((unsigned)$2.word.num), $3.word.str, nullptr); }
    ;

opt_id_ref
    : %empty { $$ = VeriParseValue(); }
    | "<identifier>" { $$ = $1; }
    ;

bit_or_reg_type
    : "bit" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeCArgType(VERI_BIT, nullptr); }
    | "bit" dimension { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeCArgType(VERI_BIT, &$2); }
    | "reg" { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeCArgType(VERI_REG, nullptr); }
    | "reg" dimension { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeCArgType(VERI_REG, &$2); }
    ;

veri_array
    : "<identifier>" { veri_yacc::CheckArrayKeyword($1.word.str); $$ = VeriParseValue(); }
    ;

/* ==== Subprogram and property port lists ==== */

opt_tf_port_decl_list
    : %empty { $$ = VeriParseValue(); }
    | plain_tf_port_decl_list
    ;

plain_tf_port_decl_list
    : "(" ")" { $$ = VeriParseValue(); $$.word.array = new Array(1); }
    | "(" tf_port_decl_list ")" { $$ = $2; }
    | "(" list_of_port_ids ")" { $$ = VeriParseValue(); $$.word.array = veri_yacc::JoinPortLists($2.word.array, nullptr); }
    | "(" list_of_port_ids "," tf_port_decl_list ")" { $$ = VeriParseValue(); $$.word.array = veri_yacc::JoinPortLists($2.word.array, $4.word.array); }
    ;

opt_property_tf_port_decl_list
    : %empty { $$ = VeriParseValue(); }
    | "(" ")" { $$ = VeriParseValue(); $$.word.array = new Array(1); }
    | "(" ps_port_decl_list ")" { $$ = $2; veri_yacc::_local_port_carry = 0; }
    | "(" list_of_ps_port_ids ")" { $$ = VeriParseValue(); $$.word.array = veri_yacc::JoinPortLists($2.word.array, nullptr); }
    | "(" list_of_ps_port_ids "," ps_port_decl_list ")" { $$ = VeriParseValue(); $$.word.array = veri_yacc::JoinPortLists($2.word.array, $4.word.array); veri_yacc::_local_port_carry = 0; }
    ;

local_qualifier
    : "local" { $$ = $1; veri_yacc::_local_port = 1; }
    ;

ps_port_decl_list
    : plain_ps_port_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::AddPsPortDecl(nullptr, E($1), nullptr, 0, nullptr); }
    | local_qualifier plain_ps_port_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::AddPsPortDecl(nullptr, E($2), nullptr, 1, nullptr); }
    | real_attr_inst plain_ps_port_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::AddPsPortDecl(nullptr, E($2), $1.word.array, 0, nullptr); }
    | real_attr_inst local_qualifier plain_ps_port_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::AddPsPortDecl(nullptr, E($3), $1.word.array, 1, nullptr); }
    | ps_port_decl_list "," another_ps_port_identifier { $$ = $1; if (VeriAnsiPortDecl *last = veri_yacc::LastAnsiDecl($1.word.array)) last->AddPortId(ID($3)); veri_yacc::_local_port = 0; }
    | ps_port_decl_list "," plain_ps_port_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::AddPsPortDecl($1.word.array, E($3), nullptr, 0, nullptr); }
    | ps_port_decl_list "," local_qualifier plain_ps_port_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::AddPsPortDecl($1.word.array, E($4), nullptr, 1, nullptr); }
    | ps_port_decl_list "," real_attr_inst plain_ps_port_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::AddPsPortDecl($1.word.array, E($4), $3.word.array, 0, &@3); }
    | ps_port_decl_list "," real_attr_inst local_qualifier plain_ps_port_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::AddPsPortDecl($1.word.array, E($5), $3.word.array, 1, &@3); }
    ;

plain_ps_port_decl
    : ps_port_decl { $$ = $1; veri_yacc::_local_port = 0; }
    ;

ps_port_decl
    : ps_direction ps_port_identifier { $$ = VeriParseValue(); $$.word.node = new VeriAnsiPortDecl((unsigned)$1.word.num, nullptr, ID($2)); }
    | ps_direction ps_port_type ps_port_identifier { $$ = VeriParseValue(); $$.word.node = new VeriAnsiPortDecl((unsigned)$1.word.num, DT($2), ID($3)); }
    | ps_direction hier_ref opt_dimensions ps_port_identifier { $$ = VeriParseValue(); $$.word.node = new VeriAnsiPortDecl((unsigned)$1.word.num, veri_yacc::MakeNamedType(E($2), nullptr, 0, (VeriRange *)E($3), 0), ID($4)); }
    | ps_direction hier_ref parameter_value_assignment ps_port_identifier { $$ = VeriParseValue(); $$.word.node = new VeriAnsiPortDecl((unsigned)$1.word.num, veri_yacc::MakeNamedType(E($2), $3.word.array, 0, nullptr, 0), ID($4)); }
    | ps_direction "virtual" "interface" hier_ref ps_port_identifier { $$ = VeriParseValue(); $$.word.node = new VeriAnsiPortDecl((unsigned)$1.word.num, veri_yacc::MakeVirtualType(E($4), nullptr, nullptr), ID($5)); }
    | ps_direction "virtual" "interface" hier_ref class_parameter_value_assignment opt_dot_name ps_port_identifier { $$ = VeriParseValue(); $$.word.node = new VeriAnsiPortDecl((unsigned)$1.word.num, veri_yacc::MakeVirtualType(E($4), $5.word.array, E($6)), ID($7)); }
    | ps_direction "virtual" hier_ref ps_port_identifier { $$ = VeriParseValue(); $$.word.node = new VeriAnsiPortDecl((unsigned)$1.word.num, veri_yacc::MakeVirtualType(E($3), nullptr, nullptr), ID($4)); }
    | ps_direction "virtual" hier_ref class_parameter_value_assignment opt_dot_name ps_port_identifier { $$ = VeriParseValue(); $$.word.node = new VeriAnsiPortDecl((unsigned)$1.word.num, veri_yacc::MakeVirtualType(E($3), $4.word.array, E($5)), ID($6)); }
    | ps_port_type ps_port_identifier { $$ = VeriParseValue(); $$.word.node = new VeriAnsiPortDecl(0, DT($1), ID($2)); }
    | hier_ref opt_dimensions ps_port_identifier { $$ = VeriParseValue(); $$.word.node = new VeriAnsiPortDecl(0, veri_yacc::MakeNamedType(E($1), nullptr, 0, (VeriRange *)E($2), 0), ID($3)); }
    | hier_ref parameter_value_assignment ps_port_identifier { $$ = VeriParseValue(); $$.word.node = new VeriAnsiPortDecl(0, veri_yacc::MakeNamedType(E($1), $2.word.array, 0, nullptr, 0), ID($3)); }
    | "virtual" "interface" hier_ref ps_port_identifier { $$ = VeriParseValue(); $$.word.node = new VeriAnsiPortDecl(0, veri_yacc::MakeVirtualType(E($3), nullptr, nullptr), ID($4)); }
    | "virtual" "interface" hier_ref class_parameter_value_assignment opt_dot_name ps_port_identifier { $$ = VeriParseValue(); $$.word.node = new VeriAnsiPortDecl(0, veri_yacc::MakeVirtualType(E($3), $4.word.array, E($5)), ID($6)); }
    | "virtual" hier_ref ps_port_identifier { $$ = VeriParseValue(); $$.word.node = new VeriAnsiPortDecl(0, veri_yacc::MakeVirtualType(E($2), nullptr, nullptr), ID($3)); }
    | "virtual" hier_ref class_parameter_value_assignment opt_dot_name ps_port_identifier { $$ = VeriParseValue(); $$.word.node = new VeriAnsiPortDecl(0, veri_yacc::MakeVirtualType(E($2), $3.word.array, E($4)), ID($5)); }
    ;

list_of_ps_port_ids
    : ps_port_identifier { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOfNonNull($1.word.node); }
    | list_of_ps_port_ids "," ps_port_identifier { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array, $3.word.node); }
    ;

ps_direction
    : direction { $$ = $1; veri_yacc::NotePsDirection((unsigned)$1.word.num); }
    ;

another_ps_port_identifier
    : hier_ref { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclarePsPort(E($1), nullptr, nullptr, 1); }
    | hier_ref "=" ps_initial_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclarePsPort(E($1), nullptr, E($3), 1); }
    | hier_ref wildcard_dimensions { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclarePsPort(E($1), UNPACKED($2), nullptr, 1); }
    | hier_ref wildcard_dimensions "=" ps_initial_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclarePsPort(E($1), UNPACKED($2), E($4), 1); }
    ;

ps_port_identifier
    : hier_ref { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclarePsPort(E($1), nullptr, nullptr, 0); }
    | hier_ref "=" ps_initial_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclarePsPort(E($1), nullptr, E($3), 0); }
    | hier_ref wildcard_dimensions { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclarePsPort(E($1), UNPACKED($2), nullptr, 0); }
    | hier_ref wildcard_dimensions "=" ps_initial_expr { $$ = VeriParseValue(); $$.word.node = veri_yacc::DeclarePsPort(E($1), UNPACKED($2), E($4), 0); }
    ;

ps_initial_expr
    : tagged_id_expr
    | ps_edge_id_expr
    | sequence_expr
    | "$" { $$ = VeriParseValue(); $$.word.node = new VeriDollar(); }
    ;

ps_port_type
    : signing opt_dimensions { $$ = VeriParseValue(); $$.word.node = new VeriDataType(0, (unsigned)$1.word.num, (VeriRange *)E($2)); }
    | dimensions { $$ = VeriParseValue(); $$.word.node = new VeriDataType(0, 0, RANGE($1)); }
    | data_type
    | "sequence " { $$ = VeriParseValue(); $$.word.node = new VeriDataType(VERI_SEQUENCE); }
    | "property " { $$ = VeriParseValue(); $$.word.node = new VeriDataType(VERI_PROPERTY); }
    | "untyped" { $$ = VeriParseValue(); $$.word.node = new VeriDataType(VERI_UNTYPED); }
    ;

tf_port_decl_list
    : tf_port_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOfNonNull($1.word.node); }
    | real_attr_inst tf_port_decl { $$ = VeriParseValue(); veri_yacc::AddAttributes($2.word.node, $1.word.array); veri_yacc::StampLineInStartingMode($2.word.node, nullptr); $$.word.array = veri_yacc::ListOfNonNull($2.word.node); }
    | tf_port_decl_list "," port_identifier { $$ = VeriParseValue(); $$.word.array = veri_yacc::ContinuePortDecl($1.word.array, ID($3)); }
    | tf_port_decl_list "," tf_port_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::AppendNonNull($1.word.array, $3.word.node); }
    | tf_port_decl_list "," real_attr_inst tf_port_decl { $$ = VeriParseValue(); veri_yacc::AddAttributes($4.word.node, $3.word.array); veri_yacc::StampLineInStartingMode($4.word.node, &@3); $$.word.array = veri_yacc::AppendNonNull($1.word.array, $4.word.node); }
    ;

tf_port_decl
    : tf_port_direction opt_var port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTfPort((unsigned)$1.word.num, (unsigned)$2.word.num, nullptr, ID($3)); veri_yacc::_in_ref_port = 0; }
    | tf_port_direction opt_var tf_port_type port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTfPort((unsigned)$1.word.num, (unsigned)$2.word.num, DT($3), ID($4)); veri_yacc::_in_ref_port = 0; }
    | tf_port_direction opt_var hier_ref opt_dimensions port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTfPort((unsigned)$1.word.num, (unsigned)$2.word.num, veri_yacc::MakeNamedType(E($3), nullptr, 0, (VeriRange *)E($4), 0), ID($5)); veri_yacc::_in_ref_port = 0; }
    | tf_port_direction opt_var hier_ref parameter_value_assignment port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTfPort((unsigned)$1.word.num, (unsigned)$2.word.num, veri_yacc::MakeNamedType(E($3), $4.word.array, 0, nullptr, 0), ID($5)); veri_yacc::_in_ref_port = 0; }
    | tf_port_direction "virtual" "interface" hier_ref port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTfPort((unsigned)$1.word.num, 0, veri_yacc::MakeVirtualType(E($4), nullptr, nullptr), ID($5)); veri_yacc::_in_ref_port = 0; }
    | tf_port_direction "virtual" "interface" hier_ref class_parameter_value_assignment opt_dot_name port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTfPort((unsigned)$1.word.num, 0, veri_yacc::MakeVirtualType(E($4), $5.word.array, E($6)), ID($7)); veri_yacc::_in_ref_port = 0; }
    | tf_port_direction "virtual" hier_ref port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTfPort((unsigned)$1.word.num, 0, veri_yacc::MakeVirtualType(E($3), nullptr, nullptr), ID($4)); veri_yacc::_in_ref_port = 0; }
    | tf_port_direction "virtual" hier_ref class_parameter_value_assignment opt_dot_name port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTfPort((unsigned)$1.word.num, 0, veri_yacc::MakeVirtualType(E($3), $4.word.array, E($5)), ID($6)); veri_yacc::_in_ref_port = 0; }
    | opt_var tf_port_type port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTfPort(0, (unsigned)$1.word.num, DT($2), ID($3)); }
    | hier_ref opt_dimensions port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTfPort(0, 0, veri_yacc::MakeNamedType(E($1), nullptr, 0, (VeriRange *)E($2), 0), ID($3)); }
    | hier_ref parameter_value_assignment port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTfPort(0, 0, veri_yacc::MakeNamedType(E($1), $2.word.array, 0, nullptr, 0), ID($3)); }
    | "var" hier_ref opt_dimensions port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTfPort(0, 1, veri_yacc::MakeNamedType(E($2), nullptr, 0, (VeriRange *)E($3), 0), ID($4)); }
    | "var" hier_ref parameter_value_assignment port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTfPort(0, 1, veri_yacc::MakeNamedType(E($2), $3.word.array, 0, nullptr, 0), ID($4)); }
    | "var" port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTfPort(0, 1, nullptr, ID($2)); }
    | "virtual" "interface" hier_ref port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTfPort(0, 0, veri_yacc::MakeVirtualType(E($3), nullptr, nullptr), ID($4)); }
    | "virtual" "interface" hier_ref class_parameter_value_assignment opt_dot_name port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTfPort(0, 0, veri_yacc::MakeVirtualType(E($3), $4.word.array, E($5)), ID($6)); }
    | "virtual" hier_ref port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTfPort(0, 0, veri_yacc::MakeVirtualType(E($2), nullptr, nullptr), ID($3)); }
    | "virtual" hier_ref class_parameter_value_assignment opt_dot_name port_identifier { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTfPort(0, 0, veri_yacc::MakeVirtualType(E($2), $3.word.array, E($4)), ID($5)); }
    | tf_port_direction opt_var tf_port_type { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTfPort((unsigned)$1.word.num, (unsigned)$2.word.num, DT($3), nullptr); veri_yacc::_in_ref_port = 0; }
    | opt_var tf_port_type { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeTfPort(0, (unsigned)$1.word.num, DT($2), nullptr); }
    ;

opt_var
    : %empty { $$ = VeriParseValue(); }
    | "var"
    ;

/* ==== Modport declarations ==== */

modport_decl
    : "modport" modport_item_list ";" { $$ = VeriParseValue(); $$.word.node = new VeriModport($2.word.array); }
    ;

modport_item_list
    : modport_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::ListOf($1.word.node); }
    | modport_item_list "," modport_item { $$ = VeriParseValue(); $$.word.array = veri_yacc::Append($1.word.array, $3.word.node); }
    ;

modport_item
    : modport_decl_id { $1.second = veri_yacc::OpenModportScope(ID($1)); } "(" opt_modport_port_decl_list ")" { void *region = $1.second; $1.second = nullptr; $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeModportDecl(region, ID($1), $4.word.array); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed modport_item */
    ;

opt_modport_port_decl_list
    : %empty { $$ = VeriParseValue(); }
    | modport_port_decl_list
    ;

modport_port_decl_list
    : modport_port_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::AddModportItem(nullptr, ITEM($1), nullptr, nullptr); }
    | real_attr_inst modport_port_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::AddModportItem(nullptr, ITEM($2), $1.word.array, nullptr); }
    | modport_port_decl_id { $$ = VeriParseValue(); $$.word.array = veri_yacc::AddBareModportPort(nullptr, ID($1), 1); }
    | modport_port_decl_list "," modport_port_decl_id { $$ = VeriParseValue(); $$.word.array = veri_yacc::AddBareModportPort($1.word.array, ID($3), 0); }
    | modport_port_decl_list "," id_ref { $3.second = veri_yacc::BeginContinuedModportSubprogram($1.word.array, E($3)); } plain_tf_port_decl_list { void *region = $3.second; $3.second = nullptr; $$ = VeriParseValue(); $$.word.array = veri_yacc::AddContinuedModportSubprogram($1.word.array, region, E($3), $5.word.array); }
    | modport_port_decl_list "," modport_tf_port { $$ = VeriParseValue(); $$.word.array = veri_yacc::AddModportItem($1.word.array, veri_yacc::InheritModportQualifier($1.word.array, ITEM($3)), nullptr, nullptr); }
    | modport_port_decl_list "," modport_port_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::AddModportItem($1.word.array, ITEM($3), nullptr, nullptr); }
    | modport_port_decl_list "," real_attr_inst modport_port_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::AddModportItem($1.word.array, ITEM($4), $3.word.array, &@3); }
    | modport_clocking_import_port_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::AddModportItems(nullptr, $1.word.array, nullptr, nullptr); }
    | real_attr_inst modport_clocking_import_port_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::AddModportItems(nullptr, $2.word.array, $1.word.array, nullptr); }
    | modport_port_decl_list "," modport_clocking_import_port_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::AddModportItems($1.word.array, $3.word.array, nullptr, nullptr); }
    | modport_port_decl_list "," real_attr_inst modport_clocking_import_port_decl { $$ = VeriParseValue(); $$.word.array = veri_yacc::AddModportItems($1.word.array, $4.word.array, $3.word.array, &@3); }
    | error { $$ = VeriParseValue(); } /* recovery: skips a malformed modport_port_decl_list */
    ;

modport_port_decl
    : direction modport_port_decl_id { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeModportPort((unsigned)$1.word.num, ID($2), 0); }
    | import_export modport_tf_port { $$ = $2; if ($2.word.node) { ITEM($2)->SetQualifier((unsigned)$1.word.num); veri_yacc::StampLineInStartingMode($2.word.node, nullptr); } }
    | "clocking" modport_port_decl_id { $$ = VeriParseValue(); $$.word.node = new VeriClockingDecl(ID($2), nullptr, nullptr, nullptr); }
    | import_export modport_port_decl_id { $$ = VeriParseValue(); $$.word.node = veri_yacc::MakeModportPort(0, ID($2), (unsigned)$1.word.num); }
    ;

modport_clocking_import_port_decl
    : import_export id_ref ".*" { $$ = VeriParseValue(); $$.word.array = veri_yacc::ModportClockingPorts((unsigned)$1.word.num, 1, E($2), nullptr); }
    | direction id_ref "." "<identifier>" { $$ = VeriParseValue(); $$.word.array = veri_yacc::ModportClockingPorts((unsigned)$1.word.num, 0, E($2), $4.word.str); }
    | import_export id_ref "." "<identifier>" { $$ = VeriParseValue(); $$.word.array = veri_yacc::ModportClockingPorts((unsigned)$1.word.num, 1, E($2), $4.word.str); }
    ;

import_export
    : "import"
    | "export"
    ;

modport_tf_port
    : named_task_proto
    | named_function_proto
    ;

%%
