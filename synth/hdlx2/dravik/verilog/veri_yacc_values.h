// The Verilog parser's semantic value and location records, and the engine around the
// generated tables (veri_yacc.y): its token source, its syntax-error outlet and the
// locations it computes for reduced symbols.
#ifndef DRAVIK_VERI_YACC_VALUES_H
#define DRAVIK_VERI_YACC_VALUES_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "veri_yacc.h"

class Array;
class Map;
class VeriScope;
class VeriTreeNode;

// Where a symbol lies: columns count from 1, last_column is the column after the last
// character; file_id is the file part of a LineFileWord; in_macro is 1 for text from a
// macro expansion (or from a file included during one).
struct VeriParseLocation {
    int32_t first_line;
    int32_t first_column;
    int32_t last_line;
    int32_t last_column;
    int32_t file_id;
    int32_t in_macro;
};

// Word 1 of a value: what the scanner put there for a token (an owned kernel string, a
// 32-bit integer, a double, a character), or what a reduction yields (a node, an Array, a
// Map, a string, a token code, a small integer).
union VeriParseWord {
    void *ptr;
    char *str;
    VeriTreeNode *node;
    Array *array;
    Map *map;
    VeriScope *scope;
    long num;
    int32_t ival;
    double real;
    char ch;
};

// Two machine words, copied by value; word 2 carries a second result for a few
// nonterminals only, and the scanner never writes it.
struct VeriParseValue {
    VeriParseWord word;
    void *second;
};

static_assert(sizeof(VeriParseValue) == 2 * sizeof(void *), "a parse value is two words");

// What a symbol's value is, and so what is done with a value the parser throws away
// (VeriParserValues.def says it per symbol).
enum VeriParserValueKind : unsigned {
    VERI_VALUE_NONE,            // a token code, a small integer or nothing
    VERI_VALUE_STRING,          // a kernel string: freed
    VERI_VALUE_NODE,            // a parse-tree node: deleted
    VERI_VALUE_NODE_ARRAY,      // an Array of nodes: the nodes and the Array deleted
    VERI_VALUE_ID_ARRAY,        // an Array of identifiers that a scope owns: the Array deleted
    VERI_VALUE_STRING_ARRAY,    // an Array of kernel strings: the strings freed, the Array deleted
    VERI_VALUE_ATTRIBUTE_MAP,   // a Map of attribute specification nodes: nodes and Map deleted
    VERI_VALUE_PRAGMA_MAP,      // the scanner's pragma Map of kernel strings: strings and Map freed
    VERI_VALUE_DECLARED_ID,     // an identifier a scope owns (or a scope, an import record): kept
    VERI_VALUE_REGION           // the scope of an open declarative region, still present: kept
};
static_assert(sizeof(VeriParseLocation) == 6 * sizeof(int32_t), "a location is six fields");

class VeriParserEngine {
public:
    VeriParserEngine() = delete;

    // Delivers the next token code (0 or below: end of input) and writes the token's value
    // and location.
    using TokenSource = int (*)(VeriParseValue *value, VeriParseLocation *location);
    // Takes the text of a syntax error or "memory exhausted".
    using ErrorSink = void (*)(const char *text);

    // Null restores the defaults: no source delivers end of input at once; no sink reports
    // the text as an error through the message printer.
    static void SetTokenSource(TokenSource source);
    static void SetErrorSink(ErrorSink sink);

    // Runs the engine over the token source: 0 when the input was accepted, 1 when the
    // parse was aborted, 2 when memory ran out.
    static int Parse();

    // Before a parse: no location computed yet, the present location all zero; with
    // use_starting_linefile_info a reduced location takes the file of its first symbol,
    // otherwise that of its last.
    static void StartLocations(unsigned use_starting_linefile_info);

    // Location of a symbol reduced from n right-hand symbols rhs[1] .. rhs[n] (rhs[0] is
    // the entry below them), or, with n 2, of the shifted error token from the start of
    // the error span and the lookahead. An empty symbol starts at the lookahead (whose
    // column 0 is first moved to 1) and ends where the previous symbol ended. The result
    // also becomes the present location: the engine's own record is read in place, so it
    // stays valid until the next reduction or the end of the parse (Parse keeps a copy).
    // Runs at every reduction, so it is inline. rhs is an array of locations or a view of
    // the parse stack's (rhs[k] a location).
    template <class Rhs>
    static void ComputeLocation(VeriParseLocation &result, const Rhs &rhs, int n, VeriParseLocation &lookahead)
    {
        if (n > 0) {
            // The start (line and column) of the first symbol and the end of the last, each
            // moved as one 8-byte word. Every field is read before result is written, as
            // result may be any of the stack's entries for all the compiler knows.
            const VeriParseLocation &first = rhs[1];
            const VeriParseLocation &last = rhs[n];
            uint64_t start, end;
            std::memcpy(&start, reinterpret_cast<const char *>(&first) + kStartOffset, sizeof start);
            std::memcpy(&end, reinterpret_cast<const char *>(&last) + kEndOffset, sizeof end);
            // Both files read, so that the choice is a select rather than a branch.
            const int32_t first_file = first.file_id, last_file = last.file_id;
            const int32_t file_id = _use_starting_linefile_info ? first_file : last_file;
            const int32_t in_macro = first.in_macro | last.in_macro; // each is 0 or 1
            std::memcpy(reinterpret_cast<char *>(&result) + kStartOffset, &start, sizeof start);
            std::memcpy(reinterpret_cast<char *>(&result) + kEndOffset, &end, sizeof end);
            result.file_id = file_id;
            result.in_macro = in_macro;
        } else {
            // An empty symbol spans from the lookahead's start back to the end of the symbol
            // before it; before any location exists it ends at line 1, column 1 of no file.
            if (lookahead.first_column == 0) {
                lookahead.first_column = 1;
                lookahead.last_column += 1;
            }
            // The lookahead's start and the previous symbol's end, each moved as one word, read
            // before result is written.
            uint64_t start, end;
            std::memcpy(&start, reinterpret_cast<const char *>(&lookahead) + kStartOffset, sizeof start);
            int32_t file_id, in_macro;
            if (LocationComputed()) {
                const VeriParseLocation &before = rhs[0];
                std::memcpy(&end, reinterpret_cast<const char *>(&before) + kEndOffset, sizeof end);
                file_id = before.file_id;
                in_macro = lookahead.in_macro;
            } else {
                const VeriParseLocation line_one = {0, 0, 1, 1, 0, 0};
                std::memcpy(&end, reinterpret_cast<const char *>(&line_one) + kEndOffset, sizeof end);
                file_id = 0;
                in_macro = 0;
            }
            std::memcpy(reinterpret_cast<char *>(&result) + kStartOffset, &start, sizeof start);
            std::memcpy(reinterpret_cast<char *>(&result) + kEndOffset, &end, sizeof end);
            result.file_id = file_id;
            result.in_macro = in_macro;
        }
        // Nodes made by the action take their line and file from here, read only when a node
        // asks (veri_yacc::GetCurrentLinefile through PresentLine and PresentFileId).
        _present = &result;
    }

    // The location of a one-symbol rule without an action of its own is its symbol's: the
    // stack's record of it, which stays as it is, becomes the present location.
    static void PresentSymbolLocation(const VeriParseLocation &location) { _present = &location; }
    // At the end of a parse, before the engine's records go: the last location computed
    // stays as a copy.
    static void KeepPresentLocation()
    {
        if (LocationComputed()) {
            _parsed_location = *_present;
            _present = &_parsed_location;
        }
    }

    // The location of the production being reduced (or of the last error shift).
    static const VeriParseLocation &PresentLocation() { return *_present; }
    // 1 once a reduction or an error shift happened in this parse.
    static unsigned LocationComputed() { return _present != &_no_location ? 1 : 0; }
    // The line a node made now takes: the present location's first line in starting-line
    // mode, else its last line.
    static unsigned PresentLine()
    {
        int line = _use_starting_linefile_info ? _present->first_line : _present->last_line;
        return line > 0 ? (unsigned)line : 0;
    }
    // Whether nodes take the first line of their text (else the last).
    static unsigned UsesStartingLines() { return _use_starting_linefile_info; }
    // The present location's file part (0 for none).
    static unsigned PresentFileId() { return _present->file_id > 0 ? (unsigned)_present->file_id : 0; }
    // 1 while Parse runs: nodes made then take the present line and file.
    static unsigned IsParsing() { return _parsing; }

    // ---- The scanner as token source (veri_yacc_engine.cpp) ----
    // The scanner's next token: its code (0 or below: end of input), the value its kind
    // carries (an owned string, an integer, a double or a character; nothing otherwise)
    // and its location.
    static int ScannerToken(VeriParseValue *value, VeriParseLocation *location);
    // Hands a syntax-error text to the scanner's reporter, which words it with the current
    // token ("syntax error near '%s'" and its variants), "memory exhausted" (nesting past
    // the parser's stack) too.
    static void ScannerSyntaxError(const char *text);
    // Parses the input the scanner has open (a file from veri_lex::OpenFile, or a fragment
    // from veri_lex::OpenText with its start token) to its end, pulling tokens from the
    // scanner and reporting syntax errors through it; a file goes into the compilation unit.
    // Answers the engine's result (0 accepted, 1 aborted, 2 memory exhausted). The
    // scanner's input is left for the caller to end (veri_lex::EndScan).
    static int ParseScannerInput();

    // ---- Values the stack owns (veri_yacc_engine.cpp) ----
    // The kind of value of a symbol named as syntax errors name it ("module_items",
    // "<identifier>"); VERI_VALUE_NONE for a symbol that carries nothing.
    static VeriParserValueKind ValueKindOf(const char *symbol);
    // Frees what a discarded value of the symbol owns and clears it; the occasion
    // ("Error: popping", "Cleanup: discarding lookahead" ...) is not printed.
    static void DestroySymbolValue(const char *occasion, const char *symbol, VeriParseValue *value);
    // Destructors of discarded values; each accepts null.
    static void DeleteNode(VeriTreeNode *node);
    static void DeleteNodeArray(Array *nodes);
    static void DeleteAttributeMap(Map *attributes);
    static void DeleteStringArray(Array *strings);
    // A pragma map of the scanner: kernel-string names and values, then the Map.
    static void DeletePragmaMap(Map *pragmas);
    // Releases the symbol table of ValueKindOf (reader reset).
    static void FreeValueKinds();

    // ---- Label stack (veri_yacc_engine.cpp) ----
    // Statement labels open around the present token (identifiers, not owned).
    static void PushLabel(void *label);
    static void *PopLabel();
    static unsigned LabelDepth();
    // Pops labels until depth entries are left (error recovery unwinds the labels of the
    // constructs it throws away).
    static void UnwindLabels(unsigned depth);

    // ---- Reductions, for tests ----
    // Called after every reduction with the rule number, its left-hand side, its length and
    // the location computed for it; null stops it.
    using ReductionObserver = void (*)(int rule, const char *lhs, int length,
                                       const VeriParseLocation &location);
    static void SetReductionObserver(ReductionObserver observer);
    // Whether an observer is to be told of each reduction.
    static bool ObservesReductions() { return _reduction_observer != nullptr; }
    static void NoteReduction(int rule, const char *lhs, int length)
    {
        if (_reduction_observer) _reduction_observer(rule, lhs, length, *_present);
    }

private:
    // Where the start (first line, first column) and the end (last line, last column) of a
    // location lie, each pair as one 8-byte word.
    static constexpr size_t kStartOffset = offsetof(VeriParseLocation, first_line);
    static constexpr size_t kEndOffset = offsetof(VeriParseLocation, last_line);
    static_assert(offsetof(VeriParseLocation, first_column) == kStartOffset + sizeof(int32_t) &&
                      offsetof(VeriParseLocation, last_column) == kEndOffset + sizeof(int32_t),
                  "a location's start and end are each two adjacent fields");

    // The present location before any is computed in a parse (all fields 0), and the copy
    // of the last one computed, kept when the parse ends.
    static inline const VeriParseLocation _no_location = {0, 0, 0, 0, 0, 0};
    static inline VeriParseLocation _parsed_location = {0, 0, 0, 0, 0, 0};
    // The present location: _no_location, the result of the last ComputeLocation (the
    // engine's record of the symbol just reduced) or, after a parse, _parsed_location.
    static inline const VeriParseLocation *_present = &_no_location;
    static inline unsigned _use_starting_linefile_info = 0;
    static inline unsigned _parsing = 0;
    static inline ReductionObserver _reduction_observer = nullptr;
};

#endif
