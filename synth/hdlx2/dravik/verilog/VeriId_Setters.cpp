// Setters of identifiers that check what they are given: the data type of a variable,
// where a second declaration either completes the first (a port named in a non-ANSI
// header) or is refused, and the completion of a forward-declared type.
#include "Map.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "veri_file.h"

namespace {

// Fills the fields of declared identifiers and settles what happens when a field is already taken:
// the new node replaces the old one, completes it or is refused. A variable's data type also
// decides its type token and net kind; ApplyDefaultNettype can fill either where it is still 0.
// Type identifiers compare a forward declared kind with the real one before handing over to the
// variable's setter. The parameter setters and the type identifier's data type setter call
// ValuesChanged, so that types kept from values are computed again.
const char *NameOf(const VeriIdDef *id) { return id->Name() ? id->Name() : ""; }

// Whether a data type carries an AMS discipline (with continuous_only, one of the continuous
// domain): a reference to a discipline (`electrical`) answers through the discipline it names.
unsigned CarriesDiscipline(const VeriDataType *type, unsigned continuous_only)
{
    if (type->HasDiscipline(continuous_only)) return 1;
    // The type may carry no discipline itself and still name one; with continuous_only set, the
    // named discipline must be a continuous one.
    const VeriIdDef *discipline = type->GetDisciplineId();
    return discipline && (!continuous_only || discipline->IsContinuousDiscipline()) ? 1 : 0;
}

} // namespace

void VeriVariable::SetDataType(VeriDataType *data_type)
{
    VeriDataType *current = _data_type;
    // Setting the same node again does nothing, and a call that comes back while this one runs is
    // ignored. Both exits past this point must clear the guard, or later data types would be
    // dropped here.
    if (data_type == current || HasRecursionGuard()) return;
    SetRecursionGuard();
    const unsigned ams = IsAms();
    if (data_type && current) {
        // The ranges are compared before the choice to replace or refuse, so a second declaration
        // that is then dropped still gets its warning.
        const unsigned had_range = current->GetPackedDimensions() ? 1 : 0;
        const unsigned has_range = data_type->GetPackedDimensions() ? 1 : 0;
        if (had_range && !has_range) data_type->Warning("'%s' was previously declared with a range", NameOf(this));
        if (!had_range && has_range) data_type->Warning("'%s' was previously declared without a range", NameOf(this));
        // A port declared with a range only is completed by its net or variable
        // declaration; every other second data type is refused.
        const unsigned completes_port = IsPort() && !current->GetType() && !current->GetTypeName();
        // For a port first given as [3:0] a, the current type has neither token nor type name, so
        // a following reg [3:0] a skips these cases and is stored below.
        if (!completes_port) {
            unsigned replace = 0;
            // A typed object now gets a discipline: the discipline becomes the data type, and the
            // token of the earlier type is copied to both fields while that type is still at hand.
            // No other case sets replace.
            if (ams && current->GetType() && CarriesDiscipline(data_type, 0)) {
                SetType(current->GetType());
                SetNetKind(current->GetType());
                replace = 1;
            } else if (ams && CarriesDiscipline(current, 0) && data_type->GetType()) {
                // In the reverse order the discipline stays the data type and the second
                // declaration gives just its token, so replace stays 0.
                SetType(data_type->GetType());
                SetNetKind(data_type->GetType());
            } else if (IsTypeParam() || IsVariableBit25()) {
                data_type->Error("'%s' is already declared", NameOf(this));
                current->Info("previous declaration of '%s' is from here", NameOf(this));
            } else if (data_type->GetType() == VERI_GROUND && CarriesDiscipline(current, 1)) {
                // The continuous discipline stays the data type; ground is recorded in the two
                // token fields alone.
                SetNetKind(VERI_GROUND);
                SetType(VERI_GROUND);
            } else if (ams && (data_type->GetType() || data_type->GetTypeName())) {
                data_type->Warning("data object '%s' is already declared", NameOf(this));
                current->Info("previous declaration of '%s' is from here", NameOf(this));
                data_type->Warning("second declaration of '%s' is ignored", NameOf(this));
            }
            // On this exit the earlier data type stays in place, even where a case above has
            // changed the tokens.
            if (!replace) {
                ClearRecursionGuard();
                return;
            }
        }
    }
    // A null data type gets here too: it empties the field but leaves type token and net kind as
    // they were.
    _data_type = data_type;
    if (data_type) {
        const VeriIdDef *type_id = data_type->GetId();
        const unsigned cls = type_id && type_id->IsClassOrInterfaceType();
        const unsigned udp = type_id && type_id->GetClassId() == ID_VeriUdpId;
        const unsigned chk = type_id && type_id->GetClassId() == ID_VeriCheckerId;
        const unsigned token = data_type->GetType();
        const unsigned sv = IsSystemVerilog();
        const unsigned legacy_kind = sv ? VERI_LOGIC : VERI_REG;
        // A token 0 leaves its field as it is.
        auto kind = [this](unsigned t) {
            if (t) SetType(t);
        };
        auto net_kind = [this](unsigned t) {
            if (t) SetNetKind(t);
        };
        // A net type wraps another data type: the outer one gives the net kind, the wrapped one
        // the type token.
        const VeriDataType *inner = data_type->IsNetType() ? data_type->GetDataType() : nullptr;
        if (IsPort() && IsInterfacePort()) {
            kind(token);
            net_kind(token);
        } else if (data_type->IsNetType()) {
            net_kind(data_type->GetNetType());
            if (inner) kind(inner->GetType());
        } else if (IsPort()) {
            // A port gets no net kind here, so ApplyDefaultNettype can still choose one by
            // direction. Under SystemVerilog a net token such as wire is stored as logic, except
            // ground.
            const unsigned logic_net = !cls && !udp && !chk && data_type->IsNet() && sv && token != VERI_GROUND;
            kind(logic_net ? legacy_kind : token);
        } else if (cls || udp) {
            kind(token);
        } else if (data_type->IsNet()) {
            // A wire outside ports gets net kind wire in both languages; its type token is logic
            // under SystemVerilog and wire otherwise.
            net_kind(token);
            kind(sv && token != VERI_GROUND ? legacy_kind : token);
        } else {
            // For reg r, SystemVerilog gives net kind var and type reg, while older Verilog gives
            // reg for both. VariableType later looks for var to mark the type as a variable's.
            net_kind(sv ? static_cast<unsigned>(VERI_VAR) : token);
            kind(token);
        }
        // SetInitialValue makes the same check, so the error comes whichever of type and value is
        // set last.
        if (_initial_value && data_type->IsInterconnectType())
            Error("generic interconnect must not specify initial assignment expression");
    }
    ClearRecursionGuard();
}

void VeriTypeId::SetDataType(VeriDataType *data_type)
{
    // This has to run before the variable's setter, which fills _data_type and may overwrite the
    // forward declared token. A name forward declared as enum and then given a struct is reported,
    // yet the struct is stored all the same.
    if (data_type && data_type != _data_type && !_data_type && IsForwardTypedef() && GetType()) {
        // A type with enumeration literals counts as enum, whatever token it carries itself.
        const unsigned new_kind = data_type->GetEnumIds() ? static_cast<unsigned>(VERI_ENUM) : data_type->GetType();
        if (new_kind != GetType())
            Error("'%s' was forward declared as %s type not as %s", NameOf(this), PrintToken(GetType()),
                  PrintToken(new_kind));
    }
    VeriVariable::SetDataType(data_type);
    if (data_type && data_type->IsTypeRef()) static_cast<VeriTypeRef *>(data_type)->NoteReferencedVirtualInterface();
    // Parameter types kept from values may follow this type.
    VeriParamId::ValuesChanged();
}

// ---- Initial values ----

unsigned VeriIdDef::SetInitialValue(VeriExpression *value)
{
    // The caller gives up the value in either case: a refused value is deleted here, and the
    // result 0 says that nothing was stored.
    if (!value) return 0;
    value->Error("'%s' does not accept an initial value", NameOf(this));
    delete value;
    return 0;
}

unsigned VeriVariable::SetInitialValue(VeriExpression *value)
{
    if (!value) return 0;
    // Handing in the value already held must not delete it, since the same pointer is stored again
    // below.
    if (value != _initial_value) delete _initial_value;
    _initial_value = value;
    if (_data_type && _data_type->IsInterconnectType())
        Error("generic interconnect must not specify initial assignment expression");
    return 1;
}

unsigned VeriParamId::SetInitialValue(VeriExpression *value)
{
    if (!value) return 0;
    // Nothing changes for the value already held, so the types kept from values stay valid and
    // ValuesChanged is not called.
    if (value == _initial_value) return 1;
    // A type parameter whose type or actual is its default forgets it with the default.
    if (_initial_value && static_cast<VeriExpression *>(_data_type) == _initial_value) ResetDataType();
    // The pointer is dropped before the delete below, which would otherwise leave _actual_type
    // pointing at a freed node.
    if (_initial_value && _actual_type == _initial_value) _actual_type = nullptr;
    delete _initial_value;
    _initial_value = value;
    ValuesChanged();
    return 1;
}

// Exchanges the bound fields and returns the old ones; passing the result back in restores them.
// Nothing is deleted, so ownership of both sets stays with whoever held it.
VeriParamId::TemporaryBinding VeriParamId::SwapTemporaryBinding(const TemporaryBinding &binding)
{
    TemporaryBinding previous = {_initial_value, _data_type, _actual_type, GetType(), IsTemporarilyBound()};
    _initial_value = binding.value;
    _data_type = binding.data_type;
    _actual_type = binding.actual_type;
    // A value parameter keeps its token, which TypeFromValue uses as the mark of a computation in
    // progress.
    if (IsTypeParam()) SetType(binding.type_token);
    _param_flags = binding.bound ? (_param_flags | (1u << 30)) : (_param_flags & ~(1u << 30));
    // Needed on the way in and on the way back, or a type computed under one binding would be read
    // under the other.
    ValuesChanged();
    return previous;
}

unsigned VeriGenVarId::SetInitialValue(VeriExpression *value)
{
    if (!value) return 0;
    if (value != _initial_value) delete _initial_value;
    _initial_value = value;
    return 1;
}

// ---- Data types of parameters ----

void VeriParamId::SetDataType(VeriDataType *data_type)
{
    if (data_type == _data_type) return;
    // An enumeration literal leaves the identifier list of its old enumeration.
    if (_data_type && _data_type->IsEnum()) {
        // The slot is emptied rather than removed, so the other literals keep their positions:
        // taking B out of A, B, C leaves A, null, C.
        if (Array *ids = _data_type->GetIds()) {
            for (unsigned i = 0; i < ids->Size(); i++)
                if (ids->At(i) == this) ids->Insert(i, nullptr);
        }
    }
    _data_type = data_type;
    ValuesChanged();
    // A null type, or a token whose low eleven bits are all 0, such as 0x800, leaves the type
    // token unchanged.
    if (data_type && (data_type->GetType() & 0x7ffu)) SetType(data_type->GetType());
}

// ---- Declaring items of type identifiers ----

void VeriTypeId::SetModuleItem(VeriModuleItem *item)
{
    if (!item) return;
    const unsigned item_is_class = item->IsClass();
    const unsigned item_is_covergroup = item->IsCovergroup();
    // An ordinary item is taken just when there is none yet, and it leaves the type token alone. A
    // class or covergroup goes on below and may take the place of an ordinary item.
    if (!_decl && !item_is_class && !item_is_covergroup) {
        _decl = item;
        return;
    }
    if (_decl && !item_is_class && !item_is_covergroup) return;
    const unsigned interface_class = item_is_class && item->GetQualifier(VERI_INTERFACE);
    const unsigned plain_class = item_is_class && !interface_class;
    // The kind a forward typedef recorded.
    const unsigned recorded = IsForwardTypedef() ? GetType() : 0;
    // The recorded kind was read before SetType below overwrites it. A name forward declared as
    // class accepts a plain class; an interface class or a covergroup is a misfit, as is any item
    // for a kind such as enum. The error does not stop the item from being recorded.
    if (recorded) {
        unsigned misfit = 0;
        if (recorded == VERI_CLASS) misfit = item_is_covergroup || interface_class;
        else if (recorded == VERI_INTERFACE) misfit = plain_class || item_is_covergroup;
        else if (recorded == VERI_COVERGROUP) misfit = item_is_class;
        else misfit = 1;
        if (misfit)
            item->Error("'%s' was forward declared as %s type not as %s", NameOf(this), PrintToken(recorded),
                        item_is_covergroup ? "covergroup" : interface_class ? "interface class" : "class");
    }
    if (_decl && (_decl->IsClass() || _decl->IsCovergroup())) {
        item->Error("'%s' is already declared", NameOf(this));
        _decl->Info("previous declaration of '%s' is from here", NameOf(this));
        return;
    }
    SetType(item_is_covergroup ? static_cast<unsigned>(VERI_COVERGROUP)
                               : interface_class ? static_cast<unsigned>(VERI_INTERFACE)
                                                 : static_cast<unsigned>(VERI_CLASS));
    _decl = item;
}

// ---- Default net type and discipline ----

void VeriVariable::ApplyDefaultNettype()
{
    const unsigned n = veri_file::GetDefaultNetType();
    const unsigned legacy = IsVerilog95() || IsVerilog2000() || IsAms();
    const unsigned kind = GetType();
    // With default wire, an untyped SystemVerilog input gets net kind wire here and type logic
    // below; in a legacy mode both become wire. An existing net kind is kept.
    if (!GetNetKind()) {
        unsigned net_kind = 0;
        switch (GetDir()) {
        case VERI_INPUT:
            if (RuntimeVariables::IsDeclared("veri_set_nettype_to_input_port_with_no_port_kind") &&
                RuntimeVariables::GetInt("veri_set_nettype_to_input_port_with_no_port_kind"))
                net_kind = n;
            else net_kind = kind ? kind : n;
            break;
        case VERI_OUTPUT:
            // A typed output takes its own token in a legacy mode and reg otherwise; an untyped
            // one takes the default.
            if (legacy) net_kind = kind ? kind : n;
            else net_kind = kind ? static_cast<unsigned>(VERI_REG) : n;
            break;
        case VERI_INOUT: net_kind = n; break;
        case VERI_REF: net_kind = VERI_VAR; break;
        default: break;
        }
        if (net_kind) SetNetKind(net_kind);
    }
    if (!kind) {
        if (legacy) SetType(n);
        else SetType(n == VERI_NONE ? static_cast<unsigned>(VERI_NONE) : static_cast<unsigned>(VERI_LOGIC));
    }
}

void VeriVariable::SetReplacementRef(VeriIdDef *id)
{
    // The variable owns the reference node, so the old one goes first; a null id just removes it.
    delete Seen().replacement_ref;
    SetRare(&Rare::replacement_ref, id ? new VeriIdRef(id) : nullptr);
}

void VeriVariable::ApplyDefaultDiscipline(const VeriTreeNode *from)
{
    const char *discipline = veri_file::GetDefaultDiscipline();
    if (!discipline) return;
    // Looked up where the declaration is being resolved.
    VeriIdDef *found = _present_scope ? _present_scope->Find(discipline, from) : nullptr;
    // If the name is not found, an earlier replacement reference stays.
    if (found) SetReplacementRef(found);
}

// ---- Attributes of pragma comments ----

void VeriIdDef::AddPragmaAttribute(const char *name, const char *value)
{
    if (!name) return;
    // Built as the attributes of pragmas before an item are: a value without location.
    Map *pragmas = new Map(STRING_NOCASE_HASH);
    // The map gets its own copies, so the caller's strings need not outlive the call.
    pragmas->Insert(Strings::dup(name), Strings::dup(value));
    AddAttributeInstances(MakeAttributesFromPragmas(pragmas), 0);
    if (!Strings::equal(name, "infer_mux")) return;
    // A block goes through ApplyPragma, which tests name and item again because it can also be
    // called directly.
    if (IsBlockId()) ApplyPragma(name, value);
    else if (VeriModuleItem *item = GetModuleItem()) item->AddAttribute("infer_mux", nullptr);
}

void VeriIdDef::ApplyPragma(const char *name, const char *value)
{
    (void)value;
    VeriModuleItem *item = GetModuleItem();
    if (!IsBlockId() || !Strings::equal(name, "infer_mux") || !item) return;
    item->AddAttribute("infer_mux", nullptr);
}

// ---- The unit that declares a type ----

const char *VeriTypeId::SetTypeDeclLibrary(const char *name)
{
    // The identifier keeps its own copy, so the returned pointer holds until the next call.
    Strings::free(_decl_library_name);
    _decl_library_name = name ? Strings::dup(name) : nullptr;
    return _decl_library_name;
}

const char *VeriTypeId::SetTypeDeclUnit(const char *name)
{
    Strings::free(_decl_unit_name);
    _decl_unit_name = name ? Strings::dup(name) : nullptr;
    return _decl_unit_name;
}
