// Timing of the Verilog literal reader (run by scripts/bench/literals.sh): binary, octal,
// hexadecimal and string literals should read in linear time, exact decimal conversion
// should take many bits per pass, and x/z extension should fill whole bytes.
#include <chrono>
#include <cstdio>
#include <string>

#include "Message.h"
#include "VeriConstVal.h"
#include "VeriTokens.h"

namespace {

// Milliseconds of the best of three constructions of the literal.
double Time(const std::string &text, unsigned kind, unsigned size)
{
    // Start above any real time, so the first run always replaces it.
    double best = 1e30;
    for (int run = 0; run < 3; run++) {
        auto start = std::chrono::steady_clock::now();
        // Only the constructor lies between the two clock reads. The literal is destroyed at the
        // end of the pass, after the second read, so freeing it is not counted.
        VeriConstVal literal(text.c_str(), kind, size);
        auto end = std::chrono::steady_clock::now();
        double ms = std::chrono::duration<double, std::milli>(end - start).count();
        if (ms < best) best = ms;
        // A literal given a size must not come back with size 0. The unsized rows pass 0 and skip
        // this check.
        if (!literal.Size() && size) std::printf("unexpected empty literal\n");
    }
    return best;
}

// Pseudo-random digits from a xorshift generator with a fixed seed, so each call with the same
// arguments gives the same text. The first digit is the alphabet's second character: "0123456789"
// starts with 1, so no leading zero shortens the number.
std::string Digits(const char *alphabet, unsigned count)
{
    std::string digits;
    unsigned seed = 2463534242u;
    size_t n = std::string(alphabet).size();
    for (unsigned i = 0; i < count; i++) {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        digits += alphabet[i ? seed % n : 1 % n];
    }
    return digits;
}

// The count is only printed; the work timed depends on the text and the size.
void Row(const char *what, unsigned count, const std::string &text, unsigned kind, unsigned size)
{
    std::printf("%-44s %10u  %9.2f ms\n", what, count, Time(text, kind, size));
}

} // namespace

int main()
{
    MessagePrinter::SetConsoleOutput(0);
    std::printf("%-44s %10s  %12s\n", "literal", "digits", "time");
    // Doubling the digits should about double a linear time, while a quadratic one would grow
    // fourfold.
    for (unsigned n : {500000u, 1000000u}) {
        Row("hexadecimal, unsized", n, "'h" + Digits("0123456789abcdef", n), VERI_BASED_NUM, 0);
        Row("octal, unsized", n, "'o" + Digits("01234567", n), VERI_BASED_NUM, 0);
        Row("binary, unsized", n, "'b" + Digits("01", n), VERI_BASED_NUM, 0);
        Row("hexadecimal with x and z digits", n, "'h" + Digits("0123456789abcdefxz", n), VERI_BASED_NUM, 0);
        Row("string", n, Digits("abcdefghijklmnopqrstuvwxyz", n), VERI_STRING_LITERAL, 0);
    }
    for (unsigned n : {50000u, 100000u}) {
        // A decimal digit needs about 3.32 bits, so 4 bits a digit hold the whole value: 50,000
        // digits need some 166,100 of the 200,000 bits.
        Row("decimal, size 4 bits per digit", n, "'d" + Digits("0123456789", n), VERI_BASED_NUM, 4 * n);
    }
    Row("decimal, 1,000,000 digits into 64 bits", 1000000, "'d" + Digits("0123456789", 1000000), VERI_BASED_NUM, 64);
    for (unsigned size : {50000000u, 100000000u}) {
        char what[64];
        std::snprintf(what, sizeof what, "x extension to %u bits", size);
        // A single digit is read, so nearly all the time goes into filling the remaining bits.
        Row(what, 1, "'bx", VERI_BASED_NUM, size);
        std::snprintf(what, sizeof what, "zero fill to %u bits", size);
        Row(what, 1, "'b1", VERI_BASED_NUM, size);
    }
    return 0;
}
