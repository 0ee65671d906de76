// Benchmark of the four-state bit strings of constant evaluation: nanoseconds per operation
// of Add, Subtract, Resize, Equal (linear in the width), Multiply and Divide (at most
// quadratic) at widths 64, 1,024 and 65,536, and the power of a 65-bit base by a 64-bit
// exponent at 65 bits.
//
//   const-values [--help]
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "Strings.h"
#include "VeriUtil_Stat.h"

namespace {

std::string RandomBits(std::mt19937_64 &random, unsigned long width)
{
    std::string bits(width, '0');
    for (char &c : bits) c = (random() & 1) ? '1' : '0';
    bits[0] = '1';
    return bits;
}

// Nanoseconds per call of the operation, repeated until about 0.2 s have passed.
template <typename Operation> double NanosecondsPer(Operation operation)
{
    using Clock = std::chrono::steady_clock;
    unsigned long calls = 0;
    const Clock::time_point start = Clock::now();
    double elapsed = 0;
    for (unsigned long batch = 1;; batch *= 2) {
        for (unsigned long i = 0; i < batch; i++) Strings::free(operation());
        calls += batch;
        elapsed = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        if (elapsed > 2e8) break;
    }
    return elapsed / (double)calls;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1) {
        std::printf("usage: %s\n"
                    "Prints nanoseconds per bit-string operation at widths 64, 1024 and 65536 and\n"
                    "the time of a 65-bit power by a 64-bit exponent, with the targets.\n",
                    argv[0]);
        return std::strcmp(argv[1], "--help") == 0 ? 0 : 2;
    }
    std::mt19937_64 random(1);
    const unsigned long widths[] = {64, 1024, 65536};
    const char *names[] = {"Add", "Subtract", "Resize", "Equal", "Multiply", "Divide"};
    double figures[6][3] = {};
    for (unsigned w = 0; w < 3; w++) {
        const unsigned long width = widths[w];
        const std::string a = RandomBits(random, width), b = RandomBits(random, width);
        const std::string same = a;
        // A divisor of half the width, so that the quotient has as many bits.
        std::string divisor(width, '0');
        const std::string half = RandomBits(random, width / 2);
        divisor.replace(width - half.size(), half.size(), half);
        figures[0][w] = NanosecondsPer([&] { return BitStrings::Add(a.c_str(), b.c_str(), '0'); });
        figures[1][w] = NanosecondsPer([&] { return BitStrings::Subtract(a.c_str(), b.c_str(), '0'); });
        figures[2][w] = NanosecondsPer([&] { return BitStrings::Resize(a.c_str(), 2 * width, 1); });
        figures[3][w] = NanosecondsPer([&] { return BitStrings::Equal(a.c_str(), same.c_str(), 272); });
        figures[4][w] = NanosecondsPer([&] { return BitStrings::Multiply(a.c_str(), b.c_str()); });
        figures[5][w] = NanosecondsPer([&] { return BitStrings::Divide(a.c_str(), divisor.c_str(), 0); });
    }
    std::printf("%-10s %14s %14s %14s %10s %10s\n", "ns/op", "64", "1024", "65536", "x 1024/64", "x 65536/1024");
    for (unsigned op = 0; op < 6; op++)
        std::printf("%-10s %14.1f %14.1f %14.1f %10.1f %10.1f\n", names[op], figures[op][0], figures[op][1],
                    figures[op][2], figures[op][1] / figures[op][0], figures[op][2] / figures[op][1]);
    std::printf("(16 times the width: a linear operation takes about 16 times as long, a quadratic one 256 times)\n");

    const std::string base = "1" + RandomBits(random, 64), exponent = RandomBits(random, 64);
    const double power = NanosecondsPer([&] { return BitStrings::Power(base.c_str(), exponent.c_str(), 0, 0, 65); });
    const double add = figures[0][2];
    std::printf("Add of two 65536-bit strings: %.3f ms (target under 1 ms: %s)\n", add / 1e6, add < 1e6 ? "met" : "missed");
    std::printf("Power of a 65-bit base by a 64-bit exponent at 65 bits: %.3f ms (target under 10 ms: %s)\n",
                power / 1e6, power < 1e7 ? "met" : "missed");
    return add < 1e6 && power < 1e7 ? 0 : 1;
}
