# Reads the parser bison generated (PARSER) and writes INC: tables, by rule number, of the
# rules that have an action of their own (a case in the parser's action switch) and of the
# rules whose action reads a location (@$ or @k). The parser reduces a one-symbol rule without
# an action by changing state alone (veri_yacc.y, YYLLOC_DEFAULT), and writes the location of
# a rule whose action reads none straight into the stack entry the rule's symbol takes.
#   cmake -DPARSER=veri_yacc_parser.cpp -DINC=veri_yacc_unit_rules.inc [-DPREFIX=veri] -P ParserUnitRules.cmake
# PREFIX names the tables (PREFIX_yy_rule_has_action, ...); the VHDL parser passes vhdl.
# COPY_MEMBERS (a list of value members that are all pointers to one class tree of single
# inheritance) adds a third table: the rules whose whole action is $$ = $1 from one such member
# to another, which the loop may reduce as if they had no action. A fourth table holds the rules
# whose whole action is one assignment to $$, a fifth those whose action stores a null value
# (NULL_VALUE names a null value of the whole type, see below),
# a sixth those that pass a value on (PASS_CALL, see below).
if(NOT DEFINED PREFIX)
  set(PREFIX veri)
endif()
file(STRINGS "${PARSER}" rules_line REGEX "^#define YYNRULES +[0-9]+$")
string(REGEX REPLACE "^#define YYNRULES +" "" rules "${rules_line}")
if(NOT rules MATCHES "^[0-9]+$")
  message(FATAL_ERROR "ParserUnitRules: no YYNRULES in ${PARSER}")
endif()
# An action's case reads "  case N: /* lhs: right-hand side  */". Only the number part is
# matched: a list of whole lines would split or join them at the ';' and brackets of quoted
# tokens in the comments.
file(READ "${PARSER}" text)
set(switch_start "\n  switch (yyn)\n    {\n")
set(switch_end "\n      default: break;\n    }\n")
string(FIND "${text}" "${switch_start}" at_switch)
string(FIND "${text}" "${switch_end}" at_switch_end)
if(at_switch EQUAL -1 OR at_switch_end LESS at_switch)
  message(FATAL_ERROR "ParserUnitRules: no action switch in ${PARSER}")
endif()
math(EXPR cases_length "${at_switch_end} - ${at_switch}")
string(SUBSTRING "${text}" ${at_switch} ${cases_length} text)
# Each case, and each location its action reads (yylsp[k] for @k, yyloc for @$), in the order
# they come, so that a read belongs to the case before it.
string(REGEX MATCHALL "\n  case [0-9]+: /\\* |yylsp|[(]yyloc[)]" marks "${text}")
set(acts "")
foreach(rule RANGE ${rules})
  list(APPEND acts 0)
endforeach()
set(reads "${acts}")
set(count 0)
set(rule "")
foreach(mark IN LISTS marks)
  if(NOT mark MATCHES "^\n  case ")
    if(rule STREQUAL "")
      message(FATAL_ERROR "ParserUnitRules: a location read before the first case in ${PARSER}")
    endif()
    list(REMOVE_AT reads ${rule})
    list(INSERT reads ${rule} 1)
    continue()
  endif()
  string(REGEX REPLACE "^\n  case ([0-9]+): .*" "\\1" rule "${mark}")
  if(NOT rule MATCHES "^[0-9]+$" OR rule GREATER rules)
    message(FATAL_ERROR "ParserUnitRules: case '${rule}' is no rule of ${rules}")
  endif()
  list(REMOVE_AT acts ${rule})
  list(INSERT acts ${rule} 1)
  math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "ParserUnitRules: no action cases in ${PARSER}")
endif()
# A copy action reads "{ (yyval.a) = (yyvsp[0].b); }" (the only value of a one-symbol rule).
# The matches are read from a copy of the switch without the ";" and brackets that would cut
# or join the list of matches.
set(copies "")
foreach(rule RANGE ${rules})
  list(APPEND copies 0)
endforeach()
if(DEFINED COPY_MEMBERS)
  string(REPLACE ";" "," plain "${text}")
  string(REPLACE "[" "(" plain "${plain}")
  string(REPLACE "]" ")" plain "${plain}")
  string(REGEX MATCHALL "\n  case [0-9]+: /\\*[^\n]*\n#line[^\n]*\n *\\{ \\(yyval\\.[a-z_]+\\) = \\(yyvsp\\(0\\)\\.[a-z_]+\\), \\}\n"
         copy_cases "${plain}")
  foreach(copy IN LISTS copy_cases)
    string(REGEX REPLACE "^\n  case ([0-9]+): .*" "\\1" rule "${copy}")
    string(REGEX REPLACE ".*\\(yyval\\.([a-z_]+)\\) = .*" "\\1" to "${copy}")
    string(REGEX REPLACE ".*\\(yyvsp\\(0\\)\\.([a-z_]+)\\),.*" "\\1" from "${copy}")
    if(NOT rule MATCHES "^[0-9]+$" OR rule GREATER rules)
      message(FATAL_ERROR "ParserUnitRules: copy case '${rule}' is no rule of ${rules}")
    endif()
    list(FIND COPY_MEMBERS "${to}" to_at)
    list(FIND COPY_MEMBERS "${from}" from_at)
    if(NOT to_at EQUAL -1 AND NOT from_at EQUAL -1)
      list(REMOVE_AT copies ${rule})
      list(INSERT copies ${rule} 1)
    endif()
  endforeach()
endif()
# A rule whose whole action is one assignment to $$ of an expression that reads no $$
# ("{ (yyval.a) = f((yyvsp[-1].b)); }") stores its value last, after every read of its symbols'
# values: the loop may let it write the entry its symbol takes, which holds $1 already, in
# place of a copy. The matches are read from a copy of the switch whose ';' is a mark of its
# own, so that the list of matches is neither cut nor joined.
set(last_stores "")
foreach(rule RANGE ${rules})
  list(APPEND last_stores 0)
endforeach()
string(REPLACE ";" "@semicolon@" marked "${text}")
string(REPLACE "[" "@open@" marked "${marked}")
string(REPLACE "]" "@close@" marked "${marked}")
string(REGEX MATCHALL "\n  case [0-9]+: /\\*[^\n]*\n#line[^\n]*\n *\\{ \\(yyval\\.[a-z_]+\\) = [^{}\n]*@semicolon@ \\}\n"
       store_cases "${marked}")
foreach(store IN LISTS store_cases)
  string(REGEX REPLACE "^\n  case ([0-9]+): .*" "\\1" rule "${store}")
  string(REGEX REPLACE "^.*\\(yyval\\.[a-z_]+\\) = ([^{}\n]*)@semicolon@ \\}\n$" "\\1" right "${store}")
  if(NOT rule MATCHES "^[0-9]+$" OR rule GREATER rules)
    message(FATAL_ERROR "ParserUnitRules: assignment case '${rule}' is no rule of ${rules}")
  endif()
  # One statement only, and no $$ but the one assigned.
  string(FIND "${right}" "@semicolon@" second_statement)
  string(REGEX MATCHALL "yyval" results "${store}")
  list(LENGTH results result_count)
  if(second_statement EQUAL -1 AND result_count EQUAL 1)
    list(REMOVE_AT last_stores ${rule})
    list(INSERT last_stores ${rule} 1)
  endif()
endforeach()
# A rule whose whole action stores a null pointer or zero in $$ ("{ (yyval.a) = nullptr; }"),
# or NULL_VALUE (optional: a value-initialised value of the whole type, all zero bits) in the
# whole of $$ ("{ yyval = NULL_VALUE; }"): the loop may store a null value itself, without the
# action.
set(null_stores "")
foreach(rule RANGE ${rules})
  list(APPEND null_stores 0)
endforeach()
set(null_forms "\\(yyval\\.[a-z_]+\\) = (nullptr|0)")
if(DEFINED NULL_VALUE)
  # A type name and its empty parentheses: only the parentheses need escaping.
  string(REPLACE "(" "\\(" null_value_pattern "${NULL_VALUE}")
  string(REPLACE ")" "\\)" null_value_pattern "${null_value_pattern}")
  set(null_forms "(${null_forms}|yyval = ${null_value_pattern})")
endif()
string(REGEX MATCHALL "\n  case [0-9]+: /\\*[^\n]*\n#line[^\n]*\n *\\{ ${null_forms}@semicolon@ \\}\n"
       null_cases "${marked}")
foreach(store IN LISTS null_cases)
  string(REGEX REPLACE "^\n  case ([0-9]+): .*" "\\1" rule "${store}")
  if(NOT rule MATCHES "^[0-9]+$" OR rule GREATER rules)
    message(FATAL_ERROR "ParserUnitRules: null case '${rule}' is no rule of ${rules}")
  endif()
  list(REMOVE_AT null_stores ${rule})
  list(INSERT null_stores ${rule} 1)
endforeach()
list(JOIN null_stores "," null_stores_body)
# PASS_CALL (optional) names a call that does nothing when its second and third arguments are
# null: a sixth table holds the three-symbol rules whose whole action is
# "{ (yyval.a) = (yyvsp[-1].a); PASS_CALL((yyval.a), (yyvsp[-2].b), (yyvsp[0].b)); }", which
# pass their second symbol's value on when the other two hold null values.
set(passes "")
foreach(rule RANGE ${rules})
  list(APPEND passes 0)
endforeach()
if(DEFINED PASS_CALL)
  string(REGEX MATCHALL "\n  case [0-9]+: /\\*[^\n]*\n#line[^\n]*\n *\\{ \\(yyval\\.[a-z_]+\\) = \\(yyvsp@open@-1@close@\\.[a-z_]+\\)@semicolon@ ${PASS_CALL}\\(\\(yyval\\.[a-z_]+\\), \\(yyvsp@open@-2@close@\\.[a-z_]+\\), \\(yyvsp@open@0@close@\\.[a-z_]+\\)\\)@semicolon@ \\}\n"
         pass_cases "${marked}")
  foreach(pass IN LISTS pass_cases)
    string(REGEX REPLACE "^\n  case ([0-9]+): .*" "\\1" rule "${pass}")
    string(REGEX REPLACE ".*\\{ \\(yyval\\.([a-z_]+)\\) = .*" "\\1" to "${pass}")
    string(REGEX REPLACE ".*\\(yyvsp@open@-1@close@\\.([a-z_]+)\\)@semicolon@.*" "\\1" from "${pass}")
    string(REGEX REPLACE ".*\\(\\(yyval\\.([a-z_]+)\\), .*" "\\1" passed "${pass}")
    if(NOT rule MATCHES "^[0-9]+$" OR rule GREATER rules)
      message(FATAL_ERROR "ParserUnitRules: pass case '${rule}' is no rule of ${rules}")
    endif()
    # One member throughout, so that the value passed on is the whole of $2's.
    if(to STREQUAL from AND to STREQUAL passed)
      list(REMOVE_AT passes ${rule})
      list(INSERT passes ${rule} 1)
    endif()
  endforeach()
endif()
list(JOIN passes "," passes_body)
list(JOIN last_stores "," last_stores_body)
list(JOIN copies "," copies_body)
list(JOIN acts "," body)
list(JOIN reads "," reads_body)
file(WRITE "${INC}.tmp"
  "// Generated by ParserUnitRules.cmake from the parser: 1 for a rule with an action of its own,\n"
  "// for a rule whose action reads a location, whose action copies a node pointer, whose\n"
  "// action is one assignment to $$, whose action stores a null value in $$ and whose action\n"
  "// passes its second symbol's value on when the others are null (PASS_CALL).\n"
  "static constexpr unsigned char ${PREFIX}_yy_rule_has_action[${rules} + 1] = {${body}};\n"
  "static constexpr unsigned char ${PREFIX}_yy_rule_reads_location[${rules} + 1] = {${reads_body}};\n"
  "static constexpr unsigned char ${PREFIX}_yy_rule_copies_value[${rules} + 1] = {${copies_body}};\n"
  "static constexpr unsigned char ${PREFIX}_yy_rule_stores_value_last[${rules} + 1] = {${last_stores_body}};\n"
  "static constexpr unsigned char ${PREFIX}_yy_rule_stores_null[${rules} + 1] = {${null_stores_body}};\n"
  "static constexpr unsigned char ${PREFIX}_yy_rule_passes_value[${rules} + 1] = {${passes_body}};\n")
file(COPY_FILE "${INC}.tmp" "${INC}" ONLY_IF_DIFFERENT)
file(REMOVE "${INC}.tmp")
