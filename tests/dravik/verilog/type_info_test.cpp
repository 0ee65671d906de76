// Type information of analysed declarations: the shapes the builders make, the relations
// between types, selects and packing, the declaration checks, and members bound through
// the types of their prefixes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Array.h"
#include "Message.h"
#include "Strings.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"
#include "VeriVisitor.h"
#include "parse_fixture.h"

namespace {

using TypePtr = std::unique_ptr<VeriTypeInfo>;

// Messages of one check; the same id at one location would otherwise be said once only,
// and the error limit would end the reports.
class Collector : public MessageCollector {
public:
    // The reset runs on every construction, so a loop that builds a Collector in each pass starts
    // each pass from a zero error count and no case can use up the limit for a later one.
    Collector() { MessagePrinter::ResetErrorCount(); }
};

// One source serves every TypeInfoModel test, and the tables look their types up by these variable
// names. Some near twins are deliberate inputs: s_t and t_t have the same members but are separate
// types, and only Derived adds a real. Changing a declaration here changes the expected images,
// widths and relations in several tables at once.
const char *kDecls =
    "package pk;\n"
    "  class Base; int x; endclass\n"
    "  class Derived extends Base; real y; endclass\n"
    "  class Other; endclass\n"
    "endpackage\n"
    "module m;\n"
    "  import pk::*;\n"
    "  int i; shortint si; int unsigned iu; integer ig; byte by; time tm;\n"
    "  real r; realtime rt; shortreal sr; string str; chandle ch; event ev;\n"
    "  logic [7:0] l8; bit signed [15:0] bs16; logic lg; reg rg;\n"
    "  logic [3:0][1:0] x4 [2][3];\n"
    "  typedef enum {A, B} e_t; e_t e1, e2;\n"
    "  typedef enum {C, D} f_t; f_t f1;\n"
    "  typedef struct {int a; int b;} s_t; s_t s1, s2;\n"
    "  typedef struct {int a; int b;} t_t; t_t t1;\n"
    "  typedef struct packed {logic [3:0] a; bit b;} p_t; p_t ps;\n"
    "  typedef union packed {logic [3:0] a; bit [3:0] b;} u_t; u_t un;\n"
    "  typedef int int_t;\n"
    "  int fa[4]; int fb[8]; byte fc[4]; int da[]; int q[$]; int aw[*]; int ai[int]; int as[string];\n"
    "  logic [7:0] mem [4];\n"
    "  wire w1, w2; tri tr; wire [3:0] wv;\n"
    "  Base hb; Derived hd; Other ho;\n"
    "  real nr [2];\n"
    "endmodule\n";

// The declarations are analysed again before each test, and names are then looked up in the scope
// of module m. Identifiers belong to the analysed module and are not deleted by the tests; type
// objects are made on request and belong to the caller.
class TypeInfoModel : public ParseFixture {
protected:
    TypeInfoModel() : ParseFixture("type_info") {}

    void SetUp() override
    {
        ParseFixture::SetUp();
        // The fatal checks after this call matter: when SetUp fails fatally, gtest does not run
        // the test body, so no test works with a null scope_.
        const std::vector<std::string> messages = Analyse(kDecls, SYSTEM_VERILOG);
        ASSERT_EQ(Errors(messages), 0u) << Join(messages);
        VeriModule *unit = Unit("m");
        ASSERT_NE(unit, nullptr);
        scope_ = unit->LocalScope();
        ASSERT_NE(scope_, nullptr);
    }

    // A missing name is only a non-fatal failure, because gtest's ASSERT macros need a function
    // that returns void. The caller then gets null, with the name already written to the log.
    VeriIdDef *Id(const char *name) const
    {
        VeriIdDef *id = scope_->Find(name);
        EXPECT_NE(id, nullptr) << name;
        return id;
    }

    // Every call makes a new type object, owned by the returned pointer. Two calls with the same
    // name therefore give two objects, which lets a test compare a type with itself, as in str ~
    // str.
    TypePtr Type(const char *name) const
    {
        VeriIdDef *id = Id(name);
        return TypePtr(id ? id->CreateTypeInfo() : nullptr);
    }

    // Image() hands over a character buffer that has to go back through Strings::free, so the text
    // is copied into a std::string first. A null type becomes "(null)", the value the tables use
    // where no type is expected.
    static std::string ImageOf(const VeriTypeInfo *type)
    {
        char *text = type ? type->Image() : nullptr;
        std::string s = text ? text : "(null)";
        Strings::free(text);
        return s;
    }

    // Borrowed from module m and never deleted here.
    VeriScope *scope_ = nullptr;
};

TEST_F(TypeInfoModel, DeclarationsGiveTheirShapesAndImages)
{
    // Packed dimensions print one bracket each, while unpacked ones are summed up in a single
    // bracket. For x4, declared as [3:0][1:0] and [2][3], that gives two packed brackets and
    // "unpacked dim count:2", yet both counts are 2. A base_type of 0 is also what the check
    // yields when there is no base type, since null is mapped to 0 below.
    struct Case {
        const char *name;
        const char *image;
        unsigned packed_dims, unpacked_dims, base_type;
    } cases[] = {
        {"i", "int", 0, 0, 476},
        {"iu", "unsigned int", 0, 0, 476},
        {"x4", "logic [packed dim count:1] [packed dim count:1] [unpacked dim count:2]", 2, 2, 478},
        {"e1", "enum int {A, B}", 0, 0, 469},
        {"s1", "struct  { int a ; int b ; }", 0, 0, 487},
        {"aw", "int [*]", 0, 1, 476},
        {"ai", "int [int*]", 0, 1, 476},
        {"as", "int [string*]", 0, 1, 476},
        {"da", "int []", 0, 1, 476},
        {"q", "int [$]", 0, 1, 476},
        {"mem", "logic [packed dim count:1] [unpacked dim count:1]", 1, 1, 478},
        {"hb", "class Base", 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TypePtr type = Type(c.name);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(ImageOf(type.get()), c.image);
        EXPECT_EQ(type->NumOfPackedDims(), c.packed_dims);
        EXPECT_EQ(type->NumOfUnpackedDims(), c.unpacked_dims);
        const VeriTypeInfo *base = type->GetBaseType();
        EXPECT_EQ(base ? base->Type() : 0u, c.base_type);
        // A copy answers as the original.
        TypePtr copy(type->Copy());
        EXPECT_EQ(ImageOf(copy.get()), c.image);
    }
}

TEST_F(TypeInfoModel, QueriesByKind)
{
    // The answers are not exclusive, and arrays answer some of them from their element: da is
    // signed and two-state like int, but not integral. A single logic member makes the packed
    // struct ps four-state even though its other member is a bit. A real counts as signed and
    // two-state without being integral or a bit stream.
    struct Case {
        const char *name;
        unsigned integral, signed_, two_state, four_state, real, dynamic, bit_stream, net, variable;
    } cases[] = {
        {"i", 1, 1, 1, 0, 0, 0, 1, 0, 1},
        {"l8", 1, 0, 0, 1, 0, 0, 1, 0, 1},
        {"bs16", 1, 1, 1, 0, 0, 0, 1, 0, 1},
        {"r", 0, 1, 1, 0, 1, 0, 0, 0, 1},
        {"str", 0, 0, 0, 0, 0, 1, 1, 0, 1},
        {"e1", 1, 1, 1, 0, 0, 0, 1, 0, 1},
        {"s1", 0, 0, 0, 0, 0, 0, 1, 0, 1},
        {"ps", 1, 0, 0, 1, 0, 0, 1, 0, 1},
        {"da", 0, 1, 1, 0, 0, 1, 1, 0, 1},
        {"w1", 1, 0, 0, 1, 0, 0, 1, 1, 0},
        {"wv", 1, 0, 0, 1, 0, 0, 1, 1, 0},
        // A variable of a class type carries the variable kind of its declaration.
        {"hd", 0, 0, 0, 0, 0, 1, 0, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TypePtr type = Type(c.name);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->IsIntegral(), c.integral);
        EXPECT_EQ(type->IsSigned(), c.signed_);
        EXPECT_EQ(type->IsTwoState(), c.two_state);
        EXPECT_EQ(type->IsFourState(), c.four_state);
        EXPECT_EQ(type->IsReal(), c.real);
        EXPECT_EQ(type->IsDynamicType(), c.dynamic);
        EXPECT_EQ(type->IsBitStream(), c.bit_stream);
        EXPECT_EQ(type->IsNetType(), c.net);
        EXPECT_EQ(type->IsVariableType(), c.variable);
    }
    // A class whose data members include a real contains a real; its base does not.
    EXPECT_EQ(Type("hd")->ContainsReal(), 1u);
    EXPECT_EQ(Type("hb")->ContainsReal(), 0u);
    EXPECT_EQ(Type("nr")->ContainsReal(), 1u);
    // Widths of one base element.
    EXPECT_EQ(Type("i")->BaseWidth(), 32u);
    // The packed dimension is left out: l8 holds eight bits, but its base element is one logic
    // bit. The enum e1 answers 32 from its int base.
    EXPECT_EQ(Type("l8")->BaseWidth(), 1u);
    EXPECT_EQ(Type("e1")->BaseWidth(), 32u);
    // Struct members in declaration order, their stored types, lookup by name.
    TypePtr s = Type("s1");
    ASSERT_EQ(s->NumOfMembers(), 2u);
    EXPECT_STREQ(s->GetMemberAt(1)->Name(), "b");
    // An index equal to the member count has to give null and not read past the end; s_t has the
    // members 0 and 1.
    EXPECT_EQ(s->GetMemberAt(2), nullptr);
    EXPECT_EQ(s->GetMemberType("a")->Type(), 476u);
    EXPECT_EQ(s->FindMember("nosuch"), nullptr);
    // Names that come from VHDL: any case, escaped or not.
    EXPECT_EQ(s->FindMemberIgnoreCase("B"), s->GetMemberAt(1));
    // The string is a backslash, the letter A and a blank, the Verilog form of an escaped
    // identifier, in which the blank ends the name. The lookup has to strip both ends and ignore
    // case to arrive at member a.
    EXPECT_EQ(s->FindMemberIgnoreCase("\\A "), s->GetMemberAt(0));
    EXPECT_EQ(s->FindMemberIgnoreCase("C"), nullptr);
    // Enumeration literals.
    TypePtr e = Type("e1");
    EXPECT_EQ(e->NumOfEnumLiterals(), 2u);
    // Pointer equality is meant here: the type has to hand out the very identifier that the scope
    // holds for the literal, not another one of the same name.
    EXPECT_EQ(e->GetEnumLiteral("B"), Id("B"));
    EXPECT_EQ(e->GetEnumLiteralAt(0), Id("A"));
    // The declaration is the typedef e_t, not the variable e1 from which the type was made.
    EXPECT_EQ(e->GetDeclaration(), Id("e_t"));
}

TEST_F(TypeInfoModel, EquivalenceReportsWhyTypesDiffer)
{
    // The answer and the message are separate expectations. An empty message does not imply
    // equivalence: r ~ sr and s1 ~ t1 differ without any report. Sizes of fixed arrays play no
    // part, so fa with four elements equals fb with eight.
    struct Case {
        const char *a, *b;
        unsigned equivalent;
        const char *message;   // id reported at the node, or ""
    } cases[] = {
        {"i", "si", 0, "VERI-2043"},
        {"i", "iu", 0, "VERI-1557"},
        {"i", "by", 0, "VERI-2043"},
        {"i", "ig", 0, "VERI-1558"},
        {"r", "rt", 1, ""},
        {"r", "sr", 0, ""},
        {"str", "str", 1, ""},
        {"i", "bs16", 1, ""},
        {"l8", "i", 0, "VERI-1557"},
        {"e1", "e2", 1, ""},
        {"e1", "f1", 0, ""},
        {"s1", "s2", 1, ""},
        {"s1", "t1", 0, ""},
        {"ps", "l8", 1, ""},
        {"fa", "fb", 1, ""},
        {"fa", "fc", 0, "VERI-2043"},
        {"da", "fa", 1, ""},
        {"fa", "da", 1, ""},
        {"q", "da", 0, ""},
        {"ai", "as", 0, "VERI-1557"},
        {"aw", "ai", 1, ""},
        {"hb", "hd", 1, ""},
        {"hd", "hb", 1, ""},
        {"hb", "ho", 0, ""},
    };
    // The reference to i only gives the messages a place in the source; its own type takes no part
    // in the comparisons.
    VeriIdRef node(Id("i"));
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.a) + " ~ " + c.b);
        TypePtr a = Type(c.a), b = Type(c.b);
        // Constructed after both types, so that only the comparison falls within its life and not
        // the making of the types.
        Collector collector;
        EXPECT_EQ(a->IsEquivalent(b.get(), 1, &node, 0), c.equivalent);
        const std::vector<std::string> messages = collector.Take();
        if (*c.message) {
            ASSERT_EQ(messages.size(), 1u) << Join(messages);
            EXPECT_EQ(Count(messages, c.message), 1u) << Join(messages);
        } else {
            EXPECT_TRUE(messages.empty()) << Join(messages);
        }
        // Without report nothing is said; relaxed skips signing and states.
        Collector silent;
        // The answer must not depend on whether reporting is on, so the same pair is asked again
        // with the second argument 0.
        EXPECT_EQ(a->IsEquivalent(b.get(), 0, &node, 0), c.equivalent);
        EXPECT_TRUE(silent.Take().empty());
    }
    // The last argument turns on the relaxed comparison: int against unsigned int is 0 with
    // VERI-1557 in the table above and 1 here. The node may be null because nothing is reported.
    EXPECT_EQ(Type("i")->IsEquivalent(Type("iu").get(), 0, nullptr, 1), 1u);
    EXPECT_EQ(Type("r")->IsEquivalent(nullptr, 1, &node, 0), 0u);
}

TEST_F(TypeInfoModel, CompatibilitySamenessAndDerivation)
{
    // Compatibility is wider than sameness: w1 and tr can be assigned to each other but are
    // different net kinds. Sameness is still loose in places, as it ignores the sizes of fa and fb
    // and accepts a derived class against its base.
    struct Case {
        const char *a, *b;
        unsigned compatible, same;
    } cases[] = {
        {"i", "r", 1, 0},
        {"r", "l8", 1, 0},
        {"str", "i", 0, 0},
        {"i", "str", 0, 0},
        {"ch", "i", 0, 0},
        {"e1", "i", 1, 0},
        {"e1", "r", 0, 0},
        {"e1", "e2", 1, 1},
        {"s1", "i", 0, 0},
        {"ps", "s1", 0, 0},
        {"fa", "fb", 1, 1},
        {"fa", "fc", 0, 0},
        {"fa", "i", 0, 0},
        {"w1", "w2", 1, 1},
        {"w1", "tr", 1, 0},
        {"hd", "hb", 1, 1},
        {"hb", "i", 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.a) + " ~ " + c.b);
        TypePtr a = Type(c.a), b = Type(c.b);
        EXPECT_EQ(a->IsTypeCompatible(b.get()), c.compatible);
        EXPECT_EQ(a->IsSameType(b.get(), 0), c.same);
    }
    // Derivation has a direction and is strict: Derived comes from Base but not the reverse, and a
    // class is not derived from itself. IsSameType cannot replace it, since that answers 1 for hd
    // and hb as well.
    EXPECT_EQ(Type("hd")->IsDerivedFrom(Type("hb").get()), 1u);
    EXPECT_EQ(Type("hb")->IsDerivedFrom(Type("hd").get()), 0u);
    EXPECT_EQ(Type("hb")->IsDerivedFrom(Type("hb").get()), 0u);
    EXPECT_EQ(Type("s1")->HasEquivalentMembers(), 1u);
    // Both members of the union are four bits wide, but one is logic and the other bit, so equal
    // width is not enough.
    EXPECT_EQ(Type("un")->HasEquivalentMembers(), 0u);
}

TEST(TypeInfoEdges, ElementlessArraysCopiesAndNames)
{
    // A packed array without element stands for one-bit reg elements.
    TypePtr bare(new VeriArrayType(nullptr, 1));
    EXPECT_EQ(bare->Type(), 358u);
    EXPECT_EQ(bare->BaseWidth(), 1u);
    EXPECT_EQ(bare->IsTypeless(), 1u);
    // A copy keeps the VHDL mark (it keeps its exemption) but not the net kind, which the
    // copied array then answers from its element.
    VeriTypeInfo *element = new VeriBuiltInType(478);
    // The array takes over its element, which is why element is never deleted in this test; it
    // goes when net goes.
    TypePtr net(new VeriArrayType(element, 1));
    net->SetNetType(392);
    net->SetFromVhdl();
    EXPECT_EQ(net->GetNetTypeToken(), 392u);
    TypePtr copy(net->Copy());
    EXPECT_EQ(copy->IsFromVhdl(), 1u);
    EXPECT_EQ(copy->GetNetTypeToken(), 0u);
    EXPECT_EQ(copy->IsNetType(), 0u);
    // The VHDL mark does not cover a missing type: null is still answered with 0, while the
    // built-in type below passes.
    EXPECT_EQ(copy->IsEquivalent(nullptr, 0, nullptr, 0), 0u);
    TypePtr str(new VeriBuiltInType(450));
    EXPECT_EQ(copy->IsEquivalent(str.get(), 0, nullptr, 0), 1u);
    // Names: a type without one frees the text it is given; a named type keeps it.
    TypePtr plain(new VeriBuiltInType(476));
    // SetName takes ownership of the text in both cases, whether it keeps or frees it. Callers
    // have to pass a heap copy from Strings::dup and must not touch it afterwards.
    plain->SetName(Strings::dup("dropped"));
    EXPECT_EQ(plain->GetName(), nullptr);
    // The cast selects the constructor that takes an identifier, since a bare nullptr does not say
    // which pointer type is meant.
    TypePtr named(new VeriNamedType(static_cast<VeriIdDef *>(nullptr)));
    named->SetName(Strings::dup("fifo(W=8)"));
    EXPECT_STREQ(named->GetName(), "fifo(W=8)");
    // The copy carries the given name along, and as there is no identifier to print, Image() shows
    // that name alone.
    TypePtr named_copy(named->Copy());
    char *image = named_copy->Image();
    EXPECT_STREQ(image, "fifo(W=8)");
    Strings::free(image);
    // Without an identifier a named type is typeless and selects nothing.
    EXPECT_EQ(named->IsTypeless(), 1u);
    EXPECT_EQ(named->FindMember("x"), nullptr);
}

TEST(TypeInfoEdges, CombinedKindQueriesAgreeWithTheirParts)
{
    // The one-call queries the checks ask answer what the single queries they join answer,
    // for each keyword type, packed and unpacked arrays of it, and the elementless and
    // named forms.
    auto agree = [](const VeriTypeInfo &type, unsigned token, const char *form) {
        SCOPED_TRACE(testing::Message() << form << " of token " << token);
        // The || operators yield exactly 0 or 1, so the comparisons below also require the
        // combined queries to return 1 and not just some non-zero value.
        const unsigned type_or_typeless = type.IsTypeType() || type.IsTypeless();
        EXPECT_EQ(type.IsTypeTypeOrTypeless(), type_or_typeless);
        EXPECT_EQ(type.IsNonValueType(), type_or_typeless || type.IsInterconnect() || type.IsPropertyType() ||
                                             type.IsSequenceType() || type.IsUntyped() ? 1u : 0u);
    };
    // Every code from 0 up to and including the last one is tried, whether or not it names a type,
    // because the combined and the single queries have to agree for all of them.
    for (unsigned token = 0; token <= VERI_LAST_TOKEN_CODE; token++) {
        VeriBuiltInType keyword(token);
        agree(keyword, token, "keyword type");
        // Two array levels are nested so that a query answered from the element has to pass
        // through more than one of them. Each form gets its own new element, as every array owns
        // the one it is given.
        VeriArrayType packed(new VeriArrayType(new VeriBuiltInType(token), 1), 1);
        agree(packed, token, "packed array");
        VeriFixedSizeArray unpacked(new VeriBuiltInType(token), 1);
        agree(unpacked, token, "unpacked array");
    }
    agree(VeriArrayType(nullptr, 1), 0, "elementless array");
    agree(VeriNamedType(static_cast<VeriIdDef *>(nullptr)), 0, "named type without identifier");
    // Agreement alone would also hold if both sides always answered 0, so these lines pin down two
    // positive answers and a negative one.
    EXPECT_EQ(VeriBuiltInType(VERI_TYPE).IsTypeTypeOrTypeless(), 1u);
    EXPECT_EQ(VeriBuiltInType(VERI_SEQUENCE).IsNonValueType(), 1u);
    EXPECT_EQ(VeriBuiltInType(VERI_LOGIC).IsNonValueType(), 0u);
}

// The selects of one Array, made for the test and deleted with it.
class Selects {
public:
    // Returns the object itself so that selects can be chained in the order they are written in
    // the source.
    Selects &Index(int n)
    {
        Add(new VeriIntVal(n));
        return *this;
    }
    Selects &Range(int l, int r)
    {
        Add(new VeriRange(new VeriIntVal(l), new VeriIntVal(r)));
        return *this;
    }
    Array *Get() { return &array_; }
    // The expressions are freed through owned_, so it makes no difference what the called function
    // leaves in array_. That function must not delete them itself.
    ~Selects()
    {
        for (VeriExpression *e : owned_) delete e;
    }

private:
    // Each expression goes into two lists: owned_ for deletion and array_ for the call. Writing an
    // index and then a range leaves array_ as range, index, and a reader that starts at the end
    // meets the index first.
    void Add(VeriExpression *e)
    {
        owned_.push_back(e);
        array_.InsertFirst(e);   // taken from the end: the first written is last
    }
    std::vector<VeriExpression *> owned_;
    Array array_{2};
};

TEST_F(TypeInfoModel, SelectsNarrowTheType)
{
    // Selects use up unpacked dimensions before packed ones. For x4, one index leaves one unpacked
    // dimension, three leave a single packed one, and four leave plain logic. A range keeps its
    // dimension even when it covers one bit, as [3:3] on l8 does. A report does not always mean a
    // null answer: a range on as gives VERI-1441 and still returns the array type.
    struct Case {
        const char *name;
        const char *selects;   // i: index, r: range [3:0], o: range [3:3]
        const char *image;     // of the answer, "(null)" when none
        const char *message;   // id reported, or ""
    } cases[] = {
        {"i", "i", "bit", ""},
        {"i", "r", "unsigned int", ""},
        {"i", "ii", "(null)", "VERI-1352"},
        {"str", "i", "byte", ""},
        {"str", "ii", "bit", ""},
        {"str", "iii", "(null)", "VERI-1352"},
        {"ig", "i", "reg", ""},
        {"lg", "i", "(null)", "VERI-1011"},
        {"x4", "i", "logic [packed dim count:1] [packed dim count:1] [unpacked dim count:1]", ""},
        {"x4", "iii", "logic [packed dim count:1]", ""},
        {"x4", "iiii", "logic", ""},
        {"mem", "i", "logic [packed dim count:1]", ""},
        {"mem", "ii", "logic", ""},
        {"mem", "r", "logic [packed dim count:1] [unpacked dim count:1]", ""},
        {"l8", "o", "logic [packed dim count:1]", ""},
        {"da", "r", "int []", ""},
        {"q", "i", "int", ""},
        {"as", "r", "int [string*]", "VERI-1441"},
        {"ps", "i", "reg", ""},
        {"ps", "ii", "(null)", "VERI-1011"},
        {"s1", "i", "(null)", "VERI-1337"},
        {"e1", "i", "bit", ""},
        {"hb", "i", "(null)", "VERI-1443"},
    };
    VeriIdRef node(Id("i"));
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.selects);
        Selects selects;
        for (const char *s = c.selects; *s; s++) {
            // Any letter other than i and r ends up as the range [3:3], so a new kind of select
            // needs its own branch here.
            if (*s == 'i') selects.Index(1);
            else if (*s == 'r') selects.Range(3, 0);
            else selects.Range(3, 3);
        }
        Collector collector;
        // The call consumes its receiver, hence the release(): the caller owns only the answer,
        // which may be the receiver itself, another type or null. Keeping the unique_ptr would
        // delete the type twice.
        VeriTypeInfo *answer = Type(c.name).release()->GetSelectedType(selects.Get(), &node);
        EXPECT_EQ(ImageOf(answer), c.image);
        delete answer;
        const std::vector<std::string> messages = collector.Take();
        if (*c.message) {
            EXPECT_EQ(Count(messages, c.message), 1u) << Join(messages);
        } else {
            EXPECT_TRUE(messages.empty()) << Join(messages);
        }
    }
    // Without selects the receiver answers itself.
    VeriTypeInfo *type = Type("i").release();
    // The same pointer comes back, so there is one object and one delete.
    EXPECT_EQ(type->GetSelectedType(nullptr, &node), type);
    delete type;
}

TEST_F(TypeInfoModel, PackingAndDeclarationChecks)
{
    VeriIdRef node(Id("i"));
    // An image and a message can occur together: int_t gives VERI-1393 but still yields the packed
    // array, whereas the types with VERI-1256 yield null.
    struct Pack {
        const char *name;
        const char *image;
        const char *message;
    } packs[] = {
        {"int_t", "int [packed dim count:1]", "VERI-1393"},
        {"lg", "logic [packed dim count:1]", ""},
        {"ps", "struct packed  { logic [packed dim count:1] a ; bit b ; } [packed dim count:1]", ""},
        {"s1", "(null)", "VERI-1256"},
        {"fa", "(null)", "VERI-1256"},
        {"hb", "(null)", "VERI-1256"},
    };
    for (const Pack &c : packs) {
        SCOPED_TRACE(c.name);
        Collector collector;
        // Ownership passes as with GetSelectedType: the receiver is given up and only the answer
        // is deleted.
        VeriTypeInfo *answer = Type(c.name).release()->CreatePackedArray(1, &node);
        EXPECT_EQ(ImageOf(answer), c.image);
        delete answer;
        const std::vector<std::string> messages = collector.Take();
        if (*c.message) {
            EXPECT_EQ(Count(messages, c.message), 1u) << Join(messages);
        } else {
            EXPECT_TRUE(messages.empty()) << Join(messages);
        }
    }
    // The ids add up: i draws VERI-1521, rg draws VERI-1520, and r draws both. The arrays da and
    // as get VERI-1522 alone. As the ids are joined into one string, their order is checked too.
    struct Check {
        const char *name;
        const char *net_messages;      // ids of CheckNetDataType, joined by blanks
        const char *formal_messages;   // VERI-2047 when refused (refuse_dynamic set)
    } checks[] = {
        {"r", "VERI-1520 VERI-1521", ""},
        {"lg", "", ""},
        {"i", "VERI-1521", ""},
        {"rg", "VERI-1520", ""},
        {"da", "VERI-1522", "VERI-2047"},
        {"as", "VERI-1522", "VERI-2047"},
        {"e1", "VERI-1521", ""},
        {"ps", "", ""},
        {"un", "", ""},
        {"hb", "VERI-1520", "VERI-2047"},
        {"ev", "VERI-1520 VERI-1521", "VERI-2047"},
    };
    for (const Check &c : checks) {
        SCOPED_TRACE(c.name);
        TypePtr type = Type(c.name);
        Collector net;
        type->CheckNetDataType(&node, 0);
        std::string ids;
        // A message starts with its severity letter and one more character, so the id is the nine
        // characters from position 2, such as VERI-1520.
        for (const std::string &m : net.Take()) ids += (ids.empty() ? "" : " ") + m.substr(2, 9);
        EXPECT_EQ(ids, c.net_messages);
        Collector formal;
        type->CheckFormalArgumentType(Id(c.name), 1);
        ids.clear();
        for (const std::string &m : formal.Take()) ids += (ids.empty() ? "" : " ") + m.substr(2, 9);
        EXPECT_EQ(ids, c.formal_messages);
    }
    // Associative-array indices against the index type.
    struct Index {
        // The index check is looser than equivalence: l8 is accepted for an int index although l8
        // ~ i is not equivalent. The wildcard array aw takes a string but refuses a real.
        const char *array, *value;
        unsigned refused;
    } indices[] = {
        {"as", "i", 1}, {"as", "str", 0}, {"ai", "l8", 0}, {"ai", "s1", 1}, {"aw", "str", 0}, {"aw", "r", 1},
    };
    for (const Index &c : indices) {
        SCOPED_TRACE(std::string(c.array) + "[" + c.value + "]");
        Collector collector;
        // Both temporary types live until the end of the full statement, so the raw pointer from
        // get() stays valid during the call.
        Type(c.array)->CheckAssocIndex(Type(c.value).get(), &node);
        EXPECT_EQ(Count(collector.Take(), "VERI-1442"), c.refused);
    }
}

TEST_F(TypeInfoModel, ReferencesInSequences)
{
    VeriIdRef node(Id("i"));
    struct Case {
        const char *name;
        unsigned mode;
        const char *message;
    } cases[] = {
        {"r", SYSTEM_VERILOG_2009, "VERI-1538"},
        {"r", SYSTEM_VERILOG, ""},
        {"ev", SYSTEM_VERILOG, "VERI-1538"},
        {"ch", SYSTEM_VERILOG, "VERI-1538"},
        {"hb", SYSTEM_VERILOG, "VERI-2514"},
        {"as", SYSTEM_VERILOG_2009, "VERI-1538"},
        {"da", SYSTEM_VERILOG_2009, "VERI-2514"},
        {"str", SYSTEM_VERILOG_2009, "VERI-2514"},
        {"i", SYSTEM_VERILOG_2009, ""},
    };
    // The analysis mode is shared by the whole process, so it is saved here and restored after the
    // loop. The loop uses only EXPECT checks for that reason: a failing ASSERT would return early
    // and leave the last mode set for the tests that follow.
    const unsigned saved = VeriNode::GetAnalysisMode();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The declarations were already analysed under SYSTEM_VERILOG in SetUp; only making the
        // type and checking the reference run in the mode of the case. That is how the same
        // variable r is refused in one mode and accepted in the other.
        VeriNode::SetAnalysisMode(c.mode);
        Collector collector;
        Type(c.name)->CheckReferenceInSequence(Id(c.name), &node, 1);
        const std::vector<std::string> messages = collector.Take();
        if (*c.message) {
            EXPECT_EQ(Count(messages, c.message), 1u) << Join(messages);
        } else {
            EXPECT_TRUE(messages.empty()) << Join(messages);
        }
    }
    VeriNode::SetAnalysisMode(saved);
}

// Selected names with what their suffix bound to.
class SelectedNames : public VeriVisitor {
public:
    std::vector<std::string> bound;
    // The base visitor goes first and descends into the prefix, so inner names are recorded before
    // outer ones: o.inner.a gives "inner->inner" and then "a->a". A suffix without an identifier
    // is recorded with "-".
    void VisitSelectedName(VeriSelectedName &node) override
    {
        VeriVisitor::VisitSelectedName(node);
        VeriIdDef *id = node.GetId();
        bound.push_back(std::string(node.GetSuffix() ? node.GetSuffix() : "?") + "->" +
                        (id && id->Name() ? id->Name() : "-"));
    }
};

// No shared declarations here: every case analyses its own module m, so the unit has to be looked
// up again in each pass.
class TypeInfoMembers : public ParseFixture {
protected:
    TypeInfoMembers() : ParseFixture("type_info_members") {}
};

TEST_F(TypeInfoMembers, StructMembersAreCheckedWhenResolved)
{
    struct Case {
        const char *decl;
        const char *messages;   // ids in order, joined by blanks
    } cases[] = {
        {"typedef struct packed {int a [2]; bit b;} t;", "VERI-1336"},
        {"typedef struct packed {logic [3:0] a; bit b;} t;", ""},
        {"typedef union {chandle c; int i;} t;", "VERI-1414"},
        {"typedef union {string s; int i;} t;", "VERI-2141"},
        {"typedef union tagged {string s; int i;} t;", ""},
        {"typedef struct signed {int a;} t;", "VERI-1444"},
        {"typedef struct unsigned {int a;} t;", "VERI-1444"},
        {"typedef struct packed signed {logic [3:0] a;} t;", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.decl);
        const std::vector<std::string> analysed =
            Analyse(std::string("module m;\n") + c.decl + "\n  t v;\nendmodule\n", SYSTEM_VERILOG);
        // The members are checked as the type is resolved, whether or not it is used.
        std::string ids;
        // Only errors and warnings count, and two ids are left out so that they do not disturb the
        // expected list.
        for (const std::string &m : analysed)
            if ((m[0] == 'E' || m[0] == 'W') && m.substr(2, 9) != "VERI-1072" && m.substr(2, 9) != "VERI-1206")
                ids += (ids.empty() ? "" : " ") + m.substr(2, 9);
        EXPECT_EQ(ids, c.messages) << Join(analysed);
        // A declaration with errors ends its case here; those with warnings only, or with no
        // messages, go on to the type checks.
        if (Errors(analysed)) continue;
        VeriIdDef *v = Unit("m")->LocalScope()->FindLocal("v");
        ASSERT_NE(v, nullptr);
        Collector collector;
        TypePtr first(v->CreateTypeInfo());
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(collector.Take().empty());
        // The member types are kept: a second type says nothing.
        Collector again;
        TypePtr second(v->CreateTypeInfo());
        EXPECT_TRUE(again.Take().empty());
        // Equal pointers show that both types refer to one member list. Both types are destroyed
        // at the end of the pass, so neither may free that list.
        EXPECT_EQ(second->GetMembers(), first->GetMembers());
    }
}

TEST_F(TypeInfoMembers, MembersBindThroughTheirPrefixTypes)
{
    // The prefixes cover a plain variable, a nested struct, an element of an unpacked and of a
    // packed array, a class handle and an inherited member. In each, the suffix can only be bound
    // once the type of the prefix is known.
    struct Case {
        const char *body;
        const char *bound;   // suffix->identifier for every selected name, in visitor order
    } cases[] = {
        {"typedef struct {int a; int b;} s_t; s_t s; initial s.a = 1;", "a->a"},
        {"typedef struct packed {logic [3:0] a; bit b;} s_t; s_t s; wire w = s.b;", "b->b"},
        {"typedef struct {int a;} s_t; s_t s; initial s.nosuch = 1;", "nosuch->-"},
        {"typedef struct {int a;} in_t; typedef struct {in_t inner;} o_t; o_t o; initial o.inner.a = 2;",
         "inner->inner a->a"},
        {"typedef struct {int a;} s_t; s_t arr [4]; initial arr[1].a = 3;", "a->a"},
        {"typedef struct packed {logic [3:0] a;} s_t; s_t [1:0] pa; initial pa[0].a = 3;", "a->a"},
        {"class C; int x; endclass C h; initial h.x = 1;", "x->x"},
        {"class B; int y; endclass class D extends B; endclass D h; initial h.y = 1;", "y->y"},
        {"class C; int x; endclass C h; initial h.nosuch = 1;", "nosuch->-"},
        {"int i; initial i.nosuch = 1;", "nosuch->-"},
        {"typedef union {int a; real r;} u_t; u_t u; initial u.r = 1.5;", "r->r"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body);
        const std::vector<std::string> messages =
            Analyse(std::string("module m;\n") + c.body + "\nendmodule\n", SYSTEM_VERILOG);
        // This holds for the nosuch cases as well: an unknown member is left unbound, shown as
        // "nosuch->-", and does not count as an error of the analysis.
        EXPECT_EQ(Errors(messages), 0u) << Join(messages);
        SelectedNames walk;
        walk.TraverseNode(Unit("m"));
        std::string text;
        for (const std::string &b : walk.bound) text += (text.empty() ? "" : " ") + b;
        EXPECT_EQ(text, c.bound);
    }
}

} // namespace
