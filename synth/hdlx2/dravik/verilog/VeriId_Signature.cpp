// Structural signatures of the identifier classes. A signature starts with the node's
// base body (class identifier and attributes) and the name; each class then mixes in its
// own fields with h = h * 33 + x. Variables and parameters guard against cycles through
// their initial values and types: an identifier reached again contributes 0.
#include "HashKinds.h"
#include "Map.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriScope.h"

// Reduces identifiers to unsigned hashes in two forms, a plain one and one for elaboration, which
// may mix different fields. Start seeds the hash, Mix and MixChild fold in numbers and child
// nodes, and classes derived from VeriVariable go on from its result. Two statics steer the
// elaborated form: while this counter is not 0, variables include their data type, and the map
// keeps the results of type identifiers. The order of the mixing steps is part of the result, so
// moving one changes the signatures.
int VeriNode::_in_hier_tree_signature = 0;
// Null means no caching. Entries are keyed by the identifier's address and are not renewed when
// its fields or the counter above change, so a map should serve only while both stay still.
Map *VeriNode::_type_id_signature_cache = nullptr;

namespace {

// Order counts: from 0, mixing 1 then 2 gives 35, while 2 then 1 gives 67. Mixing 0 still changes
// the hash, 5 becoming 165, and overflow wraps as unsigned arithmetic does.
unsigned Mix(unsigned h, unsigned x) { return h * 33u + x; }

unsigned MixChild(unsigned h, const VeriTreeNode *node, unsigned elab)
{
    // An absent child leaves the hash alone, so it differs from a child whose signature is 0: from
    // 5 the first gives 5, the second 165.
    if (!node) return h;
    return Mix(h, elab ? node->CalculateElabSignature() : node->CalculateSignature());
}

// Base body, then the name when there is one.
unsigned Start(const VeriIdDef &id, unsigned elab)
{
    // The qualified calls bypass virtual dispatch; a plain call would reach the class's own
    // override, which calls Start again without end.
    unsigned h = elab ? id.VeriTreeNode::CalculateElabSignature() : id.VeriTreeNode::CalculateSignature();
    if (id.Name()) h = Mix(h, HashString(id.Name()));
    return h;
}

} // namespace

// ---- Identifiers without fields of their own (let, modport, production, AMS ids) ----

unsigned VeriIdDef::CalculateSignature() const { return Start(*this, 0); }
unsigned VeriIdDef::CalculateElabSignature() const { return Start(*this, 1); }

// ---- Variables and the classes that share their recipe ----

unsigned VeriVariable::CalculateSignature() const
{
    if (HasRecursionGuard()) return 0;
    // The guard lives in the object, so a const method has to cast to set it. It must be cleared
    // before returning, or the next signature would be 0.
    const_cast<VeriVariable *>(this)->SetRecursionGuard();
    // A port of a sequence or property leaves out its type token and net kind.
    const unsigned in_sequence =
        IsPort() && _present_scope && _present_scope->GetContainingSequenceOrProperty() ? 1 : 0;
    unsigned h = Start(*this, 0);
    h = MixChild(h, _initial_value, 0);
    if (!in_sequence) h = Mix(h, GetType());
    // Three adjacent bits go in as one number: flags 0x1400 give 5.
    h = Mix(h, (_flags >> 10) & 7u);
    h = Mix(h, (_flags >> 13) & 1u);
    h = Mix(h, (_flags >> 25) & 1u);
    h = Mix(h, (_flags >> 26) & 1u);
    h = Mix(h, (_flags >> 27) & 1u);
    h = Mix(h, (_flags >> 29) & 1u);
    if (!in_sequence) h = Mix(h, GetNetKind());
    h = Mix(h, (_flags2 >> 17) & 1u);
    h = MixChild(h, _dimensions, 0);
    const_cast<VeriVariable *>(this)->ClearRecursionGuard();
    return h;
}

unsigned VeriVariable::CalculateElabSignature() const
{
    if (HasRecursionGuard()) return 0;
    const_cast<VeriVariable *>(this)->SetRecursionGuard();
    unsigned h = Start(*this, 1);
    h = MixChild(h, _initial_value, 1);
    // Type token, net kind and flag bits 25 to 27 stay out of the elaborated form, so variables
    // that differ only there hash alike.
    h = Mix(h, (_flags >> 10) & 7u);
    h = Mix(h, (_flags >> 13) & 1u);
    h = Mix(h, (_flags >> 29) & 1u);
    // The plain form leaves the data type out altogether; here it joins in while the counter is
    // not 0.
    if (_in_hier_tree_signature) h = MixChild(h, _data_type, 1);
    h = MixChild(h, _dimensions, 1);
    const_cast<VeriVariable *>(this)->ClearRecursionGuard();
    return h;
}

unsigned VeriTypeId::CalculateSignature() const
{
    // On a cycle the variable part is 0 but the flags are still mixed in: with just bit 0 set the
    // result runs 1, 33, 1089. Bit 1 of the flags is left out of both forms.
    unsigned h = VeriVariable::CalculateSignature();
    h = Mix(h, _type_flags & 1u);
    h = Mix(h, (_type_flags >> 2) & 1u);
    return Mix(h, (_type_flags >> 3) & 1u);
}

unsigned VeriTypeId::CalculateElabSignature() const
{
    if (_type_id_signature_cache) {
        const unsigned cached =
            static_cast<unsigned>(reinterpret_cast<unsigned long>(_type_id_signature_cache->GetValue(this)));
        // The map answers 0 for an identifier it does not hold, so a signature that really is 0 is
        // computed anew each time.
        if (cached) return cached;
    }
    unsigned h = VeriVariable::CalculateElabSignature();
    h = Mix(h, _type_flags & 1u);
    h = Mix(h, (_type_flags >> 2) & 1u);
    h = Mix(h, (_type_flags >> 3) & 1u);
    // The hash is stored as the pointer value itself, so there is nothing to free with the map.
    if (_type_id_signature_cache)
        _type_id_signature_cache->Insert(this, reinterpret_cast<void *>(static_cast<unsigned long>(h)));
    return h;
}

unsigned VeriClockingId::CalculateSignature() const
{
    return Mix(VeriVariable::CalculateSignature(), static_cast<unsigned>(_is_default));
}

unsigned VeriClockingId::CalculateElabSignature() const
{
    return Mix(VeriVariable::CalculateElabSignature(), static_cast<unsigned>(_is_default));
}

unsigned VeriFunctionId::CalculateSignature() const
{
    // The mask keeps the low thirty bits; a change in the top two does not show in the signature.
    return Mix(VeriVariable::CalculateSignature(), _function_flags & 0x3fffffffu);
}

unsigned VeriFunctionId::CalculateElabSignature() const
{
    return Mix(VeriVariable::CalculateElabSignature(), _function_flags & 0x3fffffffu);
}

unsigned VeriNamedPort::CalculateSignature() const { return MixChild(VeriVariable::CalculateSignature(), _port_expr, 0); }

unsigned VeriNamedPort::CalculateElabSignature() const
{
    return MixChild(VeriVariable::CalculateElabSignature(), _port_expr, 1);
}

// ---- Parameters ----

namespace {

// One recipe serves both forms. The fields come in as arguments because a free function cannot
// rely on access to the class's members.
template <class P> unsigned ParamSignature(const P &param, unsigned elab, const VeriRange *dimensions,
                                           const VeriExpression *initial_value, unsigned flags,
                                           const Array *value_ranges)
{
    if (param.HasRecursionGuard()) return 0;
    const_cast<P &>(param).SetRecursionGuard();
    unsigned h = Start(param, elab);
    h = MixChild(h, dimensions, elab);
    h = MixChild(h, initial_value, elab);
    h = Mix(h, param.GetKind());
    // Unlike a variable, a parameter mixes its type token into both forms, but its data type node
    // goes into neither.
    h = Mix(h, param.GetType());
    h = Mix(h, param.IsTypeParam());
    h = Mix(h, (flags >> 27) & 1u);
    // A null list adds nothing; otherwise the ranges count in their listed order.
    for (unsigned i = 0; value_ranges && i < value_ranges->Size(); i++)
        h = MixChild(h, static_cast<const VeriTreeNode *>(value_ranges->At(i)), elab);
    h = Mix(h, param.IsGenerateLoopIndexParam());
    const_cast<P &>(param).ClearRecursionGuard();
    return h;
}

} // namespace

unsigned VeriParamId::CalculateSignature() const
{
    return ParamSignature(*this, 0, _dimensions, _initial_value, _param_flags, _value_ranges);
}

unsigned VeriParamId::CalculateElabSignature() const
{
    return ParamSignature(*this, 1, _dimensions, _initial_value, _param_flags, _value_ranges);
}

// ---- Design units, tasks, blocks and the other region identifiers ----

unsigned VeriModuleId::CalculateSignature() const
{
    unsigned h = Start(*this, 0);
    // Each bit is a step of its own, lowest first: flags 6 mix 0, 1, 1. Higher bits do not count.
    for (unsigned bit = 0; bit < 3; bit++) h = Mix(h, (_unit_flags >> bit) & 1u);
    return h;
}

unsigned VeriModuleId::CalculateElabSignature() const
{
    unsigned h = Start(*this, 1);
    for (unsigned bit = 0; bit < 3; bit++) h = Mix(h, (_unit_flags >> bit) & 1u);
    return h;
}

unsigned VeriTaskId::CalculateSignature() const
{
    // Automatic, fork-join, virtual, pure virtual, local, protected.
    unsigned h = Start(*this, 0);
    for (unsigned bit = 0; bit < 6; bit++) h = Mix(h, (_task_flags >> bit) & 1u);
    return h;
}

unsigned VeriTaskId::CalculateElabSignature() const
{
    unsigned h = Start(*this, 1);
    for (unsigned bit = 0; bit < 6; bit++) h = Mix(h, (_task_flags >> bit) & 1u);
    return h;
}

unsigned VeriBlockId::CalculateSignature() const
{
    unsigned h = Mix(Start(*this, 0), HasGeneratedName());
    // A block without an original name skips this step rather than mixing a 0.
    return _original_name ? Mix(h, HashString(_original_name)) : h;
}

unsigned VeriBlockId::CalculateElabSignature() const
{
    unsigned h = Mix(Start(*this, 1), HasGeneratedName());
    return _original_name ? Mix(h, HashString(_original_name)) : h;
}

unsigned VeriOperatorId::CalculateSignature() const
{
    return Mix(Start(*this, 0), static_cast<unsigned>(_operator_token));
}

unsigned VeriOperatorId::CalculateElabSignature() const
{
    return Mix(Start(*this, 1), static_cast<unsigned>(_operator_token));
}

unsigned VeriGenVarId::CalculateSignature() const { return MixChild(Start(*this, 0), _initial_value, 0); }
unsigned VeriGenVarId::CalculateElabSignature() const { return MixChild(Start(*this, 1), _initial_value, 1); }

unsigned VeriCovgOptionId::CalculateSignature() const { return MixChild(Start(*this, 0), _type_or_value, 0); }
unsigned VeriCovgOptionId::CalculateElabSignature() const { return MixChild(Start(*this, 1), _type_or_value, 1); }

unsigned VeriPatternId::CalculateSignature() const
{
    return MixChild(MixChild(Start(*this, 0), _type_or_value, 0), _dimensions, 0);
}

unsigned VeriPatternId::CalculateElabSignature() const
{
    return MixChild(MixChild(Start(*this, 1), _type_or_value, 1), _dimensions, 1);
}

unsigned VeriInstId::CalculateSignature() const
{
    unsigned h = MixChild(Start(*this, 0), _dimensions, 0);
    // Connections count by position among those present; a null entry adds nothing, so a, null, b
    // hashes as a, b.
    for (unsigned i = 0; i < _port_connects.Size(); i++)
        h = MixChild(h, static_cast<const VeriTreeNode *>(_port_connects.At(i)), 0);
    return h;
}

unsigned VeriInstId::CalculateElabSignature() const
{
    unsigned h = MixChild(Start(*this, 1), _dimensions, 1);
    for (unsigned i = 0; i < _port_connects.Size(); i++)
        h = MixChild(h, static_cast<const VeriTreeNode *>(_port_connects.At(i)), 1);
    return h;
}

unsigned VeriPrototypeId::CalculateSignature() const
{
    // Flags 13 mix 5 from the low three bits, then 1 from bit 3.
    unsigned h = Mix(Start(*this, 0), _proto_flags & 7u);
    h = Mix(h, (_proto_flags >> 3) & 1u);
    return MixChild(h, _proto_node, 0);
}

unsigned VeriPrototypeId::CalculateElabSignature() const
{
    unsigned h = Mix(Start(*this, 1), _proto_flags & 7u);
    h = Mix(h, (_proto_flags >> 3) & 1u);
    // The prototype node goes in last, by its elaborated signature, and a null one leaves the
    // flags' result as it is.
    return MixChild(h, _proto_node, 1);
}
