// RTL elaboration of module instantiations: the parameter values of each instance are
// evaluated in the instantiating unit, the instantiated unit is elaborated with them into
// its cell (one per unit and parameter values), and an instance of that cell is made in the
// present netlist, its ports connected by position, by name, through '.name' and '.*'.
// Instance arrays make one instance per element. What is not built yet (instances of units
// that are not found or not modules, type parameter values) is refused, never left out
// silently.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Array.h"
#include "Cell.h"
#include "DesignObj.h"
#include "HierTreeConfig.h"
#include "HierTreeNode.h"
#include "HierTreeVhdl.h"
#include "Instance.h"
#include "Library.h"
#include "Map.h"
#include "Message.h"
#include "Net.h"
#include "Netlist.h"
#include "Port.h"
#include "PortRef.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriConfigurationInfo.h"
#include "VeriMisc.h"
#include "VeriConstraint.h"
#include "VeriCopy.h"
#include "VeriElab_Ram.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriVisitor.h"
#include "VeriTokens.h"
#include "VeriTreeNode.h"
#include "veri_file.h"
#include "VeriValue_Elab.h"
#include "hier_tree.h"

namespace {

void DeleteParameterValues(Map *values)
{
    if (!values) return;
    MapIterator iter;
    for (iter.First(values); MapItem *entry = iter.Item(); iter.Next()) {
        Strings::free(static_cast<char *>(const_cast<void *>(entry->Key())));
        delete static_cast<VeriExpression *>(const_cast<void *>(entry->Value()));
    }
    delete values;
}

// The parameter at a position of the parameter value list: the value parameters that are
// not local, in declaration order.
VeriIdDef *OverridableParameterAt(const VeriModule *unit, unsigned position)
{
    const Array *params = unit->GetParameters();
    for (unsigned i = 0; params && i < params->Size(); i++) {
        VeriIdDef *param = static_cast<VeriIdDef *>(params->At(i));
        if (!param || param->IsLocalParam()) continue;
        if (!position--) return param;
    }
    return nullptr;
}

// Whether every parameter value written on the name of a class (C#(8, .K(2))) is a literal:
// any other value names something of the instantiating unit, which the instantiated unit
// cannot read.
unsigned LiteralClassValues(const VeriExpression *name)
{
    if (name->AsDataType() && name->GetTypeName()) name = name->GetTypeName();
    for (const VeriExpression *level = name; level; level = level->IsScopeName() ? level->GetPrefix() : nullptr) {
        const Array *values = level->IsScopeName() ? static_cast<const VeriName *>(level)->GetParamValues() : nullptr;
        for (unsigned i = 0; values && i < values->Size(); i++) {
            const VeriExpression *value = static_cast<const VeriExpression *>(values->At(i));
            if (value && value->GetNamedFormal()) value = value->GetConnection() == value ? nullptr : value->GetConnection();
            if (value && !value->IsPortOpen() && !value->IsConst()) return 0;
        }
    }
    return 1;
}

// The parameter values of an instance (parameter name -> constant expression), evaluated in
// the instantiating unit: a literal keeps its text (veri_preserve_literals), any other value
// becomes the literal of its constant. Null without values; refused values are reported and
// left out.
Map *ParameterValues(const VeriTreeNode *at, const Array *entries, const VeriModule *unit, const char *inst_name)
{
    if (!entries || !entries->Size()) return nullptr;
    const char *keyword = VeriNode::PrintToken(unit->GetKeyword());
    // A unit whose parameters are all local takes none either, but each value is refused
    // for the parameter it names (or as one too many).
    const Array *params = unit->GetParameters();
    const Array *header = unit->GetParameterPortList();
    if ((!params || !params->Size()) && (!header || !header->Size())) {
        at->Error("%s does not expect any parameters", keyword);
        return nullptr;
    }
    Map *values = new Map(STRING_HASH);
    const unsigned preserve = RuntimeVariables::GetInt("veri_preserve_literals");
    // The constant of a value, evaluated against the type (null: self-determined), into values.
    auto insert_value = [values](const VeriIdDef *param, const VeriExpression *actual, VeriConstraint *type) {
        VeriBaseValue *value = actual->StaticEvaluateSized(0, nullptr, type, 1);
        VeriExpression *constant = value ? value->CreateExpression(actual) : nullptr;
        delete value;
        if (!constant) {
            actual->Error("value for parameter '%s' is not constant", param->Name());
            return;
        }
        constant->SetLinefile(actual->GetLinefile());
        values->Insert(Strings::dup(param->Name()), constant);
    };
    Array typed_patterns(2);  // parameter, pattern: evaluated once the other values are in
    for (unsigned i = 0; i < entries->Size(); i++) {
        const VeriExpression *entry = static_cast<const VeriExpression *>(entries->At(i));
        if (!entry) continue;
        const char *formal = entry->GetNamedFormal();
        const VeriExpression *actual = formal ? entry->GetConnection() : entry;
        VeriIdDef *param = nullptr;
        if (formal) {
            param = unit->GetParameter(formal);
            // A local parameter is found in the unit's scope.
            if (!param && unit->LocalScope()) param = unit->LocalScope()->FindLocal(formal);
            if (!param || !param->IsParam()) {
                entry->Error("%s '%s' does not have a parameter named %s", keyword, unit->Name(), formal);
                continue;
            }
            if (param->IsLocalParam()) {
                entry->Error("%s '%s' cannot be overwritten", "localparam", formal);
                continue;
            }
        } else {
            param = OverridableParameterAt(unit, i);
            if (!param) {
                entry->Error("too many parameters for %s instance '%s'", keyword, inst_name ? inst_name : "");
                break;
            }
        }
        if (!actual || actual->IsPortOpen() || values->GetItem(param->Name())) continue;
        if (const VeriExpression *class_actual = param->IsTypeParam() ? VeriParamBindings::ClassActual(actual) : nullptr) {
            // A class goes as its name (a type parameter of this unit as the class it stands
            // for): the unit reads its members through the parameter.
            if (!LiteralClassValues(class_actual)) {
                actual->Error("%s is not yet supported for synthesis",
                              "a class with parameter values other than literals as a type parameter value");
                continue;
            }
            VeriMapForCopy copies(POINTER_HASH, 2);
            VeriExpression *named = class_actual->CopyExpr(copies);
            named->SetLinefile(actual->GetLinefile());
            values->Insert(Strings::dup(param->Name()), named);
            continue;
        }
        if (param->IsTypeParam()) {
            // The type, evaluated here, goes to the unit as a data type that names nothing of
            // this unit. A typedef name with packed ranges written after it is an array of
            // that type (not a select).
            const VeriIdDef *named = actual->GetId() ? actual->GetId() : actual->GetReferencedId();
            const unsigned ranged = (actual->IsIndexedId() || actual->IsIndexedMemoryId()) && named &&
                                    named->IsTypeParam() && !named->IsParam();
            VeriDataType *written = ranged ? actual->ConvertToDataType(param, 0) : nullptr;
            if (ranged && !written) continue;
            const VeriExpression *typed = written                                         ? written
                                          : actual->IsIndexedId() || actual->IsIndexedMemoryId() ? nullptr
                                          : actual->IsDataType() || named                  ? actual
                                                                                           : nullptr;
            VeriConstraint *type = typed ? typed->EvaluateTypeInNewFrame(nullptr, nullptr, nullptr) : nullptr;
            // An unpacked array is no data type of its own (it would be declared packed).
            unsigned unpacked = 0;
            for (const VeriConstraint *t = type; t && !unpacked; t = t->GetElementConstraint())
                unpacked = t->IsArrayConstraint() && !t->IsPacked();
            VeriDataType *data_type = type && !unpacked ? type->CreateDataType(actual, 0) : nullptr;
            delete type;
            VeriExpression::DeleteChild(written);
            if (unpacked) {
                actual->Error("%s is not yet supported for synthesis", "a type parameter value with unpacked dimensions");
                continue;
            }
            if (!data_type) {
                actual->Error("%s is not yet supported for synthesis", "a type parameter value");
                continue;
            }
            data_type->SetLinefile(actual->GetLinefile());
            values->Insert(Strings::dup(param->Name()), data_type);
            continue;
        }
        if (preserve && actual->IsConst() && !actual->IsRealVal()) {
            VeriMapForCopy copies(POINTER_HASH, 2);
            VeriExpression *constant = actual->CopyExpr(copies);
            constant->SetLinefile(actual->GetLinefile());
            values->Insert(Strings::dup(param->Name()), constant);
            continue;
        }
        // A pattern is evaluated against the parameter's declared type (its elements and
        // members come from the type), so is a concatenation of an unpacked parameter's elements.
        const VeriRange *dims = param->GetDimensions();
        if (!elab_util::NeedsParameterType(actual, param)) {
            insert_value(param, actual, nullptr);
        } else if (dims && !dims->GetLeft() && !dims->GetRight()) {
            // A dynamic dimension takes its size from the pattern.
            VeriConstraint *type = param->CreateConstraintForValue(actual);
            insert_value(param, actual, type);
            delete type;
        } else {
            typed_patterns.InsertLast(param);
            typed_patterns.InsertLast(const_cast<VeriExpression *>(actual));
        }
    }
    // The declared type under the values the instance gives the other parameters, written
    // before or after (an array sized by one of them). The parameter's own default is of no
    // use here and need not fit that type: the values are installed quietly (the unit's own
    // elaboration reports the defaults it takes).
    for (unsigned i = 0; i + 1 < typed_patterns.Size(); i += 2) {
        VeriIdDef *param = static_cast<VeriIdDef *>(typed_patterns.At(i));
        if (values->GetItem(param->Name())) continue;
        MessagePrinter::BeginSuppression();
        void *saved = values->Size() ? elab_util::InstallParameterValues(unit, values) : nullptr;
        MessagePrinter::EndSuppression();
        VeriIdRef ref(param);
        ref.SetLinefile(param->GetLinefile());
        VeriConstraint *type = ref.EvaluateTypeInNewFrame(nullptr, nullptr, nullptr);
        elab_util::RestoreParameterValues(saved);
        insert_value(param, static_cast<const VeriExpression *>(typed_patterns.At(i + 1)), type);
        delete type;
    }
    return values;
}

// The port of that name on an element's own netlist: a bus, or a one-bit port.
void ElementPort(const Instance *instance, const char *name, PortBus **bus, Port **port)
{
    *bus = instance->View()->GetPortBus(name, 0);
    *port = *bus ? nullptr : instance->View()->GetPort(name, 0);
}

// Connects one port of every element of an instance array (one element: an instance) to
// its actual. An actual as wide as the port times the elements is cut into one slice per
// element, the first element taking the most significant one; any other actual goes to every
// element. An input is driven as an assignment of the actual to the port would drive it; an
// output drives the actual as an assignment of the port to it; an inout joins the actual's
// nets.
// The items of a positional pattern (replicated too) and their count with the repetition;
// null for any other actual.
const Array *PositionalItems(const VeriExpression *pattern, unsigned long long *count)
{
    const Array *items = pattern->IsAssignmentPattern() || pattern->IsMultiAssignmentPattern() ? pattern->GetExpressions()
                                                                                                : nullptr;
    if (!items || !items->Size()) return nullptr;
    for (unsigned i = 0; i < items->Size(); i++) {
        const VeriExpression *item = static_cast<const VeriExpression *>(items->At(i));
        if (!item || item->IsConcatItem()) return nullptr;
    }
    long long r = 1;
    if (pattern->IsMultiAssignmentPattern() &&
        (!pattern->GetRepeat() || !elab_util::ConstantInteger(pattern->GetRepeat(), &r) || r < 1 || r > 0x7fffffff))
        return nullptr;
    *count = (unsigned long long)r * items->Size();
    return items;
}

const VeriConstraint *UnpackedElement(const VeriConstraint *type)
{
    return type->IsArrayConstraint() && !type->IsPacked() ? type->GetElementConstraint() : nullptr;
}

// The unpacked array type of `count` elements of the array type's element, where a
// positional pattern has count items that fill width bits with such elements; null otherwise.
VeriConstraint *PositionalArrayType(const VeriExpression *pattern, const VeriConstraint *type, unsigned width)
{
    const VeriConstraint *element = UnpackedElement(type);
    unsigned long long count = 0;
    if (!element || !element->NumOfBits() || !PositionalItems(pattern, &count)) return nullptr;
    if (count * element->NumOfBits() != width) return nullptr;
    return new VeriArrayConstraint(new VeriRangeConstraint(0, (int)count - 1), element->CopyWithElements());
}

// The value of a positional pattern of plain expressions into width bits of an unpacked
// array of vectors whose element width the unit's parameters set: as many elements as items,
// each item brought to the element's width; null when the pattern is not one of those.
VeriValue *PositionalVectorItems(const VeriExpression *pattern, const VeriConstraint *type, unsigned width)
{
    const VeriConstraint *element = UnpackedElement(type);
    if (!element || element->IsRecordConstraint() || (element->IsArrayConstraint() && !element->IsPacked()))
        return nullptr;
    for (const VeriConstraint *e = element; e && e->IsArrayConstraint(); e = e->GetElementConstraint())
        if (e->GetElementConstraint() && e->GetElementConstraint()->IsRecordConstraint()) return nullptr;
    unsigned long long count = 0;
    const Array *items = PositionalItems(pattern, &count);
    if (!items || !count || width % count) return nullptr;
    for (unsigned i = 0; i < items->Size(); i++) {
        const VeriExpression *item = static_cast<const VeriExpression *>(items->At(i));
        if (item->IsAssignmentPattern() || item->IsMultiAssignmentPattern()) return nullptr;
    }
    const unsigned word = (unsigned)(width / count);
    VeriNonConstVal *result = new VeriNonConstVal(new Array(width));
    for (unsigned long long k = 0; k < count; k++) {
        const VeriExpression *item = static_cast<const VeriExpression *>(items->At((unsigned)(k % items->Size())));
        const unsigned own = item->ElaboratedSize(nullptr), n = own > word ? own : word;
        const int size = (int)(n > 0x7fffffffu ? 0x7fffffffu : n), context = item->IsSignedExpr() ? -size : size;
        VeriValue *value = elab_util::Fit(item->Evaluate(context, nullptr, nullptr, nullptr), context);
        VeriNonConstVal *nets = elab_util::Nets(value);
        if (!nets) {
            delete result;
            return nullptr;
        }
        nets->Resize(word);
        result = result->AppendValue(nets);
    }
    return result;
}

// Connects an output port of width bits straight to the nets of its actual, when the actual
// names a whole plain net of that width whose bits are distinct, in the instance's netlist,
// in no wired ring and not driven yet: a fresh net per bit joined to them would be merged
// into each of them once the rings are resolved. 0: nothing was connected.
unsigned ConnectOutputToNets(const VeriExpression *actual, Instance *instance, PortBus *bus, Port *port, unsigned width)
{
    if (actual->GetClassId() != ID_VeriIdRef) return 0;
    const VeriIdDef *id = actual->GetReferencedId();
    if (!id || id->IsParam() || elab_ram::RamNetOf(id)) return 0;
    const unsigned net_type = id->GetNetType();
    if (net_type == VERI_WAND || net_type == VERI_WOR || net_type == VERI_TRIAND || net_type == VERI_TRIOR) return 0;
    const VeriValue *own = id->GetElaboratedValue();
    if (!own || !own->IsNonConst() || own->IsMultiPortVal() || own->IsOnehot()) return 0;
    const Array *nets = own->GetNets();
    Netlist *parent = instance->Owner();
    if (!nets || !width || nets->Size() != width || parent != VeriNode::PresentNetlist() || parent->GetAtt(" package"))
        return 0;
    // One pass over the bits checks them, tells whether they are the members of one net bus
    // in bus order, and keeps the first run of them for the connection.
    constexpr unsigned RUN = 64;
    Port *bits[RUN];
    Net *bit_nets[RUN];
    const NetBus *members = nullptr;
    unsigned in_bus_order = 0;
    for (unsigned k = 0; k < width; k++) {
        Net *net = static_cast<Net *>(nets->At(k));
        if (!net || net->Owner() != parent || net->WiredNext() || VeriNode::IsConstantNet(net) ||
            net->NumOfDriverRefs() || net->GetPortByDir(DIR_IN))
            return 0;
        if (!k) {
            members = net->Bus();
            in_bus_order = members && members->Size() == width;
        }
        if (in_bus_order) in_bus_order = members->GetNetAt(k) == net;
        if (k < RUN) bit_nets[k] = net;
    }
    // A bit repeated in the value would get two drivers. The members of one net bus in bus
    // order (a whole declared vector) are distinct, a net being a member of one bus at one
    // place; a narrow value is compared pair by pair (cheaper than a set built for it).
    if (in_bus_order) {
        // Distinct already.
    } else if (width <= 32) {
        for (unsigned k = 1; k < width; k++)
            for (unsigned j = 0; j < k; j++)
                if (bit_nets[j] == bit_nets[k]) return 0;
    } else {
        Set distinct(POINTER_HASH, width);
        for (unsigned k = 0; k < width; k++)
            if (!distinct.Insert(nets->At(k))) return 0;
    }
    const LineFileWord linefile = actual->GetLinefile();
    // The bits in runs, each connected by one call; the first run's nets are kept already.
    for (unsigned k = 0; k < width;) {
        const unsigned first = k;
        unsigned n = 0;
        for (; n < RUN && k < width; n++, k++) {
            bits[n] = bus ? bus->GetPortAt(k) : port;
            if (first) bit_nets[n] = static_cast<Net *>(nets->At(k));
        }
        instance->ConnectEach(bits, bit_nets, n, linefile);
    }
    return 1;
}

// An input actual that takes its type from its target (an assignment pattern) takes the
// formal's type (formal, when given).
// check_widths: the actual is the user's own (not made for an omitted port), and its width is
// compared with the port's.
void ConnectPort(const char *name, const VeriExpression *actual, const Array &elements, Netlist *child,
                 const VeriIdDef *formal = nullptr, const VeriModule *unit = nullptr, const Map *values = nullptr,
                 unsigned check_widths = 0)
{
    PortBus *bus = child->GetPortBus(name, 0);
    Port *port = bus ? nullptr : child->GetPort(name, 0);
    if (!bus && !port) return;
    // The port on an element's netlist: the one just found on the usual netlist of them all.
    PortBus *const child_bus = bus;
    Port *const child_port = port;
    auto element_port = [&](const Instance *instance, PortBus **own_bus, Port **own_port) {
        if (instance->View() != child) {
            ElementPort(instance, name, own_bus, own_port);
            return;
        }
        *own_bus = child_bus;
        *own_port = child_port;
    };
    const unsigned width = bus ? bus->Size() : 1;
    const unsigned dir = bus ? bus->GetDir() : port->GetDir();
    const unsigned count = elements.Size();
    // Elements of an array given their own parameter values by defparams have netlists of
    // their own: the port must have one shape on all of them.
    for (unsigned e = 0; e < count; e++) {
        PortBus *own_bus = nullptr;
        Port *own_port = nullptr;
        element_port(static_cast<const Instance *>(elements.At(e)), &own_bus, &own_port);
        const unsigned own_width = own_bus ? own_bus->Size() : own_port ? 1 : 0;
        const unsigned own_dir = own_bus ? own_bus->GetDir() : own_port ? own_port->GetDir() : 0;
        if (!own_bus != !bus || own_width != width || own_dir != dir) {
            actual->Error("%s is not yet supported for synthesis",
                          "a connection of a port whose width differs between the elements of an instance array");
            return;
        }
    }
    const unsigned actual_size = actual->ElaboratedSize(nullptr);
    const unsigned sliced = count > 1 && (unsigned long long)width * count == actual_size;
    // An array's elements take slices of an actual as wide as all of them, or each the whole
    // of one as wide as the port; an actual that takes its width from the port ('0, a
    // pattern) has it.
    if (check_widths && actual_size && actual_size != width && !sliced && !actual->IsPortOpen() &&
        !actual->IsUnbasedUnsized() && !elab_util::NeedsTargetType(actual)) {
        if (count > 1) {
            actual->Error("width %d of actual differs from width %d of formal port '%s'", (int)actual_size, (int)width, name);
            return;
        }
        actual->Warning("actual bit length %d differs from formal bit length %d for port '%s'", (int)actual_size,
                        (int)width, name);
    }
    if (dir == DIR_OUT) {
        if (!actual_size || (count > 1 && !sliced)) {
            actual->Error("%s is not yet supported for synthesis", "this output port connection");
            return;
        }
        if (count == 1) {
            Instance *instance = static_cast<Instance *>(elements.At(0));
            PortBus *own_bus = nullptr;
            Port *own_port = nullptr;
            element_port(instance, &own_bus, &own_port);
            if (ConnectOutputToNets(actual, instance, own_bus, own_port, width)) return;
        }
        Array *nets = new Array(width * count);
        for (unsigned e = 0; e < count; e++) {
            Instance *instance = static_cast<Instance *>(elements.At(e));
            Netlist *parent = instance->Owner();
            element_port(instance, &bus, &port);
            for (unsigned k = 0; k < width; k++) {
                Port *bit = bus ? bus->GetPortAt(k) : port;
                char *net_name = Strings::concat(instance->Name(), ".", bit ? bit->Name() : name);
                Net *net = parent->AddNet(new Net(net_name, actual->GetLinefile()));
                Strings::free(net_name);
                if (bit) instance->Connect(bit, net, actual->GetLinefile());
                nets->InsertLast(net);
            }
        }
        VeriValue *value = new VeriNonConstVal(nets);
        const DesignObj *declared = bus ? static_cast<const DesignObj *>(bus) : static_cast<const DesignObj *>(port);
        if (declared->GetAtt(" signed_port")) value->SetSigned();
        value->Resize(actual_size);
        const VeriIdDef *id = actual->GetReferencedId();
        actual->EvaluateTarget(nullptr, value, id ? id->GetNetType() : 0);
        return;
    }
    int context = 0;
    if (dir == DIR_IN && !sliced) {
        const unsigned size = width > actual_size ? width : actual_size;
        context = (int)(size > 0x7fffffffu ? 0x7fffffffu : size);
        if (actual->IsSignedExpr()) context = -context;
    }
    VeriConstraint *type = nullptr;
    if (dir == DIR_IN && !sliced && formal && elab_util::NeedsTargetType(actual)) {
        type = formal->CreateConstraintDispatch(nullptr, nullptr, 0);
        // The type is the one of the unit's default parameters: where the instance's make it
        // wider or narrower, only an unpacked array taken by positional items is rebuilt (as
        // many elements as items, when they fill the port with elements of the type here).
        if (type && type->NumOfBits() != width && unit) {
            // The formal's type under the parameter values the instance gave the unit.
            void *saved = elab_util::InstallParameterValues(unit, values);
            VeriConstraint *own = formal->CreateConstraintDispatch(nullptr, nullptr, 0);
            elab_util::RestoreParameterValues(saved);
            if (own && own->NumOfBits() == width) {
                delete type;
                type = own;
            } else {
                delete own;
            }
        }
        if (type && type->NumOfBits() != width) {
            VeriConstraint *sized = PositionalArrayType(actual, type, width);
            VeriValue *items = sized ? nullptr : PositionalVectorItems(actual, type, width);
            delete type;
            type = sized;
            if (items) {
                for (unsigned e = 0; e < count; e++) {
                    Instance *instance = static_cast<Instance *>(elements.At(e));
                    if (bus) items->ConnectPortBus(instance, bus);
                    else items->ConnectPort(instance, port);
                }
                delete items;
                return;
            }
            if (!type) {
                actual->Error("%s is not yet supported for synthesis",
                              "a pattern actual of a port sized by the unit's parameters");
                return;
            }
        }
    }
    VeriValue *value = actual->Evaluate(type ? 0 : context, nullptr, nullptr, type);
    delete type;
    if (!value) return;
    if (dir == DIR_IN && !sliced) {
        value = elab_util::Fit(value, context);
        value->Resize(width);
    }
    for (unsigned e = 0; e < count; e++) {
        Instance *instance = static_cast<Instance *>(elements.At(e));
        element_port(instance, &bus, &port);
        // A single instance takes the value itself.
        VeriValue *part = sliced       ? value->SelectRange(width, (count - 1 - e) * width, VeriNode::X())
                          : count == 1 ? value
                                       : value->Copy();
        if (!part) continue;
        if (bus) part->ConnectPortBus(instance, bus);
        else part->ConnectPort(instance, port);
        if (part != value) delete part;
    }
    delete value;
}

// The instances and the netlist an interface member port connects to.
struct PortConnection {
    const Array *elements;
    Netlist *child;
};

void ConnectMemberPort(const char *name, const VeriExpression *ref, void *data)
{
    const PortConnection *connection = static_cast<const PortConnection *>(data);
    ConnectPort(name, ref, *connection->elements, connection->child);
}

// The name a reference was written with.
const char *RefName(const VeriExpression *ref)
{
    const VeriIdDef *id = ref->GetReferencedId();
    return id && id->Name() ? id->Name() : ref->GetName();
}

// A reference to the identifier named like the formal that is visible at the instance (null
// when none is), for '.name' and '.*'; kept in made.
const VeriExpression *ImplicitActual(const VeriIdDef *formal, const VeriExpression *at, Array *made)
{
    VeriScope *scope = at->GetDotStarScope() ? at->GetDotStarScope() : VeriNode::_present_scope;
    VeriIdDef *id = scope && formal->Name() ? scope->Find(formal->Name()) : nullptr;
    if (!id) return nullptr;
    VeriIdRef *ref = new VeriIdRef(id);
    ref->SetLinefile(at->GetLinefile());
    made->InsertLast(ref);
    return ref;
}

// The actual of each port of the unit, by the instance's connections: positional, or by
// name (named connections, '.name', and '.*' for the ports not connected otherwise, by the
// identifier of that name visible at the instance). Null entries are open ports. References
// made for '.name' and '.*' go into made (the caller deletes them).
// Whether the expression names an object declared in the unit (its parameters, its other
// ports): such a default means another value read where the unit is instantiated. Names of
// packages and of the compilation unit read alike in both places.
class OwnNames : public VeriVisitor {
public:
    explicit OwnNames(const VeriScope *unit_scope) : _unit_scope(unit_scope) {}
    void VisitIdRef(VeriIdRef &node) override
    {
        const VeriIdDef *id = node.GetId();
        for (const VeriScope *scope = id ? id->GetDeclaringScope() : nullptr; scope && !_found; scope = scope->Upper())
            if (scope == _unit_scope) _found = 1;
        if (!id) _found = 1;
        VeriVisitor::VisitIdRef(node);
    }
    unsigned _found = 0;

private:
    const VeriScope *_unit_scope;
};

unsigned NamesOwnObjects(const VeriExpression *expr, const VeriModule *unit)
{
    if (expr->IsConst()) return 0;
    OwnNames walk(unit->LocalScope());
    const_cast<VeriExpression *>(expr)->Accept(walk);
    return walk._found;
}

// Whether the instance's connections hold '.*'.
unsigned HasDotStar(const VeriIdDef *inst)
{
    const Array *connects = inst->GetPortConnects();
    for (unsigned i = 0; connects && i < connects->Size(); i++) {
        const VeriExpression *c = static_cast<const VeriExpression *>(connects->At(i));
        if (c && c->IsDotStar()) return 1;
    }
    return 0;
}

void MapActuals(const VeriModule *unit, const VeriIdDef *inst, const Array *formals, Array *actuals, Array *made)
{
    const Array *connects = inst->GetPortConnects();
    unsigned named = 0;
    const VeriExpression *star = nullptr;
    for (unsigned i = 0; connects && i < connects->Size(); i++) {
        const VeriExpression *c = static_cast<const VeriExpression *>(connects->At(i));
        if (!c) continue;
        if (c->GetNamedFormal() || c->IsDotName() || c->IsDotStar()) named = 1;
        if (c->IsDotStar()) star = c;
        if (!named) break;
    }
    const unsigned count = formals ? formals->Size() : 0;
    if (!named && connects && connects->Size() > count) {
        inst->Error("'%s' requires %d arguments", unit->Name(), (int)count);
    }
    for (unsigned k = 0; k < count; k++) {
        const VeriIdDef *formal = static_cast<const VeriIdDef *>(formals->At(k));
        const VeriExpression *actual = nullptr;
        unsigned found = 0;
        if (!named) {
            actual = connects && k < connects->Size() ? static_cast<const VeriExpression *>(connects->At(k)) : nullptr;
            found = 1;
        }
        for (unsigned i = 0; named && formal && connects && i < connects->Size() && !found; i++) {
            const VeriExpression *c = static_cast<const VeriExpression *>(connects->At(i));
            if (!c) continue;
            if (c->GetNamedFormal() && Strings::equal(c->GetNamedFormal(), formal->Name())) {
                // '.name' has no connection: the identifier of that name.
                actual = c->GetConnection() ? c->GetConnection() : ImplicitActual(formal, c, made);
                found = 1;
            } else if (c->IsDotName() && c->GetPortName() && Strings::equal(RefName(c->GetPortName()), formal->Name())) {
                actual = c->GetPortName();
                found = 1;
            }
        }
        if (!found && star && formal) actual = ImplicitActual(formal, star, made);
        // An input the instance omits (not named, not found by .*, past the positional list)
        // takes its declared default; an explicitly empty connection stays unconnected.
        const unsigned omitted = named ? !found && !actual : !connects || k >= connects->Size();
        const VeriExpression *fallback = omitted && formal && formal->IsInput() && !formal->IsInout()
                                             ? formal->GetInitialValue()
                                             : nullptr;
        // '.*' connects a formal only to a declaration of its name (or to its default).
        if (!found && star && formal && formal->Name() && !actual && !fallback)
            star->Error("'%s' is not found for implicit %s port connection", formal->Name(), ".*");
        if (fallback && !NamesOwnObjects(fallback, unit)) {
            actual = fallback;
        } else if (fallback) {
            // Read in the instantiating unit's scope, a default naming the unit's own objects
            // would take another value.
            fallback->Error("%s is not yet supported for synthesis", "a default value of an input port other than a literal");
        }
        if (actual && actual->IsPortOpen()) actual = nullptr;
        actuals->InsertLast(const_cast<VeriExpression *>(actual));
    }
}

// The positions of a port the list names again (`module m(a, a, y)`) stand for one net of
// the unit, which joins their outside nets. The unit reads an input or inout through its
// first port: a position the instance leaves open takes the nets of another position of the
// port, and positions connected to different nets (a short between them) are refused.
// Outputs drive every actual from the one net already.
void JoinRepeatedPorts(const VeriIdDef *inst, const Array *formals, const Array *repeated, const Array &elements)
{
    for (unsigned k = 0; k < formals->Size(); k++) {
        const VeriIdDef *formal = static_cast<const VeriIdDef *>(formals->At(k));
        const char *again = static_cast<const char *>(repeated->At(k));
        // Each repetition against the first position, whose port has the identifier's name.
        if (!formal || !again || formal->IsOutput() || elab_interface::IsInterfacePort(formal)) continue;
        for (unsigned e = 0; e < elements.Size(); e++) {
            Instance *instance = static_cast<Instance *>(elements.At(e));
            PortBus *bus = nullptr, *other_bus = nullptr;
            Port *port = nullptr, *other = nullptr;
            ElementPort(instance, formal->Name(), &bus, &port);
            ElementPort(instance, again, &other_bus, &other);
            const unsigned width = bus ? bus->Size() : port ? 1 : 0;
            if (!width || (other_bus ? other_bus->Size() : other ? 1 : 0) != width) continue;
            for (unsigned b = 0; b < width; b++) {
                Port *one = bus ? bus->GetPortAt(b) : port, *two = other_bus ? other_bus->GetPortAt(b) : other;
                const PortRef *one_ref = one ? instance->GetPortRef(one) : nullptr;
                const PortRef *two_ref = two ? instance->GetPortRef(two) : nullptr;
                Net *one_net = one_ref ? one_ref->GetNet() : nullptr, *two_net = two_ref ? two_ref->GetNet() : nullptr;
                if (one_net && two_net && one_net != two_net) {
                    inst->Error("%s is not yet supported for synthesis",
                                "connecting different values to the positions of a port named twice in the port list");
                    return;
                }
                if (one_net && !two_net) instance->Connect(two, one_net, inst->GetLinefile());
                if (two_net && !one_net) instance->Connect(one, two_net, inst->GetLinefile());
            }
        }
    }
}

// The name of an unnamed instance of the unit: "unnamed_instance_UNIT_N", the first N the
// netlist does not know.
char *UnnamedInstanceName(const Netlist *netlist, const char *unit_name)
{
    for (unsigned n = 0;; n++) {
        char number[16];
        snprintf(number, sizeof number, "%u", n);
        char *name = Strings::concat("unnamed_instance_", unit_name, "_", number);
        if (!netlist->GetInst(name)) return name;
        Strings::free(name);
    }
}

} // namespace

// The format of one index step of an instance-array element name: db_instance_array_naming_style
// when it holds one "%s" followed by one "%d" and no other conversion, else "%s[%d]"; a style
// not used is reported once (at the node, when given), until another one is set.
const char *elab_util::ArrayNamingStyle(const VeriTreeNode *at)
{
    static char *s_reported = nullptr;
    const char *style = RuntimeVariables::GetString("db_instance_array_naming_style");
    if (!style) return "%s[%d]";
    const char *s_at = strstr(style, "%s");
    const char *d_at = s_at ? strstr(s_at + 2, "%d") : nullptr;
    unsigned conversions = 0;
    for (const char *c = style; *c; c++)
        if (*c == '%') conversions++;
    if (s_at && d_at && conversions == 2 && strlen(style) < 32) return style;
    if (at && !Strings::equal(s_reported, style)) {
        Strings::free(s_reported);
        s_reported = Strings::dup(style);
        at->Warning("instance array naming style \"%s\" is not used; elements are named as \"%s\"", style, "%s[%d]");
    }
    return "%s[%d]";
}

namespace {

// The constant an input that an instance leaves unconnected takes where the unit was defined
// under `unconnected_drive: pull1 1, pull0 0; null outside one.
Net *UnconnectedDrive(const VeriModule *unit)
{
    const VeriCompilerDirective *drive = veri_file::GetDirective(unit->GetCompilerDirectives(), "unconnected_drive");
    if (!drive) return nullptr;
    if (drive->GetUnsignedValue() == VERI_PULL1) return VeriNode::Pwr();
    return drive->GetUnsignedValue() == VERI_PULL0 ? VeriNode::Gnd() : nullptr;
}

} // namespace

Map *elab_util::InstanceParameterValues(const VeriModuleItem *instantiation, const VeriModule *unit, const VeriIdDef *inst)
{
    if (!instantiation || !unit || unit->IsPrimitive()) return nullptr;
    return ParameterValues(instantiation, instantiation->GetParameterValues(), unit, inst ? inst->Name() : nullptr);
}

Map *elab_util::ParameterValuesOf(const VeriTreeNode *at, const Array *entries, const VeriModule *unit, const char *inst_name)
{
    return unit && !unit->IsPrimitive() ? ParameterValues(at, entries, unit, inst_name) : nullptr;
}

void elab_util::DeleteInstanceParameterValues(Map *values) { DeleteParameterValues(values); }

namespace {

// The parameter values of both tables, an entry of the stronger one winning; both are
// taken over.
Map *OverriddenBy(Map *stronger, Map *weaker)
{
    if (!stronger) return weaker;
    MapIterator iter;
    for (iter.First(weaker); MapItem *entry = iter.Item(); iter.Next()) {
        char *name = static_cast<char *>(const_cast<void *>(entry->Key()));
        VeriExpression *value = static_cast<VeriExpression *>(const_cast<void *>(entry->Value()));
        if (stronger->GetItem(name)) {
            Strings::free(name);
            delete value;
        } else {
            stronger->Insert(name, value);
        }
    }
    delete weaker;
    return stronger;
}

} // namespace

void elab_util::AddUseClauseValues(const VeriUseClause *use, const VeriModule *unit, const char *inst_name, Map **values)
{
    const Array *assigns = use ? use->GetParamAssigns() : nullptr;
    if (!assigns || !assigns->Size() || !unit) return;
    *values = OverriddenBy(*values, ParameterValuesOf(use, assigns, unit, inst_name));
}

void VeriModuleInstantiation::ElaborateGenerate(Map * /*defparams*/, Map * /*split_defparams*/) const
{
    if (!_module_name) return;
    VeriModule *unit = GetInstantiatedUnit();
    if (unit && unit->IsInterface()) {
        // After an error an interface instance still gets its members' nets (names of them
        // report nothing more), but not its items.
        for (unsigned i = 0; i < _insts.Size(); i++) {
            const VeriIdDef *inst = static_cast<const VeriIdDef *>(_insts.At(i));
            if (!inst) continue;
            // A configuration that binds the instance to another interface is refused, as the
            // tree refuses it: elaborating the written interface would ignore the rule.
            if (VeriConfigurationInfo::Present()) {
                VeriConfiguredInstance binding(this, GetInstantiatedUnitName(), inst->Name(), unit);
                if (binding.Refused()) continue;
            }
            const unsigned errors = MessagePrinter::ErrorCount();
            Map *values = ParameterValues(this, _param_values, unit, inst->Name());
            if (MessagePrinter::ErrorCount() == errors) elab_interface::ElaborateInstance(this, inst, unit, values);
            DeleteParameterValues(values);
        }
        return;
    }
    if (MessagePrinter::ErrorCount()) return;
    // Under a configuration its rules choose the unit of each instance; an instance of a
    // configuration elaborates the configuration's design.
    // Through the hierarchy tree the node of an instance holds the unit a configuration chose.
    const unsigned tree_bound = !unit && _insts.Size() && HierTreeConfig::InstanceUnit(static_cast<const VeriIdDef *>(_insts.At(0)));
    const unsigned configured = VeriConfigurationInfo::Present() || (unit && unit->IsConfiguration()) || tree_bound;
    if (!unit && !configured) {
        ElaborateUnknownInstances();
        return;
    }
    // A program is not elaborated: it is the test of the design, not part of it.
    if (unit && unit->IsProgram()) return;
    if (unit && unit->IsChecker()) {
        elab_checker::ElaborateInstances(this, unit);
        return;
    }
    if (unit && (unit->IsInterface() || unit->IsPackage() || unit->IsParamset())) {
        Error("%s is not yet supported for synthesis", "an instance of this kind of unit");
        return;
    }
    // A program instantiates checkers only.
    const VeriIdDef *owner_id = unit && !unit->IsConfiguration() && _present_scope ? _present_scope->GetContainingModule() : nullptr;
    const VeriModule *owner = owner_id ? owner_id->GetModule() : nullptr;
    if (owner && owner->IsProgram()) {
        Error("'%s' is not a checker and cannot be instantiated in program '%s'", unit->Name() ? unit->Name() : "",
              owner->Name() ? owner->Name() : "");
        return;
    }
    // An interface instantiates no modules (reported, and built when the error is downgraded;
    // the tree reported it when it was built).
    if (owner && owner->IsInterface() && !unit->IsProgram() && !hier_tree::IsElaborating())
        Error("module instantiation of '%s' is not allowed in interface '%s'", unit->Name() ? unit->Name() : "",
              owner->Name() ? owner->Name() : "");
    Netlist *parent = PresentNetlist();
    if (!parent) return;
    static RuntimeInt one_level_elaboration("veri_one_level_elaboration");
    const unsigned one_level = one_level_elaboration.Get();
    VeriModule *const resolved = unit;
    for (unsigned i = 0; i < _insts.Size(); i++) {
        const VeriIdDef *inst = static_cast<const VeriIdDef *>(_insts.At(i));
        if (!inst || MessagePrinter::ErrorCount()) continue;
        VeriConfiguredInstance binding(this, GetInstantiatedUnitName(), inst->Name(), resolved);
        VeriModule *const node_unit = HierTreeConfig::InstanceUnit(inst);
        if (configured && !binding.Unit() && !node_unit) {
            if (!binding.Refused()) ElaborateUnknownInstances(inst);
            continue;
        }
        // The unit elaborated (a configuration, or the unit chosen) and the unit whose ports
        // and parameters the instance has.
        VeriModule *const elaborated = configured ? binding.Unit() : resolved;
        VeriModule *unit = node_unit ? node_unit : configured ? binding.PortUnit() : resolved;
        if (unit != resolved && (unit->IsProgram() || unit->IsChecker() || unit->IsPackage() || unit->IsParamset())) {
            Error("%s is not yet supported for synthesis", "an instance of this kind of unit through a configuration");
            continue;
        }
        // The element indices of an instance array, left bound first.
        int left = 0, right = 0;
        unsigned long long count = 1;
        const VeriRange *range = inst->GetDimensions();
        if (!elab_util::InstanceArrayRange(inst, &left, &right, &count)) continue;
        if (range && binding.NamesElement()) {
            inst->Error("%s is not yet supported for synthesis", "a configuration rule for an element of an instance array");
            continue;
        }
        const unsigned primitive = unit->IsPrimitive();
        if (!primitive && (!inst->Name() || !*inst->Name()))
            Warning("%s instantiation should have an instance name", PrintToken(unit->GetKeyword()));
        const unsigned errors = MessagePrinter::ErrorCount();
        // A user-defined primitive takes no parameter values (its '#' gives delays).
        // Through the hierarchy tree, the instance's node holds its values.
        const unsigned tree = hier_tree::IsElaborating();
        Map *values = primitive || tree ? nullptr : ParameterValues(this, _param_values, unit, inst->Name());
        if (!tree) values = elab_defparam::TakeInstanceOverrides(inst->Name(), range != nullptr, unit, values);
        values = OverriddenBy(binding.TakeOverrides(), values);
        // Defparams into single elements of an array: each element its own values (and netlist).
        Array element_values(1);
        if (!tree && range && elab_defparam::HasElementOverrides(inst->Name())) {
            for (unsigned long long e = 0; e < count; e++) {
                const int index = left > right ? left - (int)e : left + (int)e;
                element_values.InsertLast(elab_defparam::TakeElementOverrides(inst->Name(), index, unit, values));
            }
        }
        Array views(1);
        void *bound = elab_interface::BindPorts(unit, inst);
        char *path_name = inst->Name() ? Strings::concat(elab_util::ScopePrefix(), inst->Name()) : nullptr;
        elab_bind::NextInstance(inst->Name(), path_name, range != nullptr);
        Netlist *child = nullptr;
        if (MessagePrinter::ErrorCount() == errors && tree) child = hier_tree::ElaborateInstance(this, inst, range ? &views : nullptr);
        else if (MessagePrinter::ErrorCount() == errors && !element_values.Size())
            child = elaborated->Elaborate(values, nullptr, one_level);
        for (unsigned e = 0; e < element_values.Size() && MessagePrinter::ErrorCount() == errors; e++) {
            Netlist *view = elaborated->Elaborate(static_cast<Map *>(element_values.At(e)), nullptr, one_level);
            if (!view) break;
            views.InsertLast(view);
            if (!child) child = view;
        }
        elab_bind::NextInstance(nullptr, nullptr, 0);
        elab_interface::UnbindPorts(bound);
        if (!child || (element_values.Size() && views.Size() != element_values.Size()) || (tree && range && views.Size() != count)) {
            Strings::free(path_name);
            DeleteParameterValues(values);
            for (unsigned e = 0; e < element_values.Size(); e++) DeleteParameterValues(static_cast<Map *>(element_values.At(e)));
            continue;
        }
        // A named instance is named by its path (the scope prefix has not changed since).
        char *base = path_name && *inst->Name() ? path_name : UnnamedInstanceName(parent, unit->Name());
        if (base != path_name) Strings::free(path_name);
        // (Only the elements of an array are named by the style.)
        const char *style = range ? elab_util::ArrayNamingStyle(inst) : nullptr;
        Array elements((unsigned)count);
        for (unsigned long long e = 0; e < count; e++) {
            char *name = base;
            if (range) {
                const int index = left > right ? left - (int)e : left + (int)e;
                char suffix[64];
                snprintf(suffix, sizeof suffix, style, "", index);
                name = Strings::concat(base, suffix);
            }
            Netlist *view = views.Size() ? static_cast<Netlist *>(views.At((unsigned)e)) : child;
            Instance *element = parent->AddInst(new Instance(name, view, inst->GetLinefile()));
            elements.InsertLast(element);
            if (name != base) Strings::free(name);
            // Only a dotted name reaches into an instance (one read through an outer unit's
            // name is made while the instance's own unit elaborates, before this): while none
            // was ever made, none is recorded, nor the ports it would have made connected.
            if (!VeriSelectedName::AnyMade()) continue;
            // Through the tree, the element's node holds the values names into it read, and
            // elaborates it again when a name asks for more of it: the record needs no copy of
            // them (shared nodes have many instances).
            if (tree) hier_tree::RecordInstanceNode(element, inst, (unsigned)e);
            const Map *recorded = tree                  ? nullptr
                                  : element_values.Size() ? static_cast<Map *>(element_values.At((unsigned)e))
                                                          : values;
            elab_hier::RecordInstance(element, unit, inst, recorded);
        }
        Strings::free(base);
        const Array *formals = unit->GetPorts();
        Array actuals(formals ? formals->Size() : 1), made(1);
        MapActuals(unit, inst, formals, &actuals, &made);
        // The values stay for the types of formals that patterns take theirs from.
        unsigned typed_actuals = 0;
        for (unsigned k = 0; k < actuals.Size(); k++)
            if (actuals.At(k) && elab_util::NeedsTargetType(static_cast<const VeriExpression *>(actuals.At(k))))
                typed_actuals = 1;
        if (!typed_actuals) {
            DeleteParameterValues(values);
            values = nullptr;
        }
        // Elements with values of their own have no one set of values for the types;
        // through the tree a single instance's node holds its values.
        const Map *typed_values = !typed_actuals ? nullptr
                                  : values       ? values
                                  : tree && !range ? hier_tree::InstanceActuals(inst, 0)
                                                   : nullptr;
        // A port the list names again has a port of its own in the unit's netlist.
        Array *repeated = elab_util::RepeatedPortNames(formals);
        auto port_name = [&](unsigned k, const VeriIdDef *formal) {
            const char *again = repeated ? static_cast<const char *>(repeated->At(k)) : nullptr;
            return again ? again : elab_util::FormalPortName(child, formal);
        };
        const unsigned interface_formals = elab_interface::HasInterfaceFormals(unit);
        for (unsigned k = 0; k < actuals.Size(); k++) {
            const VeriIdDef *formal = static_cast<const VeriIdDef *>(formals->At(k));
            const VeriExpression *actual = static_cast<const VeriExpression *>(actuals.At(k));
            // An interface formal left out or open has no interface to stand for ('.*' that
            // found none said so, a port of an interface no unit is gets its unknown-type error).
            if (formal && !actual && interface_formals && elab_interface::IsInterfacePort(formal) && !HasDotStar(inst) &&
                !elab_interface::UnknownInterface(formal))
                inst->Error("formal port '%s' expects a modport or interface instance actual", formal->Name());
            if (formal && actual && interface_formals && elab_interface::IsInterfacePort(formal)) {
                if (repeated && repeated->At(k)) continue;  // refused in the unit
                const unsigned long long n = elements.Size();
                if (elab_interface::SplitsOverElements(formal, actual, child, n)) {
                    // Each element takes its own interfaces of the actual array.
                    const unsigned before = MessagePrinter::ErrorCount();
                    for (unsigned e = 0; e < n && MessagePrinter::ErrorCount() == before; e++) {
                        Array one(1);
                        one.InsertLast(elements.At(e));
                        Netlist *view = static_cast<Instance *>(elements.At(e))->View();
                        PortConnection connection{&one, view};
                        elab_interface::ForEachMemberPort(formal, actual, view, ConnectMemberPort, &connection, e, n);
                    }
                    continue;
                }
                PortConnection connection{&elements, child};
                elab_interface::ForEachMemberPort(formal, actual, child, ConnectMemberPort, &connection);
            } else if (formal && actual && !elab_interface::RefuseInterfaceActual(formal, actual, actual)) {
                unsigned own = 1;
                for (unsigned m = 0; own && m < made.Size(); m++) own = made.At(m) != actual;
                ConnectPort(port_name(k, formal), actual, elements, child, formal,
                            element_values.Size() || !typed_actuals ? nullptr : unit, typed_values, own);
            }
        }
        if (repeated) JoinRepeatedPorts(inst, formals, repeated, elements);
        DeleteParameterValues(values);
        for (unsigned e = 0; e < element_values.Size(); e++) DeleteParameterValues(static_cast<Map *>(element_values.At(e)));
        for (unsigned k = 0; k < made.Size(); k++) delete static_cast<VeriExpression *>(made.At(k));
        // Inputs the instance leaves unconnected take the pull of the unit's `unconnected_drive.
        Net *pull = UnconnectedDrive(unit);
        for (unsigned k = 0; pull && formals && k < formals->Size(); k++) {
            const VeriIdDef *formal = static_cast<const VeriIdDef *>(formals->At(k));
            if (!formal || !formal->IsInput() || formal->IsInout() || (k < actuals.Size() && actuals.At(k))) continue;
            for (unsigned e = 0; e < elements.Size(); e++) {
                Instance *instance = static_cast<Instance *>(elements.At(e));
                PortBus *bus = instance->View()->GetPortBus(port_name(k, formal), 0);
                Port *port = bus ? nullptr : instance->View()->GetPort(port_name(k, formal), 0);
                const unsigned width = bus ? bus->Size() : port ? 1 : 0;
                for (unsigned b = 0; b < width; b++) {
                    Port *bit = bus ? bus->GetPortAt(b) : port;
                    if (bit && !instance->GetPortRef(bit)) instance->Connect(bit, pull, inst->GetLinefile());
                }
            }
        }
        elab_util::DeleteRepeatedPortNames(repeated);
    }
}

unsigned elab_util::ConnectsByPosition(const Array *connects)
{
    const VeriExpression *first = connects && connects->Size() ? static_cast<const VeriExpression *>(connects->At(0)) : nullptr;
    return first && !first->GetNamedFormal() && !first->IsDotStar() && !first->IsDotName() ? 1 : 0;
}

namespace {

// One connection of an instance of a unit without Verilog source: the port of the unit's view
// it takes, its actual (null: open) and where it is written.
struct UnknownConnection {
    char *port;
    const VeriExpression *actual;
    const VeriExpression *at;
};

// The connections of such an instance, in the order the view takes its ports, with the
// references made for implicit connections.
class UnknownConnections {
public:
    UnknownConnections() = default;
    UnknownConnections(const UnknownConnections &) = delete;
    UnknownConnections &operator=(const UnknownConnections &) = delete;
    ~UnknownConnections()
    {
        for (unsigned i = 0; i < _list.Size(); i++) {
            UnknownConnection *c = static_cast<UnknownConnection *>(_list.At(i));
            Strings::free(c->port);
            delete c;
        }
        for (unsigned i = 0; i < _made.Size(); i++) delete static_cast<VeriExpression *>(_made.At(i));
    }
    void Add(char *port, const VeriExpression *actual, const VeriExpression *at)
    {
        _list.InsertLast(new UnknownConnection{port, actual, at});
    }
    const VeriExpression *Made(VeriExpression *ref)
    {
        _made.InsertLast(ref);
        return ref;
    }
    unsigned Size() const { return _list.Size(); }
    const UnknownConnection *At(unsigned i) const { return static_cast<const UnknownConnection *>(_list.At(i)); }

private:
    Array _list;
    Array _made;
};

// A reference to the identifier of that name visible at the connection (null when none is),
// for '.name' and '.*'.
VeriExpression *ImplicitReference(const char *name, const VeriExpression *at)
{
    VeriScope *scope = at->GetDotStarScope() ? at->GetDotStarScope() : VeriNode::_present_scope;
    VeriIdDef *id = scope && name ? scope->Find(name) : nullptr;
    if (!id) return nullptr;
    VeriIdRef *ref = new VeriIdRef(id);
    ref->SetLinefile(at->GetLinefile());
    return ref;
}

// The connections of an instance of a unit without Verilog source: by position (ports "p_K"),
// or by name, '.name' taking the identifier of that name visible at the instance. For an
// instance of a VHDL entity, a named port must be one of the entity's and takes its name as
// the entity writes it, and '.*' connects each port not connected otherwise to the identifier
// named like it. 0 after an error (reported).
unsigned CollectUnknownConnections(const char *unit_name, const VeriIdDef *inst, UnknownConnections &out)
{
    const Array *connects = inst->GetPortConnects();
    const unsigned by_position = elab_util::ConnectsByPosition(connects);
    Array vhdl_ports(8);
    const unsigned vhdl = !by_position && VhdlInstanceHierTreeNode::EntityPorts(unit_name, &vhdl_ports);
    for (unsigned i = 0; connects && i < connects->Size(); i++) {
        const VeriExpression *c = static_cast<const VeriExpression *>(connects->At(i));
        if (!c) continue;
        const unsigned named = c->GetNamedFormal() || c->IsDotName();
        if (by_position ? named || c->IsDotStar() : !named && !(vhdl && c->IsDotStar())) {
            c->Error("%s is not yet supported for synthesis", "this connection of an unknown unit");
            return 0;
        }
    }
    Set connected(POINTER_HASH);
    const VeriExpression *star = nullptr;
    for (unsigned i = 0; connects && i < connects->Size(); i++) {
        const VeriExpression *c = static_cast<const VeriExpression *>(connects->At(i));
        if (by_position) {
            // An empty position still gives the view its port.
            char number[16];
            snprintf(number, sizeof number, "%u", i);
            out.Add(Strings::concat("p_", number), c ? c->GetConnection() : nullptr, c);
            continue;
        }
        if (!c) continue;
        if (c->IsDotStar()) {
            star = c;
            continue;
        }
        const char *formal = c->IsDotName() ? RefName(c->GetPortName()) : c->GetNamedFormal();
        const char *port = formal;
        if (vhdl) {
            port = VhdlInstanceHierTreeNode::InterfaceNamed(vhdl_ports, formal);
            if (!port) {
                MessagePrinter::Emit(MESSAGE_ERROR, "VHDL-1697", c->GetLinefile(), "unit '%s' does not have a port named '%s'",
                                     unit_name, formal ? formal : "");
                return 0;
            }
            connected.Insert(port);
        }
        const VeriExpression *actual = c->IsDotName() ? c->GetPortName() : c->GetConnection();
        if (!actual) {
            // '.name': the identifier of that name where the instance is.
            VeriExpression *ref = ImplicitReference(formal, c);
            if (!ref) {
                c->Error("'%s' is not found for implicit %s port connection", formal ? formal : "", ".name");
                return 0;
            }
            actual = out.Made(ref);
        }
        out.Add(Strings::dup(port), actual, c);
    }
    for (unsigned i = 0; star && i < vhdl_ports.Size(); i++) {
        const char *port = static_cast<const char *>(vhdl_ports.At(i));
        if (connected.GetItem(port)) continue;
        VeriExpression *ref = ImplicitReference(port, star);
        if (!ref && *port != '\\') {
            // A basic VHDL name stands for its letters in any case: the lower-case form.
            char *lower = Strings::to_lower(Strings::dup(port));
            ref = ImplicitReference(lower, star);
            Strings::free(lower);
        }
        if (!ref) {
            star->Error("'%s' is not found for implicit %s port connection", port, ".*");
            return 0;
        }
        out.Add(Strings::dup(port), out.Made(ref), star);
    }
    return 1;
}

void DeleteUnknownUnitOverrides(Map *values)
{
    MapIterator iter;
    for (iter.First(values); MapItem *item = iter.Item(); iter.Next()) {
        Strings::free(static_cast<const char *>(item->Key()));
        Strings::free(static_cast<char *>(item->Value()));
    }
    delete values;
}

// The parameter overrides of an instance of a unit that is not analysed, evaluated in the
// instantiating scope: formal name -> value text (owned), positional ones under "#N" (N the
// position); "$" stays "$". An override that is not constant is reported (with its formal's
// name, empty for a positional one) and ends the collection: *ok 0 and null, never a partial
// map. Null without overrides.
Map *UnknownUnitOverrides(const Array *entries, unsigned *ok)
{
    *ok = 1;
    Map *values = nullptr;
    for (unsigned i = 0; entries && i < entries->Size(); i++) {
        const VeriExpression *entry = static_cast<const VeriExpression *>(entries->At(i));
        if (!entry) continue;
        const char *formal = entry->GetNamedFormal();
        const VeriExpression *actual = formal ? entry->GetConnection() : entry;
        if (!actual || actual->IsPortOpen()) continue;
        char *text = nullptr;
        if (actual->IsDollar()) {
            text = Strings::dup("$");
        } else {
            // Evaluated as the values of a known unit's parameters are.
            VeriBaseValue *value = actual->StaticEvaluateSized(0, nullptr, nullptr, 1);
            VeriExpression *constant = value ? value->CreateExpression(actual) : nullptr;
            delete value;
            if (constant) {
                text = constant->ToString();
                if (!text) text = constant->PrettyPrintToString();
            }
            delete constant;
        }
        if (!text) {
            actual->Error("value for parameter '%s' is not constant", formal ? formal : "");
            *ok = 0;
            break;
        }
        if (!values) values = new Map(STRING_HASH);
        char position[24];
        snprintf(position, sizeof position, "#%u", i);
        // The first value of a parameter named twice holds.
        char *key = Strings::dup(formal ? formal : position);
        if (!values->Insert(key, text)) {
            Strings::free(key);
            Strings::free(text);
        }
    }
    if (*ok) return values;
    DeleteUnknownUnitOverrides(values);
    return nullptr;
}

// The overrides of an instance of a VHDL entity under the entity's generic names: a named one
// by the generic of that name (letter case aside for a basic VHDL name), a positional one by
// the generic at its position. A name the entity lacks is an error (*ok 0); a position past
// its generics is warned and dropped. Each value becomes a literal of its generic's type (a
// time counts the time units of the instantiating unit), and is left out when it is the
// generic's default; one that is of no such type is an error. Consumes values.
Map *VhdlEntityOverrides(const VeriModuleInstantiation *instantiation, const char *unit_name, Map *values,
                         const VeriModule *owner, unsigned *ok)
{
    Array generics(4);
    *ok = 1;
    if (!values || !VhdlInstanceHierTreeNode::EntityGenerics(unit_name, &generics)) return values;
    char *scale = owner ? owner->GetTimeScale() : nullptr;
    Map *named = new Map(STRING_HASH);
    MapIterator iter;
    for (iter.First(values); MapItem *item = iter.Item(); iter.Next()) {
        const char *key = static_cast<const char *>(item->Key());
        const char *generic = nullptr;
        if (*key == '#') {
            const unsigned long position = strtoul(key + 1, nullptr, 10);
            if (position < generics.Size()) generic = static_cast<const char *>(generics.At((unsigned)position));
            else {
                const Array *insts = instantiation->GetInstances();
                const VeriIdDef *first = insts && insts->Size() ? static_cast<const VeriIdDef *>(insts->At(0)) : nullptr;
                instantiation->Warning("too many parameters for %s instance '%s'", "entity",
                                       first && first->Name() ? first->Name() : unit_name);
            }
            if (!generic) continue;
        } else if (!(generic = VhdlInstanceHierTreeNode::InterfaceNamed(generics, key))) {
            MessagePrinter::Emit(MESSAGE_ERROR, "VHDL-1361", instantiation->GetLinefile(),
                                 "unit '%s' does not have a generic named '%s'", unit_name, key);
            *ok = 0;
            break;
        }
        // The first value of one generic holds, as for a Verilog unit.
        if (named->GetItem(generic)) continue;
        const char *text = static_cast<const char *>(item->Value());
        char *literal = VhdlInstanceHierTreeNode::GenericText(unit_name, generic, text, scale);
        if (!literal) {
            MessagePrinter::Emit(MESSAGE_ERROR, "VHDL-1363", instantiation->GetLinefile(),
                                 "ignoring unknown actual generic literal value %s for generic '%s'", text, generic);
            *ok = 0;
            break;
        }
        // A value equal to the default names no other cell.
        if (!*literal) {
            Strings::free(literal);
            continue;
        }
        named->Insert(Strings::dup(generic), literal);
    }
    Strings::free(scale);
    DeleteUnknownUnitOverrides(values);
    if (*ok && named->Size()) return named;
    DeleteUnknownUnitOverrides(named);
    return nullptr;
}

} // namespace

Netlist *VeriModuleInstantiation::ElaborateUnknownModuleInstance(Map *values, VeriIdDef *inst,
                                                                 const void *connections) const
{
    const char *unit_name = GetInstantiatedUnitName();
    Netlist *present = PresentNetlist();
    Library *library = present && present->Owner() ? present->Owner()->Owner() : nullptr;
    const UnknownConnections *list = static_cast<const UnknownConnections *>(connections);
    if (!inst || !unit_name || !library || !list) return nullptr;
    const Array *connects = inst->GetPortConnects();
    const unsigned by_position = elab_util::ConnectsByPosition(connects);
    // Named connections give the view "NamedPorts", positional ones "OrderedPorts", in the
    // cell of the unit's name; each other set of parameter values a cell of its own
    // ("nosuch(W=4)"), whose view carries them.
    const char *view_name = by_position ? "OrderedPorts" : "NamedPorts";
    char *cell_name = Strings::dup(unit_name);
    MapIterator entries;
    unsigned written = 0;
    for (entries.First(values); MapItem *item = entries.Item(); entries.Next()) {
        char *longer = Strings::concat(cell_name, written++ ? "," : "(", static_cast<const char *>(item->Key()), "=",
                                       static_cast<const char *>(item->Value()));
        Strings::free(cell_name);
        cell_name = longer;
    }
    if (written) {
        char *closed = Strings::concat(cell_name, ")");
        Strings::free(cell_name);
        cell_name = closed;
    }
    // The cell of the unit's name comes first (its view keeps the unit's name in the
    // netlist); it stands for the unit from the first instance on.
    const unsigned unit_seen = library->GetCell(unit_name, 1) != nullptr;
    if (!unit_seen) library->AddCell(new Cell(unit_name, GetLinefile()));
    Cell *cell = library->GetCell(cell_name, 1);
    if (!cell) cell = library->AddCell(new Cell(cell_name, GetLinefile()));
    Strings::free(cell_name);
    Netlist *view = cell->GetNetlist(view_name, 1);
    if (!view && cell->GetNetlist(by_position ? "NamedPorts" : "OrderedPorts", 1)) {
        inst->Error("%s is not yet supported for synthesis", "named and positional instances of one unknown unit");
        return nullptr;
    }
    if (!view) {
        // Reported once per unit.
        if (!unit_seen && connects && connects->Size()) Warning("instantiating unknown module '%s'", unit_name);
        else if (!unit_seen) Warning("instantiating unknown empty module '%s'", unit_name);
        view = cell->AddNetlist(new Netlist(view_name, 0));
        view->AddAtt(new Att(" unknown_design", "1"));
        view->AddAtt(new Att(" cell_name", unit_name));
        // Positional values keep their order but have no formal name to carry.
        for (entries.First(values); MapItem *item = entries.Item(); entries.Next())
            if (*static_cast<const char *>(item->Key()) != '#')
                view->AddParam(static_cast<const char *>(item->Key()), static_cast<const char *>(item->Value()));
    }
    // A port (bus) per connection, as wide as its actual; a port made for another instance
    // must have this one's width.
    for (unsigned i = 0; i < list->Size(); i++) {
        const VeriExpression *actual = list->At(i)->actual;
        const unsigned width = actual && !actual->IsPortOpen() ? actual->ElaboratedSize(nullptr) : 1;
        const char *name = list->At(i)->port;
        const PortBus *existing_bus = name ? view->GetPortBus(name) : nullptr;
        if (!name || existing_bus || view->GetPort(name)) {
            const unsigned existing = existing_bus ? existing_bus->Size() : 1;
            if (name && width != existing && actual && !actual->IsPortOpen()) {
                actual->Error("%s is not yet supported for synthesis", "connections of different widths to one port of an unknown unit");
                return nullptr;
            }
            continue;
        }
        if (width <= 1) {
            view->AddPort(new Port(name, DIR_INOUT, 0));
            continue;
        }
        PortBus *bus = view->AddPortBus(new PortBus(name, (int)width - 1, 0, DIR_INOUT, 0));
        for (int index = (int)width - 1; index >= 0; index--) {
            char *number = Strings::itoa(index);
            char *bit = Strings::concat(name, "[", number, "]");
            Strings::free(number);
            bus->AddPort(view->AddPort(new Port(bit, DIR_INOUT, 0)));
            Strings::free(bit);
        }
    }
    return view;
}

void VeriModuleInstantiation::ElaborateUnknownInstances(const VeriIdDef *only) const
{
    Netlist *parent = PresentNetlist();
    if (!parent) return;
    // The overrides are evaluated once for all instances of the instantiation.
    unsigned ok = 1;
    Map *values = UnknownUnitOverrides(_param_values, &ok);
    const VeriIdDef *owner_id = _present_scope ? _present_scope->GetContainingModule() : nullptr;
    if (ok) values = VhdlEntityOverrides(this, GetInstantiatedUnitName(), values, owner_id ? owner_id->GetModule() : nullptr, &ok);
    if (!ok) return;
    for (unsigned i = 0; i < _insts.Size(); i++) {
        VeriIdDef *inst = static_cast<VeriIdDef *>(_insts.At(i));
        if (!inst || MessagePrinter::ErrorCount() || (only && inst != only)) continue;
        if (inst->GetDimensions()) {
            inst->Error("%s is not yet supported for synthesis", "an instance array of an unknown unit");
            continue;
        }
        UnknownConnections list;
        if (!CollectUnknownConnections(GetInstantiatedUnitName(), inst, list)) continue;
        Netlist *view = ElaborateUnknownModuleInstance(values, inst, &list);
        if (!view) continue;
        // Named after the generated scope it stands in, as instances of known units are.
        char *name = inst->Name() && *inst->Name() ? Strings::concat(elab_util::ScopePrefix(), inst->Name())
                                                    : UnnamedInstanceName(parent, GetInstantiatedUnitName());
        Instance *instance = parent->AddInst(new Instance(name, view, inst->GetLinefile()));
        Strings::free(name);
        for (unsigned k = 0; k < list.Size(); k++) {
            const VeriExpression *actual = list.At(k)->actual;
            if (!actual || actual->IsPortOpen()) continue;
            PortBus *bus = view->GetPortBus(list.At(k)->port);
            Port *port = bus ? nullptr : view->GetPort(list.At(k)->port);
            VeriValue *value = actual->Evaluate(0, nullptr, nullptr, nullptr);
            if (!value) continue;
            if (bus) value->ConnectPortBus(instance, bus);
            else if (port) value->ConnectPort(instance, port);
            delete value;
        }
    }
    DeleteUnknownUnitOverrides(values);
}
