# Splits the parser bison generated (PARSER) into the pieces our own LR loop
# (veri_yacc_driver.cpp) is built from, and drops bison's loop:
#   OUT_DIR/veri_yacc_tables.inc   everything before the loop: the grammar's prologue, the
#                                  tables (constexpr, so that the driver can repack them at
#                                  compile time), the destructors, the syntax-error texts and
#                                  the lookahead's variables
#   OUT_DIR/veri_yacc_actions.inc  the cases of the action switch, one per rule with an action,
#                                  each as LR_ACTION_BEGIN(rule) its code LR_ACTION_END
#   OUT_DIR/veri_yacc_epilogue.inc what follows the loop
#   cmake -DPARSER=veri_yacc_parser.cpp -DOUT_DIR=dir [-DPREFIX=veri] -P ParserSplit.cmake
# PREFIX names the pieces (PREFIX_yacc_tables.inc, ...); the VHDL parser passes vhdl.
if(NOT DEFINED PREFIX)
  set(PREFIX veri)
endif()
file(READ "${PARSER}" text)

# Fails the build when the parser does not have the shape the split relies on.
function(expect_once needle what)
  string(FIND "${text}" "${needle}" first)
  string(FIND "${text}" "${needle}" last REVERSE)
  if(first EQUAL -1 OR NOT first EQUAL last)
    message(FATAL_ERROR "ParserSplit: ${what} not found once in ${PARSER}")
  endif()
endfunction()

set(loop_start "\nint\nyyparse (void)\n{\n")
set(switch_start "\n  switch (yyn)\n    {\n")
set(switch_end "\n      default: break;\n    }\n")
set(loop_end "\n  return yyresult;\n}\n")
expect_once("${loop_start}" "the parse loop")
expect_once("${switch_start}" "the action switch")
expect_once("${switch_end}" "the end of the action switch")
expect_once("${loop_end}" "the end of the parse loop")

string(FIND "${text}" "${loop_start}" at_loop)
string(FIND "${text}" "${switch_start}" at_switch)
string(FIND "${text}" "${switch_end}" at_switch_end)
string(FIND "${text}" "${loop_end}" at_loop_end)
if(NOT (at_loop LESS at_switch AND at_switch LESS at_switch_end AND at_switch_end LESS at_loop_end))
  message(FATAL_ERROR "ParserSplit: the loop's parts are out of order in ${PARSER}")
endif()

string(SUBSTRING "${text}" 0 ${at_loop} prologue)
string(LENGTH "${switch_start}" n)
math(EXPR cases_at "${at_switch} + ${n}")
math(EXPR cases_length "${at_switch_end} - ${cases_at}")
string(SUBSTRING "${text}" ${cases_at} ${cases_length} cases)
string(LENGTH "${loop_end}" n)
math(EXPR epilogue_at "${at_loop_end} + ${n}")
string(SUBSTRING "${text}" ${epilogue_at} -1 epilogue)

# The tables the driver reads or repacks.
foreach(table yytranslate yypact yydefact yypgoto yydefgoto yytable yycheck yystos yyr1 yyr2)
  string(REGEX MATCH "\nstatic const ([a-z0-9_]+) ${table}\\[\\] =\n" decl "${prologue}")
  if(decl STREQUAL "")
    message(FATAL_ERROR "ParserSplit: no table ${table} in ${PARSER}")
  endif()
  string(REPLACE "\nstatic const " "\nstatic constexpr " constexpr_decl "${decl}")
  string(REPLACE "${decl}" "${constexpr_decl}" prologue "${prologue}")
endforeach()

# Each case of the switch becomes LR_ACTION_BEGIN(rule) body LR_ACTION_END, so that the
# driver can make each action a function of its own.
string(REGEX REPLACE "(^|\n)  case ([0-9]+):" "\\1LR_ACTION_BEGIN(\\2)" cases "${cases}")
string(REPLACE "\n    break;\n" "\nLR_ACTION_END\n" cases "${cases}")
string(REGEX MATCHALL "LR_ACTION_BEGIN\\(" begins "${cases}")
string(REGEX MATCHALL "\nLR_ACTION_END\n" ends "${cases}")
list(LENGTH begins n_begins)
list(LENGTH ends n_ends)
if(n_begins EQUAL 0 OR NOT n_begins EQUAL n_ends OR cases MATCHES "\n  case [0-9]+:")
  message(FATAL_ERROR "ParserSplit: the action cases of ${PARSER} do not each end in one break")
endif()

foreach(part tables actions epilogue)
  if(part STREQUAL "tables")
    set(body "${prologue}\n")
  elseif(part STREQUAL "actions")
    set(body "${cases}\n")
  else()
    set(body "${epilogue}")
  endif()
  set(out "${OUT_DIR}/${PREFIX}_yacc_${part}.inc")
  file(WRITE "${out}.tmp" "${body}")
  file(COPY_FILE "${out}.tmp" "${out}" ONLY_IF_DIFFERENT)
  file(REMOVE "${out}.tmp")
endforeach()
