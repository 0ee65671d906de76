// Roots of the Verilog parse tree: node locations, attributes and comments held in two
// global maps keyed by node address, node messages and the shared statics of the walks.
#include "VeriTreeNode.h"

#include <cstdarg>
#include <sstream>
#include <string>

#include "Array.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Set.h"
#include "Strings.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriMessageCatalogue.h"
#include "VeriMisc.h"
#include "VeriTypeInfo.h"
#include "VeriVisitor.h"
#include "veri_yacc.h"

// ---- Statics of VeriNode ----

VeriScope *VeriNode::_present_scope = nullptr;
VeriExpression *VeriNode::_present_clocking_event = nullptr;
int VeriNode::_static_elab_mode = 0;
unsigned VeriNode::_shallow_label_type_match = 0;
int VeriNode::_rtl_elab_mode = 0;

namespace {

// VeriTreeNode* -> Array of VeriAttributeInstance* / VeriCommentNode*. Both maps are the
// class's, so that ResolveAttributes can ask the node's flag in line and a tree copy can
// pass over comments in line while there are none.
Map *&attribute_map = VeriTreeNode::_attribute_map;
Map *&comment_map = VeriTreeNode::_comment_map;

// The nodes given an entry in the comment map, as bits indexed by a hash of their address:
// a clear bit proves that a node has no entry, so that the many nodes without comments
// skip the look-up. A bit is not cleared when its entry goes (a stale one costs only the
// look-up); the table is rebuilt from the map's keys once the bits noted since the last
// rebuild reach a sixteenth of it, and grows then so that the entries fill at most a
// thirty-second of it. A map installed from outside may hold entries never noted here:
// while one is in place every node is looked up.
struct EntryFilter {
    static constexpr unsigned MIN_LOG_BITS = 16;
    uint64_t *bits = nullptr;            // null: nothing noted since the map was made
    unsigned log_bits = MIN_LOG_BITS;    // the table holds 2^log_bits bits
    unsigned noted = 0;                  // bits set since the last rebuild
    unsigned complete = 1;               // 0 while the map may hold entries that were not noted

    // The top log_bits bits of the address times an odd constant: block-pool addresses
    // share their low bits, the product's top bits mix all of them.
    unsigned BitOf(const VeriTreeNode *node) const
    {
        const uint64_t p = reinterpret_cast<uintptr_t>(node);
        return (unsigned)((p * 0x9e3779b97f4a7c15ull) >> (64 - log_bits));
    }
    unsigned MayHold(const VeriTreeNode *node) const
    {
        if (!complete) return 1;
        if (!bits) return 0;
        const unsigned b = BitOf(node);
        return (unsigned)(bits[b / 64] >> (b % 64)) & 1u;
    }
    void Set(const VeriTreeNode *node)
    {
        const unsigned b = BitOf(node);
        bits[b / 64] |= uint64_t(1) << (b % 64);
    }
    // Notes a node just given an entry in the map.
    void Note(const Map *map, const VeriTreeNode *node)
    {
        if (!bits || ++noted > (uint64_t(1) << log_bits) / 16) {
            Rebuild(map);
            return;
        }
        Set(node);
    }
    // Forgets every bit (the map is gone).
    void Reset()
    {
        delete[] bits;
        bits = nullptr;
        log_bits = MIN_LOG_BITS;
        noted = 0;
        complete = 1;
    }
    // A table sized for the map's entries, holding exactly their bits.
    void Rebuild(const Map *map)
    {
        const unsigned entries = map ? map->Size() : 0;
        unsigned want = MIN_LOG_BITS;
        while (want < 40 && (uint64_t(1) << want) / 32 < entries) want++;
        const uint64_t words = (uint64_t(1) << want) / 64;
        if (!bits || want != log_bits) {
            delete[] bits;
            bits = new uint64_t[words];
            log_bits = want;
        }
        for (uint64_t i = 0; i < words; i++) bits[i] = 0;
        MapIterator iter;
        for (iter.First(map); MapItem *item = iter.Item(); iter.Next()) Set(static_cast<const VeriTreeNode *>(item->Key()));
        noted = entries;
    }
};
EntryFilter comment_filter;

// VeriIdDef* -> count of its sightings through package imports.
Map *import_use_table = nullptr;

// The global clocking declaration's event control and the net elaboration made for it.
struct GlobalClockingRecord {
    VeriDelayOrEventControl *event_control = nullptr;
    void *net = nullptr;
};
GlobalClockingRecord *global_clocking = nullptr;

Array *ArrayOf(const Map *map, unsigned may_hold, const VeriTreeNode *node)
{
    if (!map || !may_hold) return nullptr;
    return static_cast<Array *>(map->GetValue(node));
}

// Attaches the array as the node's entry of one of the two maps (made on demand) when the
// node has none, and answers null; otherwise answers the node's array, leaving 'nodes' to
// the caller.
Array *AttachOrExisting(Map *&map, const VeriTreeNode *node, Array *nodes)
{
    if (!map) map = new Map(POINTER_HASH, 2);
    if (map->Insert(node, nodes)) return nullptr;
    return static_cast<Array *>(map->GetValue(node));
}

// Removes the node's entry from one of the two maps and returns its array; the map goes
// when that was its last entry.
Array *TakeEntry(Map *&map, unsigned may_hold, const VeriTreeNode *node)
{
    MapItem *item = map && may_hold ? map->GetItem(node) : nullptr;
    if (!item) return nullptr;
    Array *nodes = static_cast<Array *>(item->Value());
    map->RemoveItem(item);
    if (!map->Size()) {
        delete map;
        map = nullptr;
    }
    return nodes;
}

// Deletes one of the two maps with every array in it and every node in those arrays. The
// global is cleared first, so that the nodes' own destructors do not look into it.
void DeleteMapOfNodeArrays(Map *&global)
{
    Map *map = global;
    global = nullptr;
    if (!map) return;
    MapIterator iter;
    for (iter.First(map); MapItem *item = iter.Item(); iter.Next())
        VeriNode::DeleteNodeArray(static_cast<Array *>(item->Value()));
    delete map;
}

} // namespace

// ---- Message ids ----

const char *VeriNode::GetMessageId(const char *format)
{
    if (!format) return nullptr;
    return VeriMessageCatalogue::Lookup(format);
}

// ---- Import-use counts ----

void VeriNode::CountImportUse(VeriIdDef *id, int again)
{
    if (!id) return;
    MapItem *item = import_use_table ? import_use_table->GetItem(id) : nullptr;
    if (!again) {
        if (item) return;
        if (!import_use_table) import_use_table = new Map(POINTER_HASH, 2);
        import_use_table->Insert(id, reinterpret_cast<void *>(static_cast<uintptr_t>(1)));
        return;
    }
    if (!item) return;
    uintptr_t count = reinterpret_cast<uintptr_t>(item->Value()) + 1;
    import_use_table->Insert(id, reinterpret_cast<void *>(count), 1);
}

unsigned VeriNode::GetImportUseCount(const VeriIdDef *id)
{
    if (!id || !import_use_table) return 0;
    return static_cast<unsigned>(reinterpret_cast<uintptr_t>(import_use_table->GetValue(id)));
}

void VeriNode::ResetImportUseCounts()
{
    delete import_use_table;
    import_use_table = nullptr;
}

// ---- Elaboration flags and the global clocking record ----

void VeriNode::SetStaticElabMode()
{
    _static_elab_mode = 1;
    _rtl_elab_mode = 0;
}

void VeriNode::SetRtlElabMode()
{
    _rtl_elab_mode = 1;
    _static_elab_mode = 0;
}

VeriDelayOrEventControl *VeriNode::GetGlobalClockingEvent()
{
    return global_clocking ? global_clocking->event_control : nullptr;
}

void VeriNode::SetGlobalClockingEvent(VeriDelayOrEventControl *event_control)
{
    if (!global_clocking) {
        if (!event_control) return;
        global_clocking = new GlobalClockingRecord;
    }
    global_clocking->event_control = event_control;
    if (!global_clocking->event_control && !global_clocking->net) {
        delete global_clocking;
        global_clocking = nullptr;
    }
}

// ---- Deletion ----

namespace {

// Nodes waiting for deletion while an outer deletion runs, and the deletions under way.
Array *pending_deletions = nullptr;
unsigned deleting = 0;

} // namespace

void VeriNode::DeleteNode(VeriNode *node, unsigned wait)
{
    if (!node) return;
    if (deleting && (wait || !StackHasRoom())) {
        if (!pending_deletions) pending_deletions = new Array(16);
        node->DetachBeforePostponedDeletion();
        pending_deletions->InsertLast(node);
        return;
    }
    deleting++;
    delete node;
    if (deleting > 1) {
        deleting--;
        return;
    }
    unsigned most = 0;
    while (pending_deletions && pending_deletions->Size()) {
        if (pending_deletions->Size() > most) most = pending_deletions->Size();
        delete static_cast<VeriNode *>(pending_deletions->RemoveLast());
    }
    // The list stays for the next deletion (nearly every node with children makes one),
    // unless a deep tree made it large.
    if (most > 1024) {
        delete pending_deletions;
        pending_deletions = nullptr;
    }
    deleting--;
}

void VeriNode::DeleteNodeArray(Array *nodes)
{
    if (!nodes) return;
    for (unsigned i = 0; i < nodes->Size(); i++) DeleteNode(static_cast<VeriNode *>(nodes->At(i)));
    delete nodes;
}

// ---- Construction and destruction ----

// The attribute flag lives in the location's word: a node costs no more for it.
static_assert(sizeof(VeriTreeNode) == 2 * sizeof(void *) && sizeof(void *) == sizeof(LineFileWord));

VeriTreeNode::VeriTreeNode(LineFileWord linefile) : _linefile(linefile)
{
    if (!_linefile) {
        _linefile = veri_yacc::GetCurrentLinefile();
    } else if (veri_yacc::IsInMacroExpansion()) {
        _linefile = LineFile::FileOnly(_linefile);
    }
}

VeriTreeNode::VeriTreeNode(VeriTreeNode *from, int copy_linefile)
    : _linefile(copy_linefile && from ? from->_linefile : veri_yacc::GetCurrentLinefile())
{
    if (!from) return;
    AddComments(from->TakeComments(), 0);
    AddAttributeInstances(from->TakeAttributes(), 0);
}

VeriTreeNode::~VeriTreeNode()
{
    if (Array *attributes = ArrayOf(attribute_map, MayHaveAttributes(), this)) {
        DeleteNodeArray(attributes);
        DRAVIK_ASSERT(attribute_map);
        if (attribute_map) {
            attribute_map->Remove(this);
            if (!attribute_map->Size()) ClearAttributeMap();
        }
    }
    DeleteNodeArray(TakeComments());
}

// ---- Root bodies of the families implemented per class elsewhere ----

void VeriTreeNode::Accept(VeriVisitor &visitor) { visitor.VisitTreeNode(*this); }

void VeriTreeNode::Save(SaveRestore &) const {}

unsigned VeriTreeNode::IsProtected() const
{
    return GetQualifier(449) || LineFile::IsFileOnly(Linefile()) ? 1 : 0;
}

unsigned VeriTreeNode::GetLineNumber(const VeriTreeNode *node)
{
    return node ? LineFile::LineNumber(node->Linefile()) : 0;
}

// ---- Signatures ----

namespace {

template <unsigned (VeriAttributeInstance::*SIG)() const>
unsigned MixAttributes(unsigned h, const Array *attributes)
{
    if (!attributes) return h;
    for (unsigned i = 0; i < attributes->Size(); i++) {
        const VeriAttributeInstance *instance = static_cast<VeriAttributeInstance *>(attributes->At(i));
        if (!instance || instance->IsInternalOnly()) continue;
        h = h * 33 + (instance->*SIG)();
    }
    return h;
}

} // namespace

unsigned VeriTreeNode::CalculateSignature() const
{
    return MixAttributes<&VeriAttributeInstance::CalculateSignature>(GetClassId(), GetAttributes());
}

unsigned VeriTreeNode::CalculateElabSignature() const
{
    return MixAttributes<&VeriAttributeInstance::CalculateElabSignature>(GetClassId(), GetAttributes());
}

// ---- Messages ----

// The four emitters differ only in the type they raise.
#define VERI_NODE_EMITTER(method, type)                                                   \
    MessageType VeriTreeNode::method(const char *format, ...) const                       \
    {                                                                                     \
        va_list args;                                                                     \
        va_start(args, format);                                                           \
        MessageType result =                                                              \
            MessagePrinter::EmitV(type, GetMessageId(format), _linefile, format, args);   \
        va_end(args);                                                                     \
        return result;                                                                    \
    }

VERI_NODE_EMITTER(Error, MESSAGE_ERROR)
VERI_NODE_EMITTER(Warning, MESSAGE_WARNING)
VERI_NODE_EMITTER(Info, MESSAGE_INFO)
VERI_NODE_EMITTER(Comment, MESSAGE_COMMENT)
#undef VERI_NODE_EMITTER

void VeriTreeNode::ReportSyntaxError(const VeriTreeNode *node, const char *text)
{
    if (node) {
        node->Error("syntax error near '%s'", text ? text : "");
        return;
    }
    MessagePrinter::Emit(MESSAGE_ERROR, GetMessageId("syntax error near '%s'"), 0, "syntax error near '%s'",
                         text ? text : "");
}

// ---- Attributes ----

void VeriTreeNode::AddAttribute(const char *name, VeriExpression *value, int into_existing_instance,
                                int overwrite)
{
    if (!name) {
        delete value;
        return;
    }
    if (!value) value = new VeriIntVal(1);

    VeriAttributeInstance *newest = nullptr;
    if (Array *attributes = GetAttributes()) {
        for (unsigned i = attributes->Size(); i-- > 0;) {
            VeriAttributeInstance *instance = static_cast<VeriAttributeInstance *>(attributes->At(i));
            if (!instance) continue;
            if (!newest) newest = instance;
            if (!overwrite) break;
            if (instance->SetSpecValue(name, value)) return;
        }
    }
    if (into_existing_instance && newest) {
        newest->AddSpec(new VeriAttributeSpec(new VeriIdRef(Strings::dup(name)), value));
        return;
    }
    Array *instances = new Array(1);
    instances->InsertLast(new VeriAttributeInstance(name, value));
    AddAttributeInstances(instances, overwrite);
}

namespace {

// The newest spec of that name among the instances, newest instance first.
VeriAttributeSpec *NewestSpecOf(const Array *instances, const char *name)
{
    for (unsigned k = instances->Size(); k-- > 0;) {
        const VeriAttributeInstance *instance = static_cast<VeriAttributeInstance *>(instances->At(k));
        if (!instance) continue;
        if (VeriAttributeSpec *spec = instance->GetSpec(name)) return spec;
    }
    return nullptr;
}

// Deletes every spec of that name from the instances, newest first; instances left empty
// go. Answers the number of instances that lost a spec.
unsigned DeleteSpecsFrom(Array *instances, const char *name)
{
    unsigned count = 0;
    for (unsigned k = instances->Size(); k-- > 0;) {
        VeriAttributeInstance *instance = static_cast<VeriAttributeInstance *>(instances->At(k));
        if (!instance || !instance->RemoveSpecs(name)) continue;
        count++;
        if (!instance->NumSpecs()) {
            instances->Remove(k);
            delete instance;
        }
    }
    return count;
}

} // namespace

void VeriTreeNode::AddAttributeInstances(Array *instances, int replace)
{
    if (!instances) return;
    Array *existing = AttachOrExisting(attribute_map, this, instances);
    _may_have_attributes = 1;
    if (!existing) return;

    for (unsigned j = 0; j < instances->Size(); j++) {
        VeriAttributeInstance *instance = static_cast<VeriAttributeInstance *>(instances->At(j));
        if (!instance || (!replace && instance->Linefile())) continue;
        // Walk a snapshot of the specs, newest first: the walk deletes specs.
        Array specs(instance->NumSpecs());
        MapIterator iter;
        for (iter.First(instance->GetSpecs()); MapItem *item = iter.Item(); iter.Next())
            specs.InsertLast(item->Value());
        for (unsigned s = specs.Size(); s-- > 0;) {
            VeriAttributeSpec *spec = static_cast<VeriAttributeSpec *>(specs.At(s));
            const char *name = spec->Name();
            VeriAttributeSpec *old_spec = name ? NewestSpecOf(existing, name) : nullptr;
            if (!old_spec) continue;
            if (replace) {
                DeleteSpecsFrom(existing, name);
                continue;
            }
            VeriAttributeInstance *old_instance = old_spec->GetOwner();
            if (!old_instance || old_instance->Linefile()) continue;
            delete old_spec->SetValue(spec->TakeValue());
            instance->RemoveSpec(spec);
            if (!instance->NumSpecs()) {
                delete instance;
                instances->Insert(j, nullptr);
                break;
            }
        }
    }
    existing->Append(instances);
    delete instances;
}

VeriExpression *VeriTreeNode::GetAttribute(const char *name) const
{
    Array *attributes = GetAttributes();
    if (!name || !attributes) return nullptr;
    VeriAttributeSpec *spec = NewestSpecOf(attributes, name);
    return spec ? spec->GetValue() : nullptr;
}

Array *VeriTreeNode::GetAttributes() const { return ArrayOf(attribute_map, MayHaveAttributes(), this); }

unsigned VeriTreeNode::RemoveAttribute(const char *name)
{
    Array *attributes = GetAttributes();
    if (!name || !attributes) return 0;
    return DeleteSpecsFrom(attributes, name);
}

Array *VeriTreeNode::TakeAttributes()
{
    Array *attributes = TakeEntry(attribute_map, MayHaveAttributes(), this);
    _may_have_attributes = 0;
    if (!attribute_map && attributes) _attribute_flags_complete = 1;
    return attributes;
}

namespace {

// The standard attributes desc, units, op and multiplicity take strings; op and
// multiplicity one of a few words.
void CheckStandardAttribute(const VeriTreeNode &at, const char *name, const VeriExpression *value)
{
    const unsigned op = Strings::equal(name, "op");
    const unsigned multiplicity = Strings::equal(name, "multiplicity");
    if (!op && !multiplicity && !Strings::equal(name, "desc") && !Strings::equal(name, "units")) return;
    unsigned string = 0;
    if (value) {
        VeriTypeInfo *type = const_cast<VeriExpression *>(value)->CheckType(nullptr, TC_EXPRESSION);
        string = !type || type->IsTypeType() || type->IsTypeless() || type->IsString() || type->IsArrayFlag29();
        delete type;
    }
    if (!string) at.Warning("standard attribute '%s' must be assigned a string", name);
    if (!value || !value->IsStringLiteral() || (!op && !multiplicity)) return;
    char *text = value->ToString();
    const char *word = text ? VeriNode::StripQuotes(text) : "";
    if (op && !Strings::equal(word, "yes") && !Strings::equal(word, "no"))
        at.Warning("illegal value for attribute '%s'; expected %s", name, "either \"yes\" or \"no\" ");
    if (multiplicity && !Strings::equal(word, "multiply") && !Strings::equal(word, "divide") && !Strings::equal(word, "none"))
        at.Warning("illegal value for attribute '%s'; expected %s", name, "\"multiply\", \"divide\" or \"none\" ");
    Strings::free(text);
}

} // namespace

void VeriTreeNode::ResolveAttributeValues(VeriScope *scope)
{
    Array *attributes = GetAttributes();
    if (!attributes || !scope) return;
    for (unsigned i = 0; i < attributes->Size(); i++) {
        VeriAttributeInstance *instance = static_cast<VeriAttributeInstance *>(attributes->At(i));
        if (!instance || !instance->GetSpecs()) continue;
        MapIterator iter;
        for (iter.First(instance->GetSpecs()); MapItem *item = iter.Item(); iter.Next()) {
            const VeriAttributeSpec *attribute = static_cast<VeriAttributeSpec *>(item->Value());
            if (!attribute) continue;
            const char *name = attribute->Name();
            VeriExpression *value = attribute->GetValue();
            // Internal attributes resolve in their own context; the others as constants.
            if (value) value->Resolve(scope, name && name[0] == ' ' ? 65 : 9);
            CheckStandardAttribute(*this, name, value);
        }
    }
}

unsigned VeriTreeNode::AttributesContain(const char *name, const Array *instances)
{
    if (!name || !instances) return 0;
    return NewestSpecOf(instances, name) ? 1 : 0;
}

Map *VeriTreeNode::GetAttributeMap() { return attribute_map; }

void VeriTreeNode::SetAttributeMap(Map *map)
{
    attribute_map = map;
    _attribute_flags_complete = map ? 0 : 1;
}

void VeriTreeNode::ClearAttributeMap()
{
    DeleteMapOfNodeArrays(attribute_map);
    _attribute_flags_complete = 1;
}

// ---- Comments ----

namespace {

// The reader's order of a comment, 0 for none (an empty slot, a comment made elsewhere).
unsigned ReadOrder(const void *comment)
{
    return comment ? static_cast<const VeriCommentNode *>(comment)->GetSequence() : 0;
}

// Whether every comment of the array was read by the reader.
unsigned AllRead(const Array *comments)
{
    for (unsigned i = 0; i < comments->Size(); i++)
        if (!ReadOrder(comments->At(i))) return 0;
    return 1;
}

} // namespace

void VeriTreeNode::AddComments(Array *comments, int at_front)
{
    if (!comments) return;
    Array *existing = AttachOrExisting(comment_map, this, comments);
    if (!existing) {
        comment_filter.Note(comment_map, this);
        return;
    }
    if (!AllRead(existing) || !AllRead(comments)) {
        if (at_front) existing->Prepend(comments);
        else existing->Append(comments);
        delete comments;
        return;
    }
    // Comments the reader read stay in the order it read them, wherever each came from: each
    // goes before the first one read after it.
    for (unsigned i = 0, at = 0; i < comments->Size(); i++) {
        const unsigned order = ReadOrder(comments->At(i));
        while (at < existing->Size() && ReadOrder(existing->At(at)) < order) at++;
        if (at < existing->Size()) existing->InsertBefore(at, comments->At(i));
        else existing->InsertLast(comments->At(i));
        at++;
    }
    delete comments;
}

Array *VeriTreeNode::GetComments() const { return ArrayOf(comment_map, comment_filter.MayHold(this), this); }

Array *VeriTreeNode::TakeComments()
{
    if (!comment_map) return nullptr;
    Array *comments = TakeEntry(comment_map, comment_filter.MayHold(this), this);
    if (!comment_map) comment_filter.Reset();
    return comments;
}

Map *VeriTreeNode::GetCommentMap() { return comment_map; }

void VeriTreeNode::SetCommentMap(Map *map)
{
    comment_map = map;
    comment_filter.complete = map ? 0 : 1;
}

void VeriTreeNode::ClearCommentMap()
{
    DeleteMapOfNodeArrays(comment_map);
    comment_filter.Reset();
}

// ---- VeriCommentNode ----

VeriCommentNode::VeriCommentNode(LineFileWord linefile) : VeriTreeNode(linefile), _comment_string(nullptr) {}

VeriCommentNode::~VeriCommentNode() { Strings::free(_comment_string); }

void VeriCommentNode::Accept(VeriVisitor &visitor) { visitor.VisitCommentNode(*this); }

void VeriCommentNode::Save(SaveRestore &) const {}

void VeriCommentNode::AppendCommentString(const char *text)
{
    if (!text) return;
    if (!*text && _comment_string) return;  // nothing to join
    if (!_comment_string) {
        _comment_string = Strings::dup(text);
        return;
    }
    char *joined = Strings::concat(_comment_string, text);
    Strings::free(_comment_string);
    _comment_string = joined;
}

unsigned VeriCommentNode::IsBlockComment() const
{
    return _comment_string && _comment_string[0] == '/' && _comment_string[1] == '*' ? 1 : 0;
}

unsigned VeriCommentNode::IsComplete() const
{
    if (!_comment_string) return 1;
    unsigned long n = Strings::len(_comment_string);
    if (n >= 2 && _comment_string[0] == '/' && _comment_string[1] == '/')
        return _comment_string[n - 1] == '\n' ? 1 : 0;
    if (IsBlockComment()) return _comment_string[n - 2] == '*' && _comment_string[n - 1] == '/' ? 1 : 0;
    return 0;
}

// ---- Compiler directives ----

VeriCompilerDirective::VeriCompilerDirective(const char *name, LineFileWord linefile)
    : VeriTreeNode(linefile), _name(Strings::dup(name))
{
    DRAVIK_ASSERT(_name);
    if (!_name) _name = Strings::dup("");
}

VeriCompilerDirective::~VeriCompilerDirective() { Strings::free(_name); }

namespace {

// The directives that survive a partial reset of the reader's table of directives.
Set *optional_directives = nullptr;

} // namespace

unsigned VeriCompilerDirective::IsOptionalDirective(const char *name)
{
    if (!optional_directives) {
        optional_directives = new Set(STRING_HASH, 2);
        for (const char *optional : {"default_decay_time", "default_trireg_strength", "delay_mode_distributed",
                                     "delay_mode_path", "delay_mode_unit", "delay_mode_zero"})
            optional_directives->Insert(optional);
    }
    DRAVIK_ASSERT(optional_directives);
    return name && optional_directives->Get(name) ? 1 : 0;
}


VeriCompilerDirective *VeriCompilerDirective::Copy(VeriMapForCopy &) const
{
    return new VeriCompilerDirective(_name, _linefile);
}

void VeriCompilerDirective::SetExprValue(VeriExpression *value) { delete value; }

VeriCompilerDirectiveUnsigned::VeriCompilerDirectiveUnsigned(const char *name, unsigned value, unsigned is_token,
                                                             LineFileWord linefile)
    : VeriCompilerDirective(name, linefile), _value(value), _is_token(is_token ? 1 : 0)
{
}

VeriCompilerDirective *VeriCompilerDirectiveUnsigned::Copy(VeriMapForCopy &) const
{
    return new VeriCompilerDirectiveUnsigned(_name, _value, _is_token, _linefile);
}

VeriCompilerDirectiveDouble::VeriCompilerDirectiveDouble(const char *name, double value, LineFileWord linefile)
    : VeriCompilerDirective(name, linefile), _value(value)
{
}

VeriCompilerDirective *VeriCompilerDirectiveDouble::Copy(VeriMapForCopy &) const
{
    return new VeriCompilerDirectiveDouble(_name, _value, _linefile);
}

VeriCompilerDirectiveString::VeriCompilerDirectiveString(const char *name, const char *value, LineFileWord linefile)
    : VeriCompilerDirective(name, linefile), _value(Strings::dup(value))
{
    DRAVIK_ASSERT(_value);
    if (!_value) _value = Strings::dup("");
}

VeriCompilerDirectiveString::~VeriCompilerDirectiveString() { Strings::free(_value); }

VeriCompilerDirective *VeriCompilerDirectiveString::Copy(VeriMapForCopy &) const
{
    return new VeriCompilerDirectiveString(_name, _value, _linefile);
}

const char *VeriCompilerDirectiveString::SetStringValue(const char *value)
{
    if (!value) return _value;   // the value is never null
    char *copy = Strings::dup(value);
    Strings::free(_value);
    _value = copy;
    return _value;
}

VeriCompilerDirectiveExpr::VeriCompilerDirectiveExpr(const char *name, VeriExpression *value, LineFileWord linefile)
    : VeriCompilerDirective(name, linefile), _value(value)
{
    DRAVIK_ASSERT(_value);
}

VeriCompilerDirectiveExpr::~VeriCompilerDirectiveExpr() { delete _value; }

unsigned VeriCompilerDirectiveExpr::ReplaceChildTreeNode(VeriTreeNode *old_node, VeriTreeNode *new_node,
                                                         unsigned delete_old)
{
    if (!old_node || old_node != _value) return 0;
    if (delete_old) delete _value;
    _value = static_cast<VeriExpression *>(new_node);
    return 1;
}

VeriCompilerDirective *VeriCompilerDirectiveExpr::Copy(VeriMapForCopy &id_map) const
{
    VeriExpression *value = _value ? _value->CopyExpr(id_map) : nullptr;
    if (!value) return nullptr;
    return new VeriCompilerDirectiveExpr(_name, value, _linefile);
}

void VeriCompilerDirectiveExpr::SetExprValue(VeriExpression *value)
{
    if (!value || value == _value) return;   // the value is never null
    delete _value;
    _value = value;
}
