// Pattern matching for the parser's actions: "matches" and "&&&" in conditions and
// expressions, case statements with "matches" and "inside", and the patterns with their
// identifiers.
//
// "matches" opens a plain scope for the identifiers its pattern declares. In an if
// statement that scope stays present through the then branch; the if restores the scope it
// saved before its condition. In a conditional expression the scope ends with the first
// branch; in a case item with its statement.
#include "veri_yacc.h"

#include "Array.h"
#include "Map.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "veri_yacc_values.h"

void *veri_yacc::OpenPatternScope() { return OpenRegion(OpenScope(nullptr, 0, 0, 0), 0); }

VeriExpression *veri_yacc::MakePatternMatch(VeriExpression *expr, VeriExpression *pattern, void *region)
{
    // The scope stays present: the identifiers of the pattern are seen after it.
    return new VeriPatternMatch(expr, pattern, TakeRegionScope(region));
}

VeriExpression *veri_yacc::MakeDotPattern(char *name)
{
    VeriIdDef *id = DeclareId(new VeriPatternId(Strings::dup(name), nullptr));
    if (!id) return new VeriDotName(new VeriIdRef(name));
    Strings::free(name);
    return new VeriDotName(new VeriIdRef(id));
}

Array *veri_yacc::AppendPatternElement(Array *list, VeriExpression *element)
{
    if (!list) {
        list = new Array(2);
    } else if ((!list->Size() || !list->GetLast() || !element) && !VeriNode::IsAms()) {
        // Empty positions between commas are refused.
        ReportSyntaxErrorHere(",");
    }
    list->InsertLast(element);
    return list;
}

VeriExpression *veri_yacc::MakeTypeKeyedPattern(unsigned type_token, VeriExpression *pattern)
{
    return new VeriConcatItem(new VeriDataType(type_token), pattern);
}

namespace {

// The scope of the first "matches" on the chain of left operands: it holds the others.
VeriScope *FirstPatternScope(VeriExpression *predicate)
{
    VeriScope *first = nullptr;
    for (VeriExpression *node = predicate; node; node = node->GetLeft()) {
        // A "&&&" has the scope of its right operand or else that of its left one, which
        // the next step looks at: asking the whole predicate would walk the rest of the
        // chain at every step.
        VeriExpression *own = node->IsCondPredicate() ? node->GetRight() : node;
        if (VeriScope *scope = own ? own->LocalScope() : nullptr) first = scope;
        if (!node->IsCondPredicate() && !node->IsPatternMatch()) break;
    }
    return first;
}

} // namespace

void veri_yacc::EndPredicateBranch(VeriExpression *predicate)
{
    // The scopes of the patterns end here.
    if (VeriScope *first = FirstPatternScope(predicate)) SetPresentScope(first->Upper());
}

void veri_yacc::LeavePatternScopes(VeriTreeNode *node)
{
    VeriExpression *expr = dynamic_cast<VeriExpression *>(node);
    if (!expr || (!expr->IsPatternMatch() && !expr->IsCondPredicate())) return;
    VeriScope *first = FirstPatternScope(expr);
    for (VeriScope *scope = GetPresentScope(); first && scope; scope = scope->Upper()) {
        if (scope != first) continue;
        SetPresentScope(first->Upper());
        return;
    }
}

namespace {

// Hands the comments of `from` that lie in the file of `at` on lines up to its line (and,
// when `from_line` is set, from that line on) to `to`. A statement after `if (...)` or a
// case item is taken without looking past its ';', so a comment ending that line is read
// as a leading comment of what follows: this gives it back to the construct it ends.
void MoveCommentsOnLine(VeriTreeNode *from, VeriTreeNode *to, const VeriTreeNode *at, unsigned from_line)
{
    if (!from || !to || !at || !from->GetComments()) return;
    const LineFileWord where = at->Linefile();
    const unsigned file = LineFile::FileId(where), line = LineFile::LineNumber(where);
    Array *comments = from->TakeComments();
    Array *kept = nullptr, *moved = nullptr;
    for (unsigned i = 0; i < comments->Size(); i++) {
        VeriTreeNode *comment = static_cast<VeriTreeNode *>(comments->At(i));
        if (!comment) continue;
        const LineFileWord lf = comment->Linefile();
        const unsigned on = LineFile::FileId(lf) == file && LineFile::LineNumber(lf) <= line &&
                            LineFile::LineNumber(lf) >= from_line;
        Array *&into = on ? moved : kept;
        if (!into) into = new Array(2);
        into->InsertLast(comment);
        // It stands after the text of the construct it ends.
        if (on) static_cast<VeriCommentNode *>(comment)->SetPlacement(VeriCommentNode::PLACED_AFTER);
    }
    delete comments;
    from->AddComments(kept, 0);
    to->AddComments(moved, 0);
}

} // namespace

VeriStatement *veri_yacc::MakeConditional(VeriScope *saved, VeriExpression *cond, VeriStatement *then_stmt,
                                          VeriStatement *else_stmt, Map *pragmas)
{
    // A comment ending the condition's line is the conditional's; one ending the then-part's
    // line is the then-part's, not the else-part's.
    VeriStatement *stmt = new VeriConditionalStatement(cond, then_stmt, else_stmt);
    if (cond) MoveCommentsOnLine(then_stmt, stmt, cond, LineFile::LineNumber(cond->Linefile()));
    MoveCommentsOnLine(else_stmt, then_stmt, then_stmt, 0);
    AddPragmas(stmt, pragmas);
    SetPresentScope(saved);
    return stmt;
}

void *veri_yacc::ContinueIfChain(void *last, const VeriParseLocation &if_location, VeriScope *saved,
                                 VeriExpression *cond, VeriStatement *then_stmt, Map *pragmas)
{
    const VeriParseLocation *present = &VeriParserEngine::PresentLocation();
    VeriParserEngine::PresentSymbolLocation(if_location);
    VeriStatement *stmt = MakeConditional(saved, cond, then_stmt, nullptr, pragmas);
    VeriParserEngine::PresentSymbolLocation(*present);
    VeriConditionalStatement *before = static_cast<VeriConditionalStatement *>(last);
    if (!before) return stmt;
    MoveCommentsOnLine(stmt, before->GetThenStatement(), before->GetThenStatement(), 0);
    before->TakeElseStatement(stmt);
    return stmt;
}

VeriStatement *veri_yacc::EndIfChain(VeriTreeNode *first, void *last, VeriStatement *else_stmt)
{
    VeriConditionalStatement *end = static_cast<VeriConditionalStatement *>(last);
    // Comments after a chain without a final else part end its last conditional, which would
    // have been read as a statement of its own.
    if (end && !else_stmt && end != first) AddTrailingComments(end, TakeComments());
    if (end && else_stmt) {
        MoveCommentsOnLine(else_stmt, end->GetThenStatement(), end->GetThenStatement(), 0);
        end->TakeElseStatement(else_stmt);
    }
    if (!VeriParserEngine::UsesStartingLines()) {
        const LineFileWord linefile = GetCurrentLinefile();
        for (VeriStatement *link = static_cast<VeriStatement *>(first); link;) {
            link->SetLinefile(linefile);
            if (link == end || link->GetClassId() != ID_VeriConditionalStatement) break;
            link = link->GetElseStatement();
        }
    }
    return static_cast<VeriStatement *>(first);
}

VeriStatement *veri_yacc::MakeCaseStatement(unsigned case_token, VeriExpression *cond, unsigned style, Map *pragmas,
                                            Array *items)
{
    // A comment ending an item's line is that item's statement's, not the next one's.
    for (unsigned i = 1; items && i < items->Size(); i++) {
        const VeriTreeNode *before = static_cast<const VeriTreeNode *>(items->At(i - 1));
        const VeriTreeNode *item = static_cast<const VeriTreeNode *>(items->At(i));
        if (before && item && before->GetClassId() == ID_VeriCaseItem && item->GetClassId() == ID_VeriCaseItem)
            MoveCommentsOnLine(static_cast<const VeriCaseItem *>(item)->GetStatement(),
                               static_cast<const VeriCaseItem *>(before)->GetStatement(),
                               static_cast<const VeriCaseItem *>(before)->GetStatement(), 0);
    }
    VeriCaseStatement *stmt = new VeriCaseStatement(style == VERI_INSIDE ? (unsigned)VERI_CASE : case_token, cond, items);
    if (style == VERI_INSIDE && case_token != VERI_CASE)
        stmt->Error("'inside' operator is not allowed with casex or casez");
    if (style) stmt->SetCaseStyle(style);
    if (!items) stmt->Warning("case statement must have case items");
    stmt->ApplyCasePragmas(pragmas);
    AddPragmas(stmt, pragmas);
    return stmt;
}

VeriTreeNode *veri_yacc::MakeCasePatternItem(VeriExpression *pattern, VeriExpression *guard, VeriStatement *stmt,
                                             unsigned is_default)
{
    Array *conditions = nullptr;
    if (!is_default) conditions = ListOf(guard ? new VeriCondPredicate(pattern, guard) : pattern);
    // The item's scope, opened in front of it, is present until the item list closes it.
    return new VeriCaseItem(conditions, stmt, GetPresentScope());
}

Array *veri_yacc::AppendCasePatternItem(Array *items, void *region, VeriTreeNode *item)
{
    if (item) {
        // The item owns its scope now.
        CloseBlock(region);
    } else {
        DiscardRegion(region);
    }
    return item ? Append(items, item) : items;
}
