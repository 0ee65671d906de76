// What the VHDL scanner does after a comment opener or a backtick: pragma comments (a comment
// whose first word is a trigger word) and their directives, translate regions nested by their
// keyword pair, message directives, the capture of comments for the parser, and the VHDL-2019
// conditional-analysis directives, which include or exclude text. The rules are in vhdl_lex.l.
#include "vhdl_lex.h"

#include <cstring>

#include "Array.h"
#include "BitArray.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VhdlIdDef.h"
#include "VhdlLexUtil.h"
#include "VhdlScope.h"
#include "VhdlTokens.h"
#include "VhdlTreeNode.h"
#include "vhdl_yacc.h"

namespace {

// ---- Pragma comments ----
const char *const kTriggerWords[] = {"dravik", "exemplar", "synopsys", "mervel", "pragma", "synthesis", "rtl_synthesis"};
Set *s_pragma_triggers = nullptr;
char *s_pragma_trigger = nullptr;     // the trigger word of the pragma being read
unsigned s_block_form = 0;            // that pragma stands in a "/*" comment
unsigned s_pragma_comment = 0;        // the comment being collected began as a pragma
unsigned s_read_comments_as_hdl = 0;
unsigned s_ignore_translate_off = 0;  // kept across files
// Open translate regions, in the order opened: owned key -> LineFileWord of its off pragma.
Map *s_open_regions = nullptr;

// ---- Comment capture ----
unsigned s_preserve_comments = 0;
Array *s_comments = nullptr;  // VhdlCommentNode*, collected since the parser last took them
VhdlLexText s_comment_text;

// ---- Conditional analysis ----
unsigned s_cond_depth = 0;
BitArray *s_skip_bits = nullptr;  // bit d: the branch being read at depth d is excluded
BitArray *s_done_bits = nullptr;  // bit d: the construct at depth d includes no further branch
Array *s_cond_tokens = nullptr;
LineFileWord s_directive_location = 0;

void Error(const char *format, const char *argument)
{
    VhdlTreeNode node(vhdl_lex::CurrentLineFile());
    node.Error(format, argument);
}

unsigned IsWhite(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\xA0'; }

// The word that starts at text after white space; its end in *end.
const char *WordAfterWhite(const char *text, const char **end)
{
    while (*text && IsWhite(*text)) text++;
    const char *stop = text;
    while (*stop && !IsWhite(*stop) && *stop != '\n') stop++;
    *end = stop;
    return text;
}

char *CopyOf(const char *text, const char *end)
{
    const unsigned long n = (unsigned long)(end - text);
    char *copy = Strings::allocate(n);
    memcpy(copy, text, n);
    copy[n] = 0;
    return copy;
}

void SetTrigger(const char *word, const char *end)
{
    Strings::free(s_pragma_trigger);
    s_pragma_trigger = CopyOf(word, end);
}

// "-- " or "/* ", as the pragma being read stands.
const char *PragmaOpenerText() { return s_block_form ? "/* " : "-- "; }

void EnterCommentState(unsigned block) { VhdlFlexSetState(block ? VHDL_SC_BLOCK_COMMENT : VHDL_SC_LINE_COMMENT); }

// Whether the edition state knows "/*" comments.
unsigned BlockCommentsInEdition()
{
    const int state = vhdl_lex::DialectState();
    return state == VHDL_SC_ALL_DIALECTS || state == VHDL_SC_VHDL2019 || state == VHDL_SC_VHDL2008;
}

// The region key of an on or off pragma match ("--" or "/*", white space, the trigger, white
// space, then "off", "on" or a keyword joined to it): the trigger alone, or the trigger, a
// blank and the keyword. A new string; the trigger's end in *trigger_end of the match.
char *RegionKey(const char *match, const char **trigger, const char **trigger_end)
{
    const char *word_end = nullptr;
    const char *word = WordAfterWhite(match + 2, &word_end);
    *trigger = word;
    *trigger_end = word_end;
    const char *keyword = word_end;
    while (*keyword && IsWhite(*keyword)) keyword++;
    // "off", "on", or a keyword of 9 letters ("translate", "synthesis") and a separator.
    const unsigned long rest = Strings::len(keyword);
    if (rest <= 3) return CopyOf(word, word_end);
    char *key = Strings::allocate((unsigned long)(word_end - word) + 1 + 9);
    memcpy(key, word, (size_t)(word_end - word));
    key[word_end - word] = ' ';
    memcpy(key + (word_end - word) + 1, keyword, 9);
    key[(word_end - word) + 10] = 0;
    return key;
}

unsigned IsTrigger(const char *word, const char *end)
{
    char *copy = CopyOf(word, end);
    const unsigned found = vhdl_lex::CheckPragmaTrigger(copy);
    Strings::free(copy);
    return found;
}

void OpenRegion(char *key, LineFileWord at)
{
    if (!s_open_regions) s_open_regions = new Map(STRING_NOCASE_HASH, 2);
    s_open_regions->Insert(key, (void *)(unsigned long)at);
}

void WarnUnmatched(const char *trigger, const char *trigger_end, LineFileWord at)
{
    char *word = CopyOf(trigger, trigger_end);
    VhdlTreeNode node(at);
    node.Warning("unmatched %s 'translate/synthesis off' pragma found; expected a matching pair with the same keywords",
                 word);
    Strings::free(word);
}

void FreeRegions()
{
    if (!s_open_regions) return;
    MapIterator iter;
    for (iter.First(s_open_regions); MapItem *item = iter.Item(); iter.Next()) Strings::free((char *)item->Key());
    delete s_open_regions;
    s_open_regions = nullptr;
}

void DeleteComments(Array *comments) { VhdlTreeNode::DeleteCommentArray(comments); }

// ---- Conditional analysis ----
// Both bit sets hold s_bits_size bits, doubled ahead of the depth (SetBit alone would grow
// them by one bit at a time).
unsigned s_bits_size = 0;

void EnsureDepth(unsigned depth)
{
    if (!s_skip_bits) {
        s_bits_size = 1024;
        s_skip_bits = new BitArray(s_bits_size);
        s_done_bits = new BitArray(s_bits_size);
    }
    if (depth < s_bits_size) return;
    while (s_bits_size <= depth) s_bits_size *= 2;
    s_skip_bits->Resize(s_bits_size);
    s_done_bits->Resize(s_bits_size);
}

unsigned Skip(unsigned d) { return s_skip_bits ? s_skip_bits->GetBit(d) : 0; }
unsigned Done(unsigned d) { return s_done_bits ? s_done_bits->GetBit(d) : 0; }
void SetSkip(unsigned d, unsigned on)
{
    EnsureDepth(d);
    if (on) s_skip_bits->SetBit(d);
    else s_skip_bits->ClearBit(d);
}
void SetDone(unsigned d, unsigned on)
{
    EnsureDepth(d);
    if (on) s_done_bits->SetBit(d);
    else s_done_bits->ClearBit(d);
}

void WithoutIf(const char *directive) { Error("%s without `if", directive); }

void ClearCondTokens()
{
    if (s_cond_tokens) VhdlLexUtil::ClearConditionTokens(s_cond_tokens);
}

} // namespace

// ==== Collected texts ====

void VhdlLexText::Append(const char *text, unsigned long n)
{
    if (length + n + 1 > capacity) {
        unsigned long grown = capacity ? capacity : 1024;
        while (grown < length + n + 1) grown *= 2;
        char *bigger = Strings::allocate(grown);
        if (length) memcpy(bigger, data, length);
        Strings::free(data);
        data = bigger;
        capacity = grown;
    }
    memcpy(data + length, text, n);
    length += n;
    data[length] = 0;
}

void VhdlLexText::Clear()
{
    length = 0;
    if (data) data[0] = 0;
}

void VhdlLexText::Free()
{
    Strings::free(data);
    data = nullptr;
    length = capacity = 0;
}

// ==== Pragma trigger words ====

unsigned vhdl_lex::CheckPragmaTrigger(const char *text)
{
    if (!text) return 0;
    if (!s_pragma_triggers) {
        s_pragma_triggers = new Set(STRING_NOCASE_HASH, 11);
        for (const char *word : kTriggerWords) s_pragma_triggers->Insert(word);
    }
    const char *end = nullptr;
    const char *word = WordAfterWhite(text, &end);
    if (word == end) return 0;
    char *copy = CopyOf(word, end);
    const unsigned found = s_pragma_triggers->GetItem(copy) ? 1 : 0;
    Strings::free(copy);
    return found;
}

void vhdl_lex::ClearPragmaTriggers()
{
    delete s_pragma_triggers;
    s_pragma_triggers = nullptr;
}

void vhdl_lex::SetIgnoreTranslateOff(unsigned flag) { s_ignore_translate_off = flag ? 1 : 0; }

// ==== Comment capture ====

void vhdl_lex::StartComment(const char *text)
{
    if (!s_preserve_comments) return;
    if (!s_comments) s_comments = new Array(1);
    s_comments->InsertLast(new VhdlCommentNode(CurrentLineFile()));
    s_comment_text.Clear();
    s_comment_text.Append(text, Strings::len(text));
}

void vhdl_lex::AppendCommentText(const char *text, unsigned finish)
{
    if (!s_comments || !s_preserve_comments) {
        // Comment text with no comment collected leaves protected text read to its end.
        vhdl_lex::IsInProtectedText(1);
        return;
    }
    s_comment_text.Append(text, Strings::len(text));
    if (!finish) return;
    VhdlCommentNode *node = (VhdlCommentNode *)s_comments->GetLast();
    if (!node) return;
    // A pragma comment that said nothing beyond its directive leaves no node.
    const char *rest = s_comment_text.length > 2 ? s_comment_text.data + 2 : "";
    while (*rest && (IsWhite(*rest) || *rest == '\n')) rest++;
    if (s_pragma_comment && !node->GetText() && (!*rest || Strings::equal(rest, "*/"))) {
        s_comments->RemoveLast();
        delete node;
        if (!s_comments->Size()) {
            delete s_comments;
            s_comments = nullptr;
        }
    } else {
        node->SetText(s_comment_text.data);
    }
    s_comment_text.Clear();
}

Array *vhdl_lex::TakeComments()
{
    if (s_comment_text.length) AppendCommentText("\n", 1);
    Array *comments = s_comments;
    s_comments = nullptr;
    return comments;
}

void vhdl_lex::SetPendingComments(Array *comments)
{
    if (!comments) return;
    if (!s_comments) {
        s_comments = comments;
        return;
    }
    // Collected since: they follow the ones given back.
    for (unsigned i = 0; i < s_comments->Size(); i++) comments->InsertLast(s_comments->At(i));
    delete s_comments;
    s_comments = comments;
}

void vhdl_lex::EndComment()
{
    const int state = VhdlFlexCurrentState();
    AppendCommentText(state == VHDL_SC_BLOCK_COMMENT ? "*/" : "\n", 1);
    if (state == VHDL_SC_LINE_COMMENT) NextLine();
    s_pragma_comment = 0;
    EnterDialectState();
}

// ==== Comment openers in the edition states ====

void vhdl_lex::CommentOpener(unsigned block)
{
    // Read as code, the opener is dropped.
    if (s_read_comments_as_hdl) return;
    StartComment(vhdltext);
    EnterCommentState(block);
}

// The text after the opener of a comment that is no pragma: code when comments are read as
// code, else the comment's start.
static void PlainComment(unsigned block)
{
    if (s_read_comments_as_hdl) {
        vhdl_lex::GiveBack(2);
        return;
    }
    vhdl_lex::StartComment(vhdltext);
    EnterCommentState(block);
}

void vhdl_lex::PragmaOpener(unsigned block)
{
    const char *end = nullptr;
    const char *word = WordAfterWhite(vhdltext + 2, &end);
    if (!IsTrigger(word, end)) {
        PlainComment(block);
        return;
    }
    SetTrigger(word, end);
    s_block_form = block;
    VhdlFlexSetState(VHDL_SC_PRAGMA);
}

void vhdl_lex::GuardComment(unsigned block) { PlainComment(block); }

void vhdl_lex::TranslatePragma(unsigned block, unsigned on)
{
    const char *trigger = nullptr, *trigger_end = nullptr;
    char *key = RegionKey(vhdltext, &trigger, &trigger_end);
    if (!IsTrigger(trigger, trigger_end)) {
        Strings::free(key);
        PlainComment(block);
        return;
    }
    if (on || s_ignore_translate_off) {
        // An on pragma outside a region closes nothing that is open.
        Strings::free(key);
        StartComment(vhdltext);
        EnterCommentState(block);
        return;
    }
    if (s_open_regions && s_open_regions->GetItem(key)) {
        Strings::free(key);
    } else {
        OpenRegion(key, CurrentLineFile());
    }
    VhdlFlexSetState(VHDL_SC_TRANSLATE_OFF);
}

void vhdl_lex::MessageDirective(unsigned on)
{
    const char *directive = on ? "message_on" : "message_off";
    if (vhdl_yacc::GetUnitDepth()) {
        Error("%s pragma cannot be specified inside a design unit", directive);
    } else {
        // The numbers follow the directive word.
        const char *p = strstr(vhdltext, "_o") + (on ? 4 : 5);
        while (*p) {
            while (*p && IsWhite(*p)) p++;
            const char *start = p;
            while (*p && !IsWhite(*p)) p++;
            if (p == start) break;
            char *number = CopyOf(start, p);
            if (on) MessagePrinter::MessageOnDirective(number);
            else MessagePrinter::MessageOffDirective(number);
            Strings::free(number);
        }
    }
    SetTrigger("mervel", "mervel" + 6);
    s_block_form = 0;
    VhdlFlexSetState(VHDL_SC_PRAGMA);
}

// ==== After a trigger word ====

void vhdl_lex::StartPragmaComment()
{
    StartComment(PragmaOpenerText());
    s_pragma_comment = 1;
    EnterCommentState(s_block_form);
}

void vhdl_lex::ReadCommentsAsHdl(unsigned on)
{
    VhdlTreeNode node(CurrentLineFile());
    node.Error("synthesis directive \"read_comments_as_HDL\" is not supported");
    s_read_comments_as_hdl = on;
}

void vhdl_lex::UnsupportedDirective() { Error("synthesis directive \"%s\" is not supported", vhdltext); }

void vhdl_lex::PragmaFunctionDirective()
{
    const char *p = vhdltext;
    while (*p && *p != ' ' && *p != '\t') p++;
    while (*p == ' ' || *p == '\t') p++;
    const char *value = p;
    VhdlScope *scope = VhdlNode::_present_scope;
    VhdlIdDef *subprogram = scope ? scope->GetContainingSubprogram() : nullptr;
    if (subprogram) {
        unsigned code = VhdlNode::PragmaFunctionCode(value);
        // "builtin_operator": the operator the subprogram's own name designates.
        if (code == 957) code = VhdlNode::PragmaFunctionCode(subprogram->Name());
        if (code) subprogram->SetPragmaFunction(code);
        else if (!VhdlNode::IsPragmaFunctionName(value)) {
            VhdlTreeNode node(CurrentLineFile());
            node.Warning("ignoring unknown pragma value %s", value);
        }
        if (VhdlNode::IsSignedPragmaFunction(value)) subprogram->SetSignedPragmaFunction();
    }
    StartPragmaComment();
}

void vhdl_lex::LabelAppliesToDirective()
{
    VhdlScope *scope = VhdlNode::_present_scope;
    if (VhdlIdDef *subprogram = scope ? scope->GetContainingSubprogram() : nullptr) subprogram->SetLabelAppliesTo();
    StartPragmaComment();
}

int vhdl_lex::PragmaProcedure()
{
    // The rest of the line is a call of the procedure, read as code.
    GiveBack(vhdlleng - 1);
    EnterDialectState();
    const char *end = vhdltext;
    while (*end && !IsWhite(*end) && *end != '(') end++;
    vhdllval.str = Strings::to_lower(CopyOf(vhdltext, end));
    return Token(VHDL_IDENTIFIER);
}

void vhdl_lex::OtherPragma()
{
    if (s_block_form && vhdltext[0] == '\n') {
        NextLine();
        return;
    }
    GiveBack(0);
    StartComment(PragmaOpenerText());
    AppendCommentText(s_pragma_trigger ? s_pragma_trigger : "", 0);
    AppendCommentText(" ", 0);
    s_pragma_comment = 1;
    EnterCommentState(s_block_form);
}

// ==== Translate regions ====

void vhdl_lex::RegionBlockOpener()
{
    if (BlockCommentsInEdition()) VhdlFlexSetState(VHDL_SC_OFF_BLOCK_COMMENT);
}

void vhdl_lex::RegionPragma(unsigned block, unsigned on)
{
    if (block && !BlockCommentsInEdition()) {
        GiveBack(1);
        return;
    }
    const char *trigger = nullptr, *trigger_end = nullptr;
    char *key = RegionKey(vhdltext, &trigger, &trigger_end);
    if (!IsTrigger(trigger, trigger_end)) {
        Strings::free(key);
        return;
    }
    const unsigned nesting_checked = !RuntimeVariables::GetInt("vhdl_ignore_pragma_nesting");
    MapItem *open = s_open_regions ? s_open_regions->GetItem(key) : nullptr;
    if (!on) {
        if (open) {
            if (nesting_checked) WarnUnmatched(trigger, trigger_end, (LineFileWord)(unsigned long)open->Value());
            Strings::free(key);
        } else if (nesting_checked) {
            OpenRegion(key, CurrentLineFile());
        } else {
            Strings::free(key);
        }
        return;
    }
    Strings::free(key);
    if (!open) {
        if (nesting_checked) WarnUnmatched(trigger, trigger_end, CurrentLineFile());
        return;
    }
    char *stored = (char *)open->Key();
    s_open_regions->RemoveItem(open);
    Strings::free(stored);
    if (s_open_regions->Size()) return;
    // The region ends; the rest of the comment is collected as a pragma comment.
    s_block_form = block;
    StartPragmaComment();
}

// ==== Conditional analysis ====

void vhdl_lex::CondDirective(int directive)
{
    const char *text = vhdltext;
    s_directive_location = CurrentLineFile();
    switch (directive) {
    case VHDL_COND_IF:
    case VHDL_COND_ELSIF:
        if (!s_cond_tokens) VhdlLexUtil::CreateConditionTokens(&s_cond_tokens);
        ClearCondTokens();
        VhdlFlexSetState(directive == VHDL_COND_IF ? VHDL_SC_COND_IF : VHDL_SC_COND_ELSIF);
        break;
    case VHDL_COND_ELSE:
        if (!s_cond_depth) {
            WithoutIf(text);
            break;
        }
        SetSkip(s_cond_depth, 0);
        if (Done(s_cond_depth)) {
            SetSkip(s_cond_depth, 1);
            VhdlFlexSetState(VHDL_SC_COND_SKIP);
        }
        break;
    default:
        if (!s_cond_depth) {
            WithoutIf(text);
            break;
        }
        SetSkip(s_cond_depth, 0);
        SetDone(s_cond_depth, 0);
        s_cond_depth--;
        break;
    }
}

void vhdl_lex::CondSkipDirective(int directive)
{
    s_directive_location = CurrentLineFile();
    switch (directive) {
    case VHDL_COND_IF:
        // A construct inside excluded text is excluded whole; its condition is not read.
        s_cond_depth++;
        SetSkip(s_cond_depth, 1);
        SetDone(s_cond_depth, 1);
        break;
    case VHDL_COND_ELSIF:
        if (!s_cond_tokens) VhdlLexUtil::CreateConditionTokens(&s_cond_tokens);
        ClearCondTokens();
        VhdlFlexSetState(VHDL_SC_COND_SKIP_ELSIF);
        break;
    case VHDL_COND_ELSE:
        if (Done(s_cond_depth)) break;
        SetSkip(s_cond_depth, 0);
        SetDone(s_cond_depth, 1);
        EnterDialectState();
        break;
    default:
        SetSkip(s_cond_depth, 0);
        SetDone(s_cond_depth, 0);
        if (s_cond_depth) s_cond_depth--;
        if (!Skip(s_cond_depth)) EnterDialectState();
        break;
    }
}

void vhdl_lex::CondToken(int token)
{
    if (!s_cond_tokens) VhdlLexUtil::CreateConditionTokens(&s_cond_tokens);
    const unsigned has_text = token == VHDL_IDENTIFIER || token == VHDL_STRING;
    VhdlLexUtil::AddConditionToken(s_cond_tokens, token, has_text ? vhdltext : nullptr, CurrentLineFile());
}

void vhdl_lex::CondThen()
{
    const unsigned holds = VhdlLexUtil::EvaluateCondition(s_cond_tokens, CurrentLineFile());
    ClearCondTokens();
    const int state = VhdlFlexCurrentState();
    if (state == VHDL_SC_COND_IF) {
        s_cond_depth++;
        SetSkip(s_cond_depth, 0);
        if (holds) {
            SetDone(s_cond_depth, 1);
            EnterDialectState();
        } else {
            SetSkip(s_cond_depth, 1);
            VhdlFlexSetState(VHDL_SC_COND_SKIP);
        }
        return;
    }
    if (!s_cond_depth) {
        WithoutIf("`elsif");
        EnterDialectState();
        return;
    }
    if (state == VHDL_SC_COND_ELSIF) {
        SetSkip(s_cond_depth, 0);
        if (Done(s_cond_depth) || !holds) {
            SetSkip(s_cond_depth, 1);
            VhdlFlexSetState(VHDL_SC_COND_SKIP);
        } else {
            SetDone(s_cond_depth, 1);
            EnterDialectState();
        }
        return;
    }
    // An elsif in excluded text.
    if (Done(s_cond_depth) || !holds) {
        VhdlFlexSetState(VHDL_SC_COND_SKIP);
        return;
    }
    SetSkip(s_cond_depth, 0);
    SetDone(s_cond_depth, 1);
    EnterDialectState();
}

void vhdl_lex::CondNewline()
{
    if (VhdlFlexCurrentState() != VHDL_SC_COND_SKIP_ELSIF) {
        // The directive is dropped; the nesting stays as it was.
        Error("syntax error near '%s'", "newline");
        ClearCondTokens();
        EnterDialectState();
    }
    NextLine();
}

void vhdl_lex::CondMessage(unsigned error)
{
    // The text between the string's delimiters, as written (the word holds neither).
    const char *last = vhdltext + vhdlleng - 1;
    const char *open = vhdltext;
    while (open < last && *open != '"' && *open != '%') open++;
    char *text = CopyOf(open + 1, last);
    VhdlTreeNode node(CurrentLineFile());
    if (error) node.Error("`error : %s", text);
    else node.Warning("`warning : %s", text);
    Strings::free(text);
}

// ==== Ends, resets ====

void vhdl_lex::PeripheryAtEndOfInput()
{
    if (s_cond_depth) {
        VhdlTreeNode node(CurrentLineFile());
        node.Error("unexpected EOF : missing `end");
        if (s_directive_location) {
            VhdlTreeNode at(s_directive_location);
            at.Info("the related conditional analysis directive is used here");
        }
        s_cond_depth = 0;
    }
    if (VhdlFlexCurrentState() == VHDL_SC_TRANSLATE_OFF && s_open_regions && s_open_regions->Size()) {
        const unsigned last = s_open_regions->Size() - 1;
        const char *key = (const char *)s_open_regions->GetKeyAt(last);
        const char *blank = strchr(key, ' ');
        WarnUnmatched(key, blank ? blank : key + Strings::len(key),
                      (LineFileWord)(unsigned long)s_open_regions->GetValueAt(last));
        FreeRegions();
    }
}

void vhdl_lex::ResetPeriphery()
{
    FreePeriphery();
    s_preserve_comments = RuntimeVariables::GetInt("vhdl_preserve_comments") ? 1 : 0;
    EnsureDepth(0);
}

void vhdl_lex::FreePeriphery()
{
    FreeRegions();
    Strings::free(s_pragma_trigger);
    s_pragma_trigger = nullptr;
    s_block_form = s_pragma_comment = s_read_comments_as_hdl = 0;
    DeleteComments(s_comments);
    s_comments = nullptr;
    s_comment_text.Free();
    s_cond_depth = 0;
    delete s_skip_bits;
    delete s_done_bits;
    s_skip_bits = s_done_bits = nullptr;
    s_bits_size = 0;
    if (s_cond_tokens) VhdlLexUtil::DeleteConditionTokens(s_cond_tokens);
    s_cond_tokens = nullptr;
    s_directive_location = 0;
}
