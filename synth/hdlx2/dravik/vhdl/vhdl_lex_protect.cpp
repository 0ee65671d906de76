// Protect directives in VHDL text: directive lines of name = value pairs, the blocks of an
// envelope between begin_protected and end_protected, and the text the reader's protect store
// supplies for an envelope, which is scanned in the envelope's place. The rules are in
// vhdl_lex.l.
#include "vhdl_lex.h"

#include <cstring>

#include "Protect.h"
#include "Strings.h"
#include "VhdlTreeNode.h"
#include "vhdl_file.h"

namespace {

int s_return_state = VHDL_SC_VHDL93;  // where a directive line goes back to
int s_block_kind = VHDL_PROTECT_NO_BLOCK;
unsigned s_in_common_block = 0;
unsigned s_in_tool_block = 0;
unsigned s_block_start = 0;  // the store's no-merge argument for the next directive
VhdlLexText s_block_text;
unsigned s_protected_unit_mark = 0;
// An envelope met inside store-supplied text: skipped to its end_protected, never handed on.
unsigned s_inner_envelope = 0;

// The store, unless an envelope inside supplied text is being skipped.
Protect *Store() { return s_inner_envelope ? nullptr : vhdl_file::GetProtect(); }

void ProtectError(const char *near)
{
    VhdlTreeNode node(vhdl_lex::CurrentLineFile());
    node.Error("error in protected region near '%s'", near);
}

const char *BlockName(int kind)
{
    switch (kind) {
    case VHDL_PROTECT_KEY_BLOCK: return "key_block";
    case VHDL_PROTECT_DATA_BLOCK: return "data_block";
    default: return "digest_block";
    }
}

void AddDirective(Protect *store, const char *name, const char *value, unsigned control)
{
    store->AddDirective(name, value, s_in_common_block, s_in_tool_block, s_block_start, control);
    s_block_start = 0;
}

unsigned IsSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\xA0'; }

// Reads "name = value" at *p into new strings; the position after it.
const char *ReadPair(const char *p, char **name, char **value)
{
    while (IsSpace(*p) || *p == ',') p++;
    const char *start = p;
    while (*p && !IsSpace(*p) && *p != '=') p++;
    *name = Strings::allocate((unsigned long)(p - start));
    memcpy(*name, start, (size_t)(p - start));
    (*name)[p - start] = 0;
    while (IsSpace(*p) || *p == '=') p++;
    start = p;
    if (*p == '"') {
        // A quotation mark after a backslash does not end the value.
        for (p++; *p && *p != '"'; p++)
            if (*p == '\\' && p[1]) p++;
        if (*p == '"') p++;
    } else {
        while (*p && !IsSpace(*p) && *p != ',' && *p != ')') p++;
    }
    *value = Strings::allocate((unsigned long)(p - start));
    memcpy(*value, start, (size_t)(p - start));
    (*value)[p - start] = 0;
    return p;
}

} // namespace

// ==== The protected-unit mark ====

unsigned vhdl_lex::TakeProtectedUnitMark()
{
    const unsigned mark = s_protected_unit_mark;
    s_protected_unit_mark = 0;
    return mark;
}

void vhdl_lex::ClearProtectedUnitMark() { s_protected_unit_mark = 0; }

// ==== Blocks ====

void vhdl_lex::AppendBlockText(const char *text)
{
    if (!Store() || s_block_kind == VHDL_PROTECT_NO_BLOCK) return;
    s_block_text.Append(text, Strings::len(text));
}

void vhdl_lex::FlushBlock()
{
    Protect *store = Store();
    if (s_block_text.length && store) {
        if (s_block_kind != VHDL_PROTECT_NO_BLOCK) AddDirective(store, BlockName(s_block_kind), s_block_text.data, 0);
        else ProtectError(s_block_text.data);
        // The start of a common or tool block holds until a directive reaches the store.
        s_block_start = 0;
    }
    s_block_text.Clear();
    s_block_kind = VHDL_PROTECT_NO_BLOCK;
}

// ==== Directive lines ====

void vhdl_lex::EnterProtectDirective()
{
    s_return_state = VhdlFlexCurrentState();
    VhdlFlexSetState(VHDL_SC_PROTECT_DIRECTIVE);
}

void vhdl_lex::BeginEnvelope()
{
    // Supplied text is never handed to the store again: its envelopes are skipped.
    if (IsInProtectedText(0) && !s_inner_envelope) {
        ProtectError("begin_protected");
        s_inner_envelope = 1;
    }
    VhdlFlexSetState(VHDL_SC_PROTECTED_ENVELOPE);
}

void vhdl_lex::ProtectBlock(int kind)
{
    FlushBlock();
    s_block_kind = kind;
}

void vhdl_lex::ProtectCommonBlock(unsigned common, unsigned begin)
{
    FlushBlock();
    (common ? s_in_common_block : s_in_tool_block) = begin;
    if (begin) s_block_start = 1;
}

void vhdl_lex::ProtectPairs(unsigned parenthesised)
{
    Protect *store = Store();
    if (!store) return;
    FlushBlock();
    const char *p = vhdltext;
    char *outer = nullptr;
    if (parenthesised) {
        const char *start = p;
        while (*p && !IsSpace(*p) && *p != '=') p++;
        outer = Strings::allocate((unsigned long)(p - start));
        memcpy(outer, start, (size_t)(p - start));
        outer[p - start] = 0;
        p = strchr(p, '(') + 1;
    }
    for (;;) {
        while (IsSpace(*p) || *p == ',') p++;
        if (!*p || *p == ')') break;
        char *name = nullptr, *value = nullptr;
        p = ReadPair(p, &name, &value);
        if (outer) {
            char *joined = Strings::concat(outer, " ", name);
            AddDirective(store, joined, value, 0);
            Strings::free(joined);
        } else {
            AddDirective(store, name, value, 0);
            if (Strings::equal_nocase(name, "end_toolblock")) s_in_tool_block = 0;
            if (Strings::equal_nocase(name, "end_commonblock")) s_in_common_block = 0;
        }
        Strings::free(name);
        Strings::free(value);
    }
    Strings::free(outer);
}

void vhdl_lex::ProtectControl()
{
    Protect *store = Store();
    if (!store) return;
    if (s_in_common_block == s_in_tool_block) {
        ProtectError(vhdltext);
        return;
    }
    FlushBlock();
    const char *p = vhdltext + 7;  // after "control"
    while (IsSpace(*p)) p++;
    const char *start = p;
    while (*p && !IsSpace(*p) && *p != '=') p++;
    char *name = Strings::allocate((unsigned long)(p - start));
    memcpy(name, start, (size_t)(p - start));
    name[p - start] = 0;
    while (IsSpace(*p) || *p == '=') p++;
    AddDirective(store, name, p, 1);
    Strings::free(name);
}

void vhdl_lex::ProtectEnd()
{
    FlushBlock();
    if (Protect *store = Store()) store->ClearDirectives();
    EnterDialectState();
}

void vhdl_lex::EndEnvelope()
{
    FlushBlock();
    EnterDialectState();
    if (s_inner_envelope) {
        s_inner_envelope = 0;
        return;
    }
    Protect *store = vhdl_file::GetProtect();
    if (!store) {
        VhdlTreeNode node(CurrentLineFile());
        node.Warning("ignoring the contents of protected block");
        return;
    }
    store->SetRegionLocation(CurrentLineFile());
    if (char *text = store->Decrypt()) {
        PushBackProtected(text);
        Strings::free(text);
    }
    if (store->IsActive()) s_protected_unit_mark = 1;
    store->ClearDirectives();
}

void vhdl_lex::ProtectNewline()
{
    NextLine();
    // A block written outside an envelope is skipped up to the next directive.
    if (s_return_state != VHDL_SC_PROTECTED_ENVELOPE && s_block_kind != VHDL_PROTECT_NO_BLOCK) {
        VhdlFlexSetState(VHDL_SC_PROTECT_SKIP);
        return;
    }
    VhdlFlexSetState(s_return_state);
}

// ==== Inside an envelope ====

void vhdl_lex::EnvelopeNewline()
{
    if (s_block_text.length) AppendBlockText("\n");
    NextLine();
}

void vhdl_lex::EnvelopeText()
{
    if (s_block_kind != VHDL_PROTECT_NO_BLOCK) {
        AppendBlockText(vhdltext);
        return;
    }
    if (s_inner_envelope) return;
    for (int i = 0; i < vhdlleng; i++) {
        const char near[2] = {vhdltext[i], 0};
        ProtectError(near);
    }
}

void vhdl_lex::EndProtectSkip()
{
    // The directive is read again where the skip began.
    GiveBack(0);
    s_block_kind = VHDL_PROTECT_NO_BLOCK;
    s_block_start = 0;
    VhdlFlexSetState(s_return_state);
}

void vhdl_lex::ResetProtect()
{
    s_block_text.Free();
    s_block_kind = VHDL_PROTECT_NO_BLOCK;
    s_in_common_block = s_in_tool_block = s_block_start = 0;
    s_protected_unit_mark = 0;
    s_inner_envelope = 0;
    s_return_state = VHDL_SC_VHDL93;
}
