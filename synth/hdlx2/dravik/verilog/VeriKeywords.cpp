// Analysis modes, the keyword table, token texts and terminal names of the Verilog kernel.
#include <cmath>

#include "KernelAssert.h"
#include "Map.h"
#include "VeriExpression.h"
#include "VeriSystemCallSets.h"
#include "VeriTokens.h"
#include "VeriTreeNode.h"

// ---- Analysis mode ----

unsigned VeriNode::_analysis_mode = 1;

namespace {

// A mode value above 7 stands for Verilog 2000.
unsigned NormalisedMode(unsigned mode) { return mode > 7 ? 1 : mode; }

} // namespace

unsigned VeriNode::GetAnalysisMode() { return _analysis_mode; }
void VeriNode::SetAnalysisMode(unsigned mode) { _analysis_mode = NormalisedMode(mode); }

unsigned VeriNode::IsVerilog95() { return _analysis_mode == 0; }
unsigned VeriNode::IsVerilog2000() { return _analysis_mode == 1; }
unsigned VeriNode::IsSystemVerilog2005() { return _analysis_mode == 2; }
unsigned VeriNode::IsSystemVerilog2009() { return _analysis_mode == 3; }
unsigned VeriNode::IsSystemVerilog2012() { return _analysis_mode == 4; }
unsigned VeriNode::IsSystemVerilogLatest() { return _analysis_mode == 5; }
unsigned VeriNode::IsSystemVerilog2017() { return _analysis_mode == 5; }
unsigned VeriNode::IsAms() { return _analysis_mode == 6; }
unsigned VeriNode::IsSystemVerilog() { return _analysis_mode >= 2 && _analysis_mode <= 5; }
unsigned VeriNode::IsSystemVerilog2009OrLater() { return _analysis_mode >= 3 && _analysis_mode <= 5; }
unsigned VeriNode::IsSystemVerilog2012OrLater() { return _analysis_mode >= 4 && _analysis_mode <= 5; }

// ---- Keywords ----

namespace {

struct KeywordEntry {
    const char *word;
    unsigned keyword_class;
};

constexpr KeywordEntry kKeywords[] = {
#define VERI_KEYWORD(word, keyword_class) {word, keyword_class},
#include "VeriKeywords.def"
#undef VERI_KEYWORD
};

constexpr unsigned kKeywordTableCapacity = 397;

Map *_verilog_keywords = nullptr;

// Whether the words of a keyword class are keywords in a (normalised) mode.
unsigned ClassAdmitsMode(unsigned keyword_class, unsigned mode)
{
    switch (keyword_class) {
    case 0: return 1;
    case 1: return mode >= 1 && mode <= 6;
    case 2: return mode >= 2 && mode <= 5;
    case 3: return mode >= 3 && mode <= 5;
    case 4: return mode >= 4 && mode <= 5;
    case 5: return mode == 5;
    case 6: return mode == 6;
    default: return 0;
    }
}

} // namespace

void VeriNode::BuildKeywordTables()
{
    if (_verilog_keywords) return;
    _verilog_keywords = new Map(STRING_HASH, kKeywordTableCapacity);
    for (const KeywordEntry &entry : kKeywords) {
        // The class is stored as the value; class 0 is the null value, which the Map
        // accepts because the key is not null.
        _verilog_keywords->Insert(entry.word, reinterpret_cast<void *>(
                                                   static_cast<unsigned long>(entry.keyword_class)));
    }
}

unsigned VeriNode::IsKeyword(const char *word, unsigned mode)
{
    if (!word) return 0;
    BuildKeywordTables();
    DRAVIK_ASSERT(_verilog_keywords);
    if (!_verilog_keywords) return 0;
    MapItem *item = _verilog_keywords->GetItem(word);
    if (!item) return 0;
    unsigned keyword_class = static_cast<unsigned>(reinterpret_cast<unsigned long>(item->Value()));
    return ClassAdmitsMode(keyword_class, NormalisedMode(mode));
}

// ---- Token texts ----

namespace {

constexpr unsigned kTokenTableSize = VERI_LAST_TOKEN_CODE + 1;
// Terminal codes run up to this one; every higher code is no terminal.
constexpr int kLastTerminalCode = 1009;

struct TokenTexts {
    const char *text[kTokenTableSize];
};

constexpr TokenTexts MakeTokenTexts()
{
    TokenTexts t{};
    for (const char *&text : t.text) text = "";
#define VERI_TOKEN(name, code, parser_name, text_) t.text[code] = text_;
#include "VeriTokens.def"
#undef VERI_TOKEN
    // System call identifiers print as their names; 1000 to 1009 are shared with the
    // parser's own tokens, which have no text of their own.
#define VERI_SYS_CALL(name, code, text_, lookup_name) t.text[code] = text_;
#include "VeriSystemCalls.def"
#undef VERI_SYS_CALL
    return t;
}

constexpr TokenTexts kTokenTexts = MakeTokenTexts();

struct TerminalNames {
    const char *name[kLastTerminalCode + 1];
};

constexpr TerminalNames MakeTerminalNames()
{
    TerminalNames t{};
    for (const char *&name : t.name) name = nullptr;
#define VERI_TOKEN(enumerator, code, parser_name, text) t.name[code] = parser_name;
#include "VeriTokens.def"
#undef VERI_TOKEN
    return t;
}

constexpr TerminalNames kTerminalNames = MakeTerminalNames();

} // namespace

const char *VeriNode::PrintToken(unsigned token)
{
    if (token >= kTokenTableSize) return "";
    return kTokenTexts.text[token];
}

const char *VeriTerminalName(int code)
{
    if (code <= 0) return kTerminalNames.name[0];
    if (code > kLastTerminalCode) return nullptr;
    return kTerminalNames.name[code];
}

// ---- Built-in types and assignment operators ----

unsigned VeriNode::GetBuiltInTypeSize(unsigned type_token, unsigned *is_signed)
{
    if (type_token == 0) return 0;
    unsigned size = 1;
    unsigned sign = 0;
    switch (type_token) {
    case VERI_INTEGER:
    case VERI_INT:
    case VERI_SHORTREAL: size = 32; sign = 1; break;
    case VERI_REAL:
    case VERI_REALTIME:
    case VERI_LONGINT:
    case VERI_WREAL: size = 64; sign = 1; break;
    case VERI_TIME:
    case VERI_CHANDLE: size = 64; break;
    case VERI_BYTE:
    case VERI_CHAR: size = 8; sign = 1; break;
    case VERI_SHORTINT: size = 16; sign = 1; break;
    case VERI_STRING:
    case VERI_VOID: size = 0; break;
    default: break;
    }
    if (is_signed) *is_signed = sign;
    return size;
}

unsigned VeriNode::IsNetToken(unsigned token)
{
    switch (token) {
    case VERI_SUPPLY0:
    case VERI_SUPPLY1:
    case VERI_TRI:
    case VERI_TRI0:
    case VERI_TRI1:
    case VERI_TRIAND:
    case VERI_TRIOR:
    case VERI_TRIREG:
    case VERI_WAND:
    case VERI_WIRE:
    case VERI_WOR:
    case VERI_UWIRE:
    case VERI_INTERCONNECT:
    case VERI_GROUND:
    case VERI_WREAL: return 1;
    default: return 0;
    }
}

unsigned VeriNode::IsAssignmentOperatorToken(unsigned token)
{
    return token == VERI_EQUAL_ASSIGN || (token >= VERI_INC_OP && token <= VERI_ARSHIFT_ASSIGN);
}

// ---- System call identifiers ----

namespace {

constexpr unsigned kSystemCallTableCapacity = 353;

struct SystemCallEntry {
    const char *name;
    unsigned code;
};

constexpr SystemCallEntry kSystemCalls[] = {
#define VERI_SYS_CALL(enumerator, code, text, lookup_name) {lookup_name, code},
#include "VeriSystemCalls.def"
#undef VERI_SYS_CALL
};

Map *g_system_calls = nullptr;

} // namespace

unsigned VeriNode::GetSystemFunctionId(const char *name)
{
    if (!name) return 0;
    if (!g_system_calls) {
        g_system_calls = new Map(STRING_HASH, kSystemCallTableCapacity);
        for (const SystemCallEntry &entry : kSystemCalls) {
            if (!entry.name) continue;
            g_system_calls->Insert(entry.name, reinterpret_cast<void *>(static_cast<unsigned long>(entry.code)));
        }
    }
    return static_cast<unsigned>(reinterpret_cast<unsigned long>(g_system_calls->GetValue(name)));
}

// ---- Classes of system call ids ----

using VeriSystemCallSets::InRuns;
using VeriSystemCallSets::kClassMethodIds;
using VeriSystemCallSets::kMethodIdRuns;
using VeriSystemCallSets::kSystemIdRuns;

unsigned VeriNode::IsSystemFunctionOrTaskId(unsigned id) { return InRuns(kSystemIdRuns, id) ? 1 : 0; }

unsigned VeriNode::GetSystemFunctionId(const char *name, const VeriExpression *context)
{
    unsigned id = GetSystemFunctionId(name);
    if (!id || !context) return id;
    unsigned is_system = InRuns(kSystemIdRuns, id);
    unsigned is_method = InRuns(kMethodIdRuns, id);
    // A dotted name names a method; an undotted one a system task or function.
    if (context->IsHierarchicalName()) return is_system && !is_method ? 0 : id;
    return is_method && !is_system ? 0 : id;
}

unsigned VeriNode::GetClassMethodId(const char *name)
{
    // Every identifier the parser meets is asked about: the first characters of the class
    // methods' names turn nearly all away before the table of system calls is searched.
    static bool first_chars[256];
    static bool first_chars_made = false;
    if (!first_chars_made) {
        for (const SystemCallEntry &entry : kSystemCalls)
            for (unsigned class_method : kClassMethodIds)
                if (entry.name && entry.code == class_method) first_chars[(unsigned char)entry.name[0]] = true;
        first_chars_made = true;
    }
    if (!name || !first_chars[(unsigned char)name[0]]) return 0;
    unsigned id = GetSystemFunctionId(name);
    for (unsigned class_method : kClassMethodIds)
        if (id == class_method) return id;
    return 0;
}

double VeriNode::RoundToInteger(double value) { return std::round(value); }
