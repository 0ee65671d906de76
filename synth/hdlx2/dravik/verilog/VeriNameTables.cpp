// Built-in name tables of the Verilog tree base (system task names, primitive-table
// symbols, resolve-context names, indentation) and the escaped-name rules.
#include <cstring>

#include "Map.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriTreeNode.h"

// ---- System task names ----

namespace {

constexpr unsigned kSystemTaskSetCapacity = 127;
Set *g_system_tasks = nullptr;

} // namespace

unsigned VeriNode::IsSystemTaskName(const char *name)
{
    if (!name) return 0;
    if (!g_system_tasks) {
        g_system_tasks = new Set(STRING_HASH, kSystemTaskSetCapacity);
#define VERI_SYSTEM_TASK(task) g_system_tasks->Insert(task);
#include "VeriNameTables.def"
    }
    return g_system_tasks->Get(name) ? 1 : 0;
}

// ---- Primitive-table symbols ----

namespace {

constexpr unsigned kUdpEdgeMapCapacity = 29;
constexpr char kFirstUdpEdge = 'A';
constexpr char kLastUdpEdge = 'Y';
Map *g_udp_edge_codes = nullptr;

struct UdpEdgeEntry {
    char code;
    const char *text;
    unsigned with_x;
};

constexpr UdpEdgeEntry kUdpEdges[] = {
#define VERI_UDP_EDGE(code, text, with_x) {code, text, with_x},
#include "VeriNameTables.def"
};

constexpr unsigned kNumUdpEdges = sizeof(kUdpEdges) / sizeof(kUdpEdges[0]);
static_assert(kNumUdpEdges == kLastUdpEdge - kFirstUdpEdge + 1,
              "one entry per edge code, in code order");

constexpr unsigned UdpEdgesInCodeOrder()
{
    for (unsigned i = 0; i < kNumUdpEdges; i++) {
        if (kUdpEdges[i].code != kFirstUdpEdge + static_cast<char>(i)) return 0;
    }
    return 1;
}
static_assert(UdpEdgesInCodeOrder(), "edge entries are indexed by code");

const UdpEdgeEntry *FindUdpEdge(char code)
{
    if (code < kFirstUdpEdge || code > kLastUdpEdge) return nullptr;
    return &kUdpEdges[code - kFirstUdpEdge];
}

struct UdpExpansionEntry {
    char symbol;
    const char *covers;
};

constexpr UdpExpansionEntry kUdpExpansions[] = {
#define VERI_UDP_EXPANSION(symbol, covers) {symbol, covers},
#include "VeriNameTables.def"
};

void *SymbolKey(char symbol)
{
    return reinterpret_cast<void *>(static_cast<unsigned long>(static_cast<unsigned char>(symbol)));
}

} // namespace

char VeriNode::GetUdpEdgeCode(const char *edge_text)
{
    if (!edge_text) return 0;
    if (!g_udp_edge_codes) {
        g_udp_edge_codes = new Map(STRING_HASH, kUdpEdgeMapCapacity);
        for (const UdpEdgeEntry &edge : kUdpEdges) {
            g_udp_edge_codes->Insert(edge.text, SymbolKey(edge.code));
        }
    }
    return static_cast<char>(reinterpret_cast<unsigned long>(g_udp_edge_codes->GetValue(edge_text)));
}

const char *VeriNode::PrintUdpEdge(char code)
{
    const UdpEdgeEntry *edge = FindUdpEdge(code);
    return edge ? edge->text : nullptr;
}

void VeriNode::ExpandUdpSymbol(char symbol, Set *symbols)
{
    if (!symbols) return;
    for (const UdpExpansionEntry &entry : kUdpExpansions) {
        if (entry.symbol != symbol) continue;
        for (const char *c = entry.covers; *c; c++) symbols->Insert(SymbolKey(*c));
        return;
    }
    symbols->Insert(SymbolKey(symbol));
}

unsigned VeriNode::IsUdpEdgeWithX(char code)
{
    const UdpEdgeEntry *edge = FindUdpEdge(code);
    return edge ? edge->with_x : 0;
}

// ---- Resolve contexts and indentation ----

namespace {

struct ResolveContextNames {
    const char *name[65];
};

constexpr ResolveContextNames MakeResolveContextNames()
{
    ResolveContextNames t{};
    for (const char *&name : t.name) name = "";
#define VERI_RESOLVE_CONTEXT(code, name_) t.name[code] = name_;
#include "VeriNameTables.def"
    return t;
}

constexpr ResolveContextNames kResolveContextNames = MakeResolveContextNames();
constexpr unsigned kNumResolveContexts = sizeof(kResolveContextNames.name) / sizeof(const char *);

constexpr unsigned kMaxIndent = 80;
constexpr unsigned kIndentPerLevel = 4;
const char kBlanks[kMaxIndent + 1] =
    "                                                                                ";
static_assert(sizeof(kBlanks) == kMaxIndent + 1);

} // namespace

const char *VeriNode::PrintResolveContext(unsigned context)
{
    if (context >= kNumResolveContexts) return "";
    return kResolveContextNames.name[context];
}

const char *VeriNode::PrintLevel(unsigned level)
{
    if (level > kMaxIndent / kIndentPerLevel) return kBlanks;
    return kBlanks + kMaxIndent - kIndentPerLevel * level;
}

// ---- Escaped names ----

namespace {

unsigned IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
unsigned IsDigit(char c) { return c >= '0' && c <= '9'; }

unsigned PreserveEscapedNames()
{
    return RuntimeVariables::GetInt("veri_preserve_true_escaped_names") ? 1 : 0;
}

// A backslash first and a blank last.
unsigned IsPreservedEscapedForm(const char *name, unsigned long len)
{
    return len >= 2 && name[0] == '\\' && name[len - 1] == ' ';
}

unsigned IsAmsHierarchicalParameter(const char *name)
{
#define VERI_AMS_HIER_PARAM(param) \
    if (strcmp(name, param) == 0) return 1;
#include "VeriNameTables.def"
    return 0;
}

// New string: "\" + text + " ", the blanks of text turned into backslashes when asked.
char *EscapedCopy(const char *text, unsigned long len, unsigned blanks_to_backslashes)
{
    char *result = Strings::allocate(len + 2);
    result[0] = '\\';
    for (unsigned long i = 0; i < len; i++) {
        result[i + 1] = (blanks_to_backslashes && text[i] == ' ') ? '\\' : text[i];
    }
    result[len + 1] = ' ';
    result[len + 2] = '\0';
    return result;
}

char *CopyOf(const char *text, unsigned long len)
{
    char *result = Strings::allocate(len);
    memcpy(result, text, len);
    result[len] = '\0';
    return result;
}

// The legal form of one part of a path: escaped when it needs escaping, else a copy.
char *LegalPart(const char *text, unsigned long len)
{
    char *part = CopyOf(text, len);
    if (!VeriNode::NeedsEscaping(part)) return part;
    char *escaped = EscapedCopy(part, len, 0);
    Strings::free(part);
    return escaped;
}

// Words the scanner reads as keywords of the 1364-2001 group in every mode from Verilog 2001 on
// (Verilog-AMS too) that the reserved-word table leaves out: written plain, they would not
// read back as names.
unsigned IsScannerOnlyKeyword(const char *name, unsigned mode)
{
    static const char *const kWords[] = {"cell",     "design",        "incdir",          "include",
                                         "instance", "liblist",       "use",             "showcancelled",
                                         "noshowcancelled", "pulsestyle_onevent", "pulsestyle_ondetect"};
    if (mode < 1 || mode > 6) return 0;
    for (const char *word : kWords)
        if (!strcmp(name, word)) return 1;
    return 0;
}

} // namespace

unsigned VeriNode::NeedsEscaping(const char *name)
{
    if (!name || !*name) return 0;
    if (IsAms() && IsAmsHierarchicalParameter(name)) return 0;
    unsigned long len = strlen(name);
    if (IsPreservedEscapedForm(name, len) && PreserveEscapedNames()) return 0;
    if (!IsLetter(name[0]) && name[0] != '_') return 1;
    if (IsKeyword(name, _analysis_mode) || IsScannerOnlyKeyword(name, _analysis_mode)) return 1;
    for (const char *c = name + 1; *c; c++) {
        if (!IsLetter(*c) && !IsDigit(*c) && *c != '_' && *c != '$' && *c != ' ') return 1;
    }
    return 0;
}

char *VeriNode::CreateLegalIdentifier(const char *name)
{
    if (!name || !*name) return nullptr;
    unsigned long len = strlen(name);
    unsigned preserve = PreserveEscapedNames();
    const char *blank = strchr(name, ' ');
    if (!blank || (name[0] == '\\' && preserve && blank[1] != ' ')) {
        if (!NeedsEscaping(name)) return Strings::dup(name);
        // The final blank of the escaped form ends the name, so blanks inside it cannot stay.
        return EscapedCopy(name, len, 1);
    }

    // A blank-separated path: each part made legal on its own, joined with ".".
    char *result = nullptr;
    const char *start = name;
    const char *end_of_name = name + len;
    while (start < end_of_name) {
        const char *end = strchr(start, ' ');
        if (end && *start == '\\' && preserve) {
            // A preserved escaped part keeps its own final blank; the blank after that
            // separates it from the next part. Without one, the rest is the last part.
            end = (end[1] == ' ') ? end + 1 : nullptr;
        }
        if (!end) end = end_of_name;
        char *part = LegalPart(start, static_cast<unsigned long>(end - start));
        if (result) {
            char *joined = Strings::concat(result, ".", part);
            Strings::free(result);
            Strings::free(part);
            result = joined;
        } else {
            result = part;
        }
        start = (end < end_of_name) ? end + 1 : end_of_name;
    }
    return result;
}

char *VeriNode::UnescapeName(const char *escaped_name)
{
    if (!escaped_name) return nullptr;
    unsigned long len = strlen(escaped_name);
    if (!IsPreservedEscapedForm(escaped_name, len)) return nullptr;
    char *result = Strings::allocate(len);
    unsigned long out = 0;
    for (unsigned long i = 1; i + 1 < len; i++) {
        result[out++] = escaped_name[i];
        // A blank inside an escaped name is written doubled; keep one of the two.
        if (escaped_name[i] == ' ') i++;
    }
    result[out] = '\0';
    return result;
}

char *VeriNode::StripQuotes(char *text)
{
    if (!text) return nullptr;
    unsigned long len = strlen(text);
    // A lone quote is not a quoted text: stripping it would point past the terminator.
    if (len < 2 || text[0] != '"' || text[len - 1] != '"') return text;
    text[len - 1] = '\0';
    return text + 1;
}
