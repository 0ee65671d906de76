// The parser's location state read by the tree base.
#include "veri_yacc.h"

#include "veri_file.h"

namespace {
unsigned in_macro_expansion = 0;
unsigned parser_line = 0;
unsigned parser_file_id = 0;
VeriScope *present_scope = nullptr;
unsigned last_item_line = 0;
LineFileWord test_linefile = 0;
} // namespace

LineFileWord veri_yacc::GetCurrentLinefile()
{
    LineFileWord linefile = test_linefile ? test_linefile : veri_file::GetCurrentLinefile();
    if (!linefile) return 0;
    if (parser_line) linefile = LineFile::WithLineNumber(linefile, parser_line);
    if (parser_file_id) linefile = LineFile::WithFileId(linefile, parser_file_id);
    if (in_macro_expansion) linefile = LineFile::FileOnly(linefile);
    return linefile;
}

unsigned veri_yacc::IsInMacroExpansion() { return in_macro_expansion; }

void veri_yacc::SetInMacroExpansion(unsigned flag) { in_macro_expansion = flag ? 1 : 0; }

void veri_yacc::SetParserLine(unsigned line) { parser_line = line; }

void veri_yacc::SetParserFileId(unsigned file_id) { parser_file_id = file_id; }

VeriScope *veri_yacc::GetPresentScope() { return present_scope; }

void veri_yacc::SetPresentScope(VeriScope *scope) { present_scope = scope; }

unsigned veri_yacc::GetLastItemLine() { return last_item_line; }

void veri_yacc::SetLastItemLine(unsigned line) { last_item_line = line; }

void veri_yacc::SetTestLinefile(LineFileWord linefile) { test_linefile = linefile; }
