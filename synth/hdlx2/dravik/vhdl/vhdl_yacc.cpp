// The VHDL parser driver: the parser's state and its reset, the scanner glue of the generated
// parser (tokens, values, locations, syntax errors), the location of the production being
// reduced, implicit labels, the context clause of the unit being read, and the clean-up of what
// a parse leaves behind.
#include "vhdl_yacc.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "Array.h"
#include "DesignStack.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VhdlDeclaration.h"
#include "VhdlIdDef.h"
#include "VhdlLibrary.h"
#include "VhdlName.h"
#include "VhdlScope.h"
#include "VhdlStatement.h"
#include "VhdlTreeNode.h"
#include "VhdlUnits.h"
#include "vhdl_file.h"
#include "vhdl_lex.h"
#include "vhdl_yacc_parser.hh"
#include "vhdl_yacc_state.h"

int vhdl_yyparse();

Array *vhdl_yacc::_context_clause = nullptr;
unsigned vhdl_yacc::_unit_nesting_level = 0;
unsigned vhdl_yacc::_in_generic_clause = 0;
VhdlIdDef *vhdl_yacc::_last_label = nullptr;
VhdlIdDef *vhdl_yacc::_existing_type_id = nullptr;
unsigned vhdl_yacc::_implicit_label_count = 0;
unsigned vhdl_yacc::_loop_label_count = 0;

VhdlParserState vhdl_parser_state;

namespace {

// The lines of the production being reduced, as its location holds them (a line below 1
// reads as 0); 0 before the first reduction.
int32_t s_production_first_line = 0;
int32_t s_production_last_line = 0;

// Results of the entry forms.
VhdlDesignUnit *s_result_unit = nullptr;
VhdlStatement *s_result_statement = nullptr;

} // namespace

// ==== The driver ====

void vhdl_yacc::ResetParser()
{
    VhdlNode::_present_scope = nullptr;
    s_production_first_line = 0;
    s_production_last_line = 0;
    _context_clause = nullptr;
    _unit_nesting_level = 0;
    _in_generic_clause = 0;
    _last_label = nullptr;
    _existing_type_id = nullptr;
    vhdl_parser_state.Reset();
    vhdl_parser_state.use_starting_line = RuntimeVariables::GetInt("vhdl_use_starting_linefile_info") ? 1 : 0;
}

int vhdl_yacc::Run()
{
    _unit_nesting_level = 0;
    return vhdl_yyparse();
}

void vhdl_yacc::EndParse()
{
    DeleteContextClause();
    vhdl_parser_state.Clear();
    _last_label = nullptr;
    _existing_type_id = nullptr;
    _unit_nesting_level = 0;
    _in_generic_clause = 0;
}

unsigned vhdl_yacc::GetUnitDepth() { return _unit_nesting_level; }

LineFileWord vhdl_yacc::GetLineFile()
{
    const LineFileWord word = vhdl_file::GetCurrentFileLineFile();
    if (!word) return 0;
    const int32_t line = vhdl_parser_state.use_starting_line ? s_production_first_line : s_production_last_line;
    return LineFile::WithLineNumber(word, line > 0 ? (unsigned)line : 0);
}

namespace {

// Read per unlabelled statement: kept until some variable is written.
RuntimeInt rtv_create_implicit_labels("vhdl_create_implicit_labels");

} // namespace

unsigned vhdl_yacc::CreatesImplicitLabels() { return rtv_create_implicit_labels.Get() ? 1 : 0; }

void vhdl_yacc::CreateImplicitLabel(VhdlStatement *statement)
{
    if (!statement || statement->GetLabel() || !CreatesImplicitLabels()) return;
    char name[32];
    snprintf(name, sizeof name, "_P%u", _implicit_label_count++);
    VhdlLabelId *label = new VhdlLabelId(Strings::dup(name));
    label->MarkImplicit();
    label->SetLinefile(statement->Linefile());
    if (VhdlNode::_present_scope && !VhdlNode::_present_scope->DeclareLabel(label)) {
        VhdlTreeNode::DeleteNode(label);
        return;
    }
    statement->AttachLabel(label);
    if (VhdlScope *scope = statement->LocalScope()) scope->SetOwner(label);
}

Array *vhdl_yacc::StartContextClause()
{
    if (_context_clause) return _context_clause;
    VhdlNode::_present_scope = nullptr;
    VhdlScope::Push(nullptr, 0);
    _context_clause = new Array(4);
    Array *libraries = new Array(2);
    libraries->InsertLast(Declared(new VhdlLibraryId(Strings::dup("std"))));
    libraries->InsertLast(Declared(new VhdlLibraryId(Strings::dup("work"))));
    _context_clause->InsertLast(new VhdlLibraryClause(libraries, 1));
    return _context_clause;
}

void vhdl_yacc::PushDesignStack(const char *name, unsigned secondary, unsigned package)
{
    if (secondary) {
        DesignStack::PushSecondaryUnit(name, GetLineFile());
        return;
    }
    VhdlLibrary *work = vhdl_file::GetWorkLib();
    DesignStack::PushPrimaryUnit(work ? work->Name() : "work", name, GetLineFile(), package);
    vhdl_parser_state.design_stack_depth++;
}

void vhdl_yacc::DeleteContextClause()
{
    VhdlTreeNode::DeleteNodes(_context_clause);
    _context_clause = nullptr;
}

VhdlDesignUnit *vhdl_yacc::TakeResultUnit()
{
    VhdlDesignUnit *unit = s_result_unit;
    s_result_unit = nullptr;
    return unit;
}

VhdlStatement *vhdl_yacc::TakeResultStatement()
{
    VhdlStatement *statement = s_result_statement;
    s_result_statement = nullptr;
    return statement;
}

void vhdl_yacc::SetResultExpression(VhdlExpression *expression) { vhdl_file::SetParsedExpression(expression); }

void vhdl_yacc::SetResultUnit(VhdlDesignUnit *unit) { s_result_unit = unit; }

void vhdl_yacc::SetResultSequentialStatement(VhdlStatement *statement) { s_result_statement = statement; }

void vhdl_yacc::SetResultConcurrentStatement(VhdlStatement *statement) { s_result_statement = statement; }

// ==== Scopes the parse opened ====

namespace {

// Takes the scope out of the open ones, answering 1 when it was among them and in *from where it
// stood (the scopes opened after it now start there). The scope closed or deleted is nearly
// always the one opened last: the search runs from the end.
unsigned TakeOpenScope(Array *open, const VhdlScope *scope, unsigned *from)
{
    for (unsigned i = open->Size(); i > 0; i--)
        if (open->At(i - 1) == scope) {
            open->Remove(i - 1);
            if (from) *from = i - 1;
            return 1;
        }
    return 0;
}

} // namespace

void vhdl_yacc::RememberScope(VhdlScope *scope)
{
    if (!scope) return;
    if (!vhdl_parser_state.open_scopes) vhdl_parser_state.open_scopes = new Array(16);
    vhdl_parser_state.open_scopes->InsertLast(scope);
}

void vhdl_yacc::ForgetScope(VhdlScope *scope)
{
    if (scope && vhdl_parser_state.open_scopes) TakeOpenScope(vhdl_parser_state.open_scopes, scope, nullptr);
}

void vhdl_yacc::ScopeDeleted(VhdlScope *scope)
{
    Array *open = vhdl_parser_state.open_scopes;
    if (!scope || !open) return;
    unsigned from = 0;
    const unsigned was_open = TakeOpenScope(open, scope, &from);
    // Recovery can delete a scope below others still open: they skip it. Of an open scope only
    // those opened after it can be enclosed by it.
    for (unsigned i = was_open ? from : 0; i < open->Size(); i++) {
        VhdlScope *other = (VhdlScope *)open->At(i);
        if (other->Upper() == scope) other->SetUpper(scope->Upper());
    }
    if (was_open && VhdlNode::_present_scope == scope) VhdlNode::_present_scope = scope->Upper();
}

// ==== Locations and syntax errors ====

void vhdl_yacc::ProductionLocation(VHDL_YYLTYPE &current, const VHDL_YYLTYPE &below, const VHDL_YYLTYPE &first,
                                   const VHDL_YYLTYPE &last, int length, unsigned after_a_reduction)
{
    if (length) {
        current.first_line = first.first_line;
        current.last_line = last.last_line;
    } else {
        // From the start of the lookahead (the token the scanner read last) to the end of the
        // symbol below.
        current.first_line = vhdl_lex::TokenLocation().first_line;
        current.last_line = after_a_reduction ? below.last_line : 1;
    }
    // Every reduction sets them, few read them: the lines are bounded when read.
    s_production_first_line = current.first_line;
    s_production_last_line = current.last_line;
}

std::ptrdiff_t vhdl_yacc::TokenNameForMessage(char *result, const char *name)
{
    const unsigned long length = Strings::len(name);
    const char *from = name;
    const char *to = name + length;
    if (length >= 2 && name[0] == '"' && name[length - 1] == '"') {
        from++;
        to--;
    }
    std::ptrdiff_t n = 0;
    for (const char *p = from; p < to; p++) {
        if (*p == '\\' && p + 1 < to && p[1] == '\\') p++;
        if (result) result[n] = *p;
        n++;
    }
    if (result) result[n] = 0;
    return n;
}

void vhdl_yacc::ReportSyntaxError(const char *message)
{
    // A syntax error is the user's fault in the text: it is reported and counted even where
    // the parse suppresses the messages of a construct.
    const unsigned suppressions = vhdl_parser_state.suppressions;
    for (unsigned i = 0; i < suppressions; i++) MessagePrinter::EndSuppression();
    vhdl_lex::ReportSyntaxError(message);
    for (unsigned i = 0; i < suppressions; i++) MessagePrinter::BeginSuppression();
}

// ==== The scanner glue of the generated parser ====

int vhdl_yylex()
{
    const int token = vhdl_lex::NextToken();
    return token > 0 ? token : 0;
}

void vhdl_yacc::LookaheadToParser()
{
    const VhdlTokenLocation &at = vhdl_lex::TokenLocation();
    vhdl_yylloc.first_line = at.first_line;
    vhdl_yylloc.last_line = at.last_line;
    // A token without a value carries whatever the scanner held last, which no action or
    // destructor reads (those tokens have no value type).
    static_assert(sizeof vhdl_yylval == sizeof vhdllval, "the scanner's value is the parser's word");
    std::memcpy(&vhdl_yylval, &vhdllval, sizeof vhdllval);
}

void vhdl_yyerror(const char *message) { vhdl_yacc::ReportSyntaxError(message); }

// ==== The state of a parse ====

void VhdlParserState::Reset()
{
    Clear();
    abandoned = 0;
    suppressions = 0;
    design_stack_depth = 0;
}

void VhdlParserState::Clear()
{
    while (suppressions) {
        MessagePrinter::EndSuppression();
        suppressions--;
    }
    while (design_stack_depth) {
        DesignStack::PopPrimaryUnit();
        design_stack_depth--;
    }
    if (pending_type_ids) {
        while (pending_type_ids->Size()) {
            VhdlIdDef *id = (VhdlIdDef *)pending_type_ids->GetLast();
            pending_type_ids->Remove(id);
            VhdlTreeNode::DeleteNode(id);
        }
        delete pending_type_ids;
        pending_type_ids = nullptr;
    }
    if (guard_ids) {
        for (unsigned i = 0; i < guard_ids->Size(); i++) VhdlTreeNode::DeleteNode((VhdlIdDef *)guard_ids->At(i));
        delete guard_ids;
        guard_ids = nullptr;
    }
    // Scopes that recovery left open belong to nothing.
    if (open_scopes) {
        Array *scopes = open_scopes;
        open_scopes = nullptr;
        while (scopes->Size()) {
            VhdlScope *scope = (VhdlScope *)scopes->RemoveLast();
            if (VhdlNode::_present_scope == scope) VhdlNode::_present_scope = nullptr;
            delete scope;
        }
        delete scopes;
    }
}
