// Constant formatting of system task arguments over small fake values and types: the
// specifiers, widths from source, escapes, missing arguments and the $fatal finish number.
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>
#include <vector>

#include "Array.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriExpression.h"
#include "VeriMisc.h"
#include "VeriPseudoTreeNode.h"
#include "VeriStatement.h"
#include "VeriTreeNode.h"
#include "tree_test_support.h"

namespace {

// The constant values the fake arguments evaluate to (handed over to the argument).
VeriBaseValue *Integer(int v) { return new VeriInteger(v); }

// A number of the bits whose literal text gives the size (negative: signed).
VeriBaseValue *Based(const std::string &bits, int size_sign)
{
    // Bits "0011" with size 4 give 4'b0011, and with size -4 they give 4'sb0011. Widening before
    // the minus keeps the negation defined even for the smallest int.
    const std::string literal =
        std::to_string(size_sign < 0 ? -(int64_t)size_sign : size_sign) + (size_sign < 0 ? "'sb" : "'b") + bits;
    return new VeriBasedNumber(Strings::dup(literal.c_str()), Strings::dup(bits.c_str()), size_sign < 0);
}

VeriBaseValue *Real(double r) { return new VeriReal(r); }

VeriBaseValue *StringValue(const std::string &text) { return new VeriAsciiString(text.c_str()); }

// ---- Fake types ----

class FakeRange : public VeriConstraint {
public:
    explicit FakeRange(unsigned n) : _n(n) {}
    unsigned NumOfElements() const override { return _n; }

private:
    unsigned _n;
};

class FakeScalar : public VeriConstraint {
public:
    unsigned IsScalarType() const override { return 1; }
};

// An array of n elements of the element type (owned).
class FakeArray : public VeriConstraint {
public:
    // The levels are only what IsMultiBit reports; they are not derived from the element, so
    // whoever nests arrays must pass a matching number.
    FakeArray(unsigned n, VeriConstraint *element, unsigned levels) : _index(n), _element(element), _levels(levels) {}
    ~FakeArray() override { delete _element; }
    unsigned IsArrayConstraint() const override { return 1; }
    unsigned IsMultiBit() const override { return _levels; }
    // The pointer leads into this object, so it must not be deleted and is valid only as long as
    // the array. The cast is there because the getter is const while its result is not.
    VeriConstraint *GetIndexConstraint() const override { return const_cast<FakeRange *>(&_index); }
    VeriConstraint *GetElementConstraint() const override { return _element; }

private:
    FakeRange _index;
    VeriConstraint *_element;
    unsigned _levels;
};

// n unpacked elements of 'bits'-bit packed vectors.
VeriConstraint *UnpackedOfPacked(unsigned n, unsigned bits)
{
    // For 3 elements of 8 bits this is an outer array of 3 over an inner array of 8 scalars, 24
    // bits in all. Each array owns its element, so deleting the outer one frees the whole chain.
    return new FakeArray(n, new FakeArray(bits, new FakeScalar, 1), 2);
}

// ---- Fake arguments ----

class FakeArg : public VeriExpression {
public:
    // A constant argument of the value (taken over).
    explicit FakeArg(VeriBaseValue *value, unsigned unpacked = 0) : _value(value), _unpacked(unpacked) {}
    // A string literal written in the source (with its quotes).
    explicit FakeArg(const char *literal) : _literal(literal) {}
    ~FakeArg() override { delete _value; }
    unsigned GetClassId() const override { return 0; }
    unsigned IsStringLiteral() const override { return _literal != nullptr; }
    char *ToString() const override { return Strings::dup(_literal); }
    VeriBaseValue *StaticEvaluate(int, VeriConstEvalFrame *, VeriConstraint *, unsigned) const override
    {
        // Cuts the first and last character, so the literal must really carry both quotes: "50%"
        // with its quotes is 5 characters long and gives the 3 characters 50%. Backslash sequences
        // stay as written, and the formatter has to resolve them.
        if (_literal) return StringValue(std::string(_literal + 1, strlen(_literal) - 2));
        // The argument keeps its own value for its destructor, so each evaluation hands out a
        // copy.
        return _value ? _value->Copy() : nullptr;
    }
    VeriConstraint *EvaluateType(VeriConstEvalFrame *, VeriDataFlow *, const VeriConstraint *) const override
    {
        // Elements are fixed at 8 bits, so an argument with 3 unpacked elements needs a 24-bit
        // value to fill them all.
        if (_unpacked) return UnpackedOfPacked(_unpacked, 8);
        return new FakeScalar;
    }

private:
    VeriBaseValue *_value = nullptr;
    unsigned _unpacked = 0;
    const char *_literal = nullptr;
};

// A name that is not constant.
class NonConstantArg : public VeriExpression {
public:
    // StaticEvaluate is not overridden, so the formatter gets the base class's answer, which the
    // "not constant" case expects to print as nothing.
    unsigned GetClassId() const override { return 0; }
};

class FakeInstance : public VeriPseudoTreeNode {
public:
    char *GetHierarchicalPath() const override { return Strings::dup("top.u1"); }
};

// Owns the arguments of the latest Format call. They stay alive after the call returns and are
// deleted by the next call or at tear-down, so a test must neither free them nor pass the same
// argument to two calls.
class TreeFormatTest : public TreeBaseTest {
protected:
    void TearDown() override
    {
        // The arguments are tree nodes, so they go first, while what the base fixture set up still
        // stands.
        ClearArgs();
        TreeBaseTest::TearDown();
    }
    void ClearArgs()
    {
        // The array holds untyped pointers, so the cast is needed for the right destructor to run.
        // Null elements are harmless to delete.
        for (unsigned i = 0; i < _args.Size(); i++) delete static_cast<VeriExpression *>(_args.At(i));
        _args.Reset();
    }
    // Formats the arguments; "<null>" for a failed formatting.
    std::string Format(std::vector<VeriExpression *> args, unsigned function_id = 0,
                       const VeriPseudoTreeNode *instance = nullptr)
    {
        ClearArgs();
        for (VeriExpression *a : args) _args.InsertLast(a);
        // Drops what earlier calls recorded, so that Texts afterwards shows the messages of this
        // call alone.
        ResetMessagePrinterForTest();
        char *text = VeriNode::FormatArguments(&_args, function_id, nullptr, instance, &_call);
        std::string s = text ? text : "<null>";
        // The formatted text is handed over to the caller, so it is copied into the string before
        // it is freed.
        Strings::free(text);
        return s;
    }
    static std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (const RecordedMessage &m : RecordedMessages()) texts.push_back(m.id + " " + m.text);
        return texts;
    }

    // Holds plain pointers; ClearArgs does the deleting.
    Array _args;
    // Stands in as the call that messages are reported on.
    VeriNullStatement _call;
};

TEST_F(TreeFormatTest, SpecifiersOfConstantArguments)
{
    // The argument lists are raw pointers that Format takes over, so each case can be run only
    // once.
    struct Case {
        const char *name;
        std::vector<VeriExpression *> args;
        std::string text;
        std::vector<std::string> messages;
    };
    std::vector<Case> cases;
    // A 32-bit value takes 8 hex digits, so 10 becomes 0000000a, while the 0 in %0d drops the
    // padding of 5.
    cases.push_back({"zero width and hex", {new FakeArg("\"a=%0d b=%h\""), new FakeArg(Integer(5)), new FakeArg(Integer(10))},
                     "a=5 b=0000000a", {}});
    cases.push_back({"lone percent", {new FakeArg("\"50%\"")}, "<null>", {"VERI-2123 invalid format specifier %"}});
    // The text made before the missing argument is kept: the one-bit value prints as 1, the blank
    // follows, and the second %d adds only the message. A bad specifier, as in the case above,
    // loses the whole text instead.
    cases.push_back({"missing argument", {new FakeArg("\"%d %d\""), new FakeArg(Based("1", 1))}, "1 ",
                     {"VERI-2275 missing argument for format specifier %d"}});
    // A value outside a format text prints as with %d. A signed 32-bit number gets 11 columns, ten
    // digits and a sign, so 7 has ten blanks before it.
    cases.push_back({"no format text", {new FakeArg(Integer(7)), new FakeArg("\"x\"")}, "          7x", {}});
    cases.push_back({"string value as format", {new FakeArg(StringValue("v=%0d;")), new FakeArg(Integer(3))}, "v=3;", {}});
    // Four unsigned bits reach at most 15, so the automatic width is 2.
    cases.push_back({"4-bit unsigned", {new FakeArg("\"%d\""), new FakeArg(Based("0011", 4))}, " 3", {}});
    cases.push_back({"signed 32-bit", {new FakeArg("\"%d\""), new FakeArg(Integer(-5))}, "         -5", {}});
    // A one followed by 40 zeros is 2 to the power 40, which no 32-bit conversion could hold.
    cases.push_back({"wide unsigned", {new FakeArg("\"%0d\""), new FakeArg(Based("1" + std::string(40, '0'), 41))},
                     "1099511627776", {}});
    cases.push_back({"all x", {new FakeArg("\"%d\""), new FakeArg(Based("xxxx", 4))}, " x", {}});
    cases.push_back({"all z", {new FakeArg("\"%0d\""), new FakeArg(Based("zzzz", 4))}, "z", {}});
    // A lower-case letter means that all bits are x or all are z. A mix gives a capital: Z when
    // some bits are z and none is x, and X as soon as one bit is x, as in the next case.
    cases.push_back({"z no x", {new FakeArg("\"%0d\""), new FakeArg(Based("z1z0", 4))}, "Z", {}});
    cases.push_back({"x and z", {new FakeArg("\"%0d\""), new FakeArg(Based("x1z0", 4))}, "X", {}});
    // %b prints all four bits and %0b drops the leading zeros, but %6b keeps them and pads with
    // blanks. Grouped by three, 111 010 gives octal 72; grouped by four, 1111 1010 gives fa, in
    // lower case even for %H.
    cases.push_back({"binary widths", {new FakeArg("\"%b|%0b|%6b|%o|%H\""), new FakeArg(Based("0011", 4)),
                                       new FakeArg(Based("0011", 4)), new FakeArg(Based("0011", 4)),
                                       new FakeArg(Based("111010", 6)), new FakeArg(Based("11111010", 8))},
                     "0011|11|  0011|72|fa", {}});
    // Without a width %t fills 20 columns, hence 18 blanks before the two digits.
    cases.push_back({"time", {new FakeArg("\"%t|%3t\""), new FakeArg(Integer(12)), new FakeArg(Integer(12))},
                     std::string(18, ' ') + "12| 12", {}});
    // The minus in %-8.3g does not move the number to the left: 1.5 is still padded with five
    // blanks in front to fill 8 columns.
    cases.push_back({"reals", {new FakeArg("\"%5.2f|%e|%-8.3g\""), new FakeArg(Real(1.5)), new FakeArg(Real(1.5)),
                               new FakeArg(Real(1.5))},
                     " 1.50|1.500000e+00|     1.5", {}});
    // A width is a minimum, so %1s prints both letters of ab.
    cases.push_back({"strings", {new FakeArg("\"%5s|%1s|%%\""), new FakeArg(StringValue("ab")),
                                 new FakeArg(StringValue("ab"))},
                     "   ab|ab|%", {}});
    cases.push_back({"not constant", {new FakeArg("\"[%d]\""), new NonConstantArg}, "[]", {}});
    // The sequences for tab, backslash and quote are resolved; an unknown one such as \q just
    // loses its backslash.
    cases.push_back({"escapes", {new FakeArg("\"a\\tb\\\\c\\\"d\\qe\\\"")}, "a\tb\\c\"dqe", {}});
    cases.push_back({"trailing backslash", {new FakeArg(StringValue("ab\\"))}, "ab", {}});
    cases.push_back({"m without instance", {new FakeArg("\"<%m>\"")}, "<>", {"VERI-2274 formatting with %m is ignored"}});
    // An unsupported specifier still uses up its argument and the text goes on with the full stop.
    // With no argument left, the next case gets no text at all.
    cases.push_back({"v with argument", {new FakeArg("\"%v.\""), new FakeArg(Integer(1))}, ".",
                     {"VERI-2122 unsupported format specifier %v"}});
    cases.push_back({"v without argument", {new FakeArg("\"%v\"")}, "<null>",
                     {"VERI-2275 missing argument for format specifier %v"}});
    cases.push_back({"invalid letter", {new FakeArg("\"%q\"")}, "<null>", {"VERI-2123 invalid format specifier q"}});
    cases.push_back({"blank letter", {new FakeArg("\"% d\"")}, "<null>", {"VERI-2123 invalid format specifier %"}});
    cases.push_back({"l without unit", {new FakeArg("\"%l\"")}, "<null>", {}});
    // The 24 bits split into the bytes 1, 2 and 3. %p writes them with an apostrophe and commas,
    // %0p with blanks only.
    cases.push_back({"unpacked pattern", {new FakeArg("\"%p %0p\""),
                                          new FakeArg(Based("000000010000001000000011", 24), 3),
                                          new FakeArg(Based("000000010000001000000011", 24), 3)},
                     "'{1,2,3} {1 2 3}", {}});
    // Sixteen bits fill only two of the three 8-bit elements, and the third is left out rather
    // than printed as zero.
    cases.push_back({"pattern bits run out", {new FakeArg("\"%p\""), new FakeArg(Based("0000000100000010", 16), 3)},
                     "'{1,2}", {}});
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Format(c.args), c.text);
        // Must come after Format, which resets the record and then fills it.
        EXPECT_EQ(Texts(), c.messages);
    }
}

TEST_F(TreeFormatTest, FatalFinishNumberAndInstancePath)
{
    EXPECT_EQ(Format({new FakeArg(Integer(1)), new FakeArg("\"done %0d\""), new FakeArg(Integer(4))}, 1210), "done 4");
    EXPECT_EQ(Texts(), std::vector<std::string>{});
    // A real number is accepted as the finish number as well, and is not printed.
    EXPECT_EQ(Format({new FakeArg(Real(2.0)), new FakeArg("\"r\"")}, 1210), "r");
    EXPECT_EQ(Texts(), std::vector<std::string>{});
    // A finish number out of range is reported but still dropped, and the rest is formatted as
    // usual.
    EXPECT_EQ(Format({new FakeArg(Integer(5)), new FakeArg("\"five\"")}, 1210), "five");
    EXPECT_EQ(Texts(), std::vector<std::string>{"VERI-1837 first argument of $fatal is invalid; expected 0, 1 or 2"});
    // A string in first place is reported too, but it is kept and serves as the format text.
    EXPECT_EQ(Format({new FakeArg("\"s%0d\""), new FakeArg(Integer(2))}, 1210), "s2");
    EXPECT_EQ(Texts(), std::vector<std::string>{"VERI-1837 first argument of $fatal is invalid; expected 0, 1 or 2"});
    // Elsewhere a leading integer is printed.
    EXPECT_EQ(Format({new FakeArg(Integer(1)), new FakeArg("\"x\"")}), "          1x");

    FakeInstance instance;
    EXPECT_EQ(Format({new FakeArg("\"at %m\"")}, 0, &instance), "at top.u1");
    EXPECT_EQ(Texts(), std::vector<std::string>{});

    // No arguments, null elements and a call without message node.
    char *empty = VeriNode::FormatArguments(nullptr, 0, nullptr, nullptr, nullptr);
    // A missing array gives an empty text, not null, and the caller has to free it like any other.
    EXPECT_STREQ(empty, "");
    Strings::free(empty);
    EXPECT_EQ(Format({nullptr, new FakeArg("\"a\""), nullptr}), "a");
    ClearArgs();
    // Filled by hand because Format always passes a call node. Without one the bad specifier still
    // makes the result null, but no message is recorded.
    _args.InsertLast(new FakeArg("\"%q\""));
    ResetMessagePrinterForTest();
    EXPECT_EQ(VeriNode::FormatArguments(&_args, 0, nullptr, nullptr, nullptr), nullptr);
    EXPECT_TRUE(RecordedMessages().empty());
}

TEST_F(TreeFormatTest, WidthsFromSourceAreCapped)
{
    const std::string d = Format({new FakeArg("\"%999999999d|\""), new FakeArg(Integer(5))});
    const std::string f = Format({new FakeArg("\"%999999999.999999999f|\""), new FakeArg(Real(1.5))});
    // 4294967297 is 2 to the power 32 plus 1, so it would wrap to 1 in 32 bits; the 20 nines below
    // do not fit into 64 bits either.
    const std::string s = Format({new FakeArg("\"%4294967297s|\""), new FakeArg(StringValue("ab"))});
    const std::string t = Format({new FakeArg("\"%99999999999999999999t|\""), new FakeArg(Integer(3))});
    for (const std::string &text : {d, f, s, t}) {
        // Only bounds are checked, so the exact cap can change without touching this test.
        EXPECT_LT(text.size(), 4096u);
        EXPECT_GT(text.size(), 2u);
    }
    EXPECT_EQ(d.substr(d.size() - 2), "5|");
    EXPECT_EQ(s.substr(s.size() - 3), "ab|");
    // A 2^30-bit value's automatic width is capped as well.
    EXPECT_LT(Format({new FakeArg(Based("1", 1 << 30))}).size(), 4096u);
}

// Real formats print a decimal point whatever the process locale.
TEST_F(TreeFormatTest, RealFormatsIgnoreACommaLocale)
{
    // Builds new arguments on each call, because Format deletes the previous ones.
    auto reals = [&] {
        return Format({new FakeArg("\"%5.2f|%e|%g|%0.1f\""), new FakeArg(Real(1.5)), new FakeArg(Real(1.5)),
                       new FakeArg(Real(1.5)), new FakeArg(Real(-0.25))});
    };
    const std::string plain = reals();
    // -0.25 is exact in binary and lies halfway between two results; it rounds to the even digit,
    // -0.2.
    EXPECT_EQ(plain, " 1.50|1.500000e+00|1.5|-0.2");
    const char *saved = std::setlocale(LC_ALL, nullptr);
    // Copied because a later setlocale call may overwrite the string that the query returned.
    const std::string previous = saved ? saved : "C";
    // The locale's name is spelled differently between systems. A failed call changes nothing, so
    // the skip needs no restoring.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE.utf8")) {
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed (scripts/install-deps.sh generates it)";
    }
    const std::string comma = reals();
    // The locale belongs to the whole process, so it is put back before anything else runs.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(comma, plain);
}

} // namespace
