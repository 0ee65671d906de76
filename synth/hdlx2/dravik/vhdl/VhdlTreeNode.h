// The roots of the VHDL class tree. VhdlNode holds the services every VHDL node shares: the
// edition predicates, identifier legality and escaping, the lookup of predefined types from
// the present scope, the printers' indentation, the naming counters and the fixed name tables
// (VhdlNameTables.cpp). VhdlTreeNode adds the source location, the attached comments and the
// node-level message emitters, whose kernel message id ("VHDL-1261") is found from the format
// text in the VHDL message catalogue (VhdlMessages.def).
#ifndef DRAVIK_VHDL_TREE_NODE_H
#define DRAVIK_VHDL_TREE_NODE_H

#include <iosfwd>

#include "BlockPool.h"
#include "LineFile.h"
#include "Message.h"

class Array;
class Map;
class SaveRestore;
class VhdlDesignUnit;
class VhdlIdDef;
class VhdlName;
class VhdlScope;
class VhdlTreeNode;
class VhdlVisitor;

// Indices of the naming counters; index 1 numbers the unnamed processes of a unit.
enum VhdlCounter : unsigned { VHDL_COUNTER_0 = 0, VHDL_COUNTER_PROCESS = 1, VHDL_COUNTER_END = 2 };

class VhdlNode {
public:
    VhdlNode() {}
    VhdlNode(const VhdlNode &) = delete;
    VhdlNode &operator=(const VhdlNode &) = delete;
    virtual ~VhdlNode() {}

    // Nodes and identifiers come from the kernel's block pool: a parse makes and drops them by
    // the million, most of a few dozen bytes. In line, so that the size of the class made is a
    // constant to the pool's fast path.
    [[gnu::always_inline]] static void *operator new(size_t bytes) { return BlockPool::Allocate(bytes); }
    static void operator delete(void *node, size_t bytes) { BlockPool::Free(node, bytes); }

    // The scope into which the declarations of the unit being analysed go (not owned): set by
    // the parser, saved and restored by whatever changes it for a while.
    static VhdlScope *_present_scope;

    // ---- Editions: predicates on the reader's analysis dialect ----
    // 0 VHDL-1993, 1 VHDL-1987, 2 VHDL-2000, 3 VHDL-2008, 4 VHDL-2019, 6 every edition but 1987.
    static unsigned IsVhdl87();
    static unsigned IsVhdl93();
    static unsigned IsVhdl2000();
    static unsigned IsVhdl2008Only();
    static unsigned IsVhdl2008();  // 2008 or later
    static unsigned IsVhdl2019();
    static unsigned IsCombinedDialect();

    // ---- Identifiers ----
    // A basic identifier (a letter, then letters, digits and single underscores, not ending in
    // one, and no reserved word of any edition), an extended identifier, a character literal
    // or an operator symbol.
    static unsigned IsLegalIdentifier(const char *name);
    // A new copy of a legal name, else the extended identifier that stands for the name
    // (backslashes doubled); null for null or empty.
    static char *CreateLegalIdentifier(const char *name);
    // The interior of an extended identifier with doubled backslashes single; null otherwise.
    static char *UnescapeExtendedIdentifier(const char *name);

    // ---- Predefined types, from the top scope of the present scope ----
    static VhdlIdDef *GetStdType(const char *name);
    // Made and declared in the top scope on first request; null without a present scope.
    static VhdlIdDef *UniversalInteger();
    static VhdlIdDef *UniversalReal();
    static VhdlIdDef *VoidType();

    // ---- Printing and counters ----
    // The last 4 x level of 80 blanks (all 80 beyond level 20).
    static const char *PrintLevel(unsigned level);
    static unsigned GetCounter(unsigned index);
    static void SetCounter(unsigned index, unsigned value);
    static void ResetCounters();
    static void SaveCounters(unsigned pair[VHDL_COUNTER_END]);
    static void RestoreCounters(const unsigned pair[VHDL_COUNTER_END]);

    // ---- Name tables (VhdlNameTables.cpp) ----
    // Keyword of an entity class, mode, signal kind or purity token; "object" for others.
    static const char *KeywordName(unsigned token);
    // Designator of an operator token (in double quotes) or of an operation code;
    // "unknown operator" for any other code.
    static const char *OperatorDesignator(unsigned code);
    // The designator without its quotes for the operator tokens, else OperatorDesignator.
    static const char *OperatorSymbol(unsigned code);
    static unsigned IsOperatorDesignator(const char *text);
    // OperatorDesignator's text as one copy kept for the whole run and shared by every
    // implicit operator of the code (the many types of a design declare the same operators);
    // null for a code of 1024 or more.
    static char *SharedOperatorDesignator(unsigned code);
    // Whether a name is such a shared copy: the identifier holding it never frees or alters it.
    static unsigned IsSharedDesignator(const char *name);
    // A name as a message shows it between apostrophes: an operator designator without its
    // double quotes (not of "not"), any other name as it is.
    static const char *NameInMessage(const char *name);
    // The operation code a pragma or attribute value names; 0 when it names none.
    static unsigned PragmaFunctionCode(const char *name);
    static unsigned IsPragmaFunctionName(const char *name);
    static unsigned IsSignedPragmaFunction(const char *name);
    static unsigned IsRealMathFunction(unsigned code);
    // A new text listing n explicit codes of the symbolic encoding ("\"00 01 11 10\""); null
    // for an unknown encoding, no states, or a text beyond 16 MiB.
    static char *EncodingValues(const char *encoding, unsigned long states);
    // The token of a reserved word written in any case (length characters at text) and, in
    // *editions, the edition states in which it is one (VhdlKeywords.def); 0 for other words.
    static unsigned ReservedWordToken(const char *text, unsigned long length, unsigned *editions);

    // Marks the unit (and the unit it was copied from) as depending on the instance path:
    // 'PATH_NAME or 'INSTANCE_NAME was evaluated inside it.
    static void MarkPathDependentUnit(VhdlDesignUnit *unit);

    // Tokens for code outside the VHDL parser.
    static constexpr unsigned EntityToken = 307;
    static constexpr unsigned InToken = 318;
    static constexpr unsigned InoutToken = 320;
    static constexpr unsigned OutToken = 340;
    static constexpr unsigned PortToken = 342;
    static constexpr unsigned CaretToken = 570;
};

// The nodes a node owns, in order, as its structural hash and walks see them: a node (or a
// null entry), or a list, which counts as its size followed by its elements.
class VhdlChildren {
public:
    VhdlChildren();
    ~VhdlChildren();
    VhdlChildren(const VhdlChildren &) = delete;
    VhdlChildren &operator=(const VhdlChildren &) = delete;
    void Add(const VhdlTreeNode *node);
    void AddList(const Array *nodes);
    unsigned Size() const;
    // The entry at a position: a node or null, or a list size (IsSize).
    const VhdlTreeNode *NodeAt(unsigned index) const;
    unsigned IsSize(unsigned index) const;
    unsigned SizeAt(unsigned index) const;
    void Reset();

private:
    Array *_entries;
};

class VhdlTreeNode : public VhdlNode {
public:
    // A location of 0 takes the line of the grammar production being reduced; inside a
    // protected region only the file is kept.
    explicit VhdlTreeNode(LineFileWord location = 0);
    // Deletes the comments attached to the node.
    ~VhdlTreeNode() override;

    // ---- Location ----
    LineFileWord Linefile() const { return _linefile; }
    void SetLinefile(LineFileWord location) { _linefile = location; }
    unsigned LineNumber() const { return LineFile::LineNumber(_linefile); }
    unsigned IsProtected() const { return LineFile::IsFileOnly(_linefile); }

    // ---- Virtual operations, in slot order; each family is completed by its owner ----
    virtual unsigned NeedsSaveRegistration() const { return 1; }
    virtual unsigned GetClassId() const { return 0xc0000062u; }
    virtual void Accept(VhdlVisitor &visitor);
    virtual void AnalyzeVariableSlices() {}
    virtual void CheckDeferredConstantUse() {}
    virtual VhdlName *FormalPart() const { return nullptr; }
    virtual VhdlIdDef *AsIdDef() { return nullptr; }
    // Structural hash of the node and all it owns (walked with a list, not by recursion).
    virtual unsigned CalculateSignature() const;
    virtual void Save(SaveRestore &stream) const;
    virtual void PrettyPrint(std::ostream &out, unsigned level) const;
    // The node printed at level 0, a copy the caller frees with Strings::free.
    static char *PrettyPrintToString(const VhdlTreeNode *node);
    // The comments of the node on earlier lines, each followed by the indent of the level.
    static void PrettyPrintPreComments(const VhdlTreeNode *node, std::ostream &out, unsigned level,
                                       unsigned newline_first);
    // The comments of the node on its line or later, each after a blank; a newline when none
    // printed and newline_if_none is set.
    static void PrettyPrintPostComments(const VhdlTreeNode *node, std::ostream &out, unsigned newline_if_none);
    // The nodes joined by ", " ("open" for a null one); with a counter, a line break after
    // every vhdl_print_max_comma_list_count-th separator.
    static void PrettyPrintCommaList(const Array *list, std::ostream &out, unsigned level, unsigned *counter);
    // A newline, flushed.
    static std::ostream &NewLine(std::ostream &out);
    virtual VhdlScope *LocalScope() const { return nullptr; }
    // Reports a closing designator that names an identifier of another scope, then releases it.
    virtual void CheckClosingLabel(VhdlName *closing);
    virtual void ReleaseClosingLabel(VhdlName *closing);

    // ---- Ownership: children and their deletion ----
    // Appends the nodes this node owns, in their order.
    virtual void CollectChildren(VhdlChildren &children) const { (void)children; }
    // What the node itself adds to the structural hash: its class and its own values.
    virtual unsigned LocalSignature() const;
    // The node as a name; null for other nodes (a cast that asks no run-time type search).
    virtual VhdlName *AsName() { return nullptr; }
    const VhdlName *AsName() const { return const_cast<VhdlTreeNode *>(this)->AsName(); }
    // Deletes a node; inside another deletion the node waits its turn, so that deleting a
    // deep tree never nests deeper than one node.
    static void DeleteNode(VhdlTreeNode *node);
    // Deletes each node of the list and the list.
    static void DeleteNodes(Array *nodes);

    // ---- Messages at the node's location ----
    MessageType Error(const char *format, ...) const __attribute__((format(printf, 2, 3)));
    MessageType Warning(const char *format, ...) const __attribute__((format(printf, 2, 3)));
    MessageType Info(const char *format, ...) const __attribute__((format(printf, 2, 3)));
    MessageType Comment(const char *format, ...) const __attribute__((format(printf, 2, 3)));
    // The catalogue id of a format ("VHDL-1261"); null for null and for other texts.
    static const char *GetMessageId(const char *format);

    // ---- Comments attached to nodes (the map owns the arrays and their comments) ----
    // Takes the array (null does nothing); a node that has comments already takes its elements.
    void AddComments(Array *comments);
    Array *GetComments() const;
    // Hands the node's array to the caller; null when it has none.
    Array *TakeComments();
    // Attaches, one by one, the comments not on a later line than the node, nulling their places.
    Array *AttachTrailingComments(Array *comments);
    static void DeleteCommentArray(Array *comments);
    static Map *GetCommentMap();
    static void SetCommentMap(Map *map);

protected:
    LineFileWord _linefile;
};

// A node for a message that belongs to no source position: its location is 0.
class VhdlUnlocatedNode : public VhdlTreeNode {
public:
    VhdlUnlocatedNode() { _linefile = 0; }
};

// A comment of the source text, kept for the node it belongs to.
class VhdlCommentNode : public VhdlTreeNode {
public:
    explicit VhdlCommentNode(LineFileWord location = 0) : VhdlTreeNode(location) {}
    ~VhdlCommentNode() override;

    unsigned NeedsSaveRegistration() const override { return 0; }
    unsigned GetClassId() const override { return 0xc00000abu; }
    void Accept(VhdlVisitor &visitor) override;
    void Save(SaveRestore &stream) const override;
    // Comments are printed by the nodes that own them.
    void PrettyPrint(std::ostream &out, unsigned level) const override;

    // Frees the old text and keeps a copy; returns the copy.
    const char *SetText(const char *text);
    const char *GetText() const { return _text; }
    unsigned IsBlockComment() const;
    // Null text, "--" ... newline, or "/*" ... "*/".
    unsigned IsComplete() const;

private:
    char *_text = nullptr;
};

#endif
