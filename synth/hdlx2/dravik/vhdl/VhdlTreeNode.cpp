/*
 * Implements the base behaviour of VHDL tree nodes: dialect tests, identifier checks and escaping,
 * predefined types made on demand, structural hashing, deletion, messages and attached comments.
 * Most of the state is static and shared by every node: the present scope, the catalogue of
 * message ids, the map from node to comments, the naming counters and the queue of pending
 * deletions. Hashing asks each node for its children through CollectChildren and walks them with
 * an explicit stack. Deletion passes through DeleteNode, which queues nested requests, and the
 * node destructor in turn takes the node's comments out of the map before freeing them. Type
 * lookups need the present scope to be set first and yield null without it.
 */
#include "VhdlTreeNode.h"

#include <cstdarg>
#include <cstring>

#include "Array.h"
#include "Map.h"
#include "MessageIdTable.h"
#include "Strings.h"
#include "VhdlIdDef.h"
#include "VhdlName.h"
#include "VhdlScope.h"
#include "VhdlVisitor.h"
#include "vhdl_file.h"
#include "vhdl_lex.h"
#include "vhdl_yacc.h"

VhdlScope *VhdlNode::_present_scope = nullptr;

namespace {

// ---- The message catalogue ----
constexpr NumberedMessageEntry kCatalogue[] = {
#define VHDL_MSG(number, format) {number, "VHDL-" #number, format},
#include "VhdlMessages.def"
#undef VHDL_MSG
};
static_assert(sizeof kCatalogue / sizeof kCatalogue[0] == 741, "the VHDL catalogue holds 741 messages");

Map *s_catalogue = nullptr;

// Built at the first request and then reused, so a run that asks for no message id never pays for
// the table.
Map *Catalogue()
{
    if (!s_catalogue) s_catalogue = MakeNumberedMessageTable(kCatalogue, sizeof kCatalogue / sizeof kCatalogue[0], 739);
    return s_catalogue;
}

// ---- Comments attached to nodes: node -> Array of VhdlCommentNode ----
Map *s_comment_map = nullptr;

// ---- Naming counters and the printers' indentation ----
unsigned s_counters[VHDL_COUNTER_END] = {};
const char kBlanks[] = "                                                                                ";
// The array holds 80 blanks and the terminating zero. PrintLevel takes its width from this size
// and returns pointers into the text.
static_assert(sizeof kBlanks == 81, "80 blanks of indentation");

// Compares plain ASCII ranges, independent of the locale. An accented letter therefore fails here,
// and CreateLegalIdentifier turns a name containing one into an extended identifier.
unsigned IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

unsigned IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The type of that name in the top scope above the present scope, made (and, for the universal
// types, given its implicit operations) when the scope has none yet.
template <class Type>
VhdlIdDef *PredefinedType(const char *name, unsigned with_operations)
{
    if (!VhdlNode::_present_scope) return nullptr;
    // The search comes first so that one top scope gets a single instance of the type however
    // often it is requested.
    if (VhdlIdDef *found = VhdlNode::GetStdType(name)) return found;
    VhdlIdDef *id = new Type(Strings::dup(name));
    VhdlNode::_present_scope->TopScope()->DeclarePredefined(id);
    if (with_operations) id->DeclareImplicitOperations();
    return id;
}

} // namespace

// ==== Editions ====

unsigned VhdlNode::IsVhdl87() { return vhdl_file::GetAnalysisDialect() == 1; }

// Dialect 6 satisfies this test and those for 2000, 2008 and 2019 together, so the predicates do
// not exclude one another. A chain of tests must be ordered with that in mind.
unsigned VhdlNode::IsVhdl93()
{
    const int d = vhdl_file::GetAnalysisDialect();
    return d == 0 || d == 6;
}

unsigned VhdlNode::IsVhdl2000()
{
    const int d = vhdl_file::GetAnalysisDialect();
    return d == 2 || d == 6;
}

// True for dialects 3 and 6 but not for 4, whereas IsVhdl2008 also accepts 4.
unsigned VhdlNode::IsVhdl2008Only()
{
    const int d = vhdl_file::GetAnalysisDialect();
    return d == 3 || d == 6;
}

unsigned VhdlNode::IsVhdl2008()
{
    const int d = vhdl_file::GetAnalysisDialect();
    return d == 3 || d == 4 || d == 6;
}

unsigned VhdlNode::IsVhdl2019()
{
    const int d = vhdl_file::GetAnalysisDialect();
    return d == 4 || d == 6;
}

unsigned VhdlNode::IsCombinedDialect() { return vhdl_file::GetAnalysisDialect() == 6; }

// ==== Identifiers ====

unsigned VhdlNode::IsLegalIdentifier(const char *name)
{
    if (!name || !*name) return 0;
    const unsigned long length = Strings::len(name);
    if (length >= 2 && name[0] == '\\' && name[length - 1] == '\\') return 1;
    if (length == 3 && name[0] == '\'' && name[2] == '\'') return 1;
    // The length must exceed 2, so an empty pair of double quotes is no operator symbol.
    if (length > 2 && name[0] == '"' && name[length - 1] == '"') return 1;
    if (!IsAsciiLetter(name[0]) || name[length - 1] == '_') return 0;
    for (unsigned long i = 1; i < length; i++) {
        const char c = name[i];
        if (c == '_') {
            // A second underscore in a row does not read back as this name.
            if (name[i - 1] == '_') return 0;
        } else if (!IsAsciiLetter(c) && !IsAsciiDigit(c)) {
            return 0;
        }
    }
    // A reserved word of any edition names nothing.
    unsigned editions = 0;
    // The token is 0 for a word reserved in no edition. The editions found are ignored, so a name
    // is refused even if only an edition other than the current one reserves it.
    return ReservedWordToken(name, length, &editions) ? 0 : 1;
}

// Illegal names are wrapped in backslashes and each inner backslash is doubled: a\b has one
// backslash and becomes \a\\b\, while the reserved word process becomes \process\.
char *VhdlNode::CreateLegalIdentifier(const char *name)
{
    if (!name || !*name) return nullptr;
    if (IsLegalIdentifier(name)) return Strings::dup(name);
    const unsigned long length = Strings::len(name);
    unsigned long backslashes = 0;
    for (unsigned long i = 0; i < length; i++)
        if (name[i] == '\\') backslashes++;
    char *escaped = Strings::allocate(length + backslashes + 2);
    char *out = escaped;
    *out++ = '\\';
    for (unsigned long i = 0; i < length; i++) {
        if (name[i] == '\\') *out++ = '\\';
        *out++ = name[i];
    }
    *out++ = '\\';
    *out = 0;
    return escaped;
}

char *VhdlNode::UnescapeExtendedIdentifier(const char *name)
{
    if (!name) return nullptr;
    const unsigned long length = Strings::len(name);
    if (length < 2 || name[0] != '\\' || name[length - 1] != '\\') return nullptr;
    char *plain = Strings::allocate(length);
    char *out = plain;
    for (unsigned long i = 1; i + 1 < length; i++) {
        *out++ = name[i];
        if (name[i] == '\\' && name[i + 1] == '\\' && i + 2 < length) i++;
    }
    *out = 0;
    return plain;
}

// ==== Predefined types ====

VhdlIdDef *VhdlNode::GetStdType(const char *name)
{
    if (!_present_scope || !name) return nullptr;
    // A secondary unit sees STANDARD through the primary unit it extends.
    const VhdlScope *top = _present_scope->TopScope();
    return top ? top->FindThroughExtensions(name) : nullptr;
}

VhdlIdDef *VhdlNode::UniversalInteger() { return PredefinedType<VhdlUniversalInteger>(" universal_integer", 1); }

VhdlIdDef *VhdlNode::UniversalReal() { return PredefinedType<VhdlUniversalReal>(" universal_real", 1); }

// An object of the same class as the universal real type, so the class does not tell the two
// apart. It has its own name and gets no implicit operations.
VhdlIdDef *VhdlNode::VoidType() { return PredefinedType<VhdlUniversalReal>(" void", 0); }

// ==== Printing and counters ====

const char *VhdlNode::PrintLevel(unsigned level)
{
    const unsigned width = sizeof kBlanks - 1;
    if (level >= width / 4) return kBlanks;
    // Points into the shared blanks so that 4 x level of them remain before the terminator: level
    // 3 starts at 80 - 12 = 68 and yields 12 blanks. The caller must not free the result.
    return kBlanks + width - 4 * level;
}

// An index out of range reads as 0, and SetCounter ignores a write to one.
unsigned VhdlNode::GetCounter(unsigned index) { return index < VHDL_COUNTER_END ? s_counters[index] : 0; }

void VhdlNode::SetCounter(unsigned index, unsigned value)
{
    if (index < VHDL_COUNTER_END) s_counters[index] = value;
}

void VhdlNode::ResetCounters()
{
    for (unsigned &counter : s_counters) counter = 0;
}

void VhdlNode::SaveCounters(unsigned pair[VHDL_COUNTER_END])
{
    for (unsigned i = 0; i < VHDL_COUNTER_END; i++) pair[i] = s_counters[i];
}

void VhdlNode::RestoreCounters(const unsigned pair[VHDL_COUNTER_END])
{
    for (unsigned i = 0; i < VHDL_COUNTER_END; i++) s_counters[i] = pair[i];
}

// ==== The tree node ====

VhdlTreeNode::VhdlTreeNode(LineFileWord location) : _linefile(location ? location : vhdl_yacc::GetLineFile())
{
    // Nothing built from protected text carries a line.
    if (vhdl_lex::IsInProtectedText(1)) _linefile = LineFile::FileOnly(_linefile);
}

VhdlTreeNode::~VhdlTreeNode()
{
    // The map is keyed by address, so an entry left behind would be inherited by a later node
    // allocated at the same place. Without a map there is nothing to look up. Comments are nodes
    // too, and deleting them runs this destructor again, after the entry has already been removed.
    if (s_comment_map) DeleteCommentArray(TakeComments());
}


void VhdlTreeNode::Save(SaveRestore & /*stream*/) const
{
    // The binary parse-tree files of VHDL come with their persistence; a bare node saves nothing.
}

void VhdlTreeNode::PrettyPrint(std::ostream & /*out*/, unsigned /*level*/) const {}

// Compares scopes, not names. A closing name that does not resolve raises no message here. The
// name is released in every case, so the caller must not use it afterwards.
void VhdlTreeNode::CheckClosingLabel(VhdlName *closing)
{
    if (closing) {
        VhdlIdDef *id = closing->ResolveId();
        if (id && id->LocalScope() != LocalScope())
            closing->Error("'%s' is not a label of this statement", closing->Name() ? closing->Name() : "");
    }
    ReleaseClosingLabel(closing);
}

void VhdlTreeNode::ReleaseClosingLabel(VhdlName *closing) { DeleteNode(closing); }

// ==== Children, the structural hash and deletion ====

namespace {

// A list size among the entries: odd, where node pointers are even.
inline const void *SizeEntry(unsigned size) { return (const void *)(((uintptr_t)size << 1) | 1); }

// Nodes waiting for deletion while a deletion runs.
Array *s_pending_deletions = nullptr;
// Set while the outermost DeleteNode runs; calls made from destructors in that time only queue
// their node.
unsigned s_deleting = 0;

} // namespace

VhdlChildren::VhdlChildren() : _entries(new Array(8)) {}

VhdlChildren::~VhdlChildren() { delete _entries; }

void VhdlChildren::Add(const VhdlTreeNode *node) { _entries->InsertLast(node); }

// A null list is recorded like an empty one, as size 0 with no elements. The size entry keeps the
// elements apart from the entries that follow them.
void VhdlChildren::AddList(const Array *nodes)
{
    const unsigned size = nodes ? nodes->Size() : 0;
    _entries->InsertLast(SizeEntry(size));
    for (unsigned i = 0; i < size; i++) _entries->InsertLast(nodes->At(i));
}

unsigned VhdlChildren::Size() const { return _entries->Size(); }

// Null stands both for a null node and for a size entry, so a caller that must tell them apart
// asks IsSize first.
const VhdlTreeNode *VhdlChildren::NodeAt(unsigned index) const
{
    return IsSize(index) ? nullptr : (const VhdlTreeNode *)_entries->At(index);
}

unsigned VhdlChildren::IsSize(unsigned index) const { return ((uintptr_t)_entries->At(index) & 1) ? 1 : 0; }

// Undoes the encoding of SizeEntry: size 3 is stored as 7 and shifted back to 3. Size 0 is stored
// as 1, which keeps it distinct from a null node.
unsigned VhdlChildren::SizeAt(unsigned index) const
{
    return IsSize(index) ? (unsigned)((uintptr_t)_entries->At(index) >> 1) : 0;
}

void VhdlChildren::Reset() { _entries->Reset(); }

// Covers the class id alone. A class whose own values matter to the comparison has to override
// this, or nodes differing only in those values hash alike.
unsigned VhdlTreeNode::LocalSignature() const { return HashNumber((const void *)(uintptr_t)GetClassId()); }

unsigned VhdlTreeNode::CalculateSignature() const
{
    // Pre-order over the owned nodes, mixing each node's own part, a null's 0 and each list's size.
    unsigned h = LocalSignature();
    VhdlChildren children;
    CollectChildren(children);
    Array pending(16);  // entries: node pointers, or odd size words
    // Pushed from last to first because RemoveLast takes the newest entry. Children A, size 2, B,
    // C are pushed as C, B, 2, A and so are mixed in their proper order.
    for (unsigned i = children.Size(); i-- > 0;)
        pending.InsertLast(children.IsSize(i) ? SizeEntry(children.SizeAt(i)) : children.NodeAt(i));
    while (pending.Size()) {
        const void *entry = pending.RemoveLast();
        if ((uintptr_t)entry & 1) {
            // With h = 5 a list of two elements gives 5 * 33 + 2 = 167, and a null node gives 165.
            // An empty list mixes in as a null does, so equal signatures do not prove equal trees.
            h = h * 33 + (unsigned)((uintptr_t)entry >> 1);
            continue;
        }
        const VhdlTreeNode *node = (const VhdlTreeNode *)entry;
        if (!node) {
            h = h * 33;
            continue;
        }
        // Nodes below the root contribute through LocalSignature and CollectChildren. An override
        // of CalculateSignature in a descendant's class is not consulted.
        h = h * 33 + node->LocalSignature();
        children.Reset();
        node->CollectChildren(children);
        for (unsigned i = children.Size(); i-- > 0;)
            pending.InsertLast(children.IsSize(i) ? SizeEntry(children.SizeAt(i)) : children.NodeAt(i));
    }
    return h;
}

void VhdlTreeNode::DeleteNode(VhdlTreeNode *node)
{
    if (!node) return;
    // A node deleted from within a destructor is still alive when this call returns and may
    // outlive its parent, so its own destructor must not reach back to the parent.
    if (s_deleting) {
        if (!s_pending_deletions) s_pending_deletions = new Array(64);
        s_pending_deletions->InsertLast(node);
        return;
    }
    // Stays set until the queue is drained, so that children of queued nodes are queued as well
    // instead of being deleted recursively.
    s_deleting = 1;
    delete node;
    while (s_pending_deletions && s_pending_deletions->Size()) delete (VhdlTreeNode *)s_pending_deletions->RemoveLast();
    delete s_pending_deletions;
    s_pending_deletions = nullptr;
    s_deleting = 0;
}

void VhdlTreeNode::DeleteNodes(Array *nodes)
{
    if (!nodes) return;
    // During a running deletion the nodes are only queued, yet the array can go at once because
    // the queue holds its own copies of the pointers. Null elements are ignored.
    for (unsigned i = 0; i < nodes->Size(); i++) DeleteNode((VhdlTreeNode *)nodes->At(i));
    delete nodes;
}

// ==== Messages ====

const char *VhdlTreeNode::GetMessageId(const char *format)
{
    // The format text itself is the key. Rewording a message at its call without the same change
    // in the catalogue leaves it without an id.
    if (!format) return nullptr;
    return (const char *)Catalogue()->GetValue(format);
}

// Each emitter looks up the id from the format and reports at the node's location. The result is
// held in a variable so that va_end runs before the return.
#define VHDL_EMITTER(function, type)                                                      \
    MessageType VhdlTreeNode::function(const char *format, ...) const                     \
    {                                                                                     \
        va_list args;                                                                     \
        va_start(args, format);                                                           \
        MessageType result = MessagePrinter::EmitV(type, GetMessageId(format), _linefile, \
                                                   format, args);                         \
        va_end(args);                                                                     \
        return result;                                                                    \
    }

VHDL_EMITTER(Error, MESSAGE_ERROR)
VHDL_EMITTER(Warning, MESSAGE_WARNING)
VHDL_EMITTER(Info, MESSAGE_INFO)
VHDL_EMITTER(Comment, MESSAGE_COMMENT)

#undef VHDL_EMITTER

// ==== Comments ====

void VhdlTreeNode::AddComments(Array *comments)
{
    if (!comments) return;
    if (!s_comment_map) s_comment_map = new Map(POINTER_HASH, 2);
    Array *present = (Array *)s_comment_map->GetValue(this);
    if (!present) {
        s_comment_map->Insert(this, comments);
        return;
    }
    // The elements move to the array already in the map and only the emptied holder is deleted. In
    // either case the caller gives up the array it passed.
    present->Append(comments);
    delete comments;
}

Array *VhdlTreeNode::GetComments() const
{
    return s_comment_map ? (Array *)s_comment_map->GetValue(this) : nullptr;
}

Array *VhdlTreeNode::TakeComments()
{
    if (!s_comment_map) return nullptr;
    Array *comments = (Array *)s_comment_map->GetValue(this);
    if (!comments) return nullptr;
    s_comment_map->Remove(this);
    // Dropping the empty map lets destructors skip the lookup again. A pointer obtained earlier
    // from GetCommentMap is invalid from then on.
    if (!s_comment_map->Size()) {
        delete s_comment_map;
        s_comment_map = nullptr;
    }
    return comments;
}

Array *VhdlTreeNode::AttachTrailingComments(Array *comments)
{
    const unsigned line = LineNumber();
    for (unsigned i = 0; comments && i < comments->Size(); i++) {
        VhdlCommentNode *comment = (VhdlCommentNode *)comments->At(i);
        if (!comment || comment->LineNumber() > line) continue;
        // Each comment gets an array of its own because AddComments takes over the array it
        // receives.
        Array *single = new Array(1);
        single->InsertLast(comment);
        AddComments(single);
        comments->Insert(i, nullptr);
    }
    return comments;
}

void VhdlTreeNode::DeleteCommentArray(Array *comments)
{
    if (!comments) return;
    for (unsigned i = 0; i < comments->Size(); i++) delete (VhdlCommentNode *)comments->At(i);
    delete comments;
}

Map *VhdlTreeNode::GetCommentMap() { return s_comment_map; }

// The previous map is not deleted, so whoever swaps maps must fetch and keep the old one first.
void VhdlTreeNode::SetCommentMap(Map *map) { s_comment_map = map; }

// ==== Comment nodes ====

VhdlCommentNode::~VhdlCommentNode() { Strings::free(_text); }


void VhdlCommentNode::Save(SaveRestore & /*stream*/) const {}

void VhdlCommentNode::PrettyPrint(std::ostream & /*out*/, unsigned /*level*/) const {}

// The old text is freed before the copy is made, so the argument must not point into the comment's
// present text.
const char *VhdlCommentNode::SetText(const char *text)
{
    Strings::free(_text);
    _text = Strings::dup(text);
    return _text;
}

unsigned VhdlCommentNode::IsBlockComment() const { return (_text && !strncmp(_text, "/*", 2)) ? 1 : 0; }

unsigned VhdlCommentNode::IsComplete() const
{
    if (!_text) return 1;
    const unsigned long length = Strings::len(_text);
    if (!strncmp(_text, "--", 2)) return (length >= 3 && _text[length - 1] == '\n') ? 1 : 0;
    if (!strncmp(_text, "/*", 2)) return (length >= 4 && !strcmp(_text + length - 2, "*/")) ? 1 : 0;
    return 0;
}
