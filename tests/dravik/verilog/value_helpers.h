// Shared pieces of the constant-value tests: owned values, their texts, and a small
// analysed unit whose identifiers and declared types the values are fitted to.
#ifndef HDLX2_TEST_VALUE_HELPERS_H
#define HDLX2_TEST_VALUE_HELPERS_H

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriConstraint.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriScope.h"
#include "parse_fixture.h"

namespace value_test {

using Value = std::unique_ptr<VeriBaseValue>;
using Type = std::unique_ptr<VeriConstraint>;
using Expression = std::unique_ptr<VeriExpression>;

// A kernel text as a string ("<null>" for none), freed.
inline std::string Take(char *text)
{
    std::string s = text ? text : "<null>";
    Strings::free(text);
    return s;
}

inline VeriBaseValue *Number(const char *literal) { return new VeriBasedNumber(literal); }

inline std::string Bits(const VeriBaseValue *value) { return value ? Take(value->GetBinaryString()) : "<none>"; }
inline std::string ImageOf(const VeriBaseValue *value) { return value ? Take(value->Image()) : "<none>"; }
inline std::string PrintOf(const VeriBaseValue *value) { return value ? Take(value->CreatePrintImage()) : "<none>"; }

// Applies a consuming operation to an owned value.
template <typename Operation> void Consume(Value &value, Operation operation)
{
    value.reset(operation(value.release()));
}

// An array of the values (taken over), null entries for positions without an element.
inline VeriBaseValue *ArrayOf(std::initializer_list<VeriBaseValue *> elements, unsigned packed = 0)
{
    Array *array = new Array(2);
    for (VeriBaseValue *element : elements) array->InsertLast(element);
    return new VeriArrayValue(array, packed);
}

// One analysed unit of declarations of every kind the values are fitted to.
class ValueUnit : public ParseFixture {
protected:
    ValueUnit() : ParseFixture("values") {}

    void SetUp() override
    {
        ParseFixture::SetUp();
        const std::vector<std::string> messages = Analyse(kUnit, SYSTEM_VERILOG);
        ASSERT_EQ(Errors(messages), 0u) << Join(messages);
        VeriModule *unit = Unit("values");
        ASSERT_NE(unit, nullptr);
        scope_ = unit->LocalScope();
        ASSERT_NE(scope_, nullptr);
    }
    void TearDown() override
    {
        types_.clear();
        ParseFixture::TearDown();
    }

    VeriIdDef *Id(const char *name) const
    {
        VeriIdDef *id = scope_ ? scope_->FindLocal(name) : nullptr;
        EXPECT_NE(id, nullptr) << name;
        return id;
    }
    // The declared type of the identifier, kept by the fixture.
    const VeriConstraint *TypeOf(const char *name)
    {
        Type &type = types_[name];
        if (!type) type.reset(Id(name)->CreateConstraintDispatch(nullptr, nullptr, 0));
        EXPECT_NE(type.get(), nullptr) << name;
        return type.get();
    }
    // A new constraint of the identifier's type for the caller.
    VeriConstraint *NewTypeOf(const char *name) { return Id(name)->CreateConstraintDispatch(nullptr, nullptr, 0); }

    static constexpr const char *kUnit =
        "module values;\n"
        "  genvar g;\n"
        "  int i;\n"
        "  integer n;\n"
        "  logic [3:0] v4;\n"
        "  logic signed [3:0] s4;\n"
        "  bit [23:0] b24;\n"
        "  bit [19:0] b20;\n"
        "  logic [1:0][3:0] p24;\n"
        "  int a3 [3];\n"
        "  int dyn [];\n"
        "  typedef enum {A, B, C} state_t;\n"
        "  state_t s;\n"
        "  typedef union packed { logic [3:0] a; logic [3:0] b; } u_t;\n"
        "  u_t un;\n"
        "  typedef struct { int x; int y; } pair_t;\n"
        "  pair_t pair;\n"
        "  string str;\n"
        "  real r;\n"
        "  task t; endtask\n"
        "  initial begin : blk end\n"
        "endmodule\n";

    VeriScope *scope_ = nullptr;
    std::map<std::string, Type> types_;
};

} // namespace value_test

#endif
