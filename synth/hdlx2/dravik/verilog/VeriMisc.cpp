// Attribute instances and their specs.
#include "VeriMisc.h"

#include "Map.h"
#include "Strings.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"

namespace {

// Signature of a spec: class id, name and value's signature of the given kind.
template <unsigned (VeriTreeNode::*SIG)() const>
unsigned SpecSignature(unsigned h, const char *name, const VeriExpression *value)
{
    for (const char *c = name; c && *c; c++) h = h * 33 + static_cast<unsigned char>(*c);
    if (value) h = h * 33 + (value->*SIG)();
    return h;
}

// Signature of an instance: class id and the signatures of its non-internal specs.
template <unsigned (VeriAttributeSpec::*SIG)() const>
unsigned InstanceSignature(unsigned h, const Map *specs)
{
    if (!specs) return h;
    MapIterator iter;
    for (iter.First(specs); MapItem *item = iter.Item(); iter.Next()) {
        const VeriAttributeSpec *spec = static_cast<VeriAttributeSpec *>(item->Value());
        if (spec && !spec->IsInternal()) h = h * 33 + (spec->*SIG)();
    }
    return h;
}

} // namespace

// ---- VeriAttributeSpec ----

VeriAttributeSpec::VeriAttributeSpec(VeriIdRef *name, VeriExpression *value)
    : _name(name), _value(value ? value : new VeriIntVal(1)), _owner(nullptr)
{
}

VeriAttributeSpec::~VeriAttributeSpec()
{
    delete _name;
    delete _value;
}

const char *VeriAttributeSpec::Name() const { return _name ? _name->GetName() : nullptr; }

VeriExpression *VeriAttributeSpec::SetValue(VeriExpression *value)
{
    VeriExpression *old = _value;
    _value = value;
    return old;
}

VeriExpression *VeriAttributeSpec::TakeValue() { return SetValue(nullptr); }

unsigned VeriAttributeSpec::IsInternal() const
{
    const char *name = Name();
    return name && name[0] == ' ' ? 1 : 0;
}

unsigned VeriAttributeSpec::CalculateSignature() const
{
    return SpecSignature<&VeriExpression::CalculateSignature>(GetClassId(), Name(), _value);
}

unsigned VeriAttributeSpec::CalculateElabSignature() const
{
    return SpecSignature<&VeriExpression::CalculateElabSignature>(GetClassId(), Name(), _value);
}

// ---- VeriAttributeInstance ----

VeriAttributeInstance::VeriAttributeInstance(const char *name, VeriExpression *value) : _specs(nullptr)
{
    if (!name) {
        delete value;
        return;
    }
    AddSpec(new VeriAttributeSpec(new VeriIdRef(Strings::dup(name)), value));
}

VeriAttributeInstance::VeriAttributeInstance(Map *specs) : _specs(specs)
{
    if (!_specs) return;
    MapIterator iter;
    for (iter.First(_specs); MapItem *item = iter.Item(); iter.Next())
        if (VeriAttributeSpec *spec = static_cast<VeriAttributeSpec *>(item->Value())) spec->SetOwner(this);
}

VeriAttributeInstance::~VeriAttributeInstance()
{
    if (!_specs) return;
    MapIterator iter;
    for (iter.First(_specs); MapItem *item = iter.Item(); iter.Next())
        delete static_cast<VeriAttributeSpec *>(item->Value());
    delete _specs;
}

VeriAttributeSpec *VeriAttributeInstance::GetAttributeSpec(const char *name) const
{
    if (!name || !_specs) return nullptr;
    MapIterator iter;
    for (iter.Last(_specs); MapItem *item = iter.Item(); iter.Previous())
        if (Strings::equal(static_cast<const char *>(item->Key()), name))
            return static_cast<VeriAttributeSpec *>(item->Value());
    return nullptr;
}

unsigned VeriAttributeInstance::SetAttributeValue(const char *name, VeriExpression *value)
{
    VeriAttributeSpec *spec = GetAttributeSpec(name);
    if (!spec) return 0;
    if (value) delete spec->SetValue(value);
    return 1;
}

void VeriAttributeInstance::AddSpec(VeriAttributeSpec *spec)
{
    if (!spec || !spec->Name()) {
        delete spec;
        return;
    }
    if (!_specs) _specs = new Map(STRING_HASH, 2);
    spec->SetOwner(this);
    _specs->Insert(spec->Name(), spec, 0, 1);
}

unsigned VeriAttributeInstance::DeleteSpecs(const char *name)
{
    if (!name || !_specs) return 0;
    unsigned count = 0;
    MapIterator iter;
    for (iter.First(_specs); MapItem *item = iter.Item(); iter.Next()) {
        if (!Strings::equal(static_cast<const char *>(item->Key()), name)) continue;
        VeriAttributeSpec *spec = static_cast<VeriAttributeSpec *>(item->Value());
        _specs->RemoveItem(item);
        delete spec;
        count++;
    }
    return count;
}

unsigned VeriAttributeInstance::DeleteSpec(VeriAttributeSpec *spec)
{
    if (!spec || !_specs) return 0;
    MapIterator iter;
    for (iter.First(_specs); MapItem *item = iter.Item(); iter.Next()) {
        if (item->Value() != spec) continue;
        _specs->RemoveItem(item);
        delete spec;
        return 1;
    }
    return 0;
}

unsigned VeriAttributeInstance::NumSpecs() const { return _specs ? _specs->Size() : 0; }

unsigned VeriAttributeInstance::IsInternal() const
{
    if (!NumSpecs()) return 0;
    MapIterator iter;
    for (iter.First(_specs); MapItem *item = iter.Item(); iter.Next()) {
        const VeriAttributeSpec *spec = static_cast<VeriAttributeSpec *>(item->Value());
        if (spec && !spec->IsInternal()) return 0;
    }
    return 1;
}

unsigned VeriAttributeInstance::CalculateSignature() const
{
    return InstanceSignature<&VeriAttributeSpec::CalculateSignature>(GetClassId(), _specs);
}

unsigned VeriAttributeInstance::CalculateElabSignature() const
{
    return InstanceSignature<&VeriAttributeSpec::CalculateElabSignature>(GetClassId(), _specs);
}
