// Verilog construction of the hierarchy tree beside instances: instance-array nodes, the
// nodes of packages and of implicitly instantiated nested units, the parameter values of a
// node, and the node lines that show a tree.

#include "VeriHierTreeNode.h"

#include <cstdint>

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriConstraint.h"
#include "VeriTokens.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "hier_tree.h"

unsigned hier_tree::_tree_only = 0;
void (*hier_tree::_creation_listener)() = nullptr;

// ---- Array nodes ----

VeriForGenOrArrayInstNode::VeriForGenOrArrayInstNode(VeriModule *unit, const VeriIdDef *inst, const VeriModuleItem *instantiation)
    : _unit(unit), _instance_id(inst), _instantiation(instantiation)
{
    _target_item = new VeriTargetItem(unit);
}

VeriForGenOrArrayInstNode::VeriForGenOrArrayInstNode(const VeriForGenOrArrayInstNode &other)
    : HierTreeNode(other), _unit(other._unit), _instance_id(other._instance_id), _instantiation(other._instantiation),
      _actuals(VeriInstanceHierTreeNode::CopyActuals(other._actuals))
{
}

VeriForGenOrArrayInstNode::~VeriForGenOrArrayInstNode() { elab_util::DeleteInstanceParameterValues(_actuals); }

void VeriForGenOrArrayInstNode::SetActuals(Map *actuals)
{
    if (actuals == _actuals) return;
    elab_util::DeleteInstanceParameterValues(_actuals);
    _actuals = actuals;
}

const char *VeriForGenOrArrayInstNode::Name() const { return _instance_id ? _instance_id->Name() : nullptr; }

HierTreeNode *VeriForGenOrArrayInstNode::GetOutermostArrayInstNode() const
{
    HierTreeNode *at = GetParent();
    while (at && at->IsArrayInstanceNode()) at = at->GetParent();
    return at;
}

// ---- Packages and nested units ----

void VeriInstanceHierTreeNode::CreatePackageNodes(Array *pending)
{
    const VeriScope *scope = _unit ? _unit->LocalScope() : nullptr;
    const Set *used = scope ? scope->GetDependsOn() : nullptr;
    Map *tops = hier_tree::GetTopNodes();
    if (!used || !tops) return;
    SetIterator iter;
    for (iter.First(used); SetItem *item = iter.Item(); iter.Next()) {
        const VeriScope *other = static_cast<const VeriScope *>(item->Key());
        const VeriIdDef *owner = other ? other->GetContainingModule() : nullptr;
        VeriModule *package = owner ? owner->GetModule() : nullptr;
        if (!package || !package->IsPackage() || package == _unit) continue;
        // The built-in std package that every SystemVerilog scope imports is not the design's.
        const VeriLibrary *library = package->GetLibrary();
        if (Strings::equal(package->Name(), "std") && library && Strings::equal(library->GetName(), "std")) continue;
        // One node per package, among the top nodes.
        unsigned known = 0;
        MapIterator top;
        for (top.First(tops); MapItem *entry = top.Item(); top.Next()) {
            const HierTreeNode *node = static_cast<const HierTreeNode *>(entry->Value());
            if (node && node->AsVeriInstance() && node->AsVeriInstance()->GetUnit() == package) known = 1;
        }
        if (known) continue;
        VeriInstanceHierTreeNode *node = CreateUnitTreeNodes(package, nullptr);
        tops->Insert(Strings::dup(package->Name() ? package->Name() : ""), node, 0, 1);
        pending->InsertLast(node);
    }
}

unsigned VeriInstanceHierTreeNode::CreateImplicitInstanceNodes(Array *pending)
{
    const Array *items = _unit ? _unit->GetItems() : nullptr;
    const unsigned all_kinds =
        RuntimeVariables::GetInt("veri_implicitly_instantiate_uninstantiated_nested_interface_checkers_with_no_ports");
    for (unsigned i = 0; items && i < items->Size(); i++) {
        VeriModuleItem *item = static_cast<VeriModuleItem *>(items->At(i));
        if (!item || !item->IsModule() || !item->LocalScope()) continue;
        VeriModule *nested = static_cast<VeriModule *>(item);
        const Array *ports = nested->GetPorts();
        if (ports && ports->Size()) continue;
        if (!all_kinds && (nested->IsChecker() || nested->IsInterface())) continue;
        if (nested->IsPackage()) continue;
        // Instantiated explicitly somewhere already: no implicit instance.
        if (hier_tree::HasExplicitUnitNode(nested)) continue;
        const unsigned depth = GetDepth() + 1;
        const int limit = RuntimeVariables::GetInt("veri_max_hierarchy_depth");
        if ((int)depth > limit) {
            nested->Error("stack overflow on recursion of '%s'; limit of %d was exceeded", nested->Name(), limit);
            return 0;
        }
        VeriInstanceHierTreeNode *child = new VeriInstanceHierTreeNode(nested, nullptr, nullptr, nullptr, 0);
        child->SetImplicitInstance();
        child->SetDepth(depth);
        child->SetInstantiator(this);
        child->SetNeedsExpansion();
        AddChild(nested->Name(), child);
        pending->InsertLast(child);
    }
    return 1;
}

// ---- Enum literals of a node ----

namespace {

unsigned Magnitude(int64_t width) { return (unsigned)(width < 0 ? -width : width); }

// The checks of one enum type's literals under the values in force.
void CheckEnum(const VeriDataType *type)
{
    const Array *literals = type->GetEnumIds();
    if (!literals || !literals->Size()) return;
    const VeriDataType *base = type->GetEnumBaseType();
    const unsigned token = base ? base->GetType() : (unsigned)VERI_INT;
    const unsigned is_signed = type->IsSignedExpr();
    int64_t width = -32;
    if (base) {
        VeriConstraint *constraint = base->EvaluateTypeInNewFrame(nullptr, nullptr, nullptr);
        if (!constraint) return;
        width = constraint->NumOfBits();
        delete constraint;
        if (is_signed) width = -width;
    }
    if (!width) return;
    const unsigned four_state = token == VERI_INTEGER || token == VERI_LOGIC || token == VERI_REG;
    Set images(STRING_HASH);
    VeriBaseValue *previous = nullptr;
    int64_t previous_number = INT64_MIN;
    unsigned previous_xz = 0;
    for (unsigned i = 0; i < literals->Size(); i++) {
        const VeriIdDef *literal = static_cast<const VeriIdDef *>(literals->At(i));
        if (!literal) continue;
        const VeriExpression *expression = literal->GetInitialValue();
        const unsigned implicit = !expression;
        const int64_t own = expression ? expression->SizeSign(nullptr, nullptr) : 0;
        const unsigned magnitude = Magnitude(own) > Magnitude(width) ? Magnitude(own) : Magnitude(width);
        VeriBaseValue *value = nullptr;
        if (implicit) {
            // The first literal without a value is 0, every later one the previous plus one.
            value = previous ? previous->Copy()->AddInteger(1) : new VeriInteger(0);
        } else {
            value = expression->StaticEvaluateSized(own < 0 ? -(int)magnitude : (int)magnitude, nullptr, nullptr, 0);
        }
        if (!value) continue;
        unsigned width_reported = 0;
        if (implicit) {
            if (previous_xz) literal->Error("cannot create implicit enum value for '%s' because previous value contains 'x' or 'z'", literal->Name());
            previous_xz = 0;
        } else {
            if (expression->IsConst() && !expression->IsUnsized() && !expression->IsStringLiteral() &&
                Magnitude(own) != Magnitude(width)) {
                literal->Error("enum literal '%s' width (%d) must match enum width (%d)", literal->Name(), (int)Magnitude(own),
                               (int)Magnitude(width));
                width_reported = 1;
            }
            previous_xz = value->HasXZ() ? 1 : 0;
            if (previous_xz && !four_state) literal->Error("'x' or 'z' value in 2-state enum '%s' is not allowed", literal->Name());
        }
        const unsigned xz = value->HasXZ();
        unsigned out_of_range = 0;
        int64_t number = INT64_MIN;
        if (!xz) {
            number = value->Long();
            if (Magnitude(width) < 64) {
                const unsigned k = Magnitude(width) - (width < 0 ? 1 : 0);
                const int64_t high = ((int64_t)1 << k) - 1, low = -((int64_t)1 << k);
                out_of_range = number > high || number < low || (implicit && previous && number < previous_number);
            }
            if (out_of_range && !width_reported)
                literal->Error("enum member '%s' has a value that is outside the representable range of the enum", literal->Name());
        }
        // Values compare at the enum's width and signedness.
        value = value->Adjust(Magnitude(width), width < 0, 0, 0);
        if (!value) continue;
        previous_number = xz ? INT64_MIN : number;
        char *image = value->GetBinaryString();
        if (image && !out_of_range && !(xz && implicit)) {
            if (images.Insert(image)) image = nullptr;
            else literal->Error("duplicate member values in enum definition for enum literal '%s'", literal->Name());
        }
        Strings::free(image);
        delete previous;
        previous = value;
    }
    delete previous;
    SetIterator iter;
    for (iter.First(&images); SetItem *item = iter.Item(); iter.Next()) Strings::free(static_cast<char *>(item->Key()));
}

} // namespace

void VeriInstanceHierTreeNode::CheckEnumLiteralValues() const
{
    const VeriScope *scope = _unit ? _unit->LocalScope() : nullptr;
    if (!scope) return;
    Set types(POINTER_HASH);
    MapIterator ids;
    for (ids.First(scope->GetDeclarations()); MapItem *item = ids.Item(); ids.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Value());
        if (!id || !id->IsEnumLiteral()) continue;
        const VeriDataType *type = id->GetEffectiveDataType();
        if (type && type->IsEnum() && types.Insert(type)) CheckEnum(type);
    }
}

// ---- Values of a node ----

char *VeriInstanceHierTreeNode::CreateParameterImage() const
{
    const Array *params = _unit ? _unit->GetParameters() : nullptr;
    if (!params || !params->Size()) return nullptr;
    void *saved = elab_util::InstallParameterValues(_unit, _actuals);
    char *text = nullptr;
    for (unsigned i = 0; i < params->Size(); i++) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(params->At(i));
        if (!id || !id->Name() || id->IsTypeParam()) continue;
        const VeriBaseValue *value = VeriParamValueTable::GetValue(id);
        char *image = value ? value->CreateSourceImage(nullptr, 0) : nullptr;
        char *entry = Strings::concat(id->Name(), "=", image ? image : "?");
        Strings::free(image);
        char *joined = text ? Strings::concat(text, " ", entry) : Strings::dup(entry);
        Strings::free(text);
        Strings::free(entry);
        text = joined;
    }
    elab_util::RestoreParameterValues(saved);
    return text;
}

// ---- Node lines ----

namespace {

const char *KindOf(const HierTreeNode *node)
{
    if (node->IsPackageNode()) return "package";
    if (node->IsArrayInstanceNode()) return "array";
    if (node->IsUnresolved()) return "unknown";
    if (node->IsBlackBox()) return "placeholder";
    const VeriInstanceHierTreeNode *inst = node->AsVeriInstance();
    if (inst && inst->IsTop()) return "top";
    if (inst) return "instance";
    return "generate";
}

const char *UnitOf(const HierTreeNode *node)
{
    const VeriModule *unit = node->AsVeriInstance() ? node->AsVeriInstance()->GetUnit()
                             : node->IsArrayInstanceNode() ? static_cast<const VeriForGenOrArrayInstNode *>(node)->GetUnit()
                                                           : nullptr;
    if (unit) return unit->Name() ? unit->Name() : "-";
    if (node->IsUnresolved() && node->Name() && *node->Name()) return node->Name();
    return "-";
}

struct Entry {
    char *path;
    const HierTreeNode *node;
};

} // namespace

void hier_tree::CreateNodeLines(void (*emit)(const char *line, void *data), void *data)
{
    if (!emit || !_top_nodes) return;
    Map first_paths(POINTER_HASH);  // node -> path of its first entry
    Array pending(16);               // Entry*, depth first
    {
        Array tops(8);
        MapIterator iter;
        for (iter.First(_top_nodes); MapItem *item = iter.Item(); iter.Next()) {
            Entry *entry = new Entry{Strings::dup(static_cast<const char *>(item->Key())), static_cast<HierTreeNode *>(item->Value())};
            tops.InsertLast(entry);
        }
        for (unsigned i = tops.Size(); i-- > 0;) pending.InsertLast(tops.At(i));
    }
    while (pending.Size()) {
        Entry *entry = static_cast<Entry *>(pending.RemoveLast());
        const HierTreeNode *node = entry->node;
        if (!node) {
            Strings::free(entry->path);
            delete entry;
            continue;
        }
        const VeriInstanceHierTreeNode *inst = node->AsVeriInstance();
        char *line = Strings::concat("node ", entry->path, " ", KindOf(node), " ", UnitOf(node), " ",
                                     inst && inst->GetSignature() ? inst->GetSignature() : "-");
        const char *first = static_cast<const char *>(first_paths.GetValue(node));
        if (first) {
            char *longer = Strings::concat(line, " shared=", first);
            Strings::free(line);
            line = longer;
        }
        if (char *params = inst ? inst->CreateParameterImage() : nullptr) {
            char *longer = Strings::concat(line, " params: ", params);
            Strings::free(line);
            Strings::free(params);
            line = longer;
        }
        emit(line, data);
        Strings::free(line);
        if (first) {
            Strings::free(entry->path);
            delete entry;
            continue;
        }
        // Only a shared node (no parent, uses counted) is met again: only its path is kept.
        if (!node->GetParent() && hier_tree::GetRefCount(node)) first_paths.Insert(node, Strings::dup(entry->path));
        // Children in reverse, so that they come out in map order; elements of an array
        // append their index.
        const unsigned array = node->IsArrayInstanceNode();
        MapIterator iter;
        for (iter.Last(node->GetChildren()); MapItem *item = iter.Item(); iter.Previous()) {
            const char *key = static_cast<const char *>(item->Key());
            char *path = array ? Strings::concat(entry->path, "[", key ? key : "", "]")
                               : Strings::concat(entry->path, ".", key ? key : "");
            pending.InsertLast(new Entry{path, static_cast<HierTreeNode *>(item->Value())});
        }
        Strings::free(entry->path);
        delete entry;
    }
    MapIterator iter;
    for (iter.First(&first_paths); MapItem *item = iter.Item(); iter.Next()) Strings::free(static_cast<char *>(item->Value()));
}
