// 100,000 random operations over constant values of every kind (fixed seed): consuming
// conversions, selects and splits, bit assignment, texts, literals, equality and frames.
// Run under the sanitizers, it shows no leak, no use after free and no undefined
// behaviour; values borrowed by aliases come out unchanged.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Array.h"
#include "Map.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriCopy.h"
#include "VeriExpression.h"
#include "lex_helpers.h"
#include "value_helpers.h"

namespace {

using namespace value_test;

// Drives constant values through long random chains of operations to expose ownership and lifetime
// errors. RandomValue builds nested values, Operate applies one operation and answers the value
// that survives it, and the test keeps sixteen such chains going. A separate pool holds values
// that aliases only borrow; their texts are recorded before the run and compared after it. The
// pool has to outlive the chains, because values in them may still refer to it.
class ValueStress : public ValueUnit {
protected:
    // Gives 0 to n - 1, so n must not be 0. Pick(2) is an even choice, and !Pick(6) is true about
    // one time in six.
    unsigned Pick(unsigned n) { return (unsigned)(random_() % n); }

    int RandomInt()
    {
        switch (Pick(4)) {
        case 0: return INT_MIN;
        case 1: return INT_MAX;
        // Small numbers from -4 to 4, so that values around zero come up often.
        case 2: return (int)Pick(9) - 4;
        default: return (int)(uint32_t)random_();
        }
    }

    double RandomReal()
    {
        switch (Pick(8)) {
        case 0: return std::numeric_limits<double>::quiet_NaN();
        case 1: return std::numeric_limits<double>::infinity() * (Pick(2) ? 1 : -1);
        // The scale reaches 2 to the power 199, which gives finite reals far beyond the range of a
        // 64-bit integer.
        case 2: return std::ldexp((double)(int64_t)random_(), (int)Pick(200));
        case 3: return -0.0;
        default: return ((double)(int64_t)random_()) / (double)(1 + Pick(1000));
        }
    }

    std::string RandomBits(unsigned max_width)
    {
        static const char digits[] = "01xzXZ";
        std::string bits(1 + Pick(max_width), '0');
        // Two thirds of the strings use only 0 and 1; the rest draw from all six digits, so most
        // numbers are free of x and z.
        const unsigned alphabet = Pick(3) ? 2 : 6;
        for (char &c : bits) c = digits[Pick(alphabet)];
        return bits;
    }

    VeriIdDef *RandomLiteral()
    {
        const char *names[] = {"A", "B", "C"};
        return Pick(4) ? Id(names[Pick(3)]) : nullptr;
    }

    // A random value; nested values at most three levels deep.
    VeriBaseValue *RandomValue(unsigned depth = 0)
    {
        // From depth 3 on, only the first five kinds are drawn. They hold no other value, which
        // ends the recursion.
        const unsigned kinds = depth < 3 ? 9 : 5;
        switch (Pick(kinds)) {
        case 0: return new VeriInteger(RandomInt());
        case 1: return new VeriReal(RandomReal());
        case 2: return new VeriShortReal(RandomReal());
        case 3: return VeriBasedNumber::FromBits(Strings::dup(RandomBits(80).c_str()), Pick(2));
        case 4: {
            std::string chars(1 + Pick(6), 'a');
            // Six characters: a, backslash, the digit 0, a double quote, a newline and 0x7f.
            // Several of them need care when the text is written as a literal.
            for (char &c : chars) c = "a\\0\"\n\x7f"[Pick(6)];
            return new VeriAsciiString(chars.c_str(), (unsigned)chars.size());
        }
        case 5: {
            VeriBaseValue *value = new VeriEnumVal(RandomLiteral(), Pick(4) ? RandomValue(depth + 1) : nullptr);
            if (!Pick(3)) {
                VeriMapForCopy map(POINTER_HASH, 2);
                value->SetEnumType(Id("s")->GetEffectiveDataType()->CopyDataType(map));
            }
            return value;
        }
        case 6: {
            Array *elements = Pick(8) ? new Array(2) : nullptr;
            // Up to four entries, about a quarter of them null. Without an array the count starts
            // at 0, so the null pointer is not touched.
            for (unsigned n = elements ? Pick(5) : 0; n; n--) elements->InsertLast(Pick(4) ? RandomValue(depth + 1) : nullptr);
            VeriBaseValue *array = new VeriArrayValue(elements, Pick(2));
            if (Pick(2)) array->SetDefaultElement(RandomValue(depth + 1));
            if (!Pick(6)) array->SetArrayFlag1();
            if (!Pick(6)) array->SetSigned();
            if (!Pick(10)) array->SetArrayFlag3();
            if (!Pick(10)) array->SetArrayFlag4();
            return array;
        }
        case 7:
            // Borrows a pool value, which the pool goes on owning; the next line wraps a fresh
            // value or null instead. While the pool is being filled, an entry can refer only to
            // earlier ones, so no cycle arises.
            if (!pool_.empty() && Pick(2)) return new VeriAliasValue(pool_[Pick((unsigned)pool_.size())], 0);
            return new VeriAliasValue(Pick(6) ? RandomValue(depth + 1) : nullptr, 1);
        default: {
            // The parts stay owned here and are deleted when the case ends; only min and max may
            // be null.
            Value min(Pick(5) ? RandomValue(depth + 1) : nullptr), typ(RandomValue(depth + 1)),
                max(Pick(5) ? RandomValue(depth + 1) : nullptr);
            return new VeriMinTypMaxValue(min.get(), typ.get(), max.get());
        }
        }
    }

    const VeriConstraint *RandomType()
    {
        const char *names[] = {"v4", "s4", "b24", "b20", "p24", "a3", "dyn", "s", "un", "pair", "str", "r", "i", "n"};
        // The types are kept by the fixture and only lent to the operations, so callers must not
        // delete them.
        return Pick(6) ? TypeOf(names[Pick(sizeof names / sizeof names[0])]) : nullptr;
    }

    // One random operation on the value; answers the value to go on with (may be null).
    VeriBaseValue *Operate(VeriBaseValue *v)
    {
        // Cases that return the call's result give v up and must not use it again. Those that
        // return v keep it and free whatever else the call produced.
        switch (Pick(22)) {
        case 0: return v->Adjust(Pick(100), Pick(2), Pick(2), Pick(2));
        case 1: return v->ConvertToDataType(RandomType(), Pick(2) ? Id("v4") : nullptr, nullptr);
        case 2: return v->ToBasedNumber(Pick(2));
        case 3: return v->ToIntegerValue();
        case 4: return v->ToAsciiString();
        case 5: return v->AddInteger(RandomInt());
        case 6: delete v->SelectBits(Pick(90), Pick(90), Pick(3), Pick(3), Pick(2)); return v;
        case 7: delete v->ToArrayValue(Pick(5), Pick(64)); return v;
        case 8: v->AssignBits(RandomValue(1), Pick(40), Pick(40)); return v;
        case 9: v->SetSignedness(Pick(2), Pick(2)); return v;
        case 10: {
            Value other(RandomValue());
            v->IsEqual(other.get(), Pick(2));
            other->IsEqual(v, Pick(2));
            return v;
        }
        case 11: Strings::free(v->CreatePrintImage()); return v;
        case 12: Strings::free(v->CreateSourceImage(RandomType(), Pick(2))); return v;
        case 13: {
            // Each of the three forms gets a third of the draws: 1/3 directly, then half of the
            // remaining 2/3 each.
            Expression expr(Pick(3) == 0 ? v->CreateConstLiteral(nullptr)
                            : Pick(2)    ? v->CreateConcatLiteral(nullptr)
                                         : v->CreateExpression(nullptr));
            if (expr && !Pick(4)) Strings::free(expr->PrettyPrintToString());
            return v;
        }
        case 14: {
            unsigned is_signed = 0;
            Strings::free(v->GetBinaryString(&is_signed));
            Strings::free(v->Image());
            // The casts make the sum unsigned, so it wraps instead of overflowing, and volatile
            // keeps the results from being discarded.
            volatile uint64_t readers = (uint64_t)v->Integer() + (uint64_t)v->Long() + v->UnsignedLong() +
                                        (uint64_t)v->SizeSign() + v->NumOfBits() + v->HasXZ() + v->IsSigned() +
                                        v->IsInfOrNan();
            volatile double real = v->Real();
            (void)readers;
            (void)real;
            return v;
        }
        case 15: {
            // The chain goes on with the copy after the original is gone, so any storage still
            // shared between them would show up later.
            VeriBaseValue *copy = v->Copy();
            delete v;
            return copy;
        }
        // Position 4 lies past the end of any array fresh from RandomValue, which has at most four
        // elements.
        case 16: v->SetElement(RandomValue(1), Pick(5)); return v;
        case 17: delete v->TakeElement(Pick(5)); return v;
        case 18: {
            if (Pick(2)) {
                // Only arrays take a default element over.
                VeriBaseValue *element = RandomValue(1);
                v->SetDefaultElement(element);
                // Getting the same pointer back shows that the value took the element; otherwise
                // it is still ours to delete.
                if (v->GetDefaultElement() != element) delete element;
            } else {
                delete v->TakeDefaultElement();
            }
            return v;
        }
        case 19: {
            v->PruneDefaultElement();
            v->HasMissingElement();
            v->HasNoElementValue();
            Map first(POINTER_HASH, 2);
            first.Insert(Id("A"), Id("C"));
            v->RemapEnumLiterals(&first, nullptr);
            return v;
        }
        case 20: {
            // Into a frame and out again.
            VeriConstEvalFrame frame(nullptr);
            const char *names[] = {"v4", "s4", "b20", "b24", "i", "g", "s", "a3", "str", "r"};
            VeriIdDef *id = Id(names[Pick(sizeof names / sizeof names[0])]);
            frame.SetValue(id, v, Pick(2) ? id->CreateConstraintDispatch(nullptr, nullptr, 0) : nullptr, Pick(4) == 0);
            // Hands the frame the value it already holds for this identifier, so replacing a value
            // by itself is covered too.
            if (Pick(2)) frame.SetValue(id, frame.GetLocalValue(id), nullptr, 0);
            return frame.TakeValue(id);
        }
        default: {
            Array values(2);
            Value other(RandomValue());
            // The array only refers to the two operands: v goes on in its chain and other is
            // deleted by its owner.
            values.InsertLast(v);
            values.InsertLast(other.get());
            delete VeriAsciiString::ConcatStrings(&values, Pick(40));
            return v;
        }
        }
    }

    std::mt19937_64 random_{20240618};
    std::vector<VeriBaseValue *> pool_;
};

TEST_F(ValueStress, RandomOperationsOverEveryKind)
{
    // Values that borrowing aliases stand for, as a parameter table holds them.
    for (unsigned n = 0; n < 8; n++) pool_.push_back(RandomValue(1));
    std::vector<std::string> before;
    for (VeriBaseValue *value : pool_) before.push_back(Take(value->CreatePrintImage()) + "|" + Bits(value));

    MessageCollector quiet;   // the program errors of values asked what they cannot answer
    std::vector<VeriBaseValue *> live(16, nullptr);
    unsigned kinds[8] = {};
    for (unsigned op = 0; op < 100000; op++) {
        VeriBaseValue *&slot = live[Pick((unsigned)live.size())];
        // Conversions turn most values into numbers: fresh values of every kind keep coming.
        if (!slot || !Pick(4)) {
            delete slot;
            slot = RandomValue();
        }
        // Counted before the operation, which may delete the value. About 25,000 operations start
        // on a fresh value, some 2,780 for each of the nine branches of RandomValue; the mask
        // keeps the index within the eight counters.
        kinds[slot->Type() & 7]++;
        slot = Operate(slot);
    }
    // The chains go first, since their aliases may still refer to pool values.
    for (VeriBaseValue *value : live) delete value;
    quiet.Take();
    // Every kind had its share of the operations.
    for (unsigned kind = 0; kind <= VeriBaseValue::MIN_TYP_MAX; kind++) EXPECT_GT(kinds[kind], 2000u) << kind;

    for (unsigned n = 0; n < pool_.size(); n++)
        EXPECT_EQ(Take(pool_[n]->CreatePrintImage()) + "|" + Bits(pool_[n]), before[n]) << n;
    for (VeriBaseValue *value : pool_) delete value;
}

} // namespace
