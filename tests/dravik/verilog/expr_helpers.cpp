// Test builder of Verilog parse-tree nodes (expr_helpers.h).
#include "expr_helpers.h"

#include <gtest/gtest.h>

#include "Array.h"
#include "Message.h"
#include "Strings.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriTreeNode.h"
#include "dravik/util/message_recorder.h"
#include "veri_yacc.h"

namespace expr_test {

// ---- TreeBuilder ----

TreeBuilder::TreeBuilder(unsigned mode, const char *file) : _file(file), _root(nullptr)
{
    VeriNode::SetAnalysisMode(mode);
    veri_yacc::SetTestLinefile(0);
    _root = new VeriScope(nullptr, nullptr);
    At(1);
}

TreeBuilder::~TreeBuilder()
{
    veri_yacc::SetTestLinefile(0);
    // Inner scopes first: each scope deletes the identifiers it declares.
    for (auto it = _scopes.rbegin(); it != _scopes.rend(); ++it) delete *it;
    delete _root;
    for (VeriTreeNode *node : _kept) delete node;
    VeriNode::SetAnalysisMode(1);
}

TreeBuilder &TreeBuilder::At(unsigned line)
{
    veri_yacc::SetTestLinefile(Location(line));
    return *this;
}

LineFileWord TreeBuilder::Location(unsigned line) const
{
    return line ? LineFile::Encode(_file.c_str(), line) : 0;
}

VeriScope *TreeBuilder::NewScope(VeriScope *upper)
{
    VeriScope *scope = new VeriScope(upper ? upper : _root, nullptr);
    _scopes.push_back(scope);
    return scope;
}

VeriIdDef *TreeBuilder::Declare(VeriIdDef *id, VeriScope *scope)
{
    (scope ? scope : _root)->Declare(id);
    return id;
}

VeriVariable *TreeBuilder::Var(const char *name, VeriDataType *type, unsigned dir, VeriRange *dims)
{
    VeriVariable *var = new VeriVariable(Str(name), dims);
    if (type) var->SetDataType(Keep(type));
    if (dir) var->SetDir(dir);
    Declare(var);
    return var;
}

VeriParamId *TreeBuilder::Param(const char *name, VeriExpression *init, VeriDataType *type)
{
    VeriParamId *param = new VeriParamId(Str(name));
    if (init) param->SetInitialValueField(init);
    if (type) param->SetDataType(Keep(type));
    Declare(param);
    return param;
}

char *TreeBuilder::Str(const char *text) { return Strings::dup(text); }

VeriIdRef *TreeBuilder::Ref(const char *name) { return new VeriIdRef(Str(name)); }

VeriIdRef *TreeBuilder::Ref(VeriIdDef *id) { return new VeriIdRef(id); }

VeriIntVal *TreeBuilder::Int(int value) { return new VeriIntVal(value); }

VeriConstVal *TreeBuilder::Based(const char *base_and_digits, unsigned size)
{
    return new VeriConstVal(base_and_digits, VERI_BASED_NUM, size);
}

VeriConstVal *TreeBuilder::Unsized(const char *text) { return new VeriConstVal(text, VERI_UNSIZED_LITERAL, 1); }

VeriConstVal *TreeBuilder::String(const char *text, unsigned raw_escapes)
{
    return new VeriConstVal(text, VERI_STRING_LITERAL, 0, raw_escapes);
}

VeriDataType *TreeBuilder::Type(unsigned token, unsigned signing, VeriRange *dims)
{
    return new VeriDataType(token, signing, dims);
}

VeriRange *TreeBuilder::Range(int left, int right, VeriRange *next)
{
    return new VeriRange(Int(left), Int(right), 0, next);
}

Array *TreeBuilder::List(std::initializer_list<void *> elements)
{
    Array *list = new Array(elements.size() ? (unsigned)elements.size() : 1);
    for (void *element : elements) list->InsertLast(element);
    return list;
}

// ---- Dump ----

namespace {

struct ClassRow {
    unsigned id;
    const char *name;
};

const ClassRow kClasses[] = {
#define VERI_CLASS_ID(value, name) {value, #name},
#include "VeriClassIds.def"
#undef VERI_CLASS_ID
};

std::string Text(char *text)
{
    std::string result = text ? text : "<null>";
    Strings::free(text);
    return result;
}

void AddChild(std::vector<std::string> &parts, const VeriExpression *child) { parts.push_back(Dump(child)); }

void AddList(std::vector<std::string> &parts, const Array *list)
{
    if (!list) {
        parts.push_back("-");
        return;
    }
    std::string text = "[";
    for (unsigned i = 0; i < list->Size(); i++) {
        if (i) text += " ";
        text += Dump(static_cast<VeriExpression *>(list->At(i)));
    }
    parts.push_back(text + "]");
}

std::string Token(unsigned token) { return std::string("'") + VeriNode::PrintToken(token) + "'"; }

} // namespace

std::string ClassName(unsigned class_id)
{
    for (const ClassRow &row : kClasses)
        if (row.id == class_id) return row.name;
    return "?";
}

std::string Dump(const VeriExpression *e)
{
    if (!e) return "-";
    std::string name = ClassName(e->GetClassId());
    if (name.compare(0, 4, "Veri") == 0) name = name.substr(4);
    std::vector<std::string> parts;
    if (e->IsConst() || e->IsDataType() || e->IsDollar() || e->IsRange()) {
        parts.push_back(Text(e->ToString()));
    } else if (e->IsIdRef()) {
        parts.push_back(e->GetName() ? e->GetName() : "<null>");
    }
    switch (e->GetClassId()) {
    case ID_VeriIndexedId:
        AddChild(parts, e->GetPrefix());
        AddChild(parts, e->GetDimensions());
        break;
    case ID_VeriIndexedMemoryId:
        AddChild(parts, e->GetPrefix());
        AddList(parts, e->GetIndexes());
        break;
    case ID_VeriSelectedName:
    case ID_VeriScopeName:
        AddChild(parts, e->GetPrefix());
        parts.push_back(std::string(e->IsScopeName() ? "::" : ".") + (e->GetSuffix() ? e->GetSuffix() : "*"));
        break;
    case ID_VeriFunctionCall:
        AddChild(parts, e->GetPrefix());
        AddList(parts, e->GetArguments());
        break;
    case ID_VeriSystemFunctionCall:
        parts.push_back(std::string("$") + (e->GetName() ? e->GetName() : ""));
        AddList(parts, e->GetArguments());
        break;
    case ID_VeriUnaryOperator:
    case ID_VeriAssignInSequence:
    case ID_VeriDistOperator:
        parts.push_back(Token(e->OperType()));
        AddChild(parts, e->GetArg());
        break;
    case ID_VeriClockedSequence:
        AddChild(parts, e->GetClockingEvent());
        AddChild(parts, e->GetArg());
        break;
    case ID_VeriBinaryOperator:
    case ID_VeriSequenceConcat:
        parts.push_back(Token(e->OperType()));
        AddChild(parts, e->GetLeft());
        AddChild(parts, e->GetRight());
        break;
    case ID_VeriQuestionColon:
    case ID_VeriIfOperator:
        AddChild(parts, e->GetCondition());
        AddChild(parts, e->GetThenExpression());
        AddChild(parts, e->GetElseExpression());
        break;
    case ID_VeriConcat:
    case ID_VeriStreamingConcat:
    case ID_VeriConstraintSet: AddList(parts, e->GetExpressions()); break;
    case ID_VeriAssignmentPattern:
        AddChild(parts, e->GetTargetType());
        AddList(parts, e->GetExpressions());
        break;
    case ID_VeriMultiConcat:
        AddChild(parts, e->GetRepeat());
        AddList(parts, e->GetExpressions());
        break;
    case ID_VeriMultiAssignmentPattern:
        AddChild(parts, e->GetTargetType());
        AddChild(parts, e->GetRepeat());
        AddList(parts, e->GetExpressions());
        break;
    case ID_VeriConcatItem:
        AddChild(parts, e->GetMemberLabel());
        AddChild(parts, e->GetExpr());
        break;
    case ID_VeriCast:
        AddChild(parts, e->GetTargetType());
        AddChild(parts, e->GetExpr());
        break;
    case ID_VeriCondPredicate:
    case ID_VeriPatternMatch:
        AddChild(parts, e->GetLeft());
        AddChild(parts, e->GetRight());
        break;
    case ID_VeriIndexedExpr:
        AddChild(parts, e->GetPrefixExpression());
        AddChild(parts, e->GetDimensions());
        break;
    case ID_VeriEventExpression:
        if (e->GetEdge()) parts.push_back(VeriNode::PrintToken(e->GetEdge()));
        AddChild(parts, e->GetExpr());
        if (e->GetIffCondition()) AddChild(parts, e->GetIffCondition());
        break;
    case ID_VeriDelayOrEventControl: AddList(parts, e->GetEventControl()); break;
    case ID_VeriPortConnect:
        parts.push_back(std::string(".") + (e->GetPortRefName() ? e->GetPortRefName() : ""));
        AddChild(parts, e->GetConnection());
        break;
    case ID_VeriDotName: AddChild(parts, e->GetPortName()); break;
    case ID_VeriInlineConstraint:
    case ID_VeriWithExpr: AddChild(parts, e->GetLeft()); break;
    case ID_VeriSelectCondition: AddList(parts, e->GetValueRanges()); break;
    case ID_VeriOpenRangeBinValue: AddList(parts, e->GetValueRanges()); break;
    default: break;
    }
    std::string text = name;
    if (!parts.empty()) {
        text += "(";
        for (size_t i = 0; i < parts.size(); i++) text += (i ? " " : "") + parts[i];
        text += ")";
    }
    return text;
}

// ---- Messages ----

std::vector<std::string> Messages()
{
    std::vector<std::string> lines;
    for (const RecordedMessage &m : RecordedMessages()) {
        std::string line;
        if (const char *file = LineFile::GetFileName(m.location))
            line = std::string(file) + "(" + std::to_string(LineFile::LineNumber(m.location)) + "): ";
        switch (m.type) {
        case MESSAGE_ERROR: line += "ERROR: "; break;
        case MESSAGE_WARNING: line += "WARNING: "; break;
        case MESSAGE_INFO: line += "INFO: "; break;
        default: line += "-- "; break;
        }
        line += m.text;
        if (!m.id.empty()) line += " (" + m.id + ")";
        lines.push_back(line);
    }
    return lines;
}

void ClearMessages()
{
    RecordedMessages().clear();
    MessagePrinter::ResetErrorCount();
}

std::string Join(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines) text += line + "\n";
    return text;
}

void RunSourceRow(const SourceRow &row)
{
    SCOPED_TRACE(row.source);
    ClearMessages();
    {
        TreeBuilder builder(row.mode);
        VeriExpression *tree = row.build(builder);
        EXPECT_EQ(Join(Messages()), Join(row.messages));
        delete tree;
    }
    ClearMessages();
}

} // namespace expr_test
