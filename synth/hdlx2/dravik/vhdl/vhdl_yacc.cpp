#include "vhdl_yacc.h"

#include "RuntimeVariables.h"
#include "Strings.h"
#include "VhdlTreeNode.h"
#include "vhdl_file.h"
#include "vhdl_lex.h"

namespace {

unsigned s_unit_nesting_level = 0;
// The first and last line of the production being reduced; 0 before the first reduction.
unsigned s_production_first_line = 0;
unsigned s_production_last_line = 0;
unsigned s_use_starting_line = 0;

} // namespace

void vhdl_yacc::ResetParser()
{
    VhdlNode::_present_scope = nullptr;
    s_unit_nesting_level = 0;
    s_production_first_line = 0;
    s_production_last_line = 0;
    s_use_starting_line = RuntimeVariables::GetInt("vhdl_use_starting_linefile_info") ? 1 : 0;
}

int vhdl_yacc::Run()
{
    s_unit_nesting_level = 0;
    for (;;) {
        const int token = vhdl_lex::NextToken();
        if (token <= 0) break;
        if (vhdl_lex::HasStringValue(token)) Strings::free(vhdllval.str);
    }
    return 0;
}

void vhdl_yacc::EndParse() {}

unsigned vhdl_yacc::GetUnitDepth() { return s_unit_nesting_level; }

LineFileWord vhdl_yacc::GetLineFile()
{
    const LineFileWord word = vhdl_file::GetCurrentFileLineFile();
    if (!word) return 0;
    return LineFile::WithLineNumber(word, s_use_starting_line ? s_production_first_line : s_production_last_line);
}
