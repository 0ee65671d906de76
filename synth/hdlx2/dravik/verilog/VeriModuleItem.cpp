// The root of the module items (qualifiers, pending pragma attributes, closing labels,
// insertion, comment placement, time literals) and the declaration classes: data, nets,
// clocking signals, subprograms and their DPI forms, let, properties, sequences, imports,
// exports, defparams, time units, aliases, continuous assignments, always and initial.
#include "VeriModuleItem.h"

#include <cmath>
#include <cstring>

#include "KernelAssert.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriCopy.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriItemSupport.h"
#include "VeriMisc.h"
#include "VeriResolve_Util.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"
#include "veri_file.h"
#include "veri_lex.h"
#include "veri_yacc.h"

using namespace veri_item;

// ==== Qualifiers ====

namespace {

// Qualifier keyword of each bit of the qualifier word; bit 0 takes every other token.
constexpr unsigned qualifier_tokens[] = {
    0,                   VERI_AUTOMATIC,    VERI_VECTORED, VERI_SCALARED, VERI_STATIC,   VERI_EXTERN,
    VERI_FORKJOIN,       VERI_VIRTUAL,      VERI_PROTECTED, VERI_LOCAL,   VERI_RAND,     VERI_RANDC,
    VERI_CONST,          VERI_IMPORT,       VERI_EXPORT,   VERI_DEFAULT,  VERI_ALWAYS_COMB, VERI_ALWAYS_LATCH,
    VERI_ALWAYS_FF,      VERI_FINAL,        VERI_UNIQUE,   VERI_PRIORITY, VERI_CONTEXT,  VERI_PURE,
    VERI_VAR,            VERI_TICK_PROTECTED, VERI_VOID,   VERI_UNIQUE0,  VERI_WITH,     VERI_GLOBAL,
};

// The list has 30 entries, so the bits used run from 0 to 29. The position of a token in the list
// is its bit number in _qualifiers, so inserting an entry in the middle moves the bit of those
// behind it. SIDE_LINK_BIT lives in the same word, and a new entry must not land on it.
constexpr unsigned kQualifierCount = sizeof(qualifier_tokens) / sizeof(qualifier_tokens[0]);

// The bit of every token code below kQualifierTableSize, made once from the list above (the
// first bit of a token listed twice), so that a qualifier test is one load.
constexpr unsigned kQualifierTableSize = 1024;
struct QualifierBitTable {
    unsigned char bit[kQualifierTableSize];
};
constexpr QualifierBitTable MakeQualifierBitTable()
{
    QualifierBitTable table{};
    // Runs from the last entry down to bit 1, so where a token is listed twice the lower bit is
    // written last and stays. Entries that are not written keep the 0 of the initialisation, which
    // is how an unlisted token comes to share bit 0.
    for (unsigned b = kQualifierCount; b-- > 1;)
        if (qualifier_tokens[b] < kQualifierTableSize) table.bit[qualifier_tokens[b]] = (unsigned char)b;
    return table;
}
constexpr QualifierBitTable qualifier_bit_table = MakeQualifierBitTable();
// SetQualifier and GetQualifier shift an unsigned word by the bit number, and a shift of 32 or
// more is undefined for a 32-bit unsigned.
static_assert(kQualifierCount <= 32, "a qualifier word has 32 bits");

// Set by the first unit marked extern, never cleared; copies of units take their qualifiers
// from units that were marked.
unsigned extern_unit_seen = 0;
// The same for the first item given a qualifier of bit 0, which 'interface' shares.
unsigned interface_item_seen = 0;

} // namespace

unsigned VeriModuleItem::ExternUnitSeen() { return extern_unit_seen; }
unsigned VeriModuleItem::InterfaceItemSeen() { return interface_item_seen; }

// Tokens below 1024 are answered by the table; larger codes fall back to a search of the list.
// Both ways give 0 for a token that is not listed, so 0 means "no bit of its own" and not "not
// found".
unsigned VeriModuleItem::QualifierBit(unsigned token)
{
    if (token < kQualifierTableSize) return qualifier_bit_table.bit[token];
    for (unsigned bit = 1; bit < kQualifierCount; bit++)
        if (qualifier_tokens[bit] == token) return bit;
    return 0;
}

// Token 0 stands for no qualifier and reads as unset. Unlisted tokens all read bit 0, so once one
// of them has been set, a query for a different unlisted token answers 1 too.
unsigned VeriModuleItem::GetQualifier(unsigned token) const
{
    if (!token) return 0;
    return (_qualifiers >> QualifierBit(token)) & 1u;
}

void VeriModuleItem::SetQualifier(unsigned token)
{
    if (token == VERI_EXTERN && IsModule()) extern_unit_seen = 1;
    if (!token) return;
    const unsigned bit = QualifierBit(token);
    // Noted for the first unlisted token, whichever it is, because bit 0 cannot tell them apart.
    // The flag can only say that some item carries bit 0.
    if (!bit) interface_item_seen = 1;
    _qualifiers |= 1u << bit;
}

// ==== Construction: pending pragma attributes ====

namespace {

// Item -> its side link, for the items that have one.
Map *side_links = nullptr;

} // namespace

// The map exists only after the first non-null StoreSideLink. Callers must know that a link has
// been stored before asking, and SIDE_LINK_BIT of the item is what records that.
void *VeriModuleItem::FindSideLink(const VeriModuleItem *item) { return side_links->GetValue(item); }

// Keeps the map and SIDE_LINK_BIT in step: a link that is stored sets the bit, a null link removes
// the entry and clears the bit. The null branch uses the map without creating it, so it is meant
// for an item that has a link.
void VeriModuleItem::StoreSideLink(void *link)
{
    if (link) {
        if (!side_links) side_links = new Map(POINTER_HASH);
        side_links->Insert(this, link, 1);
        _qualifiers |= SIDE_LINK_BIT;
    } else {
        side_links->Remove(this);
        _qualifiers &= ~SIDE_LINK_BIT;
    }
}

VeriModuleItem::VeriModuleItem(LineFileWord linefile) : VeriTreeNode(linefile), _qualifiers(0)
{
    unsigned scanner_line = LineFile::LineNumber(veri_file::GetCurrentLinefile());
    unsigned line = scanner_line ? scanner_line : LineFile::LineNumber(Linefile());
    if (Map *pragmas = veri_lex::TakePragmaAttributes()) {
        // An item that starts before the pragma's line leaves the table to a later one.
        if (line >= veri_lex::GetPendingAttributeLine()) AddAttributeInstances(MakeAttributesFromPragmas(pragmas), 0);
        else veri_lex::MergePendingAttributes(pragmas);
    }
    // Records the scanner's line itself and not the fallback, so 0 is passed on when the scanner
    // has no position.
    veri_yacc::SetLastItemLine(scanner_line);
}

// ==== Insertion ====

unsigned VeriModuleItem::AddItemAt(Array *&slot, VeriModuleItem *item, unsigned position, unsigned no_resolve)
{
    // A null item counts as success and changes nothing, so a caller can pass on an optional item
    // without testing it.
    if (!item) return 1;
    unsigned size = slot ? slot->Size() : 0;
    // Positions are 1-based and 0 means append. With three items, 1 to 3 insert before that item,
    // 0 and 4 append, and 5 is refused. A refused item is deleted here, so the caller has given it
    // away whatever the answer is.
    if (position > size + 1) {
        delete item;
        return 0;
    }
    if (!slot) slot = new Array(2);
    if (!position || position > size) slot->InsertLast(item);
    else slot->InsertBefore(position - 1, item);
    // Resolved only after it is in the list, against the scope of the item that receives it.
    // Callers that resolve the whole tree later pass no_resolve to leave this step out.
    if (!no_resolve) item->Resolve(LocalScope(), 65);
    return 1;
}

// The default for items that cannot hold module items: it refuses with 0 but still deletes the
// item, which keeps the ownership rule of AddItemAt. The same holds for the two methods below.
// Classes with a matching list override them, as the subprograms do for declarations and
// statements.
unsigned VeriModuleItem::AddModuleItem(VeriModuleItem *item, unsigned, unsigned)
{
    delete item;
    return 0;
}

unsigned VeriModuleItem::AddDeclItem(VeriModuleItem *item, unsigned, unsigned)
{
    delete item;
    return 0;
}

unsigned VeriModuleItem::AddStatement(VeriModuleItem *item, unsigned, unsigned)
{
    delete item;
    return 0;
}

// ==== Closing labels ====

void VeriModuleItem::CheckClosingLabel(char *label, VeriIdDef *pending_label)
{
    // The label belongs to this method from here on: each path below frees it, whether it matched
    // or not. A caller must not use or free it afterwards.
    if (!label) return;
    if (!IsSystemVerilog()) {
        Warning("closing label :%s is only allowed in SystemVerilog mode", label);
        Strings::free(label);
        return;
    }
    VeriIdDef *id = GetId();
    // These blocks may have no identifier of their own yet when the end label is read, so the one
    // the caller holds is compared in its place. For other items without an identifier the label
    // is reported against "<unnamed>".
    if (!id && (IsSeqBlock() || IsParBlock() || IsGenerateBlock())) id = pending_label;
    if (!id) {
        Error("mismatch in closing label '%s'; expected '%s'", label, "<unnamed>");
        Strings::free(label);
        return;
    }
    const char *expected = id->Name() ? id->Name() : "";
    // A subprogram of an interface port (task a.t) is named "a t"; its closing label names t.
    const char *blank = (IsFunctionDecl() || IsTaskDecl()) ? strchr(expected, ' ') : nullptr;
    // For a task stored as "a t" the comparison starts behind the blank, so the label t matches
    // and a does not. Names of other items are compared whole.
    if (blank) expected = blank + 1;
    if (!Strings::equal(expected, label)) Error("mismatch in closing label '%s'; expected '%s'", label, expected);
    Strings::free(label);
}

// ==== Identifier links ====

void VeriModuleItem::DetachId(VeriIdDef *id, const VeriDataType *data_type) const
{
    if (!id) return;
    // An identifier may have moved to another declaration since, for example from a prototype to
    // its body; it is then left alone. It is still detached when it refers to the data type passed
    // in, because the caller is about to delete that type and the identifier would keep a dangling
    // pointer.
    if (id->GetModuleItem() == this || (data_type && id->GetDataType() == data_type)) id->DetachFromItem();
}

// ==== Comment placement ====

namespace {

// Comments of a node in one array, appended after the ones it has.
void GiveComment(VeriTreeNode *node, VeriTreeNode *comment)
{
    Array *one = new Array(1);
    one->InsertLast(comment);
    node->AddComments(one, 0);
}

} // namespace

// Moves to this node the comments of its file that stand no later than its line, and leaves those
// from the line of next onward. Taken slots are set to null and not removed, so the array keeps
// its size and later readers have to skip nulls. The same array is handed back, still owned by the
// caller.
Array *VeriTreeNode::TakeTrailingComments(Array *comments, const VeriTreeNode *next)
{
    if (!comments) return comments;
    LineFileWord here = Linefile();
    unsigned file = LineFile::FileId(here), line = LineFile::LineNumber(here);
    LineFileWord there = next ? next->Linefile() : 0;
    unsigned next_file = LineFile::FileId(there), next_line = LineFile::LineNumber(there);
    Array *taken = nullptr;
    for (unsigned i = 0; i < comments->Size(); i++) {
        VeriTreeNode *comment = static_cast<VeriTreeNode *>(comments->At(i));
        if (!comment) continue;
        LineFileWord at = comment->Linefile();
        if (LineFile::FileId(at) != file || LineFile::LineNumber(at) > line) continue;
        if (next && LineFile::FileId(at) == next_file && LineFile::LineNumber(at) >= next_line) continue;
        // One walk and one array, room for every comment still ahead.
        if (!taken) taken = new Array(comments->Size() - i);
        taken->InsertLast(comment);
        comments->Insert(i, nullptr);
    }
    AddComments(taken, 0);
    return comments;
}

Array *VeriTreeNode::AttachComments(Array *comments, const VeriTreeNode *previous)
{
    if (!comments) return comments;
    LineFileWord here = Linefile();
    unsigned file = LineFile::FileId(here), line = LineFile::LineNumber(here);
    LineFileWord bound = previous ? previous->Linefile() : 0;
    for (unsigned i = 0; i < comments->Size(); i++) {
        VeriTreeNode *comment = static_cast<VeriTreeNode *>(comments->At(i));
        if (!comment) continue;
        LineFileWord at = comment->Linefile();
        unsigned at_line = LineFile::LineNumber(at);
        // Comments up to the previous node's line are the previous node's.
        if (previous && LineFile::FileId(at) == LineFile::FileId(bound) && at_line <= LineFile::LineNumber(bound))
            continue;
        if (LineFile::FileId(at) != file || at_line > line) continue;
        comments->Insert(i, nullptr);
        if (at_line < line) {
            GiveComment(this, comment);
            continue;
        }
        // On this node's own line: a block hands it to its last statement.
        Array *one = new Array(1);
        one->InsertLast(comment);
        // A 0 from AddCommentsToLastStatement means that the array was not consumed, so this node
        // takes it. After a 1 the array must not be touched again.
        if (!AddCommentsToLastStatement(one)) AddComments(one, 0);
    }
    return comments;
}

// Searches backwards because slots of the list may be null. On 0 no node was found and the comment
// still belongs to the caller.
unsigned VeriTreeNode::AttachCommentToLastItem(Array *nodes, VeriCommentNode *comment)
{
    if (!nodes || !comment) return 0;
    for (unsigned i = nodes->Size(); i-- > 0;) {
        VeriTreeNode *node = static_cast<VeriTreeNode *>(nodes->At(i));
        if (!node) continue;
        GiveComment(node, comment);
        return 1;
    }
    return 0;
}

// Statements follow the declarations in the source, so they are searched first, from the end. The
// declarations count only when there is no statement. FirstBodyNode is the mirror image:
// declarations first, from the front.
const VeriTreeNode *VeriSubprogramDecl::LastBodyNode() const
{
    for (const Array *body : {_stmts, _decls})
        for (unsigned i = body ? body->Size() : 0; i-- > 0;)
            if (const VeriTreeNode *node = static_cast<const VeriTreeNode *>(body->At(i))) return node;
    return nullptr;
}

const VeriTreeNode *VeriSubprogramDecl::FirstBodyNode() const
{
    for (const Array *body : {_decls, _stmts})
        for (unsigned i = 0; body && i < body->Size(); i++)
            if (const VeriTreeNode *node = static_cast<const VeriTreeNode *>(body->At(i))) return node;
    return nullptr;
}

// Splits the comments between the subprogram and the last node of its body. Answer 1 means that
// the array is used up and deleted, its comments having moved to two new arrays; 0 means that it
// is untouched and still the caller's, which happens for an empty body.
unsigned VeriSubprogramDecl::AddCommentsToLastStatement(Array *comments)
{
    // The reader gives a comment that ends the line of the body's last statement (or
    // declaration) to the subprogram, read with its end keyword: it is the statement's.
    VeriTreeNode *last = const_cast<VeriTreeNode *>(LastBodyNode());
    if (!comments || !last) return 0;
    const LineFileWord from = last->Linefile();
    Array *mine = nullptr, *its = nullptr;
    for (unsigned i = 0; i < comments->Size(); i++) {
        VeriCommentNode *comment = static_cast<VeriCommentNode *>(comments->At(i));
        if (!comment) continue;
        const LineFileWord at = comment->Linefile();
        // A comment that already has a placement after its node is left with the subprogram, even
        // on the same line. The others on the line of the last body node are marked as placed
        // after it, so that they are written behind the statement and not in front of it.
        const unsigned on_its_line = !comment->IsPlacedAfter() &&
                                     LineFile::FileId(at) == LineFile::FileId(from) &&
                                     LineFile::LineNumber(at) == LineFile::LineNumber(from);
        if (on_its_line) comment->SetPlacement(VeriCommentNode::PLACED_AFTER);
        Array *&into = on_its_line ? its : mine;
        if (!into) into = new Array(2);
        into->InsertLast(comment);
    }
    delete comments;
    // The last node may be a block with statements of its own, so it gets the chance to pass the
    // comments further down. Only if it declines do they stay on the node itself.
    if (its && !last->AddCommentsToLastStatement(its)) last->AddComments(its, 0);
    AddComments(mine, 0);
    return 1;
}

// ==== Time literals ====

namespace {

// Splits a time literal at its first letter; 0 for a text without letter or without a
// positive finite number. Answers the mantissa normalised into (0.1, 1] and the exponent e
// of number * 10^-e seconds.
unsigned NormalisedTime(const char *text, double *mantissa, int *exponent)
{
    // The two results are written only on success, so after a 0 they keep what the caller put
    // there.
    if (!text) return 0;
    const char *unit = text;
    while (*unit && !((*unit >= 'a' && *unit <= 'z') || (*unit >= 'A' && *unit <= 'Z'))) unit++;
    if (!*unit) return 0;
    char *number_text = Strings::allocate(static_cast<unsigned long>(unit - text) + 1);
    for (const char *c = text; c < unit; c++) number_text[c - text] = *c;
    number_text[unit - text] = 0;
    double number = Strings::atof(number_text);
    Strings::free(number_text);
    // A number past the range of a double (a literal of hundreds of digits) is no time.
    if (!(number > 0) || !std::isfinite(number)) return 0;
    int e = 0;
    // Only the first letter of the unit decides, so "ms" and "m" read alike. Plain seconds, and
    // letters that are not listed, take the exponent 0.
    switch (*unit) {
    case 'm': e = 3; break;
    case 'u': e = 6; break;
    case 'n': e = 9; break;
    case 'p': e = 12; break;
    case 'f': e = 15; break;
    default: e = 0; break;
    }
    // Brings equal times to the same pair. "100ps" goes 100, 10, 1 while e falls from 12 to 10;
    // "0.1ns" goes from 0.1 to 1 while e rises from 9 to 10. Both end as mantissa 1 and exponent
    // 10, so the caller can compare the exponents first and need not multiply out tiny numbers.
    while (number > 1) {
        number /= 10;
        e--;
    }
    while (number <= 0.1) {
        number *= 10;
        e++;
    }
    *mantissa = number;
    *exponent = e;
    return 1;
}

} // namespace

// Answers 1 when the second literal is the longer time. For "1ps" and "1ns" the exponents are 12
// and 9; the smaller exponent is the longer time, so the answer is 1, and with the arguments
// swapped it is 0. Equal times give 0, and so does a literal that NormalisedTime cannot read, so 0
// does not prove an order.
unsigned VeriNode::IsGreaterTimeLiteral(const char *first, const char *second)
{
    double m1 = 0, m2 = 0;
    int e1 = 0, e2 = 0;
    if (!NormalisedTime(first, &m1, &e1) || !NormalisedTime(second, &m2, &e2)) return 0;
    if (e2 != e1) return e2 < e1 ? 1 : 0;
    return m2 > m1 ? 1 : 0;
}

void VeriNode::CheckTimeLiteral(const char *text, unsigned is_precision, const VeriTreeNode *node)
{
    if (!text || !node) return;
    const char *kind = is_precision ? "timeprecision" : "timeunit";
    // Tested on the text because the digits are read as unsigned numbers below. One message is
    // enough for a negative literal, so the other checks are left out.
    if (text[0] == '-') {
        node->Error("%s literal is not a power of 10", kind);
        return;
    }
    // Works on a copy, since the point is overwritten with a terminator to cut the text into whole
    // part and fraction. The original text stays intact for the messages.
    char *copy = Strings::dup(text);
    char *fraction = nullptr;
    for (char *c = copy; *c; c++) {
        if (*c != '.') continue;
        *c = 0;
        fraction = c + 1;
        break;
    }
    // The digits of a part, with the decimal-constant message on overflow.
    auto read = [node](const char *part) {
        int overflow = 0;
        uint32_t value = Strings::dec_to_uint32(part, &overflow);
        if (overflow) node->Error("decimal constant %s should be smaller than 2147483648; using %d instead", part,
                                  static_cast<int>(value));
        return value;
    };
    uint32_t i = read(copy);
    // A whole part of 0 is accepted only together with a fraction, as in "0.1ns". For "5ns" the
    // value is 5 and the message is given.
    if (!(i == 1 || i == 10 || i == 100 || (i == 0 && fraction))) node->Error("time literal %s must have value 1, 10 or 100", text);
    if (fraction) {
        uint32_t f = read(fraction);
        uint32_t g = f;
        while (g && g % 10 == 0) g /= 10;
        // Trailing zeros of the fraction have been dropped in g, so "0.10" reads 10 and then 1,
        // and passes. "0.5" fails because g is 5, "1.5" because both parts are non-zero, and "0.0"
        // because both are zero. "1.0" passes, its fraction being 0.
        if ((i && f) || (!f && !i) || (f && g != 1)) node->Error("%s literal is not a power of 10", kind);
    }
    Strings::free(copy);
}

// ==== VeriDataDecl ====

unsigned VeriDataDecl::IsPortKind(unsigned decl_type)
{
    // VERI_CONST and VERI_REF count as port kinds beside the three directions. LinkId then stores
    // the kind as the direction of the identifier, and AssignPortDirections looks for these same
    // two tokens.
    return decl_type == VERI_INOUT || decl_type == VERI_INPUT || decl_type == VERI_OUTPUT || decl_type == VERI_CONST ||
                   decl_type == VERI_REF
               ? 1
               : 0;
}

// Full form, for a complete list of identifiers. The identifiers move into _ids and the array that
// brought them is deleted, so the caller must not use it again. The data type becomes shared by
// all of them but is owned by the declaration.
VeriDataDecl::VeriDataDecl(unsigned decl_type, VeriDataType *data_type, Array *ids, VeriName *resolution_function)
    : _decl_type(decl_type), _data_type(data_type), _ids(ids && ids->Size() ? ids->Size() : 1)
{
    DRAVIK_ASSERT(!resolution_function || _decl_type == 617);
    SetSideLink(resolution_function);
    if (ids) {
        _ids.Append(ids);
        delete ids;
    }
    unsigned protected_region = 0;
    for (unsigned i = 0; i < _ids.Size(); i++) {
        VeriIdDef *id = static_cast<VeriIdDef *>(_ids.At(i));
        if (!id) continue;
        LinkId(id, 1);
        if (id->IsProtected()) protected_region = 1;
    }
    // One protected identifier is enough to reduce the location of the whole declaration to its
    // file, without a line.
    if (protected_region) _linefile = LineFile::FileOnly(_linefile);
}

// Short form, for a declaration that starts with one identifier and may grow through AddId. LinkId
// is told so with 0: it then skips the test for a repeated identifier and the removal of initial
// values, and it recognises a typedef without type as a forward one.
VeriDataDecl::VeriDataDecl(unsigned decl_type, VeriDataType *data_type, VeriIdDef *id, VeriName *resolution_function)
    : _decl_type(decl_type), _data_type(data_type), _ids(1)
{
    DRAVIK_ASSERT(!resolution_function || _decl_type == 617);
    SetSideLink(resolution_function);
    if (!id) return;
    _ids.InsertLast(id);
    LinkId(id, 0);
}

// Breaks the links from the identifiers to this declaration and its type without deleting the
// identifiers. The list is emptied, so the destructor can call this again after an earlier call
// without effect.
void VeriDataDecl::DetachBeforePostponedDeletion()
{
    for (unsigned i = 0; i < _ids.Size(); i++) DetachId(static_cast<VeriIdDef *>(_ids.At(i)), _data_type);
    _ids.Reset();
}

VeriDataDecl::~VeriDataDecl()
{
    // Has to come before the data type is deleted, because the identifiers point to that type.
    DetachBeforePostponedDeletion();
    DeleteNode(_data_type);
    _data_type = nullptr;
    // The resolution function is kept only in the side link, so it is fetched before the link is
    // cleared and deleted afterwards. The entry must go with the object: the map is keyed by
    // address, and a later item at the same address would otherwise find it.
    VeriName *resolution_function = GetResolutionFunction();
    SetSideLink(nullptr);
    DeleteNode(resolution_function);
}

// Makes an identifier agree with its declaration: direction, kind, type and back link. The order
// matters for the repeated-identifier test, which works by finding that the data type was already
// set by an earlier round of the same declaration.
void VeriDataDecl::LinkId(VeriIdDef *id, unsigned full_form)
{
    const char *name = id->Name() ? id->Name() : "";
    if (IsPortKind(_decl_type)) id->SetDir(_decl_type);
    id->SetKind(_decl_type);
    if (IsBareTypeKeyword(_data_type) && id->IsParam()) id->SetTypeParam();
    if (_decl_type == VERI_NETTYPE) id->SetTypeIdFlag2();
    if (!full_form && _decl_type == VERI_TYPEDEF && !_data_type) id->SetForwardTypedef();
    // Since each declaration has its own type object, an equal pointer means that this very
    // declaration was here before. The test needs a data type; without one a repetition is not
    // noticed here.
    if (_data_type && full_form && id->GetDataType() == _data_type) {
        // The same identifier twice in one declaration: the first stays.
        Error("'%s' is already declared", name);
        Error("second declaration of '%s' is ignored", name);
        id->Info("previous declaration of '%s' is from here", name);
    } else if (_data_type) {
        id->SetDataType(_data_type);
    }
    // The initial value is taken out of the identifier first, which passes its ownership to this
    // line, and then deleted. This concerns only output and inout ports of an ANSI header in the
    // full form; an input keeps its default value.
    if (full_form && id->IsAnsiPort() && (id->IsOutput() || id->IsInout()) && id->GetInitialValue())
        delete id->TakeInitialValue();
    id->SetModuleItem(this);
    if (!_data_type && id->IsParam() && id->GetDimensions())
        id->Warning("parameter '%s' with unpacked dimension should have a data type", name);
}

void VeriDataDecl::AddId(VeriIdDef *id)
{
    if (!id) return;
    _ids.InsertLast(id);
    LinkId(id, 0);
}

unsigned VeriDataDecl::IsEventDecl() const
{
    // An event variable is kept with the kind of a register, and only the keyword of its type
    // tells it apart.
    return _decl_type == VERI_REG && TypeKeyword(_data_type) == VERI_EVENT ? 1 : 0;
}

unsigned VeriDataDecl::IsInterconnectDecl() const
{
    return _data_type && _data_type->GetType() == VERI_INTERCONNECT ? 1 : 0;
}

void VeriDataDecl::AccumulatePorts(Array *ports) const
{
    // Identifiers of one declaration share its kind, so one test settles the whole list.
    // Declarations that are not ports add nothing, which lets BuildPorts call this on each body
    // declaration without sorting them first.
    if (!ports || !IsPortKind(_decl_type)) return;
    for (unsigned i = 0; i < _ids.Size(); i++)
        if (_ids.At(i)) ports->InsertLast(_ids.At(i));
}

// Has two modes. Without convert the identifiers of a parameter declaration are appended to
// parameters. With convert nothing is collected: each identifier becomes a localparam, and a
// warning is given when unit_id is there to name the enclosing unit. Only the identifiers change;
// the kind of the declaration stays VERI_PARAMETER.
void VeriDataDecl::CollectParameterDecls(Array *parameters, unsigned convert, VeriIdDef *unit_id)
{
    if (_decl_type != VERI_PARAMETER) return;
    for (unsigned i = 0; i < _ids.Size(); i++) {
        VeriIdDef *id = static_cast<VeriIdDef *>(_ids.At(i));
        if (!id) continue;
        if (!convert) {
            if (parameters) parameters->InsertLast(id);
            continue;
        }
        id->SetKind(VERI_LOCALPARAM);
        if (!unit_id) continue;
        const char *name = id->Name() ? id->Name() : "";
        const char *unit = unit_id->Name() ? unit_id->Name() : "";
        if (unit_id->IsUnitIdOfPackage())
            id->Warning("parameter '%s' declared inside %s '%s' shall be treated as localparam", name,
                        unit_id->IsCompilationUnitId() ? "compilation unit" : "package", unit);
        else
            id->Warning("parameter '%s' becomes localparam in '%s' with formal parameter declaration list", name, unit);
    }
}

// ==== VeriNetDecl ====

VeriNetDecl::VeriNetDecl(unsigned net_type, VeriStrength *strength, VeriRange *dimensions, Array *delay, Array *ids,
                         unsigned signing)
    : VeriDataDecl(VERI_WIRE, NewNetDataType(net_type, signing, dimensions), ids), _strength(strength), _delay(delay)
{
    // Runs once the base constructor has linked the identifiers and type, and strength and delay
    // are stored, because it looks at all of them.
    CheckNetDeclaration();
}

VeriNetDecl::VeriNetDecl(VeriDataType *net_data_type, VeriStrength *strength, Array *delay, Array *ids)
    : VeriDataDecl(VERI_WIRE, net_data_type, ids), _strength(strength), _delay(delay)
{
    CheckNetDeclaration();
}

// Strength and delay belong to this class. The data type was handed to the base class, whose
// destructor deletes it after this one has run.
VeriNetDecl::~VeriNetDecl()
{
    DeleteNode(_strength);
    _strength = nullptr;
    DeleteNodes(_delay);
    _delay = nullptr;
}

void VeriNetDecl::CheckNetDeclaration() const
{
    for (VeriRange *range = PackedDimensions(_data_type); range; range = range->GetNext()) {
        // One message per chain of dimensions: the loop stops at the first dynamic range. The
        // identifiers' unpacked dimensions are treated the same way further down.
        if (!range->IsDynamicRange()) continue;
        range->Error("dynamic range is not allowed in net declaration");
        break;
    }
    // Verilog gives a net declaration either no initial values or one for every net; SystemVerilog
    // makes each net's assignment optional.
    int first_has_value = -1;
    // Starting at 1 in SystemVerilog counts the message as already given, which switches the rule
    // off. Otherwise the first identifier sets the pattern: in «wire a = 1, b, c» a has a value, b
    // differs and is reported, and c is passed over because one message per declaration is enough.
    unsigned mixed_reported = IsSystemVerilog() ? 1 : 0;
    for (unsigned i = 0; i < _ids.Size(); i++) {
        const VeriIdDef *id = static_cast<VeriIdDef *>(_ids.At(i));
        if (!id) continue;
        for (VeriRange *range = id->GetDimensions(); range; range = range->GetNext()) {
            if (!range->IsDynamicRange()) continue;
            range->Error("dynamic range is not allowed in net declaration");
            break;
        }
        int has_value = id->GetInitialValue() ? 1 : 0;
        if (first_has_value < 0) first_has_value = has_value;
        else if (has_value != first_has_value && !mixed_reported) {
            id->Error("all identifiers need to have initial value");
            mixed_reported = 1;
        }
    }
    // The two rules below concern only nets declared as interconnect; other nets may have several
    // delays and a strength.
    if (!IsInterconnectDecl()) return;
    if (_delay && _delay->Size() > 1) Error("generic interconnect may specify at most one delay value");
    if (_strength) Error("generic interconnect must not specify any drive strength");
}

// ==== VeriClockingSigDecl ====

VeriClockingSigDecl::VeriClockingSigDecl(VeriClockingDirection *direction, VeriClockingDirection *output_direction,
                                         Array *ids)
    : VeriDataDecl(0, nullptr, ids), _direction(direction), _output_direction(output_direction)
{
    // The base class was given kind 0 and no data type, so LinkId has set no direction. It comes
    // from the clocking directions here, and without a token the identifiers stay as they were.
    unsigned token = _direction ? _direction->GetDirection() : 0;
    if (!token) return;
    // «input #1 output #2 s» samples and drives s, as an inout does.
    if (token == VERI_INPUT && _output_direction && _output_direction->GetDirection() == VERI_OUTPUT) token = VERI_INOUT;
    for (unsigned i = 0; i < _ids.Size(); i++)
        if (VeriIdDef *id = static_cast<VeriIdDef *>(_ids.At(i))) id->SetDir(token);
}

VeriClockingSigDecl::~VeriClockingSigDecl()
{
    DeleteNode(_direction);
    DeleteNode(_output_direction);
    _direction = _output_direction = nullptr;
}

// ==== Subprograms ====

VeriSubprogramDecl::VeriSubprogramDecl(VeriIdDef *id, VeriName *name, unsigned lifetime, Array *ansi_io_list,
                                       Array *decls, Array *stmts, VeriScope *scope)
    : _id(id), _name(name), _flags(lifetime & 0x3ffu), _ansi_io_list(ansi_io_list), _decls(decls), _stmts(stmts),
      _scope(scope), _ports(nullptr), _prototype(nullptr), _body(nullptr)
{
}

// Moves the contents of another declaration into this one and leaves the other an empty shell, so
// that deleting it frees nothing that now belongs here. Null gives an empty declaration, which the
// DPI classes rely on when they are built from a name.
VeriSubprogramDecl::VeriSubprogramDecl(VeriSubprogramDecl *other)
    : _id(nullptr), _name(nullptr), _flags(0), _ansi_io_list(nullptr), _decls(nullptr), _stmts(nullptr),
      _scope(nullptr), _ports(nullptr), _prototype(nullptr), _body(nullptr)
{
    if (!other) return;
    _linefile = other->_linefile;
    // The side link is stored under the address of the other object and does not move with the
    // qualifiers. A copied bit would claim an entry that this object does not have.
    _qualifiers = other->_qualifiers & ~SIDE_LINK_BIT;
    AddComments(other->TakeComments(), 0);
    AddAttributeInstances(other->TakeAttributes(), 0);
    _id = other->_id;
    _name = other->_name;
    _flags = other->_flags;
    _ansi_io_list = other->_ansi_io_list;
    _decls = other->_decls;
    _stmts = other->_stmts;
    _scope = other->_scope;
    _ports = other->_ports;
    _prototype = other->_prototype;
    _body = other->_body;
    other->_id = nullptr;
    other->_name = nullptr;
    other->_ansi_io_list = other->_decls = other->_stmts = other->_ports = nullptr;
    other->_scope = nullptr;
    other->_prototype = other->_body = nullptr;
    // The partner, if there is one, still points to the emptied object and has to be turned to
    // this one. Otherwise ReleaseId would no longer recognise the pair when either of them goes.
    if (_prototype) _prototype->_body = this;
    if (_body) _body->_prototype = this;
    // Only a link that pointed to the other object is redirected. An identifier that belongs to a
    // different declaration, such as the body of a prototype, keeps it.
    if (_id && _id->GetModuleItem() == other) _id->SetModuleItem(this);
}

VeriSubprogramDecl::~VeriSubprogramDecl()
{
    // Needs the scope, so it has to run before the scope is deleted. For a function the derived
    // destructor has already called it; the second call finds the fields cleared and does nothing.
    ReleaseId();
    DeleteNode(_name);
    _name = nullptr;
    DeleteNodes(_ansi_io_list);
    DeleteNodes(_decls);
    DeleteNodes(_stmts);
    _ansi_io_list = _decls = _stmts = nullptr;
    // Only the array goes: its entries are identifiers that were collected from the header and
    // body declarations, not nodes owned through this list.
    delete _ports;
    _ports = nullptr;
    VeriScope *scope = _scope;
    _scope = nullptr;
    delete scope;
}

// Settles who holds the identifier when a prototype or a body goes. The fields are copied to
// locals and cleared first, so a second call is harmless, and the partner's pointer to this object
// is removed so that either of the two can be deleted first.
void VeriSubprogramDecl::ReleaseId()
{
    VeriIdDef *id = _id;
    VeriSubprogramDecl *prototype = _prototype;
    VeriSubprogramDecl *body = _body;
    _id = nullptr;
    _prototype = _body = nullptr;
    // Drops the local pointer when the prototype has since been paired with another body. The
    // identifier is then not handed back to it below.
    if (prototype && prototype->_body == this) prototype->_body = nullptr;
    else prototype = nullptr;
    if (body && body->_prototype == this) body->_prototype = nullptr;
    if (!id) return;
    VeriModuleItem *item = id->GetModuleItem();
    if (item == this) {
        // The body goes: the prototype that still names the identifier gets it back.
        id->DetachFromItem();
        // The prototype is still alive and names the same identifier, as with an extern or DPI
        // prototype. It becomes the item of the identifier again, and its own return type replaces
        // the one that is deleted with this body.
        if (prototype && prototype->_id == id) {
            id->SetModuleItem(prototype);
            if (VeriDataType *return_type = prototype->GetDataType()) id->SetDataType(return_type);
        }
        return;
    }
    // The identifier belongs to another item by now. Only a subprogram can have taken it over from
    // here, so for other items, or for none, nothing is undone.
    if (!item || !(item->IsFunctionDecl() || item->IsTaskDecl())) return;
    if (_scope && _scope->GetContainingClass()) {
        // A class prototype goes, and its identifier with the class: the declaration that
        // took the identifier over forgets it now.
        VeriSubprogramDecl *taker = static_cast<VeriSubprogramDecl *>(item);
        // The taker has to forget the identifier, and its scope must drop it too, before the class
        // deletes it; otherwise the body would be left with a dangling pointer.
        taker->ResetId();
        Disown(taker->_scope, id);
        id->DetachFromItem();
    }
}

// The header list can be missing, empty or filled. Missing means that ports are declared in the
// body, so nothing is checked. With «()» a port declaration in the body gets only a warning, and
// with a filled list it is a syntax error at that declaration.
void VeriSubprogramDecl::CheckBodyPortDecls(const char *what) const
{
    if (!_ansi_io_list || !_decls) return;
    for (unsigned i = 0; i < _decls->Size(); i++) {
        const VeriModuleItem *decl = static_cast<VeriModuleItem *>(_decls->At(i));
        if (!decl || !decl->IsPortDecl()) continue;
        if (_ansi_io_list->Size()) {
            ReportSyntaxError(decl, PrintToken(decl->GetDeclType()));
        } else {
            const char *name = _id && _id->Name() ? _id->Name() : (_name && _name->GetName() ? _name->GetName() : "");
            decl->Warning("%s '%s' with an ANSI port header should not have a non-ANSI style port declaration", what,
                          name);
        }
    }
}

void VeriSubprogramDecl::CheckStatementCount() const
{
    if (_stmts && _stmts->Size() > 1 && (IsVerilog95() || IsVerilog2000()))
        Error("multiple statement function/task without begin/end not supported in this mode of Verilog");
}

// Moves the identifier from an earlier declaration to this one. Answers 1 if there was such a
// declaration and 0 if this is the first. Functions ask for the lifetimes to be compared and tasks
// do not.
unsigned VeriSubprogramDecl::TakeOverFromPrototype(unsigned compare_lifetimes)
{
    if (!_id) return 0;
    VeriModuleItem *prototype = _id->GetModuleItem();
    if (!prototype || prototype == this) {
        _id->SetModuleItem(this);
        return 0;
    }
    unsigned from_dpi = prototype->IsDPIDecl();
    // A DPI declaration is exempt, so an import or export does not have to repeat the lifetime of
    // the subprogram.
    if (compare_lifetimes && !from_dpi && prototype->GetLifetime() != GetLifetime()) {
        _id->Error("lifetimes of extern declaration and prototypes do not match");
        Info("'%s' is declared here", _id->Name() ? _id->Name() : "");
    }
    const unsigned inherited[] = {VERI_VIRTUAL, VERI_LOCAL, VERI_PROTECTED, VERI_STATIC, VERI_AUTOMATIC};
    // What was written on the prototype holds for the body as well, so a body outside its class
    // still counts as virtual, local or static. Qualifiers are only added; the body keeps its own.
    for (unsigned token : inherited)
        if (prototype->GetQualifier(token)) SetQualifier(token);
    // A prototype that is neither extern nor DPI gives the identifier up completely, in its scope
    // as well, so there is no pair to keep and _prototype stays null.
    if (!prototype->GetQualifier(VERI_EXTERN) && !from_dpi) {
        prototype->ResetId();
        Disown(prototype->LocalScope(), _id);
    } else if (prototype->IsFunctionDecl() || prototype->IsTaskDecl()) {
        // The prototype keeps the identifier: each knows the other, so that either can go
        // first.
        _prototype = static_cast<VeriSubprogramDecl *>(prototype);
        // An earlier body of the same prototype loses its link back before this one takes its
        // place. When it is deleted it then no longer hands the identifier to the prototype.
        if (_prototype->_body && _prototype->_body->_prototype == _prototype) _prototype->_body->_prototype = nullptr;
        _prototype->_body = this;
    }
    // Comes last, because until here the identifier is the only way to reach the prototype.
    _id->SetModuleItem(this);
    return 1;
}

namespace {

// The return types written on a function prototype and on its body (a body that omits the
// type is not compared) must be equivalent when both are known.
void CheckReturnTypeMatch(const VeriDataType *own, const VeriDataType *body_type, const char *name)
{
    if (!own || !body_type) return;
    // Building the type descriptions can give messages of its own. They are held back, so that the
    // comparison reports nothing but a mismatch.
    MessagePrinter::BeginSuppression();
    VeriTypeInfo *mine = own->CreateTypeInfo(nullptr);
    VeriTypeInfo *theirs = body_type->CreateTypeInfo(nullptr);
    MessagePrinter::EndSuppression();
    // A type that is missing, typeless, a type parameter or dependent on one cannot be judged yet,
    // and such a pair passes without a message.
    const auto known = [](const VeriTypeInfo *t) {
        return t && !t->IsTypeless() && !t->IsTypeType() && !t->DependsOnTypeParameter();
    };
    if (known(mine) && known(theirs) && !mine->IsEquivalent(theirs, 0, nullptr, 0))
        body_type->Error("return type of extern method '%s' does not match prototype", name);
    delete mine;
    delete theirs;
}

// The default values of a class method's formal in its prototype and in its extern body:
// the body may repeat the prototype's, but may not bring one of its own; it takes a copy of
// one it does not repeat, so that calls may leave that argument out.
void CheckDefaultMatch(const VeriIdDef *mine, VeriIdDef *theirs)
{
    const VeriExpression *my_default = mine->GetInitialValue();
    const VeriExpression *their_default = theirs->GetInitialValue();
    const char *formal = theirs->Name() ? theirs->Name() : "";
    if (my_default && their_default) {
        char *my_text = my_default->PrettyPrintToString();
        char *their_text = their_default->PrettyPrintToString();
        // The defaults are compared as printed text and not by value, so 2 in the prototype and 1
        // + 1 in the body give the warning although they are equal. That is why it is a warning
        // only.
        if (!Strings::equal(my_text, their_text))
            theirs->Warning("mismatch in default argument value for '%s'; %s in prototype versus %s in extern method body",
                            formal, my_text ? my_text : "", their_text ? their_text : "");
        Strings::free(my_text);
        Strings::free(their_text);
    } else if (their_default) {
        theirs->Error("default value for '%s' is not allowed in an extern method body when not specified inside a class",
                      formal);
    } else if (my_default) {
        // A copy through a fresh map gives the body's formal an expression of its own, so that
        // prototype and body do not share one node.
        VeriMapForCopy id_map(POINTER_HASH, 2);
        theirs->SetInitialValue(my_default->CopyExpr(id_map));
    }
}

} // namespace

// Called on the prototype with its body as the argument. Compares return type, number of formals,
// and then formal by formal the name, type, direction and, inside a class, default value. It can
// change the body: a default value that the body leaves out is copied into it.
void VeriModuleItem::CheckPrototypeMatch(const VeriModuleItem *body) const
{
    // A DPI export names the subprogram only, without formals.
    if (!body || (!body->IsFunctionDecl() && !body->IsTaskDecl()) || IsDPIDecl()) return;
    const VeriIdDef *own_id = GetId();
    const VeriIdDef *body_id = body->GetId();
    if (!own_id || !body_id) return;
    const char *name = own_id->Name() ? own_id->Name() : "";
    if (IsFunctionDecl() && body->IsFunctionDecl()) CheckReturnTypeMatch(GetDataType(), body->GetDataType(), name);
    // A prototype port given by its type alone matches the body's port at its position.
    Array slots(2);
    // When the prototype has positional formals they are gathered in the local array slots, which
    // lives only as long as this call. Otherwise its ordinary port list is used.
    const Array *own_ports = VeriResolve::PositionalFormals(this, slots) ? &slots : GetPorts();
    const Array *body_ports = body->GetPorts();
    const VeriScope *own_scope = LocalScope();
    const unsigned in_class = own_scope && own_scope->Upper() && own_scope->Upper()->GetContainingClass();
    const unsigned count = own_ports ? own_ports->Size() : 0;
    // The comparison ends here, because the loop below uses one index for both lists and needs
    // them to be equally long.
    if (count != (body_ports ? body_ports->Size() : 0)) {
        body->Error("formal count of extern method '%s' does not match prototype", name);
        return;
    }
    for (unsigned i = 0; i < count; i++) {
        const VeriIdDef *mine = static_cast<VeriIdDef *>(own_ports->At(i));
        VeriIdDef *theirs = static_cast<VeriIdDef *>(body_ports->At(i));
        if (!mine || !theirs) continue;
        if (!Strings::equal(mine->Name(), theirs->Name()))
            theirs->Error("formal name of extern method '%s' does not match prototype", name);
        VeriTypeInfo *my_type = mine->CreateTypeInfo();
        VeriTypeInfo *their_type = my_type ? theirs->CreateTypeInfo() : nullptr;
        if (my_type && their_type && !my_type->IsTypeless() && !their_type->IsTypeless() && !my_type->IsTypeType() &&
            !their_type->IsTypeType() && !my_type->IsEquivalent(their_type, 0, theirs, 0))
            theirs->Error("formal type of extern method '%s' does not match prototype", name);
        delete my_type;
        delete their_type;
        // Compared only when both directions are known. A direction that is still 0 has not been
        // settled and is no mismatch.
        if (mine->GetDir() && theirs->GetDir() && mine->GetDir() != theirs->GetDir())
            theirs->Error("formal port direction %s does not match prototype direction %s for port '%s'",
                          PrintToken(theirs->GetDir()), PrintToken(mine->GetDir()),
                          theirs->Name() ? theirs->Name() : "");
        if (in_class) CheckDefaultMatch(mine, theirs);
    }
}

// Collects the ports in order: those of the header first, then those declared in the body. The
// entries are identifiers owned elsewhere.
void VeriSubprogramDecl::BuildPorts()
{
    _ports = new Array(2);
    for (unsigned i = 0; _ansi_io_list && i < _ansi_io_list->Size(); i++)
        AppendIds(_ports, static_cast<VeriTreeNode *>(_ansi_io_list->At(i)));
    unsigned header_ports = _ports->Size();
    for (unsigned i = 0; _decls && i < _decls->Size(); i++)
        if (const VeriModuleItem *decl = static_cast<VeriModuleItem *>(_decls->At(i))) decl->AccumulatePorts(_ports);
    // With two header ports and a list of three, one came from the body and is reported; it stays
    // in the list all the same. An empty header gives 0 here and is left to CheckBodyPortDecls.
    if (header_ports && _ports->Size() > header_ports)
        Error("port declaration not allowed in '%s' with formal port declaration list",
              _id && _id->Name() ? _id->Name() : "");
}

// Gives each port without direction that of the nearest port before it, starting with input. For
// «(a, output b, c, input d)» a becomes input and c output. The two results are only ever set to
// 1, so the caller must start them at 0; the return value tells whether an output or inout was
// seen.
unsigned VeriSubprogramDecl::AssignPortDirections(unsigned *has_input, unsigned *has_const_or_ref)
{
    unsigned running = VERI_INPUT, output_seen = 0;
    for (unsigned i = 0; _ports && i < _ports->Size(); i++) {
        VeriIdDef *port = static_cast<VeriIdDef *>(_ports->At(i));
        if (!port) continue;
        if (!port->GetDir()) {
            // Becomes inout without touching the running direction, so the port after it still
            // inherits from the one before it.
            if (IsVirtualInterface(port->GetDataType())) port->SetDir(VERI_INOUT);
            else port->SetDir(running);
        } else {
            running = port->GetDir();
        }
        unsigned dir = port->GetDir();
        if (dir == VERI_INPUT) *has_input = 1;
        if (dir == VERI_OUTPUT || dir == VERI_INOUT) output_seen = 1;
        if (dir == VERI_CONST || dir == VERI_REF) *has_const_or_ref = 1;
    }
    // The body of a DPI subprogram whose ports are declared in the body: each port's type is
    // judged here, as the header's port list is judged when it is parsed.
    if (_prototype && _prototype->IsDPIDecl() && !_ansi_io_list)
        veri_yacc::CheckDpiFormalTypes(_ports, _prototype->GetDPIKind() == VERI_EXPORT);
    return output_seen;
}

// The insertion itself does not touch _ports, which is built while the declaration is constructed.
// Ownership and positions follow AddItemAt, for statements as well.
unsigned VeriSubprogramDecl::AddDeclItem(VeriModuleItem *item, unsigned position, unsigned no_resolve)
{
    return AddItemAt(_decls, item, position, no_resolve);
}

unsigned VeriSubprogramDecl::AddStatement(VeriModuleItem *item, unsigned position, unsigned no_resolve)
{
    return AddItemAt(_stmts, item, position, no_resolve);
}

// ---- Functions ----

namespace {

// The keyword a return type settled by the kernel gets in the present mode.
unsigned ImpliedReturnKeyword()
{
    // Answers 0 when none of the modes applies, so the type is then made without a keyword.
    if (VeriNode::IsSystemVerilog()) return VERI_LOGIC;
    if (VeriNode::IsVerilog95() || VeriNode::IsAms()) return VERI_REG;
    return 0;
}

// Bits every function constructor sets: can be a constant function, and bit 12.
constexpr unsigned FUNCTION_CONSTRUCTED = (1u << 10) | (1u << 12);

} // namespace

VeriFunctionDecl::VeriFunctionDecl(unsigned is_analog, unsigned lifetime, VeriDataType *return_type, VeriName *name,
                                   Array *ansi_io_list, Array *decls, Array *stmts, VeriScope *scope)
    : VeriSubprogramDecl(name ? name->GetId() : nullptr, name, lifetime, ansi_io_list, decls, stmts, scope),
      _data_type(return_type), _non_constant(0)
{
    // The flags have to be in place before ProcessDeclaration, which asks whether the function is
    // analog when it has to supply a return type.
    _flags |= FUNCTION_CONSTRUCTED | (is_analog ? 1u << 13 : 0);
    ProcessDeclaration();
}

VeriFunctionDecl::VeriFunctionDecl(unsigned lifetime, VeriDataType *return_type, VeriIdDef *func_id,
                                   Array *ansi_io_list, Array *decls, Array *stmts, VeriScope *scope)
    : VeriSubprogramDecl(func_id, nullptr, lifetime, ansi_io_list, decls, stmts, scope), _data_type(return_type),
      _non_constant(0)
{
    if (func_id) {
        // This form is given an identifier and no name node, so it makes a reference at the
        // identifier's place. The declaration then has both a name and an identifier, as with the
        // other forms.
        VeriIdRef *ref = new VeriIdRef(func_id);
        ref->SetLinefile(func_id->Linefile());
        _name = ref;
    }
    _flags |= FUNCTION_CONSTRUCTED;
    ProcessDeclaration();
}

VeriFunctionDecl::VeriFunctionDecl(unsigned lifetime, VeriDataType *return_type, VeriName *name, Array *ansi_io_list,
                                   Array *decls, Array *stmts, VeriScope *scope, unsigned no_implicit_type)
    : VeriSubprogramDecl(name ? name->GetId() : nullptr, name, lifetime, ansi_io_list, decls, stmts, scope),
      _data_type(return_type), _non_constant(0)
{
    // Bit 14 keeps ProcessDeclaration from supplying a return type, so a function written without
    // one stays without.
    _flags |= FUNCTION_CONSTRUCTED | (no_implicit_type ? 1u << 14 : 0);
    ProcessDeclaration();
}

// Takes the contents over and deletes the emptied source. The form with the extra argument leaves
// the source alive, because the DPI classes still delete it themselves or pass null. Neither runs
// ProcessDeclaration again: the ports and checks were done when the source was built.
VeriFunctionDecl::VeriFunctionDecl(VeriFunctionDecl *other) : VeriFunctionDecl(other, 1) { delete other; }

VeriFunctionDecl::VeriFunctionDecl(VeriFunctionDecl *other, unsigned)
    : VeriSubprogramDecl(other), _data_type(other ? other->_data_type : nullptr),
      _non_constant(other ? other->_non_constant : 0)
{
    // The type has moved, and without this the destructor of the source would delete it.
    if (other) other->_data_type = nullptr;
}

VeriFunctionDecl::~VeriFunctionDecl()
{
    // The identifier lets go of the return type before it is deleted.
    ReleaseId();
    DeleteNode(_data_type);
    _data_type = nullptr;
}

unsigned VeriFunctionDecl::GetType() const { return TypeKeyword(_data_type); }

void VeriFunctionDecl::SetCanBeConstantFunction(unsigned flag)
{
    _flags = flag ? (_flags | (1u << 10)) : (_flags & ~(1u << 10));
}

// Checks the declaration and completes it. The prototype comes first, as it may add qualifiers;
// then the return type is settled and given to the identifier; the ports come last, since their
// directions decide the rules at the end.
void VeriFunctionDecl::ProcessDeclaration()
{
    CheckBodyPortDecls("function");
    CheckStatementCount();
    TakeOverFromPrototype(1);
    if (_id && GetLifetime() == VERI_AUTOMATIC) _id->SetAutomatic();

    if (_data_type && IsVerilog2000() && PackedDimensions(_data_type) && _data_type->GetType())
        Error("cannot set both range and type on function declaration");
    if (_data_type && !IsTypeOperator(_data_type) && Signing(_data_type) && _data_type->GetType() == VERI_VOID)
        Error("cannot set both sign and void types on a function declaration");
    // A constructor has no return type. One that was written is reported, none is supplied below,
    // and the identifier is marked void.
    unsigned is_new = _id && _id->GetFunctionType() == VERI_SYS_CALL_NEW;
    if (is_new) {
        if (_data_type) Error("method new() cannot have a return type");
        _id->SetType(VERI_VOID);
    }
    // A range without keyword, as in «function [7:0] f», gets the keyword of the mode: logic in
    // SystemVerilog, reg in Verilog 95 or AMS.
    if (_data_type && PackedDimensions(_data_type) && !_data_type->GetType())
        SetImpliedType(_data_type, ImpliedReturnKeyword());
    // With no type at all an analog function returns real and another one the keyword of the mode.
    // The new type is placed at the identifier if there is one, so that messages point to the
    // name.
    if (!is_new && !_data_type && !IsFunctionFlag14())
        _data_type = NewImpliedType(IsAnalog() ? static_cast<unsigned>(VERI_REAL) : ImpliedReturnKeyword(), _id ? _id->Linefile() : Linefile());
    // The identifier only refers to the type; this declaration owns it. That is why the destructor
    // releases the identifier before it deletes the type.
    if (_id) _id->SetDataType(_data_type);

    BuildPorts();
    unsigned has_input = 0, has_const_or_ref = 0;
    unsigned output_seen = AssignPortDirections(&has_input, &has_const_or_ref);
    // SystemVerilog and AMS allow output ports and functions without input, so the two port rules
    // are limited to the older Verilog modes.
    unsigned procedural_rules = !IsSystemVerilog() && !IsAms();
    if (output_seen && procedural_rules) Error("output and inout are not allowed in functions");
    // Clears the bit that the constructors set, in each language mode, as soon as one port is
    // const or ref.
    if (has_const_or_ref) SetCanBeConstantFunction(0);
    if (!has_input && procedural_rules && _id) _id->Error("function must have at least one input");
}

// ---- DPI functions ----

namespace {

// "DPI" gave way to "DPI-C" in SystemVerilog 2009; before it, "DPI" is the only form.
void WarnDeprecatedDpi(const VeriTreeNode *decl, const char *spec_string)
{
    if (Strings::equal(spec_string, "DPI") && VeriNode::IsSystemVerilog2009OrLater())
        decl->Warning("DPI has been deprecated for import/export declarations; use DPI-C instead");
}

} // namespace

VeriDPIFunctionDecl::VeriDPIFunctionDecl(unsigned dpi_kind, const char *spec_string, unsigned dpi_property,
                                         const char *c_name, VeriFunctionDecl *prototype)
    : VeriFunctionDecl(prototype, 1), _dpi_kind(dpi_kind), _spec_string(Strings::dup(spec_string)),
      _dpi_property(dpi_property), _c_name(Strings::dup(c_name))
{
    // The base constructor has emptied the prototype without deleting it, so only the shell is
    // freed here. The pointer must not be used by the caller afterwards.
    delete prototype;
    RegisterDpi();
}

VeriDPIFunctionDecl::VeriDPIFunctionDecl(unsigned dpi_kind, const char *spec_string, unsigned dpi_property,
                                         const char *c_name, VeriName *name, VeriScope *scope)
    : VeriFunctionDecl(nullptr, 1), _dpi_kind(dpi_kind), _spec_string(Strings::dup(spec_string)),
      _dpi_property(dpi_property), _c_name(Strings::dup(c_name))
{
    // The base was built from null, so the fields it would have moved are filled in by hand.
    // ProcessDeclaration does not run, as there is neither a header nor a body to examine.
    _name = name;
    _id = name ? name->GetId() : nullptr;
    _scope = scope;
    _flags |= FUNCTION_CONSTRUCTED;
    // An identifier that already has an item keeps it: an export names a subprogram declared
    // elsewhere, and that one stays its declaration.
    if (_id && !_id->GetModuleItem()) _id->SetModuleItem(this);
    RegisterDpi();
}

VeriDPIFunctionDecl::~VeriDPIFunctionDecl()
{
    Strings::free(_spec_string);
    Strings::free(_c_name);
    _spec_string = _c_name = nullptr;
}

void VeriDPIFunctionDecl::RegisterDpi()
{
    WarnDeprecatedDpi(this, _spec_string);
    // Entered in the scope around the subprogram, not in its own, under the C name and the kind.
    // Without a scope above there is nothing to register with.
    if (VeriScope *upper = _scope ? _scope->Upper() : nullptr) upper->AddDpiMethod(_c_name, _dpi_kind, this);
}

unsigned VeriDPIFunctionDecl::CanBeConstantFunction() const
{
    // An import has no body that could be evaluated, so the answer is 0. An export answers for the
    // subprogram it names; the comparison with this keeps the call from coming back to the same
    // object without end. IsAutomatic works the same way.
    if (_dpi_kind != VERI_EXPORT || !_id) return 0;
    const VeriModuleItem *exported = _id->GetModuleItem();
    return exported && exported != this ? exported->CanBeConstantFunction() : 0;
}

unsigned VeriDPIFunctionDecl::IsAutomatic() const
{
    if (_dpi_kind != VERI_EXPORT || !_id) return 0;
    const VeriModuleItem *exported = _id->GetModuleItem();
    return exported && exported != this ? exported->IsAutomatic() : 0;
}

// ---- Tasks ----

VeriTaskDecl::VeriTaskDecl(unsigned lifetime, VeriIdDef *task_id, Array *ansi_io_list, Array *decls, Array *stmts,
                           VeriScope *scope)
    : VeriSubprogramDecl(task_id, nullptr, lifetime, ansi_io_list, decls, stmts, scope)
{
    if (task_id) {
        VeriIdRef *ref = new VeriIdRef(task_id);
        ref->SetLinefile(task_id->Linefile());
        _name = ref;
    }
    ProcessDeclaration();
}

VeriTaskDecl::VeriTaskDecl(unsigned lifetime, VeriName *name, Array *ansi_io_list, Array *decls, Array *stmts,
                           VeriScope *scope)
    : VeriSubprogramDecl(name ? name->GetId() : nullptr, name, lifetime, ansi_io_list, decls, stmts, scope)
{
    ProcessDeclaration();
}

VeriTaskDecl::VeriTaskDecl(VeriTaskDecl *other) : VeriTaskDecl(other, 1) { delete other; }

VeriTaskDecl::VeriTaskDecl(VeriTaskDecl *other, unsigned) : VeriSubprogramDecl(other) {}

VeriTaskDecl::~VeriTaskDecl() {}

void VeriTaskDecl::ProcessDeclaration()
{
    CheckBodyPortDecls("task");
    CheckStatementCount();
    // A task passes 0, so a lifetime that differs from the prototype's is not reported.
    TakeOverFromPrototype(0);
    if (_id && GetLifetime() == VERI_AUTOMATIC) _id->SetAutomatic();
    BuildPorts();
    unsigned has_input = 0, has_const_or_ref = 0;
    // Only the directions that this sets are wanted. The two flags and the return value are
    // dropped, because a task may have any mix of port directions.
    AssignPortDirections(&has_input, &has_const_or_ref);
    // The name starts with a blank, which no Verilog identifier can contain, so it cannot clash
    // with a declared one. It is made once per scope, and if the scope refuses it, it is deleted
    // here because nobody else has taken it.
    if (_scope && !OwnDeclaration(_scope, " dummy_task_var")) {
        VeriVariable *dummy = new VeriVariable(Strings::dup(" dummy_task_var"));
        dummy->SetLinefile(0);
        if (!_scope->Declare(dummy, 1)) delete dummy;
    }
}

VeriDPITaskDecl::VeriDPITaskDecl(unsigned dpi_kind, const char *spec_string, unsigned dpi_property,
                                 const char *c_name, VeriTaskDecl *prototype)
    : VeriTaskDecl(prototype, 1), _dpi_kind(dpi_kind), _spec_string(Strings::dup(spec_string)),
      _dpi_property(dpi_property), _c_name(Strings::dup(c_name))
{
    delete prototype;
    RegisterDpi();
}

VeriDPITaskDecl::VeriDPITaskDecl(unsigned dpi_kind, const char *spec_string, unsigned dpi_property,
                                 const char *c_name, VeriName *name, VeriScope *scope)
    : VeriTaskDecl(nullptr, 1), _dpi_kind(dpi_kind), _spec_string(Strings::dup(spec_string)),
      _dpi_property(dpi_property), _c_name(Strings::dup(c_name))
{
    _name = name;
    _id = name ? name->GetId() : nullptr;
    _scope = scope;
    // As with functions, the identifier of an exported task keeps the declaration it already has.
    if (_id && !_id->GetModuleItem()) _id->SetModuleItem(this);
    RegisterDpi();
}

VeriDPITaskDecl::~VeriDPITaskDecl()
{
    Strings::free(_spec_string);
    Strings::free(_c_name);
    _spec_string = _c_name = nullptr;
}

void VeriDPITaskDecl::RegisterDpi()
{
    WarnDeprecatedDpi(this, _spec_string);
    if (VeriScope *upper = _scope ? _scope->Upper() : nullptr) upper->AddDpiMethod(_c_name, _dpi_kind, this);
}

// ==== let, property and sequence declarations ====

VeriAssertionDecl::VeriAssertionDecl(VeriIdDef *id, Array *ansi_io_list, VeriScope *scope)
    : _id(id), _ansi_io_list(ansi_io_list), _scope(scope), _ports(nullptr)
{
    if (_id) _id->SetModuleItem(this);
}

VeriAssertionDecl::~VeriAssertionDecl()
{
    VeriIdDef *id = _id;
    _id = nullptr;
    // Detaches the identifier only if it still belongs to this declaration; one that has moved on
    // keeps its new item. The identifier itself is not deleted here.
    DetachId(id, nullptr);
    DeleteNodes(_ansi_io_list);
    _ansi_io_list = nullptr;
    delete _ports;
    _ports = nullptr;
    VeriScope *scope = _scope;
    _scope = nullptr;
    delete scope;
}

void VeriAssertionDecl::CollectPorts()
{
    _ports = new Array(2);
    for (unsigned i = 0; _ansi_io_list && i < _ansi_io_list->Size(); i++)
        AppendIds(_ports, static_cast<VeriTreeNode *>(_ansi_io_list->At(i)));
}

VeriLetDecl::VeriLetDecl(VeriIdDef *id, Array *ansi_io_list, VeriExpression *expr, VeriScope *scope)
    : VeriAssertionDecl(id, ansi_io_list, scope), _expr(expr)
{
    CollectPorts();
    unsigned running = VERI_INPUT;
    for (unsigned i = 0; i < _ports->Size(); i++) {
        VeriIdDef *formal = static_cast<VeriIdDef *>(_ports->At(i));
        if (!formal) continue;
        unsigned dir = formal->GetDir();
        // A formal without direction takes the running one, input at first. A written input,
        // output or inout is reported and does not change the running direction, so the formals
        // behind it are not affected; other tokens are carried on.
        if (!dir) formal->SetDir(running);
        else if (dir == VERI_INPUT || dir == VERI_OUTPUT || dir == VERI_INOUT)
            formal->Error("direction is not allowed in formal argument of let");
        else running = dir;
    }
}

VeriLetDecl::~VeriLetDecl()
{
    DeleteNode(_expr);
    _expr = nullptr;
}

VeriPropertyDecl::VeriPropertyDecl(VeriIdDef *id, Array *ansi_io_list, Array *decls, VeriExpression *spec,
                                   VeriScope *scope)
    : VeriPropertyDecl(id, ansi_io_list, decls, spec, scope, 1)
{
}

VeriPropertyDecl::VeriPropertyDecl(VeriIdDef *id, Array *ansi_io_list, Array *decls, VeriExpression *spec,
                                   VeriScope *scope, unsigned is_property)
    : VeriAssertionDecl(id, ansi_io_list, scope), _decls(decls), _spec(spec), _flags(0), _elab_record(nullptr),
      _elab_map(nullptr)
{
    // The kind comes in as an argument, because a virtual call made while the base part is being
    // constructed would not reach the sequence class.
    CheckFormals(is_property);
}

VeriPropertyDecl::~VeriPropertyDecl()
{
    DeleteNodes(_decls);
    _decls = nullptr;
    DeleteNode(_spec);
    _spec = nullptr;
    // The record is only forgotten, not deleted. Of the elaboration data just the map itself is
    // owned here.
    _elab_record = nullptr;
    delete _elab_map;
    _elab_map = nullptr;
}

void VeriPropertyDecl::CheckFormals(unsigned is_property)
{
    _ports = new Array(2);
    for (unsigned i = 0; _ansi_io_list && i < _ansi_io_list->Size(); i++) {
        VeriExpression *formal = static_cast<VeriExpression *>(_ansi_io_list->At(i));
        if (!formal) continue;
        // One formal can add several identifiers. Remembering the size before it gives the range
        // that belongs to it: with two ports there and two added, indexes 2 and 3 are marked and
        // checked.
        unsigned first = _ports->Size();
        AppendIds(_ports, formal);
        unsigned is_local = PortDeclIsLocal(formal);
        if (is_local && !PortDeclDataType(formal)) formal->Error("type must be specified for local variable formal argument");
        // A direction is legal only on a local variable formal, and a local variable formal must
        // have a type. Both tests look at the declaration, before the running direction is filled
        // in below.
        if (!is_local && PortDeclDirection(formal)) formal->Error("keyword local is missing for port item with direction");
        if (!is_local) continue;
        for (unsigned k = first; k < _ports->Size(); k++)
            if (VeriIdDef *id = static_cast<VeriIdDef *>(_ports->At(k))) id->SetAssertionLocalVariable();
        // A local variable formal holds a sampled value: no real, string, event, chandle,
        // class handle, dynamic or associative array.
        for (unsigned k = first; k < _ports->Size(); k++) {
            const VeriIdDef *id = static_cast<const VeriIdDef *>(_ports->At(k));
            VeriTypeInfo *type = id && PortDeclDataType(formal) ? id->CreateTypeInfo() : nullptr;
            const unsigned illegal = type && !type->IsTypeless() && !type->IsTypeType() &&
                                     (type->IsReal() || type->IsString() || type->IsEvent() || type->IsChandle() ||
                                      type->IsClassType() || type->IsAssociativeArray() || type->IsDynamicArray());
            // The type description was made for this test alone. The answer is already in illegal,
            // so it can go before the loop decides, and one message per formal is enough.
            delete type;
            if (!illegal) continue;
            formal->Error("illegal type for local variable formal argument");
            break;
        }
    }
    unsigned running = VERI_INPUT;
    for (unsigned i = 0; i < _ports->Size(); i++) {
        VeriIdDef *formal = static_cast<VeriIdDef *>(_ports->At(i));
        if (!formal) continue;
        // Directions are inherited as in AssignPortDirections. It has to happen before the next
        // test, so that a formal which inherits output is judged as an output too.
        if (!formal->GetDir()) formal->SetDir(running);
        else running = formal->GetDir();
        if (!formal->IsOutput() && !formal->IsInout()) continue;
        // A property may have no output at all. A sequence may, but without a default value.
        if (is_property) formal->Error("output and inout are not allowed in functions");
        else if (formal->GetInitialValue())
            formal->Error("default actual argument for inout/output port '%s' is not allowed",
                          formal->Name() ? formal->Name() : "");
    }
}

unsigned VeriPropertyDecl::AddDeclItem(VeriModuleItem *item, unsigned position, unsigned no_resolve)
{
    return AddItemAt(_decls, item, position, no_resolve);
}

// Null stands for an unknown key as well as for a declaration that has recorded nothing yet; the
// map is created by the first RecordElab.
void *VeriPropertyDecl::LookUpElab(const void *key) const { return _elab_map ? _elab_map->GetValue(key) : nullptr; }

void VeriPropertyDecl::RecordElab(const void *key, void *value)
{
    if (!_elab_map) _elab_map = new Map(POINTER_HASH, 2);
    _elab_map->Insert(key, value, 1);
}

VeriSequenceDecl::VeriSequenceDecl(VeriIdDef *id, Array *ansi_io_list, Array *decls, VeriExpression *spec,
                                   VeriScope *scope)
    : VeriPropertyDecl(id, ansi_io_list, decls, spec, scope, 0)
{
}

// ==== Imports, exports, defparams, time units ====

VeriImportDecl::VeriImportDecl(Array *items) : _items(items) {}

VeriImportDecl::~VeriImportDecl()
{
    DeleteNodes(_items);
    _items = nullptr;
}

VeriExportDecl::VeriExportDecl(Array *items) : _items(items) {}

VeriExportDecl::~VeriExportDecl()
{
    DeleteNodes(_items);
    _items = nullptr;
}

VeriDefParam::VeriDefParam(Array *defparam_assigns) : _defparam_assigns(defparam_assigns) {}

VeriDefParam::~VeriDefParam()
{
    DeleteNodes(_defparam_assigns);
    _defparam_assigns = nullptr;
}

unsigned VeriDefParam::IsMultipleDefParam() const
{
    // One assignment can still count as a list when the attribute marks it so. The blank at the
    // start of its name keeps it apart from attributes written in the source.
    return (_defparam_assigns && _defparam_assigns->Size() > 1) || GetAttribute(" is_list") ? 1 : 0;
}

// Checks both literals at once. The first is judged as a unit or a precision according to the
// keyword, the second as a precision in either case. The texts are temporary and freed here;
// CheckTimeLiteral ignores a null one, and the messages go to this node.
VeriTimeUnit::VeriTimeUnit(unsigned type, VeriExpression *literal, VeriExpression *precision)
    : _type(type), _literal(literal), _precision(precision)
{
    char *literal_text = NewLiteralText(_literal);
    char *precision_text = NewLiteralText(_precision);
    CheckTimeLiteral(literal_text, _type == VERI_TIMEPRECISION, this);
    CheckTimeLiteral(precision_text, 1, this);
    Strings::free(literal_text);
    Strings::free(precision_text);
}

VeriTimeUnit::~VeriTimeUnit()
{
    DeleteNode(_literal);
    DeleteNode(_precision);
    _literal = _precision = nullptr;
}

// ==== Aliases, continuous assignments, always and initial ====

VeriNetAlias::VeriNetAlias(VeriExpression *left, Array *members) : _left(left), _members(members) {}

VeriNetAlias::~VeriNetAlias()
{
    DeleteNode(_left);
    _left = nullptr;
    DeleteNodes(_members);
    _members = nullptr;
}

VeriContinuousAssign::VeriContinuousAssign(VeriStrength *strength, Array *delay, Array *net_assigns)
    : _strength(strength), _delay(delay), _net_assigns(net_assigns)
{
}

VeriContinuousAssign::~VeriContinuousAssign()
{
    // Strength, delays and assignments are all owned by the statement and deleted with it.
    DeleteNode(_strength);
    _strength = nullptr;
    DeleteNodes(_delay);
    DeleteNodes(_net_assigns);
    _delay = _net_assigns = nullptr;
}

VeriAlwaysConstruct::VeriAlwaysConstruct(VeriStatement *stmt) : _stmt(stmt) {}

VeriAlwaysConstruct::~VeriAlwaysConstruct()
{
    DeleteNode(_stmt);
    _stmt = nullptr;
}

unsigned VeriAlwaysConstruct::GetAlwaysKind() const
{
    // The kind is not a field but one of three qualifier bits, 16 to 18 in the list at the top. A
    // plain always has none of them and answers 0. Should several be set, the order of the tests
    // decides.
    if (GetQualifier(VERI_ALWAYS_COMB)) return VERI_ALWAYS_COMB;
    if (GetQualifier(VERI_ALWAYS_LATCH)) return VERI_ALWAYS_LATCH;
    if (GetQualifier(VERI_ALWAYS_FF)) return VERI_ALWAYS_FF;
    return 0;
}

VeriInitialConstruct::VeriInitialConstruct(VeriStatement *stmt) : _stmt(stmt), _is_analog(0) {}

VeriInitialConstruct::~VeriInitialConstruct()
{
    DeleteNode(_stmt);
    _stmt = nullptr;
}
