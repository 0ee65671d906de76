// The test builder of module items and statements.
#include "items_helpers.h"

#include "LineFile.h"
#include "Map.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "veri_lex.h"
#include "veri_yacc.h"

void ItemTest::SetUp()
{
    TreeBaseTest::SetUp();
    RuntimeVariables::Reset();
    veri_lex::ResetState();
    delete veri_lex::TakePragmaAttributes();
    verilloc = VeriTokenLocation{};
    verilloc.file_id = LineFile::FileId(LineFile::Encode("items.v", 1));
    veri_lex::CurrentLinefile("items.v", 1, 0);
    AtLine(1);
    veri_yacc::SetPresentScope(nullptr);
}

void ItemTest::TearDown()
{
    if (Map *pending = veri_lex::TakePragmaAttributes()) {
        MapIterator iter;
        for (iter.First(pending); MapItem *item = iter.Item(); iter.Next()) {
            Strings::free(static_cast<const char *>(item->Key()));
            Strings::free(static_cast<const char *>(item->Value()));
        }
        delete pending;
    }
    veri_yacc::SetPresentScope(nullptr);
    veri_yacc::SetParserLine(0);
    veri_lex::ResetState();
    verilloc = VeriTokenLocation{};
    RuntimeVariables::Reset();
    TreeBaseTest::TearDown();
}

void ItemTest::AtLine(unsigned line)
{
    // The scanner stands on the line (its token line) and so does the parser.
    verilloc.last_line = static_cast<int32_t>(line);
    verileng = 0;
    veri_lex::UpdateLocation();
    veri_yacc::SetParserLine(line);
}

void ItemTest::PendingPragma(const char *name, const char *value, unsigned line)
{
    int32_t saved = verilloc.last_line;
    verilloc.last_line = static_cast<int32_t>(line);
    veri_lex::AddPragmaAttribute(name, value);
    verilloc.last_line = saved;
}

std::vector<std::string> ItemTest::Texts()
{
    std::vector<std::string> texts;
    for (const RecordedMessage &m : RecordedMessages()) texts.push_back(m.id + " " + m.text);
    return texts;
}

unsigned ItemTest::Count(const char *id)
{
    unsigned n = 0;
    for (const RecordedMessage &m : RecordedMessages()) n += m.id == id ? 1 : 0;
    return n;
}

AnalysisModeKeeper::AnalysisModeKeeper() : _mode(VeriNode::GetAnalysisMode()) {}

AnalysisModeKeeper::~AnalysisModeKeeper() { VeriNode::SetAnalysisMode(_mode); }

// The keeper is the first base, so _mode is already read when it is passed to TreeBuilder. Bases
// are destroyed in reverse order, so the keeper's destructor runs after TreeBuilder's and has the
// last word on the mode.
ItemBuilder::ItemBuilder()
    : AnalysisModeKeeper(), expr_test::TreeBuilder(_mode, "items.v"), _unit_id(new VeriModuleId(Str("top"))), _scope(nullptr),
      _items(new Array(4)), _unit(nullptr)
{
    At(0);
    _scope = new VeriScope(static_cast<VeriScope *>(nullptr), _unit_id);
}

ItemBuilder::~ItemBuilder() { DeleteUnit(); }

VeriModule *ItemBuilder::TakeUnit()
{
    // The module is made as late as this, so Add can go on filling _items until the unit is taken.
    // Call this once: a second call would build a module from null parts.
    if (!_unit) _unit = new VeriModule(_unit_id, nullptr, nullptr, _items, _scope);
    VeriModule *unit = _unit;
    _unit = nullptr;
    _unit_id = nullptr;
    _items = nullptr;
    _scope = nullptr;
    return unit;
}

void ItemBuilder::DeleteUnit()
{
    // Both are null after TakeUnit, so the destructor does nothing for a unit that was handed over
    // or deleted earlier.
    if (!_unit_id && !_unit) return;
    delete TakeUnit();
}

void ItemBuilder::Add(VeriModuleItem *item)
{
    // Once the unit has been taken there is no array to hold the item, so it is deleted here; the
    // caller must not use it afterwards.
    if (_items) _items->InsertLast(item);
    else delete item;
}

VeriScope *ItemBuilder::NewScope(VeriScope *upper, VeriIdDef *owner) const
{
    return new VeriScope(upper ? upper : _scope, owner);
}

VeriVariable *ItemBuilder::Var(const char *name, VeriScope *scope) const
{
    return Declare(new VeriVariable(Str(name)), scope);
}

VeriParamId *ItemBuilder::Param(const char *name, VeriExpression *value, VeriScope *scope) const
{
    VeriParamId *param = Declare(new VeriParamId(Str(name)), scope);
    param->SetInitialValueField(value);
    return param;
}

VeriIdRef *ItemBuilder::Ref(const char *name) { return new VeriIdRef(Str(name)); }

VeriIdRef *ItemBuilder::Ref(VeriIdDef *id) { return new VeriIdRef(id); }

VeriIntVal *ItemBuilder::Int(int value) { return new VeriIntVal(value); }

Array *ItemBuilder::Nodes(std::initializer_list<const void *> elements)
{
    // An empty list still asks for room for one element, and the array's size stays 0.
    Array *nodes = new Array(elements.size() ? static_cast<unsigned>(elements.size()) : 1);
    for (const void *e : elements) nodes->InsertLast(e);
    return nodes;
}

Array *ItemBuilder::Strings(std::initializer_list<const char *> texts)
{
    Array *strings = new Array(texts.size() ? static_cast<unsigned>(texts.size()) : 1);
    for (const char *t : texts) strings->InsertLast(::Strings::dup(t));
    return strings;
}
