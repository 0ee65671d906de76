// Type constraints in RTL elaboration: the nets and net buses of declared identifiers with
// their names, the size checks made before any net exists, one-hot state nets, values made
// from nets, default values, x and z of two-state types, type ranges and index ranges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Array.h"
#include "DesignObj.h"
#include "Map.h"
#include "Net.h"
#include "Netlist.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "TypeRange.h"
#include "VeriConstVal.h"
#include "VeriConstraint.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"
#include "lex_helpers.h"
#include "rtl_helpers.h"
#include "veri_file.h"

namespace {

// Checks what a type constraint builds during elaboration: nets and buses in the current netlist,
// values made from nets, default values, and range descriptions. A test composes constraints with
// Vector and Record, passes them to CreateNets directly or through Names, and compares net names,
// counts and collected messages. Identifiers made by Id stay with the fixture until TearDown,
// because records are built from them, while constraints are deleted by the test itself. Naming
// switches are set through static calls, so a test puts them back before relying on the default
// names again.
class RtlTypeNetsTest : public RtlFixture {
protected:
    void TearDown() override
    {
        for (VeriIdDef *id : _ids) delete id;
        RtlFixture::TearDown();
    }
    // The fixture keeps the identifier, so callers must not delete it. Each call makes a new one,
    // even for a name used before.
    VeriIdDef *Id(const char *name)
    {
        VeriIdDef *id = new VeriVariable(Strings::dup(name));
        _ids.push_back(id);
        return id;
    }
    static VeriConstraint *Logic() { return new VeriScalarTypeConstraint(VERI_LOGIC); }
    // Without an element this is a vector of logic bits. Passing another Vector as the element
    // adds a dimension, and deleting the outer constraint is then enough.
    static VeriConstraint *Vector(int left, int right, VeriConstraint *element = nullptr)
    {
        return new VeriArrayConstraint(new VeriRangeConstraint(left, right), element ? element : Logic());
    }
    // A struct or union of the members (name and type).
    VeriConstraint *Record(unsigned token, unsigned packed, std::vector<std::pair<const char *, VeriConstraint *>> members)
    {
        Array *types = new Array((unsigned)members.size());
        Map *ids = new Map(STRING_HASH);
        for (auto &m : members) {
            VeriIdDef *id = Id(m.first);
            types->InsertLast(m.second);
            ids->Insert(id->Name(), id);
        }
        return new VeriRecordConstraintWithElementConstraintOwned(types, ids, token, packed, 0, nullptr);
    }
    // The names of the nets the type makes for the identifier.
    std::vector<std::string> Names(const VeriConstraint *type, const char *id_name, const char *name = nullptr)
    {
        Array nets(4);
        type->CreateNets(&nets, Id(id_name), name);
        std::vector<std::string> names;
        for (unsigned i = 0; i < nets.Size(); i++) names.push_back(static_cast<Net *>(nets.At(i))->Name());
        return names;
    }

    std::vector<VeriIdDef *> _ids;
};

// Nets come in order from the left bound to the right one: [3:0] starts at a[3], [0:3] at b[0].
// Later calls use other prefixes, as the earlier nets are still in the netlist.
TEST_F(RtlTypeNetsTest, NetsAndTheirNames)
{
    VeriConstraint *down = Vector(3, 0), *up = Vector(0, 3), *integer = new VeriScalarTypeConstraint(VERI_INT);
    EXPECT_EQ(Names(down, "a"), (std::vector<std::string>{"a[3]", "a[2]", "a[1]", "a[0]"}));
    NetBus *bus = Top()->GetNetBus("a");
    ASSERT_TRUE(bus);
    EXPECT_EQ(bus->LeftIndex(), 3);
    EXPECT_EQ(bus->RightIndex(), 0);
    EXPECT_EQ(Names(up, "b"), (std::vector<std::string>{"b[0]", "b[1]", "b[2]", "b[3]"}));
    std::vector<std::string> bits = Names(integer, "i");
    ASSERT_EQ(bits.size(), 32u);
    EXPECT_EQ(bits.front(), "i[31]");
    EXPECT_EQ(bits.back(), "i[0]");
    EXPECT_EQ(Top()->GetNetBus("i")->LeftIndex(), 31);
    // The style is a printf format that gets the name and then the index: c and 3 give c_3.
    RuntimeVariables::SetString("db_array_naming_style", "%s_%d");
    EXPECT_EQ(Names(down, "c")[0], "c_3");
    // A style that does not take a name and a number is not used as a format.
    RuntimeVariables::SetString("db_array_naming_style", "%s_%s_%n");
    EXPECT_EQ(Names(down, "d")[0], "d[3]");
    RuntimeVariables::SetString("db_array_naming_style", nullptr);
    // Members: s.x, s[x] with Synopsys register names, the record naming style above both.
    VeriConstraint *s = Record(VERI_STRUCT, 1, {{"x", Logic()}, {"y", Logic()}});
    EXPECT_EQ(Names(s, "s"), (std::vector<std::string>{"s.x", "s.y"}));
    RuntimeVariables::SetInt("db_synopsys_register_names", 1);
    EXPECT_EQ(Names(s, "s", "t"), (std::vector<std::string>{"t[x]", "t[y]"}));
    RuntimeVariables::SetString("db_record_naming_style", "%s__%s");
    EXPECT_EQ(Names(s, "s", "u"), (std::vector<std::string>{"u__x", "u__y"}));
    RuntimeVariables::SetString("db_record_naming_style", nullptr);
    RuntimeVariables::SetInt("db_synopsys_register_names", 0);
    VeriConstraint *interface = Record(VERI_INTERFACE, 0, {{"req", Logic()}});
    EXPECT_EQ(Names(interface, "bus"), std::vector<std::string>{"bus.req"});
    // A packed union named member by member makes the nets of its first member only.
    VeriConstraint *u = Record(VERI_UNION, 1, {{"w", Vector(1, 0)}, {"v", Vector(1, 0)}});
    RuntimeVariables::SetInt("veri_union_member_naming", 1);
    EXPECT_EQ(Names(u, "un"), (std::vector<std::string>{"un.w[1]", "un.w[0]"}));
    RuntimeVariables::SetInt("veri_union_member_naming", 0);
    // Still two nets and not four with the switch off, since the members of a packed union share
    // the same bits.
    EXPECT_EQ(Names(u, "uo").size(), 2u);
    for (VeriConstraint *c : {down, up, integer, s, interface, u}) delete c;
}

// A width above 2**16 gives a warning and the nets are made; one above a hard limit gives an error
// and no net, so a refused type leaves the netlist as it was.
TEST_F(RtlTypeNetsTest, SizesAreCheckedBeforeNetsExist)
{
    MessageCollector messages;
    VeriConstraint *wide = Vector(0, 70000);
    EXPECT_EQ(Names(wide, "w").size(), 70001u);
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"W VERI-1169 vector size is larger than 2**16 bits"});
    // Taken after the first type, whose 70001 nets are part of the count that the refused types
    // must not change.
    const unsigned nets_before = Top()->NumOfNets();
    VeriConstraint *huge = Vector(0, 2000000);
    EXPECT_EQ(Names(huge, "h").size(), 0u);
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"E VERI-1169 vector size is larger than 2**20 bits"});
    // Two dimensions of 4096: 2^24 bits, above 2^veri_max_array_size.
    VeriConstraint *square = new VeriArrayConstraint(new VeriRangeConstraint(0, 4095), Vector(0, 4095));
    // Each dimension of 4096 passes by itself; the product 16777216 exceeds 2**23 = 8388608.
    EXPECT_EQ(Names(square, "q").size(), 0u);
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"E VERI-1169 vector size is larger than 2**23 bits"});
    // Two dimensions of 2^19 elements: 2^38 bits.
    VeriConstraint *deep = new VeriArrayConstraint(new VeriRangeConstraint(0, 524287), Vector(0, 524287));
    // The product 2**38 is 0 in 32-bit arithmetic, so it must be checked in a wider type or before
    // multiplying, or the type would look empty.
    EXPECT_EQ(Names(deep, "e").size(), 0u);
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"E VERI-1169 vector size is larger than 2**23 bits"});
    EXPECT_EQ(Top()->NumOfNets(), nets_before);
    EXPECT_EQ(square->CreateDefaultValue(), nullptr);
    for (VeriConstraint *c : {wide, huge, square, deep}) delete c;
}

// A one-hot state register gets one net per state instead of one per bit. The test parses a
// module, records the states of st, makes the nets, then adds states given through parameters and
// makes the nets again.
TEST_F(RtlTypeNetsTest, OneHotStateNets)
{
    MessageCollector messages;
    ResetReader();
    const std::string path = WriteTempFile("fsm.v", "module fsm; parameter P1 = 1, P2 = 2; reg [2:0] st; endmodule\n");
    veri_file::Analyze(path.c_str(), 1, "work", 0);
    messages.Take();
    VeriModule *unit = veri_file::GetModule("fsm", 1, "work");
    ASSERT_TRUE(unit);
    VeriVariable *st = static_cast<VeriVariable *>(unit->LocalScope()->FindLocal("st"));
    ASSERT_TRUE(st);
    st->CheckOnehotEncoding();
    // 1, 2 and 4 each set a single bit, so st stays a one-hot candidate. The constant dies with
    // each pass, so SetValueExpression must record what CreateNets needs later.
    for (int state : {1, 2, 4}) {
        VeriIntVal constant(state);
        st->SetValueExpression(&constant);
    }
    ASSERT_TRUE(st->CanBeOnehot());
    // The range gives the width of the codes; the number of nets comes from the states, as the
    // second run shows with five nets for the same type.
    VeriConstraint *type = Vector(2, 0);
    Array nets(3);
    type->CreateNets(&nets, st, nullptr);
    ASSERT_EQ(nets.Size(), 3u);
    const char *codes[] = {"001", "010", "100"};
    for (unsigned i = 0; i < 3; i++) {
        const Net *net = static_cast<Net *>(nets.At(i));
        EXPECT_EQ(std::string(net->Name()), std::string("st.") + codes[i]);
        EXPECT_EQ(std::string(net->GetAttValue(" enum_encoding")), codes[i]);
    }
    // Constants assigned through parameters: the nets are named after the parameters, and a
    // parameter whose value repeats another state's is reported (its net is still made).
    Map *constants = st->GetAssignedConstants();
    // The map goes from a decimal value to the parameter name: 5 for P1 gives net q.P1 with the
    // code 101.
    constants->Insert(Strings::dup("5"), Strings::dup("P1"));
    // The key 6 is not what counts in the end: P2 is given the value 4 below, so its code is 100
    // and not 110.
    constants->Insert(Strings::dup("6"), Strings::dup("P2"));
    VeriParamId *p2 = static_cast<VeriParamId *>(unit->GetParameter("P2"));
    VeriIntVal actual(4);
    p2->SetActualType(&actual);
    p2->SetScopeValueField(new VeriIntValue(4));
    // The map holds parameter names as text, so CreateNets needs a scope in which to find them.
    // The scope pointer is static and has to be restored.
    VeriScope *saved = VeriNode::_present_scope;
    VeriNode::_present_scope = unit->LocalScope();
    nets.Reset();
    type->CreateNets(&nets, st, "q");
    VeriNode::_present_scope = saved;
    // actual lives on the stack, so the parameter must let go of it before the test returns.
    p2->SetActualType(nullptr);
    ASSERT_EQ(nets.Size(), 5u);
    EXPECT_EQ(std::string(static_cast<Net *>(nets.At(3))->Name()), "q.P1");
    EXPECT_EQ(std::string(static_cast<Net *>(nets.At(3))->GetAttValue(" enum_encoding")), "101");
    EXPECT_EQ(std::string(static_cast<Net *>(nets.At(4))->GetAttValue(" enum_encoding")), "100");
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"E VERI-2544 conflicting FSM state value 4 for 'st' via parameter 'P2'"});
    delete type;
    ResetReader();
}

// Sources and results are deleted separately: CreateValueFromNets reads the net array and does not
// take it over.
TEST_F(RtlTypeNetsTest, ValuesFromNetsAndDefaults)
{
    VeriConstraint *integer = new VeriScalarTypeConstraint(VERI_INT);
    VeriNonConstVal *five = Bits(std::string(29, '0') + "101");
    VeriValue *value = integer->CreateValueFromNets(five->GetNets());
    ASSERT_TRUE(value->IsIntValue());
    EXPECT_EQ(value->Integer(), 5);
    delete value;
    VeriNonConstVal *signal = Input("n", 32);
    // The nets of an input have no known value, so the result is not a constant; it is signed
    // because int is.
    value = integer->CreateValueFromNets(signal->GetNets());
    EXPECT_TRUE(value->IsNonConst() && value->IsSigned());
    delete value;
    // An unpacked array of two 4-bit elements: a composite of two elements.
    VeriConstraint *elements = new VeriArrayConstraint(new VeriRangeConstraint(0, 1), Vector(3, 0));
    VeriNonConstVal *eight = Bits("10100101");
    // Eight nets are cut into fours from the left: element 0 gets 1010, element 1 gets 0101.
    value = elements->CreateValueFromNets(eight->GetNets());
    ASSERT_TRUE(value->IsCompositeValue());
    EXPECT_EQ(value->NumOfElements(), 2u);
    EXPECT_EQ(Text(value->GetElementAt(0)), "1010");
    delete value;
    // Defaults: int 32 zeros, a packed logic vector x, real 0.0, string a string-flagged value.
    value = integer->CreateDefaultValue();
    EXPECT_EQ(Text(value), std::string(32, '0'));
    delete value;
    VeriConstraint *byte_vector = Vector(7, 0);
    EXPECT_EQ(Text(value = byte_vector->CreateDefaultValue()), "xxxxxxxx");
    delete value;
    VeriConstraint *real = new VeriScalarTypeConstraint(VERI_REAL);
    value = real->CreateDefaultValue();
    EXPECT_TRUE(value->IsReal() && value->Real() == 0.0);
    delete value;
    VeriConstraint *text = new VeriScalarTypeConstraint(VERI_STRING);
    value = text->CreateDefaultValue();
    EXPECT_TRUE(value->IsNonConst() && value->IsString());
    delete value;
    // x and z of two-state types become 0.
    VeriConstraint *bits = Vector(3, 0, new VeriScalarTypeConstraint(VERI_BIT));
    VeriNonConstVal *xz = Bits("x1z0");
    // The result counts the replaced bits: x and z turn to 0, while 1 and 0 stay, so x1z0 becomes
    // 0100.
    EXPECT_EQ(xz->ReplaceXZWithZero(bits), 2u);
    EXPECT_EQ(Text(xz), "0100");
    VeriNonConstVal *kept = Bits("x1z0");
    EXPECT_EQ(kept->ReplaceXZWithZero(byte_vector), 0u);
    VeriConstValue constant("xz1", 0);
    VeriConstraint *bit3 = Vector(2, 0, new VeriScalarTypeConstraint(VERI_BIT));
    EXPECT_EQ(constant.ReplaceXZWithZero(bit3), 2u);
    EXPECT_EQ(std::string(constant.GetBits()), "001");
    for (VeriConstraint *c : {integer, elements, byte_vector, real, text, bits, bit3}) delete c;
    for (VeriValue *v : {static_cast<VeriValue *>(five), static_cast<VeriValue *>(signal), static_cast<VeriValue *>(eight),
                         static_cast<VeriValue *>(xz), static_cast<VeriValue *>(kept)})
        delete v;
}

TEST_F(RtlTypeNetsTest, TypeRangesAndIndexRanges)
{
    VeriConstraint *vector = Vector(3, 0);
    // With 1, 1 the range has no element type; the call with 3, 0 adds the scalar element.
    TypeRange *range = vector->CreateTypeRange(1, 1, nullptr);
    ASSERT_TRUE(range && range->IsArray());
    EXPECT_EQ(range->LeftBound(), 3);
    EXPECT_EQ(range->RightBound(), 0);
    EXPECT_EQ(range->ElementType(), nullptr);
    EXPECT_EQ(range->Direction(), 1u);
    delete range;
    range = vector->CreateTypeRange(3, 0, nullptr);
    EXPECT_TRUE(range->ElementType() && range->ElementType()->IsScalar());
    delete range;
    // An enumeration's literals with the texts of their values.
    VeriParamId *idle = new VeriParamId(Strings::dup("IDLE")), *busy = new VeriParamId(Strings::dup("BUSY"));
    // busy is left without a value; its text in the range must then be empty, not missing.
    idle->SetScopeValueField(new VeriIntValue(0));
    Array literals(2);
    literals.InsertLast(idle);
    literals.InsertLast(busy);
    // state is destroyed at the end of the body, after idle and busy have been deleted, so its
    // destructor must not touch the literals.
    VeriEnumConstraint state(Vector(1, 0), &literals);
    range = state.CreateTypeRange(3, 1, nullptr);
    ASSERT_TRUE(range && range->IsEnum());
    Map *values = range->EnumValues();
    ASSERT_TRUE(values);
    EXPECT_EQ(std::string(static_cast<const char *>(values->GetValue("IDLE"))), "0");
    EXPECT_EQ(std::string(static_cast<const char *>(values->GetValue("BUSY"))), "");
    delete range;
    VeriConstraint *s = Record(VERI_STRUCT, 1, {{"x", Logic()}, {"y", Vector(1, 0)}});
    range = s->CreateTypeRange(3, 0, nullptr);
    ASSERT_TRUE(range && range->IsStruct());
    EXPECT_EQ(range->Members()->Size(), 2u);
    EXPECT_TRUE(range->IsPacked());
    delete range;
    // Index ranges: 0..size-1 of a scalar, either direction of a range.
    VeriScalarTypeConstraint byte(VERI_BYTE);
    VeriIntValue three(3), seven(7), eight(8);
    EXPECT_EQ(byte.IsIndexInRange(&eight, nullptr), 0u);
    EXPECT_EQ(byte.IsIndexInRange(&seven, nullptr), 1u);
    // For 7:0 the left bound is the larger one, so the bounds must be ordered before comparing.
    VeriRangeConstraint down(7, 0), up(0, 7);
    EXPECT_EQ(down.IsIndexInRange(&three, nullptr), 1u);
    EXPECT_EQ(up.IsIndexInRange(&three, nullptr), 1u);
    EXPECT_EQ(up.IsIndexInRange(&eight, nullptr), 0u);
    EXPECT_EQ(vector->IsIndexInRange(&three, nullptr), 1u);
    EXPECT_EQ(s->IsIndexInRange(&three, nullptr), 0u);
    delete vector;
    delete s;
    delete idle;
    delete busy;
}

} // namespace
