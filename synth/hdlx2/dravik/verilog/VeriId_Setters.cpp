// Setters of identifiers that check what they are given: the data type of a variable,
// where a second declaration either completes the first (a port named in a non-ANSI
// header) or is refused, and the completion of a forward-declared type.
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriTokens.h"

namespace {

const char *NameOf(const VeriIdDef *id) { return id->Name() ? id->Name() : ""; }

} // namespace

void VeriVariable::SetDataType(VeriDataType *data_type)
{
    VeriDataType *current = _data_type;
    if (data_type == current || HasRecursionGuard()) return;
    SetRecursionGuard();
    const unsigned ams = IsAms();
    if (data_type && current) {
        const unsigned had_range = current->GetPackedDimensions() ? 1 : 0;
        const unsigned has_range = data_type->GetPackedDimensions() ? 1 : 0;
        if (had_range && !has_range) data_type->Warning("'%s' was previously declared with a range", NameOf(this));
        if (!had_range && has_range) data_type->Warning("'%s' was previously declared without a range", NameOf(this));
        // A port declared with a range only is completed by its net or variable
        // declaration; every other second data type is refused.
        const unsigned completes_port = IsPort() && !current->GetType() && !current->GetTypeName();
        if (!completes_port) {
            unsigned replace = 0;
            if (ams && current->GetType() && data_type->HasDiscipline(0)) {
                SetType(current->GetType());
                SetNetKind(current->GetType());
                replace = 1;
            } else if (ams && current->HasDiscipline(0) && data_type->GetType()) {
                SetType(data_type->GetType());
                SetNetKind(data_type->GetType());
            } else if (IsTypeParam() || IsVariableBit25()) {
                data_type->Error("'%s' is already declared", NameOf(this));
                current->Info("previous declaration of '%s' is from here", NameOf(this));
            } else if (data_type->GetType() == VERI_GROUND && current->HasDiscipline(1)) {
                SetNetKind(VERI_GROUND);
                SetType(VERI_GROUND);
            } else if (ams && (data_type->GetType() || data_type->GetTypeName())) {
                data_type->Warning("data object '%s' is already declared", NameOf(this));
                current->Info("previous declaration of '%s' is from here", NameOf(this));
                data_type->Warning("second declaration of '%s' is ignored", NameOf(this));
            }
            if (!replace) {
                ClearRecursionGuard();
                return;
            }
        }
    }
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
        const VeriDataType *inner = data_type->IsNetType() ? data_type->GetDataType() : nullptr;
        if (IsPort() && IsInterfacePort()) {
            kind(token);
            net_kind(token);
        } else if (data_type->IsNetType()) {
            net_kind(data_type->GetNetType());
            if (inner) kind(inner->GetType());
        } else if (IsPort()) {
            const unsigned logic_net = !cls && !udp && !chk && data_type->IsNet() && sv && token != VERI_GROUND;
            kind(logic_net ? legacy_kind : token);
        } else if (cls || udp) {
            kind(token);
        } else if (data_type->IsNet()) {
            net_kind(token);
            kind(sv && token != VERI_GROUND ? legacy_kind : token);
        } else {
            net_kind(sv ? static_cast<unsigned>(VERI_VAR) : token);
            kind(token);
        }
        if (_initial_value && data_type->IsInterconnectType())
            Error("generic interconnect must not specify initial assignment expression");
    }
    ClearRecursionGuard();
}

void VeriTypeId::SetDataType(VeriDataType *data_type)
{
    if (data_type && data_type != _data_type && !_data_type && IsForwardTypedef() && GetType()) {
        const unsigned new_kind = data_type->GetEnumIds() ? static_cast<unsigned>(VERI_ENUM) : data_type->GetType();
        if (new_kind != GetType())
            Error("'%s' was forward declared as %s type not as %s", NameOf(this), PrintToken(GetType()),
                  PrintToken(new_kind));
    }
    VeriVariable::SetDataType(data_type);
}
